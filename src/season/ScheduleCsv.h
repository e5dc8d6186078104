#pragma once
// The schedule as a comma-separated text: one game per line, "Week, Visitor, Home", the teams
// written as their trimmed city names.
//
// Export fills the CSV window's grid with the "U", "N" and "P" games in game order. Import
// reads a file, checks every game before anything changes (the number of items, no more games
// than a schedule holds, each week 1..50, each team name a league city, two different teams)
// and refuses a bad file with the
// line at fault; a good file replaces the league's schedule on disk and in memory at once, all
// games unplayed with computer coaches.

#include <string>
#include <vector>

#include "leaguetools/DriveList.h"
#include "model/FormControls.h"
#include "model/World.h"
#include "support/CsvExportGrid.h"
#include "support/Table.h"

namespace tf {

inline constexpr const char* kImportScheduleCaption = "Import CSV Schedule";
inline constexpr const char* kScheduleFilePattern = "*.csv*;*.txt*";
inline constexpr const char* kScheduleFileFormat = "Week, Visitor, Home";
inline constexpr const char* kNotProperFormat = "This file is not in the proper format!";
inline constexpr long kScheduleCsvColumnTwips = 1000;

// The export grid: 3 columns of 1000 twips, one row per "U", "N" or "P" game in game order
// (no heading row): the week, the visitor's and the home team's trimmed city names.
CsvExportGrid ScheduleExportGrid(const World& w);

// The team slot whose trimmed city name equals the name, trimmed, without regard to case; the
// highest such slot; 0 when none.
int FindTeamByCityName(const World& w, const std::string& name);

// One game of an import file.
struct ImportedGame {
  int Week = 0;
  int VisitorTeam = 0;
  int HomeTeam = 0;
};

// The outcome of reading an import file: the games, or the message that refuses the file.
struct ScheduleImportCheck {
  bool Ok = false;
  std::vector<ImportedGame> Games;
  std::string Message;  // why the file is refused, naming the line at fault
  std::string Title;
};

// Reads and checks the text of an import file. Items are separated by commas and line ends
// (quotes around an item removed, blanks around it dropped; an empty line holds no item) and
// taken three at a time, however they are spread over lines.
ScheduleImportCheck CheckScheduleImport(const World& w, const std::string& text);

// Replaces the schedule with the games: memory first, then SKED and SKED2 through the
// schedule saver, then reloads them. Returns false when the files did not end up holding the
// games (the saver or loader has told the user why).
bool ReplaceScheduleWithImport(World& w, const std::vector<ImportedGame>& games);

// The import window FBImportCSVSchedule ("Import CSV Schedule"): a drive list, a folder list
// and the folder's "*.csv*;*.txt*" files; Import reads the selected file.
class ImportScheduleForm : public FolderPicker {
 public:
  explicit ImportScheduleForm(World& w);

  // Load: the controls at their design places, the window scaled to the screen.
  void Form_Load();
  // Activation: the drives, and the folder list on the league folder.
  void Form_Activate();
  // The folder list moves to the chosen drive; a drive that cannot be shown beeps and the
  // drive list returns to the program folder's drive.
  void Drive1_Change(int index);
  // The file list shows the folder list's folder.
  void Dir1_Change();
  void File1_Click(int index);
  // Asks, checks and imports the selected file; on success says how many games and hides.
  void IMPORTCommand_Click();
  void SaveCommand_Click() { Visible = false; }
  void CancelCommand_Click() { Visible = false; }

  std::string Caption = kImportScheduleCaption;
  std::string FolderPath;  // the folder list's folder, ending in '/'
  std::string FileName;    // the file list's selection; empty when none
  bool Visible = true;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control ImportCommand, SaveCommand, CancelCommand, Label1, Label2, Label3, Label4;

  static constexpr double kDesignWidth = 7560;
  static constexpr double kDesignHeight = 5520;

 private:
  World& w_;
};

}  // namespace tf
