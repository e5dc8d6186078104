/*
 * Fills small rosters, runs BuildDefaultDepthCharts over them and checks the chart fields it
 * writes into the players' ratings. In these charts 10 is the first place, each later place is one
 * lower, and 0 means the player is not on that chart. Every scenario sets codes, games and ratings
 * first, because a single build call turns them into all the charts at once. The scenarios cover
 * position codes, passers and runners, and the limit of ten places.
 */
#include <gtest/gtest.h>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"

namespace tf {
namespace {

using test::RosterSide;
using Chart = U8 PlayerRatingsRecord::*;

// The chart is a pointer to member, so one list can check different chart fields of the same
// player, as with player 3 at tackle, guard and center.
struct Expect {
  int player;
  Chart chart;
  int value;
};

void Check(RosterSide& r, std::initializer_list<Expect> expected, const char* what) {
  for (const Expect& e : expected) EXPECT_EQ(r.ratings(e.player).*e.chart, e.value) << what << " player " << e.player;
}

TEST(BuildDefaultDepthCharts, LinemenAndDefendersByCode) {
  RosterSide r;
  // All four get equal block ratings, so only the position code can separate them. The first pair
  // names its type and the others take theirs from it.
  for (auto [p, code] : {std::pair{3, "OL"}, {4, "T"}, {5, "G"}, {6, "C"}}) {
    r.Add(p, code);
    r.extra(p).RunBlock = 5;
    r.extra(p).PassBlock = 5;
  }
  r.Add(7, "T");  // no real-life games: on no chart at all
  r.real(7).Games = 0;
  r.extra(7).RunBlock = r.extra(7).PassBlock = 9;
  // An old first place and ratings of 9 are given to him so that the expected 0 proves he is both
  // skipped and wiped.
  r.ratings(7).DepthT = 10;
  // Total defense is the same 5 for all six, which leaves the code to decide the order.
  for (auto [p, code] : {std::pair{10, "DE-LB"}, {11, "DE"}, {12, "DL"}, {13, "DT"}, {14, "DB"}, {15, "S"}}) {
    r.Add(p, "", code);
    r.extra(p).TotalDefense = 5;
  }
  BuildDefaultDepthCharts(*r);
  using R = PlayerRatingsRecord;
  Check(r, {{4, &R::DepthT, 10}, {3, &R::DepthT, 9}, {5, &R::DepthG, 10}, {3, &R::DepthG, 9},
            {6, &R::DepthC, 10}, {3, &R::DepthC, 9}, {4, &R::DepthG, 0}, {7, &R::DepthT, 0}},
        "a lineman listed OL ranks one point below each specialist");
  Check(r, {{10, &R::DepthDE, 10}, {11, &R::DepthDE, 9}, {12, &R::DepthDE, 8}, {10, &R::DepthOLB, 10},
            {13, &R::DepthDT, 10}, {12, &R::DepthDT, 9}},
        "a DE-LB keeps his points, a DL loses one");
  Check(r, {{15, &R::DepthS, 10}, {14, &R::DepthS, 9}, {14, &R::DepthCB, 10}},
        "the generic DB ranks below a specialist safety");
}

TEST(BuildDefaultDepthCharts, PassersAndRunners) {
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    std::initializer_list<Expect> expected;
  };
  using R = PlayerRatingsRecord;
  const Case cases[] = {
      {"a 1930 tailback is ranked as a passer by his rushing",
       [](RosterSide& r) {
         r.Add(3, "QB");
         r.real(3).PassAttempts = 150;
         r.Add(8, "QB-RB");
         r.real(8).RushAttempts = 100;
         // Both men need the early season: the next case has the same attempts without this line,
         // and there the order at quarterback turns round.
         r.real(3).SeasonYearCode = r.real(8).SeasonYearCode = 80;
       },
       {{8, &R::DepthQB, 10}, {3, &R::DepthQB, 9}, {8, &R::DepthRB, 10}}},
      {"the same tailback in 2000 is ranked by his passing",
       [](RosterSide& r) {
         r.Add(3, "QB");
         r.real(3).PassAttempts = 150;
         r.Add(8, "QB-RB");
         r.real(8).RushAttempts = 100;
       },
       {{3, &R::DepthQB, 10}, {8, &R::DepthQB, 9}}},
      {"a back with 3 games keeps 0.8 of his figure",
       [](RosterSide& r) {
         r.Add(3, "RB");
         // Few games cost him the lead: 107.5 x 0.8 is 86, below the 102.1 of player 8, although
         // his unreduced figure is the higher one.
         r.real(3).Games = 3;
         r.real(3).RushAttempts = 30;  // 107.5 x 0.8
         r.Add(8, "RB");
         r.real(8).Games = 13;
         r.real(8).RushAttempts = 30;  // 102.1
       },
       {{8, &R::DepthRB, 10}, {3, &R::DepthRB, 9}}},
      {"blocking backs: the block rating, lightened for early rare carriers",
       [](RosterSide& r) {
         // Players 3 and 8 differ only in season. The lightening must be strong enough to put the
         // early 9 behind the later 4 of player 5.
         for (auto [p, block, season] : {std::tuple{3, 9, 135}, {5, 4, 150}, {8, 9, 150}}) {
           r.Add(p, "RB");
           r.extra(p).RunBlock = block;
           r.real(p).RushAttempts = 16;  // below one carry a game
           r.real(p).SeasonYearCode = season;
         }
       },
       {{8, &R::DepthRB2, 10}, {5, &R::DepthRB2, 9}, {3, &R::DepthRB2, 8}}},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    BuildDefaultDepthCharts(*r);
    Check(r, c.expected, c.what);
  }
}

// Eleven receivers compete for ten places with ratings equal to their numbers: player 11 gets 10,
// player 2 gets 1 and player 1 is left with 0. The tight end value of 7 set beforehand must be
// gone, since no one here belongs on that chart.
TEST(BuildDefaultDepthCharts, TenPlacesAndOldValuesThrownAway) {
  RosterSide r;
  for (int p = 1; p <= 11; ++p) {
    r.Add(p, "WR");
    r.real(p).Receptions = 20;
    r.extra(p).Receiving = p;
    r.ratings(p).DepthTE = 7;
  }
  BuildDefaultDepthCharts(*r);
  for (int p = 1; p <= 11; ++p) {
    EXPECT_EQ(r.ratings(p).DepthWR, p == 1 ? 0 : p - 1) << p;
    EXPECT_EQ(r.ratings(p).DepthTE, 0) << p;
  }
}

}  // namespace
}  // namespace tf
