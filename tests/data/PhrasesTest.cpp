/*
 * Checks the table of play-by-play phrases: 200 categories with 20 variants each, stored as 4000
 * records of 30 bytes. Loading falls back to a category's default text when the file is missing or
 * a stored text is too short, and saving writes all the variants out. PhraseTable is indexed by
 * variant and then category, while PhraseRecordNumber takes the category first, so the two are
 * easily swapped.
 */
#include "data/Phrases.h"

#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace tf {
namespace {

using test::TestWorld;

TEST(Phrases, DefaultTextsFitTheirFieldAndKeepTheirNumbers) {
  TestWorld t;
  FillPhraseTable(*t);
  const auto& d = t->narration.DefaultPhrases;
  for (long c = 1; c <= kPhraseCategories; ++c) {
    EXPECT_FALSE(d[c].empty()) << c;
    // A default longer than 30 characters would be cut when saved.
    EXPECT_LE(d[c].size(), kPhraseRecordLength) << c;
  }
  EXPECT_EQ(d[1], "tackled by");
  EXPECT_EQ(d[45], "he tripped on the center!");
  EXPECT_EQ(d[145], "it's really windy on the field");  // exactly 30 characters
  EXPECT_EQ(d[155], "this Is brutal!");
  EXPECT_EQ(d[158], "it'll be close..");
  EXPECT_EQ(d[162], "no gain");
  EXPECT_EQ(d[196], "shoulder seperation");
  EXPECT_EQ(d[200], "torn ACL");
  // Shared texts stay separate categories.
  EXPECT_EQ(d[66], d[11]);
  EXPECT_EQ(d[140], d[49]);
  EXPECT_EQ(d[141], d[48]);
  EXPECT_EQ(d[144], d[10]);
}

// Each category takes 20 records in a row, so the number is (category - 1) * 20 + variant;
// category 2 starts at 21.
TEST(Phrases, RecordNumbersGoCategoryByCategory) {
  EXPECT_EQ(PhraseRecordNumber(1, 1), 1);
  EXPECT_EQ(PhraseRecordNumber(1, 20), 20);
  EXPECT_EQ(PhraseRecordNumber(2, 1), 21);
  EXPECT_EQ(PhraseRecordNumber(200, 20), 4000);
}

class PhraseFileTest : public ::testing::Test {
 protected:
  void SetUp() override { t->program.BBsetup.PbpPhraseFile = "FBpbp.FBp"; }
  std::string File() const { return t.program + "FBpbp.FBp"; }
  void WriteLines(const std::vector<std::pair<long, std::string>>& lines) {
    // The image covers all 4000 records, so a test lists only the lines it cares about and the
    // rest stay blank.
    RecordImageBuilder image(kPhraseRecordLength, 4000);
    for (const auto& [record, text] : lines) {
      Text<30> field;
      field.Set(text);
      image.Put(record, field);
    }
    ReplaceFile(File(), image.Bytes());
  }
  TestWorld t;
};

TEST_F(PhraseFileTest, MissingFileGivesDefaultsEverywhereAndIsNotCreated) {
  LoadPlayDescriptions(*t);
  for (long c : {1L, 100L, 200L})
    for (long v = 1; v <= kPhraseVariants; ++v)
      EXPECT_EQ(t->narration.PhraseTable[v][c], t->narration.DefaultPhrases[c]) << c << "/" << v;
  EXPECT_TRUE(ListFolder(t.program).empty());
}

TEST_F(PhraseFileTest, ShortTextsGiveTheDefaultAndVariantOneIsAlwaysTheDefault) {
  const std::string full30 = "abcdefghijklmnopqrstuvwxyz0123";
  // Texts count from five characters on, measured without the surrounding blanks: "four" gives the
  // default, "  five!  " is kept as "five!". Variant 1 ignores the file even when its text is long
  // enough. In category 162 one phrase is corrected, but only when it is the whole text.
  WriteLines({{PhraseRecordNumber(1, 1), "from the file"},
              {PhraseRecordNumber(1, 2), "ok"},
              {PhraseRecordNumber(1, 3), full30},
              {PhraseRecordNumber(1, 4), "four"},
              {PhraseRecordNumber(1, 5), "  five!  "},
              {PhraseRecordNumber(162, 7), "not a inch"},
              {PhraseRecordNumber(162, 8), "not a inch, not one"}});
  LoadPlayDescriptions(*t);
  const auto& table = t->narration.PhraseTable;
  EXPECT_EQ(table[1][1], "tackled by");
  EXPECT_EQ(table[2][1], "tackled by");
  EXPECT_EQ(table[3][1], full30);
  EXPECT_EQ(table[4][1], "tackled by");
  EXPECT_EQ(table[5][1], "five!");
  EXPECT_EQ(table[7][162], "not an inch");
  EXPECT_EQ(table[8][162], "not a inch, not one");
}

TEST_F(PhraseFileTest, SaveThenLoadKeepsEveryVariant) {
  LoadPlayDescriptions(*t);
  auto& table = t->narration.PhraseTable;
  // This change reaches the file as record 41, yet the next load puts the default back, because
  // variant 1 is not taken from the file.
  table[1][3] = "changed first line";
  table[2][3] = "a new variant";
  // At 44 characters this is cut to the 30 that fit the field, so the comparison at the end has to
  // skip it.
  table[20][200] = "a text that is longer than thirty characters";
  SavePlayDescriptions(*t);
  EXPECT_EQ(FileLengthOrZero(File()), 4000u * 30);
  EXPECT_EQ(ListFolder(t.program), std::vector<std::string>{"FBpbp.FBp"});
  RecordFile f(File(), kPhraseRecordLength, RecordFile::Mode::Read);
  EXPECT_EQ(f.Read<Text<30>>(PhraseRecordNumber(3, 1)).Get(), "changed first line");

  TestWorld other;
  other->program.CurrentFolder = t.program;
  other->program.BBsetup.PbpPhraseFile = "FBpbp.FBp";
  LoadPlayDescriptions(*other);
  const auto& again = other->narration.PhraseTable;
  EXPECT_EQ(again[1][3], other->narration.DefaultPhrases[3]);
  EXPECT_EQ(again[2][3], "a new variant");
  EXPECT_EQ(again[20][200], "a text that is longer than thi");
  for (long c = 1; c <= kPhraseCategories; ++c) {
    // Starts at 2 because variant 1 returns to the default and would differ for category 3.
    for (long v = 2; v <= kPhraseVariants; ++v) {
      if (c == 200 && v == 20) continue;
      ASSERT_EQ(again[v][c], table[v][c]) << c << "/" << v;
    }
  }
}

TEST_F(PhraseFileTest, ANameThatIsNotBareIsNeitherReadNorWritten) {
  const std::string outside = t.tmp.Path() + "outside.FBp";
  // Goes to the regular file, since File does not follow the configured name. The default found
  // below shows that loading does not fall back to that file either.
  WriteLines({{PhraseRecordNumber(1, 2), "from the real file"}});
  ReplaceFile(outside, std::string_view("untouched"));
  t->program.BBsetup.PbpPhraseFile = "../outside.FBp";
  LoadPlayDescriptions(*t);
  EXPECT_EQ(t->narration.PhraseTable[2][1], "tackled by");
  // Loading with such a name quietly gives defaults, but saving throws, so the caller learns that
  // nothing was stored.
  EXPECT_THROW(SavePlayDescriptions(*t), IoError);
  EXPECT_EQ(test::ReadText(outside), "untouched");
}

}  // namespace
}  // namespace tf
