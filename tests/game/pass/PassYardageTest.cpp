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
