// Saving the report on screen as a text file or an HTML page, and the HTML page itself: the
// files as golden texts, the question when a chosen file already holds something, and names
// with markup characters written escaped.

#include "reports/ReportSave.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "fixtures/Golden.h"
#include "reports/ReportHtml.h"
#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::ReportWorld;

// A short standings report with a kind marker, whose team names hold "<", "&" and a quote.
struct SavedReport : ReportWorld {
  SavedReport() {
    w.report.ReportLines = {"Standings <Week 3>", "", "  Smith & Sons \"A\"   3  1", ".TEAMREPORT",
                            "  Tom's <B>Raiders</B>  2  2   "};
    w.report.ReportHeaderText = "League of \"Friends\" & <Foes>";
    w.report.ReportFooterText = "Printed by <me>";
  }
  std::string Saved(const std::string& name) const { return Read(w.program.LeagueFolder + name); }
  void Choose(const std::string& name) { dialogs.Choices.push_back({w.program.LeagueFolder, name}); }
};

// The HTML page: the first line bold, every later one closing the bold, kind markers left out,
// header and footer in place; every text escaped.
TEST(ReportHtml, PageEscapesEveryTextItWrites) {
  SavedReport r;
  r.w.report.HtmlLineCount = 5;
  test::ExpectGolden("reports/SavedReport.htm", HtmlStatReport(r.w));
  EXPECT_EQ(HtmlEscape("a<b>&\"c\"'"), "a&lt;b&gt;&amp;&quot;c&quot;'");
}

// A report whose first line is a kind marker has no opening bold; HtmlLineCount limits the page.
TEST(ReportHtml, MarkerFirstLineAndLineCount) {
  SavedReport r;
  r.w.report.ReportLines = {".ROSTER", "Quarterbacks", "Running Backs", "Wide Receivers"};
  r.w.report.ReportHeaderText.clear();
  r.w.report.ReportFooterText.clear();
  r.w.report.HtmlLineCount = 3;
  EXPECT_EQ(HtmlStatReport(r.w),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"
            "</B>Quarterbacks\r\n</B>Running Backs\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

// The text save: header, every line but kind markers as stored, footer; the typed name in
// capitals with ".TXT" in the league folder the dialog opened in.
TEST(ReportSave, TextFileToANewFile) {
  SavedReport r;
  r.Choose("season");
  EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
  EXPECT_EQ(r.dialogs.Asked, std::vector<std::string>{".txt " + r.w.program.LeagueFolder});
  EXPECT_EQ(r.dialogs.Questions, 0);
  EXPECT_EQ(r.w.report.WorkFilePath, r.w.program.LeagueFolder + "SEASON.TXT");
  test::ExpectGolden("reports/SavedReport.txt", r.Saved("SEASON.TXT"));
  EXPECT_EQ(r.w.program.CurrentFolder, r.w.program.ProgramFolder);
}

// A name typed with letters outside ASCII (which the dialog gives in the text's code page) is
// the file's name in UTF-8, in capitals as every saved report's name.
TEST(ReportSave, ANameTypedWithAccentsIsItsFileNameInUtf8) {
  SavedReport r;
  r.Choose("Power rankings \xE9");
  EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
  EXPECT_EQ(ListFolder(r.w.program.LeagueFolder), std::vector<std::string>{"POWER RANKINGS \xC3\x89.TXT"});
  test::ExpectGolden("reports/SavedReport.txt", r.Saved("POWER RANKINGS \xC3\x89.TXT"));
}

// A report that cannot be saved (its folder read-only: the write fails as the disk refuses it)
// names the file chosen, not the hidden temporary file the save writes first.
TEST(ReportSave, ARefusedSaveNamesTheChosenFile) {
  SavedReport r;
  r.Choose("power");
  SetWriteFaultHook([](const char*) { return EROFS; });
  EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
  SetWriteFaultHook(nullptr);
  const auto& shown = r.w.services.HeadlessPrompter.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Report Not Saved!");
  EXPECT_EQ(shown[0].Text, "The report could not be saved: cannot write \"" + r.w.program.LeagueFolder +
                               "POWER.TXT\": Read-only file system");
  EXPECT_EQ(ListFolder(r.w.program.LeagueFolder), std::vector<std::string>{});
}

// A file that already holds 20 bytes or more is replaced, added to (after two empty lines) or
// left untouched as the user answers; a smaller one is replaced without a question. An HTML
// file added to holds two whole pages.
TEST(ReportSave, ExistingFileIsReplacedAddedToOrKept) {
  struct Case {
    const char* extension;
    std::size_t oldBytes;
    const char* answer;
    int questions;
    const char* kept;  // "old", "new" or "both"
  };
  const Case cases[] = {
      {".txt", 10, "CANCEL", 0, "new"},   {".txt", 19, "CANCEL", 0, "new"},   {".txt", 20, "CANCEL", 1, "old"},
      {".txt", 40, "OUTPUT", 1, "new"},   {".txt", 40, "APPEND", 1, "both"},  {".htm", 40, "APPEND", 1, "both"},
      {".htm", 40, "CANCEL", 1, "old"},   {".htm", 5, "APPEND", 0, "new"},
  };
  for (const Case& c : cases) {
    SavedReport r;
    const bool html = std::string(c.extension) == ".htm";
    const std::string file = html ? "STATS.HTM" : "STATS.TXT";
    const std::string old(c.oldBytes, 'x');
    ReplaceFile(r.w.program.LeagueFolder + file, old);
    r.Choose(html ? "stats" : "Stats");
    r.dialogs.Answers.push_back(c.answer);
    r.w.report.HtmlLineCount = 0;
    if (html) {
      HtmlStatReportChoice(r.w, r.dialogs, 5);
    } else {
      EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
    }
    r.w.report.HtmlLineCount = 5;
    const std::string report = html ? HtmlStatReport(r.w) : test::ReadGolden("reports/SavedReport.txt");
    const std::string what = std::string(c.extension) + " " + std::to_string(c.oldBytes) + " " + c.answer;
    const std::string expected = std::string(c.kept) == "old" ? old : std::string(c.kept) == "new" ? report : old + "\r\n\r\n" + report;
    EXPECT_EQ(r.Saved(file), expected) << what;
    EXPECT_EQ(r.dialogs.Questions, c.questions) << what;
    EXPECT_EQ(r.w.program.CurrentFolder, r.w.program.ProgramFolder) << what;
  }
}

// Saving twice to one text file with "add": the second report follows the first after two
// empty lines. An existing file of another spelling is the one written.
TEST(ReportSave, TwoReportsAddedToOneFile) {
  SavedReport r;
  ReplaceFile(r.w.program.LeagueFolder + "season.txt", std::string_view());
  r.Choose("Season");
  r.Choose("SEASON");
  r.dialogs.Answers.push_back("APPEND");
  EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
  EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
  const std::string one = test::ReadGolden("reports/SavedReport.txt");
  EXPECT_EQ(r.Saved("season.txt"), one + "\r\n\r\n" + one);
  EXPECT_FALSE(FileExists(r.w.program.LeagueFolder + "SEASON.TXT"));
}

// Cancel in the file dialog writes nothing and asks nothing; the viewer is not redrawn.
TEST(ReportSave, CancelledDialogWritesNothing) {
  SavedReport r;
  r.dialogs.Choices.push_back({});
  EXPECT_FALSE(DiskStatReportChoice(r.w, r.dialogs));
  HtmlStatReportChoice(r.w, r.dialogs, 5);
  EXPECT_EQ(r.w.report.SaveFolder, "");
  EXPECT_EQ(r.w.report.SaveFileName, "");
  EXPECT_EQ(ListFolder(r.w.program.LeagueFolder), std::vector<std::string>{});
}

// The name the dialog gives for a file picked from its list loses the extension.
TEST(ReportSave, PickedFileNameLosesItsExtension) {
  EXPECT_EQ(SaveNameWithoutExtension("stats.txt", ".txt"), "stats");
  EXPECT_EQ(SaveNameWithoutExtension("STATS.HTM", ".htm"), "STATS");
  EXPECT_EQ(SaveNameWithoutExtension("season", ".txt"), "season");
}

}  // namespace
}  // namespace tf
