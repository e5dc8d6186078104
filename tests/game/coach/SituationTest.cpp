/*
 * Checks what ClassifySituation writes into the coach and game state for small hand-built games.
 * Each case sets clock, ball and score, queues the random draws and classifies last. The queue
 * follows the order in which the classifier draws: eleven values for the tendency, one for the era
 * and in some cases one more. Where a test ends on Remaining() being 0, a queued draw left unused
 * fails it.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
namespace {

using test::CoachGame;

// The eleven tendency draws of a classification, all at their lowest (1) or highest (n).
void PushTendencyDraws(CoachGame& g, bool high) {
  // Each number is the upper bound of one draw, in queue order, so a draw added to or moved within
  // the classifier has to be matched here.
  for (long n : {120, 60, 180, 180, 60, 90, 10, 5, 30, 5, 30}) g.Up(n, high ? n : 1);
}

// Rows straddle the limits: in the second quarter 181 seconds gives time category 0 and 180 gives
// 1, while 11 yards to go is bucket 5 and 12 is bucket 6. A clock that does not apply reads 901,
// so the second quarter fills only the half clock and the fourth only the game clock.
TEST(ClassifySituation, CategoriesBucketsAndClocks) {
  struct Case {
    int quarter;
    long seconds;
    int toGo, margin;
    int time, score, bucket;
    long game, half;
  } cases[] = {
      {1, 900, 10, 0, 0, 0, 5, 901, 901},
      {2, 181, 11, 22, 0, 10, 5, 901, 181},
      {2, 180, 12, -22, 1, 5, 6, 901, 180},
      {3, 500, 16, 3, 2, 6, 7, 901, 901},
      {4, 361, 0, -3, 3, 1, 1, 361, 901},
      {4, 360, 1, 4, 4, 7, 1, 360, 901},
      {4, 180, 2, -7, 5, 2, 2, 180, 901},
      {4, 60, 5, 21, 6, 9, 3, 60, 901},
      {6, 900, 8, -15, 7, 4, 4, 900, 901},
  };
  for (const Case& c : cases) {
    CoachGame g;
    g.Clock(c.quarter, c.seconds);
    g.Ball(1, c.toGo, 50);
    // The signed margin becomes two non-negative scores, the offence's first: -22 is entered as 0
    // to 22 and must come back as ScoreMargin -22.
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    PushTendencyDraws(g, true);
    g.Up(10, 10);  // the old-era test
    ClassifySituation(*g);
    const CoachState& s = g->coach;
    EXPECT_EQ(s.TimeCategory, c.time) << c.quarter << " " << c.seconds;
    EXPECT_EQ(s.ScoreCategory, c.score) << c.margin;
    EXPECT_EQ(s.PlanToGo, c.bucket) << c.toGo;
    EXPECT_EQ(s.GameSecondsLeft, c.game);
    EXPECT_EQ(s.HalfSecondsLeft, c.half);
    EXPECT_EQ(g->game.ScoreMargin, c.margin);
    EXPECT_EQ(g.script.Remaining(), 0u);
  }
}

// No range takes -3 yards to go or a 100-point deficit, so the 4 and 9 planted here survive, while
// PlanDown still follows the down.
TEST(ClassifySituation, KeepsBucketAndCategoryOutsideTheirRanges) {
  CoachGame g;
  g->coach.PlanToGo = 4;
  g->coach.ScoreCategory = 9;
  g.Ball(2, -3, 50);
  g.Score(0, 100);
  PushTendencyDraws(g, true);
  g.Up(10, 10);
  ClassifySituation(*g);
  EXPECT_EQ(g->coach.PlanToGo, 4);
  EXPECT_EQ(g->coach.ScoreCategory, 9);
  EXPECT_EQ(g->coach.PlanDown, 2);
}

// The level runs from 1 for must-pass to 5 for must-run, with 3 neutral. PASS++ shares level 1
// with MUST-PASS, so only the text tells the two 1931 rows apart.
TEST(ClassifySituation, RunPassTendency) {
  struct Case {
    const char* what;
    int season, quarter;
    long seconds;
    int toGoal, margin, timeouts;
    long eraDraw, halving;  // r(10) of the old-era test, r(2) of its halving (0: none drawn)
    const char* tendency;
    int level;
  } cases[] = {
      {"trailing by 33 late, far out", 2000, 4, 150, 40, -33, 3, 10, 0, "RUN+", 4},
      {"trailing by 33 late, near the goal", 2000, 4, 150, 8, -33, 3, 10, 0, "", 3},
      {"leading by 26 late", 2000, 4, 200, 50, 26, 3, 10, 0, "MUST-RUN", 5},
      {"end of half, no timeouts", 2000, 2, 25, 30, 0, 0, 10, 0, "MUST-PASS", 1},
      {"end of half, backed up", 2000, 2, 15, 85, 0, 2, 10, 0, "MUST-RUN", 5},
      {"1931 team keeps must-pass on a 2", 1931, 4, 50, 40, -10, 3, 1, 2, "MUST-PASS", 1},
      {"1931 team steps down on a 1", 1931, 4, 50, 40, -10, 3, 1, 1, "PASS++", 1},
      {"1941 team is never damped", 1941, 4, 50, 40, -10, 3, 10, 0, "MUST-PASS", 1},
      {"neutral first quarter", 2000, 1, 900, 60, 0, 3, 10, 0, "", 3},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    g.Clock(c.quarter, c.seconds);
    g.Ball(1, 10, c.toGoal);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    g->game.TimeoutsLeft[1] = c.timeouts;
    PushTendencyDraws(g, true);
    g.Up(10, c.eraDraw);
    // The r(2) is drawn only after the era test succeeds; queued in the other rows it would stay
    // behind and fail the Remaining() check.
    if (c.halving != 0) g.Up(2, c.halving);
    ClassifySituation(*g);
    EXPECT_EQ(g->coach.RunPassTendency, c.tendency) << c.what;
    EXPECT_EQ(g->game.SituationClass, c.level) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The blowout limit depends on the clock: 15 points count with 50 seconds left but not with 100. A
// 5-point game is close at 450 seconds and no longer at 451.
TEST(ClassifySituation, BlowoutCloseLateAndLineupReset) {
  struct Case {
    const char* what;
    bool inGame;
    int twoPoint, quarter;
    long seconds;
    int margin;
    const char* blowout;
    int closeLate;
    const char* reset;
  } cases[] = {
      {"40 in the third with two-point tries", true, 1, 3, 600, 40, "N", 0, "N"},
      {"41 in the third with two-point tries", true, 1, 3, 600, 41, "Y", 0, "N"},
      {"15 with under a minute left", true, 0, 4, 50, 15, "Y", 0, "N"},
      {"14 with under a minute left", true, 0, 4, 50, 14, "N", 1, "N"},
      {"15 with 100 seconds left", true, 0, 4, 100, -15, "N", 0, "N"},
      {"close at 450 seconds", true, 0, 4, 450, 5, "N", 1, "Y"},
      {"close at 451 seconds", true, 0, 4, 451, 5, "N", 0, "Y"},
      {"trailing by 21 early in the fourth", true, 0, 4, 700, -21, "N", 0, "Y"},
      {"60 points outside a game", false, 0, 3, 600, 60, "N", 0, "N"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    g->game.GameInProgress = c.inGame ? "Y" : "N";
    g->league.LeagueRules.TwoPointConversions = c.twoPoint;
    g.Clock(c.quarter, c.seconds);
    g.Ball(1, 10, 60);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    PushTendencyDraws(g, true);
    g.Up(10, 10);
    ClassifySituation(*g);
    EXPECT_EQ(g->game.BlowoutFlag, c.blowout) << c.what;
    EXPECT_EQ(g->game.CloseLateGame, c.closeLate) << c.what;
    EXPECT_EQ(g->coach.LineupResetFlag, c.reset) << c.what;
  }
}

// Code that classifies through the world's function pointer reaches the function tested above only
// if MakeWorld installs it.
TEST(ClassifySituation, IsTheInstalledClassifier) {
  auto w = MakeWorld();
  EXPECT_EQ(w->game.ClassifySituation, &ClassifySituation);
}

}  // namespace
}  // namespace tf
