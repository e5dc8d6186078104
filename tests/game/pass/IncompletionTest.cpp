// An incomplete pass: whether the target dropped it, whether the throw was bad or the coverage
// tight, and the pressure the passer felt.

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

Draws Join(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& d : parts) all.insert(all.end(), d.begin(), d.end());
  return all;
}

// After the drop rolls: the bad-pass roll (below 20 for an unmarked passer), the playing-safe
// roll, the weather roll, the two coverage rolls (below 42 on a medium pass, then at most
// 6 x 1.35 = 8.1) and the playing-safe roll that may lift the coverage; none of them counts.
const Draws kQuietMiddle = {{100, 50}, {100, 50}, {10, 5}, {100, 50}, {100, 50}, {10, 5}};
const Draws kQuietLateBadPass = {{100, 50}};
// The pressure roll (below 11), then the passer's sack rate 0 against R(10) on a coin of 1, and
// against R(20) + 30 on a coin of 1 in 10.
const Draws kQuietPressure = {{100, 50}, {3, 2}, {10, 5}, {10, 2}, {20, 1}};

// A medium pass to the receiver in slot 2, nobody covering him, thrown by an unmarked
// quarterback with no real-life sacks.
TEST(ResolveIncompletePass, DropsBadPassesCoverageAndPressure) {
  struct Case {
    const char* What;
    Draws Script;
    std::string Dropped, BadPass;
    int Tight;
    std::string Pressure;
    int Receptions = 0, Drops = 0;
    double Weather = 0;
    int PlaySafe = 0;
    std::string PressureBefore = "N";
  };
  const std::vector<Case> cases = {
      {"1..2 is always a drop, and a drop is neither bad nor covered",
       Join({{{42, 2}, {100, 5}, {100, 50}, {10, 5}, {100, 10}, {100, 50}, {10, 5}}, kQuietPressure}), "Y", "N", 0,
       "N"},
      {"3..8: a drop when he caught fewer than the draw", Join({{{42, 8}, {100, 21}}, kQuietMiddle, kQuietPressure}),
       "Y", "N", 0, "N", 20},
      {"3..8: no drop when he caught as many", Join({{{42, 3}, {100, 21}}, kQuietMiddle, kQuietLateBadPass, kQuietPressure}),
       "N", "N", 0, "N", 21},
      {"9..12: a drop in the rain", Join({{{42, 12}}, kQuietMiddle, kQuietPressure}), "Y", "N", 0, "N", 0, 0, -0.3},
      {"9..12: no drop when dry", Join({{{42, 9}}, kQuietMiddle, kQuietLateBadPass, kQuietPressure}), "N", "N", 0, "N"},
      {"13..17: no drop in light rain", Join({{{42, 13}}, kQuietMiddle, kQuietLateBadPass, kQuietPressure}), "N", "N", 0,
       "N", 0, 0, -0.3},
      {"13..17: a drop in heavy rain", Join({{{42, 17}}, kQuietMiddle, kQuietPressure}), "Y", "N", 0, "N", 0, 0, -0.6},
      {"18..42: never a drop", Join({{{42, 18}}, kQuietMiddle, kQuietLateBadPass, kQuietPressure}), "N", "N", 0, "N"},
      {"a record of drops decides instead: 5 in 40 catches, 9 is below 10",
       Join({{{42, 30}, {41, 9}}, kQuietMiddle, kQuietPressure}), "Y", "N", 0, "N", 40, 5},
      {"a record of drops decides instead: 10 keeps even a 1..2 catch",
       Join({{{42, 1}, {41, 10}}, kQuietMiddle, kQuietLateBadPass, kQuietPressure}), "N", "N", 0, "N", 40, 5},
      {"a bad throw below 20",
       Join({{{42, 20}, {100, 19}, {100, 50}, {10, 5}, {100, 42}, {100, 9}, {10, 5}}, kQuietLateBadPass,
             kQuietPressure}),
       "N", "Y", 0, "N"},
      {"a medium pass covered tightly below 42",
       Join({{{42, 20}, {100, 20}, {100, 50}, {10, 5}, {100, 41}, {100, 50}, {10, 5}}, kQuietPressure}), "N", "N", 1,
       "N"},
      {"the second look covers him at 8",
       Join({{{42, 20}, {100, 20}, {100, 50}, {10, 5}, {100, 42}, {100, 8}, {10, 5}}, kQuietPressure}), "N", "N", 1,
       "N"},
      {"a bad throw into tight coverage: a coin of 1 clears the bad throw",
       Join({{{42, 20}, {100, 19}, {100, 50}, {10, 5}, {100, 41}, {100, 50}, {10, 5}, {10, 6}, {2, 1}}, kQuietPressure}),
       "N", "N", 1, "N"},
      {"a bad throw into tight coverage: a coin of 2 clears the coverage",
       Join({{{42, 20}, {100, 19}, {100, 50}, {10, 5}, {100, 41}, {100, 50}, {10, 5}, {10, 6}, {2, 2}},
             kQuietLateBadPass, kQuietPressure}),
       "N", "Y", 0, "N"},
      {"a bad throw into tight coverage: both stand on 7",
       Join({{{42, 20}, {100, 19}, {100, 50}, {10, 5}, {100, 41}, {100, 50}, {10, 5}, {10, 7}}, kQuietPressure}), "N",
       "Y", 1, "N"},
      {"playing safe throws it away below 66 and lifts the coverage below 10",
       Join({{{42, 20}, {100, 50}, {100, 65}, {10, 5}, {100, 41}, {100, 50}, {10, 9}}, kQuietLateBadPass,
             kQuietPressure}),
       "N", "Y", 0, "N", 0, 0, 0, 1},
      {"in heavy rain one throw in ten is bad",
       Join({{{42, 20}, {100, 50}, {100, 50}, {10, 1}, {100, 50}, {100, 50}, {10, 5}}, kQuietLateBadPass,
             kQuietPressure}),
       "N", "Y", 0, "N", 0, 0, -0.6},
      {"an unmarked passer misses below 10 when nothing else went wrong",
       Join({{{42, 20}}, kQuietMiddle, {{100, 9}}, kQuietPressure}), "N", "Y", 0, "N"},
      {"pressure on a medium pass below 11",
       Join({{{42, 20}}, kQuietMiddle, kQuietLateBadPass, {{100, 10}, {3, 2}, {10, 5}, {10, 2}, {20, 1}}}), "N", "N", 0,
       "Y"},
      {"a passer rarely sacked shakes the pressure off on a coin of 1",
       Join({{{42, 20}}, kQuietMiddle, kQuietLateBadPass, {{100, 50}, {3, 1}, {10, 1}, {10, 2}, {20, 1}}}), "N", "N", 0,
       "N", 0, 0, 0, 0, "Y"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    PlayState& p = w->play;
    p.OffensivePlayCall = "MEDIUM";
    p.PassRoute = "";
    p.PlaySafe = c.PlaySafe;
    p.PassRushPressure = c.PressureBefore;
    w->game.WeatherFactor = c.Weather;
    w->sides[1].StatLines[1][2].Receptions = c.Receptions;
    w->sides[1].StatLines[1][2].Drops = c.Drops;
    Scripted random(*w, c.Script);
    pass::ResolveIncompletePass(*w);
    EXPECT_EQ(p.DroppedPass, c.Dropped) << c.What;
    EXPECT_EQ(p.BadPassThrown, c.BadPass) << c.What;
    EXPECT_EQ(p.TightCoverage, c.Tight) << c.What;
    EXPECT_EQ(p.PassRushPressure, c.Pressure) << c.What;
    EXPECT_EQ(p.YardsGained, 0) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
