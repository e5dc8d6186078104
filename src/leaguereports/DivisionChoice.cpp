/*
 * Keeps the division choice in the World's DivisionIncludeFlags and not in the window, so the
 * ticks are still there when the window is shown again. Each click changes those flags and then
 * redraws the whole list from them. The team-slot flags keep their old values until Ok works them
 * out from the divisions.
 */
#include "leaguereports/DivisionChoice.h"

#include "season/Standings.h"
#include "support/Numbers.h"
#include "reports/ControlPlacement.h"

namespace tf {

DivisionChoiceForm::DivisionChoiceForm(World& w) : w_(w) {
  PlaceControl(Label1, "Select divisions/conferences to be included in league reports.", 240, 120, 4920, 480);
  PlaceControl(List1, "", 240, 660, 3360, 4200);
  PlaceControl(Command2, "Select &All", 3780, 660, 1380, 420);
  PlaceControl(Command3, "&Unselect All", 3780, 1200, 1380, 420);
  PlaceControl(Command1, "&Ok", 3780, 4440, 1380, 420);
}

void DivisionChoiceForm::Form_Activate() {
  Visible = true;
  DisplayList();
}

void DivisionChoiceForm::DisplayList() {
  List1.Items.clear();
  for (int d = 1; d <= 18; ++d) {
    std::string name = w_.league.DivisionNames[d];
    if (name.empty()) name = "---";
    List1.Items.push_back((w_.windows.DivisionIncludeFlags[d] == 1 ? " > " : "    ") + name);
  }
}

void DivisionChoiceForm::List1_Click(int index) {
  // Index 0 stands for division 1 and 17 for division 18; -1, meaning no line chosen, is ignored.
  if (index < 0 || index >= 18) return;
  int& flag = w_.windows.DivisionIncludeFlags[index + 1];
  if (flag == 0) flag = 1;
  else if (flag == 1) flag = 0;
  DisplayList();
}

void DivisionChoiceForm::Command2_Click() {
  for (int d = 1; d <= 18; ++d) w_.windows.DivisionIncludeFlags[d] = 1;
  DisplayList();
}

void DivisionChoiceForm::Command3_Click() {
  for (int d = 1; d <= 18; ++d) w_.windows.DivisionIncludeFlags[d] = 0;
  DisplayList();
}

void DivisionChoiceForm::Command1_Click() {
  // Cleared for every slot first, because the next loop only sets ones and would leave the slots
  // of unticked divisions flagged.
  for (int slot = 1; slot <= kMaxTeams; ++slot) w_.windows.TeamIncludeFlags[slot] = 0;
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (w_.windows.DivisionIncludeFlags[SlotDivision(slot)] == 1) w_.windows.TeamIncludeFlags[slot] = 1;
  Visible = false;
}

}  // namespace tf
