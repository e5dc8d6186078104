/*
 * Loading and saving a league's schedule is exercised here against real files: SKED holds the
 * games, SKED2 their companions, and record g of one belongs to record g of the other. A test
 * writes the files, through the record types or as raw bytes, calls LoadSchedule to fill the
 * one-based tables in the World, changes those tables or the files, calls SaveSchedule and looks
 * at what is on disk. Star lines carry the number a game was first written under, so a companion
 * parted from its game shows up after sorting or dropping. The later tests use inodes, failed
 * replaces and rolled back journals to tell when a save may leave a file alone and when it must
 * write it.
 */
#include "data/Schedule.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ScheduleFiles.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The inode tells a replaced file from one left alone or written in place, which its bytes and
// length cannot. A file that cannot be examined gives 0, so two failures in a row compare as
// equal.
std::uint64_t FileInode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

// A row has no game number: WriteGames numbers rows by position, the first being game 1.
struct GameRow {
  const char* Status;
  int Week;
  int Home;
  int Visitor;
};

// A league folder whose slots 1..8 have cities, with the games written to SKED and a companion
// naming each game in SKED2.
class ScheduleTest : public ::testing::Test {
 protected:
  // The names matter to the load, which marks a game "E" when either team's slot has no city. Rows
  // using teams 1..8 keep their status.
  ScheduleTest() {
    for (int t = 1; t <= 8; ++t) w->league.CityNames[t] = "City" + std::to_string(t);
  }
  std::string Path(const char* name) const { return w->program.LeagueFolder + name; }

  static std::string StarOf(long game) { return "star of game " + std::to_string(game); }

  // Both files are written under the same number g, which is the only link between a game and its
  // companion. The file objects end with the method, before the caller loads the schedule.
  void WriteGames(const std::vector<GameRow>& games) {
    ScheduleGameFile sked(*w, RecordFile::Mode::ReadWrite);
    ScheduleExtraFile sked2(*w, RecordFile::Mode::ReadWrite);
    long g = 0;
    for (const GameRow& row : games) {
      ++g;
      ScheduleGameRecord rec{};
      rec.Status = row.Status;
      rec.Week = row.Week;
      rec.HomeTeam = row.Home;
      rec.VisitorTeam = row.Visitor;
      // The marker separates this layout from the older one, whose records are converted on load.
      rec.FormatMarker = kScheduleFormatMarker;
      sked.Write(g, rec);
      // A companion takes 10000 bytes, so it is kept on the heap and not on the stack.
      auto companion = std::make_unique<ScheduleExtraRecord>();
      // A companion prepared here survives a load, while one without its marker starts blank and
      // would lose the two lines set below.
      InitScheduleExtraRecord(*companion);
      // The text names the number at writing time. After a save has moved game 2 to record 1, its
      // companion still says "star of game 2".
      companion->StarLine = StarOf(g);
      companion->ScoringLines[1] = "scoring of game " + std::to_string(g);
      sked2.Write(g, *companion);
    }
  }

  // The saved file, game by game: week, home team and the star line of its companion.
  struct Saved {
    int Week;
    int Home;
    std::string Star;
    bool operator==(const Saved&) const = default;
  };
  // SKED alone sets how many records are read. Each companion is fetched by its game's number, so
  // a SKED2 in another order gives wrong stars instead of passing unseen.
  std::vector<Saved> SavedGames() const {
    const ScheduleGameFile sked(*w, RecordFile::Mode::Read);
    const ScheduleExtraFile sked2(*w, RecordFile::Mode::Read);
    std::vector<Saved> out;
    auto companion = std::make_unique<ScheduleExtraRecord>();
    for (long g = 1; g <= sked.RecordCount(); ++g) {
      ScheduleGameRecord rec;
      sked.Read(g, rec);
      sked2.Read(g, *companion);
      out.push_back({rec.Week, rec.HomeTeam, companion->StarLine.Get()});
    }
    return out;
  }

  test::LeagueWorld w;
};

// The count of games from the file's length; a file whose last record is cut (no writer leaves
// one shorter than the 342 bytes a game uses) is read so, and told as damaged.
TEST(ScheduleLength, TheGameCountComesFromTheFileLengthWithAQuarterRecordCountingAsAGame) {
  struct Case {
    std::size_t ExtraBytes;
    long Games;
  };
  // The file is ten records of 350 bytes plus the extra, and a quarter record is 87.5 bytes. So 80
  // extra bytes leave 10 games, while 100 and 342 make 11.
  for (const Case c : {Case{0, 10}, Case{80, 10}, Case{100, 11}, Case{342, 11}}) {
    test::LeagueWorld w;
    std::vector<std::uint8_t> bytes(3500 + c.ExtraBytes, 0);
    // Marking the first record, low byte first, is enough for the whole file to be read as
    // 350-byte records. The other records stay zero.
    bytes[11] = kScheduleFormatMarker & 0xFF;
    bytes[12] = kScheduleFormatMarker >> 8;
    ReplaceFile(w->program.LeagueFolder + "SKED", bytes);
    LoadSchedule(*w);
    EXPECT_EQ(w->league.SkedGameCount, c.Games) << c.ExtraBytes;
    EXPECT_EQ(w->league.SkedGameTotal, c.Games) << c.ExtraBytes;
    // The test writes no SKED2, yet the last game counted must still have a marked companion in
    // memory, also when its own record was cut.
    EXPECT_EQ(w->league.ScheduleCompanions[c.Games].CompanionMarker, kScheduleCompanionMarker) << c.ExtraBytes;
    EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
    // The message depends on the cut, not on the count: 80 extra bytes (dropped) and 100 (counted)
    // both give one, while 342 gives none.
    const bool cut = c.ExtraBytes != 0 && c.ExtraBytes < 342;
    EXPECT_EQ(w->services.HeadlessPrompter.Shown().size(), cut ? 1u : 0u) << c.ExtraBytes;
  }
}

TEST_F(ScheduleTest, AnOlderLayoutIsConvertedToFullRecordsAndLoaded) {
  {
    // The enclosing block ends this file object before LoadSchedule rewrites SKED in the longer
    // layout.
    OldScheduleFile old(*w, RecordFile::Mode::ReadWrite);
    for (long g = 1; g <= 30; ++g) {
      OldScheduleRecord rec{};
      rec.Status = g <= 10 ? "P" : "U";
      // Four games a week: games 1 to 4 fall in week 1 and game 30 in week 8, since 33 / 4 is 8.
      rec.Week = static_cast<int>((g + 3) / 4);
      // Home and visitor are three slots apart, so they never meet: game 1 has teams 2 and 5, game
      // 8 has 1 and 4. Both stay within 1..8, so the load has no reason to mark a game "E".
      rec.HomeTeam = static_cast<int>(g % 8 + 1);
      rec.HomeCoach = "H";
      rec.VisitorTeam = static_cast<int>((g + 3) % 8 + 1);
      rec.VisitorCoach = "C";
      rec.ScoreText = g <= 10 ? "21-14" : "";
      rec.Unread11[0] = 'X';
      old.Write(g, rec);
    }
  }
  LoadSchedule(*w);

  // The conversion is written back to disk, not just made in memory: 30 records of 350 bytes are
  // 10500.
  EXPECT_EQ(FileLengthOrZero(Path("SKED")), 30u * 350u);
  ASSERT_EQ(w->league.SkedGameCount, 30);
  const ScheduleGameFile sked(*w, RecordFile::Mode::Read);
  for (long g = 1; g <= 30; ++g) {
    // The marker is checked on the file, where the next load will look for it, and the other
    // fields in the table filled by the load.
    ScheduleGameRecord onDisk;
    sked.Read(g, onDisk);
    const ScheduleGameRecord& rec = w->league.Schedule[g];
    EXPECT_EQ(onDisk.FormatMarker, kScheduleFormatMarker) << g;
    EXPECT_EQ(rec.Status.Get(), g <= 10 ? "P" : "U") << g;
    EXPECT_EQ(rec.Week, (g + 3) / 4) << g;
    EXPECT_EQ(rec.HomeTeam, g % 8 + 1) << g;
    EXPECT_EQ(rec.HomeCoach.Get(), "H") << g;
    EXPECT_EQ(rec.VisitorTeam, (g + 3) % 8 + 1) << g;
    EXPECT_EQ(rec.VisitorCoach.Get(), "C") << g;
    EXPECT_EQ(rec.ScoreText.Get(), g <= 10 ? "21-14" : "") << g;
    // The old records were given no notes or box score number. After conversion the notes must be
    // 40 spaces, not zero bytes, and the number 0.
    for (const auto& note : rec.GameNotes) EXPECT_EQ(note.Raw(), std::string(40, ' ')) << g;
    EXPECT_EQ(rec.BoxScoreNumber, 0) << g;
  }
}

// A file the tables cannot hold is reported, left byte for byte, and never saved over.
TEST_F(ScheduleTest, AScheduleTooLargeToReadIsReportedAndKept) {
  struct Case {
    const char* Name;
    std::size_t RecordLength;
    long Records;
    bool Marked;
  };
  // Each case is a single game over its limit, so it meets the first size that has to be refused.
  const Case cases[] = {
      {"older layout over 2000 games", 15, kOldScheduleMaxGames + 1, false},
      {"more games than the tables hold", 350, League::MaxScheduleGames + 1, true},
  };
  for (const Case& c : cases) {
    // A new world for each case keeps the messages of one case out of the count made for the next.
    test::LeagueWorld fresh;
    World& lw = *fresh;
    lw.league.CityNames[1] = "City1";
    lw.league.CityNames[2] = "City2";
    std::vector<std::uint8_t> bytes(c.RecordLength * static_cast<std::size_t>(c.Records));
    // The bytes run 1, 8, 15 and so on, repeating after 256, so a rewritten or shifted stretch of
    // the file would show in the comparison.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    if (c.Marked) {
      // This has to follow the fill, which left 78 and 85 in these two bytes. The unmarked case
      // keeps those and is taken for the older layout.
      bytes[11] = kScheduleFormatMarker & 0xFF;
      bytes[12] = kScheduleFormatMarker >> 8;
    }
    const std::string sked = lw.program.LeagueFolder + "SKED";
    ReplaceFile(sked, bytes);
    lw.league.SkedGameCount = 3;  // what an earlier league left

    LoadSchedule(lw);
    EXPECT_EQ(lw.league.SkedGameCount, 0) << c.Name;
    EXPECT_EQ(lw.league.SkedGameTotal, 0) << c.Name;

    // A valid game is put in the tables so that the save has something to write. With an empty
    // schedule an untouched file would prove less.
    lw.league.Schedule[1].Status = "U";
    lw.league.Schedule[1].Week = 1;
    lw.league.Schedule[1].HomeTeam = 1;
    lw.league.Schedule[1].VisitorTeam = 2;
    lw.league.SkedGameCount = 1;
    SaveSchedule(lw);

    EXPECT_EQ(ReadWholeFile(sked), bytes) << c.Name;
    EXPECT_FALSE(FileExists(lw.program.LeagueFolder + "SKED2")) << c.Name;
    const auto& shown = lw.services.HeadlessPrompter.Shown();
    // One message comes from the load and one from the save. The assertion also guards the two
    // indexed reads below.
    ASSERT_EQ(shown.size(), 2u) << c.Name;
    EXPECT_EQ(shown[0].Title, kScheduleTooLargeTitle) << c.Name;
    EXPECT_EQ(shown[1].Title, kScheduleKeptTitle) << c.Name;
    EXPECT_EQ(lw.program.CurrentFolder, lw.program.ProgramFolder) << c.Name;
  }
}

TEST_F(ScheduleTest, SavingOrdersGamesByWeekAndKeepsEachCompanionBesideItsGame) {
  // Sorted by week, the table order 1..5 becomes 2, 4, 3, 1, 5. Games of one week keep their table
  // order: 2 before 4 and 1 before 5. Statuses "U", "P" and "N" all reach the file.
  WriteGames({{"U", 3, 1, 2}, {"P", 1, 3, 4}, {"N", 2, 5, 6}, {"U", 1, 7, 8}, {"P", 3, 2, 1}});
  LoadSchedule(*w);
  SaveSchedule(*w);

  const std::vector<Saved> expected = {
      {1, 3, StarOf(2)}, {1, 7, StarOf(4)}, {2, 5, StarOf(3)}, {3, 1, StarOf(1)}, {3, 2, StarOf(5)}};
  EXPECT_EQ(SavedGames(), expected);
  // The tables keep their order until the schedule is loaded again.
  EXPECT_EQ(w->league.Schedule[1].Week, 3);
  LoadSchedule(*w);
  EXPECT_EQ(w->league.Schedule[1].Week, 1);
  // Record 1 is now the game first written second, and its scoring lines have moved with it, not
  // only its star line.
  EXPECT_EQ(w->league.ScheduleCompanions[1].ScoringLines[1].Get(), "scoring of game 2");
  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
}

// Games of deleted teams, empty slots, unknown statuses and weeks outside 1..50 leave the
// files, which end after the last game kept.
TEST_F(ScheduleTest, OnlyGamesOfLeagueTeamsInWeeksOneToFiftyAreSaved) {
  // Only games 1 and 3 stay. Games 2, 4, 6 and 8 involve team 4, game 5 is in week 0, game 6 also
  // in week 51, game 7 has an unknown status, and game 9 visits slot 6.
  WriteGames({{"U", 1, 1, 2}, {"U", 1, 3, 4}, {"U", 2, 1, 3}, {"P", 2, 2, 4}, {"U", 0, 1, 2},
              {"U", 51, 3, 4}, {"X", 3, 1, 2}, {"U", 3, 3, 4}, {"U", 4, 1, 6}});
  // Taken while SKED2 still holds nine companions, to show below that the save really shortened
  // the file.
  const std::uint64_t longerSked2 = FileLengthOrZero(Path("SKED2"));
  LoadSchedule(*w);
  League& l = w->league;
  // Team 4 is deleted: its games are marked, as the season code does.
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    if (l.Schedule[g].HomeTeam == 4 || l.Schedule[g].VisitorTeam == 4) l.Schedule[g].Status = "D";
  }
  // The city goes after the load, so it is the save that has to notice the empty slot. It marks
  // game 9 "E" in the table as well as leaving it out of the file.
  w->league.CityNames[6] = "";  // and slot 6 left empty
  SaveSchedule(*w);

  EXPECT_EQ(l.Schedule[9].Status.Get(), "E");
  const std::vector<Saved> expected = {{1, 1, StarOf(1)}, {2, 1, StarOf(3)}};
  EXPECT_EQ(SavedGames(), expected);
  EXPECT_EQ(FileLengthOrZero(Path("SKED")), 2u * 350u);
  EXPECT_EQ(FileLengthOrZero(Path("SKED2")), 2u * 10000u);
  EXPECT_LT(FileLengthOrZero(Path("SKED2")), longerSked2);

  LoadSchedule(*w);
  ASSERT_EQ(l.SkedGameCount, 2);
  // Game 3 is now record 2, and its companion must have closed up with it instead of staying in
  // third place.
  EXPECT_EQ(l.ScheduleCompanions[2].StarLine.Get(), StarOf(3));
  EXPECT_EQ(l.ScheduleCompanions[2].ScoringLines[1].Get(), "scoring of game 3");
}

TEST_F(ScheduleTest, AGameOfAnEmptyOrUnknownSlotIsMarkedEmptyOnLoad) {
  // A name of spaces counts as an empty slot, just like an empty one.
  w->league.CityNames[2] = "  ";
  // Game 1 visits the blank slot 2, game 2 has visitor 0 and game 3 has home team 200. Only game 4
  // has two real teams and keeps its "P".
  WriteGames({{"U", 1, 1, 2}, {"U", 1, 3, 0}, {"U", 1, 200, 3}, {"P", 1, 3, 4}});
  LoadSchedule(*w);
  const char* expected[] = {"E", "E", "E", "P"};
  for (long g = 1; g <= 4; ++g) EXPECT_EQ(w->league.Schedule[g].Status.Get(), expected[g - 1]) << g;
  SaveSchedule(*w);
  EXPECT_EQ(SavedGames(), (std::vector<Saved>{{1, 3, StarOf(4)}}));
}

TEST_F(ScheduleTest, ACompanionWithoutItsMarkerStartsBlankAndAMarkedOneIsKept) {
  WriteGames({{"U", 1, 1, 2}, {"P", 1, 3, 4}});
  auto unmarked = std::make_unique<ScheduleExtraRecord>();
  // Filling the whole record with 'Q' means that any field the load failed to blank would hold
  // visible text. The cast to void* tells the compiler that overwriting the object's bytes is
  // intended.
  std::memset(static_cast<void*>(unmarked.get()), 'Q', sizeof(ScheduleExtraRecord));
  unmarked->CompanionMarker = 0;
  // This replaces the good companion that WriteGames gave game 1. Game 2 keeps its own as the
  // counterpart.
  WriteScheduleExtraRecord(*w, 1, *unmarked);
  LoadSchedule(*w);

  const ScheduleExtraRecord& first = w->league.ScheduleCompanions[1];
  EXPECT_EQ(first.CompanionMarker, kScheduleCompanionMarker);
  EXPECT_TRUE(first.StarLine.IsBlank());
  EXPECT_EQ(first.ScoringLineCount, 0);
  // This is the record's last line, so the blanking has to reach the end of the record.
  EXPECT_TRUE(first.StatisticsLine(2, 10).IsBlank());
  EXPECT_EQ(w->league.ScheduleCompanions[2].StarLine.Get(), StarOf(2));
}

// A save that finds a file already holding what it would write leaves that file alone (same
// file on disk), and replaces a file when any byte differs, the last game's companion too.
TEST_F(ScheduleTest, ASaveReplacesExactlyTheFilesItChanges) {
  struct Case {
    const char* Name;
    void (*Change)(League&);
    bool SkedReplaced;
    bool Sked2Replaced;
  };
  // Each change touches one file's data only, so the other file must keep its inode. The marker 98
  // is written as it stands: the save does not repair it, and the comparison below expects it on
  // disk.
  const Case cases[] = {
      {"nothing changed", [](League&) {}, false, false},
      {"a game's status", [](League& l) { l.Schedule[2].Status = "P"; }, true, false},
      {"the last companion's last line",
       [](League& l) { l.ScheduleCompanions[15].StatisticsLine(2, 10) = "x"; }, false, true},
      {"the first companion's marker", [](League& l) { l.ScheduleCompanions[1].CompanionMarker = 98; }, false, true},
  };
  for (const Case& c : cases) {
    std::vector<GameRow> games;
    // Weeks rise with the game number, so sorting moves nothing and record g stays game g, which
    // the loop at the end relies on.
    for (int g = 1; g <= 15; ++g) games.push_back({"U", g, 1 + g % 8, 1 + (g + 1) % 8});
    WriteGames(games);
    LoadSchedule(*w);
    SaveSchedule(*w);  // the files as this save writes them
    const auto inode = [&](const char* name) { return FileInode(Path(name)); };
    // Read after the first save, so that a difference found later can come only from the second
    // one.
    const auto skedBefore = inode("SKED");
    const auto sked2Before = inode("SKED2");
    c.Change(w->league);
    SaveSchedule(*w);
    EXPECT_EQ(inode("SKED") != skedBefore, c.SkedReplaced) << c.Name;
    EXPECT_EQ(inode("SKED2") != sked2Before, c.Sked2Replaced) << c.Name;

    auto companion = std::make_unique<ScheduleExtraRecord>();
    for (long g = 1; g <= 15; ++g) {
      ReadScheduleExtraRecord(*w, g, *companion);
      // The whole record is compared, so a change in any of its bytes that missed the file is
      // caught.
      EXPECT_EQ(std::memcmp(companion.get(), &w->league.ScheduleCompanions[g], sizeof(ScheduleExtraRecord)), 0)
          << c.Name << ", game " << g;
      EXPECT_EQ(ReadScheduleGameRecord(*w, g).Status.Get(), w->league.Schedule[g].Status.Get()) << c.Name;
    }
  }
}

// When the second file cannot be replaced, the first is put back, so no game is parted from
// its companion.
TEST_F(ScheduleTest, AFailedSaveLeavesBothFilesAsTheyWere) {
  // The weeks are out of order, so the save has to write a different SKED. Finding the old bytes
  // afterwards then shows it was put back.
  WriteGames({{"U", 2, 1, 2}, {"U", 1, 3, 4}});
  LoadSchedule(*w);
  const auto skedBefore = ReadWholeFile(Path("SKED"));
  std::filesystem::remove(Path("SKED2"));
  // A folder with something in it cannot be replaced by renaming a file over it, so the save fails
  // at its second file.
  std::filesystem::create_directories(Path("SKED2") + "/blocked");

  EXPECT_THROW(SaveSchedule(*w), IoError);
  EXPECT_EQ(ReadWholeFile(Path("SKED")), skedBefore);
  // The current folder is restored on the way out through the exception too.
  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
}

// The save knows what SKED2 holds after the program's own writes of it (its own replace, the
// game's end writing a companion in place through the journal's commit) and compares only the
// records that moved since. Whatever that knowledge cannot tell, the save finds on the file,
// and leaves it holding exactly the companions in memory.
TEST_F(ScheduleTest, WhatTheSaveKnowsOfTheCompanionsFileIsNotTrustedPastAChange) {
  // Rewrites one record with plain system calls, so the program has no note of it and the length
  // stays the same. Game 7 lies at offset 60000. A failed assertion leaves only this lambda, not
  // the test.
  const auto writeOutside = [](const std::string& path, long game, const char* star) {
    auto rec = std::make_unique<ScheduleExtraRecord>();
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    const auto offset = static_cast<off_t>(game - 1) * static_cast<off_t>(sizeof(ScheduleExtraRecord));
    ASSERT_EQ(::pread(fd, rec.get(), sizeof(ScheduleExtraRecord), offset), static_cast<ssize_t>(sizeof(ScheduleExtraRecord)));
    rec->StarLine = star;
    ASSERT_EQ(::pwrite(fd, rec.get(), sizeof(ScheduleExtraRecord), offset), static_cast<ssize_t>(sizeof(ScheduleExtraRecord)));
    ::close(fd);
  };
  // std::function is needed here because some changes capture writeOutside, which a plain function
  // pointer cannot do.
  struct Case {
    const char* Name;
    std::function<void(World&, const std::string& sked2)> Change;
  };
  const Case cases[] = {
      {"nothing changed", [](World&, const std::string&) {}},
      {"rewritten in place from outside, the same length, its times set back",
       [&](World&, const std::string& sked2) {
         // The times are read before the write and put back after it, so length and modification
         // time give nothing away. The status change time still moves, as utimensat cannot set it.
         struct stat st {};
         ASSERT_EQ(::stat(sked2.c_str(), &st), 0);
         writeOutside(sked2, 7, "from outside");
         const timespec times[2] = {st.st_atim, st.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, sked2.c_str(), times, 0), 0);
       }},
      {"replaced from outside by a file of the same length",
       [&](World&, const std::string& sked2) {
         // The edit is made on a copy that is then renamed into place, giving a new inode with an
         // unchanged length.
         std::filesystem::copy_file(sked2, sked2 + ".new");
         writeOutside(sked2 + ".new", 7, "from outside");
         std::filesystem::rename(sked2 + ".new", sked2);
       }},
      {"a companion written through a journal rolled back",
       [](World& t, const std::string&) {
         // The journal ends without a commit, so the file returns to the old companion while
         // memory keeps the new text. The save has to write record 9 again.
         WriteJournal journal(t.program.LeagueFolder);
         t.league.ScheduleCompanions[9].StarLine = "rolled back";
         WriteScheduleCompanion(t, 9);
       }},
      {"a group's journal rolled back after a game's end inside it",
       [](World& t, const std::string&) {
         // The inner journal commits and reports its write, but the group around it never does and
         // takes the write back. What the inner commit reported must not outlive that.
         WriteJournal group(t.program.LeagueFolder);
         WriteJournal journal(t.program.LeagueFolder);
         t.league.ScheduleCompanions[9].StarLine = "rolled back";
         WriteScheduleCompanion(t, 9);
         const ScheduleCompanionsCommit carry(t);
         journal.Commit();
         carry.Committed(t);
       }},
      {"the file changed from outside under a journal's writes before their commit",
       [&](World& t, const std::string& sked2) {
         WriteJournal journal(t.program.LeagueFolder);
         t.league.ScheduleCompanions[9].StarLine = "committed";
         WriteScheduleCompanion(t, 9);
         // The outside write falls between the journal's write and its commit. The commit must not
         // lead the save to take record 2 for what the program last wrote.
         writeOutside(sked2, 2, "from outside");
         const ScheduleCompanionsCommit carry(t);
         journal.Commit();
         carry.Committed(t);
       }},
      {"a companion changed in memory and not written",
       [](World& t, const std::string&) { t.league.ScheduleCompanions[11].StarLine = "in memory"; }},
      {"a game moved to another week", [](World& t, const std::string&) { t.league.Schedule[4].Week = 20; }},
  };
  for (const Case& c : cases) {
    std::vector<GameRow> games;
    for (int g = 1; g <= 15; ++g) games.push_back({"U", g, 1 + g % 8, 1 + (g + 1) % 8});
    WriteGames(games);
    LoadSchedule(*w);
    const std::string sked2 = Path("SKED2");
    // The program's own writes: the save's replace, a game's end, then a game's end inside
    // the journal of a group of games, as the season's autoplay has them.
    w->league.ScheduleCompanions[3].StarLine = "saved";
    SaveSchedule(*w);
    // The order counts: write under the journal, make the carry while the journal is still open,
    // commit, and only then call Committed.
    const auto gameEnd = [&](long game) {
      WriteJournal journal(w->program.LeagueFolder);
      w->league.ScheduleCompanions[game].StarLine = "the game's end";
      WriteScheduleCompanion(*w, game);
      const ScheduleCompanionsCommit carry(*w);
      journal.Commit();
      carry.Committed(*w);
    };
    gameEnd(5);
    {
      // A game's end and a whole save both run inside one group, so the knowledge must pass
      // through nested commits before the group reports its own.
      WriteJournal group(w->program.LeagueFolder);
      gameEnd(6);
      SaveSchedule(*w);
      const ScheduleCompanionsCommit carry(*w);
      group.Commit();
      carry.Committed(*w);
    }
    const ScheduleCompanionsOnDisk& known = w->league.ScheduleCompanionsKnown;
    // Without this the test could pass for the wrong reason: a save that knew nothing would
    // compare the whole file and find every change anyway.
    ASSERT_TRUE(known.Known && known.Stamp.StillHolds(StampOf(sked2))) << c.Name;
    const std::uint64_t inodeBefore = FileInode(sked2);

    c.Change(*w, sked2);
    SaveSchedule(*w);

    // Only this case fixes the inode. The others are judged by the file's contents, whichever way
    // the save got there.
    if (std::string_view(c.Name) == "nothing changed") {
      EXPECT_EQ(FileInode(sked2), inodeBefore);
    }
    // The order of games expected on file. Game 4 normally sits at index 3, but once moved to week
    // 20 it comes after game 15 of week 15.
    std::vector<long> order;
    for (long g = 1; g <= 15; ++g)
      if (g != 4) order.push_back(g);
    if (w->league.Schedule[4].Week == 20) order.push_back(4);
    else order.insert(order.begin() + 3, 4);
    const std::vector<std::uint8_t> bytes = ReadWholeFile(sked2);
    // The exact length rules out leftover records after the fifteenth, which the loop below would
    // not see.
    ASSERT_EQ(bytes.size(), 15 * sizeof(ScheduleExtraRecord)) << c.Name;
    for (std::size_t k = 0; k < order.size(); ++k)
      EXPECT_EQ(std::memcmp(bytes.data() + k * sizeof(ScheduleExtraRecord), &w->league.ScheduleCompanions[order[k]],
                            sizeof(ScheduleExtraRecord)),
                0)
          << c.Name << ", record " << k + 1;
  }
}

}  // namespace
}  // namespace tf
