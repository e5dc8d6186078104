#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KickFixture.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::Draws;
using test::Then;
using test::kLowDraws;

// A third down before the kicking decision, the kick 17 yards longer than the yards to the goal.
struct QuickKick {
  int quarter;
  long clock, gameClock;
  int toGo, toGoal, margin;
};

// The decision with `draws` scripted (they must all be drawn) and every later draw low.
std::string QuickKickChoice(const QuickKick& at, const Draws& draws, const char* what) {
  CoachGame g;
  test::FillOffence(g);
  test::PlainOffencePlan(g);
  g.offencePlan().PuntOnEarlyDownsSetting = 1;
  g->game.ClockStopped = "Y";
  g->game.TimeoutsLeft[1] = 1;
  g.Clock(at.quarter, at.clock);
  g.Ball(3, at.toGo, at.toGoal);
  g.Score(std::max(at.margin, 0), std::max(-at.margin, 0));
  g->game.ScoreMargin = at.margin;
  g->coach.GameSecondsLeft = at.gameClock;
  g->coach.HalfSecondsLeft = at.quarter == 2 ? at.clock : 900;
  g->coach.SnapSecondsLeft = at.clock;
  g->coach.FieldGoalDistance = at.toGoal + 17;
  g->coach.KickerRange = 50;
  g->kick.FieldGoalChance = 0.3;
  g.Queue(draws);
  ConstantRandom low(kLowDraws);
  g.ThenFrom(low);
  coach::OffenseCallWork work;
  std::string choice = coach::ChooseKick(*g, work);
  EXPECT_EQ(g.script.Remaining(), 0u) << what;
  g.script.ContinueWith(nullptr);
  return choice;
}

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
    const QuickKick at{c.quarter, c.clock, c.quarter == 4 ? c.clock : 900, c.toGo, c.toGoal, c.margin};
    EXPECT_EQ(QuickKickChoice(at, Then({c.quickKick, c.firstRules}), c.what), c.choice) << c.what;
  }
}


// The fourth-quarter checks every down makes on a third-down quick kick (12 to go; the quick
// kick's and the first two rules' draws as above, the later draws low): back to going for it
// inside the 50 trailing by 14 or more, inside the 80 trailing by 12 or more with under 210
// seconds of the quarter left, and anywhere trailing by 12 or more under 60 seconds; and a punt
// again beyond the 64 trailing by 16 or more under 90 seconds. The quick kick itself wants more
// than 120 seconds of game clock, so the last two are tried with the game clock apart from the
// quarter's (the rules read the quarter's); within 180 seconds of game clock an offence trailing
// by 11 or more beyond its own 20 goes for it whatever the punt rules said.
TEST(OffensiveCallKick, AQuickKickCheckedLateInTheGame) {
  struct Case {
    const char* what;
    long clock, gameClock;
    int toGoal, margin;
    const char* choice;
  } cases[] = {
      {"the 49, 14 behind", 600, 600, 49, -14, ""},
      {"the 49, 13 behind", 600, 600, 49, -13, "PT"},
      {"the 50, 14 behind", 600, 600, 50, -14, "PT"},
      {"the 79, 12 behind, 209 s", 209, 209, 79, -12, ""},
      {"the 79, 11 behind", 209, 209, 79, -11, "PT"},
      {"the 80, 12 behind", 209, 209, 80, -12, "PT"},
      {"the 79, 12 behind, 210 s", 210, 210, 79, -12, "PT"},
      {"the 85, 12 behind, 59 s", 59, 130, 85, -12, ""},
      {"the 85, 12 behind, 60 s", 60, 130, 85, -12, "PT"},
      {"the 85, 11 behind, 59 s", 59, 130, 85, -11, "PT"},
      {"the 85, 16 behind, 59 s: a punt again", 59, 130, 85, -16, "PT"},
      {"the 85, 15 behind, 59 s", 59, 130, 85, -15, ""},
      {"the 65, 16 behind, 89 s", 89, 190, 65, -16, "PT"},
      {"the 64, 16 behind, 59 s", 59, 190, 64, -16, ""},
  };
  for (const Case& c : cases) {
    const QuickKick at{4, c.clock, c.gameClock, 12, c.toGoal, c.margin};
    const Draws draws = Then({{{2, 1}, {10, 9}, {2, 1}, {2, 2}, {5, 5}}, {{2, 2}, {5, 5}, {5, 5}, {2, 2}}});
    EXPECT_EQ(QuickKickChoice(at, draws, c.what), c.choice) << c.what;
  }
}

// The late checks every down makes, on a third-down quick kick (the early-punt level's r(2) 1,
// then the quick kick's and the every-down punt checks' draws at their top): in the last 180
// seconds at the own 20 or beyond, or the last 240 inside the 50, trailing by 4 or more with the
// season past r(20) + 1925, the offence goes for it when trailing by more than 10 (11 with
// two-point conversions), otherwise when r(3) reaches the yards to go; and back from a punt
// when r(5) + 30 passes the yards to the goal, or on a two-point try.
TEST(OffensiveCallKick, EveryDownTheLateChecksOnAQuickKick) {
  struct Case {
    const char* what;
    test::KickSpot at;
    int twoPoint;
    Draws draws;  // the checks' from the 180-second one's r(20)
    const char* choice;
  } cases[] = {
      {"150 s, 11 behind", {.quarter = 4, .clock = 150, .down = 3, .toGo = 12, .toGoal = 60, .margin = -11}, 0,
       {{20, 20}, {20, 20}, {5, 5}, {10, 10}}, ""},
      {"10 behind: r(3) 3 does not reach 12", {.quarter = 4, .clock = 150, .down = 3, .toGo = 12, .toGoal = 60, .margin = -10},
       0, {{20, 20}, {3, 3}, {20, 20}, {5, 5}, {10, 10}}, "PT"},
      {"11 behind with two-point conversions", {.quarter = 4, .clock = 150, .down = 3, .toGo = 12, .toGoal = 60, .margin = -11},
       1, {{20, 20}, {3, 3}, {20, 20}, {5, 5}, {10, 10}}, "PT"},
      {"1940 is not past r(20) 15 + 1925",
       {.quarter = 4, .clock = 150, .down = 3, .toGo = 12, .toGoal = 60, .margin = -11, .season = 1940}, 0,
       {{20, 15}, {20, 20}, {5, 5}, {10, 10}}, "PT"},
      {"1940 is past r(20) 14 + 1925",
       {.quarter = 4, .clock = 150, .down = 3, .toGo = 12, .toGoal = 60, .margin = -11, .season = 1940}, 0,
       {{20, 14}, {20, 20}, {5, 5}, {10, 10}}, ""},
      {"4 behind, r(3) 3 reaches 3 to go", {.quarter = 4, .clock = 150, .down = 3, .toGo = 3, .toGoal = 60, .margin = -4}, 0,
       {{20, 20}, {3, 3}, {20, 20}, {5, 5}, {10, 10}}, ""},
      {"r(3) 2 does not", {.quarter = 4, .clock = 150, .down = 3, .toGo = 3, .toGoal = 60, .margin = -4}, 0,
       {{20, 20}, {3, 2}, {20, 20}, {5, 5}, {10, 10}}, "PT"},
      {"200 s at the 45, 11 behind", {.quarter = 4, .clock = 200, .down = 3, .toGo = 12, .toGoal = 45, .margin = -11}, 0,
       {{20, 20}, {20, 20}, {5, 5}, {10, 10}}, ""},
      {"200 s at the 50", {.quarter = 4, .clock = 200, .down = 3, .toGo = 12, .toGoal = 50, .margin = -11}, 0,
       {{20, 20}, {20, 20}, {5, 5}, {10, 10}}, "PT"},
      {"the 33 short of r(5) 4 + 30", {.down = 3, .toGo = 12, .toGoal = 33}, 0, {{20, 20}, {20, 20}, {5, 4}, {10, 10}}, ""},
      {"not short of r(5) 3 + 30", {.down = 3, .toGo = 12, .toGoal = 33}, 0, {{20, 20}, {20, 20}, {5, 3}, {10, 10}}, "PT"},
  };
  for (const Case& c : cases) {
    CoachGame g(c.at.season);
    test::PlaceKick(g, c.at);
    g.offencePlan().PuntOnEarlyDownsSetting = 1;
    g->league.LeagueRules.TwoPointConversions = c.twoPoint;
    // The quick kick: r(10) 1 puts the punt within reach at the 33.
    const Draws quickKick = c.at.toGoal == 33 ? Draws{{2, 1}, {10, 1}, {2, 2}, {2, 2}, {5, 5}}
                                              : Then({{{2, 1}}, test::Top({10, 2, 2, 5})});
    g.Queue(Then({quickKick, test::Top({2, 5, 5, 2, 3, 5}), c.draws}));
    EXPECT_EQ(test::KickWith(g, {}), c.choice) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The fourth-down checks every down makes, with every draw at its top. In the last 2 minutes
// an offence trailing by 22 or more punts beyond its 40, one trailing goes for it instead of
// punting, and a tied one does when r(10) + 40 passes the yards to the goal. In the last 5 minutes a leader going for
// it beyond the 45 punts. Before the fourth quarter, going for it with r(3) reaching the yards
// to go, r(5) + 40 the yards to the goal and more than 10 seconds left, the offence punts (a
// go that stays is a field goal in range with more than a yard to go).
TEST(OffensiveCallKick, EveryDownTheFourthDownChecks) {
  struct Case {
    const char* what;
    test::KickSpot at;
    const char* choice;
  } cases[] = {
      {"100 s, 22 behind at the own 30", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 70, .margin = -22}, "PT"},
      {"21 behind", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 70, .margin = -21}, ""},
      {"22 behind at the own 40", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 60, .margin = -22}, ""},
      {"tied, 100 s, the 49 short of r(10) 10 + 40", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 49}, ""},
      {"tied at the 50", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 50}, "PT"},
      {"tied, 120 s", {.quarter = 4, .clock = 120, .toGo = 10, .toGoal = 49}, "PT"},
      {"2 behind, 100 s, at the 45", {.quarter = 4, .clock = 100, .toGo = 10, .toGoal = 45, .margin = -2}, ""},
      {"2 behind, 120 s", {.quarter = 4, .clock = 120, .toGo = 10, .toGoal = 45, .margin = -2}, "PT"},
      {"leading by 1, 250 s, at the 46",
       {.quarter = 4, .clock = 250, .toGo = 2, .toGoal = 46, .margin = 1, .level = 4, .range = 72, .chance = 0.2}, "PT"},
      {"tied there", {.quarter = 4, .clock = 250, .toGo = 2, .toGoal = 46, .level = 4, .range = 72, .chance = 0.2}, "FG"},
      {"leading by 1, 300 s",
       {.quarter = 4, .clock = 300, .toGo = 2, .toGoal = 46, .margin = 1, .level = 4, .range = 72, .chance = 0.2}, "FG"},
      {"first quarter, 3 to go at the 46", {.toGo = 3, .toGoal = 46, .level = 4, .range = 70, .chance = 0.2}, "PT"},
      {"at the 44", {.toGo = 3, .toGoal = 44, .level = 4, .range = 70, .chance = 0.2}, "FG"},
      {"10 s left", {.clock = 10, .toGo = 3, .toGoal = 46, .level = 4, .range = 70, .chance = 0.2}, "FG"},
  };
  for (const Case& c : cases) {
    CoachGame g(c.at.season);
    test::PlaceKick(g, c.at);
    EXPECT_EQ(test::KickWith(g, {}), c.choice) << c.what;
  }
}

// Fourth and 10 with the kick out of range, every draw at its top: the fourth-down rules leave
// the punt, and the checks every down makes send the offence for it near the goal. Inside the
// 25 one rule does so outright; up to r(5) + 30 (here 35, not reached) another does, so the
// choice changes between the 34 and the 35. The rule of the 25 never decides alone: every punt
// it turns into a go, the later rule would turn too (r(5) + 30 is 31 at least).
TEST(OffensiveCallKick, FourthDownPuntOrGoNearTheGoal) {
  struct Case {
    int toGoal;
    const char* choice;
  } cases[] = {{25, ""}, {26, ""}, {34, ""}, {35, "PT"}, {36, "PT"}};
  for (const Case& c : cases) {
    CoachGame g;
    test::PlaceKick(g, {.down = 4, .toGo = 10, .toGoal = c.toGoal, .range = 35});
    EXPECT_EQ(test::KickWith(g, {}), c.choice) << "the " << c.toGoal;
  }
}

}  // namespace
}  // namespace tf
