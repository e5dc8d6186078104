// The kickoff played whole where the kick's length decides it (scripted draws of the distance
// formula; the rest of the play draws from a seeded source): a touchback and a kick downed in
// the end zone, with the next spot, the clock and the kicker's counters; onside kicks kept by
// either team; the test of the two-minute warning on a kickoff; and the draws that send a kick
// out of bounds, bounce it and head it for the sideline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickoffFixture.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;
using test::KickoffGame;
using test::kKickoffKicker;
using test::kKickoffReturner;

TEST(RunKickoffPlay, TouchbacksAndKicksDownedInTheEndZone) {
  struct Case {
    const char* What;
    long Up, Down;
    bool Spread;
    int TouchbackLine;
    bool HighSchool;
    const char* Coach;
  };
  const std::vector<Case> cases = {
      // 67 + 15 - 1 = 81 yards: 116 from the kicking team's goal, 10 or more past the line.
      {"touchback to the 20", 15, 1, true, 0, false, "C"},
      {"touchback to the 25", 15, 1, true, 1, false, "C"},
      {"touchback to the 30", 15, 1, true, 2, false, "C"},
      // 67 + 2 - 1 = 68 yards, 3 deep: under high-school rules the kick is downed, also when
      // a person coaches the receiving team (he is not asked).
      {"high school, 3 yards deep", 2, 1, false, 0, true, "C"},
      {"high school, a human returner", 2, 1, false, 1, true, "H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickoffGame g;
    World& w = *g.k;
    w.league.LeagueRules.KickoffTouchbackLine = c.TouchbackLine;
    w.league.LeagueRules.HighSchoolRules = c.HighSchool ? 1 : 0;
    w.sides[1].SideCoachType = c.Coach;
    g.KickOf(c.Up, c.Down, c.Spread);
    RunKickoffPlay(w);
    EXPECT_EQ(g.k.Draws.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(w.game.PlayExpectedKickDistance[1], 67);
    EXPECT_EQ(w.game.PlaySummaryLines[w.game.SummaryLineCount].EntryText.GetRightTrimmed(), "MET Kick Downed");
    // No time runs off and no return is booked.
    EXPECT_EQ(w.game.QuarterSecondsLeft, 480);
    EXPECT_EQ(w.league.TeamMisc[1].PossessionSeconds[3], 0);
    EXPECT_EQ(w.sides[1].GameKickReturns, 0);
    EXPECT_EQ(w.sides[1].StatLines[3][kKickoffReturner].KickReturns, 0);
    const PlayerRatingsRecord& kicker = w.sides[2].PlayerRatings[kKickoffKicker];
    EXPECT_EQ(kicker.Kickoffs[3], 1);
    EXPECT_EQ(kicker.KickoffTouchbacks[3], 1);
    EXPECT_EQ(kicker.KickoffsReturned[3], 0);
    EXPECT_EQ(kicker.KickoffYardage[3], 20 + 5 * c.TouchbackLine);
    // The next snap is from the middle of the field.
    EXPECT_EQ(w.play.BallLateralZone, "M");
  }
}

// The return formula reads the era averages of the kicking side that the latest match-ups
// left. The game's opening kickoff comes before any snap, so it averages the kicking side
// itself (here players of league row 2, whose era returns average 20 yards against the
// returner's 22); a later kickoff keeps what the last scrimmage play left (17). The expected
// return shows it: returner 24 + coverage 9 = 33 yards, f = (22 + H) / 2 + 1.14 x 33 - 22 + H
// - 22, and a deep kick 1.03 f + 1.
TEST(RunKickoffPlay, OpeningKickoffAveragesTheKickingSidesEra) {
  struct Case {
    const char* What;
    int Quarter;
    long SecondsLeft;
    double Left, Era, Expected;
  };
  const std::vector<Case> cases = {
      {"opening kickoff", 1, 900, 0, 20, 1.03 * (21 + 1.14 * 33 - 22 + 20 - 22) + 1},
      {"first quarter, after the opening", 1, 899, 17, 17, 1.03 * (19.5 + 1.14 * 33 - 22 + 17 - 22) + 1},
      {"second quarter", 2, 480, 17, 17, 1.03 * (19.5 + 1.14 * 33 - 22 + 17 - 22) + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickoffGame g;
    World& w = *g.k;
    for (int y = 1900; y <= 2100; ++y) w.era.EraKickReturnAverage[2][y] = 20;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (w.sides[2].Players[slot].PlayerTeam == 2) w.sides[2].Players[slot].LeagueCode = 2;
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.SecondsLeft;
    w.play.DefenseEraKickReturnAverage = c.Left;
    // A kick of 67 yards, caught at the 2.
    g.KickOf(1, 1, false);
    RunKickoffPlay(w);
    EXPECT_DOUBLE_EQ(w.play.DefenseEraKickReturnAverage, c.Era);
    EXPECT_NEAR(w.game.PlayExpectedReturn[1], c.Expected, 1e-9);
  }
}

// The two-minute warning on a kickoff: outside college leagues and high-school rules, in the
// second and fourth quarters and overtime periods 5 to 7, when the clock crosses 2:00. On a
// kick out of bounds or an onside recovery the play's seconds have not yet been taken off; on
// a return they have.
TEST(KickoffCrossesTwoMinutes, ByPeriodRulesAndPath) {
  struct Case {
    const char* What;
    int Quarter;
    const char* League;
    int HighSchool;
    long Before, Left, Runoff;
    bool ReturnPath;
    bool Warning;
  };
  const std::vector<Case> cases = {
      {"second quarter, out of bounds from 2:10 with 10 seconds", 2, "P", 0, 130, 130, 10, false, true},
      {"the same with 9 seconds stops at 2:01", 2, "P", 0, 130, 130, 9, false, false},
      {"a return from 2:10 ending at 1:55", 4, "P", 0, 130, 115, 15, true, true},
      {"a return ending at 2:01", 4, "P", 0, 130, 121, 9, true, false},
      {"the clock already at 2:00", 4, "P", 0, 120, 120, 10, false, false},
      {"from 2:01", 4, "P", 0, 121, 121, 1, false, true},
      {"first quarter", 1, "P", 0, 130, 115, 15, true, false},
      {"third quarter", 3, "P", 0, 130, 115, 15, true, false},
      {"overtime", 5, "P", 0, 130, 115, 15, true, true},
      {"a third overtime period", 7, "P", 0, 130, 115, 15, true, true},
      {"a fourth overtime period", 8, "P", 0, 130, 115, 15, true, false},
      {"college", 4, "C", 0, 130, 115, 15, true, false},
      {"high school", 4, "P", 1, 130, 115, 15, true, false},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.play.Quarter = c.Quarter;
    w.league.LeagueRules.LeagueType = c.League;
    w.league.LeagueRules.HighSchoolRules = c.HighSchool;
    w.game.ClockBeforePlay = c.Before;
    w.game.QuarterSecondsLeft = c.Left;
    w.game.RunoffThisPlay = c.Runoff;
    EXPECT_EQ(kicks::KickoffCrossesTwoMinutes(w, c.ReturnPath), c.Warning) << c.What;
  }
}

// A squib kick is R(20) + 25 yards, unless the one in ten keeps the full kick less R(15) + 10,
// or the one in thirty (drawn after it, and winning) the full kick less R(10). The full kick
// is 67 + 2 - 5 = 64 yards: the kicker's 65 gains 1 + R(2) 2 as a kicker of the 2010s and
// loses 1 against receivers of the 2000s, then the spread R(6) - R(6). Where the kick came
// down shows in the kicker's counters: the return allowed and the spot it ended at.
TEST(RunKickoffPlay, SquibKickLength) {
  struct Case {
    const char* What;
    std::vector<std::pair<long, long>> Draws;
    int Yards;
  };
  const std::vector<Case> cases = {
      {"R(20) 7: 32 yards", {{20, 7}, {10, 2}, {30, 2}}, 32},
      {"R(20) 20: 45 yards", {{20, 20}, {10, 2}, {30, 2}}, 45},
      {"the one in ten: 64 - 4 - 10", {{20, 7}, {10, 1}, {15, 4}, {30, 2}}, 50},
      {"the one in thirty: 64 - 3", {{20, 7}, {10, 2}, {30, 1}, {10, 3}}, 61},
      {"both: the one in thirty stands", {{20, 7}, {10, 1}, {15, 4}, {30, 1}, {10, 3}}, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickoffGame g;
    World& w = *g.k;
    w.play.OffensivePlayCall = "KICKSQUIB";
    g.k.Uniform(0);  // 1 + Int(3u)
    g.k.UpTo({{2, 2}, {20, 20}, {20, 20}, {3, 3}});
    g.k.Uniform(0);  // + u
    g.k.UpTo({{100, 50}, {6, 2}, {6, 5}});
    g.k.UpToAll(c.Draws);
    RunKickoffPlay(w);
    EXPECT_EQ(g.k.Draws.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(w.game.PlayExpectedKickDistance[1], 67);
    const PlayerRatingsRecord& kicker = w.sides[2].PlayerRatings[kKickoffKicker];
    ASSERT_EQ(kicker.KickoffsReturned[3], 1);
    // The return ended at (yards gained - caught from the goal + 100), caught 35 + the kick.
    EXPECT_EQ(kicker.KickoffReturnYardsAllowed[3] + 100 - kicker.KickoffYardage[3] - 35, c.Yards);
  }
}

// Whether the kick goes out of bounds, bounces and heads for the sideline. Every kick draws
// the three kinds' out-of-bounds chances in one order, R(20) angle, R(35) squib, R(90) deep
// (the onside kick too), and reads its own; a modern kicker's coin, a short kick, a league
// without fouls or before 1995 keep it in bounds. Then the bounce and the sideline chances
// (none for an onside kick); a kick out of bounds always heads for the sideline.
TEST(DrawKickoffFlags, OutOfBoundsByKindThenBounceAndSideline) {
  struct Case {
    const char* What;
    const char* Call;
    int Yards, PenaltyFrequency, LeagueSeason;
    std::vector<std::pair<long, long>> Draws;
    const char* OutOfBounds;
    int Bounced, Sideline;
  };
  // The kicker's season is 2015: R(20) of 15 or less makes him modern.
  const std::vector<Case> cases = {
      {"deep, its own R(90) of 1", "KICKDEEP", 60, 10, 2015,
       {{20, 2}, {35, 2}, {90, 1}, {2, 2}, {20, 1}, {100, 3}, {100, 5}}, "Y", 0, 1},
      {"deep, the angle and squib chances of 1 do not count", "KICKDEEP", 60, 10, 2015,
       {{20, 1}, {35, 1}, {90, 2}, {2, 1}, {20, 20}, {100, 2}, {100, 4}}, "N", 1, 1},
      {"deep, a modern kicker's coin keeps it in", "KICKDEEP", 60, 10, 2015,
       {{20, 2}, {35, 2}, {90, 1}, {2, 1}, {20, 15}, {100, 3}, {100, 5}}, "N", 0, 0},
      {"deep, the coin with a kicker not modern", "KICKDEEP", 60, 10, 2015,
       {{20, 2}, {35, 2}, {90, 1}, {2, 1}, {20, 16}, {100, 50}, {100, 50}}, "Y", 0, 1},
      {"deep, a league without fouls", "KICKDEEP", 60, 0, 2015,
       {{20, 2}, {35, 2}, {90, 1}, {2, 2}, {20, 20}, {100, 50}, {100, 50}}, "N", 0, 0},
      {"angle, its own R(20) of 1", "KICKANGLE", 60, 10, 2015,
       {{20, 1}, {35, 2}, {90, 2}, {2, 2}, {20, 20}, {100, 6}, {100, 90}}, "Y", 0, 1},
      {"angle, the squib and deep chances of 1 do not count", "KICKANGLE", 60, 10, 2015,
       {{20, 2}, {35, 1}, {90, 1}, {2, 2}, {20, 20}, {100, 5}, {100, 35}}, "N", 1, 1},
      {"angle, a kick of 29 yards", "KICKANGLE", 29, 10, 2015,
       {{20, 1}, {35, 2}, {90, 2}, {2, 2}, {20, 20}, {100, 6}, {100, 36}}, "N", 0, 0},
      {"squib, its own R(35) of 1", "KICKSQUIB", 40, 10, 2015,
       {{20, 2}, {35, 1}, {90, 2}, {2, 2}, {20, 20}, {100, 91}, {100, 9}}, "Y", 0, 1},
      {"squib, the angle and deep chances of 1 do not count", "KICKSQUIB", 40, 10, 2015,
       {{20, 1}, {35, 2}, {90, 1}, {2, 2}, {20, 20}, {100, 90}, {100, 8}}, "N", 1, 1},
      {"squib, a league of 1994", "KICKSQUIB", 40, 10, 1994,
       {{20, 2}, {35, 1}, {90, 2}, {2, 2}, {20, 20}, {100, 91}, {100, 9}}, "N", 0, 0},
      {"onside, every chance of 1: never out, no bounce or sideline draws", "KICKONSIDE", 40, 10, 2015,
       {{20, 1}, {35, 1}, {90, 1}, {2, 2}, {20, 20}}, "N", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    AddKickPlayer(w, 2, kKickoffKicker, "Boot", "K", "");
    w.sides[2].KickoffKicker = kKickoffKicker;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.OffensivePlayCall = c.Call;
    w.kick.KickoffYards = c.Yards;
    w.league.LeagueRules.PenaltyFrequency = c.PenaltyFrequency;
    w.league.LeagueRules.SeasonYear = c.LeagueSeason;
    k.UpToAll(c.Draws);
    kicks::DrawKickoffFlags(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.kick.KickoffOutOfBounds, c.OutOfBounds);
    EXPECT_EQ(w.kick.KickoffBounced, c.Bounced);
    EXPECT_EQ(w.kick.KickoffToSideline, c.Sideline);
  }
}

// Onside kicks played whole from seeded draws (a kick of 2015: the kickers keep one in four).
// Kept by the kickers, the sides swap and they have first and ten where the ball stopped,
// 100 - 35 - (9 + R(5)) from the receivers' goal; recovered by the receivers, they keep the
// ball at 35 + the kick, less any run. Both happen among these seeds.
TEST(RunKickoffPlay, OnsideKicks) {
  int kept = 0, recovered = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    KickoffGame g;
    World& w = *g.k;
    g.rest.Seed(seed);
    w.play.OffensivePlayCall = "KICKONSIDE";
    w.league.LeagueRules.PenaltyFrequency = 10;
    RunKickoffPlay(w);
    EXPECT_EQ(w.game.GameSituation, "OFFENSE");
    EXPECT_EQ(w.play.Down, 1);
    EXPECT_EQ(w.play.YardsToGo, 10);
    EXPECT_EQ(w.game.Score[1] + w.game.Score[2], 0);
    if (w.play.OffenseSide == 2) {
      ++kept;
      EXPECT_GE(w.play.YardsToGoal, 51);
      EXPECT_LE(w.play.YardsToGoal, 55);
      EXPECT_EQ(w.sides[1].GameKickReturns, 0);
    } else {
      ++recovered;
      EXPECT_EQ(w.play.OffenseSide, 1);
      EXPECT_GE(w.play.YardsToGoal, 40);  // a kick of at least 10, a run of at most 5
      EXPECT_LE(w.play.YardsToGoal, 69);
      EXPECT_EQ(w.sides[1].GameKickReturns, 1);
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(recovered, 0);
}

}  // namespace
}  // namespace tf
