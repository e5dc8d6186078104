// The card's history page: the player's earlier seasons in the encyclopedia in use (a series of
// player-season blocks in the shared data folder), his season on the card and his career
// totals, in the families of the statistics grids, real-life or replayed figures, and his
// ratings by season. An encyclopedia that is not there lists nothing.

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/PasserRating.h"
#include "data/Setup.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
using namespace card;

namespace {

constexpr long kMaxIndexedBlocks = 500000;
// Seven such records make one player-season, 700 bytes.
constexpr std::size_t kBlockRecordLength = 100;
// The ratings grid follows the statistics families 0 to 10. Number 9 has no history grid in use,
// so the loops over the grids skip it.
constexpr int kRatingsHistoryGrid = 11;

// The grids of each history tab.
const std::array<std::vector<int>, 8> kTabGrids = {{{0, 1}, {2}, {3, 4}, {5}, {6}, {7}, {8, 10}, {11}}};

// One player-season of the encyclopedia.
struct SeasonBlock {
  // The members stand in file order: block k holds them in records 7k-6 to 7k, from the player to
  // the ratings.
  PlayerRecord Player{};
  StatLine Real{}, Replay{};
  PassingSplitsRecord Passing{};
  RushReceiveSplitsRecord Splits{};
  PlayerExtraRecord Extra{};
  PlayerRatingsRecord Ratings{};
  // The mode numbers are those of the side's StatLines: 2 is the replayed season, anything else
  // the real-life one.
  const StatLine& Line(int mode) const { return mode == 2 ? Replay : Real; }
};

// The running sums of a display.
struct RunningSums {
  // Sums the totals row needs but cannot recover from the grid, where a season shows only its
  // finished averages and percentages. DisplayHistory adds each listed season and the card's own;
  // WriteTotals divides them.
  double AttemptYards = 0, MadeYards = 0, Made40 = 0, Attempted40 = 0, Made50 = 0, Attempted50 = 0;
  double KickoffStartYards = 0, KickoffsReturned = 0, KickoffReturnYards = 0, DefensivePlays = 0;
};

// Serves both a single season and the career line that WriteTotals builds, so the two ratings come
// from one formula.
double HistoryPasserRating(const StatLine& l) {
  return PasserRatingOf(l.PassAttempts, l.Completions, l.PassingYards, l.PassingTouchdowns, l.InterceptionsThrown);
}

// The values of one season for grid g, by the statistics grid's column (index 1 on); empty
// cells where the history's rules leave them.
std::vector<std::string> SeasonValues(int g, const StatLine& l, const PlayerRatingsRecord& c, int mode) {
  // Twenty cells, index 0 unused, the last being column 19 of the defence grid. DisplayHistory
  // reads them by the column count of the statistics grid, so a grid with more than 20 columns
  // needs a longer vector here.
  std::vector<std::string> v(20);
  const auto put = [&](long col, const std::string& text) { v[static_cast<std::size_t>(col)] = text; };
  const auto num = [&](long col, long value) { put(col, TrimStr(value)); };
  const bool replay = mode == 2;
  switch (g) {
    case 0:
      // Each family is written only if the season has some figure in it; otherwise its whole row
      // stays blank rather than showing zeros.
      if (l.RushAttempts > 0 || l.RushYards > 0) {
        num(1, l.RushAttempts);
        num(2, l.RushYards);
        put(3, OneDecimal(Ratio(l.RushYards, l.RushAttempts)));
        // The share of runs that gained ground: 20 attempts with 5 non-positive runs give 75.0. It
        // divides directly, hence the test for attempts.
        if (l.RushAttempts > 0) put(4, OneDecimal(100.0 * (l.RushAttempts - l.NonPositiveRuns) / l.RushAttempts));
        num(5, l.Rushes10Plus);
        num(6, l.Rushes25Plus);
        num(7, l.Rushes50Plus);
        num(8, l.RushFirstDowns);
        num(9, l.RushLong);
        num(10, l.RushTouchdowns);
      }
      break;
    case 1:
      if (l.Receptions != 0 || l.Drops != 0 || l.ReceivingYards != 0) {
        num(1, l.Receptions);
        num(2, l.Drops);
        num(3, l.Targets);
        num(4, l.YardsAfterCatch);
        num(5, l.ReceivingYards);
        put(6, OneDecimal(Ratio(l.ReceivingYards, l.Receptions)));
        num(7, l.Receptions25Plus);
        num(8, l.Receptions50Plus);
        num(9, l.ReceivingFirstDowns);
        num(10, l.ReceivingLong);
        num(11, l.ReceivingTouchdowns);
      }
      break;
    case 2:
      if (l.PassAttempts > 0 || l.TimesSacked != 0) {
        // A season with sacks but no attempts still gets here; Ratio then turns each percentage
        // into 0.0.
        const double A = l.PassAttempts;
        num(1, l.PassAttempts);
        num(2, l.Completions);
        put(3, OneDecimal(100 * Ratio(l.Completions, A)));
        num(4, l.PassingYards);
        put(5, OneDecimal(Ratio(l.PassingYards, l.Completions)));
        num(6, l.PassLong);
        num(7, l.BadPasses);
        num(8, l.Passes25Plus);
        num(9, l.Passes50Plus);
        num(10, l.InterceptionsThrown);
        put(11, OneDecimal(100 * Ratio(l.InterceptionsThrown, A)));
        num(12, l.PassingTouchdowns);
        put(13, OneDecimal(100 * Ratio(l.PassingTouchdowns, A)));
        num(14, l.TimesSacked);
        put(15, OneDecimal(HistoryPasserRating(l)));
      }
      break;
    case 3:
      if (l.KickReturns != 0 || l.KickReturnYardage != 0) {
        num(1, l.KickReturns);
        num(2, l.KickReturnYardage);
        put(3, OneDecimal(Ratio(l.KickReturnYardage, l.KickReturns)));
        num(4, l.KickReturnLong);
        num(5, l.KickReturnTouchdowns);
      }
      break;
    case 4:
      if (l.PuntReturns > 0 || l.FairCatches != 0 || l.PuntReturnYards != 0) {
        num(1, l.PuntReturns);
        num(2, l.FairCatches);
        num(3, l.PuntReturnYards);
        put(4, OneDecimal(Ratio(l.PuntReturnYards, l.PuntReturns)));
        num(5, l.PuntReturnLong);
        num(6, l.PuntReturnTouchdowns);
      }
      break;
    case 5:
      if (l.Punts != 0 || l.PuntsBlocked != 0) {
        num(1, l.Punts);
        num(2, l.PuntYardage);
        num(3, l.PuntLong);
        num(4, l.PuntTouchbacks);
        num(5, l.PuntsBlocked);
        num(6, l.PuntsInside20);
        num(7, l.PuntsReturned);
        num(8, l.PuntReturnYardsAllowed);
        // The net average takes 20 yards off for each touchback, and the return yards: 10 punts
        // for 450 yards, 2 touchbacks and 60 return yards give (450 - 40 - 60) / 10 = 35.0. The
        // next cell is the gross average, 45.0.
        put(9, OneDecimal(Ratio(l.PuntYardage - 20.0 * l.PuntTouchbacks - l.PuntReturnYardsAllowed, l.Punts)));
        put(10, OneDecimal(Ratio(l.PuntYardage, l.Punts)));
      }
      break;
    case 6:
      if (l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0) {
        // Extra points and field goals are tested apart, so a kicker with only one kind leaves the
        // other's cells blank and no division by zero occurs.
        if (l.ExtraPointsAttempted != 0) {
          num(1, l.ExtraPointsMade);
          num(2, l.ExtraPointsAttempted);
          put(3, OneDecimal(100.0 * l.ExtraPointsMade / l.ExtraPointsAttempted));
        }
        if (l.FieldGoalsAttempted != 0) {
          num(4, l.FieldGoalsMade);
          num(5, l.FieldGoalsAttempted);
          put(6, OneDecimal(100.0 * l.FieldGoalsMade / l.FieldGoalsAttempted));
          if (replay) {
            // Index 2 of these counters goes with the replayed season, which is why they are shown
            // in that mode alone.
            put(7, OneDecimal(static_cast<double>(c.FieldGoalAttemptDistance[2]) / l.FieldGoalsAttempted));
            if (l.FieldGoalsMade != 0) put(8, OneDecimal(static_cast<double>(c.FieldGoalMadeDistance[2]) / l.FieldGoalsMade));
            if (l.FieldGoalsAttempted40Plus != 0)
              put(9, OneDecimal(100.0 * l.FieldGoalsMade40Plus / l.FieldGoalsAttempted40Plus));
            if (l.FieldGoalsAttempted50Plus != 0)
              put(10, OneDecimal(100.0 * l.FieldGoalsMade50Plus / l.FieldGoalsAttempted50Plus));
          }
        }
        if (l.FieldGoalLong != 0) num(11, l.FieldGoalLong);
        // Kicking points: 20 field goals and 30 extra points make 90. Column 13 after it is left
        // empty.
        num(12, 3L * l.FieldGoalsMade + l.ExtraPointsMade);
      }
      // Stands outside the test for kicks at goal, so a player who only kicks off still gets these
      // columns.
      if (replay && c.Kickoffs[2] != 0) {
        num(14, c.Kickoffs[2]);
        num(15, c.KickoffTouchbacks[2]);
        put(16, OneDecimal(static_cast<double>(c.KickoffYardage[2]) / c.Kickoffs[2]));
        if (c.KickoffsReturned[2] != 0)
          put(17, OneDecimal(static_cast<double>(c.KickoffReturnYardsAllowed[2]) / c.KickoffsReturned[2]));
      }
      break;
    case 7:
      if (l.Hurries != 0 || l.Tackles != 0 || l.Interceptions != 0 || l.Stuffs != 0 || l.PassesDefensed != 0) {
        // The order of this array is the order of columns 1 to 6. A zero count leaves its cell
        // blank.
        const long counts[] = {l.Tackles, l.Sacks, l.Hurries, l.Stuffs, l.PassesDefensed, l.ForcedFumbles};
        for (int k = 0; k < 6; ++k)
          if (counts[k] != 0) num(1 + k, counts[k]);
        if (replay) {
          if (c.MissedTackles[2] != 0) num(7, c.MissedTackles[2]);
          if (c.Blitzes[2] > 0) {
            num(8, c.Blitzes[2]);
            // Blitzes as a share of defensive snaps: 30 in 600 give 5.0. Without a snap count the
            // share is set to 0 instead of dividing.
            put(9, Format(c.DefensiveSnaps[2] > 0 ? 100.0 * c.Blitzes[2] / c.DefensiveSnaps[2] : 0.0, "###.0"));
          }
          if (c.CoverageTargets[2] != 0) {
            num(11, c.CoverageTargets[2]);
            num(12, c.CoverageCompletions[2]);
            put(13, OneDecimal(100.0 * c.CoverageCompletions[2] / c.CoverageTargets[2]));
          }
        }
        // Interception figures have their own test, so a defender with tackles alone leaves
        // columns 15 to 19 blank. Columns 10 and 14 are never filled.
        if (l.Interceptions != 0) {
          num(15, l.Interceptions);
          num(16, l.InterceptionYards);
          put(17, OneDecimal(static_cast<double>(l.InterceptionYards) / l.Interceptions));
          num(18, l.InterceptionLong);
          num(19, l.InterceptionTouchdowns);
        }
      }
      break;
    case 8:
      if (l.Fumbles != 0 || l.FumblesRecovered != 0) {
        num(1, l.Fumbles);
        num(2, l.FumblesRecovered);
        num(3, l.FumbleTouchdowns);
      }
      break;
    case 10:
      if (l.Games != 0) num(1, l.Games);
      break;
    default: break;
  }
  return v;
}

// A season's ratings row: blocking, receiving, defence and durability.
void PutRatingsRow(CardGrid& grid, long row, const std::string& year, const PlayerExtraRecord& x,
                   const PlayerRatingsRecord& r) {
  // The columns left out here, 1, 5, 7 and 12, are the ones without a heading in the ratings grid
  // that DisplayHistory lays out; the two must change together.
  grid.SetText(row, 0, year);
  // Halves go to the even number under the default rounding mode: 7 and 8 average 7.5 and show 8,
  // while 8 and 9 average 8.5 and also show 8.
  grid.SetText(row, 2, RatingText(static_cast<long>(std::nearbyint((x.RunBlock + x.PassBlock) / 2.0))));
  grid.SetText(row, 3, RatingText(x.RunBlock));
  grid.SetText(row, 4, RatingText(x.PassBlock));
  grid.SetText(row, 6, RatingText(x.Receiving));
  grid.SetText(row, 8, RatingText(x.TotalDefense));
  grid.SetText(row, 9, RatingText(x.RunDefense));
  grid.SetText(row, 10, RatingText(x.PassDefense));
  grid.SetText(row, 11, RatingText(x.PassRush));
  // Only the classes 101 and 99 add a sign in front of the durability; any other class shows the
  // bare number.
  const std::string mark = r.UsageClass == 101 ? "+" : r.UsageClass == 99 ? "-" : "";
  grid.SetText(row, 13, mark + TrimStr(r.Durability.Get()));
}

// The career totals row of grid g: sums (the longest of "Lg"), written when the grid's family
// has any figure, then the averages and rates worked out again from the totals. Columns are
// named by their statistics-grid column (the history grid's column is one more).
void WriteTotals(CardGrid& grid, int g, int mode, const RunningSums& sums, double rowHeight) {
  const long cols = grid.Cols();
  // Taken before the totals row is added, so that row is not summed into itself. Every season row
  // must already be in the grid, since the totals are read back from its text.
  const long seasons = grid.Rows() - 1;
  std::vector<double> total(static_cast<std::size_t>(cols), 0.0);
  for (long c = 2; c < cols; ++c) {
    // The longest play of a career is the largest of the seasons, not their sum. The heading
    // decides this, so renaming "Lg" in the statistics grid changes how the column is totalled.
    const bool longest = UCase(Trim(grid.TextMatrix(0, c))) == "LG";
    for (long r = 1; r <= seasons; ++r) {
      // Blank cells count as 0.
      const double v = Val(grid.TextMatrix(r, c));
      double& t = total[static_cast<std::size_t>(c)];
      t = longest ? std::max(t, v) : t + v;
    }
  }
  const long row = grid.Cells.AddRow();
  grid.RowHeights.resize(static_cast<std::size_t>(grid.Rows()), rowHeight);
  grid.SetText(row, 1, "Tot");
  // T(i): the total of statistics-grid column i.
  const auto T = [&](long i) { return i + 1 < cols ? total[static_cast<std::size_t>(i + 1)] : 0.0; };
  // Grids 0 to 5 need a positive first column, the kicking grid an attempted extra point or field
  // goal. Failing that, the row keeps only its "Tot".
  const bool written = g <= 5 ? T(1) > 0 : g == 6 ? (T(2) > 0 || T(5) > 0) : true;
  if (!written) return;
  for (long c = 2; c < cols; ++c) {
    const double t = total[static_cast<std::size_t>(c)];
    // Sums every headed column for now, averages and rates included; the switch below replaces
    // those with figures worked out from the totals. Gap columns and zero totals stay blank.
    grid.SetText(row, c, Trim(grid.TextMatrix(0, c)).empty() || t == 0 ? std::string() : Trim(Str(t)));
  }
  const auto put = [&](long i, const std::string& text) {
    if (i + 1 < cols) grid.SetText(row, i + 1, text);
  };
  // A zero divisor clears the cell, which also removes the meaningless sum of averages written
  // above.
  const auto quotient = [&](long i, double a, double b, const char* pattern) {
    put(i, b == 0 ? std::string() : Format(a / b, pattern));
  };
  switch (g) {
    case 0:
      quotient(3, T(2), T(1), "#0.0");
      put(4, "");  // season percentages add up to no career figure
      break;
    case 1: quotient(6, T(5), T(1), "#0.0"); break;
    case 2: {
      // Dividing the totals weights each season by its attempts: 50 of 100 and 10 of 50 make 60 of
      // 150, or 40.0, where the mean of the two percentages would be 35.0.
      quotient(3, 100 * T(2), T(1), "##0.0");
      quotient(5, T(4), T(2), "##0.0");
      quotient(11, 100 * T(10), T(1), "##0.0");
      quotient(13, 100 * T(12), T(1), "##0.0");
      // Only the five figures the rating uses are filled in; the rest of the line stays zero.
      StatLine career{};
      career.PassAttempts = T(1);
      career.Completions = T(2);
      career.PassingYards = T(4);
      career.InterceptionsThrown = T(10);
      career.PassingTouchdowns = T(12);
      put(15, Format(HistoryPasserRating(career), "##0.0"));
      break;
    }
    case 3: quotient(3, T(2), T(1), "#0.0"); break;
    case 4: quotient(4, T(3), T(1), "#0.0"); break;
    case 5:
      // The same net average as in SeasonValues, worked on career totals; a change to one formula
      // belongs in both.
      quotient(9, T(2) - 20 * T(4) - T(8), T(1), "#0.0");
      quotient(10, T(2), T(1), "#0.0");
      break;
    case 6:
      quotient(3, 100 * T(1), T(2), "##0.0");
      quotient(6, 100 * T(4), T(5), "##0.0");
      // The distances come from the running sums, because the grid holds only each season's
      // average distance. The attempts and field goals made are plain columns and come from T.
      put(7, sums.AttemptYards > 0 && T(5) > 0 ? Format(sums.AttemptYards / T(5), "##0.0") : std::string());
      put(8, sums.MadeYards > 0 && T(4) > 0 ? Format(sums.MadeYards / T(4), "##0.0") : std::string());
      put(9, sums.Attempted40 > 0 ? Format(100 * sums.Made40 / sums.Attempted40, "##0.0") : std::string());
      put(10, sums.Attempted50 > 0 ? Format(100 * sums.Made50 / sums.Attempted50, "##0.0") : std::string());
      put(16, mode == 2 && T(14) > 0 ? Format(sums.KickoffStartYards / T(14), "##0.0") : std::string());
      put(17, mode == 2 && T(14) > 0 && sums.KickoffsReturned > 0
                  ? Format(sums.KickoffReturnYards / sums.KickoffsReturned, "##0.0")
                  : std::string());
      break;
    case 7:
      // Blitzes can be totalled from the grid, but the snaps they are measured against appear in
      // no column, so they come from the running sums.
      put(9, mode == 2 && T(8) > 0 && sums.DefensivePlays > 0 ? Format(100 * T(8) / sums.DefensivePlays, "###.0")
                                                               : std::string());
      put(13, mode == 2 && T(11) > 0 ? Format(100 * T(12) / T(11), "###.0") : std::string());
      quotient(17, T(16), T(15), "##0.0");
      break;
    default: break;
  }
  double width = 0;
  // Widens each column by 5 percent for the longer totals and adds up the new widths: 1000 becomes
  // 1050. DisplayHistory sets the widths afresh on each redraw, so this does not build up.
  for (double& c : grid.ColWidths) width += c = std::nearbyint(1.05 * c);
  grid.Width = width + 350;
}

}  // namespace

void PlayerCardForm::HistoryTab_Click(int tab) {
  // The tab is stored only when it is one of the captions, and before the redraw, which reads it
  // to choose the grids to show.
  if (tab < 0 || tab >= static_cast<int>(HistoryTab.Captions.size())) return;
  HistoryTab.Tab = tab;
  DisplayHistory();
}

void PlayerCardForm::HistorySeasons_Click(int index) {
  HistorySeasons.ListIndex = index;
  // No selection, -1, is stored as 0; cast unclamped to a byte it would become 255.
  w.program.BBsetup.HistorySeasonsChoice = static_cast<std::uint8_t>(std::max(index, 0));
  SaveSetup(w);
  DisplayHistory();
}

void PlayerCardForm::EncyclopediaList_Click(int index) {
  EncyclopediaList.ListIndex = index;
  // Another encyclopedia makes the kept names useless. The flag is cleared even when the history
  // page is closed, so the names are read again when it is next shown.
  w.windows.HistoryIndexBuilt = 0;
  // The list counts from 0 but the stored number from 1 to 10, so the first entry is stored as 1.
  w.program.BBsetup.CurrentEncyclopedia = static_cast<std::uint8_t>(std::clamp(index + 1, 1, 10));
  SaveSetup(w);
  if (STATtab.Tab == kPageHistory) DisplayHistory();
}

void PlayerCardForm::EncyclopediaZlist_Click(int index) {
  EncyclopediaZlist.ListIndex = index;
  // The name index stays valid here: real-life and replayed figures lie in the same block, and
  // only the line taken from it changes.
  w.program.BBsetup.HistoryKindChoice = static_cast<std::uint8_t>(std::max(index, 0));
  SaveSetup(w);
  if (STATtab.Tab == kPageHistory) DisplayHistory();
}

// Rebuilds the page from nothing: grid shapes, then the name index, matching seasons, the card's
// own season and the totals. The order matters, since the totals are summed from the rows above
// them. DisplayPlayer fills the statistics grids first, and this method copies their headings,
// widths and the card's own figures.
void PlayerCardForm::DisplayHistory() {
  World& world = w;
  Scratch& s = world.scratch;
  // 1.
  if (SettingLists == 1) return;
  // 2. The page's layout.
  const double TH = STATtab.TabHeight;
  HistorySeasons.FontSize = EncyclopediaZlist.FontSize;
  HistoryTab.Width = STATtab.Width - 2 * TH;
  HistoryTab.Height = STATtab.Height - 5 * TH;
  HistoryTab.Left = STATtab.Width / 2 - HistoryTab.Width / 2 - 45;
  HistoryTab.Top = 1.5 * TH;
  HistoryLabel.Left = HistoryTab.Left;
  HistoryLabel.Top = HistoryTab.Bottom() + 200;
  EncyclopediaZlist.Left = HistoryTab.Width - EncyclopediaZlist.Width;
  HistorySeasons.Left = EncyclopediaZlist.Left - 400 - HistorySeasons.Width;
  EncyclopediaList.Left = HistorySeasons.Left - 400 - EncyclopediaList.Width;
  for (Control* c : {static_cast<Control*>(&EncyclopediaZlist), static_cast<Control*>(&HistorySeasons),
                     static_cast<Control*>(&EncyclopediaList)})
    c->Top = HistoryLabel.Top;

  // 3. Every grid's shape from its statistics grid.
  const CardGrid& first = STATgrid[0];
  const double rowHeight = first.Rows() > 0 ? first.RowHeights.front() : 240;
  for (int g = 0; g <= kRatingsHistoryGrid; ++g) {
    if (g == 9) continue;
    CardGrid& grid = HistoryGrid[static_cast<std::size_t>(g)];
    grid.FixedCols = 0;
    grid.FontSize = first.FontSize;
    grid.BackColorFixed = first.BackColorFixed;
    grid.ForeColorFixed = first.ForeColorFixed;
    grid.BackColorBkg = first.BackColorBkg;
    if (g <= 10) {
      const CardGrid& source = STATgrid[static_cast<std::size_t>(g)];
      // One column more than the statistics grid: the season goes in 0, the team in 1, and
      // statistics column c in c + 1.
      ResetGrid(grid, 1, source.Cols() + 1);
      for (long c = 0; c < source.Cols(); ++c) {
        grid.ColWidth(c + 1) = source.ColWidths.at(static_cast<std::size_t>(c));
        grid.SetText(0, c + 1, source.TextMatrix(0, c));
      }
      // The loop has put the statistics grid's first heading over the team column; it is moved to
      // the season column here and cleared from column 1 below.
      grid.SetText(0, 0, source.TextMatrix(0, 0));
      grid.ColWidth(0) = std::nearbyint(0.065 * STATtab.Width);
      grid.SetText(0, 1, "");
      grid.ColWidth(1) = std::nearbyint(0.035 * STATtab.Width);
      for (long c = 0; c + 1 < grid.Cols(); ++c) {
        const std::string heading = Trim(grid.TextMatrix(0, c));
        if (heading == "Att" || heading == "Cmp" || heading == "Yds") {
          // The blanks shift the heading and the wider column makes room for them. WriteTotals
          // trims headings before testing them, so they do no harm there.
          grid.SetText(0, c, "  " + grid.TextMatrix(0, c));
          grid.ColWidth(c) = std::nearbyint(1.2 * grid.ColWidth(c));
        }
      }
    } else {
      // Season, an unheaded column, then twelve headings from column 2 on; the empty ones are gaps
      // between the groups of ratings.
      ResetGrid(grid, 1, 14);
      const double width0 = STATgrid[1].ColWidths.front();
      grid.ColWidth(0) = width0;
      for (long c = 1; c < 14; ++c) grid.ColWidth(c) = std::nearbyint(0.6 * width0);
      const std::array<const char*, 12> headings = {"    Blk", "   Run", " Pass", "", "   Rec", "",
                                                    "   Def", "   Run", " Pass", "Rush", "", "   Dur"};
      for (long c = 2; c < 14; ++c) grid.SetText(0, c, headings[static_cast<std::size_t>(c - 2)]);
    }
    grid.RowHeights.assign(1, rowHeight);
    grid.Height = HistoryTab.Height - 2.5 * HistoryTab.TabHeight;
    grid.Top = std::nearbyint(1.5 * HistoryTab.TabHeight);
    grid.Left = 150;
    double width = 0;
    for (double c : grid.ColWidths) width += c;
    grid.Width = width + 500;
    // All grids are hidden here, and only those of the open tab are shown again afterwards.
    grid.Visible = false;
    grid.VerticalScrollBar = true;
  }
  // Sets the second grid of a pair beside the first. This waits until the loop has ended because
  // it needs the first grid's final width.
  for (auto [g, left] : {std::pair<int, int>{1, 0}, std::pair<int, int>{4, 3}, std::pair<int, int>{10, 8}})
    HistoryGrid[static_cast<std::size_t>(g)].Left = HistoryGrid[static_cast<std::size_t>(left)].Right() + 200;
  // 4.
  for (int g : kTabGrids[static_cast<std::size_t>(std::clamp(HistoryTab.Tab, 0, 7))]) HistoryGrid[static_cast<std::size_t>(g)].Visible = true;
  // 5. Real-life or replayed seasons.
  int mode = 1;
  // The mode is used as an index further on, for StatLines and for the row of the statistics grid,
  // so it must stay 1 for real life and 2 for the replay.
  if (EncyclopediaZlist.ListIndex == 1) mode = 2;
  if (EncyclopediaZlist.ListIndex != 0 && EncyclopediaZlist.ListIndex != 1) EncyclopediaZlist.Text = "Real History";
  s.StatLineMode = mode;
  // 6.
  if (SettingLists == 1) return;
  // Has to be a named object: it holds the pointer until the method ends, by whichever way,
  // whereas a temporary would let go at once.
  const HourglassHeld hourglass(Hourglass);
  RunningSums sums;
  const int slot = s.PlayerIndex;
  const Side& side = world.sides[s.LoopSide];
  const PlayerRecord& p = side.Players[slot];
  // Put in capitals just as the index is, so that the names compare without regard to case.
  const std::string name = UCase(p.FullName.Get());
  // The season comes from the real-life line in both modes.
  const int cardSeason = SeasonOf(side.StatLines[1][slot]);

  // 7. The name index of the encyclopedia in use.
  std::optional<RecordFile> file;
  const SetupRecord& setup = world.program.BBsetup;
  const std::string encyclopedia = Trim(setup.EncName[std::clamp<int>(setup.CurrentEncyclopedia, 1, 10)].Get());
  const std::string& folder = world.program.FootballDataFolder;
  // The file stays unopened if the folder is not set, the name yields no path or nothing is there.
  // The page then shows only the card's own season and its totals.
  if (const auto path = BareNameInside(folder, encyclopedia); !folder.empty() && path && FileExists(*path))
    file.emplace(*path, kBlockRecordLength, RecordFile::Mode::Read);
  // Reading every block is slow, so the names are kept between redraws. The flag is set even
  // without a file, so nothing is indexed again until it is cleared, as EncyclopediaList_Click
  // does.
  if (world.windows.HistoryIndexBuilt != 1) {
    world.windows.HistoryIndexBuilt = 1;
    HistoryNameIndex.clear();
    HistoryIndexCount = 0;
    if (file) {
      // Bytes to blocks of 700, rounded to the nearest: 7000 bytes give 10, and 1000 bytes give 1.
      HistoryIndexCount = std::min<long>(static_cast<long>(Int(static_cast<double>(file->LengthBytes()) / 700 + 0.5)), kMaxIndexedBlocks);
      // One entry extra, so that block k has its name at k and entry 0 stays unused.
      HistoryNameIndex.assign(static_cast<std::size_t>(HistoryIndexCount) + 1, std::string());
      for (long k = 1; k <= HistoryIndexCount; ++k) {
        PlayerRecord block{};
        // The first record of block k: 1 for the first block, 8 for the second, 15 for the third.
        file->Read(7 * k - 6, block);
        // A block with no valid team number keeps an empty name, so a player with a name never
        // matches it.
        if (block.PlayerTeam >= 1 && block.PlayerTeam <= kMaxTeams) HistoryNameIndex[static_cast<std::size_t>(k)] = UCase(block.FullName.Get());
      }
    }
  }

  // 8. The earlier seasons of a player of his name.
  long found = 0;
  // The index may outlast the file, which is opened anew on each redraw, so the file is tested as
  // well.
  for (long k = 1; k <= HistoryIndexCount && file; ++k) {
    if (HistoryNameIndex[static_cast<std::size_t>(k)] != name) continue;
    SeasonBlock b;
    // Only the two records that the filters need are read at first; the other five wait until the
    // block has passed them.
    file->Read(7 * k - 6, b.Player);
    file->Read(7 * k - 5, b.Real);
    const int blockSeason = SeasonOf(b.Real);
    if (setup.HistorySeasonsChoice == 1) {
      // Under this choice, seasons after the card's are left out.
      if (cardSeason < blockSeason) continue;
      // Tells apart players of one name by their birth years. A card of 1985 at age 30 gives 1955;
      // a block of 1980 at 24 gives 1956 and passes, at 22 it gives 1958 and is dropped. One
      // year's difference is allowed, and an age of 0 on either side skips the test.
      if (p.Age != 0 && b.Player.Age != 0 && std::abs((cardSeason - p.Age) - (blockSeason - b.Player.Age)) >= 2) continue;
    }
    file->Read(7 * k - 4, b.Replay);
    file->Read(7 * k - 3, b.Passing);
    file->Read(7 * k - 2, b.Splits);
    file->Read(7 * k - 1, b.Extra);
    file->Read(7 * k, b.Ratings);
    const StatLine& line = b.Line(mode);
    // Leaves out seasons without games in the chosen mode, the card's own season, which is added
    // later from the loaded side, and codes up to 69, that is seasons up to 1919.
    if (line.Games == 0 || blockSeason == cardSeason || b.Real.SeasonYearCode <= 69) continue;
    ++found;
    const std::string year = TrimStr(blockSeason) + " ";
    for (int g = 0; g <= 10; ++g) {
      if (g == 9) continue;
      CardGrid& grid = HistoryGrid[static_cast<std::size_t>(g)];
      const long row = grid.Cells.AddRow();
      grid.RowHeights.resize(static_cast<std::size_t>(grid.Rows()), rowHeight);
      grid.SetText(row, 0, year);
      grid.SetText(row, 1, AllCharacters(b.Extra.LoadedTeam));
      const std::vector<std::string> values = SeasonValues(g, line, b.Ratings, mode);
      // Skips the unused entry 0; entry c goes to column c + 1, after the season and the team.
      for (long c = 1; c + 1 < grid.Cols(); ++c) grid.SetText(row, c + 1, values[static_cast<std::size_t>(c)]);
      grid.Col = 0;
      // Sorting may move the new row, so its number is good only until here and all its cells must
      // be written first.
      grid.Sort(GridSort::GenericAscending);
    }
    CardGrid& ratings = HistoryGrid[kRatingsHistoryGrid];
    const long row = ratings.Cells.AddRow();
    ratings.RowHeights.resize(static_cast<std::size_t>(ratings.Rows()), rowHeight);
    PutRatingsRow(ratings, row, year, b.Extra, b.Ratings);
    ratings.Col = 0;
    ratings.Sort(GridSort::GenericAscending);
    // 11. The running sums.
    if (mode == 2) {
      // Collected for the replay alone, since the averages made from these sums are blank for
      // real-life seasons.
      sums.AttemptYards += b.Ratings.FieldGoalAttemptDistance[2];
      sums.MadeYards += b.Ratings.FieldGoalMadeDistance[2];
      if (line.ExtraPointsAttempted != 0 || line.FieldGoalsAttempted != 0) {
        sums.Made40 += line.FieldGoalsMade40Plus;
        sums.Attempted40 += line.FieldGoalsAttempted40Plus;
        sums.Made50 += line.FieldGoalsMade50Plus;
        sums.Attempted50 += line.FieldGoalsAttempted50Plus;
        sums.KickoffStartYards += b.Ratings.KickoffYardage[2];
        sums.KickoffReturnYards += b.Ratings.KickoffReturnYardsAllowed[2];
        sums.KickoffsReturned += b.Ratings.KickoffsReturned[2];
      }
    }
    sums.DefensivePlays += b.Ratings.DefensiveSnaps[2];
  }
  // 12.
  HistoryLabel.Caption = "Records Found: " + TrimStr(found);

  // 13. The card's own season, as the statistics grids show it.
  const PlayerRatingsRecord& own = side.PlayerRatings[slot];
  const StatLine& ownLine = side.StatLines[mode][slot];
  // The card's own season is not among the blocks read above, so its share of the running sums is
  // added here, before WriteTotals uses them.
  if (mode == 2) {
    sums.AttemptYards += own.FieldGoalAttemptDistance[2];
    sums.MadeYards += own.FieldGoalMadeDistance[2];
    sums.DefensivePlays += own.DefensiveSnaps[2];
    sums.KickoffStartYards += own.KickoffYardage[2];
    sums.KickoffsReturned += own.KickoffsReturned[2];
    sums.KickoffReturnYards += own.KickoffReturnYardsAllowed[2];
  }
  sums.Made40 += ownLine.FieldGoalsMade40Plus;
  sums.Attempted40 += ownLine.FieldGoalsAttempted40Plus;
  sums.Made50 += ownLine.FieldGoalsMade50Plus;
  sums.Attempted50 += ownLine.FieldGoalsAttempted50Plus;
  const std::string ownYear = TrimStr(cardSeason) + " ";
  // The team number is checked before it indexes the abbreviations; a player outside the valid
  // teams shows "FA".
  const std::string ownTeam = IsTeamNumber(p.PlayerTeam) ? Trim(world.league.TeamAbbreviations[p.PlayerTeam]) : "FA";
  for (int g = 0; g <= 10; ++g) {
    if (g == 9) continue;
    CardGrid& grid = HistoryGrid[static_cast<std::size_t>(g)];
    const CardGrid& source = STATgrid[static_cast<std::size_t>(g)];
    // Added after the last sort, so the card's season stands below the others whatever its year,
    // with the totals row next.
    const long row = grid.Cells.AddRow();
    grid.RowHeights.resize(static_cast<std::size_t>(grid.Rows()), rowHeight);
    grid.SetText(row, 0, ownYear);
    grid.SetText(row, 1, ownTeam);
    // Row 1 of a statistics grid is taken for real life and row 2 for the replay. If the grid has
    // no such row, only the season and the team are shown.
    if (mode < source.Rows())
      for (long c = 1; c < source.Cols(); ++c) grid.SetText(row, c + 1, source.TextMatrix(mode, c));
  }
  {
    CardGrid& ratings = HistoryGrid[kRatingsHistoryGrid];
    const long row = ratings.Cells.AddRow();
    ratings.RowHeights.resize(static_cast<std::size_t>(ratings.Rows()), rowHeight);
    // The ratings grid gets the card's season too but no totals row, as WriteTotals is called only
    // for the statistics families.
    PutRatingsRow(ratings, row, ownYear, side.PlayerExtras[slot], own);
  }
  // 14. The totals.
  for (int g = 0; g <= 10; ++g)
    if (g != 9) WriteTotals(HistoryGrid[static_cast<std::size_t>(g)], g, mode, sums, rowHeight);
  // 15. The normal pointer again (the holder's end).
}

}  // namespace tf
