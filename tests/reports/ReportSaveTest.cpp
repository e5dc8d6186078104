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

// The chosen name is the file's name in capitals, upper-cased whole in UTF-8 as the dialog gives
// it (a name typed in the text's code page too): every letter its own capital, the marks and
// the letters without a capital as typed.
TEST(ReportSave, TheChosenNameInCapitalsIsTheFileName) {
  struct Case {
    const char* chosen;
    bool html;
    const char* file;
  } cases[] = {
      {"Rapport \xC3\xA9t\xC3\xA9 \xE2\x80\x9C\xC3\xBC\xE2\x80\x9D", false,
       "RAPPORT \xC3\x89T\xC3\x89 \xE2\x80\x9C\xC3\x9C\xE2\x80\x9D.TXT"},  // été “ü”
      {"R\xC3\xA9sum\xC3\xA9\xE2\x80\x9D", false, "R\xC3\x89SUM\xC3\x89\xE2\x80\x9D.TXT"},  // Résumé”
      {"Power rankings \xE9", false, "POWER RANKINGS \xC3\x89.TXT"},  // é typed in the text's code page
      {"Rapport \xE9t\xE9 \x93\xFC\x94", false,
       "RAPPORT \xC3\x89T\xC3\x89 \xE2\x80\x9C\xC3\x9C\xE2\x80\x9D.TXT"},  // the same, in the code page
      {"Prix 5\xE2\x82\xAC", false, "PRIX 5\xE2\x82\xAC.TXT"},     // the euro sign
      {"Stra\xC3\x9F" "e \xC2\xB5", false, "STRA\xC3\x9F" "E \xC2\xB5.TXT"},  // ß and µ keep their form
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", false, "\xC5\x81\xC3\x93" "D\xC5\xB9.TXT"},  // Łódź, letters the code page lacks
      {"\xE6\x97\xA5\xE6\x9C\xAC", false, "\xE6\x97\xA5\xE6\x9C\xAC.TXT"},  // no upper case
      {"P\xC3\xA1gina \xE2\x80\x99", true, "P\xC3\x81GINA \xE2\x80\x99.HTM"},  // Página ’
  };
  for (const Case& c : cases) {
    SavedReport r;
    r.Choose(c.chosen);
    if (c.html) HtmlStatReportChoice(r.w, r.dialogs, 5);
    else EXPECT_TRUE(DiskStatReportChoice(r.w, r.dialogs));
    EXPECT_EQ(ListFolder(r.w.program.LeagueFolder), std::vector<std::string>{c.file}) << c.chosen;
    EXPECT_EQ(r.w.report.WorkFilePath, r.w.program.LeagueFolder + c.file) << c.chosen;
  }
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
