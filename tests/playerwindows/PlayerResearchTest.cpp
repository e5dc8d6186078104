// The player research window: the folder's teams by city, a team's players by short name, the
// card of one player alone, other folders, and a window shown again.

#include "playerwindows/PlayerResearch.h"

#include <gtest/gtest.h>

#include "data/DataFolders.h"
#include "playerwindows/PlayerWindowsWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::NamedPlayer;
using test::PlayerLeague;

class PlayerResearchTest : public ::testing::Test {
 protected:
  PlayerResearchTest()
      : league({{2, 1, "Doe,John", "QB", "", "", ""},
                {2, 2, "Able,Ann", "WR", "", "KR", ""},
                {2, 3, "Cole,Cy", "", "CB", "PR", ""},
                {2, 4, "Bell,Bo", "T", "DE", "", ""}}) {
    // Cities: two teams of one city, and one in lower case (after every capital).
    World& w = *league;
    const char* cities[] = {"", "Chicago", "Boston", "atlanta", "Boston"};
    for (int team = 1; team <= PlayerLeague::kTeams; ++team) w.league.CityNames[team] = cities[team];
    SaveCityNames(w);
    // Short names in an order of their own: slot 12 first, then 1..11 by their digits' text.
    league.LoadIntoSideOne(2);
    const char* shortNames[] = {"", "Doe", "Able", "Cole", "Bell", "Ek", "Fa", "Gu", "Ha", "Io", "Ju", "Ka", "Aaron"};
    for (int slot = 1; slot <= PlayerLeague::kPlayers; ++slot) w.sides[1].Players[slot].ShortName = shortNames[slot];
    SaveTeam(w);
    LoadLeague(w);
  }

  PlayerLeague league;
};

TEST_F(PlayerResearchTest, OpensOnTheLeagueFolderWithItsTeamsByCity) {
  PlayerResearchForm form(*league);
  form.Form_Load();
  EXPECT_EQ(form.Dir1.Path(), league->program.LeagueFolder);
  // Character codes: capitals first; the two Boston teams keep the order the exchange leaves.
  EXPECT_EQ(form.TeamList.Items, (std::vector<std::string>{"Boston", "Boston", "Chicago", "atlanta"}));
  EXPECT_EQ(form.ResearchListTeams, (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(league->scratch.LoopSide, 1);
}

TEST_F(PlayerResearchTest, ATeamClickListsItsPlayersByShortName) {
  PlayerResearchForm form(*league);
  form.Form_Load();
  form.TeamList.ListIndex = 0;  // Boston, team 2
  form.TeamList_Click();
  EXPECT_EQ(league->sides[1].SideTeamNumber, 2);
  EXPECT_EQ(league->sides[1].PlayerListCount, 12);
  EXPECT_EQ(form.ResearchPlayerSlots, (std::vector<int>{12, 2, 4, 3, 1, 5, 6, 7, 8, 9, 10, 11}));
  ASSERT_EQ(form.PlayerList.Items.size(), 12u);
  // Surname and the three codes, one blank between each, empty codes included.
  EXPECT_EQ(form.PlayerList.Items[1], "Able WR  KR");
  EXPECT_EQ(form.PlayerList.Items[2], "Bell T DE ");
  EXPECT_EQ(form.PlayerList.Items[3], "Cole  CB PR");
  EXPECT_EQ(form.PlayerList.Items[4], "Doe QB  ");
}

TEST_F(PlayerResearchTest, ADoubleClickOpensTheCardOnThatPlayerAlone) {
  league.RegisterCard();
  PlayerResearchForm form(*league);
  form.Form_Load();
  form.TeamList.ListIndex = 1;  // Boston, team 4
  form.TeamList_Click();
  form.PlayerList.ListIndex = 0;
  form.PlayerList_DblClick();
  ASSERT_EQ(league.Cards.size(), 1u);
  EXPECT_EQ(league.Cards[0].SinglePlayer, 1);
  EXPECT_EQ(league.Cards[0].LoopSide, 1);
  EXPECT_EQ(league.Cards[0].SideOneTeam, 4);
  EXPECT_EQ(league.Cards[0].PlayerIndex, form.ResearchPlayerSlots[0]);
  EXPECT_EQ(league.Cards[0].SelectedPlayer, form.ResearchPlayerSlots[0]);
  EXPECT_EQ(league->windows.PlayerCardSinglePlayer, 0);
  // No line chosen: nothing.
  form.PlayerList.ListIndex = -1;
  form.PlayerList_DblClick();
  EXPECT_EQ(league.Cards.size(), 1u);
}

// Stepping out of the league to a folder without one lists no team and writes nothing there;
// stepping back lists the teams again.
TEST_F(PlayerResearchTest, AFolderWithoutALeagueListsNoTeamAndIsLeftAsItIs) {
  PlayerResearchForm form(*league);
  form.Form_Load();
  form.TeamList.ListIndex = 0;
  form.TeamList_Click();
  const std::string leagueFolder = league->program.LeagueFolder;
  const std::string parent = ParentFolder(WithoutTrailingSep(leagueFolder));
  const std::vector<std::string> before = ListFolder(parent);
  ASSERT_TRUE(form.Dir1.Enter(".."));
  form.Dir1_Change();
  EXPECT_EQ(league->program.LeagueFolder, parent);
  EXPECT_TRUE(form.TeamList.Items.empty());
  EXPECT_TRUE(form.PlayerList.Items.empty());
  EXPECT_EQ(ListFolder(parent), before);
  ASSERT_TRUE(form.Dir1.Enter(LastComponent(leagueFolder)));
  form.Dir1_Change();
  EXPECT_EQ(form.TeamList.Items.size(), 4u);
  // A click in the folder list rebuilds the list of the folder shown and empties the players.
  form.TeamList.ListIndex = 2;
  form.TeamList_Click();
  form.Dir1_Click();
  EXPECT_EQ(form.TeamList.Items.size(), 4u);
  EXPECT_TRUE(form.PlayerList.Items.empty());
}

// Shown again after Cancel, while the main window made its league the league folder again, the
// window loads its teams from the folder it shows.
TEST_F(PlayerResearchTest, ShownAgainTheShownFolderIsTheLeagueFolderAgain) {
  PlayerResearchForm form(*league);
  form.Form_Load();
  form.Form_Activate();
  form.TeamList.ListIndex = 0;
  form.TeamList_Click();
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  const std::string shown = form.Dir1.Path();
  league->program.LeagueFolder = league->program.ProgramFolder;
  for (int slot = 1; slot <= kMaxTeams; ++slot) league->league.CityNames[slot].clear();
  form.Form_Activate();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(league->program.LeagueFolder, shown);
  EXPECT_EQ(league->league.CityNames[2], "Boston");
  EXPECT_EQ(form.PlayerList.Items.size(), 12u);  // the lists stay as they were
}

}  // namespace
}  // namespace tf
