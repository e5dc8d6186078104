#pragma once
// The Edit Roster window (FBEDITGRID) as a form model: one group of fields (a page) for every
// player the roster grid lists, one row each in the roster grid's order. A click on a cell
// lays the text box over it; Enter moves to the next cell. Leaving a page or "Save Changes"
// writes the page's cells back into the side's records in memory, each cell only within a
// range of its own (out-of-range cells are passed over without a message); the roster window
// writes the team file after the window has closed. Cancel writes nothing of the page shown.

#include <array>
#include <string>
#include <vector>

#include "rosterwindow/RosterForm.h"

namespace tf {

inline constexpr int kEditRosterPages = 7;
// The page keywords by tab: GENERAL, RATINGS, OFFENSE, PASSING, DEFENSE, RETURNS, KICKING.
extern const std::array<const char*, kEditRosterPages> kEditRosterKeywords;
extern const std::array<const char*, kEditRosterPages> kEditRosterTabCaptions;

class EditRosterForm {
 public:
  static constexpr double kDesignWidth = 14400;
  static constexpr double kDesignHeight = 9000;
  static constexpr double kRowHeight = 255;

  // `roster` is the roster window whose grid lists the players and whose tab names them.
  explicit EditRosterForm(RosterForm& roster);

  void Form_Activate();
  void SSTab1_Click(int tab);
  void EDITGrid_Click(long row, long col);
  void Text1_Change(const std::string& text);
  // Enter in the text box: the next cell.
  void Text1_Enter();
  void SAVECommand_Click();
  void CANCELCommand_Click();

  // Fills the grid for EditRosterPage from the side's records.
  void DisplayGrid();
  // Writes the grid's cells of EditRosterPage back into the records.
  void SaveStats();

  World& w;
  RosterForm& Roster;
  bool Visible = false;
  std::string Caption = "Edit Roster";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  std::string EditRosterPage = "GENERAL";

  FormGrid EDITGrid;
  TabStrip SSTab1;
  Control Text1;
  int Text1MaxLength = 20;
  Control SAVECommand, CANCELCommand, EDITLABEL, ROSTERLABEL;

 private:
  int PageIndex() const;
  int SlotOfRow(long row) const;
  void PlaceEditor();
};

}  // namespace tf
