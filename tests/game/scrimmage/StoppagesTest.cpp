#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;
using test::Draws;
using test::Setter;

// A snap at 8:20 of the first quarter on a running clock; both teams' timeouts left.
ScrimmageGame RunningClock() {
  ScrimmageGame g;
  g.Call("DIVE", 1);
  g->game.QuarterSecondsLeft = 500;
  g->game.TimeoutsLeft[1] = g->game.TimeoutsLeft[2] = 3;
  return g;
}

// R(100) = 1, both seasons after 1961 (R(40) = 1), then R(10) and R(4).
Draws Rolled(long seasonDraw = 1, long oldTeamDraw = 10, long secondHalfDraw = 4) {
  return {{100, 1}, {40, seasonDraw}, {40, seasonDraw}, {10, oldTeamDraw}, {4, secondHalfDraw}};
}

struct HeldBack {
  const char* What;
  Setter Set;
  Draws Rolls;
};

// A random timeout of `side` that one of the cases cancels: no timeout is charged, the clock
// keeps its time and exactly the scripted draws are made.
void ExpectHeldBack(Join (*timeout)(World&), int side, const std::vector<HeldBack>& cases) {
  for (const HeldBack& c : cases) {
    ScrimmageGame g = RunningClock();
    c.Set(g);
    const int timeouts = g->game.TimeoutsLeft[side];
    const long clock = g->game.QuarterSecondsLeft;
    g.Draws(c.Rolls);
    EXPECT_EQ(timeout(*g), Join::Snap) << c.What;
    EXPECT_EQ(g->game.TimeoutsLeft[side], timeouts) << c.What;
    EXPECT_EQ(g->game.QuarterSecondsLeft, clock) << c.What;
    EXPECT_EQ(g->game.DefensiveCall, "BASIC") << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(RandomTimeouts, AConfusedOffenceIsHeldBack) {
  ExpectHeldBack(RandomOffensiveTimeout, 1, {
      {"R(100) = 2", [](ScrimmageGame&) {}, {{100, 2}}},
      {"after an audible the odds are 1 in 50, here on fourth down", [](ScrimmageGame& g) {
         g->play.AudibleTriggered = 1;
         g->play.Down = 4;
       }, {{50, 1}, {40, 1}, {40, 1}, {10, 10}, {4, 4}}},
      {"fourth down", [](ScrimmageGame& g) { g->play.Down = 4; }, Rolled()},
      {"the last three minutes of the half", [](ScrimmageGame& g) {
         g->play.Quarter = 2;
         g->game.QuarterSecondsLeft = 179;
       }, Rolled()},
      {"the last three minutes of the game", [](ScrimmageGame& g) {
         g->play.Quarter = 4;
         g->game.QuarterSecondsLeft = 179;
       }, Rolled()},
      {"the third quarter with R(4) = 3", [](ScrimmageGame& g) { g->play.Quarter = 3; }, Rolled(1, 10, 3)},
      {"the first five minutes", [](ScrimmageGame& g) { g->game.QuarterSecondsLeft = 601; }, Rolled()},
      {"a kneel-down", [](ScrimmageGame& g) { g.Call("QBKNEEL", 1, 6); }, Rolled()},
      {"a fake", [](ScrimmageGame& g) { g.Call("FAKEPASS", 2, 3); }, Rolled()},
      {"a slow-down tempo", [](ScrimmageGame& g) { g->play.OffenseTempo = 3; }, Rolled()},
      {"a stopped clock", [](ScrimmageGame& g) { g->game.ClockStopped = "Y"; }, Rolled()},
      {"under a minute left", [](ScrimmageGame& g) {
         g->play.Quarter = 3;
         g->game.QuarterSecondsLeft = 59;
       }, Rolled()},
      {"a timeout already called", [](ScrimmageGame& g) { g->game.TimeoutCalled[1] = 1; }, Rolled()},
      {"no timeout left", [](ScrimmageGame& g) { g->game.TimeoutsLeft[1] = 0; }, Rolled()},
      {"an old team with R(10) = 8", [](ScrimmageGame& g) { g->sides[2].SideTeamHeader.SeasonYear = 1965; },
       Rolled(10, 8)},
  });
}

TEST(RandomTimeouts, AConfusedDefenceIsHeldBack) {
  ExpectHeldBack(RandomDefensiveTimeout, 2, {
      {"R(100) = 2", [](ScrimmageGame&) {}, {{100, 2}}},
      {"no timeout left", [](ScrimmageGame& g) { g->game.TimeoutsLeft[2] = 0; }, Rolled()},
      {"a team of an older era with R(10) = 8", [](ScrimmageGame&) {}, Rolled(40, 8)},
      {"fourth down", [](ScrimmageGame& g) { g->play.Down = 4; }, Rolled()},
      {"the first five minutes", [](ScrimmageGame& g) { g->game.QuarterSecondsLeft = 601; }, Rolled()},
      {"the last three minutes of the game", [](ScrimmageGame& g) {
         g->play.Quarter = 4;
         g->game.QuarterSecondsLeft = 179;
       }, Rolled()},
      {"the third quarter with R(4) = 1", [](ScrimmageGame& g) { g->play.Quarter = 3; }, Rolled(1, 10, 1)},
      {"a timeout already called", [](ScrimmageGame& g) { g->game.TimeoutCalled[2] = 1; }, Rolled()},
      {"a stopped clock", [](ScrimmageGame& g) { g->game.ClockStopped = "Y"; }, Rolled()},
  });
}

TEST(Runoff, TheRunningClockBeforeTheSnap) {
  struct Case {
    const char* What;
    Setter Set;
    long Left;
    double Runoff;
  };
  const std::vector<Case> cases = {
      {"first quarter: no two-minute stop", [](ScrimmageGame&) {}, 105, 25},
      {"second quarter under high-school rules", [](ScrimmageGame& g) {
         g->play.Quarter = 2;
         g->league.LeagueRules.HighSchoolRules = 1;
       }, 105, 25},
      {"fourth quarter in a college league", [](ScrimmageGame& g) {
         g->play.Quarter = 4;
         g->league.LeagueRules.LeagueType = "C";
       }, 105, 25},
      {"a runoff of 0 still takes a second", [](ScrimmageGame& g) { g->game.RunoffSeconds[0] = 0; }, 129, 1},
      {"the hurry-up's runoff", [](ScrimmageGame& g) { g->play.OffenseTempo = 1; }, 120, 10},
      {"a stopped clock", [](ScrimmageGame& g) { g->game.ClockStopped = "Y"; }, 130, 0},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->game.QuarterSecondsLeft = 130;
    g->game.RunoffSeconds[0] = 25;
    g->game.RunoffSeconds[1] = 10;
    g->game.DriveSeconds = 40;
    c.Set(g);
    EXPECT_EQ(RunoffBeforeSnap(*g), Join::Snap) << c.What;
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.Left) << c.What;
    EXPECT_EQ(g->game.DriveSeconds, 40 + static_cast<long>(c.Runoff)) << c.What;
    EXPECT_EQ(g->league.TeamMisc[1].PossessionSeconds[3], c.Runoff) << c.What;
    if (c.Runoff > 0) {
      EXPECT_EQ(g->game.ClockBeforePlay, 130) << c.What;
      EXPECT_EQ(g->game.ClockAfterRunoff, c.Left) << c.What;
      EXPECT_EQ(g->game.RunoffStoppedAtTwoMinutes, 0) << c.What;
    }
  }
}

}  // namespace
}  // namespace tf
