// The roster grid: each page's rows and columns for a fixture team (golden texts), the
// status texts, the usage texts, the overall defence rating, and the sort by heading clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/Golden.h"
#include "rosterwindow/RosterGridColumns.h"
#include "rosterwindow/RosterWorld.h"
#include "rosterwindow/UsageReportGrid.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::RosterWorld;

// A grid as text: the headings with their widths, then one line a row, cells between bars.
std::string GridText(const FormGrid& grid, const FormGrid& header) {
  // Headings are read from the header grid's row 0 and every other row from the main grid, because
  // the window keeps the two in separate controls. A width is cut to a whole number before
  // printing, so a change in its fraction alone leaves the golden text as it was.
  std::string text;
  for (long c = 0; c < header.Cells.Cols(); ++c)
    text += "[" + header.Cells.Cell(0, c) + "]" + TrimStr(static_cast<long>(header.ColWidth[static_cast<std::size_t>(c)])) + " ";
  text += "\n";
  // Starts at 1 because the main grid's row 0 is not a player row.
  for (long r = 1; r < grid.Cells.Rows(); ++r) {
    for (long c = 0; c < grid.Cells.Cols(); ++c) text += grid.Cells.Cell(r, c) + "|";
    text += "\n";
  }
  return text;
}

// Opens the window on a known setup record for the page tests. Googletest builds a new fixture
// object for each test, so tabs, rules and sort orders changed in one test do not reach the next.
class RosterPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shown line holds the fixture's real-life figures; every display box ticked so that
    // each page shows all its columns.
    SetupRecord& setup = world->program.BBsetup;
    setup.RosterShowAge = 1;
    setup.RosterShowValue = 1;
    setup.RosterShowDurability = 1;
    setup.RosterStatsLine = 1;
    // 99 is what the window stores once its tip has been shown, so opening it here brings up no
    // prompt.
    setup.RosterTipShown = 99;
    // Comes last: the options above have to be in the record before the window opens.
    world.Open();
  }
  RosterWorld world;
};

TEST_F(RosterPages, EveryPlayerPageMatchesItsGoldenText) {
  RosterForm& form = *world.Form;
  // Relies on the player pages being numbered without a gap from 0 to kTabAll. A page added in
  // that range needs a caption and a golden file of its own.
  for (int tab = 0; tab <= kTabAll; ++tab) {
    SCOPED_TRACE(kRosterTabCaptions[static_cast<std::size_t>(tab)]);
    form.ROSTERTAB_Click(tab);
    std::string name = kRosterTabCaptions[static_cast<std::size_t>(tab)];
    // The caption becomes part of a file name, where a "/" would be taken as a folder.
    for (char& ch : name)
      if (ch == '/') ch = '-';
    test::ExpectGolden("roster/page-" + TrimStr(tab) + "-" + name + ".txt", GridText(form.Grid, form.RosterGridHeader));
  }
}

// The game window's usage report reads the offensive usage page as the window shows it,
// without showing or changing the window.
TEST_F(RosterPages, TheUsageReportsGridIsTheUsagePage) {
  RosterForm& form = *world.Form;
  // The window is put on a different page first, so the report cannot pass by copying whatever the
  // grid holds at the moment.
  form.ROSTERTAB_Click(kTabQB);
  const UsageReportGrid grid = RosterUsageReportGrid(*world);
  EXPECT_TRUE(grid.AgeShown);
  EXPECT_EQ(form.ROSTERTAB.Tab, kTabQB);
  form.ROSTERTAB_Click(kTabUsageO);
  // Row 0 is counted and compared too, so the headings must agree as well. The assertion stops the
  // test before the loops index past the report's rows.
  ASSERT_EQ(static_cast<long>(grid.Rows.size()), form.Grid.Cells.Rows());
  for (long r = 0; r < form.Grid.Cells.Rows(); ++r)
    for (long c = 0; c < form.Grid.Cells.Cols(); ++c)
      EXPECT_EQ(grid.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], form.Grid.Cells.Cell(r, c));
  // The record is changed directly, without a click in the window: the report has to read the age
  // option afresh on each call.
  world->program.BBsetup.RosterShowAge = 0;
  EXPECT_FALSE(RosterUsageReportGrid(*world).AgeShown);
}

TEST_F(RosterPages, ThePagesThatAreNotRosterGridsHideIt) {
  RosterForm& form = *world.Form;
  struct Case {
    int Tab;
    bool Grid, Schedule, History, Stats;
  };
  // In each case exactly one of the four controls is visible. The roster page stands last, after
  // three pages that hide the grid, so it also proves that the grid comes back.
  for (const Case& c : {Case{kTabTeam, false, true, false, false}, Case{kTabStats, false, false, false, true},
                        Case{kTabHistory, false, false, true, false}, Case{kTabOff, true, false, false, false}}) {
    form.ROSTERTAB_Click(c.Tab);
    EXPECT_EQ(form.Grid.Visible, c.Grid) << c.Tab;
    EXPECT_EQ(form.ScheduleGrid.Visible, c.Schedule) << c.Tab;
    EXPECT_EQ(form.HistoryGrid.Visible, c.History) << c.Tab;
    EXPECT_EQ(form.StatPicture.Visible, c.Stats) << c.Tab;
  }
}

// The " Value" column shows the salary figure the window works out: the salary, or the value
// figure in thousands where the rules show values; 0 on "Special" and nothing elsewhere while
// real statistics are hidden.
TEST_F(RosterPages, TheValueColumnShowsTheSalaryFigure) {
  RosterForm& form = *world.Form;
  Side& side = world->sides[1];
  side.Players[test::kKicker].IsLongSnapper = 1;
  // Salary and value figure differ, so the text tells which one was used. 1234567 in thousands is
  // shown as 1234: the remainder is cut off, where rounding would give 1235.
  side.Players[test::kKicker].Salary = 850;
  side.PlayerUsage[test::kKicker].PlayerValue = 1234567;
  struct Case {
    int ValueDisplay, Hidden, Tab;
    const char* Shown;
  };
  // The first three cases click "Special" three times running with only the rules changed, so a
  // click on the page already shown must still refill the grid.
  for (const Case& c : {Case{0, 0, kTabSpecial, "850"}, Case{1, 0, kTabSpecial, "1234"}, Case{1, 1, kTabSpecial, "0"},
                        Case{0, 0, kTabAll, "850"}, Case{1, 0, kTabAll, "1234"}, Case{1, 1, kTabAll, ""},
                        Case{1, 0, kTabKicking, "1234"}}) {
    SCOPED_TRACE(testing::Message() << c.ValueDisplay << " " << c.Hidden << " " << c.Tab);
    world->league.LeagueRules.SalaryValueDisplay = static_cast<std::uint8_t>(c.ValueDisplay);
    world->league.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.Hidden);
    form.ROSTERTAB_Click(c.Tab);
    const Table& cells = form.Grid.Cells;
    // The kicker's row depends on the page's sorting, so it is looked up by the slot number in
    // column 0. Row 0 holds headings, which lets 0 mean "not found".
    long row = 0;
    for (long r = 1; r < cells.Rows(); ++r)
      if (cells.Cell(r, 0) == TrimStr(test::kKicker)) row = r;
    ASSERT_GT(row, 0);
    // The value is read from the last column, whose index differs with the page's set of columns.
    EXPECT_EQ(cells.Cell(row, cells.Cols() - 1), c.Shown);
  }
}

// ---- heading clicks ----------------------------------------------------------------------------

TEST(RosterSortColumn, PagesWhosePositionOrNameColumnsStandForTheirKey) {
  struct Case {
    int Tab;
    long Clicked;
    long Sorted;
  };
  const Case cases[] = {
      {kTabOff, 2, 1},   {kTabOff, 3, 1},   {kTabOff, 4, 4},   {kTabDef, 2, 1},    {kTabDef, 3, 1},
      {kTabSkill, 3, 1}, {kTabSkill, 2, 2}, {kTabRB, 3, 1},    {kTabWRTE, 3, 1},   {kTabDL, 3, 1},
      {kTabLB, 3, 1},    {kTabDB, 3, 1},    {kTabQB, 3, 3},    {kTabOL, 3, 3},     {kTabAll, 2, 2},
  };
  // Column 1 is the key a fresh page sorts on. On the offence page a click on 2 or 3 therefore
  // sorts on 1, while 4 sorts on itself; on the skill page only 3 is redirected.
  for (const Case& c : cases) EXPECT_EQ(RosterSortColumnFor(c.Tab, c.Clicked), c.Sorted) << c.Tab << " " << c.Clicked;
}

TEST_F(RosterPages, AHeadingClickSortsAndTheSameHeadingAgainReverses) {
  RosterForm& form = *world.Form;
  SetupRecord& setup = world->program.BBsetup;
  form.ROSTERTAB_Click(kTabQB);
  const long attempts = 7;  // " Att"
  // A fresh page sorts on its key, descending.
  EXPECT_EQ(setup.RosterSortColumns[kTabQB], 1);
  // Orders are stored as 2 for descending and 1 for ascending.
  EXPECT_EQ(setup.RosterSortOrders[kTabQB], 2);
  // Cells hold text, so they are turned into numbers before comparing: as text, "95" would rank
  // above "310".
  auto column = [&](long col) {
    std::vector<double> values;
    for (long r = 1; r < form.Grid.Cells.Rows(); ++r) values.push_back(Val(form.Grid.Cells.Cell(r, col)));
    return values;
  };
  // Another heading: sorted on it in the page's order (descending).
  form.RosterGridHeader_Click(attempts);
  EXPECT_EQ(setup.RosterSortColumns[kTabQB], attempts);
  EXPECT_EQ(setup.RosterSortOrders[kTabQB], 2);
  std::vector<double> values = column(attempts);
  // Fewer than two values would count as sorted in either direction, and front() and back() need
  // at least one.
  ASSERT_GE(values.size(), 2u);
  // Ascending when read from the back means descending from the top.
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
  // Rules out a column of equal values, which would pass both order checks and prove nothing about
  // the reversal.
  EXPECT_GT(values.front(), values.back());
  // The same heading again: ascending.
  form.RosterGridHeader_Click(attempts);
  EXPECT_EQ(setup.RosterSortOrders[kTabQB], 1);
  values = column(attempts);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  // Each page keeps its own column and order.
  form.ROSTERTAB_Click(kTabOL);
  EXPECT_EQ(setup.RosterSortColumns[kTabOL], 1);
  EXPECT_EQ(setup.RosterSortOrders[kTabOL], 2);
  form.ROSTERTAB_Click(kTabQB);
  // The window's own sort column is loaded again from the record when the page returns, so it
  // holds the attempts column and not the line page's 1.
  EXPECT_EQ(form.RosterSortColumn, attempts);
}

// ---- values of the rows -------------------------------------------------------------------------

TEST(OverallDefense, TheRatingFromRunPassAndRush) {
  struct Case {
    int Run, Pass, Rush, Rating;
  };
  // The ratings work out as Int(0.85 x run + p + 0.5), with p the larger of the pass figure and
  // 0.45 x rush. For 2, 3, 0 that is 1.7 + 3 + 0.5 = 5.2, cut to 5.
  const Case cases[] = {
      {6, 4, 10, 10},  // p = 4.5: Int(5.1 + 4.5 + 0.5)
      {6, 4, 8, 9},    // 0.45 x 8 = 3.6 is below 4: Int(5.1 + 4 + 0.5)
      {12, 2, 0, 12},  // raised to the run defence
      {0, 9, 0, 9},    // Int(9.5)
      {2, 3, 0, 5},    // Int(1.7 + 3 + 0.5) = 5
      {1, 8, 0, 9},    // Int(0.85 + 8.5) = 9
      {2, 4, 10, 6},   // Int(1.7 + 4.5 + 0.5)
      {0, 0, 9, 4},    // Int(4.05 + 0.5)
  };
  for (const Case& c : cases) EXPECT_EQ(OverallDefenseRating(c.Run, c.Pass, c.Rush), c.Rating) << c.Run << c.Pass << c.Rush;
}

TEST(UsageTexts, LevelsExemptionsAndTheRulesOff) {
  auto world = MakeWorld();
  World& w = *world;
  w.league.LeagueRules.SeasonUsageRules = 1;
  struct Case {
    long Real;
    long T1, T2, T3;
    int RulesLevel, Multiplier;
    const char* Unit;
    const char* Text;
  };
  // T1 to T3 are what is left before mild, moderate and major use; a negative one has been passed,
  // and stars mark a level reached. With -3, 5, 30 the player is at mild with 5 left to moderate.
  // A remainder of 0 is shown as 1, and the unit is added only to a count of 1. Exemption fits a
  // bar of level x multiplier: 5 x 50 = 250, so 300 is exempt and 249 is not. Real use of 0 goes
  // straight to "major after 1", whatever the thresholds.
  const Case cases[] = {
      {300, -3, -1, 0, 5, 50, " att", "Exempt"},
      {249, 12, 40, 80, 5, 50, " att", "None, mild after 12"},
      {100, 12, 40, 80, 0, 50, " att", "None, mild after 12"},
      {100, -3, 5, 30, 0, 50, " att", "*Mild, mod after 5*"},
      {100, -3, -1, 0, 0, 50, " att", "*Mod, major after 1 att*"},
      {100, -3, -1, 0, 0, 50, " pass", "*Mod, major after 1 pass*"},
      {100, -3, 1, 0, 0, 10, "", "*Mild, mod after 1*"},
      {100, -3, 1, 0, 0, 50, " att", "*Mild, mod after 1 att*"},
      {100, -3, -5, 1, 0, 50, " pass", "*Mod, major after 1 pass*"},
      {100, 999, 999, 999, 0, 10, "", "None"},
      {100, 1, 20, 30, 0, 10, "", "None, mild after 1"},
      {0, 12, 40, 80, 0, 10, "", "None, major after 1"},
      {100, -5, -3, -1, 0, 50, " att", "*Major*"},
  };
  for (const Case& c : cases) {
    Arr<long, 1, 3> t{};
    t[1] = c.T1;
    t[2] = c.T2;
    t[3] = c.T3;
    EXPECT_EQ(UsageCategoryText(w, c.Real, t, c.RulesLevel, c.Multiplier, c.Unit).Text, c.Text) << c.Real << " " << c.T1;
  }
  Arr<long, 1, 3> t{};
  t[1] = 12;
  // The rule switches build on each other from here. With season and game rules both off the text
  // is "n/a"; game rules alone bring the levels back; alternate reality then overrides them, with
  // a backslash in its text.
  w.league.LeagueRules.SeasonUsageRules = 0;
  EXPECT_EQ(UsageCategoryText(w, 5, t, 0, 50, " att").Text, "n/a");
  w.league.LeagueRules.GameUsageRules = 1;
  EXPECT_EQ(UsageCategoryText(w, 5, t, 0, 50, " att").Text, "None, mild after 12");
  w.league.LeagueRules.AlternateReality = 1;
  EXPECT_EQ(UsageCategoryText(w, 5, t, 0, 50, " att").Text, "n\\a");
}

// ---- status texts --------------------------------------------------------------------------------

TEST(StatusTexts, InjuriesListsFatigueAndAvailability) {
  RosterWorld world;
  World& w = *world;
  Side& s = w.sides[1];
  const int slot = 5;
  w.league.LeagueRules.RegularSeasonGames = 16;
  // Returns the slot and the rules to a state whose status is empty. The cases share one world, so
  // a field that a new case sets must be reset here too, or it leaks into the cases after it.
  auto reset = [&] {
    s.Players[slot].InjuryGames = 0;
    s.Players[slot].InjuryStatus = 0;
    s.PlayerRatings[slot].InjuryReportLetter.Set(" ");
    s.PlayerRatings[slot].GameDayList[1] = 0;
    s.PlayerUsage[slot].OnlyPlayInEmergencies = 0;
    s.PlayerUsage[slot].FirstGame = 1;
    // A last game beyond the 16 of the season counts as its end, so 1 to 99 gives no "G" text,
    // just as 1 to 16 does.
    s.PlayerUsage[slot].LastGame = 99;
    s.PlayerEjected[slot] = 0;
    s.PresetInactive[slot] = 0;
    w.play.PlaysOut[1][slot] = 0;
    w.play.Energy[1][slot] = 100;
    w.game.GameInProgress = "N";
    w.league.LeagueRules.PreGameInjuries = 0;
    w.league.GamePlans[1].UseGameDayList = 0;
  };
  struct Case {
    const char* Name;
    std::function<void()> Set;
    const char* Status;
  };
  // Several cases set two conditions at once to fix which text wins. Energy is shown rounded: 87.5
  // gives "m88%", while 99.5 rounds to 100 and shows nothing.
  const Case cases[] = {
      {"healthy", [] {}, ""},
      {"out three games", [&] { s.Players[slot].InjuryGames = 3; }, "Inj-3"},
      {"out one game, questionable",
       [&] {
         s.Players[slot].InjuryGames = 1;
         s.PlayerRatings[slot].InjuryReportLetter.Set("Q");
       },
       "Inj-1-Q"},
      {"out one game, in a game",
       [&] {
         s.Players[slot].InjuryGames = 1;
         s.PlayerRatings[slot].InjuryReportLetter.Set("Q");
         // During a game "Out" takes the place of "Inj-1"; the report letter still follows.
         w.game.GameInProgress = "Y";
       },
       "Out-Q"},
      {"inactive", [&] { s.Players[slot].InjuryStatus = 99; }, "IA"},
      {"game-day list",
       [&] {
         // The two-game injury is there to be hidden: "Off" wins over "Inj-2". It takes both the
         // league rule and the club's option, as the next case shows.
         s.Players[slot].InjuryGames = 2;
         s.PlayerRatings[slot].GameDayList[1] = 13;
         w.league.LeagueRules.PreGameInjuries = 1;
         w.league.GamePlans[1].UseGameDayList = 1;
       },
       "Off"},
      {"game-day list without the club's option", [&] { s.PlayerRatings[slot].GameDayList[1] = 13; w.league.LeagueRules.PreGameInjuries = 1; }, ""},
      {"tired", [&] { w.play.Energy[1][slot] = 87.5; }, "m88%"},
      {"fresh enough", [&] { w.play.Energy[1][slot] = 99.5; }, ""},
      {"ejected though injured",
       [&] {
         w.game.GameInProgress = "Y";
         // Ejection wins over the injury, yet the emergency mark of a later case is added after
         // it.
         s.Players[slot].InjuryGames = 2;
         s.PlayerEjected[slot] = 1;
       },
       "Eject"},
      {"emergencies only", [&] { s.PlayerUsage[slot].OnlyPlayInEmergencies = 1; }, "E"},
      {"ejected, emergencies only",
       [&] {
         w.game.GameInProgress = "Y";
         s.PlayerEjected[slot] = 1;
         s.PlayerUsage[slot].OnlyPlayInEmergencies = 1;
       },
       "Eject E"},
      {"short in-game injury", [&] {
         w.game.GameInProgress = "Y";
         w.play.PlaysOut[1][slot] = 4;
         // The letter is set to show that it is left out of the "Temp" text, unlike the "Inj" and
         // "Out" texts.
         s.PlayerRatings[slot].InjuryReportLetter.Set("R");
       }, "Temp-4"},
      {"plays out without a code", [&] { w.play.PlaysOut[1][slot] = 2; }, "Inj-?"},
      {"late start", [&] { s.PlayerUsage[slot].FirstGame = 5; s.PlayerUsage[slot].LastGame = 16; }, "G5-16"},
      {"whole season", [&] { s.PlayerUsage[slot].LastGame = 16; }, ""},
      {"early end", [&] { s.PlayerUsage[slot].LastGame = 12; }, "G1-12"},
  };
  for (const Case& c : cases) {
    // Must run before the case's own changes, which it would otherwise wipe out.
    reset();
    c.Set();
    EXPECT_EQ(RosterStatusText(w, 1, slot), c.Status) << c.Name;
  }
}

}  // namespace
}  // namespace tf
