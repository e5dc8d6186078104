// The team list's team windows: creating teams by division, the move window's rows and drag,
// importing teams from another folder (capacity, the target slot, the players of other teams,
// a browsed folder left untouched) and deleting the teams that have not played.

#include "teamadmin/TeamSlotWindows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdminWorld.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/PointerTrace.h"
#include "teamadmin/TeamSlots.h"

namespace tf {
namespace {

using test::AdminLeague;

// The league has one team, in slot 1, so divisions 4 and 7 start empty. Slots do not run in
// division order: the lowest free slot of division 4 is 9 and that of division 7 is 49.
TEST(CreateTeamsWindow, FillsTheLowestFreeSlotsOfEachDivisionAndNamesAcrossThePress) {
  AdminLeague league(1);
  World& w = *league;
  CreateTeamsForm form(w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.CurrentTeamsListLabel[4].Caption, "None");
  // "None" plus the counts 1 to 8, because all eight slots of the division are free.
  ASSERT_EQ(form.CreateTeamList[4].Items.size(), 9u);
  EXPECT_EQ(form.CreateTeamList[4].Items[1], "1 Team");
  EXPECT_EQ(form.CreateTeamList[4].Items[3], "3 Teams");
  // A row's index equals the number of teams it asks for, so rows 3 and 1 ask for 3 + 1 = 4 teams.
  form.CreateTeamList[4].ListIndex = 3;
  form.CreateTeamList[7].ListIndex = 1;
  form.CreateCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Teams Created: 4");
  EXPECT_EQ(ReadCityName(w, 9), "NewTeam1");
  EXPECT_EQ(ReadCityName(w, 10), "NewTeam2");
  EXPECT_EQ(ReadCityName(w, 11), "NewTeam3");
  // The number in the name runs on from one division to the next within a press: division 4 uses
  // up 1 to 3, so division 7 starts at 4.
  EXPECT_EQ(ReadCityName(w, 49), "NewTeam4");
  EXPECT_FALSE(form.Visible);

  // The next press numbers from 1 again; the division shows its teams.
  form.Form_Activate();
  EXPECT_EQ(form.CurrentTeamsListLabel[4].Caption, "NewTeam1-NewTeam2-NewTeam3");
  EXPECT_EQ(form.DivLabel[4].Caption, "4-" + Trim(w.league.DivisionNames[4]));
  form.CreateTeamList[4].ListIndex = 1;
  form.CreateCommand_Click();
  // Slots 9 to 11 were filled by the first press, so 12 is the lowest free one. Its name now
  // repeats that of slot 9, as names need not be unique.
  EXPECT_EQ(ReadCityName(w, 12), "NewTeam1");
}

// The window takes 0.85 of the width its proportions give on the screen, and never more than
// 0.95 of the screen.
TEST(CreateTeamsWindow, TakesItsShareOfTheScreen) {
  struct Case {
    double ScreenAspectRatio;
    double Width;
  };
  const double screen = 1920.0 * 15;
  const double design = CreateTeamsForm::kDesignWidth / CreateTeamsForm::kDesignHeight;
  // At 16:9 the 0.85 share applies. At 4:3 the same formula would pass the cap for any design
  // ratio above about 1.49 (0.95 * 4/3 / 0.85), so the expected width is 28800 * 0.95 = 27360.
  for (const Case& c : {Case{1920.0 / 1080.0, screen * 0.85 * design / (1920.0 / 1080.0)},
                        Case{4.0 / 3.0, screen * 0.95}}) {
    SCOPED_TRACE(c.ScreenAspectRatio);
    AdminLeague league(1);
    league->program.ScreenAspectRatio = c.ScreenAspectRatio;
    CreateTeamsForm form(*league);
    form.Form_Load();
    EXPECT_NEAR(form.Width, c.Width, 0.01);
    // The height is derived from the width after the cap, so a capped window keeps its
    // proportions.
    EXPECT_NEAR(form.Height, c.Width / design, 0.01);
  }
}

// Eight teams take slots 1 to 8, which are the whole of division 1, while division 2 still has
// room.
TEST(CreateTeamsWindow, AFullDivisionOffersOnlyNoneAndDisabled) {
  AdminLeague league(8);
  CreateTeamsForm form(*league);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.CreateTeamList[1].Items, std::vector<std::string>{"None"});
  EXPECT_FALSE(form.CreateTeamList[1].Enabled);
  EXPECT_TRUE(form.CreateTeamList[2].Enabled);
}

TEST(MoveTeamsWindow, RowsNameEverySlotAndADragMovesATeamToAnOpenSlot) {
  AdminLeague league(4);
  World& w = *league;
  w.league.DivisionNames[1] = "East";
  // A slot of 0 opens the window for no particular team; a real slot number preselects that team
  // and changes what happens after the move.
  MoveTeamsForm form(w, 0);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.TeamList.Items.size(), static_cast<std::size_t>(kMaxTeams));
  // Rows count from 0 and slots from 1, so row 2 is slot 3. The slot number is padded to three
  // characters, which keeps the columns aligned up to slot 100 and beyond.
  EXPECT_EQ(form.TeamList.Items[2], "  3 East  " + w.league.CityNames[3]);
  EXPECT_EQ(form.TeamList.Items[4], "  5 East  *** Available Location ***");
  EXPECT_EQ(form.TeamList.Items[99].substr(0, 4), "100 ");

  // Taken before the drag, because the move empties the name held for slot 3.
  const std::string city = w.league.CityNames[3];
  form.TeamList_MouseDown(2);
  form.TeamList_MouseUp(2);  // released on its own row, which holds a team
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Please select an available location!");
  // The refused release moved nothing, so the drag starts again with a new press. Row 49 is slot
  // 50.
  form.TeamList_MouseDown(2);
  form.TeamList_MouseUp(49);
  EXPECT_EQ(ReadCityName(w, 50), city);
  EXPECT_EQ(ReadCityName(w, 3), "");
  EXPECT_NE(form.TeamList.Items[49].find(city), std::string::npos);
  EXPECT_TRUE(form.Visible);  // opened from the menu: it stays

  // A press on an open slot arms nothing.
  form.TeamList_MouseDown(3 - 1);
  // Row 2 is slot 3, which the move above has just emptied, so the press is refused.
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Please select a team to move!");
  // Row 60 is an open slot and would accept a team; slot 61 stays empty only because no team was
  // picked up by the press before it.
  form.TeamList_MouseUp(60);
  EXPECT_EQ(ReadCityName(w, 61), "");
}

TEST(MoveTeamsWindow, OpenedForOneTeamItSelectsItsRowAndClosesAfterTheMove) {
  AdminLeague league(4);
  MoveTeamsForm form(*league, 2);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.TeamList.ListIndex, 1);
  // This field holds a slot number while ListIndex holds a row, hence 2 against 1 for the same
  // team.
  EXPECT_EQ(form.OriginalTeamLocation, 2);
  form.TeamList_MouseDown(1);
  form.TeamList_MouseUp(20);
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(ReadCityName(*league, 21).empty());
}

// Holds a source league of six teams to import from; each test builds its own receiving league,
// with as much room as its case needs.
class ImportTeams : public ::testing::Test {
 protected:
  ImportTeams() : source(6) {}
  // Points the window's folder list at the source league.
  void Browse(ImportTeamsForm& form) {
    // The list is filled by an explicit call after the path is set, so a test must browse before
    // it selects rows.
    form.Dir1.SetPath(WithoutTrailingSep(source->program.LeagueFolder));
    form.FillTeamList();
  }
  AdminLeague source;
};

TEST_F(ImportTeams, ImportsTheChosenTeamsIntoTheLowestOpenSlotsThenOffersTheMove) {
  AdminLeague league(10);
  World& w = *league;
  ImportTeamsForm form(w, 0);
  int moves = 0;
  // The callback is replaced by a counter, so the test sees that the move window was asked for
  // without opening one.
  form.ShowMoveTeams = [&moves] { ++moves; };
  form.Form_Load();
  form.Form_Activate();
  Browse(form);
  // The maximum is the number of open slots: 192 less the league's 10 teams. After three imports
  // it drops to 179.
  EXPECT_EQ(form.SelectTeamsToImportLabel.Caption, "Select Teams To Import\rMaximum 182");
  ASSERT_EQ(form.ImportTeamList.Items.size(), 6u);
  for (std::size_t row : {1u, 3u, 4u}) form.ImportTeamList.Selected[row] = true;
  // The answer is queued before the click, because the question is asked and answered inside the
  // handler.
  league.Prompter.Expect(MsgYes);
  form.IMPORTCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Import 3 teams?");
  EXPECT_EQ(ReadCityName(w, 11), source->league.CityNames[2]);
  EXPECT_EQ(ReadCityName(w, 12), source->league.CityNames[4]);
  EXPECT_EQ(ReadCityName(w, 13), source->league.CityNames[5]);
  EXPECT_EQ(form.SelectTeamsToImportLabel.Caption, "Select Teams To Import\rMaximum 179");
  // The move is offered once for the whole import, not once for each of the three teams.
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(form.Visible);
}

TEST_F(ImportTeams, RefusesMoreTeamsThanTheLeagueHasRoomForAndAnEmptyChoice) {
  AdminLeague league(1);
  World& w = *league;
  // Only the names in memory are filled, which is enough for the window's count: slots 1 to 190
  // are taken and 191 and 192 are open. All six source teams are then too many.
  for (int slot = 2; slot <= 190; ++slot) w.league.CityNames[slot] = "Filler";
  ImportTeamsForm form(w, 0);
  form.Form_Load();
  form.Form_Activate();
  Browse(form);
  form.IMPORTCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "No teams have been selected!");
  form.SelectAllCommand_Click();
  form.IMPORTCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "You may only import 2 teams!");
  EXPECT_EQ(league.Prompter.Shown().back().Title, "You may only import 2 teams!");
}

TEST_F(ImportTeams, ForOneSlotItTakesOneTeamIntoThatSlot) {
  AdminLeague league(3);
  World& w = *league;
  ImportTeamsForm form(w, 40);
  form.Form_Load();
  form.Form_Activate();
  Browse(form);
  EXPECT_EQ(form.SelectTeamsToImportLabel.Caption, "Select One Team To Import");
  form.ImportTeamList.Selected[0] = form.ImportTeamList.Selected[1] = true;
  form.IMPORTCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Only one team may be selected!");
  // Row 1 stays selected, which is the source's team 2.
  form.ImportTeamList.Selected[0] = false;
  league.Prompter.Expect(MsgYes);
  form.IMPORTCommand_Click();
  EXPECT_EQ(ReadCityName(w, 40), source->league.CityNames[2]);
  // Slot 4 is the lowest open slot, where an import without a target would have gone; a given
  // target overrides that search.
  EXPECT_EQ(ReadCityName(w, 4), "");
}

TEST_F(ImportTeams, ABrowsedFolderWithoutTeamsListsNothingAndStaysAsItWas) {
  AdminLeague league(3);
  const std::string empty = league->program.LeagueFolder + "Empty";
  std::filesystem::create_directory(empty);
  ImportTeamsForm form(*league, 0);
  form.Form_Load();
  form.Form_Activate();
  form.Dir1.SetPath(empty);
  form.FillTeamList();
  EXPECT_TRUE(form.ImportTeamList.Items.empty());
  // Listing a folder must only read it; a league file created while looking for teams would show
  // up here.
  EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST(ImportTeamWindow, TheOrganisersImportCopiesTheChosenTeamIntoItsSlot) {
  AdminLeague source(4);
  // The city list names the team otherwise than its header: the list's name is the one kept.
  source->league.CityNames[3] = "Cape Town";
  // The import reads the source folder, so the changed name has to be on disk and not just in
  // memory.
  SaveCityNames(*source);
  // Guards the test itself: if both names were equal, the check on slot 30 could not tell which
  // one was kept.
  ASSERT_NE(Trim(ReadTeamRecord(*source, 3).City.Get()), "Cape Town");
  AdminLeague league(2);
  World& w = *league;
  ImportTeamForm form(w, 30);
  form.Form_Load();
  form.Form_Activate();
  form.IMPORTCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "A team has not been selected!");
  EXPECT_EQ(league.Prompter.Shown().back().Title, "No team selected!");
  form.Dir1.SetPath(WithoutTrailingSep(source->program.LeagueFolder));
  form.FillTeamList();
  form.TEAMLIST.ListIndex = 2;
  form.TEAMLIST_Click();
  form.IMPORTCommand_Click();
  EXPECT_EQ(ReadCityName(w, 30), "Cape Town");
  EXPECT_FALSE(form.Visible);
  // Reading from another folder must not leave the program pointing at it, or later saves would go
  // to the source league.
  EXPECT_EQ(w.program.LeagueFolder, league.Fixture().LeagueFolder());
}

TEST(DeleteTeamsWindow, OffersTeamsWithoutGamesByNameAndDeletesTheChosenOnes) {
  AdminLeague league(4);
  World& w = *league;
  // Team 2 now has a played game, which keeps it out of the list and leaves teams 1, 3 and 4.
  league.GivePlayedGame(2, true);
  DeleteTeamsForm form(w);
  form.Form_Load();
  form.Form_Activate();
  std::vector<std::string> names;
  for (int t : {1, 3, 4}) names.push_back(Trim(ReadTeamRecord(w, t).City.Get()));
  // The rows are in name order, not slot order, so a row number says nothing about the slot;
  // RowSlots gives the slot of each row.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(form.TeamList.Items, names);

  form.SelectAllCommand_Click();
  form.ClearCommand_Click();
  form.DeleteTeamsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "No teams selected!");

  form.TeamList.Selected[0] = form.TeamList.Selected[2] = true;
  // The slots are read before the deletion, while the rows still describe the teams that were
  // selected. The unselected middle row shows that a gap in the selection is respected.
  const int first = form.RowSlots[0];
  const int third = form.RowSlots[2];
  const int kept = form.RowSlots[1];
  // Deleting asks twice, so two answers are queued; the last three boxes shown are the two
  // questions and the result.
  league.Prompter.Expect(MsgYes);
  league.Prompter.Expect(MsgYes);
  form.DeleteTeamsCommand_Click();
  const auto& shown = league.Prompter.Shown();
  EXPECT_EQ(shown[shown.size() - 3].Text, "Teams to delete: 2?");
  EXPECT_EQ(shown[shown.size() - 2].Text, "Please confirm. Teams to delete: 2?");
  EXPECT_EQ(shown.back().Text, "Teams Deleted: 2");
  EXPECT_EQ(ReadCityName(w, first), "");
  EXPECT_EQ(ReadCityName(w, third), "");
  EXPECT_FALSE(ReadCityName(w, kept).empty());
  EXPECT_FALSE(ReadCityName(w, 2).empty());
}

// The move, the import and the deletion work under the hourglass; a refusal told on the way
// (a game in progress) is read with the normal pointer, and the move window that follows an
// import opens with it.
TEST(TeamSlotWindows, ARefusalOnTheWayIsToldWithTheNormalPointer) {
  const std::string refused = std::string("box: ") + kTeamChangeDuringGame;
  {
    AdminLeague league(4);
    MoveTeamsForm form(*league, 0);
    form.Form_Load();
    form.Form_Activate();
    // The trace starts after the form has loaded, so it holds just the events of the drag. Boxes
    // and pointer changes share one list, which is what makes their order testable.
    test::PointerTrace trace(*league, form.BusyPointer);
    league->game.GameInProgress = "Y";
    form.TeamList_MouseDown(2);
    form.TeamList_MouseUp(49);
    // The hourglass comes back after the box is closed, and the final "normal" ends the command,
    // so each change is undone in turn.
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", refused, "hourglass", "normal"}));
  }
  {
    AdminLeague source(3);
    AdminLeague league(4);
    ImportTeamsForm form(*league, 0);
    form.Form_Load();
    form.Form_Activate();
    form.Dir1.SetPath(WithoutTrailingSep(source->program.LeagueFolder));
    form.FillTeamList();
    form.ImportTeamList.Selected[0] = true;
    test::PointerTrace trace(*league, form.BusyPointer);
    // Written into the same trace, so the last two events show the pointer back to normal before
    // the move window opens.
    form.ShowMoveTeams = [&trace] { trace.Events.push_back("move window"); };
    league->game.GameInProgress = "Y";
    league.Prompter.Expect(MsgYes);
    form.IMPORTCommand_Click();
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"box: Import 1 team?", "hourglass", "normal", refused, "hourglass",
                                                      "normal", "move window"}));
  }
  {
    AdminLeague league(4);
    DeleteTeamsForm form(*league);
    form.Form_Load();
    form.Form_Activate();
    form.TeamList.Selected[0] = true;
    test::PointerTrace trace(*league, form.BusyPointer);
    league->game.GameInProgress = "Y";
    league.Prompter.Expect(MsgYes);
    league.Prompter.Expect(MsgYes);
    form.DeleteTeamsCommand_Click();
    // Both questions come before the hourglass. After the refusal there is no box with a count of
    // deleted teams.
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"box: Teams to delete: 1?", "box: Please confirm. Teams to delete: 1?",
                                                      "hourglass", "normal", refused, "hourglass", "normal"}));
  }
}

}  // namespace
}  // namespace tf
