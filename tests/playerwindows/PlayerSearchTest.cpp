// The player search: its filters over the fixture league, the lines it lists, the count, the
// clearing of the filters and the card of a double-clicked line.

#include "playerwindows/PlayerSearch.h"

#include <gtest/gtest.h>

#include <utility>

#include "fixtures/PointerLog.h"
#include "playerwindows/PlayerWindowsWorld.h"

namespace tf {
namespace {

using test::NamedPlayer;
using test::PlayerLeague;

std::vector<NamedPlayer> SearchPlayers() {
  return {{1, 2, "Smith,John", "WR", "", "KR", "Michigan State"},
          {2, 4, "SMITHERS,AL", "", "DE-LB", "", "Ohio"},
          {2, 5, " Smith,Lead", "QB", "", "", "Smithville"},
          {3, 6, "Jones,Bob", "", "DE", "K-P", "Baylor"},
          {4, 7, "Brown,Ed", "", "", "K", ""},
          {4, 8, "Green,Al", "RB", "", "KR", "michigan"}};
}

class PlayerSearchTest : public ::testing::Test {
 protected:
  PlayerSearchTest() : league(SearchPlayers()), form(*league) { form.Form_Load(); }

  std::vector<std::pair<int, int>> Found() const {
    std::vector<std::pair<int, int>> found;
    for (std::size_t i = 0; i < form.FoundTeamNumbers.size(); ++i)
      found.emplace_back(form.FoundTeamNumbers[i], form.FoundPlayerSlots[i]);
    return found;
  }

  PlayerLeague league;
  PlayerSearchForm form;
};

struct FilterCase {
  const char* name;
  const char* nameFilter;
  const char* offense;
  const char* defense;
  const char* special;
  const char* college;
  std::vector<std::pair<int, int>> found;  // team, slot
};

// The filters: a prefix of the stored field, in any letter case; a trailing blank drops away,
// a leading one counts; position prefixes reach longer codes; every filter must match.
const FilterCase kFilterCases[] = {
    {"NameAnyCase", "smi", "", "", "", "", {{1, 2}, {2, 4}}},
    {"NameUpper", "SMITH", "", "", "", "", {{1, 2}, {2, 4}}},
    {"NameTrailingBlank", "Smith ", "", "", "", "", {{1, 2}, {2, 4}}},
    {"NameLeadingBlank", " Smith", "", "", "", "", {{2, 5}}},
    {"NameLongerThanTheField", "Smith,John          X", "", "", "", "", {}},
    {"DefenseReachesLongerCode", "", "", "DE", "", "", {{2, 4}, {3, 6}}},
    {"SpecialK", "", "", "", "K", "", {{1, 2}, {3, 6}, {4, 7}, {4, 8}}},
    {"SpecialKR", "", "", "", "kr", "", {{1, 2}, {4, 8}}},
    {"Offense", "", "wr", "", "", "", {{1, 2}}},
    {"College", "", "", "", "", "MICH", {{1, 2}, {4, 8}}},
    {"EveryFilterMustMatch", "smith", "", "", "KR", "", {{1, 2}}},
    {"NothingMatches", "Zz", "", "", "", "", {}},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class PlayerSearchFilters : public PlayerSearchTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PlayerSearchFilters, ListsThePlayersWhoseFieldsBeginWithTheFilters) {
  const FilterCase& c = GetParam();
  form.NAMEText.Caption = c.nameFilter;
  form.OFFText.Caption = c.offense;
  form.DEFText.Caption = c.defense;
  form.SPECIALText.Caption = c.special;
  form.CollegeText.Caption = c.college;
  form.SEARCHCommand_Click();
  EXPECT_EQ(Found(), c.found);
  EXPECT_EQ(form.List1.Items.size(), c.found.size());
  EXPECT_EQ(form.FOUNDLabel.Caption, std::to_string(c.found.size()) + " Players Found");
}

std::string FilterCaseName(const ::testing::TestParamInfo<FilterCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSearchFilters, ::testing::ValuesIn(kFilterCases), FilterCaseName);

TEST_F(PlayerSearchTest, EmptyFiltersListEveryPlayerOfEveryTeamInSlotOrder) {
  form.SEARCHCommand_Click();
  std::vector<std::pair<int, int>> every;
  for (int team = 1; team <= PlayerLeague::kTeams; ++team)
    for (int slot = 1; slot <= PlayerLeague::kPlayers; ++slot) every.emplace_back(team, slot);
  EXPECT_EQ(Found(), every);
  EXPECT_EQ(form.FOUNDLabel.Caption, "48 Players Found");
}

// The league is searched under the window's hourglass.
TEST_F(PlayerSearchTest, TheSearchRunsUnderTheHourglass) {
  test::PointerLog log(*league, {{"window", &form.Hourglass}});
  form.SEARCHCommand_Click();
  EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal"}));
}

TEST_F(PlayerSearchTest, ALineIsTheTeamNameCodesAndCollegeInFixedWidths) {
  form.NAMEText.Caption = "smith,j";
  form.SEARCHCommand_Click();
  ASSERT_EQ(form.List1.Items.size(), 1u);
  league.LoadIntoSideOne(1);
  const std::string abbreviation = league->sides[1].SideTeamHeader.Abbreviation.Raw();
  ASSERT_EQ(abbreviation.size(), 3u);
  EXPECT_EQ(form.List1.Items[0], abbreviation + " Smith,John" + std::string(10, ' ') + " WR KR" + std::string(13, ' ') +
                                     " Michigan State" + std::string(16, ' '));
  // The position column is 18 wide whatever the codes.
  form.NAMEText.Caption = " Smith";
  form.SEARCHCommand_Click();
  ASSERT_EQ(form.List1.Items.size(), 1u);
  EXPECT_EQ(form.List1.Items[0].substr(4, 20), " Smith,Lead         ");
  EXPECT_EQ(form.List1.Items[0].substr(25, 18), "QB" + std::string(16, ' '));
}

// A slot of the league without a city is never read, and a roster slot that does not hold a
// player of the team (here a released one) is never listed.
TEST_F(PlayerSearchTest, SkipsFreeTeamSlotsAndPlayersNotOfTheTeam) {
  league.LoadIntoSideOne(2);
  league->sides[1].Players[9].PlayerTeam = 255;
  league->sides[1].Players[9].FullName = "Smith,Other";
  SaveTeam(*league);
  league->league.CityNames[4].clear();
  form.SEARCHCommand_Click();
  EXPECT_EQ(form.FOUNDLabel.Caption, "35 Players Found");
  for (const auto& [team, slot] : Found()) {
    EXPECT_NE(team, 4);
    EXPECT_FALSE(team == 2 && slot == 9);
  }
}

TEST_F(PlayerSearchTest, ClearFilterEmptiesTheBoxesAndKeepsTheList) {
  form.NAMEText.Caption = "smi";
  form.SEARCHCommand_Click();
  const std::vector<std::string> shown = form.List1.Items;
  form.OFFText.Caption = "W";
  form.DEFText.Caption = "D";
  form.SPECIALText.Caption = "K";
  form.CollegeText.Caption = "M";
  form.Command2_Click();
  for (const Control* box : {&form.NAMEText, &form.OFFText, &form.DEFText, &form.SPECIALText, &form.CollegeText})
    EXPECT_EQ(box->Caption, "");
  EXPECT_EQ(form.List1.Items, shown);
  EXPECT_EQ(form.FOUNDLabel.Caption, "2 Players Found");
}

// A double-click loads the line's team into side 1 again (the search left the last team
// there) and opens the card on the player, in its roster mode.
TEST_F(PlayerSearchTest, DoubleClickOpensTheCardOnTheFoundPlayer) {
  league.RegisterCard();
  form.NAMEText.Caption = "smi";
  form.SEARCHCommand_Click();
  EXPECT_EQ(league->sides[1].SideTeamNumber, 4);  // the last team searched
  form.List1.ListIndex = 1;
  form.List1_DblClick();
  ASSERT_EQ(league.Cards.size(), 1u);
  const test::CardOpening& card = league.Cards[0];
  EXPECT_EQ(card.LoopSide, 1);
  EXPECT_EQ(card.TeamNumber, 2);
  EXPECT_EQ(card.SideOneTeam, 2);
  EXPECT_EQ(card.PlayerIndex, 4);
  EXPECT_EQ(card.SelectedPlayer, 4);
  EXPECT_EQ(card.SinglePlayer, 0);
  EXPECT_EQ(card.SideOneName, "SMITHERS,AL");
  // The list is unchanged afterwards.
  EXPECT_EQ(form.List1.Items.size(), 2u);
}

TEST_F(PlayerSearchTest, DoubleClickWithoutALineOrWithoutTheCardOpensNothing) {
  form.SEARCHCommand_Click();
  form.List1.ListIndex = 0;
  form.List1_DblClick();  // the card is not part of the program: a beep, side 1 untouched
  EXPECT_EQ(league.Prompter.Beeps, 1);
  EXPECT_EQ(league->sides[1].SideTeamNumber, 4);
  league.RegisterCard();
  form.List1.ListIndex = -1;
  form.List1_DblClick();
  EXPECT_TRUE(league.Cards.empty());
}

}  // namespace
}  // namespace tf
