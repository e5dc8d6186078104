#pragma once
// The offence spreadsheet: the run percentage and the five formation slots of all 28
// offensive situations of the team's game plan on one sheet, four down frames of seven to-go
// rows, stored together by "Save" once every run percentage is valid.

#include <array>
#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class OffenseSpreadsheetForm {
 public:
  static constexpr int kRows = 28;

  explicit OffenseSpreadsheetForm(World& w);

  // The caption and the sheet, from the plan of TeamNumber.
  void Form_Activate();
  void DisplayOffense();
  // Stores every row when every run percentage lies in 0..100; otherwise tells each bad row
  // and keeps the window open with what was typed.
  void SaveCommand_Click();
  // Closes without storing after "Cancel Edits?" is answered Yes.
  void CancelCommand_Click();

  // The sheet row of down d (1..4) and to-go bucket g (1..7): the first frame lists the
  // shortest to-go first, the others the longest first.
  static int RowOf(int down, int toGo) { return down == 1 ? toGo - 1 : down * 7 - toGo; }
  // The number a text starts with (blanks before it skipped), 0 when it starts with none.
  static double LeadingNumber(const std::string& text);

  std::string Caption = "Computer Offense";
  std::array<Control, 4> DownFrame;
  Control RunLabel, FormationsLabel, SaveCommand, CancelCommand;
  std::array<Control, kRows> ToGoLabel;
  std::array<std::string, kRows> RunText;
  std::array<std::array<ListControl, 5>, kRows> Oplat;
  bool Visible = true;
  // The pointer: the hourglass while the sheet is filled.
  bool Hourglass = false;

 private:
  GamePlanRecord& Plan();
  World& w_;
};

}  // namespace tf
