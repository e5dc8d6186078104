// The starting quarterbacks window: who is offered, in which order and with which line, what
// each game's list shows of the chart, what a choice and "Clear" store, and that the chart
// survives the roster window's save of the team.

#include "lineupwindows/StartingQuarterbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineupWindowsWorld.h"

namespace tf {
namespace {

using test::WindowSide;

std::string Line(const std::string& fullName, const std::string& attempts, const std::string& games) {
  std::string name = fullName;
  name.resize(20, ' ');
  return name + " Att " + attempts + " G " + games;
}

struct CandidateCase {
  const char* name;
  std::vector<int> expected;  // slots in list order
};

// Slots: 1 RB with 3 attempts, 2 RB with 5, 3 QB-RB with none, 4 QB 599, 5 QB 700, 6 QB 650,
// 7 WR with 4, 8 a QB of another club, 9 a QB with 5 attempts after the RB with 5.
class StartingQuarterbacksCandidates : public ::testing::Test {
 protected:
  StartingQuarterbacksCandidates() {
    s.AddNamed(1, "RB", "Runner", "Al", 3);
    s.AddNamed(2, "RB", "Tosser", "Bo", 5);
    s.AddNamed(3, "QB-RB", "Option", "Cy", 0, 7);
    s.AddNamed(4, "QB", "Backup", "Di", 599);
    s.AddNamed(5, "QB", "Starter", "Ed", 700);
    s.AddNamed(6, "QB", "Veteran", "Fa", 650);
    s.AddNamed(7, "WR", "Catcher", "Gu", 4);
    s.AddNamed(8, "QB", "Visitor", "Ha", 300);
    s.player(8).PlayerTeam = test::kClub + 1;
    s.AddNamed(9, "QB", "Third", "Io", 5);
  }
  WindowSide s;
};

TEST_F(StartingQuarterbacksCandidates, AreQuarterbacksAndPassersByAttemptsWithTheirLines) {
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  form.Form_Activate();
  // 700 and 650 form the 600-and-more band in roster order; the RB with 5 attempts comes
  // before the QB with 5 (roster order); the QB-RB with none is listed last.
  EXPECT_EQ(form.Candidates, (std::vector<int>{5, 6, 4, 2, 9, 3}));
  const ListControl& list = form.QuarterBackList[7];
  ASSERT_EQ(list.Items.size(), 7u);
  EXPECT_EQ(list.Items[0], std::string(99, '-'));
  EXPECT_EQ(list.Items[1], Line("Starter,Ed", "700", "16"));
  EXPECT_EQ(list.Items[6], Line("Option,Cy", "  0", " 7"));
}

struct SelectionCase {
  const char* name;
  int chartEntry;
  int expectedIndex;
  int entryAfter;
};

class StartingQuarterbacksSelection : public StartingQuarterbacksCandidates,
                                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(StartingQuarterbacksSelection, ShowsTheChartEntryOfEachGame) {
  const SelectionCase& c = GetParam();
  s.plan().StartingQbChart[3] = c.chartEntry;
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.QuarterBackList[3].ListIndex, c.expectedIndex);
  EXPECT_EQ(s.plan().StartingQbChart[3], c.entryAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartingQuarterbacksSelection,
    ::testing::Values(SelectionCase{"ChartedStarter", 6, 2, 6}, SelectionCase{"NoneIsTheDashLine", 0, 0, 0},
                      // A slot above 100 is no player: the dash line, which stores 0.
                      SelectionCase{"AboveTheRoster", 101, 0, 0},
                      // A chart player who is no longer offered leaves the list unselected and
                      // the entry as it was.
                      SelectionCase{"NoLongerAPasser", 7, -1, 7}, SelectionCase{"OtherClub", 8, -1, 8}),
    test::CaseName());

TEST_F(StartingQuarterbacksCandidates, ChoosingALineStoresItsPlayerAndTheDashLineNone) {
  s.plan().StartingQbChart[12] = 5;
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  form.Form_Activate();
  form.QuarterBackList[12].ListIndex = 3;  // Backup,Di
  form.QuarterBackList_Click(12);
  EXPECT_EQ(s.plan().StartingQbChart[12], 4);
  form.QuarterBackList[12].ListIndex = 0;
  form.QuarterBackList_Click(12);
  EXPECT_EQ(s.plan().StartingQbChart[12], 0);
  form.UseStartingQuarterbackChecked = true;
  form.UseStartingQuarterbackCheck_Click();
  EXPECT_EQ(s.plan().StartingQbsSet, 1);
}

struct ClearCase {
  const char* name;
  int answer;
  int entryAfter;
  int indexAfter;
};

class StartingQuarterbacksClear : public StartingQuarterbacksCandidates, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(StartingQuarterbacksClear, AsksAndOnYesEmptiesEveryGame) {
  const ClearCase& c = GetParam();
  for (int n = 1; n <= kChartGames; ++n) s.plan().StartingQbChart[n] = n % 2 == 0 ? 5 : 6;
  s.plan().StartingQbsSet = 1;
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  form.Form_Activate();
  s.prompter.Expect(c.answer);
  form.ClearCommand_Click();
  ASSERT_EQ(s.prompter.Shown().size(), 1u);
  EXPECT_EQ(s.prompter.Shown()[0].Text, "Clear Starting Quarterback List?");
  EXPECT_EQ(s.prompter.Shown()[0].Title, "Clear Starting Quarterback List?");
  EXPECT_EQ(s.plan().StartingQbChart[20], c.entryAfter);
  EXPECT_EQ(form.QuarterBackList[20].ListIndex, c.indexAfter);
  EXPECT_EQ(s.plan().StartingQbsSet, 1);  // the use switch is left alone
}

INSTANTIATE_TEST_SUITE_P(Table, StartingQuarterbacksClear,
                         ::testing::Values(ClearCase{"Yes", MsgYes, 0, 0}, ClearCase{"No", MsgNo, 5, 1}),
                         test::CaseName());

struct WarningCase {
  int multiGame;
  int exemptQbs;
  bool visibleBefore;
  bool visibleAfter;
};

class StartingQuarterbacksWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(StartingQuarterbacksWarning, ShowsTheMultiGameInjuryWarningAsTheRulesSay) {
  const WarningCase& c = GetParam();
  WindowSide s;
  s->league.LeagueRules.MultiGameInjuries = c.multiGame;
  s->league.LeagueRules.ExemptQbsFromMultiGameInjuries = c.exemptQbs;
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  form.MultiGameInjuryWaringLabel.Visible = c.visibleBefore;
  form.Form_Activate();
  EXPECT_EQ(form.MultiGameInjuryWaringLabel.Visible, c.visibleAfter);
}

// Injuries on with quarterbacks exempt, or any other rules value, leave the label as it was.
INSTANTIATE_TEST_SUITE_P(Table, StartingQuarterbacksWarning,
                         ::testing::Values(WarningCase{1, 0, false, true}, WarningCase{1, 1, false, false},
                                           WarningCase{1, 1, true, true}, WarningCase{0, 0, true, false},
                                           WarningCase{2, 0, true, true}));

TEST(StartingQuarterbacksLayout, StacksTwoColumnsOfTenGames) {
  WindowSide s;
  s->league.LeagueRules.MultiGameInjuries = 0;
  StartingQuarterbacksForm form(*s);
  form.Form_Load();
  // 1920 x 1080 pixels: 28800 twips x min(0.95, 0.8 x (10800 / 7800) / (16 / 9)).
  const double width = 28800 * 0.8 * (10800.0 / 7800.0) / (1920.0 / 1080.0);
  EXPECT_DOUBLE_EQ(form.Width, width);
  EXPECT_DOUBLE_EQ(form.GameLabel[11].Left, width / 2);
  EXPECT_DOUBLE_EQ(form.GameLabel[11].Top, form.GameLabel[1].Top);
  const double h = form.Height / StartingQuarterbacksForm::kDesignHeight;
  EXPECT_NEAR(form.GameLabel[2].Top, form.GameLabel[1].Bottom() + 100 * h, 1e-9);
  EXPECT_DOUBLE_EQ(form.QuarterBackList[15].Left, form.GameLabel[15].Right());
  EXPECT_EQ(form.GameLabel[1].Caption, "Game 1 ");
  EXPECT_EQ(form.GameLabel[20].Caption, "Game 20 ");
}

TEST(StartingQuarterbacksSaved, ChartAndSwitchAreReadBackAfterTheTeamIsSaved) {
  test::LoadedLeagueTeam team;
  StartingQuarterbacksForm form(*team);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_GE(form.Candidates.size(), 2u);
  const int second = form.Candidates[1];
  form.SelectLine(4, 2);
  form.SetUseCheck(true);
  team.SaveAndReload();
  std::unique_ptr<World> fresh = team.LoadAfresh();
  const GamePlanRecord& plan = fresh->league.GamePlans[1];
  EXPECT_EQ(plan.StartingQbChart[4], second);
  EXPECT_EQ(plan.StartingQbChart[5], 0);
  EXPECT_EQ(plan.StartingQbsSet, 1);
}

}  // namespace
}  // namespace tf
