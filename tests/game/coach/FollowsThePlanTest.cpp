// The computer's whole offensive call, from a seeded generator, in a few set situations where
// the game plan, the clock or the score decides the call whatever the draws: the fourth-down
// call the plan's table gives, the clock plays late in a half, and the run share the plan and
// the score ask for. Each situation runs with several seeds and must come out the same.

#include <gtest/gtest.h>

#include <functional>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::CoachGame;

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 20260101};

// Both sides filled, a league game with the display off, the offence's plain plan (formation
// 1, equal preferences) and the clock stopped on a first-quarter 1st and 10 at the own 25. The
// lineups stand as filled (a quick substitution was made), so the backs the run share reads are
// the fixture's.
void Ready(CoachGame& g) {
  test::FillOffence(g);
  test::FillDefence(g);
  test::PlainOffencePlan(g);
  g->game.GameSituation = "OFFENSE";
  g->game.SkipGameDisplay = "Y";
  g->game.ClockStopped = "Y";
  g->game.DrivePlays = 3;
  g->play.OffensiveFormation = 1;
  g->screen.QuickSubMade = 1;
  g->league.LeagueRules.AllowQbKneels = 1;
  g->league.LeagueRules.AllowQbSpikes = 1;
}

struct Outcome {
  std::string call, situation;
  int category = 0;
  double runPercent = 0;
};

Outcome Call(const std::function<void(CoachGame&)>& situation, std::uint64_t seed, int season = 2018) {
  CoachGame g(season);
  Ready(g);
  situation(g);
  Generator generator(seed);
  g.Use(generator);
  ChooseOffensiveCall(*g);
  return {g->play.OffensivePlayCall.Str(), g->game.GameSituation.Str(), g->play.PlayCategory, g->coach.PlanRunPercent};
}

bool IsKick(const std::string& call) { return call == "PT" || call == "PUNTQUICK" || call == "FIELDGOAL"; }

// 4th and inches at the own 45, far out of the kicker's range, for a 2000 offence (whose levels
// are not raised as a modern team's are): the plan's level in the table's cell for 50 or more
// yards to the goal and no yards to go (row 7, column 1) decides. A bold level (4) goes for it;
// a cautious one (0) punts; the other cells do not count.
TEST(ComputerCoachFollowsItsPlan, FourthDownCallFromThePlansTable) {
  struct Case {
    const char* what;
    int cellLevel, otherLevels;
    bool goesForIt;
  } cases[] = {
      {"bold in the cell", 4, 0, true},
      {"cautious in the cell", 0, 0, false},
      {"cautious in the cell, bold everywhere else", 0, 4, false},
  };
  for (const Case& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      const Outcome out = Call(
          [&c](CoachGame& g) {
            auto& table = g.offencePlan().FourthDownTable;
            for (long i = 0; i < 49; ++i) table.Cells[i] = c.otherLevels;
            table.At(1, 7) = c.cellLevel;
            g.Ball(4, 0, 55);
          },
          seed, 2000);
      if (c.goesForIt) {
        EXPECT_FALSE(IsKick(out.call)) << c.what << ", seed " << seed << ": " << out.call;
        EXPECT_EQ(out.situation, "OFFENSE") << c.what << ", seed " << seed;
      } else {
        EXPECT_EQ(out.call, "PT") << c.what << ", seed " << seed;
        EXPECT_EQ(out.situation, "PUNTRETURN") << c.what << ", seed " << seed;
      }
    }
  }
}

// The clock running late in a half: a timeout before the snap, the clock run to the two-minute
// mark, a kneel-down.
TEST(ComputerCoachFollowsItsPlan, ClockPlaysLateInAHalf) {
  struct Case {
    const char* what;
    int quarter;
    long seconds;
    int offence, defence, timeouts, defenceTimeouts;
    const char* call;
  } cases[] = {
      // 2:05 less the hurry-up runoff of 10 leaves 1:55 at the snap: a timeout on 1st and 10.
      {"2:05 before the half, three timeouts", 2, 125, 0, 0, 3, 3, "TIME-OFFENSE"},
      // Without a timeout the professional clock runs to the two-minute mark.
      {"2:05 before the half, no timeout", 2, 125, 0, 0, 0, 3, "NO-PLAY"},
      {"trailing by 3 with 1:50 left", 4, 110, 0, 3, 2, 3, "TIME-OFFENSE"},
      // 85 - 48 + 3 = 40 seconds left after this snap's runoff: 40 between snaps, so a
      // 10-point lead kneels on downs 1 to 3.
      {"leading by 10 with 1:25 left, defence out of timeouts", 4, 85, 10, 0, 3, 0, "QBKNEEL"},
  };
  for (const Case& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      const Outcome out = Call(
          [&c](CoachGame& g) {
            g->game.ClockStopped = "N";
            for (int t = 0; t <= 3; ++t) g->game.RunoffSecondsLow[t] = 10;
            g->game.RunoffSecondsLow[2] = 48;
            g->game.BetweenSnapsSeconds = 40;
            g->game.TimeoutsLeft[1] = c.timeouts;
            g->game.TimeoutsLeft[2] = c.defenceTimeouts;
            g.Clock(c.quarter, c.seconds);
            g.Ball(1, 10, 60);
            g.Score(c.offence, c.defence);
          },
          seed);
      EXPECT_EQ(out.call, c.call) << c.what << ", seed " << seed;
    }
  }
}

// The run share of a 2018 offence: the plan's figure for the down and distance (x 0.95 in a
// neutral first quarter), and in the third quarter the plan's special-situation code for the score: "Must
// Run" when trailing by 4-7, "Must Pass" when leading by 4-7.
TEST(ComputerCoachFollowsItsPlan, RunShareThePlanAndTheScoreAskFor) {
  struct Case {
    const char* what;
    int plan, quarter, offence, defence;
    double percent;
    int category;  // 1 run, 2 pass; 0 either
  } cases[] = {
      {"a running plan", 80, 1, 0, 0, 76, 0},
      {"a passing plan", 20, 1, 0, 0, 19, 0},
      {"trailing by 5 in the third quarter: must run", 50, 3, 10, 15, 100, 1},
      {"leading by 5 in the third quarter: must pass", 50, 3, 15, 10, 0, 2},
  };
  for (const Case& c : cases) {
    for (const std::uint64_t seed : kSeeds) {
      const Outcome out = Call(
          [&c](CoachGame& g) {
            GamePlanRecord& plan = g.offencePlan();
            for (long i = 0; i < 28; ++i) plan.OffRunPercent.Cells[i] = c.plan;
            plan.OffSpecialAdjust.At(2, 2) = 7;  // third quarter, trailing by 4-7
            plan.OffSpecialAdjust.At(2, 7) = 8;  // third quarter, leading by 4-7
            g.Clock(c.quarter, 600);
            g.Ball(1, 15, 75);
            g.Score(c.offence, c.defence);
          },
          seed);
      EXPECT_EQ(out.situation, "OFFENSE") << c.what << ", seed " << seed;
      EXPECT_DOUBLE_EQ(out.runPercent, c.percent) << c.what << ", seed " << seed;
      if (c.category != 0) {
        EXPECT_EQ(out.category, c.category) << c.what << ", seed " << seed << ": " << out.call;
      }
    }
  }
}

}  // namespace
}  // namespace tf
