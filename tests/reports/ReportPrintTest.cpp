// Printing the report in memory: each printed line with its font, by the kind's wording rules,
// the header and footer, the box score's play-by-play left out unless asked for, and the PDF in
// the league folder when the machine has no printer.

#include "reports/ReportPrint.h"

#include <gtest/gtest.h>

#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::ReportWorld;

// Each printed line as "text [style]": B bold, U underline, then the size in points.
std::vector<std::string> Printed(const World& w) {
  std::vector<std::string> out;
  for (const RecordingPrintOut::Line& line : w.services.HeadlessPrinter.Lines) {
    EXPECT_EQ(line.FontName, "Courier New");
    out.push_back(line.Text + " [" + (line.Bold ? "B" : "") + (line.Underline ? "U" : "") + TrimStr(static_cast<int>(line.FontSize)) + "]");
  }
  return out;
}

std::vector<std::string> Print(ReportWorld& rw, const std::string& kind, const std::vector<std::string>& lines) {
  rw.w.report.ReportKind = kind;
  rw.w.report.ReportLines = lines;
  PrintStatReport(rw.w);
  EXPECT_EQ(rw.w.services.HeadlessPrinter.Documents, 1);
  return Printed(rw.w);
}

// The kinds' rules for bold, underline and the 14-point size. After the last line one empty line
// is printed in the font of that line.
TEST(ReportPrint, StylesByKind) {
  struct Case {
    const char* kind;
    std::vector<std::string> lines;
    std::vector<std::string> styles;  // one per line, then the closing empty line's
  };
  const Case cases[] = {
      {"DATA", {"Title", "row"}, {"10", "10", "10"}},
      {"DATABASE", {"Leaders", "x"}, {"U10", "10", "10"}},
      {"WEEK", {"Week 3", "Game 1", "  Rushing", "x"}, {"14", "BU10", "BU10", "10", "10"}},
      {"DEPTH", {"Base", "Offense", "Kick"}, {"B10", "BU10", "10", "10"}},
      {"QBANALYSIS", {"t", "Quarterbacks", "Att Rate"}, {"10", "B14", "BU10", "BU10"}},
      {".RECANALYSIS", {"t", "Receivers", "Yds TD"}, {"10", "B14", "BU10", "BU10"}},
      {"ENC", {"a", "b", "c"}, {"B14", "10", "B10", "B10"}},
      {"SCHEDULE", {"a", "b"}, {"B14", "10", "10"}},
      {"POWER", {"a", "b"}, {"B14", "10", "10"}},
      {"TEAMCOMPARE", {"a", "b"}, {"B14", "10", "10"}},
      {"SALARY", {"a", "b"}, {"B14", "10", "10"}},
      {"PLAYTEXT", {"*a", "b", "*c"}, {"B14", "10", "B10", "B10"}},
      {"FREEAGENTLIST", {"Free Agents", "Quarterbacks", "x"}, {"U10", "14", "10", "10"}},
      {"FINEPRINT", {"a", "b"}, {"14", "10", "10"}},
      {"RECORDS", {"a", "b"}, {"14", "10", "10"}},
      {"LEADERS", {"a", "b", "c", "  League Leaders"}, {"14", "10", "U10", "14", "14"}},
      {"TEAMSTATS", {"Team", "Scoring", "x"}, {"BU14", "BU10", "10", "10"}},
      {".TEAMSTATS", {"a", "b"}, {"10", "B14", "B14"}},
      {"BIGGAME", {"a", "b", "c"}, {"B14", "10", "B10", "B10"}},
      {"ROSTER", {"r", "Offense", "x"}, {"B10", "BU10", "10", "10"}},
      {"STANDINGS", {"League Standings", "Eastern Conference", "Boston  10  6", "Western Conf"}, {"B14", "BU10", "10", "BU10", "BU10"}},
      {"TEAMREPORT", {"Team report", "x", "third"}, {"B14", "10", "10", "10"}},
      {"BOXSCORE", {"d", "x", "third", "Passing   x", "  before", "First Downs"}, {"10", "10", "B10", "BU10", "B10", "10", "10"}},
      {"BOXSCORE--STO", {"d", "x", "  Drive Summary", "Kick Returns"}, {"10", "10", "BU10", "BU10", "BU10"}},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    const std::vector<std::string> printed = Print(rw, c.kind, c.lines);
    ASSERT_EQ(printed.size(), c.styles.size()) << c.kind;
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const std::string text = i < c.lines.size() ? c.lines[i] : "";
      EXPECT_EQ(printed[i], text + " [" + c.styles[i] + "]") << c.kind << " " << i;
    }
  }
}

// A box score stops before its play-by-play (the trimmed line "1st Quarter") and prints no
// footer, unless the preferences ask for the play-by-play; the quarter heading then prints
// without its leading blanks, which it loses in the report too.
TEST(ReportPrint, BoxScorePlayByPlayAndFooter) {
  const std::vector<std::string> box = {"Date", "End of 1st Quarter", "third", "Scoring Summary", "  1st Quarter  ", "play"};
  struct Case {
    int includePlayByPlay;
    std::vector<std::string> printed;
  };
  const Case cases[] = {
      {0, {"Header [10]", " [10]", "Date [10]", "End of 1st Quarter [10]", "third [B10]", "Scoring Summary [BU10]"}},
      {1,
       {"Header [10]", " [10]", "Date [10]", "End of 1st Quarter [10]", "third [B10]", "Scoring Summary [BU10]",
        "1st Quarter   [BU10]", "play [10]", " [10]", "Footer [10]", " [10]"}},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    rw.w.program.BBsetup.BoxIncludePlayByPlay = static_cast<std::uint8_t>(c.includePlayByPlay);
    rw.w.report.ReportHeaderText = "Header";
    rw.w.report.ReportFooterText = "Footer";
    EXPECT_EQ(Print(rw, "BOXSCORE", box), c.printed) << c.includePlayByPlay;
    EXPECT_EQ(rw.w.report.ReportLines[4], c.includePlayByPlay ? "1st Quarter  " : "  1st Quarter  ");
  }
}

// Kind markers are never printed: each closes the section before it with the footer and sets
// the kind for the lines after it.
TEST(ReportPrint, KindMarkersCloseSectionsWithTheFooter) {
  ReportWorld rw;
  rw.w.report.ReportFooterText = "Footer";
  EXPECT_EQ(Print(rw, "DATA", {"Title", "Offense", ".ROSTER", "Offense", ".END"}),
            (std::vector<std::string>{"Title [10]", "Offense [10]", " [10]", "Footer [10]", "Offense [BU10]", " [10]",
                                      "Footer [10]"}));
  EXPECT_EQ(rw.w.report.ReportKind, ".END");
}

// A report whose widest line does not fit across the paper prints in landscape, and when it
// does not fit there either, every line at the size that fits it (to a tenth of a point below),
// titles keeping their proportion. Trailing blanks take no room. The recording printer's lines
// are 102 characters of 10 points across in portrait and 132 in landscape.
TEST(ReportPrint, TheWidestLineChoosesLandscapeOrTheSizeThatFits) {
  struct Case {
    const char* name;
    std::size_t titleLength;  // the 14-point title of a "SCHEDULE" report
    std::size_t rowLength;    // its 10-point rows
    PageOrientation orientation;
    double rowSize;
    double titleSize;
  };
  const Case cases[] = {
      {"rows that fill portrait", 20, 102, PageOrientation::Portrait, 10, 14},
      {"one character more", 20, 103, PageOrientation::Landscape, 10, 14},
      {"rows that fill landscape", 20, 132, PageOrientation::Landscape, 10, 14},
      {"past landscape: 9.92 points", 20, 133, PageOrientation::Landscape, 9.9, 13.86},
      {"twice portrait: 6.47 points", 20, 204, PageOrientation::Landscape, 6.4, 8.96},
      {"a title wider than portrait", 73, 60, PageOrientation::Landscape, 10, 14},
      {"a title wider than landscape", 100, 60, PageOrientation::Landscape, 9.4, 13.16},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    rw.w.report.ReportKind = "SCHEDULE";
    rw.w.report.ReportLines = {std::string(c.titleLength, 'T'), std::string(c.rowLength, 'r'),
                               std::string(60, 's') + std::string(80, ' ')};
    PrintStatReport(rw.w);
    const auto& lines = rw.w.services.HeadlessPrinter.Lines;
    ASSERT_EQ(lines.size(), 4u) << c.name;
    for (const RecordingPrintOut::Line& line : lines) EXPECT_EQ(line.Orientation, c.orientation) << c.name;
    EXPECT_NEAR(lines[0].FontSize, c.titleSize, 1e-9) << c.name;
    EXPECT_TRUE(lines[0].Bold) << c.name;
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NEAR(lines[i].FontSize, c.rowSize, 1e-9) << c.name << " " << i;
    EXPECT_EQ(lines[1].Text, std::string(c.rowLength, 'r')) << c.name;
  }
}

// With no printer the document goes to a PDF in the league folder, and the user is told where;
// a printout that fails says why.
TEST(ReportPrint, NoPrinterSaysWhereThePdfIs) {
  struct Printer final : RecordingPrintOut {
    Result Given;
    Result EndDoc() override {
      RecordingPrintOut::EndDoc();
      return Given;
    }
  };
  struct Case {
    PrintOut::Result result;
    std::vector<std::string> messages;
  };
  ReportWorld probe;
  const std::string pdf = probe.w.program.LeagueFolder + "TEMPKVX.pdf";
  const Case cases[] = {
      {{true, "", ""}, {}},
      {{false, pdf, ""}, {"Report Saved As PDF: No printer is installed, so the report was saved as a PDF file:\n" + pdf}},
      {{false, "", "out of paper"}, {"Report Not Printed!: The report could not be printed: out of paper"}},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    Printer printer;
    printer.Given = c.result;
    rw.w.services.Printer = &printer;
    rw.w.report.ReportKind = "DATA";
    rw.w.report.ReportLines = {"Report"};
    PrintStatReport(rw.w);
    EXPECT_EQ(printer.PdfPath, rw.w.program.LeagueFolder + "TEMPKVX.pdf");
    std::vector<std::string> shown;
    for (const auto& m : rw.w.services.HeadlessPrompter.Shown()) shown.push_back(m.Title + ": " + m.Text);
    EXPECT_EQ(shown, c.messages);
  }
}

}  // namespace
}  // namespace tf
