// The roster window's page display: which area a page shows, and the roster grid's rows and
// columns for the player pages (the header grid over it, the status texts, the columns of
// each page, the finishing widths and the sort).

#include <cmath>
#include <string>
#include <vector>

#include "reference/UsageLevels.h"
#include "rosterwindow/RosterForm.h"
#include "rosterwindow/RosterGridColumns.h"
#include "support/Numbers.h"

namespace tf {

// Draws one page of the roster window for the side in scratch.LoopSide. DisplayRosterTab decides
// by the page's caption which grids and pictures show; the statistics and history pages leave
// through their own draw calls, while the other pages go on to set the shown line, the tick flags
// and the columns before calling BuildRosterGrid. That method fills the rows, hides columns,
// sorts, rescales and copies the headings to the header grid, so it relies on the flags and the
// Grid reset already being done. The salary helper gives the figure for the value column.
long RosterSalaryOf(const World& w, int side, int slot) {
  if (w.league.LeagueRules.HideRealStats != 0) return 0;
  const Side& s = w.sides[side];
  // At display setting 1 the salary is replaced by the player's value in thousands with the
  // fraction cut: 1850000 gives 1850, and 1999 gives 1.
  if (w.league.LeagueRules.SalaryValueDisplay == 1) return static_cast<long>(Fix(s.PlayerUsage[slot].PlayerValue / 1000.0));
  return s.Players[slot].Salary;
}

namespace {

bool IsGridPage(const std::string& caption) {
  static const char* const kPages[] = {"OFF", "QB",      "SKILL",   "RB",   "WR/TE",   "OL",      "DEF", "DL", "LB",
                                       "DB",  "SPE",     "KICKING", "RETURNS", "SPECIAL", "PLAY", "USAGE-O", "USAGE-S", "ALL"};
  for (const char* page : kPages)
    if (caption == page) return true;
  return false;
}

}  // namespace

void RosterForm::DisplayRosterTab() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  // LoopSide indexes sides, so it is checked first; a side with no season games leaves the window
  // as it was.
  if (side < 1 || side > 4 || world.sides[side].SideSeasonGames == 0) return;
  const std::string caption = TabCaptionUpper();
  const LeagueRulesRecord& rules = world.league.LeagueRules;
  SetupRecord& setup = world.program.BBsetup;
  // The depth page's charts.
  DisplayPositionGrids();

  LineupPicture.Visible = MasterTab.Tab == 0;
  const bool gridPage = IsGridPage(caption);
  RosterGridHeader.Visible = Grid.Visible = gridPage;
  Grid.Left = RosterGridHeader.Left;
  Grid.Top = RosterGridHeader.Top + RosterGridHeader.Height;
  HistoryGrid.Visible = caption == "HISTORY";
  HistoryGridList.Visible = EncyclopediaList.Visible = caption == "HISTORY";
  ScheduleGrid.Visible = RankGrid.Visible = caption == "TEAM";
  StatPicture.Visible = caption == "STATS";
  if (caption != "STATS" && caption != "HISTORY" && caption != "TEAM") PlayerPhotoBox.Visible = false;

  if (caption == "STATS") {
    PlayerPhotoBox.Visible = false;
    DisplayPlayerPanels();
    return;
  }
  if (caption == "HISTORY") {
    PlayerPhotoBox.Visible = false;
    DisplayRosterStatGrids();
    return;
  }
  if (caption == "TEAM") {
    PlayerPhotoBox.Visible = false;
    DisplayTeamSchedule();
  }

  // Mode 2 is forced while real statistics are hidden; otherwise any stored setting but 2 counts
  // as 1. It must be set before RosterColumns and FillRosterRows depend on it.
  world.scratch.StatLineMode = rules.HideRealStats != 0 ? 2 : (setup.RosterStatsLine == 2 ? 2 : 1);
  AgeTicked = setup.RosterShowAge != 0;
  DurabilityTicked = setup.RosterShowDurability != 0;
  ValueTicked = setup.RosterShowValue != 0;
  PhotosTicked = setup.RosterShowPhotos != 0;

  const TeamMiscRecord& misc = world.league.TeamMisc[world.sides[side].SideTeamNumber];
  Grid.ForeColorFixed = misc.HomeForeColor;
  Grid.BackColorFixed = misc.HomeBackColor;
  const RosterGridLayout layout = RosterColumns(ROSTERTAB.Tab, RosterColumnOptions{
      .ShowAge = AgeTicked,
      .RealLineShown = world.scratch.StatLineMode == 1,
      .NarrowScreen = world.program.ScreenAspectRatio < 1.3,
  });
  Grid.Reset(1, static_cast<long>(layout.size()));
  for (std::size_t c = 0; c < layout.size(); ++c) {
    Grid.Cells.SetCell(0, static_cast<long>(c), layout[c].Header);
    // Layout widths are meant for a form 14400 wide and are scaled to the present one: 710 on a
    // form 7200 wide becomes 355.
    Grid.ColWidth[c] = std::nearbyint(layout[c].Width * Width / 14400);
  }
  RosterGridHeader.ForeColor = Grid.ForeColorFixed;
  RosterGridHeader.BackColor = Grid.BackColorFixed;
  BuildRosterGrid();
}

void RosterForm::BuildRosterGrid() {
  World& world = w;
  const int side = world.scratch.LoopSide;
  const int tab = ROSTERTAB.Tab;
  const std::string caption = TabCaptionUpper();
  SetupRecord& setup = world.program.BBsetup;

  RosterRowOptions options;
  options.StarterMarks = STStarterTicked;
  options.ViewAllPlayers = ViewAllPlayersTicked;
  FillRosterRows(world, side, tab, options, Grid.Cells);
  // The rows of these pages set the position column to 550 twips.
  if ((tab == kTabOff || tab == kTabQB || tab == kTabSpe) && Grid.Cells.Rows() > 1) Grid.ColWidth[3] = 550;

  // Finishing: hidden columns by their headings.
  auto hideByHeading = [&](long from, std::initializer_list<const char*> headings) {
    // A column is hidden by width 0, never removed, so column numbers stay valid for the sort and
    // the cell writes. Headings compare trimmed and in capitals, which makes "  F%" match "F%".
    for (long c = from; c < Grid.Cells.Cols(); ++c) {
      const std::string heading = UCase(Trim(Grid.Cells.Cell(0, c)));
      for (const char* h : headings)
        if (heading == h) Grid.ColWidth[static_cast<std::size_t>(c)] = 0;
    }
  };
  if (setup.RosterShowDurability == 0) hideByHeading(3, {"DUR"});
  if (setup.RosterShowAge == 0) hideByHeading(1, {"AGE"});
  const long last = Grid.Cells.Cols() - 1;
  // The last column of these three pages is not the value column, so it must keep its width.
  if (caption != "PLAY" && caption != "USAGE-O" && caption != "USAGE-S") {
    if (!ValueTicked) Grid.ColWidth[static_cast<std::size_t>(last)] = 0;
    else Grid.Cells.SetCell(0, last, "Value");
  }
  if (caption == "RB") hideByHeading(5, {"DBL", "RAC", "ROUTE"});
  if (caption == "SKILL") hideByHeading(5, {"F%", "KEY", "WORK", "WRK", "ROUTE"});
  if (caption == "WR/TE") hideByHeading(5, {"F%", "STY", "STYLE", "B", "S", "KEY", "WORK", "WRK"});

  // The page's stored sort.
  RosterSortColumn = setup.RosterSortColumns[tab];
  Grid.Col = RosterSortColumn;
  SortGrid(Grid, RosterSortColumn,
           setup.RosterSortOrders[tab] == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  world.scratch.PlayerIndex = 0;
  world.windows.SelectedPlayer = 0;

  // Widths for the screen's shape.
  double f = (world.program.ScreenAspectRatio / 1.77 + 2) / 3;
  // At 1.77 the factor is 1; at 1.25 it is about 0.902, raised to 0.947 here, so a width of 550
  // grows to 581. Hidden columns stay 0.
  if (world.program.ScreenAspectRatio < 1.3) f *= 1.05;
  for (double& width : Grid.ColWidth) width = std::nearbyint(width / f);

  // The header grid shows the headings; the grid hides its own heading row.
  Grid.HideHeadingRow = true;
  RosterGridHeader.Reset(1, Grid.Cells.Cols());
  RosterGridHeader.ForeColor = Grid.ForeColorFixed;
  RosterGridHeader.BackColor = Grid.BackColorFixed;
  // Runs after the last width change, or the headings would stand out of line with the columns
  // below.
  for (long c = 0; c < Grid.Cells.Cols(); ++c) {
    RosterGridHeader.ColWidth[static_cast<std::size_t>(c)] = Grid.ColWidth[static_cast<std::size_t>(c)];
    RosterGridHeader.Cells.SetCell(0, c, Grid.Cells.Cell(0, c));
  }
  if (caption != "TEAM") Grid.Visible = true;
  else Grid.Visible = false;

  // The picture strip on the player pages 0..13.
  if (tab < 0 || tab > 13 || !PhotosTicked) PlayerPhotoBox.Visible = false;
  else {
    PlayerPhotoBox.Visible = true;
    ShowStarterMarks();
  }
  // Set last, because the height left for the rows depends on whether the photo strip ended up
  // visible.
  Grid.Height = RosterDisplayOptionsFrame.Top - Grid.Top - 100 - (PlayerPhotoBox.Visible ? PlayerPhotoBox.Height : 0);
}

}  // namespace tf
