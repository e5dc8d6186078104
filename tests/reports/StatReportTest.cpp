// The report pipeline's routing: the viewer, the text file or the HTML page on the desktop, by
// the report kind and the two preferences; and what a display leaves as it found it.

#include "reports/StatReport.h"

#include <gtest/gtest.h>

#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::ReportWorld;

// Kinds beginning "BOX" follow the box-score preference, every other kind (the empty one too)
// the report preference: 0 the viewer, 1 the text file and 2 the HTML page on the desktop, any
// other value nothing at all.
TEST(StatReportRouting, KindAndPreferencesChooseTheRoute) {
  struct Case {
    const char* kind;
    int reportStyle;
    int boxStyle;
    int viewerShows;
    const char* opened;  // the file handed to the desktop, "" for none
  };
  const Case cases[] = {
      {"BOXSCORE", 2, 0, 1, ""},       {"BOXSCORE-BOTH", 0, 1, 0, "TEMPKVX.TXT"}, {"BOXSCORE--STO", 0, 2, 0, "TEMPKVX.htm"},
      {"", 1, 0, 0, "TEMPKVX.TXT"},    {"", 0, 2, 1, ""},                         {"STANDINGS", 2, 0, 0, "TEMPKVX.htm"},
      {"FINEPRINT", 0, 1, 1, ""},      {"DATA", 3, 0, 0, ""},                     {"BOXSCORE", 0, 7, 0, ""},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    ReportPipeline pipeline(rw.host, rw.links, rw.dialogs);
    rw.w.program.BBsetup.ReportStyle = static_cast<std::uint8_t>(c.reportStyle);
    rw.w.program.BBsetup.BoxReportStyle = static_cast<std::uint8_t>(c.boxStyle);
    rw.w.report.ReportKind = c.kind;
    rw.WriteReport({"Standings", "Boston  10  6"});
    pipeline.StatReportXXX(rw.w);
    const std::string what = std::string(c.kind) + " " + std::to_string(c.reportStyle) + std::to_string(c.boxStyle);
    EXPECT_EQ(rw.host.Shows, c.viewerShows) << what;
    const std::vector<std::string> opened = rw.w.services.HeadlessShell.Opened;
    if (*c.opened == 0) {
      EXPECT_TRUE(opened.empty()) << what;
    } else {
      ASSERT_EQ(opened.size(), 1u) << what;
      EXPECT_EQ(opened[0], rw.w.program.LeagueFolder + c.opened) << what;
      EXPECT_EQ(rw.w.windows.ShellOpenTarget, opened[0]) << what;
      EXPECT_EQ(rw.w.windows.ShellOpenResult, rw.w.services.HeadlessShell.Result) << what;
    }
  }
}

// A desktop with no program to open the text file or the page (the shell's answer 32 or below)
// leaves no one without the report: the program's report viewer shows it instead, whichever
// report it is (the awards, a module's import summary, the data check).
TEST(StatReportRouting, WhereTheDesktopCannotOpenItTheViewerShowsTheReport) {
  struct Case {
    const char* kind;
    int reportStyle;
    long shellResult;
    int viewerShows;
    const char* opened;
  };
  const Case cases[] = {
      {"AWARDS", 1, 0, 1, "TEMPKVX.TXT"}, {"DATA", 2, 0, 1, "TEMPKVX.htm"},   {"", 1, 32, 1, "TEMPKVX.TXT"},
      {"AWARDS", 1, 33, 0, "TEMPKVX.TXT"}, {"DATA", 2, 42, 0, "TEMPKVX.htm"},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    ReportPipeline pipeline(rw.host, rw.links, rw.dialogs);
    rw.w.program.BBsetup.ReportStyle = static_cast<std::uint8_t>(c.reportStyle);
    rw.w.services.HeadlessShell.Result = c.shellResult;
    rw.w.report.ReportKind = c.kind;
    rw.WriteReport({"Awards", "Offense"});
    std::string kindShown;
    rw.host.Script = [&](StatReportForm&) { kindShown = rw.w.report.ReportKind; };
    pipeline.StatReportXXX(rw.w);
    const std::string what = std::string(c.kind) + " " + std::to_string(c.reportStyle) + " " + std::to_string(c.shellResult);
    ASSERT_EQ(rw.w.services.HeadlessShell.Opened.size(), 1u) << what;
    EXPECT_EQ(rw.w.services.HeadlessShell.Opened[0], rw.w.program.LeagueFolder + c.opened) << what;
    EXPECT_EQ(rw.host.Shows, c.viewerShows) << what;
    if (c.viewerShows == 1) {
      EXPECT_EQ(kindShown, c.kind) << what;
    }
  }
}

// Whatever the route, the scratch side and team, the current folder and the main window's
// pointer are as they were; the viewer sees them changed by its logo repairs meanwhile.
TEST(StatReportRouting, EveryRouteRestoresSideTeamAndFolder) {
  for (int route = 0; route <= 3; ++route) {
    ReportWorld rw;
    ReportPipeline pipeline(rw.host, rw.links, rw.dialogs);
    rw.w.program.BBsetup.ReportStyle = static_cast<std::uint8_t>(route);
    rw.w.report.ReportKind = "SALARY";
    rw.WriteReport({"Salary"});
    rw.w.scratch.LoopSide = 2;
    rw.w.scratch.TeamNumber = 17;
    rw.w.program.CurrentFolder = rw.w.program.LeagueFolder;
    bool hourglass = false;
    rw.host.Script = [&](StatReportForm&) {
      hourglass = rw.w.program.MainWindowHourglass;
      rw.w.scratch.LoopSide = 1;
      rw.w.scratch.TeamNumber = 3;
    };
    pipeline.StatReportXXX(rw.w);
    EXPECT_EQ(rw.w.scratch.LoopSide, 2) << route;
    EXPECT_EQ(rw.w.scratch.TeamNumber, 17) << route;
    EXPECT_EQ(rw.w.program.CurrentFolder, rw.w.program.ProgramFolder) << route;
    EXPECT_FALSE(rw.w.program.MainWindowHourglass) << route;
    EXPECT_EQ(hourglass, route == 0) << route;
  }
}

// The HTML route reads the report file into the report lines (at most 10,000: a longer file's
// last line takes the last place) and writes the page of all of them.
TEST(StatReportRouting, HtmlRouteKeepsTheFilesLastLineInTheLastPlace) {
  ReportWorld rw;
  ReportPipeline pipeline(rw.host, rw.links, rw.dialogs);
  rw.w.program.BBsetup.ReportStyle = 2;
  rw.w.report.ReportKind = "DATA";
  rw.WriteReport(test::NumberedLines(10003));
  pipeline.StatReportXXX(rw.w);
  ASSERT_EQ(rw.w.report.ReportLines.size(), 10000u);
  EXPECT_EQ(rw.w.report.ReportLines[9998], "Line 9999");
  EXPECT_EQ(rw.w.report.ReportLines[9999], "Line 10003");
  EXPECT_EQ(rw.w.report.HtmlLineCount, 10000);
  const std::vector<std::string> page = TextLines(rw.Read(rw.w.program.LeagueFolder + "TEMPKVX.htm"));
  ASSERT_EQ(page.size(), 6u + 10000u + 3u);
  EXPECT_EQ(page[6], "<B>Line 1");
  EXPECT_EQ(page[6 + 9998], "</B>Line 9999");
  EXPECT_EQ(page[6 + 9999], "</B>Line 10003");
  EXPECT_EQ(page.back(), "</HTML>");
}

// The viewer stays loaded between reports, and the close box unloads it: the next report loads
// a fresh one. After every show the wheel list is back on its first entry.
TEST(StatReportRouting, ViewerStaysLoadedUntilTheCloseBox) {
  ReportWorld rw;
  ReportPipeline pipeline(rw.host, rw.links, rw.dialogs);
  rw.w.report.ReportKind = "DATA";
  rw.WriteReport(test::NumberedLines(200));
  rw.host.Script = [](StatReportForm& form) { form.SetWheelListIndex(30); };
  pipeline.StatReportXXX(rw.w);
  StatReportForm* first = pipeline.Viewer();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->WheelListIndex, 0);
  EXPECT_EQ(first->ReportScrollPosition, 1);

  rw.host.Script = [](StatReportForm& form) {
    form.Form_QueryUnload();
    form.Form_Unload();
  };
  pipeline.StatReportXXX(rw.w);
  EXPECT_EQ(pipeline.Viewer(), nullptr);
  EXPECT_EQ(rw.host.Shows, 2);
}

}  // namespace
}  // namespace tf
