#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Fault.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A game screen that counts the boxes it is asked to open, and can act when one opens.
class RecordingView final : public HeadlessGameView {
 public:
  std::function<void(World&)> OnBox;
  int Boxes = 0;
  int DeepestRun = 0;

  void SetFbPlayCallingBox(World& w) override {
    ++Boxes;
    DeepestRun = std::max(DeepestRun, w.game.PlayBoxDepth);
    if (OnBox) OnBox(w);
  }
};

// A game with human coaches on the given sides (the display is on) at `situation`.
std::unique_ptr<World> BoxWorld(const std::string& situation, const char* coaches = "HH") {
  auto w = MakeGameWorld();
  w->sides[1].SideCoachType = std::string(1, coaches[0]);
  w->sides[2].SideCoachType = std::string(1, coaches[1]);
  w->game.GameSituation = situation;
  w->game.GameStarted = "Y";
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->play.Down = 1;
  w->play.YardsToGo = 10;
  w->play.YardsToGoal = 65;
  return w;
}

// A game already over and processed: every call only passes "GAMEDONE" to the finish.
std::unique_ptr<World> FinishedGameWorld() {
  auto w = BoxWorld("GAMEDONE");
  w->game.GameOverFlag = "Y";
  w->game.GameDoneProcessed = "Y";
  return w;
}

std::vector<std::string> ShownButtons(const World& w) {
  std::vector<std::string> shown;
  for (int i = 1; i <= 7; ++i) {
    if (w.screen.SpecialCommandVisible[i] == 1) shown.push_back(w.screen.SpecialCommandCaptions[i]);
  }
  return shown;
}

// A human side's special-teams box: the buttons it offers, then the panel opens and the call
// returns.
TEST(SetPlayBox, HumanKickBoxes) {
  struct Case {
    const char* What;
    const char* Situation;
    void (*Setup)(World&);
    std::vector<std::string> Buttons;
    const char* SafetyAfter = nullptr;  // the safety flag the box leaves, when the case checks it
  };
  const Case cases[] = {
      {"kickoff", "KICKOFF", [](World&) {},
       {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside"}},
      {"kickoff with the fourth-and-15 option", "KICKOFF",
       [](World& w) {
         w.league.LeagueRules.Kickoff4thAnd15Option = 1;
         w.game.QuarterSecondsLeft = 600;
       },
       {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside", "4th and 15"}},
      {"no fourth-and-15 at the kickoff opening the third period", "KICKOFF",
       [](World& w) {
         w.league.LeagueRules.Kickoff4thAnd15Option = 1;
         w.play.Quarter = 3;
       },
       {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside"}},
      {"kick caught six yards deep", "KICKRETURN-2", [](World& w) { w.play.YardsToGoal = 106; },
       {"Return", "Return - Safe", "Down It (6 yards deep)"}},
      {"punt return", "PUNTRETURN", [](World&) {},
       {"Punt Return", "Punt Block", "Let Punt Roll", "Fair Catch", "Punt Return - Safe", "Watch Fake Punt"}},
      {"free kick after a safety", "PUNTRETURN", [](World& w) { w.play.SafetyFlag = "Y"; }, {"Punt Return"}},
      {"punt: an unset safety flag reads no", "PUNT", [](World& w) { w.play.SafetyFlag = ""; },
       {"Punt Deep", "Punt Sideline"}, "N"},
      {"free kick after a safety keeps its flag", "PUNT", [](World& w) { w.play.SafetyFlag = "Y"; },
       {"Punt Deep", "Punt Sideline"}, "Y"},
      {"field goal", "FIELDGOAL", [](World&) {},
       {"Kick Field Goal", "Fake - Holder Run", "Fake - Kicker Run", "Fake - Holder Pass"}},
      {"extra point without the two-point rule", "EXTRAPOINT", [](World&) {}, {"Kick Extra Point"}},
      {"extra point with it", "EXTRAPOINT", [](World& w) { w.league.LeagueRules.TwoPointConversions = 1; },
       {"Kick Extra Point", "Try For Two"}},
  };
  for (const Case& c : cases) {
    auto w = BoxWorld(c.Situation);
    c.Setup(*w);
    w->kick.ReturnSafe = 1;
    RecordingView view;
    w->services.View = &view;
    SetPlayBox(*w);
    EXPECT_EQ(ShownButtons(*w), c.Buttons) << c.What;
    EXPECT_EQ(w->kick.ReturnSafe, 0) << c.What;
    EXPECT_EQ(view.Boxes, 1) << c.What;
    EXPECT_EQ(w->game.GameSituation, c.Situation) << c.What;
    if (c.SafetyAfter != nullptr) {
      EXPECT_EQ(w->play.SafetyFlag, c.SafetyAfter) << c.What;
    }
  }
}

// A computer side makes its call and the game moves on to the side that calls next, here a
// human one whose box then opens.
TEST(SetPlayBox, ComputerSideCallsAndTheNextBoxOpens) {
  struct Case {
    const char* What;
    const char* Situation;
    const char* Coaches;
    std::vector<std::pair<long, long>> Draws;
    const char* NextSituation;
    const char* Call;
  };
  const Case cases[] = {
      {"computer punt, human receivers", "PUNT", "CH", {{5, 5}, {5, 2}, {5, 5}}, "PUNTRETURN", "PUNTDEEP"},
      {"computer field goal, human defence", "FIELDGOAL", "CH", {}, "FIELDGOALRETURN", "FIELDGOAL"},
      {"computer roster step, human side 2", "GAMESTART-1", "CH", {}, "GAMESTART-2", ""},
  };
  for (const Case& c : cases) {
    auto w = BoxWorld(c.Situation, c.Coaches);
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    RecordingView view;
    w->services.View = &view;
    SetPlayBox(*w);
    EXPECT_EQ(w->game.GameSituation, c.NextSituation) << c.What;
    EXPECT_EQ(w->play.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(view.Boxes, 1) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

TEST(SetPlayBox, ComputerKickoffToHumanReceivers) {
  auto w = BoxWorld("KICKOFF", "HC");
  w->play.OffenseSide = 1;  // the receivers
  w->play.DefenseSide = 2;  // the computer kicks
  w->league.GamePlans[2].OnsideKickSetting = 0;
  ScriptedRandom r;
  w->program.Random = &r;
  for (auto [n, k] : std::vector<std::pair<long, long>>{{2, 2}, {3, 1}, {20, 1}, {3, 1}, {10, 1}, {6, 2}, {4, 1}, {20, 20}}) {
    r.PushUpTo(n, k);
  }
  RecordingView view;
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(w->play.OffensivePlayCall, "KICKDEEP");
  EXPECT_EQ(w->game.GameSituation, "KICKRETURN");
  EXPECT_EQ(ShownButtons(*w), (std::vector<std::string>{"Return", "Return - Safe", "Watch Onside"}));
  EXPECT_EQ(r.Remaining(), 0u);
}

// Repairs on entry: down 5 is first and ten, negative distances 0, the ball at most 99 yards
// out except on a kick, an empty situation the offence's call.
TEST(SetPlayBox, EntryRepairsTheSituation) {
  struct Case {
    const char* Situation;
    int Down;
    int ToGo;
    int ToGoal;
    int ExpectedDown;
    int ExpectedToGo;
    int ExpectedToGoal;
  };
  const Case cases[] = {
      {"PUNT", 5, 3, 40, 1, 10, 40},
      {"PUNT", 2, -3, -2, 2, 0, 0},
      {"PUNT", 3, 4, 104, 3, 4, 99},
      {"KICKRETURN-2", 1, 10, 104, 1, 10, 104},
  };
  for (const Case& c : cases) {
    auto w = BoxWorld(c.Situation);
    w->play.Down = c.Down;
    w->play.YardsToGo = c.ToGo;
    w->play.YardsToGoal = c.ToGoal;
    RecordingView view;
    w->services.View = &view;
    SetPlayBox(*w);
    EXPECT_EQ(w->play.Down, c.ExpectedDown) << c.Situation << " " << c.Down;
    EXPECT_EQ(w->play.YardsToGo, c.ExpectedToGo) << c.Situation << " " << c.ToGo;
    EXPECT_EQ(w->play.YardsToGoal, c.ExpectedToGoal) << c.Situation << " " << c.ToGoal;
  }
}

TEST(SetPlayBox, AutoplayExitStopsAtOnce) {
  auto w = BoxWorld("PUNT");
  w->completion.AutoplayExitRequested = 1;
  w->play.Down = 5;
  RecordingView view;
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(view.Boxes, 0);
  EXPECT_EQ(w->play.Down, 5);
}

// A game already over and processed passes "GAMEDONE" through to the finish.
TEST(SetPlayBox, FinishedGameOnlyFinishes) {
  auto w = FinishedGameWorld();
  RecordingView view;
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(view.Boxes, 1);
  EXPECT_EQ(w->game.GameSituation, "GAMEDONE");
}

// A call of the controller made while it runs waits for the running loop: it is taken up when
// control comes back to the loop, never nested inside it.
TEST(SetPlayBox, CallWhileRunningIsDeferredNotNested) {
  auto w = FinishedGameWorld();
  RecordingView view;
  view.OnBox = [&view](World& world) {
    if (view.Boxes == 1) SetPlayBox(world);
  };
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(view.Boxes, 2);
  EXPECT_EQ(view.DeepestRun, 1);
  EXPECT_EQ(w->game.PlayBoxDepth, 0);
  EXPECT_EQ(w->game.PlayBoxPending, 0);
}

// A nested call made while the loop runs is a whole run of the controller before the routine
// that made it goes on; the outer call's own box row then ends as usual.
TEST(SetPlayBox, NestedCallRunsBeforeTheRoutineGoesOn) {
  auto w = FinishedGameWorld();
  RecordingView view;
  int boxesWhenBack = 0;
  view.OnBox = [&view, &boxesWhenBack](World& world) {
    if (view.Boxes != 1) return;
    SetPlayBoxNested(world);
    boxesWhenBack = view.Boxes;
  };
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(boxesWhenBack, 2);
  EXPECT_EQ(view.Boxes, 2);
  EXPECT_EQ(view.DeepestRun, 2);
  EXPECT_EQ(w->game.PlayBoxDepth, 0);
  EXPECT_EQ(w->game.PlayBoxPending, 0);
}

// Runaway re-entry is a fault, not a hang or a stack overflow.
TEST(SetPlayBox, RunawayCallsFault) {
  struct Case {
    const char* What;
    void (*Call)(World&);
    const char* Fault;
  };
  const Case cases[] = {
      {"deferred calls without end", SetPlayBox, "SetPlayBox: calls waiting without end"},
      {"nested calls without end", SetPlayBoxNested, "SetPlayBox: nested deeper than 200"},
  };
  for (const Case& c : cases) {
    auto w = FinishedGameWorld();
    RecordingView view;
    view.OnBox = c.Call;
    w->services.View = &view;
    try {
      SetPlayBox(*w);
      ADD_FAILURE() << c.What << ": no fault";
    } catch (const FaultError& fault) {
      EXPECT_EQ(std::string(fault.what()), c.Fault) << c.What;
    }
    EXPECT_EQ(w->game.PlayBoxDepth, 0) << c.What;
  }
}

// Two calls made by one routine run one after the other, each a whole call, and the rest of
// the row comes after both.
TEST(SetPlayBox, TwoCallsOfOneRoutineRunInTurn) {
  auto w = FinishedGameWorld();
  RecordingView view;
  view.OnBox = [&view](World& world) {
    if (view.Boxes != 1) return;
    SetPlayBox(world);
    SetPlayBox(world);
  };
  w->services.View = &view;
  SetPlayBox(*w);
  EXPECT_EQ(view.Boxes, 3);
  EXPECT_EQ(view.DeepestRun, 1);
  EXPECT_EQ(w->game.PlayBoxPending, 0);
}

}  // namespace
}  // namespace tf
