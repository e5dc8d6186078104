#include <gtest/gtest.h>

#include "KickFixture.h"

// The final checks of the kicking decision. Draws not written out come at the top of their
// range (KickWith).

namespace tf {
namespace {

using test::CoachGame;
using test::Draws;
using test::KickSpot;
using test::KickWith;
using test::Then;
using test::Top;
using test::Uniform;

struct FinalCase {
  const char* what;
  KickSpot at;
  Draws draws;
  const char* choice;
};

std::string Decide(const FinalCase& c, const char* league = "P") {
  CoachGame g(c.at.season);
  test::PlaceKick(g, c.at);
  g->league.LeagueRules.LeagueType = league;
  std::string choice = KickWith(g, c.draws);
  EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  return choice;
}

// In overtime an offence trailing by 4 or more goes straight to the final checks, going for it.
// On fourth down with more than a yard to go, in range, more than 90 seconds to the half and 240
// to the end, that becomes a kick when trailing by 10 or less. Going for it on fourth down with
// more than 300 seconds left becomes a punt beyond the 40, or beyond the 50 when the yards to go
// reach r(3) + 1; an overtime punt with the scores apart is going for it again in every league,
// and in a professional one a kick when the chance (0.2) passes 0.1 + 0.2u.
TEST(OffensiveCallKick, FinalChecksOfAnOvertimeOffenceBehind) {
  const KickSpot behind{.quarter = 5, .clock = 600, .toGo = 5, .toGoal = 20, .margin = -10, .range = 45, .chance = 0.5};
  KickSpot further = behind;
  further.margin = -11;
  KickSpot long46 = behind;
  long46.toGoal = 29;
  KickSpot oneToGo = behind;
  oneToGo.toGo = 1;
  KickSpot late = behind;
  late.clock = 240;
  KickSpot deep = further;
  deep.toGoal = 65;
  deep.chance = 0.2;
  KickSpot forty = deep;
  forty.toGoal = 60;
  forty.toGo = 3;
  const FinalCase cases[] = {
      {"10 behind, a 37-yard kick in range 45", behind, {}, "FG"},
      {"11 behind", further, {}, ""},
      {"a 46-yard kick", long46, {}, ""},
      {"1 to go", oneToGo, {}, ""},
      {"240 s left", late, {}, ""},
      {"11 behind at the own 35: a punt, then 0.2 above 0.1 + 0.2u at u 0.4", deep, {{3, 3}, {7, 7}, Uniform(0.4)}, "FG"},
      {"u 0.6", deep, {{3, 3}, {7, 7}, Uniform(0.6)}, ""},
      {"at the 40, 3 to go reach r(3) 2 + 1", forty, {{3, 2}, {7, 7}, Uniform(0.0)}, "FG"},
      {"r(3) 3 + 1 is beyond them", forty, {{3, 3}, {7, 7}}, ""},
  };
  for (const FinalCase& c : cases) EXPECT_EQ(Decide(c), c.choice) << c.what;
  FinalCase college = cases[5];
  college.draws = {{3, 3}, {7, 7}};
  EXPECT_EQ(Decide(college, "C"), "") << "a college league draws no u for a kick";
}

// Kicks at the end of a half or the game, on first down where nothing before chose one: in the
// second quarter with less than 30 seconds, a kick shorter than the range + F + 1 (48) with no
// timeout and a chance above 0.25; with less than 10, one with a chance above 0.1. In the fourth
// quarter, tied or up to 3 behind with less than r(7) + 28 seconds and the same reach: with no
// timeout and a chance above 0.25, with no timeout and less than 25 seconds, or with less than
// 15. On fourth down with less than 30 seconds, up to the reach, a chance above 0.25 kicks; in
// the last 3 minutes the range is the kicker's longest (50) + r(3).
TEST(OffensiveCallKick, FinalChecksKickAsTheClockRunsOut) {
  const KickSpot half{.quarter = 2, .clock = 25, .down = 1, .toGo = 10, .toGoal = 30, .range = 45, .chance = 0.3,
                      .timeouts = 0};
  KickSpot timeout = half, far = half, weak = half;
  timeout.timeouts = 1;
  far.toGoal = 31;
  weak.chance = 0.25;
  KickSpot nine = timeout;
  nine.clock = 9;
  nine.toGoal = 35;
  nine.range = 50;
  nine.chance = 0.15;
  KickSpot ten = nine;
  ten.clock = 10;
  KickSpot game = half;
  game.quarter = 4;
  game.clock = 30;
  KickSpot fourteen = game;
  fourteen.clock = 14;
  fourteen.timeouts = 1;
  fourteen.chance = 0.05;
  KickSpot behind4 = fourteen, far14 = fourteen;
  behind4.margin = -4;
  far14.toGoal = 31;
  KickSpot twentyFour = game;
  twentyFour.clock = 24;
  twentyFour.chance = 0.2;
  KickSpot twentyFourTimeout = twentyFour;
  twentyFourTimeout.timeouts = 1;
  twentyFourTimeout.chance = 0.3;
  const KickSpot fourth{.quarter = 4, .clock = 20, .toGoal = 20, .chance = 0.3};
  KickSpot fourthWeak = fourth, fourth30 = fourth, fourth56 = fourth, fourth57 = fourth;
  fourthWeak.chance = 0.25;
  fourth30.clock = 30;
  fourth56.toGoal = 39;
  fourth57.toGoal = 40;
  // The first down's draws before the clock's r(7): no quick kick, the every-down checks, the
  // fourth-down punt check's r(3).
  const Draws beforeTheClock = Top({4, 2, 3, 5, 20, 20, 5, 10, 3});
  const FinalCase cases[] = {
      {"25 s before the half, no timeout", half, {}, "FG"},
      {"a timeout left", timeout, {}, ""},
      {"a 48-yard kick", far, {}, ""},
      {"a chance of 0.25", weak, {}, ""},
      {"9 s before the half, 0.15, a 52-yard kick", nine, {}, "FG"},
      {"10 s", ten, {}, ""},
      {"30 s left, tied, below r(7) 3 + 28", game, Then({beforeTheClock, {{7, 3}}}), "FG"},
      {"not below r(7) 2 + 28", game, Then({beforeTheClock, {{7, 2}}}), ""},
      {"14 s, a timeout left, 0.05", fourteen, {}, "FG"},
      {"4 behind", behind4, {}, ""},
      {"a 48-yard kick", far14, {}, ""},
      {"24 s, no timeout, 0.2", twentyFour, {}, "FG"},
      {"24 s, a timeout left, 0.3", twentyFourTimeout, {}, ""},
      {"fourth down, 20 s, tied, 0.3", fourth, {}, "FG"},
      {"0.25", fourthWeak, {}, ""},
      {"30 s", fourth30, {}, ""},
      {"a 56-yard kick: the last 3 minutes' range 50 + r(3) 3, and F + 1", fourth56, {}, "FG"},
      {"a 57-yard kick", fourth57, {}, ""},
  };
  for (const FinalCase& c : cases) EXPECT_EQ(Decide(c), c.choice) << c.what;
}

// A kick chosen in the fourth quarter on fourth down (a sure kicker, 0.9, at the 20) is going
// for it instead with less than 480 seconds to the snap and more than 14 behind, or more than
// 21 behind at any time; and a leader by 4 or more goes for it with less than 2 seconds left
// inside the 60. On a two-point try the offence never kicks.
TEST(OffensiveCallKick, FinalChecksGoForItInsteadOfAKick) {
  const KickSpot at{.quarter = 4, .clock = 400, .toGoal = 20, .range = 45, .chance = 0.9};
  auto spot = [&](long clock, int margin) {
    KickSpot s = at;
    s.clock = clock;
    s.margin = margin;
    return s;
  };
  const FinalCase cases[] = {
      {"400 s, 15 behind", spot(400, -15), {}, ""},
      {"14 behind", spot(400, -14), {}, "FG"},
      {"480 s, 15 behind", spot(480, -15), {}, "FG"},
      {"600 s, 22 behind", spot(600, -22), {}, ""},
      {"21 behind", spot(600, -21), {}, "FG"},
      {"1 s, leading by 4", spot(1, 4), {}, ""},
      {"leading by 3", spot(1, 3), {}, "FG"},
      {"2 s, leading by 4", spot(2, 4), {}, "FG"},
  };
  for (const FinalCase& c : cases) EXPECT_EQ(Decide(c), c.choice) << c.what;

  const KickSpot tryForTwo{.quarter = 2, .clock = 5, .down = 1, .toGo = 2, .toGoal = 2, .chance = 0.9};
  for (const char* kind : {"TRYTWO", ""}) {
    CoachGame g;
    test::PlaceKick(g, tryForTwo);
    g->kick.TryForTwo = kind;
    EXPECT_EQ(KickWith(g, {}), *kind ? "" : "FG") << "try " << kind;
  }
}

// What the decision sets. A kick with the clock running and fewer seconds left in the second
// or fourth quarter than the seconds between snaps (40) wants a timeout first, with a runoff of
// the seconds left less 3 (0 for 3 or fewer); otherwise the field goal. A punt on third down is
// the quick kick with the game on defence; on fourth down the punt, its category set for the
// display only when the display is on.
TEST(OffensiveCallKick, FinalChecksSetTheTimeoutTheKickOrThePunt) {
  struct Case {
    const char* what;
    KickSpot at;
    const char* stopped;
    int betweenSnaps;
    const char* call;
    int runoff;
  } cases[] = {
      {"3 s before the half, running", {.quarter = 2, .clock = 3, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6}, "N",
       40, "TIME-OFFENSE", 0},
      {"4 s", {.quarter = 2, .clock = 4, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6}, "N", 40, "TIME-OFFENSE", 1},
      {"14 s left in the game, tied", {.quarter = 4, .clock = 14, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6}, "N",
       40, "TIME-OFFENSE", 11},
      {"the clock stopped", {.quarter = 2, .clock = 3, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6}, "Y", 40,
       "FIELDGOAL", -1},
      {"no timeout", {.quarter = 2, .clock = 3, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6, .timeouts = 0}, "N", 40,
       "FIELDGOAL", -1},
      {"3 s between snaps", {.quarter = 2, .clock = 3, .down = 1, .toGo = 10, .toGoal = 20, .chance = 0.6}, "N", 3,
       "FIELDGOAL", -1},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::PlaceKick(g, c.at);
    g->game.ClockStopped = c.stopped;
    g->game.BetweenSnapsSeconds = c.betweenSnaps;
    g->game.TimeoutRunoffChoice = -1;
    test::ConstantRandom top(test::kHighDraws);
    g.Use(top);
    coach::OffenseCallWork work;
    EXPECT_TRUE(coach::DecideKick(*g, work)) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    EXPECT_EQ(g->game.TimeoutRunoffChoice, c.runoff) << c.what;
    EXPECT_EQ(g->game.CoachTimeoutWanted[1], c.runoff >= 0 ? "Y" : "") << c.what;
    EXPECT_EQ(g->game.GameSituation, c.runoff >= 0 ? "" : "FIELDGOALRETURN") << c.what;
  }

  struct Punt {
    const char* what;
    KickSpot at;
    const char* display;
    const char* call;
    const char* situation;
    int category;
  } punts[] = {
      {"third and 12 at the own 30", {.down = 3, .toGo = 12, .toGoal = 70}, "N", "PUNTQUICK", "DEFENSE", 3},
      {"fourth and 15 at the own 20", {.toGo = 15, .toGoal = 80}, "N", "PT", "PUNTRETURN", 3},
      {"the display off", {.toGo = 15, .toGoal = 80}, "Y", "PT", "PUNTRETURN", 7},
  };
  for (const Punt& c : punts) {
    CoachGame g;
    test::FillDefence(g);
    test::PlaceKick(g, c.at);
    g.offencePlan().PuntOnEarlyDownsSetting = 2;
    g->game.SkipGameDisplay = c.display;
    g->play.PlayCategory = 7;
    g->play.OffenseTempo = 2;
    test::ConstantRandom top(test::kHighDraws);
    g.Use(top);
    coach::OffenseCallWork work;
    EXPECT_TRUE(coach::DecideKick(*g, work)) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    EXPECT_EQ(g->game.GameSituation, c.situation) << c.what;
    EXPECT_EQ(g->play.PlayCategory, c.category) << c.what;
    EXPECT_EQ(g->play.OffenseTempo, 0) << c.what;
  }
}


// Before the other rules, in overtime under professional rules, a kicker with a chance of 0.75
// or more kicks from 39 yards or less when the distance is within the range + 2F - 11 - r(7)
// (F = 2): on any down in sudden death (the regular season's rule 1) or once the defence has had
// its possession, tied; in a playoff game under its rule 1 with any score, or tied once the
// defence has had the ball. Otherwise the rules go on, and first down at the 13 goes for it.
TEST(OffensiveCallKick, OvertimeKickBeforeTheRules) {
  struct Case {
    const char* what;
    KickSpot at;
    int rule;  // the regular season's or the playoff's overtime rule
    bool playoff, defenceHadIt;
    const char* league;
    int highSchool;
    Draws draws;
    const char* choice;
  };
  const KickSpot first{.quarter = 5, .clock = 600, .down = 1, .toGo = 10, .toGoal = 13, .range = 50, .chance = 0.8};
  KickSpot fourth = first, weak = first, far = first, short40 = first, lead = first;
  fourth.down = 4;
  fourth.toGo = 5;
  weak.chance = 0.74;
  far.toGoal = 23;
  short40.range = 40;
  lead.margin = 3;
  const Case cases[] = {
      {"sudden death, tied, first down", first, 1, false, false, "P", 0, {{7, 7}}, "FG"},
      {"sudden death, tied, fourth down", fourth, 1, false, false, "P", 0, {{7, 7}}, "FG"},
      {"a chance of 0.74", weak, 1, false, false, "P", 0, {{7, 7}}, ""},
      {"a 40-yard kick", far, 1, false, false, "P", 0, {{7, 7}}, ""},
      {"range 40: 30 within 33 - r(7) 3", short40, 1, false, false, "P", 0, {{7, 3}}, "FG"},
      {"not within 33 - r(7) 4", short40, 1, false, false, "P", 0, {{7, 4}}, ""},
      {"rule 2, the defence not yet on offence", first, 2, false, false, "P", 0, {{7, 7}}, ""},
      {"rule 2, the defence has had the ball", first, 2, false, true, "P", 0, {{7, 7}}, "FG"},
      {"rule 2, the defence has had the ball, leading by 3", lead, 2, false, true, "P", 0, {{7, 7}}, ""},
      {"playoff rule 1, leading by 3", lead, 1, true, false, "P", 0, {{7, 7}}, "FG"},
      {"playoff rule 2, tied, the defence has had the ball", first, 2, true, true, "P", 0, {{7, 7}}, "FG"},
      {"playoff rule 2, tied", first, 2, true, false, "P", 0, {{7, 7}}, ""},
      {"a college league", first, 1, false, false, "C", 0, {}, ""},
      {"high-school rules", first, 1, false, false, "P", 1, {}, ""},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::PlaceKick(g, c.at);
    LeagueRulesRecord& rules = g->league.LeagueRules;
    rules.LeagueType = c.league;
    rules.HighSchoolRules = static_cast<std::uint8_t>(c.highSchool);
    rules.RegularOvertimeRule = static_cast<std::uint8_t>(c.rule);
    rules.PlayoffOvertimeRule = static_cast<std::uint8_t>(c.rule);
    g->game.PlayoffGame = c.playoff ? "Y" : "N";
    g->game.OvertimePossessionDone[2] = c.defenceHadIt ? 1 : 0;
    EXPECT_EQ(KickWith(g, c.draws), c.choice) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tf
