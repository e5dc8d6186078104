/*
 * Tests the files that keep a league's draft log, its round texts and its address book. The tests
 * build 30000-byte images with single bytes set at known offsets, load them and look at the
 * fields, or save the fields and look at the bytes, so the file layout is pinned from both sides.
 * Values outside their range are corrected on load, and bytes that belong to no field have to
 * survive a save. Loads and saves find their folder through LeagueFolder and leave CurrentFolder
 * at the program folder.
 */
#include "data/DraftLog.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "data/Setup.h"

namespace tf {
namespace {

using test::TestWorld;

class DraftLogTest : public ::testing::Test {
 protected:
  void SetUp() override { t->program.LeagueFolder = league; }
  std::string LogFile() const { return league + kDraftLogFileName; }
  std::string TextFile() const { return league + kDraftLogTextFileName; }
  TestWorld t;
  std::string league = t.tmp.Sub("leagues/1985");
};

TEST_F(DraftLogTest, MissingMarkerClearsTheFilterAndByte5Once) {
  struct Case {
    int Marker;
    int Filter, Byte5, Byte6;  // after the load
  };
  // The value 99 at byte 19399 marks a log that is already upgraded. With 5 or 0 there, the filter
  // goes from 20 to 0 and byte 5 from 5 to 0, while byte 6 keeps its 6.
  for (const auto& c : std::vector<Case>{{5, 0, 0, 6}, {0, 0, 0, 6}, {99, 20, 5, 6}}) {
    SCOPED_TRACE(c.Marker);
    std::vector<std::uint8_t> image(30000, 0);
    image[0] = 20;
    image[5] = 5;
    image[6] = 6;
    image[19399] = static_cast<std::uint8_t>(c.Marker);
    ReplaceFile(LogFile(), image);
    LoadDraftLog(*t);
    const auto& log = t->league.DraftLogState;
    EXPECT_EQ(log.PositionFilter, c.Filter);
    EXPECT_EQ(log.DraftSetting5, c.Byte5);
    EXPECT_EQ(log.DraftSetting6, c.Byte6);
    EXPECT_EQ(log.DraftLogMarker, 99);
    EXPECT_EQ(t->program.CurrentFolder, t.program);
    EXPECT_EQ(FileLengthOrZero(LogFile()), 30000u);  // the upgrade is in memory until a save
  }
}

TEST_F(DraftLogTest, SaveAndLoadRoundTripAndKeepTheUnusedBytes) {
  std::vector<std::uint8_t> oldLog(30000, 0);
  oldLog[25000] = 0x5A;
  ReplaceFile(LogFile(), oldLog);
  auto& log = t->league.DraftLogState;
  log.DraftRounds = 7;
  log.PickTeams[192][50] = 12;
  log.PickDone[1][1] = 1;
  log.GeneralManagerKinds[192] = 1;
  // Without this value the load below would take the log for an old one and change it, and the
  // comparison of the whole state could fail.
  log.DraftLogMarker = 99;
  t->league.DraftRoundTexts[1].PickTexts[3] = "Chicago: Smith QB";
  t->league.DraftRoundTexts[100].RoundText = "last";
  SaveDraftLog(*t);
  EXPECT_EQ(t->program.CurrentFolder, t.program);

  const auto bytes = ReadWholeFile(LogFile());
  ASSERT_EQ(bytes.size(), 30000u);
  // The table starts at byte 7 and its second subscript runs fastest: 7 + 191 * 50 + 49 = 9606.
  EXPECT_EQ(bytes[9606], 12);  // the pick of team 192 in round 50
  EXPECT_EQ(bytes[19398], 1);
  EXPECT_EQ(bytes[25000], 0x5A);
  // 100 records of 5000 bytes; DraftRoundTexts[100], set above, fills the last one.
  EXPECT_EQ(FileLengthOrZero(TextFile()), 100u * 5000);

  TestWorld other;
  other->program.LeagueFolder = league;
  LoadDraftLog(*other);
  EXPECT_EQ(std::memcmp(&other->league.DraftLogState, &log, sizeof log), 0);
  EXPECT_EQ(other->league.DraftRoundTexts[1].PickTexts[3].Get(), "Chicago: Smith QB");
  EXPECT_EQ(other->league.DraftRoundTexts[100].RoundText.Get(), "last");
}

TEST_F(DraftLogTest, RoundsAndTeamsBeyondTheDraftAreClearedOnLoad) {
  std::vector<std::uint8_t> image(30000, 0);
  image[2] = 60;                // rounds
  image[7] = 193;               // team of pick 1, round 1
  image[8] = 192;               // team of pick 1, round 2: a real team
  // Marked as upgraded, so that the corrections seen here come from the range checks alone.
  image[19399] = 99;
  ReplaceFile(LogFile(), image);
  LoadDraftLog(*t);
  const auto& log = t->league.DraftLogState;
  EXPECT_EQ(log.DraftRounds, 50);
  EXPECT_EQ(log.PickTeams[1][1], 0);
  EXPECT_EQ(log.PickTeams[1][2], 192);
}

TEST_F(DraftLogTest, MissingFilesReadAsANewDraft) {
  // A value left from before, to show that a missing file resets the state in memory and does not
  // just leave it as it was.
  t->league.DraftLogState.DraftRounds = 9;
  LoadDraftLog(*t);
  EXPECT_EQ(t->league.DraftLogState.DraftRounds, 0);
  EXPECT_EQ(t->league.DraftLogState.DraftLogMarker, 99);
  EXPECT_TRUE(ListFolder(league).empty());
}

TEST_F(DraftLogTest, AddressBookRoundTripsBothEntriesInRecordOne) {
  std::vector<std::uint8_t> old(30000, 0);
  // Two entries of 8559 bytes end at 17118, so this byte lies behind both and must still be there
  // after the save.
  old[20000] = 0x77;
  ReplaceFile(league + kAddressBookFileName, old);
  auto& book = t->league.AddressBook[1];
  book.MemberInUse[2] = 1;
  book.MemberNames[2] = "Noname";
  book.MemberEmails[2] = "coach@league.example";
  book.LeagueStatistician = 2;
  book.LeagueName = "Sunday League";
  t->league.AddressBook[0].LeagueName = "entry zero";
  SaveAddressBook(*t);
  EXPECT_EQ(t->program.CurrentFolder, t.program);

  const auto bytes = ReadWholeFile(league + kAddressBookFileName);
  ASSERT_EQ(bytes.size(), 30000u);
  // Entry 1 follows entry 0 in the same record, so its name is found 8559 bytes further on; the
  // name's 13 characters end before 7257.
  EXPECT_EQ(std::string(bytes.begin() + 8559 + 7244, bytes.begin() + 8559 + 7257), "Sunday League");
  EXPECT_EQ(std::string(bytes.begin() + 7244, bytes.begin() + 7254), "entry zero");
  EXPECT_EQ(bytes[8559 + 7242], 2);
  EXPECT_EQ(bytes[20000], 0x77);

  TestWorld other;
  other->program.LeagueFolder = league;
  LoadAddressBook(*other);
  EXPECT_EQ(other->program.LeagueFolder, league);
  EXPECT_EQ(other->program.CurrentFolder, other.program);
  EXPECT_EQ(std::memcmp(&other->league.AddressBook, &t->league.AddressBook, sizeof t->league.AddressBook), 0);
}

TEST_F(DraftLogTest, AStatisticianWhoIsNoMemberIsCleared) {
  std::vector<std::uint8_t> image(30000, 0);
  // 51 is no member number, and keeping it would leave a statistician who points past the members.
  image[8559 + 7242] = 51;
  ReplaceFile(league + kAddressBookFileName, image);
  LoadAddressBook(*t);
  EXPECT_EQ(t->league.AddressBook[1].LeagueStatistician, 0);
}

TEST_F(DraftLogTest, ADeletedLeagueFolderFallsBackToTheProgramFolderAndIsRemembered) {
  t->league.AddressBook[1].LeagueName = "kept";
  std::filesystem::remove_all(league);
  LoadAddressBook(*t);
  EXPECT_EQ(t->program.LeagueFolder, t.program);
  EXPECT_EQ(t->program.BBsetup.LastLeagueFolder.Get(), t.program);
  EXPECT_EQ(t->program.CurrentFolder, t.program);
  EXPECT_EQ(t->league.AddressBook[1].LeagueName.Get(), "kept");  // nothing was read
  // Read from the setup file itself, since the field in memory alone would not prove that the new
  // folder was saved.
  RecordFile setup(t.program + SetupFileName(*t), kSetupRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(setup.Read<SetupRecord>(1).LastLeagueFolder.Get(), t.program);
}

TEST_F(DraftLogTest, AnUnusableLeagueFolderBecomesTheCurrentFolder) {
  // The fallback has to be read before the load sets CurrentFolder back to the program folder, or
  // the league folder would become the program folder too.
  const std::string current = t.tmp.Sub("current");
  t->program.CurrentFolder = current;
  t->program.LeagueFolder = " /a ";
  LoadAddressBook(*t);
  EXPECT_EQ(t->program.LeagueFolder, current);
  EXPECT_EQ(t->program.CurrentFolder, t.program);
}

}  // namespace
}  // namespace tf
