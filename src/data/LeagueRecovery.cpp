#include "data/LeagueRecovery.h"

#include <string>

#include "data/LeagueRecords.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {

bool RecoverLeagueFolder(World& w) {
  const std::string& folder = w.program.LeagueFolder;
  if (!FolderExists(folder)) return true;  // the opening's own check asks about a missing folder
  FolderRecovery r;
  try {
    r = RecoverFolder(folder);
  } catch (const IoError& e) {
    w.services.Prompt->Tell("The league in \"" + WithTrailingSep(folder) +
                                "\" holds an unfinished game that could not be put back: " + e.what(),
                            std::string(kUnfinishedGameTitle), MsgIcon::Critical);
    return false;
  }
  if (r.What == FolderRecovery::Outcome::Refused) {
    w.services.Prompt->Tell(r.Message, std::string(kUnfinishedGameTitle), MsgIcon::Critical);
    return false;
  }
  // A game's end replaces the all-time record book after the league's commit, through its own
  // temporary file.
  const std::string allTime = AllTimeRecordsFolder(w);
  if (FolderExists(allTime)) RemoveStrayTempFiles(allTime);
  return true;
}

}  // namespace tf
