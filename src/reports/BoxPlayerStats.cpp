// The interactive box score's player statistics: both teams' players of one game side by side,
// the visitor's tables on the left half of the canvas and the home team's on the right, nine
// categories from top to bottom. The figures are read from the box text's side-by-side player
// section by fixed columns; each side's totals row (sums, greatest values, averages, the passer
// rating and the interceptions with their yards) is computed here.

#include <algorithm>
#include <cmath>

#include "reports/BoxViewer.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"

namespace tf {

namespace {

enum class StatTotal { None, Sum, Greatest, Average, Rating, Interceptions };

struct BoxStatColumn {
  const char* Caption;
  double Width;      // share of the canvas width
  long Offset;       // first column, counted from the side's first column
  long Length;       // the visitor's length
  StatTotal Kind;
  long AverageOf = -1;      // average: the column index of the yards ...
  long AverageOver = -1;    // ... and of the count
  long HomeOffset = -1;     // the home side's first column where it differs
  long HomeLength = -1;     // the home side's length where it differs
};

struct BoxStatCategory {
  const char* Name;
  long NameLength;  // characters the heading is found on and shown with
  bool Totals;
  std::vector<BoxStatColumn> Columns;
};

const std::vector<BoxStatCategory>& StatCategories() {
  static const std::vector<BoxStatCategory> kCategories = {
      {"Passing", 10, true,
       {{" Att ", 0.04, 12, 3, StatTotal::Sum},
        {"Cmp ", 0.04, 16, 3, StatTotal::Sum},
        {" Yds ", 0.05, 19, 4, StatTotal::Sum},
        {" 25 ", 0.03, 23, 3, StatTotal::Sum},
        {" In ", 0.03, 26, 3, StatTotal::Sum},
        {" Td ", 0.03, 29, 3, StatTotal::Sum},
        {" Sk ", 0.035, 32, 3, StatTotal::Sum},
        {" Rate ", 0.055, 35, 6, StatTotal::Rating}}},
      {"Rushing", 10, true,
       {{" Att ", 0.04, 12, 3, StatTotal::Sum},
        {" Yds ", 0.04, 15, 4, StatTotal::Sum},
        {" Avg ", 0.05, 19, 5, StatTotal::Average, 1, 0},
        {"FD ", 0.03, 24, 3, StatTotal::Sum},
        {" 10 ", 0.03, 27, 3, StatTotal::Sum},
        {" Lg ", 0.03, 30, 3, StatTotal::Greatest},
        {" Td ", 0.03, 34, 2, StatTotal::Sum}}},
      {"Receiving", 10, true,
       {{"No ", 0.03, 12, 3, StatTotal::Sum},
        {"Dp ", 0.03, 16, 3, StatTotal::Sum},
        {"Att ", 0.04, 19, 3, StatTotal::Sum},
        {"Yds ", 0.04, 22, 4, StatTotal::Sum},
        {"Avg ", 0.05, 26, 5, StatTotal::Average, 3, 0},
        {"FD ", 0.03, 31, 3, StatTotal::Sum},
        {"25 ", 0.03, 35, 2, StatTotal::Sum},
        {"Lg ", 0.03, 37, 3, StatTotal::Greatest},
        {"Td ", 0.03, 41, 2, StatTotal::Sum}}},
      {"Fumbles", 10, true,
       {{"No ", 0.03, 13, 4, StatTotal::Sum}, {"Rec ", 0.035, 17, 4, StatTotal::Sum}, {"Td ", 0.03, 21, 4, StatTotal::Sum}}},
      {"Kick Returns", 12, true,
       {{"No ", 0.03, 13, 4, StatTotal::Sum},
        {"Yds ", 0.04, 17, 3, StatTotal::Sum, -1, -1, -1, 4},
        {"Avg ", 0.05, 20, 5, StatTotal::Average, 1, 0, 21},
        {"Lg ", 0.035, 26, 4, StatTotal::Greatest},
        {"Td ", 0.03, 30, 4, StatTotal::Sum}}},
      {"Punt Returns", 12, true,
       {{"No ", 0.03, 13, 4, StatTotal::Sum},
        {"Fc ", 0.03, 17, 3, StatTotal::Sum},
        {"Yds ", 0.04, 20, 4, StatTotal::Sum},
        {"Avg ", 0.05, 24, 5, StatTotal::Average, 2, 0},
        {"Lg ", 0.035, 30, 4, StatTotal::Greatest},
        {"Td ", 0.03, 33, 4, StatTotal::Sum}}},
      {"Kicking", 12, false,
       {{"FG ", 0.045, 13, 7, StatTotal::None},
        {"Lg ", 0.03, 20, 4, StatTotal::None},
        {"XP ", 0.045, 24, 6, StatTotal::None},
        {"Pts ", 0.04, 30, 5, StatTotal::None}}},
      {"Punting", 12, false,
       {{"No ", 0.03, 14, 3, StatTotal::None},
        {"Yds ", 0.04, 17, 4, StatTotal::None},
        {"Avg ", 0.05, 21, 5, StatTotal::None},
        {"Tb ", 0.03, 27, 3, StatTotal::None},
        {"20 ", 0.03, 30, 3, StatTotal::None},
        {"Bk ", 0.03, 32, 3, StatTotal::None},
        {"Lg ", 0.03, 35, 3, StatTotal::None}}},
      {"Defense", 10, true,
       {{"Tkl ", 0.04, 11, 4, StatTotal::Sum},
        {"Sk ", 0.03, 15, 3, StatTotal::Sum},
        {"Def ", 0.04, 18, 5, StatTotal::Sum},
        {"Stf ", 0.04, 24, 3, StatTotal::Sum},
        {"Hur ", 0.04, 28, 3, StatTotal::Sum},
        {"FF ", 0.03, 31, 3, StatTotal::Sum},
        {"Int ", 0.05, 34, 5, StatTotal::Interceptions}}},
  };
  return kCategories;
}

// The first line of the text whose trimmed form begins, over `length` characters without their
// trailing blanks, with the category's name; 0 when none.
long FindStatCategory(const World& w, const BoxStatCategory& c) {
  const long count = ReportLineCount(w);
  for (long n = 1; n <= count; ++n)
    if (RTrim(Left(Trim(ReportLine(w, n)), c.NameLength)) == c.Name) return n;
  return 0;
}

// The standard passer rating of a side's totals, rounded half up to a tenth, never below 0.
double TotalsPasserRating(double att, double cmp, double yds, double td, double in) {
  if (!(att > 0)) return 0;
  const auto held = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double a = held((100 * cmp / att - 30) / 47.5 * 2.375);
  const double b = held(0.2 * 100 * td / att);
  const double c = std::max(0.0, 9.5 - 100 * in / att) / 9.5 * 2.375;
  const double d = held((yds / att - 3) / 9.5 * 2.375);
  const double rating = std::floor(100 * (a + b + c + d) / 6 * 10 + 0.5) / 10;
  return std::max(0.0, rating);
}

std::string WholeFigure(double v) { return std::to_string(static_cast<long>(v)); }

}  // namespace

// One side's table of one category: header row, a row per player, the totals row.
void BoxScoreViewer::SideBySideTable(int category, int side, double x) {
  const BoxStatCategory& c = StatCategories()[static_cast<std::size_t>(category)];
  const long s = side == 1 ? 1 : 45;
  const std::size_t columns = c.Columns.size();
  std::vector<double> totals(columns, 0.0);
  std::vector<double> yards(columns, 0.0);  // the interceptions' return yards
  BoxRowTop = category == 0 ? BoxSectionTop : BoxNextStatTop;
  const auto field = [&](const BoxStatColumn& col) {
    const long offset = side == 2 && col.HomeOffset >= 0 ? col.HomeOffset : col.Offset;
    const long length = side == 2 && col.HomeLength >= 0 ? col.HomeLength : col.Length;
    return std::pair{s + offset, length};
  };

  const long header = FindStatCategory(w_, c);
  if (header != 0) {
    BoxCanvasLabel& title = Place(" " + Mid(ReportLine(w_, header), s, c.NameLength) + " ", 0.12, x, TextAlign::Left);
    SideColours(title, side);
    for (const BoxStatColumn& col : c.Columns) SideColours(PlaceAfter(col.Caption, col.Width, TextAlign::Right, BoxColumnGap), side);
    BoxRowTop += BoxRowHeight;

    const long count = ReportLineCount(w_);
    for (long n = header + 1; n <= count; ++n) {
      const std::string& line = ReportLine(w_, n);
      const std::string at = Mid(line, s, 1);
      if (at.empty() || at == " ") break;
      SideColours(Place(" " + Mid(line, s, 12) + " ", 0.12, x, TextAlign::Left), side);
      for (std::size_t k = 0; k < columns; ++k) {
        const BoxStatColumn& col = c.Columns[k];
        const auto [from, length] = field(col);
        const std::string cell = Trim(Mid(line, from, length));
        PlaceAfter(" " + cell + " ", col.Width, TextAlign::Right, BoxColumnGap);
        const double value = Val(cell);
        switch (col.Kind) {
          case StatTotal::Sum: totals[k] += value; break;
          case StatTotal::Greatest: totals[k] = std::max(totals[k], value); break;
          case StatTotal::Interceptions: {
            totals[k] += value;
            const std::size_t hyphen = cell.find('-');
            if (hyphen != std::string::npos) yards[k] += Val(cell.substr(hyphen + 1));
            break;
          }
          default: break;
        }
      }
      BoxRowTop += BoxRowHeight;
    }
  }
  if (!c.Totals) return;

  for (std::size_t k = 0; k < columns; ++k) {
    const BoxStatColumn& col = c.Columns[k];
    std::string figure;
    switch (col.Kind) {
      case StatTotal::Average: {
        const double over = totals[static_cast<std::size_t>(col.AverageOver)];
        figure = Format(over == 0 ? 0.0 : totals[static_cast<std::size_t>(col.AverageOf)] / over, "#0.0");
        break;
      }
      case StatTotal::Rating:
        figure = Format(TotalsPasserRating(totals[0], totals[1], totals[2], totals[5], totals[4]), "##0.0");
        break;
      case StatTotal::Interceptions: figure = WholeFigure(totals[k]) + "-" + WholeFigure(yards[k]); break;
      default: figure = WholeFigure(totals[k]); break;
    }
    const std::string caption = " " + figure + " ";
    BoxCanvasLabel& cell = k == 0 ? Place(caption, col.Width, CLng(x + 0.12 * W() + BoxColumnGap), TextAlign::Right)
                                  : PlaceAfter(caption, col.Width, TextAlign::Right, BoxColumnGap);
    SideColours(cell, side);
  }
  BoxRowTop += BoxRowHeight;
}

void BoxScoreViewer::FindNextStatTopSideBySideBox() {
  double top = 0;
  bool any = false;
  const long count = std::min<long>(BoxLabelCount, kBoxLabelPool);
  for (long i = 1; i <= count; ++i) {
    if (Trim(BoxLabel[i].Caption).empty()) continue;
    top = any ? std::max(top, BoxLabel[i].Top) : BoxLabel[i].Top;
    any = true;
  }
  BoxNextStatTop = top + 1.8 * BoxRowHeight;
}

void BoxScoreViewer::DisplayBoxScoreSideBySidePlayerStats2014() {
  NotAvailableLabel.Visible = false;
  const double visitorLeft = CLng(0.3 * BoxMargin);
  const double homeLeft = CLng(0.51 * W());
  const int categories = static_cast<int>(StatCategories().size());
  for (int c = 0; c < categories; ++c) {
    w_.scratch.LoopSide = 1;
    SideBySideTable(c, 1, visitorLeft);
    w_.scratch.LoopSide = 2;
    SideBySideTable(c, 2, homeLeft);
    if (c + 1 < categories) FindNextStatTopSideBySideBox();
  }
  for (long i = 1; i <= std::min<long>(BoxLabelCount, kBoxLabelPool); ++i) BoxLabel[i].Visible = true;
  BoxRowTop = LowestBottom();
}

}  // namespace tf
