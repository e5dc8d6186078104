/*
 * Checks what UpdateClockAfterPlay does with the time a play took: the new quarter clock, whether
 * the clock stops, the runoff options for the next snap, and the texts and log entries that show
 * the time. Play sets the play and the clock before it, each test then changes what it is about,
 * and the call follows. The ticker is reached through the same function in one test and by a
 * direct call to WriteTickerEntry in another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/TempFolder.h"
#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::RulesGame;

// Neutral draws for tests that do not follow the runoff options' draws.
void NeutralDraws(RulesGame& g) { g.Unpinned(0.5); }

// The clock is given as it stood before the play, and the function under test takes the seconds
// off: 805 and 5 leave 800. Changes to the category or the call must come after this, as it sets
// both.
void Play(RulesGame& g, int category, long gain, int quarter, long before, double seconds) {
  g->play.PlayCategory = category;
  g->play.OffensivePlayCall = category == 1 ? "DIVE" : "SHORT";
  g->play.YardsGained = gain;
  g->play.Quarter = quarter;
  g->game.QuarterSecondsLeft = before;
  g->game.RunoffThisPlay = seconds;
}

TEST(UpdateClockAfterPlay, OutOfBoundsStopsTheClockLateInAHalfOrInOlderAndCollegeGames) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;  // after the play
    int Season;
    const char* LeagueType;
    const char* Stopped;
  };
  // The limits are judged on the clock after the play. The 1:59 row starts at 124 seconds and the
  // 4:59 row at 304, both still above their limit at the snap, and both stop.
  const std::vector<Case> cases = {
      {"2nd quarter at 2:30", 2, 150, 2015, "P", "N"},
      {"2nd quarter at 1:59", 2, 119, 2015, "P", "Y"},
      {"4th quarter at 4:59", 4, 299, 2015, "P", "Y"},
      {"4th quarter at 5:10", 4, 310, 2015, "P", "N"},
      {"1st quarter before 1990", 1, 700, 1989, "P", "Y"},
      {"1st quarter under college rules", 1, 700, 2015, "C", "Y"},
  };
  for (const Case& c : cases) {
    RulesGame g(c.Season);
    g->league.LeagueRules.LeagueType = c.LeagueType;
    Play(g, 1, 6, c.Quarter, c.Left + 5, 5);
    g->play.RanOutOfBounds = "Y";
    // Starts at 1 so that the 0 expected below shows a reset, which happens whether or not the
    // clock stops.
    g->play.OffenseTempo = 1;
    NeutralDraws(g);
    UpdateClockAfterPlay(*g);
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.Left) << c.What;
    EXPECT_EQ(g->game.ClockStopped, c.Stopped) << c.What;
    EXPECT_EQ(g->play.OffenseTempo, 0) << c.What;
  }
}

TEST(UpdateClockAfterPlay, WhatStopsTheClock) {
  struct Case {
    const char* What;
    void (*Set)(World&);
    const char* Stopped;
  };
  // The base play is a short run in bounds in the first quarter, which keeps the clock running, so
  // each further row adds its own reason to stop it or a case that does not.
  const std::vector<Case> cases = {
      {"a run in bounds", [](World&) {}, "N"},
      {"an incomplete pass", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "X";
       }, "Y"},
      {"a completion", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "C";
       }, "N"},
      {"a punt", [](World& w) { w.play.PlayCategory = 3; }, "Y"},
      {"a flag on the play", [](World& w) { w.penalty.PenaltyFlag = "Y"; }, "Y"},
      {"an injury", [](World& w) { w.play.InjuryOnPlay = "Y"; }, "Y"},
      {"an injury that does not stop the clock", [](World& w) {
         w.play.InjuryOnPlay = "Y";
         w.play.InjuryNoClockStop = 1;
       }, "N"},
      {"a lost fumble", [](World& w) { w.play.FumbleFlag = "D"; }, "Y"},
      {"a touchdown", [](World& w) { w.play.TouchdownFlag = "Y"; }, "Y"},
      {"the two-minute warning", [](World& w) { w.game.TwoMinuteWarning = 1; }, "Y"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, 1, 4, 1, 700, 6);
    c.Set(*g);
    NeutralDraws(g);
    UpdateClockAfterPlay(*g);
    EXPECT_EQ(g->game.ClockStopped, c.Stopped) << c.What;
    // With the clock stopped no option may keep a runoff from before, so the seconds and both
    // bounds must be 0 for all four.
    if (std::string(c.Stopped) == "Y")
      for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(g->game.RunoffSeconds[k], 0) << c.What << " option " << k;
        EXPECT_EQ(g->game.RunoffSecondsLow[k], 0) << c.What << " option " << k;
        EXPECT_EQ(g->game.RunoffSecondsHigh[k], 0) << c.What << " option " << k;
      }
  }
}

// A 7-yard run in the first quarter with the score level: c = 1, a 40-second play clock. A
// college-kind offence with a hurry-up tendency of 6 takes 6 / 6 off option 0 and 6 / 5 off
// option 1 (and so off option 2).
TEST(UpdateClockAfterPlay, RunoffOptionsOfTheNextSnap) {
  struct Case {
    const char* What;
    const char* Kind;
    int Tendency;
    double Seconds[4], Low[3], High[3];
  };
  // The tendency is 6 in both rows, but it shortens the options for the college kind alone. Option
  // 1 drops by 1.2 from 21 to 19.8, and the bounds of option 2 drop by the same 1.2, from 27 and
  // 31 to 25.8 and 29.8.
  const std::vector<Case> cases = {
      {"pro team", "P", 6, {36, 21, 26, 39}, {32.25, 17, 27}, {38.25, 21, 31}},
      {"college-kind team", "C", 6, {35, 19.8, 24, 39}, {31.25, 15.8, 25.8}, {37.25, 19.8, 29.8}},
  };
  for (const Case& k : cases) {
    RulesGame g;
    Play(g, 1, 7, 1, 805, 5);
    g->sides[1].SideTeamHeader.TeamKind = k.Kind;
    g->game.HurryUpTendency[1] = k.Tendency;
    g.U(0.5);  // option 0: 61 is not above 62 plays
    g.U(0.5);  //   early: + 0.25 -> 35.25
    g.U(0.5);  //   + 5u
    g.U(0.5);  //   - 5v
    // 35.25 is cut to 35, and + 2 - 1 makes 36. For the college kind 34.25 is cut to 34 and ends
    // at 35.
    g.U(0.5);  //   value: Int(x + u - v)
    g.U(0.5);
    g.R(4, 2);  //   + 2
    g.R(4, 1);  //   - 1
    g.R(5, 3);  // option 1: 15 + 3 + 1 = 19
    g.U(0.5);   //   + 3u
    g.U(0.5);   //   - 3v
    g.U(0.5);   //   value
    g.U(0.5);
    g.R(4, 4);  //   + 4
    // 19 + 4 - 1 = 22 is held to 21; for the college kind 17 + 4 - 1 = 20 is held to 19.8.
    g.R(4, 1);  //   - 1, then held to the upper bound
    g.U(0.5);   // option 2: x of option 1 + 10
    g.U(0.5);
    g.R(4, 1);
    // Ends at 26 and 24, below the low bounds of 27 and 25.8.
    g.R(4, 4);  //   - 3, not held
    UpdateClockAfterPlay(*g);
    const GameState& c = g->game;
    EXPECT_EQ(c.QuarterSecondsLeft, 800) << k.What;
    EXPECT_EQ(c.ClockStopped, "N") << k.What;
    EXPECT_EQ(c.PlayClockLength, 40) << k.What;
    for (int i = 0; i <= 3; ++i) EXPECT_DOUBLE_EQ(c.RunoffSeconds[i], k.Seconds[i]) << k.What << " option " << i;
    for (int i = 0; i <= 2; ++i) {
      EXPECT_DOUBLE_EQ(c.RunoffSecondsLow[i], k.Low[i]) << k.What << " option " << i;
      EXPECT_DOUBLE_EQ(c.RunoffSecondsHigh[i], k.High[i]) << k.What << " option " << i;
    }
    EXPECT_EQ(c.ClockBeforePlay, 800) << k.What;
    // Nothing may be left over, so a change in the number of draws the options take shows up here.
    EXPECT_EQ(g.Remaining(), 0u) << k.What;
  }
}

TEST(UpdateClockAfterPlay, UntimedDownAfterADefensiveFoulAsTheHalfEnds) {
  struct Case {
    int Quarter;
    int PenaltyYards;
    long Left;
  };
  // Six seconds from a clock of 4 would end the period. One second is put back when the penalty
  // yards are positive and the quarter is the 2nd or 4th; a third quarter, a foul by the offence
  // or no penalty leaves 0.
  const std::vector<Case> cases = {{2, 15, 1}, {4, 5, 1}, {3, 15, 0}, {2, -10, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, 1, 3, c.Quarter, 4, 6);
    g->penalty.PenaltyYards = c.PenaltyYards;
    NeutralDraws(g);
    UpdateClockAfterPlay(*g);
    EXPECT_EQ(g->game.QuarterSecondsLeft, c.Left) << c.Quarter << " " << c.PenaltyYards;
  }
}

TEST(UpdateClockAfterPlay, TimeoutsAndPreSnapFouls) {
  RulesGame g;
  Play(g, 1, 3, 1, 700, 6);
  g->play.OffensivePlayCall = "TIME-OFFENSE";
  UpdateClockAfterPlay(*g);
  EXPECT_EQ(g->game.ClockStopped, "Y");
  // The play's 6 seconds are dropped, not just left uncounted, and the clock stays at 700.
  EXPECT_EQ(g->game.RunoffThisPlay, 0);
  EXPECT_EQ(g->game.QuarterSecondsLeft, 700);

  RulesGame h;
  Play(h, 1, 3, 1, 700, 6);
  h->penalty.PenaltyPhase = "OFFPRE";
  UpdateClockAfterPlay(*h);
  EXPECT_EQ(h->game.QuarterSecondsLeft, 700);
  // A pre-snap foul ends the work before any random draw is taken.
  EXPECT_EQ(h.Drawn(), 0);
}

TEST(UpdateClockAfterPlay, DriveTimeAndSummaryClock) {
  RulesGame g;
  Play(g, 1, 3, 1, 604, 5);
  // 125 seconds read as 2:05, so the drive text shows the total as set here, without this play's 5
  // seconds.
  g->game.DriveSeconds = 125;
  g->game.SummaryLineCount = 1;
  g->game.FilmRecordCount = 1;
  NeutralDraws(g);
  UpdateClockAfterPlay(*g);
  EXPECT_EQ(g->game.DriveTimeText, " 2:05");
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryClock.Get(), "9:59");
  // The stored text keeps a fixed width of six with trailing blanks, which Get leaves off.
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryClock.Raw(), "9:59  ");
  EXPECT_EQ(g->game.PlayLog[1].LogClock, 599);
}

// A scheduled game with the ticker on: at 0:40 the clock's window (0..45) calls the writer,
// whose own window (0..30) writes nothing; at 0:20 it writes the next record.
TEST(WriteTickerEntry, AppendsAtTheEndOfAQuarterOnly) {
  test::TempFolder folder;
  struct Case {
    long Left;
    long Records;
  };
  for (const Case& c : std::vector<Case>{{40, 1}, {20, 2}}) {
    RulesGame g;
    g->program.LeagueFolder = folder.Path();
    g->game.ScheduledGame = "Y";
    g->league.LeagueRules.TenMinuteTicker = "Y";
    g->game.Score[1] = 7;
    g->game.Score[2] = 3;
    g->sides[1].SideTeamHeader.Wins = 4;
    g->play.Quarter = 2;
    // Both rows share one folder. This seeds record 1, so the row at 0:40 can show that nothing is
    // added, and the row at 0:20 relies on it to append as record 2.
    if (c.Left == 40) {
      TickerRecord first{};
      RewriteRecord(folder.Path() + "TICKER", 200, 1, first, TailPolicy::Keep);
    }
    Play(g, 1, 2, 2, c.Left + 5, 5);
    NeutralDraws(g);
    UpdateClockAfterPlay(*g);
    EXPECT_EQ(FileLengthOrZero(folder.Path() + "TICKER"), 200u * c.Records) << c.Left;
    if (c.Records == 2) {
      RecordFile file(folder.Path() + "TICKER", 200, RecordFile::Mode::Read);
      const TickerRecord r = file.Read<TickerRecord>(2);
      EXPECT_EQ(r.TickerPoint, 3);
      EXPECT_EQ(r.TickerPointCopy, 3);
      EXPECT_EQ(r.TickerQuarter, 2);
      EXPECT_EQ(r.TickerClock.Get(), "0:20");
      EXPECT_EQ(r.TickerScoreText.Get(), "Visitors 7 Homers 3");
      EXPECT_EQ(r.TickerScores[1], 7);
      EXPECT_EQ(r.TickerWins[1], 4);
      EXPECT_EQ(r.TickerHomeTeam, 2);
      EXPECT_EQ(r.TickerVisitorTeam, 1);
    }
  }
}

TEST(WriteTickerEntry, GamesNotStartedFromTheScheduleWriteNothing) {
  test::TempFolder folder;
  RulesGame g;
  g->program.LeagueFolder = folder.Path();
  g->league.LeagueRules.TenMinuteTicker = "Y";
  // Ten seconds is inside the writer's window and the ticker is on, so the missing schedule mark
  // is what keeps the file from being created.
  g->game.QuarterSecondsLeft = 10;
  WriteTickerEntry(*g);
  EXPECT_FALSE(FileExists(folder.Path() + "TICKER"));
}

}  // namespace
}  // namespace tf
