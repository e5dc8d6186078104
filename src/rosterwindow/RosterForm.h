#pragma once
// The roster window (ROSTERFORM) as a form model: one team of the league, the team loaded in
// game side LoopSide, with its roster grid by page, its schedule and ranks, statistics
// panels, history, lineups and depth charts. The window is the hub from which the team's
// players, lineups and plans are edited; it is loaded once per program run and only hidden
// afterwards, so its pages and lists keep their state between showings.
//
// Every grid the window shows or reads back is a Table (support/Table.h) sorted with the
// grid's generic sort; the skin shows each as a table view and forwards clicks. The skin
// reads nothing back but the user's events.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/RosterPage.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Table.h"

namespace tf {

class OneTeamForm;
class ModifyPlayerForm;
class EditRosterForm;
class EditPlayerNamesForm;

inline constexpr int kRosterTabCount = 21;
// The pages of the roster tab strip, by index.
enum RosterTab : int {
  kTabOff, kTabQB, kTabSkill, kTabRB, kTabWRTE, kTabOL, kTabDef, kTabDL, kTabLB, kTabDB, kTabSpe,
  kTabKicking, kTabReturns, kTabSpecial, kTabPlay, kTabUsageO, kTabUsageS, kTabAll, kTabTeam,
  kTabStats, kTabHistory,
};
extern const std::array<const char*, kRosterTabCount> kRosterTabCaptions;

// The roster window's design size in twips.
inline constexpr double kRosterDesignWidth = 17580;
inline constexpr double kRosterDesignHeight = 10575;

inline constexpr const char* kRosterTipText = "You can select player photo dimensions on the league rules screen.";
inline constexpr const char* kRosterTipTitle = "Did you know?";
inline constexpr const char* kNotWhenHidingStats = "Not Available When Hiding Stats!";
inline constexpr const char* kSelectPlayerToView = "You must select a player to view!";
// The Roster Tools menu, which the player commands, the lineup commands and the links to other
// windows each add items to: one caption for all of them.
inline constexpr const char* kRosterToolsMenu = "ROSTERTOOLSMENU";
inline constexpr const char* kRosterToolsCaption = "R&oster Tools";

// A tab strip: its captions and the page shown.
struct TabStrip : Control {
  std::vector<std::string> Captions{};
  int Tab = 0;
  double TabHeight = 300;
  double TabMaxWidth = 0;
};

// A grid: its cells (row 0 the headings), each column's width in twips, the heading colours
// (which the fixed columns on the left take too: they stay in place while the others scroll)
// and the cell the user last clicked.
struct FormGrid : Control {
  Table Cells{1, 1};
  std::vector<double> ColWidth{0};
  long ForeColorFixed = kBlack;
  long BackColorFixed = Rgb(192, 192, 192);
  long FixedCols = 0;
  // The colour of the grid's area that no cell covers; kNoColor: the desktop's.
  long BackColorBkg = kNoColor;
  long Row = 0;
  long Col = 0;
  // The colours the grid shows its chosen row in; kNoColor: the desktop's highlight colours.
  long ForeColorSel = kNoColor;
  long BackColorSel = kNoColor;
  // Rows whose height is 0 (the roster grid hides its own heading row under the header grid).
  bool HideHeadingRow = false;

  void Reset(long rows, long cols);
  void SetCols(long cols);
};

class RosterForm {
 public:
  explicit RosterForm(World& w);

  // Load: once per program run. Activation: at every showing.
  void Form_Load();
  void Form_Activate();

  // ---- events ----
  void ROSTERTAB_Click(int tab);
  void MasterTab_Click(int page);
  void SSTab1_Click(int page);
  void RosterGridHeader_Click(long col);
  void HistoryGrid_Click(long row, long col);
  void ScheduleGrid_Click(long row);
  void StatGrid_Click(int grid, long row);
  void PlayerImage_Click(int slot);
  void TeamList_Click(int index);
  void AgeCheck_Click(bool ticked);
  void DurabilityCheck_Click(bool ticked);
  void ValueCheck_Click(bool ticked);
  void PhotosCheck_Click(bool ticked);
  void STStarterCheck_Click(bool ticked);
  void ViewAllPlayersCheck_Click(bool ticked);
  void StatsOption_Click(int index);
  void EncyclopediaList_Click(int index);
  void HistoryGridList_Click(int index);
  void StatPictureList_Click(int index);
  // Reports and the manual.
  void INJURYREPORT_Click();
  void SALARYREPORT_Click();
  void ViewPrintRosterMenu_Click();
  void InjuryHistoryMenu_Click();
  void FootballManualMenu_Click();
  void VIEWPLAYERMENU_Click();
  // Ok and the Exit item: the window closes (Visible false) after saving outside a game.
  void PLAYGAME_Click();

  // ---- stored methods ----
  void DisplayTeam();
  void DisplayRosterTab();
  void ShowRosterCount();
  void SaveShownTeam();
  // The team's pictures: the logo (with one replacement a display), a uniform (1 road, 2 home),
  // the coach.
  void DisplayTeamLogo();
  void DisplayUniformImage(int i);
  void DisplayCoachImage();
  void ResizeRoster2012();
  void BuildRosterGrid();
  // The formation lists of the lineup panel, and the lineup strengths under them.
  void FillFormationLists();
  void RedoToolTips();
  // The Team page's schedule with scores and the team's ranks.
  void DisplayTeamSchedule();
  // The Stats page's panels for the chosen category.
  void DisplayPlayerPanels();
  // The History page's grid for the chosen category.
  void DisplayRosterStatGrids();
  // The picture strip: the shown page's players with photos, starters marked.
  void ShowStarterMarks();
  // The player card of a roster slot of the shown side.
  void OpenPlayerCard(int slot);
  // A double-click on the roster grid: the card of the player chosen, when there is one.
  void Grid_DblClick();

  // ---- state ----
  World& w;
  bool Visible = false;
  MousePointer Hourglass;  // while a team is changed or a draft is made ready
  // Set when the title bar unloaded the window; the program makes it afresh next time.
  bool Unloaded = false;
  bool Loaded = false;
  std::string Caption;
  double Width = kRosterDesignWidth;
  double Height = kRosterDesignHeight;

  TabStrip ROSTERTAB;
  TabStrip MasterTab;
  TabStrip SSTab1;

  // The roster grid and its separate header grid.
  FormGrid Grid;
  FormGrid RosterGridHeader;
  int RosterSortColumn = 1;

  // The team caption and labels.
  Control TeamButton;
  Control CoachLabel;
  Control StadiumLabel;
  Control PlayerCountLabel;
  Control SALARYLABEL;
  Control PlayoffModuleLabel;
  Control GameDayActiveLabel;
  ListControl TeamList;
  std::vector<int> TeamListNumbers;  // team of each TeamList entry, by list position

  // The display options.
  Control RosterDisplayOptionsFrame;
  Control AgeCheck, DurabilityCheck, ValueCheck, PhotosCheck, STStarterCheck, ViewAllPlayersCheck;
  bool AgeTicked = false, DurabilityTicked = true, ValueTicked = false, PhotosTicked = true;
  bool STStarterTicked = true, ViewAllPlayersTicked = true;
  std::array<Control, 3> StatsOption{};  // 1 "Real", 2 "Replay"
  int StatsOptionChosen = 1;

  // The lineup panel (page 0 of MasterTab).
  Control LineupPicture;
  Control LineupLabel;
  ListControl OffenseList, DefenseList, BasicOffenseList, BasicDefenseList, DefaultRbsetList;
  Control OffHelpLabel, DefHelpLabel, StCoverageHelpLabel, OffenseBaseLabel, DefenseBaseLabel;
  bool BaseListsFilling = false;

  // The Team page.
  FormGrid ScheduleGrid;
  FormGrid RankGrid;
  std::vector<std::string> ScheduleBoxFiles;  // by schedule row

  // The Stats page: the panel, and the roster slot on each row of its grids 1..10.
  Control StatPicture;
  std::vector<std::array<int, 11>> StatGridPlayers;
  std::array<FormGrid, 11> StatGrid{};
  std::array<FormGrid, 11> StatHeaderGrid{};
  // The injury list of the Stats page.
  void ShowInjuryPanel();
  // The statistics panels of the Stats page: offense, defense, special teams.
  void ShowOffensePanel();
  void ShowDefensePanel();
  void ShowSpecialTeamsPanel();
  ListControl StatPictureList;
  bool StatListFilling = false;

  // The History page.
  FormGrid HistoryGrid;
  ListControl HistoryGridList;
  ListControl EncyclopediaList;
  bool HistoryListFilling = false;
  long HistorySortColumn = -1;
  int HistorySortOrder = 0;

  // Ok.
  Control PLAYGAME;

  // The menu bar: top menus and their items by control name; a click runs the item's command.
  std::vector<MenuItem> Menus;
  std::map<std::string, std::function<void()>> MenuCommands;
  void Menu_Click(const std::string& name);
  // Adds an item under a top menu (made when missing) with the command it runs.
  void AddMenuItem(const std::string& menu, const std::string& menuCaption, const std::string& name,
                   const std::string& caption, std::function<void()> command);

  // The picture strip: its slots (1..20, 0 unused), the players shown in them, and how many
  // fit across the strip.
  Control PlayerPhotoBox;
  std::array<Control, 21> PlayerImage{};
  std::array<Control, 21> PlayerImageLabel{};
  std::vector<int> PhotoPlayers = std::vector<int>(21, 0);
  int PhotoColumns = 0;
  int RosterPictureCount = 0;

  // Team pictures.
  Control LogoImage, LogoImage2, CoachImage;
  std::array<Control, 3> UniformImage{};
  int LogoRetryCount = 0;

  // 100 less the players on the shown roster (the player import reads it).
  int OpenRosterSlots = 0;

  // ---- lineup slots, depth charts, the lineup lists and the active roster and lineup
  //      commands (RosterDepthCharts.cpp, RosterLineupLists.cpp, LineupCommands.cpp) ----
  // A click on a roster grid row chooses its player (SelectedPlayer) and marks the row black
  // with white text; the keyboard's move to a row (EnterCell) chooses its player too.
  void Grid_Click(long row);
  void Grid_EnterCell(long row);
  // The roster grid's row that shows the chosen player, 0 when no player is chosen or he is not
  // on the page. The grid highlights this row and no other, so the highlight always names the
  // player the Player menu's commands act on: a redraw of the grid, the window's activation (also
  // when a window opened over it closes) and a sort leave no player chosen and no row marked.
  long ChosenRow() const;
  void OffenseList_Click(int index);
  void DefenseList_Click(int index);
  void List9_Click(int index);
  void List9_DblClick(int index);
  void SpecialList_Click(int index);
  void SpecialList_DblClick(int index);
  // A click on a depth chart's row (1..10) and column.
  void SkillDepthGrid_Click(long row, long col);
  void LineDepthGrid_Click(long row, long col);
  void DefenseDepthGrid_Click(long row, long col);
  void SkillDepthTab_Click(int tab);
  void LineDepthTab_Click(int tab);
  void DefenseDepthTab_Click(int tab);
  void BasicOffenseList_Click(int index);
  void BasicDefenseList_Click(int index);
  void DefaultRbsetList_Click(int index);
  void Command1_Click();  // "Computer Depth"
  void Command2_Click();  // "Clear Depth"
  void Command3_Click();  // autofill the shown platoon
  void Command4_Click();  // erase the shown platoon
  void FlexCommand_Click();
  void BuildLineupsCommand_Click();
  void GameDayActiveLabel_Click();
  // The lineup page's lists of the shown platoon, and the three depth charts.
  void DisplayLineupGrids();
  void DisplayPositionGrids();
  // The Player, Coach, Roster Tools and Lineups menus' lineup and active-roster items, and
  // their captions, check marks and availability at each showing.
  void AddLineupCommands();
  void RefreshLineupMenus();
  // Places the lineup and depth pages' controls at the window's scale.
  void PlaceLineupControls(double scale);
  // The listing of the roster grid's page that the windows opened from here show.
  RosterListing PageListing() const;

  ListControl List9;        // the slots of the shown offensive or defensive lineup
  ListControl SpecialList;  // the fourteen special-teams roles
  FormGrid SkillDepthGrid, LineDepthGrid, DefenseDepthGrid;
  TabStrip SkillDepthTab, LineDepthTab, DefenseDepthTab;
  Control Command1, Command2, Command3, Command4, FlexCommand, GameplanCommand, BuildLineupsCommand;
  Control Label32, SecondPuntReturnerAsterisk, PlatoonImage;
  int PreviousBaseFormation = 0;
  std::function<void()> GameDayLabelCommand;
  // ---- player commands (trade, clear injury, release, delete, draft, release all, salaries) ----
  // The trade window, made at its first showing and kept hidden between showings; the skin
  // shows it modally.
  std::shared_ptr<OneTeamForm> OneTeam;
  std::function<void(OneTeamForm&)> ShowOneTeam;
  // ---- the coach windows: game plan (DEDizav2007), quick defences (FbCustomQuickDefense) and
  // the coach password (PASSWORDCHANGE), each shown modally for the side's team by the program;
  // an item or button whose window is not set cannot be used.
  std::function<void()> ShowGamePlan, ShowQuickDefense, ShowPasswordChange;
  void AddCoachWindowMenus();
  void EnableCoachWindowMenus();
  void GameplanCommand_Click();
  // The free agent the last single release wrote.
  int FreeAgentCount = 0;
  // ---- the player editor (Modify Player, Create Player) ----
  // Made at its first showing and kept hidden between showings; the skin shows it modally.
  std::shared_ptr<ModifyPlayerForm> ModifyPlayer;
  std::function<void(ModifyPlayerForm&)> ShowModifyPlayer;
  // The roster editor (Edit Roster), made and shown the same way.
  std::shared_ptr<EditRosterForm> EditRoster;
  std::function<void(EditRosterForm&)> ShowEditRoster;
  // ---- player import ----
  // Shows the player importer modally for the shown team (the program sets it; without it
  // the command cannot be used). Its argument is the team's open roster slots.
  std::function<void(int openRosterSlots)> ShowImportPlayer;
  // The playoff label: the team's place, seed or wild-card rank, or "Playoffs".
  void ShowPlayoffLabel();
  // The items that open other windows for the shown team, and which can be used now.
  void AddLinkMenus();
  void EnableLinkMenus();
  void OpenLinkedWindow(const std::string& name);
  // The team buttons in the display options' frame: "Modify Team" opens the team information
  // editor (nothing follows its closing); "Play Analysis" and "Stats" are the Team menu's
  // items. Enabled with their menu items, and only when their windows are part of the program.
  Control ModifyTeamCommand, PlayAnalysisCommand, StatsCommand;
  void ModifyTeamCommand_Click();
  void PlayAnalysisCommand_Click() { OpenLinkedWindow("PlayAnalysisMenu"); }
  void StatsCommand_Click() { OpenLinkedWindow("TEAMREPORTSMENU"); }
  // ---- the coach files and the players' names (CoachExchangeLinks.cpp) ----
  // "Import Coach " and "Export Coach" of the Coach menu. The export-coach window is shown
  // modally by the program (it leaves its choice in CoachExportFolder); without it the export
  // cannot be used.
  std::function<void()> ShowExportOneCoach;
  void AddCoachExchangeMenus();
  void EnableCoachExchangeMenus();
  void ImportCoachMenu_Click();
  void ExportCoachMenu_Click();
  // "&Edit Names", kept out of sight: the names editor of the page shown, on a developer's
  // installation only. The editor is made at its first showing and kept; the skin shows it.
  Control EditNamesCommand{.Caption = "&Edit Names", .Left = -9999, .Top = -9999, .Width = 1200, .Height = 375};
  void EditNamesCommand_Click();
  std::shared_ptr<EditPlayerNamesForm> EditPlayerNames;
  std::function<void(EditPlayerNamesForm&)> ShowEditPlayerNames;

 private:
  void SetDesignGeometry();
  void StoreSetup();
  void FillTeamList();
  std::string TabCaptionUpper() const;
};

// Whether a picture name and its file's length (-1 missing) may be shown as the team's logo
// (with the team's city), a uniform or the coach.
bool LogoUsable(const std::string& name, const std::string& city, long long length);
bool UniformUsable(const std::string& name, long long length);
bool CoachUsable(const std::string& name, long long length);

// The entries of a formation list: offensive or defensive, the lineup list's or the base list's.
std::vector<std::string> FormationListEntries(const World& w, int side, bool offense, bool basic);

// The seasons of the shown club among an encyclopedia's club seasons: by city, abbreviation or
// one of its other abbreviations, in file order.
std::vector<TeamRecord> HistorySeasons(const World& w, int side, const std::vector<TeamRecord>& file);

// The reports' texts, as written to the report work file.
std::string InjuryReportText(const World& w);
std::string SalaryReportText(World& w);
std::string RosterPrintText(const World& w, const FormGrid& grid);
std::string InjuryHistoryText(const World& w, const std::vector<std::string>& items);

// The generic sort of a grid's rows below its headings on one column.
void SortGrid(FormGrid& grid, long col, GridSort order);

// The window's size on a screen (twips) and the one factor every control is scaled by.
struct RosterWindowSize {
  double Width = 0;
  double Height = 0;
  double Factor = 1;
};
RosterWindowSize RosterWindowSizeFor(double screenWidthTwips, double screenHeightTwips, double screenAspectRatio,
                                     int screenHeightPixels);

// The team caption: the team's name, its record (the real-life one before its first game)
// and, unless the text begins with a number, its season year in front.
std::string TeamCaptionText(const World& w, int side);
// A team's place in its division, with its seed or wild-card rank where it holds one.
std::string DivisionStandingText(const World& w, int team);
// The column a heading click of the roster grid sorts on for a page.
long RosterSortColumnFor(int tab, long col);
// The figure the roster grid shows as the player's value: his salary (thousands), or his
// value figure in thousands where the rules show values; 0 while real statistics are hidden.
long RosterSalaryOf(const World& w, int side, int slot);

}  // namespace tf
