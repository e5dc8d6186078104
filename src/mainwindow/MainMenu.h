#pragma once
// The main window MAINMENU as a form model: start-up and shut-down, the layout pass and the
// enabling of its commands, the menu bar and the bar of 14 text buttons, the splash panel, and
// the frame of the dashboard (the league's title, the recent leagues and the standings).
//
// The window is the hub of the program: most commands set a few shared values and open
// another window through the WindowRegistry (World::services.Windows). A command whose window
// or procedure the program does not have yet is shown and disabled (MenuItem::Available).
// When a modal window opened from here closes, the registry runs this window's activation
// again; an activation asked for while one is running (the season installer opened by the
// first-run step) runs once the running one has ended, so it never re-enters itself.
//
// The Qt skin (ui/mainwindow/) shows the controls below, forwards every user event to the
// matching procedure and redraws from the model afterwards. Geometry is in twips of the
// window's scale, which the layout pass makes equal to the window's outer size in twips.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/PictureChoice.h"
#include "mainwindow/DashboardTables.h"
#include "mainwindow/LabelScene.h"
#include "mainwindow/LeaderPanels.h"
#include "model/FormControls.h"
#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr const char* kMainWindowCaption = "Kavrel! RA Zivareda";
inline constexpr long kMainButtonColor = Rgb(144, 188, 139);
inline constexpr double kMainReferenceWidth = 14850;
inline constexpr double kMainReferenceHeight = 9000;
inline constexpr int kMainButtons = 14;
inline constexpr int kSplashSlots = 16;
inline constexpr int kStandingsLabels = 500;
inline constexpr int kLeaderLabels = 1000;
inline constexpr int kSeasonFolderNames = 998;
inline constexpr const char* kStatusFileName = "Football-status.txt";
// How a recent league shows in the main window's list: its drive ("~/" for the user's home,
// "/" for any other), "...", and the folder's own name with its trailing separator.
std::string RecentEntryText(const World& w, const std::string& path);

inline constexpr const char* kNotPlayoffFolderText = "The current season folder is not a playoff folder!";

enum class WindowState { Normal, Minimized, Maximized };

// A line of the older standings text: 100 characters; a playoff game's line also names its
// box-score file and its two teams, a division's team line its team (FirstTeam).
struct StandingsTextLine {
  std::string Text;
  std::string BoxFile;
  long BoxNumber = 0;
  int FirstTeam = 0;
  int SecondTeam = 0;
};

// What the model asks of its skin: redraw from the model now (before a pause or a long
// operation lets the desktop paint).
class MainMenuView {
 public:
  virtual ~MainMenuView() = default;
  virtual void Refresh() = 0;
};

class MainMenuForm {
 public:
  // Takes the registry's modal-window hook: the window activates again after each modal
  // window opened from it closes, once the event that opened it has ended.
  explicit MainMenuForm(World& w);
  ~MainMenuForm();
  MainMenuForm(const MainMenuForm&) = delete;
  MainMenuForm& operator=(const MainMenuForm&) = delete;

  // ---- Start-up and shut-down ----
  void Form_Initialize();
  void Form_Load();
  // Runs the activation steps; asked for while they run, it runs again once they end.
  void Form_Activate();
  // ResizeMainMenu, then PaintNews.
  void Form_Resize();
  void Form_Paint() {}
  // Closing the window, whatever the reason: the status file, the clean-up of empty picture
  // files, then the end of the process.
  void Form_QueryUnload();
  void Form_Unload();
  void ExitTheProgram();
  void CheckGameOpenStatus() {}

  // ---- Layout and enabling ----
  void ResizeMainMenu();
  void EnableMainMenu();
  void MainCommand_MouseMove(int index);
  void Form_MouseMove();

  // ---- Commands ----
  // The button bar: dispatched by the button's caption.
  void MainCommand_Click(int index);
  // A menu item by its control name ("EXHIBITION", "DraftSubMenu(2)"); an item that is not
  // usable does nothing.
  void MenuClick(const std::string& name);
  // A top menu is opening: the Internet menu's port items name the port in use now.
  void MenuOpening(const std::string& name);
  void ShowInternetPort();
  void CurrentLabel_Click();
  void Label1_Click();
  void VornsToolsCommand_Click();   // Alt-D
  void Command1_Click();            // Alt-L
  // The developer's main-window tools, shown on a developer's installation only.
  void ProjectionCommand_Click();         // "Projection Year Advancement"
  void CleanBestOfNamesCommand_Click();   // "Take Out Clean Best Of Names"
  void ExitCommand_Click() { ExitTheProgram(); }
  void RecentList_Click();
  void SeasonModeLabel_Click();
  void PlayoffBracketsCommand_Click();

  // The menu item of a control name; nullptr when there is none.
  MenuItem* FindMenu(const std::string& name);
  const MenuItem* FindMenu(const std::string& name) const;
  // Marks every command whose window or procedure is missing as not available.
  void RefreshAvailability();
  // Whether the button's command can run (its window or procedure exists).
  bool ButtonAvailable(int index) const;

  // ---- Splash ----
  // Steps 1 to 14: the panel placed and the candidates' photo names collected; then, with
  // 100 candidates or more, DrawSplashPhotos.
  void LoadSplashScreen();
  // The photos drawn, the panel shown and the pause.
  void DrawSplashPhotos();
  void DisplayOnePlayerSplashPhoto();
  void SplashPicture_Click();

  // ---- The dashboard ----
  // The reload of the active league (the tables the panels rank from) and the paint of the
  // window (the league's title, the recent leagues, the season mode, the standings panel, the
  // leader panel and the games lists). The paint leaves the two panels as label scenes.
  void SetNews();
  void PaintNews();
  // The opening-season list: the leagues installed in the seasons folder of the current
  // folder's drive, its text the active league's name there. A seasons folder that cannot be
  // read reloads the setup and the window once instead.
  void SetOpeningSeasonList();
  // A season of the list made the active league: the seasons folder the list was filled from
  // and the chosen name. The list sits on the opening picture, which the layout keeps hidden.
  void OpeningSeasonList_Click();
  // The recent list's switch (the list's text names the league), then the reload; the
  // hourglass stands over the switch and the reload, once the folder is known to be there.
  void SwitchRecentLeague(const std::string& shown);
  // The clicks of the dashboard: a standings label, a leader label, the team panel's band and
  // standing, a row of the recent games, the standings' scroll bar and the panel list.
  void Slab_Click(int index);
  void Llab_Click(int index);
  void LeaderLabel_Click(int index);
  void TeamLabel_Click();
  void PlayoffModuleLabel_Click();
  void RecentGamesGrid_Click(int row);
  // A double-click on a row (from 1; 0 the header) of the upcoming games: that scheduled game's
  // launch, which shows its preview first.
  void UpcomingGamesGrid_DblClick(int row);
  void StandingsScroll_Change(int value);
  void LeaderPictureList_Click(int position);
  // A click on label i of a scene, as its widget hit-tests it.
  void StandingsScene_Click(std::size_t i);
  void LeaderScene_Click(std::size_t i);
  // The logos beside the title and over the division leaders.
  void DisplayLeagueLogo();
  void DisplayDivisionLeaderImage();
  // The standings as text lines (StandingsText), through the report work file: a playoff
  // league's played games, any other league's divisions. Nothing paints them.
  void BuildMainMenuStandings();
  // A click on line `index` (from 0) of that text: a team line opens the team's roster, a
  // playoff game's line its box score. Nothing outside a game's and an internet game's time.
  void StandingsTextLine_Click(int index);

  // ---- Wiring ----
  MainMenuView* View = nullptr;
  // Ends the process (the program's exit); after it the form takes no more events.
  std::function<void()> EndProcess;
  bool Ended = false;

  // ---- The window ----
  std::string Caption;
  double Width = kMainReferenceWidth;    // outer size, twips
  double Height = kMainReferenceHeight;
  double ScaleWidth = kMainReferenceWidth;
  double ScaleHeight = kMainReferenceHeight;
  double InnerHeight = kMainReferenceHeight;  // the client area's height, twips
  WindowState State = WindowState::Normal;
  std::string Picture;   // the background picture
  bool BusyPointer = false;
  double UnitGap = 0;    // U, the gap between the buttons
  int MainButtonFontSize = 10;
  double PanelFontSize = 7;  // the leader panels' font size

  // ---- Controls ----
  std::array<Control, kMainButtons> MainCommand{};
  std::vector<MenuItem> Menus;
  Control CurrentLabel, CurrentLabelShape, MessageLabel, Picture1, Picture2;
  Control RecentGamesGrid, UpcomingGamesGrid;
  // The rows (week, game) below each games list's header, and the game of each row (from 1).
  std::vector<std::array<std::string, 2>> RecentGamesRows, UpcomingGamesRows;
  std::vector<long> RecentGameNumbers{0}, UpcomingGameNumbers{0};
  int RecentGamesRow = 0;  // the grid's current row (0 the header)
  Control StandingsScroll;
  int StandingsScrollValue = 0;
  int StandingsScrollMax = 0;
  ListControl LeaderPictureList, OpeningSeasonList, RecentList;
  // The opening-season list's names as added (the first 998).
  Arr<std::string, 1, kSeasonFolderNames> SeasonFolderNames{};
  Control AlternateRealityModeLabel, OpeningPicture, Label5;
  Control YearLabel, YearLabelShape, SeasonModeLabel, SeasonModeLabelShape, HideRealStatsLabel;
  Control LeagueFolderLabel, KavrelImage, KavrelImageShape, PlayoffBracketsCommand, RecentLeaguesLabel;
  Control VornsToolsCommand, Command1, ExitCommand, TempFileList, MainMenuTextureImage;
  // The developer's two visible tools (below the standings).
  Control ProjectionCommand, CleanBestOfNamesCommand;
  Control Image5, OldPlayerImage, Image3, Image1;
  // The standings labels (1..500) on Picture1 and the leader labels (1..1000) on Picture2,
  // painted, not widgets; what a click on each opens.
  Arr<Control, 1, kStandingsLabels> Slab{};
  Arr<int, 1, kStandingsLabels> SlabKind{};
  Arr<long, 1, kStandingsLabels> SlabNumber{};
  int SlabCount = 0;
  Arr<Control, 1, 20> StandingsBorder{};
  Arr<Control, 1, kDivisionCount> DivisionLeaderImage{};
  std::array<Control, 2> LeagueLogoImage{};
  int DivisionLeaderTeam = 0;
  int CurrentDivision = 0;
  int LoopTeam = 0;
  // The leader panel's label pool (Llab), borders, pictures and layout state.
  LeaderPanelState Leader;
  // What the last reload built: the league-wide player tables and the hidden player tables.
  DashboardTables News;
  // The two panels as the last paint left them: what one widget each paints and hit-tests.
  LabelScene StandingsScene;
  LabelScene LeaderScene;
  // What BuildMainMenuStandings read back.
  std::vector<StandingsTextLine> StandingsText;

  // The splash panel and its photo slots 0..15.
  Control SplashPicture, SplashFootballImage, SplashZVTImage, MainMenuShape, SplashLoadingLabel, Label1;
  std::array<Control, kSplashSlots> SplashPlayerImage{};
  std::array<Control, kSplashSlots> PlayerPhotoShape{};
  std::vector<std::string> SplashPhotoNames;  // element 0 unused
  long SplashNameCount = 0;
  long SplashPick = 0;
  long SplashDrawCounter = 0;
  std::vector<int> SplashPhotoUsed;           // never set: a name can be drawn twice

 private:
  struct Command {
    std::function<void()> Run{};
    std::vector<FormId> Forms{};
    std::vector<ProcId> Procs{};
  };
  void BuildMenus();
  void AddSubMenuItems();
  MenuItem& Add(std::vector<MenuItem>& parent, const std::string& name, const std::string& caption, Command command);
  MenuItem& AddMenu(std::vector<MenuItem>& parent, const std::string& name, const std::string& caption);
  bool CommandAvailable(const Command& c) const;
  void SetEnabled(const std::string& name, bool enabled);
  void SetMenusEnabled(std::initializer_list<const char*> names, bool enabled);

  void ActivationSteps();
  // Runs one event procedure; a modal window closed during it activates the window once the
  // outermost event has ended.
  void Event(const std::function<void()>& procedure);
  void ModalClosed();
  void RunLoaders();
  void ListVoices();
  void FirstRunPackages();
  void FirstRunSeason();
  void WriteStatusFile();
  void ResetButtons();
  void CleanEmptyPictures();
  void Refresh();

  // Commands shared by several items and buttons.
  bool Open(FormId form);
  bool Run(ProcId proc, const std::string& argument = {});
  void PlayoffLaunch();
  void ScheduledLeagueGames();
  void TeamsAndRosters();
  void RulesCommand();
  void EncyclopediaCommand();
  void TeamStatistics();
  void TeamCharts();
  void GamePreferences();
  void PlayerReports(const std::string& caption);
  void DraftPlayers();
  void DeveloperGate(const std::function<void()>& then);

  void PaintStandings();
  void PaintPlayoffResults();
  void PaintLeaderPanel();
  void PaintGamesLists();
  void BuildScenes();
  void OpenBoxScore(long boxNumber, bool playoffFile, long marker, int visitor, int home);
  bool WindowMissing(FormId form);
  void OpenRoster(int team);
  void OpenPlayerCard(long n);
  void OpeningScreen();
  void ResetPanelLabels();

  World& w_;
  std::map<std::string, Command> commands_;
  std::array<std::string, kMainButtons> buttonCommands_{};
  bool activating_ = false;
  bool openingListFallback_ = false;  // the opening-season list's reload is running
  bool activationAsked_ = false;
  int eventDepth_ = 0;
};

}  // namespace tf
