#include "reference/AlternateReality.h"

#include <gtest/gtest.h>

#include "PlayerWorld.h"

namespace tf {
namespace {

using test::PlayerWorld;

// Every draw gives the same uniform value: 0 makes every R(n) 1 (all noise cancels and every
// 1-in-n chance is taken), just below 1 makes every R(n) n (no chance is taken).
class SteadyRandom final : public RandomSource {
 public:
  explicit SteadyRandom(double u) : u_(u) {}
  double DrawUniform() override { return u_; }

 private:
  double u_;
};

struct AltWorld : PlayerWorld {
  explicit AltWorld(double u = 0) : steady(u) {
    w->program.Random = &steady;
    Season(1990);
    line().Games = 16;
  }
  SteadyRandom steady;
};

TEST(BuildAlternateRealityTest, PullsRatesFarFromTheEraBackTowardIt) {
  AltWorld nonRunner;
  nonRunner.Positions("WR", "");
  nonRunner.line().Receptions = 50;
  nonRunner.line().ReceivingYards = 500;  // 10 a catch, below the era's yards per completion
  BuildAlternateReality(*nonRunner);
  EXPECT_EQ(nonRunner.alt().AltRushAvgPct, 100) << "no carries: the rate never passes a bound";
  EXPECT_GT(nonRunner.alt().AltReceivingAvgPct, 100);

  AltWorld fastBack;
  fastBack.Positions("RB", "");
  fastBack.line().RushAttempts = 100;
  fastBack.line().RushYards = 800;  // 8 a carry
  BuildAlternateReality(*fastBack);
  EXPECT_LT(fastBack.alt().AltRushAvgPct, 100);

  AltWorld passer;
  passer.Positions("QB", "");
  passer.line().PassAttempts = 400;
  passer.line().Completions = 240;
  passer.line().InterceptionsThrown = 40;  // 10 %
  BuildAlternateReality(*passer);
  EXPECT_LT(passer.alt().AltInterceptionPct, 100);
  EXPECT_EQ(passer.alt().AltCompletionPct, 100) << "60 % is within the bounds of 1990";
}

TEST(BuildAlternateRealityTest, ShufflesDefenceWithinThePositionsLimits) {
  struct Case {
    const char* def;
    int run, pass, rush;              // working ratings
    int altRun, altPass, altRush;     // with every draw 1
  } cases[] = {
      {"CB", 4, 1, 1, 1, 3, 1},    // a back: run at most 1, coverage at least 3
      {"S", 0, 8, 0, 0, 8, 0},     // ratings of 0 stay 0
      {"DT", 1, 5, 0, 3, 0, 1},    // a lineman: run at least 3, no coverage, some rush
      {"LB", 6, 3, 2, 6, 3, 2},
  };
  for (const auto& c : cases) {
    AltWorld pw;
    pw.Positions("", c.def);
    pw.Working(0, 0, c.run, c.pass, c.rush);
    BuildAlternateReality(*pw);
    EXPECT_EQ(pw.alt().AltRunDefense, c.altRun) << c.def;
    EXPECT_EQ(pw.alt().AltPassDefense, c.altPass) << c.def;
    EXPECT_EQ(pw.alt().AltPassRush, c.altRush) << c.def;
  }
}

TEST(BuildAlternateRealityTest, KeepsLineRatingsInsideThreeToEleven) {
  struct Case {
    int run, pass, altRun, altPass;
  } cases[] = {{12, 10, 11, 9}, {2, 1, 3, 3}, {7, 8, 7, 8}};
  for (const auto& c : cases) {
    AltWorld pw;
    pw.Positions("G-T", "");
    pw.Working(c.run, c.pass, 0, 0, 0);
    BuildAlternateReality(*pw);
    EXPECT_EQ(pw.alt().AltRunBlock, c.altRun) << c.run;
    EXPECT_EQ(pw.alt().AltPassBlock, c.altPass) << c.run;
  }
}

TEST(BuildAlternateRealityTest, CutsAWorkhorseBackToAboutTwentyTwoCarriesAGame) {
  AltWorld pw;
  pw.Positions("RB", "");
  pw.line().RushAttempts = 400;  // 24.8 a game
  pw.line().RushYards = 1600;
  BuildAlternateReality(*pw);
  EXPECT_EQ(pw.alt().AltCarriesPct, 89);  // CLng(2200 / 24.84), then the games ratio
}

TEST(BuildAlternateRealityTest, KeepsRealGamesFumblesAndLongsUnderTheGamesRatio) {
  AltWorld pw;
  pw.Positions("RB", "");
  pw.line().Fumbles = 5;
  pw.line().RushLong = 71;
  pw.line().InterceptionLong = 12;
  BuildAlternateReality(*pw);
  EXPECT_EQ(pw.alt().AltGames, 16);
  EXPECT_EQ(pw.alt().AltFumbles, 5);
  EXPECT_EQ(pw.alt().AltRushLong, 71);
  EXPECT_EQ(pw.alt().AltInterceptionLong, 12);
  EXPECT_EQ(pw.alt().AltSpareFactors[1], 100);  // 100 x 16 / 16.01
}

// A kicker of 1990 with no figures but his games: the rate factors take their noise in the
// order rushing, receiving, passing average, completion, interception, touchdown pass, then
// byte 10, field goals, kick and punt returns, and last the season's games and fumbles. Each
// draw has its own value, so a draw taken out of turn changes the factors.
TEST(BuildAlternateRealityTest, DrawsEachFactorsNoiseInTurn) {
  PlayerWorld pw;
  ScriptedRandom script;
  pw->program.Random = &script;
  pw.Season(1990);
  pw.Positions("", "", "K");
  pw.line().Games = 16;
  struct Draw {
    long n, k;  // RandomUpTo(n) gives k; n 0: the uniform value k / 100
  };
  const Draw draws[] = {
      // Rushing: 5 - 12, and at 1 in 10 (drawn 1) 3 - 9.
      {20, 5}, {20, 12}, {10, 1}, {20, 3}, {20, 9},
      // Receiving: 15 - 4; no second noise.
      {20, 15}, {20, 4}, {10, 7},
      // Passing average, far below the era's: 250 whatever the noise.
      {20, 2}, {20, 18}, {10, 10},
      // Completion, far below the era's: 250; two chances of a second noise, the first taken.
      {10, 6}, {10, 3}, {10, 1}, {5, 2}, {5, 4}, {10, 2},
      // Interceptions: below half the era's 3.6 %, so 100 x 1.8 / 1 = 180; 40 - 11, then 7 - 30.
      {50, 40}, {50, 11}, {10, 1}, {35, 7}, {35, 30},
      // Touchdown passes: 100 x 2.52 / 1 = 252; 8 - 33.
      {50, 8}, {50, 33}, {10, 4},
      // Byte 10: 6 - 2, then 3 - 5.
      {7, 6}, {7, 2}, {10, 1}, {7, 3}, {7, 5},
      // Field goals: 1 - 7.
      {7, 1}, {7, 7}, {10, 9},
      // Kick returns: 20 - 1.
      {20, 20}, {20, 1}, {10, 5},
      // Punt returns: 7 - 8, then 16 - 2.
      {20, 7}, {20, 8}, {10, 1}, {20, 16}, {20, 2},
      // The season's games (no chance taken) and fumbles (the first of two chances taken).
      {2, 2}, {5, 3}, {7, 4}, {10, 6}, {3, 2},
      {0, 50}, {0, 50}, {5, 1}, {0, 25}, {0, 75}, {5, 5},
  };
  for (const Draw& d : draws) {
    if (d.n == 0) script.Push(d.k / 100.0);
    else script.PushUpTo(d.n, d.k);
  }

  BuildAlternateReality(*pw);
  EXPECT_EQ(script.Remaining(), 0u);
  const AlternateRealityRecord& a = pw.alt();
  EXPECT_EQ(a.AltRushAvgPct, 87);
  EXPECT_EQ(a.AltReceivingAvgPct, 111);
  EXPECT_EQ(a.AltPassingAvgPct, 250);
  EXPECT_EQ(a.AltCompletionPct, 250);
  EXPECT_EQ(a.AltInterceptionPct, 186);
  EXPECT_EQ(a.AltTouchdownPassPct, 227);
  EXPECT_EQ(a.AltSpareFactor10, 102);
  EXPECT_EQ(a.AltFieldGoalPct, 94);
  EXPECT_EQ(a.AltKickReturnPct, 119);
  EXPECT_EQ(a.AltPuntReturnPct, 113);
  EXPECT_EQ(a.AltGames, 16);
}

TEST(BuildAlternateRealityTest, FactorsStayInTheirRangesWhateverTheDraws) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    PlayerWorld pw;
    Generator gen(seed);
    pw->program.Random = &gen;
    pw.Season(1950 + static_cast<int>(seed % 60));
    const bool back = seed % 2 == 0;
    pw.Positions(back ? "RB" : "QB", "CB");
    pw.Working(1, 1, 3, 7, 1);
    pw.extra().Receiving = 1 + seed % 12;
    StatLine& l = pw.line();
    l.Games = 1 + seed % 16;
    l.RushAttempts = static_cast<int>(seed * 7 % 400);
    l.RushYards = static_cast<int>(seed * 13 % 2000) - 50;
    l.Receptions = seed % 90;
    l.ReceivingYards = static_cast<int>(seed * 11 % 1500);
    l.PassAttempts = static_cast<int>(seed * 17 % 600);
    l.Completions = l.PassAttempts / 2;
    l.PassingYards = l.Completions * 12;
    l.KickReturns = seed % 5;
    l.KickReturnYardage = static_cast<int>(seed % 5 * 40);
    BuildAlternateReality(*pw);
    const AlternateRealityRecord& a = pw.alt();
    for (int factor : {+a.AltRushAvgPct, +a.AltReceivingAvgPct, +a.AltCompletionPct, +a.AltInterceptionPct,
                       +a.AltTouchdownPassPct, +a.AltPassingAvgPct, +a.AltKickReturnPct, +a.AltPuntReturnPct}) {
      EXPECT_LE(factor, 250) << seed;
    }
    for (int share : {+a.AltCarriesPct, +a.AltTargetsPct, +a.AltPassAttemptsPct}) {
      EXPECT_GE(share, 29) << seed;  // 30, then the games ratio just below 1
      EXPECT_LE(share, 10000) << seed;
    }
    EXPECT_LE(a.AltRunDefense, 1) << seed;
    EXPECT_GE(a.AltPassDefense, 3) << seed;
    EXPECT_GE(a.AltReceiving, 1) << seed;
    EXPECT_LE(a.AltReceiving, 12) << seed;
  }
}

}  // namespace
}  // namespace tf
