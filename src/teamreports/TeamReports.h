#pragma once
// The team reports window (TEAMREPORTS): one team of the league at a time, its played and
// unplayed games (a played game's box score opens in the report viewer), the statistics
// picture of its players on the first page and twelve text reports on the others, for the
// real-life or the replayed season, and a custom report of ticked sections for the team or the
// whole league.
//
// Opened from the main window any team can be chosen; from the roster window it is locked to
// the roster's team. Exit only hides the window, so it keeps its state between openings.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

class TeamReportsForm {
 public:
  static constexpr double kDesignWidth = 17800;
  static constexpr double kDesignHeight = 10890;
  static constexpr int kStatGrids = 10;
  static const std::array<const char*, 13> kTabCaptions;

  explicit TeamReportsForm(World& w);

  // ---- Events ----
  void Form_Load();
  void Form_Activate();
  void TeamList_Click();
  void BOXSCORELIST_Click();
  void STATtab_Click(int tab);
  void StatPictureList_Click();
  void Option1_Click();  // "Real"
  void Option2_Click();  // "Replay"
  void TextGrid_MouseMove() { WheelFocus = true; }
  void WheelList_Click();
  void Command1_Click();  // "E&xit"
  void ViewPrintCommand_Click();
  void Command4_Click();  // "Build Report"
  // The title bar's close: unloaded (the next opening loads the window again).
  void Form_Unload() { Visible = false, Unloaded = true; }

  // ---- Procedures ----
  void LOADTEAMDATA();
  void LoadGameScores();
  void DisplayUnplayedGames();
  // The ticked sections of the custom report for the team in side 1, into `out`.
  void BuildReport(ReportWriter& out);
  void DisplayTeam2007();
  void TeamReportsDisplayStatsGrid();
  void TeamReportsStatsDisplayInjuries();
  void TeamReportsStatDisplayOffense();
  void TeamreportsStatsDisplayDefense();
  void TeamReportsStatsDisplaySpecial();

  // Selects a team-list row as code does (its click runs).
  void SelectTeamRow(int row);
  // The lines of the game list now shown (played games first), and those of the games played.
  const std::vector<std::string>& GameLines() const { return BOXSCORELIST.Items; }
  std::vector<std::string> PlayedGameLines() const;

  // ---- Controls ----
  std::string Caption = "Team Reports";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1;
  Arr<Control, 0, 2> TeamImage;
  ListControl TeamList;
  ListControl BOXSCORELIST;
  Control STATtab;
  double TabHeight = 360;
  int Tab = 0;
  GridControl TextGrid;
  Control StatPicture;
  ListControl StatPictureList;
  Arr<GridControl, 1, kStatGrids> StatGrid;
  Arr<GridControl, 1, kStatGrids> StatHeaderGrid;
  ListControl WheelList;
  bool WheelFocus = false;
  Control Frame1;
  CheckControl Option1;
  CheckControl Option2;
  Control Frame3;
  CheckControl ViewAllOptions;
  CheckControl ViewOneOption;
  Control Frame2;
  CheckControl Check1, Check2, Check4, SALARYCheck, QBANALYSIScheck, RECANALYSISCheck, RUNANALYSISCheck,
      OffenseAnalysisCheck, FormationAnalysisCheck, OffenseDepthCheck, DefenseDepthCheck;
  Control Command4;
  Control ViewPrintCommand;
  Control Command1;
  Control PlayoffModuleLabel;
  bool Visible = false;
  bool Unloaded = false;
  MousePointer BusyPointer;

  // ---- Window state ----
  std::vector<int> TeamListTeams;  // team number by list position (element 0 unused)
  std::vector<GameScoreRecord> TeamGameList;
  int TeamGameCount = 0;
  int SaveTeamchoiceTeamReports = 0;
  int SkipActivateTeamReports = 0;
  long TextGridTopLine = 0;
  long TextGridLastRow = 0;
  int WheelListLastIndex = 0;
  int StatListLoading = 0;
  int TeamPagesBuilding = 0;
  int StatGridIndex = 0;
  // The roster slot shown in each statistics grid row: [row][grid].
  std::vector<std::array<int, kStatGrids + 1>> StatGridRowPlayer;

 private:
  // Writes the report of a page (tab), with its refusals and kind, and an empty line after.
  void WritePage(int tab, ReportWriter& out);
  // The report file's path, set as the work file.
  std::string WorkFile();
  void ReadReportIntoGrid();
  // The stat line the options choose (1 real-life, 2 replay).
  int ChosenLine() const { return Option1.Checked ? 1 : 2; }
  // A statistics grid pair: starts grid n with its heading row.
  GridControl& BeginGrid(int n, const std::string& heading);
  void AddGridRow(int n, int slot, const std::string& text);
  void FinishGrid(int n, double cap, double width, double left, double top, const std::string* footer);
  double RowUnit() const;
  void ShowBoxScore(int entry);
  World& w_;
};

}  // namespace tf
