#include "rosterwindow/CoachLock.h"

#include "data/CoachPassword.h"

namespace tf {

namespace {

int ShownTeam(const World& w) {
  const int side = w.scratch.LoopSide;
  if (side < 1 || side > 4) return 0;
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? team : 0;
}

}  // namespace

bool CoachLockAllows(World& w) {
  const int team = ShownTeam(w);
  if (team == 0 || w.league.CoachRecords[team].CoachPasswordOn != 1) return true;
  // Only a matching password opens the lock: the window sets "Y" on a match and nothing when
  // it is closed otherwise.
  w.windows.PasswordAccepted = "N";
  w.services.Windows.Open(w, FormId::PASSWORDCHECK);
  return w.windows.PasswordAccepted == "Y";
}

void PasswordCheckForm::Command1_Click() {
  const int team = ShownTeam(w_);
  const bool match = team != 0 && CheckCoachPassword(w_.league.CoachRecords[team], Text1);
  w_.windows.PasswordAccepted = match ? "Y" : "N";
  if (!match) w_.services.Prompt->Tell("Access Denied!", "Wrong Password!");
  Visible = false;
}

}  // namespace tf
