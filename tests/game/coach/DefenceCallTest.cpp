#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::Draws;
using test::Then;
using test::kHighDraws;
using test::kLowDraws;

// Both sides filled, the coming snap classified as the call's preparation leaves it.
void Ready(CoachGame& g, int down, int toGo, int toGoal) {
  test::FillOffence(g);
  test::FillDefence(g);
  g.Ball(down, toGo, toGoal);
  g->coach.PlanDown = down;
  g->coach.PlanToGo = toGo >= 9 ? 5 : toGo <= 1 ? 1 : 3;
  g->coach.GameSecondsLeft = 901;
  g->coach.HalfSecondsLeft = 901;
  g->coach.MinSnapSeconds = 900;
}

TEST(DefensiveCallFormation, PlanStackExitOverridesFallbackAndTempo) {
  struct Case {
    const char* what;
    int prior, planned, special, override, quarter;
    long clock;
    int down, toGo, toGoal;
    const char* noHuddle;
    bool fallback;  // formations 10, 8 and 4 unused by the plan
    int formation;
    const char* changed;
    long row = 4;  // the platoon row drawn, r(5); the others hold formation 3
  } cases[] = {
      {"the plan's formation", 1, 2, 0, 0, 1, 900, 1, 10, 50, "N", false, 2, "Y"},
      {"another platoon row drawn", 1, 2, 0, 0, 1, 900, 1, 10, 50, "N", false, 3, "Y", 5},
      {"out of a stack to the base", 12, 9, 0, 0, 4, 480, 1, 10, 50, "N", false, 1, "Y"},
      {"the override for the offence's formation", 1, 2, 0, 5, 1, 900, 1, 10, 50, "N", false, 5, "Y"},
      {"a quarter package the plan never uses", 1, 1, 10, 0, 1, 900, 1, 10, 50, "N", true, 1, "N"},
      {"five backs refused on 3rd and 1 at the 20", 1, 1, 4, 0, 2, 600, 3, 1, 20, "N", false, 1, "N"},
      {"five backs late in the fourth", 1, 1, 4, 0, 4, 120, 3, 1, 20, "N", false, 4, "Y"},
      {"no substitution against no-huddle", 3, 2, 0, 5, 1, 900, 1, 10, 50, "Y", false, 3, "N"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, c.toGoal);
    g.Clock(c.quarter, c.clock);
    GamePlanRecord& plan = g.defencePlan();
    for (long i = 0; i < 28; ++i)
      for (int row = 1; row <= 5; ++row) plan.DefPlatoons[row].Cells[i] = row == 4 ? c.planned : 3;
    for (long i = 0; i < 88; ++i) plan.DefSpecialPlatoon.Cells[i] = c.special;
    plan.FormationOverrides[1] = c.override;
    if (c.fallback) g->coach.PlanFormationsUsed[10] = g->coach.PlanFormationsUsed[8] = g->coach.PlanFormationsUsed[4] = 0;
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.clock : 901;
    g->coach.MinSnapSeconds = c.clock;
    g->play.DefensiveFormation = g->play.PriorDefenseFormation = c.prior;
    g->play.NoHuddle = c.noHuddle;
    coach::DefenseCallWork work;
    work.PriorBackfield = g->program.Formations.FormationDefensiveBacks[c.prior];
    // The platoon row, then r(2) against the yards to the goal for a formation of 4 to 10.
    g.Queue({{5, c.row}, {2, 2}});
    coach::ChooseDefenseFormation(*g, work);
    EXPECT_EQ(g->play.DefensiveFormation, c.formation) << c.what;
    EXPECT_EQ(g->play.LineupChanged, c.changed) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

TEST(DefensiveCallMain, CoverageAndCall) {
  struct Case {
    const char* what;
    int man, basic, run, pass, prevent, goal;
    int quarter;
    long clock;
    int down, toGo, toGoal, margin;
    double draws;
    const char* coverage;
    const char* call;
    int formation;
  } cases[] = {
      {"man level 4 on 1st and 1", 4, 20, 20, 20, 0, 0, 1, 900, 1, 1, 50, 0, kHighDraws, "MAN", "PASS", 1},
      {"man level 0", 0, 20, 20, 20, 20, 20, 1, 900, 1, 1, 50, 0, kLowDraws, "ZONE", "BASIC", 1},
      {"all weights 0", 2, 0, 0, 0, 0, 0, 1, 900, 1, 10, 50, 0, kHighDraws, "ZONE", "BASIC", 1},
      {"prevent with 10 to go", 0, 0, 0, 0, 100, 0, 1, 900, 1, 10, 50, 0, kLowDraws, "ZONE", "PASS", 1},
      {"prevent with 11 to go", 0, 0, 0, 0, 100, 0, 1, 900, 1, 11, 50, 0, kLowDraws, "ZONE", "PREVENT", 1},
      {"trailing by 15 late", 0, 0, 0, 100, 0, 0, 4, 200, 1, 10, 20, -15, kHighDraws, "ZONE", "RUN", 3},
      {"at the 1", 0, 100, 0, 0, 0, 0, 1, 900, 1, 1, 1, 0, kLowDraws, "ZONE", "GOALLINE", 1},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, c.toGoal);
    g.Clock(c.quarter, c.clock);
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.clock : 901;
    g->coach.MinSnapSeconds = c.clock;
    g->coach.PlanBaseFormation = 3;
    g->game.ScoreMargin = c.margin;
    GamePlanRecord& plan = g.defencePlan();
    const int weights[] = {c.basic, c.run, c.pass, c.prevent, c.goal};
    for (long i = 0; i < 28; ++i) {
      plan.ManCoverageSetting.Cells[i] = c.man;
      for (int row = 1; row <= 5; ++row) plan.DefCallPrefs[row].Cells[i] = weights[row - 1];
    }
    ConstantRandom source(c.draws);
    g.Use(source);
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    coach::ChooseCoverageAndCall(*g, work);
    EXPECT_EQ(g->play.CoverageType, c.coverage) << c.what;
    EXPECT_EQ(g->game.DefensiveCall, c.call) << c.what;
    EXPECT_EQ(g->play.DefensiveFormation, c.formation) << c.what;
  }
}

// The man percentage of the plan's level, scaled by the down and yardage with each scaling
// rounded at once (halves to even), against r(100): a draw equal to the percentage gives man
// coverage, one above it zone. The call weights are all 0, so nothing after the r(100) changes
// the coverage; those draws come from a high constant source.
TEST(DefensiveCallMain, ManPercentageByDownAgainstTheDraw) {
  struct Case {
    const char* what;
    int level, down, toGo;
    Draws scaling;  // the down's r(n) checks, the last one against the down's yardage
    long percent;
  } cases[] = {
      {"level 2 on 1st and 10 stays 75", 2, 1, 10, {{4, 4}, {2, 2}, {5, 1}, {5, 1}}, 75},
      {"level 1 on 1st and 3: r(4) reaches, 55", 1, 1, 3, {{4, 3}, {2, 2}, {5, 1}, {5, 1}}, 55},
      {"level 2 on 1st and 2: 82.5 to 82, then 90.2 to 90", 2, 1, 2, {{4, 2}, {2, 2}, {5, 1}, {5, 1}}, 90},
      {"level 3 on 3rd and 25: 76.5 to 76, 68.4 to 68, 61.2 to 61", 3, 3, 25,
       {{6, 6}, {4, 4}, {5, 5}, {5, 5}, {5, 5}, {5, 1}}, 61},
      {"level 2 on 4th and 30: 67.5 to 68, 61, 54.9 to 55, 49.5 to 50", 2, 4, 30,
       {{6, 6}, {4, 4}, {5, 1}, {5, 1}, {5, 1}, {5, 5}}, 50},
      {"level 4 on 2nd and 1: 108.9 to 109, 119.9 to 120", 4, 2, 1, {{5, 1}, {3, 1}, {5, 5}, {5, 5}, {5, 5}}, 120},
      {"level 0 on 1st and 1 stays 0", 0, 1, 1, {{4, 4}, {2, 2}, {5, 5}, {5, 5}}, 0},
  };
  for (const Case& c : cases) {
    for (const long draw : {c.percent, c.percent + 1}) {
      if (draw < 1 || draw > 100) continue;
      CoachGame g;
      Ready(g, c.down, c.toGo, 50);
      for (long i = 0; i < 28; ++i) g.defencePlan().ManCoverageSetting.Cells[i] = c.level;
      g.Queue(test::Then({c.scaling, {{100, draw}}}));
      ConstantRandom high(kHighDraws);
      g.ThenFrom(high);
      coach::DefenseCallWork work;
      work.PriorBackfield = 4;
      coach::ChooseCoverageAndCall(*g, work);
      EXPECT_EQ(g->play.CoverageType, draw <= c.percent ? "MAN" : "ZONE") << c.what << ", r(100) " << draw;
      EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    }
  }
}

// The five call weights scaled and made percentages, drawn as running sums. Before the draw:
// the coverage's draws (level 0), the offence-habit r(10), the passing-era r(3) and r(20) (and
// r(5) when they hold) and the late-lead r(20); the draws after it come from a high constant
// source, which changes no call here.
TEST(DefensiveCallMain, CallWeightsAsPercentagesAgainstTheDraw) {
  // 1st and 11: B 20, R 20 x 1.3 x 0.95 (short yardage, no workhorse) = 24.7, P 20 x 1.25 = 25,
  // V 20, G 0 outside the goal-line mark; T 89.7 to 90 and the percentages 22, 27, 28, 22, 0:
  // running sums 22, 49, 77, 99 and the draw r(99).
  const Draws firstAnd11 = {{4, 1}, {2, 1}, {5, 1}, {5, 1}, {100, 1}, {10, 1}, {3, 1}, {20, 1}, {20, 20}};
  // 2nd and 11: R 100 x 1.3 = 130, halved for the passing era (11 >= r(3) + 3, 2000 >= r(20) +
  // 1980) and again (11 >= r(5) + 6) to 32.5; P 125; T 157.5 to 158: R 21 and P 79.
  const Draws secondAnd11 = {{5, 1}, {3, 1}, {5, 1}, {5, 1}, {5, 1}, {100, 1},
                             {10, 1}, {3, 1}, {20, 20}, {5, 5}, {20, 20}};
  // Only the goal-line weight: 100 inside the plan's goal-line mark (10), 0 at the mark.
  // The same against a 1999 offence with r(20) 20: 1999 < 2000, so the run stays 130: T 255,
  // R 51 and P 49.
  const Draws oldOffence = {{5, 1}, {3, 1}, {5, 1}, {5, 1}, {5, 1}, {100, 1}, {10, 1}, {3, 1}, {20, 20}, {20, 20}};
  const Draws goalLine = {{4, 1}, {2, 1}, {5, 1}, {5, 1}, {100, 1}, {10, 1}, {3, 1}, {20, 1}, {20, 20}};
  struct Case {
    const char* what;
    int down, toGoal;
    int basic, run, pass, prevent, goal;
    Draws draws;
    const char* call;
    int season = 2000;  // the offence's
  } cases[] = {
      {"22 of 99 is the basic call", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 22}}}), "BASIC"},
      {"23 is a run", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 23}}}), "RUN"},
      {"49 is a run", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 49}}}), "RUN"},
      {"50 is a pass", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 50}}}), "PASS"},
      {"77 is a pass", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 77}}}), "PASS"},
      {"78 is prevent with 11 to go", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 78}}}), "PREVENT"},
      {"99 is prevent", 1, 50, 20, 20, 20, 20, 20, Then({firstAnd11, {{99, 99}}}), "PREVENT"},
      {"2nd down, the run halved twice: 21 runs", 2, 50, 0, 100, 100, 0, 0, Then({secondAnd11, {{100, 21}}}), "RUN"},
      {"2nd down, 22 passes", 2, 50, 0, 100, 100, 0, 0, Then({secondAnd11, {{100, 22}}}), "PASS"},
      {"2nd down, a 1999 offence: 51 runs", 2, 50, 0, 100, 100, 0, 0, Then({oldOffence, {{100, 51}}}), "RUN", 1999},
      {"2nd down, a 1999 offence: 52 passes", 2, 50, 0, 100, 100, 0, 0, Then({oldOffence, {{100, 52}}}), "PASS", 1999},
      {"goal line one inside the mark", 1, 9, 0, 0, 0, 0, 100, Then({goalLine, {{100, 100}}}), "GOALLINE"},
      {"goal line at the mark weighs 0: r(0) over no weight", 1, 10, 0, 0, 0, 0, 100,
       Then({goalLine, {test::UpToNothing(0.5)}}), "BASIC"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, 11, c.toGoal);
    g.offence().SideTeamHeader.SeasonYear = c.season;
    GamePlanRecord& plan = g.defencePlan();
    const int weights[] = {c.basic, c.run, c.pass, c.prevent, c.goal};
    for (long i = 0; i < 28; ++i)
      for (int row = 1; row <= 5; ++row) plan.DefCallPrefs[row].Cells[i] = weights[row - 1];
    g.Queue(c.draws);
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    coach::ChooseCoverageAndCall(*g, work);
    EXPECT_EQ(g->game.DefensiveCall, c.call) << c.what;
    EXPECT_EQ(g->play.CoverageType, "ZONE") << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

TEST(DefensiveCallDepth, CallsSetTheDepthAndNoSlantWithoutTheLevel) {
  struct Case {
    const char* call;
    int slant;
    const char* depth;
    const char* coverage;
  } cases[] = {
      {"GOALLINE", 0, "SHORT", "MAN"},
      {"PREVENT", 0, "DEEP", "ZONE"},
      {"BASIC", 0, "NORMAL", "MAN"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    g->game.DefensiveCall = c.call;
    g->play.CoverageType = "MAN";
    g.offence().Players[test::kBack1].RushingStyle = "I";
    for (long i = 0; i < 28; ++i) g.defencePlan().LineSlantSetting.Cells[i] = c.slant;
    ConstantRandom high(kHighDraws);
    g.Use(high);
    coach::ChooseDepthAndLine(*g);
    EXPECT_EQ(g->play.CoverageDepth, c.depth) << c.call;
    EXPECT_EQ(g->play.CoverageType, c.coverage) << c.call;
    EXPECT_EQ(g->play.LinePlay, "NORMAL") << c.call;
  }
}

// Whether the depth is varied: r(100) against N + 9 x level x f, f from the score, the clock and
// the half (x 0.8 at the end). The draws before it are the second quarter's r(120), the
// fourth's two r(240), the half's r(60) and the second quarter's r(120) again; then this game's
// passes against r(7) + 7 and, when varied, r(100) <= 25 for deep. The rest come from a low
// constant source, which keeps a varied depth on 1st and 10 at midfield.
TEST(DefensiveCallDepth, VariedByLevelScoreAndClockAgainstTheDraw) {
  struct Case {
    const char* what;
    int level, quarter;
    long clock;  // the quarter's and the half's seconds
    int defence;  // the defence's score against a scoreless offence
    Draws before;
    double threshold;
    long deep = 25;  // the depth's r(100)
  } cases[] = {
      {"level 2, tied, first quarter: 9 x 2 x 0.8", 2, 1, 900, 0, {{120, 1}, {240, 1}, {240, 1}, {60, 60}, {120, 1}}, 14.4},
      {"level 4: 28.8", 4, 1, 900, 0, {{120, 1}, {240, 1}, {240, 1}, {60, 60}, {120, 1}}, 28.8},
      {"level 1: 7.2, drawn short", 1, 1, 900, 0, {{120, 1}, {240, 1}, {240, 1}, {60, 60}, {120, 1}}, 7.2, 26},
      {"level 2, 14 apart: 14 + 18 x 1.14 x 0.8", 2, 1, 900, 14, {{120, 1}, {240, 1}, {240, 1}, {60, 60}, {120, 1}}, 30.416},
      {"level 2, 150 s before the half, both r(120) 31 and r(60) 31: 5 + 18 x 1.2 x 1.5 x 0.8", 2, 2, 150, 0,
       {{120, 31}, {240, 1}, {240, 1}, {60, 31}, {120, 31}}, 30.92},
      {"level 2, 150 s before the half, r(120) 30 and r(60) 30: 14.4", 2, 2, 150, 0,
       {{120, 30}, {240, 1}, {240, 1}, {60, 30}, {120, 30}}, 14.4},
  };
  for (const Case& c : cases) {
    const long edge = static_cast<long>(c.threshold);
    for (const long draw : {edge, edge + 1}) {
      CoachGame g;
      Ready(g, 1, 10, 50);
      g.Clock(c.quarter, c.clock);
      g->coach.HalfSecondsLeft = c.clock;
      g.Score(0, c.defence);
      g->game.DefensiveCall = "BASIC";
      for (long i = 0; i < 28; ++i) g.defencePlan().VaryCoverDepthSetting.Cells[i] = c.level;
      const bool varied = draw <= c.threshold;
      g.Queue(Then({c.before, {{100, draw}, {7, 7}}}));
      if (varied) g.Up(100, c.deep);
      ConstantRandom low(kLowDraws);
      g.ThenFrom(low);
      coach::ChooseDepthAndLine(*g);
      EXPECT_EQ(g->play.CoverageDepth, !varied ? "NORMAL" : c.deep <= 25 ? "DEEP" : "SHORT") << c.what << ", r(100) " << draw;
      EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    }
  }
}

// The line's slant on 1st and 10 at midfield in the first quarter, depth level 0: the depth's
// draws (r(120), r(240), r(240), r(60), r(120), r(100), r(7)), the cover spread's r(120) and
// r(3) and the goal-line r(5) change nothing. Then the slant level against r(4) and each of the
// two backs' r(3) and r(200); with a slant: r(3) picks the run-strength test or the sides, the
// play's direction on r(3) 1, the power set on r(10) below 9, the chain of r(10) 1, and a back
// drawn by r(2) whose style decides when his carries a game beat 15u.
TEST(DefensiveCallDepth, LinePlayAgainstItsDraws) {
  const Draws depth = {{120, 1}, {240, 1}, {240, 1}, {60, 1}, {120, 1}, {100, 1}, {7, 7}, {120, 120}, {3, 2}, {5, 1}};
  const Draws slantOn = {{4, 4}, {3, 2}, {200, 200}, {3, 2}, {200, 200}};
  // 15.2 to 15.5 quiet: no direction draw, no power set, no chain, the first back (no style).
  const Draws quietTail = {{3, 2}, {10, 10}, {10, 2}, {2, 1}, test::Uniform(0.99)};
  // 15.1 through the sides, strong side right: r(10) 7, r(2) 2, no random side (r(10) 2).
  const Draws sides = {{3, 3}, {10, 7}, {2, 2}, {10, 2}};
  struct Case {
    const char* what;
    int level;
    double offRight, runAdjust;
    const char* direction;
    const char* call;
    int special;
    const char* backStyle;
    Draws draws;
    const char* line;
  } cases[] = {
      {"run strength 5 over the middle's 3", 4, 5, 5, "", "", 0, "", Then({slantOn, {{3, 1}}, quietTail}), "INSIDE"},
      {"no edge inside", 4, 5, 3, "", "", 0, "", Then({slantOn, {{3, 2}}, quietTail}), "NORMAL"},
      {"strong right, r(5) 1 leans left and no side beats 10", 4, 5, 0, "", "", 0, "",
       Then({slantOn, sides, {{5, 1}, {2, 1}, {3, 3}, {3, 1}, {5, 2}, {3, 2}, {7, 1}}, quietTail}), "LEFT"},
      {"the strong right side's 9 + r(3) 2 beats 10", 4, 9, 0, "", "", 0, "",
       Then({slantOn, sides, {{5, 2}, {2, 1}, {3, 2}, {3, 1}, {5, 2}, {3, 2}, {7, 1}}, quietTail}), "RIGHT"},
      {"9 + r(3) 1 does not", 4, 9, 0, "", "", 0, "",
       Then({slantOn, sides, {{5, 2}, {2, 1}, {3, 1}, {3, 1}, {5, 2}, {3, 2}, {7, 1}}, quietTail}), "NORMAL"},
      {"a side slant goes outside on r(5) 1", 4, 9, 0, "", "", 0, "",
       Then({slantOn, sides, {{5, 2}, {2, 2}, {3, 1}, {3, 2}, {5, 1}, {3, 2}, {7, 1}}, quietTail}), "OUTSIDE"},
      {"a dive to the right: left, then inside", 4, 0, 0, "R", "DIVE", 0, "",
       Then({slantOn, {{3, 1}, {3, 1}, {3, 2}, {10, 10}, {10, 2}, {2, 1}, test::Uniform(0.99)}}), "INSIDE"},
      {"a short pass to the right: left", 4, 0, 0, "R", "SHORT", 0, "",
       Then({slantOn, {{3, 1}, {3, 1}, {3, 2}, {10, 10}, {10, 2}, {2, 1}, test::Uniform(0.99)}}), "LEFT"},
      {"a power set leans away from the strong side", 4, 0, 0, "", "", 4, "",
       Then({slantOn, {{3, 1}, {3, 2}, {10, 8}, {10, 2}, {2, 1}, test::Uniform(0.99)}}), "LEFT"},
      {"the chain: inside, outside, left, right", 4, 0, 0, "", "", 0, "",
       Then({slantOn, {{3, 1}, {3, 2}, {10, 10}, {10, 1}, {2, 1}, {3, 1}, {2, 1}, {2, 1}, test::Uniform(0.99)}}), "RIGHT"},
      {"an inside runner with 15.5 carries a game against 15 x 0.99", 4, 0, 0, "", "", 0, "I",
       Then({slantOn, {{3, 1}}, quietTail}), "INSIDE"},
      {"level 1 against r(4) 2, but an inside runner's r(200) 1 and r(4) 1", 1, 5, 5, "", "", 0, "I",
       Then({{{4, 2}, {3, 1}, {200, 1}, {4, 1}, {3, 2}, {200, 200}, {3, 1}}, quietTail}), "INSIDE"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    w.game.DefensiveCall = "BASIC";
    w.play.StrongSide = "R";
    w.play.PlayDirection = c.direction;
    w.play.OffensivePlayCall = c.call;
    w.play.SpecialFormation = c.special;
    Side& off = g.offence();
    off.OffLineupRunAdjust[1] = static_cast<int>(c.runAdjust);
    off.OffLineupRightRun[1] = c.offRight;
    off.OffLineupLeftRun[1] = 5;
    off.Players[test::kBack1].RushingStyle = c.backStyle;
    Side& def = g.defence();
    def.DefLineupMiddleRun[1] = 3;
    def.DefLineupLeftRun[1] = def.DefLineupRightRun[1] = 10;
    for (long i = 0; i < 28; ++i) g.defencePlan().LineSlantSetting.Cells[i] = c.level;
    g.Queue(Then({depth, c.draws}));
    coach::ChooseDepthAndLine(w);
    EXPECT_EQ(w.play.LinePlay, c.line) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The finish on a first and 10 at midfield: the nickel-to-dime check r(3), the goal-line stack
// checks r(3), r(20), r(2), and the prevent call's r(10); none of them changes anything there.
const Draws kQuietFinish = {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {10, 1}};

TEST(DefensiveCallFinish, BlowoutLeagueTempoAndTheCallAgainstThePriorFormation) {
  struct Case {
    const char* what;
    int prior, formation, margin;
    const char* blowout;
    const char* coach;
    std::initializer_list<int> eligible;  // empty: all
    int tempo;
    const char* callIn;
    int down, toGo;
    int formationOut;
    const char* callOut;
    Draws draws;
    int offence = 1;  // the offence's formation
    int toGoal = 50;
  } cases[] = {
      {"computer blowout", 1, 2, 26, "Y", "C", {}, 0, "BASIC", 1, 10, 16, "BASIC", kQuietFinish},
      {"human blowout", 1, 2, 26, "Y", "H", {}, 0, "BASIC", 1, 10, 2, "BASIC", kQuietFinish},
      {"dime not allowed", 1, 9, 0, "N", "C", {1, 2, 3, 4}, 0, "BASIC", 1, 10, 1, "BASIC", kQuietFinish},
      {"5-1 nickel steps down", 1, 6, 0, "N", "C", {1, 2, 3, 4}, 0, "BASIC", 1, 10, 4, "BASIC", kQuietFinish},
      {"nothing allowed keeps the prior", 2, 9, 0, "N", "C", {0}, 0, "BASIC", 1, 10, 2, "BASIC", kQuietFinish},
      {"hurry-up keeps an ineligible prior", 12, 1, 0, "N", "C", {1}, 1, "BASIC", 1, 10, 12, "BASIC", kQuietFinish},
      // Behind three backs a pass call stands only with more than 10 to go or a long third
      // down: r(4), r(2), r(20), r(5) are drawn and the call is the basic one.
      {"pass against a 5-3 stack", 12, 12, 0, "N", "C", {}, 0, "PASS", 1, 10, 12, "BASIC",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {4, 1}, {2, 1}, {20, 1}, {5, 1}, {10, 1}}},
      // Behind five backs and four linemen a run call stands on 3rd and 1; the draws of the
      // five-back run rules, each 1.
      {"run against a 4-2 nickel on 3rd and 1", 5, 5, 0, "N", "C", {}, 0, "RUN", 3, 1, 5, "RUN",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 1}, {20, 1}, {2, 1}, {5, 1}, {2, 1},
        {3, 1}, {2, 1}, {3, 1}, {2, 1}, {20, 1}, {4, 1}, {4, 1}, {20, 1}, {10, 1}}},
      // Behind the 4-2 nickel on first down the run stands up to 15 to go: r(5) 5 and r(2) 2
      // keep Y >= r(5) + 10 from holding, the first-down r(2) is 2.
      {"run against a 4-2 nickel on 1st and 15", 5, 5, 0, "N", "C", {}, 0, "RUN", 1, 15, 5, "RUN",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 2}, {20, 1}, {2, 1}, {5, 5}, {2, 2}, {2, 2}, {20, 20}, {4, 4},
        {4, 4}, {20, 20}, {10, 10}}},
      {"on 1st and 16", 5, 5, 0, "N", "C", {}, 0, "RUN", 1, 16, 5, "BASIC",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 2}, {20, 1}, {2, 1}, {5, 5}, {2, 2}, {2, 2}, {20, 20}, {4, 4},
        {4, 4}, {20, 20}, {10, 10}}},
      // Behind the 3-3 nickel only the first revival is drawn: on 1st and 10 r(3) 1 is short of
      // the yards; on 3rd and 1 with r(2) 1 the run stands when the last r(2) is 1 (a 2000
      // defence is past r(20) + 1945).
      {"run against a 3-3 nickel on 1st and 10", 4, 4, 0, "N", "C", {}, 0, "RUN", 1, 10, 4, "BASIC",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 1}, {20, 1}, {2, 1}, {10, 1}}},
      {"on 3rd and 1", 4, 4, 0, "N", "C", {}, 0, "RUN", 3, 1, 4, "RUN",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 1}, {20, 20}, {2, 1}, {10, 1}}},
      {"on 3rd and 1 with the last r(2) 2", 4, 4, 0, "N", "C", {}, 0, "RUN", 3, 1, 4, "BASIC",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {3, 1}, {2, 1}, {20, 20}, {2, 2}, {10, 1}}},
      {"goal line against five backs", 5, 5, 0, "N", "C", {}, 0, "GOALLINE", 1, 10, 5, "BASIC", kQuietFinish},
      {"prevent against a 5-3 stack", 12, 12, 0, "N", "C", {}, 0, "PREVENT", 1, 10, 12, "BASIC", kQuietFinish},
      {"prevent at the 29 with r(10) 10", 1, 1, 0, "N", "C", {}, 0, "PREVENT", 1, 10, 1, "PASS",
       {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {10, 10}}, 1, 29},
      {"with r(10) 9", 1, 1, 0, "N", "C", {}, 0, "PREVENT", 1, 10, 1, "PREVENT", {{3, 1}, {3, 1}, {20, 1}, {2, 1}, {10, 9}},
       1, 29},
      {"run against four receivers, 2nd and 6", 1, 1, 0, "N", "C", {}, 0, "RUN", 2, 6, 1, "BASIC", kQuietFinish, 6},
      {"2nd and 5", 1, 1, 0, "N", "C", {}, 0, "RUN", 2, 5, 1, "RUN", kQuietFinish, 6},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, c.toGoal);
    g->play.OffenseFormationIndex = c.offence;
    g.defence().SideCoachType = c.coach;
    g->game.BlowoutFlag = c.blowout;
    g->game.ScoreMargin = c.margin;
    g->game.DefensiveCall = c.callIn;
    g->play.OffenseTempo = c.tempo;
    g->play.DefensiveFormation = c.formation;
    g->play.PriorDefenseFormation = c.prior;
    if (c.eligible.size() > 0) {
      for (long f = 1; f <= 16; ++f) g->league.LeagueRules.EligibleDefFormations[f] = 0;
      for (int f : c.eligible)
        if (f > 0) g->league.LeagueRules.EligibleDefFormations[f] = 1;
    }
    coach::DefenseCallWork work;
    work.PriorBackfield = g->program.Formations.FormationDefensiveBacks[c.prior];
    work.PriorLine = g->program.Formations.FormationLinemen[c.prior];
    g.Queue(c.draws);
    coach::FinishFormation(*g, work);
    EXPECT_EQ(g->play.DefensiveFormation, c.formationOut) << c.what;
    EXPECT_EQ(g->game.DefensiveCall, c.callOut) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The timeout wish: a defence trailing in the last three minutes of the fourth quarter or in
// overtime with a timeout left wants one; otherwise the wish stays as it was, and a human
// defence never has one. The call carries the wish.
TEST(DefensiveCallFinish, TimeoutWishTrailingLate) {
  struct Case {
    const char* what;
    int quarter;
    long clock;
    int margin, timeouts;
    const char* coach;
    const char* wishBefore;
    const char* wish;
  } cases[] = {
      {"trailing by 1 at 2:59 of the fourth", 4, 179, -1, 1, "C", "N", "Y"},
      {"at 3:00", 4, 180, -1, 1, "C", "N", "N"},
      {"an earlier wish stands", 4, 180, -1, 1, "C", "Y", "Y"},
      {"tied", 4, 100, 0, 3, "C", "N", "N"},
      {"no timeout left", 4, 100, -3, 0, "C", "N", "N"},
      {"the third quarter", 3, 100, -3, 3, "C", "N", "N"},
      {"overtime", 5, 100, -3, 3, "C", "N", "Y"},
      {"a human defence", 4, 100, -3, 3, "H", "Y", "N"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    g.Clock(c.quarter, c.clock);
    g.defence().SideCoachType = c.coach;
    g->game.ScoreMargin = c.margin;
    g->game.TimeoutsLeft[2] = c.timeouts;
    g->game.CoachTimeoutWanted[2] = c.wishBefore;
    g->game.DefensiveCall = "BASIC";
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    work.PriorLine = 4;
    g.Queue(kQuietFinish);
    coach::FinishFormation(*g, work);
    EXPECT_EQ(g->game.CoachTimeoutWanted[2], c.wish) << c.what;
    EXPECT_EQ(g->game.DefenseTimeoutCall, c.wish) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The formation finish before the league's check, a basic call throughout: the blowout above
// a 25-point lead, a number beyond the table, the nickel turned dime on a long third down after
// 1976 (r(3) 1) with the plan fallback, the stack late in the half, the goal-line stack's r(3),
// r(20) against the goal and r(2) against the yards, then r(2) + 12; a change of formation at
// either check marks the lineup. The draws: r(3) after 1976, r(3), r(20), r(2) (and r(2) for
// the new stack), the prevent check's r(10).
TEST(DefensiveCallFinish, BlowoutNickelAndStackTweaks) {
  struct Case {
    const char* what;
    int season, prior, formation, margin;
    int quarter;
    long clock;
    int down, toGo, toGoal;
    Draws draws;
    int formationOut;
    const char* changed;
    bool quarterUnused = false;  // the plan never uses the quarter package
  } cases[] = {
      {"a lead of 25 is no blowout", 2000, 1, 1, 25, 1, 900, 1, 10, 50, kQuietFinish, 1, "N"},
      {"a lead of 26 is", 2000, 1, 1, 26, 1, 900, 1, 10, 50, kQuietFinish, 16, "Y"},
      {"a number beyond the table is the base", 2000, 2, 17, 0, 1, 900, 1, 10, 50, kQuietFinish, 3, "Y"},
      {"none is the base", 2000, 3, 0, 0, 1, 900, 1, 10, 50, kQuietFinish, 3, "N"},
      {"a 4-2 nickel on 3rd and 20 is a dime", 1977, 5, 5, 0, 1, 900, 3, 20, 50, kQuietFinish, 9, "Y"},
      {"a 5-1 nickel too", 1977, 6, 6, 0, 1, 900, 4, 20, 50, kQuietFinish, 9, "Y"},
      {"r(3) 2 keeps the nickel", 1977, 5, 5, 0, 1, 900, 3, 20, 50,
       {{3, 2}, {3, 1}, {20, 1}, {2, 1}, {10, 1}}, 5, "N"},
      {"3rd and 19 keeps it", 1977, 5, 5, 0, 1, 900, 3, 19, 50, kQuietFinish, 5, "N"},
      {"2nd and 20 keeps it", 1977, 5, 5, 0, 1, 900, 2, 20, 50, kQuietFinish, 5, "N"},
      {"a 1976 defence keeps it and draws nothing for it", 1976, 5, 5, 0, 1, 900, 3, 20, 50,
       {{3, 1}, {20, 1}, {2, 1}, {10, 1}}, 5, "N"},
      {"a quarter package the plan never uses falls back after 1976", 1977, 10, 10, 0, 1, 900, 1, 10, 50,
       kQuietFinish, 8, "Y", true},
      {"not in 1976", 1976, 10, 10, 0, 1, 900, 1, 10, 50, {{3, 1}, {20, 1}, {2, 1}, {10, 1}}, 10, "N", true},
      {"a change at the first check stays marked", 2000, 9, 5, 0, 1, 900, 3, 20, 50, kQuietFinish, 9, "Y"},
      {"the 5-3 stack with 59 s of the half left beyond the 10 is the base", 2000, 12, 12, 0, 2, 59, 1, 10, 11,
       kQuietFinish, 3, "Y"},
      {"with a minute left it stays", 2000, 12, 12, 0, 2, 60, 1, 10, 11, kQuietFinish, 12, "N"},
      {"at the 10 it stays", 2000, 12, 12, 0, 2, 59, 1, 10, 10, kQuietFinish, 12, "N"},
      {"in the fourth quarter it stays", 2000, 12, 12, 0, 4, 59, 1, 10, 11, kQuietFinish, 12, "N"},
      {"1st and goal at the 5: r(20) 5 and r(2) 2 above the yard, r(2) 1 gives the 5-4 stack", 2000, 12, 12, 0, 1,
       900, 1, 1, 5, {{3, 1}, {3, 1}, {20, 5}, {2, 2}, {2, 1}, {10, 1}}, 13, "Y"},
      {"r(2) 2 gives the 6-2 stack", 2000, 12, 12, 0, 1, 900, 1, 1, 5,
       {{3, 1}, {3, 1}, {20, 5}, {2, 2}, {2, 2}, {10, 1}}, 14, "Y"},
      {"r(20) 4 is short of the goal", 2000, 12, 12, 0, 1, 900, 1, 1, 5,
       {{3, 1}, {3, 1}, {20, 4}, {2, 2}, {10, 1}}, 12, "N"},
      {"r(2) 1 is not above the yard", 2000, 12, 12, 0, 1, 900, 1, 1, 5,
       {{3, 1}, {3, 1}, {20, 5}, {2, 1}, {10, 1}}, 12, "N"},
      {"r(3) 2", 2000, 12, 12, 0, 1, 900, 1, 1, 5, {{3, 1}, {3, 2}, {20, 20}, {2, 2}, {10, 1}}, 12, "N"},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Ready(g, c.down, c.toGo, c.toGoal);
    g.Clock(c.quarter, c.clock);
    g->coach.PlanBaseFormation = 3;
    g->game.BlowoutFlag = "Y";
    g->game.ScoreMargin = c.margin;
    g->game.DefensiveCall = "BASIC";
    g->play.DefensiveFormation = c.formation;
    g->play.PriorDefenseFormation = c.prior;
    if (c.quarterUnused) g->coach.PlanFormationsUsed[10] = 0;
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    work.PriorLine = 4;
    g.Queue(c.draws);
    coach::FinishFormation(*g, work);
    EXPECT_EQ(g->play.DefensiveFormation, c.formationOut) << c.what;
    EXPECT_EQ(g->play.LineupChanged, c.changed) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The league's formations: each step down the chain (5-2 to 4-3; 4-4 stack, dimes and the
// 3-3 nickel to the base; nickels and stacks one down; the quarter package to the 4-1 dime);
// a chain that never reaches an allowed formation (the blowout, a forbidden base) ends at the
// highest allowed one of 1..15; against no-huddle the formation on the field stays.
TEST(DefensiveCallFinish, LeagueEligibilityStepsDown) {
  struct Case {
    const char* what;
    std::initializer_list<int> eligible;
    int base, formation, formationOut;
    const char* noHuddle = "N";
  } cases[] = {
      {"5-2 to 4-3", {1, 2}, 2, 3, 1},
      {"3-3 nickel to the base", {1, 2}, 2, 4, 2},
      {"2-4 nickel down the nickels", {1, 4}, 2, 7, 4},
      {"3-2 dime to the base", {1, 2}, 2, 8, 2},
      {"quarter package to the 4-1 dime", {1, 9}, 2, 10, 9},
      {"quarter package through the dime to the base", {1, 2}, 2, 10, 2},
      {"4-4 stack to the base", {1, 2}, 2, 11, 2},
      {"7-1 diamond down the stacks", {1, 12}, 2, 15, 12},
      {"7-1 diamond through the stacks to the base", {2}, 2, 15, 2},
      {"a forbidden blowout: the highest allowed", {2, 5}, 2, 16, 5},
      {"a forbidden base: the highest allowed", {2, 3}, 9, 4, 3},
      {"a forbidden 4-3 stays and ends likewise", {3}, 2, 1, 3},
      {"no-huddle keeps the formation on the field", {1, 2}, 2, 2, 11, "Y"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    g->coach.PlanBaseFormation = c.base;
    g->game.DefensiveCall = "BASIC";
    g->play.DefensiveFormation = c.formation;
    g->play.PriorDefenseFormation = c.noHuddle == std::string("Y") ? 11 : c.formation;
    g->play.NoHuddle = c.noHuddle;
    for (long f = 1; f <= 16; ++f) g->league.LeagueRules.EligibleDefFormations[f] = 0;
    for (int f : c.eligible) g->league.LeagueRules.EligibleDefFormations[f] = 1;
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    work.PriorLine = 4;
    g.Queue(kQuietFinish);
    coach::FinishFormation(*g, work);
    EXPECT_EQ(g->play.DefensiveFormation, c.formationOut) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The key runner's five entry draws, always made: r(10) against five backs, r(2) and r(2)
// against the run threats, r(3) on long yardage and r(3) on a long third down.
const Draws kKeyEntry = {{10, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 2}};

TEST(DefensiveCallKeyRunner, ATriggeredReceiverGoesAheadOfTheBacks) {
  for (const double draws : {kLowDraws, kHighDraws}) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    StatLine& wr = g.offence().StatLines[1][test::kWr1];
    wr.RushAttempts = 20;
    wr.RushYards = 150;
    g->game.DefensiveCall = "RUN";
    for (long i = 0; i < 28; ++i) g.defencePlan().KeyRunnersSetting.Cells[i] = 2;
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    // The entry draws, then the slots' draws from the constant source: low, the receiver's
    // r(10) is 1 and his carries count (1000 more); high, it is 10 and he weighs 0.
    g.Queue(kKeyEntry);
    ConstantRandom source(draws);
    g.ThenFrom(source);
    coach::ChooseKeyRunner(*g, work);
    EXPECT_EQ(g->play.KeyedRunner, draws == kLowDraws ? test::kWr1 : test::kBack1);
    EXPECT_EQ(g.script.Remaining(), 0u);
  }
}

// Whether a runner is keyed at all: the backs on the field, the run threats, the yardage, the
// level and the call, each against its entry draw. A keyed runner is the first back (the slots'
// draws low); one not keyed leaves the value as it was.
TEST(DefensiveCallKeyRunner, BacksThreatsYardageLevelAndCallDecideTheChoice) {
  constexpr int kUntouched = -1;
  struct Case {
    const char* what;
    int backs, runThreats, down, toGo, quarter, level;
    const char* call;
    Draws entry;
    bool keyed;
  } cases[] = {
      {"four backs, whatever r(10)", 4, 0, 1, 10, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 1}, {3, 1}}, true},
      {"five backs, r(10) 8", 5, 0, 1, 10, 1, 2, "RUN", {{10, 8}, {2, 2}, {2, 2}, {3, 2}, {3, 2}}, true},
      {"five backs, r(10) 7", 5, 0, 1, 10, 1, 2, "RUN", {{10, 7}, {2, 2}, {2, 2}, {3, 2}, {3, 2}}, false},
      {"six backs, r(10) 10", 6, 0, 1, 10, 1, 2, "RUN", {{10, 10}, {2, 2}, {2, 2}, {3, 2}, {3, 2}}, false},
      {"two run threats against r(2) 1 and r(2) 1", 4, 2, 1, 10, 1, 2, "RUN", {{10, 1}, {2, 1}, {2, 1}, {3, 2}, {3, 2}}, false},
      {"two run threats, 2 + 1 above them", 4, 2, 1, 10, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 1}, {3, 2}, {3, 2}}, true},
      {"two run threats, the second r(2) 2", 4, 2, 1, 10, 1, 2, "RUN", {{10, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 2}}, true},
      {"1st and 11, r(3) 1", 4, 0, 1, 11, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 1}, {3, 2}}, false},
      {"1st and 11, r(3) 2", 4, 0, 1, 11, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 2}}, true},
      {"1st and 11 in the fourth quarter", 4, 0, 1, 11, 4, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 1}, {3, 1}}, true},
      {"3rd and 10, the second r(3) 1", 4, 0, 3, 10, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 1}}, false},
      {"3rd and 10, the second r(3) 2", 4, 0, 3, 10, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 1}, {3, 2}}, true},
      {"2nd and 10, the second r(3) 1", 4, 0, 2, 10, 1, 2, "RUN", {{10, 1}, {2, 2}, {2, 2}, {3, 2}, {3, 1}}, true},
      {"a key call", 4, 0, 1, 10, 1, 2, "KEY", kKeyEntry, true},
      {"a basic call", 4, 0, 1, 10, 1, 2, "BASIC", kKeyEntry, false},
      {"a pass call", 4, 0, 1, 10, 1, 2, "PASS", kKeyEntry, false},
      {"level 0", 4, 0, 1, 10, 1, 0, "RUN", kKeyEntry, false},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, 50);
    g->play.Quarter = c.quarter;
    g->coach.RunThreatCount = c.runThreats;
    g->game.DefensiveCall = c.call;
    g->play.KeyedRunner = kUntouched;
    for (long i = 0; i < 28; ++i) g.defencePlan().KeyRunnersSetting.Cells[i] = c.level;
    coach::DefenseCallWork work;
    work.PriorBackfield = c.backs;
    g.Queue(c.entry);
    ConstantRandom low(kLowDraws);
    g.ThenFrom(low);
    coach::ChooseKeyRunner(*g, work);
    EXPECT_EQ(g->play.KeyedRunner, c.keyed ? test::kBack1 : kUntouched) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// A keyed quarterback stays keyed only when 2 + 3u (the choice's last draw) does not exceed his
// real carries per game + 1: 60 carries in 16 games are 60 / 17 = 3.53, so u 0.50 keeps him and
// u 0.51 drops him. He is the only runner (the backs have no carries); every draw before the
// last is high, as a first run with a high constant source counts them.
TEST(DefensiveCallKeyRunner, AKeyedQuarterbackNeedsHisCarriesAgainstTheLastDraw) {
  auto setUp = [](CoachGame& g) {
    Ready(g, 1, 10, 50);
    Side& off = g.offence();
    for (int back : {test::kBack1, test::kBack2}) off.StatLines[1][back].RushAttempts = 0;
    off.StatLines[1][test::kQb].RushAttempts = 60;
    off.StatLines[1][test::kQb].RushYards = 360;
    g->game.DefensiveCall = "RUN";
    for (long i = 0; i < 28; ++i) g.defencePlan().KeyRunnersSetting.Cells[i] = 2;
  };
  coach::DefenseCallWork work;
  work.PriorBackfield = 4;
  CoachGame counted;
  setUp(counted);
  const long drawn = test::DrawsMade(counted, kHighDraws, [&](World& w) { coach::ChooseKeyRunner(w, work); });
  EXPECT_EQ(counted->play.KeyedRunner, 0);  // 2 + 3u near 5 drops him
  for (const double last : {0.50, 0.51}) {
    CoachGame g;
    setUp(g);
    g.Lead(kHighDraws, drawn - 1);
    g.script.Push(last);
    coach::ChooseKeyRunner(*g, work);
    EXPECT_EQ(g->play.KeyedRunner, last < 0.51 ? test::kQb : 0) << "u " << last;
    EXPECT_EQ(g.script.Remaining(), 0u) << "u " << last;
  }
}

// The choice between the two backs (slots 1 and 2). The first: 486 yards on 161 carries in 16
// games, A = 3.0 a carry (486 / 162) times C = 10.0 a game (161 / 16.1): 30.0. The second: 364
// yards on 80 carries, 4.494 times 4.969 = 22.33, with a workhorse bonus W of 0.1. Each back's
// draws: u for W >= 0.15u (then u'' adds u'' x W x 100); u, u' for W >= 0.1u and A > 4 + u'
// (then u''); r(2) and u for 3 + u > A (then Q x u''); r(2) and u for 3 + 5u > C (then Q x
// u''). The higher Q is keyed, the earlier slot on a tie, and a back split wide is not. The
// receivers, the quarterback and the quarterback's last test draw from a high constant source
// (43 draws: the quarterback's last test draws although a back is keyed).
TEST(DefensiveCallKeyRunner, TheBacksValuesAgainstTheirDraws) {
  auto u = [](double v) { return test::Uniform(v); };
  const Draws quietFirst = {u(0.5), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)};
  const Draws quietSecond = {u(0.67), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)};
  struct Case {
    const char* what;
    Draws first, second;
    int keyed;
    bool equalBacks = false, firstWide = false;
  } cases[] = {
      {"30.0 against 22.33 (0.15 x 0.67 above W, 4 + 0.5 above A)", quietFirst, quietSecond, test::kBack1},
      {"W at least 0.15 x 0.66: + 0.77 x 10", quietFirst,
       {u(0.66), u(0.77), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)}, test::kBack2},
      {"+ 0.76 x 10 falls short", quietFirst, {u(0.66), u(0.76), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)},
       test::kBack1},
      {"A above 4 + 0.49: + 0.77 x 10", quietFirst,
       {u(0.67), u(0.5), u(0.49), u(0.77), {2, 2}, u(0.5), {2, 2}, u(0.5)}, test::kBack2},
      {"the first x 0.74 when 3 + 0.01 beats his 3.0",
       {u(0.5), u(0.5), u(0.5), {2, 1}, u(0.01), u(0.74), {2, 2}, u(0.5)}, quietSecond, test::kBack2},
      {"x 0.75 keeps him ahead", {u(0.5), u(0.5), u(0.5), {2, 1}, u(0.01), u(0.75), {2, 2}, u(0.5)}, quietSecond,
       test::kBack1},
      {"3 + 0 does not beat 3.0", {u(0.5), u(0.5), u(0.5), {2, 1}, u(0), {2, 2}, u(0.5)}, quietSecond, test::kBack1},
      {"r(2) 2 leaves him whole", {u(0.5), u(0.5), u(0.5), {2, 2}, u(0.01), {2, 2}, u(0.5)}, quietSecond, test::kBack1},
      {"the second with + 8, x 0.98 when 3 + 5 x 0.4 beats his 4.97", quietFirst,
       {u(0.66), u(0.8), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 1}, u(0.4), u(0.98)}, test::kBack1},
      {"x 0.99 keeps him ahead", quietFirst, {u(0.66), u(0.8), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 1}, u(0.4), u(0.99)},
       test::kBack2},
      {"3 + 5 x 0.39 short of 4.97", quietFirst, {u(0.66), u(0.8), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 1}, u(0.39)},
       test::kBack2},
      {"equal backs: the earlier slot", quietFirst, quietFirst, test::kBack1, true},
      {"the first split wide", quietFirst, quietSecond, 0, false, true},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    Side& off = g.offence();
    StatLine& first = off.StatLines[1][test::kBack1];
    first.RushAttempts = 161;
    first.RushYards = 486;
    StatLine& second = off.StatLines[1][test::kBack2];
    second.RushAttempts = c.equalBacks ? 161 : 80;
    second.RushYards = c.equalBacks ? 486 : 364;
    off.WorkhorseBonus[test::kBack2] = c.equalBacks ? 0 : 0.1;
    if (c.firstWide) {
      g->play.RbWideFlags[2] = 1;
      g->play.RbWidePlayers[2] = test::kBack1;
    }
    g->game.DefensiveCall = "RUN";
    for (long i = 0; i < 28; ++i) g.defencePlan().KeyRunnersSetting.Cells[i] = 2;
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    g.Queue(Then({kKeyEntry, c.first, c.second}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::ChooseKeyRunner(*g, work);
    EXPECT_EQ(g->play.KeyedRunner, c.keyed) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    EXPECT_EQ(high.Drawn(), 43) << c.what;
  }
}

// The quarterback's value (slot 6) against a back worth 0.2 (no carries, a workhorse bonus of
// 0.004 added at u'' 0.5): 40 yards on 40 carries in 16 games, A = 40 / 41 = 0.976 times C =
// 40 / 16.1 = 2.484 is 2.42. It is 0 when r(10) is 7 or less or A < 1.5u; x 0.1 when A < 2.5u,
// when 2u > A and when 2 + 2u > C: one cut leaves 0.242, ahead of the back, two 0.024. The
// keyed quarterback then stays only when 2 + 3u does not exceed his 40 / 17 = 2.35 carries,
// and no one is keyed in his place. The other slots weigh nothing.
TEST(DefensiveCallKeyRunner, TheQuarterbacksValueAgainstItsDraws) {
  auto u = [](double v) { return test::Uniform(v); };
  const Draws quiet = {u(0.5), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)};
  const Draws back = {u(0), u(0.5), u(0.5), u(0.5), {2, 2}, u(0.5), {2, 2}, u(0.5)};
  const Draws receiver = Then({quiet, {{10, 10}, {200, 200}, {3, 3}}});
  struct Case {
    const char* what;
    Draws quarterback;  // r(10), the four cuts' u and the last test's u
    int keyed;
  } cases[] = {
      {"no cut", {{10, 8}, u(0.65), u(0.39), u(0.48), u(0.24), u(0.11)}, test::kQb},
      {"r(10) 7", {{10, 7}, u(0.65), u(0.39), u(0.48), u(0.24), u(0.11)}, test::kBack1},
      {"1.5 x 0.66 above A", {{10, 8}, u(0.66), u(0.39), u(0.48), u(0.24), u(0.11)}, test::kBack1},
      {"2.5 x 0.4 above A", {{10, 8}, u(0.65), u(0.4), u(0.48), u(0.24), u(0.11)}, test::kQb},
      {"and 2 x 0.49", {{10, 8}, u(0.65), u(0.4), u(0.49), u(0.24), u(0.11)}, test::kBack1},
      {"2 + 2 x 0.25 above C", {{10, 8}, u(0.65), u(0.39), u(0.48), u(0.25), u(0.11)}, test::kQb},
      {"and 2 x 0.49", {{10, 8}, u(0.65), u(0.39), u(0.49), u(0.25), u(0.11)}, test::kBack1},
      {"2 + 3 x 0.12 above his carries", {{10, 8}, u(0.65), u(0.39), u(0.48), u(0.24), u(0.12)}, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    Side& off = g.offence();
    for (int runner : {test::kBack1, test::kBack2}) {
      off.StatLines[1][runner].RushAttempts = 0;
      off.StatLines[1][runner].RushYards = 0;
    }
    off.StatLines[1][test::kQb].RushYards = 40;
    off.WorkhorseBonus[test::kBack1] = 0.004;
    g->game.DefensiveCall = "RUN";
    for (long i = 0; i < 28; ++i) g.defencePlan().KeyRunnersSetting.Cells[i] = 2;
    coach::DefenseCallWork work;
    work.PriorBackfield = 4;
    g.Queue(Then({kKeyEntry, back, quiet, receiver, receiver, receiver, quiet, c.quarterback}));
    coach::ChooseKeyRunner(*g, work);
    EXPECT_EQ(g->play.KeyedRunner, c.keyed) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The double coverage after its entry draws (r(3) 2, r(2) 1, r(3) 2: chosen): the coverage
// assignment (every receiver graded, so it draws nothing) and the count of the free backs, the
// backs capped at 2, a 2 kept only when r(10) is 9 or 10 and then only while r(10) is below the
// two-receiver level. The backs left are the passes over the receivers and the figure the play
// formulas read afterwards. The passes' draws are high: only the first receiver (catch 10, 15
// yards a catch) clears the last rule.
TEST(DefensiveCallDoubles, TheFreeBacksSetThePassesAndTheFigureThePlayReads) {
  struct Case {
    const char* what;
    int formation, twoLevel;
    const char* coverage;
    Draws backs;  // rule 21.3's draws
    int passes;
    bool doubled;
  } cases[] = {
      {"two free backs, r(10) 8 leaves one", 9, 4, "MAN", {{10, 8}, {10, 1}}, 1, true},
      {"two kept by r(10) 9 and r(10) 3 below level 4", 9, 4, "MAN", {{10, 9}, {10, 3}}, 2, true},
      {"r(10) 4 at level 4 leaves one", 9, 4, "MAN", {{10, 10}, {10, 4}}, 1, true},
      {"level 0 always leaves one", 9, 0, "MAN", {{10, 10}, {10, 1}}, 1, true},
      {"five linemen leave no back free", 6, 4, "MAN", {}, 0, false},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    w.play.CoverageType = c.coverage;
    w.game.DefensiveCall = "BASIC";
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = c.formation;
    for (int p = 1; p <= 18; ++p) w.play.CoverageGrades[1][p] = 2;
    g.offence().PlayerExtras[test::kWr1].Receiving = 10;
    GamePlanRecord& plan = g.defencePlan();
    for (long i = 0; i < 28; ++i) {
      plan.DoubleReceiverSetting.Cells[i] = 4;
      plan.DoubleTwoReceiversSetting.Cells[i] = c.twoLevel;
    }
    g.Queue(Then({{{3, 2}, {2, 1}, {3, 2}}, c.backs}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::ChooseDoubleCoverage(w);
    EXPECT_EQ(w.play.DoubleCoverBacks, c.passes) << c.what;
    EXPECT_EQ(w.play.DoubledReceiverCount, c.doubled ? 1 : 0) << c.what;
    EXPECT_EQ(w.play.DoubleCoveredReceivers[3], c.doubled ? test::kWr1 : 0) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// One pass over the receivers (two-receiver level 0), the first receiver's value judged rule by
// rule: Q = (15.0 yards a catch - 6) x his catch rating; x 0.3 on a long third down when his
// average is short of the yards times 0.9 + 0.3u; x (1 + 0.5u) when he is hot and his average
// reaches the yards times 0.7 + 4u; x 1.3 + 20u for a long average with the catch and r(2) 1;
// x 0.1u on r(4) 1; doubled when Q > 15 + 50u and his average reaches 9 + 6u or his catch
// r(8) + 2. The two backs before him weigh nothing (9 quiet draws each); the receivers after
// him draw high.
TEST(DefensiveCallDoubles, AReceiversValueAgainstItsDraws) {
  const double hi = 0.99;
  const Draws quietSlot = {{4, 4}, test::Uniform(hi), test::Uniform(hi), test::Uniform(hi), {10, 10}, {2, 2},
                           {4, 4}, test::Uniform(hi), test::Uniform(hi)};
  auto u = [](double v) { return test::Uniform(v); };
  struct Case {
    const char* what;
    int rating, down, toGo;
    bool hot;
    Draws receiver;
    bool doubled;
  } cases[] = {
      {"catch 5: Q 44.99 against 15 + 50 x 0.59", 5, 1, 10, false,
       {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0.59), u(hi), {8, 8}}, true},
      {"against 15 + 50 x 0.6", 5, 1, 10, false, {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0.6)}, false},
      {"3rd and 15: 89.98 x 0.3 against 15 + 50 x 0.23", 10, 3, 15, false,
       {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0.23), u(hi), {8, 8}}, true},
      {"against 15 + 50 x 0.24", 10, 3, 15, false, {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0.24)}, false},
      {"r(4) 1: x 0.1 x 0.5", 10, 1, 10, false,
       {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 1}, u(0.5), u(hi), u(0)}, false},
      {"a long average, catch 5 against r(10) 4 + 1, r(2) 1: x 1.3 + 10 against 64.9995", 5, 1, 10, false,
       {{4, 4}, u(hi), u(hi), u(0.49), {10, 4}, {2, 1}, u(0.5), {4, 4}, u(hi), u(0.99999), u(hi), {8, 8}}, true},
      {"r(2) 2", 5, 1, 10, false, {{4, 4}, u(hi), u(hi), u(0.49), {10, 4}, {2, 2}, {4, 4}, u(hi), u(0.99999)}, false},
      {"hot: x 1.5 against 64.9995", 5, 1, 10, true,
       {{4, 4}, u(hi), u(0.1), u(0.99999), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0.99999), u(hi), {8, 8}}, true},
      {"the average short of 9 + 6 x 0.9999 and the catch of r(8) 4 + 2", 5, 1, 10, false,
       {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0), u(0.9999), {8, 4}}, false},
      {"the catch of r(8) 3 + 2", 5, 1, 10, false,
       {{4, 4}, u(hi), u(hi), u(hi), {10, 10}, {2, 2}, {4, 4}, u(hi), u(0), u(0.9999), {8, 3}}, true},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, 50);
    World& w = *g;
    w.play.CoverageType = "MAN";
    w.game.DefensiveCall = "BASIC";
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 9;
    for (int p = 1; p <= 18; ++p) w.play.CoverageGrades[1][p] = 2;
    g.offence().PlayerExtras[test::kWr1].Receiving = c.rating;
    if (c.hot) {
      g.offence().StatLines[3][test::kWr1].Targets = 5;
      g.offence().StatLines[3][test::kWr1].Receptions = 4;
    }
    for (long i = 0; i < 28; ++i) g.defencePlan().DoubleReceiverSetting.Cells[i] = 4;
    g.Queue(Then({{{3, 2}, {2, 1}, {3, 2}, {10, 10}, {10, 1}}, quietSlot, quietSlot, c.receiver}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::ChooseDoubleCoverage(w);
    EXPECT_EQ(w.play.DoubleCoverBacks, 1) << c.what;
    EXPECT_EQ(w.play.DoubleCoveredReceivers[3], c.doubled ? test::kWr1 : 0) << c.what;
    EXPECT_EQ(w.play.DoubledReceiverCount, c.doubled ? 1 : 0) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// In zone coverage the double coverage draws nothing, doubles nobody and leaves the count of
// the last call.
TEST(DefensiveCallDoubles, ZoneCoverageDoublesNobody) {
  CoachGame g;
  Ready(g, 1, 10, 50);
  World& w = *g;
  w.play.CoverageType = "ZONE";
  w.game.DefensiveCall = "BASIC";
  w.play.DoubledReceiverCount = 2;
  w.play.DoubleCoveredReceivers[3] = test::kWr1;
  for (long i = 0; i < 28; ++i) g.defencePlan().DoubleReceiverSetting.Cells[i] = 4;
  coach::ChooseDoubleCoverage(w);
  EXPECT_EQ(w.play.DoubleCoveredReceivers[3], 0);
  EXPECT_EQ(w.play.DoubledReceiverCount, 2);
  EXPECT_EQ(g.script.Drawn(), 0);
}

// The late rules before the coverage assignment, every draw high (r(n) = n): the late prevent
// leading in the fourth (L at least r(15) + 30 = 45, S below r(20) + 20 = 40) with a deep zone
// and no blitz; no blitz trailing in the last minute beyond the 40; man coverage names its
// depths; a long yardage drops the key and a rout the doubles; a key against doubles goes
// unless its draws keep it.
TEST(DefensiveCallLate, LatePreventBlitzLimitsAndDepthNames) {
  struct Case {
    const char* what;
    int quarter;
    long snap;
    int toGo, toGoal, margin;
    const char* coverage;
    const char* depth;
    const char* call;
    const char* callOut;
    const char* depthOut;
    int blitzers, keyed, doubled;
    bool doublesBefore = true;
  } cases[] = {
      {"leading, 15 s left at the own 30", 4, 15, 10, 70, 3, "ZONE", "NORMAL", "BASIC", "PREVENT", "DEEP", 0, 0, 1},
      {"at the own 44 the prevent does not come", 4, 15, 10, 44, 3, "ZONE", "NORMAL", "BASIC", "BASIC", "NORMAL", 2, 0, 1},
      {"trailing, 50 s left beyond the 40: no blitz", 4, 50, 10, 50, -3, "ZONE", "NORMAL", "BASIC", "BASIC", "NORMAL", 0, 0, 1},
      {"man coverage: short is tight", 1, 900, 10, 50, 0, "MAN", "SHORT", "BASIC", "BASIC", "TIGHT", 2, 0, 1},
      {"11 to go drops the key", 1, 900, 11, 50, 0, "ZONE", "NORMAL", "KEY", "KEY", "NORMAL", 2, 0, 1},
      {"10 to go keeps it", 1, 900, 10, 50, 0, "ZONE", "NORMAL", "KEY", "KEY", "NORMAL", 2, test::kBack1, 0, false},
      {"with a doubled receiver and r(2), r(4) high the doubles stay, the key goes", 1, 900, 10, 50, 0, "ZONE", "NORMAL",
       "KEY", "KEY", "NORMAL", 2, 0, 1},
      {"trailing by 22 in the fourth: no doubles", 4, 600, 10, 50, -22, "ZONE", "NORMAL", "BASIC", "BASIC", "NORMAL", 2, 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, c.toGo, c.toGoal);
    World& w = *g;
    g.Clock(c.quarter, c.snap);
    g->coach.MinSnapSeconds = c.snap;
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.snap : 901;
    w.game.ScoreMargin = c.margin;
    w.play.CoverageType = c.coverage;
    w.play.CoverageDepth = c.depth;
    w.game.DefensiveCall = c.call;
    w.play.BlitzerCount = 2;
    w.play.Blitzing[9] = w.play.Blitzing[10] = 1;
    w.play.KeyedRunner = std::string(c.call) == "KEY" ? test::kBack1 : 0;
    if (c.doublesBefore) w.play.DoubleCoveredReceivers[3] = test::kWr1;
    ConstantRandom high(kHighDraws);
    g.Use(high);
    coach::LateRules(w);
    EXPECT_EQ(w.game.DefensiveCall, c.callOut) << c.what;
    EXPECT_EQ(w.play.CoverageDepth, c.depthOut) << c.what;
    EXPECT_EQ(w.play.BlitzerCount, c.blitzers) << c.what;
    EXPECT_EQ(w.play.Blitzing[9], c.blitzers > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(w.play.KeyedRunner, c.keyed) << c.what;
    EXPECT_EQ(w.play.DoubleCoveredReceivers[3], c.doubled ? test::kWr1 : 0) << c.what;
  }
}

// Against an offence with no back behind the quarterback (the five-receiver set, or one back
// split wide) a run call becomes basic and a pass on r(2) 1; then a basic, key or double call,
// the basic one a run call became included, becomes a pass on a second r(2) 1, which is drawn
// whatever the call. A pass moves a stack to the 3-3 nickel, or to the base when the plan
// never uses the nickel. The late rules' draws before: the late prevent's r(15) and r(20), the
// style's r(125), r(125), r(200), r(10), r(5), r(4), r(4) and the deep depth's r(10); those
// after come from a high constant source.
TEST(DefensiveCallLate, EmptyBackfieldTurnsTheCallToAPass) {
  const Draws before = {{15, 15}, {20, 20}, {125, 125}, {125, 125}, {200, 200}, {10, 10}, {5, 5}, {4, 4}, {4, 4}, {10, 10}};
  struct Case {
    const char* what;
    int offence;
    bool backWide;
    const char* call;
    int formation;
    Draws draws;
    const char* callOut;
    int formationOut;
    bool nickelUnused = false;
  } cases[] = {
      {"run, r(2) 1: a pass from the nickel", 8, false, "RUN", 12, {{2, 1}, {2, 1}}, "PASS", 4},
      {"run, r(2) 2 then r(2) 1: a pass", 8, false, "RUN", 12, {{2, 2}, {2, 1}}, "PASS", 4},
      {"run, r(2) 2 twice: basic", 8, false, "RUN", 12, {{2, 2}, {2, 2}}, "BASIC", 12},
      {"the only back split wide", 4, true, "RUN", 12, {{2, 2}, {2, 1}}, "PASS", 4},
      {"basic, r(2) 1", 8, false, "BASIC", 11, {{2, 1}}, "PASS", 4},
      {"basic, r(2) 1, the nickel unused: the base", 8, false, "BASIC", 11, {{2, 1}}, "PASS", 1, true},
      {"basic, r(2) 2", 8, false, "BASIC", 11, {{2, 2}}, "BASIC", 11},
      {"key, r(2) 1 from a 4-2 nickel", 8, false, "KEY", 5, {{2, 1}}, "PASS", 5},
      {"double, r(2) 1", 8, false, "DOUBLE", 12, {{2, 1}}, "PASS", 4},
      {"a pass draws and stays", 8, false, "PASS", 12, {{2, 1}}, "PASS", 12},
      {"a goal-line call draws and stays", 8, false, "GOALLINE", 12, {{2, 1}}, "GOALLINE", 12},
      {"one back: nothing drawn", 4, false, "RUN", 12, {}, "RUN", 12},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    w.play.OffenseFormationIndex = c.offence;
    if (c.backWide) w.play.RbWideFlags[1] = 1;
    w.game.DefensiveCall = c.call;
    w.play.CoverageDepth = "NORMAL";
    w.play.CoverageType = "ZONE";
    w.play.DefensiveFormation = c.formation;
    if (c.nickelUnused) w.coach.PlanFormationsUsed[4] = 0;
    g.Queue(Then({before, c.draws}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::LateRules(w);
    EXPECT_EQ(w.game.DefensiveCall, c.callOut) << c.what;
    EXPECT_EQ(w.play.DefensiveFormation, c.formationOut) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The stage after the coverage assignment, up to the spy: no free safety (the run support's
// r(4) and r(2) still drawn), r(4) 2 (no delayed blitz) and r(10) 2 (no tightness).
const Draws kQuietAfterCoverage = {{4, 2}, {2, 2}, {4, 2}, {10, 2}};
// The spy's first tests with level 4 against a quarterback of 700 yards on 100 carries in 16
// games (6.9 a carry, 5.9 carries a game): K is 1, the formation qualifies and the spy is
// wanted.
const Draws kSpyWanted = {test::Uniform(0), test::Uniform(0), {4, 1}, test::Uniform(0), {4, 1}, test::Uniform(0),
                          test::Uniform(0), {4, 1}, {2, 1}, {3, 3}, {4, 1}, {7, 1}, {4, 1}, {4, 1}};

// The spy search: r(11) picks a slot; a linebacker slot of the formation the players stand in
// whose player does not blitz is the spy when his level cubed reaches r(27); r(20) 1 in any try
// ends the search without a spy, also in the try that found one.
TEST(DefensiveCallSpy, TheSearchReadsTheCalledFormationAndEndsOnOneInTwenty) {
  struct Case {
    const char* what;
    int formation, level, blitzer;
    Draws tries;
    int spy;
  } cases[] = {
      {"an outside linebacker at level 3", 1, 3, 0, {{11, 5}, {27, 27}, {20, 2}}, 8},
      {"found, but r(20) 1 ends the search", 1, 3, 0, {{11, 5}, {27, 27}, {20, 1}}, 0},
      {"a lineman's slot draws no r(27)", 1, 3, 0, {{11, 1}, {20, 2}, {11, 5}, {27, 27}, {20, 2}}, 8},
      {"level 2 needs r(27) at most 8", 1, 2, 0, {{11, 5}, {27, 9}, {20, 2}, {11, 6}, {27, 8}, {20, 2}}, 9},
      {"a blitzing linebacker is passed over", 1, 3, 8, {{11, 5}, {20, 2}, {11, 6}, {27, 27}, {20, 2}}, 9},
      // The late rules moved to "4-1 Dime" after the blitzers were chosen from "4-3 Basic":
      // slot 6 is a cornerback's now.
      {"a dime's slot 6 is a back's", 9, 3, 0, {{11, 6}, {20, 2}, {11, 5}, {27, 27}, {20, 2}}, 8},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    StatLine& qb = g.offence().StatLines[1][test::kQb];
    qb.RushAttempts = 100;
    qb.RushYards = 700;
    for (int p = 1; p <= 18; ++p) g.defence().PlayerUsage[p].QBSpy = c.level;
    for (long i = 0; i < 28; ++i) g.defencePlan().QbSpySetting.Cells[i] = 4;
    w.game.DefensiveCall = "BASIC";
    w.play.DefensiveFormation = c.formation;
    w.play.CurrentFormationIndex = 1;
    w.play.FreeSafetyLineupSlot = 0;
    if (c.blitzer != 0) {
      w.play.Blitzing[c.blitzer] = 1;
      w.play.BlitzerCount = 1;
    }
    g.Queue(Then({kQuietAfterCoverage, kSpyWanted, c.tries}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::AfterCoverage(w);
    EXPECT_EQ(w.play.QbSpyPlayer[2], c.spy) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// Run support (a free safety, r(4) 1 and a run call or a basic one with r(2) 1; the down's draw
// against the yards; off again when r(50) + 50 is short of the goal), the delayed blitz on
// r(4) 1, the tightness on r(10) 1 by the depth against its r(7), and no disguise against an
// offence without audibles. Every draw of a rule is made when the rule is reached: r(4) and
// r(2) with or without a free safety, the three downs' draws and the three depths' draws
// whatever the down and the depth. The spy and the swaps draw high and change nothing.
TEST(DefensiveCallLate, RunSupportBlitzOptionAndTightness) {
  struct Case {
    const char* what;
    const char* call;
    int down, toGo, toGoal;
    int freeSafety;
    const char* depth;
    int audibles;
    Draws draws;
    int support, option, tightness;
  } cases[] = {
      {"a run call on 1st and 10, r(10) 10", "RUN", 1, 10, 50, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 10}, {6, 1}, {2, 1}, {50, 1}, {4, 2}, {10, 2}}, 1, 0, 0},
      {"r(10) 9 is short of 10 yards", "RUN", 1, 10, 50, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 9}, {6, 6}, {2, 2}, {50, 1}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"r(4) 2: no support", "RUN", 1, 1, 50, 11, "NORMAL", 3, {{4, 2}, {2, 1}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"a basic call with r(2) 2", "BASIC", 1, 1, 50, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"a basic call with r(2) 1, 2nd and 6, r(6) 6", "BASIC", 2, 6, 50, 11, "NORMAL", 3, {{4, 1}, {2, 1}, {10, 1}, {6, 6}, {2, 1}, {50, 1}, {4, 2}, {10, 2}}, 1, 0, 0},
      {"3rd and 2, r(2) 2", "RUN", 3, 2, 50, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 1}, {6, 1}, {2, 2}, {50, 1}, {4, 2}, {10, 2}}, 1, 0, 0},
      {"4th and 3 is beyond r(2)", "RUN", 4, 3, 50, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 10}, {6, 6}, {2, 2}, {50, 1}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"at the own 1, r(50) 48: off again", "RUN", 1, 1, 99, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 1}, {6, 1}, {2, 1}, {50, 48}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"at the own 1, r(50) 49 keeps it", "RUN", 1, 1, 99, 11, "NORMAL", 3, {{4, 1}, {2, 2}, {10, 1}, {6, 1}, {2, 1}, {50, 49}, {4, 2}, {10, 2}}, 1, 0, 0},
      {"no free safety: its two draws, no support", "RUN", 1, 1, 50, 0, "NORMAL", 3, {{4, 1}, {2, 1}, {4, 1}, {10, 2}}, 0, 1, 0},
      {"normal depth, r(7) 7 reaches 7 yards", "BASIC", 1, 7, 50, 0, "NORMAL", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 1}, {7, 7}, {7, 1}}, 0, 0, 1},
      {"normal depth, r(7) 6 is short of 7", "BASIC", 1, 7, 50, 0, "NORMAL", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 7}, {7, 6}, {7, 7}}, 0, 0, 0},
      {"tight, r(7) 1", "BASIC", 1, 7, 50, 0, "TIGHT", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 1}, {7, 7}, {7, 7}}, 0, 0, 2},
      {"short, r(7) 2", "BASIC", 1, 7, 50, 0, "SHORT", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 2}, {7, 1}, {7, 1}}, 0, 0, 0},
      {"loose, 17 yards against r(7) 7", "BASIC", 1, 17, 50, 0, "LOOSE", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 1}, {7, 1}, {7, 7}}, 0, 0, 3},
      {"loose, 16 yards against r(7) 7", "BASIC", 1, 16, 50, 0, "LOOSE", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 1}, {7, 1}, {7, 1}, {7, 7}}, 0, 0, 0},
      {"tightness needs r(10) 1", "BASIC", 1, 7, 50, 0, "TIGHT", 3, {{4, 2}, {2, 2}, {4, 2}, {10, 2}}, 0, 0, 0},
      {"no audibles: neither", "BASIC", 1, 7, 50, 0, "TIGHT", 0, {{4, 2}, {2, 2}, {4, 1}, {10, 1}, {7, 1}, {7, 1}, {7, 1}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, c.down, c.toGo, c.toGoal);
    World& w = *g;
    w.game.DefensiveCall = c.call;
    w.play.CoverageDepth = c.depth;
    w.play.FreeSafetyLineupSlot = c.freeSafety;
    w.game.AudiblesLeft[1] = c.audibles;
    g.Queue(c.draws);
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::AfterCoverage(w);
    EXPECT_EQ(w.play.RunSupportOn, c.support) << c.what;
    EXPECT_EQ(w.play.BlitzOption, c.option) << c.what;
    EXPECT_EQ(w.play.CoverageTightness, c.tightness) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The end swap and the outside-linebacker swap. Z starts at 10 and gains 10 for each test of
// the two sides' blocking that holds (left tackle and guard 10 each against the right side's 2:
// 40, all six r(3) 1); the ends' ratings then scale it (equal: x 0.2; three apart with r(2) 1:
// x 2) and r(100) at most Z swaps; swapped ones go back on r(3) 1. The linebackers' swap takes Z as the ends left it.
TEST(DefensiveCallLate, EndAndLinebackerSwaps) {
  // Spy: level 0, its tests draw and want nobody.
  const Draws noSpy = {test::Uniform(0), test::Uniform(0), {2, 1}, {3, 3}, {4, 1}};
  const Draws threeR3 = {{3, 1}, {3, 1}, {3, 1}};
  struct Case {
    const char* what;
    int leftBlock, rightBlock, endA, endB;
    int endsLevel, backersLevel, endsMarked, backersMarked;
    int tempo;
    Draws draws;  // from the first r(3) of the blocking tests
    bool endsSwapped, backersSwapped;
  } cases[] = {
      {"equal ends: 40 x 0.2 = 8 against r(100) 8", 10, 2, 5, 5, 4, 0, 0, 0, 0,
       Then({threeR3, threeR3, {{10, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {100, 8}, {10, 1}}}), true, false},
      {"r(100) 9 is above 8", 10, 2, 5, 5, 4, 0, 0, 0, 0,
       Then({threeR3, threeR3, {{10, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {100, 9}, {10, 1}}}), false, false},
      {"a level 3 against r(10) 4: no end swap", 10, 2, 5, 5, 3, 0, 0, 0, 0,
       Then({threeR3, threeR3, {{10, 4}, {10, 1}}}), false, false},
      {"even blocking, the first end 4 below the second: 10 x 2 = 20", 2, 2, 2, 6, 4, 0, 0, 0, 0,
       Then({threeR3, threeR3, {{10, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 2}, {100, 20}, {10, 1}}}), true, false},
      {"swapped ends go back on r(3) 1", 10, 2, 5, 5, 4, 0, 1, 0, 0,
       Then({threeR3, threeR3, {{10, 1}, {3, 1}, {10, 1}}}), true, false},
      {"and stay on r(3) 2", 10, 2, 5, 5, 4, 0, 1, 0, 0,
       Then({threeR3, threeR3, {{10, 1}, {3, 2}, {10, 1}}}), false, false},
      {"hurry-up: no swap", 10, 2, 5, 5, 4, 4, 0, 0, 1, Then({threeR3, threeR3, {{10, 1}, {10, 1}}}), false, false},
      // The linebackers in "4-3 Basic" stand in slots 5 and 7; their ratings are 0 and equal:
      // 8 from the ends' tests x 0.2 = 1.6, so r(100) 1 swaps them.
      {"the linebackers on Z as the ends left it", 10, 2, 5, 5, 4, 4, 0, 0, 0,
       Then({threeR3, threeR3, {{10, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {100, 9}, {10, 4}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {100, 1}}}),
       false, true},
      {"swapped linebackers go back on r(3) 1", 10, 2, 5, 5, 0, 4, 0, 1, 0,
       Then({threeR3, threeR3, {{10, 1}, {10, 1}, {3, 1}}}), false, true},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    Side& off = g.offence();
    off.PlayerExtras[test::kLine].RunBlock = off.PlayerExtras[test::kLine + 1].RunBlock = c.leftBlock;
    off.PlayerExtras[test::kLine + 3].RunBlock = off.PlayerExtras[test::kLine + 4].RunBlock = c.rightBlock;
    g.defence().PlayerExtras[1].TotalDefense = c.endA;
    g.defence().PlayerExtras[2].TotalDefense = c.endB;
    for (long i = 0; i < 28; ++i) {
      g.defencePlan().SwapEndsSetting.Cells[i] = c.endsLevel;
      g.defencePlan().SwapOutsideLinebackersSetting.Cells[i] = c.backersLevel;
    }
    w.play.DefensiveEndsSwapped[2][1] = c.endsMarked;
    w.play.OutsideLinebackersSwapped[2][1] = c.backersMarked;
    w.play.OffenseTempo = c.tempo;
    w.game.DefensiveCall = "BASIC";
    w.play.FreeSafetyLineupSlot = 0;
    g.Queue(Then({kQuietAfterCoverage, noSpy, c.draws}));
    coach::AfterCoverage(w);
    const auto& lineup = g.defence().DefenseLineups[1];
    const auto& slots = g.defence().DefenseSlotByPlayer[1];
    // The fixture's lineup: ends 1 and 2 in slots 1 and 2, outside linebackers 8 and 10 in
    // slots 5 and 7 of "4-3 Basic".
    EXPECT_EQ(lineup[1], c.endsSwapped ? 2 : 1) << c.what;
    EXPECT_EQ(lineup[2], c.endsSwapped ? 1 : 2) << c.what;
    EXPECT_EQ(slots[1], c.endsSwapped ? 2 : 1) << c.what;
    EXPECT_EQ(lineup[5], c.backersSwapped ? 10 : 8) << c.what;
    EXPECT_EQ(lineup[7], c.backersSwapped ? 8 : 10) << c.what;
    EXPECT_EQ(slots[8], c.backersSwapped ? 7 : 5) << c.what;
    EXPECT_EQ(w.play.DefensiveEndsSwapped[2][1], c.endsMarked ^ (c.endsSwapped ? 1 : 0)) << c.what;
    EXPECT_EQ(w.play.OutsideLinebackersSwapped[2][1], c.backersMarked ^ (c.backersSwapped ? 1 : 0)) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    EXPECT_EQ(g.script.Drawn(), static_cast<long>(kQuietAfterCoverage.size() + noSpy.size() + c.draws.size())) << c.what;
  }
}

// The final checks: a double call without a doubled receiver and a key call without a keyed
// runner become basic; a formation number beyond the table goes back to the one on the field;
// a line play or a depth other than normal marks the field for a redraw.
TEST(DefensiveCallLate, FinalChecks) {
  struct Case {
    const char* what;
    const char* call;
    int doubled, keyed, formation;
    const char* line;
    const char* depth;
    const char* finalCall;
    int finalFormation, redraw;
  } cases[] = {
      {"double without a doubled receiver", "DOUBLE", 0, 0, 1, "NORMAL", "NORMAL", "BASIC", 1, 0},
      {"double with one", "DOUBLE", 1, 0, 1, "NORMAL", "NORMAL", "DOUBLE", 1, 0},
      {"key without a runner", "KEY", 0, 0, 1, "NORMAL", "NORMAL", "BASIC", 1, 0},
      {"key with one", "KEY", 0, test::kBack1, 1, "NORMAL", "NORMAL", "KEY", 1, 0},
      {"formation 17 goes back to the prior", "BASIC", 0, 0, 17, "NORMAL", "NORMAL", "BASIC", 3, 0},
      {"a slanting line", "BASIC", 0, 0, 1, "LEFT", "NORMAL", "BASIC", 1, 1},
      {"a varied depth", "BASIC", 0, 0, 1, "NORMAL", "LOOSE", "BASIC", 1, 1},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g, 1, 10, 50);
    World& w = *g;
    w.game.DefensiveCall = c.call;
    w.play.DoubledReceiverCount = c.doubled;
    w.play.KeyedRunner = c.keyed;
    w.play.DefensiveFormation = c.formation;
    w.play.PriorDefenseFormation = 3;
    w.play.LinePlay = c.line;
    w.play.CoverageDepth = c.depth;
    w.play.DefenseDisplayChanged = 0;
    w.play.FreeSafetyLineupSlot = 0;
    ConstantRandom high(kHighDraws);
    g.Use(high);
    coach::AfterCoverage(w);
    EXPECT_EQ(w.game.DefensiveCall, c.finalCall) << c.what;
    EXPECT_EQ(w.play.DefensiveFormation, c.finalFormation) << c.what;
    EXPECT_EQ(w.play.DefenseDisplayChanged, c.redraw) << c.what;
  }
}

TEST(Blitzers, LevelsCallsSpyAndAudibles) {
  struct Case {
    const char* what;
    const char* call;
    int level;
    int season, down, toGo;
    int audibles;
    bool spy;
    int blitzers, option;
  } cases[] = {
      {"every level at 4", "BASIC", 4, 2001, 1, 10, 3, false, 4, 1},
      {"no audibles left", "BASIC", 4, 2001, 1, 10, 0, false, 4, 0},
      {"the spy stays home", "BASIC", 4, 2001, 1, 10, 3, true, 3, 1},
      {"first blitz level 0", "BASIC", 0, 2001, 1, 10, 3, false, 0, 1},
      {"a prevent call", "PREVENT", 4, 2001, 1, 10, 3, false, 0, 0},
      {"old era on long yardage", "BASIC", 0, 1970, 3, 12, 3, false, 7, 1},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Ready(g, c.down, c.toGo, 50);
    g->game.DefensiveCall = c.call;
    g->game.AudiblesLeft[1] = c.audibles;
    g->play.CurrentFormationIndex = 7;
    GamePlanRecord& plan = g.defencePlan();
    for (long i = 0; i < 28; ++i) {
      plan.Blitz1Setting.Cells[i] = c.level;
      plan.Blitz2Setting.Cells[i] = plan.Blitz3Setting.Cells[i] = plan.Blitz4PlusSetting.Cells[i] = 4;
      plan.DbBlitzSetting.Cells[i] = 2;
    }
    if (c.spy) g->play.QbSpyPlayer[2] = 8;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    ChooseBlitzers(*g);
    EXPECT_EQ(g->play.BlitzerCount, c.blitzers) << c.what;
    EXPECT_EQ(g->play.BlitzOption, c.option) << c.what;
    int marked = 0;
    for (int p = 1; p <= 18; ++p) marked += g->play.Blitzing[p];
    EXPECT_EQ(marked, c.blitzers) << c.what;
    if (c.spy) {
      EXPECT_EQ(g->play.Blitzing[8], 0) << c.what;
    }
    if (std::string(c.call) == "PREVENT") {
      EXPECT_EQ(g->play.CurrentFormationIndex, 7) << c.what;
    }
  }
}

// The blitz chance B from the era, the down and distance and the first blitz level (capped at
// 50), against the shown-blitz r(100) and the blitz r(100): a draw at B shows the blitz and sends
// one defender (the other levels 0), one above B neither. The draws after those come from a high
// constant source, which draws nobody, releases nobody and changes no option.
TEST(Blitzers, ChanceFromEraDownAndLevelAgainstTheDraws) {
  struct Case {
    const char* what;
    int season, down, toGo, level;
    Draws byDown;  // the down's draws: 1st r(5); 2nd r(4), r(5); 3rd r(3), r(2)
    double chance;
  } cases[] = {
      {"2001, 1st and 10, level 2: 25", 2001, 1, 10, 2, {{5, 5}}, 25},
      {"2001, 1st and 11, level 1: 25 x 1.6 / 2 = 20", 2001, 1, 11, 1, {{5, 5}}, 20},
      {"2001, 1st and 4, r(5) + 3 reaches: 12.5", 2001, 1, 4, 2, {{5, 1}}, 12.5},
      {"2001, 2nd and 9, r(4) + 6 reaches: 35", 2001, 2, 9, 2, {{4, 3}, {5, 5}}, 35},
      {"2001, 2nd and 9, r(4) 4: 25", 2001, 2, 9, 2, {{4, 4}, {5, 5}}, 25},
      {"1995, 3rd and 8, level 4: 114 capped at 50", 1995, 3, 8, 4, {{3, 3}, {2, 2}}, 50},
      {"1995, 3rd and 8, level 1: 25 x 1.2 x 1.9 / 2 = 28.5", 1995, 3, 8, 1, {{3, 3}, {2, 2}}, 28.5},
      {"2000, 3rd and 2, r(2) + 1 reaches: 30 x 0.5 = 15", 2000, 3, 2, 2, {{3, 1}, {2, 1}}, 15},
      {"level 0: 0", 2001, 1, 10, 0, {{5, 5}}, 0},
  };
  for (const Case& c : cases) {
    const long edge = static_cast<long>(c.chance);
    for (const long draw : {edge, edge + 1}) {
      if (draw < 1) continue;
      CoachGame g(c.season);
      Ready(g, c.down, c.toGo, 50);
      g->game.DefensiveCall = "BASIC";
      GamePlanRecord& plan = g.defencePlan();
      for (long i = 0; i < 28; ++i) {
        plan.Blitz1Setting.Cells[i] = c.level;
        plan.DbBlitzSetting.Cells[i] = 2;
      }
      // The down's draws, the shown blitz's r(4) 1 and r(100), then the blitz's r(100).
      g.Queue(Then({c.byDown, {{4, 1}, {100, draw}, {100, draw}}}));
      ConstantRandom high(kHighDraws);
      g.ThenFrom(high);
      ChooseBlitzers(*g);
      const bool blitz = draw <= c.chance;
      EXPECT_EQ(g->play.BlitzOption, blitz ? 2 : 0) << c.what << ", r(100) " << draw;
      EXPECT_EQ(g->play.BlitzerCount, blitz ? 1 : 0) << c.what << ", r(100) " << draw;
      EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    }
  }
}

TEST(DefenseTimeout, ClockScoreAndField) {
  struct Case {
    const char* what;
    int quarter;
    long clock;
    double runoff;
    long gameClock;
    int down, toGo, toGoal, offence, defence, timeouts;
    const char* wishBefore;
    int cpu;
    const char* answer;
  } cases[] = {
      {"2:30 before the half, 3rd and 5 at the own 40", 2, 150, 20, 901, 3, 5, 60, 0, 0, 3, "N", 0, "Y"},
      {"10 seconds after the runoff", 2, 30, 20, 901, 3, 5, 60, 0, 0, 3, "N", 0, "N"},
      {"up by 7, 1:45 left, two timeouts", 4, 105, 0, 105, 1, 10, 60, 7, 0, 2, "N", 0, "Y"},
      {"up by 7, 1:45 left, one timeout", 4, 105, 0, 105, 1, 10, 60, 7, 0, 1, "N", 0, "N"},
      {"the defence ahead", 4, 60, 0, 60, 1, 10, 60, 0, 7, 3, "Y", 0, "N"},
      {"up by 17", 4, 60, 0, 60, 1, 10, 60, 17, 0, 3, "Y", 0, "N"},
      {"1:50 before the half, 2nd and 9 at the own 15", 2, 110, 0, 901, 2, 9, 85, 0, 0, 3, "N", 0, "Y"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    g.Clock(c.quarter, c.clock);
    g.Ball(c.down, c.toGo, c.toGoal);
    g.Score(c.offence, c.defence);
    g->game.ClockStopped = "N";
    g->game.RunoffSecondsHigh[0] = c.runoff;
    g->game.TimeoutsLeft[2] = c.timeouts;
    g->game.CoachTimeoutWanted[2] = c.wishBefore;
    g->coach.GameSecondsLeft = c.gameClock;
    g->coach.CpuCallRequested = c.cpu;
    DecideDefenseTimeout(*g);
    EXPECT_EQ(g->game.DefenseTimeoutCall, c.answer) << c.what;
    EXPECT_EQ(g.script.Drawn(), 0) << c.what;
  }
}

// The backed-up offence before the half: with under 120 seconds of the second quarter left and
// the defence not 15 or more ahead, each of the six down-distance-field arms wants a timeout at
// its edge and not one step short of it. The defence has no timeout left, so the running-clock
// rule before it never fires (this rule does not look at the timeouts).
TEST(DefenseTimeout, BackedUpBeforeTheHalf) {
  struct Case {
    const char* what;
    int quarter;
    long clock;
    int down, toGo, toGoal, margin;
    const char* answer;
  } cases[] = {
      {"own 30, 3rd and 10", 2, 100, 3, 10, 70, 0, "Y"},
      {"own 31, 3rd and 10", 2, 100, 3, 10, 69, 0, "N"},
      {"own 30, 3rd and 9", 2, 100, 3, 9, 70, 0, "N"},
      {"own 30, 2nd and 10", 2, 100, 2, 10, 70, 0, "N"},
      {"own 25, 2nd and 15", 2, 100, 2, 15, 75, 0, "Y"},
      {"own 26, 2nd and 15", 2, 100, 2, 15, 74, 0, "N"},
      {"own 25, 2nd and 14", 2, 100, 2, 14, 75, 0, "N"},
      {"own 25, 1st and 15", 2, 100, 1, 15, 75, 0, "N"},
      {"own 20, 3rd and 7", 2, 100, 3, 7, 80, 0, "Y"},
      {"own 21, 3rd and 7", 2, 100, 3, 7, 79, 0, "N"},
      {"own 20, 3rd and 6", 2, 100, 3, 6, 80, 0, "N"},
      {"own 20, 2nd and 9", 2, 100, 2, 9, 80, 0, "Y"},
      {"own 21, 2nd and 9", 2, 100, 2, 9, 79, 0, "N"},
      {"own 20, 2nd and 8", 2, 100, 2, 8, 80, 0, "N"},
      {"own 10, 3rd and 1", 2, 100, 3, 1, 90, 0, "Y"},
      {"own 11, 3rd and 1", 2, 100, 3, 1, 89, 0, "N"},
      {"own 10, 2nd and 5", 2, 100, 2, 5, 90, 0, "Y"},
      {"own 11, 2nd and 5", 2, 100, 2, 5, 89, 0, "N"},
      {"own 10, 2nd and 4", 2, 100, 2, 4, 90, 0, "N"},
      {"own 10, 1st and 5", 2, 100, 1, 5, 90, 0, "N"},
      {"2:00 left", 2, 120, 3, 1, 90, 0, "N"},
      {"1:59 left", 2, 119, 3, 1, 90, 0, "Y"},
      {"3rd quarter", 3, 100, 3, 1, 90, 0, "N"},
      {"the defence 14 ahead", 2, 100, 3, 1, 90, -14, "Y"},
      {"the defence 15 ahead", 2, 100, 3, 1, 90, -15, "N"},
      {"the offence 20 ahead", 2, 100, 3, 1, 90, 20, "Y"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    g.Clock(c.quarter, c.clock);
    g.Ball(c.down, c.toGo, c.toGoal);
    g.Score(std::max(c.margin, 0), std::max(-c.margin, 0));
    g->game.ClockStopped = "Y";
    g->game.TimeoutsLeft[2] = 0;
    g->game.CoachTimeoutWanted[2] = "N";
    g->coach.GameSecondsLeft = 901;
    DecideDefenseTimeout(*g);
    EXPECT_EQ(g->game.DefenseTimeoutCall, c.answer) << c.what;
  }
}

// One blitzer drawn from the back seven of a 4-3 (outside, inside and outside linebackers in
// slots 5 to 7, corners in 8 and 9, safeties in 10 and 11) on 1st and 10 at the first level 2,
// the other levels 0. A linebacker of pass rush 3 weighs 20 x 3 + 25 = 85, a back of pass rush 2
// (20 x 2 + 1) x the back level / 2; a defender whose replay sacks per game run below his real
// ones (8 in 16 games; u' 0.5) is lifted x 1.5, above them (u 0.5) halved, when his replay games
// reach R(3); a team of 1981 or before weighs x 1.5. X = R(the total) picks the lowest slot whose
// running sum exceeds it; X at the total picks nobody.
TEST(Blitzers, WeightsOfTheBackSevenAgainstTheDraw) {
  struct Case {
    const char* what;
    int season, dbLevel;
    int realSacks6, replayGames6, replaySacks6;  // the inside linebacker's (player 9) lines
    long gamesDraw6;                             // his R(3)
    long total, draw;
    int blitzer;  // roster slot, 0 for nobody
  } cases[] = {
      {"the first linebacker's 85", 2001, 3, 8, 0, 0, 3, 501, 84, 8},
      {"85 takes the second", 2001, 3, 8, 0, 0, 3, 501, 85, 9},
      {"the first corner's sum 316.5", 2001, 3, 8, 0, 0, 3, 501, 316, 12},
      {"317 takes the second corner", 2001, 3, 8, 0, 0, 3, 501, 317, 13},
      {"the last safety", 2001, 3, 8, 0, 0, 3, 501, 500, 15},
      {"X at the total: nobody", 2001, 3, 8, 0, 0, 3, 501, 501, 0},
      {"back level 2: a corner weighs 41", 2001, 2, 8, 0, 0, 3, 419, 295, 12},
      {"back level 2: 296 takes the second corner", 2001, 2, 8, 0, 0, 3, 419, 296, 13},
      {"1981: x 1.5, the third linebacker's sum 382.5", 1981, 3, 8, 0, 0, 3, 752, 382, 10},
      {"1981: 383 takes the first corner", 1981, 3, 8, 0, 0, 3, 752, 383, 12},
      {"replay sacks below the real: 115", 2001, 3, 8, 8, 2, 3, 531, 199, 9},
      {"replay sacks below the real: 200 takes the third", 2001, 3, 8, 8, 2, 3, 531, 200, 10},
      {"replay sacks above the real: 55", 2001, 3, 8, 8, 8, 3, 471, 139, 9},
      {"replay sacks above the real: 140 takes the third", 2001, 3, 8, 8, 8, 3, 471, 140, 10},
      {"2 replay games short of R(3) 3: no lift", 2001, 3, 16, 2, 1, 3, 501, 169, 9},
      {"2 replay games reach R(3) 2: the lift", 2001, 3, 16, 2, 1, 2, 531, 199, 9},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Ready(g, 1, 10, 50);
    g->game.DefensiveCall = "BASIC";
    GamePlanRecord& plan = g.defencePlan();
    for (long i = 0; i < 28; ++i) {
      plan.Blitz1Setting.Cells[i] = 2;
      plan.DbBlitzSetting.Cells[i] = c.dbLevel;
    }
    Side& d = g.defence();
    for (int p : {8, 9, 10}) d.PlayerExtras[p].PassRush = 3;
    for (int p : {12, 13, 14, 15}) d.PlayerExtras[p].PassRush = 2;
    d.StatLines[1][9].Sacks = c.realSacks6;  // in 16 games
    d.StatLines[2][9].Games = c.replayGames6;
    d.StatLines[2][9].Sacks = c.replaySacks6;
    Draws draws = {{5, 5}, {4, 2}, {100, 100}, {100, 1}, {100, 100}, {2, 2}, {2, 2}, {5, 5}};
    if (c.season < 1982) draws.push_back({3, 2});  // the old era's extra: not this time
    for (int p = 8; p <= 15; ++p) {
      if (p == 11) continue;
      draws.push_back({10, 5});
      draws.push_back({3, p == 9 ? c.gamesDraw6 : 3});
      const bool lifted = p == 9 && c.replayGames6 >= c.gamesDraw6 && c.replaySacks6 > 0;
      if (lifted) draws.push_back(test::Uniform(0.5));
      if (lifted && c.replaySacks6 > 4) draws.push_back(test::Uniform(0.5));
    }
    draws.push_back({c.total, c.draw});
    if (c.blitzer != 0) {
      draws.push_back({10, 1});  // not a weak rusher
      draws.push_back({15, 15});
    }
    draws.push_back({4, 2});  // no delayed blitz
    g.Queue(draws);
    ChooseBlitzers(*g);
    EXPECT_EQ(g->play.BlitzerCount, 1) << c.what;
    for (int p = 8; p <= 15; ++p) EXPECT_EQ(g->play.Blitzing[p], p == c.blitzer ? 1 : 0) << c.what << ", " << p;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tf
