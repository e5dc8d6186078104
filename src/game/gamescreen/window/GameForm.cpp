// The game window's lifecycle, layout, timers, spectator pacing, menus and the screen the
// engine draws on.

#include "game/gamescreen/window/GameForm.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <fmt/format.h>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "data/TeamLoadSteps.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/SituationSaves.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/ScreenPresenter.h"
#include "game/gamescreen/window/FieldPictures.h"
#include "game/gamescreen/window/StepWaits.h"
#include "game/gamescreen/window/TickerWindow.h"
#include "game/narration/Narration.h"
#include "game/narration/PlayPanels.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ScopedValue.h"
#include "model/MediaPlayer.h"

namespace tf {

namespace {

// The zoom menu's captions and targets, in regulation seconds left.
struct ZoomEntry {
  const char* Caption;
  const char* Target;
};
constexpr ZoomEntry kZoom[14] = {{"", "N"},
                                 {"1st Quarter - 6 Minutes", "3060"},
                                 {"1st Quarter - End", "2700"},
                                 {"2nd Quarter - 6 Minutes", "2160"},
                                 {"2nd Quarter - 3 Minutes", "1980"},
                                 {"2nd Quarter - 2 Minutes", "1920"},
                                 {"2nd Quarter - 1 Minute", "1860"},
                                 {"Half", "1800"},
                                 {"3rd Quarter - 6 Minutes", "1260"},
                                 {"3rd Quarter - End", "900"},
                                 {"4th Quarter - 6 Minutes", "360"},
                                 {"4th Quarter - 3 Minutes", "180"},
                                 {"4th Quarter - 2 Minutes", "120"},
                                 {"4th Quarter - 1 Minute", "60"}};

bool BothComputer(const World& w) { return w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C"; }

long GameSecondsLeft(const World& w) {
  const long period = w.league.LeagueRules.QuarterMinutes * 60L;
  const int q = w.play.Quarter;
  return q >= 4 ? w.game.QuarterSecondsLeft : period * (4 - q) + w.game.QuarterSecondsLeft;
}

// A zoom entry whose moment has passed: every entry of an earlier quarter, and those of this
// quarter whose time is already under the clock (overtime zooms nowhere but allows all).
bool ZoomEntryPassed(int quarter, long secondsLeft, int entry) {
  struct QuarterZooms {
    int AlwaysThrough;  // entries 1..this are behind us for the whole quarter
    int ByTime[4];      // the entries passed under 6, 3, 2 and 1 minutes left (0: none)
  };
  static constexpr QuarterZooms kQuarters[5] = {
      {0, {0, 0, 0, 0}}, {0, {1, 0, 0, 0}}, {2, {3, 4, 5, 6}}, {7, {8, 0, 0, 0}}, {9, {10, 11, 12, 13}}};
  if (quarter < 1 || quarter > 4) return false;
  const QuarterZooms& q = kQuarters[quarter];
  if (entry <= q.AlwaysThrough) return true;
  static constexpr long kUnder[4] = {360, 180, 120, 60};
  for (int k = 0; k < 4; ++k)
    if (q.ByTime[k] == entry && secondsLeft < kUnder[k]) return true;
  return false;
}

bool InPreGame(const LongCode& s) { return IsOneOf(s, "GAMESTART-1", "GAMESTART-2", "COINTOSS"); }

MenuItem Item(const std::string& name, const std::string& caption) {
  MenuItem m;
  m.Name = name;
  m.Caption = caption;
  return m;
}

}  // namespace

GameForm::GameForm(World& w) : Dialogs(w), Offense(w), Audible(w), Defense(w), QuickSub(w), DualMonitor(w), w_(w) {
  crowdRandom_.SeedFromClock();
  highlightRandom_.SeedFromClock();
  BuildMenus();
  // Offensive play-calling panel: its calls run inside the window's procedures.
  Offense.RunGame = [this](const std::function<void()>& step) { RunGame(step); };
  Offense.PlayClockShown = [this] { return PlayClockLabel.Visible; };
  Offense.Changed = [this] { Notify(); };
  Offense.SkillPicturesMoved = [this] { DisplaySkillPlayerImages(); };
  // The panels' information bars show the information tab's scouting summary.
  Offense.ScoutingSummary = [this] { return Info.ScoutingSummaryText; };
  Defense.ScoutingSummary = [this] { return Info.ScoutingSummaryText; };
  Defense.WindowShown = [this] { return Visible; };
  // The mouse over a player label takes the field's hover card away.
  Offense.HideHoverCard = [this] {
    if (!Hover.PlayerPictureBox.Visible) return;
    Hover.PlayerPictureBox.Visible = false;
    Hover.MouseOverUsageWarningLabel.Visible = false;
    if (w_.program.BBsetup.FieldLayout == 0) DisplayFieldPlayers();
    Notify();
  };
  Offense.HideBoxScorePanel = [this] { MouseOverBoxPicture.Visible = false; };
  Defense.HideBoxScorePanel = Offense.HideBoxScorePanel;
  Offense.RunLineupWindow = [this] {
    WindowRegistry& windows = w_.services.Windows;
    if (windows.Has(FormId::FBLineup)) windows.Open(w_, FormId::FBLineup);
  };
  // The defensive panel's "Lineups" opens the same lineup window on the defence's tab.
  Defense.RunLineupWindow = [this] {
    WindowRegistry& windows = w_.services.Windows;
    if (windows.Has(FormId::FBLineup)) windows.Open(w_, FormId::FBLineup);
    Offense.LastPlayerLabelIndex = 0;
  };
  // The play animation paints its steps on this window's field.
  animationCanvas_ = MakeFieldAnimationCanvas(*this);
  AttachAnimationCanvas(w_, animationCanvas_.get());
  MouseOverBoxPicture.Visible = false;  // the box-score hover panel shows on the scoreboard's clock
  // The window activates again when a modal window over it closes: the registry's windows and
  // the game's own dialogs. A window gone leaves a call that does nothing.
  const std::weak_ptr<int> alive = alive_;
  auto again = [this, alive] {
    if (!alive.expired()) ActivateAgain();
  };
  w_.services.Windows.SetReturnActivation(FormId::GAMEFORM, again);
  Dialogs.AfterRun = again;
}

GameForm::~GameForm() {
  StopTimers();
  DetachAnimationCanvas(w_, animationCanvas_.get());
}

void GameForm::Notify() {
  if (Changed) Changed();
}

std::string GameForm::SideCity(int side) const { return Trim(w_.sides[side].SideTeamHeader.City.Get()); }

void GameForm::BuildMenus() {
  MenuItem game = Item("GameMenu", "&Game");
  game.Items = {Item("GameMenuBox", "Box Score"), Item("GameMenuExit", "Exit Game")};
  // The team menus, captioned with the cities at each activation; the home menu's captions are
  // the visitor menu's.
  MenuItem visitor = Item("MainMenuVisitor", "Visitor");
  MenuItem home = Item("MainMenuHome", "Home");
  const char* teamEntries[5] = {"Lineups", "Roster", "Game Plan", "Player Usage", "Scout Opponent"};
  for (int i = 1; i <= 5; ++i) {
    visitor.Items.push_back(Item(fmt::format("MainMenuVisitorSUB{}", i), teamEntries[i - 1]));
    home.Items.push_back(Item(fmt::format("MainMenuHomeSUB{}", i), teamEntries[i - 1]));
  }
  MenuItem reports = Item("GAMEREPORTS", "Reports");
  reports.Items = {Item("BoxScoreReport", "Box Score"), Item("PbpReport", "Play-By-Play"),
                   Item("GameInjuryReport", "Injuries"), Item("TenMinuteTickerMenu", "Ten Minute Ticker")};
  MenuItem options = Item("GameOptionsMenu", "Options");
  const char* optionEntries[5] = {"Game Setup", "Pause Clock", "Reset Display", "Rules", "Edit Narrator Translations"};
  for (int i = 1; i <= 5; ++i) options.Items.push_back(Item(fmt::format("GameMenuOptionsSUB{}", i), optionEntries[i - 1]));
  MenuItem internet = Item("InternetGameMenu", "Internet");
  const char* internetEntries[6] = {"Chat", "Internet Setup", "League Address Book", "Verify Team Data",
                                    "Verify Opponent Kavrel Game File Date", "Disconnect"};
  for (int i = 1; i <= 6; ++i) {
    internet.Items.push_back(Item(fmt::format("GameMenuInternetSUB{}", i), internetEntries[i - 1]));
  }
  MenuItem quick = Item("QuickMenu", "Quick");
  quick.Items = {Item("HorizontalVerticalSwitchMenu", "Switch To Vertical Field"), Item("ChalkboardOnOff", "Chalkboard"),
                 Item("ExpandedFieldDuringVideoMenu", "Expanded Field During Video"),
                 Item("NarratorOnOff", "Narrator Full Pbp"), Item("NarratorSynopsisMenu", "Narrator Synopsis"),
                 Item("SoundEffectsMenu", "Sound Effects"), Item("RefereeAnnouncementsMenu", "Referee Announcements"),
                 Item("VideoReplayMenu", "Video Replay")};
  MenuItem zoom = Item("ZoomMainMenu", "Zoom");
  for (int i = 1; i <= 13; ++i) zoom.Items.push_back(Item(fmt::format("ZoomMenu{}", i), kZoom[i].Caption));
  quick.Items.push_back(zoom);
  quick.Items.push_back(Item("QuickGamePreferenceMenu", "Game Preferences"));
  quick.Items.push_back(Item("QuickBoxScore", "Box Score"));
  MenuItem help = Item("HelpMenu", "Help");
  help.Items = {Item("FootballManualMenu", "Football Manual"), Item("StrategyGuideMenu", "Football Strategy Guide"),
                Item("KavrelKeyMenu", "Kavrel Key")};
  Menus = {game, visitor, home, reports, options, internet, quick, help};
}

MenuItem* GameForm::FindMenuItem(const std::string& name) {
  std::function<MenuItem*(std::vector<MenuItem>&)> find = [&](std::vector<MenuItem>& items) -> MenuItem* {
    for (MenuItem& item : items) {
      if (item.Name == name) return &item;
      if (MenuItem* inner = find(item.Items)) return inner;
    }
    return nullptr;
  };
  return find(Menus);
}

void GameForm::RefreshMenus() {
  const SetupRecord& setup = w_.program.BBsetup;
  const WindowRegistry& windows = w_.services.Windows;
  const bool horizontal = setup.FieldLayout == 0;
  FindMenuItem("MainMenuVisitor")->Caption = SideCity(1);
  FindMenuItem("MainMenuHome")->Caption = SideCity(2);
  // An internet game runs at both machines' pace: no zooming ahead.
  const bool internet = w_.net.InternetHosting == "Y" || w_.net.InternetClientConnected == "Y";
  std::vector<MenuItem>& zoom = FindMenuItem("ZoomMainMenu")->Items;
  for (std::size_t i = 0; i < zoom.size(); ++i) zoom[i].Available = !internet && !ZoomEntryPassed(w_.play.Quarter, w_.game.QuarterSecondsLeft, static_cast<int>(i) + 1);
  // The team menus' windows: the lineups, the roster window and the game plan where the
  // program has them; the usage report over the roster window's grid.
  const bool teamWindow[5] = {windows.Has(FormId::FBLineup), windows.Has(FormId::ROSTERFORM),
                              windows.Has(FormId::DEDizav2007), static_cast<bool>(RosterUsageGrid),
                              windows.Has(FormId::FBScout)};
  for (const char* menu : {"MainMenuVisitor", "MainMenuHome"}) {
    std::vector<MenuItem>& items = FindMenuItem(menu)->Items;
    for (std::size_t i = 0; i < items.size() && i < 5; ++i) items[i].Available = teamWindow[i];
  }
  FindMenuItem("TenMinuteTickerMenu")->Available = windows.Has(FormId::FBTicker2011);
  // "Options": the rules and the translation editor where the program has them.
  FindMenuItem("GameMenuOptionsSUB1")->Available = windows.Has(FormId::GAMESETUP);
  FindMenuItem("GameMenuOptionsSUB4")->Available = windows.Has(FormId::RULESMENU);
  FindMenuItem("GameMenuOptionsSUB5")->Available = windows.Has(FormId::FbTranslationEditor);
  // "Internet" only in an internet game; its windows where the program has them.
  FindMenuItem("InternetGameMenu")->Enabled = internet;
  const FormId internetWindows[4] = {FormId::FbInternetChat, FormId::FBInternetSettings, FormId::FBADDRESSBOOK,
                                     FormId::FbVerifyTeamDataForm};
  for (int i = 1; i <= 4; ++i) {
    MenuItem& item = *FindMenuItem(fmt::format("GameMenuInternetSUB{}", i));
    item.Enabled = internet;
    item.Available = windows.Has(internetWindows[i - 1]);
  }
  for (int i = 5; i <= 6; ++i) FindMenuItem(fmt::format("GameMenuInternetSUB{}", i))->Enabled = internet;
  // "Quick": the field switch, the check marks of the settings and the replay.
  FindMenuItem("HorizontalVerticalSwitchMenu")->Caption = horizontal ? "Switch To Vertical Field" : "Switch To Horizontal Field";
  MenuItem& chalkboard = *FindMenuItem("ChalkboardOnOff");
  chalkboard.Enabled = true;
  chalkboard.Checked = (horizontal ? setup.ChalkboardOnHorizontal : setup.ChalkboardOnVertical) != 0;
  MenuItem& expanded = *FindMenuItem("ExpandedFieldDuringVideoMenu");
  const bool expandedHeld = setup.FieldLayout == 1 && setup.ChalkboardOnVertical == 1;
  expanded.Checked = expandedHeld || setup.ExpandFieldDuringVideo != 0;
  expanded.Enabled = !expandedHeld;
  FindMenuItem("VideoReplayMenu")->Enabled = horizontal && w_.screen.ReplayFrameCount >= 1;
  FindMenuItem("NarratorOnOff")->Checked = setup.NarratorFullPbp != 0;
  FindMenuItem("NarratorSynopsisMenu")->Checked = setup.NarratorSynopsis != 0;
  FindMenuItem("SoundEffectsMenu")->Checked = setup.GameActionSound != 0;
  FindMenuItem("RefereeAnnouncementsMenu")->Checked = setup.RefereeAnnouncements != 0;
  FindMenuItem("QuickGamePreferenceMenu")->Available = windows.Has(FormId::GAMESETUP);
  FindMenuItem("KavrelKeyMenu")->Available = windows.Has(FormId::FbAboutKEY);
}

// --- Lifecycle ----------------------------------------------------------------------------

void GameForm::Form_Load() {
  // The engine reaches this window's logic through the window's presenter.
  w_.services.Presenter = &GameScreenPresenter();
  SpecialTeamPlayCallLabel.Caption.clear();
  for (int i = 1; i <= 7; ++i) {
    SpecialCommand[i].Caption.clear();
    SpecialCommand[i].Visible = false;
  }
  SpecialCommand[7].Caption = "Timeout";
  for (int i = 0; i <= 3; ++i) SpecialTeamsLabel[i].Visible = false;
  for (int i = 0; i <= 50; ++i) PbpLabel[i] = {};
  LayoutPbpLines();
  HidePbpMarkers();
  // The play-by-play panel starts on the program's background texture.
  const std::string texture = InCurrentFolder(w_, kTexturePicture);
  PbpPicture.Picture = FileLengthOrZero(texture) > 0 ? texture : std::string();
  PlayClockLabel.Caption.clear();
  PlayClockLabel.Visible = false;
  SpectatorPauseCommand.Caption = "Pause";
  SpectatorPicture.Visible = false;
  // The play-by-play history panel: the replay and the running-clock timeout wait hidden.
  PreviousCommand[1].Visible = false;
  ClockRunningTimeoutCommand.Visible = false;
  ClockRunningLabel.Visible = false;
  OffenseFrame.Visible = DefenseFrame.Visible = SpecialTeamsFrame.Visible = HidePicture.Visible = false;
  Loaded = true;
  Unloaded = false;
  ResizeGameForm();
}

void GameForm::RunGame(const std::function<void()>& step) {
  // The play clock's posted play is the game's next step: nothing else starts before it. A
  // game left runs no step.
  if (clockPlayPosted_ || Unloaded) return;
  {
    const ScopedValue running(running_, running_ + 1);
    // Left while the step waits, the step goes no further.
    const StepWaits waits(w_, [this] { return Unloaded; });
    try {
      step();
    } catch (const StepLeft& left) {
      if (left.Waits != &waits) throw;
    }
  }
  PostAskedActivation();
  Notify();
  if (running_ == 0 && Unloaded && StepsEnded) StepsEnded();
}

void GameForm::Form_Activate() {
  if (activating_) {
    activationAsked_ = true;
    return;
  }
  {
    const ScopedValue activating(activating_, true);
    ActivationSteps();
  }
  PostAskedActivation();
}

void GameForm::ActivateAgain() { PostStep(&GameForm::RunActivationAgain); }

void GameForm::PostStep(void (GameForm::*step)()) {
  if (w_.services.Clock == nullptr) {
    (this->*step)();
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  w_.services.Clock->Post([this, alive, step] {
    if (!alive.expired() && !Unloaded) (this->*step)();
  });
}

void GameForm::RunActivationAgain() {
  const WindowRegistry& windows = w_.services.Windows;
  // A window hidden or closed is not active; while a modal window is open the window is not
  // active either, and the outermost one's close asks again.
  if (!Loaded || Unloaded || !Visible || !windows.IsShowing(FormId::GAMEFORM)) return;
  if (windows.ModalDepth() != 0) return;
  // Never inside a game step or before the play clock's due play: once they end (the
  // activation defers itself the same way when it runs).
  if (running_ > 0 || clockPlayPosted_) {
    activationAsked_ = true;
    return;
  }
  Form_Activate();
}

void GameForm::PostAskedActivation() {
  if (!activationAsked_ || activating_ || running_ > 0 || clockPlayPosted_) return;
  activationAsked_ = false;
  ActivateAgain();
}

// A new game on the window, told by its identity: the narration of the last game goes at once
// and the first refresh cleans the other panels. The launchers make the game's first step
// (the roster steps' box) before the window's activation runs, so the game counts as started
// by then, and its window kept the last game's play-by-play lines.
void GameForm::NoteShownGame() {
  const std::uint64_t game = w_.game.GameIdentity;
  if (game == shownGame_) return;
  shownGame_ = game;
  *preGameCleanDone_ = 0;
  for (int i = 0; i <= 50; ++i) PbpLabel[i] = {};
  HidePbpMarkers();
}

void GameForm::ActivationSteps() {
  GameState& g = w_.game;
  // A new game on the window: its first refresh cleans the panels of the last game (the
  // play-by-play lines, the special-teams buttons), as the first game's did.
  if (g.GameStarted != "Y") *preGameCleanDone_ = 0;
  NoteShownGame();
  Visible = true;
  w_.screen.GameWindowShown = 1;
  w_.services.Windows.SetShowing(FormId::GAMEFORM, true);
  // The game is not started again under the penalty decision or the roster window.
  if (w_.screen.RosterWindowOpen == 1 || Dialogs.Referee.Visible) return;
  ++Activations;
  StartTimers();
  const SetupRecord& setup = w_.program.BBsetup;
  if (!ambienceOn_ && setup.AmbientVolume != 0 && setup.GameActionSound == 1 && w_.services.Clock != nullptr) {
    ambienceOn_ = true;
    ambienceTimer_ = w_.services.Clock->Start(100, [this] { AmbienceTimer_Timer(); });
    WithCrowdRandom([this] { StartCrowdAmbience(w_); });
  }
  if (w_.screen.ExpandedFieldActive != 1) SetupGameScreen();
  RefreshMenus();
  w_.screen.SetupDialogOpen = 0;
  PbpPicture.Visible = true;
  if (BothComputer(w_) && Trim(w_.program.BBsetup.CompVsCompSpeed.Get()) == "INSTANT") g.SkipGameDisplay = "Y";
  const long left = GameSecondsLeft(w_);
  w_.coach.GameSecondsLeft = left;
  bool zoomAhead = false;
  for (int i = 1; i <= 13; ++i) zoomAhead = zoomAhead || (g.ZoomTarget == kZoom[i].Target && left > Val(g.ZoomTarget));
  if (zoomAhead) {
    w_.sides[1].SideCoachType = "C";
    w_.sides[2].SideCoachType = "C";
    w_.scratch.LoopTeam = 0;
    g.SkipGameDisplay = "Y";
  }
  if (g.ResumedGame == "Y") {
    g.ResumedGame = "N";
    DisplayFieldPlayers();
    RefreshGameScreen();
    g.GameStarted = "Y";
    g.GameSetupDone = 1;
    RunGame([this] {
      SetPlayCallingControls(w_);
      SetPlayBox(w_);
    });
    // The box is up again as the game was saved: the game goes on from the save.
    TakeUpResumedBox(w_);
    // The narration pane as it stood when the game was left: the last play's lines as shown.
    const long play = g.PlayCount;
    if (play >= 1 && play <= kMaxPlayCount) {
      for (int line = 1; line <= std::min(30, kNarrationLines); ++line) {
        PbpLabel[line] = PbpLine{};
        PbpLabel[line].Text = w_.narration.PlayTextHistory[play][line];
      }
      Notify();
    }
    return;
  }
  if (g.ScheduledGame == "Y" && g.GameStarted == "N") {
    g.GameOverFlag = "N";
    g.GameDoneProcessed = "N";
    g.InstantGame = "N";
    if (!BothComputer(w_)) {
      g.SkipGameDisplay = "N";
      DisplayFieldPlayers();
      RefreshGameScreen();
      w_.scratch.LoopTeam = w_.scratch.SavedLoopTeam;
    } else {
      if (Trim(w_.program.BBsetup.CompVsCompSpeed.Get()) == "INSTANT") {
        g.InstantGame = "Y";
        g.SkipGameDisplay = "Y";
        w_.scratch.LoopTeam = 0;
      }
      if (g.SkipGameDisplay != "Y") DisplayFieldPlayers();
      RefreshGameScreen();
    }
  }
  g.GameInProgress = "Y";
  // A computer game watched at the regular speed starts paused: the spectator's button reads
  // "Continue" until the spectator lets it play. The launchers set the play box up before the
  // window first activates (the game counts as started then), so a game still in its pre-game
  // steps gets the button too: without it nothing ever let the game go on from the kickoff.
  const bool preGame = g.GameStarted != "Y" || (InPreGame(g.GameSituation) && !SpectatorPicture.Visible);
  if (preGame && BothComputer(w_) && Trim(w_.program.BBsetup.CompVsCompSpeed.Get()) == "REGULAR") {
    SpectatorPicture.Visible = true;
    SpectatorPauseCommand.Caption = "Continue";
  }
  if (g.GameStarted != "Y") {
    RunGame([this] {
      ResetPlayState(w_);
      SetPlayBox(w_);
    });
  }
  g.GameStarted = "Y";
  PbpPicture.Visible = true;
  Notify();
}

void GameForm::HideAfterGame() {
  Visible = false;
  w_.screen.GameWindowShown = 0;
  w_.services.Windows.SetShowing(FormId::GAMEFORM, false);
  if (HideWindow) HideWindow();
}

bool GameForm::Form_QueryUnload() {
  GameState& g = w_.game;
  Prompter& prompt = *w_.services.Prompt;
  SoundOut& sound = *w_.services.Sound;
  for (SoundPlayer player : {SoundPlayer::Referee, SoundPlayer::Crowd}) {
    if (MediaBusy(sound.StatusText(player))) {
      prompt.Beep();
      return false;
    }
  }
  bool leavesSession = false;
  if (g.GameInProgress == "Y" && g.GameOverFlag != "Y") {
    if (StartsWith(g.GameSituation, "EXTRAPOINT")) {
      const std::string text = "You must kick the extra point before exiting the game!";
      prompt.Tell(text, text, MsgIcon::None);
      prompt.Beep();
      return false;
    }
    if (BothComputer(w_)) {
      prompt.Beep();
      return false;
    }
    // The client's copy of the host's game is never saved, so its person is not offered a
    // resume he cannot have.
    std::string text = IsInternetClient(w_)
                           ? "Exit Current Game?\r\n\r\nThe game is the host's: it is not saved on this machine and "
                             "cannot be resumed here."
                           : "Exit Current Game?\r\n\r\nYou can resume the game later by selecting play/resume game "
                             "from the opening screen.";
    if (CrossFolderExhibition && !IsInternetClient(w_))
      text += " Exhibition games between teams from different folders can not be saved.";
    w_.scratch.MsgAnswer = prompt.Ask(text, "End The Game In Progress?", MsgButtons::YesNo, MsgIcon::Exclamation);
    if (w_.scratch.MsgAnswer != MsgYes) return false;
    // The situation is saved while this machine is still in the session: a client's copy of
    // the host's game is never saved.
    leavesSession = IsInternetGame(w_);
    if (g.GameKind != "E") SaveSituation(w_);
    g.PreGameShown = 0;
    g.ScheduledGame = "N";
    g.GameInProgress = "N";
    g.GameStarted = "N";
    SaveSetup(w_);
    g.GameWindowClosed = 1;
  }
  StopTimers();
  // A play the play clock posted is not played: the window's game has ended.
  clockPlayPosted_ = false;
  Visible = false;
  Unloaded = true;
  w_.screen.GameWindowShown = 0;
  w_.services.Windows.SetShowing(FormId::GAMEFORM, false);
  // A game left in mid-game ends the internet session, as the opponent's machine takes the
  // notice: it is told, and the next game comes with a new call.
  if (leavesSession) LeaveTheSession();
  return true;
}

void GameForm::Form_Resize(double outerWidth, double outerHeight) {
  Width = outerWidth;
  Height = outerHeight;
  ResizeGameForm();
  LayoutPbpLines();
  RefreshGameScreen();
}

void GameForm::ResizeGameForm() {
  FormHeightFactor = Height / 11400 * 0.95;
  FormWidthFactor = Width / 16800;
  if (Height < 1000) return;
  const double H = FormHeightFactor;
  const double W = FormWidthFactor;
  Picture1.Height = 782 * H;
  Picture1.Width = Width;
  PbpPicture.Width = 4098 * W;
  PbpPicture.Height = (Height - Picture1.Height - 150 * H) / 2;
  OffenseFrame.Width = 8317 * W;
  OffenseFrame.Height = PbpPicture.Height;
  InfoTab.Width = 4143 * W;
  InfoTab.Height = PbpPicture.Height;
  InfoTab.FontSize = 8 * H;
  PlayClockLabel.Width = 924 * W;
  PlayClockLabel.Height = 366 * H;
  PlayClockLabel.FontSize = 12 * H;
  // The special-teams panel: a caption, the seven buttons in a column, the return team's lines.
  LayoutSpecialTeamsPanel();
  SpectatorPauseCommand.Width = 1700 * W;
  SpectatorPauseCommand.Height = 700 * H;
  SpectatorPauseCommand.FontSize = 12 * H;
  SetupGameScreen();
  if (w_.game.GameStarted == "Y") PbpPicture.Visible = true;
}

void GameForm::SetupGameScreen() {
  if (Height < 1000) return;
  Hourglass = true;
  // The play-by-play panel's background for the game's weather; a missing file leaves the one
  // it had.
  const std::string texture =
      InCurrentFolder(w_, w_.play.GameTemperature > 34 ? "pbp texture warm.jpg" : "pbp texture cold.jpg");
  if (FileLengthOrZero(texture) > 0) PbpPicture.Picture = texture;
  const double W = Width;
  const double H = Height;
  Picture1.Visible = true;
  Picture1.Width = W - 60;
  Picture1.Left = 30;
  Picture1.Top = -10;
  PbpPicture.Width = std::floor(0.495 * OffenseFrame.Width);
  InfoTab.Width = PbpPicture.Width;
  const bool left = w_.program.BBsetup.FieldOrientation == 1;
  if (w_.program.BBsetup.FieldLayout != 0) {
    FieldPicture.Height = H - Picture1.Height;
    FieldPicture.Width = OffenseFrame.Width;
    FieldPicture.Top = Picture1.Height + H / 190;
    OffenseFrame.Top = H - OffenseFrame.Height - 20;
    PbpPicture.Top = FieldPicture.Top;
    if (left) {
      FieldPicture.Left = W - FieldPicture.Width - 50;
      OffenseFrame.Left = 50;
      PbpPicture.Left = 50;
      InfoTab.Left = OffenseFrame.Width - OffenseFrame.Left - InfoTab.Width;
    } else {
      FieldPicture.Left = 50;
      OffenseFrame.Left = W - OffenseFrame.Width - 100;
      PbpPicture.Left = OffenseFrame.Left;
      InfoTab.Left = W - InfoTab.Width - 100;
    }
    InfoTab.Top = PbpPicture.Top;
  } else {
    FieldPicture.Height = H - OffenseFrame.Height - Picture1.Height - (7.0 / 1140) * H * FormHeightFactor;
    FieldPicture.Width = 0.8 * W;
    if (FieldPicture.Width > 0.999 * W) {
      FieldPicture.Width = 0.999 * W;
      FieldPicture.Height = FieldPicture.Width * 0.3346406112651295;
    }
    FieldPicture.Left = W / 2 - FieldPicture.Width / 2;
    OffenseFrame.Top = H - OffenseFrame.Height;
    OffenseFrame.Left = W / 2 - OffenseFrame.Width / 2 - 5;
    FieldPicture.Top = Picture1.Height + ((OffenseFrame.Top - Picture1.Height) - FieldPicture.Height) / 2;
    PbpPicture.Left = (40.0 / 16543) * W;
    PbpPicture.Top = OffenseFrame.Top;
    InfoTab.Left = W - InfoTab.Width - (40.0 / 16543) * W;
    InfoTab.Top = OffenseFrame.Top;
    if (left) {
      InfoTab.Left = 2;
      PbpPicture.Left = W - PbpPicture.Width - 2;
    }
  }
  PbpPicture.Height = OffenseFrame.Height;
  InfoTab.Height = OffenseFrame.Height;
  for (Control* c : {&DefenseFrame, &SpecialTeamsFrame, &HidePicture, &SpectatorPicture}) {
    c->Top = OffenseFrame.Top;
    c->Left = OffenseFrame.Left;
    c->Width = OffenseFrame.Width;
    c->Height = OffenseFrame.Height;
  }
  // The play-calling panels' insides follow the panels' size at every pass: the offensive
  // panel first, as the defensive one copies its info bar and its title's top.
  LayoutOffensivePanel(ScreenWidthPixels, ScreenHeightPixels);
  Defense.DefenseFrame.Left = DefenseFrame.Left;
  Defense.DefenseFrame.Top = DefenseFrame.Top;
  Defense.DefenseFrame.Width = DefenseFrame.Width;
  Defense.DefenseFrame.Height = DefenseFrame.Height;
  Defense.LayoutDefensePanel(FormWidthFactor, FormHeightFactor, Offense.OffenseInfoBar, Offense.OffPlayCallTeamLabel.Top);
  // The spectator's button: centred across its panel, its foot 500 above the panel's.
  SpectatorPauseCommand.Left = SpectatorPicture.Width / 2 - SpectatorPauseCommand.Width / 2;
  SpectatorPauseCommand.Top = SpectatorPicture.Height - 500 * FormHeightFactor - SpectatorPauseCommand.Height;
  LayoutPlayHistoryPanel();  // the play-by-play history panel's buttons
  FieldPicture.Visible = true;
  DisplayFieldPlayers();
  RefreshGameScreen();
  Hourglass = false;
}

void GameForm::PreGameCleanGameScreen() {
  *preGameCleanDone_ = 1;
  if (w_.game.SkipGameDisplay == "Y") return;
  HidePicture.Visible = false;
  for (int i = 1; i <= 30; ++i) PbpLabel[i] = {};
  for (int i = 1; i <= 7; ++i) SpecialCommand[i].Visible = false;
}

FieldFrame GameForm::CurrentFieldFrame() const {
  FieldFrame f;
  f.FieldWidth = std::lround(FieldPicture.Width);
  f.FieldHeight = std::lround(FieldPicture.Height);
  f.WindowWidth = std::lround(Width);
  f.WindowHeight = std::lround(Height);
  const ScreenSize screen = w_.services.Screen->Primary();
  f.ScreenHeight = static_cast<long>(screen.HeightPixels) * screen.TwipsPerPixelY;
  return f;
}

ScoreboardFrame GameForm::CurrentScoreboardFrame() const {
  ScoreboardFrame f;
  f.Width = Picture1.Width;
  f.Height = Picture1.Height;
  f.FieldWidth = FieldPicture.Width;
  f.CaptionWidth = CaptionWidth;
  return f;
}

// --- The screen the engine draws on -------------------------------------------------------

void GameForm::RefreshGameScreen() {
  if (!Loaded) return;
  NoteShownGame();
  if (*preGameCleanDone_ == 0 && w_.game.SkipGameDisplay != "Y" && w_.game.GameInProgress == "Y") {
    PreGameCleanGameScreen();
  }
  // Each side's team font goes to the picture store (side 2's last); a font this machine
  // lacks becomes "Arial" in that team's plan. The team number in use is kept.
  if (w_.game.GameInProgress == "Y") {
    const int keep = w_.scratch.TeamNumber;
    for (int side = 1; side <= 2; ++side) {
      w_.scratch.TeamNumber = w_.sides[side].SideTeamNumber;
      ApplyTeamFont(w_);
    }
    w_.scratch.TeamNumber = keep;
    Offense.ShowSpecialFormationsList();
  }
  // The teams' uniform pictures, once a game.
  if (w_.display.HiddenUniformsShown == 0 && w_.game.SkipGameDisplay != "Y") DisplayHiddenGameUniforms(w_, Uniforms);
  DisplayScoreboard();
  PlayClockLabel.Caption = w_.screen.PlayClockCaption;
  PlayClockLabel.Visible = w_.screen.PlayClockLabelVisible != 0;
  PlayClockLabel.Left = Scoreboard.PlayClock.Left;
  PlayClockLabel.Top = Scoreboard.PlayClock.Top;
  // The internet status light stands where the scoreboard places it.
  if (const Control& light = Scoreboard.StatusLight; light.Width > 0) {
    MessageShape.Left = light.Left;
    MessageShape.Top = light.Top;
    MessageShape.Width = light.Width;
    MessageShape.Height = light.Height;
  }
  CopyStatusLight();
  RefreshAnalysisPanel();  // the play analysis panel
  ShowHighlightFact();
  RefreshMenus();
  if (w_.net.InternetHosting == "Y" && LocalRefreshOnly != 1) w_.services.Peer->SendScoreboard(w_);
  DisplayInfoTab();
  ShowDualMonitor();
  Notify();
}

// --- The information tab's pages and grids ---
void GameForm::DisplayInfoTab() {
  Info.Page = std::clamp(static_cast<int>(w_.program.BBsetup.InfoTabPage), 0, 8);
  LayoutInfoTab(Info, InfoTab.Width, InfoTab.Height, FormHeightFactor);
  if (w_.game.GameInProgress == "Y") tf::DisplayInfoTab(w_, Info, Scoreboard, FormHeightFactor, Width, Height);
  // The lineup page moves the scoreboard's ball icon beside the side with the ball; the "Use"
  // page is filled on every refresh.
  if (w_.game.GameInProgress == "Y" && std::string(Info.Caption()) == "Line") PlacePossessionBall(w_, Scoreboard);
  DisplayUsagePage();
  DisplayInsetGrids();
}

void GameForm::InfoTab_Click(int page) {
  if (page < 0 || page > 8) return;
  w_.program.BBsetup.InfoTabPage = static_cast<std::uint8_t>(page);
  SaveSetup(w_);
  DisplayInfoTab();
  // A change of page is this machine's own: the internet opponent gets no screen update.
  LocalRefreshOnly = 1;
  RefreshGameScreen();
  LocalRefreshOnly = 0;
}

void GameForm::InfoBar_Click() { InfoTab_Click(8); }

// --- The hover card of the field's player boxes ---
void GameForm::ShowHoverCard(const char* kind, int index, int side, int player, bool offence) {
  const SceneItem* box = Field.Find(kind, index);
  if (box == nullptr) return;
  if (Hover.Side == side && Hover.Player == player && Hover.PlayerPictureBox.Visible) return;
  // A defender's card takes its first place from the height of the card shown before.
  const double previous = Hover.PlayerPictureBox.Height;
  const double height = 0.431 * Height;
  const double width = height * 0.714 * 1.16;
  HoverBoxLeft = static_cast<double>(box->Left + box->Width) + 200;
  HoverBoxTop = static_cast<double>(box->Top) - 0.1 * (offence ? height : previous);
  if (offence) HoverBoxTop = std::max(0.0, HoverBoxTop);
  const double fieldHeight = static_cast<double>(Field.Height);
  if (HoverBoxTop + height + 800 > fieldHeight) HoverBoxTop = fieldHeight - height - 140;
  if (Field.Vertical && HoverBoxTop + height + 800 > Height) HoverBoxTop = Height - height - 840;
  if (HoverBoxLeft + width > static_cast<double>(Field.Width)) HoverBoxLeft = static_cast<double>(box->Left) - width;
  HoverLabelIndex = index;
  DisplayMouseOverPlayer(w_, Hover, HoverRequest{side, player, index, HoverBoxLeft, HoverBoxTop, Height, fieldHeight});
  Notify();
}

void GameForm::OlabText_MouseMove(int index) {
  if (index < 1 || index > 11 || SpecialTeamsFrame.Visible) return;
  const PlayState& p = w_.play;
  if (p.OffenseSide != 1 && p.OffenseSide != 2) return;
  const int player = w_.sides[p.OffenseSide].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][index];
  ShowHoverCard("olab", index, p.OffenseSide, player, true);
}

void GameForm::DlabText_MouseMove(int index) {
  if (index < 1 || index > 11 || SpecialTeamsFrame.Visible) return;
  if (SpecialCommand[1].Caption == "Continue With Extra Point") return;
  const PlayState& p = w_.play;
  if (p.DefenseSide != 1 && p.DefenseSide != 2) return;
  const int player = w_.sides[p.DefenseSide].DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][index];
  ShowHoverCard("dlab", index, p.DefenseSide, player, false);
}

void GameForm::FieldPicture_MouseMove() {
  if (MouseOverBoxPicture.Visible) HideMouseOverBoxPicture();  // the box-score hover panel
  if (!Hover.PlayerPictureBox.Visible && !Hover.MouseOverUsageWarningLabel.Visible) return;
  Hover.PlayerPictureBox.Visible = false;
  Hover.MouseOverUsageWarningLabel.Visible = false;
  Notify();
}

void GameForm::DisplayFieldPlayers() {
  if (!Loaded || FieldPicture.Width <= 0 || FieldPicture.Height <= 0) return;
  const LongCode s = w_.game.GameSituation;
  // A return's second decision places no boxes: the field keeps what it shows (the kick's
  // players), where emptying it left a blank field, expanded for the kick's video, over the
  // decision.
  if (w_.game.SkipGameDisplay != "Y" && (s == "KICKRETURN-2" || s == "PUNTRETURN-2")) return;
  // While the play's lines tell of a player hurt on it, his box stays where the play left it
  // (it blinks and walks off there) until the next play's reset clears the marks.
  const NarrationState& n = w_.narration;
  if (w_.game.SkipGameDisplay != "Y") {
    for (int line = 1; line <= std::min(n.PbpLineCount, 49); ++line) {
      if (n.PbpHurtSlot[line] != 0) return;
    }
  }
  // No players stand on the field before the opening kickoff.
  if (w_.game.SkipGameDisplay == "Y" || InPreGame(s) || s.empty()) {
    Field = FieldScene{};
    Field.Width = std::lround(FieldPicture.Width);
    Field.Height = std::lround(FieldPicture.Height);
    Field.Vertical = w_.program.BBsetup.FieldLayout != 0;
    for (int k = 1; k <= 6; ++k) Skill.SkillImage[k].Visible = false;  // skill-player pictures
    AddFieldPictures(w_, Field, std::lround(Height));
    Notify();
    return;
  }
  Field = ComputeFieldScene(w_, CurrentFieldFrame(), &Field);
  Offense.ShowSpecialFormationsList();
  AddFieldPictures(w_, Field, std::lround(Height));
  SizeBoxesByWeight(w_, Field);
  SetBoxCaptionFonts(w_, Field, std::lround(Height));
  DisplaySkillPlayerImages();  // skill-player pictures
  Notify();
}

// --- Skill-player pictures and the teams' uniform pictures ---
void GameForm::DisplaySkillPlayerImages() {
  if (w_.display.HiddenUniformsShown == 0 && w_.game.SkipGameDisplay != "Y") DisplayHiddenGameUniforms(w_, Uniforms);
  tf::DisplaySkillPlayerImages(w_, Field, Uniforms, Width, Skill);
}

void GameForm::DisplayScoreboard() {
  if (!Loaded || w_.screen.PlatoonRefreshActive == 1) return;
  RepairScoreboardLogos(w_);
  Scoreboard = tf::DisplayScoreboard(w_, CurrentScoreboardFrame());
  Caption = Scoreboard.WindowCaption;
}

void GameForm::ShowNarrationLine(int line) {
  const NarrationState& n = w_.narration;
  if (line < 1 || line > 49 || line > 50) return;
  PbpLine& shown = PbpLabel[line];
  const int location = w_.program.BBsetup.PbpLocation;  // 0 the box, 1 over the play calls, 2 both
  const std::string trimmed = Trim(n.PlayTextLines[line]);
  if (location != 0) CoverLines.push_back("  " + trimmed);
  // Shown over the play calls only, the box keeps its labels empty.
  shown.Text = location != 1 ? " " + n.PlayTextLines[line] : std::string();
  // The play-by-play history panel: a reviewed play's lines are the ones kept with it.
  if (n.ReviewingPastPlay == "Y" && n.ReviewPlayNumber >= 1 && n.ReviewPlayNumber <= kMaxPlayCount) {
    shown.Text = n.PlayTextHistory[static_cast<int>(n.ReviewPlayNumber)][line];
  }
  if (line == 1) RefreshAnalysisPanel();  // the panels of the play now shown
  const LabelColors colors = NarrationLineColors(w_, line);
  shown.Fore = colors.Fore;
  shown.Back = colors.Back;
  // The markers of this line: where the flag flew, the audible, the first down, the fumble and
  // the touchdown (none for a reviewed play, nor on a panel whose lines go over the calls).
  for (const std::string& caption : NarrationLineMarkers(w_, line)) {
    PbpMarker& marker = caption == "X"    ? FlagLabel
                        : caption == "?"  ? AudibleLabel
                        : caption == "Fd" ? FirstDownLabel
                        : caption == "F"  ? FumbleLabel
                                          : TdLabel;
    marker.Label.Visible = true;
    marker.Line = line;
  }
  Notify();
}

// The text and a blank, white on black.
void GameForm::ShowNarrationNotice(int line, const std::string& text) {
  if (line < 1 || line > 49) return;
  PbpLabel[line] = {text + " ", kWhite, kBlack};
  Notify();
}

void GameForm::ShowPlayLines() {
  const int count = std::min(w_.narration.PbpLineCount, 49);
  for (int line = 1; line <= count; ++line) ShowNarrationLine(line);
}

void GameForm::LayoutPbpLines() {
  PbpFontSize = PbpLineFontSize(w_, Height);
  PbpFontBold = w_.program.BBsetup.PbpFontBold != 0;
  PbpBoxBack = PbpBoxColors(w_).Back;
}

void GameForm::ClearNarrationLines() {
  for (int i = 0; i <= 50; ++i) PbpLabel[i] = {};
  CoverLines.clear();
  LayoutPbpLines();
  HidePbpMarkers();
  Notify();
}

void GameForm::HideNarrationMarkers() {
  HidePbpMarkers();
  Notify();
}

void GameForm::SetFbPlayCallingBox() {
  const LongCode s = w_.game.GameSituation;
  OffenseFrame.Visible = false;
  DefenseFrame.Visible = false;
  Defense.DefenseFrame.Visible = false;  // the defensive play-calling panel
  Defense.MatchupPicture.Visible = false;
  ClockRunningLabel.Visible = ClockRunningTimeoutCommand.Visible = false;  // the offensive panel's clock
  PlaceReplayCommand();
  if (!InPreGame(s)) SpecialTeamsFrame.Visible = false;
  if (s == "GAMEDONE" || w_.game.GameOverFlag == "Y") {
    Notify();
    return;
  }
  // The timeout windows: a person's defence is asked whether it calls time, then the offence calls.
  if (s == "DEFENSE-TIME-OPTION") {
    RunGame([this] {
      PlayCallingBoxDefenseTimeOption(w_);
      SetPlayBox(w_);
    });
    return;
  }
  // Offensive play-calling panel: a person's offence calls here, and may change its call at
  // the line in the audible window.
  const bool humanOffense = w_.sides[std::clamp(w_.play.OffenseSide, 1, 2)].SideCoachType == "H" &&
                            w_.game.ComputerBothOffenses != "Y";
  if ((s == "OFFENSE" || s == "EXTRAPOINTOFFENSE") && humanOffense) {
    LayoutOffensivePanel(ScreenWidthPixels, ScreenHeightPixels);
    Offense.ShowOffensivePlayCallingBox();
    ShowOffenseClockLabel(w_, ClockRunningLabel, ClockRunningTimeoutCommand, Offense.OffenseTimeoutCommand.Enabled);
    PlaceReplayCommand();
    OffenseFrame.Visible = true;
    Notify();
    return;
  }
  // Over the internet the audible is the offence's machine's; the other waits under the cover.
  if (s == "OFFENSE-AUDIBLE" && humanOffense && IsInternetGame(w_) && !CoachesTheOffenceOverTheInternet()) {
    ShowCoverPanel(std::string(kOpponentCalling));
    return;
  }
  if (s == "OFFENSE-AUDIBLE" && humanOffense) {
    Audible.RunGame = [this](const std::function<void()>& step) { RunGame(step); };
    Audible.TeamImage = Scoreboard.TeamImage[std::clamp(w_.play.OffenseSide, 1, 2)];
    Audible.Form_Activate();
    if (RunAudible) {
      RunAudible(Audible);
      ActivateAgain();
    }
    if (Audible.Visible) Audible.AudibleContinueCommandClicked();
    return;
  }
  // --- end of the offensive play-calling panel ---
  // Defensive play-calling panel: a person's defence calls the play on it.
  if ((s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") && !IsComputerDefense(w_)) {
    ShowDefensePanel();
    return;
  }
  if (s == "OFFENSE" || s == "EXTRAPOINTOFFENSE" || s == "DEFENSE" || s == "EXTRAPOINTDEFENSE" ||
      s == "OFFENSE-AUDIBLE") {
    // The play-calling panels of a human side come with the coaching windows; a watched game
    // hands both sides to the computer again with Continue.
    Notify();
    return;
  }
  const PlayState& p = w_.play;
  const int named = (s == "KICKOFF" || s == "PUNTRETURN" || s == "PUNTRETURN-2" || s == "FIELDGOALRETURN")
                        ? p.DefenseSide
                        : p.OffenseSide;
  Control& label = SpecialTeamPlayCallLabel;
  label.Caption = SideCity(std::clamp(named, 1, 2)) + " Special Teams";
  // The punt return's second decision names the kicking side by its abbreviation and the line
  // the punt's narration stopped at.
  const int lines = w_.narration.PbpLineCount;
  if (s == "PUNTRETURN-2" && lines > 3 && lines - 1 <= kNarrationLines) {
    label.Caption = SideAbbreviation(w_, std::clamp(named, 1, 2)) + " (" + Trim(w_.narration.PlayTextLines[lines - 1]) + ")";
  }
  if (s == "GAMESTART-1" || s == "GAMESTART-2") {
    const int side = s.Text().back() - '0';
    w_.scratch.LoopSide = side;
    w_.scratch.TeamNumber = w_.sides[side].SideTeamNumber;
    // Counted here, on each machine for its own side: an internet client's copy of the game
    // was never counted (its box read "0 Players").
    CountActivePlayers(w_);
    label.Caption = fmt::format("{}: {} Players (Max {})", SideCity(side), w_.sides[side].ActiveCount,
                                w_.league.ActiveRosterLimit);
  }
  if (s == "COINTOSS") {
    label.Caption = "Coin Toss";
    label.ForeColor = kWhite;
    label.BackColor = kBlack;
  } else {
    const int side = s.StartsWith("GAMESTART") ? s.Text().back() - '0' : std::clamp(named, 1, 2);
    const TeamMiscRecord& misc = w_.league.TeamMisc[std::clamp(w_.sides[side].SideTeamNumber, 1,
                                                                static_cast<int>(kTransferSlot))];
    label.ForeColor = misc.HomeForeColor.Get();
    label.BackColor = misc.HomeBackColor.Get();
  }
  // The buttons the controller offers for this phase: a button it hid keeps the caption of an
  // earlier phase (the punt return's six after its second decision's four), which must not
  // show. The field-goal return's "Timeout" is captioned without a mark of its own.
  const GameScreenState& screen = w_.screen;
  for (int i = 1; i <= 7; ++i) {
    SpecialCommand[i].Caption = screen.SpecialCommandCaptions[i];
    SpecialCommand[i].Visible = screen.SpecialCommandVisible[i] != 0 ||
                                (i == 7 && s == "FIELDGOALRETURN" && !screen.SpecialCommandCaptions[i].empty());
    SpecialCommand[i].FontBold = false;
  }
  if (s == "GAMESTART-1" || s == "GAMESTART-2") {
    const char* captions[3] = {"Adjust Roster", "Computer Set Roster", "Ready!"};
    for (int i = 1; i <= 7; ++i) {
      SpecialCommand[i].Caption = i <= 3 ? captions[i - 1] : "";
      SpecialCommand[i].Visible = i <= 3;
    }
  }
  if (s == "COINTOSS") {
    for (int i = 1; i <= 7; ++i) SpecialCommand[i].Visible = i == 1;
    SpecialCommand[1].Caption = "Coin Toss";
    SpecialCommand[1].FontBold = true;
  }
  ShowSpecialTeamsLines(s);
  PlaceSpecialTeamsFrame();
  SpecialTeamsFrame.Visible = true;
  // In an internet game both machines open the box; the one whose turn it is not keeps it
  // hidden behind the waiting cover (the opponent's punt return is not the host's to call).
  if (IsInternetGame(w_)) {
    w_.services.Peer->ShowInternetTurnStatus(w_);
    if (w_.net.InternetMyTurn == 0) SpecialTeamsFrame.Visible = false;
  }
  Notify();
  WarnOfFakePunter();
}

// Two people coaching: the receiving side is warned of a punter with no punts in his real
// season (the kicking side may run a fake).
void GameForm::WarnOfFakePunter() {
  if (w_.game.GameSituation != "PUNTRETURN" || !Visible) return;
  if (w_.sides[1].SideCoachType != "H" || w_.sides[2].SideCoachType != "H") return;
  const Side& team = w_.sides[std::clamp(w_.play.OffenseSide, 1, 2)];
  const int punter = team.Punter;
  if (punter < 1 || punter > kSideSlots || team.StatLines[1][punter].Punts != 0) return;
  w_.services.Prompt->Ask(team.PlayerFirstName[punter] + " " + team.PlayerLastName[punter] + " may be a fake punter!",
                          "Warning: Possible Fake Punter!", MsgButtons::Ok, MsgIcon::Critical);
}

void GameForm::SpecialCommand_Click(int index) {
  if (index < 1 || index > 7) return;
  // The computer's extra point waits inside the play for the defending person's click: the
  // click only lets it go on.
  std::string& first = w_.screen.SpecialCommandCaptions[1];
  if (first == "Continue With Extra Point") {
    if (index == 1) {
      first.clear();
      SpecialCommand[1].Caption.clear();
      SpecialTeamsFrame.Visible = false;
      Notify();
    }
    return;
  }
  const LongCode s = w_.game.GameSituation;
  if (s.StartsWith("KICK")) w_.game.AnthemPlayed = 1;
  if (PlayRunning() || Hourglass || w_.narration.PlayShowBusy == 1) return;
  // Only a button of the panel the person sees, while it offers its calls.
  if (SpecialCommand[1].Caption.empty() || !SpecialTeamsFrame.Visible) return;
  if (index == 7) {
    // The timeout keeps the panel and asks nothing about the return man.
    w_.game.DefensiveCall = "TIME-DEFENSE";
  } else {
    GameState& g = w_.game;
    // The anthem stops with the opening kick's first call.
    if (g.SkipGameDisplay != "Y" && w_.play.Quarter == 1 && g.QuarterSecondsLeft == 900 &&
        w_.program.BBsetup.NationalAnthem != 0) {
      w_.services.Sound->Stop(SoundPlayer::Action);
    }
    // A return man with no returns in his real season is asked about first.
    if (!ReturnManConfirmed()) return;
    // The internet client calls nothing at the opening before it has seen the coin toss.
    if (IsInternetClient(w_) && w_.play.Quarter == 1 && g.QuarterSecondsLeft == 900 && w_.screen.CoinTossShown == 0 &&
        !s.StartsWith("GAMESTART")) {
      return;
    }
    w_.services.Sound->Stop(SoundPlayer::Crowd);
    if (!s.StartsWith("GAMESTART")) SpecialTeamsFrame.Visible = false;
    g.SpecialTeamsChoice = index;
  }
  FbPlayCallingBoxCommand();
}

// The punt return with a return man who has neither punt returns nor fair catches in his real
// season, or the kick return with a deep man who has no kick returns, asks whether he stays.
bool GameForm::ReturnManConfirmed() {
  const LongCode s = w_.game.GameSituation;
  const bool punt = s == "PUNTRETURN";
  if (!punt && s != "KICKRETURN") return true;
  const int side = std::clamp(punt ? w_.play.DefenseSide : w_.play.OffenseSide, 1, 2);
  const Side& team = w_.sides[side];
  const int man = punt ? team.PuntReturner1 : team.KickReturners[1];
  if (man < 1 || man > kSideSlots) return true;
  const StatLine& real = team.StatLines[1][man];
  if (punt ? real.PuntReturns != 0 || real.FairCatches != 0 : real.KickReturns != 0) return true;
  const std::string name = team.PlayerFirstName[man] + " " + team.PlayerLastName[man];
  const std::string text = name + (punt ? " is listed as your return man! Continue?" : " is listed as your deep return man! Continue?");
  const std::string title = punt ? "Valid Punt Returner?" : "Valid Kick Returner?";
  w_.scratch.MsgAnswer = w_.services.Prompt->Ask(text, title, MsgButtons::YesNo, MsgIcon::None);
  return w_.scratch.MsgAnswer == MsgYes;
}

// Defensive play-calling panel: filled for the coming play; an accepted call runs the play
// inside the window's procedures, as the other panels' calls do.
void GameForm::ShowDefensePanel() {
  Defense.HandOn = [this] {
    w_.screen.PlayClockShown = "N";
    RunGame([this] { DispatchCalledPlay(w_); });
  };
  Defense.Changed = [this] {
    DefenseFrame.Visible = Defense.DefenseFrame.Visible && !CoachesTheOffenceOverTheInternet();
    Notify();
  };
  Defense.Hourglass = Hourglass;
  Defense.ShowDefensivePlayCallingBox();
  // The play-by-play panel's clock label shows for the defence's call as for the offence's; its
  // timeout button only while the offence's timeout button is usable.
  ShowOffenseClockLabel(w_, ClockRunningLabel, ClockRunningTimeoutCommand, Offense.OffenseTimeoutCommand.Enabled);
  if (!Offense.OffenseTimeoutCommand.Enabled) ClockRunningTimeoutCommand.Visible = false;
  PlaceReplayCommand();
  DefenseFrame.Visible = Defense.DefenseFrame.Visible;
  // The machine that coaches the offence in an internet game fills the panel (the defence's
  // formation is set up the same on both) but does not show it.
  if (CoachesTheOffenceOverTheInternet()) DefenseFrame.Visible = false;
  Notify();
}

bool GameForm::CoachesTheOffenceOverTheInternet() const {
  return IsInternetGame(w_) && MachineSide(w_) == w_.play.OffenseSide;
}

void GameForm::FbPlayCallingBoxCommand() {
  if (Hourglass) return;
  // Over the internet only the machine whose turn it is calls, and the host only once the
  // client has the game.
  if (IsInternetGame(w_)) {
    w_.services.Peer->ShowInternetTurnStatus(w_);
    if (w_.net.InternetMyTurn == 0) return;
    if (w_.net.InternetHosting == "Y" && w_.net.InternetGameReady == 0) return;
  }
  GameState& g = w_.game;
  const LongCode s = g.GameSituation;
  const int choice = g.SpecialTeamsChoice;
  const std::string caption = choice >= 1 && choice <= 7 ? SpecialCommand[choice].Caption : std::string();
  if (s == "GAMESTART-1" || s == "GAMESTART-2") {
    if (caption == "Adjust Roster" || caption == "Computer Set Roster") {
      SetRosterBeforeKickoff(s.Text().back() - '0', caption == "Computer Set Roster");
      return;
    }
    if (caption != "Ready!") return;
    if (!GameDayRosterReady(s.Text().back() - '0')) return;
    // The internet client's confirmation goes to the host with its lineups; the host's next
    // play box says what comes.
    if (w_.net.InternetClientConnected == "Y") {
      w_.services.Peer->SendInternetLineup(w_);
      w_.services.Peer->SendMessage(w_, "CLIENT-ROSTER-READY", "");
      g.GameSituation.clear();
      SpecialTeamsFrame.Visible = false;
      Notify();
      return;
    }
    if (s == "GAMESTART-1") {
      g.GameSituation = "GAMESTART-2";
      w_.play.OffenseSide = 2;
      w_.play.DefenseSide = 1;
    } else {
      g.GameSituation = "COINTOSS";
    }
    RunGame([this] {
      w_.game.SpectatorStepTaken = "N";
      SetPlayBox(w_);
    });
    return;
  }
  if (s == "COINTOSS") {
    SpecialTeamsFrame.Visible = false;
    // The toss's button goes with the toss: a later special-teams box that sets no buttons of
    // its own (a computer's kickoff after its field goal) must not offer it again.
    w_.screen.SpecialCommandCaptions[1].clear();
    RunGame([this] {
      w_.game.SpectatorStepTaken = "N";
      DispatchCalledPlay(w_);
    });
    DisplayFieldPlayers();
    // A person's game goes on to the kickoff's boxes at once; a watched game waits for its
    // spectator's Continue.
    if (!IsSpectatorGame(w_)) RunGame([this] { SetPlayBox(w_); });
    return;
  }
  // The client's call is on its way: its light turns red until the host's next box.
  if (IsInternetClient(w_)) w_.net.MessageShapeColor = kStatusRed;
  // Over the internet the last play's flag goes with the call.
  if (IsInternetGame(w_)) FlagLabel.Label.Visible = false;
  PlayClockLabel.Visible = false;
  RunGame([this] { DispatchCalledPlay(w_); });
}

// Ready! at a roster step: the side's actives counted; no game is played without one, and over
// the limit the person is asked when the rules enforce it. The internet client knows no game
// kind of its own (the hand-over carries none): the host's rules, in its play box, decide.
bool GameForm::GameDayRosterReady(int side) {
  w_.scratch.LoopSide = side;
  CountActivePlayers(w_);
  const int active = w_.sides[side].ActiveCount;
  if (active == 0) {
    w_.services.Prompt->Ask("There are no active players on the roster!", "No Active Players!", MsgButtons::Ok,
                            MsgIcon::Exclamation);
    return false;
  }
  const bool enforced = w_.league.LeagueRules.EnforceRosterLimit != 0 && (IsInternetClient(w_) || w_.game.GameKind != "E");
  return !enforced || active <= w_.league.ActiveRosterLimit ||
         w_.services.Prompt->Ask("Over The Roster Limit! Allow?", "Over The Roster Limit!", MsgButtons::YesNo,
                                 MsgIcon::None) == MsgYes;
}

// The roster steps before the kickoff: the person adjusts the side's game-day roster in the
// roster window, or lets the computer's general manager set it; the side's lineups are filled
// again from the roster, the field drawn again and the step's label counts the actives anew.
// The computer's choice is told with the label's text. The step stays where it was.
void GameForm::SetRosterBeforeKickoff(int side, bool byComputer) {
  World& w = w_;
  WindowRegistry& windows = w.services.Windows;
  if (!byComputer && !windows.Has(FormId::ROSTERFORM)) {
    w.services.Prompt->Beep();
    return;
  }
  w.scratch.LoopSide = side;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  if (byComputer) {
    SetGameDayActives(w);
  } else {
    w.screen.RosterWindowOpen = 1;
    windows.Open(w, FormId::ROSTERFORM);
    w.screen.RosterWindowOpen = 0;
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  }
  LoadSideLineups(w);
  AutofillAllLineups(w);
  CountActivePlayers(w);
  DisplayFieldPlayers();
  SetFbPlayCallingBox();
  if (!byComputer) return;
  w.sides[side].PlayerListCount = w.league.ActiveRosterLimit;
  w.services.Prompt->Tell(SpecialTeamPlayCallLabel.Caption, "Roster Set!");
}

// --- Offensive play-calling panel ---------------------------------------------------------------

void GameForm::LayoutOffensivePanel(int screenWidthPixels, int screenHeightPixels) {
  OffensivePanelScreen screen;
  screen.FrameWidth = OffenseFrame.Width;
  screen.FrameHeight = OffenseFrame.Height;
  screen.W = FormWidthFactor;
  screen.H = FormHeightFactor;
  screen.ScreenWidthPixels = screenWidthPixels;
  screen.ScreenHeightPixels = screenHeightPixels;
  screen.WindowWidthTwips = Width;
  screen.WindowHeightTwips = Height;
  Offense.LayoutOffensivePanel(screen);
}

void GameForm::PuntCommand_Click() {
  if (PlayRunning() || Hourglass) return;
  Offense.PuntCommand_Click();
}

void GameForm::FgCommand_Click() {
  if (PlayRunning() || Hourglass) return;
  Offense.FgCommand_Click();
}

// --- Timers --------------------------------------------------------------------------------

void GameForm::StartTimers() {
  if (timersOn_ || w_.services.Clock == nullptr) return;
  FormClock& clock = *w_.services.Clock;
  playClockTimer_ = clock.Start(1000, [this] { Timer1_Timer(); });
  blinkTimer_ = clock.Start(500, [this] { ClockRunningTimer_Timer(); });
  spectatorTimer_ = clock.Start(1, [this] { SpectatorTimer_Timer(); });
  timersOn_ = true;
}

void GameForm::StopTimers() {
  if (!timersOn_ || w_.services.Clock == nullptr) return;
  FormClock& clock = *w_.services.Clock;
  clock.Stop(playClockTimer_);
  clock.Stop(blinkTimer_);
  clock.Stop(spectatorTimer_);
  timersOn_ = false;
  if (ambienceOn_) clock.Stop(ambienceTimer_);
  ambienceOn_ = false;
}

void GameForm::WithCrowdRandom(const std::function<void()>& step) { WithShowRandom(crowdRandom_, step); }

void GameForm::WithShowRandom(Generator& source, const std::function<void()>& step) {
  RandomSource* game = w_.program.Random;
  const int slot = w_.narration.SoundSlot;
  w_.program.Random = &source;
  try {
    step();
  } catch (...) {
    w_.program.Random = game;
    w_.narration.SoundSlot = slot;
    throw;
  }
  w_.program.Random = game;
  w_.narration.SoundSlot = slot;
}

void GameForm::AmbienceTimer_Timer() {
  const GameState& g = w_.game;
  const SetupRecord& setup = w_.program.BBsetup;
  // The crowd waits while a hover panel is up: the player's card or the box score over the field.
  if (!Visible || g.GameStarted != "Y" || g.SkipGameDisplay == "Y" || Hover.PlayerPictureBox.Visible ||
      MouseOverBoxPicture.Visible || setup.GameActionSound == 0 || g.GameInProgress != "Y" || setup.AmbientVolume == 0) {
    return;
  }
  // The crowd's intensity: level while the score is level, louder as the home side leads,
  // quieter as the visitors do, more so late in the fourth quarter.
  double f = 0.7;
  const int q = w_.play.Quarter;
  const long d = std::labs(static_cast<long>(g.Score[2]) - static_cast<long>(g.Score[1]));
  if (q > 1 && g.Score[1] != g.Score[2]) {
    const double step = g.Score[2] > g.Score[1] ? 1 + 0.005 * static_cast<double>(d) : 1 - 0.01 * static_cast<double>(d);
    if (d >= 9) f = 0.7 * step;
    if (q == 4 && d > 10) f *= step;
    if (q == 4 && g.QuarterSecondsLeft < 300 && d > 14) f *= step;
  }
  // An occasional effect: the home crowd when the visitors have the ball.
  if (w_.play.OffenseSide == 1) WithCrowdRandom([this] { PlayAmbientCrowdSound(w_); });
  SoundOut& sound = *w_.services.Sound;
  const int volume = std::clamp(static_cast<int>(f * setup.AmbientVolume), 0, 100);
  sound.SetVolume(SoundPlayer::Background0, volume);
  if (sound.StatusText(SoundPlayer::Background0).rfind("Playing", 0) != 0) {
    // The background has run out: the crowd's files are drawn again and one goes on.
    WithCrowdRandom([this] { StartCrowdAmbience(w_); });
  }
}

void GameForm::Timer1_Timer() {
  GameState& g = w_.game;
  GameScreenState& screen = w_.screen;
  if (g.GameInProgress != "Y" || g.GameOverFlag == "Y" || g.SkipGameDisplay == "Y") return;
  // The clock's own play waits to start: the clock has run out and counts no further.
  if (clockPlayPosted_) return;
  if (g.TimeoutCalled[1] == 1 || g.TimeoutCalled[2] == 1) {
    screen.PlayClockLabelVisible = 0;
    PlayClockLabel.Visible = false;
    Notify();
    return;
  }
  // Over the internet, a league without the play clock shows none.
  if (IsInternetGame(w_) && w_.league.LeagueRules.InternetPlayClock == 0) {
    screen.PlayClockLabelVisible = 0;
    PlayClockLabel.Visible = false;
  }
  // The clock waits under the defence's timeout question, the cover and the match-up panel.
  if (questionShown_ || HidePicture.Visible || Defense.MatchupPicture.Visible || StartsWith(g.GameSituation, "KICK")) {
    Notify();
    return;
  }
  if ((!OffenseFrame.Visible && !DefenseFrame.Visible) || w_.narration.PlayShowBusy == 1) {
    screen.PlayClockLabelVisible = 0;
    PlayClockLabel.Visible = false;
    Notify();
    return;
  }
  if (screen.InjuryClockPause == 1 && w_.net.InternetHosting != "Y" && w_.play.InjuryNoClockStop != 1) {
    PlayClockLabel.Caption = " Injury ";
    PlayClockLabel.ToolTip = "Clock is paused for injury replacements.";
  } else if (g.TimeoutJustCalled == 1) {
    PlayClockLabel.Caption = " Timeout ";
    PlayClockLabel.ToolTip = "Clock is paused for timeout.";
  } else {
    PlayClockLabel.ToolTip.clear();
    if (screen.PlayClockSeconds < 0) PlayClockLabel.Caption = " :00 ";
    // It counts only on this machine's turn, and not under the penalty decision.
    const bool counts = g.GameSituation != "EXTRAPOINT" && w_.play.TouchdownFlag != "Y" && PlayClockLabel.Visible &&
                        !Dialogs.Referee.Visible && screen.PlayClockShown == "Y" &&
                        !(IsInternetGame(w_) && w_.net.InternetMyTurn == 0);
    if (counts) {
      --screen.PlayClockSeconds;
      PlayClockLabel.Caption = fmt::format(" :{:02} ", std::max(0, screen.PlayClockSeconds));
      PlayClockLabel.Visible = true;
      // The quick-substitution window closes in the play clock's last seconds.
      if (screen.QuickSubWindowOpen == 1 && screen.PlayClockSeconds < 5) QuickSub.Hide();
      if (screen.PlayClockSeconds >= 1 && screen.PlayClockSeconds <= 5) ClosePlayClockWindows(false);
      if (screen.PlayClockSeconds == 0 && g.GameSituation == "OFFENSE") {
        g.SpecialTeamsChoice = 1;
        w_.narration.PbpLineCount = 0;
        for (int line = 1; line <= kNarrationLines; ++line) w_.narration.PlayTextLines[line].clear();
        w_.play.OffensivePlayCall = "DELAY";
        w_.game.DefensiveCall = "DELAY";
        g.GameSituation = "DEFENSE";
        PostClockPlay();
      } else if (screen.PlayClockSeconds == 0 && g.GameSituation == "DEFENSE") {
        ClosePlayClockWindows(true);
        w_.game.DefensiveCall = "BASIC";
        g.SpecialTeamsChoice = 1;
        PostClockPlay();
      }
    }
  }
  screen.PlayClockCaption = PlayClockLabel.Caption;
  Notify();
}

void GameForm::ClosePlayClockWindows(bool atZeroOnDefence) {
  GameScreenState& screen = w_.screen;
  WindowRegistry& windows = w_.services.Windows;
  // A window not built, not registered or not showing is passed over; a showing one closes
  // through the closer its skin left (the close is posted there, after this tick) and reports
  // when it has gone.
  const std::weak_ptr<int> alive = alive_;
  auto close = [&](FormId form) {
    const bool asked = windows.Close(form, [this, alive] {
      if (alive.expired()) return;
      --clockClosesPending_;
      PostClockPlayWhenClosed();
    });
    if (asked) ++clockClosesPending_;
  };
  auto closeFlagged = [&](int& open, FormId form) {
    if (open != 1) return;
    close(form);
    open = 0;
  };
  if (screen.QuickSubWindowOpen == 1) QuickSub.Hide();
  closeFlagged(screen.ReportViewerOpen, FormId::STATREPORT);
  closeFlagged(screen.SetupDialogOpen, FormId::GAMESETUP);
  if (!atZeroOnDefence) {
    close(FormId::DEDizav2007);
    close(FormId::USAGEFORM);
    close(FormId::PLAYERFORM);
  }
  closeFlagged(screen.RosterWindowOpen, FormId::ROSTERFORM);
  close(FormId::FBScout);
  if (!atZeroOnDefence) close(FormId::FbTranslationEditor);
}

void GameForm::PostClockPlay() {
  clockPlayPosted_ = true;
  PostClockPlayWhenClosed();
}

void GameForm::PostClockPlayWhenClosed() {
  // A window the ticks closed may still be inside its loop (its close was posted as well): the
  // play is posted by the last close's report, once that loop has returned.
  if (!clockPlayPosted_ || clockClosesPending_ > 0) return;
  PostStep(&GameForm::RunClockPlay);
}

void GameForm::RunClockPlay() {
  clockPlayPosted_ = false;
  // A game that ended meanwhile (the window's close ends it) plays no more.
  if (w_.game.GameInProgress != "Y" || w_.game.GameOverFlag == "Y") {
    PostAskedActivation();
    return;
  }
  RunGame([this] { DispatchCalledPlay(w_); });
}

void GameForm::ClockRunningTimer_Timer() {
  const GameState& g = w_.game;
  const PlayState& p = w_.play;
  if (w_.narration.PlayShowBusy == 1 || g.GameInProgress != "Y" || g.GameOverFlag == "Y" || g.QuarterSecondsLeft <= 0 ||
      g.SkipGameDisplay == "Y" || g.ClockStopped == "Y") {
    return;
  }
  // The running clock's labels blink in a half's last two and a half minutes, on the panel that
  // shows them (they go with the panels at the next call).
  Control& label = OffenseFrame.Visible ? ClockRunningLabel : Defense.DefenseClockRunningLabel;
  if (!OffenseFrame.Visible && !DefenseFrame.Visible) return;
  if (label.BackColor != kClockRunningGreen || g.QuarterSecondsLeft > 150 || !(p.Quarter == 2 || p.Quarter >= 4)) return;
  label.Visible = !label.Visible;
  ClockRunningLabel.Visible = Defense.DefenseClockRunningLabel.Visible = label.Visible;
  if (w_.services.Clock != nullptr) {
    FormClock& clock = *w_.services.Clock;
    clock.Stop(blinkTimer_);
    blinkTimer_ = clock.Start(label.Visible ? 600 : 200, [this] { ClockRunningTimer_Timer(); });
  }
  Notify();
}

bool GameForm::SpectatorWindowOpen() const {
  const WindowRegistry& windows = w_.services.Windows;
  if (windows.ModalDepth() != 0 || Dialogs.Referee.Visible || Dialogs.Challenge.Visible) return true;
  for (FormId form : {FormId::ROSTERFORM, FormId::PLAYERFORM, FormId::STATREPORT, FormId::GAMESETUP, FormId::FBScout,
                      FormId::GAMEDONEFORM}) {
    if (windows.IsShowing(form)) return true;
  }
  return false;
}

void GameForm::SpectatorTimer_Timer() {
  GameState& g = w_.game;
  if (!SpectatorPicture.Visible || !BothComputer(w_) || g.GameStarted != "Y" || g.GameInProgress != "Y") return;
  // The watched game waits while a window opened over it shows.
  if (SpectatorWindowOpen()) return;
  if (w_.net.InternetHosting == "Y" || w_.net.InternetClientConnected == "Y") return;
  if (Trim(w_.program.BBsetup.CompVsCompSpeed.Get()) == "INSTANT") return;
  if (SpectatorPauseCommand.Caption == "Continue") return;
  if (InPreGame(g.GameSituation)) return;  // the spectator presses through the pre-game steps
  // A tick that comes while a play's wait runs is skipped; the next one plays on.
  if (PlayRunning()) {
    ++SkippedTicks;
    return;
  }
  // At the game's end the panel goes; the tick still runs the controller, which ends the game.
  if (g.GameOverFlag == "Y") SpectatorPicture.Visible = false;
  SpectatorPauseCommand.Caption = "Pause";
  RunGame([this] {
    w_.game.SpectatorStepTaken = "N";
    SetPlayBox(w_);
  });
  if (w_.game.GameSituation == "GAMEDONE" || w_.game.GameInProgress != "Y") {
    SpectatorPicture.Visible = false;
    StopTimers();
    Notify();
  }
}

void GameForm::SpectatorPauseCommand_Click() {
  const LongCode s = w_.game.GameSituation;
  if (s == "EXTRAPOINT" || s == "EXTRAPOINTOFFENSE" || s == "EXTRAPOINTDEFENSE") return;
  if (SpectatorPauseCommand.Caption == "Pause") {
    w_.game.SpectatorStepTaken = "Y";
    w_.sides[1].SideCoachType = "H";
    w_.sides[2].SideCoachType = "H";
    SpectatorPauseCommand.Caption = "Continue";
    Notify();
    // The person calls the next play: a play being shown opens his box at its end; between two
    // plays, when the controller is waiting for the spectator's tick, it opens it now.
    const GameState& g = w_.game;
    if (PlayRunning() || InPreGame(s) || g.GameInProgress != "Y" || g.GameOverFlag == "Y") return;
    const Generator::State entry = w_.program.RandomGenerator.GetState();
    RunGame([this] { SetPlayBox(w_); });
    pausedBoxEntry_ = entry;
    return;
  }
  w_.sides[1].SideCoachType = "C";
  w_.sides[2].SideCoachType = "C";
  SpectatorPauseCommand.Caption = "Pause";
  // The box Pause opened between two plays still stands uncalled: the game goes on from where
  // the spectator's tick would have taken it, as if it had not been paused (the box's lists
  // drew for their estimates).
  const GameState& g = w_.game;
  Generator::State standing{};
  for (int i = 0; i < 4; ++i) standing[i] = g.BoxRandomState[i];
  if (pausedBoxEntry_ && g.BoxRandomStateSet == 1 && standing == *pausedBoxEntry_) {
    w_.program.RandomGenerator.SetState(*pausedBoxEntry_);
  }
  pausedBoxEntry_.reset();
  Notify();
  // While a play still runs, the next tick of the spectator timer goes on from its end.
  if (PlayRunning() || InPreGame(s)) return;
  RunGame([this] {
    w_.game.SpectatorStepTaken = "N";
    SetPlayBox(w_);
  });
}

void GameForm::ScheduledGameStep() {
  GameState& g = w_.game;
  if (IsInternetGame(w_) || g.ScheduledGame != "Y") return;
  const int before = g.AutoStepCounter;
  g.AutoStepCounter += 10;
  if (before != 90) return;
  g.AutoStepFired = "Y";
  RunGame([this] { SetPlayBox(w_); });
}

void GameForm::MainMenuGameFormShow(int) {
  CheckValidGameMenuChoice();
  if (w_.screen.MenuChoiceValid != 1) w_.services.Prompt->Beep();
}

void GameForm::ZoomMenu_Click(int index) {
  GameState& g = w_.game;
  g.ZoomTarget = index >= 1 && index <= 13 ? kZoom[index].Target : "N";
  const long left = GameSecondsLeft(w_);
  w_.coach.GameSecondsLeft = left;
  if (g.ZoomTarget != "N" && left > Val(g.ZoomTarget)) {
    for (int side = 1; side <= 2; ++side) {
      g.ZoomSavedCoachType[side] = w_.sides[side].SideCoachType;
      w_.sides[side].SideCoachType = "C";
    }
    w_.scratch.LoopTeam = 0;
  }
  if (PlayRunning()) return;
  RunGame([this] { SetPlayBox(w_); });
}

bool GameForm::PlayClockGuardRefuses() const {
  if (!PlayClockLabel.Visible) return false;
  const std::string caption = Trim(PlayClockLabel.Caption);
  const std::string last = caption.size() >= 2 ? caption.substr(caption.size() - 2) : caption;
  return Val(last) < 6;
}

// --- The engine's screen ------------------------------------------------------------------

void GameWindowView::RefreshGameScreen(World&) {
  if (form_ != nullptr) form_->RefreshGameScreen();
}
void GameWindowView::DisplayFieldPlayers(World&) {
  if (form_ != nullptr) form_->DisplayFieldPlayers();
}
void GameWindowView::DisplayScoreboard(World&) {
  if (form_ != nullptr) {
    form_->DisplayScoreboard();
    form_->RefreshGameScreen();
  }
}
void GameWindowView::ShowNarrationLine(World&, int line) {
  if (form_ != nullptr) form_->ShowNarrationLine(line);
}
void GameWindowView::ShowNarrationNotice(World&, int line, const std::string& text) {
  if (form_ != nullptr) form_->ShowNarrationNotice(line, text);
}
void GameWindowView::ClearNarrationLines(World&) {
  if (form_ != nullptr) form_->ClearNarrationLines();
}
void GameWindowView::HideNarrationMarkers(World&) {
  if (form_ != nullptr) form_->HideNarrationMarkers();
}
void GameWindowView::AnimatePlay(World&) {
  if (form_ != nullptr) form_->ShowPlayLines();
}
void GameWindowView::SetFbPlayCallingBox(World&) {
  if (form_ != nullptr) form_->SetFbPlayCallingBox();
}
void GameWindowView::ShowWindow(World& w, EngineWindow window) {
  // In-game dialogs: coin toss, second-half choice, penalty, replay challenge, star player.
  if (form_ != nullptr) {
    form_->Dialogs.Referee.GameWindowWidth = form_->Width;
    if (form_->Dialogs.Show(window)) return;
  }
  // The game screen opens the window when it is not on the screen: the first game, a window
  // closed in mid-game, and the window a finished game hid (kept loaded, shown again for the
  // next game); one on the screen is left as it is.
  if (window == EngineWindow::GameScreen && (form_ == nullptr || !form_->Visible || form_->Unloaded))
    w.services.Windows.Open(w, FormId::GAMEFORM);
  // The timeout windows.
  if (window == EngineWindow::TimeoutOptions && form_ != nullptr) form_->ShowTimeoutOptions();
  if (window == EngineWindow::DefenseTimeoutQuestion && form_ != nullptr) form_->ShowDefenseTimeoutQuestion();
  // The pre-game and in-game preferences are the preferences window.
  if (window == EngineWindow::GameSetup) w.services.Windows.Open(w, FormId::GAMESETUP);
  // The game preview before the first snap.
  if (window == EngineWindow::PreGameLineups && ShowGamePreview) ShowGamePreview(w);
  // The game-over window at the game's end, over the game's last screen: the play-calling panel
  // of a call the game ended before (one the computer was asked to make) goes first.
  if (window == EngineWindow::GameOver) {
    if (form_ != nullptr && w.game.GameOverFlag == "Y") form_->SetFbPlayCallingBox();
    w.services.Windows.Open(w, FormId::GAMEDONEFORM);
  }
  // The host's choice of the side its internet opponent coaches.
  if (window == EngineWindow::InternetCall) w.services.Windows.Open(w, FormId::FBINTERNETCALL);
}
void GameWindowView::HideWindow(World& w, EngineWindow window) {
  // In-game dialogs: coin toss, second-half choice, penalty, replay challenge, star player.
  if (form_ != nullptr && form_->Dialogs.Hide(window)) return;
  // The quick-substitution window.
  if (window == EngineWindow::QuickSubstitution && form_ != nullptr) form_->QuickSub.Hide();
  if (window == EngineWindow::DefenseTimeoutQuestion && form_ != nullptr) form_->HideDefenseTimeoutQuestion();
  if (window == EngineWindow::GameScreen && form_ != nullptr) form_->HideAfterGame();
  // The report viewer, preferences and roster window the penalty decision clears away close as
  // the play clock closes them: through the closer their skins leave, posted after this call.
  if (window == EngineWindow::ReportViewer) w.services.Windows.Close(FormId::STATREPORT);
  if (window == EngineWindow::GameSetup) w.services.Windows.Close(FormId::GAMESETUP);
  if (window == EngineWindow::Roster) w.services.Windows.Close(FormId::ROSTERFORM);
}

}  // namespace tf
