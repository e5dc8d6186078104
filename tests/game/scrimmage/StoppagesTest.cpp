/*
 * Checks what can happen to the clock between two plays: random timeouts that get cancelled, the
 * runoff before a snap, and an offence that lets time run. Each step returns a Join, where Snap
 * lets the play go on and Tail ends it without one. Random draws are scripted as pairs of range
 * and result, and several tests require the script to be used up, so the number and order of draws
 * are part of the expected behaviour. Steps that may end the play run inside RunAsFarAsBuilt, and
 * their effects on clock, counters and narration are checked whichever Join is left.
 */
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
using test::RunAsFarAsBuilt;

// The narration lines written so far, with their colours.
std::vector<std::pair<std::string, int>> Lines(World& w) {
  std::vector<std::pair<std::string, int>> lines;
  // The narration buffer counts from 1, so entry 0 is not read.
  for (int k = 1; k <= w.narration.PbpLineCount; ++k)
    lines.emplace_back(w.narration.PlayTextLines[k], w.narration.PlayTextLineTeam[k]);
  return lines;
}

// A snap at 8:20 of the first quarter on a running clock; both teams' timeouts left.
ScrimmageGame RunningClock() {
  ScrimmageGame g;
  g.Call("DIVE", 1);
  // 500 seconds lies clear of both the opening five minutes (601 is held back) and the closing
  // three (179 is held back), so a case can break one condition at a time.
  g->game.QuarterSecondsLeft = 500;
  g->game.TimeoutsLeft[1] = g->game.TimeoutsLeft[2] = 3;
  return g;
}

// R(100) = 1, both seasons after 1961 (R(40) = 1), then R(10) and R(4).
Draws Rolled(long seasonDraw = 1, long oldTeamDraw = 10, long secondHalfDraw = 4) {
  // The season draw is scripted twice, once for each team. The defaults are meant to pass the
  // random gates, leaving the condition set by the case as the reason for the cancellation.
  return {{100, 1}, {40, seasonDraw}, {40, seasonDraw}, {10, oldTeamDraw}, {4, secondHalfDraw}};
}

// One reason for holding a timeout back: Set puts the game into that state, and Rolls lists the
// draws the step must use up before giving up.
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
    // Read after Set, since a case may itself change the timeouts or the clock.
    const int timeouts = g->game.TimeoutsLeft[side];
    const long clock = g->game.QuarterSecondsLeft;
    g.Draws(c.Rolls);
    EXPECT_EQ(timeout(*g), Join::Snap) << c.What;
    EXPECT_EQ(g->game.TimeoutsLeft[side], timeouts) << c.What;
    EXPECT_EQ(g->game.QuarterSecondsLeft, clock) << c.What;
    EXPECT_EQ(g->game.DefensiveCall, "BASIC") << c.What;
    // Draws come before the conditions are judged: on fourth down all five are still made, while
    // R(100) = 2 ends the matter after one. Moving a check ahead of a draw would leave the script
    // unfinished and shift every later random result.
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(RandomTimeouts, AConfusedOffenceIsHeldBack) {
  ExpectHeldBack(RandomOffensiveTimeout, 1, {
      {"R(100) = 2", [](ScrimmageGame&) {}, {{100, 2}}},
      {"after an audible the odds are 1 in 50, here on fourth down", [](ScrimmageGame& g) {
         // The audible swaps the first draw from R(100) to R(50). That draw succeeds here, so it
         // is fourth down that cancels the timeout.
         g->play.AudibleTriggered = 1;
         g->play.Down = 4;
       }, {{50, 1}, {40, 1}, {40, 1}, {10, 10}, {4, 4}}},
      {"fourth down", [](ScrimmageGame& g) { g->play.Down = 4; }, Rolled()},
      {"the last three minutes of the half", [](ScrimmageGame& g) {
         g->play.Quarter = 2;
         // 179 is one second inside the three-minute limit of 180.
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
         // The third quarter keeps this case apart from the three-minute rule, which is tested in
         // quarters 2 and 4. R(4) stays at 4, so the short clock is what holds the timeout back.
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
  // The older-era case changes no season: both R(40) draws of 40 together with R(10) = 8 are
  // enough. In the third quarter the defence is held back by R(4) = 1, where the offence's case
  // uses 3.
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
  // From 130 seconds a runoff of 25 leaves 105, passing 120 without a stop because of the quarter
  // or the league's rules. The hurry-up takes 10 and leaves 120, a runoff of 0 is raised to 1 and
  // leaves 129, and a stopped clock loses nothing.
  const std::vector<Case> cases = {
      {"first quarter: no two-minute stop", [](ScrimmageGame&) {}, 105, 25},
      {"second quarter under high-school rules", [](ScrimmageGame& g) {
         // The quarter matters here: with the same clock and runoff, the second quarter otherwise
         // stops at 120.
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
    // The runoff is looked up by OffenseTempo, so entry 0 serves the normal pace and entry 1 the
    // hurry-up.
    g->game.RunoffSeconds[0] = 25;
    g->game.RunoffSeconds[1] = 10;
    g->game.DriveSeconds = 40;
    // Runs last so that a case can overrule the defaults, such as the runoff of entry 0.
    c.Set(g);
    EXPECT_EQ(RunoffBeforeSnap(*g), Join::Snap) << c.What;
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.Left) << c.What;
    // The same seconds must reach the drive and the possession time, or the totals would drift
    // from the game clock.
    EXPECT_EQ(g->game.DriveSeconds, 40 + static_cast<long>(c.Runoff)) << c.What;
    EXPECT_EQ(g->league.TeamMisc[1].PossessionSeconds[3], c.Runoff) << c.What;
    if (c.Runoff > 0) {
      EXPECT_EQ(g->game.ClockBeforePlay, 130) << c.What;
      EXPECT_EQ(g->game.ClockAfterRunoff, c.Left) << c.What;
      EXPECT_EQ(g->game.RunoffStoppedAtTwoMinutes, 0) << c.What;
    }
  }
}

TEST(NoPlay, TheOffenceLetsTheClockRun) {
  using Lines_ = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    long Pick;  // R(10)
    long LeftAfter;
    Lines_ Narration;
    const char* Summary;
  };
  // Above the two-minute mark of quarters 2 and 4 only the time down to 120 is used, so 121 loses
  // one second. At 120 the mark is already reached and the whole rest of the period goes. The draw
  // picks the wording: at 2:01 a 4 gives two lines and a summary, a 3 a single line and no
  // summary.
  const std::vector<Case> cases = {
      {"2:01 left runs to 2:00 exactly", 2, 121, 4, 120,
       {{"Metro won't run a play", 0}, {"two minute warning", 0}}, " , two minute warning"},
      {"2:01 left, waiting for the warning", 4, 121, 3, 120, {{"they'll wait for the two minute warning", 0}}, ""},
      {"2:00 left runs out the period", 4, 120, 4, 0, {{"Metro won't run a play", 0}}, ""},
      {"0:45 of the first quarter", 1, 45, 3, 0, {{"Metro will let the clock run out", 0}}, ""},
      {"the end of the half", 2, 45, 10, 0, {{"Metro will let the half end", 0}}, ""},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("NO-PLAY", 1);
    g->play.Quarter = c.Quarter;
    g->game.QuarterSecondsLeft = c.Left;
    g->game.DriveSeconds = 30;
    // This value is not the amount taken off: the cases lose 1, 120 or 45 seconds. It is here to
    // show when the step clears it.
    g->game.RunoffSeconds[0] = 25;
    // The tempo and the three play options below are set away from their neutral values to prove
    // that the step resets them.
    g->play.OffenseTempo = 1;
    g->play.KeyedRunner = 1;
    g->play.BlitzerCount = 2;
    g->play.LinePlay = "STUNT";
    // the play before is still in the buffer; the stoppage is told on its own
    g->narration.PbpLineCount = 2;
    // The old first line has the same text as the new one in two cases, so the exact comparison of
    // lines also shows that the buffer was restarted and not appended to.
    g->narration.PlayTextLines[1] = "Metro won't run a play";
    g->narration.PlayTextLines[2] = "gain of 4";
    g.Draws({{10, c.Pick}});
    // Starts as Snap so that Tail is demanded only if the step handed back a result; the state
    // checks below apply either way.
    Join join = Join::Snap;
    RunAsFarAsBuilt([&] { join = LetClockRun(*g); });
    if (join != Join::Snap) {
      EXPECT_EQ(join, Join::Tail) << c.What;
    }
    const long runoff = c.Left - c.LeftAfter;
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.LeftAfter) << c.What;
    EXPECT_EQ(g->game.RunoffThisPlay, runoff) << c.What;
    EXPECT_EQ(g->game.DriveSeconds, 30 + runoff) << c.What;
    EXPECT_EQ(g->league.TeamMisc[1].PossessionSeconds[3], runoff) << c.What;
    EXPECT_EQ(g->game.ClockStopped, "Y") << c.What;
    // Only a stop at the warning, with 120 left, clears the runoff; when the period runs out the
    // 25 stays.
    EXPECT_EQ(g->game.RunoffSeconds[0], c.LeftAfter > 0 ? 0 : 25) << c.What << ": the options go at the warning";
    EXPECT_EQ(g->play.OffenseTempo, 0) << c.What;
    EXPECT_EQ(g->play.KeyedRunner, 0) << c.What;
    EXPECT_EQ(g->play.BlitzerCount, 0) << c.What;
    EXPECT_EQ(g->play.LinePlay, "NORMAL") << c.What;
    EXPECT_EQ(Lines(*g), c.Narration) << c.What;
    EXPECT_EQ(g->play.ScoreSummaryText, c.Summary) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(Runoff, TheClockStopsAtTheTwoMinuteMarkOrThePeriodRunsOut) {
  using Lines_ = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    int Tempo;
    long LeftAfter;
    Lines_ Narration;
    int StoppedAtTwoMinutes;
  };
  const Lines_ warning = {{"Metro won't get a play off", 101}, {"Two Minute Warning", 99}};
  // A runoff of 25 from 130 would reach 105, so it is cut at 120 and takes 10 seconds; from 20 it
  // would fall below zero, so it is cut at 0 and takes 20. Periods 5 and 7 stop at the mark as
  // quarters 2 and 4 do. Tempo 3 changes the wording from not getting a play off to not running
  // one.
  const std::vector<Case> cases = {
      {"2:10 in the second quarter", 2, 130, 0, 120, warning, 1},
      {"2:10 in the fourth quarter", 4, 130, 0, 120, warning, 1},
      {"2:10 in the fifth period", 5, 130, 0, 120, warning, 1},
      {"2:10 in the seventh period", 7, 130, 0, 120, warning, 1},
      {"0:20 of the first quarter", 1, 20, 0, 0, {{"Metro won't get a play off", 101}, {"end of the quarter", 99}}, 0},
      {"0:20 of the half", 2, 20, 0, 0, {{"Metro won't get a play off", 101}, {"end of the half", 99}}, 0},
      {"0:20 of the game, scores apart", 4, 20, 0, 0, {{"Metro won't get a play off", 101}, {"Game Over", 99}}, 0},
      {"a slow-down runs out the third", 3, 20, 3, 0, {{"Metro won't run a play", 101}, {"end of the quarter", 99}}, 0},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->play.Quarter = c.Quarter;
    g->play.OffenseTempo = c.Tempo;
    g->game.QuarterSecondsLeft = c.Left;
    g->game.RunoffSeconds[c.Tempo] = 25;
    // Keeps the scores apart, so that the end of the fourth quarter reads as the end of the game.
    g->game.Score[2] = 3;
    Join join = Join::Snap;
    RunAsFarAsBuilt([&] { join = RunoffBeforeSnap(*g); });
    if (join != Join::Snap) {
      EXPECT_EQ(join, Join::Tail) << c.What;
    }
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.LeftAfter) << c.What;
    // Records the time really taken, 10 or 20 seconds, not the 25 that was asked for.
    EXPECT_EQ(g->game.RunoffThisPlay, c.Left - c.LeftAfter) << c.What;
    EXPECT_EQ(g->game.RunoffStoppedAtTwoMinutes, c.StoppedAtTwoMinutes) << c.What;
    EXPECT_EQ(g->play.PlayNotRun, 1) << c.What;
    EXPECT_EQ(g->play.BreakInPlay, 1) << c.What;
    EXPECT_EQ(Lines(*g), c.Narration) << c.What;
    if (c.StoppedAtTwoMinutes == 1) {
      EXPECT_EQ(g->game.ClockStopped, "Y") << c.What;
      EXPECT_EQ(g->game.RunoffSeconds[0], 0) << c.What;
      EXPECT_EQ(g->play.ScoreSummaryText, " , two minute warning") << c.What;
    }
  }
}

TEST(Runoff, AHurriedOffenceRunningOutOfTimeOpensItsHurryUpLineFirst) {
  ScrimmageGame g;
  g.Call("DIVE", 1);
  g->play.OffenseTempo = 1;
  // 8 seconds are fewer than the hurry-up's runoff of 10, so the period ends before a snap.
  g->game.QuarterSecondsLeft = 8;
  g->game.RunoffSeconds[1] = 10;
  g->narration.PbpLineCount = 5;  // the lines of the play before
  g.Draws({{10, 1}});             // the hurry-up line: the offence's city " in a hurry up"
  Join join = Join::Snap;
  RunAsFarAsBuilt([&] { join = RunoffBeforeSnap(*g); });
  EXPECT_EQ(g->game.QuarterSecondsLeft, 0);
  // Without a Tail only the opened line is counted, which proves that the old count of 5 was
  // reset. With one, the hurry-up line must come before the two stoppage lines, whose wording is
  // "can't" at this tempo.
  if (join == Join::Snap) {
    EXPECT_EQ(g->narration.PbpLineCount, 1) << "the describer writes the line opened for it";
  } else {
    const std::vector<std::pair<std::string, int>> lines = {
        {"Metro in a hurry up", 0}, {"Metro can't get a play off", 101}, {"end of the quarter", 99}};
    EXPECT_EQ(Lines(*g), lines);
  }
}

}  // namespace
}  // namespace tf
