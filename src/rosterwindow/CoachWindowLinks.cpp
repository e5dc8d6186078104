// The roster window's items that open the team's coaching windows: the computer game plan
// (menu item and button), the quick defences and the coach password. The game plan and the
// quick defences change the team's plan and are guarded by the coach lock; the password window
// is the lock's own and opens without it.

#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterForm.h"

namespace tf {

void RosterForm::AddCoachWindowMenus() {
  const char* coach = "COACHMENU";
  const char* caption = "&Coach";
  AddMenuItem(coach, caption, "ComputerCoach2007", "Game Plan", [this] { GameplanCommand_Click(); });
  AddMenuItem(coach, caption, "SetQuickDfeenseMenu", "Quick Defense", [this] {
    if (!ShowQuickDefense || !CoachLockAllows(w)) return;
    ShowQuickDefense();
    SaveShownTeam();
  });
  AddMenuItem(coach, caption, "COACHPASSWORD", "Password", [this] {
    if (ShowPasswordChange) ShowPasswordChange();
  });
}

void RosterForm::EnableCoachWindowMenus() {
  for (MenuItem& top : Menus)
    for (MenuItem& item : top.Items) {
      if (item.Name == "ComputerCoach2007") item.Available = static_cast<bool>(ShowGamePlan);
      if (item.Name == "SetQuickDfeenseMenu") item.Available = static_cast<bool>(ShowQuickDefense);
      if (item.Name == "COACHPASSWORD") item.Available = static_cast<bool>(ShowPasswordChange);
    }
  GameplanCommand.Enabled = static_cast<bool>(ShowGamePlan);
}

void RosterForm::GameplanCommand_Click() {
  if (!ShowGamePlan || !CoachLockAllows(w)) return;
  ShowGamePlan();
  SaveShownTeam();
}

}  // namespace tf
