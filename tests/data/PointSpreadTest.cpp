/*
 * Checks that ComputePointSpread turns two teams' records and the home park's edge into a favoured
 * side and a whole-point spread, and that PointSpreadLine puts the result into words. Each test
 * changes the fixture's world, runs the computation and reads the answer back from w_->game, which
 * also feeds the line. Side 1 is the visitor and side 2 the home team; a favoured side of 0 means
 * even.
 */
#include "data/PointSpread.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

constexpr int kVisitorTeam = 7;
constexpr int kHomeTeam = 12;
constexpr int kHomePark = 40;

struct Team {
  int wins, losses, ties, power;
};

class PointSpreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    w_->sides[1].SideTeamNumber = kVisitorTeam;
    w_->sides[2].SideTeamNumber = kHomeTeam;
    // The titles are padded at the end, and the second at the front too, so the expected lines
    // also prove that both ends are trimmed.
    w_->league.TeamTitles[kVisitorTeam] = "Chicago           ";
    w_->league.TeamTitles[kHomeTeam] = "  New Orleans     ";
    w_->league.LeagueRules.HomeFieldAdvantage = 1;
    w_->sides[2].SideTeamHeader.OldParkNumber = kHomePark;
  }
  void SetTeam(int side, const Team& t) {
    TeamRecord& h = w_->sides[side].SideTeamHeader;
    h.Wins = t.wins;
    h.Losses = t.losses;
    h.Ties = t.ties;
    h.SeasonPowerTotal = t.power;
  }
  void SetEdge(int edge) { w_->program.Parks[kHomePark].ParkHomeAdvantage = edge; }

  std::unique_ptr<World> w_;
};

// A rating is the power total divided by wins, losses and ties together. The visitor is favoured
// when its rating exceeds the home rating plus the edge, yet the spread is measured against the
// home rating plus 3 and shown without its sign. For the better home team, 60/3 + 3 = 23 less 30/3
// = 10 gives 13.
TEST_F(PointSpreadTest, FavoursTheSideAheadOfTheHomeEdgeAndCountsTheHomeTeamThreePointsBetter) {
  struct Case {
    const char* what;
    Team visitor, home;
    int edge, homeFieldSwitch;
    int favored;
    long spread;
    const char* line;
  } cases[] = {
      {"the visitor has not played", {0, 0, 0, 0}, {2, 0, 0, 36}, 0, 1, 0, 0, "Line: Even"},
      {"the home team has not played", {2, 0, 0, 40}, {0, 0, 0, 0}, 0, 1, 0, 0, "Line: Even"},
      // r1 20, r2 18, e 1: the visitor is ahead of 19 but the spread is 20 - 21 = -1.
      {"visitor ahead of the edge, behind the three points", {1, 1, 0, 40}, {1, 0, 1, 36}, 1, 1, 1, 1,
       "Line: Chicago by 1"},
      {"equal averages, no edge", {2, 0, 0, 36}, {1, 1, 0, 36}, 0, 1, 0, 0, "Line: Even"},
      {"equal averages, edge 2", {2, 0, 0, 36}, {1, 1, 0, 36}, 2, 1, 2, 3, "Line: New Orleans by 3"},
      {"equal averages, switch off", {2, 0, 0, 36}, {1, 1, 0, 36}, 2, 0, 0, 0, "Line: Even"},
      {"ties count as games", {0, 0, 4, 100}, {0, 1, 0, 10}, 0, 1, 1, 12, "Line: Chicago by 12"},
      {"home team better", {3, 0, 0, 30}, {3, 0, 0, 60}, 3, 1, 2, 13, "Line: New Orleans by 13"},
      // Halves go to the even neighbour: 20.5 - 18 = 2.5 gives 2, 21.5 - 18 = 3.5 gives 4.
      {"half rounds down to even", {2, 0, 0, 41}, {2, 0, 0, 30}, 0, 1, 1, 2, "Line: Chicago by 2"},
      {"half rounds up to even", {2, 0, 0, 43}, {2, 0, 0, 30}, 0, 1, 1, 4, "Line: Chicago by 4"},
      {"home half to even", {2, 0, 0, 37}, {2, 0, 0, 40}, 0, 1, 2, 4, "Line: New Orleans by 4"},  // 23 - 18.5
      // Favoured by the edge test, but the spread rounds to 0: shown as even.
      {"favoured by less than half a point", {5, 0, 0, 103}, {5, 0, 0, 90}, 2, 1, 1, 0, "Line: Even"},
      {"negative power totals", {2, 0, 0, -10}, {2, 0, 0, -20}, 0, 1, 1, 2, "Line: Chicago by 2"},
  };
  for (const auto& c : cases) {
    SetTeam(1, c.visitor);
    SetTeam(2, c.home);
    SetEdge(c.edge);
    w_->league.LeagueRules.HomeFieldAdvantage = c.homeFieldSwitch;
    // No case expects 9 or 99, so an even result passes only when the computation itself writes
    // both zeros.
    w_->game.FavoredSide = 9;
    w_->game.PointSpread = 99;
    ComputePointSpread(*w_);
    EXPECT_EQ(w_->game.FavoredSide, c.favored) << c.what;
    EXPECT_EQ(w_->game.PointSpread, c.spread) << c.what;
    EXPECT_EQ(PointSpreadLine(*w_), c.line) << c.what;
  }
}

// Both teams average 18, so only the park's edge can break the tie. Park 255 carries an edge of 2
// and tips it to the home team; with park 0 the same teams come out even.
TEST_F(PointSpreadTest, AParkNumberOutsideTheParkTableGivesNoEdge) {
  SetTeam(1, {2, 0, 0, 36});
  SetTeam(2, {1, 1, 0, 36});
  w_->program.Parks[255].ParkHomeAdvantage = 2;
  w_->sides[2].SideTeamHeader.OldParkNumber = 255;
  ComputePointSpread(*w_);
  EXPECT_EQ(w_->game.FavoredSide, 2) << "park 255 is in the table";

  w_->sides[2].SideTeamHeader.OldParkNumber = 0;
  ComputePointSpread(*w_);
  EXPECT_EQ(w_->game.FavoredSide, 0);
  EXPECT_EQ(w_->game.PointSpread, 0);
}

TEST_F(PointSpreadTest, ALineSetElsewhereWithoutAFavouredSideReadsEven) {
  w_->game.PointSpread = 4;
  w_->game.FavoredSide = 0;
  EXPECT_EQ(PointSpreadLine(*w_), "Line: Even");
}

}  // namespace
}  // namespace tf
