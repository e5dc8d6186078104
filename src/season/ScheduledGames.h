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

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

inline constexpr const char* kScheduledGamesCaption = "Kavrel! RA Zivareda Scheduled Games";
inline constexpr const char* kNoGamesMarkedText = "No games are marked to play";
inline constexpr const char* kAllGamesPlayedText = "All requested games have been played.";
inline constexpr const char* kPlayingBoxCaption = "***** Now Playing *****";
inline constexpr const char* kPleaseWaitText = "Please Wait..";
inline constexpr const char* kLeadersCacheFileName = "FbLeaders";
inline constexpr std::size_t kLeadersCacheRecordLength = 30000;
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
// The internet call window when hosting, then the pre-game window; false when the set-up was
// cancelled there.
bool ShowPreGameWindows(World& w);

// Plays the loaded instant game from its reset to its end through the engine: the per-play
// reset, the quick autoplay set-up, the new game and the between-plays controller.
void PlayInstantGameThroughEngine(World& w);

class ScheduledGamesForm {
 public:
  explicit ScheduledGamesForm(World& w);

  // Opening the window from the main window's menu: erase the loaded sides, prepare a game,
  // read the leaders cache and the schedule, show the window (its activation starts nothing).
  void LaunchAutoplay();
  // Activation: nothing is ready to start; the weekdays and time zones are cleaned up.
  void Form_Activate();

  // The 1 ms timer: starts the next queued game when the last one left it ready.
  void Timer1_Timer();
  // Starts the queued game with the smallest key, or ends the run when none is left.
  void PlayGamesSelected();
  // Plays game SkedGameIndex at once, without the game screen.
  void QuickAutoLoadAndPlay();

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
  // Saves the schedule and writes the leaders cache (record 1 of FbLeaders).
  void UnloadAutoPlayStuff();

  // The Live page around a highlight pause of the hidden game (the game view forwards the
  // engine's pause to these): the countdown of `seconds` (0 none) and the page's buttons,
  // with the command panel and the grid shut while the game waits; then the way back.
  void BeginHighlightPause(int seconds);
  void EndHighlightPause();
  // Refreshes the Now Playing panel from the game in progress.
  void DisplayNowPlaying();

  // The game-box row of a box number (a box outside 0..150 counts as 0) and the box
  // scroller's value once that box is marked as playing.
  static int GameBoxRow(int box);

  // The week display and the standings page; none by default.
  ScheduledGamesDisplay* Display = &noDisplay_;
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
  std::string PlayThroughWeekCaption;
  bool GameBoxCommandsEnabled = true;  // the coach, Play, Auto and Box buttons of the boxes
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

  // Form-level state.
  std::string TimerContinuation = "N";
  int SingleAutoGame = 0;
  int PlayThroughWeekCt = 0;
  int AutoplayScreenSet = 0;
  int BoxShownWeek = 0;
  int BoxDrawnWeek = 0;

 private:
  bool LoadGame();
  bool PlayShownGame();
  void MarkPlayingBox(long game);
  void EndRun();
  void EndPause();
  void Ask(const std::string& text);
  World& w_;
  ScheduledGamesDisplay noDisplay_;
};

}  // namespace tf
