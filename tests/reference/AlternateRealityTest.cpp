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
  double Uniform() override { return u_; }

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

TEST(BuildAlternateRealityTest, DrawsEveryChanceInTheSameOrder) {
  // A player with nothing but a season: the rate factors, the kick factors, and the season's
  // games and fumbles. A draw that decides a chance is made whether or not another draw of
  // the same test already settled it.
  struct Case {
    double u;  // 0: every chance taken; just below 1: none
    long draws;
  } cases[] = {{0, 69}, {0.999, 40}};
  for (const auto& c : cases) {
    PlayerWorld pw;
    ScriptedRandom script;
    for (int i = 0; i < 200; ++i) script.Push(c.u);
    pw->program.Random = &script;
    pw.Season(1990);
    pw.Positions("K", "");
    BuildAlternateReality(*pw);
    EXPECT_EQ(script.Drawn(), c.draws) << c.u;
  }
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
