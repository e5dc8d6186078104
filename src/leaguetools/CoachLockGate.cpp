#include "leaguetools/CoachLockGate.h"

#include "model/Services.h"
#include "model/Windows.h"

namespace tf {

bool CoachLockAllows(World& w) {
  const int side = w.scratch.LoopSide;
  const int team = side >= 1 && side <= 4 ? w.sides[side].SideTeamNumber : 0;
  if (team < 1 || team > kTransferSlot || w.league.CoachRecords[team].CoachPasswordOn != 1) return true;
  // Only a matching password opens the lock: the window sets "Y" on a match and nothing when
  // it is closed otherwise.
  w.windows.PasswordAccepted = "N";
  w.services.Windows.Open(w, FormId::PASSWORDCHECK);
  return w.windows.PasswordAccepted == "Y";
}

}  // namespace tf
