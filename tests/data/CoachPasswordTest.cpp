/*
 * Tests how a coach's password is set, checked and stored. The first four tests work on a
 * CoachRecord in memory, where a password is held as salt and hash while the old clear-text field
 * stays blank. The fixture tests then go through the coach file: a record in the old clear form is
 * loaded, converted, written and read back, and the raw bytes are searched for the clear text.
 * Conversion on load and hashing on write both have to hold, since a clear password can enter a
 * record either way.
 */
#include "data/CoachPassword.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "data/TeamFiles.h"
#include "data/TeamLoadSteps.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST(CoachPassword, ANewRecordHasNone) {
  const CoachRecord rec{};
  EXPECT_FALSE(CoachPasswordIsSet(rec));
  EXPECT_TRUE(CheckCoachPassword(rec, "  "));  // as the lock always was: blank matches blank
  EXPECT_FALSE(CheckCoachPassword(rec, "anything"));
}

TEST(CoachPassword, TheCheckTrimsBlanksAndKeepsLetterCase) {
  CoachRecord rec{};
  SetCoachPassword(rec, "  Blue42 ");
  EXPECT_TRUE(CoachPasswordIsSet(rec));
  EXPECT_TRUE(rec.CoachPassword.IsBlank());
  struct Case {
    const char* Entered;
    bool Accepted;
  } const cases[] = {{"Blue42", true}, {"   Blue42   ", true}, {"blue42", false}, {"Blue4", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(CheckCoachPassword(rec, c.Entered), c.Accepted) << '"' << c.Entered << '"';
}

TEST(CoachPassword, AStoredPasswordIsItsFirstTwelveCharacters) {
  CoachRecord rec{};
  SetCoachPassword(rec, "abcdefghijklmno");
  EXPECT_TRUE(CheckCoachPassword(rec, "abcdefghijkl"));
  // Setting cuts the password to twelve characters, but the entered text is not cut: the full 15
  // letters are refused although they are what was set.
  EXPECT_FALSE(CheckCoachPassword(rec, "abcdefghijklmno"));
  SetCoachPassword(rec, "abcdefghijk lmno");  // cut after a blank, which the field drops
  EXPECT_TRUE(CheckCoachPassword(rec, "abcdefghijk"));
}

TEST(CoachPassword, ABlankPasswordRemovesItAndEachSettingDrawsANewSalt) {
  CoachRecord a{};
  CoachRecord b{};
  SetCoachPassword(a, "same");
  SetCoachPassword(b, "same");
  // Equal passwords must not leave equal bytes: a new salt for each setting makes the two hashes
  // differ as well.
  EXPECT_NE(std::memcmp(&a.PasswordSalt, &b.PasswordSalt, sizeof a.PasswordSalt), 0);
  EXPECT_NE(std::memcmp(&a.PasswordHash, &b.PasswordHash, sizeof a.PasswordHash), 0);
  EXPECT_TRUE(CheckCoachPassword(b, "same"));
  a.CoachPasswordOn = 1;
  SetCoachPassword(a, "   ");
  EXPECT_FALSE(CoachPasswordIsSet(a));
  EXPECT_EQ(a.CoachPasswordOn, 1);  // the switch is the caller's
}

class CoachPasswordFileTest : public ::testing::Test {
 protected:
  // Side 1 plays team 4, so LoadCoachAndGamePlan reads coach record 4, the one WriteOldCoachFile
  // fills.
  CoachPasswordFileTest() {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = 4;
    w_->sides[1].SideTeamNumber = 4;
  }
  std::string CoachesPath() const { return w_->program.LeagueFolder + kCoachesFile.Name; }

  // A coach file of an older version: the password in the clear at its offset.
  void WriteOldCoachFile(const std::string& clear) {
    std::vector<std::uint8_t> bytes(4 * kCoachesFile.RecordLength, 0);
    // Records are numbered from 1, so record 4 starts after three record lengths, and four lengths
    // make the file just long enough to hold it.
    const std::size_t record = 3 * kCoachesFile.RecordLength;
    std::memset(&bytes[record + 973], ' ', 12);
    // The text may have at most 12 characters; a longer one would run past the field into byte
    // 985, the switch.
    std::memcpy(&bytes[record + 973], clear.data(), clear.size());
    bytes[record + 985] = 1;
    bytes[record + 1000] = 0x5A;  // a byte nothing reads, which must survive
    ReplaceFile(CoachesPath(), bytes);
  }

  test::LeagueWorld w_;
};

TEST_F(CoachPasswordFileTest, AClearPasswordIsConvertedOnLoadAndNeverWrittenBack) {
  WriteOldCoachFile("Secret9");
  LoadCoachAndGamePlan(*w_);
  const CoachRecord& rec = w_->league.CoachRecords[4];
  EXPECT_EQ(rec.CoachPassword.Raw(), std::string(12, ' '));
  EXPECT_EQ(rec.CoachPasswordOn, 1);
  EXPECT_TRUE(CoachPasswordIsSet(rec));
  EXPECT_TRUE(CheckCoachPassword(rec, " Secret9"));
  EXPECT_FALSE(CheckCoachPassword(rec, "secret9"));

  WriteCoachRecord(*w_, 4, rec);  // the team's next save
  const auto bytes = ReadWholeFile(CoachesPath());
  EXPECT_FALSE(Contains(bytes, "Secret9"));
  EXPECT_EQ(bytes[3 * kCoachesFile.RecordLength + 1000], 0x5A);
  const CoachRecord back = ReadCoachRecord(*w_, 4);
  EXPECT_TRUE(CheckCoachPassword(back, "Secret9"));
}

TEST_F(CoachPasswordFileTest, ARecordStillInTheClearIsHashedWhenWritten) {
  // The field is assigned directly, without SetCoachPassword, so there is no hash yet and the
  // check has to compare with the clear text.
  CoachRecord rec{};
  rec.CoachPassword = "Plain1";  // e.g. taken whole from an old exchange file
  EXPECT_TRUE(CoachPasswordIsSet(rec));
  EXPECT_TRUE(CheckCoachPassword(rec, "Plain1"));
  EXPECT_FALSE(CheckCoachPassword(rec, "Plain"));
  WriteCoachRecord(*w_, 2, rec);
  EXPECT_FALSE(Contains(ReadWholeFile(CoachesPath()), "Plain1"));
  EXPECT_TRUE(CheckCoachPassword(ReadCoachRecord(*w_, 2), "Plain1"));
}

}  // namespace
}  // namespace tf
