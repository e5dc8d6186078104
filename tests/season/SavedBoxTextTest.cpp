/*
 * Builds box files in memory, writes each into a test league's folder, and checks both what the
 * reader returns and what the report writer leaves on disk. A table drives one loop: every case
 * gets a fresh World, the lines returned by ReadSavedBoxLines are compared first, and those same
 * lines then go to WriteSavedBoxReport, whose work file is read back and reduced to one string.
 */
#include "season/SavedBoxText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/Folders.h"
#include "fixtures/LeagueFixture.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A box file: `records` of `length` bytes, blank, with texts at the given records, and the
// layout marker (the first byte of record 15 read with 10000-byte records) where it fits.
std::vector<std::uint8_t> BoxBytes(std::size_t length, long records, int layout,
                                   const std::vector<std::pair<long, std::string>>& texts) {
  std::vector<std::uint8_t> bytes(length * static_cast<std::size_t>(records), ' ');
  // Byte 140000 exists only in files longer than that: 80 * 450 = 36000 bytes get no marker, so
  // Layout has no effect there. With 100-byte records it is the first byte of record 1401, clear
  // of the texts in the table.
  if (bytes.size() > 14 * 10000) bytes[14 * 10000] = static_cast<std::uint8_t>(layout);
  // Records count from 1, so record 36 of 80 bytes starts at byte 2800. Nothing is bounds-checked
  // here: a text must end inside the file, and one longer than a record would run into the next.
  for (const auto& [record, text] : texts)
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>((record - 1) * length));
  return bytes;
}

struct BoxCase {
  const char* Name;
  long FormatMarker;
  BoxLayoutRule Rule;
  std::size_t RecordLength;
  long Records;
  int Layout;
  std::vector<std::pair<long, std::string>> Texts;   // record, text
  std::size_t Lines;                                 // the lines read
  // Must be in rising line order, since the whole vector is compared at once.
  std::vector<std::pair<std::size_t, std::string>> Read;  // line (from 1), its trimmed text; the rest blank
  // The remaining rows are joined by single spaces.
  std::string Report;                                // the report work file, blank lines left out
};

TEST(SavedBoxText, EveryLayoutReadsItsLinesAndJumps) {
  const std::vector<BoxCase> cases = {
      {"older file of 80-byte records: lines 1..405 from record 36, the jumps to 126 and 346",
       2004, BoxLayoutRule::Marked, 80, 450, 0,
       {{35, "BEFORE"}, {36, "FIRST"}, {37, "ENDBOX"}, {38, "SKIPPED"}, {161, "FINE PRINT"}, {162, "ENDFINEPRINT"},
        {163, "SKIPPED TOO"}, {381, "LAST PART"}, {440, "LINE 405"}, {441, "PAST THE END"}},
       62, {{1, "FIRST"}, {2, "FINE PRINT"}, {3, "LAST PART"}, {62, "LINE 405"}},
       "FIRST FINE PRINT LAST PART LINE 405"},
      {"a jump line past its block is dropped and reading goes on",
       2004, BoxLayoutRule::Marked, 80, 450, 0,
       {{36, "FIRST"}, {200, "ENDBOX"}, {201, "NEXT"}, {400, "ENDFINEPRINT"}, {401, "AFTER"}},
       403, {{1, "FIRST"}, {165, "NEXT"}, {364, "AFTER"}}, "FIRST NEXT AFTER"},
      {"current format, older 100-byte layout: lines 1..400 from record 35, the jumps to 160 and 380",
       2005, BoxLayoutRule::Marked, 100, 2000, 0,
       {{34, "BEFORE"}, {35, "FIRST"}, {36, "ENDBOX"}, {160, "FINE PRINT"}, {161, "ENDFINEPRINT"}, {380, "LAST PART"},
        {434, "LINE 400"}, {435, "PAST THE END"}},
       57, {{1, "FIRST"}, {2, "FINE PRINT"}, {3, "LAST PART"}, {57, "LINE 400"}},
       "FIRST FINE PRINT LAST PART LINE 400"},
      {"current layout 99: records 1501..2000, no jumps",
       2005, BoxLayoutRule::Marked, 100, 2100, 99,
       {{1500, "BEFORE"}, {1501, "TOP"}, {1502, "ENDBOX"}, {1503, "MORE"}, {2000, "LINE 500"}, {2001, "PAST"}},
       500, {{1, "TOP"}, {2, "ENDBOX"}, {3, "MORE"}, {500, "LINE 500"}}, "TOP ENDBOX MORE LINE 500"},
      {"a layout other than 99 reads the older 100-byte layout",
       2005, BoxLayoutRule::Marked, 100, 2100, 100,
       {{35, "OLDER"}, {1501, "CURRENT"}}, 400, {{1, "OLDER"}}, "OLDER"},
      {"the report stops before the first line beginning GAME, in any case",
       2005, BoxLayoutRule::Marked, 100, 2100, 99,
       {{1501, "TOP"}, {1502, "Game Play List"}, {1503, "PLAY 1"}}, 500,
       {{1, "TOP"}, {2, "Game Play List"}, {3, "PLAY 1"}}, "TOP"},
      {"the bracket's reader: a layout up to 99 is the current one",
       2005, BoxLayoutRule::UpTo99, 100, 2100, 50,
       {{35, "OLDER"}, {1501, "CURRENT"}}, 500, {{1, "CURRENT"}}, "CURRENT"},
      {"the bracket's reader: a layout above 99 reads no line",
       2005, BoxLayoutRule::UpTo99, 100, 2100, 100,
       {{35, "OLDER"}, {1501, "CURRENT"}}, 1, {}, ""},
      {"an empty file reads one blank line", 2004, BoxLayoutRule::Marked, 80, 0, 0, {}, 405, {}, ""},
  };
  test::LeagueFixture league{{.Teams = 2, .PlayersPerTeam = 30}};
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<World> w = league.MakeWorld();
    w->completion.BoxFileName = "BOX7.BOX";
    const std::vector<std::uint8_t> bytes = BoxBytes(c.RecordLength, c.Records, c.Layout, c.Texts);
    ReplaceFile(InLeagueFolder(*w, "BOX7.BOX"), bytes);
    // Starts as open so that a reader that closes it can be told from one that leaves it alone.
    w->report.ReportFilmOpen = 1;
    const std::vector<std::string> lines = ReadSavedBoxLines(*w, bytes, c.FormatMarker, c.Rule);
    // A fatal check: a wrong count ends the whole test, and later cases do not run.
    ASSERT_EQ(lines.size(), c.Lines);
    std::vector<std::pair<std::size_t, std::string>> read;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // A line is either empty or a full record with its padding kept, which is why the texts are
      // trimmed before comparing.
      EXPECT_TRUE(lines[k].empty() || lines[k].size() == c.RecordLength) << k + 1;
      if (!Trim(lines[k]).empty()) read.emplace_back(k + 1, Trim(lines[k]));
    }
    EXPECT_EQ(read, c.Read);
    // The header of the current format is read, which closes any film the viewer had open.
    EXPECT_EQ(w->report.ReportFilmOpen, c.FormatMarker < 2005 ? 1 : 0);

    WriteSavedBoxReport(*w, lines);
    EXPECT_EQ(w->report.WorkFilePath, InLeagueFolder(*w, "TEMPKVX.TXT"));
    const std::vector<std::uint8_t> written = ReadWholeFile(w->report.WorkFilePath);
    std::string words;
    std::string text(written.begin(), written.end());
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      // Every row, the last included, must end in CRLF. Stopping here also protects the loop: npos
      // + 2 wraps round to 1, and the scan would start over.
      ASSERT_NE(end, std::string::npos);
      const std::string row = text.substr(at, end - at);
      // The writer must strip the padding that the reader keeps.
      EXPECT_EQ(row, RTrim(row));
      if (!row.empty()) words += (words.empty() ? "" : " ") + row;
      at = end + 2;
    }
    EXPECT_EQ(words, c.Report);
  }
}

}  // namespace
}  // namespace tf
