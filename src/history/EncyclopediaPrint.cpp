// The encyclopedia window's View/Print: the current page as a fixed-width text report in the
// league folder's report file, shown by the report pipeline.

#include <algorithm>
#include <functional>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "history/EncyclopediaForm.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// R(x, w), L(x, w) and Left(x, w) of the printouts.
std::string R(std::string_view x, long w) { return RightAlign(x, w); }
std::string L(std::string_view x, long w) { return LeftAlign(x, w); }
std::string Num(double v) { return Str(v); }

// The work path has to be set before SaveTo, which writes to it, and the report kind before the
// service call, as both live in the world the pipeline is handed. Without a report service the
// file is still written but nothing is shown.
void ShowReport(World& w, const ReportWriter& out, const char* kind) {
  w.report.WorkFilePath = InLeagueFolder(w, kReportWorkFileName);
  out.SaveTo(w.report.WorkFilePath);
  w.report.ReportKind = kind;
  if (w.services.Reports) w.services.Reports->StatReportXXX(w);
}

// One item of a totals line: its text, right-aligned in its width, from its print column.
struct TotalItem {
  // The text is worked out at print time. The items capture the totalling lambda by reference, so
  // they must be run inside the block that built them.
  std::function<std::string()> Text;
  long Width;
  // Column 1 stands for the left margin and stays put; other columns move right when optional grid
  // columns are shown.
  long Column;
};

// The value part of a record-book row: the value right-aligned in 6, or six blanks on a
// category's title row.
std::string ValuePart(const GridControl& g, long i) {
  const std::string& value = g.TextMatrix(i, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a leading
  // "---".
  return value.rfind("---", 0) == 0 ? std::string(6, ' ') : R(value, 6);
}

}  // namespace

// The three record-book tabs have their own printouts. What is left is the grid page, printed as a
// heading, numbered rows and, for players, up to two lines of totals summed back from the grid's
// own text.
void EncyclopediaForm::ViewPrintCommand_Click() {
  World& w = w_;
  switch (EncTab.Tab) {
    case 2: ViewPrintPlayerRecords(); return;
    case 3: ViewPrintTeamRecords(); return;
    case 4: ViewPrintCareerRecords(); return;
    default: break;
  }
  const long last = Grid.Rows() - 1;
  const long lastCol = Grid.Cols() - 1;
  // Row 0 holds the headings, so the last row index is also the number of data rows; below 1 there
  // is nothing to print.
  if (last < 1) {
    w.services.Prompt->Beep();
    return;
  }
  const bool players = EncTab.Tab == 0;
  const bool general = !players && TeamReportList.ListIndex == 0;
  ReportWriter out;
  // The heading line.
  if (ReportList.ListIndex == 3) out.PrintOn({" "});
  out.PrintOn({Tab{11}, Left(Grid.TextMatrix(0, 2), 20)});
  if (players) {
    out.PrintOn({Tab{35}});
    for (long k = 3; k <= lastCol; ++k) out.PrintOn({R(Grid.TextMatrix(0, k), 6)});
  } else if (general) {
    out.PrintOn({Tab{32}, "Coach", Tab{52}});
    for (long k = 5; k <= lastCol; ++k) out.PrintOn({R(Grid.TextMatrix(0, k), 6)});
  } else {
    out.PrintOn({Tab{32}});
    for (long k = 4; k <= lastCol; ++k) out.PrintOn({R(Grid.TextMatrix(0, k), 6)});
  }
  out.EndLine();
  // One line a row.
  for (long r = 1; r <= last; ++r) {
    // The number printed is the row's present position in the grid, not the one stored in column
    // 0. Four digits and a blank fill columns 1 to 5, so the next text starts at 6.
    out.PrintOn({R(Num(static_cast<double>(r)), 4), " ", Tab{6}, Left(Grid.TextMatrix(r, 1), 4), Tab{11},
                 Left(Grid.TextMatrix(r, 2), 20), Tab{32}});
    long from = players ? 3 : 4;
    if (general) {
      // Column 4 is text here, cut to the 20 places between columns 32 and 52, and the figures
      // therefore start one grid column later.
      out.PrintOn({Left(Grid.TextMatrix(r, 4), 20), Tab{52}});
      from = 5;
    }
    for (long k = from; k <= lastCol; ++k) out.PrintOn({R(Trim(Grid.TextMatrix(r, k)), 6)});
    out.EndLine();
  }
  // The totals, under their columns; the optional columns "Pos" and "Age" move the report's
  // columns, and their totals with them.
  if (players) {
    // The report columns below are numbered as if neither optional column were shown. With both
    // on, the shift is 2, so column 4 is read from grid column 6. The career fill never writes
    // those columns, hence 0.
    const long shift = SeasonCareerList.ListIndex == 1 ? 0 : (PositionColumn != 0 ? 1 : 0) + (AgeColumn != 0 ? 1 : 0);
    const std::string entry = ReportList.Text;
    // These are the "Lg" columns, where a total is the largest value and not the sum. They are
    // unshifted numbers, so they are compared with k and not with the shifted column.
    std::vector<long> longest;
    if (entry == "Rushing" || entry == "Kick Returns" || entry == "Interceptions") longest = {7};
    if (entry == "Receiving" || entry == "Punt Returns") longest = {8};
    if (entry == "Rushing & Receiving") longest = {7, 13};
    if (entry == "Punting") longest = {6};
    if (entry == "Kicking") longest = {11};
    const auto T = [&](long k) {
      const long col = k + shift;
      double total = 0;
      const bool largest = std::find(longest.begin(), longest.end(), k) != longest.end();
      // A column past the grid's edge stops the loop at once and totals 0. The running value also
      // starts at 0, so a longest figure below zero shows as 0.
      for (long r = 1; r <= last && col <= lastCol; ++r) {
        const double v = Val(Grid.TextMatrix(r, col));
        total = largest ? std::max(total, v) : total + v;
      }
      return total;
    };
    const auto t = [&](long k) { return [&T, k] { return Num(T(k)); }; };
    // Averages are rebuilt from the column totals. Rows of 100 attempts for 450 yards and 50 for
    // 150 give 600 / 150 = 4.0, where averaging 4.5 and 3.0 would give 3.75. A zero divisor prints
    // as zero.
    const auto ratio = [&](double times, long a, long b, const char* format) {
      return [&T, times, a, b, format] { return Format(T(b) == 0 ? 0.0 : times * T(a) / T(b), format); };
    };
    // Neighbouring totals are wider than the 6-place columns, so they alternate between two lines.
    // In Rushing, column 4's total fills places 35 to 43 and column 5's fills 41 to 49; on one
    // line they would overlap. Each ends where its report column ends.
    std::vector<TotalItem> first, second;
    if (entry == "Rushing") {
      first = {{t(4), 9, 35}, {ratio(1, 5, 4, "#0.0"), 7, 49}, {t(8), 6, 62}};
      second = {{t(5), 9, 41}, {t(7), 7, 55}};
    } else if (entry == "Receiving" || entry == "Punt Returns") {
      first = {{t(4), 9, 1}, {t(6), 7, 49}, {t(8), 6, 62}};
      second = {{t(5), 9, 41}, {ratio(1, 6, 4, "#0.0"), 7, 55}, {t(9), 7, 67}};
    } else if (entry == "Passing") {
      first = {{t(4), 9, 1},   {ratio(100, 5, 4, "##0.0"), 7, 49}, {ratio(1, 7, 4, "#0.0"), 7, 61},
               {t(10), 6, 74}, {t(12), 6, 86}, {t(14), 6, 98}};
      second = {{t(5), 9, 41},
                {t(7), 7, 55},
                {ratio(1, 7, 5, "#0.0"), 7, 67},
                {ratio(100, 10, 4, "#0.0"), 7, 79},
                {ratio(100, 12, 4, "#0.0"), 7, 91},
                {[&T] { return Format(PasserRatingOf(T(4), T(5), T(7), T(10), T(12)), "##0.0"); }, 7, 103}};
    } else if (entry == "Rushing & Receiving") {
      first = {{t(4), 9, 1},   {ratio(1, 5, 4, "#0.0"), 7, 49}, {t(8), 6, 62},
               {t(10), 9, 71}, {ratio(1, 11, 9, "#0.0"), 9, 83}, {t(14), 6, 98}};
      second = {{t(5), 9, 41}, {t(7), 7, 55}, {t(9), 9, 65}, {t(11), 7, 79}, {t(13), 7, 91}, {t(15), 7, 103}};
    } else if (entry == "Kick Returns" || entry == "Interceptions") {
      first = {{t(4), 9, 1}, {ratio(1, 5, 4, "#0.0"), 7, 49}, {t(8), 6, 62}};
      second = {{t(5), 9, 41}, {t(7), 7, 55}};
    } else if (entry == "Punting") {
      first = {{t(4), 9, 1}, {t(6), 7, 49}, {t(8), 6, 62}, {t(10), 6, 74}, {t(12), 6, 86}};
      second = {{t(5), 9, 41},
                {ratio(1, 5, 4, "#0.0"), 7, 55},
                {t(9), 7, 67},
                {t(11), 7, 79},
                {[&T] {
                   // Net average takes return yards and 20 for each touchback off the gross. For
                   // 50 punts, 2200 yards, 300 returned and 5 touchbacks it is (2200 - 300 - 100)
                   // / 50 = 36.0.
                   const double net = T(5) > 0 && T(4) != 0 ? (T(5) - T(12) - 20 * T(8)) / T(4) : 0;
                   return Format(net, "#0.0");
                 },
                 7, 91}};
    } else if (entry == "Kicking") {
      first = {{t(4), 9, 1},   {t(6), 7, 49}, {t(8), 6, 62}, {ratio(100, 9, 8, "##0.0"), 7, 73},
               {t(12), 6, 86}, {ratio(100, 13, 12, "##0.0"), 7, 97}, {t(16), 6, 110}};
      second = {{t(5), 9, 41},  {ratio(100, 6, 5, "##0.0"), 7, 55}, {t(9), 7, 67}, {t(11), 7, 79},
                {t(13), 7, 91}, {t(15), 7, 103}, {ratio(100, 16, 15, "##0.0"), 7, 115}};
    } else if (entry == "Scoring") {
      first = {{t(4), 9, 1}, {t(6), 7, 49}, {t(8), 6, 62}, {t(10), 6, 74}, {t(12), 6, 86}, {t(14), 6, 98}};
      second = {{t(5), 9, 41}, {t(7), 7, 55}, {t(9), 7, 67}, {t(11), 7, 79}, {t(13), 7, 91}, {t(15), 7, 103}};
    } else if (entry == "Defensive Statistics") {
      first = {{t(4), 9, 1}, {[&T] { return TrimStr(T(6)); }, 7, 49}, {t(8), 6, 62}, {t(10), 6, 74}, {t(12), 6, 86}};
      second = {{t(5), 9, 41}, {t(7), 7, 55}, {t(9), 7, 67}, {t(11), 7, 79}};
    }
    for (const std::vector<TotalItem>* line : {&first, &second}) {
      // A report with no branch above, such as the rating reports, leaves both lists empty and
      // gets no blank total lines.
      if (line->empty()) continue;
      for (const TotalItem& item : *line) {
        // A printed report column is 6 places wide, so with a shift of 2 the total at 49 moves to
        // 61.
        const long column = item.Column == 1 ? 1 : item.Column + 6 * shift;
        out.PrintOn({Tab{column}, R(item.Text(), item.Width)});
      }
      out.EndLine();
    }
  }
  ShowReport(w, out, "DATABASE");
}

// The three grids print side by side, one line per row index, for as many lines as the longest
// grid has.
void EncyclopediaForm::ViewPrintPlayerRecords() {
  ReportWriter out;
  long n = 0;
  for (int g = 0; g <= 2; ++g) n = std::max(n, RecordGrid[static_cast<std::size_t>(g)].Rows());
  for (long i = 0; i < n; ++i) {
    for (int g = 0; g <= 2; ++g) {
      const GridControl& grid = RecordGrid[static_cast<std::size_t>(g)];
      // A grid that has run out still tabs across its space, so that the grids to its right keep
      // their place.
      if (i >= grid.Rows()) {
        if (g == 0) out.PrintOn({Tab{40}});
        if (g == 1) out.PrintOn({Tab{80}});
        continue;
      }
      if (g == 1) out.PrintOn({Tab{42}});
      if (g == 2) out.PrintOn({Tab{84}});
      out.PrintOn({ValuePart(grid, i)});
      // A "---" in column 2 marks a title row, whose text gets 30 places and no further fields. A
      // normal entry takes 6 + 24 + 4 + 5 = 39 places, which fits before the next grid at 42.
      if (grid.TextMatrix(i, 2).rfind("---", 0) != 0)
        out.PrintOn({" " + L(grid.TextMatrix(i, 1), 23), " " + L(grid.TextMatrix(i, 2), 3), " " + L(grid.TextMatrix(i, 3), 4)});
      else
        out.PrintOn({" " + L(grid.TextMatrix(i, 1), 30)});
    }
    out.EndLine();
  }
  ShowReport(w_, out, "DATA");
}

// Works like the player record printout on grids 3 to 5. The last two fields are wider, making an
// entry 6 + 24 + 5 + 6 = 41 places, so the grids start at 44 and 88.
void EncyclopediaForm::ViewPrintTeamRecords() {
  ReportWriter out;
  long n = 0;
  for (int g = 3; g <= 5; ++g) n = std::max(n, RecordGrid[static_cast<std::size_t>(g)].Rows());
  for (long i = 0; i < n; ++i) {
    for (int g = 3; g <= 5; ++g) {
      const GridControl& grid = RecordGrid[static_cast<std::size_t>(g)];
      if (i >= grid.Rows()) {
        if (g == 3) out.PrintOn({Tab{40}});
        if (g == 4) out.PrintOn({Tab{80}});
        continue;
      }
      if (g == 4) out.PrintOn({Tab{44}});
      if (g == 5) out.PrintOn({Tab{88}});
      out.PrintOn({ValuePart(grid, i)});
      if (grid.TextMatrix(i, 2).rfind("---", 0) != 0)
        out.PrintOn({" " + L(grid.TextMatrix(i, 1), 23), " " + L(grid.TextMatrix(i, 2), 4),
                     " " + L(Trim(grid.TextMatrix(i, 3)), 5)});
      else
        out.PrintOn({" " + L(grid.TextMatrix(i, 1), 30)});
    }
    out.EndLine();
  }
  ShowReport(w_, out, "DATA");
}

// One grid needs no tabs or filling out. An empty grid still goes to the report pipeline, without
// the beep the grid page gives.
void EncyclopediaForm::ViewPrintCareerRecords() {
  ReportWriter out;
  const GridControl& grid = RecordGrid[6];
  for (long i = 0; i < grid.Rows(); ++i) out.Print({ValuePart(grid, i), " " + L(grid.TextMatrix(i, 1), 33)});
  ShowReport(w_, out, "DATA");
}

}  // namespace tf
