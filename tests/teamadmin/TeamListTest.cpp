// The team list: which slots it lists and in which columns, its labels' texts and colours, the
// record it shows (real life or replayed), the order of the teams in a division, its page
// layout, the tip, the per-slot commands and the menus' refusals.

#include "teamadmin/TeamList.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "fixtures/PointerTrace.h"
#include "game/loading/LoadLeague.h"
#include "teamadmin/TeamSlots.h"

namespace tf {
namespace {

using test::AdminLeague;

// The tests run on a league of four teams unless a derived fixture asks for another number. They
// change records in the files, let BuildTeamList lay the list out again and then look up a slot's
// label through LabelOf.
class TeamList : public ::testing::Test {
 protected:
  explicit TeamList(int teams = 4) : league(teams), form(*league) {
    league->program.BBsetup.TeamListTipEdition = kEditionYear;  // the tip shown already
    form.Form_Load();
  }
  // The label showing a slot; 0 when none does.
  int LabelOf(int slot) const {
    for (int i = 1; i <= TeamListForm::kLabels; ++i)
      if (form.LabelTeamSlot[i] == slot) return i;
    return 0;
  }
  // Real results belong to the miscellaneous record and replayed ones to the team record. Both are
  // read, changed and written back so that their other fields survive. Replayed figures that are
  // left out are written as 0, while a year of 0 keeps the stored one.
  void SetRecords(int slot, int realWins, int realLosses, int realTies, int wins = 0, int losses = 0, int ties = 0,
                  int year = 0) {
    TeamMiscRecord m = ReadTeamMiscRecord(*league, slot);
    m.RealWins = realWins;
    m.RealLosses = realLosses;
    m.RealTies = realTies;
    WriteTeamMiscRecord(*league, slot, m);
    TeamRecord h = ReadTeamRecord(*league, slot);
    h.Wins = wins;
    h.Losses = losses;
    h.Ties = ties;
    if (year != 0) h.SeasonYear = year;
    WriteTeamRecord(*league, slot, h);
  }
  AdminLeague league;
  TeamListForm form;
};

TEST_F(TeamList, ListsOpenSlotsAsWhiteBoxesAfterTheTeamsWhenAsked) {
  form.DisplayOpenSlotsCheck.Checked = true;
  form.BuildTeamList();
  // Page 1 shows divisions 1..9 (8, 8, 8, 8, 8, 8, 12, 12, 12 slots).
  EXPECT_EQ(form.LabelTeamSlot[1 + 8 * 6 + 36], 0);
  int shown = 0;
  for (int i = 1; i <= TeamListForm::kLabels; ++i) shown += form.TeamLabelShape[i].Visible;
  EXPECT_EQ(shown, 8 * 6 + 12 * 3);
  // Slot 5 is the first after the four teams and therefore open.
  const int open = LabelOf(5);
  ASSERT_GT(open, 0);
  EXPECT_EQ(form.TeamLabel[open].Caption, "---");
  EXPECT_EQ(form.TeamLabelShape[open].BackColor, kWhite);
  // In division 1 the four teams come before the four open slots.
  for (int slot = 1; slot <= 4; ++slot) EXPECT_LT(LabelOf(slot), open) << slot;

  form.DisplayOpenSlotsCheck.Checked = false;
  form.BuildTeamList();
  shown = 0;
  for (int i = 1; i <= TeamListForm::kLabels; ++i) shown += form.TeamLabelShape[i].Visible;
  EXPECT_EQ(shown, 4);
  EXPECT_TRUE(form.DivLabel[1].Visible);
  EXPECT_FALSE(form.DivLabel[2].Visible);  // no other division holds a team: no column
  EXPECT_EQ(form.ColumnDivision[1], 1);
}

TEST_F(TeamList, ShowsRealRecordsUntilAGameIsPlayedThenReplayedOnes) {
  SetRecords(1, 10, 6, 0);
  SetRecords(2, 10, 5, 1);
  SetRecords(3, 0, 0, 0);
  form.BuildTeamList();
  // Mode 1 stands for the real records and mode 2 for the replayed ones; the choice holds for the
  // whole league, not for a single team.
  EXPECT_EQ(league->scratch.StatLineMode, 1);
  const std::string city1 = league->league.CityNames[1];
  EXPECT_EQ(form.TeamLabel[LabelOf(1)].Caption, city1 + " 10-6");
  // The third figure appears only when there are ties, and a record of 0-0-0 leaves the bare city
  // name.
  EXPECT_EQ(form.TeamLabel[LabelOf(2)].Caption, league->league.CityNames[2] + " 10-5-1");
  EXPECT_EQ(form.TeamLabel[LabelOf(3)].Caption, league->league.CityNames[3]);

  // This one win switches the whole list: slot 4's own real 12-4 gives way to 1-0, and team 1 no
  // longer shows its 10-6.
  SetRecords(4, 12, 4, 0, 1, 0, 0);  // one replayed game
  form.BuildTeamList();
  EXPECT_EQ(league->scratch.StatLineMode, 2);
  EXPECT_EQ(form.TeamLabel[LabelOf(4)].Caption, league->league.CityNames[4] + " 1-0");
  EXPECT_EQ(form.TeamLabel[LabelOf(1)].Caption, city1);  // no replayed game yet
}

TEST_F(TeamList, RanksADivisionByWinningShareWithTiesCountedFromNineteenSeventyTwo) {
  // Team 2 goes 7-3-6 (.700 without its ties, .625 with half a win each), team 1 10-5-1
  // (.667, .656); winless teams 3 (0-3) and 4 (0-9) follow, fewer losses first.
  struct Case {
    int year;
    std::vector<int> order;
  };
  // Only the year differs between the passes. With ties as half wins the shares are (10 + 0.5) /
  // 16 for team 1 and (7 + 3) / 16 for team 2, which reverses the two.
  for (const Case& c : {Case{1971, {2, 1, 3, 4}}, Case{1972, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.year);
    SetRecords(1, 10, 5, 1, 0, 0, 0, c.year);
    SetRecords(2, 7, 3, 6, 0, 0, 0, c.year);
    SetRecords(4, 0, 9, 0, 0, 0, 0, c.year);
    SetRecords(3, 0, 3, 0, 0, 0, 0, c.year);
    form.BuildTeamList();
    std::vector<int> order;
    // Labels 1 to 4 run down the first division's column, so the slots behind them are the ranking
    // itself.
    for (int i = 1; i <= 4; ++i) order.push_back(form.LabelTeamSlot[i]);
    EXPECT_EQ(order, c.order);
  }
}

TEST_F(TeamList, RepairsDamagedColoursForTheDrawingOnly) {
  TeamMiscRecord m = ReadTeamMiscRecord(*league, 2);
  // 30000000 is above 16777215, the largest 24-bit colour, and the -5 below is under zero; black
  // is drawn in place of such values.
  m.HomeBackColor = 30000000;
  m.ThirdColor = -5;
  WriteTeamMiscRecord(*league, 2, m);
  form.BuildTeamList();
  const int label = LabelOf(2);
  EXPECT_EQ(form.TeamLabelShape[label].BackColor, 0);
  EXPECT_EQ(form.TeamLabel[label].ForeColor, kWhite);
  EXPECT_EQ(form.TeamLabelShape[label].ForeColor, kBlack);
  // The repair must not be written back: the file keeps the damaged value after the list is drawn.
  EXPECT_EQ(ReadTeamMiscRecord(*league, 2).HomeBackColor, 30000000);
}

class EightDivisions : public TeamList {
 protected:
  // 72 teams fill divisions 1 to 8 exactly, 6 * 8 + 2 * 12, and leave division 9 without a team,
  // so its column drops out.
  EightDivisions() : TeamList(72) {}
};

TEST_F(EightDivisions, PageOnePutsDivisionSevenBeforeFourWithAWiderGapBetweenTheHalves) {
  form.DisplayOpenSlotsCheck.Checked = false;
  form.BuildTeamList();
  // Read by column: column 4 holds division 7, and column 5, where the right half begins, holds
  // division 4.
  const std::vector<int> expected = {1, 2, 3, 7, 4, 5, 6, 8};
  for (int m = 1; m <= 8; ++m) EXPECT_EQ(form.ColumnDivision[m], expected[static_cast<std::size_t>(m - 1)]) << m;
  EXPECT_FALSE(form.DivLabel[9].Visible);
  const double w = form.DivLabel[1].Width;
  const double g = 0.05 * w;
  for (int m = 2; m <= 8; ++m) {
    const double gap = form.DivLabel[m].Left - form.DivLabel[m - 1].Right();
    // The gap before column 5 is 0.2 of a column's width, the others 0.05.
    EXPECT_NEAR(gap, m == 5 ? 4 * g : g, 1e-6) << m;
  }
  // The position comes from a width of 8 columns and 11 gaps. With g = 0.05 w that is 8.55 w, so
  // the first column starts 4.275 w left of the frame's middle.
  const double total = g * 9 + w * 8 + 2 * g;
  EXPECT_NEAR(form.DivLabel[1].Left, form.LeagueFrame.Left + form.LeagueFrame.Width / 2 - total / 2, 1e-6);
}

TEST_F(TeamList, TheTipIsShownOncePerEdition) {
  league->program.BBsetup.TeamListTipEdition = kEditionYear - 1;
  // The first activation shows the tip and must record the edition; otherwise the second would
  // show it again.
  form.Form_Activate();
  form.Form_Activate();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, kTeamListTipText);
  EXPECT_EQ(league.Prompter.Shown()[0].Title, "Did You Know?");
}

TEST_F(TeamList, PerSlotCommandsAnswerTheWrongKindOfSlot) {
  struct Case {
    // The commands take their slot from scratch.TeamNumber: here 2 is a team, 9 an open slot and 0
    // no slot at all. Import uses one text for both of its refusals and differs only in the title.
    const char* what;
    int slot;
    void (TeamListForm::*command)();
    std::string text, title;
  };
  const Case cases[] = {
      {"create on a team", 2, &TeamListForm::SingleCreate_Click, "You must highlight an open team slot!", "Kavrel! RA Zivareda"},
      {"import outside", 0, &TeamListForm::SingleImport_Click, "You must right-click an open team slot!", "Kavrel! RA Zivareda"},
      {"import on a team", 2, &TeamListForm::SingleImport_Click, "You must right-click an open team slot!",
       "You must right-click an open team slot!"},
      {"move an open slot", 9, &TeamListForm::SingleMove_Click, "You must highlight a team to move", "No team here!"},
      {"delete an open slot", 9, &TeamListForm::SingleDelete_Click, "You must right-click a team to delete!",
       "You must right-click a team to delete!"},
      {"open an open slot", 9, &TeamListForm::SingleOpen_Click, "You must highlight a team to work with!", "No team here!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The prompter keeps earlier messages, so each pass counts from here and expects exactly one
    // more.
    const std::size_t seen = league.Prompter.Shown().size();
    league->scratch.TeamNumber = c.slot;
    (form.*c.command)();
    ASSERT_EQ(league.Prompter.Shown().size(), seen + 1);
    EXPECT_EQ(league.Prompter.Shown().back().Text, c.text);
    EXPECT_EQ(league.Prompter.Shown().back().Title, c.title);
  }
  // The refused commands must leave the number of teams as it was.
  EXPECT_EQ(CountTeams(*league), 4);
}

TEST_F(TeamList, PerSlotCreateNamesTheTeamAfterTheCount) {
  form.BuildTeamList();
  league->scratch.TeamNumber = 12;
  form.SingleCreate_Click();
  // The number is the count of teams plus one, 4 + 1, and not the slot, 12.
  EXPECT_EQ(ReadCityName(*league, 12), "Team 5");
  EXPECT_EQ(league->scratch.TeamNumber, 0);
  // The test does not build the list again after the command, so the command itself must have done
  // so for slot 12 to have a label.
  EXPECT_GT(LabelOf(12), 0);
}

TEST_F(TeamList, PerSlotDeleteTakesATeamThatHasPlayedAfterTwoQuestions) {
  SetRecords(3, 10, 6, 0, 2, 1, 0);
  // The answers serve the questions in order: Yes then No for the first try, Yes then Yes for the
  // second.
  league.Prompter.Expect(MsgYes);
  league.Prompter.Expect(MsgNo);
  league->scratch.TeamNumber = 3;
  form.SingleDelete_Click();
  EXPECT_EQ(ReadCityName(*league, 3), league->league.CityNames[3]);  // the second No kept it
  // Copied before the delete, which takes away the name that the question texts are compared with.
  const std::string city = league->league.CityNames[3];
  league.Prompter.Expect(MsgYes);
  league.Prompter.Expect(MsgYes);
  league->scratch.TeamNumber = 3;
  form.SingleDelete_Click();
  const auto& shown = league.Prompter.Shown();
  EXPECT_EQ(shown[shown.size() - 2].Text, "Delete " + city + "?");
  EXPECT_EQ(shown.back().Text, "Please Confirm! Delete " + city + "?");
  EXPECT_EQ(ReadCityName(*league, 3), "");
  // The schedule is loaded again after the delete, and no game left in it may name slot 3 on
  // either side.
  LoadSchedule(*league);
  for (long g = 1; g <= league->league.SkedGameCount; ++g) {
    EXPECT_NE(league->league.Schedule[g].HomeTeam, 3);
    EXPECT_NE(league->league.Schedule[g].VisitorTeam, 3);
  }
}

// The player database's tables load under the hourglass; its window opens with the normal
// pointer.
TEST_F(TeamList, TheDatabaseLoadsUnderTheHourglassAndOpensWithTheNormalPointer) {
  // The trace and both handlers add to the same list, which turns pointer changes and calls into
  // one sequence to compare.
  test::PointerTrace trace(*league, form.BusyPointer);
  league->services.Windows.Register(ProcId::LoadDataForDatabaseReports,
                                    [&trace](World&, const std::string&) { trace.Events.push_back("tables loaded"); });
  league->services.Windows.Register(FormId::FBDATABASE, [&trace](World&) { trace.Events.push_back("database window"); });
  form.Menu_Click("Database");
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "tables loaded", "normal", "database window"}));
}

TEST_F(TeamList, MenusRefuseAFullOrAnEmptyLeague) {
  // The refusal must come before a window opens; each of these callbacks fails the test if it is
  // reached.
  form.ShowCreateTeams = [] { FAIL() << "opened"; };
  form.ShowImportTeams = [](int) { FAIL() << "opened"; };
  form.ShowMoveTeams = [](int) { FAIL() << "opened"; };
  form.ShowDeleteTeams = [] { FAIL() << "opened"; };
  // Only the names in memory change here, so the menus must judge a full or an empty league by
  // CityNames.
  for (int slot = 1; slot <= kMaxTeams; ++slot) league->league.CityNames[slot] = "City " + std::to_string(slot);
  for (const char* item : {"CreateNewTeams", "ImportTeams"}) {
    form.Menu_Click(item);
    EXPECT_EQ(league.Prompter.Shown().back().Text, kLeagueFullText);
  }
  for (int slot = 1; slot <= kMaxTeams; ++slot) league->league.CityNames[slot] = "";
  for (const char* item : {"MoveTeams", "DeleteTeams", "ModifyTeamInformation", "ModifyTeamGraphics"}) {
    form.Menu_Click(item);
    EXPECT_EQ(league.Prompter.Shown().back().Text, kNoTeamsText) << item;
    EXPECT_EQ(league.Prompter.Shown().back().Title, kNoTeamsText) << item;
  }
}

TEST_F(TeamList, ScheduleAsksFirstWhenAGameHasBeenPlayed) {
  LoadSchedule(*league);
  // A single game marked "P" is enough to bring the question. It is saved so that a command that
  // reads the schedule file finds it too.
  league->league.Schedule[1].Status = "P";
  SaveSchedule(*league);
  league->services.Windows.Register(FormId::SCHEDULEMENU, [](World&) { FAIL() << "the schedule opened"; });
  league.Prompter.Expect(MsgNo);
  form.ScheduleCommand_Click();
  ASSERT_FALSE(league.Prompter.Shown().empty());
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Warning: Games have already been played! Continue?");
}

TEST_F(TeamList, AFolderThatIsGoneIsToldAndTheLeagueStays) {
  const std::string gone = league->program.LeagueFolder + "Gone/";
  league->program.RecentLeagues[2] = gone;
  form.BuildTeamList();
  const std::string league0 = league->program.LeagueFolder;
  ASSERT_GE(form.RecentList.Items.size(), 2u);
  form.RecentList.ListIndex = 1;
  form.RecentList_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, gone + " is not available!");
  // The folder has to be checked before the league is switched, or the program would be left
  // pointing at a place that does not exist.
  EXPECT_EQ(league->program.LeagueFolder, league0);
}

}  // namespace
}  // namespace tf
