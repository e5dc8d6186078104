// The kicks in the play animation: the kickoff's landing, return and coverage, the punt's
// landing, coverage, return and tackle, the field goal's and extra point's set-up, and the
// drawing steps of a punt and a kickoff return. Draws that decide a figure are scripted; the
// rest come from a constant source (RandomUpTo(n) = Int(n / 2 + 1)) whose count is pinned, so
// a draw added, dropped or moved shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/Golden.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "support/Random.h"
#include "AnimationFixture.h"

namespace tf {
namespace {

using Draws = std::vector<std::pair<long, long>>;  // (range, value), in order

class KickAnimation : public test::ScriptedAnimationTest {
 protected:
  void SetUp() override {
    test::ScriptedAnimationTest::SetUp();
    World& w = W();
    PlayState& p = w.play;
    KickState& k = w.kick;
    p.TouchdownFlag = "N";
    p.FumbleFlag = "N";
    p.SafetyFlag = "N";
    p.PassResultCode = "";
    p.YardsGained = 0;
    k.KickResult = "";
    k.KickoffYards = 0;
    k.KickoffSpot = 35;
    k.KickoffOutOfBounds = "N";
    k.KickoffTouchback = "N";
    k.KickReturnerSlot = 1;
    k.PuntYards = 0;
    k.KickReturnYards = 0;
    k.FieldGoalResult = " ";
    w.league.LeagueRules.KickoffLine = 35;
    w.league.LeagueRules.XpKickLine = 0;
    w.penalty.KickoffPenaltyYards = 0;
    w.narration.SnapLineIndex = 1;
    w.narration.KickLineIndex = 1;
  }

  // A kickoff of the fixture's home side (2) from its 35 to the visitors (1), who return it.
  void Kickoff(const char* call, long kickYards, long gained) {
    World& w = W();
    w.game.GameSituation = "KICKOFF";
    w.play.PlayCategory = 5;
    w.play.OffensivePlayCall = call;
    w.play.YardsToGoal = 65;
    w.play.YardsGained = gained;
    w.kick.KickoffYards = static_cast<int>(kickYards);
    Seed();
  }
  // A punt of the visitors (1) from their 35 to the home side.
  void Punt(const char* result, long yards, long returned) {
    World& w = W();
    w.game.GameSituation = "PUNT";
    w.play.PlayCategory = 3;
    w.play.OffensivePlayCall = "PUNT";
    w.play.YardsToGoal = 65;
    w.kick.KickResult = result;
    w.kick.PuntYards = static_cast<int>(yards);
    w.kick.KickReturnYards = static_cast<int>(returned);
    Seed();
    Plan().BoxWidthYards = 2;
  }
  void Seed() { SeedPlanFromScene(W(), ComputeHorizontalField(W(), FieldFrame{})); }
  void Script(const Draws& draws) {
    for (const auto& [range, value] : draws) script_.PushUpTo(range, value);
  }
};

// Where the kickoff comes down: a lateral of roll 9 - roll 9, an angled kick 11 to 15 yards
// to either side, and a kick out of bounds shorter than the base of its line, at a sideline.
TEST_F(KickAnimation, KickoffLanding) {
  struct Case {
    const char* name;
    const char* call;
    const char* outOfBounds;
    int line, penalty;
    Draws draws;
    double kickYards, landing, returnerY;
  };
  const Case cases[] = {
      {"a deep kick", "KICKDEEP", "N", 35, 0, {{9, 7}, {9, 2}, {4, 2}}, 60, 5, 4},
      {"one kick in four goes wide", "KICKDEEP", "N", 35, 0, {{9, 7}, {9, 2}, {4, 1}, {5, 4}, {2, 1}}, 60, -14, -15},
      // The call is the first test of the condition; its one-in-four roll is drawn all the same.
      {"an angled kick still draws its roll 4", "KICKANGLE", "N", 35, 0, {{9, 1}, {9, 1}, {4, 2}, {5, 2}, {2, 2}}, 60, 12, 11},
      // Out of bounds from the 35: 65 - 7 - 3 = 55 yards, the returner kept on the field.
      {"out of bounds from the 35", "KICKDEEP", "Y", 35, 0, {{9, 5}, {9, 5}, {4, 2}, {10, 7}, {5, 3}, {2, 1}}, 55, 25, 24},
      {"out of bounds to the other side", "KICKDEEP", "Y", 35, 0, {{9, 5}, {9, 5}, {4, 2}, {10, 1}, {5, 1}, {2, 2}}, 63, -25, -25},
      // The base follows the line with its penalty yards: 30 + 10 is the base of the 40.
      {"out of bounds after a penalty", "KICKDEEP", "Y", 30, 10, {{9, 5}, {9, 5}, {4, 2}, {10, 10}, {5, 5}, {2, 1}}, 45, 25, 24},
      {"out of bounds from another line", "KICKDEEP", "Y", 45, 0, {{9, 5}, {9, 5}, {4, 2}, {10, 1}, {5, 1}, {2, 1}}, 53, 25, 24},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.league.LeagueRules.KickoffLine = c.line;
    w.penalty.KickoffPenaltyYards = c.penalty;
    w.kick.KickoffOutOfBounds = c.outOfBounds;
    Kickoff(c.call, 60, 20);
    Script(c.draws);
    Rest();
    BuildKickoffPaths(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_DOUBLE_EQ(a.KickoffYards, c.kickYards) << c.name;
    EXPECT_DOUBLE_EQ(a.KickoffLandingY, c.landing) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathY[3][1], c.returnerY) << c.name;  // the visitors return: a yard to their left
    EXPECT_DOUBLE_EQ(a.OffensePathX[3][1], (100 - c.kickYards - 35) / 99) << c.name;
    EXPECT_EQ(w.kick.KickoffYards, 60) << c.name;  // the game's kick stays as it was
    TearDown();
  }
}

// A kickoff returned 24 yards over ten stages (lines 1 to 9): every draw past the landing from
// the constant source except the return's cuts. Constant draws: the coverage depth is 24 +
// roll 5 + 5 = 32; the blockers drop 28 (33 from slot 7 on) and gain 5 a stage to stage 7.
TEST_F(KickAnimation, KickoffReturnAndCoverage) {
  World& w = W();
  Kickoff("KICKDEEP", 65, 24);
  w.narration.KickLineIndex = 9;
  const double kicker0 = Plan().DefensePathX[0][6];
  const double blocker0 = Plan().OffensePathX[0][7];
  Script({{9, 5}, {9, 5}, {4, 2}});  // lateral 0
  script_.PushUnpinned(0.5, 2 + 397);  // the coverage depth, the blockers
  // Stage 5 cuts 10 to the right; stage 6 moves by 5 - 1; stage 7 keeps; stage 8 moves by 1 - 5.
  Script({{5, 1}, {3, 3}, {2, 2}, {3, 1}, {5, 5}, {5, 1}, {3, 2}, {3, 1}, {5, 1}, {5, 5}});
  Rest();
  BuildKickoffPaths(w);
  const AnimationPlan& a = Plan();
  EXPECT_EQ(a.AnimationFrameCount, 10);
  EXPECT_EQ(a.BallCarrierSlot, 1);
  EXPECT_DOUBLE_EQ(a.ReturnPace, 5);
  EXPECT_EQ(a.BallHolderByFrame[3], 6);
  EXPECT_EQ(a.BallFlightFrame[3], 1);
  const double depth[] = {0, 5, 10, 15, 20, 24, 24, 24};  // stages 3..10
  const double lateral[] = {-1, 0, 10, 14, 14, 10, 10, 10};
  for (int f = 3; f <= 10; ++f) {
    EXPECT_DOUBLE_EQ(a.OffensePathX[f][1], depth[f - 3]) << f;
    EXPECT_DOUBLE_EQ(a.OffensePathY[f][1], lateral[f - 3]) << f;
    if (f >= 4) {
      EXPECT_EQ(a.BallHolderByFrame[f], 1) << f;
    }
  }
  // The kicker's run-up: 65 - 21 - 5 yards; his coverage 10 beyond the others'.
  EXPECT_DOUBLE_EQ(a.DefensePathX[2][6], kicker0 + 39);
  EXPECT_DOUBLE_EQ(a.DefensePathX[3][6], 42);
  EXPECT_DOUBLE_EQ(a.DefensePathX[3][1], 32);
  // A front blocker: stage 3 at 35 / 99 ... less 28 and 5; 5 a stage to 7, then level.
  const double b3 = 65.0 / 99 + blocker0 + 33 - 28 - 5;
  EXPECT_DOUBLE_EQ(a.OffensePathX[3][7], b3);
  EXPECT_DOUBLE_EQ(a.OffensePathX[7][7], b3 + 20);
  EXPECT_DOUBLE_EQ(a.OffensePathX[19][7], b3 + 20);
  // Tackler and converging players are roll 10 = 6, the kicker, made 11: they end at the
  // returner, the tackler a yard beyond him on his lateral for the last three stages.
  EXPECT_EQ(a.TacklerSlot, 11);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(a.ConvergingDefenderSlots[j], 11) << j;
  EXPECT_DOUBLE_EQ(a.DefensePathX[10][11], 25);
  for (int f = 8; f <= 10; ++f) EXPECT_DOUBLE_EQ(a.DefensePathY[f][11], 10) << f;
  // The visitors return: no crowd.
  EXPECT_EQ(a.CrowdCheerFrames[1] + a.CrowdCheerFrames[2] + a.CrowdCheerFrames[3], 0);
  EXPECT_EQ(a.FumbleFrame, 0);
  EXPECT_EQ(script_.Remaining(), 0u);
  EXPECT_EQ(RestDrawn(), 336);
}

// The coverage's closing at stage 4 of a five-stage return: each man draws his two depth rolls,
// the lane chance of "any other player", the chance of moving and the late-closing roll 4,
// whether or not he is the tackler or a converging player (a condition's every test draws).
// A converging player (slot 1) moves a third of the way to the returner's lateral 0; slot 2, no
// hunter, whose lane chance fails, keeps his lateral though his chance of moving passes; slot
// 3 wins the lane chance but not the move. Were a roll skipped where an earlier test already
// decided, the later slots would take the wrong rolls.
TEST_F(KickAnimation, KickoffCoverageDrawsEveryTest) {
  World& w = W();
  Kickoff("KICKDEEP", 65, 24);
  w.narration.KickLineIndex = 4;  // stages 1..5
  Script({{9, 5}, {9, 5}, {4, 2}});  // lateral 0
  script_.PushUnpinned(0.5, 2 + 397 + 3);  // the coverage depth, the blockers, stage 5's lateral
  Script({{10, 10}, {10, 1}, {10, 7}, {10, 8}, {10, 9}, {40, 40}});  // tackler 10; 1, 7, 8, 9 converge
  script_.PushUnpinned(0.5, 20);  // the coverage's line at stage 3
  Script({{3, 1}, {3, 3}, {3, 2}, {3, 1}, {4, 4}});  // slot 1: +2; moves
  Script({{3, 2}, {3, 2}, {3, 2}, {3, 1}, {4, 1}});  // slot 2: level; no hunter, no lane
  Script({{3, 3}, {3, 1}, {3, 1}, {3, 2}, {4, 2}});  // slot 3: -2; a lane, no move
  Rest();
  BuildKickoffPaths(w);
  const AnimationPlan& a = Plan();
  EXPECT_EQ(script_.Remaining(), 0u);
  EXPECT_EQ(a.AnimationFrameCount, 5);
  EXPECT_EQ(a.TacklerSlot, 10);
  EXPECT_EQ(a.ConvergingDefenderSlots[1], 1);
  const auto& DX = a.DefensePathX;
  const auto& DY = a.DefensePathY;
  EXPECT_DOUBLE_EQ(DX[4][1], DX[3][1] + 2);
  EXPECT_DOUBLE_EQ(DY[4][1], 2 * DY[3][1] / 3);
  EXPECT_DOUBLE_EQ(DX[4][2], DX[3][2]);
  EXPECT_DOUBLE_EQ(DY[4][2], DY[3][2]);
  EXPECT_DOUBLE_EQ(DX[4][3], DX[3][3] - 2);
  EXPECT_DOUBLE_EQ(DY[4][3], DY[3][3]);
  // Slots 4, 5 and 7 to 11 at stage 4 (five rolls each), then the converging men's ends.
  EXPECT_EQ(RestDrawn(), 7 * 5 + 4 * 2);
}

// The crowd at a long home return, the coverage thinned on a long return, a touchdown's end
// beyond the gain and a fumble's stage.
TEST_F(KickAnimation, KickoffCrowdTacklersAndEnd) {
  struct Case {
    const char* name;
    long gained;
    const char* touchdown;
    const char* fumble;
    Draws cues;      // the crowd's three tests
    Draws tacklers;  // tackler, four converging, the thinning
    std::vector<double> cheers;
    int tackler;
    std::vector<int> converging;
    double lastDepth;
    int fumbleFrame;
  };
  const Case cases[] = {
      {"a long home return", 60, "N", "N", {{10, 10}, {20, 20}, {20, 9}}, {{10, 6}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {40, 29}, {3, 1}, {3, 2}, {3, 2}, {3, 1}},
       {5, 5, 8}, 11, {0, 0, 3, 4}, 60, 0},
      {"a short one", 30, "N", "Y", {{10, 5}, {20, 1}, {20, 1}}, {{10, 2}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {40, 1}},
       {0, 0, 0}, 2, {11, 7, 8, 9}, 30, 7},
      {"a touchdown", 60, "Y", "N", {{10, 1}, {20, 1}, {20, 1}}, {{10, 5}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {40, 30}},
       {5, 5, 8}, 5, {1, 2, 3, 4}, 64, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.play.OffenseSide = 2;
    w.play.DefenseSide = 1;
    w.play.TouchdownFlag = c.touchdown;
    w.play.FumbleFlag = c.fumble;
    Kickoff("KICKDEEP", 65, c.gained);
    w.narration.KickLineIndex = 9;
    Script({{9, 5}, {9, 5}, {4, 2}});
    script_.PushUnpinned(0.5, 2 + 397);  // the coverage depth, the blockers
    Script(c.cues);
    script_.PushUnpinned(0.5, 3 + 5);  // the return's lateral at stages 5 to 10
    if (std::string(c.touchdown) == "Y") Script({{3, 1}});  // the end beyond the gain
    Script(c.tacklers);
    Rest();
    BuildKickoffPaths(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(a.CrowdCheerFrames[j], c.cheers[static_cast<std::size_t>(j - 1)]) << c.name << " " << j;
    EXPECT_EQ(a.TacklerSlot, c.tackler) << c.name;
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(a.ConvergingDefenderSlots[j], c.converging[static_cast<std::size_t>(j - 1)]) << c.name << " " << j;
    EXPECT_DOUBLE_EQ(a.OffensePathX[10][1], c.lastDepth) << c.name;
    EXPECT_EQ(a.FumbleFrame, c.fumbleFrame) << c.name;
    TearDown();
  }
}

// An onside kick clears the converging players and puts the front men at the returner's depth;
// a touchback leaves the returner 25 yards deep and draws five stages.
TEST_F(KickAnimation, OnsideKickAndTouchback) {
  {
    World& w = W();
    Kickoff("KICKONSIDE", 12, 0);
    w.narration.KickLineIndex = 6;
    Rest();
    BuildKickoffPaths(w);
    const AnimationPlan& a = Plan();
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(a.ConvergingDefenderSlots[j], 0) << j;
    for (int s = 4; s <= 11; ++s) {
      EXPECT_DOUBLE_EQ(a.OffensePathX[3][s], (100 - 12 - 35) / 99.0) << s;
      EXPECT_EQ(a.OffensePathX[4][s], kNoPlan) << s;
    }
    EXPECT_EQ(a.AnimationFrameCount, 7);
    EXPECT_EQ(RestDrawn(), 186);
    TearDown();
  }
  SetUp();
  World& w = W();
  w.kick.KickoffTouchback = "Y";
  Kickoff("KICKDEEP", 70, 0);
  w.narration.KickLineIndex = 9;
  Rest();
  BuildKickoffPaths(w);
  const AnimationPlan& a = Plan();
  EXPECT_EQ(a.AnimationFrameCount, 5);
  for (int f = 3; f <= 15; ++f) EXPECT_DOUBLE_EQ(a.OffensePathX[f][1], -25) << f;
  EXPECT_EQ(a.OffensePathX[16][1], kNoPlan);
  EXPECT_EQ(a.BallHolderByFrame[4], 0);
  EXPECT_EQ(RestDrawn(), 486);
}

// The punt's landing across the field: roll 13 - roll 13, a sideline punt (asked for, or one
// in four) 11 to 15 yards over, out of bounds over the sideline of the ball's hash.
TEST_F(KickAnimation, PuntLanding) {
  struct Case {
    const char* name;
    const char* call;
    const char* result;
    const char* hash;
    int side;
    Draws draws;
    double landing;
  };
  const Case cases[] = {
      {"a plain punt", "PUNT", "FC", "M", 1, {{13, 10}, {13, 2}, {4, 2}}, 8},
      {"one in four to a sideline", "PUNT", "FC", "M", 1, {{13, 10}, {13, 2}, {4, 1}, {5, 4}, {2, 2}}, 14},
      {"to the other sideline, the roll 4 drawn", "PUNTSIDELINE", "FC", "M", 1, {{13, 10}, {13, 2}, {4, 2}, {5, 4}, {2, 1}, {5, 2}}, -12},
      {"out of bounds from the middle", "PUNT", "OB", "M", 1, {{13, 1}, {13, 1}, {4, 2}, {2, 1}}, -26},
      {"out of bounds from the right hash", "PUNT", "OB", "R", 1, {{13, 1}, {13, 1}, {4, 2}, {2, 1}}, 26},
      {"out of bounds from the left hash", "PUNT", "OB", "L", 1, {{13, 1}, {13, 1}, {4, 2}, {2, 2}}, -26},
      {"the home side's right hash", "PUNT", "OB", "R", 2, {{13, 1}, {13, 1}, {4, 2}, {2, 2}}, -26},
      {"the home side's left hash", "PUNT", "OB", "L", 2, {{13, 1}, {13, 1}, {4, 2}, {2, 1}}, 26},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.play.OffenseSide = c.side;
    w.play.DefenseSide = 3 - c.side;
    w.play.BallHashSpot = c.hash;
    Punt(c.result, 40, 0);
    w.play.OffensivePlayCall = c.call;
    Script(c.draws);
    Rest();
    BuildPuntPaths(w);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_DOUBLE_EQ(Plan().PuntLandingY, c.landing) << c.name;
    EXPECT_EQ(Plan().AnimationFrameCount, 5) << c.name;
    TearDown();
  }
}

// A punt returned 14 yards: ten stages at 3 yards a stage back to the net of 26, the coverage
// downfield, the gunners' lanes, the shadows and marks of the return team, and the tackle.
TEST_F(KickAnimation, PuntReturnCoverageAndTackle) {
  World& w = W();
  Punt("RET", 40, 14);
  const double y0 = Plan().OffensePathY[0][2];
  Rest();
  BuildPuntPaths(w);
  const AnimationPlan& a = Plan();
  EXPECT_EQ(a.AnimationFrameCount, 10);
  EXPECT_EQ(a.HandoffFrame, 4);
  EXPECT_DOUBLE_EQ(a.ReturnPace, 3);
  EXPECT_EQ(a.BallCarrierSlot, 1);
  EXPECT_EQ(a.BallFlightFrame[3], 1);
  const double depth[] = {42, 39, 36, 33, 30, 27, 26, 26};  // stages 3..10: 40 + the box's 2 yards
  for (int f = 3; f <= 10; ++f) {
    EXPECT_DOUBLE_EQ(a.DefensePathX[f][1], depth[f - 3]) << f;
    EXPECT_DOUBLE_EQ(a.DefensePathY[f][1], 0.4) << f;
    if (f >= 4) {
      EXPECT_EQ(a.BallHolderByFrame[f], 1) << f;
    }
  }
  // The gunner of slot 2: off the line 12 yards, downfield to C = 32 - 6 + 2, 4 more a stage.
  EXPECT_DOUBLE_EQ(a.OffensePathX[2][2], 12);
  EXPECT_DOUBLE_EQ(a.OffensePathX[3][2], 28);
  EXPECT_DOUBLE_EQ(a.OffensePathX[5][2], 36);
  EXPECT_DOUBLE_EQ(a.OffensePathY[2][2], std::clamp(-y0, -15.0, 15.0));
  // Slot 9 runs C - 6 - 3; the others 8 + 15; the punter stays.
  EXPECT_DOUBLE_EQ(a.OffensePathX[3][9], 23);
  EXPECT_DOUBLE_EQ(a.OffensePathX[3][7], 23);
  EXPECT_DOUBLE_EQ(a.OffensePathX[3][3], 23);
  EXPECT_EQ(a.OffensePathX[2][6], kNoPlan);
  // The jammer of slot 2 shadows the gunner; slot 7 marks the kicking team's 7 three yards
  // short (a return of 11 or more).
  EXPECT_DOUBLE_EQ(a.DefensePathX[2][2], 12);
  EXPECT_DOUBLE_EQ(a.DefensePathX[3][7], 20);
  // The tackler (slot 4) meets the returner between his spots, then a yard beyond him.
  EXPECT_EQ(a.TacklerSlot, 4);
  EXPECT_DOUBLE_EQ(a.OffensePathX[9][4], 26.5);
  EXPECT_DOUBLE_EQ(a.OffensePathY[9][4], 0.4);
  EXPECT_DOUBLE_EQ(a.OffensePathX[10][4], 27);
  EXPECT_DOUBLE_EQ(a.OffensePathY[10][4], 1.4);
  EXPECT_EQ(a.FumbleFrame, 0);
  EXPECT_EQ(RestDrawn(), 180);
}

// The punt's other endings: a blocked punt, a touchback, a fair catch, a punt out of bounds,
// a free kick after a safety (no rusher: two draws fewer), the crowd at a long home return and
// a fumble's stage.
TEST_F(KickAnimation, PuntEndings) {
  struct Case {
    const char* name;
    const char* result;
    long yards, returned;
    const char* safety;
    const char* fumble;
    int frames;
    double returnerDepth;  // at stage 3
    long constantDraws;
    int fumbleFrame;
  };
  const Case cases[] = {
      // The blocker, roll 5 + 2, 6 to 8 yards back and then 15.
      {"a blocked punt", "BK", 0, 0, "N", "N", 4, kNoPlan, 5, 0},
      {"a touchback", "TB", 50, 0, "N", "N", 3, 30, 152, 0},
      {"a fair catch", "FC", 40, 0, "N", "N", 5, 42, 152, 0},
      {"out of bounds", "OB", 40, 0, "N", "N", 5, 42, 153, 0},
      {"a free kick after a safety", "FC", 40, 0, "Y", "N", 5, 42, 150, 0},
      {"a fumbled return", "RET", 40, 14, "N", "Y", 10, 42, 180, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.play.SafetyFlag = c.safety;
    w.play.FumbleFlag = c.fumble;
    Punt(c.result, c.yards, c.returned);
    Rest();
    BuildPuntPaths(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.DefensePathX[3][1], c.returnerDepth) << c.name;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    EXPECT_EQ(a.FumbleFrame, c.fumbleFrame) << c.name;
    TearDown();
  }
  // The blocked punt's blocker, scripted.
  SetUp();
  World& w = W();
  Punt("BK", 0, 0);
  Script({{5, 1}, {13, 1}, {13, 1}, {4, 1}, {5, 1}, {2, 1}, {5, 1}, {3, 3}});
  BuildPuntPaths(w);
  const AnimationPlan& a = Plan();
  EXPECT_EQ(script_.Remaining(), 0u);
  EXPECT_DOUBLE_EQ(a.PuntLandingY, 0);
  EXPECT_EQ(a.BallHolderByFrame[4], 3);
  EXPECT_DOUBLE_EQ(a.DefensePathX[3][3], -8);
  EXPECT_DOUBLE_EQ(a.DefensePathY[3][3], 0);
  EXPECT_DOUBLE_EQ(a.DefensePathX[4][3], -15);
  EXPECT_EQ(a.OffensePathX[2][2], kNoPlan);  // nothing else is laid out
  TearDown();
  // The home side returns 45 yards: the crowd's three tests pass.
  SetUp();
  Punt("RET", 40, 45);
  Script({{13, 7}, {13, 7}, {4, 2}});
  script_.PushUnpinned(0.5, 2 + 2 + 91 + 10 + 8 + 36);  // rusher, tackler, coverage, lanes, shadows, marks
  Script({{10, 10}, {20, 19}, {20, 4}});
  Rest();
  BuildPuntPaths(W());
  EXPECT_EQ(Plan().AnimationFrameCount, 21);
  EXPECT_DOUBLE_EQ(Plan().CrowdCheerFrames[1], 5);
  EXPECT_DOUBLE_EQ(Plan().CrowdCheerFrames[2], 10.5);
  EXPECT_DOUBLE_EQ(Plan().CrowdCheerFrames[3], 19);
}

// A punt whose returner does not run (a fair catch, out of bounds): the tackler (slot 4 under
// the constant source) closes on where the returner stands, at the spot the ball came down and
// on his own lateral, in the stage before the last; a return's tackler still meets the runner
// halfway between his last two spots.
TEST_F(KickAnimation, PuntTacklerClosesOnTheReturner) {
  struct Case {
    const char* name;
    const char* result;
    long returned;
    int stage;
    double depth;  // the tackler's, in that stage
    bool onReturnerStart;
    double lateral;  // when not on the returner's start lateral
  };
  const Case cases[] = {
      {"a fair catch", "FC", 0, 4, 42, true, 0},
      {"out of bounds", "OB", 0, 4, 42, true, 0},
      {"a return of 14", "RET", 14, 9, 26.5, false, 0.4},
  };
  for (const Case& c : cases) {
    SetUp();
    Punt(c.result, 40, c.returned);
    const double start = Plan().DefensePathY[0][1];
    Rest();
    BuildPuntPaths(W());
    const AnimationPlan& a = Plan();
    ASSERT_EQ(a.TacklerSlot, 4) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathX[c.stage][4], c.depth) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathY[c.stage][4], c.onReturnerStart ? start : c.lateral) << c.name;
    TearDown();
  }
}

// Field goals and extra points: the stages from the narration's lines, the holder's spot by
// era and kick line, the fumble stage, and the field goal's rush of a yard or two.
TEST_F(KickAnimation, KickAtGoalSetUp) {
  struct Case {
    const char* name;
    int category;
    int snapLine, kickLine;
    int season;
    int xpLine;
    const char* result;
    int frames;
    double holderY, holderX;  // at the snap's stage
    int fumbleFrame;
  };
  const Case cases[] = {
      {"a field goal", 4, 3, 6, 1976, 0, "G", 5, 0, -5, 0},
      {"a field goal of the older game", 4, 3, 6, 1975, 0, "G", 5, -1, -5, 0},
      {"a fumbled hold", 4, 3, 6, 1990, 0, "F", 5, 0, -5, 5},
      {"lines that leave no stages", 4, 5, 4, 1990, 0, "M", 2, 0, -5, 0},
      {"an extra point", 6, 2, 3, 1990, 0, "G", 3, 0, -5, 0},
      {"an extra point from the moved-back line", 6, 2, 3, 1990, 1, "G", 3, 0, -18, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.play.PlayCategory = c.category;
    w.narration.SnapLineIndex = c.snapLine;
    w.narration.KickLineIndex = c.kickLine;
    w.sides[1].SideTeamHeader.SeasonYear = c.season;
    w.league.LeagueRules.XpKickLine = c.xpLine;
    w.kick.FieldGoalResult = c.result;
    Seed();
    // The rush: -roll(roll 2): 1, then 2 and 1, 2 and 2 ...
    if (c.category == 4) Script({{2, 1}, {1, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 2}, {2, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 1}, {1, 1}});
    SetupKickPaths(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.BallFlightFrame[3], 1) << c.name;
    for (int f = 3; f <= 5; ++f) EXPECT_EQ(a.BallHolderByFrame[f], 1) << c.name << " " << f;
    EXPECT_DOUBLE_EQ(a.OffensePathY[c.snapLine][6], c.holderY) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathX[c.snapLine][6], c.holderX) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathX[c.snapLine - 1][6], c.holderX) << c.name;
    EXPECT_EQ(a.FumbleFrame, c.fumbleFrame) << c.name;
    if (c.category == 4) {
      const double rush[] = {-1, -1, -2, -1, -2, -1};
      for (int s = 1; s <= 6; ++s) EXPECT_DOUBLE_EQ(a.DefensePathX[2][s], rush[s - 1]) << c.name << " " << s;
      EXPECT_EQ(a.DefensePathX[2][7], kNoPlan) << c.name;
    } else {
      EXPECT_EQ(a.DefensePathX[2][1], kNoPlan) << c.name;
    }
    TearDown();
  }
}

// The driver's drawing steps of a returned punt and a returned kickoff, as golden text: the
// snap (none on a kickoff), the kick's flight to where the returner stands, and the return.
TEST_F(KickAnimation, DrawingStepsOfKicks) {
  struct Case {
    const char* name;
    const char* golden;
    bool punt;
    long kick, returned;
    long steps;
    long constantDraws;
  };
  const Case cases[] = {
      {"a punt returned 9 yards", "animation/PuntReturnSteps.txt", true, 42, 9, 158, 424},
      {"a kickoff returned 23 yards", "animation/KickoffReturnSteps.txt", false, 63, 23, 140, 755},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    w.program.BBsetup.FieldLayout = 0;
    w.program.BBsetup.ChalkboardSpeed = 40;
    w.program.BBsetup.ChalkboardHalo = 1;
    w.program.BBsetup.ExpandFieldDuringVideo = 1;
    for (int i = 0; i < 5; ++i) w.program.BBsetup.PopUpResults[i] = 0;
    if (c.punt) {
      Punt("RET", c.kick, c.returned);
      w.narration.SnapLineIndex = 2;
      w.narration.KickLineIndex = 2;
    } else {
      Kickoff("KICKDEEP", c.kick, c.returned);
      w.kick.KickResult = "RET";
      w.narration.SnapLineIndex = 1;
      w.narration.KickLineIndex = 7;
    }
    test::StepRecorder canvas;
    AttachAnimationCanvas(w, &canvas);
    Rest();
    AnimatePlay(w);
    DetachAnimationCanvas(w, &canvas);
    const AnimationState& st = AnimationOf(w);
    test::ExpectGolden(c.golden, AnimationStepsText(st.Replay));
    // The painter saw every recorded step; a kickoff has no snap, whose last step is painted
    // but not recorded, to make up for the starting position, recorded but not painted; and
    // the video's panels and field restacked at the end are painted twice more.
    EXPECT_EQ(canvas.Painted.size() + (c.punt ? 0 : 1), st.Replay.size() + 2) << c.name;
    EXPECT_EQ(static_cast<long>(st.Replay.size()), c.steps) << c.name;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

}  // namespace
}  // namespace tf
