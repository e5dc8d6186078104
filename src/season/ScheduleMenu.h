#pragma once
// The schedule window SCHEDULEMENU ("Schedule Menu") as a form model: the week grid, the team
// lists, one team's season, the edits of the schedule in memory (add, remove, coaches,
// scores, remove all), the computer scheduler, the CSV export grid, the printout, and Save,
// Cancel and Restore. Every edit changes the schedule in memory only; Save writes it through
// the schedule saver, Cancel and Restore put the disk copy back.
//
// The window is modal and hidden, never unloaded, so a form lives as long as the program;
// activation rebuilds the lists and the week grid each time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/World.h"
#include "season/ComputerScheduler.h"
#include "season/ScheduleCsv.h"
#include "support/Table.h"

namespace tf {

inline constexpr const char* kScheduleMenuCaption = "Schedule Menu";
inline constexpr const char* kScheduleReportKind = "SCHEDULE";

// Columns of the week grid and their share of the grid's width.
enum ScheduleGridColumn : long { kDayColumn, kVisitorColumn, kVisitorCoachColumn, kHomeColumn, kHomeCoachColumn, kScoreColumn };
inline constexpr double kScheduleGridWidths[] = {0.09, 0.2, 0.16, 0.2, 0.16, 0.18};
// The team view's columns: week, game line, and a hidden score column.
inline constexpr double kTeamViewWidths[] = {0.11, 0.89, 0.0};
inline constexpr int kTeamViewLastWeek = 25;
inline constexpr std::size_t kTeamViewLineLength = 27;

// The check both Schedule commands make before the window opens (the main window's command
// sets CurrentWeek to 1 first): loads the schedule and, when a game has been played, asks
// "Warning: Games have already been played! Continue?". True when the window should open.
bool ScheduleOpeningCheck(World& w);

// Writes the schedule printout to TEMPKVX.TXT in the league folder (WorkFilePath, ReportKind
// "SCHEDULE", ReportLines): the league name and " Schedule", then every game but the removed
// ones week by week (1..50), an empty line after each week; then shows it through the report
// display.
void PrintScheduleReport(World& w);

class ScheduleMenuForm {
 public:
  explicit ScheduleMenuForm(World& w);

  // Activation: the sorted team lists, the week grid and the favourite-team list; the team
  // view is cleared.
  void Form_Activate();

  // The week grid (SkedGridGames in World::windows) and the labels above it.
  void DisplaySked();
  // A click on the grid. True when the weekday dialog should open for LoopGame (the Day
  // column); the caller shows it and then calls DisplaySked.
  bool SKEDgrid_MouseDown(long row, long col);

  void PREVIOUSWEEK_Click();
  void NEXTWEEK_Click();
  void REMOVEGAME_Click();   // the game of SelectedGridRow
  void ADDCommand_Click();   // road team RoadListIndex at home team HomeListIndex
  void FavoriteTeam_Click(int index);
  void ViewList_Click(int index);
  void TeamSchedule();       // the view grid for ViewedTeam

  void GENERATECommand_Click();  // the computer scheduler with the three boxes' texts

  void REMOVEALLSCHEDULEGAMES_Click();
  void SETALLCOMPUTER_Click();
  void SETALLHUMAN_Click();
  void ERASEALLGAMESCORES_Click();
  // "Import Schedule": the import window (FBImportCSVSchedule) opens modally; the window's
  // lists and week grid are drawn again when it has closed.
  void ImportScheduleMenu_Click();
  // "Export Schedule": the games handed to the CSV export, which opens.
  void ExportScheduleMenu_Click();
  void RESTOREORIGINAL_Click();
  void PRINTSCHED_Click();   // the printout; the report viewer shows it
  void SAVESKED_Click();
  void CANCELSKED_Click();

  // Captions and lists.
  std::string WeekLabel;        // Label2
  std::string GameCountLabel;   // GameCtLabel: " n Games"
  Table SkedGrid{1, 6};         // row 0 the headings
  Table ViewGrid{0, 3, 0};
  std::vector<std::string> TeamListNames;  // ROADList, HOMEList and ViewList (sorted cities)
  std::vector<int> TeamListTeams;          // the team behind each position of those lists
  std::vector<std::string> FavoriteTeamNames;  // slot order, names as stored
  std::vector<int> FavoriteTeamTeams;

  // Selections the window's controls hold (-1 or 0: none).
  int RoadListIndex = -1;
  int HomeListIndex = -1;
  long SelectedGridRow = 0;
  int ViewedTeam = 0;

  // The scheduler's boxes and working tables.
  std::string WeekText = "17";
  std::string GameText = "16";
  std::string DivisionText = "2";
  std::unique_ptr<SchedulerState> Scheduler = std::make_unique<SchedulerState>();

  bool Visible = true;
  // The hourglass while the computer scheduler runs: its attempts do not yield, so the skin's
  // `Busy` sets the program's pointer at once; the count's box is answered under the normal
  // pointer.
  bool BusyPointer = false;
  std::function<void(bool)> Busy;

 private:
  void SetBusy(bool on);
  int ListTeam(int index) const;
  bool ConfirmSecondGameInWeek(int team);
  void SetAllCoaches(const char* coach);
  void ReloadAndRewrite();
  World& w_;
};

}  // namespace tf
