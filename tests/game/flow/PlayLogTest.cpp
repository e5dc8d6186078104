/*
 * Checks the two records a play leaves behind: a numeric entry in the play log and a formatted
 * line in the game summary. AppendPlayLog advances both counts, so the tests set up the play
 * first, call it, then read the entry at the new count. NextFilmRecord is tested alone for its
 * upper limit, and StampScoringPlayScore for choosing which existing line receives the score.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// The count is also the index of the newest line, so this must be called after the append. It
// returns a reference into the world, which has to outlive it.
const PlaySummaryRecord& LastLine(const World& w) { return w.game.PlaySummaryLines[w.game.SummaryLineCount]; }

// Yards to goal become a spot by side of the field: 65 is 100 - 65, own35, while 5 is opp5 and
// exactly 50 names no side. The clock is split into minutes and seconds, so 545 gives 9:05. Short
// numbers are padded on the left to keep the columns aligned.
TEST(AppendPlayLog, SummaryLineOfAPlay) {
  struct Case {
    int Down;
    int ToGo;
    int ToGoal;
    long Clock;
    const char* DownDistance;
    const char* Spot;
    const char* ClockText;
  };
  const Case cases[] = {
      {4, 12, 65, 7, "4 12", "own35", " 0:07"},
      {1, 10, 80, 545, "1 10", "own20", " 9:05"},
      {3, 4, 50, 760, "3  4", "   50", "12:40"},
      {2, 8, 5, 600, "2  8", " opp5", "10:00"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->play.Down = c.Down;
    w->play.YardsToGo = c.ToGo;
    w->play.YardsToGoal = c.ToGoal;
    w->game.QuarterSecondsLeft = c.Clock;
    w->game.SummaryLineCount = 1;
    AppendPlayLog(*w);
    const PlaySummaryRecord& line = LastLine(*w);
    EXPECT_EQ(line.EntryDownDistance.GetRightTrimmed(), c.DownDistance);
    EXPECT_EQ(line.EntrySpot.GetRightTrimmed(), c.Spot);
    EXPECT_EQ(line.EntryClock.GetRightTrimmed(), c.ClockText);
    EXPECT_EQ(w->game.SummaryLineCount, 2);
    EXPECT_EQ(w->game.SummaryPlayNumbers[2], 1);
  }
}

// The log keeps plain numbers where the summary keeps text: the clock stays 421 seconds and the
// spot 33 yards to goal.
TEST(AppendPlayLog, LogRecordOfAPlay) {
  auto w = MakeGameWorld();
  w->play.Quarter = 3;
  w->play.Down = 2;
  w->play.YardsToGo = -4;
  w->play.YardsToGoal = 33;
  w->game.QuarterSecondsLeft = 421;
  w->game.Score[1] = 14;
  w->game.Score[2] = 10;
  AppendPlayLog(*w);
  const PlayLogRecord& log = w->game.PlayLog[1];
  EXPECT_EQ(log.VisitorName.Get(), "Metro");
  EXPECT_EQ(log.HomeName.Get(), "Harbor");
  EXPECT_EQ(log.LogQuarter, 3);
  EXPECT_EQ(log.LogClock, 421);
  EXPECT_EQ(log.LogDown, 2);
  EXPECT_EQ(log.LogYardsToGo, 0);
  EXPECT_EQ(w->play.YardsToGo, 0);  // a negative distance is stored and left as 0
  EXPECT_EQ(log.LogYardsToGoal, 33);
  EXPECT_EQ(log.LogScore[1], 14);
  EXPECT_EQ(log.LogScore[2], 10);
}

// The first 250 plays keep their own records; every later one rewrites record 251.
TEST(AppendPlayLog, PlaysAfterThe250thShareTheLastRecord) {
  auto w = MakeGameWorld();
  for (int play = 1; play <= 260; ++play) {
    // A different clock for each play shows which one wrote a record last: 900 - 250 leaves 650 in
    // record 250, and play 260 leaves 640 in record 251. The summary lines are not held at 251 and
    // go on to 261.
    w->game.QuarterSecondsLeft = 900 - play;
    AppendPlayLog(*w);
  }
  EXPECT_EQ(w->game.FilmRecordCount, 251);
  EXPECT_EQ(w->game.PlayLog[250].LogClock, 650);
  EXPECT_EQ(w->game.PlayLog[251].LogClock, 640);
  EXPECT_EQ(w->game.SummaryLineCount, 261);
}

// The kicking plays open their film records through the same step, so a long game's kickoff
// or try rewrites the last record instead of writing past the log.
TEST(NextFilmRecord, TheCountStopsAtTheLastRecord) {
  // The new count is both stored and returned. A count already past the limit is brought back, so
  // 300 gives 251.
  const std::pair<int, int> cases[] = {{0, 1}, {249, 250}, {250, 251}, {251, 251}, {300, 251}};
  for (const auto& [before, after] : cases) {
    auto g = std::make_unique<GameState>();
    g->FilmRecordCount = before;
    EXPECT_EQ(NextFilmRecord(*g), after) << before;
    EXPECT_EQ(g->FilmRecordCount, after) << before;
  }
}

TEST(AppendPlayLog, FormationAndCoverageCodes) {
  struct Case {
    const char* What;
    int Offense;
    int Defense;
    const char* Coverage;
    const char* Depth;
    const char* Spread;
    const char* OffenseCode;
    const char* DefenseCode;
  };
  const Case cases[] = {
      {"normal man", 6, 1, "MAN", "NORMAL", "NORMAL", "4WR", "4-3  M"},
      {"loose man", 13, 2, "MAN", "LOOSE", "NORMAL", "BLO", "3-4 lM"},
      {"tight zone spread in", 1, 16, "ZONE", "TIGHT", "IN", "2W2", "BLO tZI"},
      {"normal zone spread out", 12, 14, "ZONE", "NORMAL", "OUT", "3RB", "6-2  ZO"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->play.OffensiveFormation = c.Offense;
    w->play.DefensiveFormation = c.Defense;
    w->play.CoverageType = c.Coverage;
    w->play.CoverageDepth = c.Depth;
    w->play.CoverSpread = c.Spread;
    AppendPlayLog(*w);
    EXPECT_EQ(LastLine(*w).OffenseFormationCode.GetRightTrimmed(), c.OffenseCode) << c.What;
    EXPECT_EQ(LastLine(*w).DefenseFormationCode.GetRightTrimmed(), c.DefenseCode) << c.What;
    // The append codes both formations, but the one left as current is the defence's.
    EXPECT_EQ(w->play.CurrentFormationIndex, c.Defense) << c.What;
  }
}

// The internet client takes the host's log, and a fumbled punt snap played out is one play
// with its punt: neither opens a record or a line.
TEST(AppendPlayLog, NothingOnTheClientOrDuringAFumbledPuntSnap) {
  struct Case {
    const char* What;
    const char* Client;
    const char* FumbledPunt;
    int Records;
  };
  const Case cases[] = {
      {"an ordinary play", "N", "", 1},
      {"internet client", "Y", "", 0},
      {"fumbled punt snap", "N", "FUMBLEPUNT", 0},
      {"fumbled punt snap run", "N", "FUMBLEPUNT-RUN", 0},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->net.InternetClientConnected = c.Client;
    w->kick.FumbledPuntState = c.FumbledPunt;
    w->game.SummaryLineCount = 1;
    // A negative distance shows how far the call got: an ordinary play repairs it to 0, while a
    // skipped one must leave -2, since nothing at all may change.
    w->play.YardsToGo = -2;
    AppendPlayLog(*w);
    EXPECT_EQ(w->game.FilmRecordCount, c.Records) << c.What;
    EXPECT_EQ(w->game.SummaryLineCount, 1 + c.Records) << c.What;
    EXPECT_EQ(w->play.YardsToGo, c.Records == 0 ? -2 : 0) << c.What;
  }
}

// Custom slots 1 and 2 are coded by the base formation each plan maps them to; the defence's
// formation number (after its map) is left as the current formation.
TEST(AppendPlayLog, CustomSlotsAreCodedByTheirMappedFormation) {
  struct Case {
    const char* What;
    int Offense, OffenseMap, Defense, DefenseMap;
    const char* OffenseCode;
    const char* DefenseCode;
    int Current;
  };
  const Case cases[] = {
      {"mapped slots", 2, 11, 1, 14, "3TE", "6-2  M", 14},
      {"unmapped slots", 2, 0, 1, 0, "2W2", "4-3  M", 1},
      {"a base formation is not mapped", 4, 11, 5, 14, "3W1", "4-2  M", 5},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    // The plan is found through the side's team number, not the side number itself.
    GamePlanRecord& offence = w->league.GamePlans[w->sides[1].SideTeamNumber];
    GamePlanRecord& defence = w->league.GamePlans[w->sides[2].SideTeamNumber];
    // Only entries 1 and 2 carry a map, and 0 there means none. Offence slot 2 mapped to 11 is
    // coded 3TE, but with 0 it falls back to 2W2. Formation 4 keeps its own code, 3W1, whatever
    // the custom slots hold.
    offence.OffFormationBase[1] = offence.OffFormationBase[2] = c.OffenseMap;
    defence.DefFormationBase[1] = defence.DefFormationBase[2] = c.DefenseMap;
    w->play.OffensiveFormation = c.Offense;
    w->play.DefensiveFormation = c.Defense;
    w->play.CoverageType = "MAN";
    w->play.CoverageDepth = "NORMAL";
    w->play.CoverSpread = "NORMAL";
    AppendPlayLog(*w);
    EXPECT_EQ(LastLine(*w).OffenseFormationCode.GetRightTrimmed(), c.OffenseCode) << c.What;
    EXPECT_EQ(LastLine(*w).DefenseFormationCode.GetRightTrimmed(), c.DefenseCode) << c.What;
    EXPECT_EQ(w->play.CurrentFormationIndex, c.Current) << c.What;
  }
}

// With CUSTOM depth the letter comes from the slot in BallCarrierSlot: slot 3 set to TIGHT gives
// t, and NORMAL gives a blank. The second append adds a new line, so LastLine reads the new code
// and not the first one.
TEST(AppendPlayLog, CustomDepthOfTheBallCarriersSlot) {
  auto w = MakeGameWorld();
  w->play.DefensiveFormation = 1;
  w->play.CoverageType = "ZONE";
  w->play.CoverageDepth = "CUSTOM";
  w->play.BallCarrierSlot = 3;
  w->play.SlotCoverageDepth[3] = "TIGHT";
  AppendPlayLog(*w);
  EXPECT_EQ(LastLine(*w).DefenseFormationCode.GetRightTrimmed(), "4-3 tZ");
  w->play.SlotCoverageDepth[3] = "NORMAL";
  AppendPlayLog(*w);
  EXPECT_EQ(LastLine(*w).DefenseFormationCode.GetRightTrimmed(), "4-3  Z");
}

// The score goes on the play's line, or on the line before a period heading just added.
TEST(StampScoringPlayScore, RunningScore) {
  for (long clock : {431L, 900L}) {
    auto w = MakeGameWorld();
    w->game.SummaryLineCount = 5;
    w->game.QuarterSecondsLeft = clock;
    w->game.Score[1] = 21;
    w->game.Score[2] = 14;
    StampScoringPlayScore(*w);
    const int line = clock == 900 ? 4 : 5;
    EXPECT_EQ(w->game.PlaySummaryLines[line].EntryScore.Get(), "21-14") << clock;
  }
}

TEST(StampScoringPlayScore, FirstLineAtLeast) {
  auto w = MakeGameWorld();
  w->game.SummaryLineCount = 1;
  w->game.QuarterSecondsLeft = 900;
  w->game.Score[2] = 7;
  StampScoringPlayScore(*w);
  EXPECT_EQ(w->game.PlaySummaryLines[1].EntryScore.Get(), "0-7");
}

}  // namespace
}  // namespace tf
