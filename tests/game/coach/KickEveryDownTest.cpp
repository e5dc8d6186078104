#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/OffenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::Draws;
using test::Then;
using test::kLowDraws;

// A punt chosen on third down (the quick kick) is looked at again by the checks every down
// makes: back to going for it when r(2) reaches the yards to go and r(5) + 30 the yards to the
// goal, or r(5) + 29 and r(2) the same; when trailing in the fourth quarter inside the 40; and
// in the last 2 seconds of the half inside the 60. The quick kick's draws (the early-punt
// level's r(2), r(10), r(2), r(2), r(5)) and the first two rules' r(2), r(5), r(5), r(2) are
// scripted; the later checks draw low and change nothing here.
TEST(OffensiveCallKick, AQuickKickCheckedEveryDown) {
  struct Case {
    const char* what;
    int quarter;
    long clock;  // the quarter's seconds
    int toGo, toGoal, margin;
    Draws quickKick, firstRules;
    const char* choice;
  } cases[] = {
      {"the punt stands", 1, 900, 12, 40, 0, {{2, 1}, {10, 9}, {2, 1}, {2, 2}, {5, 5}}, {{2, 2}, {5, 5}, {5, 5}, {2, 2}}, "PT"},
      {"2 to go, r(2) 2 and r(5) 5 + 30 reach the 35", 1, 900, 2, 35, 0, {{2, 1}, {10, 4}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 2}, {5, 5}, {5, 1}, {2, 1}}, ""},
      {"r(5) 4 + 30 falls short of the 35", 1, 900, 2, 35, 0, {{2, 1}, {10, 4}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 2}, {5, 4}, {5, 5}, {2, 2}}, "PT"},
      {"r(5) 5 + 29 reaches the 34 with r(2) 2", 1, 900, 2, 34, 0, {{2, 1}, {10, 3}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 1}, {5, 5}, {5, 5}, {2, 2}}, ""},
      {"trailing by 3 in the fourth at the 38", 4, 600, 12, 38, -3, {{2, 1}, {10, 7}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 1}, {5, 1}, {5, 1}, {2, 1}}, ""},
      {"leading by 3 there", 4, 600, 12, 38, 3, {{2, 1}, {10, 7}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 1}, {5, 1}, {5, 1}, {2, 1}}, "PT"},
      {"2 seconds before the half at the 50", 2, 2, 12, 50, 0, {{2, 1}, {10, 9}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 1}, {5, 1}, {5, 1}, {2, 1}}, ""},
      {"2 seconds before the half at the 60", 2, 2, 12, 60, 0, {{2, 1}, {10, 9}, {2, 1}, {2, 2}, {5, 5}},
       {{2, 1}, {5, 1}, {5, 1}, {2, 1}}, "PT"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    g.offencePlan().PuntOnEarlyDownsSetting = 1;
    g->game.ClockStopped = "Y";
    g->game.TimeoutsLeft[1] = 1;
    g.Clock(c.quarter, c.clock);
    g.Ball(3, c.toGo, c.toGoal);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    g->game.ScoreMargin = c.margin;
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.clock : 900;
    g->coach.HalfSecondsLeft = c.quarter == 2 ? c.clock : 900;
    g->coach.SnapSecondsLeft = c.clock;
    g->coach.FieldGoalDistance = c.toGoal + 17;
    g->coach.KickerRange = 50;
    g->kick.FieldGoalChance = 0.3;
    g.Queue(Then({c.quickKick, c.firstRules}));
    ConstantRandom low(kLowDraws);
    g.ThenFrom(low);
    coach::OffenseCallWork work;
    EXPECT_EQ(coach::ChooseKick(*g, work), c.choice) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tf
