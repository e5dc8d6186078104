// The roster editor: the grid of each page for the roster grid's players, the in-place editor
// and its navigation, and the write-back of each page's cells with their ranges, defaults and
// position limits.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rosterwindow/EditRoster.h"
#include "rosterwindow/PlayerCommands.h"
#include "rosterwindow/RosterWorld.h"

namespace tf {
namespace {

using test::RosterWorld;

using test::kQB;
using test::kRB;
using test::kWR;
using test::kTE;
using test::kGuard;
using test::kDE;
using test::kLB;
using test::kCB;
using test::kSafety;
using test::kKicker;

// The roster grid listing `slots` in this order (row 0 the headings).
void ListSlots(RosterForm& f, const std::vector<int>& slots) {
  // One row more than the slots, for the headings. An empty list leaves just that row. Column 0
  // takes the slot number as text, which is how the editor finds the player for each row.
  f.Grid.Reset(static_cast<long>(slots.size()) + 1, 2);
  for (std::size_t k = 0; k < slots.size(); ++k) f.Grid.Cells.SetCell(static_cast<long>(k) + 1, 0, std::to_string(slots[k]));
}

// The editor on one page for one listed player, the grid filled from the records.
struct OnePlayer {
  // The page name must be set before DisplayGrid, which chooses the columns by it, and the slot
  // must be listed before that too. The player then stands in row 1. The form is built on the
  // roster form, so the world must outlive this object.
  OnePlayer(RosterWorld& world, const std::string& page, int slot) : form(*world.Form) {
    ListSlots(*world.Form, {slot});
    form.EditRosterPage = page;
    form.DisplayGrid();
  }
  // Writes straight into the grid, past the in-place editor and its limit on length. Cells not
  // named keep what DisplayGrid put there from the records, so a save writes those back as well.
  void Type(const std::map<long, std::string>& cells) {
    for (const auto& [col, text] : cells) form.EDITGrid.Cells.SetCell(1, col, text);
  }
  EditRosterForm form;
};

TEST(EditRosterGrid, PagesShowTheListedPlayersInTheRosterOrder) {
  RosterWorld world;
  Side& s = world->sides[1];
  // Values with a display rule of their own. Durability 0 with class e shows as a lone plus, and
  // age 0 as blank. The back's -7 rushing yards are shown, but the linebacker's -4 interception
  // yards stay blank even with one interception. The contract AB is padded to six characters.
  s.PlayerRatings[kLB].Durability = 0;
  s.PlayerRatings[kLB].UsageClass = 'e';
  s.StatLines[1][kLB].InterceptionYards = -4;
  s.StatLines[1][kLB].Interceptions = 1;
  s.StatLines[1][kRB].RushYards = -7;
  s.Players[kRB].CanLongSnap = 1;
  s.Players[kRB].Age = 0;
  s.PlayerExtras[kRB].Contract = "AB";
  // The linebacker is listed first, so he must be in row 1 and the back in row 2 on each page.
  ListSlots(*world.Form, {kLB, kRB});
  EditRosterForm form(*world.Form);
  struct Case {
    const char* Page;
    long Cols;
    std::vector<std::string> Headers;  // columns 1..
    // The key is row, then column. A page with no entries here has just its size, headings and
    // names checked.
    std::map<std::pair<long, long>, std::string> Cells;
  };
  // Cols counts the name column too, so it is one more than the headings listed: GENERAL has 15
  // headings and 16 columns.
  const std::vector<Case> cases = {
      {"GENERAL", 16,
       {"Full Name", "Short Name", "Age", "Offense", "Defense", "Special", "Salary", "Game", "Uniform", "Fum", "Rec", "FTD",
        "LngS", "Hold", "Contract"},
       {{{2, 3}, ""}, {{2, 13}, "Y"}, {{1, 13}, ""}, {{2, 15}, "AB    "}}},
      {"RATINGS", 13,
       {"Durab", "Run Bk", "Pass Bk", "Run Def", "Pass Def", "Rush", "Rn Style", "Sho Yds", "Breakaway", "Audible", "Pressure",
        "Receiving"},
       {{{1, 1}, "+"}}},
      {"OFFENSE", 18,
       {"Rush", "Yds", "Long", "TD", "Fd", "10+", "Rec", "Yds", "Long", "TD", "Fd", "25+", "Drop", "RAC", "Fum", "FRec", "FTd"},
       {{{2, 2}, "-7"}}},
      {"PASSING", 10, {"Att", "Comp", "Yds", "TD", "Int", "Long", "Sack", "Bad", "25+"}, {}},
      {"DEFENSE", 12,
       {"Int", "Int Yds", "Int Long", "Int TD", "Tackles", "Sacks", "Hurry", "Stuffs", "Deflect", "Safety", "Force Fmb"},
       {{{1, 1}, "1"}, {{1, 2}, ""}}},
      {"RETURNS", 10, {"Kick Ret", "Yards", "Long", "TD", "Punt Ret", "FC", "Yards", "Long", "TD"}, {}},
      {"KICKING", 18,
       {"XPA", "XPM", "FGA", "FGM", "Long", "Att40", "Made", "Att50", "Made", "Punts", "Yards", "Long", "Bk", "Tb", "In20",
        "Ret", "Yards"},
       {}},
  };
  // One form goes through all the pages, so DisplayGrid must also resize the table and replace the
  // headings of the page before.
  for (const Case& c : cases) {
    form.EditRosterPage = c.Page;
    form.DisplayGrid();
    const Table& t = form.EDITGrid.Cells;
    // A wrong size stops the test here, before cells outside the table are read below.
    ASSERT_EQ(t.Cols(), c.Cols) << c.Page;
    ASSERT_EQ(t.Rows(), 3) << c.Page;
    std::vector<std::string> headers;
    for (long col = 1; col < t.Cols(); ++col) headers.push_back(t.Cell(0, col));
    EXPECT_EQ(headers, c.Headers) << c.Page;
    EXPECT_EQ(t.Cell(1, 0), s.Players[kLB].ShortName.Raw()) << c.Page;
    EXPECT_EQ(t.Cell(2, 0), s.Players[kRB].ShortName.Raw()) << c.Page;
    for (const auto& [cell, text] : c.Cells)
      EXPECT_EQ(t.Cell(cell.first, cell.second), text) << c.Page << " " << cell.first << "," << cell.second;
  }
  form.EditRosterPage = "GENERAL";
  form.DisplayGrid();
  // The general page has its own width for most columns, while the kicking page uses narrow ones
  // to fit its 18.
  EXPECT_EQ(form.EDITGrid.ColWidth, (std::vector<double>{1100, 1600, 1100, 700, 700, 700, 700, 700, 450, 450, 450, 450, 450,
                                                         450, 450, 1100}));
  form.EditRosterPage = "KICKING";
  form.DisplayGrid();
  EXPECT_EQ(form.EDITGrid.ColWidth[1], 485);
}

TEST(EditRosterGrid, TheEditorFollowsEnterAndKeepsFourCharactersOffTheGeneralPage) {
  RosterWorld world;
  ListSlots(*world.Form, {kQB, kRB});
  EditRosterForm form(*world.Form);
  form.EditRosterPage = "PASSING";
  // Tab 3 is the PASSING page. Tab and page name are set together so that both name the same page.
  form.SSTab1.Tab = 3;
  form.DisplayGrid();
  form.EDITGrid_Click(1, 2);
  EXPECT_TRUE(form.Text1.Visible);
  EXPECT_EQ(form.Text1MaxLength, 4);
  // Left: grid left + columns 0 and 1 + 2 x 15 + 135; top: 1.1 x row top + grid top + 75.
  EXPECT_DOUBLE_EQ(form.Text1.Left, form.EDITGrid.Left + 1100 + 575 + 30 + 135);
  // The scaled row top and the grid's top are rounded as one sum, and the 75 is added after that.
  // Rounding each part separately could give another value.
  EXPECT_DOUBLE_EQ(form.Text1.Top, Round(1.1 * 255 + form.EDITGrid.Top) + 75);
  EXPECT_DOUBLE_EQ(form.Text1.Width, 575);
  // The text is cut to four characters first and trimmed afterwards: blank, 1, 2, 3 becomes 123.
  // Trimming first would have given 1234.
  form.Text1_Change(" 12345");
  EXPECT_EQ(form.EDITGrid.Cells.Cell(1, 2), "123");
  form.Text1_Change("12345");
  EXPECT_EQ(form.EDITGrid.Cells.Cell(1, 2), "1234");
  struct Step {
    long Row, Col;
  };
  // The page has columns 0 to 9. Enter goes from 8 to 9, then to column 1 of the next row, passing
  // over the name in column 0.
  form.EDITGrid_Click(1, 8);
  const std::vector<Step> steps = {{1, 9}, {2, 1}, {2, 2}};
  for (const Step& s : steps) {
    form.Text1_Enter();
    EXPECT_EQ(form.EDITGrid.Row, s.Row);
    EXPECT_EQ(form.EDITGrid.Col, s.Col);
  }
  // There is no row after the last, so Enter goes back to column 1 of the same row.
  form.EDITGrid_Click(2, 9);
  form.Text1_Enter();
  EXPECT_EQ(form.EDITGrid.Row, 2);
  EXPECT_EQ(form.EDITGrid.Col, 1);
  // The general page holds names, so the limit rises from 4 to 20. Changing tabs also hides the
  // in-place editor until a cell is clicked.
  form.SSTab1_Click(0);
  EXPECT_EQ(form.Text1MaxLength, 20);
  EXPECT_FALSE(form.Text1.Visible);
}

// Each case seeds the record, shows the page, types into it and saves. Many seeds differ from what
// is typed, so that a refused entry, which leaves the old value, can be told from an accepted one.
TEST(EditRosterSave, CellsWrittenWithinTheirRanges) {
  struct Case {
    const char* Name;
    const char* Page;
    int Slot;
    std::function<void(Side&, int)> Before;
    std::map<long, std::string> Cells;
    std::function<void(const Side&, int)> Check;
  };
  const std::vector<Case> cases = {
      {"empty ratings give a back's defaults", "RATINGS", kRB, [](Side&, int) {}, {{8, ""}, {9, ""}},
       [](const Side& s, int p) {
         // An empty rating gives a back 6. The five-step level stored beside it is half the rating
         // rounded up, here 3.
         EXPECT_EQ(s.PlayerRatings[p].ShortYardage, 6);
         EXPECT_EQ(s.Players[p].ShortYardageScale5, 3);
         EXPECT_EQ(s.PlayerRatings[p].Breakaway, 6);
         EXPECT_EQ(s.Players[p].BreakawayScale5, 3);
       }},
      {"empty ratings give others 1", "RATINGS", kWR, [](Side&, int) {}, {{8, ""}, {9, "11"}},
       [](const Side& s, int p) {
         // For a receiver the default is 1, with level 1. The 11 typed for breakaway is above the
         // limit of 10 and also ends as 1.
         EXPECT_EQ(s.PlayerRatings[p].ShortYardage, 1);
         EXPECT_EQ(s.Players[p].ShortYardageScale5, 1);
         EXPECT_EQ(s.PlayerRatings[p].Breakaway, 1);
       }},
      {"ratings 1..10 with their levels", "RATINGS", kRB, [](Side&, int) {}, {{8, "4"}, {9, "9"}, {10, "3"}, {11, "0"}},
       [](const Side& s, int p) {
         // Half rounded up, value by value: 4 gives 2, 9 gives 5, 3 gives 2, and 0 gives 0.
         EXPECT_EQ(s.PlayerRatings[p].ShortYardage, 4);
         EXPECT_EQ(s.Players[p].ShortYardageScale5, 2);
         EXPECT_EQ(s.Players[p].BreakawayScale5, 5);
         EXPECT_EQ(s.PlayerRatings[p].Audible, 3);
         EXPECT_EQ(s.Players[p].AudibleScale5, 2);
         EXPECT_EQ(s.Players[p].PressureScale5, 0);
       }},
      {"a quarterback never blocks", "RATINGS", kQB, [](Side& s, int p) { s.PlayerExtras[p].RunBlock = 2; },
       {{2, "2"}, {3, "1"}},
       [](const Side& s, int p) {
         // Here the stored 2 is not kept as it is for a refused entry: both blocking ratings and
         // the base copy are forced to 0, whatever was typed.
         EXPECT_EQ(s.PlayerExtras[p].RunBlock, 0);
         EXPECT_EQ(s.PlayerExtras[p].PassBlock, 0);
         EXPECT_EQ(s.Players[p].BaseRunBlock, 0);
       }},
      {"a guard's run block 2 is refused", "RATINGS", kGuard, [](Side& s, int p) { s.PlayerExtras[p].RunBlock = 6; },
       {{2, "2"}, {3, "11"}},
       [](const Side& s, int p) {
         // The two cells are judged separately. The 2 is refused and 6 stays, while 11 is accepted
         // and copied to the base rating as well.
         EXPECT_EQ(s.PlayerExtras[p].RunBlock, 6);
         EXPECT_EQ(s.PlayerExtras[p].PassBlock, 11);
         EXPECT_EQ(s.Players[p].BasePassBlock, 11);
       }},
      {"a receiver blocks 1..2", "RATINGS", kWR, [](Side& s, int p) { s.PlayerExtras[p].RunBlock = 1; }, {{2, "3"}, {3, "2"}},
       [](const Side& s, int p) {
         // 3 is above a receiver's limit of 2, so the stored 1 stays; the 2 beside it is taken.
         EXPECT_EQ(s.PlayerExtras[p].RunBlock, 1);
         EXPECT_EQ(s.PlayerExtras[p].PassBlock, 2);
       }},
      {"a safety within his limits", "RATINGS", kSafety, [](Side&, int) {}, {{4, "4"}, {5, "9"}, {6, "5"}},
       [](const Side& s, int p) {
         // All three are accepted. The total is derived and is not the plain sum: 4, 9 and 5 add
         // up to 18, but 12 is stored.
         EXPECT_EQ(s.PlayerExtras[p].RunDefense, 4);
         EXPECT_EQ(s.PlayerExtras[p].PassDefense, 9);
         EXPECT_EQ(s.PlayerExtras[p].PassRush, 5);
         EXPECT_EQ(s.PlayerExtras[p].TotalDefense, 12);
       }},
      {"a safety's pass defence 10 refused", "RATINGS", kSafety, [](Side& s, int p) { s.PlayerExtras[p].PassDefense = 7; },
       {{4, "4"}, {5, "10"}, {6, "5"}}, [](const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].PassDefense, 7); }},
      {"a sum of 26 keeps all three", "RATINGS", kLB,
       [](Side& s, int p) {
         // The typed 10, 6 and 10 add up to 26, which is too much. The three are refused together,
         // so the record does not end with a mix of new and old ratings.
         s.PlayerExtras[p].RunDefense = 5;
         s.PlayerExtras[p].PassDefense = 1;
         s.PlayerExtras[p].PassRush = 4;
       },
       {{4, "10"}, {5, "6"}, {6, "10"}},
       [](const Side& s, int p) {
         EXPECT_EQ(s.PlayerExtras[p].RunDefense, 5);
         EXPECT_EQ(s.PlayerExtras[p].PassDefense, 1);
         EXPECT_EQ(s.PlayerExtras[p].PassRush, 4);
       }},
      {"a corner's run defence must be 0", "RATINGS", kCB, [](Side& s, int p) { s.PlayerExtras[p].RunDefense = 2; },
       {{4, "3"}, {5, "10"}, {6, "0"}},
       [](const Side& s, int p) {
         // Unlike the sum rule, a position limit concerns one cell: the run defence of 3 is
         // refused and 2 stays, while the pass defence of 10 in the same row is stored.
         EXPECT_EQ(s.PlayerExtras[p].RunDefense, 2);
         EXPECT_EQ(s.PlayerExtras[p].PassDefense, 10);
       }},
      {"durability with minus", "RATINGS", kQB, [](Side&, int) {}, {{1, "7-"}},
       [](const Side& s, int p) {
         // The cell holds a number and a sign. 7 becomes the rating, with level 4, and the minus
         // sets the class to c.
         EXPECT_EQ(s.PlayerRatings[p].Durability, 7);
         EXPECT_EQ(s.Players[p].DurabilityScale5, 4);
         EXPECT_EQ(s.PlayerRatings[p].UsageClass, 'c');
       }},
      {"durability 0 keeps the rating, takes the plus", "RATINGS", kQB,
       [](Side& s, int p) { s.PlayerRatings[p].Durability = 8; }, {{1, "+"}},
       [](const Side& s, int p) {
         // A lone plus has the number 0, which does not replace the stored 8. The sign is still
         // applied and sets the class to e.
         EXPECT_EQ(s.PlayerRatings[p].Durability, 8);
         EXPECT_EQ(s.PlayerRatings[p].UsageClass, 'e');
       }},
      {"blank style of a back", "RATINGS", kRB, [](Side& s, int p) { s.Players[p].RushingStyle = ""; }, {{7, ""}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "B"); }},
      {"blank style of a quarterback", "RATINGS", kQB, [](Side& s, int p) { s.Players[p].RushingStyle = ""; }, {{7, ""}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "Q"); }},
      {"blank style of a tight end", "RATINGS", kTE, [](Side& s, int p) { s.Players[p].RushingStyle = ""; }, {{7, " "}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "E"); }},
      {"blank style of a guard", "RATINGS", kGuard, [](Side& s, int p) { s.Players[p].RushingStyle = "x"; }, {{7, "z"}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "O"); }},
      {"a stored style stays", "RATINGS", kRB, [](Side& s, int p) { s.Players[p].RushingStyle = "I"; }, {{7, "z"}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "I"); }},
      {"a typed style", "RATINGS", kRB, [](Side&, int) {}, {{7, "E"}},
       [](const Side& s, int p) { EXPECT_EQ(s.Players[p].RushingStyle.Get(), "E"); }},
      {"receiving 11 and 12", "RATINGS", kWR, [](Side& s, int p) { s.PlayerExtras[p].Receiving = 5; }, {{12, "12"}},
       [](const Side& s, int p) { EXPECT_EQ(s.PlayerExtras[p].Receiving, 5); }},
      {"completions above attempts ignored", "PASSING", kQB,
       [](Side& s, int p) {
         // Attempts stay at 100, so 101 completions exceed them and the stored 60 is kept.
         s.StatLines[1][p].PassAttempts = 100;
         s.StatLines[1][p].Completions = 60;
       },
       {{1, "100"}, {2, "101"}}, [](const Side& s, int p) { EXPECT_EQ(s.StatLines[1][p].Completions, 60); }},
      {"completions against the new attempts", "PASSING", kQB,
       [](Side& s, int p) {
         // 150 completions would be too many for the 100 attempts stored here. They pass because
         // the typed 200 is written first, so the order in which the cells are saved matters. The
         // 150 touchdowns pass in the same save.
         s.StatLines[1][p].PassAttempts = 100;
         s.StatLines[1][p].Completions = 60;
       },
       {{1, "200"}, {2, "150"}, {4, "150"}},
       [](const Side& s, int p) {
         EXPECT_EQ(s.StatLines[1][p].PassAttempts, 200);
         EXPECT_EQ(s.StatLines[1][p].Completions, 150);
         EXPECT_EQ(s.StatLines[1][p].PassingTouchdowns, 150);
       }},
      {"halves to even", "PASSING", kQB, [](Side&, int) {}, {{5, "2.5"}, {6, "3.5"}},
       [](const Side& s, int p) {
         // A half goes to the even neighbour: 2.5 down to 2, and 3.5 up to 4.
         EXPECT_EQ(s.StatLines[1][p].InterceptionsThrown, 2);
         EXPECT_EQ(s.StatLines[1][p].PassLong, 4);
       }},
      {"long snapper typed lower case", "GENERAL", kGuard, [](Side& s, int p) { s.Players[p].CanHold = 1; },
       {{13, " y"}, {14, "N"}},
       [](const Side& s, int p) {
         // The blank is dropped and the case ignored, so y counts as yes. The N must clear the
         // flag seeded as 1.
         EXPECT_EQ(s.Players[p].CanLongSnap, 1);
         EXPECT_EQ(s.Players[p].CanHold, 0);
       }},
      {"general ranges and positions", "GENERAL", kRB,
       [](Side& s, int p) {
         // Age, salary and offensive position are seeded because their typed values are refused
         // below.
         s.Players[p].Age = 25;
         s.Players[p].Salary = 900;
         s.Players[p].OffPosition = "RB";
       },
       {{1, "  Doe,Jane  "}, {3, "100"}, {4, ""}, {5, "cb"}, {6, "KR"}, {7, "32001"}, {8, "25"}, {9, "99"}, {15, "X"}},
       [](const Side& s, int p) {
         // The name is trimmed, then padded to 20 characters, and the contract to 6. Age 100 and
         // salary 32001 are out of range and leave 25 and 900. A blank offensive position does not
         // erase RB. 25 games and number 99 are accepted.
         EXPECT_EQ(s.Players[p].FullName.Raw(), "Doe,Jane            ");
         EXPECT_EQ(s.Players[p].Age, 25);
         EXPECT_EQ(s.Players[p].OffPosition.Get(), "RB");
         EXPECT_EQ(s.Players[p].StPosition.Get(), "KR");
         EXPECT_EQ(s.Players[p].Salary, 900);
         EXPECT_EQ(s.StatLines[1][p].Games, 25);
         EXPECT_EQ(s.Players[p].UniformNumber, 99);
         EXPECT_EQ(s.PlayerExtras[p].Contract.Raw(), "X     ");
       }},
      {"offense page clears a non-defender's defence", "OFFENSE", kRB,
       [](Side& s, int p) {
         // The defence ratings are not shown on this page. They are seeded because saving it also
         // clears them for a player without a defensive position.
         s.StatLines[1][p].RushYards = 400;
         s.Players[p].DefPosition = "";
         s.PlayerExtras[p].RunDefense = 3;
         s.PlayerExtras[p].PassRush = 2;
         s.PlayerExtras[p].TotalDefense = 4;
         s.Players[p].BaseRunDefense = 3;
       },
       {{1, "150"}, {2, "-1000"}, {3, "-99"}},
       [](const Side& s, int p) {
         // -1000 yards are refused and 400 stays, but a long run of -99 is accepted. The defence
         // ratings, their total and the base copy all go to 0 together.
         EXPECT_EQ(s.StatLines[1][p].RushAttempts, 150);
         EXPECT_EQ(s.StatLines[1][p].RushYards, 400);
         EXPECT_EQ(s.StatLines[1][p].RushLong, -99);
         EXPECT_EQ(s.PlayerExtras[p].RunDefense, 0);
         EXPECT_EQ(s.PlayerExtras[p].PassRush, 0);
         EXPECT_EQ(s.PlayerExtras[p].TotalDefense, 0);
         EXPECT_EQ(s.Players[p].BaseRunDefense, 0);
       }},
      {"defense ranges", "DEFENSE", kLB, [](Side& s, int p) { s.StatLines[1][p].InterceptionLong = 5; },
       {{2, "-10"}, {3, "-11"}, {4, "10"}, {11, "19"}},
       [](const Side& s, int p) {
         // -10 is accepted as yards, while -11 as the long return is refused and leaves 5. A count
         // of 19 forced fumbles is accepted.
         EXPECT_EQ(s.StatLines[1][p].InterceptionYards, -10);
         EXPECT_EQ(s.StatLines[1][p].InterceptionLong, 5);
         EXPECT_EQ(s.StatLines[1][p].ForcedFumbles, 19);
       }},
      {"return touchdowns up to returns", "RETURNS", kWR, [](Side& s, int p) { s.StatLines[1][p].KickReturnTouchdowns = 1; },
       {{1, "3"}, {4, "4"}, {5, "2"}, {6, "2"}, {3, "109"}},
       [](const Side& s, int p) {
         // Touchdowns are held against the 3 returns typed in the same row, so 4 are refused and 1
         // stays. 2 fair catches with 2 punt returns are accepted, as is a long return of 109.
         EXPECT_EQ(s.StatLines[1][p].KickReturns, 3);
         EXPECT_EQ(s.StatLines[1][p].KickReturnTouchdowns, 1);
         EXPECT_EQ(s.StatLines[1][p].FairCatches, 2);
         EXPECT_EQ(s.StatLines[1][p].KickReturnLong, 109);
       }},
      {"kicking made up to the new range attempts", "KICKING", kKicker,
       [](Side& s, int p) {
         // These four seeds belong to the columns whose typed values are refused.
         s.StatLines[1][p].FieldGoalsMade40Plus = 5;
         s.StatLines[1][p].FieldGoalsAttempted50Plus = 6;
         s.StatLines[1][p].PuntTouchbacks = 7;
         s.StatLines[1][p].PuntReturnYardsAllowed = 300;
       },
       {{3, "30"}, {6, "8"}, {7, "9"}, {8, "31"}, {10, "70"}, {13, "70"}, {14, "71"}, {17, "4000"}},
       [](const Side& s, int p) {
         // Each count is held against the new value it depends on. 9 made exceed the 8 attempts
         // from 40, 31 attempts from 50 exceed the 30 in all, and 71 touchbacks exceed the 70
         // punts, so the seeds stay. 70 blocked punts equal the limit and pass. 4000 return yards
         // are refused.
         EXPECT_EQ(s.StatLines[1][p].FieldGoalsAttempted, 30);
         EXPECT_EQ(s.StatLines[1][p].FieldGoalsAttempted40Plus, 8);
         EXPECT_EQ(s.StatLines[1][p].FieldGoalsMade40Plus, 5);
         EXPECT_EQ(s.StatLines[1][p].FieldGoalsAttempted50Plus, 6);
         EXPECT_EQ(s.StatLines[1][p].PuntsBlocked, 70);
         EXPECT_EQ(s.StatLines[1][p].PuntTouchbacks, 7);
         EXPECT_EQ(s.StatLines[1][p].PuntReturnYardsAllowed, 300);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RosterWorld world;
    Side& s = world->sides[1];
    // Comes before OnePlayer, whose constructor fills the grid from the record. Seeds set later
    // would be overwritten by the old values in the cells not typed.
    c.Before(s, c.Slot);
    OnePlayer one(world, c.Page, c.Slot);
    one.Type(c.Cells);
    one.form.SaveStats();
    c.Check(s, c.Slot);
  }
}

// Cancel drops what was typed on the current page. It does not take back a page that was already
// written when its tab was left.
TEST(EditRosterSave, CancelAfterATabChangeKeepsThePageTheChangeSaved) {
  RosterWorld world;
  Side& s = world->sides[1];
  const int before = s.StatLines[1][kRB].RushAttempts;
  ListSlots(*world.Form, {kRB});
  EditRosterForm form(*world.Form);
  form.EditRosterPage = "OFFENSE";
  // Tab 2 is OFFENSE, so activation finds the tab already on the requested page.
  form.SSTab1.Tab = 2;
  form.Form_Activate();
  form.EDITGrid.Cells.SetCell(1, 1, std::to_string(before + 5));
  form.SSTab1_Click(3);  // leaving OFFENSE writes it
  EXPECT_EQ(form.EditRosterPage, "PASSING");
  // Typed after the tab change, so this is the entry Cancel must discard.
  form.EDITGrid.Cells.SetCell(1, 1, "77");
  form.CANCELCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(s.StatLines[1][kRB].RushAttempts, before + 5);
  EXPECT_NE(s.StatLines[1][kRB].PassAttempts, 77);
}

// Nothing is typed here. The save is seen by its side effect: the run defence of 3 goes to 0 for a
// player without a defensive position.
TEST(EditRosterSave, OpeningOnAnotherPageSavesTheShownGridOnce) {
  RosterWorld world;
  Side& s = world->sides[1];
  s.Players[kRB].DefPosition = "";
  s.PlayerExtras[kRB].RunDefense = 3;
  ListSlots(*world.Form, {kRB});
  EditRosterForm form(*world.Form);  // its tab shows GENERAL
  form.EditRosterPage = "OFFENSE";
  // The requested page and the shown tab differ, so activation has to move the tab, and that move
  // writes the grid.
  form.Form_Activate();
  EXPECT_EQ(form.SSTab1.Tab, 2);
  EXPECT_EQ(form.EDITLABEL.Caption, " Edit-OFFENSE ");
  EXPECT_EQ(s.PlayerExtras[kRB].RunDefense, 0);
}

// Through the roster window's menu: the page opens, is saved, and reaches the team file.
TEST(EditRosterSave, TheRosterMenuOpensThePageAndSavesTheTeam) {
  RosterWorld world;
  world->program.BBsetup.RosterTipShown = 99;
  world->league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(world->program.EditionYear);
  world.Open();
  RosterForm& f = *world.Form;
  // Done after Open, so that the editor gets this one quarterback and not the page the window was
  // opened with.
  ListSlots(f, {kQB});
  // Acts as the user while the editor is open. It types 42 into column 7, the sacks of the passing
  // page, and saves.
  f.ShowEditRoster = [](EditRosterForm& form) {
    EXPECT_EQ(form.EditRosterPage, "PASSING");
    form.EDITGrid.Cells.SetCell(1, 7, "42");
    form.SAVECommand_Click();
  };
  f.Menu_Click("EDITPASING");
  // Reads the team again from its file, so the 42 found below must have been stored there and not
  // just kept in memory.
  LoadTeam(*world);
  EXPECT_EQ(world->sides[1].StatLines[1][kQB].TimesSacked, 42);

  world->league.LeagueRules.HideRealStats = 1;
  bool opened = false;
  f.ShowEditRoster = [&opened](EditRosterForm&) { opened = true; };
  // Counted just before the command, so the check finds exactly one new message whatever was shown
  // earlier. With the real statistics hidden, that message must replace the editor, even for the
  // ratings page.
  const std::size_t shown = world.Prompter.Shown().size();
  EditRosterCommand(f, "RATINGS");
  EXPECT_FALSE(opened);
  ASSERT_EQ(world.Prompter.Shown().size(), shown + 1);
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Not Available When Hiding Stats!");
}

}  // namespace
}  // namespace tf
