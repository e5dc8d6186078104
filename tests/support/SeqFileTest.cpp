/*
 * Pins the text format from both sides with literal strings: the writer's exact output, then the
 * reader's handling of items, numbers and whole lines.
 */
#include "support/SeqFile.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(SeqFile, WriteQuotesTextsAndJoinsWithCommas) {
  SeqWriter w;
  w.Write({1932, "NFL", 12, 3.3, 405, 0.36, -2});
  w.Write({"C:"});
  w.PrintLine("plain");
  EXPECT_EQ(w.Text(), "1932,\"NFL\",12,3.3,405,0.36,-2\r\n\"C:\"\r\nplain\r\n");
}

TEST(SeqFile, ReadsItemsAcrossCommasAndLineEnds) {
  // Blanks around an item are dropped, as after "NFL", but those inside "x y" stay, and a quoted
  // comma does not split.
  SeqReader r("1932,\"NFL\" ,12.5\r\n  \"a, b\",  x y  \n\"last\"\r\n");
  EXPECT_EQ(r.ReadNumber(), 1932);
  EXPECT_EQ(r.ReadItem(), "NFL");
  EXPECT_EQ(r.ReadNumber(), 12.5);
  EXPECT_EQ(r.ReadItem(), "a, b");
  EXPECT_EQ(r.ReadItem(), "x y");
  EXPECT_FALSE(r.AtEnd());
  EXPECT_EQ(r.ReadItem(), "last");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadItem(), "");
}

TEST(SeqFile, NumbersAreReadLeniently) {
  // The first read also uses up "abc" after the 12, so the second starts at the next item.
  SeqReader r("12abc,abc,-3.5,\r\n");
  EXPECT_EQ(r.ReadNumber(), 12);
  EXPECT_EQ(r.ReadNumber(), 0);
  EXPECT_EQ(r.ReadNumber(), -3.5);
  EXPECT_EQ(r.ReadNumber(), 0);
}

TEST(SeqFile, LinesReadWhole) {
  SeqReader r("one, two\r\nthree\n");
  EXPECT_EQ(r.ReadLine(), "one, two");
  EXPECT_EQ(r.ReadLine(), "three");
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace tf
