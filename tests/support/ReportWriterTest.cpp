#include "support/ReportWriter.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A statement or two and the text they leave.
struct PrintCase {
  const char* name;
  std::function<void(ReportWriter&)> print;
  const char* text;
};

TEST(ReportWriter, ItemsFollowEachOtherAndNumbersCarryTheirBlanks) {
  const PrintCase cases[] = {
      {"text and numbers", [](ReportWriter& w) { w.Print({"abc", 5, "x"}); }, "abc 5 x\r\n"},
      {"signs and fractions", [](ReportWriter& w) { w.Print({-3, 0.5, 2.5f, 0}); }, "-3  .5  2.5  0 \r\n"},
      {"empty statement", [](ReportWriter& w) { w.EndLine(); }, "\r\n"},
      {"open statement continues",
       [](ReportWriter& w) {
         w.PrintOn({"a"});
         w.Print({"b"});
       },
       "ab\r\n"},
      {"spc", [](ReportWriter& w) { w.Print({"a", Spc{3}, "b", Spc{0}, Spc{-1}, "c"}); }, "a   bc\r\n"},
      {"fields print as numbers",
       [](ReportWriter& w) {
         I16 n;
         n = 12;
         F32 f;
         f = -0.25;
         w.Print({n, f});
       },
       " 12 -.25 \r\n"},
  };
  for (const auto& c : cases) {
    ReportWriter w;
    c.print(w);
    EXPECT_EQ(w.Text(), c.text) << c.name;
    EXPECT_EQ(w.Column(), 1) << c.name;
  }
}

TEST(ReportWriter, ZonesAreFourteenColumnsWide) {
  ReportWriter w;
  w.Print({"a", Zone{}, "b", Zone{}, "c"});
  EXPECT_EQ(w.Text(), "a" + Space(13) + "b" + Space(13) + "c\r\n");

  // An item that ends exactly at a zone's end leaves the position at the next zone's
  // start; the zone step then moves on to the zone after it.
  ReportWriter full;
  full.PrintOn({"abcdefghijklmn", Zone{}});
  EXPECT_EQ(full.Column(), 29);

  // A statement ending in a zone step leaves the line open at the zone.
  ReportWriter open;
  open.PrintOn({1, Zone{}});
  EXPECT_EQ(open.Column(), 15);
  open.Print({"x"});
  EXPECT_EQ(open.Text(), " 1 " + Space(11) + "x\r\n");
}

TEST(ReportWriter, TabMovesToAColumnOrToItOnTheNextLine) {
  const PrintCase cases[] = {
      {"forward", [](ReportWriter& w) { w.Print({"abc", Tab{10}, "x"}); }, "abc      x\r\n"},
      {"at the column", [](ReportWriter& w) { w.Print({"abc", Tab{4}, "x"}); }, "abcx\r\n"},
      {"past the column", [](ReportWriter& w) { w.Print({"abcdefghij", Tab{5}, "x"}); }, "abcdefghij\r\n    x\r\n"},
      {"column below 1", [](ReportWriter& w) { w.Print({Tab{0}, "x", Tab{-3}, "y"}); }, "x\r\ny\r\n"},
      {"tab ends the statement", [](ReportWriter& w) { w.Print({"ab", Tab{5}}); }, "ab  \r\n"},
  };
  for (const auto& c : cases) {
    ReportWriter w;
    c.print(w);
    EXPECT_EQ(w.Text(), c.text) << c.name;
  }
}

TEST(ReportWriter, RecordBookLineEndsValuesInTheirColumn) {
  // A value at column 39 preceded by blanks by its size ends in column 43 with its
  // trailing blank after it, whatever its width.
  ReportWriter w;
  for (const int value : {7, 42, 999, 1234}) {
    const char* pad = value <= 9 ? "   " : value < 100 ? "  " : value < 1000 ? " " : "";
    w.PrintOn({"Rushing Att", Tab{39}, pad, value});
    EXPECT_EQ(w.Column(), 45) << value;
    w.Print({Tab{47}, "1999"});
  }
  EXPECT_EQ(w.Text(),
            "Rushing Att" + Space(27) + "    7   1999\r\n" +  //
                "Rushing Att" + Space(27) + "   42   1999\r\n" +  //
                "Rushing Att" + Space(27) + "  999   1999\r\n" +  //
                "Rushing Att" + Space(27) + " 1234   1999\r\n");
}

TEST(ReportWriter, LineEndsInsideATextRestartTheColumn) {
  ReportWriter w;
  w.PrintOn({"first\r\nab"});
  EXPECT_EQ(w.Column(), 3);
  w.Print({Tab{5}, "x"});
  EXPECT_EQ(w.Text(), "first\r\nab  x\r\n");
}

TEST(ReportWriter, SavesAndAppendsWholeFiles) {
  test::TempFolder folder;
  const std::string path = folder.Path() + "TEMPKVX.TXT";
  ReportWriter first;
  first.PrintOn({"Title"});
  first.SaveTo(path);

  ReportWriter more = ReportWriter::ForAppend(path);
  EXPECT_EQ(more.Column(), 1);  // a file opened for append counts from column 1
  more.Print({Tab{3}, "x"});
  more.SaveTo(path);

  const auto bytes = ReadWholeFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Title  x\r\n");

  ReportWriter missing = ReportWriter::ForAppend(folder.Path() + "none.txt");
  EXPECT_EQ(missing.Text(), "");
}

}  // namespace
}  // namespace tf
