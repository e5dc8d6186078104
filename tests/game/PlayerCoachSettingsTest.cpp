/*
 * Checks how a player's season turns into usage baselines and coach settings. Each case builds a
 * fresh world, puts one player into side 1, fills his stat line, ratings or earlier settings and
 * points scratch.PlayerIndex at his slot. The function under test takes only the world, so that
 * index must be set before the call. Results are read back from PlayerExtras or PlayerUsage at the
 * same slot.
 */
#include "game/coach/PlayerCoachSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "SideBuilder.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeSideWorld;

// For a college quarterback the share of rushes kept grows with yards a carry: 50 yards on 100
// rushes is 0.5 and keeps 5, 150 yards is 1.5 and keeps 20, up to all 100 at 4.5. The per-game
// figure comes from the reduced count: 5 over 10 games is 0.5, rounded up to 1.
TEST(SetRushUsageFromStats, PerGameUsageFromTheRealSeason) {
  struct Case {
    const char* Kind;
    const char* Position;
    int Games, Rushes, RushYards, Receptions;
    int SeasonRushes, RushesPerGame, ReceptionsPerGame;
  };
  const std::vector<Case> cases = {
      {"P", "RB", 0, 10, 40, 4, 10, 10, 4},        // no games counts as one
      {"P", "RB", 16, 250, 1000, 40, 250, 16, 3},  // 15.6 and 2.5 round up
      {"C", "QB", 10, 100, 50, 0, 5, 1, 0},        // under a yard a carry: 5% count
      {"C", "QB", 10, 100, 150, 0, 20, 2, 0},
      {"C", "QB", 10, 100, 250, 0, 40, 4, 0},
      {"C", "QB", 10, 100, 350, 0, 70, 7, 0},
      {"C", "QB", 10, 100, 450, 0, 100, 10, 0},
      {"P", "QB", 10, 100, 50, 0, 100, 10, 0},     // only college quarterbacks
  };
  for (const Case& c : cases) {
    auto w = MakeSideWorld(2010, c.Kind);
    StatLine& real = AddPlayer(*w, 1, 5, c.Position, "");
    real.Games = c.Games;
    real.RushAttempts = c.Rushes;
    real.RushYards = c.RushYards;
    real.Receptions = c.Receptions;
    real.PassAttempts = 321;
    w->scratch.PlayerIndex = 5;
    SetRushUsageFromStats(*w);
    const PlayerExtraRecord& extra = w->sides[1].PlayerExtras[5];
    // Index 2 of a baseline array holds the season total, index 3 the rounded figure per game.
    EXPECT_EQ(extra.BaselineRushAttempts[2], c.SeasonRushes) << c.Position << " " << c.RushYards;
    EXPECT_EQ(extra.BaselineRushAttempts[3], c.RushesPerGame) << c.Position << " " << c.RushYards;
    EXPECT_EQ(extra.BaselineReceptions[2], c.Receptions);
    EXPECT_EQ(extra.BaselineReceptions[3], c.ReceptionsPerGame) << c.Receptions;
    EXPECT_EQ(extra.BaselinePassAttempts, 321);
    EXPECT_EQ(extra.UsageBaselineMarker, 22);
  }
}

struct Ratings {
  int RunDefense, PassRush, Coverage;
};

// The stat line stays as AddPlayer made it, so positions, ratings and season are what the callers
// vary.
PlayerUsageRecord Settings(World& w, const std::string& off, const std::string& def, Ratings r, int season = 2010) {
  AddPlayer(w, 1, 9, off, def, season);
  PlayerExtraRecord& extra = w.sides[1].PlayerExtras[9];
  extra.RunDefense = r.RunDefense;
  extra.PassRush = r.PassRush;
  extra.PassDefense = r.Coverage;
  w.scratch.PlayerIndex = 9;
  SetPlayerCoachSettings(w);
  return w.sides[1].PlayerUsage[9];
}

// QBSpy is run defense less coverage less pass rush, held between 0 and 3: 5 - 2 - 1 gives 2. With
// 2 - 2 - 1 the result is below zero, yet that linebacker gets 1; a coverage of 3 instead of 2
// takes it away. At coverage 3, a pass rush of 6 sets the coverage limit and 5 does not.
TEST(SetPlayerCoachSettings, DefensiveLimitsAndQbSpy) {
  struct Case {
    const char* Off;
    const char* Def;
    Ratings R;
    int LimitBlitz, LimitCoverage, Spy;
  };
  const std::vector<Case> cases = {
      {"", "CB", {2, 0, 8}, 1, 0, 0},
      {"", "DE", {5, 6, 1}, 0, 1, 0},
      {"", "OLB", {5, 5, 3}, 0, 0, 0},      // 5 >= 3 + 3 fails, coverage 3 not below 2
      {"", "OLB", {5, 6, 3}, 0, 1, 0},
      {"", "LB", {9, 1, 2}, 0, 0, 3},       // 9 - 2 - 1, at most 3
      {"", "ILB", {5, 1, 2}, 0, 0, 2},
      {"", "ILB", {2, 1, 2}, 0, 0, 1},      // 0, but a run stopper without cover: 1
      {"", "ILB", {2, 1, 3}, 0, 0, 0},
      {"", "S", {9, 0, 1}, 1, 0, 0},        // not a linebacker: no spy
      {"RB", "", {0, 5, 0}, 0, 0, 0},       // no defensive position: no limits
  };
  for (const Case& c : cases) {
    auto w = MakeSideWorld(2010);
    const PlayerUsageRecord u = Settings(*w, c.Off, c.Def, c.R);
    EXPECT_EQ(u.LimitAutoBlitzing, c.LimitBlitz) << c.Def << c.R.PassRush;
    EXPECT_EQ(u.LimitUseInCoverage, c.LimitCoverage) << c.Def << c.R.PassRush;
    EXPECT_EQ(u.QBSpy, c.Spy) << c.Def << c.R.RunDefense;
    EXPECT_EQ(u.CoachDefaultsMarker, 77);
    EXPECT_EQ(u.RestWhenTired, 1);
    EXPECT_EQ(u.OnlyPlayInEmergencies, 0);
  }
}

TEST(SetPlayerCoachSettings, UsageBoxesFollowThePositions) {
  struct Case {
    const char* Off;
    const char* Def;
    int Offense, Defense;
  };
  for (const Case& c : {Case{"", "LB", 0, 1}, Case{"WR", "", 1, 0}, Case{"TE", "DE", 1, 1}}) {
    auto w = MakeSideWorld(2010);
    const PlayerUsageRecord u = Settings(*w, c.Off, c.Def, {});
    // The usage entries count from 1, and all five follow from whether that side's position is
    // filled.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(u.OffensiveUsage[k], c.Offense) << c.Off << c.Def;
      EXPECT_EQ(u.DefensiveUsage[k], c.Defense) << c.Off << c.Def;
    }
  }
}

// The band comes from the receiving rating plus yards a catch: 8 + 100 / 10 = 18 gives 2, 9 + 13 =
// 22 gives 3. Older seasons then take something off, down to 0 at the lowest. That cut can undo
// the minimum of 1 for a good average: 12 yards a catch in 1995 still ends at 0.
TEST(SetPlayerCoachSettings, BacksSplitWideAndPassBlockByTheirReceiving) {
  struct Case {
    const char* Off;
    int Receiving, Receptions, ReceivingYards, Rushes, Season;
    int SplitWide, PassBlock;
  };
  const std::vector<Case> cases = {
      {"RB", 5, 10, 120, 100, 2010, 1, 1},   // 5 + 12 = 17: the lowest band
      {"RB", 5, 10, 120, 100, 1995, 0, 1},   // one less before 2000
      {"RB", 8, 10, 100, 100, 2010, 2, 1},   // 18
      {"RB", 9, 10, 130, 100, 2010, 3, 1},   // 22
      {"RB", 9, 10, 130, 100, 1975, 1, 1},   // two less before 1980
      {"RB", 9, 10, 130, 100, 1955, 0, 1},
      {"RB", 2, 10, 85, 100, 2010, 0, 2},    // neither receiving rating nor yards a catch
      {"RB", 3, 10, 105, 100, 2010, 1, 1},   // 10.5 a catch: at least 1
      {"RB-WR", 7, 10, 50, 100, 2010, 1, 1},
      {"HB", 9, 10, 130, 100, 2010, 3, 1},   // a halfback who mostly runs is a back
      {"HB", 9, 10, 130, 5, 2010, 0, 0},     // one who mostly catches is a tight end
      {"TE", 9, 10, 130, 0, 2010, 0, 0},
  };
  for (const Case& c : cases) {
    auto w = MakeSideWorld(c.Season);
    StatLine& real = AddPlayer(*w, 1, 9, c.Off, "", c.Season);
    real.Receptions = c.Receptions;
    real.ReceivingYards = c.ReceivingYards;
    real.RushAttempts = c.Rushes;
    w->sides[1].PlayerExtras[9].Receiving = c.Receiving;
    w->scratch.PlayerIndex = 9;
    SetPlayerCoachSettings(*w);
    const PlayerUsageRecord& u = w->sides[1].PlayerUsage[9];
    EXPECT_EQ(u.RbTeSplitWide, c.SplitWide) << c.Off << " " << c.Receiving << " " << c.Season;
    EXPECT_EQ(u.RbTePassBlock, c.PassBlock) << c.Off << " " << c.Receiving << " " << c.Season;
  }
}

// One reason is enough. The fourth row holds every figure except games one below its limit and
// gets 0, so near misses do not add up.
TEST(SetPlayerCoachSettings, RegularsAreAlwaysActive) {
  struct Case {
    int Games, Passes, Rushes, Receptions, TotalDefense, RunBlock;
    int Active;
  };
  const std::vector<Case> cases = {
      {13, 0, 0, 0, 0, 0, 1},  // 13 of 16 games
      {12, 0, 0, 0, 0, 0, 0},
      {1, 50, 0, 0, 0, 0, 1},
      {1, 49, 49, 29, 4, 4, 0},
      {1, 0, 50, 0, 0, 0, 1},
      {1, 0, 0, 30, 0, 0, 1},
      {1, 0, 0, 0, 5, 0, 1},
      {1, 0, 0, 0, 0, 5, 1},
  };
  for (const Case& c : cases) {
    auto w = MakeSideWorld(2010);
    StatLine& real = AddPlayer(*w, 1, 9, "WR", "");
    real.Games = c.Games;
    real.PassAttempts = c.Passes;
    real.RushAttempts = c.Rushes;
    real.Receptions = c.Receptions;
    w->sides[1].PlayerExtras[9].TotalDefense = c.TotalDefense;
    w->sides[1].PlayerExtras[9].RunBlock = c.RunBlock;
    w->scratch.PlayerIndex = 9;
    SetPlayerCoachSettings(*w);
    EXPECT_EQ(w->sides[1].PlayerUsage[9].AlwaysActiveWhenHealthy, c.Active) << c.Games << " " << c.Passes;
  }
}

// The two fields are judged as a pair: a defensive 7 is wiped beside an offensive 3 but stays
// beside a 1. Checking each field alone would break the second row.
TEST(SetPlayerCoachSettings, PreferredSidesKeptOnlyWhenOneIsSet) {
  struct Case {
    int Off, Def, OffAfter, DefAfter;
  };
  for (const Case& c : {Case{3, 7, 0, 0}, Case{1, 7, 1, 7}, Case{0, 2, 0, 2}}) {
    auto w = MakeSideWorld(2010);
    AddPlayer(*w, 1, 9, "WR", "CB");
    w->sides[1].PlayerUsage[9].OffensePreferredSide = c.Off;
    w->sides[1].PlayerUsage[9].DefensePreferredSide = c.Def;
    w->scratch.PlayerIndex = 9;
    SetPlayerCoachSettings(*w);
    EXPECT_EQ(w->sides[1].PlayerUsage[9].OffensePreferredSide, c.OffAfter) << c.Off << c.Def;
    EXPECT_EQ(w->sides[1].PlayerUsage[9].DefensePreferredSide, c.DefAfter) << c.Off << c.Def;
  }
}

}  // namespace
}  // namespace tf
