#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/OffenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::Draws;
using test::Then;
using test::kHighDraws;
using test::kLowDraws;

// The situation as the call's set-up leaves it before the clock plays and the kick: clocks,
// the kicker's distance, range and chance.
void SetClocks(CoachGame& g, long game, long half, long snap) {
  g->coach.GameSecondsLeft = game;
  g->coach.HalfSecondsLeft = half;
  g->coach.SnapSecondsLeft = snap;
}

TEST(OffensiveCallKick, FourthDownTableClockAndOvertime) {
  struct Case {
    const char* what;
    int quarter;
    long clock;  // quarter seconds, also the game or half clock where it runs
    int down, toGo, toGoal, level, range;
    double chance;
    int margin;
    const char* league;
    const char* stopped;
    const char* choice;
  } cases[] = {
      {"4th and 1 at the 40, bold plan", 1, 900, 4, 1, 40, 4, 65, 0.3, 0, "P", "Y", ""},
      {"4th and 1 at the 40, cautious plan", 1, 900, 4, 1, 40, 0, 65, 0.3, 0, "P", "Y", "PT"},
      {"4th and 15 at the own 20", 1, 900, 4, 15, 80, 4, 50, 0.3, 0, "P", "Y", "PT"},
      {"3rd and 12 at the own 30, punting plan", 1, 900, 3, 12, 70, 2, 50, 0.3, 0, "P", "Y", "PT"},
      {"a kick with 20 seconds running", 2, 20, 4, 10, 20, 2, 50, 0.8, 0, "P", "N", "TIMEOUT"},
      {"a kick with 8 seconds stopped", 2, 8, 1, 10, 20, 2, 50, 0.6, 0, "P", "Y", "FG"},
      {"overtime, trailing by 7, pro league", 5, 600, 4, 5, 20, 2, 50, 0.5, -7, "P", "N", "FG"},
      {"overtime, trailing by 7, college league", 5, 600, 4, 5, 20, 2, 50, 0.5, -7, "C", "N", ""},
      {"overtime, tied, college league, deep", 5, 500, 4, 10, 70, 2, 50, 0.3, 0, "C", "Y", ""},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g, 1, 50, c.level);
    g.offencePlan().PuntOnEarlyDownsSetting = 10;
    g->league.LeagueRules.LeagueType = c.league;
    g->game.ClockStopped = c.stopped;
    g->game.TimeoutsLeft[1] = 1;
    g.Clock(c.quarter, c.clock);
    g.Ball(c.down, c.toGo, c.toGoal);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    g->game.ScoreMargin = c.margin;
    SetClocks(g, c.quarter > 3 ? c.clock : 900, c.quarter == 2 ? c.clock : 900, c.clock);
    g->coach.FieldGoalDistance = c.toGoal + 17;
    g->coach.KickerRange = c.range;
    g->kick.FieldGoalChance = c.chance;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    coach::OffenseCallWork work;
    EXPECT_EQ(coach::ChooseKick(*g, work), c.choice) << c.what;
  }
}

// The plan's fourth-down table read at the cell of the field row (yards to the goal: 1 or less,
// 2-9, 10-19, 20-29, 30-39, 40-49, 50 or more) and the to-go column (0, 1, 2, 3, 4-5, 6-9, 10 or
// more): on 4th and 1 at the 40 only a bold level (4) in row 6, column 2 keeps the offence on
// the field; the same level in the transposed cell or a neighbouring one leaves the punt.
TEST(OffensiveCallKick, FourthDownLevelReadAtTheFieldRowAndToGoColumn) {
  struct Case {
    int row, column;
    const char* choice;
  } cases[] = {{6, 2, ""}, {2, 6, "PT"}, {5, 2, "PT"}, {7, 2, "PT"}, {6, 1, "PT"}, {6, 3, "PT"}};
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g, 1, 50, 0);
    g.offencePlan().FourthDownTable.Cells[(c.row - 1) * 7 + (c.column - 1)] = 4;
    g->game.ClockStopped = "Y";
    g->game.TimeoutsLeft[1] = 1;
    g.Ball(4, 1, 40);
    SetClocks(g, 900, 900, 900);
    g->coach.FieldGoalDistance = 57;
    g->coach.KickerRange = 65;
    g->kick.FieldGoalChance = 0.3;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    coach::OffenseCallWork work;
    EXPECT_EQ(coach::ChooseKick(*g, work), c.choice) << "row " << c.row << ", column " << c.column;
  }
}

// A third-down quick kick: the plan's early-punt level against r(2), then the three punt rules
// with their draws, r(10) and r(2), r(2), r(5). The later checks' draws come from a low
// constant source; none of them changes a third-down choice here.
TEST(OffensiveCallKick, ThirdDownQuickKickAgainstItsDraws) {
  struct Case {
    const char* what;
    int level, toGo, toGoal;
    Draws draws;
    const char* choice;
  } cases[] = {
      {"40 > r(10) 9 + 30 and 2 > r(2) 1", 1, 2, 40, {{2, 1}, {10, 9}, {2, 1}, {2, 2}, {5, 5}}, "PT"},
      {"40 is not above r(10) 10 + 30", 1, 2, 40, {{2, 1}, {10, 10}, {2, 1}, {2, 2}, {5, 5}}, ""},
      {"35 > r(10) 4 + 30", 1, 2, 35, {{2, 1}, {10, 4}, {2, 1}, {2, 2}, {5, 5}}, "PT"},
      {"35 is not above r(10) 5 + 30", 1, 2, 35, {{2, 1}, {10, 5}, {2, 1}, {2, 2}, {5, 5}}, ""},
      {"level 1 against r(2) 2: no quick kick", 1, 2, 40, {{2, 2}}, ""},
      {"level 2 against r(2) 2", 2, 2, 40, {{2, 2}, {10, 9}, {2, 1}, {2, 2}, {5, 5}}, "PT"},
      {"36 > 35 and 3 > r(2) 1 + 1", 1, 3, 36, {{2, 1}, {10, 10}, {2, 2}, {2, 1}, {5, 5}}, "PT"},
      {"3 is not above r(2) 2 + 1", 1, 3, 36, {{2, 1}, {10, 10}, {2, 2}, {2, 2}, {5, 5}}, ""},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    g.offencePlan().PuntOnEarlyDownsSetting = c.level;
    g->game.ClockStopped = "Y";
    g->game.TimeoutsLeft[1] = 1;
    g.Ball(3, c.toGo, c.toGoal);
    SetClocks(g, 900, 900, 900);
    g->coach.FieldGoalDistance = c.toGoal + 17;
    g->coach.KickerRange = 50;
    g->kick.FieldGoalChance = 0.3;
    g.Queue(c.draws);
    ConstantRandom low(kLowDraws);
    g.ThenFrom(low);
    coach::OffenseCallWork work;
    EXPECT_EQ(coach::ChooseKick(*g, work), c.choice) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

TEST(OffensiveCallKick, TimeoutBeforeALastSecondKickAndTheFieldGoal) {
  for (const bool running : {true, false}) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    g->game.ClockStopped = running ? "N" : "Y";
    g->game.TimeoutsLeft[1] = 1;
    g.Clock(2, running ? 20 : 8);
    g.Ball(running ? 4 : 1, 10, 20);
    SetClocks(g, 900, g->game.QuarterSecondsLeft, g->game.QuarterSecondsLeft);
    g->coach.FieldGoalDistance = 37;
    g->coach.KickerRange = 50;
    g->kick.FieldGoalChance = running ? 0.8 : 0.6;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    coach::OffenseCallWork work;
    EXPECT_TRUE(coach::DecideKick(*g, work));
    if (running) {
      EXPECT_EQ(g->play.OffensivePlayCall, "TIME-OFFENSE");
      EXPECT_EQ(g->game.TimeoutRunoffChoice, 17);
      EXPECT_EQ(g->game.CoachTimeoutWanted[1], "Y");
    } else {
      EXPECT_EQ(g->play.OffensivePlayCall, "FIELDGOAL");
      EXPECT_EQ(g->game.GameSituation, "FIELDGOALRETURN");
      EXPECT_EQ(g->play.PlayCategory, 4);
    }
  }
}

TEST(OffensiveCallClock, NoPlaySpikeAndKneel) {
  struct Case {
    const char* what;
    int quarter;
    long clock;
    double runoff;  // the lower runoff bound of every tempo
    double kneelRunoff;
    const char* stopped;
    int offence, defence, down, toGoal, timeouts, cpu;
    const char* league;
    Draws draws;  // the tempo's hurry-up check r(7), the second quarter's lead check r(7), the
                  // late lead's r(2), and the spike's r(2) against the timeouts left + 1
    bool ends;
    const char* call;
  } cases[] = {
      {"first quarter runs out", 1, 30, 30, 30, "N", 0, 0, 1, 60, 3, 0, "P", {{7, 7}}, true, "NO-PLAY"},
      {"first quarter, clock stopped", 1, 30, 30, 30, "Y", 0, 0, 1, 60, 3, 0, "P", {{7, 7}}, false, ""},
      {"2:05 to the two-minute mark, pro", 2, 125, 10, 10, "N", 0, 0, 1, 60, 0, 0, "P", {{7, 7}, {7, 7}}, true,
       "NO-PLAY"},
      {"2:05 to the two-minute mark, college", 2, 125, 10, 10, "N", 0, 0, 1, 60, 0, 0, "C", {{7, 7}, {7, 7}}, false, ""},
      {"trailing late, no timeout left, spike on a 1", 4, 40, 5, 5, "N", 0, 3, 1, 60, 0, 0, "P", {{7, 7}, {2, 1}},
       true, "SPIKE"},
      {"trailing late, no timeout left, no spike on a 2", 4, 40, 5, 5, "N", 0, 3, 1, 60, 0, 0, "P", {{7, 7}, {2, 2}},
       false, ""},
      {"a human's CPU call never spikes", 4, 40, 5, 5, "N", 0, 3, 1, 60, 0, 1, "P", {}, false, ""},
      {"leading by 10, 1st down kneels", 4, 85, 0, 48, "N", 10, 0, 1, 60, 3, 0, "P", {{7, 7}, {2, 2}}, true, "QBKNEEL"},
      {"leading by 10, 3rd down kneels", 4, 85, 0, 48, "N", 10, 0, 3, 60, 3, 0, "P", {{7, 7}, {2, 2}}, true, "QBKNEEL"},
      {"leading by 10, 4th down plays", 4, 85, 0, 48, "N", 10, 0, 4, 60, 3, 0, "P", {{7, 7}, {2, 2}}, false, ""},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    g->league.LeagueRules.LeagueType = c.league;
    g->league.LeagueRules.AllowQbSpikes = 1;
    g->league.LeagueRules.AllowQbKneels = 1;
    g->game.ClockStopped = c.stopped;
    g->game.DrivePlays = c.quarter == 2 ? 0 : 3;
    g->game.TimeoutsLeft[1] = c.timeouts;
    g->game.TimeoutsLeft[2] = 0;
    g->coach.CpuCallRequested = c.cpu;
    for (int t = 0; t <= 3; ++t) g->game.RunoffSecondsLow[t] = c.runoff;
    g->game.RunoffSecondsLow[2] = c.kneelRunoff;
    g.Clock(c.quarter, c.clock);
    g.Ball(c.down, 10, c.toGoal);
    g.Score(c.offence, c.defence);
    g->game.ScoreMargin = c.offence - c.defence;
    const long atSnap = c.stopped[0] == 'Y' ? c.clock : c.clock - static_cast<long>(c.runoff);
    SetClocks(g, c.quarter == 4 ? atSnap : 999, c.quarter == 2 ? atSnap : 999, atSnap);
    g.Queue(c.draws);
    EXPECT_EQ(coach::CallClockPlay(*g), c.ends) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
    if (std::string(c.call) == "QBKNEEL") {
      EXPECT_EQ(g->play.BallCarrier, test::kQb) << c.what;
      EXPECT_EQ(g->play.OffenseTempo, 3) << c.what;
    }
    if (c.cpu == 1) {
      EXPECT_EQ(g->play.OffenseTempo, 0) << c.what;
    }
  }
}

TEST(OffensiveCallClock, KneelsOnlyWhereTheRulesAllowThem) {
  CoachGame g;
  test::FillOffence(g);
  test::PlainOffencePlan(g);
  g->league.LeagueRules.AllowQbKneels = 0;
  g->game.DrivePlays = 3;
  g->game.TimeoutsLeft[2] = 0;
  g->game.RunoffSecondsLow[2] = 48;
  g.Clock(4, 85);
  g.Ball(1, 10, 60);
  g.Score(10, 0);
  g->game.ScoreMargin = 10;
  SetClocks(g, 85, 999, 85);
  g.Queue({{7, 7}, {2, 2}});  // the hurry-up check and the late lead's r(2)
  EXPECT_FALSE(coach::CallClockPlay(*g));
  EXPECT_EQ(g->play.OffensivePlayCall, "");
  EXPECT_EQ(g.script.Remaining(), 0u);
}

// The timeout before the snap with the clock running, late in either half: by the half's
// seconds at the snap (h), the down, the distance and the field, then the fourth quarter's
// score rules, of which the last, a trailing or tied offence under 2 minutes, outranks the
// others. A timeout ends the call before the tempo; otherwise the tempo's draws (all high here)
// run and no clock play follows.
TEST(OffensiveCallClock, TimeoutBeforeTheSnapLateInAHalf) {
  struct Case {
    const char* what;
    int quarter;
    long seconds;  // at the snap: the half's in the second quarter, the game's in the fourth
    int down, toGo, toGoal, timeouts, margin;
    const char* stopped;
    int cpu;
    bool timeout;
  } cases[] = {
      {"1:40 before the half, 2nd and 5 at midfield-plus", 2, 100, 2, 5, 60, 3, 0, "N", 0, true},
      {"1:40 before the half on fourth down", 2, 100, 4, 5, 60, 3, 0, "N", 0, false},
      {"1:40 before the half inside the 35", 2, 100, 2, 5, 30, 3, 0, "N", 0, false},
      {"1:40 before the half, 2nd and 11", 2, 100, 2, 11, 60, 3, 0, "N", 0, false},
      {"0:40 before the half, 1st and 10", 2, 40, 1, 10, 60, 3, 0, "N", 0, true},
      {"0:40 before the half, 3rd and 10 beyond the 50", 2, 40, 3, 10, 60, 3, 0, "N", 0, false},
      {"2:10 before the half with three timeouts", 2, 130, 1, 10, 50, 3, 0, "N", 0, true},
      {"2:10 before the half with two timeouts", 2, 130, 1, 10, 50, 2, 0, "N", 0, false},
      {"2:10 before the half on its own 10", 2, 130, 1, 10, 90, 3, 0, "N", 0, false},
      {"trailing by 3 with 1:40 left", 4, 100, 1, 10, 60, 2, -3, "N", 0, true},
      {"tied with 1:40 left", 4, 100, 1, 10, 60, 1, 0, "N", 0, true},
      {"trailing by 22 with 1:40 left", 4, 100, 1, 10, 60, 1, -22, "N", 0, true},
      {"leading by 3 with 1:40 left", 4, 100, 1, 10, 60, 2, 3, "N", 0, false},
      {"trailing by 3 with 2:10 left", 4, 130, 1, 10, 60, 2, -3, "N", 0, false},
      {"trailing by 3, clock stopped", 4, 100, 1, 10, 60, 2, -3, "Y", 0, false},
      {"trailing by 3, a human's CPU call", 4, 100, 1, 10, 60, 2, -3, "N", 1, false},
      {"trailing by 3, no timeout left", 4, 100, 1, 10, 60, 0, -3, "N", 0, false},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    g->game.ClockStopped = c.stopped;
    g->game.DrivePlays = 3;
    g->game.TimeoutsLeft[1] = c.timeouts;
    g->coach.CpuCallRequested = c.cpu;
    g.Clock(c.quarter, c.seconds);
    g.Ball(c.down, c.toGo, c.toGoal);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    g->game.ScoreMargin = c.margin;
    SetClocks(g, c.quarter == 4 ? c.seconds : 999, c.quarter == 2 ? c.seconds : 999, c.seconds);
    ConstantRandom high(kHighDraws);
    g.Use(high);
    EXPECT_EQ(coach::CallClockPlay(*g), c.timeout) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.timeout ? "TIME-OFFENSE" : "") << c.what;
    if (c.timeout) {
      EXPECT_EQ(g->game.TimeoutRunoffChoice, 0) << c.what;
      EXPECT_EQ(high.Drawn(), 0) << c.what;
    }
  }
}

TEST(OffensiveCallRunPercent, PlanSituationAndScore) {
  struct Case {
    const char* what;
    int season, plan, adjust, quarter;
    long clock;
    int toGoal, margin;
    const char* tendency;
    double draws;
    double percent;
    bool pass;
  } cases[] = {
      {"neutral plan of 50", 2018, 50, 5, 1, 900, 75, 0, "", kLowDraws, 47.5, false},
      {"neutral plan of 50, high draw", 2018, 50, 5, 1, 900, 75, 0, "", kHighDraws, 47.5, true},
      {"next-game adjustment run 20% more", 2018, 50, 7, 1, 900, 75, 0, "", kLowDraws, 57, false},
      {"a plan of 0 stays 0", 2018, 0, 5, 1, 900, 75, 0, "", kLowDraws, 0, true},
      {"25 seconds before the half at the own 20", 2018, 50, 5, 2, 25, 80, 0, "", kLowDraws, 99, false},
      {"trailing by 8 with 100 seconds left", 2018, 80, 5, 4, 100, 60, -8, "", kLowDraws, 0, true},
      {"must run", 2000, 50, 5, 1, 900, 75, 0, "MUST-RUN", kHighDraws, 125, false},
      {"must pass", 2000, 50, 5, 1, 900, 75, 0, "MUST-PASS", kLowDraws, 0, true},
  };
  for (const Case& c : cases) {
    CoachGame g(c.season);
    test::FillOffence(g);
    test::PlainOffencePlan(g, 1, c.plan);
    g.offencePlan().NextGameOffenseAdjust = c.adjust;
    g.Clock(c.quarter, c.clock);
    g.Ball(1, 10, c.toGoal);
    g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    g->game.ScoreMargin = c.margin;
    g->coach.PlanDown = 1;
    g->coach.PlanToGo = 5;
    g->coach.RunPassTendency = c.tendency;
    SetClocks(g, c.quarter > 3 ? c.clock : 900, c.quarter == 2 ? c.clock : 900, c.clock);
    ConstantRandom source(c.draws);
    g.Use(source);
    EXPECT_EQ(coach::ChooseRunOrPass(*g), c.pass) << c.what;
    EXPECT_DOUBLE_EQ(g->coach.PlanRunPercent, c.percent) << c.what;
    EXPECT_EQ(g->play.PlayCategory, 2) << c.what;
  }
}

// A 2018 offence's plan of 50 in the first quarter, corrected by the defence's ratings and the
// field, with the draws of those steps written out: the backs' r(3), the two wind r(7), the
// back's u, the defence ratings' r(7) (the second of each pair only when the first fails), and
// the field's r(5). Every later draw comes from a high constant source, which changes nothing
// in this neutral situation.
TEST(OffensiveCallRunPercent, DefenceRatingsAndTheFieldWithTheirDraws) {
  struct Case {
    const char* what;
    int toGoal;
    int runRating, passRating;  // each of the eleven defenders'; 0 leaves the defence empty
    Draws ratings;
    long field;  // r(5): x 1.15 when the yards to the goal are at most r(5) + 5
    double percent;
  } cases[] = {
      // An empty defence sums to 0: + 3 (0 <= 38 - r(7)) and - 3 (0 <= 33 - r(7)).
      {"an empty defence, at the 75: 50 x 0.95", 75, 0, 0, {{7, 7}, {7, 1}, {7, 7}, {7, 1}}, 5, 47.5},
      {"at the 9, r(5) 4: 50 x 0.95 x 1.15", 9, 0, 0, {{7, 7}, {7, 1}, {7, 7}, {7, 1}}, 4, 54.625},
      {"at the 9, r(5) 3", 9, 0, 0, {{7, 7}, {7, 1}, {7, 7}, {7, 1}}, 3, 47.5},
      // Eleven 4s sum to 44: against the run 44 >= r(7) + 42 takes 3 off with r(7) 2 ...
      {"run defence 44 against r(7) 2, coverage 33", 75, 4, 3, {{7, 2}, {7, 7}, {7, 1}}, 5, 44.65},
      // ... and not with 3 (nor 44 <= 38 - r(7)); coverage 44 >= r(7) + 37 adds 3 with r(7) 7.
      {"run defence 44 against r(7) 3, coverage 44", 75, 4, 4, {{7, 3}, {7, 1}, {7, 7}}, 5, 50.35},
  };
  for (const Case& c : cases) {
    CoachGame g(2018);
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    if (c.runRating > 0) {
      test::FillDefence(g);
      Side& def = g.defence();
      for (int slot = 1; slot <= 11; ++slot) {
        def.PlayerExtras[def.DefenseLineups[1][slot]].RunDefense = c.runRating;
        def.PlayerExtras[def.DefenseLineups[1][slot]].PassDefense = c.passRating;
      }
    }
    g.Ball(1, 10, c.toGoal);
    g->coach.PlanDown = 1;
    g->coach.PlanToGo = 5;
    SetClocks(g, 900, 900, 900);
    g.Queue(Then({{{3, 3}, {7, 7}, {7, 7}, test::Uniform(0.5)}, c.ratings, {{5, c.field}}}));
    ConstantRandom high(kHighDraws);
    g.ThenFrom(high);
    coach::ChooseRunOrPass(*g);
    EXPECT_DOUBLE_EQ(g->coach.PlanRunPercent, c.percent) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

// The run share of a 2018 offence's plain plan of 50 on the down and distance the situation
// sets, every draw at its lowest.
template <class Situation>
double LowDrawRunShare(Situation situation) {
  CoachGame g(2018);
  test::FillOffence(g);
  test::PlainOffencePlan(g);
  SetClocks(g, 900, 900, 900);
  g->coach.PlanToGo = 5;
  situation(g);
  g->coach.PlanDown = g->play.Down;
  g->game.ScoreMargin = g->game.Score[1] - g->game.Score[2];
  ConstantRandom low(kLowDraws);
  g.Use(low);
  coach::ChooseRunOrPass(*g);
  return g->coach.PlanRunPercent;
}

// A first-quarter 1st and 10 with the plan's field-position adjustment for the band of the
// yards to the goal (91-99, 50-90, 20-49, 10-19, 2-9, 1) and its special-situation adjustment
// for the first half's score category: codes 1-3 run 10, 20, 30 points more, 4-6 pass as much
// more, 7 and 8 must run and must pass. The neutral 50 ends at 47.5 (x 0.95 between 10 and
// 90), and x 1.15 more inside r(5) + 5 = 6.
TEST(OffensiveCallRunPercent, FieldPositionAndSpecialSituationAdjustments) {
  struct Case {
    const char* what;
    int toGoal, toGo, band, fieldCode;
    int trailing, scoreCategory, specialCode;
    double percent;
  } cases[] = {
      {"no adjustment", 75, 10, 1, 0, 0, 0, 0, 47.5},
      {"between the 50 and the own 10: run 20 more", 75, 10, 1, 2, 0, 0, 0, 66.5},
      {"between the 50 and the own 10: pass 20 more", 75, 10, 1, 5, 0, 0, 0, 28.5},
      {"another band's code does nothing here", 75, 10, 2, 3, 0, 0, 0, 47.5},
      {"backed up inside the own 10: run 30 more", 95, 10, 0, 3, 0, 0, 0, 76},
      {"10 to 19 yards out: pass 10 more", 15, 10, 3, 4, 0, 0, 0, 38},
      {"at the 1: run 10 more, x 1.15 at the goal", 1, 1, 5, 1, 0, 0, 0, 65.55},
      {"tied: run 30 more", 75, 10, 1, 0, 0, 0, 3, 77.5},
      {"trailing by 2: pass 30 more", 75, 10, 1, 0, 2, 1, 6, 17.5},
      {"must run", 75, 10, 1, 0, 0, 0, 7, 100},
      {"must pass", 75, 10, 1, 0, 0, 0, 8, 0},
      {"the field first, then a must run", 75, 10, 1, 6, 0, 0, 7, 100},
  };
  for (const Case& c : cases) {
    const double percent = LowDrawRunShare([&c](CoachGame& g) {
      g.offencePlan().OffFieldPositionAdjust[c.band] = c.fieldCode;
      g.offencePlan().OffSpecialAdjust.At(0, c.scoreCategory) = c.specialCode;
      g.Ball(1, c.toGo, c.toGoal);
      g.Score(0, c.trailing);
      g->coach.TimeCategory = 0;
      g->coach.ScoreCategory = c.scoreCategory;
    });
    EXPECT_DOUBLE_EQ(percent, c.percent) << c.what;
  }
}

// The clock and the score late in the fourth quarter, over the plan's 50 (47.5 after the
// field), at the own 25.
TEST(OffensiveCallRunPercent, ClockAndScoreLateInTheGame) {
  struct Case {
    const char* what;
    long seconds;
    int down, toGo, margin, defenceTimeouts, twoPoint;
    double percent;
  } cases[] = {
      {"leading by 3 with 50 seconds, defence out of timeouts, 2nd and 11", 50, 2, 11, 3, 0, 0, 100},
      {"the same with a timeout left", 50, 2, 11, 3, 1, 0, 47.5},
      {"leading by 3 with 2:20 left on 1st down: x 0.05", 140, 1, 10, 3, 3, 0, 2.375},
      {"leading by 3 with 2:20 left on 2nd and 10: x 0.1", 140, 2, 10, 3, 3, 0, 4.75},
      {"4th and 6, not leading", 900, 4, 6, 0, 3, 0, 0},
      {"4th and 5, not leading: 5 is below r(5) + 5", 900, 4, 5, 0, 3, 0, 47.5},
      {"protecting 22 points with 4 minutes left", 240, 1, 10, 22, 3, 0, 100},
      {"22 points are not enough with two-point conversions", 240, 1, 10, 22, 3, 1, 47.5},
      {"trailing by 8 with 2:00 left", 120, 1, 10, -8, 3, 0, 0},
      {"trailing by 8 with 2:01 left", 121, 1, 10, -8, 3, 0, 47.5},
  };
  for (const Case& c : cases) {
    const double percent = LowDrawRunShare([&c](CoachGame& g) {
      g->league.LeagueRules.TwoPointConversions = c.twoPoint;
      g->game.TimeoutsLeft[2] = c.defenceTimeouts;
      g.Clock(4, c.seconds);
      g.Ball(c.down, c.toGo, 75);
      g.Score(c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
      SetClocks(g, c.seconds, 900, c.seconds);
    });
    EXPECT_DOUBLE_EQ(percent, c.percent) << c.what;
  }
}

// The replay-tracking corrections of a plan's 50 on a first-quarter 1st and 10 at the own 25,
// every draw at its lowest. With games played the quarterback's replayed passes a game against
// his real-life 31 move the share (39 a game: x 1.1 + 3; 19.5: x 0.9 - 3), a lineup without a
// runner or a receiver takes 20 off or adds 20, held within 15 of the start; the replayed point
// differential a game (limited to 15) takes half of itself off; the game's run-share factor
// scales a share between 10 and 90. Without games played only the factor counts.
TEST(OffensiveCallReplayTracking, QuarterbackLineupPointsAndFactor) {
  struct Case {
    const char* what;
    int games;  // the offence's wins this season
    int replayPasses;
    bool noRunner, noReceiver;
    int pointsFor;
    double start, factor, percent;
  } cases[] = {
      {"no games played", 0, 160, false, false, 0, 50, 1, 50},
      {"no games played, factor 1.2", 0, 160, false, false, 0, 50, 1.2, 60},
      {"no games played, factor 1.2 on 95", 0, 160, false, false, 0, 95, 1.2, 95},
      {"no replayed passes", 4, 0, false, false, 40, 50, 1, 50},
      {"a quarterback who throws more", 4, 160, false, false, 40, 50, 1, 58},
      {"a quarterback who throws less", 4, 80, false, false, 40, 50, 1, 42},
      {"no receiver in the lineup: + 20, held at + 15", 4, 0, false, true, 40, 50, 1, 65},
      {"no runner in the lineup: - 20, held at - 15", 4, 0, true, false, 40, 50, 1, 35},
      {"15 points a game better than the opponents", 4, 0, false, false, 100, 50, 1, 42.5},
      {"12 points a game worse", 4, 0, false, false, -8, 50, 1, 56},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g);
    Side& off = g.offence();
    off.SideTeamHeader.Wins = c.games;
    off.SideTeamHeader.PointsFor = c.pointsFor;
    off.SideTeamHeader.PointsAgainst = 40;
    off.StatLines[2][test::kQb].Games = 4;
    off.StatLines[2][test::kQb].PassAttempts = c.replayPasses;
    for (int p : {test::kQb, test::kBack1, test::kBack2, test::kWr1, test::kWr2, test::kTe}) {
      if (c.noRunner) off.StatLines[1][p].RushAttempts = 0;
      if (c.noReceiver) off.StatLines[1][p].Receptions = 0;
    }
    g->play.OffensiveFormation = 1;
    g->game.RunShareCorrection[1] = c.factor;
    g->coach.PlanRunPercent = c.start;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    coach::TrackReplayFirst(*g);
    coach::TrackReplaySecond(*g);
    EXPECT_DOUBLE_EQ(g->coach.PlanRunPercent, c.percent) << c.what;
  }
}

TEST(OffensiveCallFormation, PlanPersonnelLeagueAndClock) {
  struct Case {
    const char* what;
    int planned, previous, tempo;
    int lead;
    long clock;
    int fourthWrReceptions, thirdWrReceptions;
    std::initializer_list<int> eligible;  // empty: all
    int formation;
    long row = 2;  // the platoon row drawn, r(5); the others hold formation 11
  } cases[] = {
      {"the plan's formation", 9, 1, 0, 0, 900, 20, 30, {}, 9},
      {"another platoon row drawn", 9, 1, 0, 0, 900, 20, 30, {}, 11, 3},
      {"a thin fifth receiver", 5, 1, 0, 0, 900, 20, 4, {}, 4},
      {"thin fourth and fifth receivers", 5, 1, 0, 0, 900, 4, 4, {}, 1},
      {"hurry-up keeps the personnel", 9, 10, 1, 0, 900, 20, 30, {}, 10},
      {"closing out with 35 seconds", 9, 1, 0, 9, 35, 20, 30, {}, 1},
      {"only formation 1 allowed", 13, 1, 0, 0, 900, 20, 30, {1}, 1},
      {"no formation allowed", 13, 1, 0, 0, 900, 20, 30, {0}, 13},
  };
  for (const Case& c : cases) {
    CoachGame g;
    test::FillOffence(g);
    test::PlainOffencePlan(g, c.planned);
    for (int row = 1; row <= 5; ++row)
      for (long i = 0; i < 28; ++i)
        if (row != 2) g.offencePlan().OffPlatoons[row].Cells[i] = 11;
    Side& off = g.offence();
    off.OffenseLineups[4][4] = test::kWr4;
    off.StatLines[1][test::kWr4].Receptions = c.fourthWrReceptions;
    off.StatLines[1][test::kWr3].Receptions = c.thirdWrReceptions;
    if (c.eligible.size() > 0) {
      for (long f = 1; f <= 13; ++f) g->league.LeagueRules.EligibleOffFormations[f] = 0;
      for (int f : c.eligible)
        if (f > 0) g->league.LeagueRules.EligibleOffFormations[f] = 1;
    }
    g->play.OffensiveFormation = c.previous;
    g->play.PreviousOffensiveFormation = c.previous;
    g->play.OffenseTempo = c.tempo;
    g.Score(c.lead, 0);
    g->coach.PlanDown = 1;
    g->coach.PlanToGo = 5;
    SetClocks(g, c.clock, 900, c.clock);
    // The platoon row, the goal-line check r(3), then the backfield and split-wide draws of the
    // chosen set: the other two-back set r(12), backs split wide r(10) and r(2), the tight end
    // r(12); all high.
    g.Queue({{5, c.row}, {3, 3}, {12, 12}, {10, 10}, {2, 2}, {12, 12}});
    coach::ChooseFormation(*g);
    EXPECT_EQ(g->play.OffensiveFormation, c.formation) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tf
