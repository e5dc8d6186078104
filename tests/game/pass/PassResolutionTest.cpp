// Steps of the pass branch of the scrimmage play: where interceptions are caught, the throw to
// a secondary receiver and balls tipped at the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassInternals.h"

namespace tf {
namespace {

using test::Draws;
using test::MakePassWorld;
using test::Scripted;

TEST(InterceptionDepthOfCall, WhereTheBallIsCaught) {
  struct Case {
    const char* What;
    std::string Call, Route;
    int ToGoal, Air;
    Draws Script;
    long Depth;
  };
  const std::vector<Case> cases = {
      {"a screen", "SCREEN", "", 50, -4, {{3, 1}, {3, 3}}, -2},
      {"a screen inside the 5 is caught a yard past the line", "SCREEN", "", 96, -4, {{3, 3}, {3, 1}}, 1},
      {"a shovel pass on the line", "SCREEN", "SHOVEL", 50, -4, {{3, 3}, {3, 1}}, 0},
      {"a short pass at least 3 yards out", "SHORT", "", 50, 2, {{6, 1}, {4, 4}}, 3},
      {"a short flat pass", "SHORT", "FLAT", 50, 2, {{3, 2}}, 2},
      {"a long pass, sometimes deeper", "LONG", "", 50, 20, {{10, 1}, {5, 5}, {4, 1}, {10, 10}}, 26},
      {"a bomb at least 30 yards out", "BOMB", "", 70, 32, {{10, 1}, {7, 7}, {4, 2}}, 30},
      {"a hail mary 35..65 past the line", "HAILMARY", "", 80, 45, {{9, 9}, {4, 1}}, 65},
      {"a hail mary near the goal", "HAILMARY", "", 20, 45, {{9, 1}, {4, 4}}, 35},
      {"a seam pass", "SEAM", "", 50, 10, {{6, 3}, {5, 1}, {4, 2}}, 12},
      {"a medium pass", "MEDIUM", "", 50, 12, {{8, 8}, {6, 1}, {4, 2}}, 19},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.OffensivePlayCall = c.Call;
    w->play.PassRoute = c.Route;
    w->play.YardsToGoal = c.ToGoal;
    w->play.PassAirYards = c.Air;
    Scripted random(*w, c.Script);
    EXPECT_EQ(pass::InterceptionDepthOfCall(*w), c.Depth) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

// Every receiver caught 50 passes for 500 yards in 16 real-life games, none in the replay;
// nobody covers anyone. Weights: the back 1000 x 1.5 x 1.5 (replay pace) x 1.5 (the target
// is no back split wide) x 3 (uncovered) + 1 = 10126; the called target 0; the other two wide
// receivers 850 x 3 + 1 = 2551; the tight end 900 x 3 + 1 = 2701; the quarterback 0.
Draws WeightDraws() { return {{0, 0.5}, {0, 0.5}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}; }

TEST(ThrowToSecondaryReceiver, WeightedReceiverNeverTheTargetOrThePasser) {
  struct Case {
    const char* What;
    long Draw;
    long Odd;
    int Carrier;
    std::string Call;
  };
  const std::vector<Case> cases = {
      {"the back's share", 10126, 2, 1, "SECONDARY"},
      {"the next receiver after the target", 10127, 2, 3, "SECONDARY"},
      {"the tight end at the end of the table", 17929, 2, 5, "SECONDARY"},
      {"one throw in 1500 goes to a lineman", 1, 1, 8, "ODDPASS"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    for (int slot = 1; slot <= 5; ++slot) {
      StatLine& real = w->sides[1].StatLines[1][slot];
      real.Games = 16;
      real.Receptions = 50;
      real.ReceivingYards = 500;
    }
    Draws script = WeightDraws();
    script.insert(script.end(), {{17929, static_cast<double>(c.Draw)}, {1500, static_cast<double>(c.Odd)}, {6, 3},
                                 {100, 100}});
    Scripted random(*w, script);
    pass::ThrowToSecondaryReceiver(*w);
    EXPECT_EQ(w->play.BallCarrier, c.Carrier) << c.What;
    EXPECT_EQ(w->play.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

TEST(ThrowToSecondaryReceiver, NobodyWeightedAmongTheReceiversTakesSlotOne) {
  // A direct snap to the back in slot 1, every receiver on a deep combo route: only the
  // quarterback in slot 6 keeps a weight, and the draw is over slots 1..5, so the throw goes
  // to slot 1, the passer himself, and from him to slot 5.
  auto w = MakePassWorld();
  w->play.SpecialFormation = 5;
  w->play.QuarterbackIndex = 1;
  w->play.ComboPassOn = 1;
  for (int slot = 1; slot <= 5; ++slot) w->play.ComboPassDepths[slot] = 2;
  Scripted random(*w, {{0, 0.5}, {0, 0.5}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {1500, 2}, {6, 3},
                       {100, 100}});
  pass::ThrowToSecondaryReceiver(*w);
  EXPECT_EQ(w->play.BallCarrier, 5);
  EXPECT_EQ(w->play.SecondaryTarget, 5);
  EXPECT_EQ(random.Source.Remaining(), 0u);
}

// A completion batted down at the line becomes an incompletion that gains nothing; the
// touchdown it carried is left for the play's booking, which drops it from any incompletion.
TEST(TipBallsAtTheLine, ACompletionBattedDownGainsNothing) {
  auto w = MakePassWorld();
  w->play.OffensivePlayCall = "MEDIUM";
  w->play.PassResultCode = "C";
  w->play.YardsGained = 25;
  w->play.TouchdownFlag = "Y";
  w->play.PassAirYards = 12;
  w->play.BadPassThrown = "Y";  // the tip does not stand, so no deflecting defender is named
  w->sides[2].StatLines[1][1].PassesDefensed = 20;
  Scripted random(*w, {{12, 12}, {10, 1}, {50, 2}, {20, 2},           // tipped by the pass itself: no
                       {12, 1}, {150, 1}, {10, 1}, {200, 2},            // the end in slot 1 bats it down
                       {12, 12}, {12, 12}, {12, 12},                    // the other linemen do not
                       {100, 100}, {100, 100}});
  pass::TipBallsAtTheLine(*w, false);
  EXPECT_EQ(w->play.PassResultCode, "X");
  EXPECT_EQ(w->play.YardsGained, 0);
  EXPECT_EQ(w->play.TouchdownFlag, "Y");
  EXPECT_EQ(w->play.PassDeflected, "N");
  EXPECT_EQ(random.Source.Remaining(), 0u);
}

}  // namespace
}  // namespace tf
