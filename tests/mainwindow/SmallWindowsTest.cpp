// The key legend (its rows, their order and its printout) and the about box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/Folders.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/KeyLegend.h"
#include "mainwindow/ShellWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

std::vector<std::string> Column(const Table& grid, long col) {
  std::vector<std::string> cells;
  for (long r = 0; r < grid.Rows(); ++r) cells.push_back(grid.Cell(r, col));
  return cells;
}

TEST(KeyLegend, ShowsEightyRowsSortedOnTheSymbol) {
  ShellWorld world;
  KeyLegendForm form(*world);
  form.Form_Load();
  EXPECT_EQ(form.ListX.size(), kLegendEntries);
  ASSERT_EQ(form.Grid.Rows(), 80);
  const std::vector<std::string> symbols = Column(form.Grid, 0);
  const std::vector<std::string> meanings = Column(form.Grid, 1);
  // Lower-case "l", "s" and "d" and the second "A" repeat an earlier symbol.
  for (const char* dropped : {"Loose coverage", "Short coverage", "Deep coverage", "Aggressive defense"})
    EXPECT_EQ(std::count(meanings.begin(), meanings.end(), dropped), 0) << dropped;
  EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "A"), 1);
  EXPECT_EQ(std::vector<std::string>(symbols.begin(), symbols.begin() + 5),
            (std::vector<std::string>{"10, 10+", "25, 25+", "50, 50+", "A", "Att"}));
  EXPECT_EQ(std::vector<std::string>(symbols.end() - 4, symbols.end()),
            (std::vector<std::string>{"m", "m%", "t", "z"}));
  EXPECT_EQ(meanings[3], "Audible");
  // The first column takes a tenth of the grid.
  EXPECT_DOUBLE_EQ(form.GridColumn0Width + form.GridColumn1Width, form.GridControl.Width);
  EXPECT_DOUBLE_EQ(form.GridColumn0Width, std::round(form.GridControl.Width * 0.1));
}

// The legend takes the main window's background picture, as the other windows over it do: the
// texture file of the program's folder when the desktop can show it, else none (its colour).
TEST(KeyLegend, TakesTheMainWindowsBackgroundPicture) {
  for (const bool texture : {true, false}) {
    SCOPED_TRACE(texture ? "the texture there" : "no texture");
    ShellWorld world;
    const std::string path = InCurrentFolder(*world, kTexturePicture);
    if (texture) ReplaceFile(path, std::string_view("a picture"));
    world.Start();
    EXPECT_EQ(world.Form->Picture, texture ? path : std::string());
    KeyLegendForm form(*world);
    form.Form_Load();
    EXPECT_EQ(form.Picture, world.Form->Picture);
    EXPECT_EQ(form.BackColor, Rgb(0, 64, 0));
  }
}

TEST(KeyLegend, PrintsTheGridThroughTheReportViewer) {
  ShellWorld world;
  const CountingReportDisplay& shown = world->services.HeadlessReports;
  KeyLegendForm form(*world);
  form.Form_Load();
  form.PrintMenu_Click();
  const std::vector<std::string>& lines = world->report.ReportLines;
  ASSERT_EQ(lines.size(), 2u + 80u + 15u);
  EXPECT_EQ(lines[0], "Kavrel Key");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "10, 10+               Gains of 10 or longer");
  // An empty line after the sixth row, then after every fifth.
  EXPECT_EQ(lines[8], "");
  EXPECT_NE(lines[9], "");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(world->report.ReportKind, "DATABASE");
  EXPECT_EQ(shown.Shown, 1);
  // A league folder that cannot be written to shows nothing.
  world->program.LeagueFolder = "/nonexistent-folder-of-the-test/";
  form.PrintMenu_Click();
  EXPECT_EQ(shown.Shown, 1);
}

TEST(AboutBox, EditionAndVersion) {
  ShellWorld world;
  AboutBoxForm form(*world, {.Major = 2025, .Minor = 6, .Revision = 15});
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.EditionLabel.Caption, "2023 Edition");
  EXPECT_EQ(form.CurrentFileLabel.Caption, "Version: 6-15-2025");
  form.Image2_Click();
  EXPECT_EQ(world->windows.ShellOpenTarget, "https://www.kavrel-football.example/");
  EXPECT_EQ(world->services.HeadlessShell.Opened.size(), 1u);
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
}

}  // namespace
}  // namespace tf
