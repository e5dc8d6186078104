// The card's statistics grids: one small grid a family of statistics with a row a statistics
// line ("Real", "Replay", "Game"), the replay-only figures, the games, the game highs with the
// last game's line, and the shape of the ratings page's usage grid.

#include <algorithm>
#include <cmath>

#include "data/PasserRating.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"

namespace tf {
using namespace card;

namespace {

// Builds the statistics page of the card: the grids are shaped from constant tables, placed
// relative to one another, and filled from the statistics lines of the player named in the shared
// scratch. DisplayStatGrids shapes and places first, repeating at a smaller font until the page
// fits, and writes the values afterwards, because shaping clears the cells. A line number from 1
// to 3 is at once the index into StatLines and the grid row. DisplayGameHighs, called near the
// end, fills the highs grid and builds the last-game caption from the team's stored game values.
constexpr int kUsageGrid = 12;
constexpr int kHighsGrid = 13;
// The statistics grids' font steps down no further to fit the page.
constexpr double kSmallestGridFont = 6;

// The title, column count and rows of each grid (0 rows: the grid keeps its four).
struct GridShape {
  const char* Title;
  long Cols;
  long Rows;
};
// The index is the grid's number in STATgrid and matches kHeadings, so the two tables must be
// edited together. Entry 11 is skipped when the grids are shaped. Rows is applied to grids 9, 10,
// 12 and 13; the others keep the rows they have.
constexpr std::array<GridShape, 14> kShapes = {{{"Rushing", 11, 4},
                                                {"Receiving", 12, 4},
                                                {"Passing", 16, 4},
                                                {"Kick Ret", 6, 4},
                                                {"Punt Ret", 7, 4},
                                                {"Punting", 11, 4},
                                                {"Kicking", 18, 4},
                                                {"Defense", 20, 4},
                                                {"Fumbles", 4, 4},
                                                {"", 2, 8},
                                                {"Games", 7, 4},
                                                {"", 1, 4},
                                                {"Usage", 3, 9},
                                                {"Game Highs", 2, 6}}};

// The column headings from column 1, as stored (before the pad).
const std::vector<std::vector<const char*>> kHeadings = {
    {" Att", " Yds", " Avg", "Gain", "10+", "25+", "50+", " FD", "Lg", "TD"},
    {" No", "Dp", " Att", "Rac", " Yds", " Avg", "25+", "50+", " FD", " Lg", "TD"},
    {" Att", "Cmp", " C%", " Yds", " Avg", " Lg", " Bad", "25+", "50+", "  In", "   I%", "TD", "TD%", " Sk", " Rate"},
    {" No", " Yds", " Avg", " Lg", "TD"},
    {" No", " FC", " Yds", " Avg", " Lg", "TD"},
    {" No", " Yds", " Lg", " TB", " BK", " 20", " Ret", " Yds", " Net", "Gross"},
    {"XPM", "XPA", " XP%", "FGM", "FGA", " FG%", "Avg/A", "Avg/G", " 40+", " 50+", " Lg", " Pts", "", " KO", " TB",
     "Start", " Ret"},
    {"  Tkl", " Sk", "Hur", "  Stf", "Defl", " FF", "Miss", "Blitz", "Bz%", "", " Att", "Cmp", " C%", "", "  Int",
     " Yds", "Avg", " Lg", "TD"},
    {"  F", "Rec", "TD"},
    {},
    {"G", "GS", "  Off", " Avg", " Def", " Avg"},
    {},
    {"  Real", "    Rep"},
    {}};

// Row 0 upwards, because this grid has no heading row. The order must match the values that
// DisplayStatGrids writes, with penalties first and on their own.
constexpr std::array<const char*, 8> kReplayFigureLabels = {"Penalties", "Big Holes", "Sacks Allowed", "Bad Runs",
                                                            "Blocked Kicks", "Safeties", "Two Pts", "MVP"};
// For rows 1 to 8, in the order in which DisplayRatings writes its counts.
constexpr std::array<const char*, 8> kUsageLabels = {"Rushing", "Receiving", "Passing", "Kick Ret",
                                                     "Punt Ret", "Punting", "Field Goals", "Games Missed"};
// Rows 1 to 5, matched one for one by the codes in DisplayGameHighs.
constexpr std::array<const char*, 5> kHighLabels = {"Rushing", "Catches", "Receiving", "Passing", "Tackles"};

// The width factor of a heading (trimmed and upper-cased); the first entry listing it wins.
double WidthFactor(const std::string& heading) {
  struct Entry {
    std::vector<std::string_view> Headings;
    double Factor;
  };
  // Built once, on the first call. An empty heading, as between the blocks of the kicking and
  // defence grids, halves its column; a heading that is not listed, such as "YDS", returns 1.
  static const std::vector<Entry> kFactors = {
      {{""}, 0.5},
      {{"AVG"}, 0.91},
      {{"RUSHING"}, 0.95},
      {{"FD"}, 0.9},
      {{"RECEIVING", "MISS", "BK", "START"}, 1.1},
      {{"FG%"}, 1.2},
      {{"ATT", "FC"}, 0.9},
      {{"CMP"}, 1.02},
      {{"TD"}, 0.73},
      {{"F"}, 0.7},
      {{"LG", "DP", "IN", "TB", "20", "G"}, 0.8},
      {{"10+", "25+", "50+", "FF"}, 0.9},
      {{"NO", "HUR"}, 0.85},
      {{"SK", "TKL", "INT", "DEFL"}, 0.9},
      {{"TD%"}, 1.02},
      {{"RATE", "GS", "XPA", "XPM", "FGA", "FGM"}, 1.1},
      {{"XP%"}, 1.15},
      {{"AVG/G", "AVG/A", "GROSS"}, 1.25}};
  for (const Entry& e : kFactors)
    for (std::string_view h : e.Headings)
      if (heading == h) return e.Factor;
  return 1;
}


// Writes a value cell.
struct RowWriter {
  CardGrid& Grid;
  long Row;
  void Put(long col, const std::string& text) const { Grid.SetText(Row, col, text); }
  // For whole numbers. A double passed here would lose its fraction on conversion, so averages are
  // turned into text before they reach Put.
  void Put(long col, long v) const { Put(col, TrimStr(v)); }
};

}  // namespace

// Needs PlayerIndex, LoopSide and TeamNumber set in the scratch. The steps depend on their order:
// shape, place, shrink if needed, then values, then visibility by page.
void PlayerCardForm::DisplayStatGrids() {
  World& world = w;
  Scratch& s = world.scratch;
  const LeagueRulesRecord& rules = world.league.LeagueRules;
  const bool hidden = rules.HideRealStats == 1;

  // 1. The coach page's controls go; the grids come.
  for (Control* c : {&UsageOffenseFrame, &UsageDefenseFrame, &UsageStatusFrame, &TargetFrame, &AutomaticRemoveLabel})
    c->Visible = false;
  // Grid 11 stays hidden. This shows the others whatever the page; the end of the method hides
  // some of them again according to the tab and the rules.
  for (int g = 1; g <= 13; ++g) STATgrid[static_cast<std::size_t>(g)].Visible = g != 11;
  // 2. A mixed-up namesake's real-life season (no such player is listed).
  // 3. The grid unit; the page ends half a unit above the window's bottom.
  double u = Int(28 * STATgrid[1].FontSize);
  if (STATtab.Top + STATtab.Height > Height - 0.5 * u) STATtab.Height = Height - 0.5 * u - STATtab.Top;

  const int slot = s.PlayerIndex;
  const bool team = IsTeamSlot(slot);
  const long back = ColoursOf(world, SideTeam(world, s.LoopSide)).Back;
  // Wide pages get a blank before the headings. WidthFactor is given the trimmed text, so the pad
  // does not change the column widths.
  const std::string pad = STATtab.Width >= 15000 ? " " : "";
  const auto round = [](double twips) { return std::nearbyint(twips); };
  const auto grid = [&](int g) -> CardGrid& { return STATgrid[static_cast<std::size_t>(g)]; };
  // The unit follows the grids' whole-point font, the page the window's exact size: on some
  // sizes the unit is a little large for the page, and the two columns of grids (on the left
  // down to the defence grid, on the right the games and fumbles grids above the game highs
  // and the replay figures) would need more than the page's height. The grids' font then
  // steps down a point at a time until both columns fit, the game highs clear of the
  // fumbles grid and the defence grid within the page.
  for (;;) {
    // Worked out afresh on each pass, since the font may have shrunk; at size 8 it is 224 and at
    // size 7 it is 196.
    u = Int(28 * STATgrid[1].FontSize);
    // 4. Each grid's shape.
    for (int g = 0; g <= 13; ++g) {
      if (g == 11) continue;
      CardGrid& shaped = STATgrid[static_cast<std::size_t>(g)];
      const GridShape& shape = kShapes[static_cast<std::size_t>(g)];
      // The usage grid keeps its cells because its values come from DisplayRatings, not from this
      // method. The others are cleared on each pass, which is why no player values may be written
      // inside this loop.
      if (g != kUsageGrid) shaped.Clear();
      TintGrid(shaped, team, back, NAMELABEL.ForeColor);
      shaped.SetCols(shape.Cols);
      if (g == 9 || g == 10 || g == kUsageGrid || g == kHighsGrid) shaped.SetRows(shape.Rows);
      shaped.Cells.SetFixedRows(g == 9 ? 0 : 1);
      // Widths start again from 2u on each pass. The heading factors below would otherwise pile up
      // with each repetition.
      for (long c = 1; c < shape.Cols; ++c) shaped.ColWidth(c) = 2 * u;
      if (g <= 8 || g == 10) {
        shaped.ColWidth(0) = round(3.1 * u);
        shaped.SetText(1, 0, "Real");
        shaped.SetText(2, 0, "Replay");
        shaped.SetText(3, 0, "Game");
      } else if (g == 9) {
        shaped.ColWidth(0) = round(6.5 * u);
        shaped.ColWidth(1) = round(3 * u);
      } else if (g == kUsageGrid) {
        shaped.ColWidth(0) = round(6 * u);
        shaped.ColWidth(1) = shaped.ColWidth(2) = round(3 * u);
      } else if (g == kHighsGrid) {
        shaped.ColWidth(0) = round(4.5 * u);
        shaped.ColWidth(1) = round(4 * u);
      }
      if (g == 10) shaped.ColWidth(1) = shaped.ColWidth(2) = round(1.5 * u);
      // 5. Titles and headings.
      if (g != 9) shaped.SetText(0, 0, shape.Title);
      const auto& headings = kHeadings[static_cast<std::size_t>(g)];
      for (std::size_t k = 0; k < headings.size(); ++k) shaped.SetText(0, static_cast<long>(k) + 1, pad + headings[k]);
      if (g == 9)
        for (long r = 0; r < 8; ++r) shaped.SetText(r, 0, pad + kReplayFigureLabels[static_cast<std::size_t>(r)]);
      if (g == kUsageGrid)
        for (long r = 1; r <= 8; ++r) shaped.SetText(r, 0, kUsageLabels[static_cast<std::size_t>(r - 1)]);
      if (g == kHighsGrid)
        for (long r = 1; r <= 5; ++r) shaped.SetText(r, 0, kHighLabels[static_cast<std::size_t>(r - 1)]);
      // 6. Width factors by heading.
      if (g != 9) {
        // Column 0 takes part with its title, so "Rushing" narrows 3.1u by 0.95. At u = 224 an
        // "Lg" column goes from 448 to 358.4, rounded to 358.
        for (long c = 0; c < shaped.Cols(); ++c) {
          const double f = WidthFactor(UCase(Trim(shaped.TextMatrix(0, c))));
          if (f != 1) shaped.ColWidth(c) = round(shaped.ColWidth(c) * f);
        }
      }
      // 7. Rows of one unit; the grid as large as its cells.
      double height = 0, width = 0;
      for (long r = 0; r < shaped.Rows(); ++r) height += shaped.RowHeight(r) = u;
      for (long c = 0; c < shaped.Cols(); ++c) width += shaped.ColWidth(c);
      shaped.Height = height + 0.3 * shaped.RowHeight(0);
      shaped.Width = width + 0.3 * shaped.RowHeight(0);
    }

    // Places.
    const double TW = STATtab.Width, TH = STATtab.Height;
    // Places are read from grids placed earlier, so these lines cannot be reordered freely. The
    // left side is stacked downwards from grid 0, which stays where it is. On the right the games
    // and fumbles grids come down from the level of the passing grid, while the replay figures are
    // set from the page's bottom with the highs above them. Whether the two right-hand groups meet
    // is part of the fit test.
    grid(1).Left = grid(0).Right() + 0.3 * u;
    grid(1).Top = grid(0).Top;
    grid(2).Left = grid(0).Left;
    grid(2).Top = grid(0).Bottom() + 0.3 * u;
    grid(3).Left = grid(0).Left;
    grid(3).Top = grid(2).Bottom() + 1.3 * u;
    grid(4).Left = grid(3).Right() + 0.3 * u;
    grid(4).Top = grid(3).Top;
    grid(5).Left = grid(0).Left;
    grid(5).Top = grid(3).Bottom() + 0.3 * u;
    grid(6).Left = grid(0).Left;
    grid(6).Top = grid(5).Bottom() + 0.3 * u;
    grid(10).Left = TW - grid(10).Width - 0.7 * u;
    grid(10).Top = grid(2).Top;
    grid(8).Left = TW - grid(8).Width - 0.7 * u;
    grid(8).Top = grid(10).Bottom() + 0.3 * u;
    grid(9).Left = TW - grid(9).Width - 0.7 * u;
    grid(9).Top = TH - grid(9).Height - 1.7 * u;
    grid(7).Left = grid(0).Left;
    grid(7).Top = std::nearbyint(grid(6).Bottom() + 1.3 * u);
    LayoutTop = grid(7).Top;
    // The game highs at the page's right edge, just above the replay figures, for every
    // player: a free agent's card shows the grid with its labels only, and left at its
    // design place it would cover the rushing and passing grids.
    grid(kHighsGrid).Left = TW - grid(kHighsGrid).Width - 0.7 * u;
    grid(kHighsGrid).Top = grid(9).Top - grid(kHighsGrid).Height - 0.3 * u;
    const bool fits = grid(7).Bottom() <= TH && grid(8).Bottom() <= grid(kHighsGrid).Top;
    // The loop ends at the smallest font even when the page still does not fit, so it cannot run
    // on: from size 8 there are at most three passes, at 8, 7 and 6.
    if (fits || STATgrid[1].FontSize <= kSmallestGridFont) break;
    for (CardGrid& g : STATgrid) g.FontSize -= 1;
  }

  // 7. The rows.
  const Side& side = world.sides[s.LoopSide];
  const int H = world.game.GameInProgress == "Y" ? 3 : 2;
  const int realSeason = SeasonOf(side.StatLines[1][slot]);
  const PlayerRatingsRecord& counters = side.PlayerRatings[slot];
  for (int v = 1; v <= H; ++v) {
    const StatLine& l = side.StatLines[v][slot];
    const bool shown = v != 1 || !hidden;
    // Row 2 with a figure above 0.
    const auto replayWith = [&](long x) { return v == 2 && x > 0; };
    if (shown && (l.RushAttempts > 0 || l.RushYards != 0)) {
      const RowWriter r{grid(0), v};
      r.Put(1, l.RushAttempts);
      r.Put(2, l.RushYards);
      r.Put(3, OneDecimal(Ratio(l.RushYards, l.RushAttempts)));
      // The share of rushes that gained yards: 100 rushes with 18 for no gain or a loss give 82.0.
      // The replay row has it whenever there are rushes; the other rows also need a real-life
      // season of 2021 or later.
      if (l.RushAttempts > 0 && (v == 2 || realSeason >= 2021))
        r.Put(4, OneDecimal(100.0 * (l.RushAttempts - l.NonPositiveRuns) / l.RushAttempts));
      const long counts[] = {l.Rushes10Plus, l.Rushes25Plus, l.Rushes50Plus, l.RushFirstDowns};
      // A zero is written only in the replay row, and only for a player with rushes; in the other
      // rows the cell stays blank. The same test recurs below with targets and pass attempts.
      for (int k = 0; k < 4; ++k)
        if (counts[k] != 0 || replayWith(l.RushAttempts)) r.Put(5 + k, counts[k]);
      r.Put(9, l.RushLong);
      r.Put(10, l.RushTouchdowns);
    }
    if (shown && (l.Receptions != 0 || l.Drops != 0 || l.ReceivingYards != 0)) {
      const RowWriter r{grid(1), v};
      r.Put(1, l.Receptions);
      if (l.Drops != 0 || replayWith(l.Targets)) r.Put(2, l.Drops);
      if (l.Targets > 0) r.Put(3, l.Targets);
      if (l.YardsAfterCatch > 0 || replayWith(l.Targets)) r.Put(4, l.YardsAfterCatch);
      r.Put(5, l.ReceivingYards);
      r.Put(6, OneDecimal(Ratio(l.ReceivingYards, l.Receptions)));
      const long counts[] = {l.Receptions25Plus, l.Receptions50Plus, l.ReceivingFirstDowns};
      for (int k = 0; k < 3; ++k)
        if (counts[k] != 0 || replayWith(l.Targets)) r.Put(7 + k, counts[k]);
      r.Put(10, l.ReceivingLong);
      r.Put(11, l.ReceivingTouchdowns);
    }
    if (shown && (l.PassAttempts > 0 || l.TimesSacked != 0)) {
      const RowWriter r{grid(2), v};
      const double A = l.PassAttempts;
      r.Put(1, l.PassAttempts);
      r.Put(2, l.Completions);
      r.Put(3, OneDecimal(100 * Ratio(l.Completions, A)));
      r.Put(4, l.PassingYards);
      r.Put(5, OneDecimal(Ratio(l.PassingYards, l.Completions)));
      r.Put(6, l.PassLong);
      const long counts[] = {l.BadPasses, l.Passes25Plus, l.Passes50Plus};
      for (int k = 0; k < 3; ++k)
        if (counts[k] != 0 || replayWith(l.PassAttempts)) r.Put(7 + k, counts[k]);
      r.Put(10, l.InterceptionsThrown);
      r.Put(11, OneDecimal(100 * Ratio(l.InterceptionsThrown, A)));
      r.Put(12, l.PassingTouchdowns);
      r.Put(13, OneDecimal(100 * Ratio(l.PassingTouchdowns, A)));
      r.Put(14, l.TimesSacked);
      // PasserRating takes the line to rate from StatLineMode and leaves its result in CalcValue,
      // so the mode is set just before the call and the result read straight after. The slot is
      // set again in case the call moved it.
      s.StatLineMode = v;
      PasserRating(world);
      s.PlayerIndex = slot;
      r.Put(15, OneDecimal(s.CalcValue));
    }
    if (shown && (l.KickReturns != 0 || l.KickReturnYardage != 0)) {
      const RowWriter r{grid(3), v};
      r.Put(1, l.KickReturns);
      r.Put(2, l.KickReturnYardage);
      r.Put(3, OneDecimal(Ratio(l.KickReturnYardage, l.KickReturns)));
      r.Put(4, l.KickReturnLong);
      r.Put(5, l.KickReturnTouchdowns);
    }
    if (shown && (l.PuntReturns > 0 || l.FairCatches != 0 || l.PuntReturnYards != 0)) {
      const RowWriter r{grid(4), v};
      r.Put(1, l.PuntReturns);
      r.Put(2, l.FairCatches);
      r.Put(3, l.PuntReturnYards);
      r.Put(4, OneDecimal(Ratio(l.PuntReturnYards, l.PuntReturns)));
      r.Put(5, l.PuntReturnLong);
      r.Put(6, l.PuntReturnTouchdowns);
    }
    if (shown && (l.Punts != 0 || l.PuntsBlocked != 0)) {
      const RowWriter r{grid(5), v};
      r.Put(1, l.Punts);
      r.Put(2, l.PuntYardage);
      r.Put(3, l.PuntLong);
      r.Put(4, l.PuntTouchbacks);
      r.Put(5, l.PuntsBlocked);
      r.Put(6, l.PuntsInside20);
      r.Put(7, l.PuntsReturned);
      r.Put(8, l.PuntReturnYardsAllowed);
      // Net average: 5 punts for 220 yards with one touchback and 30 return yards allowed give
      // (220 - 20 - 30) / 5 = 34.0, against a gross of 44.0 in the next column.
      r.Put(9, OneDecimal(Ratio(l.PuntYardage - 20.0 * l.PuntTouchbacks - l.PuntReturnYardsAllowed, l.Punts)));
      r.Put(10, OneDecimal(Ratio(l.PuntYardage, l.Punts)));
    }
    if (shown) {
      const RowWriter r{grid(6), v};
      if (l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0) {
        if (l.ExtraPointsAttempted != 0) {
          r.Put(1, l.ExtraPointsMade);
          r.Put(2, l.ExtraPointsAttempted);
          r.Put(3, OneDecimal(100.0 * l.ExtraPointsMade / l.ExtraPointsAttempted));
        }
        if (l.FieldGoalsAttempted != 0) {
          r.Put(4, l.FieldGoalsMade);
          r.Put(5, l.FieldGoalsAttempted);
          r.Put(6, OneDecimal(100.0 * l.FieldGoalsMade / l.FieldGoalsAttempted));
          if (v == 2) {
            // Total distances are read for the replay line alone, and the divisors differ:
            // attempts for the first average, made kicks for the second, which needs its own test
            // for 0.
            r.Put(7, OneDecimal(static_cast<double>(counters.FieldGoalAttemptDistance[2]) / l.FieldGoalsAttempted));
            if (l.FieldGoalsMade != 0)
              r.Put(8, OneDecimal(static_cast<double>(counters.FieldGoalMadeDistance[2]) / l.FieldGoalsMade));
          }
          if (l.FieldGoalsAttempted40Plus != 0)
            r.Put(9, OneDecimal(100.0 * l.FieldGoalsMade40Plus / l.FieldGoalsAttempted40Plus));
          if (l.FieldGoalsAttempted50Plus != 0)
            r.Put(10, OneDecimal(100.0 * l.FieldGoalsMade50Plus / l.FieldGoalsAttempted50Plus));
        }
        if (l.FieldGoalLong != 0) r.Put(11, l.FieldGoalLong);
        r.Put(12, 3L * l.FieldGoalsMade + l.ExtraPointsMade);
      }
      // Kickoffs have a test of their own outside the block above, so a man who kicks off but
      // tries no field goals or extra points still has a row. Column 13 is the blank divider.
      if (v == 2 && counters.Kickoffs[2] != 0) {
        r.Put(14, counters.Kickoffs[2]);
        r.Put(15, counters.KickoffTouchbacks[2]);
        r.Put(16, OneDecimal(static_cast<double>(counters.KickoffYardage[2]) / counters.Kickoffs[2]));
        if (counters.KickoffsReturned[2] != 0)
          r.Put(17, OneDecimal(static_cast<double>(counters.KickoffReturnYardsAllowed[2]) / counters.KickoffsReturned[2]));
      }
    }
    {
      // The games grid shows the real-life games even while real statistics are hidden.
      const RowWriter r{grid(10), v};
      const long G = l.Games;
      if (G != 0) r.Put(1, G);
      if (G >= 1) {
        long started = 0, offence = 0, defence = 0;
        if (v == 1) {
          // While real statistics are hidden, starts and plays stay 0, and the tests below then
          // leave their cells blank.
          if (!hidden) {
            started = side.Players[slot].RealGamesStarted;
            offence = side.PlayerUsage[slot].RealOffensivePlays;
            defence = side.PlayerUsage[slot].RealDefensivePlays;
          }
        } else {
          // The larger of the two counts, not the sum, so a man who started the same game on both
          // sides is not counted twice: 10 and 3 give 10.
          started = std::max<long>(counters.OffensiveStarts[v], counters.DefensiveStarts[v]);
          offence = counters.OffensiveSnaps[v];
          defence = counters.DefensiveSnaps[v];
        }
        if (started > 0) r.Put(2, started);
        if (offence >= 1) {
          r.Put(3, offence);
          r.Put(4, Format(static_cast<double>(offence) / G, "###.0"));
        }
        if (defence >= 1) {
          r.Put(5, defence);
          r.Put(6, Format(static_cast<double>(defence) / G, "###.0"));
        }
      }
    }
    if (shown && (l.Fumbles != 0 || l.FumblesRecovered != 0)) {
      const RowWriter r{grid(8), v};
      r.Put(1, l.Fumbles);
      r.Put(2, l.FumblesRecovered);
      r.Put(3, l.FumbleTouchdowns);
    }
  }
  // The replay-only figures.
  {
    CardGrid& figures = grid(9);
    const PassingSplitsRecord& ps = side.PassingSplits[2][slot];
    const StatLine& replay = side.StatLines[2][slot];
    if (ps.Penalties != 0) figures.SetText(0, 1, TrimStr(static_cast<long>(ps.Penalties)) + "-" + TrimStr(static_cast<long>(ps.PenaltyYardage)));
    const long values[] = {0, ps.BigHoles, ps.SacksAllowed, ps.BadRuns, ps.KicksBlocked, replay.Safeties,
                           replay.TwoPointConversionsMade, ps.GameBalls};
    for (long row = 1; row < 8; ++row)
      if (values[row] != 0) figures.SetText(row, 1, TrimStr(values[row]));
  }
  // The defence grid.
  for (int v = 1; v <= H; ++v) {
    const StatLine& l = side.StatLines[v][slot];
    if (v == 1 && hidden) continue;
    if (l.Hurries == 0 && l.Tackles == 0 && l.Interceptions == 0 && l.Stuffs == 0 && l.PassesDefensed == 0) continue;
    const RowWriter r{grid(7), v};
    const long counts[] = {l.Tackles, l.Sacks, l.Hurries, l.Stuffs, l.PassesDefensed, l.ForcedFumbles};
    for (int k = 0; k < 6; ++k)
      if (counts[k] != 0) r.Put(1 + k, counts[k]);
    // Missed tackles, blitzes and coverage are read for the replay and the current game, so the
    // real-life row leaves these columns blank.
    if (v >= 2) {
      if (counters.MissedTackles[v] != 0) r.Put(7, counters.MissedTackles[v]);
      const long blitzes = counters.Blitzes[v];
      if (blitzes > 0) {
        r.Put(8, blitzes);
        const long plays = counters.DefensiveSnaps[v];
        // Blitzes as a share of his defensive plays: 30 in 600 are 5.0. Without recorded plays the
        // share is 0 instead of a division by zero.
        r.Put(9, Format(plays > 0 ? 100.0 * blitzes / plays : 0.0, "###.0"));
      }
      r.Put(10, "");
      if (counters.CoverageTargets[v] != 0) {
        r.Put(11, counters.CoverageTargets[v]);
        r.Put(12, counters.CoverageCompletions[v]);
        r.Put(13, OneDecimal(100.0 * counters.CoverageCompletions[v] / counters.CoverageTargets[v]));
      }
    }
    r.Put(14, "");
    if (l.Interceptions != 0) {
      r.Put(15, l.Interceptions);
      r.Put(16, l.InterceptionYards);
      r.Put(17, OneDecimal(static_cast<double>(l.InterceptionYards) / l.Interceptions));
      r.Put(18, l.InterceptionLong);
      r.Put(19, l.InterceptionTouchdowns);
    }
  }
  // The shared mode is left one past the last line, 3 without a game and 4 during one, whether or
  // not PasserRating was called.
  s.StatLineMode = H + 1;
  // 8. The game highs and the last game.
  DisplayGameHighs();
  // 9. What the page shows.
  const bool statistics = STATtab.Tab == kPageStatistics;
  // These four show on the statistics page and are hidden on the others, which overrides the step
  // at the top.
  for (int g : {8, 9, 10, 13}) grid(g).Visible = statistics;
  grid(11).Visible = false;
  // These controls follow the rule on real statistics and not the tab. The casts give the list one
  // element type, which the loop needs.
  for (Control* c : {static_cast<Control*>(&grid(kUsageGrid)), static_cast<Control*>(&RushText[2]),
                     static_cast<Control*>(&RushText[3]), static_cast<Control*>(&RecText[2]),
                     static_cast<Control*>(&RecText[3]), static_cast<Control*>(&PassText), &Frame1, &Frame2,
                     &OutOfPositionPicture})
    c->Visible = !hidden;
}

// Reads the record only after the checks on team and slot, and trims the caption on each way out.
// The caption has an order of preference: a passer's line replaces the rushing and receiving one,
// and a defender's is built if nothing has been shown.
void PlayerCardForm::DisplayGameHighs() {
  World& world = w;
  Scratch& s = world.scratch;
  CardGrid& highs = STATgrid[kHighsGrid];
  if (s.PlayerIndex > kPlayersPerTeam || s.LoopTeam == 0) {
    // A free agent has played no game of this league: the line the card kept from the
    // player it showed before is not his.
    if (s.PlayerIndex > kPlayersPerTeam) LastGameMessageLabel.Visible = false;
    TrimLastGameCaption();
    return;
  }
  // 2. The grid's place is set with the other grids' (above).
  // 3. The best games.
  for (long r = 1; r <= 5; ++r) highs.SetText(r, 1, "");
  // LoopTeam is tested above as the caller left it and replaced here, and it keeps this value
  // after the call.
  s.LoopTeam = s.TeamNumber;
  if (!IsTeamNumber(s.LoopTeam) || !IsTeamSlot(s.PlayerIndex)) {
    LastGameMessageLabel.Visible = false;
    TrimLastGameCaption();
    return;
  }
  const PlayerLastGameRecord& g = world.league.PlayerGameHighs[s.LoopTeam][s.PlayerIndex];
  // The same codes index LastGameValue below: 2 rushing yards, 15 catches, 16 receiving yards, 7
  // passing yards, 20 tackles.
  const int codes[] = {2, 15, 16, 7, 20};
  for (long r = 1; r <= 5; ++r) {
    const long best = g.BestGameValue[codes[r - 1]];
    if (best > 0) highs.SetText(r, 1, TrimStr(best));
  }
  // 4. The last game.
  LastGameMessageLabel.Visible = false;
  LastGameMessageLabel.BackColor = ColoursOf(world, SideTeam(world, s.LoopSide)).Back;
  LastGameMessageLabel.ForeColor = NAMELABEL.ForeColor;
  const auto L = [&](int k) -> long { return g.LastGameValue[k]; };
  const auto n = [&](int k) { return TrimStr(L(k)); };
  const int opponent = g.LastGameOpponent;
  const std::string opening =
      "Last Game (" + (opponent >= 1 && opponent <= kTransferSlot ? world.league.CityNames[opponent] : std::string()) + ")  ";
  const auto show = [&](const std::string& text) {
    // Replaces the whole caption, so the last call wins; Visible also tells the defender's step
    // that a line has been shown.
    LastGameMessageLabel.Caption = " " + text + " ";
    LastGameMessageLabel.Visible = true;
  };
  // 5. Rushing and receiving.
  if (L(1) + L(15) > 0) {
    std::string t = opening;
    if (L(1) > 0) {
      t += "Rushing: " + n(1) + "/" + n(2);
      if (L(3) == 1) t += " Td";
      if (L(3) > 1) t += " " + n(3) + " Td";
      t += "   ";
    }
    if (L(15) > 0) {
      t += "Receiving: " + n(15) + "/" + n(16);
      if (L(17) == 1) t += " Td";
      if (L(17) > 1) t += " " + n(17) + " Td";
      t += "  ";
    }
    if (L(25) > 0) t += "  " + n(25) + " Fmb";
    show(t);
  }
  // 6. A passer's line replaces it.
  if (Trim(world.sides[s.LoopSide].Players[s.PlayerIndex].OffPosition.Get()).starts_with("QB") && L(5) > 0) {
    // Completions come before attempts, as in "Passing: 20/31". The new text starts from the
    // opening again, so a quarterback's rushing part is dropped.
    std::string t = opening + "Passing: " + n(6) + "/" + n(5) + "   " + n(7) + " Yds ";
    if (L(9) == 1) t += "  Int";
    if (L(9) > 1) t += "  " + n(9) + " Int";
    if (L(8) == 1) t += "  Td";
    if (L(8) > 1) t += "  " + n(8) + " Td";
    t += "  ";
    if (L(25) > 0) t += "   " + n(25) + " Fmb";
    show(t);
  }
  // 7. A defender's line.
  if (!LastGameMessageLabel.Visible && (L(20) > 2 || L(21) > 0 || L(22) > 0)) {
    std::string t = opening;
    // A single tackle is reached only along with a sack or an interception, since tackles alone
    // need three.
    if (L(20) == 1) t += "1 Tackle  ";
    if (L(20) > 1) t += n(20) + " Tackles  ";
    if (L(21) == 1) t += "Sack  ";
    if (L(21) > 1) t += n(21) + " Sacks  ";
    if (L(22) == 1) t += "Interception  ";
    if (L(22) > 1) t += n(22) + " Interceptions  ";
    show(Trim(t));
  }
  TrimLastGameCaption();
}

// 8. A caption ending in two blanks loses one.
void PlayerCardForm::TrimLastGameCaption() {
  // The caption is changed in place. One blank goes a call, so a text ending in four blanks keeps
  // three; a single one is not touched.
  std::string& c = LastGameMessageLabel.Caption;
  if (c.size() > 7 && c.ends_with("  ")) c.pop_back();
}

}  // namespace tf
