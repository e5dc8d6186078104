// The interactive box score's player statistics: both teams' tables of each category side by
// side, read from the box text by fixed columns, with the totals rows computed here.

#include <gtest/gtest.h>

#include "reports/BoxText.h"
#include "reports/BoxViewer.h"

namespace tf {
namespace {

using namespace test::boxgeom;

using test::BoxViewerWorld;
using test::Columns;


struct Field {
  long Offset;  // from the side's first column
  long Length;
  std::string Text;  // right-aligned in the field
};

// One side's entry: the name at the side's first column, the figures in their fields.
std::string Entry(long s, const std::string& name, const std::vector<Field>& fields, std::string line = std::string(100, ' ')) {
  line.replace(static_cast<std::size_t>(s - 1), name.size(), name);
  for (const Field& f : fields) {
    const std::string text = RightAlign(f.Text, f.Length);
    line.replace(static_cast<std::size_t>(s + f.Offset - 1), text.size(), text);
  }
  return line;
}

std::vector<Field> Passing(const char* att, const char* cmp, const char* yds, const char* p25, const char* in, const char* td,
                           const char* sk, const char* rate) {
  return {{12, 3, att}, {16, 3, cmp}, {19, 4, yds}, {23, 3, p25}, {26, 3, in}, {29, 3, td}, {32, 3, sk}, {35, 6, rate}};
}

// The captions of the totals row of a side's table: the labels right of the name column at the
// given top, from left to right.
std::vector<std::string> RowAt(const BoxScoreViewer& b, double top, double from, double to) {
  std::vector<std::pair<double, std::string>> cells;
  for (long i = 1; i <= b.BoxLabelCount; ++i) {
    const BoxCanvasLabel& l = b.BoxLabel[i];
    if (std::abs(l.Top - top) < 1e-3 && l.Left >= from && l.Left < to) cells.emplace_back(l.Left, l.Caption);
  }
  std::sort(cells.begin(), cells.end());
  std::vector<std::string> out;
  for (const auto& c : cells) out.push_back(c.second);
  return out;
}

TEST(BoxPlayerStats, PassingTablesAndTheirTotals) {
  BoxViewerWorld v;
  const std::string heading = test::PassingHeading();
  std::string first = Entry(1, "Rowe", Passing("12", "8", "100", "1", "0", "1", "1", "95.0"));
  first = Entry(45, "Vale", Passing("30", "25", "400", "6", "0", "5", "2", "158.3"), first);
  const std::string second = Entry(1, "Banks", Passing("8", "4", "50", "0", "1", "0", "0", "20.3"));
  v.OpenOn(7, {"Title", "", heading, first, second, ""});
  const BoxScoreViewer& b = v.Box();
  const double visitorX = CLng(0.3 * 0.05 * kW);
  const double homeX = CLng(0.51 * kW);
  // The visitor's header row: the category caption and the column heads, in the team's colours.
  const BoxCanvasLabel& caption = b.BoxLabel[1];
  EXPECT_EQ(caption.Caption, " Passing    ");
  EXPECT_DOUBLE_EQ(caption.Left, visitorX);
  EXPECT_DOUBLE_EQ(caption.Top, kContentTop);
  EXPECT_DOUBLE_EQ(caption.Width, 0.12 * kW);
  EXPECT_EQ(caption.Alignment, TextAlign::Left);
  EXPECT_EQ(caption.BackColor, kStoneBack);
  const std::vector<std::pair<std::string, double>> heads = {{" Att ", 0.04}, {"Cmp ", 0.04}, {" Yds ", 0.05}, {" 25 ", 0.03},
                                                             {" In ", 0.03},  {" Td ", 0.03},  {" Sk ", 0.035}, {" Rate ", 0.055}};
  double x = visitorX + 0.12 * kW + kGap;
  for (std::size_t k = 0; k < heads.size(); ++k) {
    const BoxCanvasLabel& h = b.BoxLabel[2 + static_cast<long>(k)];
    EXPECT_EQ(h.Caption, heads[k].first);
    EXPECT_NEAR(h.Left, x, 1e-6);
    EXPECT_NEAR(h.Width, heads[k].second * kW, 1e-6);
    EXPECT_EQ(h.Alignment, TextAlign::Right);
    EXPECT_EQ(h.BackColor, kStoneBack);
    x += heads[k].second * kW + kGap;
  }
  // The players: the name cell coloured, the figures white.
  EXPECT_EQ(b.BoxLabel[10].Caption, " Rowe         ");
  EXPECT_EQ(b.BoxLabel[10].BackColor, kStoneBack);
  EXPECT_NEAR(b.BoxLabel[10].Top, kContentTop + kRow, 1e-3);
  EXPECT_EQ(b.BoxLabel[11].Caption, " 12 ");
  EXPECT_EQ(b.BoxLabel[11].BackColor, kWhite);
  // Totals: 20 attempts, 12 completions, 150 yards, 1 touchdown, 1 interception rate 79.2.
  const double totalsTop = kContentTop + 3 * kRow;
  EXPECT_EQ(RowAt(b, totalsTop, visitorX, homeX),
            std::vector<std::string>({" 20 ", " 12 ", " 150 ", " 1 ", " 1 ", " 1 ", " 1 ", " 79.2 "}));
  const double firstTotal = CLng(visitorX + 0.12 * kW + kGap);
  EXPECT_EQ(RowAt(b, totalsTop, firstTotal, firstTotal + 1).front(), " 20 ");
  // The home side: 30, 25, 400, 5 touchdowns, no interception: 158.3; its table began on the
  // same row and ended after its one passer.
  EXPECT_EQ(RowAt(b, kContentTop, homeX, kW).front(), " Passing    ");
  EXPECT_EQ(RowAt(b, kContentTop + 2 * kRow, homeX, kW),
            std::vector<std::string>({" 30 ", " 25 ", " 400 ", " 6 ", " 0 ", " 5 ", " 2 ", " 158.3 "}));
  EXPECT_FALSE(b.NotAvailableLabel.Visible);
}

TEST(BoxPlayerStats, TotalsOfEachKind) {
  BoxViewerWorld v;
  const auto row = [](const std::string& visitorName, const std::vector<Field>& visitor, const std::string& homeName,
                      const std::vector<Field>& home) {
    std::string line = Entry(1, visitorName, visitor);
    return homeName.empty() ? line : Entry(45, homeName, home, line);
  };
  const std::vector<std::string> lines = {
      "Title", test::PassingHeading(), "",
      test::Halves("Rushing    Att Yds  Avg FD 10 Lg TD", "Rushing    Att Yds  Avg FD 10 Lg TD"),
      row("Rowe", {{12, 3, "1"}, {15, 4, "-2"}, {19, 5, "-2.0"}, {24, 3, "0"}, {27, 3, "0"}, {30, 3, "-2"}, {34, 2, "0"}},
          "Vale", {{12, 3, "10"}, {15, 4, "55"}, {19, 5, "5.5"}, {24, 3, "3"}, {27, 3, "2"}, {30, 3, "21"}, {34, 2, "1"}}),
      row("Banks", {{12, 3, "3"}, {15, 4, "12"}, {19, 5, "4.0"}, {24, 3, "1"}, {27, 3, "0"}, {30, 3, "8"}, {34, 2, "0"}}, "", {}),
      "",
      test::Halves("Kick Returns  No Yds  Avg  Lg TD", "Kick Returns  No Yds  Avg  Lg TD"),
      row("Rowe", {{13, 4, "2"}, {17, 3, "40"}, {20, 5, "20.0"}, {26, 4, "25"}, {30, 4, "0"}},
          "Vale", {{13, 4, "1"}, {17, 4, "100"}, {21, 5, "100.0"}, {26, 4, "100"}, {30, 4, "1"}}),
      "",
      test::Halves("Kicking         Fg  Lg   Xp  Pts", "Kicking         Fg  Lg   Xp  Pts"),
      row("Kick", {{13, 7, "2-3"}, {20, 4, "45"}, {24, 6, "3-3"}, {30, 5, "9"}}, "", {}),
      "",
      test::Halves("Defense    Tkl Sk Def Stf Hur FF   INT", "Defense    Tkl Sk Def Stf Hur FF   INT"),
      row("Smith", {{11, 4, "5"}, {15, 3, "1"}, {18, 5, "0"}, {24, 3, "1"}, {28, 3, "0"}, {31, 3, "0"}, {34, 5, "1-20"}}, "", {}),
      row("Jones", {{11, 4, "3"}, {15, 3, "0"}, {18, 5, "2"}, {24, 3, "0"}, {28, 3, "1"}, {31, 3, "1"}, {34, 5, "1-15"}}, "", {}),
  };
  v.OpenOn(7, lines);
  const BoxScoreViewer& b = v.Box();
  const double visitorX = CLng(0.3 * 0.05 * kW);
  const double homeX = CLng(0.51 * kW);
  const double passingTotals = kContentTop + kRow;  // Passing: header, no player, totals
  EXPECT_EQ(RowAt(b, passingTotals, visitorX, homeX),
            std::vector<std::string>({" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0.0 "}))
      << "a side with no player shows zeros";
  // Rushing begins 1.8 rows under the lowest row so far (the passing totals).
  const double rushing = passingTotals + 1.8 * kRow;
  EXPECT_EQ(RowAt(b, rushing + 3 * kRow, visitorX, homeX),
            std::vector<std::string>({" 4 ", " 10 ", " 2.5 ", " 1 ", " 0 ", " 8 ", " 0 "}))
      << "sums, the average of the totals, the greatest long gain";
  EXPECT_EQ(RowAt(b, rushing + 2 * kRow, homeX, kW), std::vector<std::string>({" 10 ", " 55 ", " 5.5 ", " 3 ", " 2 ", " 21 ", " 1 "}))
      << "the home table ends where column 45 is blank";
  // Receiving and fumbles have no header line: each side's zeros at the category's top, the
  // next category 1.8 rows under them.
  const double receiving = rushing + 3 * kRow + 1.8 * kRow;
  EXPECT_EQ(RowAt(b, receiving, visitorX, homeX).size(), 9u);
  const double fumbles = receiving + 1.8 * kRow;
  EXPECT_EQ(RowAt(b, fumbles, visitorX, homeX), std::vector<std::string>({" 0 ", " 0 ", " 0 "}));
  // Kick returns: one return of 100 yards averages 100.0.
  const double returns = fumbles + 1.8 * kRow;

  EXPECT_EQ(RowAt(b, returns, visitorX, homeX).front(), " Kick Returns ");
  EXPECT_EQ(RowAt(b, returns + 2 * kRow, homeX, kW), std::vector<std::string>({" 1 ", " 100 ", " 100.0 ", " 100 ", " 1 "}));
  EXPECT_EQ(RowAt(b, returns + 2 * kRow, visitorX, homeX), std::vector<std::string>({" 2 ", " 40 ", " 20.0 ", " 25 ", " 0 "}));
  // Kicking has no totals row; defence totals the interceptions and their yards apart.
  double defense = 0;
  for (long i = 1; i <= b.BoxLabelCount; ++i)
    if (b.BoxLabel[i].Caption == " Defense    ") defense = b.BoxLabel[i].Top;
  ASSERT_GT(defense, 0);
  EXPECT_EQ(RowAt(b, defense + 3 * kRow, visitorX, homeX),
            std::vector<std::string>({" 8 ", " 1 ", " 2 ", " 1 ", " 1 ", " 1 ", " 2-35 "}));
  EXPECT_EQ(RowAt(b, defense + kRow, homeX, kW), std::vector<std::string>({" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0-0 "}))
      << "the home side's zeros right under its header";
}

TEST(BoxPlayerStats, LongestGainIsNeverBelowZero) {
  BoxViewerWorld v;
  v.OpenOn(7, {"Title", test::PassingHeading(), "",
               test::Halves("Rushing    Att Yds  Avg FD 10 Lg TD", "Rushing"),
               Entry(1, "Rowe", {{12, 3, "1"}, {15, 4, "-2"}, {19, 5, "-2.0"}, {30, 3, "-2"}})});
  const BoxScoreViewer& b = v.Box();
  double rushing = 0;
  for (long i = 1; i <= b.BoxLabelCount; ++i)
    if (b.BoxLabel[i].Caption == " Rushing    " && b.BoxLabel[i].Left < kW / 2) rushing = b.BoxLabel[i].Top;
  const std::vector<std::string> totals = RowAt(b, rushing + 2 * kRow, CLng(0.3 * 0.05 * kW), CLng(0.51 * kW));
  ASSERT_EQ(totals.size(), 7u);
  EXPECT_EQ(totals[5], " 0 ");
  EXPECT_EQ(totals[2], " -2.0 ");
}

}  // namespace
}  // namespace tf
