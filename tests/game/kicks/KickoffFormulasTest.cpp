// The kickoff's length and the return's yards, with the draws written out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

constexpr int kFormulaKicker = 5, kFormulaReturner = 20;

// Side 2 kicks off to side 1 from the 35; both teams and the kicker are of `season`.
void SetUpKickoff(World& w, int kickerSeason) {
  AddKickPlayer(w, 2, kFormulaKicker, "Toe", "", "", kickerSeason);
  w.sides[2].KickoffKicker = kFormulaKicker;
  AddKickPlayer(w, 1, kFormulaReturner, "Fast", "WR", "");
  w.sides[1].KickReturners[1] = kFormulaReturner;
  w.kick.KickoffSpot = 35;
  w.play.OffensivePlayCall = "KICKDEEP";
}

TEST(ComputeKickoffDistance, AdjustmentsAndSpread) {
  struct Case {
    const char* What;
    std::string Call;
    int Spot;
    int ToGoalLine;
    int KickerSeason;
    std::vector<std::pair<long, long>> Draws;  // a uniform is written {0, thousandths}
    double Expected;
    double Result;
  };
  // Kickers up to 2007 add nothing; the receiving team's season after 2003 takes a yard off:
  // a base of 70 is 69, plus 0.5 for the uniform draw, then the spread (+4 -2).
  const std::vector<Case> cases = {
      {"out of the end zone on the second chance", "KICKDEEP", 35, 0, 2005,
       {{20, 1}, {20, 1}, {3, 1}, {0, 500}, {7, 1}, {3, 3}, {100, 50}, {6, 4}, {6, 2}, {10, 1}, {0, 500},
        {7, 4}, {10, 1}, {5, 1}, {10, 4}, {3, 3}, {10, 9}},
       69, 76},
      {"the end-zone chances all fail", "KICKDEEP", 35, 0, 2005,
       {{20, 1}, {20, 1}, {3, 1}, {0, 500}, {7, 1}, {3, 3}, {100, 50}, {6, 4}, {6, 2}, {10, 1}, {0, 500},
        {7, 4}, {10, 1}, {5, 1}, {10, 6}, {3, 1}, {10, 9}},
       69, 71.5},
      {"to the goal line: a few yards either way of it", "KICKDEEP", 35, 1, 2005,
       {{20, 1}, {20, 1}, {3, 1}, {0, 500}, {7, 1}, {3, 3}, {100, 50}, {6, 4}, {6, 2}, {10, 1}, {0, 500}, {0, 200},
        {0, 600}, {7, 7}, {10, 9}, {5, 5}, {10, 9}, {3, 3}, {10, 9}},
       69, 100 - 35 - 0.6 + 1.8},
      {"a squib kick never leaves the end zone", "KICKSQUIB", 35, 0, 2005,
       {{20, 1}, {20, 1}, {3, 1}, {0, 500}, {100, 50}, {6, 4}, {6, 2}}, 69, 71.5},
      {"from the 40: four yards shorter", "KICKDEEP", 40, 0, 2005,
       {{20, 1}, {20, 1}, {3, 1}, {0, 500}, {7, 1}, {3, 3}, {100, 50}, {6, 4}, {6, 2}, {10, 1}, {0, 500},
        {7, 4}, {10, 1}, {5, 5}, {10, 9}, {3, 3}, {10, 9}},
       65, 71},
      // 2020: + Int(3 x 0.5) + 1, + R(2) = 2, - 1.2 x 0.5.
      {"a kicker of 2020 kicks further", "KICKDEEP", 35, 0, 2020,
       {{0, 500}, {2, 2}, {0, 500}, {20, 1}, {20, 1}, {3, 1}, {0, 500}, {7, 1}, {3, 3}, {100, 50}, {6, 4}, {6, 2},
        {10, 9}, {0, 500}, {7, 7}, {10, 9}, {5, 5}, {10, 9}, {3, 3}, {10, 9}},
       72.4, 74.9},
  };
  for (const Case& c : cases) {
    KickWorld k(2005);
    World& w = *k;
    SetUpKickoff(w, c.KickerSeason);
    w.play.OffensivePlayCall = c.Call;
    w.kick.KickoffSpot = c.Spot;
    w.kick.KickToGoalLine = c.ToGoalLine;
    for (const auto& [n, v] : c.Draws) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    EXPECT_NEAR(ComputeKickoffDistance(w, 70), c.Result, 1e-9) << c.What;
    EXPECT_NEAR(w.game.PlayExpectedKickDistance[1], c.Expected, 1e-9) << c.What;
    EXPECT_EQ(w.game.PlayCategories[1], 5) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

// The wind, then the two cold draws: the kick loses a tenth when the temperature is below
// R(20) + 10, and another when it is below a second R(20) and R(3) is 1. A squib kick of 70
// by a kicker of 2005 to a team of 2005 (a yard off), with 0.5 drawn and no spread.
TEST(ComputeKickoffDistance, WindThenCold) {
  struct Case {
    const char* What;
    const char* Direction;
    double Level;
    int Temperature;
    long Cold, Colder, Third;
    double Expected;
  };
  const std::vector<Case> cases = {
      {"25 degrees against R(20) 15 + 10", "+", 0, 25, 15, 1, 1, 69},
      {"25 degrees against R(20) 16 + 10", "+", 0, 25, 16, 1, 1, 70 * 0.9 - 1},
      {"12 degrees against a second R(20) of 12", "+", 0, 12, 1, 12, 1, 69},
      {"12 degrees against 13 with R(3) 1", "+", 0, 12, 1, 13, 1, 70 * 0.9 - 1},
      {"12 degrees against 13 with R(3) 2", "+", 0, 12, 1, 13, 2, 69},
      {"both cold draws", "+", 0, 12, 3, 13, 1, 70 * 0.9 * 0.9 - 1},
      // The receivers face the wind ("-"): the kick carries level / 1.5 further.
      {"a wind of 6 behind the kick, in the cold", "-", 6, 25, 16, 1, 1, (70 + 4) * 0.9 - 1},
      {"a wind of 6 against the kick, in the cold", "+", 6, 25, 16, 1, 1, (70 - 4) * 0.9 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2005);
    World& w = *k;
    SetUpKickoff(w, 2005);
    w.play.OffensivePlayCall = "KICKSQUIB";
    w.game.WindDirection = c.Direction;
    w.game.GameWindLevel = c.Level;
    w.play.GameTemperature = c.Temperature;
    k.UpTo({{20, c.Cold}, {20, c.Colder}, {3, c.Third}});
    k.Uniform(0.5);
    k.UpTo({{100, 50}, {6, 3}, {6, 3}});
    EXPECT_NEAR(ComputeKickoffDistance(w, 70), c.Expected + 0.5, 1e-9);
    EXPECT_NEAR(w.game.PlayExpectedKickDistance[1], c.Expected, 1e-9);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

struct ReturnCase {
  const char* What;
  int Returns, Yards, Touchdowns, Longest;
  int KickYards;
  int ReturnSafe;
  std::vector<std::pair<long, long>> Draws;  // uniforms as {0, thousandths}
  double Exact;
  int Whole;
  double Expected;
};

TEST(ComputeKickReturn, DrawsAndLimits) {
  // The 23-yard returner: 23 x 1.14 on the era base, + 2 for a touchdown in 30 returns, the
  // deep kick's 1.03 f + 1; one touchdown raised by 5% (1 in 31).
  const double f = 1.03 * (23 * 1.14 + 2) + 1;
  const double g = (30 * f - 100 * 1.05) / (30 - 1.05);
  const double safeF = f * 0.75;
  const double safeG = (30 * safeF - 100 * 0.21) / (30 - 0.21);
  std::vector<ReturnCase> cases = {
      {"an ordinary return", 30, 690, 1, 95, 70, 0,
       {{10, 5}, {30, 20}, {100, 50}, {0, 500}, {0, 200}, {50, 2}, {2, 2}, {10, 5}}, g + 3, 31, f},
      {"the touchdown draw stops at the goal line", 30, 690, 1, 95, 70, 0,
       {{10, 5}, {30, 1}, {2, 2}, {2, 2}, {2, 2}, {10, 5}}, 105, 105, f},
      {"return safe: most returns 11 to 18", 30, 690, 1, 95, 70, 1,
       {{10, 5}, {30, 20}, {100, 50}, {0, 500}, {0, 200}, {50, 2}, {10, 5}, {8, 3}, {2, 2}, {10, 5}}, 13, 13, safeF},
      // A 3-yard returner fielding the kick 9 yards deep: the short deep-kick return of 9
      // still reaches the 1.
      {"never left in the end zone", 30, 90, 0, 10, 74, 0,
       {{10, 5}, {30, 5}, {100, 10}, {0, 900}, {50, 2}, {2, 2}, {0, 900}, {30, 1}, {30, 1}, {20, 20}, {20, 20}, {40, 1},
        {40, 1}, {40, 1}, {0, 500}, {750, 100}, {10, 5}, {5, 1}},
       10, 10, 11.3},
  };
  (void)safeG;
  // A 30-yard returner under "Return - Safe": f = 1.03 (30 x 1.14 + 2) + 1 = 38.3 is held at
  // 25, and the touchdown rate falls to a fifth; the return is drawn as g - 10 u.
  const double capG = (30 * 25 - 100 * 0.21) / (30 - 0.21);
  const std::vector<ReturnCase> safeCases = {
      {"return safe: a return over 15 is cut to R(8) + 10", 30, 900, 1, 95, 70, 1,
       {{10, 5}, {30, 20}, {100, 10}, {0, 900}, {50, 2}, {10, 5}, {8, 3}, {2, 2}, {10, 5}}, 13, 13, 25},
      {"return safe: the tenth draw keeps it", 30, 900, 1, 95, 70, 1,
       {{10, 5}, {30, 20}, {100, 10}, {0, 900}, {50, 2}, {10, 10}, {2, 2}, {10, 5}}, capG - 9, 15, 25},
      {"return safe: a return of 15 or less is kept", 30, 900, 1, 95, 70, 1,
       {{10, 5}, {30, 20}, {100, 10}, {0, 950}, {50, 2}, {10, 5}, {2, 2}, {10, 5}}, capG - 9.5, 15, 25},
  };
  cases.insert(cases.end(), safeCases.begin(), safeCases.end());
  for (const ReturnCase& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    SetUpKickoff(w, 2015);
    StatLine& real = w.sides[1].StatLines[1][kFormulaReturner];
    real.KickReturns = c.Returns;
    real.KickReturnYardage = c.Yards;
    real.KickReturnTouchdowns = c.Touchdowns;
    real.KickReturnLong = c.Longest;
    w.play.BallCarrier = kFormulaReturner;
    w.kick.KickoffYards = c.KickYards;
    w.kick.ReturnSafe = c.ReturnSafe;
    for (const auto& [n, v] : c.Draws) {
      if (n == 0)
        k.Uniform(v / 1000.0);
      else
        k.UpTo({{n, v}});
    }
    const double average = static_cast<double>(c.Yards) / c.Returns;
    EXPECT_EQ(ComputeKickReturn(w, average, c.Returns, c.Touchdowns, c.Longest), c.Whole) << c.What;
    EXPECT_NEAR(w.kick.KickoffReturnYards, c.Exact, 1e-9) << c.What;
    EXPECT_NEAR(w.game.PlayExpectedReturn[1], c.Expected, 1e-9) << c.What;
    EXPECT_EQ(w.play.TouchdownFlag, "N") << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
