#pragma once
// The team comparison (TEAMCOMPAREFORM): the replayed season's totals of the teams of the
// ticked divisions side by side in three grids (offense, defense, special teams) with a league
// line under each, the teams ranked by yards per play and by any of thirty statistics, and the
// comparison charts: a fixed-width text report of one grid and the ranked lists of every
// statistic.
//
// The window keeps its own compared-team tables, by list position in slot order among the teams
// kept by the last load; it writes only its division ticks (league rules) and its two counts
// (setup record).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/gamescreen/panels/DefensePanel.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// The team passer rating of five passing totals, through side 1's team passing figures (which
// keep the totals afterwards).
double RateTeamPassing(World& w, long attempts, long completions, long yards, long touchdowns, long interceptions);

class TeamCompareForm {
 public:
  static constexpr double kDesignWidth = 17970;
  static constexpr double kDesignHeight = 10725;
  static constexpr int kStatistics = 30;
  static const std::array<const char*, kStatistics> kOffenseNames;
  static const std::array<const char*, kStatistics> kDefenseNames;

  explicit TeamCompareForm(World& w);

  // ---- Events ----
  void Form_Load();
  void Form_Activate();
  void Form_Unload() {}
  void Option1_Click();  // "Offense"
  void Option2_Click();  // "Defense"
  void Option3_Click();  // "Special"
  void SortList_Click();
  void OffGrid_Click(long row, long col) { GridClick(OffGrid, row, col); }
  void DefGrid_Click(long row, long col) { GridClick(DefGrid, row, col); }
  void SpeGrid_Click(long row, long col) { GridClick(SpeGrid, row, col); }
  void DivisionList_MouseUp();
  void SelectAllDivisionsCommand_Click();
  void ClearAllDivisionsCommand_Click();
  void MAINTEXT_Change();
  void OPTIONTEXT_Change();
  void VIEWCommand_Click();
  void Command3_Click();  // "E&xit"

  // ---- Procedures ----
  void LoadTeamDataCompare();
  void LoadHeaders();
  void DisplayOffense();
  void DisplayDefense();
  void DisplaySpecialTeams();
  void OffenseSort();
  void DefenseSort();
  // Appends the charts to the report work file (the caller empties it and shows it).
  void BuildCompareCharts();

  // The value of statistic `index` (0..29) of the team at list position `position`, as the
  // ranked lines show it; `defense` takes the defensive chart's figure.
  double StatisticValue(int position, int index, bool defense);
  // Its ranking key.
  double StatisticKey(int position, int index, bool defense);

  // ---- Controls ----
  std::string Caption = "Team Comparison Charts";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  CheckControl Option1, Option2, Option3;
  Control Frame1, Frame2, Frame3, Frame4, Frame5, DivisionFrame;
  ListControl MAINTEXT;  // text boxes: their Text
  ListControl OPTIONTEXT;
  Control Label5, Label6;
  Control VIEWCommand;
  GridControl OffGrid, DefGrid, SpeGrid;
  GridControl OffHeaderGrid, DefHeaderGrid, SpeHeaderGrid;
  ListControl OFFList, DEFList;
  Control OffLabel, DefLabel;
  MultiListControl DivisionList;
  Control SelectAllDivisionsCommand, ClearAllDivisionsCommand;
  Control Command3;
  Control PlayoffModuleLabel;
  Control CHARTLABEL;
  Control STATLABEL;
  ListControl SortList;  // hidden: the statistics' names
  ListControl List1;     // hidden: the yards lines
  ListControl List2;     // hidden: the ranked lines
  Control Label4;        // hidden: the statistic chosen
  bool Visible = false;
  MousePointer BusyPointer;  // while the charts are written
  // Set while the web site's builder drives the window.
  bool WebSiteBuilding = false;

  // ---- State ----
  std::vector<TeamRecord> CompareTeams;        // by list position from 1 (element 0 unused)
  std::vector<TeamMiscRecord> CompareTeamMisc;
  std::vector<long> CompareTeamGames;
  std::vector<int> CompareSlots;               // the team slot of each position
  int ListedTeamCount = 0;
  std::vector<int> CompareOrder;               // rank k (from 1) -> list position
  std::string ChartKey;                        // "Offense", "Defense", "Special" or "Special Teams"
  bool CompareLoadSuppressed = true;
  long CompareSortColumn = 0;
  GridSort CompareSortDirection = GridSort::GenericAscending;
  int ChartMainRows = 0;
  int ChartSecondaryRows = 0;

 private:
  void GridClick(GridControl& grid, long row, long col);
  void YardsList(bool defense);
  void Rank(const std::function<double(int)>& key, bool highFirst);
  void RankedLines(int index, bool defense);
  // Reads the teams with a city name and games, of the ticked divisions (or of all).
  void ReadTeams(bool allDivisions);
  void FillDivisionList();
  void ShowTeamGrid(GridControl& grid, GridControl& league, bool defense);
  World& w_;
};

}  // namespace tf
