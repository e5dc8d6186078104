#pragma once
// What the game engine asks of the outside world while a game runs: the game screen and the
// windows it opens (GameView), waits (Pacer), sound (SoundOut), the spoken narrator
// (SpeechOut) and the internet opponent (PeerLink). The Qt layer implements them; the
// headless implementations here draw nothing, play nothing, send nothing and return from
// every wait at once, so a game runs the same logic and the same random draws without a
// window.

#include <functional>
#include <string>

namespace tf {

struct World;

// The windows the engine opens, each shown modally unless said otherwise.
enum class EngineWindow {
  CoinToss,                // the coin-toss window
  SecondHalf,              // the second-half choice
  Referee,                 // the penalty decision dialog
  ReplayChallenge,         // the replay-challenge dialog
  StarPlayer,              // the star-player pop-up
  PreGameLineups,          // the pre-game lineups window
  GameOver,                // the game-over window
  GameSetup,               // the pre-game and in-game preferences window
  DefenseTimeoutQuestion,  // "Defense Call Timeout?"
  TimeoutOptions,          // the offence's timeout options
  Audible,                 // the audible dialog
  ReportViewer,            // windows the referee dialog hides while it is shown
  QuickSubstitution,
  Roster,
  GameScreen,              // the game window, shown without waiting
  BoxScoreView,            // the box score of the game in progress
  InternetCall,            // the internet opponent window
};

// The game screen: field, scoreboard, panels, the narration lines, the play animation and
// the windows the engine opens.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void RefreshGameScreen(World& w) = 0;
  virtual void DisplayFieldPlayers(World& w) = 0;
  virtual void DisplayScoreboard(World& w) = 0;
  virtual void DisplayLineupGrid(World& w) = 0;
  virtual void DisplayInsetLineupGrid(World& w) = 0;
  virtual void DisplayWaitPanel(World& w) = 0;
  // Paint the field enlarged for the play's animation and put it back: the logic
  // (ExpandFieldForVideo in the game library) sets the flags and the layout, then calls these.
  virtual void ExpandFieldForVideo(World& w) = 0;
  virtual void RestoreFieldAfterExpand(World& w) = 0;
  virtual void AnimatePlay(World& w) = 0;
  // Shows narration line `line` of the current play; ClearNarrationLines empties the box.
  virtual void ShowNarrationLine(World& w, int line) = 0;
  virtual void ClearNarrationLines(World& w) = 0;
  // The markers beside the lines (flag, audible, first down, fumble, touchdown) go: a play's
  // later showing lays its lines out anew, and only the lines it reveals get theirs again.
  virtual void HideNarrationMarkers(World&) {}
  // Shows `text` on line `line` of the narration box, white on black, leaving the play's own
  // lines as they are (a timeout called over the last line of the play just shown).
  virtual void ShowNarrationNotice(World&, int /*line*/, const std::string& /*text*/) {}
  // Opens the play-calling panel of the current phase for a human side.
  virtual void SetFbPlayCallingBox(World& w) = 0;
  virtual void ShowWindow(World& w, EngineWindow window) = 0;
  virtual void HideWindow(World& w, EngineWindow window) = 0;
  // The game window refuses input while disabled (pauses that must not be interrupted).
  virtual void SetGameWindowEnabled(World& w, bool enabled) = 0;
  // The program's pointer over the game window and its dialogs: the hourglass while a play is
  // shown or a dialog waits out its pause, the normal pointer again afterwards. Headless there
  // is no pointer.
  virtual void ShowHourglass(World&, bool /*on*/) {}
  // The spectator panel's "Pause" button, taken away while a play is shown and given back for
  // the pause after it.
  virtual void SetSpectatorPauseEnabled(World&, bool /*enabled*/) {}
  // The scheduled-games window's Now Playing panel.
  virtual void RefreshNowPlaying(World& w) = 0;
  // A hidden game stops on a highlight: the scheduled-games window shows the pause (with a
  // countdown of `seconds`, 0 for none) and hands the user its Live page's buttons; when the
  // pause has ended it takes them back. Nothing to show headless.
  virtual void BeginNowPlayingPause(World&, int /*seconds*/) {}
  virtual void EndNowPlayingPause(World&) {}
  // The week's games and the standings of the scheduled-games window, redrawn when a hidden
  // game pauses after its end.
  virtual void RedrawScheduledGames(World&) {}
  // The lines of the play just shown go to the scheduled-games window's Live page list.
  virtual void FeedNowPlaying(World&) {}
  // The cover over the play-calling area while this machine waits for its internet opponent:
  // shown with its caption, hidden, and whether it stands (a called play is not dispatched
  // while it does). Headless there is no cover.
  virtual void ShowCoverPanel(World&, const std::string& /*caption*/) {}
  virtual void HideCoverPanel(World&) {}
  // A called play is on its way: the offence, defence and special-teams panels go, and the
  // timeout button beside the clock with them, until the next box puts its panel up.
  virtual void HidePlayCallingPanels(World&) {}
  // A period has ended: the clock-running labels go, in the stopped clock's red; before the
  // question of an overtime the offence's panel stands on the window.
  virtual void PeriodEndedOnScreen(World&) {}
  virtual void ShowOffenceFrame(World&) {}
  // A hurt player told of on narration line `line` blinks on the field, an injured one walks
  // off it (the preference "Display Injured Players Leaving The Field").
  virtual void MarkHurtPlayers(World&, int /*line*/) {}
  virtual bool CoverPanelShown(World&) { return false; }
  // The internet status light painted again in the colour the turn status gave it.
  virtual void PaintStatusLight(World&) {}
  // The internet opponent has gone: a dialog that waits for the opponent's choice (its coin
  // red, its buttons disabled) takes this machine's person's choice, as he now coaches both
  // sides. Nothing of the dialog is drawn, sent or announced again.
  virtual void OpponentGone(World&) {}
};

// Tests derive from it to watch the one call they check.
class HeadlessGameView : public GameView {
 public:
  void RefreshGameScreen(World&) override {}
  void DisplayFieldPlayers(World&) override {}
  void DisplayScoreboard(World&) override {}
  void DisplayLineupGrid(World&) override {}
  void DisplayInsetLineupGrid(World&) override {}
  void DisplayWaitPanel(World&) override {}
  void ExpandFieldForVideo(World&) override {}
  void RestoreFieldAfterExpand(World&) override {}
  void AnimatePlay(World&) override {}
  void ShowNarrationLine(World&, int) override {}
  void ClearNarrationLines(World&) override {}
  void SetFbPlayCallingBox(World&) override {}
  void ShowWindow(World&, EngineWindow) override {}
  void HideWindow(World&, EngineWindow) override {}
  void SetGameWindowEnabled(World&, bool) override {}
  void RefreshNowPlaying(World&) override {}
};

// Waits: a pause of some milliseconds, a yield to the message loop, a wait until a condition
// holds. Under Qt they run a local event loop; headless they return at once.
class Pacer {
 public:
  virtual ~Pacer() = default;
  virtual void Pause(int milliseconds) = 0;
  virtual void Pump() = 0;
  // Waits until `done` answers true (or the wait is abandoned); returns its last answer.
  virtual bool WaitUntil(const std::function<bool()>& done) = 0;
  // A pause that ends early once `over` answers true; a pacer that does not look at it while
  // it waits pauses as Pause does.
  virtual void PauseUnless(int milliseconds, const std::function<bool()>& over) {
    if (!over()) Pause(milliseconds);
  }
  // How many event loops run now, one inside another (a modal window's, a wait's); 0 headless.
  virtual int LoopDepth() const { return 0; }
};

class HeadlessPacer final : public Pacer {
 public:
  void Pause(int) override {}
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

// The game window's media players.
enum class SoundPlayer { Action, Crowd, Background0, Background1, Referee };

class SoundOut {
 public:
  virtual ~SoundOut() = default;
  // Starts `path` on the player, replacing what it was playing.
  virtual void Play(SoundPlayer player, const std::string& path) = 0;
  virtual void SetVolume(SoundPlayer player, int volume) = 0;  // 0..100
  virtual void Stop(SoundPlayer player) = 0;
  // The player's status text; "Opening", "Connecting" or "Playing" at its start means busy.
  virtual std::string StatusText(SoundPlayer player) = 0;
  // False for an out that plays nothing and is never busy: the engine then builds no file
  // path and asks no status for it. Every draw of a sound is made all the same.
  virtual bool Plays() const { return true; }
};

class HeadlessSoundOut final : public SoundOut {
 public:
  bool Plays() const override { return false; }
  void Play(SoundPlayer, const std::string&) override {}
  void SetVolume(SoundPlayer, int) override {}
  void Stop(SoundPlayer) override {}
  std::string StatusText(SoundPlayer) override { return {}; }
};

// The spoken narrator. Flags as SpeechFlags: 1 queues the text and returns at once, 2 drops
// what is still being said, speaks the text and returns when it has been said.
class SpeechOut {
 public:
  virtual ~SpeechOut() = default;
  virtual void Speak(const std::string& text, int flags) = 0;
  virtual int VoiceCount() = 0;
  virtual std::string VoiceName(int index) = 0;  // 0 the first voice
  virtual void SetVoice(int index) = 0;
  virtual void SetRate(int rate) = 0;            // -10 slowest .. 10 fastest
  virtual void SetVolume(int volume) = 0;        // 0..100
  // False for an out that says nothing: a game without its display then leaves the text
  // unprepared, as nothing reads it.
  virtual bool Speaks() const { return true; }
};

class HeadlessSpeechOut final : public SpeechOut {
 public:
  bool Speaks() const override { return false; }
  void Speak(const std::string&, int) override {}
  int VoiceCount() override { return 0; }
  std::string VoiceName(int) override { return {}; }
  void SetVoice(int) override {}
  void SetRate(int) override {}
  void SetVolume(int) override {}
};

// The internet opponent: the messages the engine sends while it hosts or is the client.
// Each builds its payload from the game state. With no connection nothing is sent.
class PeerLink {
 public:
  virtual ~PeerLink() = default;
  virtual void SendPlayBox(World& w) = 0;
  virtual void SendOffenseCall(World& w) = 0;
  virtual void SendDefenseCall(World& w) = 0;
  virtual void SendSpecialTeamsCall(World& w) = 0;
  // Decides whose turn it is, paints the status light and shows the play clock.
  virtual void ShowInternetTurnStatus(World& w) = 0;
  virtual void SendChat(World& w) = 0;
  // A message by its kind (padded to 20 characters) and its payload.
  virtual void SendMessage(World& w, const std::string& kind, const std::string& payload) = 0;
  virtual void SendStatsUpdate(World& w) = 0;
  virtual void SendScoreboard(World& w) = 0;
  virtual void SendFatigueMeters(World& w) = 0;
  virtual void SendInternetLineup(World& w) = 0;
  virtual void SendPlayByPlay(World& w) = 0;
  virtual void SendWeather(World& w) = 0;
  virtual void SendGameDone(World& w) = 0;
  // This machine's person leaves the internet session (the game window's Disconnect): the
  // connection closes once what was sent has gone, and the person is told.
  virtual void EndSession(World&) {}
};

// Sends nothing; a test's peer derives from it and overrides only what it watches.
class HeadlessPeerLink : public PeerLink {
 public:
  void SendPlayBox(World&) override {}
  void SendOffenseCall(World&) override {}
  void SendDefenseCall(World&) override {}
  void SendSpecialTeamsCall(World&) override {}
  void ShowInternetTurnStatus(World&) override {}
  void SendChat(World&) override {}
  void SendMessage(World&, const std::string&, const std::string&) override {}
  void SendStatsUpdate(World&) override {}
  void SendScoreboard(World&) override {}
  void SendFatigueMeters(World&) override {}
  void SendInternetLineup(World&) override {}
  void SendPlayByPlay(World&) override {}
  void SendWeather(World&) override {}
  void SendGameDone(World&) override {}
};

}  // namespace tf
