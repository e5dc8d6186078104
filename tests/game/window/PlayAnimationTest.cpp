// The play animation: the pacing of a drawing step, the run and pass planners, the route
// paths, and the driver's drawing steps of fixture plays. Draws are scripted where a figure
// follows from them; the rest come from a constant source whose count is pinned, so an added,
// dropped or moved draw shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixtures/Golden.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "support/Random.h"
#include "AnimationFixture.h"

namespace tf {
namespace {

TEST(PlayAnimationPacing, PauseOfADrawingStepByFrame) {
  struct Case {
    int speed, frame;
    bool flight;
    int ms;
  };
  const Case cases[] = {
      {100, 1, false, 45},  // the first frames are drawn slowest
      {100, 2, false, 45},  {100, 3, false, 38},  // 38.25
      {100, 4, false, 32},                         // 31.5, half to even
      {100, 5, false, 22},                         // 22.5, half to even
      {100, 6, false, 18},  {100, 49, false, 18},
      {100, 50, false, 22},                        // from frame 50 on the plain speed
      {100, 6, true, 22},                          // a flight frame keeps the plain speed
      {100, 0, false, 22},                         // the snap's steps
      {10, 3, false, 4},                           // 3.825
      {0, 1, false, 0},                            // speed 0: no pause at all
  };
  for (const Case& c : cases) EXPECT_EQ(FramePauseMs(c.speed, c.frame, c.flight), c.ms) << c.speed << " " << c.frame << " " << c.flight;
}

// The fixture snap (side 1 in formation 3: backs in slots 1 and 2, receivers in 3 and 4, the
// tight end in 5) with the play's plan seeded from the reference field.
class AnimationSnap : public test::ScriptedAnimationTest {
 protected:
  void SetUp() override {
    test::ScriptedAnimationTest::SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 1;
    p.PlayDirection = "";
    p.TouchdownFlag = "N";
    p.FumbleFlag = "N";
    p.FumbleReturnYards = 0;
    p.RanOutOfBounds = "N";
    p.PassResultCode = "";
    p.PassRoute = "";
    p.CalledPassRoute = "";
    p.CalledPlayCode = "";
    p.CalledBallCarrier = 0;
    p.PassAirYards = 0;
    p.QbRollout = "N";
    p.HeavyRushFlag = "N";
    p.PlayActionFlag = "N";
    p.QuarterbackIndex = Offence(6);
    p.ExtraBlockerFlags.Clear();
    p.PassDefenderSlot = 0;
  }
  void Seed() { SeedPlanFromScene(W(), ComputeHorizontalField(W(), FieldFrame{})); }
};

TEST_F(AnimationSnap, RunTimingAndTheCarriersRun) {
  struct Case {
    const char* name;
    const char* code;
    long yards;
    int toGoal;
    const char* touchdown;
    const char* fumble;
    int fumbleReturn;
    long touchdownDraw;  // rnd(5) of a touchdown short of the end zone, 0 none
    int handoff, frames, tackle;
    double perFrame;
    std::vector<double> carrierX;  // frames handoff .. frames
    long constantDraws;
  };
  const Case cases[] = {
      {"a 12-yard dive", "DIVE", 12, 65, "N", "N", 0, 0, 3, 5, 5, 6, {0, 6, 11}, 502},
      {"an 8-yard dive rounds its run frames up", "DIVE", 8, 65, "N", "N", 0, 0, 3, 5, 5, 4, {0, 4, 7}, 503},
      {"a short gain still takes a run frame", "DIVE", 2, 65, "N", "N", 0, 0, 3, 4, 4, 2, {0, 1}, 257},
      {"a loss ends a yard behind its spot", "DIVE", -3, 65, "N", "N", 0, 0, 3, 4, 4, -3, {-4, -4}, 187},
      {"a sweep into the end zone", "SWEEP", 15, 15, "Y", "N", 0, 3, 4, 7, 7, 5, {0, 5, 10, 20}, 494},
      {"a run to the goal line without a score", "OFFTACKLE", 30, 20, "N", "N", 0, 0, 3, 9, 9, 5, {0, 5, 10, 15, 20, 25, 20}, 494},
      {"a fumble adds its return frames", "DIVE", 12, 65, "N", "D", 12, 0, 3, 8, 5, 6, {0, 6, 11, 11, 11, 11}, 502},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.OffensivePlayCall = c.code;
    p.BallCarrier = Offence(1);
    p.YardsGained = c.yards;
    p.YardsToGoal = c.toGoal;
    p.TouchdownFlag = c.touchdown;
    p.FumbleFlag = c.fumble;
    p.FumbleReturnYards = c.fumbleReturn;
    Seed();
    // The crowd's three tests, then the touchdown's spot.
    script_.PushUpTo(4, 1);
    script_.PushUpTo(20, 20);
    script_.PushUpTo(20, 20);
    if (c.touchdownDraw > 0) script_.PushUpTo(5, c.touchdownDraw);
    Rest();
    AnimateRunPlay(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(a.HandoffFrame, c.handoff) << c.name;
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.TackleFrame, c.tackle) << c.name;
    EXPECT_DOUBLE_EQ(a.RunnerYardsPerFrame, c.perFrame) << c.name;
    ASSERT_EQ(static_cast<int>(c.carrierX.size()), c.frames - c.handoff + 1) << c.name;
    for (int f = c.handoff; f <= c.frames; ++f)
      EXPECT_DOUBLE_EQ(a.OffensePathX[f][1], c.carrierX[static_cast<std::size_t>(f - c.handoff)]) << c.name << " frame " << f;
    // The visitors have the ball: the crowd never cheers.
    EXPECT_EQ(a.CrowdCheerFrames[1] + a.CrowdCheerFrames[2] + a.CrowdCheerFrames[3], 0) << c.name;
    EXPECT_EQ(a.FumbleFrame, std::string(c.fumble) == "N" ? 0 : c.frames) << c.name;
    EXPECT_EQ(a.BallHolderByFrame[2], 6) << c.name;
    EXPECT_EQ(a.BallHolderByFrame[3], 1) << c.name;
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

TEST_F(AnimationSnap, TheKneelPlansOnlyItsHolders) {
  World& w = W();
  w.play.OffensivePlayCall = "QBKNEEL";
  w.play.BallCarrier = Offence(6);
  Seed();
  AnimateRunPlay(w);
  EXPECT_EQ(Plan().AnimationFrameCount, 0);
  EXPECT_EQ(Plan().BallHolderByFrame[2], 6);
  EXPECT_EQ(Plan().BallHolderByFrame[30], 6);
  EXPECT_EQ(Plan().DefensePathX[2][1], kNoPlan);
  EXPECT_EQ(script_.Drawn(), 0);
}

// The aim of the run by its code (every draw from the constant source: rnd(n) = Int(n / 2 +
// 1), u = 0.5). The carrier is the back in slot 1, who starts at lateral -3.
TEST_F(AnimationSnap, TheAimOfTheRun) {
  struct Case {
    const char* code;
    const char* direction;
    const char* hash;
    const char* outOfBounds;
    double aim;
  };
  const Case cases[] = {
      {"PITCH", "L", "M", "N", -15.625},   // -25 x (0.55 + 0.15u)
      {"PITCH", "R", "M", "N", 15.625},    // mirrored
      {"QUICK", "L", "M", "N", -6.25},
      {"SWEEP", "L", "M", "N", -6.875},
      {"OFFTACKLE", "L", "M", "N", -6},    // -(rnd(2) + 4)
      {"OFFTACKLE", "L", "M", "Y", -7},    // a yard wider out of bounds
      {"TRAP", "R", "M", "N", 5},          // rnd(3) + 3, mirrored
      {"QBSNEAK", "", "L+", "N", 1},
      {"QBSNEAK", "", "R", "N", -1},
      {"REVERSE", "", "M", "N", 17.5},     // he starts on the left and ends on the other side
      {"ENDAROUND", "", "M", "N", 12.5},
      {"FAKERUN", "", "M", "N", 6.75},     // 8.75 - rnd(2), not negated on rnd(2) = 2
      {"DIVE", "", "M", "N", 0},           // rnd(3) - rnd(3)
      {"DRAW", "", "M", "N", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.OffensivePlayCall = c.code;
    p.PlayDirection = c.direction;
    p.BallHashSpot = c.hash;
    p.RanOutOfBounds = c.outOfBounds;
    p.BallCarrier = Offence(1);
    p.YardsGained = 4;
    Seed();
    Rest();
    AnimateRunPlay(w);
    if (std::string(c.outOfBounds) == "N") {
      EXPECT_DOUBLE_EQ(Plan().RunnerLateralTarget, c.aim) << c.code << " " << c.direction;
    } else {
      EXPECT_DOUBLE_EQ(Plan().OffensePathY[3][1], 1.2 * std::floor(c.aim)) << c.code << " out of bounds";
    }
    TearDown();
  }
}

// The routes: every draw scripted, so a route that draws once more or in another order fails.
TEST_F(AnimationSnap, RoutePaths) {
  struct Point {
    int frame;
    double x, y;
  };
  struct Case {
    const char* name;
    int slot;
    bool target;
    const char* call;
    const char* route;
    int airYards;
    std::vector<std::pair<long, long>> draws;  // (range, value), in order
    int legs;
    std::vector<Point> points;
  };
  // Slot 3 is the receiver at lateral 13.5 (S = -13.5), slot 1 the back at 3 (S = -3), slot 5
  // the tight end at -9 (S = 9).
  const Case cases[] = {
      {"the target's medium out", 3, true, "MEDIUM", "OUT", 10, {{100, 50}, {5, 2}, {4, 1}}, 4,
       {{2, 5, -13.5}, {3, 9, -13.5}, {4, 10, -16.5}, {5, 10, -19}}},
      {"a receiver's bomb on a fly", 3, false, "SHORT", "OUT", 6, {{100, 40}, {5, 2}, {3, 2}, {5, 4}}, 6,
       {{2, 5.1, -13.5}, {3, 10.88, -13.5}, {4, 16.66, -13.5}, {5, 22.44, -13.5}, {6, 28.22, -13.5}, {7, 34, -13.5}}},
      {"a receiver's bomb on a post", 3, false, "SHORT", "OUT", 6, {{100, 40}, {5, 2}, {3, 1}, {5, 1}}, 6,
       {{2, 4.65, -13.5}, {3, 9.92, -10.8}, {4, 15.19, -8.1}, {5, 20.46, -5.4}, {6, 25.73, -2.7}, {9, 31, 0}}},
      {"a back's flat", 1, false, "SHORT", "OUT", 6, {{100, 10}, {5, 2}, {3, 1}, {3, 2}}, 3,
       {{2, -8, -8}, {3, -7, -11}, {4, -5, -20}}},
      {"a tight end's hitch", 5, false, "SHORT", "OUT", 6, {{100, 70}, {5, 3}, {4, 2}, {2, 2}, {2, 1}}, 3,
       {{2, 4.5, 9}, {3, 11, 9}, {4, 9, 10}}},
      {"the target's short slant", 3, true, "SHORT", "SLANT", 6, {{100, 1}, {5, 1}, {3, 3}}, 3,
       {{2, 1.8, -8.1}, {3, 3.6, -4.05}, {4, 6, 0}}},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.OffensivePlayCall = c.call;
    p.PassRoute = c.route;
    p.PassAirYards = c.airYards;
    p.PassResultCode = "X";
    p.BallCarrier = c.target ? Offence(c.slot) : Offence(4);
    Seed();
    Plan().BallCarrierSlot = c.target ? c.slot : 4;
    AnimationOf(w).CalledTargetSlot = 4;
    for (const auto& [range, value] : c.draws) script_.PushUpTo(range, value);
    PlanReceiverRoute(w, c.slot);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(Plan().RouteLegCount, c.legs) << c.name;
    for (const Point& pt : c.points) {
      EXPECT_NEAR(Plan().OffensePathX[pt.frame][c.slot], pt.x, 1e-9) << c.name << " frame " << pt.frame;
      EXPECT_NEAR(Plan().OffensePathY[pt.frame][c.slot], pt.y, 1e-9) << c.name << " frame " << pt.frame;
    }
    EXPECT_DOUBLE_EQ(Plan().RouteEndY[c.slot], c.points.back().y) << c.name;
    if (c.target) {
      EXPECT_EQ(AnimationOf(w).TargetRouteLegs, c.legs) << c.name;
    }
    TearDown();
  }
}

// The pass planner: the throw frame follows the target's route, the catch the frame after, and
// the run after the catch goes at its pace to the spot of the gain.
TEST_F(AnimationSnap, PassThrowCatchAndRunAfterTheCatch) {
  struct Case {
    const char* name;
    const char* result;
    long gained;
    int airYards;
    int frames, catchFrame;
    std::vector<double> targetX;  // frames catchFrame .. frames
    long constantDraws;
  };
  const Case cases[] = {
      {"no yards after the catch", "C", 8, 8, 4, 4, {8}, 31},
      {"three yards after the catch", "C", 11, 8, 6, 4, {8, 9.5, 11}, 37},
      {"twelve yards after the catch", "C", 20, 8, 7, 4, {8, 12, 16, 20}, 40},
      {"an incomplete pass", "X", 0, 8, 3, 4, {8}, 29},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 2;
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = "HITCH";
    p.PassResultCode = c.result;
    p.YardsGained = c.gained;
    p.PassAirYards = c.airYards;
    p.BallCarrier = Offence(3);
    p.CalledBallCarrier = Offence(3);
    p.CalledPlayCode = "SHORT";
    p.CalledPassRoute = "HITCH";
    Seed();
    Rest();
    AnimatePassPlay(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(AnimationOf(w).TargetRouteLegs, 2) << c.name;
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.CatchFrame, c.catchFrame) << c.name;
    EXPECT_EQ(a.BallFlightFrame[3], 1) << c.name;  // the throw in the route's last frame
    for (std::size_t i = 0; i < c.targetX.size(); ++i)
      EXPECT_DOUBLE_EQ(a.OffensePathX[c.catchFrame + static_cast<int>(i)][3], c.targetX[i]) << c.name << " " << i;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

TEST_F(AnimationSnap, SackDropsAndShortening) {
  struct Case {
    long gained;
    double qbDrop;        // the quarterback's X at frame 2
    int frames;
  };
  // The constant source: rnd(2) = 2, rnd(4) = 3. The target's medium out has four legs: five
  // frames, shortened to four.
  const Case cases[] = {{-4, -6, 4}, {-7, -8, 4}, {-10, -10, 4}};
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 2;
    p.OffensivePlayCall = "MEDIUM";
    p.PassRoute = "OUT";
    p.PassResultCode = "K";
    p.YardsGained = c.gained;
    p.BallCarrier = Offence(3);
    Seed();
    Rest();
    AnimatePassPlay(w);
    EXPECT_DOUBLE_EQ(Plan().OffensePathX[2][6], c.qbDrop) << c.gained;
    EXPECT_EQ(Plan().AnimationFrameCount, c.frames) << c.gained;
    EXPECT_EQ(Plan().BallCarrierSlot, 6) << c.gained;
    EXPECT_DOUBLE_EQ(Plan().OffensePathX[c.frames][6], static_cast<double>(c.gained)) << c.gained;
    for (int f = 1; f <= c.frames; ++f) EXPECT_EQ(Plan().BallFlightFrame[f], 0) << c.gained << " frame " << f;
    TearDown();
  }
}

TEST_F(AnimationSnap, SidelineBend) {
  struct Case {
    const char* name;
    double aim;
    int frames;
    std::vector<double> lastLaterals;  // frames frames - 4 .. frames
  };
  const Case cases[] = {
      {"a short run goes out only in its last frame", -3, 6, {0, 0, 0, 0, -27}},
      {"a long run bends its last four frames", 3, 9, {13, 16, 21, 23, 27}},
  };
  for (const Case& c : cases) {
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = c.frames;
    a.BallCarrierSlot = 1;
    a.HandoffFrame = 3;
    a.RunnerLateralTarget = c.aim;
    for (int f = 1; f <= c.frames; ++f) a.OffensePathY[f][1] = 0;
    PlanSidelineRun(W());
    for (int i = 0; i < 5; ++i)
      EXPECT_DOUBLE_EQ(a.OffensePathY[c.frames - 4 + i][1], c.lastLaterals[static_cast<std::size_t>(i)]) << c.name << " " << i;
  }
}

// A defender without a planned lateral jitters in every frame: up to 49 twips along the field,
// and across it while rnd(3) reaches the frame. The dive's plan and snap make 506 draws first.
TEST_F(AnimationSnap, UnplannedDefendersJitter) {
  struct Case {
    long along1, along2, gate, across1, across2;
    long left, top;  // defender 1 after frame 2's 15 steps (he starts at 5124, 1371)
  };
  const Case cases[] = {
      {40, 10, 3, 20, 5, 5154, 1386},  // +30 along, +15 across
      {10, 40, 2, 5, 20, 5094, 1356},  // -30, -15: rnd(3) = 2 still reaches frame 2
      {26, 26, 1, 0, 0, 5124, 1371},   // no move along, and rnd(3) = 1 is below frame 2
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    script_.PushUnpinned(0.5, 506);
    script_.PushUpTo(50, c.along1);
    script_.PushUpTo(50, c.along2);
    script_.PushUpTo(3, c.gate);
    if (c.gate >= 2) {
      script_.PushUpTo(30, c.across1);
      script_.PushUpTo(30, c.across2);
    }
    Rest();
    AnimatePlay(w);
    const std::vector<AnimationStep>& steps = AnimationOf(w).Replay;
    ASSERT_GE(steps.size(), 16u);
    EXPECT_EQ(steps[15].Frame, 2);
    EXPECT_EQ(steps[15].Defense[1].Left, c.left) << c.along1 << " " << c.along2;
    EXPECT_EQ(steps[15].Defense[1].Top, c.top) << c.across1 << " " << c.across2;
    EXPECT_EQ(script_.Remaining(), 0u);
    TearDown();
  }
}

// The snap: from under centre the ball only goes beside the quarterback; from the shotgun it
// travels to him in ten steps; a man in motion (the deepest-keyed receiver off the line, here
// the split end of slot 4) crosses in 10 and 20 moves of three steps each first.
TEST_F(AnimationSnap, SnapAndMotionSteps) {
  struct Case {
    const char* name;
    const char* shotgun;
    const char* motion;
    std::size_t snapSteps;  // recorded steps before frame 2, after the starting one
    double motionLateral;   // slot 4's planned lateral afterwards
  };
  const Case cases[] = {
      {"under centre", "N", "N", 0, -99},
      {"from the shotgun", "Y", "N", 10, -99},
      {"with a man in motion", "N", "Y", 90, -10},  // -8 - rnd(3), he started on the left
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    p.ShotgunFlag = c.shotgun;
    p.MotionOn = c.motion;
    Rest();
    AnimatePlay(w);
    const std::vector<AnimationStep>& steps = AnimationOf(w).Replay;
    std::size_t before = 0;
    while (before + 1 < steps.size() && steps[before + 1].Frame == 0) ++before;
    EXPECT_EQ(before, c.snapSteps) << c.name;
    // The first step of frame 2 has the ball beside the quarterback, 1.3 ball widths right of
    // his box's left edge (the visitors attack to the right).
    const AnimationStep& first = steps[before + 1];
    EXPECT_EQ(first.Frame, 2) << c.name;
    EXPECT_EQ(first.BallLeft, first.Offense[6].Left + 272) << c.name;
    if (c.motionLateral != -99) {
      EXPECT_DOUBLE_EQ(AnimationOf(w).Plan.OffensePathY[0][4], c.motionLateral) << c.name;
      EXPECT_DOUBLE_EQ(AnimationOf(w).Plan.OffensePathY[20][4], c.motionLateral) << c.name;
    }
    TearDown();
  }
}


// The gates: plays that are not animated record nothing to replay (the last play's record
// goes), a foul before the snap shows the flag alone, and an internet game whose rules forbid
// the chalkboard shows nothing at all.
TEST_F(AnimationSnap, PlaysThatAreNotAnimated) {
  struct Case {
    const char* name;
    const char* call;
    const char* situation;
    const char* phase;
    bool internet;
    bool begun;        // the painter was given the field
    std::size_t painted;
    bool flag;
  };
  const Case cases[] = {
      {"a time-out call", "TIME-OFFENSE", "OFFENSE", "N", false, true, 0, false},
      {"no play", "NO-PLAY", "OFFENSE", "N", false, true, 0, false},
      {"the second kick-return phase", "DIVE", "KICKRETURN-2", "N", false, true, 0, false},
      {"a foul before the snap", "DIVE", "OFFENSE", "DEFPRE", false, true, 1, true},
      {"an internet game without the chalkboard", "DIVE", "OFFENSE", "N", true, false, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    Rest();
    AnimatePlay(w);  // a play animated before: its record is there
    ASSERT_GT(w.screen.ReplayFrameCount, 0) << c.name;
    p.OffensivePlayCall = c.call;
    w.game.GameSituation = c.situation;
    w.penalty.PenaltyPhase = c.phase;
    w.net.InternetHostSide = c.internet ? 1 : 0;
    w.league.LeagueRules.AllowChalkboard = 0;
    test::StepRecorder canvas;
    AttachAnimationCanvas(w, &canvas);
    const long before = RestDrawn();
    AnimatePlay(w);
    DetachAnimationCanvas(w, &canvas);
    EXPECT_EQ(w.screen.ReplayFrameCount, 0) << c.name;
    EXPECT_TRUE(AnimationOf(w).Replay.empty()) << c.name;
    EXPECT_EQ(canvas.Width > 0, c.begun) << c.name;
    ASSERT_EQ(canvas.Painted.size(), c.painted) << c.name;
    if (c.painted > 0) {
      EXPECT_EQ(canvas.Painted[0].FlagShown, c.flag) << c.name;
    }
    EXPECT_EQ(RestDrawn(), before) << c.name;  // nothing drawn
    TearDown();
  }
}

// The driver's drawing steps of fixture plays, as golden text: the starting formation, the
// snap, each frame's steps with the ball and its flight. The window only paints them.
TEST_F(AnimationSnap, DrawingStepsOfFixturePlays) {
  struct Case {
    const char* name;
    const char* golden;
    int category;
    const char* call;
    const char* result;
    long gained;
    int airYards;
    int carrierSlot;
    long steps;
    long constantDraws;
  };
  const Case cases[] = {
      {"a 12-yard dive", "animation/DiveSteps.txt", 1, "DIVE", "", 12, 0, 1, 71, 695},
      {"a completed short pass", "animation/ShortPassSteps.txt", 2, "SHORT", "C", 11, 8, 3, 92, 245},
      {"an incomplete medium pass", "animation/IncompletePassSteps.txt", 2, "MEDIUM", "X", 0, 12, 4, 78, 176},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    w.program.BBsetup.ChalkboardSpeed = 40;
    w.program.BBsetup.ChalkboardHalo = 1;
    // No pop-ups: a pop-up is painted in its step but not recorded.
    for (int i = 0; i < 5; ++i) w.program.BBsetup.PopUpResults[i] = 0;
    p.PlayCategory = c.category;
    p.OffensivePlayCall = c.call;
    p.PassRoute = c.category == 2 ? "HITCH" : "";
    p.PassResultCode = c.result;
    p.YardsGained = c.gained;
    p.PassAirYards = c.airYards;
    p.BallCarrier = Offence(c.carrierSlot);
    p.CalledBallCarrier = p.BallCarrier;
    p.CalledPlayCode = c.call;
    p.CalledPassRoute = p.PassRoute;
    test::StepRecorder canvas;
    AttachAnimationCanvas(w, &canvas);
    Rest();
    AnimatePlay(w);
    DetachAnimationCanvas(w, &canvas);
    const AnimationState& st = AnimationOf(w);
    test::ExpectGolden(c.golden, AnimationStepsText(st.Replay));
    EXPECT_EQ(w.screen.ReplayFrameCount, static_cast<long>(st.Replay.size())) << c.name;
    // The painter saw every recorded step.
    EXPECT_EQ(canvas.Painted.size(), st.Replay.size()) << c.name;
    EXPECT_TRUE(canvas.Ended) << c.name;
    EXPECT_EQ(canvas.Width, 13440) << c.name;
    EXPECT_EQ(static_cast<long>(st.Replay.size()), c.steps) << c.name;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

}  // namespace
}  // namespace tf
