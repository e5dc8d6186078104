/*
 * Checks the side-wide season figures and the steps that convert, raise or recompute player
 * ratings from them. SetSideSeasonFigures works out the season length and games played; the other
 * tests take those from the fixture or set them by hand, so each step can run alone. Several steps
 * go over the side's players and do not stop at the current PlayerIndex, which is why some tests
 * fill two slots. Each case starts from a fresh world, because the steps write into the records
 * they read.
 */
#include "game/loading/PlayerRatings.h"

#include <gtest/gtest.h>

#include "PlayerLoadFixture.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::PlayerLoadWorld;

// The factor is the league's length over the season's, and it does not drop below 1: 10 league
// games against a season of 13 still give 1.0. When more games have been played than the rules
// allow for, the length becomes the games played plus one, so 20 wins give 21 / 16. Only wins are
// filled in, so they equal TeamGamesPlayed.
TEST(SetSideSeasonFigures, SeasonGamesAndLengthFactor) {
  struct Case {
    const char* Name;
    const char* Kind;
    int Year;
    int Regular;
    int Wins;
    int SeasonGames;
    double Factor;
  } const cases[] = {
      {"pro team, league as long as the season", "P", 1995, 16, 0, 16, 1.0},
      {"college team after 1977", "C", 1995, 16, 0, 11, 16.0 / 11},
      {"college team of 1970", "C", 1970, 10, 0, 13, 1.0},
      {"league longer than the season so far", "P", 1995, 16, 20, 16, 21.0 / 16},
      {"year out of range counts as 2006", "P", 1800, 16, 0, 16, 1.0},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.side().SideTeamHeader.TeamKind = c.Kind;
    w.side().SideTeamHeader.SeasonYear = c.Year;
    w.side().SideTeamHeader.Wins = c.Wins;
    w->league.LeagueRules.RegularSeasonGames = c.Regular;
    SetSideSeasonFigures(*w);
    EXPECT_EQ(w.side().SideSeasonGames, c.SeasonGames) << c.Name;
    EXPECT_DOUBLE_EQ(w.side().SeasonLengthFactor, c.Factor) << c.Name;
    EXPECT_EQ(w.side().TeamGamesPlayed, c.Wins) << c.Name;
  }
}

// Both minimums apply before the factor is formed: 2 league games become 4 and a 6-game season
// becomes 9. The raised league length is written back to the shared rules, so it holds for the
// whole league and not just this side. The ratio of 4 / 9 is then lifted to 1.
TEST(SetSideSeasonFigures, ShortRulesAndSeasonsAreRaised) {
  PlayerLoadWorld w;
  w->era.SeasonGames[1][1995] = 6;
  w->league.LeagueRules.RegularSeasonGames = 2;
  SetSideSeasonFigures(*w);
  EXPECT_EQ(w->league.LeagueRules.RegularSeasonGames, 4);
  EXPECT_EQ(w.side().SideSeasonGames, 9);
  EXPECT_DOUBLE_EQ(w.side().SeasonLengthFactor, 1.0);
}

// Breakaway and short yardage first go from the old five steps to twice the value less one, so 2,
// 3, 4 and 5 become 3, 5, 7 and 9. The season then moves them up or down, and the order of those
// rules matters: the quarterback's 9 rises to 10 before it is cut to 5. Linemen end at 1 whatever
// their old short yardage was. Audible follows another scale, since 4 becomes 8.
TEST(ConvertOldScaleRatings, FromTheOldScaleAndTheSeason) {
  struct Case {
    const char* Name;
    const char* Off;
    int Breakaway5, ShortYardage5, Durability5;
    int Games, Rushes, Yards, Tds, Long;
    int Breakaway, ShortYardage, Durability;
  } const cases[] = {
      // 5, +1 (4.98 a carry, long 75), then at least 8 for the long run; short yardage 5.
      {"1995 back with a long run of 75", "RB", 3, 3, 3, 16, 300, 1500, 10, 75, 8, 5, 10},
      // Short yardage 9 cut to 4, then to 3, for so few carries; no floor for a long of 9.
      {"back with fewer than 10 carries", "RB", 3, 5, 3, 8, 8, 30, 0, 9, 5, 3, 5},
      {"lineman", "G", 1, 4, 5, 16, 0, 0, 0, 0, 1, 1, 10},
      // 5.47 a carry, 12 touchdowns in 200 (0.0597), long 55: breakaway 5 gains one by each
      // of the rules for over 5, over 4.5, a busy scorer and a touchdown rate above 0.05 (9);
      // short yardage 5 gains one for more than 3 touchdowns at over 0.05 a carry (6).
      {"busy scoring back", "RB", 3, 3, 3, 16, 200, 1100, 12, 55, 9, 6, 10},
      // 4.98 a carry, 9 touchdowns in 200 (0.045), long 52: one for over 4.5 a carry, one for
      // a busy back scoring more than 0.04 a carry (7); short yardage stays 5.
      {"steady back", "RB", 3, 3, 3, 16, 200, 1000, 9, 52, 7, 5, 10},
      // Fewer than 30 carries and 4 touchdowns: short yardage 7 is cut to 4.
      {"back with 20 carries", "RB", 3, 4, 3, 16, 20, 80, 1, 15, 5, 4, 10},
      // A quarterback's touchdown rate of 0.12 lifts breakaway 3 to 4; his short yardage 9
      // rises to 10 and is cut to 5.
      {"running quarterback", "QB", 2, 5, 3, 16, 40, 200, 5, 20, 4, 5, 10},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", ""});
    PlayerRecord& p = w.side().Players[1];
    p.BreakawayScale5 = c.Breakaway5;
    p.ShortYardageScale5 = c.ShortYardage5;
    p.DurabilityScale5 = c.Durability5;
    p.AudibleScale5 = 4;
    StatLine& l = w.L1(1);
    l.Games = c.Games;
    l.RushAttempts = c.Rushes;
    l.RushYards = c.Yards;
    l.RushTouchdowns = c.Tds;
    l.RushLong = c.Long;
    ConvertOldScaleRatings(*w);
    const PlayerRatingsRecord& r = w.side().PlayerRatings[1];
    EXPECT_EQ(+r.Breakaway, c.Breakaway) << c.Name;
    EXPECT_EQ(+r.ShortYardage, c.ShortYardage) << c.Name;
    EXPECT_EQ(+r.Durability, c.Durability) << c.Name;
    EXPECT_EQ(+r.Audible, 8) << c.Name;
  }
}

// For class 3 the rating is the share of the 16-game season on a scale of ten: 8 / 16 gives 5. One
// game would be about 0.6 and no games 0, and both end at 1, the lowest value.
TEST(ConvertOldScaleRatings, DurabilityFromGames) {
  struct Case {
    int Games;
    int Durability;
  } const cases[] = {{16, 10}, {8, 5}, {0, 1}, {1, 1}};
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {"WR", "", ""});
    w.side().Players[1].DurabilityScale5 = 3;
    w.L1(1).Games = c.Games;
    ConvertOldScaleRatings(*w);
    EXPECT_EQ(+w.side().PlayerRatings[1].Durability, c.Durability) << c.Games << " games";
  }
}

// The step can only lift a class: the back with 250 carries, 15.6 a game, keeps the 101 he came
// with. Games are checked before the rate, so 70 catches in 9 games change nothing although that
// is 7.8 a game. Rushes count for backs but not for the quarterback, who stays at 99 with 330.
TEST(RaiseRoleClassesFromUsage, ReceiversAndBacksByWorkload) {
  struct Case {
    const char* Off;
    int Season;
    int Games, Receptions, Rushes;
    int Before, After;
  } const cases[] = {
      {"WR", 1995, 16, 70, 0, 99, 100},   // 4.4 a game: regular (allowance 0.5)
      {"WR", 1995, 16, 80, 0, 99, 101},   // 5 a game
      {"TE", 2010, 16, 70, 0, 99, 100},
      {"WR", 1995, 9, 70, 0, 99, 99},     // fewer than 10 games count nothing
      {"RB", 1995, 16, 0, 330, 99, 101},  // 20.6 a game
      {"RB", 1995, 16, 0, 250, 101, 101}, // never lowered
      {"QB", 1995, 16, 0, 330, 99, 99},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", "", c.Season});
    w.L1(1).Games = c.Games;
    w.L1(1).Receptions = c.Receptions;
    w.L1(1).RushAttempts = c.Rushes;
    w.side().PlayerRatings[1].UsageClass = c.Before;
    RaiseRoleClassesFromUsage(*w);
    EXPECT_EQ(+w.side().PlayerRatings[1].UsageClass, c.After) << c.Off << " " << c.Receptions << "/" << c.Rushes;
  }
}

// At half a yard a carry the passer keeps a tenth of his rushes, 6 of 60, where
// SetRushUsageFromStats leaves a twentieth at the same average. Per game that is 0.6, rounded up
// to 1. The back's 150 stay whole. Slot 1 is handled although the second Put moved PlayerIndex to
// 2.
TEST(SetCollegeQuarterbackBaselines, PassersKeepAShareOfTheirRushes) {
  PlayerLoadWorld w;
  w.side().SideTeamHeader.TeamKind = "C";
  w.Put(1, {"QB", "", ""});
  w.L1(1).Games = 10;
  w.L1(1).PassAttempts = 200;
  w.L1(1).RushAttempts = 60;
  w.L1(1).RushYards = 30;
  w.Put(2, {"RB", "", ""});
  w.L1(2).Games = 10;
  w.L1(2).RushAttempts = 150;
  SetCollegeQuarterbackBaselines(*w);
  EXPECT_EQ(w.side().PlayerExtras[1].BaselineRushAttempts[2], 6);
  EXPECT_EQ(w.side().PlayerExtras[1].BaselineRushAttempts[3], 1);
  EXPECT_EQ(w.side().PlayerExtras[2].BaselineRushAttempts[2], 150);
  EXPECT_EQ(w.side().PlayerExtras[2].BaselineRushAttempts[3], 15);
}

// Games played are put on a scale of ten: 10 of 16 is 6.25, so 6. An older season accepts a
// durability up to 3 below that, which leaves 3 alone, while 2022 raises a 4 to 6. The 2009
// lineman shows that the step can also lower a rating, from 9 to 6.
TEST(RecheckDurability, RaisedToTheGamesPlayed) {
  struct Case {
    const char* Name;
    const char* Off;
    int Season;
    int Durability, Games;
    int After;
  } const cases[] = {
      {"starter of 16 games", "WR", 1995, 3, 16, 10},
      {"within 3 of the games", "WR", 1995, 3, 10, 3},
      {"recent season, durability 4", "RB", 2022, 4, 10, 6},
      {"2009 lineman lowered", "G", 2009, 9, 10, 6},
      {"above 10", "QB", 1995, 12, 16, 10},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", "", c.Season});
    w.side().PlayerRatings[1].Durability = c.Durability;
    w.L1(1).Games = c.Games;
    RecheckDurability(*w);
    EXPECT_EQ(+w.side().PlayerRatings[1].Durability, c.After) << c.Name;
  }
}

TEST(SetUsageBaselines, OncePerRecord) {
  PlayerLoadWorld w;
  w.Put(1, {"RB", "", ""});
  w.L1(1).Games = 16;
  w.L1(1).RushAttempts = 250;
  w.L1(1).Receptions = 40;
  w.L1(1).PassAttempts = 2;
  SetUsageBaselines(*w);
  const PlayerExtraRecord& x = w.side().PlayerExtras[1];
  EXPECT_EQ(x.BaselineRushAttempts[2], 250);
  EXPECT_EQ(x.BaselineRushAttempts[3], 16);  // 15.6
  EXPECT_EQ(x.BaselineReceptions[3], 3);     // 2.5 rounds up
  EXPECT_EQ(x.BaselinePassAttempts, 2);
  EXPECT_EQ(x.UsageBaselineMarker, 22);
  EXPECT_EQ(w.side().PlayerExtras[7].UsageBaselineMarker, 22);  // every slot is stamped
  // Changing the rushes after the first call shows that the marker guards the baseline. Without it
  // a second load would replace the original 250 with 100.
  w.L1(1).RushAttempts = 100;
  SetUsageBaselines(*w);
  EXPECT_EQ(x.BaselineRushAttempts[2], 250);
}

// The allowance starts from the real games missed and loses those already missed in the replay: 16
// - 12 = 4, less 4 - 3 = 1, leaves 3. If the replay has used up more than the real season, as with
// 2 against 5, the result is 0 and not negative. The quarterback's 9 missed games are cut to 5,
// and the featured back of durability 10 gets none despite missing 6.
TEST(SetInjuryAllowances, GamesAPlayerMayStillMiss) {
  struct Case {
    const char* Name;
    const char* Off;
    const char* Def;
    int Durability, Class;
    int RealGames, ReplayGames, TeamPlayed;
    int Allowance;
  } const cases[] = {
      {"quarterback of durability 7 who missed 9", "QB", "", 7, 100, 7, 0, 0, 5},
      {"receiver who missed 4, 1 in the replay", "WR", "", 6, 100, 12, 3, 4, 3},
      {"healthy all season", "WR", "", 8, 100, 16, 0, 0, 0},
      {"replay misses exceed the real ones", "WR", "", 5, 100, 14, 0, 5, 0},
      {"featured iron man", "RB", "", 10, 101, 10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    ScriptedRandom draws;
    // The world only points at this local generator, so it has to be in place before the call.
    // Scripting the same draw of 50 throughout keeps chance out of the expected values.
    w->program.Random = &draws;
    w.Put(1, {c.Off, c.Def, ""});
    w.side().PlayerRatings[1].Durability = c.Durability;
    w.side().PlayerRatings[1].UsageClass = c.Class;
    w.L1(1).Games = c.RealGames;
    w.L2(1).Games = c.ReplayGames;
    w.side().TeamGamesPlayed = c.TeamPlayed;
    for (int i = 1; i <= 100; ++i) draws.PushUpTo(100, 50);
    SetInjuryAllowances(*w);
    EXPECT_EQ(w.side().InjuryGamesAllowance[1], c.Allowance) << c.Name;
  }
}

TEST(SetInjuryAllowances, TheGameDayListTakesOffItsInactiveGames) {
  PlayerLoadWorld w;
  ScriptedRandom draws;
  w->program.Random = &draws;
  for (int i = 1; i <= 100; ++i) draws.PushUpTo(100, 50);
  w.Put(1, {"WR", "", ""});
  w.side().PlayerRatings[1].Durability = 5;
  w.L1(1).Games = 10;  // 6 real games missed, at most 8 by durability
  // The list is switched on twice, by the league rule and by the plan of this team, which is
  // looked up by team number and not by side.
  w->league.LeagueRules.PresetGameDayActives = 1;
  w->league.GamePlans[test::kTeam].UseGameDayList = 1;
  w.side().SideTeamHeader.Wins = 3;
  w.side().TeamGamesPlayed = 3;
  // He appeared in all 3 games played so far, so nothing comes off for replay absences and the two
  // later list entries alone turn 6 into 4.
  w.L2(1).Games = 3;
  PlayerRatingsRecord& r = w.side().PlayerRatings[1];
  r.GameDayList[2] = 13;  // already played: not counted
  r.GameDayList[5] = 13;
  r.GameDayList[9] = 13;
  SetInjuryAllowances(*w);
  EXPECT_EQ(w.side().InjuryGamesAllowance[1], 4);
}

// Each position group has its own measure. The linebacker's 140 tackles are 8.75 a game and give
// 101, while the corner gets there on a total defense of 7 without a tackle. For the guard run
// blocking decides, and 4 is weak. A high rate over part of a season is held back: 80 catches in
// 10 games are 8 a game but give only 100.
TEST(SetRoleClassFromWorkload, PositionGroups) {
  struct Case {
    const char* Name;
    const char* Off;
    const char* Def;
    int Games, Tackles, Receptions, Rushes, Passes;
    int RunBlock, TotalDefense;
    int Class;
  } const cases[] = {
      {"busy linebacker", "", "LB", 16, 140, 0, 0, 0, 0, 5, 101},
      {"idle tackle", "", "DT", 16, 10, 0, 0, 0, 0, 5, 99},
      {"corner without tackles, strong", "", "CB", 16, 0, 0, 0, 0, 0, 7, 101},
      {"feature back", "RB", "", 16, 0, 20, 330, 0, 0, 0, 101},
      {"third-down back", "RB", "", 16, 0, 40, 60, 0, 0, 0, 99},
      {"backup quarterback", "QB", "", 16, 0, 0, 5, 60, 0, 0, 100},
      {"weak guard", "G", "", 16, 0, 0, 0, 0, 4, 0, 99},
      {"part-season receiver", "WR", "", 10, 0, 80, 0, 0, 0, 0, 100},
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, c.Def, ""});
    StatLine& l = w.L1(1);
    l.Games = c.Games;
    l.Tackles = c.Tackles;
    l.Receptions = c.Receptions;
    l.RushAttempts = c.Rushes;
    l.PassAttempts = c.Passes;
    w.side().PlayerExtras[1].RunBlock = c.RunBlock;
    w.side().PlayerExtras[1].TotalDefense = c.TotalDefense;
    SetRoleClassFromWorkload(*w);
    EXPECT_EQ(+w.side().PlayerRatings[1].UsageClass, c.Class) << c.Name;
  }
}

// Both receivers have the same 100 catches, 6.25 a game, so the season alone separates them: the
// 2005 player is recomputed from 99 to 101 and the 2015 player is skipped. The fixture's team is a
// pro one, which this exception depends on.
TEST(RecomputeRoleClassesFromWorkload, RecentPlayersOfProTeamsKeepTheirClass) {
  PlayerLoadWorld w;
  w.Put(1, {"WR", "", "", 2015});
  w.Put(2, {"WR", "", "", 2005});
  for (int i : {1, 2}) {
    w.L1(i).Games = 16;
    w.L1(i).Receptions = 100;
    w.side().PlayerRatings[i].UsageClass = 99;
  }
  RecomputeRoleClassesFromWorkload(*w);
  EXPECT_EQ(+w.side().PlayerRatings[1].UsageClass, 99);
  EXPECT_EQ(+w.side().PlayerRatings[2].UsageClass, 101);
}

}  // namespace
}  // namespace tf
