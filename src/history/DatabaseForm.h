#pragma once
// The player database window (FBDATABASE, "Kavrel! RA Zivareda Database"): the players of the
// current league, and on request the free agents, under one of 23 report kinds, narrowed by
// team, division, position, minimum, name, college, team abbreviation and season years. Rows
// sort by a heading click, go to the report text or a CSV file, and a double click opens the
// player's card. Its openers fill the league-wide player table first
// (LoadDataForDatabaseReports).

#include <functional>
#include <string>
#include <vector>

#include "history/DatabaseTables.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/CsvExportGrid.h"

namespace tf {

inline constexpr const char* kDatabaseCaption = "Kavrel! RA Zivareda Database";

class DatabaseForm {
 public:
  DatabaseForm(World& w, DatabaseTables& tables) : w_(w), tables_(tables) {}

  // ---- events ----
  void Form_Load();
  void Form_Activate();
  void ReportList_Click(int index);
  void MinList_Click(int index);
  void TeamList_Click(int index);
  void PositionList_Click(int index);
  void Zlist_Click(int index);
  // ValueCheck, PositionCheck, AgeCheck, FumbleCheck, FreeAgentCheck, ContractInfoCheck.
  void Check_Click(CheckControl& box, bool checked);
  void SearchText_Change(const std::string& text);
  void FirstYearText_Change(const std::string& text);
  void LastYearText_Change(const std::string& text);
  void RefreshCommand_Click();
  void HeaderGrid_Click(long col);
  void Grid_DblClick(long row);
  void RecentList_Click(int index);
  void PrintDiskCommand_Click();  // "View/Print"
  void CsvCommand_Click();
  void AboutKavrelKeyCommand_Click();  // "Key"
  void OpeningCheck_Click(bool checked);
  void Command1_Click();  // "Exit"

  // ---- procedures ----
  void DisplayGrid();
  void SetTeamList();
  void DisplayLeagueLogo();


  // ---- the window ----
  std::string Caption = kDatabaseCaption;
  bool Visible = true;
  bool Unloaded = false;
  MousePointer Hourglass;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control Frame1, CurrentLabel, PlayoffModuleLabel, LeagueLogoImage, RecordsFoundLabel;
  Control ReportLabel, MinLabel, TeamLabel, PositionLabel, ZLabel, PrintMaxLabel, SearchLabel, CollegeLabel, AbbrevLabel,
      FirstYearLabel, LastYearLabel, RecentLabel;
  ListControl ReportList, MinList, TeamList, PositionList, Zlist, PrintDiskMax, RecentList;
  CheckControl ValueCheck, PositionCheck, AgeCheck, FumbleCheck, FreeAgentCheck, ContractInfoCheck, ComboSearchCheck,
      OpeningCheck;
  Control SearchText, CollegeText, AbbrevText, FirstYearText, LastYearText;
  Control RefreshCommand, PrintDiskCommand, CsvCommand, AboutKavrelKeyCommand, Command1;
  GridControl HeaderGrid;
  GridControl Grid;

  // ---- window state ----
  int DataBaseRefreshButtonClicked = 0;
  std::vector<int> TeamListTeams;  // the team of each team entry of TeamList (index 1..n at 0..n-1)
  long HeaderSortColumn = -1;
  int HeaderSortOrder = -1;
  long ContractColumn = 0;
  std::vector<long> DatabaseHitPlayers;  // the player of each row, in the order the rows were added
  std::vector<long> DatabasePreviousHits;

  static constexpr double kDesignWidth = 14505;
  static constexpr double kDesignHeight = 11415;

 private:
  // Whether player n passes the report rule and every filter (step 7 of the build).
  bool Passes(long n, const std::string& kind, int statLineMode);
  void ResizeForm();
  void SaveSettings();
  World& w_;
  DatabaseTables& tables_;
};

}  // namespace tf
