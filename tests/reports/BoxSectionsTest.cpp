// The interactive box score's sections read from the box text: scoring, drive summary, team
// statistics, highlights, injuries, starting lineups, the play-by-play and its search.

#include <gtest/gtest.h>

#include "game/engine/completion/GameCompletion.h"
#include "game/engine/rules/InjuryRecords.h"
#include "reports/BoxText.h"
#include "reports/BoxViewer.h"

namespace tf {
namespace {

using namespace test::boxgeom;

using test::BoxViewerWorld;
using test::Columns;
using test::Halves;
using test::PassingHeading;


// What one label should look like. Figures are mostly right-aligned, so that is the default and
// text cells state their own alignment.
struct Expected {
  std::string Caption;
  double Left;
  double Width;
  TextAlign Align = TextAlign::Right;
};

// Compares consecutive labels, starting at number first, with one expected row at a common top. It
// does not notice extra labels after the row, so tests check BoxLabelCount separately. A mismatch
// does not stop the loop, and the message gives the label's place in the row.
void ExpectRow(const BoxViewerWorld& v, long first, double top, const std::vector<Expected>& labels, const char* what) {
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const BoxCanvasLabel& l = v.form.Box.BoxLabel[first + static_cast<long>(k)];
    EXPECT_EQ(l.Caption, labels[k].Caption) << what << " label " << k + 1;
    EXPECT_NEAR(l.Left, labels[k].Left, 1e-6) << what << " label " << k + 1;
    EXPECT_NEAR(l.Width, labels[k].Width, 1e-6) << what << " label " << k + 1;
    // Tops get a wider tolerance than lefts and widths.
    EXPECT_NEAR(l.Top, top, 1e-3) << what << " label " << k + 1;
    EXPECT_EQ(l.Alignment, labels[k].Align) << what << " label " << k + 1;
  }
}

// Lefts of a row of labels of the given width shares, the first at `left`.
std::vector<double> Lefts(double left, std::initializer_list<double> shares, std::initializer_list<double> gaps = {}) {
  // Gaps are used up one for one and kGap fills in when they run out. With no gaps given, shares
  // 0.02 and 0.05 from left 100 yield 100 and 100 + 0.02 * kW + kGap.
  std::vector<double> out;
  double x = left;
  auto gap = gaps.begin();
  for (const double share : shares) {
    out.push_back(x);
    // The step after the last label is computed too but not stored, so the result has one left for
    // each share.
    x += share * kW + (gap != gaps.end() ? *gap++ : kGap);
  }
  return out;
}

// Two scoring rows whose description starts in different columns, because "Safety" is longer than
// "TD", followed by a summary with a heading and no rows.
TEST(BoxSections, Scoring) {
  BoxViewerWorld v;
  v.w.completion.BoxLinePlayNumbers[3] = 5;
  v.w.completion.BoxLinePlayNumbers[4] = 9;
  v.OpenOn(2, {"Title", "Scoring Summary",
               Columns({{1, "1"}, {3, " 9:02"}, {8, "Stone Ridg"}, {26, "TD "}, {29, "Rowe 6 run (Kick good)"}, {84, " 7- 0"}}),
               Columns({{1, "2"}, {3, " 4:11"}, {8, "Harbor City"}, {26, "Safety"}, {32, "Vale tackled in end zone"}, {84, " 7- 2"}}),
               "", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  // Two rows of six labels. The assertion stops the test here if labels are missing, before they
  // are read by number.
  ASSERT_EQ(b.BoxLabelCount, 12);
  const std::vector<double> x = Lefts(kMargin, {0.02, 0.05, 0.13, 0.06, 0.58, 0.06});
  ExpectRow(v, 1, kContentTop,
            {{"1 ", x[0], 0.02 * kW}, {" 9:02 ", x[1], 0.05 * kW}, {"Stone Ridg      ", x[2], 0.13 * kW, TextAlign::Left},
             {" TD ", x[3], 0.06 * kW, TextAlign::Left},
             {" " + Columns({{29, "Rowe 6 run (Kick good)"}}).substr(28, 55), x[4], 0.58 * kW, TextAlign::Left},
             {"7- 0", x[5], 0.06 * kW, TextAlign::Center}},
            "touchdown");
  // A safety's description is read from column 32 instead of 29 and gets no blank in front, unlike
  // the touchdown's.
  ExpectRow(v, 7, kContentTop + kRow,
            {{"2 ", x[0], 0.02 * kW}, {" 4:11 ", x[1], 0.05 * kW}, {"Harbor City     ", x[2], 0.13 * kW, TextAlign::Left},
             {" Safety ", x[3], 0.06 * kW, TextAlign::Left},
             {Columns({{32, "Vale tackled in end zone"}}).substr(31, 50), x[4], 0.58 * kW, TextAlign::Left},
             {"7- 2", x[5], 0.06 * kW, TextAlign::Center}},
            "safety");
  EXPECT_EQ(b.BoxLabel[3].BackColor, kStoneBack) << "the city without its last letter";
  EXPECT_EQ(b.BoxLabel[3].ForeColor, kStoneFore);
  EXPECT_EQ(b.BoxLabel[9].BackColor, kHarborBack);
  EXPECT_EQ(b.BoxLabel[1].BackColor, kWhite);
  // All six labels of a row carry its play, so a click anywhere on the row finds the same one.
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(b.BoxLabelPlay[i], 5);
  for (long i = 7; i <= 12; ++i) EXPECT_EQ(b.BoxLabelPlay[i], 9);
  EXPECT_FALSE(b.NotAvailableLabel.Visible);

  v.OpenOn(2, {"Title", "Scoring Summary", "", PassingHeading()});
  EXPECT_EQ(v.Box().BoxLabelCount, 0);
  EXPECT_TRUE(v.Box().NotAvailableLabel.Visible) << "a game without scores";
}

// A single drive cut into eight labels, then a box without the drive section.
TEST(BoxSections, DriveSummary) {
  BoxViewerWorld v;
  v.OpenOn(3, {"Title", "Drive Summary",
               Columns({{1, " 1"}, {3, "Harbor City"}, {20, "HAR"}, {24, " 25"}, {27, " 8 plays"}, {37, " 75 yards"},
                        {46, " 4:12"}, {52, "Touchdown"}}),
               "", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  ASSERT_EQ(b.BoxLabelCount, 8);
  // The left edge is rounded to a whole number before the columns are added, so the expected
  // positions must start from the rounded value too.
  const double left = CLng(2.5 * kMargin);
  const std::vector<double> x =
      Lefts(left, {0.02, 0.145, 0.05, 0.03, 0.07, 0.09, 0.05, 0.31}, {kGap, kGap, 0, kGap, kGap, kGap, kGap, kGap});
  ExpectRow(v, 1, kContentTop,
            {{" 1 ", x[0], 0.02 * kW}, {" Harbor City", x[1], 0.145 * kW, TextAlign::Left}, {" HAR", x[2], 0.05 * kW, TextAlign::Left},
             {"  25", x[3], 0.03 * kW, TextAlign::Left}, {" 8 plays ", x[4], 0.07 * kW}, {" 75 yards ", x[5], 0.09 * kW},
             {" 4:12 ", x[6], 0.05 * kW}, {" Touchdown ", x[7], 0.31 * kW, TextAlign::Left}},
            "drive");
  EXPECT_EQ(b.BoxLabel[2].BackColor, kHarborBack);
  EXPECT_EQ(b.BoxLabelPlay[1], 0) << "drive rows carry no play";
  EXPECT_FALSE(b.NotAvailableLabel.Visible);

  v.OpenOn(3, {"Title", PassingHeading()});
  EXPECT_TRUE(v.Box().NotAvailableLabel.Visible) << "no drive summary";
}

// The team table starts with a heading row of two labels and then has three labels a statistic, so
// the rows begin at labels 3, 6, 9, 12 and 15.
TEST(BoxSections, TeamStatistics) {
  BoxViewerWorld v;
  // The figures are right-aligned in the text: the visitor's end in column 21 or 22, the home
  // team's in 32 or 33. Their starting columns therefore vary with their length.
  v.OpenOn(4, {"Title", Columns({{19, "STO"}, {30, "HAR"}}), Columns({{1, "First Downs"}, {21, "24"}, {32, "27"}}),
               Columns({{1, "Rushes"}, {16, "30-120"}, {28, "25-99"}}),
               Columns({{1, "Missed Tackles"}, {22, "5"}, {33, "3"}}), Columns({{1, "Passes 25+"}, {22, "4"}, {33, "2"}}),
               Columns({{1, "Net Offense"}, {20, "350"}, {31, "410"}}), Columns({{1, "Time"}, {18, "31:12"}, {29, "28:48"}}),
               "", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  const double left = CLng(0.31 * kW);
  const double w12 = 0.12 * kW;
  // The Time line is in the text but gets no labels: 2 + 5 * 3 = 17 ends with Net Offense.
  ASSERT_EQ(b.BoxLabelCount, 2 + 5 * 3) << "the heading row, then First Downs through Net Offense";
  // The heading row has no label over the names of the statistics, so its first label already
  // stands in the second column. The cities replace the abbreviations of the text.
  ExpectRow(v, 1, kContentTop, {{"Stone Ridge ", left + w12 + kGap, w12}}, "visitor heading");
  ExpectRow(v, 2, kContentTop, {{"Harbor City ", left + 2 * w12 + 2 * kGap, w12}}, "home heading");
  EXPECT_EQ(b.BoxLabel[1].BackColor, kStoneBack);
  EXPECT_EQ(b.BoxLabel[2].BackColor, kHarborBack);
  const std::vector<double> x = Lefts(left, {0.12, 0.12, 0.12});
  ExpectRow(v, 3, kContentTop + kRow,
            {{" First Downs", x[0], w12, TextAlign::Left}, {"24 ", x[1], w12}, {"27 ", x[2], w12}},
            "first downs: eleven characters after a blank go through the surname restore, which drops the last blank");
  ExpectRow(v, 6, kContentTop + 2 * kRow,
            {{" Rushes ", x[0], w12, TextAlign::Left}, {"30-120 ", x[1], w12}, {"25-99 ", x[2], w12}}, "rushes");
  ExpectRow(v, 9, kContentTop + 3 * kRow,
            {{" Missed Tackles ", x[0], w12, TextAlign::Left}, {"5 ", x[1], w12}, {"3 ", x[2], w12}}, "14-character name");
  ExpectRow(v, 12, kContentTop + 4 * kRow,
            {{" Passes 25+ ", x[0], w12, TextAlign::Left}, {"4 ", x[1], w12}, {"2 ", x[2], w12}}, "passes 25+");
  ExpectRow(v, 15, kContentTop + 5 * kRow,
            {{" Net Offense", x[0], w12, TextAlign::Left}, {"350 ", x[1], w12}, {"410 ", x[2], w12}}, "last line");
  EXPECT_EQ(b.BoxLabel[3].BackColor, kWhite) << "statistics are never team-coloured";
}

// One highlight row of four labels; the abbreviation gives the colour, and the text line gives the
// play for the whole row.
TEST(BoxSections, Highlights) {
  BoxViewerWorld v;
  v.w.completion.BoxLinePlayNumbers[3] = 44;
  v.OpenOn(6, {"Title", "Highlights", Columns({{1, "3"}, {3, " 6:40"}, {10, "HAR"}, {13, "Vale 45 yard pass to Rowe"}}), "",
               PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  ASSERT_EQ(b.BoxLabelCount, 4);
  const std::vector<double> x = Lefts(CLng(3 * kMargin), {0.02, 0.055, 0.045, 0.53});
  // The description is the 50 characters from column 13, with one blank set before them.
  ExpectRow(v, 1, kContentTop,
            {{"3 ", x[0], 0.02 * kW}, {" 6:40 ", x[1], 0.055 * kW}, {"HAR ", x[2], 0.045 * kW},
             {" " + Columns({{13, "Vale 45 yard pass to Rowe"}}).substr(12, 50), x[3], 0.53 * kW, TextAlign::Left}},
            "highlight");
  EXPECT_EQ(b.BoxLabel[3].BackColor, kHarborBack);
  for (long i = 1; i <= 4; ++i) EXPECT_EQ(b.BoxLabelPlay[i], 44);
}

// One injury entry in its fixed columns, cut at 44 characters. Joining a visitor's and a home
// entry thus puts the second one at column 45, where the viewer expects the home side.
std::string InjuryEntry(const char* when, const char* clock, const char* team, const char* name, const char* status) {
  return Columns({{1, when}, {3, clock}, {9, team}, {13, name}, {26, status}}).substr(0, 44);
}

// Labels run through the visitor's column first (1 to 10), then the home column (11 to 15), then
// the ruled-out heading (16), the two teams' lists (17 to 20) and the status band (21).
TEST(BoxSections, Injuries) {
  BoxViewerWorld v;
  const std::string visitor1 = InjuryEntry("1", " 9:02", "STO", "Rowe", "Out (knee)");
  // An entry with a star for the quarter and no clock still takes its five labels, which is why
  // the home column begins at 11.
  const std::string visitor2 = InjuryEntry("*", "     ", "STO", "Banks", "Questionable");
  const std::string home1 = InjuryEntry("3", " 2:00", "HAR", "Vale", "Out (ankle)");
  v.OpenOn(5, {"Title", "Injury Report", visitor1 + home1, visitor2, "Not Available Due To Injury:", "STO: Smith, Jones",
               "HAR: Brown", "Injury Status Update: Smith (ankle) doubtful", "", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  const double top = kContentTop;
  const std::vector<double> left = Lefts(kMargin, {0.025, 0.05, 0.045, 0.15, 0.14});
  ExpectRow(v, 1, top,
            {{"1 ", left[0], 0.025 * kW}, {" 9:02 ", left[1], 0.05 * kW}, {"STO ", left[2], 0.045 * kW},
             {" Rowe         ", left[3], 0.15 * kW, TextAlign::Left}, {" Out (knee)     ", left[4], 0.14 * kW, TextAlign::Left}},
            "visitor");
  ExpectRow(v, 6, top + kRow, {{"* ", left[0], 0.025 * kW}}, "visitor's second");
  const std::vector<double> right = Lefts(CLng(kW / 2), {0.025, 0.05, 0.045, 0.15, 0.14});
  // Number 11 although it stands level with label 1: the home entry shares its text line with the
  // visitor's first, but its labels come after both of the visitor's.
  ExpectRow(v, 11, top, {{"3 ", right[0], 0.025 * kW}, {" 2:00 ", right[1], 0.05 * kW}, {"HAR ", right[2], 0.045 * kW}}, "home");
  EXPECT_EQ(b.BoxLabel[3].BackColor, kStoneBack);
  EXPECT_EQ(b.BoxLabel[13].BackColor, kHarborBack);
  // Ruled out: 1.2 rows under the longer (visitor's) column.
  const double ruledTop = top + 2 * kRow + 1.2 * kRow;
  // The colon that ends the heading in the text is dropped.
  ExpectRow(v, 16, ruledTop, {{" Not Available Due To Injury", kMargin, 0.5 * kW, TextAlign::Left}}, "ruled-out heading");
  ExpectRow(v, 17, ruledTop + kRow, {{"STO ", kMargin, 0.045 * kW}},
            "visitor ruled out");
  EXPECT_EQ(b.BoxLabel[17].BackColor, kStoneBack);
  EXPECT_EQ(b.BoxLabel[18].Caption.substr(0, 13), " Smith, Jones") << "from column 5";
  ExpectRow(v, 19, ruledTop + 2 * kRow, {{"HAR ", kMargin, 0.045 * kW}}, "home ruled out");
  const BoxCanvasLabel& band = b.BoxLabel[21];
  // ReportLines counts from 0, so index 7 is the eighth line of the text, the status update.
  EXPECT_EQ(band.Caption, " " + v.w.report.ReportLines[7]);
  EXPECT_NEAR(band.Width, 0.7 * 0.8 * kW, 1e-6) << "70 % of the label before it";
  // One and a half rows under the home team's ruled-out line, which itself is two rows under the
  // heading.
  EXPECT_NEAR(band.Top, ruledTop + 2 * kRow + kRow + 0.5 * kRow, 1e-3);
  EXPECT_EQ(band.BackColor, kBlack);
  EXPECT_FALSE(b.NotAvailableLabel.Visible);

  // The home team's entries printed from column 1 when the visitor has none: the left column,
  // the home team's colours. During a game a status beginning "Out" shows only " Out".
  v.w.game.GameInProgress = "Y";
  v.OpenOn(5, {"Title", "Injury Report", home1, "", PassingHeading()});
  // The colour follows the abbreviation in the entry, not the column it is printed in.
  EXPECT_EQ(v.Box().BoxLabel[3].BackColor, kHarborBack);
  EXPECT_NEAR(v.Box().BoxLabel[1].Left, kMargin, 1e-6);
  // The same kind of status showed its injury in the first part of the test, when no game was on.
  EXPECT_EQ(v.Box().BoxLabel[5].Caption, " Out");
}

// The box score of a game between a team of two letters ("SD") and one of three ("HAR"): the
// injury lines the game writes (in the game, a late scratch, after the game) are printed into
// the box text and read back by the viewer from their columns, every name and status whole.
TEST(BoxSections, InjuryLinesOfTwoAndThreeLetterTeamsReadBackWhole) {
  BoxViewerWorld v;
  World& w = v.w;
  // The visitor becomes a team with a two-letter abbreviation but keeps the Stone colours, so the
  // colour check at the end still applies.
  v.Team(1, 5, "San Diego", "Chargers", "SD", kStoneFore, kStoneBack);
  struct Hurt {
    int Side;
    int Slot;
    const char* Surname;
    const char* Kind;  // "in game", "pre", "post"
  };
  // One entry of each kind for each team. All names differ, so a line that ends up in the wrong
  // place is seen at once.
  const Hurt hurt[] = {{1, 3, "Gaines", "in game"}, {1, 4, "Reyna", "pre"}, {1, 5, "Ortiz", "post"},
                       {2, 6, "Vale", "in game"},   {2, 7, "Lopez", "pre"}, {2, 8, "Banks", "post"}};
  // Quarter and clock must be set before the lines are written. The in-game line shows both, the
  // late scratch shows the quarter with "Pre" for the clock, and the post-game line leaves the
  // quarter blank.
  w.play.Quarter = 2;
  w.game.ClockText = " 9:05";
  for (const Hurt& h : hurt) {
    w.sides[h.Side].PlayerLastName[h.Slot] = h.Surname;
    const std::string kind = h.Kind;
    // Picks the game's own routine for the kind of entry; whatever is neither "in game" nor "pre"
    // goes to the post-game one.
    if (kind == "in game") rules::AddInGameReportLine(w, h.Side, h.Slot, "Out 2 Weeks");
    else if (kind == "pre") rules::AddLateScratchReportLine(w, h.Side, h.Slot);
    else rules::AddPostGameReportLine(w, h.Side, h.Slot);
  }
  // The box text's injury section as the box printer lays it out.
  PrintBoxScoreSummary(w);
  std::vector<std::string> text = {"Title"};
  const std::string printed = w.completion.BoxReport.Text();
  // Splits the printed text at its line ends, stepping 2 past each "\r\n". Text after the last
  // line end would be left out.
  for (std::size_t from = 0, at; (at = printed.find("\r\n", from)) != std::string::npos; from = at + 2)
    text.push_back(printed.substr(from, at - from));
  // A blank line and then the passing heading close the injury section, as in the other texts of
  // these tests.
  text.push_back("");
  text.push_back(PassingHeading());
  v.OpenOn(5, text);
  const BoxScoreViewer& b = v.Box();
  // Five labels an entry (quarter, clock, team, name, status), each trimmed here: the visitor's
  // three entries, then the home team's three.
  const std::vector<std::string> expected = {"2|9:05|SD|Gaines|Out 2 Weeks", "2|Pre|SD|Reyna|Out", "|Post|SD|Ortiz|Out",
                                             "2|9:05|HAR|Vale|Out 2 Weeks",  "2|Pre|HAR|Lopez|Out", "|Post|HAR|Banks|Out"};
  // Six entries of five labels make 30. More may follow, but fewer would make the reads below run
  // past the filled labels.
  ASSERT_GE(b.BoxLabelCount, 30);
  for (std::size_t e = 0; e < expected.size(); ++e) {
    std::string row;
    // Entry e takes labels e * 5 + 1 to e * 5 + 5. The home team's first entry is e = 3, so its
    // labels are 16 to 20.
    for (long k = 1; k <= 5; ++k) row += (k > 1 ? "|" : "") + Trim(b.BoxLabel[static_cast<long>(e) * 5 + k].Caption);
    EXPECT_EQ(row, expected[e]) << "entry " << e + 1;
  }
  // Each team's abbreviation takes its team's colours.
  EXPECT_EQ(b.BoxLabel[3].BackColor, kStoneBack);
  // The abbreviation is the third label of an entry: 3 * 5 + 3 = 18.
  EXPECT_EQ(b.BoxLabel[18].BackColor, kHarborBack);
}

// The lineups come from the box's info block and not from its text. Each of the four tables has a
// heading and 11 starters of two labels, 23 in all, so they begin at 1, 24, 47 and 70, and the
// player counts at 93.
TEST(BoxSections, Lineups) {
  BoxViewerWorld v;
  // A reference, so clearing a marker further down changes the world the viewer reads at the next
  // opening.
  BoxInfoBlock& info = v.w.completion.BoxInfo;
  info.LineupMarker = kBoxBlockPresent;
  for (int slot = 1; slot <= 11; ++slot)
    for (int side = 1; side <= 2; ++side) {
      // The two teams alternate in one array counted from 1: slot 1 fills 1 and 2, slot 11 fills
      // 21 and 22. An entry is the position in 5 characters and the name right-aligned in 25.
      info.StartingOffense[(slot - 1) * 2 + side] = PadRight(side == 1 ? "QB" : "WR", 5) + RightAlign("Offense" + std::to_string(slot), 25);
      info.StartingDefense[(slot - 1) * 2 + side] = PadRight("LB", 5) + RightAlign("Defense" + std::to_string(slot), 25);
    }
  info.ActiveMarker = kBoxBlockPresent;
  info.ActivePlayerCount[1] = 45;
  info.PlayersWhoPlayed[1] = 40;
  info.ActivePlayerCount[2] = 44;
  info.PlayersWhoPlayed[2] = 38;
  v.OpenOn(8, {"Title", PassingHeading()});
  const BoxScoreViewer& b = v.Box();
  const double col1 = CLng(0.27 * kW), col2 = CLng(2 * 0.27 * kW);
  ExpectRow(v, 1, kContentTop, {{" Stone Ridge Offense", col1, 0.19 * kW + kGap, TextAlign::Left}}, "visitor offense heading");
  ExpectRow(v, 2, kContentTop + kRow,
            {{" QB", col1, 0.05 * kW, TextAlign::Left}, {" Offense1", col1 + 0.05 * kW + kGap, 0.14 * kW, TextAlign::Left}},
            "visitor starter 1");
  ExpectRow(v, 24, kContentTop, {{" Harbor City Offense", col2, 0.19 * kW + kGap, TextAlign::Left}}, "home offense heading");
  // The offence takes 12 rows, its heading and 11 starters, and one empty row separates it from
  // the defence.
  const double defenseTop = kContentTop + 12 * kRow + kRow;
  ExpectRow(v, 47, defenseTop, {{" Stone Ridge Defense", col1, 0.19 * kW + kGap, TextAlign::Left}}, "visitor defense heading");
  ExpectRow(v, 70, defenseTop, {{" Harbor City Defense", col2, 0.19 * kW + kGap, TextAlign::Left}}, "home defense heading");
  ExpectRow(v, 93, kContentTop, {{" Players Active: 45", static_cast<double>(CLng(0.27 * kW - 0.14 * kW - 0.03 * kW)), 0.14 * kW, TextAlign::Left}},
            "visitor actives");
  ExpectRow(v, 94, kContentTop + kRow, {{" Played: 40", static_cast<double>(CLng(0.27 * kW - 0.14 * kW - 0.03 * kW)), 0.14 * kW, TextAlign::Left}},
            "visitor played");
  // The home counts stand 0.03 of the width to the right of the home table: 2 * 0.27 + 0.05 + 0.14
  // + 0.03 = 0.76.
  ExpectRow(v, 95, kContentTop, {{" Players Active: 44", kGap + 0.76 * kW, 0.14 * kW, TextAlign::Left}}, "home actives");
  EXPECT_EQ(b.BoxLabel[1].BackColor, kStoneBack);
  EXPECT_EQ(b.BoxLabel[95].BackColor, kHarborBack);
  // A label of no width, two rows under the foot of the defence tables. It comes last: 4 * 23
  // table labels and 4 counts precede it.
  const BoxCanvasLabel& spacer = b.BoxLabel[97];
  EXPECT_EQ(spacer.Caption, "0");
  EXPECT_DOUBLE_EQ(spacer.Width, 0);
  EXPECT_NEAR(spacer.Top, defenseTop + 12 * kRow + 2 * kRow, 1e-3);
  EXPECT_EQ(b.BoxLabelCount, 97);

  info.ActiveMarker = 0;
  v.OpenOn(8, {"Title", PassingHeading()});
  // The four counts go and the rest stays: 92 labels of the tables and the spacer.
  EXPECT_EQ(v.Box().BoxLabelCount, 93) << "no active-player block";
  info.LineupMarker = 0;
  v.OpenOn(8, {"Title", PassingHeading()});
  EXPECT_EQ(v.Box().BoxLabelCount, 0) << "a box without lineups";
  EXPECT_TRUE(v.Box().NotAvailableLabel.Visible);
}

// One play line in the columns of the play-by-play. The formation, the play's name and the
// defensive call are the same for all plays, so a search for one of them cannot tell the plays
// apart.
std::string Play(const char* down, const char* toGo, const char* spot, const char* clock, const char* team,
                 const char* result, const char* score = "") {
  return Columns({{1, down}, {3, toGo}, {6, spot}, {12, clock}, {18, team}, {22, result}, {43, "2W2"}, {47, "Slant Left"},
                  {68, "4-3"}, {72, "MZ"}, {75, "Blitz"}, {95, score}});
}

// The text shared by the play-by-play tests: four plays in the first quarter and one in the
// second. The play after "Starting Lineups" is there to show that reading stops at that line.
std::vector<std::string> PlayByPlay() {
  return {"Title", PassingHeading(), "", "1st Quarter",
          Play(" ", "KO", "own35", "15:00", "STO", "Rowe kicks off"),
          Play("1", "10", "own25", "14:55", "HAR", "Vale pass to Smith 12"),
          Play("2", " 4", "own37", "14:30", "HAR", "Vale pass to Rodur 6"),
          Play("3", " 3", "own43", "14:02", "HAR", "Smith run 45 TD", "0-7"),
          "", "2nd Quarter",
          Play("1", " 5", "opp30", " 8:12", "STO", "Rodur sacks Rowe"),
          "Starting Lineups",
          Play("1", "10", "own20", " 1:00", "STO", "never read")};
}

TEST(BoxSections, PlayByPlay) {
  BoxViewerWorld v;
  v.w.completion.BoxLinePlayNumbers[5] = 1;
  v.w.completion.BoxLinePlayNumbers[8] = 4;
  v.OpenOn(9, PlayByPlay());
  const BoxScoreViewer& b = v.Box();
  const double headingTop = kContentTop + 100;
  ExpectRow(v, 1, headingTop, {{" 1st Quarter", kMargin, 0.15 * kW, TextAlign::Left}}, "quarter heading");
  EXPECT_EQ(b.BoxLabel[1].BackColor, kBlack);
  const std::vector<double> x = Lefts(kMargin, {0.02, 0.03, 0.06, 0.05, 0.045, 0.2, 0.045, 0.13, 0.04, 0.03, 0.18, 0.05});
  // Index 4 counted from 0 is the fifth line, the same kickoff that the play number above belongs
  // to.
  const std::string kickoff = v.w.report.ReportLines[4];
  // The kickoff's line does hold "own35", yet its spot label stays empty. The result is cut from
  // column 21, one before its text, which supplies the leading blank.
  ExpectRow(v, 2, headingTop + kRow,
            {{"  ", x[0], 0.02 * kW}, {"KO ", x[1], 0.03 * kW}, {"", x[2], 0.06 * kW}, {"15:00 ", x[3], 0.05 * kW},
             {" STO  ", x[4], 0.045 * kW}, {kickoff.substr(20, 22), x[5], 0.2 * kW, TextAlign::Left},
             {" 2W2", x[6], 0.045 * kW, TextAlign::Left}, {" " + kickoff.substr(46, 15), x[7], 0.13 * kW, TextAlign::Left},
             {"4-3 ", x[8], 0.04 * kW}, {"MZ ", x[9], 0.03 * kW}, {" " + kickoff.substr(74, 20), x[10], 0.18 * kW, TextAlign::Left},
             {"", x[11], 0.05 * kW, TextAlign::Center}},
            "kickoff without a spot");
  EXPECT_EQ(b.BoxLabel[6].BackColor, kStoneBack);
  EXPECT_EQ(b.BoxLabelPlay[2], 1);
  // One heading and three plays of 12 labels come before the touchdown run, so its twelfth label,
  // the score, is number 49.
  EXPECT_EQ(b.BoxLabel[3 * 12 + 1 + 12].Caption, "0-7") << "a scoring play's running score";
  EXPECT_EQ(b.BoxLabelPlay[3 * 12 + 2], 4);
  // The second quarter's heading 100 twips after the fourth play, then its one play; nothing
  // after "Starting Lineups".
  ExpectRow(v, 50, headingTop + 4 * kRow + 100 + kRow, {{" 2nd Quarter", kMargin, 0.15 * kW, TextAlign::Left}}, "second heading");
  // The second heading is label 50 and its one play adds 12; the play after the lineups adds none.
  EXPECT_EQ(b.BoxLabelCount, 50 + 12);
}

// Runs the play-by-play through the search boxes. Several filled boxes must all match, and a play
// is recognised by its clock, which no two plays of the text share.
TEST(BoxSections, PlayByPlaySearch) {
  struct Case {
    const char* What;
    std::vector<std::pair<int, const char*>> Boxes;
    std::vector<std::string> Clocks;  // the plays kept
  };
  // To go from 3 to 5 keeps 4, 3 and 5, and drops the 10 and the "KO", which is no number. A
  // maximum of 4 alone lets the "KO" through, while a minimum of "x" keeps nothing.
  const Case cases[] = {
      {"no box filled", {}, {"15:00", "14:55", "14:30", "14:02", " 8:12"}},
      {"two players, both in the play", {{1, "vale"}, {7, "rodur"}}, {"14:30"}},
      {"a team", {{0, "sto"}}, {"15:00", " 8:12"}},
      {"to go 3 to 5: kickoffs dropped", {{14, "3"}, {15, "5"}}, {"14:30", "14:02", " 8:12"}},
      {"a maximum alone keeps kickoffs", {{15, "4"}}, {"15:00", "14:30", "14:02"}},
      {"a minimum that is no number", {{14, "x"}}, {}},
      {"the down", {{13, "1"}}, {"14:55", " 8:12"}},
      {"the defensive call's columns", {{6, "blitz"}}, {"15:00", "14:55", "14:30", "14:02", " 8:12"}},
      {"text in no column range", {{4, "2w2"}}, {}},
  };
  for (const Case& c : cases) {
    BoxViewerWorld v;
    // The boxes are filled before the section opens, so the filter is already in force when its
    // rows are built.
    for (const auto& [box, text] : c.Boxes) v.Box().BoxSearchText[box] = text;
    v.OpenOn(10, PlayByPlay());
    const BoxScoreViewer& b = v.Box();
    EXPECT_TRUE(b.BoxSearchFrame.Visible) << c.What;
    std::vector<std::string> clocks;
    // Clock labels are found by their width and right alignment. The score label is just as wide
    // but centred, so it is not taken. Five characters drop the blank after the time.
    for (long i = 1; i <= b.BoxLabelCount; ++i)
      if (b.BoxLabel[i].Width == 0.05 * kW && b.BoxLabel[i].Alignment == TextAlign::Right) clocks.push_back(b.BoxLabel[i].Caption.substr(0, 5));
    EXPECT_EQ(clocks, c.Clocks) << c.What;
    EXPECT_DOUBLE_EQ(b.BoxSearchFrame.Top, 100 + 1.5 * 480) << c.What;
  }
  BoxViewerWorld v;
  v.Box().BoxSearchText[0] = "sto";
  v.OpenOn(10, PlayByPlay());
  // Clearing has to empty all the boxes, not only the one filled above.
  v.Box().BoxClearCommand_Click();
  for (int k = 0; k < kBoxSearchBoxes; ++k) EXPECT_TRUE(v.Box().BoxSearchText[k].empty());
}

// While a game is on, the play-by-play ends at a heading line that names neither team.
TEST(BoxSections, PlayByPlayDuringAGame) {
  BoxViewerWorld v;
  v.w.game.GameInProgress = "Y";
  std::vector<std::string> lines = PlayByPlay();
  // Put in after the kickoff and the first down, with "XYZ" in the column where a play has its
  // team. The later plays are still in the text but must not be shown.
  lines.insert(lines.begin() + 6, Columns({{10, "Time"}, {18, "XYZ"}}));
  v.OpenOn(9, lines);
  // One quarter heading and the two plays before the inserted line.
  EXPECT_EQ(v.Box().BoxLabelCount, 1 + 2 * 12);
}

}  // namespace
}  // namespace tf
