// The card's play results page: the replayed season by run type, by pass length caught and by
// pass length thrown, each table written as fixed-width lines to the report work file and shown
// a line a row.

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
using namespace card;

namespace {

// Rebuilds the three grids from the records of the player that the scratch area's LoopSide and
// PlayerIndex select. Each table grows as a vector of text lines, one chain of TableLine fields
// per split, and ShowTable then sends it both to the work file and to its grid. The three tables
// use one file name, with passing written last. The tables must be filled before the closing
// layout step, because the grid heights come from their row counts. Along the way the page changes
// shared state: StatLineMode, CalcValue, the form factors and some stored rushing gains.
constexpr std::array<const char*, 7> kRunTypes = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};
// Entry k - 1 labels split index k in both the receiving and the passing table, so the order must
// follow the split records.
constexpr std::array<const char*, 8> kPassLengths = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc", "3rd Down", "4th Qtr"};

// A quotient to one decimal: ten times the value plus a half, its whole part; 0 for no divisor.
double RoundedTenth(double a, double b) { return b == 0 ? 0 : Int(10 * a / b + 0.5) / 10; }

// A table line: the label at column 1, the fields from column 12, each right-aligned in its
// width (a longer text written whole).
struct TableLine {
  // The line built so far; the longest label used here, "Off Tackle", has 10 characters and so
  // leaves a blank before column 12.
  std::string Text;
  explicit TableLine(const std::string& label) : Text(PadRight(label, 11)) {}
  // Returns the line itself so that calls chain; a text longer than its width pushes the later
  // columns to the right.
  TableLine& Field(double v, long width, const char* pattern) {
    Text += PadLeft(Format(v, pattern), width);
    return *this;
  }
};

// Writes the table to the work file and takes its first `rows` lines into the grid.
void ShowTable(World& w, CardGrid& grid, const std::vector<std::string>& lines, long rows) {
  std::string text;
  // The file's lines end in CR LF, while the grid takes the bare lines below.
  for (const std::string& line : lines) text += line + "\r\n";
  try {
    ReplaceFile(InLeagueFolder(w, kReportWorkFileName), std::string_view(text));
  } catch (const std::exception&) {
    // The page shows its lines whether or not the work file could be written.
  }
  ResetGrid(grid, rows, 1);
  // Stops at the shorter of the two counts, so a table may carry more lines for the file than the
  // grid shows.
  for (long r = 0; r < rows && r < static_cast<long>(lines.size()); ++r) grid.SetText(r, 0, lines[static_cast<std::size_t>(r)]);
}

}  // namespace

void PlayerCardForm::DisplayAnalGrids() {
  World& world = w;
  Scratch& s = world.scratch;
  // 1.
  world.program.FormHeightFactor = Height / 10290;
  world.program.FormWidthFactor = Width / 16755;
  // Grid 1's font sets the scale for all three grids: at size 8.25 it is 1.12, which makes a width
  // of 3600 into 4032.
  GridFontScale = AnalGrid[1].FontSize / 8.25 * 1.12;
  // Nine rows are the heading, seven run types and totals; ten are the heading, eight pass lengths
  // and totals. Clearing comes before the side check, so that without a valid side no earlier
  // player's figures remain.
  for (int k = 1; k <= 3; ++k) ResetGrid(AnalGrid[static_cast<std::size_t>(k)], k == 1 ? 9 : 10, 1);
  if (s.LoopSide != 1 && s.LoopSide != 2) return;
  Side& side = world.sides[s.LoopSide];
  const int slot = s.PlayerIndex;
  const StatLine& l = side.StatLines[2][slot];
  // Not const, unlike the other two records, because the rushing loop may lower a stored gain
  // count.
  RushReceiveSplitsRecord& rr = side.RushReceiveSplits[2][slot];
  const PassingSplitsRecord& ps = side.PassingSplits[2][slot];

  // 2. Rushing by run type.
  {
    std::vector<std::string> lines = {PadRight("Rushing", 11) + "Att Yards  Ave  Gain%  TD"};
    s.StatLineMode = 2;
    double gains = 0;
    for (int t = 1; t <= 7; ++t) {
      const double n = rr.SplitRushAttempts[t];
      // Above 200 attempts, gains are held to 99% of the attempts, and the cut is written back to
      // the record. With 210 attempts and 209 gains the limit is 207.9, so 207 is stored and the
      // row shows 98.6.
      if (n > 200 && rr.SplitRushGains[t] > 0.99 * n) rr.SplitRushGains[t] = static_cast<std::uint8_t>(Int(0.99 * n));
      const double yards = rr.SplitRushYards[t];
      // Summed after the cut above, so the totals line agrees with the rows shown.
      gains += rr.SplitRushGains[t];
      lines.push_back(TableLine(kRunTypes[static_cast<std::size_t>(t - 1)])
                          .Field(n, 3, "##0")
                          .Field(yards, 5, "####0")
                          .Field(RoundedTenth(yards, n), 6, "##0.0")
                          .Field(RoundedTenth(100.0 * rr.SplitRushGains[t], n), 7, "##0.0")
                          .Field(rr.SplitRushTouchdowns[t], 4, "#0")
                          .Text);
    }
    // Totals come from the player's stat line, not from adding the rows; the gain percentage alone
    // uses the sum of the rows, over the stat line's attempts.
    lines.push_back(TableLine("Totals")
                        .Field(l.RushAttempts, 3, "##0")
                        .Field(l.RushYards, 5, "####0")
                        .Field(RoundedTenth(l.RushYards, l.RushAttempts), 6, "##0.0")
                        .Field(RoundedTenth(100 * gains, l.RushAttempts), 7, "##0.0")
                        .Field(l.RushTouchdowns, 4, "#0")
                        .Text);
    // The tenth line, a blank one, reaches the file only, since the grid takes nine.
    lines.push_back("");
    ShowTable(world, AnalGrid[1], lines, 9);
  }
  // 3. Receiving by pass length.
  {
    // The headings are spaced by hand to end where the fields below end (widths 3, 4, 6, 5, 5, 4);
    // a changed width needs the same change here.
    std::vector<std::string> lines = {PadRight("Receiving", 11) + "Rec Att    C%  Yds  Ave  TD"};
    s.StatLineMode = 2;
    for (int k = 1; k <= 8; ++k) {
      // Catches are measured against targets and yards against catches: 7 of 9 gives 77.8, and no
      // targets gives 0.0.
      const double r = rr.SplitReceptions[k], targets = rr.SplitTargets[k], yards = rr.SplitReceivingYards[k];
      lines.push_back(TableLine(kPassLengths[static_cast<std::size_t>(k - 1)])
                          .Field(r, 3, "##0")
                          .Field(targets, 4, "##0")
                          .Field(RoundedTenth(100 * r, targets), 6, "##0.0")
                          .Field(yards, 5, "###0")
                          .Field(RoundedTenth(yards, r), 5, "##0.0")
                          .Field(rr.SplitReceivingTouchdowns[k], 4, "#0")
                          .Text);
    }
    lines.push_back(TableLine("Totals")
                        .Field(l.Receptions, 3, "##0")
                        .Field(l.Targets, 4, "##0")
                        .Field(RoundedTenth(100.0 * l.Receptions, l.Targets), 6, "##0.0")
                        .Field(l.ReceivingYards, 5, "###0")
                        .Field(RoundedTenth(l.ReceivingYards, l.Receptions), 5, "##0.0")
                        .Field(l.ReceivingTouchdowns, 4, "#0")
                        .Text);
    ShowTable(world, AnalGrid[2], lines, 10);
  }
  // 4. Passing by pass length.
  {
    std::vector<std::string> lines = {PadRight("Passing", 11) + "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate"};
    s.StatLineMode = 2;
    for (int k = 1; k <= 8; ++k) {
      // The average below divides by completions, not attempts: 300 yards on 20 completions in 30
      // attempts shows 15.0.
      const double a = ps.SplitPassAttempts[k], c = ps.SplitCompletions[k], y = ps.SplitPassingYards[k];
      const double t = ps.SplitPassingTouchdowns[k], i = ps.SplitInterceptionsThrown[k];
      lines.push_back(TableLine(kPassLengths[static_cast<std::size_t>(k - 1)])
                          .Field(a, 3, "##0")
                          .Field(c, 4, "##0")
                          .Field(RoundedTenth(100 * c, a), 6, "##0.0")
                          .Field(y, 5, "###0")
                          .Field(RoundedTenth(y, c), 5, "##0.0")
                          .Field(i, 4, "#0")
                          .Field(RoundedTenth(100 * i, a), 6, "##0.0")
                          .Field(ps.SplitTimesSacked[k], 5, "##0")
                          .Field(t, 4, "#0")
                          .Field(RoundedTenth(100 * t, a), 6, "##0.0")
                          .Field(PasserRatingOf(a, c, y, t, i), 6, "##0.0")
                          .Text);
    }
    // Leaves the rating for the totals line in CalcValue, so it must run before that line is
    // built.
    PasserRating(world);
    const double A = l.PassAttempts;
    lines.push_back(TableLine("Totals")
                        .Field(A, 3, "##0")
                        .Field(l.Completions, 4, "##0")
                        .Field(RoundedTenth(100.0 * l.Completions, A), 6, "##0.0")
                        .Field(l.PassingYards, 5, "###0")
                        .Field(RoundedTenth(l.PassingYards, l.Completions), 5, "##0.0")
                        .Field(l.InterceptionsThrown, 4, "#0")
                        .Field(RoundedTenth(100.0 * l.InterceptionsThrown, A), 6, "##0.0")
                        .Field(l.TimesSacked, 5, "##0")
                        .Field(l.PassingTouchdowns, 4, "#0")
                        .Field(RoundedTenth(100.0 * l.PassingTouchdowns, A), 6, "##0.0")
                        .Field(s.CalcValue, 6, "##0.0")
                        .Text);
    ShowTable(world, AnalGrid[3], lines, 10);
  }
  // 5. Sizes and places.
  const std::array<double, 4> widths = {0, 3600, 3800, 6300};
  // Entry 0 of the widths is a filler that lets the grid number serve as the index.
  for (int k = 1; k <= 3; ++k) {
    CardGrid& grid = AnalGrid[static_cast<std::size_t>(k)];
    grid.ColWidth(0) = std::nearbyint(GridFontScale * widths[static_cast<std::size_t>(k)]);
    grid.ColAlignment[0] = TextAlign::Left;
    // Each grid's own font sets its row height: size 8.25 gives 239, so nine rows make a grid 2161
    // high.
    const double rowHeight = std::nearbyint(grid.FontSize * 29);
    for (long r = 0; r < grid.Rows(); ++r) grid.RowHeight(r) = rowHeight;
    grid.Width = grid.ColWidth(0) + 10;
    grid.Height = grid.RowHeight(0) * static_cast<double>(grid.Rows()) + 10;
  }
  // The order matters: grid 2 is placed from grid 1, then grid 3 from grid 2's new left edge and
  // bottom.
  AnalGrid[2].Left = AnalGrid[1].Right() + 200;
  AnalGrid[2].Top = AnalGrid[1].Top;
  AnalGrid[3].Left = AnalGrid[2].Left;
  AnalGrid[3].Top = AnalGrid[2].Bottom() + 100;
}

}  // namespace tf
