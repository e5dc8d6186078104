// The report viewer window: its size by kind, font size and screen, the page frame, where a
// report opens, scrolling by wheel and scroll bar, where drawing stops, the commands that open
// other windows and every way of closing.

#include "reports/ReportViewer.h"

#include <gtest/gtest.h>

#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::NumberedLines;
using test::ReportWorld;

using Viewer = test::ViewerWorld;

// Box kinds open a window of 1860 twips a point, the rest nearly the screen's width, both
// widened by 1.15 on a screen under 800 pixels high and centred (overhanging a small screen);
// the height is 92% of the screen's. Rows are 28 twips a point plus 12 high, 20 apart, and a
// page lays out at least 101 of them.
TEST(ReportViewerFrame, WindowAndRowGeometryByKindSizeAndScreen) {
  struct Case {
    const char* kind;
    int size;
    int screenWidth, screenHeight;
    long width, left, height, rowHeight, rowsPerPage;
  };
  const Case cases[] = {
      {"DATA", 12, 1920, 1080, 28512, 144, 14904, 348, 100},
      {"BOXSCORE", 12, 1920, 1080, 22320, 3240, 14904, 348, 100},
      {"BOXSCORE-BOTH", 10, 1024, 768, 21390, -3015, 10598, 292, 100},
      {"DATA", 12, 1024, 768, 17487, -1064, 10598, 348, 100},
      {"FINEPRINT", 6, 1920, 1080, 28512, 144, 14904, 180, 100},
      {"DATA", 12, 1920, 4000, 28512, 144, 55200, 348, 150},
  };
  for (const Case& c : cases) {
    Viewer v;
    v.w.program.BBsetup.ReportFontSize = static_cast<std::uint8_t>(c.size);
    v.w.program.ScreenWidthPixels = c.screenWidth;
    v.w.program.ScreenHeightPixels = c.screenHeight;
    v.Open(c.kind, {"Report"});
    const std::string what = std::string(c.kind) + " " + std::to_string(c.size) + " " + std::to_string(c.screenHeight);
    EXPECT_EQ(v.form.Width, c.width) << what;
    EXPECT_EQ(v.form.Left, c.left) << what;
    EXPECT_EQ(v.form.Top, 0) << what;
    EXPECT_EQ(v.form.Height, c.height) << what;
    EXPECT_EQ(v.form.StatLabel[1].Height, c.rowHeight) << what;
    EXPECT_EQ(v.form.StatLabel[1].FontSize, c.size) << what;
    EXPECT_EQ(v.form.StatLabel[1].Width, c.width - 355) << what;
    EXPECT_EQ(v.form.StatLabel[2].Top, v.form.StatLabel[1].Top + c.rowHeight + 20) << what;
    EXPECT_EQ(v.form.RowsPerPage, c.rowsPerPage) << what;
    EXPECT_EQ(v.form.ScrollLeft, c.width - 215) << what;
    EXPECT_EQ(v.form.ScrollHeight, c.height + 50) << what;
    EXPECT_EQ(v.w.screen.ReportViewerOpen, 1) << what;
  }
}

// The play-by-play listing opens at its last 20 lines; every other report at its top. Rows show
// one blank and the line without trailing blanks; box kinds pad or cut the line to 107.
TEST(ReportViewerFrame, OpeningLineAndRowCaptions) {
  struct Case {
    const char* kind;
    long lines;
    long first;
  };
  const Case cases[] = {{"FINEPRINT", 15, 1}, {"FINEPRINT", 21, 1}, {"FINEPRINT", 120, 100}, {"DATA", 120, 1}};
  for (const Case& c : cases) {
    Viewer v;
    v.Open(c.kind, NumberedLines(c.lines));
    EXPECT_EQ(v.form.ReportScrollPosition, c.first) << c.kind << c.lines;
    EXPECT_EQ(v.form.ScrollValue, c.first) << c.kind << c.lines;
    EXPECT_EQ(v.form.ScrollMax, c.lines) << c.kind << c.lines;
    const std::string expected = "Line " + std::to_string(c.first);
    EXPECT_EQ(v.form.StatLabel[1].Caption, " " + (std::string(c.kind) == "FINEPRINT" ? LeftAlign(expected, 107) : expected));
  }
  Viewer v;
  v.Open("BOXSCORE", {std::string(120, 'x') + "  ", "Short   "});
  EXPECT_EQ(v.form.StatLabel[1].Caption, " " + std::string(107, 'x'));
  EXPECT_EQ(v.form.StatLabel[2].Caption, " Short" + std::string(102, ' '));
  Viewer d;
  d.Open("DATA", {"Short   ", "  Indented  "});
  EXPECT_EQ(d.form.StatLabel[2].Caption, "   Indented");
}

// Each wheel entry moves a short report one line; a long one is spanned by the 51 entries.
TEST(ReportViewerFrame, WheelEntriesAndScrollBar) {
  struct Case {
    long lines;
    int entry;
    long first;
  };
  const Case cases[] = {{30, 12, 12}, {30, 40, 30}, {1000, 25, 500}, {1000, 50, 1000}, {7, 0, 1}};
  for (const Case& c : cases) {
    Viewer v;
    v.Open("DATA", NumberedLines(c.lines));
    v.form.SetWheelListIndex(c.entry);
    EXPECT_EQ(v.form.ReportScrollPosition, c.first) << c.lines << " " << c.entry;
    EXPECT_EQ(v.form.ScrollValue, c.first) << c.lines << " " << c.entry;
    EXPECT_EQ(v.form.StatLabel[1].Caption, " Line " + std::to_string(c.first)) << c.lines << " " << c.entry;
  }
  Viewer v;
  v.Open("DATA", NumberedLines(300));
  v.form.VScroll1_Scroll(40);
  EXPECT_EQ(v.form.StatLabel[1].Caption, " Line 40");
  v.form.SetScrollValue(250);
  EXPECT_EQ(v.form.StatLabel[1].Caption, " Line 250");
  EXPECT_EQ(v.form.StatLabel[51].Caption, " Line 300");
  EXPECT_EQ(v.w.report.ReportScrolling, 0);
}

// Four blank lines in a row from the third row on end the page after the second of them.
TEST(ReportViewerFrame, FourBlankRowsEndThePage) {
  Viewer v;
  v.Open("DATA", {"Title", "one", "", "", "", "", "seven", "eight"});
  for (long row = 1; row <= 4; ++row) EXPECT_TRUE(v.form.StatLabel[row].Visible) << row;
  for (long row = 5; row <= 7; ++row) EXPECT_FALSE(v.form.StatLabel[row].Visible) << row;
  EXPECT_EQ(v.form.StatLabel[7].Caption, "");
  Viewer three;
  three.Open("DATA", {"Title", "one", "", "", "", "six"});
  EXPECT_TRUE(three.form.StatLabel[6].Visible);
  EXPECT_EQ(three.form.StatLabel[6].Caption, " six");
}

// The ways of closing: each leaves the viewer hidden and no longer open, redraws the game window
// during a game, and clears what the table below says; only Exit and the close box empty the
// report file. A left button press on the background is no way to close.
TEST(ReportViewerClosing, EachWayClearsWhatItShould) {
  struct Redraws final : HeadlessGameView {
    int screens = 0, players = 0;
    void RefreshGameScreen(World&) override { ++screens; }
    void DisplayFieldPlayers(World&) override { ++players; }
  };
  enum class Way { Escape, LeftClick, RightButton, LeftButton, Exit, CloseBox };
  struct Case {
    Way way;
    bool closes, linesCleared, gridCleared, headerCleared, fileEmptied;
  };
  const Case cases[] = {
      {Way::Escape, true, true, false, false, false},   {Way::LeftClick, true, true, true, false, false},
      {Way::RightButton, true, false, false, false, false}, {Way::LeftButton, false, false, false, false, false},
      {Way::Exit, true, true, false, true, true},       {Way::CloseBox, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    for (const char* inProgress : {"Y", "N"}) {
      Viewer v;
      Redraws view;
      v.w.services.View = &view;
      v.w.game.GameInProgress = inProgress;
      v.w.report.ReportHeaderText = "Header";
      v.w.report.ReportFooterText = "Footer";
      v.Open("BOXSCORE", {"Box", "score"});
      v.w.report.ReportFilmOpen = 1;
      switch (c.way) {
        case Way::Escape: v.form.Command2_Click(); break;
        case Way::LeftClick: v.form.Form_Click(); break;
        case Way::RightButton: v.form.Form_MouseDown(2); break;
        case Way::LeftButton: v.form.Form_MouseDown(1); break;
        case Way::Exit: v.form.EXITFILE_Click(); break;
        case Way::CloseBox: v.form.Form_QueryUnload(); break;
      }
      const std::string what = std::to_string(static_cast<int>(c.way)) + inProgress;
      const bool redraw = c.closes && std::string(inProgress) == "Y";
      EXPECT_EQ(v.form.Visible, !c.closes) << what;
      EXPECT_EQ(v.w.screen.ReportViewerOpen, c.closes ? 0 : 1) << what;
      EXPECT_EQ(v.w.report.ReportFilmOpen, c.closes ? 0 : 1) << what;
      EXPECT_EQ(view.screens, redraw ? 1 : 0) << what;
      EXPECT_EQ(view.players, redraw ? 1 : 0) << what;
      EXPECT_EQ(v.w.report.ReportLines.empty(), c.linesCleared) << what;
      EXPECT_EQ(v.form.ScoreGrid.Cells.Rows() == 0, c.gridCleared) << what;
      EXPECT_EQ(v.w.report.ReportHeaderText.empty(), c.headerCleared) << what;
      EXPECT_EQ(v.w.report.ReportFooterText.empty(), c.headerCleared) << what;
      EXPECT_EQ(v.Read(v.ReportPath()).empty(), c.fileEmptied) << what;
    }
  }
}

// Unloading tells the fast-loading advice once per edition and stores that it did.
TEST(ReportViewerClosing, AdviceOncePerEdition) {
  Viewer v;
  v.w.program.BBsetup.ViewerAdviceVersion = kEditionYear - 1;
  v.Open("DATA", {"Report"});
  v.form.Form_QueryUnload();
  v.form.Form_Unload();
  ASSERT_EQ(v.w.services.HeadlessPrompter.Shown().size(), 1u);
  EXPECT_EQ(v.w.services.HeadlessPrompter.Shown()[0].Title, "Fast Loading Advice");
  EXPECT_EQ(v.w.services.HeadlessPrompter.Shown()[0].Text,
            "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_EQ(v.w.program.BBsetup.ViewerAdviceVersion, kEditionYear);
  EXPECT_FALSE(v.form.Loaded);
  v.Open("DATA", {"Report"});
  EXPECT_TRUE(v.form.Loaded);
  v.form.Form_QueryUnload();
  v.form.Form_Unload();
  EXPECT_EQ(v.w.services.HeadlessPrompter.Shown().size(), 1u);
}

// A new font size is stored and changes the rows, not the window's width; back from a film the
// viewer keeps its page.
TEST(ReportViewerFrame, FontSizeAndReturnFromAFilm) {
  Viewer v;
  v.Open("BOXSCORE", NumberedLines(200));
  const long width = v.form.Width;
  v.form.FontSizeSetting_Click(3);
  EXPECT_EQ(v.w.program.BBsetup.ReportFontSize, 8);
  EXPECT_EQ(v.form.StatLabel[1].Height, 236);
  EXPECT_EQ(v.form.StatLabel[1].FontSize, 8);
  EXPECT_EQ(v.form.Width, width);
  v.form.Show();
  EXPECT_EQ(v.form.Width, 1860 * 8);

  v.form.SetScrollValue(60);
  v.w.report.ReportFilmOpen = 1;
  v.form.Form_Activate();
  EXPECT_EQ(v.form.ReportScrollPosition, 60);
  EXPECT_EQ(v.form.StatLabel[1].Caption, " " + LeftAlign("Line 60", 107));
}

// "Box Info" is offered for a box score when no game is in progress; the windows of other parts
// open only when they are there, and the viewer is activated again (the report reloaded) when
// one closes.
TEST(ReportViewerCommands, LinkedWindowsAndBoxInfo) {
  struct Case {
    const char* kind;
    const char* inProgress;
    bool boxInfo;
  };
  const Case cases[] = {{"BOXSCORE", "N", true}, {"BOXSCORE-BOTH", "N", true}, {"BOXSCORE", "Y", false}, {"FINEPRINT", "N", false}};
  for (const Case& c : cases) {
    Viewer v;
    v.w.game.GameInProgress = c.inProgress;
    v.Open(c.kind, {"Box"});
    EXPECT_EQ(v.form.BoxInfoEnabled, c.boxInfo) << c.kind << c.inProgress;
  }
  Viewer v;
  v.Open("DATA", NumberedLines(100));
  v.form.SetScrollValue(50);
  v.WriteReport({"Reloaded"});
  v.form.GamePreferencesMenu_Click();
  v.form.KavrelKeyMenu_Click();
  v.form.REPORTHEADER_Click();
  using W = ReportViewerLinks::Window;
  EXPECT_EQ(v.links.Shown, (std::vector<W>{W::GamePreferences, W::KeyLegend, W::ReportHeader}));
  EXPECT_EQ(v.form.ReportScrollPosition, 1);
  EXPECT_EQ(v.form.StatLabel[1].Caption, " Reloaded");

  Viewer none;
  none.links.AllAvailable = false;
  none.Open("BOXSCORE", {"Box"});
  none.form.GamePreferencesMenu_Click();
  EXPECT_TRUE(none.links.Shown.empty());
  // "Box Info" is the viewer's own message, whatever windows the program has.
  EXPECT_TRUE(none.form.BoxInfoEnabled);
}

}  // namespace
}  // namespace tf
