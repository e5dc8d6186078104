// The sack loss and the interception return.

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

TEST(ComputeSackYardage, LossByCallSeasonAndGoalLine) {
  struct Case {
    const char* What;
    std::string Call;
    int ToGoal;
    Draws Script;
    int Loss;
    std::string Safety;
    int QbYear = 2015;
  };
  const std::vector<Case> cases = {
      {"short pass", "SHORT", 50, {{4, 2}, {4, 3}, {2, 2}, {3, 2}, {10, 9}}, -5, "N"},
      {"long pass", "LONG", 50, {{7, 7}, {7, 6}, {100, 2}, {2, 2}, {3, 2}, {10, 9}}, -13, "N"},
      {"one long pass in a hundred", "BOMB", 50, {{7, 1}, {7, 1}, {100, 1}, {15, 15}, {15, 14}, {2, 2}, {3, 2}, {10, 9}},
       -29, "N"},
      {"any other call", "MEDIUM", 50, {{6, 6}, {6, 6}, {2, 2}, {3, 2}, {10, 9}}, -12, "N"},
      {"a modern quarterback loses a yard less", "SHORT", 50, {{4, 3}, {4, 3}, {2, 1}, {10, 5}, {20, 1}, {3, 2}, {10, 9}},
       -5, "N"},
      {"an older season loses a yard more", "SHORT", 50, {{4, 3}, {4, 3}, {2, 1}, {10, 10}, {20, 20}, {3, 2}, {10, 9}},
       -7, "N", 1975},
      {"a random yard either way", "SHORT", 50, {{4, 3}, {4, 3}, {2, 2}, {3, 1}, {3, 3}, {3, 1}, {10, 9}}, -4, "N"},
      {"never less than a yard", "SHORT", 50, {{4, 1}, {4, 1}, {2, 1}, {10, 5}, {20, 1}, {3, 1}, {3, 3}, {3, 1}, {10, 9}},
       -1, "N"},
      {"on the own 1 seven times in ten", "LONG", 90, {{7, 7}, {7, 6}, {100, 2}, {2, 2}, {3, 2}, {10, 7}}, -9, "N"},
      {"on the goal line three times in ten", "LONG", 90, {{7, 7}, {7, 6}, {100, 2}, {2, 2}, {3, 2}, {10, 8}}, -10, "Y"},
      {"within 3 yards of the own goal line always", "SHORT", 98, {{4, 1}, {4, 1}, {2, 2}, {3, 2}, {10, 1}}, -2, "Y"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.OffensivePlayCall = c.Call;
    w->play.YardsToGoal = c.ToGoal;
    w->sides[1].StatLines[1][6].SeasonYearCode = c.QbYear - 1850;
    Scripted random(*w, c.Script);
    EXPECT_EQ(ComputeSackYardage(*w), c.Loss) << c.What;
    EXPECT_EQ(w->play.SafetyFlag, c.Safety) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

TEST(ComputeInterceptionReturn, EveryDrawItsLowest) {
  struct Case {
    const char* What;
    int Depth, Quarter;
    long SecondsLeft;
    int Return;
    std::string Touchdown;
  };
  // A cornerback without real-life interceptions picks the ball off 10 yards downfield from
  // the 50: every draw 1 gives the return-touchdown chance its floor of 1 % and the draw of 1
  // takes it: 60 yards and a touchdown, unless a rule below stops him.
  const std::vector<Case> cases = {
      {"a pick-six", 10, 1, 900, 60, "Y"},
      {"caught in the end zone, not brought out", 55, 1, 900, 0, "N"},
      {"late in the first half he downs it", 10, 2, 29, 0, "N"},
      {"late in the fourth quarter too", 10, 4, 10, 0, "N"},
      {"late in the third quarter he runs", 10, 3, 10, 60, "Y"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.CoveringDefender = 8;
    w->play.InterceptionDepth = c.Depth;
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.SecondsLeft;
    test::EveryDraw random(*w, 0);
    double average = 0;
    EXPECT_EQ(ComputeInterceptionReturn(*w, average), c.Return) << c.What;
    EXPECT_EQ(w->play.TouchdownFlag, c.Touchdown) << c.What;
    EXPECT_EQ(w->scratch.DefensePosition, "CB") << c.What;
    EXPECT_DOUBLE_EQ(average, 9.8) << c.What << ": a defensive back's average is raised to 8, then x 1.1 + 1";
  }
}

}  // namespace
}  // namespace tf
