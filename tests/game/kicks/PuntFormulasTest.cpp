// The punt's distance from the punter's real average, with the draws written out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

// The same number keys the real stat line added to side 1 and w.sides[1].Punter; if the two
// differed, the formula would read a player without the 80 punts set below.
constexpr int kPunter = 8;

// Each case scripts the random draws in the order the formula asks for them, runs
// ComputePuntDistance once, then checks the returned yards, the base written back by reference and
// the figures left in the world. Adding, dropping or reordering a draw in the formula means
// rewriting these lists.
TEST(ComputePuntDistance, AdjustmentsAndSpread) {
  struct Case {
    const char* What;
    std::string Call;
    std::string ReturnCall;
    std::string Safety;
    // Caps the returned yards but not the base: from 25 out, the deep punt keeps its base of 48
    // and returns 25.
    int YardsToGoal;
    // Apart from the uniforms, a pair is {n, v}: a draw from 1 to n that must come out as v, so
    // {7, 3} is R(7) giving 3.
    std::vector<std::pair<long, long>> Draws;  // uniforms as {0, thousandths}
    int Yards;
    // The distance before the spread: a plain deep punt has a base of 48 and, with the spread's
    // +2, returns 50.
    double Base;
    int BounceBack;
    // Cases that leave this out stay clear of the cold, whose highest bar is 10 + 20 = 30 degrees.
    int Temperature = 70;
    const char* Direction = "+";
    // Ten levels make 7 yards. With the wind behind, (45 + 7) x 0.9 + 3 = 49.8; taking the cold
    // first would give 50.5, so the expected base also pins the order.
    double Level = 0;
  };
  // A 45-yard punter of a 45-yard era: 45, + 3 for a deep punt; the spread draws -3 +5.
  const std::vector<Case> cases = {
      {"a deep punt", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 20}, {20, 20}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 50, 48, 0},
      {"inside the 30 a deep punt goes to the goal line", "PUNTDEEP", "RETURN", "N", 25,
       {{20, 20}, {20, 20}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 25, 48, 0},
      {"the free kick after a safety starts 13 longer", "PUNTDEEP", "RETURN", "Y", 80,
       {{20, 20}, {20, 20}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 63, 61, 0},
      {"a let-roll punt bounces back", "PUNTDEEP", "LETROLL", "N", 60,
       {{20, 20}, {20, 20}, {3, 1}, {15, 1}, {15, 5}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}},
       45, 43, 1},
      {"a pooch punt is 12 shorter", "PUNTPOOCH", "RETURN", "N", 60,
       {{20, 20}, {20, 20}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}}, 35, 33, 0},
      {"the long spread of a sideline punt is held to 50 + R(10)", "PUNTSIDELINE", "RETURN", "N", 90,
       {{20, 20}, {20, 20}, {3, 1}, {2, 2}, {10, 1}, {2, 2}, {10, 1}, {100, 1}, {0, 300}, {61, 61}, {10, 1}, {10, 5},
        {10, 3}, {10, 2}, {15, 15}, {10, 8}},
       53, 37.5, 0},
      // Inside the 30 a deep punt carries to the goal line even when it falls short: B - 10 - 10.
      {"a short deep punt from the 29 carries to the goal line", "PUNTDEEP", "RETURN", "N", 29,
       {{20, 20}, {20, 20}, {3, 1}, {100, 3}, {0, 300}, {10, 10}, {10, 10}, {15, 15}, {10, 1}}, 29, 48, 0},
      {"from the 30 it stays short", "PUNTDEEP", "RETURN", "N", 30,
       {{20, 20}, {20, 20}, {3, 1}, {100, 3}, {0, 300}, {10, 10}, {10, 10}, {15, 15}, {10, 1}}, 28, 48, 0},
      // The cold: below 10 + R(20), a tenth off; below a second R(20) with R(3) 1, another.
      {"25 degrees against 10 + 15", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 15}, {20, 1}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 50, 48, 0, 25},
      {"25 degrees against 10 + 16", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 16}, {20, 1}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 45, 43.5, 0, 25},
      {"12 degrees against a second 12", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 1}, {20, 12}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 50, 48, 0, 12},
      {"12 degrees against 13 with R(3) 1", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 1}, {20, 13}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 45, 43.5, 0, 12},
      {"12 degrees against 13 with R(3) 2", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 1}, {20, 13}, {3, 2}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 50, 48, 0, 12},
      // The wind first (0.7 a level), then the cold.
      {"a wind of 10 behind the punt, in the cold", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 16}, {20, 1}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 52,
       (45 + 7) * 0.9 + 3, 0, 25, "+", 10},
      {"a wind of 10 against the punt, in the cold", "PUNTDEEP", "RETURN", "N", 60,
       {{20, 16}, {20, 1}, {3, 1}, {100, 50}, {0, 300}, {7, 3}, {7, 5}, {5, 2}, {15, 15}, {10, 1}}, 39,
       (45 - 7) * 0.9 + 3, 0, 25, "-", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    w.play.GameTemperature = c.Temperature;
    w.game.WindDirection = c.Direction;
    w.game.GameWindLevel = c.Level;
    StatLine& real = AddKickPlayer(w, 1, kPunter, "Leg", "", "");
    real.Punts = 80;
    // 3600 yards over 80 punts is the real average of 45.
    real.PuntYardage = 3600;
    w.sides[1].Punter = kPunter;
    w.play.OffensivePlayCall = c.Call;
    w.kick.PuntReturnCall = c.ReturnCall;
    w.play.SafetyFlag = c.Safety;
    w.play.YardsToGoal = c.YardsToGoal;
    for (const auto& [n, v] : c.Draws) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    // Goes in as the era's 45 and is overwritten by the call, so it has to be set afresh for each
    // case.
    double base = 45;
    EXPECT_EQ(ComputePuntDistance(w, base), c.Yards) << c.What;
    EXPECT_NEAR(base, c.Base, 1e-9) << c.What;
    // The stored distance is taken before the bounce back: the let-roll punt keeps 48 here while
    // its base drops by the 5 drawn from R(15) to 43. In the other cases it equals the base.
    EXPECT_NEAR(w.kick.PuntBaseDistance, c.Safety == "Y" ? 61 : (c.ReturnCall == "LETROLL" ? 48 : c.Base), 1e-9) << c.What;
    EXPECT_EQ(w.kick.PuntBounceBack, c.BounceBack) << c.What;
    EXPECT_EQ(w.game.PlayCategories[1], 3) << c.What;
    // A leftover draw means a branch was skipped, which the yards alone might not show.
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

TEST(ComputePuntReturn, ReturnerWithoutRealReturns) {
  struct Case {
    const char* What;
    int PuntYards;
    int Yards;
  };
  // No real punt returns: p = 3, raised 5% for a called return; one ordinary draw of 3.15.
  const std::vector<Case> cases = {
      {"a return of 3", 45, 3},
      {"a punt of 19 yards has no return", 19, 0},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    // The returned stat line is left unfilled, which is what makes him a returner without real
    // returns.
    AddKickPlayer(w, 2, 20, "Catch", "WR", "");
    w.kick.PuntReturnerIndex = 20;
    w.kick.PuntYards = c.PuntYards;
    w.kick.PuntReturnCall = "RETURN";
    w.play.YardsToGoal = 60;
    w.play.OffensivePlayCall = "PUNTDEEP";
    // Both cases use up this same script, so only the length of the punt separates 3 yards from
    // none.
    const std::vector<std::pair<long, long>> draws = {
        {30, 1},  {0, 500}, {0, 500}, {0, 500}, {10, 5},   {2, 1},  {3, 1},   {1, 1},   {100, 50}, {0, 500}, {0, 500},
        {5, 2},   {50, 2},  {0, 900}, {20, 20}, {20, 20},  {40, 1}, {40, 1},  {40, 1},  {0, 500},  {750, 100}, {2, 2},
        {2, 2}};
    for (const auto& [n, v] : draws) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    // The 5 must not survive: the call replaces it with 3 x 1.05 = 3.15. The other three are
    // passed by name because the call takes them too, but they are not checked.
    double average = 5, returns = 0, touchdowns = 0, longest = 0;
    EXPECT_EQ(ComputePuntReturn(w, average, returns, touchdowns, longest), c.Yards) << c.What;
    // Holds for the 19-yard punt as well: the average is still worked out and recorded, and only
    // the returned yards become 0.
    EXPECT_NEAR(average, 3.15, 1e-12) << c.What;
    EXPECT_NEAR(w.game.PlayExpectedPuntReturn[1], 3.15, 1e-12) << c.What;
    // The returner is named ball carrier even when there is no return.
    EXPECT_EQ(w.play.BallCarrier, 20) << c.What;
    EXPECT_EQ(w.play.TouchdownFlag, "N") << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
