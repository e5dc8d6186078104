// The starting-quarterback chart on resuming a game: this game's starter, by the team's games
// played so far, becomes the quarterback of formations 1..12 when he is able to play.

#include <gtest/gtest.h>

#include <memory>

#include "season/ResumeGame.h"

namespace tf {
namespace {

constexpr int kChartQbSlot = 6;
constexpr int kEarlierQb = 3;  // the quarterback the lineups held before

struct ChartCase {
  const char* What;
  int Wins, Losses, Ties;
  int Entry;                // chart entry of game wins + losses + ties + 1
  int UseChart = 1;         // the game plan's switch
  int InjuryStatus = 0;
  int PlaysOut = 0;
  int GameInjuryGames = 0;  // hurt earlier in this game
  bool Starts;
};

const ChartCase kChartCases[] = {
    {"first game", 0, 0, 0, 7, 1, 0, 0, 0, true},
    {"game 20, the chart's last", 10, 7, 2, 7, 1, 0, 0, 0, true},
    {"game 21, past the chart", 10, 8, 2, 7, 1, 0, 0, 0, false},
    {"entry 0, no starter", 3, 1, 0, 0, 1, 0, 0, 0, false},
    {"entry 1", 3, 1, 0, 1, 1, 0, 0, 0, true},
    {"entry 100", 3, 1, 0, 100, 1, 0, 0, 0, true},
    {"entry 101, no such slot", 3, 1, 0, 101, 1, 0, 0, 0, false},
    {"chart not used", 3, 1, 0, 7, 0, 0, 0, 0, false},
    {"chart switch other than 1", 3, 1, 0, 7, 2, 0, 0, 0, false},
    {"inactive for the game", 3, 1, 0, 7, 1, 99, 0, 0, false},
    {"still sitting out plays", 3, 1, 0, 7, 1, 0, 1, 0, false},
    {"hurt earlier in this game", 3, 1, 0, 7, 1, 0, 0, 1, false},
};

// Each case on either side, the other side's chart unused, so a side mixed up shows.
TEST(StartingQbChart, TheChartStarterTakesTheQuarterbackSlot) {
  for (int side = 1; side <= 2; ++side) {
    for (const ChartCase& c : kChartCases) {
      auto world = std::make_unique<World>();  // too large for the stack
      World& w = *world;
      for (int n = 1; n <= 2; ++n) {
        Side& s = w.sides[n];
        s.SideTeamNumber = n + 4;
        for (int f = 1; f <= 13; ++f) s.OffenseLineups[f][kChartQbSlot] = kEarlierQb;
      }
      Side& s = w.sides[side];
      s.SideTeamHeader.Wins = c.Wins;
      s.SideTeamHeader.Losses = c.Losses;
      s.SideTeamHeader.Ties = c.Ties;
      GamePlanRecord& plan = w.league.GamePlans[s.SideTeamNumber];
      plan.StartingQbsSet = c.UseChart;
      const int game = c.Wins + c.Losses + c.Ties + 1;
      if (game <= 20) plan.StartingQbChart[game] = c.Entry;
      // The neighbouring game names another player: the game number must pick its own entry.
      if (game > 1) plan.StartingQbChart[game - 1] = 9;
      const int qb = c.Entry >= 1 && c.Entry <= kPlayersPerTeam ? c.Entry : 7;
      s.Players[qb].InjuryStatus = c.InjuryStatus;
      w.play.PlaysOut[side][qb] = c.PlaysOut;
      s.ExtraStatLines[3][qb].GameInjuryGames = c.GameInjuryGames;

      ApplyStartingQbChart(w);

      const std::string what = std::string(c.What) + ", side " + std::to_string(side);
      const int expected = c.Starts ? qb : kEarlierQb;
      for (int f = 1; f <= 12; ++f) {
        EXPECT_EQ(s.OffenseLineups[f][kChartQbSlot], expected) << what << ", formation " << f;
        EXPECT_EQ(s.OffenseSlotByPlayer[f][qb], c.Starts ? kChartQbSlot : 0) << what << ", formation " << f;
        EXPECT_EQ(s.PlayerExtras[qb].OffenseSlots[f].Get(), c.Starts ? kChartQbSlot : 0) << what << ", formation " << f;
      }
      EXPECT_EQ(s.OffenseLineups[13][kChartQbSlot], kEarlierQb) << what << ": formation 13 is not the chart's";
      EXPECT_EQ(w.sides[3 - side].OffenseLineups[1][kChartQbSlot], kEarlierQb) << what;
    }
  }
}

}  // namespace
}  // namespace tf
