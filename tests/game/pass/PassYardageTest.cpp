// The pass yardage in estimate mode: the target depth and the expected gain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassFormulas.h"

namespace tf {
namespace {

using test::Draws;
using test::MakePassWorld;
using test::Scripted;

TEST(ComputePassYardage, TargetDepthInEstimateMode) {
  struct Case {
    const char* What;
    std::string Call, Route;
    int ToGoal, League;
    Draws Script;
    int AirYards;
  };
  const std::vector<Case> cases = {
      {"a screen is thrown behind the line", "SCREEN", "", 50, 2015, {{3, 2}}, -4},
      {"a screen from the own 5 goes to the line", "SCREEN", "", 96, 2015, {}, 0},
      {"a flat pass lands behind the line", "SHORT", "FLAT", 50, 2015, {}, -4},
      {"before 1933 no pass is shorter than 5 yards", "SHORT", "FLAT", 50, 1930, {}, 5},
      {"before 1933 a screen too", "SCREEN", "", 50, 1930, {{3, 3}}, 5},
      {"a fade goes to the back of the end zone", "MEDIUM", "FADE", 8, 2015, {}, 13},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.EstimatingPlay = 1;
    w->play.OffensivePlayCall = c.Call;
    w->play.PassRoute = c.Route;
    w->play.YardsToGoal = c.ToGoal;
    w->league.LeagueRules.SeasonYear = c.League;
    Scripted random(*w, c.Script);
    EXPECT_EQ(ComputePassYardage(*w, 12, 40), 0) << c.What;
    EXPECT_EQ(w->play.PassAirYards, c.AirYards) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

// The defence's pass-defence strength of its lineup scales the touchdown chance by
// 1 - 0.02 x (strength - 30): a medium pass from the 25 by a passer with 20 touchdowns in 200
// completions, against strengths around the neutral 30 (a chance below every cap and floor).
TEST(ComputePassYardage, TouchdownChanceByPassDefence) {
  struct Case {
    double Strength, Factor;
  };
  const std::vector<Case> cases = {{40, 0.8}, {20, 1.2}, {31, 0.98}, {80, 0}, {90, 0}};
  const auto chance = [](double strength) {
    auto w = MakePassWorld();
    w->play.EstimatingPlay = 1;
    w->play.OffensivePlayCall = "MEDIUM";
    w->play.YardsToGoal = 25;
    StatLine& qb = w->sides[1].StatLines[1][6];
    qb.Completions = 200;
    qb.PassingTouchdowns = 20;
    w->sides[2].DefLineupPassDefense[test::kBaseDefense] = strength;
    Scripted random(*w, {});
    ComputePassYardage(*w, 12, 40);
    EXPECT_EQ(random.Source.Remaining(), 0u);
    return w->play.PassTdFactor;
  };
  const double neutral = chance(30);
  ASSERT_GT(neutral, 0);
  for (const Case& c : cases) EXPECT_NEAR(chance(c.Strength), neutral * c.Factor, 1e-9) << c.Strength;
}

TEST(ComputePassYardage, FadeScoresEveryCompletion) {
  auto w = MakePassWorld();
  w->play.EstimatingPlay = 1;
  w->play.OffensivePlayCall = "MEDIUM";
  w->play.PassRoute = "FADE";
  w->play.YardsToGoal = 8;
  Scripted random(*w, {});
  ComputePassYardage(*w, 12, 40);
  EXPECT_EQ(w->play.ExpectedPassGain, 8);
  EXPECT_EQ(w->play.PassTdFactor, 100);
  EXPECT_NEAR(w->play.PassAirYardsExact, 5.5, 1e-12) << "a medium throw lands 2.5 short of the expected gain";
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// A real completion whose gain the rules fix whatever the draws: a fade from the 8 reaches
// the goal line (a touchdown unless the play cannot score), and a ball deflected by the
// passer's own line goes R(10) - R(10) yards, or 1..100 one time in 50.
TEST(ComputePassYardage, GainsTheRulesFixInARealPlay) {
  struct Case {
    const char* What;
    std::string Call, Route;
    int NoTouchdown;
    double EveryDraw;
    int Yards;
    std::string Touchdown;
  };
  const std::vector<Case> cases = {
      {"a fade scores, lowest draws", "MEDIUM", "FADE", 0, 0.0, 8, "Y"},
      {"a fade scores, highest draws", "MEDIUM", "FADE", 0, 0.999999, 8, "Y"},
      {"a fade that cannot score stops on the goal line", "MEDIUM", "FADE", 1, 0.0, 8, "N"},
      {"a deflection off the passer's line: one in 50 a uniform 1..100", "DEFLECTQB", "", 0, 0.0, 1, "N"},
      {"a deflection off the passer's line: 10 - 10", "DEFLECTQB", "", 0, 0.999999, 0, "N"},
  };
  for (const Case& c : cases) {
    auto w = test::MakePassWorld();
    PlayState& p = w->play;
    p.OffensivePlayCall = c.Call;
    p.PassRoute = c.Route;
    p.YardsToGoal = 8;
    p.YardsToGo = 8;
    p.NoTouchdownFlag = c.NoTouchdown;
    p.PassResultCode = "C";
    test::EveryDraw random(*w, c.EveryDraw);
    EXPECT_EQ(ComputePassYardage(*w, 12, 40), c.Yards) << c.What;
    EXPECT_EQ(p.PlayYards, c.Yards) << c.What;
    EXPECT_EQ(p.TouchdownFlag, c.Touchdown) << c.What;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// The drawn gain of a real medium completion to the wide receiver in slot 2 (50 catches, 4
// touchdowns, a longest of 40 in 16 games), both sides coached by people, the game not yet
// under way: every draw of the procedure in its order, each step's value chosen so that only
// the rules a case names fire. The estimate gives G = 9.645, a depth of 6.585, a ceiling of 48
// from the 50 (the chance 0) and of 20 from the 20 (the chance 0.873).
struct GainDraws {
  long Touchdown = 1000;           // R(1000) against the whole part of 10 x the chance
  double U1 = 0.5, U2 = 0.5;       // the wobble around the mean
  long Breakaway = 500;            // R(500) against the breakaway points (3 here)
  long Far = 5, Farther = 7;       // the breakaway's R(20) + R(80)
  long ToTheGoal = 2;              // the breakaway's R(2): 1 runs to the goal line
  long Reshape = 2;                // R(3): 1 reshapes a gain short of the goal line
  double ReshapeU = 0.5;           // the reshaping's 17 + 3u
  bool Scores = false;             // the touchdown flag's three draws follow the rounding
};

test::Draws GainSequence(const GainDraws& d) {
  test::Draws s = {{20, 20}, {5, 5}, {20, 20}, {20, 20}, {20, 20},  // coaches, form, blowout
                   {100, 100},                                       // a big game so far: no
                   {1000, static_cast<double>(d.Touchdown)}};
  if (d.Touchdown > 8) {
    s.insert(s.end(), {{30, 2}, {0, d.U1}, {0, d.U2}, {10, 2}, {2, 2},  // around the mean
                       {5, 2}, {10, 2}, {3, 2}, {5, 2}, {100, 100}});   // routes, screen, pairs, big game
  }
  s.insert(s.end(), {{0, 0.5},                                        // first-down stop
                     {2, 2}, {12, 1}, {10, 10},                       // early goal lines
                     {2, 2}, {0, 0.5}, {2, 2}, {2, 2},                // big games reined in
                     {7, 1}, {10, 10}, {0, 0.5}, {0, 0.5}, {3, 2},    // scorers
                     {0, 0.99}, {10, 10}, {50, 50}, {50, 50}, {50, 50}, {90, 90}, {50, 50},
                     {5, 5}, {0, 0.5}, {2, 2}, {40, 40}, {500, static_cast<double>(d.Breakaway)}});
  if (d.Breakaway <= 3) {
    s.insert(s.end(), {{20, static_cast<double>(d.Far)}, {80, static_cast<double>(d.Farther)},
                       {2, static_cast<double>(d.ToTheGoal)}});
  }
  s.insert(s.end(), {{5, 2}, {3, 2}, {0, 0.5},                        // jitter
                     {5, 5}, {0, 0.5}, {2, 2}, {0, 0.5}, {2, 2},      // computer offences
                     {0, 0.5}, {2, 2}, {10, 10}, {0, 0.5}, {3, 2}, {10, 10},  // near the goal
                     {3, static_cast<double>(d.Reshape)}});
  if (d.Reshape == 1 && !d.Scores && d.ToTheGoal != 1) s.push_back({0, d.ReshapeU});
  s.insert(s.end(), {{20, 20}, {0, 0.5}});                            // limits, rounding
  if (d.Scores) s.insert(s.end(), {{3, 1}, {50, 50}, {10, 10}});      // touchdown flag
  s.insert(s.end(), {{200, 2}, {2, 2}});                              // ladder, blockers
  return s;
}

TEST(ComputePassYardage, DrawnGainStepByStep) {
  struct Case {
    const char* What;
    int ToGoal;
    GainDraws Draws;
    int Yards;
    std::string Touchdown;
  };
  const std::vector<Case> cases = {
      // N = 9.645 - 39.355 / 29 ... is left behind: the breakaway runs to the goal line and
      // the ceiling holds it at 48.
      {"a breakaway to the goal line stops at the ceiling", 50, {.Breakaway = 1, .ToTheGoal = 1}, 48, "N"},
      // 6.585 + 5 + 7 = 18.585, above 17 + 1.5 and below 27: + 8, rounded with u 0.5.
      {"a breakaway short of the goal, reshaped up", 50, {.Breakaway = 1, .Reshape = 1}, 27, "N"},
      // 17 + 2.97 is above 18.585: - 4.
      {"a breakaway short of the goal, reshaped down", 50, {.Breakaway = 1, .Reshape = 1, .ReshapeU = 0.99}, 15, "N"},
      // R(1000) = 8 is the whole part of 10 x 0.873: a score from the 20.
      {"the touchdown draw at its bound", 20, {.Touchdown = 8, .Scores = true}, 20, "Y"},
      // N = (964.5 - 17.46) / 99.127 = 9.554; X = N - 9.446 / 29 = 9.228, + 0.8 x (N - 6.585).
      {"one above the bound: the gain around the mean", 20, {.Touchdown = 9, .U1 = 0.9, .U2 = 0.1}, 12, "N"},
  };
  for (const Case& c : cases) {
    auto w = test::MakePassWorld();
    PlayState& p = w->play;
    p.OffensivePlayCall = "MEDIUM";
    p.PassResultCode = "C";
    p.YardsToGoal = c.ToGoal;
    StatLine& target = w->sides[1].StatLines[1][2];
    target.Receptions = 50;
    target.ReceivingLong = 40;
    target.ReceivingTouchdowns = 4;
    target.Games = 16;
    const long tallied = p.TouchdownPassTally[3];
    Scripted random(*w, GainSequence(c.Draws));
    EXPECT_EQ(ComputePassYardage(*w, 12, 40), c.Yards) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
    EXPECT_NEAR(p.ExpectedPassGain, 9.645, 1e-9) << c.What;
    EXPECT_NEAR(p.PassAirYardsExact, 6.585, 1e-9) << c.What;
    EXPECT_NEAR(p.PassTdFactor, c.ToGoal == 20 ? 0.873241 : 0, 1e-6) << c.What;
    EXPECT_EQ(p.PlayYards, c.Yards) << c.What;
    EXPECT_EQ(p.TouchdownFlag, c.Touchdown) << c.What;
    EXPECT_EQ(p.TouchdownPassTally[3] - tallied, c.Touchdown == "Y" ? 1 : 0) << c.What;
  }
}

}  // namespace
}  // namespace tf
