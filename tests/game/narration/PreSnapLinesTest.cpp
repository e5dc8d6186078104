// The lines before the snap with every draw written out: the huddle, the clock remark by
// quarter, the score (ahead, behind, level, the coach's remark), down and distance with the
// field position and the time left, a confused defence; and the hurried offence.

#include <gtest/gtest.h>

#include "NarrationTestKit.h"
#include "game/narration/Narration.h"

namespace tf {
namespace {

using test::Draws;
using test::Lines;
using test::ScriptedDraws;
using Texts = std::vector<std::string>;

struct PreSnapScene {
  int Quarter;
  long SecondsLeft;
  int OwnScore;
  int TheirScore;
  int Down;
  int ToGo;
  int ToGoal;
  int Tempo;
  const char* DefensiveCall;
};

std::unique_ptr<World> PreSnapWorld(const PreSnapScene& s) {
  auto w = test::MakeNarrationWorld();
  PlayState& p = w->play;
  p.Quarter = s.Quarter;
  p.Down = s.Down;
  p.YardsToGo = s.ToGo;
  p.YardsToGoal = s.ToGoal;
  p.OffenseTempo = s.Tempo;
  p.YardsGained = 5;
  p.PlayCategory = 1;
  p.TouchdownFlag = "N";
  w->game.QuarterSecondsLeft = s.SecondsLeft;
  w->game.Score[1] = s.OwnScore;
  w->game.Score[2] = s.TheirScore;
  w->game.DefensiveCall = s.DefensiveCall;
  w->narration.QuarterbackName = "Garvey";
  w->narration.OffenseCoachName = "Bell";
  return w;
}

// No confusion: the four chances drawn, none taken (a 5-yard run).
const Draws kCalmDefence = {{2500, 2}, {50, 50}, {100, 2}, {150, 2}};

TEST(DescribePreSnap, TheSceneBeforeTheSnap) {
  struct Case {
    const char* What;
    PreSnapScene At;
    Draws Script;
    Texts Expected;
    int Margin;
  };
  const std::vector<Case> cases = {
      {"late in the 4th: huddle, score, down at the spot, time left",
       {4, 100, 14, 7, 3, 7, 35, 0, ""},
       test::Joined({{{50, 1}, {10, 3}},                    // the huddle, broken by the city
                     {{800, 500}, {7, 1}, {300, 1}, {3, 2}},  // the clock remark wanted
                     {{3, 2}, {10, 5}, {5, 2}},             // ahead: " up "
                     {{4, 1}, {7, 2}},                      // told three times in four
                     {{2, 2}, {2, 2}, {10, 4}, {10, 2}, {2, 2}},
                     kCalmDefence}),
       {"Metro breaks the huddle", "Metro up 7", "3rd and 7 at the 35", "1:40 left in the 4th"},
       7},
      {"goal to go in the 3rd: a tie told by the quarter's own chance, no time line",
       {3, 800, 3, 3, 2, 1, 1, 0, ""},
       test::Joined({{{50, 5}}, {{700, 100}, {7, 1}}, {{3, 3}}, {{4, 4}, {10, 1}},
                     {{2, 2}, {2, 1}, {10, 7}, {10, 1}, {2, 1}},
                     kCalmDefence}),
       {"tie score", "2nd and goal from the 1"},
       0},
      {"overtime: never a clock remark; behind on 4th and inches",
       {5, 400, 7, 10, 4, 0, 20, 0, ""},
       test::Joined({{{50, 9}}, {{3, 1}, {10, 6}}, {{4, 1}, {7, 1}},
                     {{2, 1}, {2, 1}, {10, 5}, {10, 2}, {10, 3}, {2, 1}},
                     kCalmDefence}),
       {"Metro trailing by 3", "4th and inches"},
       -3},
      {"hurry-up: the coach's remark, no score line, no time line",
       {4, 170, 28, 7, 2, 4, 60, 1, ""},
       test::Joined({{{50, 1}}, {{800, 100}, {7, 1}, {300, 200}, {3, 1}},
                     {{3, 2}, {10, 1}, {5, 1}, {10, 2}},  // ahead by 21 with 170 seconds left
                     {{4, 1}, {7, 2}},
                     {{2, 2}, {2, 2}, {10, 9}, {10, 1}, {2, 1}},
                     kCalmDefence}),
       {"Bell call this one a 'W'", "2nd and 4 from the 40"},
       21},
      {"scoreless 1st quarter: first and ten skipped, a time-out defence looks confused",
       {1, 600, 0, 0, 1, 10, 75, 0, "TIME-DEFENSE"},
       test::Joined({{{50, 2}}, {{500, 300}, {10, 1}}, {{3, 1}, {5, 1}}, {{4, 1}},
                     {{2, 1}, {2, 1}},
                     {{2500, 5}, {50, 5}, {100, 5}, {150, 5}, {10, 7}}}),
       {"some confusion on the defense"},
       0},
  };
  for (const Case& c : cases) {
    auto w = PreSnapWorld(c.At);
    ScriptedDraws r(*w, c.Script);
    DescribePreSnap(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(w->game.ScoreMargin, c.Margin) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
    EXPECT_EQ(w->narration.DefenseConfused, std::string(c.At.DefensiveCall).empty() ? 0 : 1) << c.What;
  }
  // With the short play-by-play nothing is told and nothing drawn.
  auto w = PreSnapWorld(cases[0].At);
  w->program.BBsetup.ShortPlayByPlay = 1;
  ScriptedDraws none(*w, {});
  DescribePreSnap(*w);
  EXPECT_EQ(Lines(*w), Texts{});
}

// The hurried offence: the current line, by the play's category, with team code 0.
TEST(DescribeHurryUp, ByTheKindOfPlay) {
  struct Case {
    int Category;
    Draws Script;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {1, {{10, 3}}, "Metro in a hurry up"},       {2, {{10, 4}}, "quick snap"},
      {1, {{10, 8}}, "Metro hustling to the line"}, {3, {}, "Metro hurrying the punt team out"},
      {4, {}, "Metro hurrying the field goal team out"}, {5, {}, "kept"},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    w->narration.PlayPhrases[34] = "quick snap";
    w->play.PlayCategory = c.Category;
    w->narration.PbpLineCount = 1;
    w->narration.PlayTextLines[1] = "kept";
    w->narration.PlayTextLineTeam[1] = 101;
    ScriptedDraws r(*w, c.Script);
    DescribeHurryUp(*w);
    EXPECT_EQ(Lines(*w), Texts{c.Expected}) << c.Category;
    EXPECT_EQ(w->narration.PlayTextLineTeam[1], 0) << c.Category;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.Category;
  }
}

}  // namespace
}  // namespace tf
