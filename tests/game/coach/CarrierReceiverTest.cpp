#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ChoiceSteps.h"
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

// The weights of the first back (slot 1, 250 carries in 16 games, 15 planned a game) and the
// first receiver (slot 3) on a first-quarter 1st and 10 with every draw at its lowest (r(n) = 1,
// u = 0), each case changing one input. The neutral back: 15 x 0.9 = 13.5 carries, 1350, x 10
// and the volume bonus of 3: 13503. A receiver weighs nothing on a dive; on an end-around his
// 20 carries (1.3 planned) give 130, x 10, x 6 on an early down, x 100 for the trick call;
// the back there is 13500 x 0.01 + 3.
TEST(BallCarrier, SlotWeightsRuleByRule) {
  struct Case {
    const char* what;
    const char* call;
    void (*change)(CoachGame&);
    long back, receiver;
  } cases[] = {
      {"neutral", "DIVE", [](CoachGame&) {}, 13503, 0},
      {"tired: 84 is below 91 and 86, not 81", "DIVE", [](CoachGame& g) { g->play.Energy[1][test::kBack1] = 84; },
       3383, 0},
      {"12 carries this game: above r(10 x quarter)", "DIVE",
       [](CoachGame& g) {
         g.offence().StatLines[3][test::kBack1].RushAttempts = 12;
         g.offence().StatLines[3][test::kBack1].RushYards = 40;
       },
       6753, 0},
      {"a blowout halves a busy runner", "DIVE", [](CoachGame& g) { g->game.BlowoutFlag = "Y"; }, 6753, 0},
      {"ball security with a late 8-point lead", "DIVE",
       [](CoachGame& g) {
         g.Clock(4, 300);
         g.Score(8, 0);
         g->game.ScoreMargin = 8;
         g.offence().StatLines[1][test::kBack1].Fumbles = 10;
       },
       6753, 0},
      {"more carries in the replay", "DIVE",
       [](CoachGame& g) {
         g.offence().StatLines[2][test::kBack1].Games = 8;
         g.offence().StatLines[2][test::kBack1].RushAttempts = 180;
       },
       8103, 0},
      {"usage penalty level 2", "DIVE", [](CoachGame& g) { g.offence().RushingPenaltyLevel[test::kBack1] = 2; },
       1353, 0},
      {"no slot in formation 1", "DIVE",
       [](CoachGame& g) { g.offence().PlayerExtras[test::kBack1].OffenseSlots[1] = 0; }, 20253, 0},
      {"alternate reality at 50%", "DIVE",
       [](CoachGame& g) {
         g->league.LeagueRules.AlternateReality = 1;
         for (int p = 1; p <= 18; ++p) g.offence().AlternateRealityFactors[p].AltCarriesPct = 100;
         g.offence().AlternateRealityFactors[test::kBack1].AltCarriesPct = 50;
       },
       6753, 0},
      {"an end-around for a receiver who runs", "ENDAROUND", [](CoachGame&) {}, 138, 780000},
      {"no trick runs in the plan", "ENDAROUND",
       [](CoachGame& g) {
         for (long i = 0; i < 28; ++i) g.offencePlan().OffRunPrefs[4].Cells[i] = 0;
       },
       138, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g);
    Side& off = g.offence();
    off.StatLines[1][test::kWr1].RushAttempts = 20;
    off.PlayerExtras[test::kWr1].BaselineRushAttempts[3] = 1;
    g->play.OffensivePlayCall = c.call;
    c.change(g);
    ConstantRandom low(kLowDraws);
    g.Use(low);
    const coach::SlotWeights W = coach::CarrierWeights(*g);
    EXPECT_EQ(W[1], c.back) << c.what;
    EXPECT_EQ(W[3], c.receiver) << c.what;
  }
}

// The run call fitted to the one player with real-life carries, against the choice's last draws
// (the ones before them high, as a first run with a high constant source counts them). A
// quarterback: on 1 to go a sneak when r(4) is 1; then r(10) 2-9 a sweep, 10 a bootleg, 1 keeps
// the call, but a trap becomes a bootleg; a dive or sweep he keeps draws the style check's u. A
// receiver on the outside run: an end-around, a reverse when r(3) is 1.
TEST(BallCarrier, TheCallFittedToTheCarrier) {
  struct Case {
    const char* what;
    int runner;
    const char* call;
    int toGo;
    test::Draws last;
    const char* callOut;
  } cases[] = {
      {"quarterback, r(10) 5", test::kQb, "DIVE", 10, {{10, 5}, test::Uniform(0.5)}, "SWEEP"},
      {"quarterback, r(10) 10", test::kQb, "DIVE", 10, {{10, 10}}, "BOOTLEG"},
      {"quarterback keeps a dive on r(10) 1", test::kQb, "DIVE", 10, {{10, 1}, test::Uniform(0.5)}, "DIVE"},
      {"quarterback turns a trap into a bootleg", test::kQb, "TRAP", 10, {{10, 1}}, "BOOTLEG"},
      {"quarterback on 1 to go, r(4) 1", test::kQb, "DIVE", 1, {{4, 1}}, "QBSNEAK"},
      {"quarterback on 1 to go, r(4) 2", test::kQb, "DIVE", 1, {{4, 2}, {10, 10}}, "BOOTLEG"},
      {"receiver on the outside run", test::kWr1, "SWEEP", 10, {{3, 2}}, "ENDAROUND"},
      {"receiver on the outside run, r(3) 1", test::kWr1, "SWEEP", 10, {{3, 1}}, "REVERSE"},
  };
  auto setUp = [](CoachGame& g, const Case& c) {
    Ready(g);
    Side& off = g.offence();
    for (int p : {test::kBack1, test::kBack2, test::kQb, test::kWr1}) {
      off.StatLines[1][p].RushAttempts = p == c.runner ? 40 : 0;
      off.StatLines[1][p].RushYards = p == c.runner ? 200 : 0;
      off.PlayerExtras[p].BaselineRushAttempts[3] = p == c.runner ? 3 : 0;
    }
    g.Ball(1, c.toGo, 60);
    g->play.OffensivePlayCall = c.call;
  };
  for (const Case& c : cases) {
    CoachGame counted;
    setUp(counted, c);
    // The high source ends every case with its fewest last draws: no sneak, a bootleg, or an
    // end-around.
    const long drawn = test::DrawsMade(counted, kHighDraws, ChooseBallCarrier);
    const long fewest = c.toGo == 1 ? 2 : 1;
    CoachGame g;
    setUp(g, c);
    g.Lead(kHighDraws, drawn - fewest);
    g.Queue(c.last);
    ChooseBallCarrier(*g);
    EXPECT_EQ(g->play.BallCarrier, c.runner) << c.what;
    EXPECT_EQ(g->play.OffensivePlayCall, c.callOut) << c.what;
    EXPECT_EQ(g.script.Remaining(), 0u) << c.what;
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

// The weights of the first receiver (slot 3: 80 catches for 1200 yards, 5 planned a game) and
// the first back (slot 1) on a first-quarter 1st and 10 at the own 25, every receiver able to go
// deep, every draw at its lowest (r(n) = 1, u = 0). The neutral receiver: 5 x 0.9 = 4.5
// catches, 450, + 5, x 1.61 against an uncovered spot, + 1 and + 8 for his catches, x 1.21:
// 898 on a medium pass. The neutral back: 2.6 catches, 260, + 5, x 1.3, + 1 + 4, x 0.65,
// x 1.5, x 1.2: 408.
TEST(Receiver, SlotWeightsRuleByRule) {
  struct Case {
    const char* what;
    const char* call;
    void (*change)(CoachGame&);
    long receiver, back;
  } cases[] = {
      {"neutral", "MEDIUM", [](CoachGame&) {}, 898, 408},
      {"tired: 84 is below 91 and 86, not 81", "MEDIUM", [](CoachGame& g) { g->play.Energy[1][test::kWr1] = 84; },
       234, 408},
      {"covered by a defender of coverage 5", "MEDIUM",
       [](CoachGame& g) {
         g->play.CoveredBy[test::kWr1] = 13;
         g.defence().PlayerExtras[13].PassDefense = 5;
       },
       622, 408},
      {"a coverage that turns the weight below 0 counts as 0", "MEDIUM",
       [](CoachGame& g) {
         g->play.CoveredBy[test::kWr1] = 13;
         g.defence().PlayerExtras[13].PassDefense = 20;
       },
       11, 408},
      // A receiving rating of 7 against r(5) + 5 = 6: x 0.25; the back's 0 against r(4) = 1: x 1.5.
      {"a blowout rests the good hands and plays the others", "MEDIUM",
       [](CoachGame& g) {
         g->game.BlowoutFlag = "Y";
         g.offence().PlayerExtras[test::kWr1].Receiving = 7;
       },
       232, 610},
      {"usage penalty level 1 against r(3)", "MEDIUM",
       [](CoachGame& g) { g.offence().ReceivingPenaltyLevel[test::kWr1] = 1; }, 100, 408},
      {"more catches in the replay", "MEDIUM",
       [](CoachGame& g) {
         g.offence().StatLines[2][test::kWr1].Games = 8;
         g.offence().StatLines[2][test::kWr1].Receptions = 64;
       },
       40, 408},
      {"a long pass", "LONG", [](CoachGame&) {}, 28739, 0},
      {"a bomb", "BOMB", [](CoachGame&) {}, 89805, 0},
      {"a back kept in to block", "MEDIUM", [](CoachGame& g) { g->play.ExtraBlockerFlags[1] = 1; }, 898, 0},
  };
  for (const Case& c : cases) {
    CoachGame g;
    Ready(g);
    g.Ball(1, 10, 75);
    for (int p = 1; p <= 18; ++p) g.offence().ReceiverDepthClass[p] = 4;
    g->play.OffensivePlayCall = c.call;
    g->play.PassRoute = "CROSS";
    c.change(g);
    ConstantRandom low(kLowDraws);
    g.Use(low);
    const coach::SlotWeights W = coach::ReceiverWeights(*g);
    EXPECT_EQ(W[3], c.receiver) << c.what;
    EXPECT_EQ(W[1], c.back) << c.what;
  }
}

// The draws the call's own rules make for each weighed slot, against a short pass's one (its
// yards-per-catch test): a long pass and a bomb four more (the yards-per-catch tests, the long
// reception's, and the tight end's test, drawn for every player whatever his position), any
// other pass one more (its long reception's), a screen none. Five slots are weighed.
TEST(Receiver, EveryDrawOfTheCallsRulesIsMadeForEverySlot) {
  struct Case {
    const char* call;
    long moreThanShort;
  } cases[] = {{"LONG", 20}, {"BOMB", 20}, {"MEDIUM", 5}, {"SCREEN", -5}};
  auto drawn = [](const char* call) {
    CoachGame g;
    Ready(g);
    g.Ball(1, 10, 75);
    for (int p = 1; p <= 18; ++p) g.offence().ReceiverDepthClass[p] = 4;
    g->play.OffensivePlayCall = call;
    g->play.PassRoute = "CROSS";
    ConstantRandom low(kLowDraws);
    g.Use(low);
    coach::ReceiverWeights(*g);
    return low.Drawn();
  };
  const long shortPass = drawn("SHORT");
  for (const Case& c : cases) EXPECT_EQ(drawn(c.call) - shortPass, c.moreThanShort) << c.call;
}

}  // namespace
}  // namespace tf
