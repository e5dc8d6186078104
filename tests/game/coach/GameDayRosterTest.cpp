#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kHighDraws;
using test::kLowDraws;

// A club of `count` healthy players on side 1 (every third a quarterback-free lineman "OL",
// the rest backs), all inactive unless said, each with 16 real-life games.
void Club(CoachGame& g, int count, bool inactive) {
  Side& s = g.offence();
  for (int p = 1; p <= count; ++p) {
    PlayerRecord& pr = s.Players[p];
    pr.PlayerTeam = s.SideTeamNumber;
    pr.OffPosition = p == 1 ? "QB" : p % 3 == 0 ? "OL" : "RB";
    pr.InjuryStatus = inactive ? 99 : 0;
    s.StatLines[1][p].Games = 16;
    s.PlayerUsage[p].FirstGame = 1;
    s.PlayerUsage[p].LastGame = 99;
  }
  g->scratch.LoopSide = 1;
  g->game.GameInProgress = "N";
}

TEST(GameDayRoster, CountsGroupsAndNeeds) {
  CoachGame g;
  Club(g, 7, false);
  Side& s = g.offence();
  s.Players[5].InjuryGames = 2;  // an injured back
  s.Players[2].OffPosition = "RB-WR";
  s.StatLines[1][2].ReceivingYards = 500;  // more receiving than rushing: counted a receiver
  CountActivePlayers(*g);
  EXPECT_EQ(s.PlayerListCount, 7);
  EXPECT_EQ(s.ActiveCount, 6);
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[5], 0.66);  // two "OL" players: 0.33 each to G, C and T
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[6], 0.66);
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[1], 2);    // backs 4 and 7; 5 is hurt
  EXPECT_DOUBLE_EQ(s.OffenseGroupCount[2], 1);    // the folded back-receiver
  EXPECT_EQ(s.CountedOffensePosition[2], "WR");
  EXPECT_EQ(s.PositionNeed[1], 1);  // one quarterback
  EXPECT_EQ(s.PositionNeed[5], 0);  // the injured are never judged
}

TEST(GameDayRoster, TheGeneralManagerReachesTheLimit) {
  struct Case {
    const char* what;
    int players;
    bool inactive;
    int limit, chartStarter, injured;
    int active;
  } cases[] = {
      {"50 inactive players, a limit of 46", 50, true, 46, 0, 0, 46},
      {"no limit dresses every healthy player", 60, true, 100, 0, 0, 60},
      {"the chart's starter is among the 46", 50, true, 46, 50, 0, 46},
      {"an injured player is never dressed", 50, false, 100, 0, 7, 49},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Club(g, c.players, c.inactive);
    Side& s = g.offence();
    g->league.ActiveRosterLimit = c.limit;
    if (c.chartStarter != 0) {
      s.Players[c.chartStarter].OffPosition = "QB";
      g.offencePlan().StartingQbsSet = 1;
      g.offencePlan().StartingQbChart[1] = c.chartStarter;
    }
    if (c.injured != 0) s.Players[c.injured].InjuryGames = 3;
    ConstantRandom high(kHighDraws);
    g.Use(high);
    SetGameDayActives(*g);
    EXPECT_EQ(s.GameDayActiveCount, c.active) << c.what;
    int dressed = 0;
    for (int p = 1; p <= c.players; ++p) dressed += s.Players[p].InjuryStatus == 0 && s.Players[p].InjuryGames == 0;
    EXPECT_EQ(dressed, c.active) << c.what;
    if (c.chartStarter != 0) {
      EXPECT_EQ(s.Players[c.chartStarter].InjuryStatus, 0) << c.what;
    }
    if (c.injured != 0) {
      EXPECT_EQ(s.Players[c.injured].InjuryStatus, 99) << c.what;
    }
  }
}

TEST(GameDayRoster, APlayerWithoutGamesSitsAndTiesGoToTheLowerSlot) {
  CoachGame g;
  Club(g, 4, false);
  Side& s = g.offence();
  s.StatLines[1][4].Games = 0;
  g->league.ActiveRosterLimit = 3;
  ConstantRandom low(kLowDraws);
  g.Use(low);
  SetGameDayActives(*g);
  EXPECT_EQ(s.Players[4].InjuryStatus, 99);  // r(5) is at least his 0 games
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(s.Players[p].InjuryStatus, 0) << p;

  // Equal candidates: the lower roster slot goes first.
  CoachGame h;
  Club(h, 3, true);
  for (int p = 1; p <= 3; ++p) h.offence().Players[p].OffPosition = "RB";
  h->league.ActiveRosterLimit = 100;
  ConstantRandom high(kHighDraws);
  h.Use(high);
  CountActivePlayers(*h);
  AddActivePlayer(*h);
  EXPECT_EQ(h.offence().Players[1].InjuryStatus, 0);
  EXPECT_EQ(h.offence().Players[2].InjuryStatus, 99);
  EXPECT_EQ(h.offence().Players[3].InjuryStatus, 99);
}

}  // namespace
}  // namespace tf
