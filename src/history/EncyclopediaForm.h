#pragma once
// The encyclopedia window (FBENCYCLOPEDIA, "Kavrel! RA Zivareda Encyclopedia"): the encyclopedia
// in use, a search filter, a report and a tab, and the result in a grid; its menus add seasons
// and repair the encyclopedia. Its dispatch (DisplayGrid) lays out the result grid's columns,
// runs the chosen tab's search or book, counts and sorts the rows.
//
// Tabs: 0 "Players" (single-season and career player searches), 1 "Teams" (team-seasons),
// 2 "Player-Records" (the player record book), 3 "Team-Records" (the team record book),
// 4 "Career-Leaders".

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "history/CareerIndex.h"
#include "history/EncyclopediaStats.h"
#include "model/EncyclopediaRecords.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/CsvExportGrid.h"

namespace tf {

inline constexpr const char* kEncyclopediaCaption = "Kavrel! RA Zivareda Encyclopedia";

// One player-season a single-season search found, as the shared result tables hold it: the
// block and " " + its team abbreviation.
struct FoundPlayerSeason {
  PlayerSeasonBlock Block{};
  std::string TeamAbbrev;
};

class EncyclopediaForm {
 public:
  explicit EncyclopediaForm(World& w) : w_(w) {}

  // ---- events ----
  void Form_Load();
  void Form_Activate();
  void EncTab_Click(int tab);
  void EncyclopediaList_Click(int index);
  void SeasonsIncludedList_Click(int index);
  void ReportList_Click(int index);
  void TeamReportList_Click(int index);
  void SeasonCareerList_Click(int index);
  void Zlist_Click(int index);
  void MaxRecordList_Click(int index);
  void OpeningCheck_Click(bool checked);
  void SEARCHVIEWCommand_Click();  // "&Refresh"
  void CLEARCOMMAND_Click() { ClearFilter(); }
  void CsvCommand_Click();
  void ViewPrintCommand_Click();  // "View/Print"
  void OKCommand_Click() { Visible = false; }  // "E&xit": hidden, kept
  // A click on the result grid (the cell's row and column): a heading click sorts.
  void Grid_Click(long row, long col);
  // A double click on a row's cell: every season of that player (or team).
  void Grid_DblClick(long row, long col);
  // Menus.
  void AddDataMenu_Click();            // "&Add Data To Encyclopedia"
  void DeleteFoundRecordsMenu_Click(); // "Delete Found Records"
  void DeleteYearMenu_Click();         // "Delete Year"
  void DeleteEncyclopediaMenu_Click(); // "Delete Current Encyclopedia"
  void RebuildCareerMenu_Click();      // "Rebuild Career Encyclopedia"
  void EditAbbreviationsMenu_Click();  // "Encyclopedia Team Abbreviations"
  void EditPlayerNamesMenu_Click();    // "Encyclopedia Player Names"
  void EditNamesMenu_Click();          // "Encyclopedia Names"

  // ---- procedures ----
  void DisplayGrid();
  void DisplayPlayerGrid();
  void ClearFilter();
  void DisplayPlayerSingleSeason();
  void DisplayPlayerCareer();
  void DisplayTeamGrid();
  void DisplayPlayerRecords();
  void DisplayTeamRecords();
  void DisplayCareerLeaders();
  void ViewPrintPlayerRecords();
  void ViewPrintTeamRecords();
  void ViewPrintCareerRecords();
  void BuildSeasonsList();  // BuildSeasonsIncludedList into the window's list

  // ---- what the program provides (the app wires them; tests set their own) ----
  std::function<void()> ShowAddData;            // ADDENCYCLOPEDIA, modal
  std::function<void()> ShowDeleteYear;         // FBEncyclopediaDeleteYear
  std::function<void()> ShowEditNames;          // FbEncEditNames
  std::function<void()> ShowEditPlayerNames;    // FbEditEncyclopediaPlayerNames
  std::function<void()> ShowEditAbbreviations;  // FbEditEncyclopediaTeamAbbreviations
  // Repaints the match label while a long step works (the skin's; nothing headless).
  std::function<void()> ShowProgress;

  // ---- the window ----
  std::string Caption = kEncyclopediaCaption;
  bool Visible = true;
  bool Unloaded = false;
  MousePointer Hourglass;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  struct TabControl : Control {
    std::vector<std::string> Tabs;
    int Tab = 0;
  };
  TabControl EncTab;
  GridControl Grid;
  std::array<GridControl, 7> RecordGrid;

  Control EncyclopediaLabel, SeasonsLabel, ReportLabel, SeasonCareerLabel, ZLabel, MaxRecordLabel;
  ListControl EncyclopediaList, SeasonsIncludedList, ReportList, TeamReportList, SeasonCareerList, Zlist, MaxRecordList;
  Control MatchesLabel;
  Control DisplayFrame;
  CheckControl AgeCheck, PositionCheck, DurabilityCheck, FumbleCheck;
  Control SearchFilterFrame, MinimumsFrame;
  CheckControl ComboSearchCheck, OpeningCheck;
  Control SEARCHVIEWCommand, CLEARCOMMAND, CsvCommand, ViewPrintCommand, OKCommand;

  // The filter boxes: a text box's text is its caption; each has a label.
  Control NAMEText, POText, PDText, PSText, FIRSTYEARText, LASTYEARText;
  std::array<Control, 5> ABBREVText;  // 1..4
  Control RNATTEXT, RNYDText, CANOTEXT, CAYDTEXT, PAATTEXT, PAYDText, INNOTEXT, PRNOTEXT, KRNOTEXT, PTNOTEXT,
      FMNOTEXT, TKText, SKText, PointsText, FGMText, DEFText, BLOCKText;
  // The boxes' labels, in the order of Boxes().
  std::vector<Control> BoxLabels;
  Control TeamLabel;

  // The text boxes with their labels' captions, in the order they stand.
  std::vector<std::pair<Control*, std::string>> Boxes();
  // The filter as typed.
  FilterBoxes Filter() const;

  // ---- window state ----
  std::string ReportKindText;
  int EncyclopediaFormLoading = 0;
  int RefreshRequested = 0;
  int FilterInUse = 0;
  std::vector<long> FoundRecordList;
  long PositionColumn = 0, AgeColumn = 0, FumbleColumn = 0, DurabilityColumn = 0;
  long LastSortColumn = 0;
  int LastSortOrder = 1;
  bool TeamGridStopped = false;  // DisplayTeamGrid stopped at its limit: its message stays
  // The single-season search's results (the shared league-wide tables' place), and the team
  // search's team-seasons.
  std::vector<FoundPlayerSeason> FoundSeasons;
  std::vector<TeamRecord> EncyclopediaTeamSeasons;
  CareerIndex Careers;

  static constexpr double kDesignWidth = 16000;
  static constexpr double kDesignHeight = 10620;

 private:
  void SetProgress(const std::string& caption, long backColor);
  void LayOutColumns();
  void SortAndNumber();
  void WriteRecordGrid(GridControl& grid, const std::string& heading, const std::vector<std::array<std::string, 4>>& rows,
                       const std::array<double, 5>& widths);
  void EmptyResults();
  void CutGrid();
  void RemoveRepeatedLastRow();
  int StatLineFromZlist() const;
  void SelectList(ListControl& list, int index, void (EncyclopediaForm::*click)(int));
  void ResizeFbEncyclopedia();
  World& w_;
};

// Empties a grid to rows x cols: every cell blank; new columns take the last width.
void ResetGrid(GridControl& grid, long rows, long cols);

// The number a box's text begins with (0 when none).
double BoxNumber(const Control& box);

}  // namespace tf
