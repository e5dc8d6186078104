#pragma once
// Edit Player Names (FbEditPlayerNames): the names of every player the roster window's page
// lists, one text box each in the stored form "Last,First", beside a one-row copy of his line
// of the roster grid. Save changes the side's player records in memory; the roster window's
// next save of the shown team writes them. The window is loaded once and kept, its rows
// refilled from the roster grid at every showing.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "rosterwindow/RosterForm.h"

namespace tf {

class EditPlayerNamesForm {
 public:
  static constexpr int kRows = 75;
  static constexpr double kDesignWidth = 15000;
  static constexpr double kNameWidth = 3000;

  // rosterGrid: the roster window's grid as its page fills it (row 0 the headings, column 0
  // each row's roster slot).
  EditPlayerNamesForm(World& world, const FormGrid& rosterGrid) : w(world), roster_(rosterGrid) {}

  void Form_Load();
  void Form_Activate();
  void SaveCommand_Click();
  // "Exit without saving?": Yes closes with nothing changed, No keeps the window and its text.
  void CancelCommand_Click();

  World& w;
  bool Visible = false;
  std::string Caption = "Edit Player Names";
  double Top = 0;
  double Width = kDesignWidth;
  double Height = 0;
  // Elements 1..75 (0 unused); the typed text is each box's Caption.
  std::array<Control, kRows + 1> NameText{};
  // Element 0 the headings, elements 1..75 one roster row each.
  std::array<FormGrid, kRows + 1> Grid{};
  Control SaveCommand{.Caption = "Save", .Width = 1200, .Height = 420, .FontSize = 9};
  Control CancelCommand{.Caption = "Cancel", .Width = 1200, .Height = 420, .FontSize = 9};
  // The roster slot of each row 1..75 (0 unused), as the last showing listed them.
  std::array<int, kRows + 1> RowSlots{};
  int RowCount = 0;

 private:
  const FormGrid& roster_;
};

}  // namespace tf
