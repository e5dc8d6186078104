// The poor play choice warning: its layout and its answers.

#include "game/gamescreen/window/PoorChoiceWindow.h"

#include <algorithm>

#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"

namespace tf {

void PoorChoiceWindow::Form_Load() {
  PlaceDialogControl(Label1, 240, 180, 4920, 780, 12, true);
  Label1.Alignment = TextAlign::Center;
  PlaceDialogControl(Command1, 240, 1140, 2340, 615, 9, true);
  Command1.Caption = "Yes, Call This Play";
  PlaceDialogControl(Command2, 2820, 1140, 2340, 615, 9, true);
  Command2.Caption = "No! Do Not Call This Play";
  PlaceDialogControl(DontAskAgainCheck, 240, 1980, 4920, 315, 9, false);
  DontAskAgainCheck.Caption = "Don't ask me again this game.";
}

void PoorChoiceWindow::Form_Activate() {
  Visible = true;
  w_.screen.PlayBoxOpen = 0;
  DontAskAgainValue = false;
  Label1.Caption = "Are you sure about this play call? " + w_.play.OffensivePlayCall.Str();
}

void PoorChoiceWindow::Command1_Click() {
  answer_.Answer = MsgYes;
  Visible = false;
}

void PoorChoiceWindow::Command2_Click() {
  answer_.Answer = MsgNo;
  Visible = false;
}

// Checking the box silences the warning for the offence at once; clearing it again does not
// bring the warning back.
void PoorChoiceWindow::DontAskAgainCheck_Click(bool checked) {
  DontAskAgainValue = checked;
  if (!checked) return;
  answer_.DontAskAgain = true;
  w_.game.PoorCallWarningOn[std::clamp(w_.play.OffenseSide, 1, 2)] = 0;
}

}  // namespace tf
