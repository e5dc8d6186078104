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

// The ordinary return's rounding: a cornerback without real-life returns whose average is set
// through the replay correction. The return-touchdown chance is 0: no real touchdowns, and
// the long way to go (step 12) takes it away. The width of the drawn return is rounded halves
// to even; a return that reaches the distance to score L is cut to u x L - 1 and the result
// rounded halves up.
TEST(ComputeInterceptionReturn, OrdinaryReturnRounding) {
  struct Case {
    const char* What;
    int Season;
    int Interceptor;    // 8 a cornerback, 5 a linebacker
    double Correction;  // the average before the season step
    int Depth, ToGoal;  // L = depth - to goal + 100
    Draws Ordinary;     // from j (or the width draw) to the lateral coin
    int Return;
  };
  const std::vector<Case> cases = {
      // 1995: A = 12.375, m > 10: width 4 x 12.375 + 1 = 50.5, rounded to 50.
      {"width 50.5 is drawn as 50", 1995, 8, 12.375, 10, 50, {{50, 30}, {100, 21}, {2, 2}, {2, 2}}, 30},
      {"a return zeroed when R(100) is below 21", 1995, 8, 12.375, 10, 50, {{50, 30}, {100, 20}, {2, 2}, {2, 2}}, 0},
      // 1995: A = 8 (a back's floor) is above every j: width 3 x 8 + 1 = 25, zero share 36.
      {"m above j: width 3m + 1", 1995, 8, 0, 10, 50, {{5, 5}, {25, 9}, {100, 36}, {2, 2}, {2, 2}}, 9},
      // A linebacker's average of 4.5: width 2 x 4.5 + 1 = 10 when j is 5, zero share 51; 3 x
      // 4.5 + 1 = 14.5, drawn as 14, when j is 4.
      {"m not above j: width 2m + 1", 1995, 5, 4.5, 10, 50, {{5, 5}, {10, 9}, {100, 51}, {2, 2}, {2, 2}}, 9},
      {"m equal to j: width 2m + 1", 1995, 5, 5, 10, 50, {{5, 5}, {11, 9}, {100, 51}, {2, 2}, {2, 2}}, 9},
      {"m just above j: width 14.5 is drawn as 14", 1995, 5, 4.5, 10, 50, {{5, 4}, {14, 9}, {100, 36}, {2, 2}, {2, 2}},
       9},
      {"a single yard is lost on a coin", 1995, 5, 4.5, 10, 50, {{5, 5}, {10, 1}, {100, 51}, {2, 1}, {2, 2}}, 0},
      // 2015: A = 10 x 1.1 + 1 = 12, width 49; L = 32. A draw of 40 reaches L: 0.109375 x 32 - 1
      // = 2.5, rounded up to 3.
      {"a return past L: u x L - 1, a half rounded up", 2015, 8, 10, 0, 68,
       {{49, 40}, {100, 21}, {2, 2}, {2, 2}, {0, 0.109375}}, 3},
      {"... and below a half rounded down", 2015, 8, 10, 0, 68, {{49, 40}, {100, 21}, {2, 2}, {2, 2}, {0, 0.1}}, 2},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld(c.Season);
    w->sides[2].StatLines[1][c.Interceptor].SeasonYearCode = c.Season - 1850;
    w->play.CoveringDefender = c.Interceptor;
    w->play.InterceptionDepth = c.Depth;
    w->play.YardsToGoal = c.ToGoal;
    w->play.OffensivePlayCall = "MEDIUM";
    w->game.InterceptionReturnCorrection = c.Correction;
    Draws script = {{30, 30},                     // replay touchdowns: his season, x 0.7
                    {10, 10}, {20, 1}, {20, 1},   // no real touchdowns: no x 0.6, no + 5
                    {20, 20},                     // his long: L > 0 + 20 + 10
                    {3, 1}, {3, 1}};              // no regression: no real interceptions
    // The distance: L of 60 or 32 is neither close nor beyond 70 nor R(20) + 50.
    script.insert(script.end(), {{20, 1}, {20, 1}, {20, 20}, {20, 1}});
    script.insert(script.end(), {{2, 2}, {79, 79},                  // routes
                                 {10, 1}, {10, 1}, {10, 1}, {10, 1},  // the long way: c := 0
                                 {10, 10}, {20, 20}, {10, 10}, {10, 10},  // caps
                                 {0, 0.5}, {5, 5},                  // due
                                 {0, 0.5},                          // x 0.5 past his long
                                 {100, 2}});                        // c stays 0
    // The distance caps, then the draw d of 100 against a chance of 0.
    script.insert(script.end(), {{20, 20}, {25, 25}, {30, 30}, {100, 100}});
    script.insert(script.end(), c.Ordinary.begin(), c.Ordinary.end());
    script.insert(script.end(), {{10, 10}, {15, 15}, {7, 7}});  // not in the end zone, not free
    Scripted random(*w, script);
    double average = 0;
    EXPECT_EQ(ComputeInterceptionReturn(*w, average), c.Return) << c.What;
    EXPECT_EQ(w->play.TouchdownFlag, "N") << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
