// The statistics picture of the team reports' first page: one-column grids of ready-made
// fixed-pitch lines, a heading row and a row a player, each with a footer row of the team's
// totals beneath it. Offense: passing, rushing, receiving and fumbles; defense: eight counts;
// special teams: returns, kicking, punting and, for the replayed season, line play, penalties
// and snaps.

#include <algorithm>
#include <functional>

#include "data/PasserRating.h"
#include "support/Numbers.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamReports.h"

namespace tf {

using namespace teamreports;

namespace {

using Slots = std::vector<int>;

// The lists are indexed from 1, so entry 0 does not exist and count must not exceed
// kPlayersPerTeam. A count of zero gives an empty result, and the grid built from it holds just
// its heading and footer.
Slots ListOf(const Arr<int, 1, kPlayersPerTeam>& list, int count) {
  Slots slots;
  for (int k = 1; k <= count; ++k) slots.push_back(list[k]);
  return slots;
}

// A count as a signed number right-aligned in w (its last w characters).
std::string Num(long v, long w) { return RightAlign(Str(v), w); }
// A figure through a pattern, blanks in front up to w (a longer text stays whole).
std::string Pat(double v, const char* pattern, long w) { return PadLeft(Format(v, pattern), w); }
// A figure through a pattern, right-aligned in w (its last w characters).
std::string Fig(double v, const char* pattern, long w) { return RightAlign(Format(v, pattern), w); }
// Rounds to one decimal before a pattern sees the figure. 20 completions in 30 attempts make
// 66.67, which becomes 667.2, is cut to 667 and returns 66.7.
double Tenth(double v) { return Int(v * 10 + 0.5) / 10; }

}  // namespace

// The height of the first row of grid 1 is the unit for every grid's rows and for the vertical
// offsets on the special teams page. 240 stands in while that grid has no rows.
double TeamReportsForm::RowUnit() const { return StatGrid[1].RowHeights.empty() ? 240 : StatGrid[1].RowHeights.front(); }

// Resets grid n to a single column holding only its heading and makes it the current grid. It has
// to come before AddGridRow, which appends to whatever rows the grid already has; FinishGrid comes
// last because it sizes the grid by its final row count.
GridControl& TeamReportsForm::BeginGrid(int n, const std::string& heading) {
  StatGridIndex = n;
  GridControl& g = StatGrid[n];
  // Read before the reset below, because for grid 1 the row heights being replaced are the ones
  // RowUnit looks at.
  const double unit = RowUnit();
  g.SetCols(1);
  g.SetRows(1);
  g.RowHeights.assign(1, unit);
  g.Clear();
  g.SetText(0, 0, heading);
  return g;
}

// Appends a player's line and notes which slot it stands for, so that a row can be traced back to
// a player.
void TeamReportsForm::AddGridRow(int n, int slot, const std::string& text) {
  GridControl& g = StatGrid[n];
  // The old row count is the index of the new row. The heading holds row 0, so the first player
  // lands in row 1.
  const long row = g.Rows();
  g.SetRows(row + 1);
  g.SetText(row, 0, text);
  // One table serves all the grids, indexed by row and then by grid. It grows to the longest grid
  // and is never shrunk or cleared here, so an entry means something only for a row below that
  // grid's current row count.
  if (StatGridRowPlayer.size() <= static_cast<std::size_t>(row)) StatGridRowPlayer.resize(static_cast<std::size_t>(row) + 1, {});
  StatGridRowPlayer[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)] = slot;
}

// Sizes and places a filled grid, with its footer directly beneath. The cap counts the heading as
// a row: a cap of 6 shows the heading and five players before scrolling starts. Later grids are
// placed from the Left, Top, Width and Height set here, so the order of the FinishGrid calls
// matters.
void TeamReportsForm::FinishGrid(int n, double cap, double width, double left, double top, const std::string* footer) {
  GridControl& g = StatGrid[n];
  const double unit = RowUnit();
  // With 10 rows, a cap of 6 and a unit of 240 the height is 6.2 * 240 = 1488, and the scroll bar
  // below is switched on. The extra 0.2 is a margin beyond the whole rows.
  g.Height = (0.2 + std::min(static_cast<double>(g.Rows()), cap)) * unit;
  g.Width = width;
  g.ColWidth(0) = width;
  g.Left = left;
  g.Top = top;
  g.VerticalScrollBar = static_cast<double>(g.Rows()) > cap;
  g.Visible = true;
  GridControl& f = StatHeaderGrid[n];
  // Without a footer text the footer grid of the same number is left exactly as it was, its
  // visibility included.
  if (footer == nullptr) return;
  f.SetCols(1);
  f.SetRows(1);
  f.Cells.SetFixedRows(0);
  f.RowHeights.assign(1, unit);
  f.SetText(0, 0, *footer);
  f.Height = unit;
  f.Width = width;
  f.ColWidth(0) = width;
  f.Left = left;
  // Uses the height computed above, so the footer follows a short grid upwards and stays put once
  // the cap is reached.
  f.Top = top + g.Height;
  f.Visible = true;
}

// ---- Offense ----------------------------------------------------------------------------------

void TeamReportsForm::TeamReportsStatDisplayOffense() {
  World& w = w_;
  Side& s = w.sides[1];
  const CompletionState& c = w.completion;
  // Selects which set of stat lines the player rows are read from. The passing, rushing and
  // receiving footers do not depend on it: they come from the side's own team counters.
  const int line = w.scratch.StatLineMode;
  const double width = StatPicture.Width, height = StatPicture.Height;
  const auto stat = [&](int slot) -> const StatLine& { return s.StatLines[line][slot]; };
  const auto name = [&](int slot, long n) { return LeftAlign(s.PlayerDisplayName[slot], n); };
  // A grid written as print lines: heading, players, totals (and an empty line), as rows and
  // the footer; the lines are also left in the report lines, as they were read back.
  const auto printGrid = [&](int n, const std::string& heading, const Slots& players,
                             const std::function<std::string(int)>& row, const std::string& totals) {
    // The totals argument has already been evaluated when this body starts, so a footer passed in
    // cannot rely on anything the row function leaves behind.
    BeginGrid(n, heading);
    std::vector<std::string> lines{heading};
    for (int slot : players) {
      lines.push_back(row(slot));
      AddGridRow(n, slot, lines.back());
    }
    lines.push_back(totals);
    lines.emplace_back();
    // Each call replaces the report lines as a whole, so after this method they hold the receiving
    // table, the last one that goes through printGrid.
    w.report.ReportLines = lines;
    // The totals are handed back for FinishGrid to put in the footer grid; they are never added as
    // a row of the scrolling grid.
    return totals;
  };

  // Passing.
  const std::string passFooter = printGrid(
      1, PadRight("Passing", 14) + "Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate",
      ListOf(c.PasserList, c.PasserListCount),
      [&](int slot) {
        const StatLine& l = stat(slot);
        const double att = l.PassAttempts, cmp = l.Completions;
        // PasserRating takes its player from the scratch fields rather than from arguments and
        // leaves its result in CalcValue, which ends the line below. Side and slot must be set
        // before the call, and CalcValue read before another calculation overwrites it.
        w.scratch.LoopSide = 1;
        w.scratch.PlayerIndex = slot;
        PasserRating(w);
        // The name is cut to 12 and padded to 14 to match the heading. Avg is yards per
        // completion, not per attempt: 20 completions for 250 yards show 12.5. RatioOrZero covers
        // a listed player without attempts or completions.
        return PadRight(name(slot, 12), 14) + Pat(att, "##0", 3) + Pat(cmp, "##0", 4) +
               Pat(Tenth(RatioOrZero(cmp * 100, att)), "##0.0", 6) + Pat(l.PassingYards, "###0", 5) +
               Pat(Tenth(RatioOrZero(l.PassingYards, cmp)), "##0.0", 5) + Pat(l.PassLong, "#0", 4) + Pat(l.BadPasses, "##0", 4) +
               Pat(l.Passes25Plus, "#0", 3) + Pat(l.InterceptionsThrown, "#0", 4) +
               Pat(Tenth(RatioOrZero(l.InterceptionsThrown * 100.0, att)), "##0.0", 6) + Pat(l.PassingTouchdowns, "##0", 4) +
               Pat(Tenth(RatioOrZero(l.PassingTouchdowns * 100.0, att)), "##0.0", 6) + Pat(l.TimesSacked, "#0", 4) +
               Pat(w.scratch.CalcValue, "##0.0", 6);
      },
      s.PassAttemptsToday >= 1000
          ? Space(14)
          : Space(14) + [&] {
              // Runs only when the team has fewer than 1000 attempts; otherwise the footer is
              // blank. A four-digit count would not fit the three-character column, and since Pat
              // keeps longer texts whole it would push the later columns to the right.
              const double att = s.PassAttemptsToday, cmp = s.PassCompletionsToday, yds = s.PassYardsToday;
              const double ints = s.InterceptionsThrownToday, tds = s.PassTouchdownsToday;
              // The widths repeat those of the player rows, so a changed column has to be changed
              // in the heading, the row and here. The rating comes from the team totals through
              // PasserRatingOf, without touching the scratch fields.
              return Pat(att, "##0", 3) + Pat(cmp, "##0", 4) + Pat(RatioOrZero(cmp * 100, att), "##0.0", 6) + Pat(yds, "###0", 5) +
                     Pat(RatioOrZero(yds, cmp), "##0.0", 5) + Pat(s.TeamLongestPass, "#0", 4) + Pat(s.TeamBadPasses, "##0", 4) +
                     Pat(s.TeamPasses25Plus, "#0", 3) + Pat(ints, "#0", 4) + Pat(RatioOrZero(ints * 100, att), "##0.0", 6) +
                     Pat(tds, "#0", 4) + Pat(RatioOrZero(tds * 100, att), "##0.0", 6) + Pat(s.SackedToday, "##0", 4) +
                     Pat(PasserRatingOf(att, cmp, yds, tds, ints), "##0.0", 6);
            }());
  FinishGrid(1, 6, 0.67 * width, 0.005 * width, 0.01 * height, &passFooter);

  // Rushing.
  const std::string rushFooter = printGrid(
      2, PadRight("Rushing", 13) + "Att  Yds  Avg  10  FD Lg TD", ListOf(c.RusherList, c.RusherListCount),
      [&](int slot) {
        const StatLine& l = stat(slot);
        // Twelve characters of name and a blank fill the 13 that the heading and footer reserve.
        // 13 carries for 50 yards give 3.846, shown as 3.8.
        return name(slot, 12) + " " + Pat(l.RushAttempts, "##0", 3) + Pat(l.RushYards, "###0", 5) +
               Pat(Tenth(RatioOrZero(l.RushYards, l.RushAttempts)), "#0.0", 5) + Pat(l.Rushes10Plus, "##0", 4) +
               Pat(l.RushFirstDowns, "##0", 4) + Pat(l.RushLong, "#0", 3) + Pat(l.RushTouchdowns, "#0", 3);
      },
      s.RushAttemptsToday >= 1000
          ? Space(13)
          : Space(13) + Pat(s.RushAttemptsToday, "##0", 3) + Pat(s.TeamRushYards, "###0", 5) +
                Pat(RatioOrZero(s.TeamRushYards, s.RushAttemptsToday), "#0.0", 5) + Pat(s.TeamRuns10Plus, "###0", 4) +
                Pat(s.TeamRushFirstDowns, "##0", 4) + Pat(s.TeamLongestRun, "#0", 3) + Pat(s.TeamRushTouchdowns, "#0", 3));
  FinishGrid(2, 21, 0.37 * width, 0.005 * width, 0.28 * height, &rushFooter);

  // Receiving.
  const std::string receiveFooter = printGrid(
      3, PadRight("Receiving", 13) + " Rec Dp  Att  Yds  Avg 25  FD Lg TD", ListOf(c.ReceiverList, c.ReceiverListCount),
      [&](int slot) {
        const StatLine& l = stat(slot);
        // Names are cut to 10 here, not 12, though the column is still 13 wide. The Att column
        // holds targets, and Avg is yards per reception.
        return PadRight(Left(s.PlayerDisplayName[slot], 10), 13) + Pat(l.Receptions, "###", 4) + Pat(l.Drops, "#0", 3) +
               Pat(l.Targets, "###0", 5) + Pat(l.ReceivingYards, "###0", 5) +
               Pat(RatioOrZero(l.ReceivingYards, l.Receptions), "##0.0", 5) + Pat(l.Receptions25Plus, "#0", 3) +
               Pat(l.ReceivingFirstDowns, "##0", 4) + Pat(l.ReceivingLong, "#0", 3) + Pat(l.ReceivingTouchdowns, "#0", 3);
      },
      Space(13) + Pat(s.TeamReceptions, "###", 4) + Pat(s.TeamRecDrops, "#0", 3) + Pat(s.TeamPassTargets, "###0", 5) +
          Pat(s.TeamReceivingYards, "###0", 5) +
          Pat(s.TeamReceptions < 1 ? 0.0 : RatioOrZero(s.TeamReceivingYards, s.TeamReceptions), "##0.0", 5) +
          Pat(s.TeamRec25Plus, "#0", 3) + Pat(s.TeamRecFirstDowns, "##0", 4) + Pat(s.TeamLongestReception, "#0", 3) +
          Pat(s.TeamReceivingTouchdowns, "#0", 3));
  const GridControl& rushing = StatGrid[2];
  // Receiving starts where rushing ends and shares its top, so grid 2 must already have been
  // finished. The reference sees the values FinishGrid stored in it.
  FinishGrid(3, 21, 0.43 * width, rushing.Left + rushing.Width + 0.01 * width, rushing.Top, &receiveFooter);

  // Fumbles, straight into the grid.
  BeginGrid(4, "Fumbles");
  // Unlike the three footers above, this total is summed from the listed players, so it follows
  // the selected stat line.
  long fumbles = 0;
  for (int slot : ListOf(c.FumblesList, c.FumblesListCount)) {
    AddGridRow(4, slot, name(slot, 12) + " " + Num(stat(slot).Fumbles, 2));
    fumbles += stat(slot).Fumbles;
  }
  // Thirteen blanks match the 12-character name and its separating blank, which puts the total
  // under the counts.
  const std::string fumbleFooter = Space(13) + Num(fumbles, 2);
  const GridControl& receiving = StatGrid[3];
  FinishGrid(4, 21, 0.16 * width, receiving.Left + receiving.Width + 0.01 * width, rushing.Top, &fumbleFooter);
}

// ---- Defense ----------------------------------------------------------------------------------

void TeamReportsForm::TeamreportsStatsDisplayDefense() {
  World& w = w_;
  // The change is made in the shared scratch field, not in a local copy, so mode 2 stays in force
  // after this method. It must precede the reading of the mode into line below.
  if (w.scratch.StatLineMode == 4) w.scratch.StatLineMode = 2;
  const Side& s = w.sides[1];
  const CompletionState& c = w.completion;
  const int line = w.scratch.StatLineMode;
  const double width = StatPicture.Width, height = StatPicture.Height;
  const auto stat = [&](int slot) -> const StatLine& { return s.StatLines[line][slot]; };
  // The gap is a fraction of the picture's width. Grid n must have been finished, or the result
  // rests on an old position.
  const auto rightOf = [&](int n, double gap) { return StatGrid[n].Left + StatGrid[n].Width + gap * width; };
  // One single-count grid: its number, heading, players, the figure to read from a stat line, and
  // the row cap. Figure is a plain function pointer, so the lambdas given for it cannot capture
  // anything.
  struct Count {
    int Grid;
    const char* Heading;
    Slots Players;
    long (*Figure)(const StatLine&);
    double Cap;
  };
  // The order of entries is the order of layout, since most grids are placed from the one numbered
  // just before. Grid 4 is absent because interceptions need several columns; the loop builds it
  // after grid 3.
  const Count counts[] = {
      {1, "Tackles", ListOf(c.TacklesList, c.TacklesListCount), [](const StatLine& l) -> long { return l.Tackles; }, 15},
      {2, "Sacks", ListOf(c.SacksList, c.RusherWeight), [](const StatLine& l) -> long { return l.Sacks; }, 15},
      {3, "Stuffs", ListOf(c.StuffsList, c.StuffsListCount), [](const StatLine& l) -> long { return l.Stuffs; }, 15},
      {5, "Hurries", ListOf(c.HurriesList, c.HurriesListCount), [](const StatLine& l) -> long { return l.Hurries; }, 11},
      {6, "Forced Fumbles", ListOf(c.ForcedFumblesList, c.ForcedFumblesListCount),
       [](const StatLine& l) -> long { return l.ForcedFumbles; }, 11},
      {7, "Fumble Recoveries", ListOf(c.FumbleRecoveriesList, c.FumbleRecoveriesListCount),
       [](const StatLine& l) -> long { return l.FumblesRecovered; }, 11},
      {8, "Deflections", ListOf(c.DeflectionsList, c.DeflectionsListCount),
       [](const StatLine& l) -> long { return l.PassesDefensed; }, 11},
  };
  for (const Count& g : counts) {
    BeginGrid(g.Grid, g.Heading);
    long total = 0;
    for (int slot : g.Players) {
      const long v = g.Figure(stat(slot));
      AddGridRow(g.Grid, slot, LeftAlign(s.PlayerDisplayName[slot], 12) + " " + Num(v, 3));
      total += v;
    }
    // Twelve blanks and a width of 4 end at character 16, as do the rows with 12 for the name, a
    // blank and a width of 3.
    const std::string footer = Space(12) + Num(total, 4);
    // Grids 1 and 5 each open a row of the picture at the left edge. The others stand to the right
    // of their predecessor at its top: 2 and 3 follow 1, while 6, 7 and 8 follow 5.
    if (g.Grid == 1) FinishGrid(1, g.Cap, 0.17 * width, 0.005 * width, 0.01 * height, &footer);
    else if (g.Grid == 5) FinishGrid(5, g.Cap, 0.17 * width, 0.005 * width, 0.48 * height, &footer);
    else FinishGrid(g.Grid, g.Cap, 0.17 * width, rightOf(g.Grid - 1, 0.015), StatGrid[g.Grid - 1].Top, &footer);
    // Interceptions are built in the pass for grid 3 because their position is taken from that
    // grid, just finished above.
    if (g.Grid != 3) continue;
    // Interceptions, right of the stuffs.
    BeginGrid(4, "Interceptions No  Yds   Avg  Lg TD");
    long ints = 0, yards = 0, longest = 0, tds = 0;
    for (int slot : ListOf(c.InterceptionsList, c.InterceptionsListCount)) {
      const StatLine& l = stat(slot);
      AddGridRow(4, slot,
                 LeftAlign(s.PlayerDisplayName[slot], 13) + " " + Num(l.Interceptions, 2) + " " + Num(l.InterceptionYards, 4) +
                     " " + Fig(RatioOrZero(l.InterceptionYards, l.Interceptions), "##0.0", 5) + " " + Num(l.InterceptionLong, 3) +
                     " " + Num(l.InterceptionTouchdowns, 2));
      ints += l.Interceptions;
      yards += l.InterceptionYards;
      // The long column is a maximum, not a sum. It starts at 0, so the footer shows 0 when nobody
      // is listed.
      longest = std::max<long>(longest, l.InterceptionLong);
      tds += l.InterceptionTouchdowns;
    }
    // The average is worked out anew from the summed yards and interceptions; averaging the
    // players' averages would give each the same weight. Three interceptions for 40 yards show
    // 13.3, and none show 0.0.
    const std::string intFooter = Space(13) + Num(ints, 3) + " " + Num(yards, 4) + " " +
                                  Fig(RatioOrZero(yards, ints), "##0.0", 5) + " " + Num(longest, 3) + " " + Num(tds, 2);
    FinishGrid(4, 15, 0.32 * width, rightOf(3, 0.015), StatGrid[3].Top, &intFooter);
  }
}

// ---- Special teams ------------------------------------------------------------------------------

void TeamReportsForm::TeamReportsStatsDisplaySpecial() {
  World& w = w_;
  const Side& s = w.sides[1];
  const CompletionState& c = w.completion;
  const int line = w.scratch.StatLineMode;
  const int team = w.scratch.TeamNumber;
  const double width = StatPicture.Width, height = StatPicture.Height, unit = RowUnit();
  const auto stat = [&](int slot) -> const StatLine& { return s.StatLines[line][slot]; };
  const auto name = [&](int slot, long n) { return LeftAlign(s.PlayerDisplayName[slot], n); };
  const auto rightOf = [&](int n, double gap) { return StatGrid[n].Left + StatGrid[n].Width + gap * width; };
  // Needed where a section walks all the roster slots instead of a prepared list: it keeps out
  // slots whose player does not belong to the team being reported.
  const auto onTeam = [&](int slot) { return s.Players[slot].PlayerTeam == team; };

  // Returns: kick returns (grid 1) and punt returns (grid 2).
  {
    BeginGrid(1, "Kick Returns No   Yds   Avg  Lg TD");
    long n = 0, yards = 0, longest = 0, tds = 0;
    for (int slot : ListOf(c.KickReturnList, c.KickReturnListCount)) {
      const StatLine& l = stat(slot);
      AddGridRow(1, slot,
                 name(slot, 12) + " " + Num(l.KickReturns, 3) + " " + Num(l.KickReturnYardage, 4) + " " +
                     Fig(RatioOrZero(l.KickReturnYardage, l.KickReturns), "##0.0", 5) + " " + Num(l.KickReturnLong, 3) + " " +
                     Num(l.KickReturnTouchdowns, 2));
      // These sums feed the footer's team average, which is total yards over total returns. The
      // longest return is kept apart as a maximum.
      n += l.KickReturns, yards += l.KickReturnYardage, tds += l.KickReturnTouchdowns;
      longest = std::max<long>(longest, l.KickReturnLong);
    }
    const std::string footer = Space(12) + Num(n, 3) + Space(2) + Num(yards, 4) + " " + Fig(RatioOrZero(yards, n), "##0.0", 5) +
                               " " + Num(longest, 3) + " " + Num(tds, 2);
    FinishGrid(1, 7, 0.32 * width, 0.005 * width, 0.01 * height, &footer);
  }
  {
    BeginGrid(2, "Punt Returns  No FC  Yds   Avg  Lg TD");
    long n = 0, fair = 0, yards = 0, longest = 0, tds = 0;
    for (int slot : ListOf(c.PuntReturnList, c.PuntReturnListCount)) {
      const StatLine& l = stat(slot);
      AddGridRow(2, slot,
                 name(slot, 12) + " " + Num(l.PuntReturns, 3) + " " + Num(l.FairCatches, 2) + " " +
                     Num(l.PuntReturnYards, 4) + " " + Fig(RatioOrZero(l.PuntReturnYards, l.PuntReturns), "##0.0", 5) + " " +
                     Num(l.PuntReturnLong, 3) + " " + Num(l.PuntReturnTouchdowns, 2));
      n += l.PuntReturns, fair += l.FairCatches, yards += l.PuntReturnYards, tds += l.PuntReturnTouchdowns;
      longest = std::max<long>(longest, l.PuntReturnLong);
    }
    // Thirteen blanks with widths of 3 and 3 end at character 19, as the rows do after the name,
    // returns and fair catches.
    const std::string footer = Space(13) + Num(n, 3) + Num(fair, 3) + " " + Num(yards, 4) + " " +
                               Fig(RatioOrZero(yards, n), "##0.0", 5) + " " + Num(longest, 3) + " " + Num(tds, 2);
    // Placed from the right edge of grid 1, so kick returns must be finished first.
    FinishGrid(2, 7, 0.34 * width, rightOf(1, 0.01), 0.01 * height, &footer);
  }

  // Kicking, in roster order.
  BeginGrid(3, "Kicking      XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts");
  const bool real = line == 1;
  // No attempts give 0.0 rather than a division by zero. 26 made of 31 is 83.87, rounded to 83.9.
  const auto percent = [](long made, long attempted) { return attempted == 0 ? 0.0 : Tenth(made * 100.0 / attempted); };
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& l = stat(slot);
    const long kicks = long{l.ExtraPointsAttempted} + l.FieldGoalsAttempted;
    // A player needs at least one extra point or field goal attempt to be listed. In mode 3 a line
    // with more than 20 kicks is left out as well.
    if (!onTeam(slot) || kicks <= 0 || (line == 3 && kicks > 20)) continue;
    const PlayerRatingsRecord& r = s.PlayerRatings[slot];
    const int index = line == 3 ? 3 : 2;
    // The ratings record holds summed distances, so the average divides by the count: 5 attempts
    // over 190 yards in all show 38.0. In mode 1 both distance columns are fixed at 0.0.
    const double attemptDistance = real ? 0.0 : RatioOrZero(r.FieldGoalAttemptDistance[index], l.FieldGoalsAttempted);
    const double madeDistance = real ? 0.0 : RatioOrZero(r.FieldGoalMadeDistance[index], l.FieldGoalsMade);
    // The last column is points, one for an extra point and three for a field goal: 30 and 25 make
    // 30 + 75 = 105.
    AddGridRow(3, slot,
               name(slot, 12) + " " + Num(l.ExtraPointsMade, 3) + " " + Num(l.ExtraPointsAttempted, 3) + " " +
                   Fig(percent(l.ExtraPointsMade, l.ExtraPointsAttempted), "##0.0", 5) + Space(2) +
                   Num(l.FieldGoalsMade, 3) + " " + Num(l.FieldGoalsAttempted, 3) + " " +
                   Fig(percent(l.FieldGoalsMade, l.FieldGoalsAttempted), "##0.0", 5) + Space(3) +
                   Format(attemptDistance, "##0.0") + " " + Fig(madeDistance, "##0.0", 5) + Space(2) +
                   Fig(percent(l.FieldGoalsMade40Plus, l.FieldGoalsAttempted40Plus), "##0.0", 5) + " " +
                   Fig(percent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus), "##0.0", 5) + Space(2) +
                   Num(l.FieldGoalLong, 3) + Space(2) + Num(l.ExtraPointsMade + 3L * l.FieldGoalsMade, 4));
  }
  // The returns above take at most 7.2 units plus one for the footer, 8.2 in all, so starting 9.5
  // units below their top leaves a gap even when both are full. Kicking has no footer.
  FinishGrid(3, 4, 0.67 * width, 0.005 * width, StatGrid[1].Top + 9.5 * unit, nullptr);

  // Punting, in roster order.
  BeginGrid(4, "Punting      " + std::string(" No   Yds  Lg TB BK 20   Ret  Yds    Net   Gross"));
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& l = stat(slot);
    if (!onTeam(slot) || l.Punts <= 0) continue;
    const double punts = l.Punts;
    // Net takes return yards and 20 for each touchback off the gross. Five punts for 230 yards, 30
    // returned and one touchback give (230 - 30 - 20) / 5 = 36.0, against a gross of 46.0. The
    // check above guarantees a divisor of at least 1.
    const double net = Tenth((l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / punts);
    AddGridRow(4, slot,
               name(slot, 12) + " " + Num(l.Punts, 3) + Space(2) + Num(l.PuntYardage, 4) + Space(2) + Num(l.PuntLong, 2) +
                   " " + Num(l.PuntTouchbacks, 2) + " " + Num(l.PuntsBlocked, 2) + " " + Num(l.PuntsInside20, 2) +
                   Space(3) + Num(l.PuntsReturned, 3) + " " + Num(l.PuntReturnYardsAllowed, 4) + Space(2) +
                   Fig(net, "#0.0", 5) + Space(3) + Fig(Tenth(l.PuntYardage / punts), "#0.0", 5));
  }
  // Kicking is at most 4.2 units high, so the 4.5 units from its top clear it.
  FinishGrid(4, 5, 0.55 * width, 0.005 * width, StatGrid[3].Top + 4.5 * unit, nullptr);
  // In mode 1 the work ends here: grids 5 to 10 are neither filled nor moved by this call.
  if (real) return;

  // Line play and penalties of the replayed season (or the game), highest count first.
  const auto byCount = [&](int n, const char* heading, long (*figure)(const PassingSplitsRecord&),
                           const std::function<std::string(int, long)>& row, const std::function<std::string(long)>& footer,
                           double cap, double gridWidth, double left, double top) {
    BeginGrid(n, heading);
    long total = 0;
    // Sorts by trying each count from 199 down to 1 and listing the slots that match it. Players
    // with equal counts keep roster order. A count of 0 or above 199 matches nothing, so it is
    // missing from both the rows and the total.
    for (long v = 199; v >= 1; --v)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        if (!onTeam(slot) || figure(s.PassingSplits[line][slot]) != v) continue;
        AddGridRow(n, slot, row(slot, v));
        total += v;
      }
    // Must follow the loop: the penalty footer reads a yardage sum that its row function builds up
    // while the rows are added.
    const std::string text = footer(total);
    FinishGrid(n, cap, gridWidth, left, top, &text);
  };
  const auto counted = [&](int slot, long v) { return name(slot, 12) + " " + Num(v, 3); };
  const auto totalIn4 = [](long total) { return Space(15) + Num(total, 4); };
  byCount(5, "Big Holes", [](const PassingSplitsRecord& p) -> long { return p.BigHoles; }, counted, totalIn4, 10, 0.16 * width,
          0.005 * width, StatGrid[4].Top + 4.5 * unit);
  byCount(6, "Bad Runs", [](const PassingSplitsRecord& p) -> long { return p.BadRuns; }, counted, totalIn4, 10, 0.16 * width,
          rightOf(5, 0.01), StatGrid[5].Top);
  byCount(7, "Sacks Allowed", [](const PassingSplitsRecord& p) -> long { return p.SacksAllowed; }, counted, totalIn4, 10,
          0.16 * width, rightOf(6, 0.01), StatGrid[6].Top);
  // Shared by the two penalty lambdas below through capture by reference, since byCount itself
  // adds up just the count. It has to outlive that call.
  long penaltyYards = 0;
  byCount(
      8, "Penalties", [](const PassingSplitsRecord& p) -> long { return p.Penalties; },
      [&](int slot, long v) {
        const long yards = s.PassingSplits[line][slot].PenaltyYardage;
        penaltyYards += yards;
        // Count and yards form one figure: 7 penalties for 55 yards end the line as 7-55. The
        // yards are trimmed, so their width varies.
        return name(slot, 10) + " " + Num(v, 3) + "-" + TrimStr(yards);
      },
      [&](long total) { return Space(11) + Num(total, 4) + "-" + TrimStr(penaltyYards); }, 10, 0.18 * width,
      rightOf(2, 0.01), StatGrid[2].Top);

  // Snaps, by the team's highest count down.
  const int index = line == 3 ? 3 : 2;
  const auto snaps = [&](int n, const char* heading, bool offense, double left) {
    BeginGrid(n, heading);
    // The team's own maximum is found first to bound the countdown below, so no snap count is too
    // high to be listed. If nobody has a snap it stays 0 and the grid shows just its heading.
    long highest = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (onTeam(slot))
        highest = std::max<long>(highest, offense ? s.PlayerRatings[slot].OffensiveSnaps[index]
                                                  : s.PlayerRatings[slot].DefensiveSnaps[index]);
    for (long v = highest; v >= 1; --v)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const long count = offense ? s.PlayerRatings[slot].OffensiveSnaps[index] : s.PlayerRatings[slot].DefensiveSnaps[index];
        // The countdown visits every slot once for each value, so a player appears exactly once,
        // at his own count, and ties fall in roster order.
        if (!onTeam(slot) || count != v) continue;
        // The position shown belongs to the side of the ball being counted, so a player with snaps
        // on both can appear in both grids under different positions.
        const Text<5>& position = offense ? s.Players[slot].OffPosition : s.Players[slot].DefPosition;
        AddGridRow(n, slot, LeftAlign(position.Get(), 5) + " " + name(slot, 11) + " " + Num(v, 4));
      }
    FinishGrid(n, 20, 0.21 * width, left, StatGrid[4].Top, nullptr);
  };
  // Offense comes first because the defense grid is placed from the right edge of grid 9. Both
  // share the top of the punting grid.
  snaps(9, "Snaps-Offense", true, rightOf(4, 0.01));
  snaps(10, "Snaps-Defense", false, StatGrid[9].Left + StatGrid[9].Width + 0.002 * width);
}

}  // namespace tf
