#pragma once
// The Scheduled Games window as a form model: it plays the queued games of the schedule one
// after another. A game whose two coaches are the computer, at the computer-against-computer
// speed "INSTANT", is played at once inside the call that starts it; any other game goes
// through the pre-game window to the game screen and ends the run. The window's 1 ms timer
// (Timer1_Timer) starts the next queued game; the Live page's buttons steer a game paused on
// a highlight; Pause and Cancel stop the run between games.
//
// The window itself is a Qt skin over this model. Its questions go through the Prompter, the
// windows it opens and the game screen through the GameView, and the week display and the
// standings page through ScheduledGamesDisplay.
//
// The window stays open while the league's files may be cut, deleted or put back from outside:
// each command that writes into the league checks them first (data/DamagedFiles.h), is refused
// with the damaged file named, and works again once the file is back, without the window being
// closed.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "game/engine/completion/GameCompletion.h"
#include "model/FormControls.h"
#include "model/World.h"
#include "season/SavedBoxText.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr const char* kScheduledGamesCaption = "Kavrel! RA Zivareda Scheduled Games";
inline constexpr const char* kNoGamesMarkedText = "No games are marked to play";
inline constexpr const char* kAllGamesPlayedText = "All requested games have been played.";
inline constexpr const char* kPlayingBoxCaption = "***** Now Playing *****";
inline constexpr const char* kPleaseWaitText = "Please Wait..";
inline constexpr const char* kLeadersCacheFileName = "FbLeaders";
inline constexpr std::size_t kLeadersCacheRecordLength = 30000;
inline constexpr const char* kGameWindowNotAvailableText = "The game window is not available yet.";
// A save of the leaders cache that failed when the window was left: what was not saved, kept.
inline constexpr const char* kLeadersNotSavedTitle = "Leaders Not Saved!";
std::string LeadersNotSavedText(const std::string& reason);
inline constexpr long kLightGrey = 0xC0C0C0;
inline constexpr long kPlayingBoxColor = 0x99FFFF;  // RGB(255, 255, 153)
inline constexpr int kLivePage = WindowFlags::kAutoplaySkedLivePage;  // LeaderTab's "Live" page
inline constexpr int kGameBoxes = 151;              // game boxes 0..150

// The week display and the standings page the window redraws around a game.
class ScheduledGamesDisplay {
 public:
  virtual ~ScheduledGamesDisplay() = default;
  virtual void DisplaySked(World&) {}
  virtual void DisplayAutoplayStandings(World&) {}
  virtual void RefreshGrid(World&) {}
};

// The set-up every league game launch shares: the teams SideTeamNumber of side 1 (the
// visitor) and side 2 (the home team) with their lineups, then the home team's park.
void LoadGameSidesAndPark(World& w);
// The start every scheduled game's launch shares: the game in progress and not over, the
// set-up not cancelled, both sides' lineup tables and the score cleared, the schedule saved
// (its queue marks included), no zoom, no stop after the game, no coin toss or second-half
// sides yet.
void BeginScheduledGameLaunch(World& w);
// The internet call window when hosting, then the pre-game window; false when the set-up was
// cancelled there.
bool ShowPreGameWindows(World& w);

// Shows box file `number` of the league folder, a game of `visitor` at `home`, through the
// report viewer: the file's saved lines of its layout (by the game's format marker, and by
// `rule` for the current format) up to its "GAME" line. A missing file is told with
// `missingText`. False when nothing was shown.
bool ShowSavedBoxScore(World& w, int number, long formatMarker, BoxLayoutRule rule, int visitor, int home,
                       const std::string& missingText);

// Plays the loaded instant game from its reset to its end through the engine: the per-play
// reset, the quick autoplay set-up, the new game and the between-plays controller.
void PlayInstantGameThroughEngine(World& w);

// Whether game `game` of the schedule plays as an instant game (without the game screen):
// two computer coaches, not at the regular speed, and no internet game.
bool PlaysAsInstantGame(const World& w, const ScheduleGameRecord& game);

class ScheduledGamesForm {
 public:
  explicit ScheduledGamesForm(World& w);

  // Opening the window from the main window's menu: erase the loaded sides, prepare a game,
  // read the leaders cache and the schedule, show the window (its activation starts nothing).
  void LaunchAutoplay();
  // Activation: nothing is ready to start; the window opens on the earliest week with a game
  // to play, lists the teams and shows the week and the standings. An activation after a
  // modal window or report opened from here (SkipActivateOnce) changes nothing.
  void Form_Activate();

  // The 1 ms timer: starts the next queued game when the last one left it ready.
  void Timer1_Timer();
  // Starts the queued game with the smallest key, or ends the run when none is left.
  void PlayGamesSelected();
  // Plays game SkedGameIndex at once, without the game screen.
  void QuickAutoLoadAndPlay();
  // A game the league did not record (its end could not be written, a file it needs is
  // damaged, the league refuses writes): the person is told once and the run stops with the
  // game still queued and the window the person's again. Called inside the handler of `why`;
  // the run's caller finds it in RefusedGame.
  void RefuseLaunch(const IoError& why);

  // The Live page's pause countdown, once a second.
  void NowPlayingTimer_Timer();
  void ContinueCommand_Click();
  void NextPlayCommand_Click();
  void FinishGameCommand_Click();
  void BoxCommand_Click();
  void JoinGameCommand_Click();
  void ExitCommand_Click();
  void PauseCommand_Click();
  void CancelCommand_Click();
  void Form_QueryUnload();
  void Form_Unload();
  // Saves the schedule and writes the leaders cache (record 1 of FbLeaders). Each is tried
  // whatever the other does; a leaders cache that cannot be written throws a TitledError under
  // kLeadersNotSavedTitle (the cache keeps its games, and the next save writes them), a
  // schedule that cannot be saved the IoError.
  void UnloadAutoPlayStuff();

  // The command panel's run commands: each queues its games and starts a run.
  void PlayAllCommand_Click();
  void PlayWeekCommand_Click();
  void PlayThroughWeekCommand_Click();
  void SelectTeamList_Click(int index);  // index into SelectTeamList, from 0
  // Week paging: "<" and ">".
  void Command5_Click();
  void Command4_Click();
  // A game box's commands (box 0..150).
  void GamePlayCommand_Click(int box);
  void GameAutoCommand_Click(int box);
  void GameBoxCommand_Click(int box);
  void VisitorGameCoachCommand_Click(int box);
  void HomeGameCoachCommand_Click(int box);
  void DayLabel_Click(int box);
  // A click on the week grid's cell (row 0 the titles).
  void Grid_Click(int row, int column);
  // Settings of the window and its menus.
  void OpeningCheck_Click(bool checked);
  void ComputerVsComputerSubMenu_Click(int index);  // 0 "Instant", 1 "Regular - View Plays"
  void TenMinuteTickerMenu_Click();
  void GamePreferencesMenu_Click();
  void AutoskedRulesMenu_Click();
  void SetAllCoachesToComputer_Click();
  void SetAllCoachesToHuman_Click();
  void StandTab_Click(int tab);
  void LeaderTab_Click(int tab);
  // Every game box is drawn again at the next week display.
  void ClearBoxCache();
  // The game a box shows (0 when the box is past the week's games).
  long BoxGame(int box) const;

  // The Live page around a highlight pause of the hidden game (the game view forwards the
  // engine's pause to these): the countdown of `seconds` (0 none) and the page's buttons,
  // with the command panel and the grid shut while the game waits; then the way back.
  void BeginHighlightPause(int seconds);
  void EndHighlightPause();
  // Refreshes the Now Playing panel from the game in progress.
  void DisplayNowPlaying();
  // The Live page's play list takes the lines of the play just shown, a line of 99 hyphens
  // after them; the last entry is selected and the panel shown.
  void AddPlayToLiveList();
  // The panel's pictures of side LoopSide: the logo and uniform of team TeamNumber, the photo
  // of player PlayerIndex (the stock quarterback when his own cannot be shown).
  void DisplayNowPlayingLogo();
  void DisplayNowPlayingUniform();
  void DisplayNowPlayingQbPhoto();

  // The game-box row of a box number (a box outside 0..150 counts as 0) and the box
  // scroller's value once that box is marked as playing.
  static int GameBoxRow(int box);

  // The week display and the standings page; none by default.
  ScheduledGamesDisplay* Display = &noDisplay_;
  // The weekday choice window, opened modally for game LoopGame (0 none); none by default.
  std::function<void(World&)> ChooseWeekday;
  // How an instant game is played; the engine by default.
  std::function<void(World&)> PlayInstant = PlayInstantGameThroughEngine;

  // Window and controls. The window's being shown and its leaders tab are the world's
  // (WindowFlags), where the engine reads them.
  bool& Visible;
  bool Enabled = true;               // the whole window (off while the leaders cache is written)
  bool Frame1Enabled = true;         // the command panel
  bool GridEnabled = true;
  bool ContinueEnabled = false;
  bool NextPlayEnabled = false;
  bool FinishGameEnabled = false;
  bool BoxEnabled = false;
  bool JoinGameEnabled = false;
  bool ExitEnabled = false;
  bool HoverBoxVisible = false;
  bool NowPlayingFrameVisible = false;
  bool PleaseWaitVisible = false;
  std::string PleaseWaitLabel;
  int& LeaderTab;
  bool NowPlayingTimerEnabled = false;
  std::string NowPlayingTimerLabel;
  bool NowPlayingTimerLabelVisible = false;
  bool BusyPointer = false;          // the hourglass
  long PlayAllBackColor = kLightGrey;
  long PlayWeekBackColor = kLightGrey;
  long PlayThroughBackColor = kLightGrey;
  std::string PlayThroughWeekCaption;
  std::string PlayWeekCaption = "Play Week";
  std::string WeekLabel = "Week:";
  bool OpeningCheck = false;
  std::vector<std::string> SelectTeamList;  // the city names, in TeamListSlots' order
  bool InstantSpeedChecked = false;     // the speed menu's check marks
  bool RegularSpeedChecked = false;
  bool TenMinuteTickerChecked = false;
  // Whether a game with a human side or a watched game can be played here: the game window is
  // part of the program. Without it such a game is refused and the run ends.
  bool GameScreenAvailable = true;
  // Why the last run stopped at a game (its end could not be written, a file it needs is
  // damaged), the person told; a run played with no window stops with it.
  std::exception_ptr RefusedGame;
  // The buttons of the game boxes, shut from a run's start until it ends: the coach, Play and
  // Auto buttons of the unplayed games, the Box buttons of the played ones.
  bool GameBoxCommandsEnabled = true;
  bool GameBoxBoxButtonsEnabled = true;
  int Beeps = 0;

  // The game box showing each game (from the week display); a game not listed shows in box 0.
  std::vector<int> GameBoxIndex;
  int PlayingBox = -1;               // the box marked "Now Playing"
  std::string PlayingBoxCaption;
  long PlayingBoxBackColor = 0;
  int BoxScrollerValue = 0;
  int BoxScrollerMax = 0;

  // The Now Playing panel; index 1 the visitor, 2 the home side.
  Arr<std::string, 1, 2> TeamLabel{};
  Arr<std::string, 1, 2> ScoreLabel{};
  std::string QuarterLabel;
  std::string ClockLabel;
  std::string DownLabel;
  std::string OnLabel;
  bool DownLabelVisible = false;
  bool ScoreboardVisible = false;
  int BallSide = 0;                  // the side beside whose name the ball marker stands
  std::vector<std::string> PbpList;
  int PbpListIndex = -1;             // the selected entry, -1 none
  // The panel's team colours (the team and score labels of a side share them) and pictures:
  // a picture's file in Picture; QbImage shown with no file is the stock quarterback.
  Arr<long, 1, 2> TeamLabelBackColor{};
  Arr<long, 1, 2> TeamLabelForeColor{};
  Arr<bool, 1, 2> TeamLabelVisible{};
  Arr<Control, 1, 2> TeamImage{};
  Arr<Control, 1, 2> UniformImage{};
  Arr<Control, 1, 2> QbImage{};

  // Form-level state.
  std::string TimerContinuation = "N";
  int SingleAutoGame = 0;
  int PlayThroughWeekCt = 0;
  int AutoplayScreenSet = 0;
  int BoxShownWeek = 0;
  int BoxDrawnWeek = 0;
  std::vector<std::string> BoxDrawnStatus;  // by game: the status its box was drawn with
  int SkipActivateOnce = 0;
  int StandTabIndex = 0;                    // 0 "Divisions 1-8", 1 "Divisions 9-16", 2 "Divisions 11-18"
  int ChosenTeam = 0;
  std::vector<int> TeamListSlots;           // the team of each SelectTeamList position

 private:
  bool LoadGame();
  bool PlayShownGame();
  void StopAfterRefusedGame(const TitledError& why);
  void MarkPlayingBox(long game);
  void EndRun();
  void RefuseShownGame();
  void EndPause();
  void Ask(const std::string& text);
  bool SettingsLocked();
  void StartRun(long* ownColor);
  void ResetRunState();
  void ShowBoxScore(long game);
  void RefreshWeek();
  void FlipCoach(Text<1>& coach);
  void FlipBoxCoach(int box, bool home);
  void UndoCancelledLaunch(long game, const ScheduleGameRecord& before);
  void SetAllCoachesTo(const char* letter);
  void PauseRun(bool save);
  void ExitRun(bool save);
  long CheckedBoxGame(int box);
  bool QueueBoxGame(long g, ScheduleGameRecord& before, const std::function<void(ScheduleGameRecord&)>& mark);
  void FillTeamList();
  void ChooseOpeningWeek();
  bool LeagueFilesWhole();
  void ReloadRestoredLeague();
  World& w_;
  // The league was read while one of its files was refused as damaged (the league's opening
  // or the schedule's load told it): once every file is whole again, it is read anew before a
  // command writes anything of it.
  bool readDamaged_ = false;
  // The game a box's Play or Auto queued and its record before the command changed its coach
  // letters (game 0: none), for the launch that plays it.
  long boxLaunchGame_ = 0;
  ScheduleGameRecord boxLaunchBefore_{};
  ScheduledGamesDisplay noDisplay_;
};

}  // namespace tf
