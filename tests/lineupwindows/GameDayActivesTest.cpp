// The game-day active players window: the grid of the listed players by game with its totals,
// a click that marks a player in or out of a game (never the game's charted starting
// quarterback), the two team options, the Tools entries with their questions, Cancel back to
// the opener's copy, and the lists surviving the roster window's save of the team.

#include "lineupwindows/GameDayActives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineupWindowsWorld.h"

namespace tf {
namespace {

using test::WindowSide;

// Six players of the club (slots 1..6) and one of another club (slot 7); the roster window
// lists slots 2, 4 and 5 on its "Offense" page.
class GameDayActives : public ::testing::Test {
 protected:
  // The arguments after the slot are position, last name and first name, so slot 2 appears in the
  // grid as "QB Bo Backup".
  GameDayActives() {
    s.AddNamed(1, "QB", "Passer", "Al");
    s.AddNamed(2, "QB", "Backup", "Bo");
    s.AddNamed(3, "RB", "Runner", "Cy");
    s.AddNamed(4, "WR", "Wide", "Di");
    s.AddNamed(5, "TE", "Tight", "Ed");
    s.AddNamed(6, "K", "Kicker", "Fa");
    s.AddNamed(7, "QB", "Visitor", "Gu");
    s.player(7).PlayerTeam = test::kClub + 1;
    listing = test::ListSlots(*s, {2, 4, 5});
  }

  // Addresses the stored list by player slot and game, both from 1. Grid rows follow the listing
  // instead: row 1 is slot 2, row 2 is slot 4 and row 3 is slot 5.
  U8& Byte(int p, int g) { return s.ratings(p).GameDayList[g]; }

  // Takes the backup before the form is made and shown, so bytes set before this call are what
  // Cancel brings back. A second call replaces the form, and a reference from an earlier call is
  // then no longer valid.
  GameDayActivesForm& Open() {
    backup = TakeGameDayListBackup(s.side());
    form = std::make_unique<GameDayActivesForm>(*s, listing, backup);
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }

  // Declared first and therefore destroyed last, after the form that was built on its world.
  WindowSide s;
  RosterListing listing;
  GameDayListBackup backup{};
  std::unique_ptr<GameDayActivesForm> form;
};

TEST_F(GameDayActives, GridListsThePageAndTotalsCountTheTeamAndTheListed) {
  Byte(2, 1) = kListedInactive;
  Byte(3, 1) = kListedInactive;   // not listed: counted only outside the parentheses
  Byte(7, 1) = 0;                 // another club's player is never counted
  Byte(4, 2) = 5;                 // any value but 13 is active
  GameDayActivesForm& f = Open();
  // One heading row and the three listed players. Column 0 holds the names, so column g is game g.
  ASSERT_EQ(f.Grid.size(), 4u);
  EXPECT_EQ(f.Grid[0][0], "Game Number>");
  EXPECT_EQ(f.Grid[0][1], "  1");
  EXPECT_EQ(f.Grid[0][20], "  20");
  EXPECT_EQ(f.Grid[1][0], "QB Bo Backup");
  EXPECT_EQ(f.Grid[3][0], "TE Ed Tight");
  EXPECT_EQ(f.Grid[1][1], "----------");
  EXPECT_EQ(f.Grid[2][1], "Active");
  EXPECT_EQ(f.Grid[2][2], "Active");
  EXPECT_EQ(f.TotalActiveGrid[1][0], "Total Active");
  EXPECT_EQ(f.TotalActiveGrid[0][7], "  7");
  // Six club players less slots 2 and 3 leave 4. Of the three listed ones only slot 2 is out,
  // which leaves 2 in the parentheses.
  EXPECT_EQ(f.TotalActiveGrid[1][1], "4(2)");
  // Slot 4's byte 5 is not 0: not active for the team's count, yet shown "Active".
  EXPECT_EQ(f.TotalActiveGrid[1][2], "5(3)");
  // No byte is marked for game 3, so all six club players and all three listed ones count.
  EXPECT_EQ(f.TotalActiveGrid[1][3], "6(3)");
}

TEST_F(GameDayActives, TheChartedStarterIsActiveForHisGameWhenShown) {
  Byte(2, 9) = kListedInactive;
  // The chart holds a player slot for each game, here slot 2 for game 9, the very game he is
  // marked out of.
  s.plan().StartingQbChart[9] = 2;
  GameDayActivesForm& f = Open();
  // Showing the window corrects the stored byte itself, not just the text in the grid.
  EXPECT_EQ(Byte(2, 9), 0);
  EXPECT_EQ(f.Grid[1][9], "Active");
}

// One click on slot 4 in game 4: the byte before and after it, the charted starter, and the
// message, which is empty when none may appear.
struct ClickCase {
  const char* name;
  int before;
  int chartStarter;  // entry of the chart for game 4
  int after;
  const char* message;
};

class GameDayActivesClick : public GameDayActives, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GameDayActivesClick, TogglesTheGameButNeverOutsTheChartedStarter) {
  const ClickCase& c = GetParam();
  Byte(4, 4) = c.before;
  GameDayActivesForm& f = Open();
  // Set after the window is shown, so that the click handler alone has to deal with the charted
  // starter.
  s.plan().StartingQbChart[4] = c.chartStarter;
  // Row 2 is slot 4 and column 4 is game 4, the cell whose byte was prepared above.
  f.Grid_Click(2, 4);
  EXPECT_EQ(Byte(4, 4), c.after);
  EXPECT_EQ(f.Grid[2][4], c.after == kListedInactive ? "----------" : "Active");
  // An empty message means that the click has to pass without any prompt.
  if (*c.message == 0) {
    EXPECT_TRUE(s.prompter.Shown().empty());
  } else {
    ASSERT_EQ(s.prompter.Shown().size(), 1u);
    EXPECT_EQ(s.prompter.Shown()[0].Text, c.message);
  }
}

// Any value other than the inactive mark counts as in, so 5 goes out just as 0 does. A chart entry
// of 4 names the clicked player and blocks the change with a message, while 2 names somebody else
// and does not.
INSTANTIATE_TEST_SUITE_P(
    Table, GameDayActivesClick,
    ::testing::Values(ClickCase{"ActiveGoesOut", 0, 0, kListedInactive, ""},
                      ClickCase{"OutComesBack", kListedInactive, 0, 0, ""},
                      ClickCase{"OtherValueGoesOut", 5, 0, kListedInactive, ""},
                      ClickCase{"ChartedStarterStays", 0, 4, 0, "Wide is the scheduled starting QB for this week!"},
                      ClickCase{"OtherGamesStarterIsNoMatter", 0, 2, kListedInactive, ""}),
    test::CaseName());

TEST_F(GameDayActives, ClicksOnTheFixedCellsDoNothing) {
  GameDayActivesForm& f = Open();
  // Row 0 holds the game numbers and column 0 the names, so neither click has both a player and a
  // game to toggle.
  f.Grid_Click(0, 3);
  f.Grid_Click(2, 0);
  EXPECT_EQ(Byte(4, 3), 0);
  EXPECT_EQ(f.Grid[2][3], "Active");
}

// The league rule decides whether the box can be used, and its caption and colour say so.
struct RulesCase {
  int presetAllowed;
  bool enabled;
  const char* caption;
  long color;
};

class GameDayActivesRules : public GameDayActives, public ::testing::WithParamInterface<RulesCase> {};

TEST_P(GameDayActivesRules, UseListBoxFollowsTheLeagueRulesAndTheGridStaysEditable) {
  const RulesCase& c = GetParam();
  // The rule and both plan flags are set before opening, because the controls are filled while the
  // window is shown.
  s->league.LeagueRules.PresetGameDayActives = c.presetAllowed;
  s.plan().UseGameDayList = 1;
  s.plan().ComputerGmFlag = 1;
  GameDayActivesForm& f = Open();
  EXPECT_EQ(f.UseGameDayListCheck.Enabled, c.enabled);
  EXPECT_EQ(f.UseGameDayListCheck.Caption, c.caption);
  EXPECT_EQ(f.UseGameDayListCheck.ForeColor, c.color);
  // The plan's setting is shown even where the rules forbid changing it: the box is ticked but
  // disabled.
  EXPECT_TRUE(f.UseGameDayListChecked);
  EXPECT_TRUE(f.AllowComputerGmChecked);
  EXPECT_TRUE(s.prompter.Shown().empty());  // showing both options asks nothing
  // Row 1 is slot 2. The lists can be edited whether or not the league permits their use.
  f.Grid_Click(1, 1);
  EXPECT_EQ(Byte(2, 1), kListedInactive);
}

INSTANTIATE_TEST_SUITE_P(Table, GameDayActivesRules,
                         ::testing::Values(RulesCase{0, false, " Use Game Day List (NOT permitted by league rules)",
                                                     Rgb(255, 0, 0)},
                                           RulesCase{1, true, " Use Game Day List (Permitted by league rules)", kBlack}));

// The question depends on two things, whether the lists are in use and whether the option is being
// turned on.
struct GmCase {
  const char* name;
  int listsInUse;
  int gmBefore;
  bool tick;
  int answer;  // 0: no question expected
  int gmAfter;
};

class GameDayActivesGm : public GameDayActives, public ::testing::WithParamInterface<GmCase> {};

TEST_P(GameDayActivesGm, TurningTheGeneralManagerOnBesideTheListsAsks) {
  const GmCase& c = GetParam();
  s.plan().UseGameDayList = c.listsInUse;
  s.plan().ComputerGmFlag = c.gmBefore;
  GameDayActivesForm& f = Open();
  // The answer has to be queued before the handler runs, because the handler asks at once.
  if (c.answer != 0) s.prompter.Expect(c.answer);
  // Mimics the user: the tick changes first, then the handler reads it and accepts or refuses it.
  f.AllowComputerGmChecked = c.tick;
  f.AllowComputerGMToMakeRosterChangesMenu_Click();
  EXPECT_EQ(s.plan().ComputerGmFlag, c.gmAfter);
  if (c.answer == 0) {
    EXPECT_TRUE(s.prompter.Shown().empty());
  } else {
    ASSERT_EQ(s.prompter.Shown().size(), 1u);
    EXPECT_EQ(s.prompter.Shown()[0].Text,
              "Are you sure? This team is also set to use Game Day Active lists. Using both is not recommended.");
    EXPECT_EQ(s.prompter.Shown()[0].Title, "Please confirm!");
  }
}

// With lists in use, turning the option on asks, and No leaves the flag at 0. Without lists it is
// set to 1 without a question, and turning it off from 1 asks nothing even beside the lists.
INSTANTIATE_TEST_SUITE_P(Table, GameDayActivesGm,
                         ::testing::Values(GmCase{"OnWithListsYes", 1, 0, true, MsgYes, 1},
                                           GmCase{"OnWithListsNo", 1, 0, true, MsgNo, 0},
                                           GmCase{"OnWithoutLists", 0, 0, true, 0, 1},
                                           GmCase{"OffNeverAsks", 1, 1, false, 0, 0}),
                         test::CaseName());

// The three expected bytes tell the scopes apart: game 5 against game 6 for the games, slot 4
// against slot 3 for the players.
struct ToolsCase {
  const char* name;
  GameDayActivesForm::ToolsEntry entry;
  int game;
  const char* question;  // empty: none asked
  int listedGame5;       // slot 4's byte for game 5 after Yes
  int listedGame6;       // slot 4's byte for game 6 after Yes
  int unlistedGame5;     // slot 3's byte for game 5 after Yes
};

class GameDayActivesTools : public GameDayActives, public ::testing::WithParamInterface<ToolsCase> {};

TEST_P(GameDayActivesTools, EachEntryAsksAndChangesItsPlayersAndGames) {
  const ToolsCase& c = GetParam();
  // Before: listed slot 4 out for game 5 only, unlisted slot 3 in for every game.
  Byte(4, 5) = kListedInactive;
  // No comes first and must change nothing, so the Yes round starts from the same bytes.
  for (const bool yes : {false, true}) {
    GameDayActivesForm& f = Open();
    if (*c.question != 0) s.prompter.Expect(yes ? MsgYes : MsgNo);
    f.ToolsMenu_Click(c.entry, c.game);
    // Without a confirmed question the bytes must still be those from before the click.
    const bool changed = yes && *c.question != 0;
    EXPECT_EQ(Byte(4, 5), changed ? c.listedGame5 : kListedInactive) << (yes ? "Yes" : "No");
    EXPECT_EQ(Byte(4, 6), changed ? c.listedGame6 : 0) << (yes ? "Yes" : "No");
    EXPECT_EQ(Byte(3, 5), changed ? c.unlistedGame5 : 0) << (yes ? "Yes" : "No");
    EXPECT_EQ(Byte(7, 5), 0);  // another club's player is never touched
    if (!yes) continue;
    if (*c.question == 0) {
      EXPECT_TRUE(s.prompter.Shown().empty());
    } else {
      // The prompter keeps its record over both rounds, so entry 1 is the question of the Yes
      // round.
      ASSERT_EQ(s.prompter.Shown().size(), 2u);
      EXPECT_EQ(s.prompter.Shown()[1].Text, c.question);
      EXPECT_EQ(s.prompter.Shown()[1].Title, c.question);
      EXPECT_EQ(f.Grid[2][5], c.listedGame5 == kListedInactive ? "----------" : "Active");
    }
  }
}

using E = GameDayActivesForm::ToolsEntry;
// Entries for listed players leave slot 3 at 0, and only the complete roster entry puts him out.
// Making game 6 inactive changes game 6, while game 5 stays out because it started that way.
INSTANTIATE_TEST_SUITE_P(
    Table, GameDayActivesTools,
    ::testing::Values(
        ToolsCase{"ActiveSeasonRoster", E::AllActiveSeasonRoster, 0, "Set All Players To ACTIVE?", 0, 0, 0},
        ToolsCase{"ActiveSeasonListed", E::AllActiveSeasonListed, 0, "Set All Players To ACTIVE+(Offense)?", 0, 0, 0},
        ToolsCase{"ActiveGameListed", E::AllActiveGameListed, 5, "Set All Players To ACTIVE For Game 5?", 0, 0, 0},
        ToolsCase{"InactiveSeasonRoster", E::AllInactiveSeasonRoster, 0,
                  "Set All Players To INACTIVE(Complete Roster)?", kListedInactive, kListedInactive, kListedInactive},
        ToolsCase{"InactiveSeasonListed", E::AllInactiveSeasonListed, 0, "Set All Players To INACTIVE(Offense)?",
                  kListedInactive, kListedInactive, 0},
        ToolsCase{"InactiveGameListed", E::AllInactiveGameListed, 6, "Set All Players To INACTIVE For Game 6?",
                  kListedInactive, kListedInactive, 0}),
    test::CaseName());

// The procedure no control runs: every game of the listed players only, after its question.
TEST_F(GameDayActives, TheListedPlayersAllActiveAfterTheirQuestion) {
  Byte(4, 5) = kListedInactive;
  // Slot 3 is out as well but not on the page, so he must still be out after Yes.
  Byte(3, 5) = kListedInactive;
  for (const int answer : {MsgNo, MsgYes}) {
    GameDayActivesForm& f = Open();
    s.prompter.Expect(answer);
    f.SetListedPlayersActive();
    EXPECT_EQ(s.prompter.Shown().back().Text, "Set All Players To Active?");
    EXPECT_EQ(s.prompter.Shown().back().Title, "Set All Players To Active?");
    EXPECT_EQ(Byte(4, 5), answer == MsgYes ? 0 : kListedInactive);
    EXPECT_EQ(Byte(3, 5), kListedInactive);  // not listed
  }
}

TEST_F(GameDayActives, MenuCaptionsNameThePageAndTheGames) {
  // Set before opening, since the window builds its menu texts from the page's caption.
  listing.PageCaption = "Defense";
  GameDayActivesForm& f = Open();
  const std::vector<MenuItem>& items = f.ToolsMenu.Items;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Caption, "Set All ACTIVE - Full Season(Complete Roster)");
  EXPECT_EQ(items[1].Caption, "Set All ACTIVE - Full Season(Defense only)");
  EXPECT_EQ(items[2].Caption, "Set All ACTIVE - Game(Defense only)");
  EXPECT_EQ(items[3].Caption, "Set All INACTIVE - Full Season(Complete Roster)");
  EXPECT_EQ(items[4].Caption, "Set All INACTIVE - Full Season(Defense only)");
  EXPECT_EQ(items[5].Caption, "Set All INACTIVE - Game(Defense only)");
  ASSERT_EQ(items[5].Items.size(), 20u);
  // Submenu positions count from 0, so position 0 is game 1 and position 19 is game 20.
  EXPECT_EQ(items[2].Items[0].Caption, "Game 1");
  EXPECT_EQ(items[5].Items[19].Caption, "Game 20");
}

struct CancelCase {
  const char* name;
  int answer;
  bool restored;
};

class GameDayActivesCancel : public GameDayActives, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(GameDayActivesCancel, YesRestoresEveryGameOfEveryPlayerFromTheOpenersCopy) {
  const CancelCase& c = GetParam();
  // Marked before Open, so the copy taken there has slot 3 out for game 8, and Yes has to bring
  // that back.
  Byte(3, 8) = kListedInactive;
  GameDayActivesForm& f = Open();
  s.prompter.Expect(MsgYes);
  // Puts the complete roster out for the season, so nearly every byte now differs from the copy.
  f.ToolsMenu_Click(E::AllInactiveSeasonRoster);
  f.Grid_Click(1, 8);  // slot 2 back in for game 8
  Byte(3, 8) = 0;      // an unlisted player changed too
  s.prompter.Expect(c.answer);
  f.CancelCommand_Click();
  EXPECT_EQ(s.prompter.Shown().back().Text, "Cancel changes?");
  EXPECT_EQ(s.prompter.Shown().back().Title, "Cancel changes?");
  EXPECT_EQ(Byte(3, 8), c.restored ? kListedInactive : 0);
  // Slot 2 was in for game 9 before the Tools entry: Yes returns him to 0, No leaves him out.
  EXPECT_EQ(Byte(2, 9), c.restored ? 0 : kListedInactive);
  // The last club player and the last game show that the restoring covers the whole range.
  EXPECT_EQ(Byte(6, 20), c.restored ? 0 : kListedInactive);
  EXPECT_EQ(f.Grid[1][9], c.restored ? "Active" : "----------");
  EXPECT_TRUE(f.Visible);  // the window stays open
}

INSTANTIATE_TEST_SUITE_P(Table, GameDayActivesCancel,
                         ::testing::Values(CancelCase{"Yes", MsgYes, true}, CancelCase{"No", MsgNo, false}),
                         test::CaseName());

TEST(GameDayActivesSaved, ListsAndOptionsAreReadBackAfterTheTeamIsSaved) {
  test::LoadedLeagueTeam team(true);
  const RosterListing listing = test::ListSlots(*team, {3, 4});
  const GameDayListBackup backup = TakeGameDayListBackup(team->sides[1]);
  GameDayActivesForm form(*team, listing, backup);
  form.Form_Load();
  form.Form_Activate();
  // Row 2 of this shorter listing is slot 4, because slots 3 and 4 are the ones listed.
  form.Grid_Click(2, 11);  // slot 4 out for game 11
  form.SetUseGameDayList(true);
  form.SetAllowComputerGm(false);
  team.SaveAndReload();
  // A separate World is loaded from the saved files, so values left in the edited one cannot hide
  // a loss.
  std::unique_ptr<World> fresh = team.LoadAfresh();
  EXPECT_EQ(fresh->sides[1].PlayerRatings[4].GameDayList[11], kListedInactive);
  // The game before and the other listed player stay at 0, which shows that a single cell was
  // written.
  EXPECT_EQ(fresh->sides[1].PlayerRatings[4].GameDayList[10], 0);
  EXPECT_EQ(fresh->sides[1].PlayerRatings[3].GameDayList[11], 0);
  EXPECT_EQ(fresh->league.GamePlans[1].UseGameDayList, 1);
  EXPECT_EQ(fresh->league.GamePlans[1].ComputerGmFlag, 0);
}

}  // namespace
}  // namespace tf
