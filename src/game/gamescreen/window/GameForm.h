#pragma once
// The game window's form model: the window on which a game is shown and played. It holds
// the regions of the window (scoreboard, field, play-by-play panel, information tab, the
// play-calling, special-teams and spectator panels), their twip geometry for the window's
// size, the field scene and the scoreboard, the narration lines, the play clock and the
// spectator's button, the menus, and the window's event procedures under their own names.
// The game runs inside these procedures: the activation starts it, the spectator timer plays
// one play a tick, and every wait inside a play goes through the Pacer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gamescreen/panels/AudibleDialog.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/panels/DefensePanel.h"
#include "game/gamescreen/window/AnalysisPanels.h"
#include "game/gamescreen/window/DualMonitor.h"
#include "game/gamescreen/window/FieldScene.h"
#include "game/gamescreen/window/HighlightBox.h"
#include "game/gamescreen/window/HoverBox.h"
#include "game/gamescreen/window/InGameReports.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "game/gamescreen/window/InsetGrids.h"
#include "game/gamescreen/window/QuickSubForm.h"
#include "game/gamescreen/window/Scoreboard.h"
#include "game/gamescreen/window/SkillPictures.h"
#include "game/gamescreen/window/TimeoutWindows.h"
#include "game/gamescreen/window/UsagePage.h"
#include "game/gamescreen/window/WaitPanel.h"
#include "model/EngineServices.h"
#include "model/FormControls.h"
#include "model/Windows.h"
#include "support/Bounded.h"
#include "support/Random.h"

namespace tf {

// What "Exit Game" says when the game cannot be left at that moment: a computer game is left
// once the person has taken it over with Pause, which shows only once the game has begun.
inline constexpr const char* kExitWaitsForPauseText =
    "The computer is coaching both teams. Press Pause to take the game over, then choose Exit Game.";
inline constexpr const char* kExitWaitsForContinueText =
    "The computer is coaching both teams. Press Continue to start the play, then Pause to take the game over, "
    "then choose Exit Game.";
inline constexpr const char* kExitWaitsForTheKickoffText =
    "The computer is coaching both teams. Press Ready! and then Coin Toss to start the game, Continue to start "
    "the play, then Pause to take the game over, then choose Exit Game.";
inline constexpr const char* kExitWaitsForTheSoundText =
    "The referee or the crowd is still heard. Choose Exit Game again once it has ended.";

struct World;

// One line of the play-by-play panel.
struct PbpLine {
  std::string Text;
  long Fore = kBlack;
  long Back = kNoColor;
};

// A marker the play-by-play panel shows at the right end of a narration line: where the flag
// was thrown ("X"), the audible ("?"), the first down ("Fd"), the fumble ("F"), the touchdown
// ("TD"). Line is the narration line (PbpLabel index) it stands beside.
struct PbpMarker {
  explicit PbpMarker(const char* caption, long back, long fore) {
    Label.Caption = caption;
    Label.BackColor = back;
    Label.ForeColor = fore;
    Label.FontBold = true;
    Label.Alignment = TextAlign::Center;
    Label.Visible = false;
  }
  Control Label;
  int Line = 0;
};

class GameForm {
 public:
  explicit GameForm(World& w);
  ~GameForm();
  GameForm(const GameForm&) = delete;
  GameForm& operator=(const GameForm&) = delete;

  // --- Lifecycle ----------------------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  // A modal window over this one has closed (the registry's outermost modal window, or one of
  // the game's own dialogs): the activation runs again, posted on the form clock so that it
  // never runs inside the closing window's event. It runs only while the window shows and no
  // modal window is open; asked inside the activation or a game step, it runs once that has
  // ended. A later activation restarts nothing: the game counts as started.
  void ActivateAgain();
  // How often the activation has run its steps (the guards' refusals not counted).
  long Activations = 0;
  // A close request: true lets the window close (the game is then ended and saved as told).
  bool Form_QueryUnload();
  // The window's outer size in twips changed.
  void Form_Resize(double outerWidth, double outerHeight);
  void ResizeGameForm();
  void SetupGameScreen();
  void PreGameCleanGameScreen();

  // --- What the engine asks of the screen ---------------------------------------------------
  void RefreshGameScreen();
  void DisplayFieldPlayers();
  void DisplayScoreboard();
  void ShowNarrationLine(int line);
  void ShowNarrationNotice(int line, const std::string& text);
  void ClearNarrationLines();
  void HideNarrationMarkers();
  // The box's line font and colours from the preferences and the window's height, taken anew
  // at each play's first line.
  void LayoutPbpLines();
  // Every line of the play just resolved at once: what the chalkboard would reveal while it
  // animates the play, until the animation is part of the window.
  void ShowPlayLines();
  void SetFbPlayCallingBox();
  // "Adjust Roster" (the roster window) and "Computer Set Roster" at a side's roster step.
  void SetRosterBeforeKickoff(int side, bool byComputer);
  // Ready! at a side's roster step: false (the person told or asked) when the roster may not
  // play as it stands.
  bool GameDayRosterReady(int side);
  void FbPlayCallingBoxCommand();
  void SpecialCommand_Click(int index);
  // The special-teams panel's caption, buttons and lines laid out for the window's size; the
  // lines at the buttons' right shown for the phase (a kickoff's return team, the punt
  // return's timeout).
  void LayoutSpecialTeamsPanel();
  void ShowSpecialTeamsLines(const LongCode& situation);
  // The return-man question of a punt or kick return; false when the person answers No.
  bool ReturnManConfirmed();
  // The fake-punter warning of a punt return between two people.
  void WarnOfFakePunter();

  // --- Timers, the spectator and the zoom ---------------------------------------------------
  void Timer1_Timer();
  void ClockRunningTimer_Timer();
  void SpectatorTimer_Timer();
  void AmbienceTimer_Timer();
  void SpectatorPauseCommand_Click();
  void ZoomMenu_Click(int index);
  void CheckValidGameMenuChoice();
  // Procedures of the window that nothing in the program calls: the scheduled game's step
  // (outside internet games each call counts 10; the call that finds 90 fires it and the game
  // goes on with its next box) and the main menu's check of a game-window menu choice (a
  // refused choice beeps; its argument means nothing).
  void ScheduledGameStep();
  void MainMenuGameFormShow(int ignored);
  bool PlayClockGuardRefuses() const;

  // --- Menus ------------------------------------------------------------------------------
  // Runs a menu command by its item's name; false when the guard refused it.
  bool MenuCommand(const std::string& name);
  // "Exit Game": the window's close request, at any moment; where the request would only
  // beep, a message says why the game is not left.
  void GameMenuExit_Click();
  void HorizontalVerticalSwitchMenu_Click();
  // "Ten Minute Ticker": the ticker window where the game keeps one, else a beep.
  void TenMinuteTickerMenu_Click();
  // "Scout Opponent": the scouting report of the team in LoopSide (refused in an online game).
  void ScoutTeamMenu();
  // A menu item by its name (nullptr when the window has none).
  MenuItem* FindMenuItem(const std::string& name);
  // The team menus' entries (side 1 the visitor's, 2 the home team's), by the caption of the
  // visitor menu's entry.
  void MainMenuSUB_Click(int side, int entry);
  void GameFormLineupMenu();
  void GameMenuGamePlan();
  // "Options" and "Internet", by entry 1..5 and 1..6.
  void GameMenuOptionsSUB_Click(int entry);
  void GameMenuInternetSUB_Click(int entry);
  // The preferences in the middle of a game ("Game Setup", "Game Preferences").
  void SetupCommand();
  // "Reset Display" and the Quick menu's switches.
  void ScreenResetCommand();
  void ChalkboardOnOff_Click();
  void ExpandedFieldDuringVideoMenu_Click();
  void NarratorOnOff_Click();
  void NarratorSynopsisMenu_Click();
  void RefereeAnnouncementsMenu_Click();
  void SoundEffectsMenu_Click();
  void VideoReplayMenu_Click();
  void QuickGamePreferenceMenu_Click();
  // "Help".
  void FootballManualMenu_Click();
  void StrategyGuideMenu_Click();
  void KavrelKeyMenu_Click();

  // --- The window's state -----------------------------------------------------------------
  double Width = 16800;   // outer size, twips
  double Height = 12000;
  double FormWidthFactor = 1;
  double FormHeightFactor = 1;
  std::string Caption = "Kavrel! RA Zivareda";
  bool Loaded = false;
  bool Visible = false;
  bool Unloaded = false;
  bool Hourglass = false;

  Control Picture1;           // the scoreboard strip
  Control FieldPicture;
  Control PbpPicture;
  Control InfoTab;
  Control OffenseFrame;
  Control DefenseFrame;
  Control SpecialTeamsFrame;
  Control HidePicture;
  Control HideLabel;     // the cover's caption ("Your opponent is calling a play..")
  double PbpFontSize = 8.5;  // the box's line font, in points
  bool PbpFontBold = false;
  long PbpBoxBack = kWhite;  // the box behind its lines
  std::vector<std::string> CoverLines;  // the play's lines printed on the cover, below its caption
  Control MessageShape;  // the scoreboard's internet status light (NetState holds its colour)
  Control SpectatorPicture;
  Control SpectatorPauseCommand;
  Control SpecialTeamPlayCallLabel;
  Control PlayClockLabel;
  Arr<Control, 1, 7> SpecialCommand;
  Arr<Control, 0, 3> SpecialTeamsLabel;
  Arr<PbpLine, 0, 50> PbpLabel;
  PbpMarker FlagLabel{"X", Rgb(255, 255, 0), kBlack};
  PbpMarker AudibleLabel{"?", Rgb(0, 255, 255), kBlack};
  PbpMarker FirstDownLabel{"Fd", Rgb(0, 0, 160), kWhite};
  PbpMarker FumbleLabel{"F", Rgb(255, 128, 0), kBlack};
  PbpMarker TdLabel{"TD", Rgb(192, 0, 0), kWhite};
  // Every marker hidden (a play's lines laid out anew).
  void HidePbpMarkers();
  std::vector<MenuItem> Menus;

  FieldScene Field;
  ScoreboardView Scoreboard;
  // --- The information tab's pages and grids ---
  InfoTabView Info;
  // A click on a page of the information tab: the page is remembered in the preferences.
  void InfoTab_Click(int page);
  // A click on either panel's information bar opens the scouting page ("Sct").
  void InfoBar_Click();
  // 1 while the information tab's own refresh runs: the host sends no scoreboard for it.
  int LocalRefreshOnly = 0;
  void DisplayInfoTab();
  // --- The hover card of the field's player boxes ---
  HoverBoxView Hover;
  double HoverBoxLeft = 0;
  double HoverBoxTop = 0;
  int HoverLabelIndex = 0;
  void OlabText_MouseMove(int index);
  void DlabText_MouseMove(int index);
  // The mouse over the field away from the boxes: the card goes.
  void FieldPicture_MouseMove();
  // The mouse over the play-by-play panel or its lines: the card and the box-score panel go.
  void PbpPicture_MouseMove();
  // The mouse over the window between its panels: the box-score panel goes.
  void Form_MouseMove();
  // How wide the screen's fonts make a scoreboard caption (see ScoreboardFrame::CaptionWidth).
  std::function<double(const std::string& caption, double points, bool bold)> CaptionWidth;

  // Called after every change the skin must show (a refresh, a narration line, a panel).
  std::function<void()> Changed;
  // Closes the window's skin: the game is over or a close was confirmed.
  std::function<void()> HideWindow;
  // An unloaded window's outermost step has returned: nothing of the form runs any more, and
  // the program may let the window and the form go.
  std::function<void()> StepsEnded;
  // The finished game's window leaves the screen (the controller's game-over step): the window
  // no longer shows, so the next game's launcher shows it again.
  void HideAfterGame();
  // The roster window's usage grid for the team menus' "Player Usage" report; the program
  // sets it (without it the items cannot be used).
  UsageGridSource RosterUsageGrid;
  // The menus' captions and which items can be used, at each activation.
  void RefreshMenus();

  // The launcher's note that the exhibition's teams come from two league folders.
  bool CrossFolderExhibition = false;
  // The pre-game clean of the panels runs at the first refresh of each game; the program keeps
  // the mark, which a new game's activation clears.
  void KeepPreGameCleanMark(int* mark) { preGameCleanDone_ = mark; }

  // --- Timeout windows, play-by-play history, in-game reports and the analysis panel --------
  // The timeout buttons: the offensive and defensive panels' own, and the play-by-play panel's
  // while the clock runs.
  void OffenseTimeoutCommand_Click();
  void DefenseTimeoutCommand_Click();
  void ClockRunningTimeoutCommand_Click();
  // Shows a timeout window modally until it hides; the skin sets these. Without one (the form
  // tests that do not answer) the options are cancelled and the question answered "No".
  std::function<void(TimeoutOptionsForm&)> RunTimeoutOptions;
  std::function<void(DefenseTimeoutQuestionForm&)> RunDefenseTimeoutQuestion;
  void ShowTimeoutOptions();
  void ShowDefenseTimeoutQuestion();
  // The other machine's answer closes the question standing here.
  void HideDefenseTimeoutQuestion();
  // The play-by-play panel's buttons: "<" (index 0) and "Replay" (index 1), ">", and the
  // waiting panel's choice of what it shows.
  void PreviousCommand_Click(int index);
  void NextCommand_Click();
  void RecentPBPCommand_Click(int index);
  void LayoutPlayHistoryPanel();
  // "Replay" stands 40 twips above the clock's timeout button while that is shown, else in its place.
  void PlaceReplayCommand();
  Arr<Control, 0, 1> PreviousCommand;
  Control NextCommand;
  Control ClockRunningTimeoutCommand;
  Control ClockRunningLabel;
  Arr<Control, 0, 2> RecentPBPCommand;
  // The in-game reports: the box score so far, the play-by-play list, the injuries.
  void BoxScoreReport_Click();
  void PbpReport_Click();
  void GameInjuryReport_Click();
  // The play analysis panel and the labels beside the narration, for the play being shown.
  AnalysisPanelView Analysis;
  void RefreshAnalysisPanel();
  // False while the presentation of a play holds the window (its pauses that must not be
  // interrupted): the pointer is the hourglass and the panels' buttons do nothing.
  bool WindowEnabled = true;
  void SetWindowEnabled(bool enabled);
  // The hourglass over the window and its dialogs (the engine's `GameView::ShowHourglass`), and
  // the spectator's "Pause" button taken away and given back around a play's showing.
  void SetHourglass(bool on);
  void SetSpectatorPauseEnabled(bool enabled);

  // --- In-game dialogs: coin toss, second-half choice, penalty, replay challenge, star player ---
  GameDialogHost Dialogs;
  // --- Skill-player pictures and the teams' uniform pictures ---
  SkillPictureView Skill;
  HiddenUniformView Uniforms;
  void DisplaySkillPlayerImages();
  // --- The internet wait panel, the clicks on the field, grids and scoreboard, player usage ---
  WaitPanelView Wait;
  void DisplayWaitPanel();
  // The cover over the play-calling area (HidePicture) with its caption, and its removal.
  void ShowCoverPanel(const std::string& caption);
  // The play-calling panels and the clock's timeout button hidden as a called play goes on.
  void HidePlayCallingPanels();
  // At a period's end: the offensive and defensive panels' clock-running labels hidden, red.
  void HideClockRunningLabels();
  // Before the overtime question the offence's panel stands on the window.
  void ShowOffenceFrame();
  // The hurt player of narration line `line` blinks four times (a quarter second hidden, a
  // quarter shown); the injured one walks to his sideline, a step each 50 ms.
  void MarkHurtPlayers(int line);
  SceneItem* PlayerBox(int side, int slot);  // the field box of team side `side`'s slot, or null
  void HideCoverPanel();
  // The status light in the colour the turn status gave it, painted at once.
  void PaintStatusLight();
  void CopyStatusLight();
  // The internet opponent has gone: the dialog or question waiting for his choice is the
  // person's to answer.
  void OpponentGone();
  // The hover card's photo and the grids' rows open the player card; the scoreboard's logos
  // and team names open the team's roster window; a click on a player box the substitution
  // (mouse button 1 left, 2 right); a click on the field the replay of the last play.
  void PlayerImage_Click();
  void LineupGrid_DblClick(int side, long row);
  void OutGrid_DblClick(int side, long row);
  void TeamImage_Click(int index);
  void ScoreboardLabel_Click(int index);
  void OlabText_MouseDown(int index, int button);
  void DlabText_MouseDown(int index, int button);
  void FieldImage_Click();
  void GameFormRosterMenu();
  // The information tab's "Use" page.
  UsagePageView UsePage;
  void DisplayUsagePage();
  // The grids over the field: both lineups of the coming snap and the tired players.
  InsetGridsView Insets;
  void DisplayInsetGrids();
  void InsetLineupGrid_DblClick(int grid, long row);
  // --- Offensive play-calling panel: a person's offence calls its play here ---
  OffensivePanelForm Offense;
  // The panel's kick buttons open the punt and field-goal lists in its play-list box.
  void PuntCommand_Click();
  void FgCommand_Click();
  void LayoutOffensivePanel(int screenWidthPixels, int screenHeightPixels);
  int ScreenWidthPixels = 1920;
  int ScreenHeightPixels = 1080;
  // The audible window at the line; the skin runs it modally (without one the offence keeps
  // its original call).
  AudibleForm Audible;
  std::function<void(AudibleForm&)> RunAudible;
  // --- end of the offensive play-calling panel ---
  // --- Defensive play-calling panel (a person's defence calls its plays on it) ---
  DefensePanel Defense;
  // Fills and shows the defensive panel for the coming play of a person's defence.
  void ShowDefensePanel();
  // This machine hosts or joined an internet game and coaches its offence.
  bool CoachesTheOffenceOverTheInternet() const;

  // --- The play animation: the field shows the animation's drawing steps ---
  // True from the first drawing step of a play to the end of its animation.
  bool Animating = false;
  // The steps' reference field (the planner's twips) and the last step painted.
  FieldScene AnimationStart;
  AnimationStep AnimationNow;
  void AnimationBegin(const FieldScene& start);
  void AnimationPaint(const AnimationStep& step);
  void AnimationEnd();
  // Repaints the field alone after a drawing step (the skin sets it; else Changed).
  std::function<void()> FieldChanged;
  // --- end of the play animation ---
  // --- Quick substitution, the box-score hover panel and the roster window's hint ---
  // The quick-substitution window, opened by a click on a player box of the person's side;
  // the skin shows it modally until it hides (without one it stays as its activation left it).
  QuickSubForm QuickSub;
  std::function<void(QuickSubForm&)> RunQuickSub;
  // The whole box score so far in a large panel over the window, while the mouse rests on the
  // scoreboard's clock (label 3): its place and its lines, 100 characters each.
  Control MouseOverBoxPicture;
  std::vector<std::string> BoxScoreHoverLines;
  void ScoreboardLabel_MouseMove(int index);
  void MouseOverBoxScore();
  void HideMouseOverBoxPicture();
  // --- end of quick substitution ---
  // --- The highlight box on the information tab's first page, picked at each refresh ---
  HighlightBoxView Highlight;
  void ShowHighlightFact();
  // The second-monitor window, shown and filled at each refresh while the preference is on.
  DualMonitorForm DualMonitor;
  void ShowDualMonitor();
  // The field as wide as the window for the play's animation, and the layout put back (the
  // flags and the layout preference are set by ExpandFieldForVideo, ExpandedField.h).
  void PaintExpandedField();
  void PlaceSpecialTeamsFrame();
  void PaintRestoredField();

  // Whether a play runs inside one of this window's procedures just now, or the play clock's
  // play waits to start (posted by its tick).
  bool PlayRunning() const { return running_ > 0 || clockPlayPosted_; }
  // Ticks of the spectator timer skipped because a play was still running.
  long SkippedTicks = 0;

 private:
  // --- The clicks' guards and the windows they open ---
  bool TurnGuardRefuses();
  bool SpectatorGuardRefuses() const;
  // A window over the watched game that holds its spectator's ticks (a modal window, the
  // penalty and challenge dialogs, the roster, player, report, preferences, scouting and
  // game-over windows).
  bool SpectatorWindowOpen() const;
  bool TempoRuleRefuses();
  bool TempoRefusesUnmeasured();
  void OpenGamePlayerCard(int side, int player);
  void OpenRosterFromScoreboard(int side);
  void OpenSubstitutionWindow(int side);
  void QuickSubstitution(int side);
  void SendLineupToOpponent();
  // This machine's person leaves the internet session from the game window (its Disconnect,
  // or the game left in mid-game): the opponent hears the chat's notice, the connection closes
  // once it has gone, the person is told what follows, and no session is on here.
  void LeaveTheSession();
  // --- The hover card of the field's player boxes ---
  void ShowHoverCard(const char* kind, int index, int side, int player, bool offence);
  void StartTimers();
  void StopTimers();
  void RunGame(const std::function<void()>& step);
  // Runs the step once the current event has returned (at once with no clock); a step of a
  // window gone or closed does not run.
  void PostStep(void (GameForm::*step)());
  // --- The activation ---
  void ActivationSteps();
  void RunActivationAgain();
  // An activation asked while one could not run (inside the activation or a game step) is
  // posted once that has ended.
  void PostAskedActivation();
  bool activating_ = false;
  bool activationAsked_ = false;
  // --- The play clock's last seconds ---
  // Closes the windows opened from the game window that are showing; at zero on defence only
  // those its flags mark and the scouting report.
  void ClosePlayClockWindows(bool atZeroOnDefence);
  // The play clock's play at zero, posted once the tick has returned and every window it
  // closed has reported its close.
  void PostClockPlay();
  void PostClockPlayWhenClosed();
  void RunClockPlay();
  // Runs a sound step of the crowd on the crowd's own random source.
  void WithCrowdRandom(const std::function<void()>& step);
  // Runs a step that draws for show alone on the given source instead of the game's.
  void WithShowRandom(Generator& source, const std::function<void()>& step);
  void Notify();
  void BuildMenus();
  FieldFrame CurrentFieldFrame() const;
  ScoreboardFrame CurrentScoreboardFrame() const;
  std::string SideCity(int side) const;

  World& w_;
  int running_ = 0;
  // The play clock's play is due and not yet started; the closes its ticks asked that have
  // not been reported yet.
  bool clockPlayPosted_ = false;
  int clockClosesPending_ = 0;
  // Lives as long as the window: a posted play of a window gone does not run.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int ownPreGameClean_ = 0;
  int* preGameCleanDone_ = &ownPreGameClean_;
  // The game the window last showed (GameState::GameIdentity); another one is a new game.
  std::uint64_t shownGame_ = 0;
  void NoteShownGame();
  FormClock::TimerId playClockTimer_ = 0;
  FormClock::TimerId blinkTimer_ = 0;
  FormClock::TimerId spectatorTimer_ = 0;
  FormClock::TimerId ambienceTimer_ = 0;
  // The crowd's sounds are drawn from a source of their own: its timer runs on the wall clock,
  // so its draws in the game's source would make no two showings of a seed the same game.
  Generator crowdRandom_;
  bool ambienceOn_ = false;
  // The highlight box picks its fact from a source of its own: the headless game has no box,
  // so its draws in the game's source would make a watched game another game.
  Generator highlightRandom_;
  bool timersOn_ = false;
  // The random source as it stood when Pause opened the person's box between two plays.
  std::optional<Generator::State> pausedBoxEntry_;
  // The timeout windows and the history panel: the question is not shown twice at once.
  bool questionShown_ = false;
  DefenseTimeoutQuestionForm* openQuestion_ = nullptr;  // while the question stands
  void ShowHistoryPlay(int lastLabel);
  // The play animation's painter while the window is open.
  std::unique_ptr<AnimationCanvas> animationCanvas_;
};

// The play animation's painter over a game window's field.
std::unique_ptr<AnimationCanvas> MakeFieldAnimationCanvas(GameForm& form);

// The game screen of the engine, shown on the game window while one is open: every call goes
// to the open window's form; with none open it shows nothing, as the headless screen. Opening
// the game screen opens the window through the registry.
class GameWindowView : public HeadlessGameView {
 public:
  explicit GameWindowView(World& w) : w_(w) {}
  void Attach(GameForm* form) {
    form_ = form;
    if (form != nullptr) form->KeepPreGameCleanMark(&preGameCleanDone_);
    if (form != nullptr) form->RosterUsageGrid = RosterUsageGrid;
  }
  GameForm* Form() const { return form_; }
  // Shows the game preview modally before the first snap; the program sets it.
  std::function<void(World&)> ShowGamePreview;
  // The roster window's usage grid, handed to each window attached; the program sets it.
  UsageGridSource RosterUsageGrid;

  void RefreshGameScreen(World&) override;
  void DisplayFieldPlayers(World&) override;
  void DisplayScoreboard(World&) override;
  void ShowNarrationLine(World&, int line) override;
  void ShowNarrationNotice(World&, int line, const std::string& text) override;
  void ClearNarrationLines(World&) override;
  void HideNarrationMarkers(World&) override;
  void AnimatePlay(World&) override;
  void SetFbPlayCallingBox(World&) override;
  void SetGameWindowEnabled(World&, bool enabled) override;
  void ShowHourglass(World&, bool on) override;
  void SetSpectatorPauseEnabled(World&, bool enabled) override;
  void DisplayWaitPanel(World&) override;  // the internet wait panel
  void ShowCoverPanel(World&, const std::string& caption) override;
  void HidePlayCallingPanels(World&) override;
  void PeriodEndedOnScreen(World&) override;
  void ShowOffenceFrame(World&) override;
  void MarkHurtPlayers(World&, int line) override;
  void HideCoverPanel(World&) override;
  bool CoverPanelShown(World&) override;
  void PaintStatusLight(World&) override;
  void OpponentGone(World&) override;
  void ExpandFieldForVideo(World&) override;
  void RestoreFieldAfterExpand(World&) override;
  void ShowWindow(World& w, EngineWindow window) override;
  void HideWindow(World& w, EngineWindow window) override;

 private:
  World& w_;
  GameForm* form_ = nullptr;
  int preGameCleanDone_ = 0;
};

}  // namespace tf
