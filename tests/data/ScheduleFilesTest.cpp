/*
 * Checks the schedule files, in which a game's number is also its record number, both in the main
 * file and in the companion file. Records are stamped or filled, written through the typed file
 * classes or the helper functions, and compared as raw bytes with what lands on disk and what
 * reads back. The remaining tests cover counting games from a file's length, missing files, bad
 * game numbers and the blank companion record.
 */
#include "data/ScheduleFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Every byte of the record set, so that a byte lost or moved shows.
template <typename R>
void Stamp(R& rec, int seed) {
  // The 7 * i term repeats every 256 bytes, so i >> 8 is added to set the blocks apart: with seed
  // 3, byte 0 holds 3 and byte 256 holds 4. A shift by a whole block is therefore noticed as well.
  auto* p = reinterpret_cast<unsigned char*>(&rec);
  for (std::size_t i = 0; i < sizeof(R); ++i) p[i] = static_cast<unsigned char>(seed + 7 * i + (i >> 8));
}

template <typename R>
std::vector<std::uint8_t> Image(const R& rec) {
  // Copies the record's raw bytes so that two records compare in full, including bytes that no
  // named field shows.
  std::vector<std::uint8_t> b(sizeof(R));
  std::memcpy(b.data(), &rec, sizeof(R));
  return b;
}

// A remainder counts as one more game when it is at least a quarter of a record. With 350 bytes
// the quarter is 87.5, so 87 bytes give no game and 88 give one; 3,600 bytes are ten records and
// 100 left over, hence 11.
TEST(ScheduleFiles, GamesCountFromTheFileLengthWithAQuarterRecordCountingAsAGame) {
  struct Case {
    std::uint64_t Length;
    std::size_t RecordLength;
    long Games;
  };
  const Case cases[] = {
      {0, 350, 0},        {87, 350, 0},       {88, 350, 1},        {350, 350, 1},
      {3500, 350, 10},    {3500 + 80, 350, 10}, {3500 + 100, 350, 11},  // a short last record
      {450, 15, 30},      {453, 15, 30},      {454, 15, 31},         // the older layout
      {2499, 10000, 0},   {2500, 10000, 1},   {17500, 10000, 2},     // exactly a quarter counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScheduleRecordCount(c.Length, c.RecordLength), c.Games) << c.Length << " / " << c.RecordLength;
  }
}

// A game's record lands at (game - 1) * record length of its file, whole, and reads back byte
// for byte; the records before it read as zeros and the one after it as nothing written.
template <typename Layout>
void CheckRoundTrip(const char* fileName, long game) {
  // A new league folder for each call, which lets two layouts use the name SKED without meeting
  // each other's data.
  test::LeagueWorld w;
  using R = typename Layout::Record;
  // Kept on the heap because a companion record is more than 7,000 bytes long.
  auto rec = std::make_unique<R>();
  Stamp(*rec, static_cast<int>(game));
  {
    // The inner block closes the file before its bytes are read back from disk below.
    ScheduleFile<Layout> file(*w, RecordFile::Mode::ReadWrite);
    file.Write(game, *rec);
  }
  const std::size_t length = Layout::RecordLength;
  const auto bytes = ReadWholeFile(w->program.LeagueFolder + fileName);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(game) * length) << fileName;
  // Game numbers start at 1: with 350-byte records, game 3 begins at byte 700, after two records
  // that were never written and must be zeros.
  const auto at = bytes.begin() + static_cast<long>((game - 1) * length);
  EXPECT_TRUE(std::all_of(bytes.begin(), at, [](std::uint8_t b) { return b == 0; })) << fileName;
  EXPECT_EQ(std::vector<std::uint8_t>(at, bytes.end()), Image(*rec)) << fileName;

  const ScheduleFile<Layout> file(*w, RecordFile::Mode::Read);
  EXPECT_EQ(file.RecordCount(), game) << fileName;
  auto back = std::make_unique<R>();
  file.Read(game, *back);
  EXPECT_EQ(Image(*back), Image(*rec)) << fileName;
  // The buffer still holds the stamped record, so the zeros prove that reading past the end clears
  // it and does not leave old data behind.
  file.Read(game + 1, *back);
  EXPECT_EQ(Image(*back), std::vector<std::uint8_t>(sizeof(R), 0)) << fileName;
}

TEST(ScheduleFiles, EachLayoutKeepsAGameAtItsRecordNumberByteForByte) {
  CheckRoundTrip<ScheduleGameLayout>("SKED", 3);
  CheckRoundTrip<ScheduleExtraLayout>("SKED2", 2);
  CheckRoundTrip<OldScheduleLayout>("SKED", 30);
}

// Game 5 is the first one written to either file, yet both count five records, because the gap
// before it is part of the file's length.
TEST(ScheduleFiles, AGameAndItsCompanionShareTheGameNumber) {
  test::LeagueWorld w;
  ScheduleGameRecord game{};
  game.Status = "P";
  game.Week = 4;
  game.HomeTeam = 12;
  game.VisitorTeam = 7;
  game.ScoreText = "21-14";
  game.FormatMarker = kScheduleFormatMarker;
  auto companion = std::make_unique<ScheduleExtraRecord>();
  InitScheduleExtraRecord(*companion);
  companion->StarLine = "Star of game 5";
  WriteScheduleGameRecord(*w, 5, game);
  WriteScheduleExtraRecord(*w, 5, *companion);

  const ScheduleGameRecord read = ReadScheduleGameRecord(*w, 5);
  EXPECT_EQ(Image(read), Image(game));
  EXPECT_EQ(read.ScoreText.Get(), "21-14");
  auto readCompanion = std::make_unique<ScheduleExtraRecord>();
  ReadScheduleExtraRecord(*w, 5, *readCompanion);
  EXPECT_EQ(readCompanion->StarLine.Get(), "Star of game 5");
  EXPECT_EQ(ScheduleGameFile(*w, RecordFile::Mode::Read).RecordCount(), 5);
  EXPECT_EQ(ScheduleExtraFile(*w, RecordFile::Mode::Read).RecordCount(), 5);
}

// Opening for reading must not leave empty files behind, so their absence is checked after all the
// reads.
TEST(ScheduleFiles, MissingFilesReadAsAnEmptyScheduleWithoutBeingCreated) {
  test::LeagueWorld w;
  EXPECT_EQ(ScheduleGameFile(*w, RecordFile::Mode::Read).RecordCount(), 0);
  EXPECT_EQ(ScheduleExtraFile(*w, RecordFile::Mode::Read).RecordCount(), 0);
  EXPECT_EQ(Image(ReadScheduleGameRecord(*w, 1)), std::vector<std::uint8_t>(350, 0));
  EXPECT_FALSE(FileExists(w->program.LeagueFolder + "SKED"));
  EXPECT_FALSE(FileExists(w->program.LeagueFolder + "SKED2"));
}

TEST(ScheduleFiles, GameNumbersBelowOneAreFaults) {
  test::LeagueWorld w;
  EXPECT_THROW(ReadScheduleGameRecord(*w, 0), FaultError);
  EXPECT_THROW(WriteScheduleGameRecord(*w, -1, ScheduleGameRecord{}), FaultError);
  // A length of 0 shows that the refused write put nothing into the file.
  EXPECT_EQ(FileLengthOrZero(w->program.LeagueFolder + "SKED"), 0u);
}

// Stamping first makes untouched bytes recognisable. The initialiser sets the marker in byte 0, 60
// blanks, three zeros and 7,000 blanks; from byte 7064 on the old bytes stay, so a caller that
// wants a defined tail has to clear the record beforehand.
TEST(ScheduleFiles, AnInitialisedCompanionIsBlankAndKeepsItsUnwrittenTail) {
  auto rec = std::make_unique<ScheduleExtraRecord>();
  Stamp(*rec, 1);
  const auto before = Image(*rec);
  InitScheduleExtraRecord(*rec);
  const auto after = Image(*rec);

  EXPECT_EQ(after[0], kScheduleCompanionMarker);
  EXPECT_TRUE(std::all_of(after.begin() + 1, after.begin() + 61, [](std::uint8_t b) { return b == ' '; }));
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 61, after.begin() + 64), std::vector<std::uint8_t>(3, 0));
  EXPECT_TRUE(std::all_of(after.begin() + 64, after.begin() + 7064, [](std::uint8_t b) { return b == ' '; }));
  EXPECT_TRUE(std::equal(after.begin() + 7064, after.end(), before.begin() + 7064));
}

}  // namespace
}  // namespace tf
