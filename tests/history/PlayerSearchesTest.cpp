// The encyclopedia window's player searches over the fixture encyclopedia: the single-season
// search with each filter box, the report columns and formats, the optional columns, the sort
// and count; the career search over the career index; the limit of 10,000 rows; and the
// window's dispatch around them (the heading sort, the drill-down, Combo Search, the deletion
// of found records).

#include <gtest/gtest.h>

#include "fixtures/PointerTrace.h"
#include "history/EncyclopediaFormWorld.h"

namespace tf {
namespace {

using test::BothLines;
using test::EncyclopediaWindow;
using test::SeasonBlock;

using GridRows = std::vector<std::vector<std::string>>;

// A season needs rushes to be listed: record 4, Jones's kicking season of 1990, is missing. The
// rows are ordered by yards, 500, 400, 300 and 90, and not by year or by place in the file.
TEST(SeasonSearch, RushingListsEverySeasonWithRushesByYards) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  EXPECT_EQ(e.Headings(), (std::vector<std::string>{"", "", "Rushing", "", "    Att", "  Yds", "  Avg", " Lg", " TD"}));
  // Rows start at column 1, as column 0 holds the running number. Names are padded to 20
  // characters and teams carry a leading blank. The averages are rounded to one decimal: 500 / 120
  // = 4.17 gives 4.2, and 300 / 80 = 3.75 gives 3.8.
  const GridRows expected = {{"1991", "Smith,John          ", " DAL", "120", "500", "4.2", "0", "0"},
                         {"1990", "Smith,John          ", " DAL", "100", "400", "4.0", "0", "0"},
                         {"1991", "smith,john          ", " NYG", "80", "300", "3.8", "0", "0"},
                         {"1992", "Jones,Bob           ", " NYG", "30", "90", "3.0", "0", "0"}};
  EXPECT_EQ(e.Rows(), expected);
  EXPECT_EQ(e.Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(e->MatchesLabel.Caption, "  4 Records Found.  ");
  // Record numbers in file order, not grid order: the top row is record 2, but the list starts
  // with 1. An entry of this list therefore does not belong to the grid row at the same position.
  EXPECT_EQ(e->FoundRecordList, (std::vector<long>{1, 2, 3, 5}));
  EXPECT_TRUE(e->ViewPrintCommand.Enabled);
}

struct FilterCase {
  const char* Name;
  // Pointers to members, so that a case can name boxes of a form that does not exist yet; the loop
  // applies them to the window it opens for that case.
  std::vector<std::pair<Control EncyclopediaForm::*, const char*>> Boxes;
  std::vector<std::string> Found;  // the names, in the grid's order
};

// All cases search the same four rushing seasons, which makes the expected names the whole effect
// of the boxes. An empty list means that the filter turned every season away.
TEST(SeasonSearch, EachFilterBoxNarrowsTheSeasons) {
  using F = EncyclopediaForm;
  // Minimums include their own value: 100 rushes keeps Smith's season of exactly 100, while 301
  // yards drops the one of 300. A first year without a last year is open at the top, so the entry
  // for 1991 also lets in Jones's 1992.
  const FilterCase cases[] = {
      {"NameBeginsNameOrShortNameAnyCase", {{&F::NAMEText, "smi"}}, {"Smith,John", "Smith,John", "smith,john"}},
      {"NameTrimmed", {{&F::NAMEText, "  JONES "}}, {"Jones,Bob"}},
      {"OffensePositionWholeCode", {{&F::POText, "rb"}}, {"Smith,John", "Smith,John", "smith,john", "Jones,Bob"}},
      {"APartOfACodeMatchesNothing", {{&F::POText, "R"}}, {}},
      {"FirstAndLastYear", {{&F::FIRSTYEARText, "1991"}, {&F::LASTYEARText, "1991"}}, {"Smith,John", "smith,john"}},
      {"TheSeasonListsEntryGivesItsYear", {{&F::FIRSTYEARText, "1991 (2 Players, 2 Teams)"}}, {"Smith,John", "smith,john", "Jones,Bob"}},
      {"RushAttemptsMinimum", {{&F::RNATTEXT, "100"}}, {"Smith,John", "Smith,John"}},
      {"RushYardsMinimum", {{&F::RNYDText, "301"}}, {"Smith,John", "Smith,John"}},
      {"PointsMinimumCountsSafetiesAndTwoPointers", {{&F::PointsText, "1"}}, {}},
      {"ADefensiveRatingNeedsAnotherBoxToCount", {{&F::DEFText, "99"}}, {"Smith,John", "Smith,John", "smith,john", "Jones,Bob"}},
      {"WithAnotherBoxTheRatingNarrows", {{&F::DEFText, "99"}, {&F::POText, "RB"}}, {}},
  };
  for (const FilterCase& c : cases) {
    EncyclopediaWindow e;
    e.Report("Rushing");
    // Clearing comes before filling, so that only the boxes of the case at hand are set when the
    // search runs.
    e->ClearFilter();
    // The inner parentheses are needed: the dot before Caption binds tighter than the member
    // pointer operator and would otherwise be applied to the pointer itself.
    for (const auto& [box, text] : c.Boxes) ((*e).*box).Caption = text;
    e->SEARCHVIEWCommand_Click();
    EXPECT_EQ(e.Names(), c.Found) << c.Name;
  }
}

// The team boxes work as alternatives: a season passes if its team is in one of them. NYG alone
// gives two seasons, and adding DAL gives 2 + 2 = 4 instead of none. Case and outer blanks do not
// matter, nor does it matter which box is used.
TEST(SeasonSearch, TeamBoxesAdmitTheirAbbreviations) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  e->ABBREVText[3].Caption = "nyg";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Names(), (std::vector<std::string>{"smith,john", "Jones,Bob"}));
  e->ABBREVText[1].Caption = " DAL ";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Rows().size(), 4u);
}

// Each case checks the top row of one report, rates included. Brown's 12 of 20 for 150 yards gives
// 60.0 percent, 7.5 yards an attempt and 12.5 a completion. His rating is (1.5 + 1.125 + 1 +
// 1.125) / 6 x 100 = 79.2.
TEST(SeasonSearch, ReportColumnsAndTheirFormats) {
  struct Case {
    const char* Report;
    std::vector<std::string> Row;  // the first row from column 1
  };
  const Case cases[] = {
      {"Passing", {"1992", "Brown,Al            ", " NYG", "20", "12", "60.0", "150", "7.5", "12.5", "1", "5.0", "1", "5.0", "0", "79.2"}},
      {"Kicking",
       {"1990", "Jones,Bob           ", " DAL", "90", "25", "20", "80.0", "30", "30", "100.0", "52", "0", "0", "0.0", "0", "0", "0.0"}},
      {"Defensive Statistics", {"1992", "Green,Cy            ", " DAL", "60", "5", "0", "0", "0", "0", "0", "0", "0"}},
      {"Interceptions", {"1992", "Green,Cy            ", " DAL", "2", "0", "0.0", "0", "0"}},
      // The overall rating is worked out from the three ratings: 0.85 x 7 + 5, shown "10+".
      {"Defensive Rating", {"1992", "Green,Cy            ", " DAL", "10+", "7", "5", "6"}},
      {"Rushing & Receiving",
       {"1991", "Smith,John          ", " DAL", "120", "500", "4.2", "0", "0", "0", "0", "0", "0.0", "0", "0", "500"}},
  };
  for (const Case& c : cases) {
    EncyclopediaWindow e;
    e.Report(c.Report);
    // Stops the test if no season was found, since row 1 is read next and would not be there.
    ASSERT_GE(e->Grid.Rows(), 2) << c.Report;
    EXPECT_EQ(e.Row(1), c.Row) << c.Report;
  }
}

// Each of the four parts of the passer rating is capped at 2.375. This line reaches the cap in all
// of them, so it gives 4 x 2.375 / 6 x 100 = 158.3; without the caps the figure would be far
// higher.
TEST(SeasonSearch, PasserRatingAndNetPuntingOfThePartsExamples) {
  EncyclopediaWindow e(false);
  PlayerSeasonBlock perfect = SeasonBlock("Perfect,Day", "Perfect", "DAL", 1990, 25, "QB");
  BothLines(perfect, [](StatLine& l) {
    l.PassAttempts = 10;
    l.Completions = 10;
    l.PassingYards = 200;
    l.PassingTouchdowns = 3;
  });
  PlayerSeasonBlock punter = SeasonBlock("Long,Leg", "Long", "DAL", 1990, 25, "", "", "P");
  BothLines(punter, [](StatLine& l) {
    // Gross average: 1800 / 40 = 45.0. Net punting takes off the 300 return yards and 20 yards for
    // each of the 5 touchbacks: (1800 - 300 - 100) / 40 = 35.0.
    l.Punts = 40;
    l.PuntYardage = 1800;
    l.PuntReturnYardsAllowed = 300;
    l.PuntTouchbacks = 5;
  });
  e.World.Write({perfect, punter});
  e.Report("Passing");
  EXPECT_EQ(e->Grid.TextMatrix(1, 15), "158.3");
  e.Report("Punting");
  EXPECT_EQ(e->Grid.TextMatrix(1, 7), "45.0");
  EXPECT_EQ(e->Grid.TextMatrix(1, 13), "35.0");
}

// Position and age go in before the statistics and push them two columns to the right, while
// fumbles and durability go at the end. Code that uses a fixed column number for a statistic would
// read the wrong one here: the yards move from column 5 to 7.
TEST(SeasonSearch, PositionAgeFumblesAndDurabilityColumns) {
  EncyclopediaWindow e;
  // The boxes are ticked before the report is chosen, as the columns are laid out for that report.
  e->PositionCheck.Checked = e->AgeCheck.Checked = e->FumbleCheck.Checked = e->DurabilityCheck.Checked = true;
  e.Report("Rushing");
  EXPECT_EQ(e.Headings(), (std::vector<std::string>{"", "", "Rushing", "", "Pos", "Age", "    Att", "  Yds", "  Avg", " Lg",
                                                    " TD", "   F", " Dur"}));
  EXPECT_EQ(e->PositionColumn, 4);
  EXPECT_EQ(e->AgeColumn, 5);
  // Still sorted by the yards; no durability in the fixture (0 leaves the cell empty).
  EXPECT_EQ(e.Row(1), (std::vector<std::string>{"1991", "Smith,John          ", " DAL", "RB", "26", "120", "500", "4.2", "0", "0", "0", ""}));
  // No such columns in a career search.
  e.Report("Rushing", true);
  EXPECT_EQ(e.Headings(), (std::vector<std::string>{"", "", "Rushing", "", "    Att", "  Yds", "  Avg", " Lg", " TD", "   F"}));
  // Scoring has no fumbles column.
  e.Report("Scoring", true);
  EXPECT_EQ(e.Headings().back(), " Sfty");
}

TEST(SeasonSearch, RealOrReplayLineAndNegativeYardsAgainstABlankOrZeroBox) {
  EncyclopediaWindow e(false);
  PlayerSeasonBlock loser = SeasonBlock("Lost,Ground", "Lost", "DAL", 1990, 25, "RB");
  // The two lines differ on purpose: 5 rushes for -4 yards in one, 9 for 20 in the other. The row
  // shown then tells which line was read.
  loser.Real.RushAttempts = 5;
  loser.Real.RushYards = -4;
  loser.Replay.RushAttempts = 9;
  loser.Replay.RushYards = 20;
  e.World.Write({loser});
  e.Report("Rushing");
  EXPECT_EQ(e.Row(1, 4), (std::vector<std::string>{"9", "20", "2.2", "0", "0"}));
  // Entry 0 switches from the replay line, which the window starts with, to the real-life line.
  e->Zlist_Click(0);
  e->POText.Caption = "RB";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Row(1, 4), (std::vector<std::string>{"5", "-4", "-0.8", "0", "0"}));
  // A blank box sets no minimum, so -4 yards passed above. A typed 0 is a minimum of 0 and turns
  // the season away; an empty box must not be read as zero.
  e->RNYDText.Caption = "0";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e->Grid.Rows(), 1);
  EXPECT_EQ(e->MatchesLabel.Caption, "  No Records Found.  ");
}

// The Smith career joins records 1 to 3 although the third is spelled in small letters: 100 + 120
// + 80 = 300 rushes and 400 + 500 + 300 = 1200 yards, shown under the first spelling.
TEST(CareerSearch, SumsTheSeasonsOfACareerWithAndWithoutATeam) {
  EncyclopediaWindow e;
  e.Report("Rushing", true);
  // Career totals: the three Smith seasons, 300 attempts, 1200 yards, 4.0 a carry.
  EXPECT_EQ(e.Rows(), (GridRows{{"", "Smith,John          ", "   ", "300", "1200", "4.0", "0", "0"},
                            {"", "Jones,Bob           ", "   ", "30", "90", "3.0", "0", "0"}}));
  // Year and team mean nothing in a total over several seasons, so both columns are kept in the
  // grid but given no width. The other columns keep their numbers that way.
  EXPECT_EQ(e->Grid.ColWidth(1), 0);
  EXPECT_EQ(e->Grid.ColWidth(3), 0);
  EXPECT_EQ(e->Careers.CareerKind, kCareerTotals);
  // A team typed: the careers by team, that team's only.
  e->ABBREVText[2].Caption = "DAL";
  e->SEARCHVIEWCommand_Click();
  // Only the two DAL seasons are summed: 220 rushes for 900 yards, 4.09 a carry, shown as 4.1.
  // Jones has no rushes for DAL and drops out.
  EXPECT_EQ(e.Rows(), (GridRows{{"", "Smith,John          ", "DAL", "220", "900", "4.1", "0", "0"}}));
  EXPECT_EQ(e->Careers.CareerKind, kCareerByTeam);
  EXPECT_NE(e->Grid.ColWidth(3), 0);
}

// Each season's 4000 yards fits a signed 16-bit number, but the sum does not: nine seasons make
// 36000, above 32767. The total has to be kept and shown in something wider; the average is 36000
// / 3600 = 10.0.
TEST(CareerSearch, YardsAbove32767AreShownInFull) {
  EncyclopediaWindow e(false);
  std::vector<PlayerSeasonBlock> seasons;
  for (int year = 1980; year < 1989; ++year) {
    PlayerSeasonBlock b = SeasonBlock("Iron,Man", "Iron", "DAL", year, 22 + year - 1980, "RB");
    BothLines(b, [](StatLine& l) {
      l.RushAttempts = 400;
      l.RushYards = 4000;
    });
    seasons.push_back(b);
  }
  e.World.Write(seasons);
  e.Report("Rushing", true);
  EXPECT_EQ(e.Row(1, 4), (std::vector<std::string>{"3600", "36000", "10.0", "0", "0"}));
}

TEST(CareerSearch, RatingReportsHaveNoCareerForm) {
  EncyclopediaWindow e;
  e.Report("Defensive Rating", true);
  EXPECT_EQ(e->Grid.Rows(), 1);
  EXPECT_TRUE(e.Rows().empty());
}

// The limit is checked on both sides: 10,000 rows are shown in full, one more shows none. A
// refused search leaves neither rows nor found records, so nothing is left for a later command to
// work on by mistake.
TEST(PlayerSearches, TenThousandRowsAreListedAndOneMoreIsRefused) {
  for (const int count : {10000, 10001}) {
    EncyclopediaWindow e(false);
    PlayerSeasonBlock b = SeasonBlock("Many,Carries", "Many", "DAL", 1990, 25, "RB");
    BothLines(b, [](StatLine& l) { l.RushAttempts = 1; });
    e.World.Write(std::vector<PlayerSeasonBlock>(static_cast<std::size_t>(count), b));
    e.Report("Rushing");
    if (count == 10000) {
      // One more than the number of seasons, because the heading row counts too.
      EXPECT_EQ(e->Grid.Rows(), 10001);
      EXPECT_EQ(e->MatchesLabel.Caption, "  10000 Records Found.  ");
      EXPECT_TRUE(e.World.Prompter.Shown().empty());
    } else {
      EXPECT_EQ(e->Grid.Rows(), 1);
      EXPECT_TRUE(e->FoundRecordList.empty());
      ASSERT_FALSE(e.World.Prompter.Shown().empty());
      EXPECT_EQ(e.World.Prompter.Shown().back().Text, "Over 10,000 Records Found!\r\rPlease Refine Your Search.");
      EXPECT_EQ(e.World.Prompter.Shown().back().Title, "Over 10,000 Records Found!");
      // The refusal is read with the normal pointer, the search's hourglass put away first.
      test::PointerTrace trace(*e.World, e->Hourglass);
      // The same search is run a second time, only to record the order of pointer and box.
      e->SEARCHVIEWCommand_Click();
      EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal",
                                                        "box: Over 10,000 Records Found!\r\rPlease Refine Your Search."}));
    }
  }
}

// The year column starts ascending and the attempts column descending; a second click on the same
// heading turns the order round. The running numbers in column 0 are not sorted along but stay 1
// to 4 from the top.
TEST(EncyclopediaWindow, HeadingClicksSortAndRenumber) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  // Column 1 (the year) ascending first, then descending.
  e->Grid_Click(0, 1);
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1990", "1991", "1991", "1992"}));
  e->Grid_Click(0, 1);
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1992", "1991", "1991", "1990"}));
  // Another column: descending, then ascending.
  e->Grid_Click(0, 4);
  // Sorted as numbers: compared as text, "80" would come before "120" in a descending list.
  EXPECT_EQ(e.Column(4), (std::vector<std::string>{"120", "100", "80", "30"}));
  e->Grid_Click(0, 4);
  EXPECT_EQ(e.Column(4), (std::vector<std::string>{"30", "80", "100", "120"}));
  EXPECT_EQ(e.Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
  // A click on a row further down sorts nothing.
  e->Grid_Click(3, 5);
  EXPECT_EQ(e.Column(4), (std::vector<std::string>{"30", "80", "100", "120"}));
}

TEST(EncyclopediaWindow, ADoubleClickListsEverySeasonOfThatPlayer) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  // Jones has 30 rushes, so this minimum would hide him. He is found only because the double click
  // clears the filter before it searches.
  e->RNATTEXT.Caption = "50";
  e->Grid_DblClick(4, 2);  // Jones,Bob: the filter is cleared, the name put in its box
  // The name comes from the cell with its padding, which the search trims off again.
  EXPECT_EQ(e->NAMEText.Caption, "Jones,Bob           ");
  EXPECT_TRUE(e->RNATTEXT.Caption.empty());
  EXPECT_EQ(e.Names(), std::vector<std::string>{"Jones,Bob"});
  // Not on the year column, not in a career search.
  e->Grid_DblClick(1, 1);
  EXPECT_EQ(e.Names(), std::vector<std::string>{"Jones,Bob"});
}

// With the box ticked, a search adds to the rows already there: Jones's one season plus Smith's
// three make four. Rows already listed are passed over, so repeating a search is harmless.
TEST(EncyclopediaWindow, ComboSearchAppendsOnlyNewRows) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  e->NAMEText.Caption = "Jones";
  e->SEARCHVIEWCommand_Click();
  e->ComboSearchCheck.Checked = true;
  e->NAMEText.Caption = "Smith";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Rows().size(), 4u);
  e->SEARCHVIEWCommand_Click();  // the same search again adds nothing
  EXPECT_EQ(e.Rows().size(), 4u);
  // Choosing another report unticks it.
  e->ReportList_Click(1);
  EXPECT_FALSE(e->ComboSearchCheck.Checked);
}

// The deletion works on the records of the last search. "Smith" matches records 1 to 3 in either
// spelling, hence the 3 in the question.
TEST(EncyclopediaWindow, DeleteFoundRecordsBlanksTheSeasonsOfASingleSeasonSearch) {
  EncyclopediaWindow e;
  e.Report("Rushing");
  e->NAMEText.Caption = "Smith";
  e->SEARCHVIEWCommand_Click();
  e.World.Prompter.Expect(MsgYes);
  e->DeleteFoundRecordsMenu_Click();
  EXPECT_EQ(e.World.Prompter.Shown().back().Text, "Delete 3 Record(s)?");
  EXPECT_EQ(e.World.Prompter.Shown().back().Title, "Delete Found Record(s)");
  EXPECT_EQ(e->Grid.Rows(), 1);
  const PlayerSeasonFile file(*e.World);
  for (long k : {1L, 2L, 3L}) {
    const PlayerSeasonBlock b = file.Read(k);
    EXPECT_TRUE(b.Player.FullName.IsBlank()) << k;
    EXPECT_EQ(b.Player.PlayerTeam, 0) << k;
    EXPECT_EQ(b.Real.SeasonYearCode, 0) << k;
    // The rushes of the three records, 100, 120 and 80, outlive the deletion: name, team and year
    // are cleared, the statistics are not.
    EXPECT_EQ(b.Real.RushAttempts, k == 1 ? 100 : k == 2 ? 120 : 80) << k;  // the rest stays
  }
  EXPECT_EQ(file.Read(4).Player.FullName.Get(), "Jones,Bob");
  // The name box still holds "Smith", which would keep Jones out of the next search.
  e->ClearFilter();
  e.Report("Rushing");
  EXPECT_EQ(e.Names(), std::vector<std::string>{"Jones,Bob"});
  // After a career search, and on an empty grid, nothing is deleted.
  e.Report("Rushing", true);
  // No answer is queued here or for the empty grid below, as neither case gets as far as the
  // question.
  e->DeleteFoundRecordsMenu_Click();
  e.Report("Passing");
  e->NAMEText.Caption = "Nobody";
  e->SEARCHVIEWCommand_Click();
  e->DeleteFoundRecordsMenu_Click();
  EXPECT_EQ(e.World.Prompter.Shown().back().Text, "No Records Found!");
  EXPECT_EQ(e.World.Prompter.Shown().back().Title, "Invalid Choice!");
}

TEST(EncyclopediaWindow, OpensOnRushingHeadingsAndAStoredChoiceOfEncyclopedia) {
  EncyclopediaWindow e;
  EXPECT_EQ(e->Caption, "Kavrel! RA Zivareda Encyclopedia");
  EXPECT_EQ(e->ReportKindText, "RUSHING");
  EXPECT_EQ(e.Headings()[4], "    Att");
  EXPECT_EQ(e->SeasonsIncludedList.Text, "Seasons: 3");
  EXPECT_EQ(e->EncyclopediaList.Items.size(), 10u);
  // Another encyclopedia: empty; the setup remembers it.
  e->EncyclopediaList_Click(1);
  // The list counts from 0 and the setup from 1, so entry 1 is stored as encyclopedia 2.
  EXPECT_EQ(e.World->program.BBsetup.CurrentEncyclopedia, 2);
  EXPECT_EQ(e->SeasonsIncludedList.Items, std::vector<std::string>{"None"});
  e->OpeningCheck_Click(true);
  EXPECT_EQ(e.World->program.BBsetup.OpeningScreen, 6);
  e->OpeningCheck_Click(false);
  EXPECT_EQ(e.World->program.BBsetup.OpeningScreen, 0);
}

}  // namespace
}  // namespace tf
