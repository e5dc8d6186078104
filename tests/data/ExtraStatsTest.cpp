/*
 * Checks how a team's stored extra-stat records are loaded into a side and copied on into its
 * replayed splits. Each fixture test gets a new world with a temporary league folder, writes
 * records there with Put, runs LoadExtraStatLines and inspects the arrays at index 2, the replayed
 * line. The loader takes its input from the world: team number and loop side from scratch, games
 * played from that side's team header, so these are set before the call. Index 3 belongs to the
 * current game and has to stay as it was.
 */
#include "data/ExtraStats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

void SetRecordOfGames(TeamRecord& header, int wins, int losses, int ties) {
  header.Wins = wins;
  header.Losses = losses;
  header.Ties = ties;
}

// A record whose fourteen arrays hold small distinct values inside every limit.
ExtraStatRecord SampleRecord(int side, int slot) {
  // Value-initialising leaves whatever the loop does not set at zero, so comparing whole records
  // by their bytes gives a definite answer.
  ExtraStatRecord r{};
  r.GameSide = side;
  r.PlayerSlot = slot;
  for (int k = 1; k <= 10; ++k) {
    r.SplitPassAttempts[k] = 10 + k;
    // These run from 201 to 210: under the limit of 222 but above 127, so reading the byte as
    // signed would turn them negative and show up in the comparison.
    r.SplitCompletions[k] = 200 + k;
    r.SplitPassingYards[k] = 100 * k - 300;  // yards may be negative
    r.SplitPassingTouchdowns[k] = k;
    r.SplitInterceptionsThrown[k] = 2 * k;
    r.SplitTimesSacked[k] = 3 * k;
    r.SplitReceptions[k] = 4 * k;
    r.SplitTargets[k] = 5 * k;
    r.SplitReceivingYards[k] = 150 * k;
    r.SplitReceivingTouchdowns[k] = 5 * k;
    r.SplitRushAttempts[k] = 15 * k;
    r.SplitRushYards[k] = -20 * k;
    r.SplitRushTouchdowns[k] = 7 * k;
    r.SplitRushGains[k] = 25 * k;
  }
  r.GamePenalties = 4;
  r.GamePenaltyYards = 35;
  return r;
}

// Clears the splits in a copy and compares it with the original: equal bytes mean there was
// nothing to clear. Slot, side and penalty fields are the same in both, so a record that still
// names its player can pass.
bool SplitsAreZero(const ExtraStatRecord& r) {
  ExtraStatRecord zero = r;
  ClearExtraStatSplits(zero);
  return std::memcmp(&zero, &r, sizeof r) == 0;
}

class ExtraStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    w_->program.LeagueFolder = folder_.Path();
    w_->scratch.TeamNumber = 5;
    w_->scratch.LoopSide = 1;
    // Six games played. With a count of zero the loader would pass over the team's records.
    SetRecordOfGames(w_->sides[1].SideTeamHeader, 3, 2, 1);
  }
  void Put(int team, int k, const ExtraStatRecord& rec) {
    // Put(5, 3, rec) writes record (5 - 1) * 30 + 3 = 123. The RecordFile is a temporary that is
    // destroyed at the end of the statement, before a test calls the loader.
    RecordFile(folder_.Path() + "STAT2000", kExtraStatRecordLength, RecordFile::Mode::ReadWrite)
        .Write(ExtraStatRecordNumber(team, k), rec);
  }
  // Looks up LoopSide on each call, so a test that changes it gets the new side from then on.
  Side& side() { return w_->sides[w_->scratch.LoopSide]; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
};

// Numbers follow (team - 1) * 30 + k: team 2 starts at 31, right after team 1's last, and team 192
// ends at 191 * 30 + 30 = 5760. One step outside either range must fault rather than land in a
// neighbour's block.
TEST(ExtraStatNumbering, ThirtyRecordsPerTeam) {
  EXPECT_EQ(ExtraStatRecordNumber(1, 1), 1);
  EXPECT_EQ(ExtraStatRecordNumber(1, 30), 30);
  EXPECT_EQ(ExtraStatRecordNumber(2, 1), 31);
  EXPECT_EQ(ExtraStatRecordNumber(192, 30), 5760);
  EXPECT_THROW(ExtraStatRecordNumber(0, 1), FaultError);
  EXPECT_THROW(ExtraStatRecordNumber(193, 1), FaultError);
  EXPECT_THROW(ExtraStatRecordNumber(1, 0), FaultError);
  EXPECT_THROW(ExtraStatRecordNumber(1, 31), FaultError);
}

TEST_F(ExtraStatsTest, CountingRecordFillsTheLineAndTheReplayedSplits) {
  const ExtraStatRecord rec = SampleRecord(2, 42);
  Put(5, 3, rec);
  // Must survive the load, which shows that the loader copies array by array instead of replacing
  // the whole splits record.
  side().PassingSplits[2][42].BadRuns = 6;  // not one of the fourteen arrays
  side().RushReceiveSplits[3][42].SplitRushAttempts[1] = 9;  // the current game is not touched

  LoadExtraStatLines(*w_);

  const ExtraStatRecord& line = side().ExtraStatLines[2][42];
  EXPECT_EQ(std::memcmp(&line, &rec, sizeof rec), 0);
  const PassingSplitsRecord& p = side().PassingSplits[2][42];
  const RushReceiveSplitsRecord& q = side().RushReceiveSplits[2][42];
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(p.SplitPassAttempts[k], rec.SplitPassAttempts[k]);
    EXPECT_EQ(p.SplitCompletions[k], 200 + k);  // a byte in the file, an Integer in the splits
    EXPECT_EQ(p.SplitPassingYards[k], rec.SplitPassingYards[k]);
    EXPECT_EQ(p.SplitPassingTouchdowns[k], rec.SplitPassingTouchdowns[k]);
    EXPECT_EQ(p.SplitInterceptionsThrown[k], rec.SplitInterceptionsThrown[k]);
    EXPECT_EQ(p.SplitTimesSacked[k], rec.SplitTimesSacked[k]);
    EXPECT_EQ(q.SplitReceptions[k], rec.SplitReceptions[k]);
    EXPECT_EQ(q.SplitTargets[k], rec.SplitTargets[k]);
    EXPECT_EQ(q.SplitReceivingYards[k], rec.SplitReceivingYards[k]);
    EXPECT_EQ(q.SplitReceivingTouchdowns[k], rec.SplitReceivingTouchdowns[k]);
    EXPECT_EQ(q.SplitRushAttempts[k], rec.SplitRushAttempts[k]);
    EXPECT_EQ(q.SplitRushYards[k], rec.SplitRushYards[k]);
    EXPECT_EQ(q.SplitRushTouchdowns[k], rec.SplitRushTouchdowns[k]);
    EXPECT_EQ(q.SplitRushGains[k], rec.SplitRushGains[k]);
  }
  EXPECT_EQ(p.BadRuns, 6);
  EXPECT_EQ(side().RushReceiveSplits[3][42].SplitRushAttempts[1], 9);
}

TEST_F(ExtraStatsTest, TeamWithNoGamesPlayedLoadsNoRecord) {
  SetRecordOfGames(side().SideTeamHeader, 0, 0, 0);
  Put(5, 1, SampleRecord(1, 8));
  LoadExtraStatLines(*w_);
  EXPECT_TRUE(SplitsAreZero(side().ExtraStatLines[2][8]));
  // A zero slot shows that the record was not loaded at all, as opposed to loaded with its splits
  // cleared.
  EXPECT_EQ(side().ExtraStatLines[2][8].PlayerSlot, 0);
  EXPECT_EQ(side().PassingSplits[2][8].SplitPassAttempts[1], 0);

  SetRecordOfGames(side().SideTeamHeader, 0, 0, 1);  // one tie is a game played
  LoadExtraStatLines(*w_);
  EXPECT_EQ(side().PassingSplits[2][8].SplitPassAttempts[1], 11);
}

TEST_F(ExtraStatsTest, RecordsWithoutASideOrSlotAreIgnored) {
  struct Case {
    int side;
    int slot;
  };
  // Sides 0, 3 and 255 and slots 0 and 101 lie just outside or far from the accepted sides 1..2
  // and slots 1..100.
  const Case ignored[] = {{0, 10}, {3, 11}, {1, 0}, {2, 101}, {255, 12}};
  int k = 0;
  for (const auto& c : ignored) Put(5, ++k, SampleRecord(c.side, c.slot));
  // This is record 151, directly behind team 5's last, 150. A loop running one record too far
  // would fill slot 13.
  Put(6, 1, SampleRecord(1, 13));  // the next team's first record
  LoadExtraStatLines(*w_);
  for (int slot = 1; slot <= 100; ++slot) {
    EXPECT_TRUE(SplitsAreZero(side().ExtraStatLines[2][slot])) << slot;
    EXPECT_EQ(side().RushReceiveSplits[2][slot].SplitRushGains[1], 0) << slot;
  }
}

// Thirteen arrays have a limit. For each one the limit itself passes and one more fails, at
// differing indexes, including the ends 1 and 10.
TEST_F(ExtraStatsTest, ValueOutsideItsLimitZeroesThePlayersSplits) {
  struct Case {
    const char* array;
    std::function<void(ExtraStatRecord&, int)> set;
    int limit;
  };
  const Case cases[] = {
      {"SplitPassAttempts", [](ExtraStatRecord& r, int v) { r.SplitPassAttempts[10] = v; }, 222},
      {"SplitCompletions", [](ExtraStatRecord& r, int v) { r.SplitCompletions[1] = v; }, 222},
      {"SplitPassingYards", [](ExtraStatRecord& r, int v) { r.SplitPassingYards[5] = v; }, 3000},
      {"SplitPassingTouchdowns", [](ExtraStatRecord& r, int v) { r.SplitPassingTouchdowns[2] = v; }, 55},
      {"SplitInterceptionsThrown", [](ExtraStatRecord& r, int v) { r.SplitInterceptionsThrown[3] = v; }, 55},
      {"SplitTimesSacked", [](ExtraStatRecord& r, int v) { r.SplitTimesSacked[4] = v; }, 95},
      {"SplitReceptions", [](ExtraStatRecord& r, int v) { r.SplitReceptions[6] = v; }, 155},
      {"SplitTargets", [](ExtraStatRecord& r, int v) { r.SplitTargets[7] = v; }, 155},
      {"SplitReceivingYards", [](ExtraStatRecord& r, int v) { r.SplitReceivingYards[8] = v; }, 2000},
      {"SplitReceivingTouchdowns", [](ExtraStatRecord& r, int v) { r.SplitReceivingTouchdowns[9] = v; }, 55},
      {"SplitRushAttempts", [](ExtraStatRecord& r, int v) { r.SplitRushAttempts[1] = v; }, 155},
      {"SplitRushYards", [](ExtraStatRecord& r, int v) { r.SplitRushYards[2] = v; }, 2000},
      {"SplitRushTouchdowns", [](ExtraStatRecord& r, int v) { r.SplitRushTouchdowns[3] = v; }, 155},
  };
  for (const auto& c : cases) {
    ExtraStatRecord atLimit = SampleRecord(1, 20);
    c.set(atLimit, c.limit);
    EXPECT_TRUE(ExtraStatSplitsInRange(atLimit)) << c.array;
    ExtraStatRecord over = SampleRecord(1, 20);
    c.set(over, c.limit + 1);
    EXPECT_FALSE(ExtraStatSplitsInRange(over)) << c.array;

    Put(5, 1, over);
    // A leftover that must become 0: the cleared splits are still copied over the old ones, not
    // skipped.
    side().PassingSplits[2][20].SplitPassAttempts[1] = 99;
    LoadExtraStatLines(*w_);
    const ExtraStatRecord& line = side().ExtraStatLines[2][20];
    EXPECT_TRUE(SplitsAreZero(line)) << c.array;
    EXPECT_EQ(line.PlayerSlot, 20) << c.array;  // the rest of the record is kept
    EXPECT_EQ(line.GamePenaltyYards, 35) << c.array;
    EXPECT_EQ(side().PassingSplits[2][20].SplitPassAttempts[1], 0) << c.array;
  }

  ExtraStatRecord negative = SampleRecord(1, 20);
  negative.SplitPassAttempts[1] = -1;  // attempts are limited to 0..222
  EXPECT_FALSE(ExtraStatSplitsInRange(negative));
  negative = SampleRecord(1, 20);
  negative.SplitRushYards[1] = -2000;  // yardage arrays have only a maximum
  negative.SplitRushGains[1] = 255;    // gains have no limit
  EXPECT_TRUE(ExtraStatSplitsInRange(negative));
}

TEST_F(ExtraStatsTest, ReplayedLineOfTheSideIsClearedFirst) {
  w_->scratch.LoopSide = 3;
  // SetUp gave games to side 1 only, so side 3 needs its own before the loader will read records.
  SetRecordOfGames(side().SideTeamHeader, 1, 0, 0);
  side().ExtraStatLines[2][7] = SampleRecord(1, 7);  // left by a team loaded before
  side().ExtraStatLines[3][7] = SampleRecord(1, 7);  // the current game's line stays
  // Record 150, the last of team 5's thirty, so the loop has to reach its end.
  Put(5, 30, SampleRecord(2, 9));                    // side byte 2 loads into the loop side
  LoadExtraStatLines(*w_);

  EXPECT_TRUE(SplitsAreZero(side().ExtraStatLines[2][7]));
  EXPECT_EQ(side().PassingSplits[2][7].SplitPassAttempts[1], 0);
  EXPECT_FALSE(SplitsAreZero(side().ExtraStatLines[3][7]));
  EXPECT_EQ(side().PassingSplits[2][9].SplitPassAttempts[1], 11);
  EXPECT_EQ(w_->sides[2].PassingSplits[2][9].SplitPassAttempts[1], 0);
}

// The team number has to be checked before the old line is cleared; otherwise a failed load would
// wipe slot 7.
TEST_F(ExtraStatsTest, BadTeamNumberIsAFaultAndLeavesTheSideAlone) {
  side().ExtraStatLines[2][7] = SampleRecord(1, 7);
  w_->scratch.TeamNumber = 193;
  EXPECT_THROW(LoadExtraStatLines(*w_), FaultError);
  EXPECT_FALSE(SplitsAreZero(side().ExtraStatLines[2][7]));
}

}  // namespace
}  // namespace tf
