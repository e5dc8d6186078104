#pragma once
// The league notebook (FBLEAGUENOTEBOOK): free-text pages kept in the league folder, one of
// league notes and one per team slot. A page is a file of one quoted text item ("Notes
// LEAGUE.TXT", "Notes " + the slot's city name + ".TXT"); the window writes a page when
// another page is chosen (and the text is not empty) and on Exit.
//
// Page file names are built by the program from the slot's city name, never typed: a city name
// that would not make a bare file name (a separator, "..", a control character) names the page
// after the slot instead ("Notes Team 7.TXT"), so a league's CITY file cannot lead a page out
// of the league folder.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kLeagueNotesFileName = "Notes LEAGUE.TXT";

// The file of page 0 (the league) or of team slot 1..192, inside the league folder.
std::string NotebookPagePath(const World& w, int page);
// A page's text as the file holds it: empty for a missing file or one of 3 bytes or less;
// otherwise the text between the first double quote and the last, without trailing blanks
// and line ends.
std::string ReadNotebookPage(const std::string& path);
// Replaces the page's file with the text, without its trailing blanks and line ends, in
// double quotes and ended by CR LF.
void WriteNotebookPage(const std::string& path, const std::string& text);

class LeagueNotebookForm {
 public:
  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 7200;

  explicit LeagueNotebookForm(World& w);

  void Form_Load();
  void Form_Activate();
  // A page chosen in TeamList (its ListIndex); also when the window selects line 0 itself.
  void TeamList_Click();
  void Command1_Click();  // "Exit"
  void ViewPrintCommand_Click();
  // Empties the text box and shows the current page's text.
  void DisplayNotes();

  // Selects a line as code does: the click runs, as a combo box's does when set.
  void SelectLine(int index);

  std::string Caption = "League Notebook";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl TeamList;
  Control Text1;  // the page's text (Caption), lines ended by CR LF
  Control ViewPrintCommand;
  Control Command1;
  // The team slot of each line of TeamList (line 0 "League Notes": 0).
  std::vector<int> LinePages;
  int CurrentPage = 0;
  bool Loaded = false;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden

 private:
  void SaveShownPage();
  World& w_;
};

}  // namespace tf
