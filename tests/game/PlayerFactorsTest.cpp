/*
 * Checks the steps that repair a loaded player's record and derive his usage class, running style,
 * matchup factors, penalty mark and running ratings from it. PlayerLoadWorld supplies side 1 with
 * a 16-game season and level era tables, and Put fills a slot and makes it the current player. A
 * test then overwrites the few fields that matter, calls one step on the world and reads the same
 * records back. The stat lines are held by reference, so checks after the call see the repaired
 * values.
 */
#include "game/loading/PlayerFactors.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayerLoadFixture.h"

namespace tf {
namespace {

using test::PlayerLoadWorld;
using test::PlayerSpec;

// There are two levels of repair. 1200 carries also clear the longest run, while 800 clear the
// counts but leave RushLong at 60. A group is cleared together because yards without the carries
// behind them would spoil later averages.
TEST(CheckPlayerRecordRanges, ImpossibleGroupsAreWipedWhole) {
  struct Case {
    const char* Name;
    int RushAttempts;
    bool LongKept;
    int AttemptsAfter;
  } const cases[] = {
      {"1200 carries lose the whole rushing group", 1200, false, 0},
      {"800 carries lose attempts, yards and touchdowns only", 800, true, 0},
      {"300 carries keep everything", 300, true, 300},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {"RB", "", ""});
    StatLine& l = w.L1(1);
    l.Games = 16;
    l.RushAttempts = c.RushAttempts;
    l.RushYards = 1500;
    l.RushTouchdowns = 12;
    l.RushLong = 60;
    CheckPlayerRecordRanges(*w);
    EXPECT_EQ(l.RushAttempts, c.AttemptsAfter) << c.Name;
    EXPECT_EQ(l.RushLong, c.LongKept ? 60 : 0) << c.Name;
    EXPECT_EQ(l.RushYards, c.AttemptsAfter ? 1500 : 0) << c.Name;
  }
}

TEST(CheckPlayerRecordRanges, LineTwoGroupsAndOtherRepairs) {
  PlayerLoadWorld w;
  w.Put(1, {"WR", "", ""});
  StatLine& l2 = w.L2(1);
  l2.Receptions = 3;
  l2.ReceivingTouchdowns = 4;  // more touchdowns than catches
  l2.ReceivingYards = 80;
  l2.ForcedFumbles = 31;
  w.side().PlayerRatings[1].DepthWR = 11;
  // Year codes count from 1850, so 70 means 1920. It comes back as 145, the code for 1995, which
  // is the year the fixture gives the side.
  w.L1(1).SeasonYearCode = 70;
  CheckPlayerRecordRanges(*w);
  EXPECT_EQ(l2.Receptions, 0);
  EXPECT_EQ(l2.ReceivingYards, 0);
  EXPECT_EQ(l2.ForcedFumbles, 0);
  EXPECT_EQ(w.side().PlayerRatings[1].DepthWR, 0);
  EXPECT_EQ(w.L1(1).SeasonYearCode, 1995 - 1850);
}

// An impossible count of 25 is replaced by a figure that depends on the durability class: 16, 13
// or 9 games for classes 5, 3 and 1. Class 7 is outside that handling and keeps 25. A count of 20
// stays even though the season has 16 games. Zero games become 1 only when a statistic, here 40
// tackles, shows that he played.
TEST(CheckPlayerRecordRanges, GamesFromStatisticsAndDurability) {
  struct Case {
    int Games;
    int Durability5;
    int Tackles;
    int Expected;
  } const cases[] = {
      {25, 5, 0, 16}, {25, 3, 0, 13}, {25, 1, 0, 9}, {25, 7, 0, 25}, {0, 3, 40, 1}, {0, 3, 0, 0}, {20, 1, 0, 20},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {"", "LB", ""});
    w.side().Players[1].DurabilityScale5 = c.Durability5;
    w.L1(1).Games = c.Games;
    w.L1(1).Tackles = c.Tackles;
    CheckPlayerRecordRanges(*w);
    EXPECT_EQ(w.L1(1).Games, c.Expected) << c.Games << " games, class " << c.Durability5;
  }
}

TEST(CheckPlayerRecordRanges, AShortSeasonStillLeavesAGame) {
  PlayerLoadWorld w;
  w.Put(1, {"QB", "", ""});
  // With a season of 0 games the replacement for 30 would come out at nothing, so it is held to at
  // least 1.
  w.side().SideSeasonGames = 0;  // the side's season not yet set at the first player
  w.side().Players[1].DurabilityScale5 = 1;
  w.L1(1).Games = 30;
  CheckPlayerRecordRanges(*w);
  EXPECT_EQ(w.L1(1).Games, 1);
}

// Classes run from 99 for light through 100 for regular to 101 for heavy use. The same 30 passes a
// game are heavy for a college team but regular for a pro one. Without games there is no rate to
// work out, and the class stays regular despite 400 passes. In 2022 the plays decide: 70 a game is
// heavy, 50 regular and 30 light.
TEST(SetUsageClassFromStats, WorkloadGivesTheClass) {
  struct Case {
    const char* Name;
    const char* Kind;
    int Season;
    int Games, Passes, Tackles;
    int OffPlays;
    int Expected;
  } const cases[] = {
      {"college passer of 150 in 5 games", "C", 1995, 5, 150, 0, 0, 101},
      {"pro passer of 150 in 5 games", "P", 1995, 5, 150, 0, 0, 100},
      {"no games", "P", 1995, 0, 400, 0, 0, 100},
      {"tackler", "P", 1995, 10, 0, 90, 0, 101},
      {"recent season by plays: heavy", "P", 2022, 10, 0, 0, 700, 101},
      {"recent season by plays: light", "P", 2022, 10, 0, 0, 300, 99},
      {"recent season by plays: regular", "P", 2022, 10, 400, 0, 500, 100},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.side().SideTeamHeader.TeamKind = c.Kind;
    w.Put(1, {"QB", "", "", c.Season});
    StatLine& l = w.L1(1);
    l.Games = c.Games;
    l.PassAttempts = c.Passes;
    l.Tackles = c.Tackles;
    w.side().PlayerUsage[1].RealOffensivePlays = c.OffPlays;
    SetUsageClassFromStats(*w);
    // Unary plus promotes a small integer type to int, so a failed check prints a number and not a
    // character.
    EXPECT_EQ(+w.side().PlayerRatings[1].UsageClass, c.Expected) << c.Name;
  }
}

// Weight alone does not settle the style: 228 pounds at 5 feet 10 is still balanced. For
// quarterbacks the running counts too, as 90 rushes for 500 yards give "B" where 20 for 30 give
// "Q".
TEST(SetRunningStyle, BuildAndRunningGiveTheStyle) {
  struct Case {
    const char* Name;
    const char* Off;
    int Feet, Inches, Weight;
    int Rushes, Yards, Passes;
    const char* Expected;
  } const cases[] = {
      {"heavy back", "RB", 6, 0, 245, 200, 800, 0, "I"},
      {"light back", "RB", 5, 9, 180, 200, 800, 0, "O"},
      {"inside weight under 230 stays balanced", "RB", 5, 10, 228, 200, 800, 0, "B"},
      {"average back", "RB", 6, 0, 210, 200, 800, 0, "B"},
      {"pocket passer", "QB", 6, 4, 225, 20, 30, 500, "Q"},
      {"running passer", "QB", 6, 2, 215, 90, 500, 400, "B"},
      {"receiver", "WR", 6, 0, 190, 5, 40, 0, "O"},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", ""});
    PlayerUsageRecord& u = w.side().PlayerUsage[1];
    u.HeightFeet = c.Feet;
    u.HeightInches = c.Inches;
    u.Weight = c.Weight;
    StatLine& l = w.L1(1);
    l.Games = 16;
    l.RushAttempts = c.Rushes;
    l.RushYards = c.Yards;
    l.PassAttempts = c.Passes;
    SetRunningStyle(*w);
    EXPECT_EQ(w.side().Players[1].RushingStyle.Get(), c.Expected) << c.Name;
    EXPECT_EQ(u.RunningStyleMarker, 11) << c.Name;
  }
}

// The marker is stamped even when the missing height leaves the style alone, so it tells that the
// step ran and not that it changed anything.
TEST(SetRunningStyle, WithoutHeightTheStyleIsKept) {
  PlayerLoadWorld w;
  w.Put(1, {"RB", "", ""});
  w.side().Players[1].RushingStyle = "I";
  w.side().PlayerUsage[1].Weight = 220;
  SetRunningStyle(*w);
  EXPECT_EQ(w.side().Players[1].RushingStyle.Get(), "I");
  EXPECT_EQ(w.side().PlayerUsage[1].RunningStyleMarker, 11);
}

struct DerivedCase {
  const char* Name;
  const char* Off;
  int Games, Rushes, RushYards;
  int Catch, Receptions, RecYards, RecLong, RecTds;
};

TEST(DeriveRatingsFromStats, RunnerAndReceiverFactors) {
  struct Case {
    DerivedCase In;
    // For the back, 400 carries in 16 games are 25 a game, and 25 / 30 - 2 is about -1.17. The two
    // players without carries would get -2 by the formula, but their band puts them at -5.
    double Keyed;  // c / 30 - 2 / E with the era factor E 1, held to the limit of c's band
    // Negative values are valid results here and are not raised to 0.
    long DoubleCovered;
    int Rac;
    int Depth;
  } const cases[] = {
      {{"no carries", "WR", 16, 0, 0, 0, 0, 0, 0, 0}, -5, -49, 0, 2},
      {{"25 carries a game", "RB", 16, 400, 1800, 5, 20, 150, 20, 0}, 25 / 30.0 - 2, -37, 4, 1},
      {{"wide receiver of 60 catches", "WR", 16, 0, 0, 8, 60, 1000, 45, 6}, -5, -21, 10, 4},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.In.Off, "", ""});
    StatLine& l = w.L1(1);
    l.Games = c.In.Games;
    l.RushAttempts = c.In.Rushes;
    l.RushYards = c.In.RushYards;
    l.Receptions = c.In.Receptions;
    l.ReceivingYards = c.In.RecYards;
    l.ReceivingLong = c.In.RecLong;
    l.ReceivingTouchdowns = c.In.RecTds;
    w.side().PlayerExtras[1].Receiving = c.In.Catch;
    DeriveRatingsFromStats(*w);
    const Side& s = w.side();
    EXPECT_NEAR(s.KeyedCorrectly[1], c.Keyed, 1e-9) << c.In.Name;
    EXPECT_EQ(s.DoubleCoveredPct[1], c.DoubleCovered) << c.In.Name;
    EXPECT_EQ(s.ReceivingRacRating[1], c.Rac) << c.In.Name;
    EXPECT_EQ(s.ReceiverDepthClass[1], c.Depth) << c.In.Name;
  }
}

TEST(DeriveRatingsFromStats, WorkhorseBonusAndTheSidesItCovers) {
  PlayerLoadWorld w;
  w.Put(1, {"RB", "", ""});
  w.L1(1).Games = 10;
  w.L1(1).RushAttempts = 300;  // 30 a game
  w.L1(1).RushYards = 1200;
  DeriveRatingsFromStats(*w);
  // 300 carries in 10 games are 30 a game, which gives 0.5 + 0.1 = 0.6.
  EXPECT_NEAR(w.side().WorkhorseBonus[1], 20.0 / 40 + 0.1, 1e-9);

  // While the play analysis board from the menus is shown, sides 3 and 4 are derived instead.
  w->sides[3].StatLines[1][1] = w.L1(1);
  w->sides[3].Players[1] = w.side().Players[1];
  // Clearing the first result makes a second derivation of side 1 visible: it has to stay 0 while
  // side 3 gets the bonus.
  w.side().WorkhorseBonus[1] = 0;
  w->windows.PlayAnalysisFromMenu = 1;
  w->windows.PlayAnalysisBoardShown = true;
  DeriveRatingsFromStats(*w);
  EXPECT_EQ(w.side().WorkhorseBonus[1], 0);
  EXPECT_NEAR(w->sides[3].WorkhorseBonus[1], 0.6, 1e-9);
}

// One is added to the plays before the rate is taken, which also keeps the division defined at
// zero plays. Linemen have their plays multiplied by 1.4, so the guard reaches 400.4 where the
// back stops at 286. A single penalty in 51 plays is about 0.02 and already gives "-".
TEST(SetPenaltyRatingFromPlays, PenaltiesPerPlay) {
  struct Case {
    const char* Off;
    int OffPlays, Penalties;
    const char* Expected;
  } const cases[] = {
      {"G", 285, 0, "+"},   // 286 x 1.4 = 400.4 plays without a penalty
      {"G", 285, 3, "-"},   // about 0.0075 a play
      {"RB", 285, 0, ""},   // 286 plays: not enough for "+" without the lineman factor
      {"RB", 150, 1, "-"},  // 0.0066 above 0.005
      {"RB", 50, 0, ""},
      {"RB", 50, 1, "-"},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", ""});
    // Starting from "+" shows that rows expecting an empty rating really clear an earlier mark.
    w.side().Players[1].PenaltyRating = "+";
    w.side().PlayerUsage[1].RealOffensivePlays = c.OffPlays;
    w.side().PlayerUsage[1].RealPenalties = c.Penalties;
    SetPenaltyRatingFromPlays(*w);
    EXPECT_EQ(w.side().Players[1].PenaltyRating.Get(), c.Expected) << c.Off << " " << c.OffPlays << "/" << c.Penalties;
  }
}

// Five carries are too few to judge, so that back gets the middle value 5 for both ratings. The
// receiver's 8 carries do count: 10 yards each lift his breakaway to 9, while his short yardage
// stays at 1.
TEST(RateBacksFromStats, ShortYardageAndBreakaway) {
  struct Case {
    const char* Name;
    const char* Off;
    int Rushes, Yards, Tds, Long, Tens;
    int ShortYardage, Breakaway;
  } const cases[] = {
      {"few carries", "RB", 5, 20, 0, 8, 0, 5, 5},
      {"featured back", "RB", 300, 1500, 12, 75, 40, 6, 8},
      {"lineman", "G", 0, 0, 0, 0, 0, 1, 1},
      {"receiver on reverses", "WR", 8, 80, 0, 25, 2, 1, 9},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", ""});
    StatLine& l = w.L1(1);
    l.Games = 16;
    l.RushAttempts = c.Rushes;
    l.RushYards = c.Yards;
    l.RushTouchdowns = c.Tds;
    l.RushLong = c.Long;
    l.Rushes10Plus = c.Tens;
    RateBacksFromStats(*w);
    EXPECT_EQ(+w.side().PlayerRatings[1].ShortYardage, c.ShortYardage) << c.Name;
    EXPECT_EQ(+w.side().PlayerRatings[1].Breakaway, c.Breakaway) << c.Name;
  }
}

}  // namespace
}  // namespace tf
