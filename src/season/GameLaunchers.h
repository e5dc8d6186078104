#pragma once
// The game launchers of the main window: the Play menu's exhibition, unscheduled league and
// scenario games (each puts the game-mode globals into a known state and opens the team
// choice), the launch of a game from the main window's upcoming-games list, and the two small
// windows on the way: the upcoming game's preview and the scenario form.
//
// A started game goes on in one of three ways: two computer coaches at the speed "INSTANT"
// play the whole game at once with no window; two computer coaches at "REGULAR" are watched
// in the game window; a game with a human side needs the game window's coaching panels, and
// until the window takes a human call such a launch says so and plays nothing.

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

enum class LaunchKind { Exhibition, UnscheduledLeague, Scenario };

// The globals each Play-menu launcher sets before the team choice opens.
void SetLaunchMode(World& w, LaunchKind kind);

// What became of a launch.
enum class GameLaunch {
  NotStarted,      // nothing chosen (no game row, the preview cancelled)
  SetupCancelled,  // the teams were loaded, the pre-game window cancelled
  NotAvailable,    // a human side while the program has no game window to coach it on
  Watched,         // the game window was opened on a watched computer game
  Coached,         // the game window was opened on a game with a person's side
  Played,          // an instant computer game was played to its end
};

// After the pre-game window's OK: a game with a person's side opens the game window, whose
// play-calling panels wait for the person's calls, a watched game opens it and starts, an
// instant game is played to its end with no window and its end shows the game-over window.
// GameInProgress is "N" afterwards unless the game window runs it.
GameLaunch StartGameAfterSetup(World& w);

// The launch from the main window's upcoming-games list, for schedule game `game` (0: the
// header row or an empty list, nothing happens). `preview` shows the game's preview and
// answers whether "Play Now!" was chosen.
GameLaunch LaunchUpcomingGame(World& w, long game, const std::function<bool()>& preview);

// The upcoming game's preview FbUpcomingGamePreview ("Game Preview").
class UpcomingGamePreviewForm {
 public:
  explicit UpcomingGamePreviewForm(World& w) : w_(w) {}
  void Form_Load();
  // Fills the labels for game SkedGameIndex; with no game the window hides at once.
  void Form_Activate();
  void PlayNowCommand_Click();
  void OkCommand_Click();  // "Cancel"

  struct TeamLabelView {
    std::string Caption;
    long BackColor = 0xFFFFFF;
    long ForeColor = 0;
  };
  Arr<TeamLabelView, 1, 2> TeamLabel{};
  std::string GameDateLabel;
  std::string ArenaLabel;
  int PlayNowChosen = 0;
  bool Visible = true;

 private:
  World& w_;
};

// The scenario form SCENARIOFORM ("Scenario Setup"): the game situation a scenario game starts
// from, typed or drawn at random.
class ScenarioForm {
 public:
  explicit ScenarioForm(World& w) : w_(w) {}
  void Form_Activate();
  // OK: the checks in order; a failed one tells its message and keeps the window open (false).
  bool Command1_Click();
  // Draws a situation and a score, then runs OK.
  bool RANDOMCommand_Click();
  // The title bar's close: the scenario is dropped and the pre-game set-up counts as
  // cancelled; none of OK's checks or questions run.
  void Form_QueryUnload();

  std::string QuarterText, MinutesText, SecondsText;
  std::string DownText = "1";
  std::string ToGoText = "10";
  std::string YardsToGoalText = "80";
  std::string VisitorScore, HomeScore;
  std::string VisitorLabel, HomeLabel;
  std::vector<std::string> PossessionItems;
  int PossessionIndex = 0;
  bool Visible = true;

 private:
  void Fail(const std::string& text);
  void SetPossession(int entry);
  World& w_;
};

}  // namespace tf
