#pragma once
// The leader boards (FbLeaders2023): the league's leaders as small ranked grids with the
// leading players' photos, tab by tab, for one statistics line, one conference or division and
// any set of positions. The window works only on the hidden per-player tables the load fills
// (LeaderBoardData) just before it is shown: it filters, sorts and copies rows. A double click
// on a grid row opens the player card for that player; "Build/View Report" writes the grids of
// the ticked tabs as one fixed-width text report.
//
// Exit only hides the window: its tab, lists and choices stay until the program ends, unless
// the title bar unloads it.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/gamescreen/panels/DefensePanel.h"
#include "leaders/LeaderBoardData.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// A label of a picture slot: a control with its face ("Arial" or "Arial Narrow").
struct SlotLabel : Control {
  std::string FontName = "Arial";
};

// The grid families: which hidden table feeds a fill and which position a picture uses.
enum class BoardFamily { Offense, Defense, Special, Misc };

// A single-statistic grid without a picture at a fixed place of the frame.
struct BoardSinglePlace {
  int Grid;
  const char* Title;
  BoardFamily Family;
  long Column;
  double Left;               // factor of the frame's width; 0 stands for the left margin
  double Top;                // factor of the frame's height; 0 stands for the top margin
  bool AfterMargin = false;  // Left counts from the left margin
  long Visible = 5;          // rows the grid's height shows
};

class LeaderBoardsForm {
 public:
  static constexpr double kDesignWidth = 19200;
  static constexpr double kDesignHeight = 10650;
  static constexpr int kTabs = 10;
  static constexpr int kDisplayGrids = 20;
  static constexpr int kGrids = 30;
  static constexpr int kPictureSlots = 45;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static const std::array<const char*, kTabs> kTabCaptions;
  static const std::array<const char*, 23> kPositionItems;

  explicit LeaderBoardsForm(World& w);

  // ---- Load and activation ----
  void Form_Load();
  void Form_Activate();
  // The league's players into the hidden tables (the openers run it before showing).
  void LoadLeaderBoards();

  // ---- Handlers ----
  void SSTab1_Click(int tab);
  void LeaderZlist_Click();
  void ConferenceList_Click();
  void PositionList_Click();
  void PosCommand_Click(int index);  // 0 "All Positions", 1 "Clear"
  void PrimaryList_Click();
  void SecondaryList_Click();
  void Command4_Click();  // "Select &All Categories"
  void Command5_Click();  // "&Clear Choices"
  void VIEWCommand_Click();
  void Grid_DblClick(int grid, long row);
  void Command2_Click();  // "E&xit "
  // The title bar's close: the window is unloaded (the next opening loads it again).
  void Form_Unload() { Visible = false, Unloaded = true; }

  // Makes a tab current as code does: its click runs only when the tab changes.
  void SelectTab(int tab);
  // Selects a list row as code does: the list's handler runs.
  void SelectRow(ListControl& list, int row);

  // ---- Display (the window's procedures) ----
  void DisplayLeaders();
  void FillGrid();
  void SizeGrids();
  void DisplayLeaderImage();
  void DisplayLeaderColors();
  void DisplaySnapShotGrids();
  void DisplayTabGrids();
  void DisplayDefenseGrids();
  void DisplayReturnsGrid();
  void DisplayKickPuntGrids();
  void DisplayScoringGrids();
  void DisplayMvpGrid();
  void DisplayMiscGrids();

  // ---- The custom report ----
  void PrintMainBuildLeaderBoardReport();
  void PrintBuildLeaderTab();
  void SetPrintGridWidthAndPrint();

  // Whether a board player matches a position item of the list (by its text).
  static bool PositionMatches(const std::string& item, const BoardPlayer& player);
  // The generic picture of a position code, as the shared image store names it.
  static std::string GenericPicture(const std::string& code);

  // ---- Controls ----
  std::string Caption = "Kavrel! RA Zivareda Leader Boards";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  double Left = 0;
  double Top = 0;
  Control SSTab1;
  double TabHeight = 360;
  int Tab = 0;  // the tab shown
  Control LeaderFrame;
  Arr<GridControl, 1, kGrids> Grid;
  Arr<Control, 1, kPictureSlots> GridLeaderImage;
  Arr<SlotLabel, 1, kPictureSlots> LeaderLabel;
  Arr<SlotLabel, 1, kPictureSlots> TeamLabel;
  Arr<Control, 1, kPictureSlots> LeaderShape;
  Control NoGamesPlayedLabel;
  Control MainLeaderLabel;
  Control PleaseWaitFrame;
  Control BuildingReportLabel;
  Control Frame1;
  MultiListControl PositionList;
  Arr<Control, 0, 1> PosCommand;
  ListControl LeaderZlist;
  ListControl ConferenceList;
  Control Frame2;
  MultiListControl CustomReportList;
  Control Command4;
  Control Command5;
  Control VIEWCommand;
  ListControl PrimaryList;
  ListControl SecondaryList;
  Control Command2;
  Arr<Control, 0, 4> Label1;  // "Positions", "Stat", "Conference", "Top", "Secondary"
  bool Visible = false;
  bool Unloaded = false;
  MousePointer BusyPointer;
  // Set by the skin while it shows the window: paints the window as the model stands, at once,
  // for the "Building report.." frame that must show while the report is built.
  std::function<void()> PaintNow;

  // ---- Window state ----
  LeaderBoardData Data;
  std::string LeaderBoardTab = "SNAPSHOT";
  int SkipDisplay = 0;
  std::vector<std::string> PositionListText;
  std::vector<int> PlayerTeamIncluded;  // by board player id (element 0 unused)
  std::vector<int> PlayerPositionIncluded;
  std::vector<int> PlayerShown;
  double LeftMargin = 0;
  double TopMargin = 0;
  int GridIndex = 1;
  BoardFamily GridFamily = BoardFamily::Offense;
  long SortColumn = 0;
  GridSort SortOrder = GridSort::GenericDescending;
  Arr<int, 1, 80> ShowColumn{};
  Arr<std::vector<long>, 1, kGrids> GridColumnSource;  // hidden column by display column
  long TopCount = 0;
  long VisibleRows = 0;
  int NeedGameQualifier = 0;
  int NeedRushQualifier = 0;
  int NeedCatchQualifier = 0;
  int NeedPassQualifier = 0;
  Arr<std::vector<long>, 1, kGrids> GridRowPlayer;  // board player id by display row
  int CurrentGridImagePPP = 0;
  long PicturePlayerId = 0;
  int PictureLimit = 0;
  int PictureCount = 0;
  double LayoutTop = 0;
  int BuildingReport = 0;
  int CardRosterSlot = 0;
  // The report being written (one line a print row).
  std::string ReportText;
  std::string PrintLine;
  long PrintRow = 0;
  long PrintCol = 0;
  long PrintWidthCt = 0;
  std::string PrintTx;
  long MaxGridRows = 0;

 private:
  // The hidden table of a family on the line shown.
  Table& Source(BoardFamily family);
  // The settings of one fill.
  void Prepare(int grid, BoardFamily family, long sortColumn, long topCount, long visibleRows,
               std::initializer_list<long> shown, GridSort order = GridSort::GenericDescending);
  void SetTitle(int grid, const std::string& title);
  // A main grid's picture row (steps of the picture row), with its slot numbering.
  void PictureRow(int grid, double x0, int limit, int slotBase, bool (*counts)(const Table&, long row),
                  bool (*shows)(const Table&, long row) = nullptr);
  // A single-statistic grid placed at a point (no picture); hidden without data rows.
  void PlaceSingle(int grid, double left, double top);
  void FillSingles(std::span<const BoardSinglePlace> places);
  // A Snapshot single-statistic grid with the picture of its leader.
  void SnapshotSingle(int grid, const char* title, BoardFamily family, long sortColumn, double colFactor,
                      double rowFactor);
  void StackSlot(int slot, double x, double top);
  double RowHeight() const;
  double PictureWidth() const { return GridLeaderImage[1].Width; }
  long DataRows(int grid) const { return Grid[grid].Rows() - 1; }
  void WriteBand(const std::vector<std::pair<int, long>>& grids, long rows);
  void ReportLine();
  void LayOut();
  void FillConferenceList();
  World& w_;
};

}  // namespace tf
