#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kHighDraws;
using test::kLowDraws;

void Ready(CoachGame& g) {
  test::FillOffence(g);
  g->play.OffensiveFormation = 1;
  g->play.QuarterbackIndex = test::kQb;
  g->coach.InsideRunCall = "DIVE";
  g->coach.OutsideRunCall = "SWEEP";
  g->coach.PlanDown = 1;
  g->coach.PlanToGo = 5;
  for (long i = 0; i < 28; ++i) g.offencePlan().OffRunPrefs[4].Cells[i] = 10;
}

TEST(BallCarrier, SneakNegativeWeightAndTheWideBack) {
  struct Case {
    const char* what;
    const char* call;
    bool negative;  // a college back whose sacks leave his weight below 0
    bool wideBack;  // the only runner is back 1, split wide
    int carrier, slot;
    const char* callOut;
  } cases[] = {
      {"a sneak is the quarterback's", "QBSNEAK", false, false, test::kQb, 6, "QBSNEAK"},
      {"a weight below 0 counts as 0", "DIVE", true, false, test::kBack2, 2, "DIVE"},
      {"a wide back drawn again and again", "DIVE", false, true, test::kQb, 6, "SWEEP"},
  };
  for (const Case& c : cases) {
    CoachGame g(2000, c.negative ? "C" : "P");
    Ready(g);
    Side& off = g.offence();
    if (c.negative) {
      StatLine& back = off.StatLines[1][test::kBack1];
      back.RushAttempts = 5;
      back.TimesSacked = 255;
      off.PlayerExtras[test::kBack1].BaselineRushAttempts[3] = 0;
      off.StatLines[1][test::kBack2].RushAttempts = 10;
      off.PlayerExtras[test::kBack2].BaselineRushAttempts[3] = 0;
      off.StatLines[1][test::kQb].RushAttempts = 0;
    }
    if (c.wideBack) {
      off.StatLines[1][test::kBack2].RushAttempts = 0;
      off.StatLines[1][test::kQb].RushAttempts = 0;
      g->play.RbWideFlags[1] = 1;
      g->play.RbWidePlayers[1] = test::kBack1;
    }
    g->play.OffensivePlayCall = c.call;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    ChooseBallCarrier(*g);
    EXPECT_EQ(g->play.BallCarrier, c.carrier) << c.what;
    EXPECT_EQ(g->play.BallCarrierSlot, c.slot) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.callOut) << c.what;
    if (std::string(c.call) == "QBSNEAK") {
      EXPECT_EQ(low.Drawn(), 0) << c.what;
    }
  }
}

// An outside runner (style "O") called on a dive, with 25u above his 15.6 carries a game,
// turns it outside: "SWEEP", or "PITCH" when the next-to-last draw r(3) is 1, to the right, or
// to the left when the last draw, r(2), is 1. He is the only runner, so the weighted draw cannot pass him by; every draw before the
// last is high, as a first run with a high constant source counts them.
TEST(BallCarrier, AnOutsideRunnerTurnsADiveOutsideToTheDrawnSide) {
  auto setUp = [](CoachGame& g) {
    Ready(g);
    Side& off = g.offence();
    off.StatLines[1][test::kBack2].RushAttempts = 0;
    off.StatLines[1][test::kQb].RushAttempts = 0;
    off.Players[test::kBack1].RushingStyle = "O";
    g->play.OffensivePlayCall = "DIVE";
  };
  CoachGame counted;
  setUp(counted);
  const long drawn = test::DrawsMade(counted, kHighDraws, ChooseBallCarrier);
  EXPECT_EQ(counted->play.BallCarrier, test::kBack1);
  EXPECT_EQ(counted->play.OffensivePlayCall, "SWEEP");
  EXPECT_EQ(counted->play.PlayDirection, "R");
  struct Case {
    long side, direction;  // the last two draws, r(3) and r(2)
    const char* call;
    const char* playDirection;
  } cases[] = {{3, 1, "SWEEP", "L"}, {1, 2, "PITCH", "R"}, {1, 1, "PITCH", "L"}};
  for (const Case& c : cases) {
    CoachGame g;
    setUp(g);
    g.Lead(kHighDraws, drawn - 2);
    g.Up(3, c.side);
    g.Up(2, c.direction);
    ChooseBallCarrier(*g);
    EXPECT_EQ(g->play.OffensivePlayCall, c.call) << c.side << ", " << c.direction;
    EXPECT_EQ(g->play.PlayDirection, c.playDirection) << c.side << ", " << c.direction;
    EXPECT_EQ(g.script.Remaining(), 0u);
  }
}

TEST(Receiver, BlockersShortTargetsSpecialSetsAndThePasserEverywhere) {
  struct Case {
    const char* what;
    const char* call;
    int special;
    bool backBlocks, shortRange, passerEverywhere;
    int target;
    const char* callOut;
  } cases[] = {
      {"the first eligible weight", "MEDIUM", 0, false, false, false, test::kBack1, "MEDIUM"},
      {"a back kept in to block", "MEDIUM", 0, true, false, false, test::kBack2, "MEDIUM"},
      {"set 5 leaves slot 1 out", "MEDIUM", 5, false, false, false, test::kBack2, "MEDIUM"},
      {"a bomb with no deep receiver", "BOMB", 0, false, true, false, test::kBack1, "MEDIUM"},
      {"the passer in every slot", "MEDIUM", 0, false, false, true, test::kQb, "MEDIUM"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g);
    Side& off = g.offence();
    g->play.OffensivePlayCall = c.call;
    g->play.PassRoute = "CROSS";
    g->play.SpecialFormation = c.special;
    if (c.backBlocks) g->play.ExtraBlockerFlags[1] = 1;
    if (c.shortRange)
      for (int p = 1; p <= 18; ++p) off.StatLines[1][p].ReceivingYards = off.StatLines[1][p].Receptions * 8;
    if (c.passerEverywhere)
      for (int slot = 1; slot <= 6; ++slot) off.OffenseLineups[1][slot] = test::kQb;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    ChooseReceiver(*g);
    EXPECT_EQ(g->play.BallCarrier, c.target) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.callOut) << c.what;
    if (c.shortRange) {
      EXPECT_EQ(g->play.PassRoute, "HITCH") << c.what;
    }
  }
}

// A back targeted on a medium crossing route runs a hitch, an out when r(5) is 1, and a flat
// when 5 + 4u is above his 8 yards a catch (320 in 40) and r(2) is 1; r(3) is drawn but the
// flat it gives is for short passes only. Those four are the choice's last draws; the ones
// before them are low, as a first run with a low constant source counts them, and target the
// first back.
TEST(Receiver, ABackOnACrossingRouteTurnsItIntoAHitchOutOrFlat) {
  auto setUp = [](CoachGame& g) {
    Ready(g);
    g->play.OffensivePlayCall = "MEDIUM";
    g->play.PassRoute = "CROSS";
  };
  CoachGame counted;
  setUp(counted);
  const long drawn = test::DrawsMade(counted, kLowDraws, ChooseReceiver);
  EXPECT_EQ(counted->play.BallCarrier, test::kBack1);
  EXPECT_EQ(counted->play.PassRoute, "OUT");
  struct Case {
    long out, shortFlat;
    double u;
    long flat;
    const char* route;
  } cases[] = {
      {2, 1, 0.5, 1, "HITCH"}, {1, 2, 0.5, 2, "OUT"},   {2, 1, 0.76, 1, "FLAT"},
      {2, 1, 0.74, 1, "HITCH"}, {2, 1, 0.76, 2, "HITCH"}, {1, 1, 0.76, 1, "FLAT"},
  };
  for (const Case& c : cases) {
    CoachGame g;
    setUp(g);
    g.Lead(kLowDraws, drawn - 4);
    g.Queue({{5, c.out}, {3, c.shortFlat}, test::Uniform(c.u), {2, c.flat}});
    ChooseReceiver(*g);
    EXPECT_EQ(g->play.BallCarrier, test::kBack1);
    EXPECT_EQ(g->play.PassRoute, c.route) << c.out << ", " << c.shortFlat << ", " << c.u << ", " << c.flat;
    EXPECT_EQ(g.script.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf
