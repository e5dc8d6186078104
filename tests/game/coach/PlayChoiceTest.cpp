#include <gtest/gtest.h>

#include <array>

#include "CoachFixture.h"
#include "game/coach/OffenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::Draws;
using test::kHighDraws;
using test::Then;
using test::Uniform;

// A first-quarter first and 10 from formation 1 (two backs, two receivers, a tight end), the
// clock far from any limit, the score level, the wind behind the offence but too weak to count.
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

// The plan's pass preferences of the six types (screen, short, medium, long, bomb, trick) in
// every situation; a preference of 10 weighs 89, 94, 115, 100, 70 and 100, and a screen with
// backs in the formation 98.
void PassPrefs(CoachGame& g, const std::array<int, 6>& prefs) {
  for (int row = 1; row <= 6; ++row)
    for (long i = 0; i < 28; ++i) g.offencePlan().OffPassPrefs[row].Cells[i] = prefs[row - 1];
}

// The run preferences of the four types (draw, inside, outside, trick); a trick weighs 1.5 times
// its preference.
void RunPrefs(CoachGame& g, const std::array<int, 4>& prefs) {
  for (int row = 1; row <= 4; ++row)
    for (long i = 0; i < 28; ++i) g.offencePlan().OffRunPrefs[row].Cells[i] = prefs[row - 1];
}

// The weighing of the pass types on such a snap: each back's screen check (a uniform value and
// r(3); no back has replayed games), the long and the bomb weights each checked against the
// field and twice against the wind, the four clock checks, and the screen's field and late
// checks. Only the field checks of the long and the bomb are given; the rest are high and change
// nothing.
Draws PassWeighing(long longField = 10, long bombField = 10) {
  return {Uniform(0.99), {3, 3},   Uniform(0.99), {3, 3},   {10, longField}, {7, 7},  {5, 5},  {10, bombField},
          {7, 7},        {5, 5},   {60, 60},      {60, 60}, {30, 30},        {30, 30}, {10, 10}, {20, 20}};
}
// The out-route checks of a short, medium or long pass, all high.
const Draws kClockRoutes = {{4, 4}, {30, 30}, {3, 3}, {20, 20}, {2, 2}, {3, 3}, {2, 2}, {2, 2}, {2, 2}};
const Draws kNoHalfEnd = {{10, 10}, {10, 10}, {10, 10}};
const Draws kNoDeepShot = {{5, 5}};
const Draws kNoLongShortened = {{2, 2}, {5, 5}};  // a long or bomb kept on first down

TEST(PassPlay, TypeFieldAndEra) {
  struct Case {
    const char* what;
    std::array<int, 6> prefs;
    int toGoal, season;
    Draws draws;  // up to the receiver choice, whose draws this test does not pin
    const char* call;
    const char* route;  // nullptr: left to the receiver choice
  } cases[] = {
      {"no weights: the outside run on r(2) = 1", {0, 0, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 1}}, PassWeighing(), kNoHalfEnd, kNoDeepShot}), "SWEEP", nullptr},
      {"no weights: a medium pass on r(2) = 2", {0, 0, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 2}}, PassWeighing(), {{10, 10}, {15, 15}, {5, 5}}, kClockRoutes, kNoHalfEnd, kNoDeepShot}), "MEDIUM",
       nullptr},
      // Screen 98 and short 94: 1..98 of r(192) is the screen.
      {"98 of 192: a screen", {10, 10, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 2}}, PassWeighing(), {{192, 98}, Uniform(0.99), {10, 10}}, kNoHalfEnd, kNoDeepShot}), "SCREEN",
       "SCREEN"},
      {"99 of 192: a short pass", {10, 10, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 2}}, PassWeighing(), {{192, 99}, {10, 8}}, kClockRoutes, kNoHalfEnd, kNoDeepShot}), "SHORT", nullptr},
      // The backs catch 60 passes in 32 games, 1.875 a game: a screen becomes a short pass when
      // that is under 1 + 2u and r(10) < 10.
      {"a screen for backs catching under 1 + 2u: a short pass", {10, 10, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 2}}, PassWeighing(), {{192, 98}, Uniform(0.44), {10, 9}, {10, 8}}, kClockRoutes, kNoHalfEnd,
             kNoDeepShot}),
       "SHORT", nullptr},
      {"a screen for backs catching 1 + 2u or more stays", {10, 10, 0, 0, 0, 0}, 75, 2000,
       Then({{{2, 2}}, PassWeighing(), {{192, 98}, Uniform(0.43), {10, 9}}, kNoHalfEnd, kNoDeepShot}), "SCREEN",
       "SCREEN"},
      {"a screen before 1933 is a short pass, its flat an out", {10, 10, 0, 0, 0, 0}, 75, 1930,
       Then({{{2, 2}}, PassWeighing(), {{192, 98}, Uniform(0.99), {10, 10}, {10, 5}}, kClockRoutes, kNoHalfEnd,
             kNoDeepShot}),
       "SHORT", "OUT"},
      // At the 20 the long weight is halved when 20 <= r(10) + 15: screen 98 and long 50.
      {"at the 20: 98 of 148 is the screen", {10, 0, 0, 10, 0, 0}, 20, 2000,
       Then({{{2, 2}}, PassWeighing(5), {{148, 98}, Uniform(0.99), {10, 10}}, kNoHalfEnd, kNoDeepShot}), "SCREEN",
       "SCREEN"},
      {"at the 20: 99 of 148 is the long pass", {10, 0, 0, 10, 0, 0}, 20, 2000,
       Then({{{2, 2}}, PassWeighing(5), {{148, 99}, {500, 500}, {30, 30}, {50, 50}, {10, 10}}, kClockRoutes,
             kNoHalfEnd, kNoLongShortened, kNoDeepShot}),
       "LONG", nullptr},
      {"a long pass at the 15 is a medium one", {0, 0, 0, 10, 0, 0}, 15, 2000,
       Then({{{2, 2}}, PassWeighing(), {{50, 50}, {500, 500}, {30, 30}, {50, 50}, {10, 10}, {15, 15}, {5, 5}},
             kClockRoutes, kNoHalfEnd, kNoDeepShot}),
       "MEDIUM", nullptr},
      {"no bomb inside the 25: the default", {0, 0, 0, 0, 10, 0}, 24, 2000,
       Then({{{2, 2}}, PassWeighing(), {{10, 10}, {15, 15}, {5, 5}}, kClockRoutes, kNoHalfEnd, kNoDeepShot}), "MEDIUM",
       nullptr},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Snap(g, c.toGoal, c.season);
    PassPrefs(g, c.prefs);
    g.Queue(c.draws);
    ConstantRandom receiver(kHighDraws);
    g.ThenFrom(receiver);
    coach::OffenseCallWork work;
    coach::ChoosePassPlay(*g, work);
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    if (c.route) {
      EXPECT_EQ(g->play.PassRoute, c.route) << c.what;
    }
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The weighing of the run types on such a snap: for the inside and then the outside run the
// second-quarter and the fourth-quarter checks (r(60), r(10) each), then for each of the two
// receivers the trick checks r(30), r(10), r(10); all high.
const Draws kRunWeighing = {{60, 60}, {10, 10}, {60, 60}, {10, 10}, {60, 60}, {10, 10}, {60, 60},
                            {10, 10}, {30, 30}, {10, 10}, {10, 10}, {30, 30}, {10, 10}, {10, 10}};
// The lead check r(450) and the long-yardage draw play r(10), both high.
const Draws kRunClock = {{450, 450}, {10, 10}};

TEST(RunPlay, TypeClockAndCategory) {
  struct Case {
    const char* what;
    std::array<int, 4> prefs;
    int quarter;
    long clock;
    int lead;
    Draws draws;  // up to the ball carrier, whose draws this test does not pin
    const char* call;
  } cases[] = {
      {"no weights: the outside run on r(2) = 1", {0, 0, 0, 0}, 1, 900, 0, Then({{{2, 1}}, kRunWeighing, kRunClock}),
       "SWEEP"},
      {"no weights: the inside run on r(2) = 2", {0, 0, 0, 0}, 1, 900, 0, Then({{{2, 2}}, kRunWeighing, kRunClock}),
       "TRAP"},
      // Draw 10 and inside 10: 1..10 of r(20) is the draw.
      {"10 of 20: a draw", {10, 10, 0, 0}, 1, 900, 0, Then({{{2, 2}}, kRunWeighing, {{20, 10}}, kRunClock}), "DRAW"},
      {"11 of 20: the inside run", {10, 10, 0, 0}, 1, 900, 0,
       Then({{{2, 2}}, kRunWeighing, {{20, 11}, {10, 10}, {100, 100}}, kRunClock}), "TRAP"},
      // The trick weighs 15: after the inside run's 100, 101..115 of r(115) is the trick, which
      // always ends as a regular run: the outside one on r(2) = 1, else the inside one. The inside
      // run becomes a draw play on r(100) = 1 only when down x distance reaches r(10) + 18.
      {"100 of 115: the inside run", {0, 100, 0, 10}, 1, 900, 0,
       Then({{{2, 2}}, kRunWeighing, {{115, 100}, {10, 10}, {100, 1}}, kRunClock}), "TRAP"},
      {"101 of 115: a trick, run outside", {0, 100, 0, 10}, 1, 900, 0,
       Then({{{2, 2}}, kRunWeighing, {{115, 101}, {15, 15}, {2, 1}}, kRunClock}), "SWEEP"},
      {"115 of 115: a trick, run inside", {0, 100, 0, 10}, 1, 900, 0,
       Then({{{2, 2}}, kRunWeighing, {{115, 115}, {15, 1}, {2, 2}}, kRunClock}), "TRAP"},
      {"a draw with a 9-point lead and 50 s left: the inside run", {10, 0, 0, 0}, 4, 50, 9,
       Then({{{2, 2}}, kRunWeighing, {{10, 10}}, kRunClock}), "TRAP"},
      {"a draw with an 8-point lead and 50 s left stays", {10, 0, 0, 0}, 4, 50, 8,
       Then({{{2, 2}}, kRunWeighing, {{10, 10}}, kRunClock}), "DRAW"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Snap(g, 60);
    RunPrefs(g, c.prefs);
    g.Clock(c.quarter, c.clock);
    g.Score(c.lead, 0);
    g->game.ScoreMargin = c.lead;
    g->coach.GameSecondsLeft = c.quarter == 4 ? c.clock : 999;
    g->coach.SnapSecondsLeft = c.clock;
    g.Queue(c.draws);
    ConstantRandom carrier(kHighDraws);
    g.ThenFrom(carrier);
    coach::OffenseCallWork work;
    coach::ChooseRunPlay(*g, work);
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    EXPECT_EQ(g->play.PlayCategory, 1) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

TEST(RunPlay, WhichCodesAreRuns) {
  struct Case {
    const char* code;
    bool run;
  } cases[] = {{"SEAM", true},       {"ISOLATE", true},  {"JETSWEEP", true}, {"QBKNEEL", true},
               {"FAKEREVERSE", true}, {"STRETCH", true}, {"BOOTLEG", true},  {"RBPASS", false},
               {"HAILMARY", false},  {"SCREEN", false},  {"FLEAFLKR", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(coach::IsRunCode(LongCode(std::string_view(c.code))), c.run) << c.code;
}

// The shotgun draws: r(5) added and r(5) taken off the threshold, the uniform values of the two
// tests against the plan's run share and r(10) of the second, the era's first-half check (3u
// against the era's shotgun share) and r(15), which opens the pistol choice to a shotgun snap
// when it is 1.
Draws Shotgun(long plus, long minus, double u1, double eraCheck = 0.99) {
  return {{5, plus}, {5, minus}, Uniform(u1), Uniform(0.99), {10, 10}, Uniform(eraCheck), {15, 15}};
}
// The pistol choice, all high: no pistol whatever the plan's setting.
const Draws kNoPistol = {{10, 10}, {4, 4},   {2, 2},   {3, 3}, {10, 10}, {3, 3},   {10, 10},
                         {10, 10}, {10, 10}, {2, 2},   {10, 10}, {2, 2}, {40, 40}, {2, 2}};
const Draws kPistolEra = {{5, 5}, {10, 10}};
// Must-pass r(60), r(2), r(2); the two sideline checks r(3); stay in r(120).
const Draws kInstructions = {{60, 60}, {2, 2}, {2, 2}, {3, 3}, {3, 3}, {120, 120}};
// A pass: the passer slot r(6) = 6 and no change r(6) = 6.
const Draws kQuarterbackThrows = {{6, 6}, {6, 6}};
// A run: the option level r(10), r(6) and the quarterback's run share against 0.1 + 0.2u.
const Draws kNoOption = {{10, 10}, {6, 6}, Uniform(0.99)};
// The hard count: the late check r(10), then the plan's setting x 10 against r(100).
Draws HardCount(long draw) { return {{10, 10}, {100, draw}}; }
const Draws kNoRoutePlus = {{3, 3}};

TEST(SnapOptions, ShotgunPistolAndHardCount) {
  struct Case {
    const char* what;
    const char* call;
    int category, shotgun, hardCount, margin, season;
    double planRun;
    Draws draws;
    const char* shotgunFlag;
    int hard;
  } cases[] = {
      {"always shotgun", "MEDIUM", 2, 5, 0, 0, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100), kNoRoutePlus}), "Y",
       0},
      {"never shotgun", "MEDIUM", 2, 0, 0, 0, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kNoPistol, kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100),
             kNoRoutePlus}),
       "N", 0},
      {"no kneel-down from the shotgun", "QBKNEEL", 1, 5, 0, 0, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kPistolEra, kInstructions, kNoOption, HardCount(100)}), "N", 0},
      // The era's run share of 45 % meets the team's 45 %: the threshold is
      // ((45 x 0.94 - (62 - 40) x 0.7) + r(5) - r(5)) x 0.94 = 25.286 with the two draws equal,
      // 26.226 with one more; a plan run share of 26 against it + u (0.5).
      {"a run share of 26 above the threshold + u: no shotgun", "MEDIUM", 2, 2, 0, 0, 2000, 26,
       Then({Shotgun(3, 3, 0.5), kNoPistol, kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100),
             kNoRoutePlus}),
       "N", 0},
      {"one more on the threshold's first draw: the shotgun", "MEDIUM", 2, 2, 0, 0, 2000, 26,
       Then({Shotgun(4, 3, 0.5), kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100), kNoRoutePlus}), "Y",
       0},
      // In 1950 the era's share is 0.1: a first-half shotgun stands only when 3u <= 0.1.
      {"1950, 3u = 0.12: no shotgun in the first half", "MEDIUM", 2, 5, 0, 0, 1950, 50,
       Then({Shotgun(5, 5, 0.99, 0.04), kNoPistol, kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100),
             kNoRoutePlus}),
       "N", 0},
      {"1950, 3u = 0.09: the shotgun stands", "MEDIUM", 2, 5, 0, 0, 1950, 50,
       Then({Shotgun(5, 5, 0.99, 0.03), kPistolEra, kInstructions, kQuarterbackThrows, HardCount(100), kNoRoutePlus}),
       "Y", 0},
      // A setting of 9 gives a hard count when r(100) is at most 90.
      {"a hard count at 90 of 100", "TRAP", 1, 0, 9, 0, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kNoPistol, kPistolEra, kInstructions, kNoOption, HardCount(90)}), "N", 1},
      {"no hard count at 91 of 100", "TRAP", 1, 0, 9, 0, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kNoPistol, kPistolEra, kInstructions, kNoOption, HardCount(91)}), "N", 0},
      {"a hard count 15 points apart", "TRAP", 1, 0, 10, 15, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kNoPistol, kPistolEra, kInstructions, kNoOption, HardCount(1)}), "N", 1},
      {"no hard count 16 points apart", "TRAP", 1, 0, 10, 16, 2000, 50,
       Then({Shotgun(5, 5, 0.99), kNoPistol, kPistolEra, kInstructions, kNoOption, HardCount(1)}), "N", 0},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    Snap(g, 60, c.season);
    for (long i = 0; i < 28; ++i) {
      g.offencePlan().ShotgunSetting.Cells[i] = c.shotgun;
      g.offencePlan().HardCountSetting.Cells[i] = c.hardCount;
    }
    g->play.OffensivePlayCall = c.call;
    g->play.PlayCategory = c.category;
    g->play.BallCarrier = test::kBack1;
    g.Score(c.margin, 0);
    g->game.ScoreMargin = c.margin;
    g->game.TeamRunPercent[1] = 45;
    g->coach.PlanRunPercent = c.planRun;
    g.Queue(c.draws);
    coach::ChooseSnapOptions(*g);
    EXPECT_EQ(g->play.ShotgunFlag, c.shotgunFlag) << c.what;
    EXPECT_EQ(g->play.PistolFlag, 0) << c.what;
    EXPECT_EQ(g->play.HardCount, c.hard) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tf
