#pragma once
// What the replay drift's scan last read of each team's roster file (game/engine/flow,
// CalibrateReplayDrift): every slot's master record and the two statistics lines of each player
// of the team, with the file's stamp when it was read. The scan reads the league's every roster
// at every game's preparation; a file whose stamp still holds what it held is not read again,
// and the file's name, resolved without regard to case, is not looked up again while the
// league folder's stamp still holds (no entry of it added, removed or renamed since).

#include <string>
#include <vector>

#include "model/Limits.h"
#include "model/PlayerRecords.h"
#include "support/Bounded.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

struct DriftRoster {
  bool Read = false;
  std::string Path;           // the roster file read
  FolderStamp PathFolder;     // the league folder's stamp when Path was resolved
  int Layout = 0;             // its layout as the team's header named it (RosterLayout)
  FileStamp Stamp;
  Arr<PlayerRecord, 1, kPlayersPerTeam> Players{};
  struct Member {
    int Slot = 0;
    StatLine Real{};
    StatLine Replay{};
  };
  std::vector<Member> Members;  // the team's players, in slot order
};

}  // namespace tf
