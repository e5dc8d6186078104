// The offence spreadsheet: its rows by down and to-go, the run percentages read from typed
// text, and a save that stores every row or none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineupwindows/LineupWindowsWorld.h"
#include "lineupwindows/OffenseSpreadsheet.h"

namespace tf::test {
namespace {

TEST(OffenseSpreadsheet, RowsByDownAndToGo) {
  struct Case {
    int Down, ToGo, Row;
  };
  // To-go 7 is the longest band. First down climbs with the distance (1/7 is row 6), while the
  // later downs start at the longest: row = (down - 1) * 7 + 7 - to-go, so 2/1 is 7 + 6 = 13.
  const Case cases[] = {{1, 1, 0}, {1, 7, 6}, {2, 7, 7}, {2, 1, 13}, {3, 7, 14}, {3, 1, 20}, {4, 7, 21}, {4, 1, 27}};
  for (const Case& c : cases) EXPECT_EQ(OffenseSpreadsheetForm::RowOf(c.Down, c.ToGo), c.Row) << c.Down << "/" << c.ToGo;
  WindowSide s;
  s->league.CityNames[kClub] = "Alba";
  // The plan is indexed by to-go, then down: (7, 2) is row 7. Platoon 3 is column 2 there, and its
  // stored 9 is list index 8.
  s.plan().OffRunPercent.At(7, 2) = 35;
  s.plan().OffPlatoons[3].At(7, 2) = 9;
  s.plan().OffFormationBase[2] = 4;
  OffenseSpreadsheetForm form(*s);
  form.Hourglass = true;
  form.Form_Activate();
  EXPECT_FALSE(form.Hourglass);  // filled under the hourglass, then the normal pointer
  EXPECT_EQ(form.Caption, "Alba Offensive Game Plan");
  EXPECT_EQ(form.ToGoLabel[7].Caption, "16+ yards");
  EXPECT_EQ(form.ToGoLabel[13].Caption, "0 to 1 yards");
  EXPECT_EQ(form.RunText[7], "35");
  EXPECT_EQ(form.Oplat[7][2].ListIndex, 8);
  EXPECT_EQ(form.Oplat[0][0].Items.size(), 13u);
  EXPECT_EQ(form.Oplat[0][0].Items[1], "3 WR - 1 RB  ");
  EXPECT_EQ(form.Oplat[0][0].Items[0], "2 WR - 2 RB");
}

TEST(OffenseSpreadsheet, RunPercentagesFromTypedText) {
  struct Case {
    const char* Typed;
    bool Valid;
    int Stored;
  };
  // The text is read as a number and halves round to even: 50.5 gives 50 and 51.5 gives 52. The
  // limit applies before rounding, so 100.4 is refused although it would round to 100. Empty or
  // non-numeric text counts as 0.
  const Case cases[] = {
      {"45%", true, 45},  {"", true, 0},      {"  12 ", true, 12},  {"abc", true, 0},    {"100", true, 100},
      {"101", false, 0},  {"-1", false, 0},   {"50.5", true, 50},   {"51.5", true, 52},  {"99.5", true, 100},  {"100.4", false, 0},
      {"100.6", false, 0}, {"+7", true, 7},
  };
  for (const Case& c : cases) {
    WindowSide s;
    s.plan().OffRunPercent.At(1, 1) = 66;
    s.plan().OffRunPercent.At(3, 2) = 66;
    OffenseSpreadsheetForm form(*s);
    form.Form_Activate();
    form.RunText[0] = c.Typed;     // 1st down, 0 to 1 yards
    form.RunText[11] = "80";       // 2nd down, 4 to 5 yards
    // Row 11 is second down, to-go 3 (7 + 7 - 3). Column 4 is platoon 5, and list index 12 is
    // stored as 13.
    form.Oplat[11][4].ListIndex = 12;
    form.SaveCommand_Click();
    // A successful save closes the window; a refused one leaves it open.
    EXPECT_EQ(form.Visible, !c.Valid) << c.Typed;
    if (c.Valid) {
      EXPECT_TRUE(s.prompter.Shown().empty()) << c.Typed;
      EXPECT_EQ(s.plan().OffRunPercent.At(1, 1), c.Stored) << c.Typed;
      EXPECT_EQ(s.plan().OffRunPercent.At(3, 2), 80) << c.Typed;
      EXPECT_EQ(s.plan().OffPlatoons[5].At(3, 2), 13) << c.Typed;
    } else {
      ASSERT_EQ(s.prompter.Shown().size(), 1u) << c.Typed;
      EXPECT_EQ(s.prompter.Shown()[0].Text, "Invalid Run Percentage!");
      EXPECT_EQ(s.prompter.Shown()[0].Title, "Invalid Run Percentage!");
      // Nothing is stored, not even the valid rows; the typed text stays for correction.
      EXPECT_EQ(s.plan().OffRunPercent.At(1, 1), 66) << c.Typed;
      EXPECT_EQ(s.plan().OffRunPercent.At(3, 2), 66) << c.Typed;
      EXPECT_EQ(s.plan().OffPlatoons[5].At(3, 2), 0) << c.Typed;
      EXPECT_EQ(form.RunText[0], c.Typed);
    }
  }
}

TEST(OffenseSpreadsheet, EachBadRowIsToldAndCancelAsks) {
  WindowSide s;
  OffenseSpreadsheetForm form(*s);
  form.Form_Activate();
  form.RunText[3] = "150";
  form.RunText[20] = "-5";
  form.SaveCommand_Click();
  EXPECT_EQ(s.prompter.Shown().size(), 2u);
  // No comes first because it leaves the window open for the second round, where Yes closes it.
  for (const int answer : {MsgNo, MsgYes}) {
    s.prompter.Expect(answer);
    form.CancelCommand_Click();
    EXPECT_EQ(s.prompter.Shown().back().Text, "Cancel Edits?");
    EXPECT_EQ(form.Visible, answer == MsgNo);
  }
  // Row 3 is first down, to-go 4; the refused 150 never reached it.
  EXPECT_EQ(s.plan().OffRunPercent.At(4, 1), 0);
}

}  // namespace
}  // namespace tf::test
