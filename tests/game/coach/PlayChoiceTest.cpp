#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/OffenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kHighDraws;
using test::kLowDraws;

// A first-quarter snap of formation 1 with the plan's grid everywhere the same.
void Snap(CoachGame& g, int toGoal, int season = 2000) {
  test::FillOffence(g);
  test::PlainOffencePlan(g);
  test::FillDefence(g);
  g->league.LeagueRules.SeasonYear = season;
  g->play.OffensiveFormation = 1;
  g->play.CurrentFormationIndex = 1;
  g.Ball(1, 10, toGoal);
  g->coach.PlanDown = 1;
  g->coach.PlanToGo = 5;
  g->coach.GameSecondsLeft = 999;
  g->coach.HalfSecondsLeft = 999;
  g->coach.SnapSecondsLeft = 900;
  g->coach.InsideRunCall = "TRAP";
  g->coach.OutsideRunCall = "SWEEP";
}

// The plan's pass weights: one type at 10, the others 0 (type 0: all 0).
void OnlyPassType(CoachGame& g, int type) {
  for (int row = 1; row <= 6; ++row)
    for (long i = 0; i < 28; ++i) g.offencePlan().OffPassPrefs[row].Cells[i] = row == type ? 10 : 0;
}

void OnlyRunType(CoachGame& g, int type) {
  for (int row = 1; row <= 4; ++row)
    for (long i = 0; i < 28; ++i) g.offencePlan().OffRunPrefs[row].Cells[i] = row == type ? 10 : 0;
}

TEST(PassPlay, TypeFieldAndEra) {
  struct Case {
    const char* what;
    int type, toGoal, season;
    double draws;
    const char* call;
  } cases[] = {
      {"no weights: the outside run on a 1", 0, 75, 2000, kLowDraws, "SWEEP"},
      {"no weights: a medium pass on a 2", 0, 75, 2000, kHighDraws, "MEDIUM"},
      {"a screen", 1, 75, 2000, kHighDraws, "SCREEN"},
      {"a screen before 1933 is a short pass", 1, 75, 1930, kHighDraws, "SHORT"},
      {"a long pass at the 20", 4, 20, 2000, kHighDraws, "LONG"},
      {"a long pass at the 15 is a medium one", 4, 15, 2000, kHighDraws, "MEDIUM"},
      {"no bomb inside the 25: the default", 5, 24, 2000, kHighDraws, "MEDIUM"},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Snap(g, c.toGoal, c.season);
    OnlyPassType(g, c.type);
    ConstantRandom source(c.draws);
    g.Use(source);
    coach::OffenseCallWork work;
    coach::ChoosePassPlay(*g, work);
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    // The receiver choice gives a screen its own route.
    if (std::string(c.call) == "SCREEN") {
      EXPECT_EQ(g->play.PassRoute, "SCREEN") << c.what;
    }
  }
}

TEST(RunPlay, TypeClockAndCategory) {
  struct Case {
    const char* what;
    int type, quarter;
    long clock;
    int lead;
    double draws;
    const char* call;
    int category;
  } cases[] = {
      {"no weights: the outside run on a 1", 0, 1, 900, 0, kLowDraws, "SWEEP", 1},
      {"no weights: the inside run on a 2", 0, 1, 900, 0, kHighDraws, "TRAP", 1},
      {"a draw", 1, 1, 900, 0, kHighDraws, "DRAW", 1},
      {"a draw with a 15-point lead and 100 s left", 1, 4, 100, 15, kHighDraws, "TRAP", 1},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Snap(g, 60);
    OnlyRunType(g, c.type);
    g.Clock(c.quarter, c.clock);
    g.Score(c.lead, 0);
    g->game.ScoreMargin = c.lead;
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.clock : 999;
    g->coach.SnapSecondsLeft = c.clock;
    ConstantRandom source(c.draws);
    g.Use(source);
    coach::OffenseCallWork work;
    coach::ChooseRunPlay(*g, work);
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    EXPECT_EQ(g->play.PlayCategory, c.category) << c.what;
  }
}

TEST(RunPlay, WhichCodesAreRuns) {
  struct Case {
    const char* code;
    bool run;
  } cases[] = {{"SEAM", true},       {"ISOLATE", true},  {"JETSWEEP", true}, {"QBKNEEL", true},
               {"FAKEREVERSE", true}, {"STRETCH", true}, {"BOOTLEG", true},  {"RBPASS", false},
               {"HAILMARY", false},  {"SCREEN", false},  {"FLEAFLKR", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(coach::IsRunCode(c.code), c.run) << c.code;
}

TEST(SnapOptions, ShotgunPistolAndHardCount) {
  struct Case {
    const char* what;
    const char* call;
    int category, shotgun, hardCount, margin;
    double draws;
    const char* shotgunFlag;
    int pistol, hard;
  } cases[] = {
      {"always shotgun", "MEDIUM", 2, 5, 0, 0, kHighDraws, "Y", 0, 0},
      {"never shotgun", "MEDIUM", 2, 0, 0, 0, kHighDraws, "N", 0, 0},
      {"no kneel-down from the shotgun", "QBKNEEL", 1, 5, 0, 0, kHighDraws, "N", 0, 0},
      {"a hard count on a 1", "TRAP", 1, 0, 10, 0, kLowDraws, "N", 0, 1},
      {"no hard count 16 points apart", "TRAP", 1, 0, 10, 16, kLowDraws, "N", 0, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Snap(g, 60);
    for (long i = 0; i < 28; ++i) {
      g.offencePlan().ShotgunSetting.Cells[i] = c.shotgun;
      g.offencePlan().HardCountSetting.Cells[i] = c.hardCount;
    }
    g->play.OffensivePlayCall = c.call;
    g->play.PlayCategory = c.category;
    g->play.BallCarrier = test::kBack1;
    g.Score(c.margin, 0);
    g->game.ScoreMargin = c.margin;
    g->coach.PlanRunPercent = 50;
    ConstantRandom source(c.draws);
    g.Use(source);
    coach::ChooseSnapOptions(*g);
    EXPECT_EQ(g->play.ShotgunFlag, c.shotgunFlag) << c.what;
    EXPECT_EQ(g->play.PistolFlag, c.pistol) << c.what;
    EXPECT_EQ(g->play.HardCount, c.hard) << c.what;
  }
}

}  // namespace
}  // namespace tf
