#include <gtest/gtest.h>

#include "KickFixture.h"

// The fourth down's range adjustment and its rules with the kick in range. Every case scripts
// the draws of the fourth down's rules up to the one it pins (BeforeTheRange, then the in-range
// rules in their order); the later draws come at the top of their range.

namespace tf {
namespace {

using test::BeforeTheRange;
using test::CoachGame;
using test::Draws;
using test::KickSpot;
using test::KickWith;
using test::Then;
using test::Top;
using test::Uniform;
using test::kU;

struct KickCase {
  const char* what;
  KickSpot at;
  Draws draws;  // after BeforeTheRange
  const char* choice;
};

void Expect(const KickCase& c, void (*adjust)(CoachGame&) = nullptr) {
  CoachGame g(c.at.season);
  test::PlaceKick(g, c.at);
  if (adjust) adjust(g);
  try {
    EXPECT_EQ(KickWith(g, Then({BeforeTheRange(c.at), c.draws})), c.choice) << c.what;
  } catch (const std::exception& e) {
    ADD_FAILURE() << c.what << ": " << e.what();
    return;
  }
  EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
}

// The range adjustment's short-yardage rules on 4th and inches at the 10 (a 27-yard kick, the
// range 40): the adjustment of -2 for the level, -5 and -2 for the inches leaves the kick in
// range; -99 takes it out, and the offence goes for it. The plain rule draws r(2) and r(15); the
// modern team's rule draws them only when r(10) + 2010 reaches the season (2015). In range the
// kick's chance of 0.4 passes 0.35 + 0.1u at u = 0.
TEST(OffensiveCallKick, RangeAdjustmentTakesShortYardageOutOfRange) {
  const KickSpot at{.toGo = 0, .toGoal = 10, .range = 40, .season = 2015};
  // The go-or-punt rules at their top, and the range adjustment's draws up to the -99 rules:
  // no modern level, -5 for the inches against r(3), -2 against r(2) and r(10) + 30, no halving
  // against r(50) + 1950, no modern -3.
  const Draws before = Then({Top({10, 3, 7, 2, 3, 2, 3, 2, 5, 2, 3, 2, 8, 3, 3, 2, 2, 2, 4, 4, 3, 2, 4, 5}),
                             Top({10, 3, 2, 10, 50, 2, 10})});
  const Draws kick = {Uniform(0.5), Uniform(0.0)};
  struct Case {
    const char* what;
    Draws draws;
    const char* choice;
  } cases[] = {
      {"r(2) 1 and r(15) 10 reaches the 10", {{2, 1}, {15, 10}, {10, 10}}, ""},
      {"r(15) 9 falls short", Then({{{2, 1}, {15, 9}, {10, 10}}, kick}), "FG"},
      {"modern by r(10) 5, r(2) 1 and r(15) 1 + 10", {{2, 2}, {15, 15}, {10, 5}, {2, 1}, {15, 1}}, ""},
      {"modern, r(2) 2", Then({{{2, 2}, {15, 15}, {10, 5}, {2, 2}, {15, 15}}, kick}), "FG"},
      {"not modern by r(10) 6: no more draws", Then({{{2, 2}, {15, 15}, {10, 6}}, kick}), "FG"},
  };
  for (const Case& c : cases) {
    CoachGame g(at.season);
    test::PlaceKick(g, at);
    EXPECT_EQ(KickWith(g, Then({before, c.draws})), c.choice) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// In range, the first rules: the overtime kick against r(4F + 2) + 2F + 21 with F = 2 (or the
// decision goes straight to the final checks when r(10) is at most 8, and a tied overtime keeps
// the punt); the close kick late in a half against 0.6 + 0.2u, which goes straight to the
// final checks; the chance against 0.35 + 0.1u; and going for it with more than 5 minutes left,
// a chance below 0.3 + 0.1u and r(3) + 2 reaching the yards to go. Long kicks early in the game
// punt on r(5) = 1 with more than 3 to go when the distance passes the range less r(3).
TEST(OffensiveCallKick, InRangeTheKickOrGoingForIt) {
  const KickSpot overtime{.quarter = 5, .clock = 600, .toGoal = 35};
  const KickSpot beforeHalf{.quarter = 2, .clock = 50, .margin = -2, .range = 55, .chance = 0.7};
  const KickSpot trailing{.quarter = 4, .clock = 400, .toGoal = 40, .margin = -11, .range = 65, .chance = 0.3};
  KickSpot atFive = trailing;
  atFive.clock = 300;
  const KickCase cases[] = {
      {"overtime: the 35 within r(10) 10 + 25", overtime, {{10, 10}}, "FG"},
      {"overtime: r(10) 9, then r(10) 8 ends the rules", overtime, {{10, 9}, {10, 8}}, "PT"},
      {"overtime: r(10) 9 twice, 0.4 above 0.35 + 0.1u at u 0", overtime, {{10, 9}, {10, 9}, Uniform(0.5), Uniform(0.0)},
       "FG"},
      {"overtime: 0.4 not above 0.35 + 0.1u at u 0.6", overtime, {{10, 9}, {10, 9}, Uniform(0.5), Uniform(0.6)}, "PT"},
      {"2 behind, 50 s before the half: 0.7 above 0.6 + 0.2u at u 0.4", beforeHalf, {Uniform(0.4)}, "FG"},
      {"u 0.6, then the 53-yard kick beyond 55 - r(3) 3 punts on r(5) 1", beforeHalf,
       Then({{Uniform(0.6)}, Top({kU, kU, 3}), {{3, 3}, {5, 1}}}), "PT"},
      {"r(5) 2 keeps the kick", beforeHalf, Then({{Uniform(0.6)}, Top({kU, kU, 3}), {{3, 3}, {5, 2}}}), "FG"},
      {"53 is not beyond 55 - r(3) 2", beforeHalf, Then({{Uniform(0.6)}, Top({kU, kU, 3}), {{3, 2}, {5, 1}}}), "FG"},
      {"trailing by 11: 0.3 below 0.35, r(3) 2 + 2 reaches 4 to go", trailing,
       {Uniform(0.5), Uniform(0.5), Uniform(0.5), {3, 2}}, ""},
      {"r(3) 1 + 2 does not", trailing, {Uniform(0.5), Uniform(0.5), Uniform(0.5), {3, 1}}, "PT"},
      {"0.3 is not below 0.3 + 0.1u at u 0", trailing, {Uniform(0.5), Uniform(0.5), Uniform(0.0), {3, 3}}, "PT"},
      {"5 minutes left is not more than 5", atFive, {Uniform(0.5), Uniform(0.5), Uniform(0.5), {3, 2}}, "PT"},
  };
  for (const KickCase& c : cases) {
    Expect(c, [](CoachGame& g) { g->league.LeagueRules.RegularOvertimeRule = 2; });
  }
}

// In range, the older teams' rules (r(7) + 1975 reaching the season, 1978) with a chance of
// 0.58 on 4th and 1 at the 36: go when the chance is below 0.3 + 0.3u and r(3) reaches the yard;
// below 0.3 + 0.3u inside the 40 with r(2) + 2 reaching it; below 0.5 + 0.2u with the level
// reaching r(2) + 2 and r(2) - 1 the yard. Then, not close, short yardage: go when r(2) - 1
// reaches the yards to go and r(10) + 15 the yards to the goal, or with none to go when
// r(15) + 20 reaches them, in both cases when the level reaches r(4) and r(2) is 1.
TEST(OffensiveCallKick, InRangeOlderTeamsAndShortYardageGo) {
  const KickSpot older{.toGo = 1, .toGoal = 36, .range = 56, .chance = 0.58, .season = 1978};
  KickSpot bolder = older;
  bolder.level = 3;
  bolder.range = 57;
  const KickSpot inches{.toGo = 1, .toGoal = 20, .range = 45, .chance = 0.5};
  KickSpot close = inches;
  close.margin = -2;
  KickSpot none = inches;
  none.toGo = 0;
  none.range = 46;
  // The kick chosen (u 0 against 0.35 + 0.1u), no go with more than 5 minutes left (r(3)), and
  // no early-game punt (r(3) 3, r(5) 5).
  const Draws kick = Then({{Uniform(0.5), Uniform(0.0), Uniform(0.5)}, Top({3, 3, 5})});
  const KickCase cases[] = {
      {"r(7) 2: no older-team rules", older, Then({kick, {{7, 2}}}), "FG"},
      {"0.58 below 0.3 + 0.3u at u 0.95, r(3) 1", older,
       Then({kick, {{7, 3}, Uniform(0.95), {3, 1}, Uniform(0.0), {2, 2}, {2, 2}, {2, 2}, Uniform(0.0), {2, 2}, {2, 2}}}), ""},
      {"not below 0.57 at u 0.9", older,
       Then({kick, {{7, 3}, Uniform(0.9), {3, 1}, Uniform(0.0), {2, 2}, {2, 2}, {2, 2}, Uniform(0.0), {2, 2}, {2, 2}}}), "FG"},
      {"inside the 40 at u 0.95 with r(2) 1 + 2", older,
       Then({kick, {{7, 3}, Uniform(0.0), {3, 1}, Uniform(0.95), {2, 1}, {2, 1}, {2, 1}, Uniform(0.0), {2, 2}, {2, 2}}}), ""},
      {"level 3 reaches r(2) 1 + 2 below 0.6", bolder,
       Then({kick, {{7, 3}, Uniform(0.0), {3, 1}, Uniform(0.0), {2, 1}, {2, 1}, {2, 1}, Uniform(0.5), {2, 1}, {2, 2}}}), ""},
      {"level 2 does not", older,
       Then({kick, {{7, 3}, Uniform(0.0), {3, 1}, Uniform(0.0), {2, 1}, {2, 1}, {2, 1}, Uniform(0.5), {2, 1}, {2, 2}}}), "FG"},
      {"1 to go at the 20: r(10) 5 + 15, r(4) 2, r(2) 1", inches, Then({kick, {{7, 7}, {2, 2}, {10, 5}, {4, 2}, {2, 1}}}), ""},
      {"r(10) 4 + 15 falls short", inches, Then({kick, {{7, 7}, {2, 2}, {10, 4}}}), "FG"},
      {"r(4) 3 above the level", inches, Then({kick, {{7, 7}, {2, 2}, {10, 5}, {4, 3}, {2, 1}}}), "FG"},
      // Close, the short-yardage r(2) is never drawn: the kick's second thoughts' r(3) follows.
      {"2 behind: no short-yardage rules", close, Then({kick, {{7, 7}, {3, 3}}}), "FG"},
      {"none to go: r(10) 1 + 15 short, r(15) 1 + 20 reaches the 20", none,
       Then({kick, {{7, 7}, {2, 1}, {10, 1}, {15, 1}, {4, 2}, {2, 1}}}), ""},
  };
  for (const KickCase& c : cases) Expect(c);
}


// In range, a kick chosen is thought over. Leading by 3 with a 53-yard kick and the range 55:
// a punt when r(3) is 1, the kick reaches r(5) + 47 and passes the range less 1 and r(2); later,
// leading, a punt when it reaches F + r(3) + 47 and the range less r(2) plus F - 2 (F = 2), and
// then going for it when r(5) + 35 reaches the yards to the goal, r(2) the yards to go and r(5)
// is 1. An older team (1978) punts when r(8) + 1975 reaches its season and the chance (0.5) is
// below 0.25 + 0.3u. The kicks the later rules draw for are written out where they decide.
TEST(OffensiveCallKick, InRangeAKickThoughtOver) {
  const KickSpot lead{.margin = 3, .range = 55, .chance = 0.6};
  KickSpot tied = lead;
  tied.margin = 0;
  KickSpot oneToGo = lead;
  oneToGo.toGo = 1;
  const KickSpot older{.range = 55, .chance = 0.5, .season = 1978};
  // The kick chosen (u 0), and the rules up to the second thoughts letting it pass.
  const Draws kick = Then({{Uniform(0.5), Uniform(0.0)}, Top({kU, 3, 3, 5, 7, 2, 10, 15})});
  // The second thoughts after the first, and the rules up to the leader's second thoughts.
  const Draws between = Top({5, kU, 2, 5, kU, 2, 8, kU, 3, 10, 2, 2, 3, 60, 4, 4, 30, kU, kU, 5});
  const KickCase cases[] = {
      {"r(3) 1, r(5) 5 + 47 and 55 - 1 - r(2) 2", lead, Then({kick, {{3, 1}, {5, 5}, {2, 2}}}), "PT"},
      {"53 is not beyond 55 - 1 - r(2) 1; r(2) 1 again later", lead,
       Then({kick, {{3, 1}, {5, 5}, {2, 1}}, between, {{3, 3}, {2, 1}, {5, 5}, {2, 2}, {5, 5}}}), "FG"},
      // Tied, r(3) 1 draws no r(5) and r(2): the next rule's r(5), u and r(2) follow.
      {"tied: no leader's rules", tied, Then({kick, {{3, 1}}, Top({5, kU, 2})}), "FG"},
      {"r(3) 2, later 2 + r(3) 3 + 47 and 55 - r(2) 2", lead,
       Then({kick, {{3, 2}}, between, {{3, 3}, {2, 2}, {5, 5}, {2, 2}, {5, 5}}}), "PT"},
      {"1 to go: r(5) 1 + 35, r(2) 1 and r(5) 1 go", oneToGo,
       Then({kick, {{3, 2}}, between, {{3, 3}, {2, 2}, {5, 1}, {2, 1}, {5, 1}}}), ""},
      {"older: r(8) 3 reaches 1978, 0.5 below 0.25 + 0.3u at u 0.9", older,
       Then({{Uniform(0.5), Uniform(0.0)}, Top({kU, 3, 3, 5}), {{7, 2}}, Top({2, 10, 15, 3, 5, kU, 2, 5, kU, 2}),
             {{8, 3}, Uniform(0.9)}}),
       "PT"},
      {"older: r(8) 2 does not", older,
       Then({{Uniform(0.5), Uniform(0.0)}, Top({kU, 3, 3, 5}), {{7, 2}}, Top({2, 10, 15, 3, 5, kU, 2, 5, kU, 2}),
             {{8, 2}, Uniform(0.9)}}),
       "FG"},
      {"older: not below 0.49 at u 0.8", older,
       Then({{Uniform(0.5), Uniform(0.0)}, Top({kU, 3, 3, 5}), {{7, 2}}, Top({2, 10, 15, 3, 5, kU, 2, 5, kU, 2}),
             {{8, 3}, Uniform(0.8)}}),
       "FG"},
  };
  for (const KickCase& c : cases) Expect(c);
}

// In range, the era and the goal line: a sure kicker (0.9) of an early team punts with more
// than 30 yards to go when r(10) + 1925 reaches its season and r(2) + 2 is below the yards to
// go, and before 1929 when r(2) + 4 is below them; at the 1 the offence goes for it before the
// fourth quarter on r(2) = 1, and in the fourth trailing by 4 or more on r(2) = 1 while the snap
// comes with less than r(300) + 300 seconds left.
TEST(OffensiveCallKick, InRangeEarlyErasAndTheGoalLine) {
  const KickSpot early{.toGo = 5, .range = 55, .chance = 0.9, .season = 1930};
  KickSpot earlier = early;
  earlier.toGo = 6;
  earlier.season = 1928;
  KickSpot later = earlier;
  later.season = 1929;
  const KickSpot goalLine{.toGo = 1, .toGoal = 1, .range = 45, .chance = 0.9};
  KickSpot lateGoalLine = goalLine;
  lateGoalLine.quarter = 4;
  lateGoalLine.clock = 500;
  lateGoalLine.margin = -4;
  // Up to the early eras' punts: the kick, and the older teams' go-for-it rules and every second
  // thought letting it stand.
  const Draws toEras =
      Top({kU, kU, kU, 3, 3, 5, 7, kU, 3, kU, 2, 2, 2, kU, 2, 2, 2, 10, 15, 3, 5, kU, 2, 5, kU, 2, 8, kU, 3});
  // Up to the goal line: the kick, the short-yardage rule's r(4) and r(2), the second thoughts.
  const Draws toGoalLine = Top({kU, kU, kU, 3, 3, 5, 7, 2, 10, 4, 2, 15, 3, 5, kU, 2, 5, kU, 2, 8, kU, 3, 10, 2, 2});
  const KickCase cases[] = {
      {"1930: r(10) 5 + 1925, r(2) 2 + 2 below 5", early, Then({toEras, {{10, 5}, {2, 2}}}), "PT"},
      {"r(10) 4 + 1925 falls short", early, Then({toEras, {{10, 4}, {2, 2}}}), "FG"},
      {"1928: r(2) 1 + 4 below 6", earlier, Then({toEras, {{10, 2}, {2, 2}, {2, 1}}}), "PT"},
      {"r(2) 2 + 4 is not", earlier, Then({toEras, {{10, 2}, {2, 2}, {2, 2}}}), "FG"},
      {"1929 is not before 1929", later, Then({toEras, {{10, 2}, {2, 2}, {2, 1}}}), "FG"},
      {"at the 1, first quarter, r(2) 1", goalLine, Then({toGoalLine, {{2, 1}}}), ""},
      {"r(2) 2", goalLine, Then({toGoalLine, {{2, 2}}}), "FG"},
      {"fourth quarter, 4 behind, 500 s below r(300) 201 + 300", lateGoalLine,
       Then({toGoalLine, {{2, 2}, {2, 1}, {300, 201}}}), ""},
      {"not below r(300) 200 + 300", lateGoalLine, Then({toGoalLine, {{2, 2}, {2, 1}, {300, 200}}}), "FG"},
  };
  for (const KickCase& c : cases) Expect(c);
}

// In range, trailing by 7 late with a 51-yard kick chosen (chance 0.5): go with less than 210
// seconds left when r(3) + 4 reaches the yards to go (6); with less than 120 when r(4) + 6
// reaches them (8); and with less than r(30) + 90 seconds left. Otherwise the kick stands.
TEST(OffensiveCallKick, InRangeTrailingLateGoesForIt) {
  const KickSpot six{.quarter = 4, .clock = 200, .toGo = 6, .toGoal = 34, .margin = -7, .range = 53, .chance = 0.5};
  KickSpot lastSecond = six;
  lastSecond.clock = 210;
  KickSpot eight = six;
  eight.clock = 100;
  eight.toGo = 8;
  const Draws kick = Then({{Uniform(0.5), Uniform(0.0)}, Top({kU, 3, 3, 5, 7, 2, 10, 15, 3, 5, kU, 2, 5, kU, 2, 8, kU})});
  const Draws toTwoMinutes = Then({kick, {{3, 3}}, Top({10, 2, 2, 3, 60})});
  const KickCase cases[] = {
      {"200 s, r(3) 2 + 4 reaches 6", six, Then({kick, {{3, 2}}}), ""},
      {"r(3) 1 + 4 does not", six, Then({kick, {{3, 1}}}), "FG"},
      {"210 s is not below 210", lastSecond, Then({kick, {{3, 2}}}), "FG"},
      {"100 s, r(4) 2 + 6 reaches 8", eight, Then({toTwoMinutes, {{4, 2}, {4, 4}, {30, 10}}}), ""},
      {"r(4) 1 + 6 does not, nor r(30) 10 + 90", eight, Then({toTwoMinutes, {{4, 1}, {4, 4}, {30, 10}}}), "FG"},
      {"100 s below r(30) 11 + 90", eight, Then({toTwoMinutes, {{4, 1}, {4, 4}, {30, 11}}}), ""},
  };
  for (const KickCase& c : cases) Expect(c);
}

// In range at the end of the second quarter (the adjustment is 0 in its last 30 seconds), with
// a weak kicker and the punt or going for it chosen before: a kick with less than 25 seconds
// left, no timeout and the chance (0.15) above 0.1 + 0.1u; any kick with less than 10 left. A
// kick so chosen is looked at again when it reaches r(2F + 3) + F + 31 yards and the chance is
// below 0.1 + 0.1u: go when r(2) passes the yards to go, r(5) + 30 reaches the yards to the goal
// and r(3) + 3 passes the yards to go; then a punt when r(7) + 40 is short of the yards to the
// goal and the yards to go reach r(3) + 1. In the fourth quarter a leader punts with less than
// 120 seconds to the snap when the chance (0.12) is below 0.1 + 0.1u and the kick reaches
// r(5) + 47.
TEST(OffensiveCallKick, InRangeTheEndOfAHalf) {
  const KickSpot half{.quarter = 2, .clock = 20, .toGoal = 20, .range = 45, .chance = 0.15, .timeouts = 0};
  KickSpot timeout = half;
  timeout.timeouts = 1;
  KickSpot nine = timeout;
  nine.clock = 9;
  nine.chance = 0.05;
  KickSpot ten = nine;
  ten.clock = 10;
  KickSpot deep = half;
  deep.toGoal = 45;
  deep.range = 62;
  KickSpot short1 = half;
  short1.toGo = 1;
  short1.toGoal = 35;
  short1.range = 52;
  const KickSpot leads{.quarter = 4, .clock = 25, .toGo = 3, .toGoal = 35, .margin = 3, .chance = 0.12};
  KickSpot tied = leads;
  tied.margin = 0;
  // No kick chosen, and the rules up to the end of the half letting the choice pass.
  const Draws toTheHalf = Top({kU, kU, kU, 3, 3, 5, 7, 2, 10, 15, 3, 10, 2, 2, 3, 60, 4, 4, 30});
  const Draws kicked = Then({toTheHalf, {Uniform(0.0)}, Top({kU, 5})});
  const KickCase cases[] = {
      {"20 s, no timeout, 0.15 above 0.1 + 0.1u at u 0.4", half, Then({toTheHalf, {Uniform(0.4)}}), "FG"},
      {"not above 0.16 at u 0.6", half, Then({toTheHalf, {Uniform(0.6)}}), ""},
      {"a timeout left", timeout, Then({toTheHalf, {Uniform(0.0)}}), ""},
      {"9 s: any chance", nine, {}, "FG"},
      {"10 s", ten, {}, ""},
      {"62 yards, u 0.9: r(7) 4 + 40 short of 45, 4 to go reach r(3) 3 + 1", deep,
       Then({kicked, {{7, 7}, Uniform(0.9), {2, 2}, {5, 5}, {3, 3}, {7, 4}, {3, 3}}}), "PT"},
      {"r(7) 5 + 40 is not short", deep, Then({kicked, {{7, 7}, Uniform(0.9), {2, 2}, {5, 5}, {3, 3}, {7, 5}, {3, 3}}}),
       "FG"},
      {"0.15 not below 0.1 + 0.1u at u 0.4", deep, Then({kicked, {{7, 7}, Uniform(0.4)}}), "FG"},
      {"1 to go below r(2) 2 at the 35 with r(5) 5 + 30", short1,
       Then({kicked, {{7, 7}, Uniform(0.9), {2, 2}, {5, 5}, {3, 3}, {7, 7}, {3, 3}}}), ""},
      {"leading, 25 s, 0.12 below 0.1 + 0.1u at u 0.4, 52 reaches r(5) 5 + 47", leads,
       Then({toTheHalf, {Uniform(0.5), Uniform(0.4), {5, 5}}}), "PT"},
      {"not below 0.11 at u 0.1", leads, Then({toTheHalf, {Uniform(0.5), Uniform(0.1), {5, 5}}}), ""},
      {"tied", tied, Then({toTheHalf, {Uniform(0.5), Uniform(0.4), {5, 5}}}), ""},
  };
  for (const KickCase& c : cases) Expect(c);
}


// Out of range (the range 40): the two r(5) of the yards to the goal pick the rules. At the 36
// with r(5) 4 + 32 reaching it, the offence goes for it unless the yards to go (5) reach
// r(3) + 3; or the 36 reaches r(4) + 34 and they reach r(3); or beyond the 29 they reach
// r(5) + 3; or an early team's season is within r(8) + 1925 with them above r(2) + 1, or above
// r(3) + 1 beyond the 35. At the 42, beyond r(5) 5 + 32 but not r(5) 3 + 39, it punts when 2 to
// go reach r(2) + 1 with the 42 reaching r(5) + 37, and when the scores are more than 14 apart
// with more than 240 seconds to the snap; in the last 240 seconds 4 to 10 behind goes for it
// with less than 7 to go.
TEST(OffensiveCallKick, OutOfRangeTheYardsDecide) {
  const KickSpot near{.toGo = 5, .range = 40};
  KickSpot early = near;
  early.season = 1930;
  const KickSpot far{.toGo = 2, .toGoal = 42, .range = 40};
  KickSpot ahead = far, behind = far;
  ahead.margin = 15;
  behind.margin = -15;
  const KickSpot late{.quarter = 4, .clock = 200, .toGo = 6, .toGoal = 42, .margin = -5, .range = 40};
  KickSpot lateLong = late;
  lateLong.toGo = 7;
  const Draws within = {{5, 4}, {5, 5}}, between = {{5, 5}, {5, 3}};
  const Draws lateRules = {{3, 3}, {5, 5}, {2, 2}, {3, 3}, {3, 3}, {2, 2}};
  const KickCase cases[] = {
      {"5 to go reach r(3) 2 + 3", near, Then({within, {{3, 2}}}), "PT"},
      {"the 36 reaches r(4) 2 + 34, 5 reach r(3) 3", near, Then({within, {{3, 3}, {4, 2}, {3, 3}}}), "PT"},
      {"5 reach r(5) 2 + 3", near, Then({within, {{3, 3}, {4, 3}, {3, 1}, {5, 2}}}), "PT"},
      {"none of them", near, Then({within, {{3, 3}, {4, 3}, {3, 1}, {5, 3}}}), ""},
      {"1930 within r(8) 5 + 1925, 5 above r(2) 2 + 1", early,
       Then({within, {{3, 3}, {4, 3}, {3, 1}, {5, 3}, {8, 5}, {2, 2}}}), "PT"},
      {"1930 beyond r(8) 4 + 1925", early,
       Then({within, {{3, 3}, {4, 3}, {3, 1}, {5, 3}, {8, 4}, {2, 2}, {8, 4}, {3, 3}}}), ""},
      {"the 42 reaches r(5) 5 + 37, 2 reach r(2) 1 + 1", far, Then({between, {{3, 3}, {5, 5}, {2, 1}}}), "PT"},
      {"2 do not reach r(2) 2 + 1", far, Then({between, {{3, 3}, {5, 5}, {2, 2}}}), ""},
      {"leading by 15", ahead, Then({between, {{3, 3}, {5, 5}, {2, 2}}}), "PT"},
      {"trailing by 15", behind, Then({between, {{3, 3}, {5, 5}, {2, 2}}}), "PT"},
      {"200 s, 5 behind, 6 to go", late, Then({between, lateRules}), ""},
      {"7 to go", lateLong, Then({between, lateRules}), "PT"},
  };
  for (const KickCase& c : cases) Expect(c);
}

}  // namespace
}  // namespace tf
