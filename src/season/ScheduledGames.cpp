#include "season/ScheduledGames.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DamagedFiles.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Parks.h"
#include "data/PointSpread.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "game/settings/GameSetup.h"
#include "season/AutoplayQueue.h"
#include "season/SavedBoxText.h"
#include "season/ScheduleModel.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Sort.h"

namespace tf {
namespace {

// The lines of a play the Live page's list takes (the narration keeps 49) and its separator.
constexpr int kLiveListPlayLines = 49;
constexpr std::size_t kLiveListSeparatorLength = 99;

std::string UpperTrim(const std::string& text) { return UpperAscii(Trim(text)); }

bool SideHasTeam(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kMaxTeams;
}

}  // namespace

std::string LeadersNotSavedText(const std::string& reason) {
  return "The league leaders of the games played in the Scheduled Games window were not saved: " + reason +
         ".\r\n\r\nThey are kept while the program runs and saved when the window is next left.";
}

void LoadGameSidesAndPark(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    LoadTeam(w);
    LoadSideLineups(w);
    AutofillAllLineups(w);
  }
  w.scratch.LoopSide = 1;
  w.screen.LineupPlatoon = "O";
  GameState& g = w.game;
  const long park = w.sides[2].SideTeamHeader.HomePark;
  g.GameParkNumber = park < 1 ? 1 : park;
  const RecordFile parks(w.program.ProgramFolder + kParksFileName, kParkRecordLength, RecordFile::Mode::Read);
  parks.Read(g.GameParkNumber, g.GamePark);
}

void BeginScheduledGameLaunch(World& w) {
  GameState& g = w.game;
  g.GameOverFlag = "N";
  g.GameInProgress = "Y";
  w.screen.GameSetupCancelled = 0;
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    s.OffenseSlotByPlayer = {};
    s.DefenseSlotByPlayer = {};
    s.OffenseLineups = {};
    s.DefenseLineups = {};
  }
  g.Score.Clear();
  SaveSchedule(w);  // the queue marks reach the file before anything else happens
  g.ZoomTarget = "N";
  w.completion.AutoplayStopAfterGame = "N";
  g.CoinTossWinner = 0;
  g.SecondHalfKickingSide = 0;
  g.SecondHalfReceivingSide = 0;
  g.SecondHalfChooser = 0;
}

bool ShowPreGameWindows(World& w) {
  if (w.net.InternetHosting == "Y") w.services.View->ShowWindow(w, EngineWindow::InternetCall);
  w.services.View->ShowWindow(w, EngineWindow::GameSetup);
  return w.screen.GameSetupCancelled != 1;
}

bool PlaysAsInstantGame(const World& w, const ScheduleGameRecord& game) {
  // An internet game's sides are both the host's ("H"), whatever the schedule names.
  return w.net.InternetHosting != "Y" && UpperTrim(game.VisitorCoach.Get()) == "C" &&
         UpperTrim(game.HomeCoach.Get()) == "C" && Trim(w.program.BBsetup.CompVsCompSpeed.Get()) != "REGULAR";
}

void PlayInstantGameThroughEngine(World& w) {
  ResetPlayState(w);
  SetupAutoplayGame(w);
  StartNewGame(w);
  SetPlayBox(w);
}

bool ShowSavedBoxScore(World& w, int number, long formatMarker, BoxLayoutRule rule, int visitor, int home,
                       const std::string& missingText) {
  auto tell = [&w](const std::string& text, const std::string& title) {
    w.services.Prompt->Tell(text, title, MsgIcon::Exclamation);
  };
  // The box file of a stored number: "BOX" + digits + ".BOX", a bare name.
  const std::string name = "BOX" + std::to_string(number) + ".BOX";
  const std::string path = InLeagueFolder(w, name);
  if (!FileExists(path)) {
    tell(missingText, missingText);
    return false;
  }
  w.completion.BoxFileName = name;
  const std::vector<std::string> lines = ReadSavedBoxLines(w, ReadWholeFile(path), formatMarker, rule);
  try {
    WriteSavedBoxReport(w, lines);
  } catch (const IoError& e) {
    tell(std::string("The report could not be written: ") + e.what(), "Report Not Written!");
    return false;
  }
  w.report.ReportLines = lines;
  // The box score shows the game's two teams as the schedule or the bracket names them.
  w.sides[1].SideTeamNumber = visitor;
  w.sides[2].SideTeamNumber = home;
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    LoadTeam(w);
  }
  w.report.ReportScrolling = 0;
  w.report.ReportKind = "BOXSCORE";
  w.services.Reports->StatReportXXX(w);
  return true;
}

ScheduledGamesForm::ScheduledGamesForm(World& w)
    : Visible(w.windows.AutoplaySkedShown), LeaderTab(w.windows.AutoplaySkedLeaderTab), w_(w) {
  // The panel's pictures show once a game has set the panel up.
  for (int side = 1; side <= 2; ++side) TeamImage[side].Visible = UniformImage[side].Visible = QbImage[side].Visible = false;
}

int ScheduledGamesForm::GameBoxRow(int box) {
  if (box < 0 || box >= kGameBoxes) box = 0;
  return box / 4 + 1;
}

void ScheduledGamesForm::Ask(const std::string& text) { w_.services.Prompt->Tell(text, text); }

// ---- opening ----------------------------------------------------------------------------

void ScheduledGamesForm::LaunchAutoplay() {
  ReleaseGameTables(w_);
  w_.league.RecordsFolder = w_.program.LeagueFolder;
  GameState& g = w_.game;
  g.GameWindowClosed = 0;
  g.DualMonitorShown = 0;
  g.SkipGameDisplay = "N";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  g.AutoStepFired = "N";
  // The game preparation reads both sides' game plans: with no team in a side (the first
  // opening of a run) it cannot run, and only its clearing of the run's stop marks matters
  // here; the game's own preparation follows when a game is loaded.
  if (SideHasTeam(w_, 1) && SideHasTeam(w_, 2)) PrepareGame(w_);
  w_.completion.AutoplayExitRequested = 0;
  w_.completion.JoinPending = 0;
  // A league the program read while one of its files was damaged (it opened none of its teams)
  // is read again once every file is whole (put back while the program runs).
  if (LeagueWritesRefused(w_) && RecheckLeagueFiles(w_).Lifted) {
    LoadLeague(w_);
    LoadRules(w_);
  }
  // Leaders of games whose save failed when the window was last left stay as they are.
  ReadLeadersCache(w_);
  LoadSchedule(w_);
  readDamaged_ = LeagueWritesRefused(w_);
  g.GameWindowClosed = 0;
  ClearBoxCache();
  Visible = true;
  Form_Activate();
}

void ScheduledGamesForm::Form_Activate() {
  if (SkipActivateOnce == 1) {
    SkipActivateOnce = 0;
    return;
  }
  const SetupRecord& setup = w_.program.BBsetup;
  OpeningCheck = setup.OpeningScreen == 1;
  PleaseWaitVisible = false;
  w_.game.PlayoffGame = "N";
  TimerContinuation = "N";
  w_.completion.AutoplayNextReady = "N";
  CleanUpScheduleWeekdays(w_);
  ChooseOpeningWeek();
  const League& l = w_.league;
  TenMinuteTickerChecked = l.LeagueRules.TenMinuteTicker.Get() == "Y";
  const std::string speed = Trim(setup.CompVsCompSpeed.Get());
  InstantSpeedChecked = speed == "INSTANT";
  RegularSpeedChecked = speed == "REGULAR";
  FillTeamList();
  AutoplayScreenSet = 1;
  Display->DisplaySked(w_);
  Display->DisplayAutoplayStandings(w_);
}

// The earliest week with a game to play, or the last week when every game is played.
void ScheduledGamesForm::ChooseOpeningWeek() {
  const League& l = w_.league;
  int week = kFirstScheduleWeek;
  for (long g = 1; g <= l.SkedGameCount; ++g) week = std::max<int>(week, l.Schedule[g].Week);
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    const std::string status = l.Schedule[g].Status.Get();
    if ((status == "U" || status == "N") && l.Schedule[g].Week < week) week = l.Schedule[g].Week;
  }
  w_.scratch.CurrentWeek = week;
}

// The team list, by city name with an exchange sort (two teams of one city end in the order
// its exchanges leave them).
void ScheduledGamesForm::FillTeamList() {
  const League& l = w_.league;
  TeamListSlots.clear();
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (!Trim(l.CityNames[slot]).empty()) TeamListSlots.push_back(slot);
  ExchangeSortBy(TeamListSlots, 0, static_cast<long>(TeamListSlots.size()) - 1,
                 [&l](int slot) -> const std::string& { return l.CityNames[slot]; }, SortOrder::Ascending);
  SelectTeamList.clear();
  for (int slot : TeamListSlots) SelectTeamList.push_back(l.CityNames[slot]);
}

// ---- the league's files before a command writes ------------------------------------------

// The window stays open while files of the league are cut, deleted or put back from outside:
// before a command writes into the league, its files are checked as the league's opening
// checks them. A damaged file is told by name and the command does nothing; a league read
// while a file was damaged is read again once every file is whole, so that nothing the window
// read from the damaged file is written back.
bool ScheduledGamesForm::LeagueFilesWhole() {
  const LeagueFilesCheck check = RecheckLeagueFiles(w_);
  if (check.Damaged) {
    w_.services.Prompt->Tell(DamagedFileText(*check.Damaged), kDamagedFileTitle, MsgIcon::Exclamation);
    return false;
  }
  if (readDamaged_ && w_.game.GameInProgress != "Y") ReloadRestoredLeague();
  return true;
}

// The league as the program opens it (its teams, rules and schedule), shown again in the week
// the window shows; a window that showed no game (a league opened without its teams) opens on
// its week as the window's opening does.
void ScheduledGamesForm::ReloadRestoredLeague() {
  readDamaged_ = false;
  const bool noGameShown = w_.windows.SkedGridGameCount == 0;
  LoadLeague(w_);
  LoadRules(w_);
  LoadSchedule(w_);
  CleanUpScheduleWeekdays(w_);
  if (noGameShown) ChooseOpeningWeek();
  FillTeamList();
  ClearBoxCache();
  Display->DisplaySked(w_);
  Display->DisplayAutoplayStandings(w_);
}

// ---- the timer chain --------------------------------------------------------------------

void ScheduledGamesForm::Timer1_Timer() {
  CompletionState& c = w_.completion;
  if (c.AutoplayPaused == 1 || c.AutoplayFinishing == 1 || c.AutoplayNextReady != "Y" || c.AutoplayExitRequested == 1)
    return;
  c.AutoplayNextReady = "N";
  if (c.AutoplayStopAfterGame == "Y") return;
  TimerContinuation = "Y";
  PlayGamesSelected();
}

void ScheduledGamesForm::PlayGamesSelected() {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  if (c.JoinPending == 1) {
    c.JoinPending = 0;
    return;
  }
  try {
    BeginScheduledGameLaunch(w_);
  } catch (const IoError& e) {
    // The queue marks cannot be saved (a read-only or full league folder): no game starts.
    RefuseLaunch(e);
    return;
  }
  c.AnyGameQueued = AnyQueuedGame(w_) ? "Y" : "N";
  if (TimerContinuation != "Y" && c.AnyGameQueued != "Y") {
    PlayAllBackColor = kLightGrey;
    PlayWeekBackColor = kLightGrey;
    g.GameInProgress = "N";
    Ask(kNoGamesMarkedText);
    return;
  }
  c.AutoplayNextReady = "Y";
  g.ScheduledGame = "N";
  c.AnyGameQueued = "N";
  w_.scratch.SkedGameIndex = NextQueuedGame(w_);
  const long game = w_.scratch.SkedGameIndex;
  if (game == 0 && g.SuppressGameOutput != "Y") {
    EndRun();
    return;
  }
  GameBoxCommandsEnabled = false;
  GameBoxBoxButtonsEnabled = false;
  if (game == 0) return;
  const int week = w_.league.Schedule[game].Week;
  if (week != BoxShownWeek) {
    BoxDrawnWeek = 0;
    BoxShownWeek = week;
    w_.scratch.CurrentWeek = week;
    Display->DisplaySked(w_);
  }
  MarkPlayingBox(game);
  try {
    if (!LoadGame()) return;
    if (g.InstantGame == "Y") {
      c.AutoplayNextReady = "Y";
      QuickAutoLoadAndPlay();
    } else if (!GameScreenAvailable) {
      RefuseShownGame();
      return;
    } else if (!PlayShownGame()) {
      return;
    }
  } catch (const IoError& e) {
    // The game's end could not be written, a file the game needs is damaged, or the game's
    // load could not write what it writes (a read-only league folder): the game is no longer
    // queued, as it was before its run.
    UnqueueUnrecordedGame(w_, game);
    RefuseLaunch(e);
    return;
  }
  Display->DisplaySked(w_);
  Display->DisplayAutoplayStandings(w_);
  Display->RefreshGrid(w_);
}

void ScheduledGamesForm::MarkPlayingBox(long game) {
  int box = game >= 0 && static_cast<std::size_t>(game) < GameBoxIndex.size() ? GameBoxIndex[game] : 0;
  if (box < 0 || box >= kGameBoxes) box = 0;
  const int row = GameBoxRow(box);
  if (row >= 5) {
    BoxScrollerValue = row - 4;
    if (BoxScrollerMax < BoxScrollerValue) BoxScrollerMax = BoxScrollerValue;
  }
  PlayingBox = box;
  PlayingBoxCaption = kPlayingBoxCaption;
  PlayingBoxBackColor = kPlayingBoxColor;
}

// Loads the two teams of game SkedGameIndex into sides 1 (visitor) and 2 (home) and readies
// the game's stadium and weather.
bool ScheduledGamesForm::LoadGame() {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  ScheduleGameRecord& game = w_.league.Schedule[w_.scratch.SkedGameIndex];
  g.ScheduledGame = "Y";
  w_.sides[1].SideTeamNumber = game.VisitorTeam;
  w_.sides[2].SideTeamNumber = game.HomeTeam;
  c.AutoplayNextReady = "N";
  g.GameSetupDone = 0;
  g.GameOverFlag = "N";
  PrepareGame(w_);
  g.ZoomTarget = "N";
  g.GameStarted = "N";
  w_.sides[1].SideCoachType = UpperTrim(game.VisitorCoach.Get());
  w_.sides[2].SideCoachType = UpperTrim(game.HomeCoach.Get());
  // The coach letters the game had before its launch: a box's Play or Auto set them itself.
  const ScheduleGameRecord& before = boxLaunchGame_ == w_.scratch.SkedGameIndex ? boxLaunchBefore_ : game;
  NoteScheduledLaunch(w_, w_.scratch.SkedGameIndex, before.VisitorCoach.Get(), before.HomeCoach.Get());
  if (w_.net.InternetHosting == "Y") {
    game.VisitorCoach = "H";
    game.HomeCoach = "H";
    w_.sides[1].SideCoachType = "H";
    w_.sides[2].SideCoachType = "H";
  }
  g.InstantGame = PlaysAsInstantGame(w_, game) ? "Y" : "N";
  g.SkipGameDisplay = "N";
  g.GameKind = "L";
  g.GameInProgress = "Y";
  w_.windows.NewsNeedsRefresh = "N";
  LoadGameSidesAndPark(w_);
  ComputePointSpread(w_);
  g.CallingContext = "GAME";
  g.GameSetupDone = 0;
  g.GameStarted = "N";
  g.GameOverFlag = "N";
  g.WeatherChosen = 0;
  DrawLaunchWeather(w_);
  g.GameDoneProcessed = "N";
  w_.scratch.SavedLoopTeam = w_.scratch.LoopTeam;
  w_.play.PlaysOut.Clear();
  c.AutoplayNextReady = "Y";
  return true;
}

// A game played on the game screen: the pre-game window, then the game window. False when
// the launch stopped before the game window was shown.
bool ScheduledGamesForm::PlayShownGame() {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  g.GameInProgress = "Y";
  g.GameStarted = "N";
  w_.scratch.LoopSide = 1;
  w_.scratch.TeamNumber = w_.sides[1].SideTeamNumber;
  g.ScheduledGame = "Y";
  c.AutoplayNextReady = "N";
  if (w_.net.InternetHosting == "Y") {
    w_.sides[1].SideCoachType = "H";
    w_.sides[2].SideCoachType = "H";
  }
  if (!ShowPreGameWindows(w_)) {
    g.GameInProgress = "N";
    // The game stays queued and the run stops: its box is no longer "Now Playing" and the
    // boxes' buttons are the person's again, or nothing in the window would answer him.
    PlayingBox = -1;
    GameBoxCommandsEnabled = true;
    GameBoxBoxButtonsEnabled = true;
    BoxDrawnWeek = 0;
    Display->DisplaySked(w_);
    return false;
  }
  // The pre-game window may have handed both sides to the computer at the instant speed: the
  // game is then one of the run's instant games, played without the game window as the team
  // choice's launch plays such a game, and the run goes on after it. A zoom hands them over
  // only up to its moment: that game stays the person's, on the game window.
  if (IsInstantComputerGame(w_) && !ZoomedPersonsGame(w_)) {
    QuickAutoLoadAndPlay();
    return true;
  }
  c.PauseAtNextPlay = 0;
  Frame1Enabled = true;
  GridEnabled = true;
  BusyPointer = false;
  c.AutoplayPaused = 0;
  Visible = false;
  g.AutoStepFired = "N";
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  g.PreGameShown = 0;
  if (c.AutoplayExitRequested == 1) return false;
  w_.play.PlayStartOffense = 1;
  w_.narration.PbpColorSide = 2;
  if (g.GameWindowClosed == 1) return false;
  g.AnthemPlayed = 0;
  if (w_.screen.GameWindowShown == 0) w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
  SetPlayBox(w_);
  return true;
}

// A game with a human side or a watched game while the program has no game window: the game
// stays unplayed, the queue is emptied and the run ends.
void ScheduledGamesForm::RefuseShownGame() {
  w_.services.Prompt->Tell(kGameWindowNotAvailableText, kGameWindowNotAvailableText);
  PauseRun(true);
  EndPause();
  ContinueEnabled = JoinGameEnabled = NextPlayEnabled = BoxEnabled = FinishGameEnabled = false;
  PlayAllBackColor = PlayWeekBackColor = PlayThroughBackColor = kLightGrey;
  GameBoxCommandsEnabled = true;
  SingleAutoGame = 0;
}

// A game whose end could not be written (a full disk), or that a damaged file refused: the
// league and the schedule are as before it, so the person is told once and the run stops with
// the game still queued, its box no longer "Now Playing" and every button the person's again:
// the game can be played again (once there is room, or the file is restored) without closing
// the window.
void ScheduledGamesForm::StopAfterRefusedGame(const TitledError& why) {
  w_.services.Prompt->Tell(why.what(), why.Title(), MsgIcon::Exclamation);
  ResetRunState();
  EndPause();
  BusyPointer = false;
  PlayAllBackColor = PlayWeekBackColor = PlayThroughBackColor = kLightGrey;
  PlayingBox = -1;
  GameBoxCommandsEnabled = true;
  GameBoxBoxButtonsEnabled = true;
  SingleAutoGame = 0;
  ClearBoxCache();
  Display->DisplaySked(w_);
  Display->DisplayAutoplayStandings(w_);
  Display->RefreshGrid(w_);
}

// A refusal the person is to read as a game not recorded: a titled one (the game's end, a
// damaged file) as it is, any other failure of the files as the reason the game was not
// recorded.
void ScheduledGamesForm::RefuseLaunch(const IoError& why) {
  if (const auto* titled = dynamic_cast<const TitledError*>(&why)) {
    RefusedGame = std::current_exception();
    StopAfterRefusedGame(*titled);
    return;
  }
  const GameNotRecorded refused(GameNotRecordedText(why.what()));
  RefusedGame = std::make_exception_ptr(refused);
  StopAfterRefusedGame(refused);
}

void ScheduledGamesForm::EndRun() {
  CompletionState& c = w_.completion;
  PlayThroughWeekCt = 0;
  PlayThroughWeekCaption = "Play Through Week " + std::to_string(w_.scratch.CurrentWeek);
  c.AutoplayNextReady = "N";
  c.AutoplayPaused = 0;
  BusyPointer = false;
  w_.game.GameInProgress = "N";
  w_.game.GameStarted = "N";
  ContinueEnabled = false;
  JoinGameEnabled = false;
  NextPlayEnabled = false;
  Frame1Enabled = true;
  GridEnabled = true;
  BoxEnabled = false;
  FinishGameEnabled = false;
  if (SingleAutoGame != 1 && Visible) Ask(kAllGamesPlayedText);
  GameBoxBoxButtonsEnabled = true;
  SingleAutoGame = 0;
  PlayAllBackColor = kLightGrey;
  PlayWeekBackColor = kLightGrey;
  PlayThroughBackColor = kLightGrey;
  GameBoxCommandsEnabled = true;
}

void ScheduledGamesForm::QuickAutoLoadAndPlay() {
  const long index = w_.scratch.SkedGameIndex;
  if (index == 0) return;
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  c.NowPlayingPanelReady = 0;
  c.AutoplayFinishing = 0;
  BusyPointer = true;
  c.AutoplayNextReady = "Y";
  g.GameOverFlag = "N";
  g.GameDoneProcessed = "N";
  g.InstantGame = "Y";
  g.SkipGameDisplay = "Y";
  g.ScheduledGame = "Y";
  w_.scratch.LoopTeam = 0;
  w_.sides[1].SideCoachType = "C";
  w_.sides[2].SideCoachType = "C";
  g.GameInProgress = "Y";
  PlayInstant(w_);
  g.GameStarted = "Y";
  w_.scratch.CurrentWeek = w_.league.Schedule[index].Week;
  BusyPointer = false;
}

// ---- the Live page's commands -------------------------------------------------------------

void ScheduledGamesForm::EndPause() {
  Frame1Enabled = true;
  GridEnabled = true;
  BusyPointer = false;
  w_.completion.AutoplayPaused = 0;
}

void ScheduledGamesForm::NowPlayingTimer_Timer() {
  const bool offAfterTick = LeaderTab != kLivePage;
  const std::string& label = NowPlayingTimerLabel;
  const int left = static_cast<int>(Val(label.size() >= 2 ? label.substr(label.size() - 2) : label));
  if (w_.completion.PauseCountdownActive == 0 || left <= 0) {
    NowPlayingTimerLabelVisible = false;
  } else {
    NowPlayingTimerLabel = fmt::format(":{:02}", left - 1);
    if (left - 1 == 0) {
      EndPause();
      NowPlayingTimerEnabled = false;
    }
  }
  if (offAfterTick) NowPlayingTimerEnabled = false;
}

void ScheduledGamesForm::ContinueCommand_Click() { EndPause(); }

void ScheduledGamesForm::NextPlayCommand_Click() {
  w_.completion.PauseAtNextPlay = 1;
  EndPause();
}

void ScheduledGamesForm::FinishGameCommand_Click() {
  w_.completion.AutoplayFinishing = 1;
  EndPause();
}

void ScheduledGamesForm::BoxCommand_Click() {
  if (!LeagueFilesWhole()) return;
  w_.screen.ReportViewerOpen = 1;
  w_.report.ReportFilmOpen = 0;
  w_.report.ReportScrolling = 0;
  w_.services.View->ShowWindow(w_, EngineWindow::BoxScoreView);
}

void ScheduledGamesForm::JoinGameCommand_Click() {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  if (c.PeriodClockExpired == 1 && w_.play.Quarter > 3 && g.Score[1] != g.Score[2]) {
    ++Beeps;
    return;
  }
  c.AutoplayNextReady = "N";
  Frame1Enabled = true;
  GridEnabled = true;
  BusyPointer = false;
  c.JoinPending = 1;
  g.GameSetupDone = 1;
  w_.sides[1].SideCoachType = "H";
  w_.sides[2].SideCoachType = "H";
  if (w_.scratch.SkedGameIndex > 0) {
    ScheduleGameRecord& game = w_.league.Schedule[w_.scratch.SkedGameIndex];
    game.VisitorCoach = "H";
    game.HomeCoach = "H";
  }
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  g.GameStarted = "Y";
  w_.narration.PlayShowBusy = 0;
  w_.play.Down -= 1;
  if (w_.screen.GameWindowShown == 1) return;
  Visible = false;
  g.GameWindowClosed = 0;
  w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
  SetPlayBox(w_);
  w_.services.View->RefreshGameScreen(w_);
  c.AutoplayPaused = 0;
}

void ScheduledGamesForm::ExitCommand_Click() { ExitRun(LeagueFilesWhole()); }

// The game stops and the window goes whatever the league's files are (a damaged file's told,
// and nothing is saved); a save that fails is thrown after.
void ScheduledGamesForm::ExitRun(bool save) {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  c.AutoplayExitRequested = 1;
  Frame1Enabled = true;
  GridEnabled = true;
  w_.windows.NewsNeedsRefresh = "Y";
  g.GameInProgress = "N";
  c.AutoplayNextReady = "Y";
  g.ScheduledGame = "N";
  c.AnyGameQueued = "N";
  TimerContinuation = "N";
  c.AutoplayStopAfterGame = "Y";
  c.PauseCountdownActive = 0;
  g.CallingContext.clear();
  UnqueueAllGames(w_);
  c.AutoplayPaused = 0;
  Visible = false;
  if (save) SaveSchedule(w_);
}

// ---- the command panel ------------------------------------------------------------------

void ScheduledGamesForm::PauseCommand_Click() { PauseRun(LeagueFilesWhole()); }

// The run stops whatever the league's files are (a damaged file's told, and nothing is saved);
// a save that fails is thrown once the window is the person's again.
void ScheduledGamesForm::PauseRun(bool save) {
  PlayAllBackColor = PlayWeekBackColor = PlayThroughBackColor = kLightGrey;
  ResetRunState();
  UnqueueAllGames(w_);
  std::exception_ptr failed;
  try {
    if (save) SaveSchedule(w_);
  } catch (const IoError&) {
    failed = std::current_exception();
  }
  Display->DisplaySked(w_);
  // The boxes drawn again with their games no longer queued answer again: their coach, Play and
  // Auto buttons with the Box buttons (no game follows to end the run and open them).
  GameBoxCommandsEnabled = true;
  GameBoxBoxButtonsEnabled = true;
  if (failed) std::rethrow_exception(failed);
}

void ScheduledGamesForm::CancelCommand_Click() {
  CompletionState& c = w_.completion;
  GameState& g = w_.game;
  SingleAutoGame = 0;
  if (LeaderTab == kLivePage && ExitEnabled) {
    ++Beeps;
    return;
  }
  // A damaged file refuses the command: the window stays, and Cancel leaves it once the file
  // is put back.
  if (!LeagueFilesWhole()) return;
  PlayAllBackColor = kLightGrey;
  PlayWeekBackColor = kLightGrey;
  HoverBoxVisible = false;
  NowPlayingFrameVisible = false;
  g.SkipGameDisplay = "N";
  w_.windows.NewsNeedsRefresh = "Y";
  c.AutoplayPaused = 0;
  c.AutoplayFinishing = 0;
  g.GameInProgress = "N";
  c.AutoplayNextReady = "N";
  g.AutoStepFired = "N";
  UnqueueAllGames(w_);
  SaveSchedule(w_);
  g.ScheduledGame = "N";
  AutoplayScreenSet = 0;
  UnloadAutoPlayStuff();
  c.PauseAtNextPlay = 0;
  Frame1Enabled = true;
  GridEnabled = true;
  BusyPointer = false;
  Visible = false;
}

void ScheduledGamesForm::Form_QueryUnload() {
  // The window closes whatever the league's files are; with a damaged file nothing is saved
  // (told once), and the leaders of its games stay in memory for the next save.
  const bool save = LeagueFilesWhole();
  // A close while an instant game waits on a highlight would leave that pause waiting with
  // no window to end it: it leaves the game as Exit does.
  if (w_.completion.AutoplayPaused == 1) ExitRun(save);
  w_.scratch.SkipNextSetNews = 0;
  w_.game.GameInProgress = "N";
  w_.game.SkipGameDisplay = "N";
  w_.windows.NewsNeedsRefresh = "Y";
  w_.game.ScheduledGame = "N";
  AutoplayScreenSet = 0;
  if (save) UnloadAutoPlayStuff();
}

void ScheduledGamesForm::Form_Unload() {
  w_.game.SkipGameDisplay = "N";
  w_.game.GameInProgress = "N";
  w_.windows.NewsNeedsRefresh = "Y";
  AutoplayScreenSet = 0;
  Visible = false;
}

void ScheduledGamesForm::UnloadAutoPlayStuff() {
  PleaseWaitLabel = kPleaseWaitText;
  PleaseWaitVisible = true;
  Enabled = false;
  // The leaders are written even when the schedule cannot be saved (on a full disk a record
  // written in place may still go where a replaced file cannot); the window is enabled again
  // either way.
  std::exception_ptr schedule;
  try {
    SaveSchedule(w_);
  } catch (const IoError&) {
    schedule = std::current_exception();
  }
  std::string leaders;
  try {
    WriteLeadersCache(w_);
  } catch (const IoError& e) {
    leaders = e.what();
  }
  Enabled = true;
  if (!leaders.empty()) throw TitledError(kLeadersNotSavedTitle, LeadersNotSavedText(leaders));
  if (schedule) std::rethrow_exception(schedule);
}

// ---- the Now Playing panel ----------------------------------------------------------------

namespace {

std::string DownText(const World& w) {
  const PlayState& p = w.play;
  if (StartsWith(w.game.GameSituation, "EXTRA") || (p.Down == 0 && p.YardsToGo == 0)) return {};
  static const char* const kDowns[] = {"", "1st", "2nd", "3rd", "4th"};
  const std::string down = p.Down >= 1 && p.Down <= 4 ? kDowns[p.Down] : std::to_string(p.Down);
  std::string distance = std::to_string(p.YardsToGo);
  if (p.YardsToGo == 0) distance = "inches";
  if (p.YardsToGo >= p.YardsToGoal) distance = "goal";
  return down + "-" + distance + " ";
}

}  // namespace

void ScheduledGamesForm::DisplayNowPlaying() {
  CompletionState& c = w_.completion;
  const GameState& g = w_.game;
  const PlayState& p = w_.play;
  ResolvePlayerPhotoFolder(w_);
  if (c.NowPlayingPanelReady == 0) {
    c.NowPlayingPanelReady = 1;
    PbpList.clear();
    PbpListIndex = -1;
    for (int side = 1; side <= 2; ++side) {
      const int team = w_.sides[side].SideTeamNumber;
      const bool known = team >= 1 && team <= kTransferSlot;
      TeamLabelBackColor[side] = known ? static_cast<long>(w_.league.TeamMisc[team].HomeBackColor.Get()) : kLightGrey;
      TeamLabelForeColor[side] = known ? static_cast<long>(w_.league.TeamMisc[team].HomeForeColor.Get()) : kBlack;
      TeamLabelVisible[side] = true;
      // A new game: no quarterback's photo of the last one stays.
      c.NowPlayingQbName[side].clear();
      QbImage[side].Visible = false;
      w_.scratch.LoopSide = side;
      w_.scratch.TeamNumber = team;
      DisplayNowPlayingUniform();
      DisplayNowPlayingLogo();
    }
    NowPlayingFrameVisible = true;
    ContinueEnabled = false;
    JoinGameEnabled = false;
    ExitEnabled = false;
  }
  for (int side = 1; side <= 2; ++side) {
    if (p.Quarter <= 3) {
      const int team = w_.sides[side].SideTeamNumber;
      const std::string title = team >= 1 && team <= kMaxTeams ? w_.league.TeamTitles[team] : std::string();
      TeamLabel[side] = " " + Trim(title);
    }
    ScoreLabel[side] = std::to_string(g.Score[side]) + " ";
  }
  QuarterLabel = p.Quarter == 5 && g.OvertimeFlag != "Y" ? "F" : " " + std::to_string(p.Quarter) + " ";
  ClockLabel = fmt::format("{}:{:02}", g.QuarterSecondsLeft / 60, g.QuarterSecondsLeft % 60);
  DownLabel = DownText(w_);
  OnLabel = " On:  " + std::to_string(p.BallOnYardLine);
  DownLabelVisible = true;
  // The quarterback of the side with the ball: slot 6 of its lineup for the formation called.
  const int side = p.OffenseSide;
  if (side >= 1 && side <= 2 && p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13) {
    const Side& s = w_.sides[side];
    const int qb = s.OffenseLineups[p.OffensiveFormation][6];
    if (qb >= 1 && qb <= kPlayersPerTeam) {
      const std::string name = s.PlayerFirstName[qb] + " " + s.PlayerLastName[qb];
      if (name != c.NowPlayingQbName[side]) {
        c.NowPlayingQbName[side] = name;
        w_.scratch.LoopSide = side;
        w_.scratch.PlayerIndex = qb;
        DisplayNowPlayingQbPhoto();
      }
    }
  }
  BallSide = p.OffenseSide;
}

void ScheduledGamesForm::AddPlayToLiveList() {
  const NarrationState& n = w_.narration;
  for (int line = 1; line <= std::min(n.PbpLineCount, kLiveListPlayLines); ++line) PbpList.push_back(n.PlayTextLines[line]);
  PbpList.emplace_back(kLiveListSeparatorLength, '-');
  PbpListIndex = static_cast<int>(PbpList.size()) - 1;
  NowPlayingFrameVisible = true;
}

void ScheduledGamesForm::BeginHighlightPause(int seconds) {
  if (seconds > 0) {
    NowPlayingTimerLabel = fmt::format(":{:02}", seconds);
    NowPlayingTimerLabelVisible = true;
    NowPlayingTimerEnabled = true;
  }
  ScoreboardVisible = true;
  ContinueEnabled = JoinGameEnabled = NextPlayEnabled = ExitEnabled = BoxEnabled = FinishGameEnabled = true;
  Frame1Enabled = false;
  GridEnabled = false;
  BusyPointer = false;
  const GameState& g = w_.game;
  if (w_.play.Quarter > 3 && w_.completion.PeriodClockExpired == 1 && g.Score[1] != g.Score[2])
    JoinGameEnabled = NextPlayEnabled = ExitEnabled = false;  // the game has just ended
}

void ScheduledGamesForm::EndHighlightPause() {
  NowPlayingTimerLabelVisible = false;
  ContinueEnabled = JoinGameEnabled = NextPlayEnabled = ExitEnabled = BoxEnabled = FinishGameEnabled = false;
  Frame1Enabled = true;
  GridEnabled = true;
  BusyPointer = w_.game.GameOverFlag != "Y";
}

}  // namespace tf
