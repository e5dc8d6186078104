/*
 * Checks how record numbers are computed, which category names a load sets, and how the records
 * table travels between memory and its file. The file tests share a fixture whose Fill gives each
 * table entry a value that tells its place and category, so a misplaced record shows up as a wrong
 * number. SaveRecords and LoadRecords choose their file through league.RecordsFolder, so a test
 * must set that folder before each call.
 */
#include "data/LeagueRecords.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace tf {
namespace {

using test::TestWorld;

// Categories 1 to 200 fill records 1 to 1000, 200 per place, and categories 201 to 400 follow from
// 1001 in the same way. Place 3 of category 204 is 1000 + 2 * 200 + 4 = 1404.
TEST(LeagueRecords, RecordNumbersFollowPlaceAndCategory) {
  struct Case {
    long Place, Category, Record;
  };
  for (const auto& c : std::vector<Case>{
           {1, 1, 1}, {1, 200, 200}, {2, 1, 201}, {5, 200, 1000}, {1, 201, 1001}, {3, 204, 1404}, {5, 400, 2000}}) {
    EXPECT_EQ(RecordNumberOf(c.Place, c.Category), c.Record) << c.Place << "," << c.Category;
  }
}

TEST(LeagueRecords, CategoryNames) {
  TestWorld t;
  t->league.RecordCategoryNames[64] = "stale";  // every unnamed category is blank after a load
  LoadRecords(*t);
  const auto& n = t->league.RecordCategoryNames;
  struct Case {
    long Category;
    const char* Name;
  };
  // The cases sit on the edges of the named ranges: 63 is the last name before a gap and 64 must
  // be blank, and likewise 298 and 299.
  for (const auto& c : std::vector<Case>{{1, "Rushing Att"},
                                         {63, "Punt Long"},
                                         {64, ""},
                                         {101, "Rushing Att"},
                                         {163, "Punt Long"},
                                         {164, ""},
                                         {201, "Wins"},
                                         {211, ""},
                                         {238, "Penalty Yards"},
                                         {249, ""},
                                         {250, "Opp Points"},
                                         {251, "Opp Pass Attempts"},
                                         {258, ""},
                                         {285, "Opp Penalty Yards"},
                                         {291, "Fewest Opp Points"},
                                         {298, "Fewest Opp First Downs"},
                                         {299, ""},
                                         {301, "Wins"},
                                         {350, "Opp Points"},
                                         {351, ""},
                                         {400, ""}}) {
    EXPECT_EQ(n[c.Category], c.Name) << c.Category;
  }
}

class RecordsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t->program.LeagueFolder = league;
    t->league.RecordsFolder = league;
  }
  void Fill(World& w, int seed) {
    for (long p = 1; p <= 5; ++p)
      for (long c = 1; c <= 400; ++c) {
        auto& e = w.league.RecordsTable[p][c];
        // With seed 0, place 3 of category 204 holds 3204. Another seed shifts every value, which
        // tells two saved tables apart.
        e.RecordValue = seed + static_cast<int>(p * 1000 + c);
        e.RecordHolder = "H" + std::to_string(c);
        e.RecordTeam = "T" + std::to_string(p);
        e.RecordDate = "1985";
      }
  }
  TestWorld t;
  // Must stay declared after t, because its initializer uses t.tmp and members are built in
  // declaration order.
  std::string league = t.tmp.Sub("leagues/1985");
};

TEST_F(RecordsFileTest, SaveAndLoadKeepTheTableAndTheUnusedBytesOfEachRecord) {
  std::vector<std::uint8_t> old(2000 * 30, 0);
  // Byte 28 of each 30-byte record is marked beforehand; it survives only if saving updates the
  // existing records instead of writing them afresh.
  for (std::size_t r = 0; r < 2000; ++r) old[r * 30 + 28] = 0xAB;
  ReplaceFile(league + kRecordsFileName, old);
  Fill(*t, 0);
  SaveRecords(*t);
  EXPECT_EQ(t->program.CurrentFolder, t.program);

  const auto bytes = ReadWholeFile(league + kRecordsFileName);
  ASSERT_EQ(bytes.size(), 2000u * 30);
  const std::size_t at = (1404 - 1) * 30;  // place 3 of team category 204
  // The value is stored low byte first: 3204 is 0x0C84, so the bytes are 0x84 and 0x0C. The
  // holder's text starts right after them.
  EXPECT_EQ(bytes[at] | (bytes[at + 1] << 8), 3204);
  EXPECT_EQ(bytes[at + 2], 'H');
  EXPECT_EQ(bytes[at + 28], 0xAB);

  TestWorld other;
  other->program.LeagueFolder = league;
  other->league.RecordsFolder = league;
  LoadRecords(*other);
  EXPECT_EQ(other->program.CurrentFolder, other.program);
  for (long p = 1; p <= 5; ++p)
    for (long c = 1; c <= 400; ++c) {
      const auto& a = t->league.RecordsTable[p][c];
      const auto& b = other->league.RecordsTable[p][c];
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << p << "," << c;
    }
}

TEST_F(RecordsFileTest, AShortRecordsFolderWritesNothing) {
  Fill(*t, 0);
  // Even the three characters of "/a/" are too short to count as a folder.
  for (const char* folder : {"", "/a/"}) {
    t->league.RecordsFolder = folder;
    SaveRecords(*t);
  }
  EXPECT_TRUE(ListFolder(league).empty());
  EXPECT_TRUE(ListFolder(t.program).empty());
}

TEST_F(RecordsFileTest, LeagueAndAllTimeRecordsAreKeptApart) {
  const std::string allTime = AllTimeRecordsFolder(*t);
  EXPECT_EQ(allTime, t.home + "trevalon-data/football/");
  ASSERT_TRUE(CreateFolderTree(allTime));
  Fill(*t, 0);
  SaveRecords(*t);
  t->league.RecordsFolder = allTime;
  Fill(*t, 7);
  SaveRecords(*t);

  t->league.RecordsFolder = league;
  LoadRecords(*t);
  // Place 1, category 1 is 1001 with seed 0 and 1008 with seed 7, so either file overwriting the
  // other would show.
  EXPECT_EQ(t->league.RecordsTable[1][1].RecordValue, 1001);
  t->league.RecordsFolder = allTime;
  LoadRecords(*t);
  EXPECT_EQ(t->league.RecordsTable[1][1].RecordValue, 1008);
}

TEST_F(RecordsFileTest, MissingFileReadsAsEmptyRecordsAndIsNotCreated) {
  // The table is filled first so that the zero and the empty name below prove that the load clears
  // old entries.
  Fill(*t, 0);
  LoadRecords(*t);
  EXPECT_EQ(t->league.RecordsTable[5][400].RecordValue, 0);
  EXPECT_EQ(t->league.RecordsTable[5][400].RecordHolder.Get(), "");
  EXPECT_TRUE(ListFolder(league).empty());
}

}  // namespace
}  // namespace tf
