// The play animation: the pacing of a drawing step, the run and pass planners, the route
// paths, and the driver's drawing steps of fixture plays. Draws are scripted where a figure
// follows from them; the rest come from a constant source whose count is pinned, so an added,
// dropped or moved draw shows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/Golden.h"
#include "game/coach/CoachRules.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "support/Random.h"
#include "SnapFixture.h"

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
class AnimationSnap : public test::SnapTest {
 protected:
  void SetUp() override {
    test::SnapTest::SetUp();
    World& w = W();
    ResetAnimation(w);
    saved_ = w.program.Random;
    w.program.Random = &script_;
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
    restBase_ = rest_.Drawn();
  }
  void TearDown() override { W().program.Random = saved_; }
  void Seed() { SeedPlanFromScene(W(), ComputeHorizontalField(W(), FieldFrame{})); }
  AnimationPlan& Plan() { return AnimationOf(W()).Plan; }
  // Draws past the script come from a constant source: RandomUpTo(n) is Int(n / 2 + 1).
  void Rest() { script_.ContinueWith(&rest_); }

  ScriptedRandom script_;
  ConstantRandom rest_{0.5};
  long restBase_ = 0;  // the constant source's draws before the case
  long RestDrawn() const { return rest_.Drawn() - restBase_; }
  RandomSource* saved_ = nullptr;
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
      {"a 12-yard dive", "DIVE", 12, 65, "N", "N", 0, 0, 3, 5, 5, 6, {0, 6, 11}, 569},
      {"an 8-yard dive rounds its run frames up", "DIVE", 8, 65, "N", "N", 0, 0, 3, 5, 5, 4, {0, 4, 7}, 572},
      {"a short gain still takes a run frame", "DIVE", 2, 65, "N", "N", 0, 0, 3, 4, 4, 2, {0, 1}, 331},
      {"a loss ends a yard behind its spot", "DIVE", -3, 65, "N", "N", 0, 0, 3, 4, 4, -3, {-4, -4}, 261},
      {"a sweep into the end zone", "SWEEP", 15, 15, "Y", "N", 0, 3, 4, 7, 7, 5, {0, 5, 10, 20}, 565},
      {"a run to the goal line without a score", "OFFTACKLE", 30, 20, "N", "N", 0, 0, 3, 9, 9, 5, {0, 5, 10, 15, 20, 25, 20}, 565},
      {"a fumble adds its return frames", "DIVE", 12, 65, "N", "D", 12, 0, 3, 8, 5, 6, {0, 6, 11, 11, 11, 11}, 569},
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

// The run after the catch's sideways step: every draw scripted. The far band is drawn only
// when the near test fails; the middle band's step stands in near the middle, and a wobble may
// come on top.
TEST(AfterCatchSideStep, BandsMiddleAndWobble) {
  struct Draw {
    long range;  // 0: a uniform draw
    double value;
  };
  struct Case {
    const char* name;
    double e;
    std::vector<Draw> draws;
    double step;
  };
  const Case cases[] = {
      {"right of the near band: back toward the middle, the far band not drawn", 10, {{15, 5}, {0, 0.5}, {4, 2}, {3, 2}}, -1.5},
      {"right of the near band, then the middle band", 10, {{15, 5}, {0, 0.5}, {4, 1}, {0, 0.75}, {3, 2}}, 1.5},
      {"far right, the middle band not taken", 20, {{15, 15}, {0, 0.5}, {4, 1}, {3, 2}}, -1.5},
      {"inside the near band on the right: the far band drawn, the middle band", 10,
       {{15, 15}, {15, 5}, {0, 0.75}, {4, 3}, {3, 3}}, 1.5},
      {"left of the far band, then the middle band and a wobble", -10,
       {{15, 15}, {15, 5}, {0, 0.5}, {4, 1}, {0, 0.25}, {3, 1}, {0, 0.5}, {0, 0.25}}, -0.75},
      {"inside both bands", 2, {{15, 15}, {15, 15}, {0, 0.75}, {4, 3}, {3, 3}}, 1.5},
  };
  for (const Case& c : cases) {
    ScriptedRandom draws;
    for (const Draw& d : c.draws) {
      if (d.range == 0) draws.Push(d.value);
      else draws.PushUpTo(d.range, static_cast<long>(d.value));
    }
    EXPECT_DOUBLE_EQ(AfterCatchSideStep(c.e, draws), c.step) << c.name;
    EXPECT_EQ(draws.Remaining(), 0u) << c.name;
  }
}

// The shape of every route of every depth class, row by row: the legs, the frame of each
// waypoint and its depth and lateral, from a receiver at lateral s (s <= 0 on the offence's
// left) and a depth d; the draws of a row are scripted, so a shape that draws once more or in
// another order fails.
TEST(RouteShapes, EveryRowOfEveryClass) {
  struct Case {
    const char* cls;
    const char* route;
    double s, d;
    std::vector<std::pair<long, long>> draws;  // (range, value), in order
    int legs;
    std::vector<RouteWaypoint> points;
  };
  const int goal = 30;  // yards to the goal line (the fade's last depth)
  const Case cases[] = {
      // The short class.
      {"SHORT", "HITCH", -5, 10, {}, 2, {{2, 5, -5}, {3, 10, -5}}},
      {"SHORT", "QUICK", -5, 10, {}, 2, {{2, 5, -5}, {3, 10, -5}}},
      {"SHORT", "FLY", -5, 10, {}, 2, {{2, 4, -5}, {3, 10, -5}}},
      {"SHORT", "FLAT", -5, 10, {}, 3, {{2, 7, -8}, {3, 8, -11}, {4, 10, -20}}},
      {"SHORT", "FLAT", 0, 10, {}, 3, {{2, 7, -8}, {3, 8, -11}, {4, 10, -20}}},
      {"SHORT", "FLAT", 12, 10, {}, 3, {{2, 7, 12}, {3, 8, 15}, {4, 10, 20}}},
      {"SHORT", "FLAT", 18, 10, {}, 3, {{2, 7, 18}, {3, 8, 17}, {4, 10, 20}}},
      {"SHORT", "SHOVEL", -5, 10, {{3, 3}, {3, 1}, {3, 1}, {3, 2}}, 2, {{2, 10, 2}, {3, 10, -1}}},
      {"SHORT", "SLANT", -5, 10, {}, 3, {{2, 3, -3}, {3, 6, -1.5}, {4, 10, 0}}},
      {"SHORT", "OUT", -5, 10, {}, 3, {{2, 6, -5}, {3, 8, -9}, {4, 10, -13}}},
      {"SHORT", "OUT", 18, 10, {}, 3, {{2, 6, 18}, {3, 8, 19}, {4, 10, 19}}},
      {"SHORT", "CROSS", -5, 10, {}, 3, {{2, 5, -5}, {3, 10, -5}, {4, 10, 1}}},
      {"SHORT", "POST", -5, 10, {}, 0, {}},
      // The medium classes.
      {"MEDIUM", "HITCH", -5, 10, {{2, 2}, {2, 1}}, 3, {{2, 5, -5}, {3, 12, -5}, {4, 10, -4}}},
      {"MEDIUM", "", -5, 10, {{2, 1}, {2, 2}}, 3, {{2, 5, -5}, {3, 12, -5}, {4, 10, -6}}},
      {"RBPASS", "QUICK", -5, 10, {{2, 1}, {2, 1}}, 3, {{2, 5, -5}, {3, 12, -5}, {4, 10, -5}}},
      {"MEDIUM", "FADE", -5, 10, {{6, 4}}, 3, {{2, 7, -9}, {3, 8, -25}, {4, 34, -25}}},
      {"MEDIUM", "FADE", 12, 10, {{6, 1}}, 3, {{2, 7, 12}, {3, 8, 25}, {4, 31, 25}}},
      {"WRPASS", "FLY", -5, 10, {}, 3, {{2, 3.3, -5}, {3, 6.6, -5}, {4, 10, -5}}},
      {"MEDIUM", "OUT", -5, 10, {}, 4, {{2, 5, -5}, {3, 9, -5}, {4, 10, -8}, {5, 10, -13}}},
      {"SEAM", "CROSS", -5, 10, {}, 4, {{2, 5, -5}, {3, 10, -5}, {4, 10, 0}, {5, 10, 6}}},
      {"ISOLATE", "SLANT", -5, 10, {}, 4, {{2, 2.5, -3.75}, {3, 5, -2.5}, {4, 7.5, -1.25}, {5, 10, 0}}},
      // The long classes.
      {"LONG", "HITCH", -5, 20, {}, 5, {{2, 4, -5}, {3, 8, -5}, {4, 12, -5}, {5, 16, -5}, {6, 20, -5}}},
      {"FLEAFLKR", "FLEAFLKR", -5, 20, {}, 5, {{2, 4, -5}, {3, 8, -5}, {4, 12, -5}, {5, 16, -5}, {6, 20, -5}}},
      {"LONG", "FLY", 7, 20, {}, 5, {{2, 4, 7}, {3, 8, 7}, {4, 12, 7}, {5, 16, 7}, {6, 20, 7}}},
      {"LONG", "CROSS", -5, 20, {}, 5, {{2, 6.6, -5}, {3, 13.2, -5}, {4, 20, -5}, {5, 20, 1}, {6, 20, 8}}},
      {"LONG", "SLANT", -6, 20, {}, 5, {{2, 3, -6}, {3, 6, -5}, {4, 11, -4}, {5, 15, -3}, {7, 20, -2}}},
      {"LONG", "SLUGO", 9, 20, {}, 5, {{2, 3, 8}, {3, 6, 7}, {4, 11, 6}, {5, 15, 4}, {7, 20, 3}}},
      {"LONG", "OUT", -5, 20, {}, 5, {{2, 5, -5}, {3, 10, -5}, {4, 15, -5}, {5, 19, -5}, {6, 20, -13}}},
      {"LONG", "POST", -5, 20, {}, 0, {}},
      // The deep classes.
      {"BOMB", "FLY", -5, 30, {}, 6, {{2, 4.5, -5}, {3, 9.6, -5}, {4, 14.7, -5}, {5, 19.8, -5}, {6, 24.9, -5}, {7, 30, -5}}},
      {"HAILMARY", "POST", -5, 30, {}, 6, {{2, 4.5, -5}, {3, 9.6, -4}, {4, 14.7, -3}, {5, 19.8, -2}, {6, 24.9, -1}, {9, 30, 0}}},
      // The secondary call holds its spot from frame 4 to frame 19.
      {"SECONDARY", "OUT", -5, 10, {{3, 3}, {3, 1}, {2, 2}}, 5,
       {{2, 3, -3}, {3, 6, -3}, {4, 10, -3}, {5, 10, -3}, {6, 10, -3}, {7, 10, -3}, {8, 10, -3}, {9, 10, -3},
        {10, 10, -3}, {11, 10, -3}, {12, 10, -3}, {13, 10, -3}, {14, 10, -3}, {15, 10, -3}, {16, 10, -3},
        {17, 10, -3}, {18, 10, -3}, {19, 10, -3}}},
      // The screen.
      {"SCREEN", "HITCH", -5, 10, {}, 4, {{2, 3, -5}, {3, 3, -6}, {4, 6, -9}, {5, 10, -11}}},
      {"SCREEN", "HITCH", 14, 10, {}, 4, {{2, 3, 14}, {3, 3, 14}, {4, 6, 15}, {5, 10, 17}}},
      // A class without shapes.
      {"SPIKE", "HITCH", -5, 10, {}, 0, {}},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.cls) + " " + c.route + " from " + std::to_string(c.s);
    ScriptedRandom draws;
    for (const auto& [range, value] : c.draws) draws.PushUpTo(range, value);
    int legs = -1;
    const std::vector<RouteWaypoint> points = RouteShape(c.cls, ShortCode(std::string_view(c.route)), c.s, c.d, goal, draws, legs);
    EXPECT_EQ(draws.Remaining(), 0u) << name;
    EXPECT_EQ(legs, c.legs) << name;
    ASSERT_EQ(points.size(), c.points.size()) << name;
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(points[k].Frame, c.points[k].Frame) << name << " point " << k;
      EXPECT_NEAR(points[k].X, c.points[k].X, 1e-9) << name << " point " << k;
      EXPECT_NEAR(points[k].Y, c.points[k].Y, 1e-9) << name << " point " << k;
    }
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
    w.play.AnimationCalledTargetSlot = 4;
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
      EXPECT_EQ(w.play.AnimationTargetRouteLegs, c.legs) << c.name;
    }
    TearDown();
  }
}

// The target's final route: the called route when he is the called receiver; on a check-down
// (another receiver was called) whose route is the called one, a hitch.
TEST_F(AnimationSnap, TheCheckDownRunsAHitch) {
  struct Case {
    const char* name;
    int called;  // the called receiver's slot
    int legs;
    std::vector<std::pair<int, double>> lateral;  // (frame, Y) of the target, from S = -13.5
  };
  const Case cases[] = {
      {"the called receiver runs the called out", 3, 3, {{2, -13.5}, {3, -17.5}, {4, -19}}},
      {"a check-down runs a hitch", 4, 2, {{2, -13.5}, {3, -13.5}}},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = "OUT";
    p.CalledPassRoute = "OUT";
    p.CalledPlayCode = "SHORT";
    p.PassAirYards = 8;
    p.PassResultCode = "X";
    p.BallCarrier = Offence(3);
    p.CalledBallCarrier = Offence(c.called);
    Seed();
    Plan().BallCarrierSlot = 3;
    w.play.AnimationCalledTargetSlot = c.called;
    for (const auto& [range, value] : std::vector<std::pair<long, long>>{{100, 50}, {5, 2}, {3, 1}}) script_.PushUpTo(range, value);
    PlanReceiverRoute(w, 3);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(Plan().RouteLegCount, c.legs) << c.name;
    for (const auto& [frame, y] : c.lateral) EXPECT_DOUBLE_EQ(Plan().OffensePathY[frame][3], y) << c.name << " frame " << frame;
    EXPECT_DOUBLE_EQ(Plan().OffensePathX[c.legs + 1][3], 8) << c.name;  // caught at the air yards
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
      {"no yards after the catch", "C", 8, 8, 4, 4, {8}, 160},
      {"three yards after the catch", "C", 11, 8, 6, 4, {8, 9.5, 11}, 166},
      {"twelve yards after the catch", "C", 20, 8, 7, 4, {8, 12, 16, 20}, 169},
      {"an incomplete pass", "X", 0, 8, 3, 4, {8}, 158},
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
    EXPECT_EQ(w.play.AnimationTargetRouteLegs, 2) << c.name;
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.CatchFrame, c.catchFrame) << c.name;
    EXPECT_EQ(a.BallFlightFrame[3], 1) << c.name;  // the throw in the route's last frame
    for (std::size_t i = 0; i < c.targetX.size(); ++i)
      EXPECT_DOUBLE_EQ(a.OffensePathX[c.catchFrame + static_cast<int>(i)][3], c.targetX[i]) << c.name << " " << i;
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

// The pass's pocket, every draw up to the quarterback's path scripted: the normal drop and the
// line's protection, the roll-out, the drift in the pocket (under a heavy rush, or drawn on a
// long throw) and the rush's push, mirrored for a left-handed passer but for the push, which
// still goes to the right.
TEST_F(AnimationSnap, PassPocketRollOutAndDrift) {
  struct Case {
    const char* name;
    const char* rollout;
    const char* heavy;
    bool lefty;
    std::vector<std::pair<long, long>> draws;  // after the drop and the line's five uniforms
    double y[4];                               // the quarterback's lateral, frames 3 to 6
    double y2;                                 // and frame 2
  };
  const double none = kNoPlan;
  const Case cases[] = {
      {"a roll-out", "Y", "N", false, {{3, 2}}, {7, 9, 9, 9}, 5},
      {"a left-hander's roll-out", "Y", "N", true, {{3, 2}}, {-7, -9, -9, -9}, -5},
      {"a drift under a heavy rush", "N", "Y", false, {{5, 3}, {10, 9}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 1}},
       {4, 7, 8, 6}, none},
      {"a left-hander's drift, pushed right", "N", "Y", true,
       {{5, 3}, {10, 9}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 1}}, {0, -1, 0, -2}, none},
      {"a drift on a long throw", "N", "N", false, {{5, 1}, {10, 1}, {2, 2}}, {1, 3, 3, 3}, none},
      {"no drift", "N", "N", false, {{5, 2}, {10, 1}}, {none, none, none, none}, none},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 2;
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = "HITCH";
    p.PassResultCode = "X";
    p.PassAirYards = 15;
    p.BallCarrier = Offence(3);
    p.CalledBallCarrier = Offence(3);
    p.CalledPlayCode = "SHORT";
    p.CalledPassRoute = "HITCH";
    p.QbRollout = c.rollout;
    p.HeavyRushFlag = c.heavy;
    if (c.lefty) S(1).Players[Offence(6)].FullName = "Osterholt,Rane";
    Seed();
    script_.PushUpTo(2, 1);  // the drop: -(1 + 6)
    script_.PushUpTo(2, 1);  // the line's base: -1
    for (int k = 0; k < 5; ++k) script_.Push(0.5);
    for (const auto& [range, value] : c.draws) script_.PushUpTo(range, value);
    Rest();
    AnimatePassPlay(w);
    const AnimationPlan& a = Plan();
    EXPECT_DOUBLE_EQ(a.OffensePathX[2][6], -7) << c.name;
    const double line[5] = {-5.5, -3.5, -1.5, -3.5, -5.5};
    for (int slot = 7; slot <= 11; ++slot) EXPECT_DOUBLE_EQ(a.OffensePathX[2][slot], line[slot - 7]) << c.name << " slot " << slot;
    // The jitter of the constant source moves nothing; an unplanned lateral becomes 0.
    EXPECT_DOUBLE_EQ(a.OffensePathY[2][6], c.y2 == none ? 0 : c.y2) << c.name;
    for (int f = 3; f <= 6; ++f) {
      const double want = c.y[f - 3];
      const double planned = f <= a.AnimationFrameCount && want == none ? 0 : want;
      EXPECT_DOUBLE_EQ(a.OffensePathY[f][6], planned) << c.name << " frame " << f;
    }
    TearDown();
  }
}

// The interception, from the constant source (rnd(n) = Int(n / 2 + 1)): the covering defender
// (slot 9) catches the short pass to the receiver who started at lateral -13.5 in its throw
// frame 3 at the interception's depth, beside the target by the table of the route (a hitch
// from 10 or more to the left: -9 - rnd(5), -11 - rnd(5)) or, on a route the table leaves out
// (a shovel, in the ball's lane), a yard off the target's own lateral; he returns 7 yards a
// frame and ends 3 yards further, or rnd(7) short on a touchdown; the target trails him.
TEST_F(AnimationSnap, InterceptionCatchReturnAndChase) {
  struct Case {
    const char* name;
    const char* route;
    long returned;
    const char* touchdown;
    int frames;
    double y2, y3;          // the catcher's laterals at frames 2 and 3
    double lastX;           // and his depth at the last frame
  };
  const Case cases[] = {
      {"a hitch returned 12 yards", "HITCH", 12, "N", 4, -12, -14, 26},
      {"a hitch not returned", "HITCH", 0, "N", 3, -12, -14, 33},
      {"a hitch returned for a touchdown", "HITCH", 12, "Y", 4, -12, -14, 19},
      {"a shovel, beside the target", "SHOVEL", 0, "N", 3, -1, -1, 33},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 2;
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = c.route;
    p.PassResultCode = "I";
    p.PassAirYards = 8;
    p.YardsGained = 0;
    p.InterceptionDepth = 30;
    p.InterceptionReturnYards = c.returned;
    p.TouchdownFlag = c.touchdown;
    p.BallCarrier = Offence(3);
    p.CalledBallCarrier = Offence(3);
    p.CalledPlayCode = "SHORT";
    p.CalledPassRoute = c.route;
    Seed();
    Plan().CoveringDefenderSlot = 9;
    Rest();
    AnimatePassPlay(w);
    const AnimationPlan& a = Plan();
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    EXPECT_EQ(a.InterceptionFrame, 4) << c.name;  // the frame after the throw
    EXPECT_DOUBLE_EQ(a.DefensePathX[2][9], 20) << c.name;  // at least 10 short of the catch
    EXPECT_DOUBLE_EQ(a.DefensePathY[2][9], c.y2) << c.name;
    EXPECT_DOUBLE_EQ(a.DefensePathY[3][9], c.y3) << c.name;
    for (int f = 3; f <= c.frames; ++f) EXPECT_EQ(a.BallHolderByFrame[f], 9) << c.name << " frame " << f;
    EXPECT_DOUBLE_EQ(a.DefensePathX[c.frames][9], c.lastX) << c.name;
    if (c.frames == 4) {
      EXPECT_DOUBLE_EQ(a.DefensePathY[4][9], c.y3) << c.name;
    }
    // The target trails the returner to his last spot, closer by rnd(3) + rnd(3) on a touchdown.
    const double chaseX = c.lastX - (std::string(c.touchdown) == "Y" ? 4 : 0);
    EXPECT_DOUBLE_EQ(a.OffensePathX[c.frames][3], chaseX) << c.name;
    EXPECT_DOUBLE_EQ(a.OffensePathY[c.frames][3], c.y3) << c.name;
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
    double lateral;  // of every frame before the bend
    int runStart;    // the carrier's run downfield starts
    std::vector<double> lastLaterals;  // frames frames - 4 .. frames
  };
  const Case cases[] = {
      {"a short run goes out only in its last frame", -3, 6, 0, 3, {0, 0, 0, 0, -27}},
      {"a long run bends its last four frames", 3, 9, 0, 3, {13, 16, 21, 23, 27}},
      // Beyond the sideline the frames of the run downfield come back to it (a yard beyond it
      // on the negative side); those before the run's start stay.
      {"frames beyond the sideline come back to it", 3, 9, 30, 3, {25, 25, 25, 25, 27}},
      {"only from the run's start", 3, 9, 30, 7, {30, 30, 25, 25, 27}},
      {"a yard beyond it on the negative side", -3, 9, -30, 3, {-26, -26, -26, -26, -27}},
  };
  for (const Case& c : cases) {
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = c.frames;
    a.BallCarrierSlot = 1;
    a.HandoffFrame = c.runStart;
    a.RunnerLateralTarget = c.aim;
    for (int f = 1; f <= c.frames; ++f) a.OffensePathY[f][1] = c.lateral;
    PlanSidelineRun(W());
    for (int i = 0; i < 5; ++i)
      EXPECT_DOUBLE_EQ(a.OffensePathY[c.frames - 4 + i][1], c.lastLaterals[static_cast<std::size_t>(i)]) << c.name << " " << i;
  }
}

// A defender without a planned lateral jitters in every frame: up to 49 twips along the field,
// and across it while rnd(3) reaches the frame. On the dive every defender is planned at the
// snap (frame 2) and pursues from frame 4, so in frame 3 they all jitter; the dive's plan and
// snap make 573 draws first.
TEST_F(AnimationSnap, UnplannedDefendersJitter) {
  struct Case {
    long along1, along2, gate, across1, across2;
    long moveLeft, moveTop;  // defender 1's move over frame 3's 15 steps
  };
  const Case cases[] = {
      {40, 10, 3, 20, 5, 30, 15},  // +30 along, +15 across
      {10, 40, 3, 5, 20, -30, -15},
      {26, 26, 2, 0, 0, 0, 0},     // no move along, and rnd(3) = 2 is below frame 3
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    // No sound effects: the sound service's own draws would come before the jitter's.
    w.program.BBsetup.GameActionSound = 0;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    script_.PushUnpinned(0.5, 575);  // the snap's, the planners' and the cues' draws before frame 3
    script_.PushUpTo(50, c.along1);
    script_.PushUpTo(50, c.along2);
    script_.PushUpTo(3, c.gate);
    if (c.gate >= 3) {
      script_.PushUpTo(30, c.across1);
      script_.PushUpTo(30, c.across2);
    }
    Rest();
    AnimatePlay(w);
    const std::vector<AnimationStep>& steps = AnimationOf(w).Replay;
    std::size_t endOf2 = 0, endOf3 = 0, count3 = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (steps[k].Frame == 2) endOf2 = k;
      if (steps[k].Frame == 3) endOf3 = k, ++count3;
    }
    ASSERT_EQ(count3, 15u);
    EXPECT_EQ(steps[endOf3].Defense[1].Left - steps[endOf2].Defense[1].Left, c.moveLeft) << c.along1 << " " << c.along2;
    EXPECT_EQ(steps[endOf3].Defense[1].Top - steps[endOf2].Defense[1].Top, c.moveTop) << c.across1 << " " << c.across2;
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


// A painter that keeps what it was shown (and hands it on to a game window's field).
class RecordingCanvas final : public AnimationCanvas {
 public:
  void BeginAnimation(const FieldScene& start) override {
    Width = start.Width;
    if (Form != nullptr) Form->AnimationBegin(start);
  }
  void PaintStep(const AnimationStep& step) override {
    Painted.push_back(step);
    if (Form != nullptr) Form->AnimationPaint(step);
  }
  void EndAnimation() override {
    Ended = true;
    if (Form != nullptr) Form->AnimationEnd();
  }
  GameForm* Form = nullptr;  // a game window the steps are painted on as well
  long Width = 0;
  std::vector<AnimationStep> Painted;
  bool Ended = false;
};

// The gates: plays that are not animated record nothing to replay (the last play's record
// goes), a foul before the snap shows the flag alone, and an internet game whose rules forbid
// the chalkboard shows nothing at all. On the field expanded for the video, the lines of a foul
// before the snap are shown with the panels in front of the field, where they stay.
TEST_F(AnimationSnap, PlaysThatAreNotAnimated) {
  struct Case {
    const char* name;
    const char* call;
    const char* situation;
    const char* phase;
    bool internet;
    bool expanded;     // the field expanded for the video
    bool begun;        // the painter was given the field
    std::size_t painted;
    bool flag;
  };
  const Case cases[] = {
      {"a time-out call", "TIME-OFFENSE", "OFFENSE", "N", false, false, true, 0, false},
      {"no play", "NO-PLAY", "OFFENSE", "N", false, false, true, 0, false},
      {"the second kick-return phase", "DIVE", "KICKRETURN-2", "N", false, false, true, 0, false},
      {"a foul before the snap", "DIVE", "OFFENSE", "DEFPRE", false, false, true, 1, true},
      {"a foul before the snap on the expanded field", "DIVE", "OFFENSE", "DEFPRE", false, true, true, 2, true},
      {"an internet game without the chalkboard", "DIVE", "OFFENSE", "N", true, false, false, 0, false},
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
    w.screen.ExpandedFieldActive = c.expanded ? 1 : 0;
    // The foul's lines to tell.
    w.narration.PbpLineCount = 3;
    RecordingCanvas canvas;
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
    if (c.expanded) {
      using K = StackedPiece::Kind;
      std::vector<StackedPiece> order;
      for (const StackedPiece& piece : canvas.Painted.back().Stacking)
        if (piece.OfTheWindow()) order.push_back(piece);
      EXPECT_EQ(order, (std::vector<StackedPiece>{{K::Field}, {K::InfoTab}, {K::PbpPicture}, {K::HidePicture}})) << c.name;
    }
    EXPECT_EQ(RestDrawn(), before) << c.name;  // nothing drawn
    TearDown();
  }
}

// What the game window's field shows at each step of a replay: the boxes' colours and captions
// and whether a first-down line is drawn, and the window's pointer.
class ReplayWatch final : public AnimationCanvas {
 public:
  explicit ReplayWatch(GameForm& form) : form_(form), field_(MakeFieldAnimationCanvas(form)) {}
  void BeginAnimation(const FieldScene& start) override { field_->BeginAnimation(start); }
  void PaintStep(const AnimationStep& step) override {
    field_->PaintStep(step);
    Seen.push_back(Boxes(form_.Field));
    FirstDownLine = FirstDownLine || form_.Field.Find("firstdown") != nullptr;
    Hourglass = Hourglass && form_.Hourglass;
  }
  void EndAnimation() override { field_->EndAnimation(); }
  // Each box's caption and colours, one line.
  static std::string Boxes(const FieldScene& field) {
    std::string text;
    for (const char* kind : {"olab", "dlab"})
      for (int s = 1; s <= 11; ++s)
        if (const SceneItem* box = field.Find(kind, s))
          text += std::string(kind) + std::to_string(s) + " '" + box->Text + "' " + std::to_string(box->Back) + "/" +
                  std::to_string(box->Fore) + "\n";
    return text;
  }
  std::vector<std::string> Seen;
  bool FirstDownLine = false;
  bool Hourglass = true;

 private:
  GameForm& form_;
  std::unique_ptr<AnimationCanvas> field_;
};

// The replay shows the recorded play as it was drawn: after the ball has changed hands and the
// field shows the next play, every replay (the second too) draws the boxes in the colours of
// the side that had the ball and with the captions they had, without the next play's
// first-down line, under the hourglass; the sides of the play now due are kept.
TEST_F(AnimationSnap, TheReplayShowsTheRecordedPlay) {
  World& w = W();
  PlayState& p = w.play;
  w.program.BBsetup.FieldLayout = 0;
  w.program.BBsetup.ExpandFieldDuringVideo = 0;
  GameForm form(w);
  form.Form_Load();
  form.DisplayFieldPlayers();
  const std::string recorded = ReplayWatch::Boxes(form.Field);
  p.PlayCategory = 1;
  p.OffensivePlayCall = "DIVE";
  p.YardsGained = 4;
  p.BallCarrier = Offence(1);
  Rest();
  AnimatePlay(w);
  ASSERT_EQ(w.screen.ReplayFrameCount, 46);  // the dive's drawing steps, each recorded once
  w.narration.PlayShowBusy = 0;  // the play's showing ends
  // The ball changes hands: the home side is on offence in another formation.
  p.OffenseSide = 2;
  p.DefenseSide = 1;
  p.OffensiveFormation = 1;
  p.DefensiveFormation = 1;
  form.DisplayFieldPlayers();
  ASSERT_NE(ReplayWatch::Boxes(form.Field), recorded);
  ASSERT_NE(form.Field.Find("firstdown"), nullptr);
  // The sides of the recorded play with the formations now called show other captions.
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  ASSERT_NE(ReplayWatch::Boxes(ComputeHorizontalField(w, FieldFrame{})), recorded);
  p.OffenseSide = 2;
  p.DefenseSide = 1;
  for (int replay = 1; replay <= 2; ++replay) {
    ReplayWatch watch(form);
    AttachAnimationCanvas(w, &watch);
    form.PreviousCommand_Click(1);
    DetachAnimationCanvas(w, &watch);
    ASSERT_FALSE(watch.Seen.empty()) << replay;
    for (const std::string& seen : watch.Seen) ASSERT_EQ(seen, recorded) << "replay " << replay;
    EXPECT_FALSE(watch.FirstDownLine) << replay;
    EXPECT_TRUE(watch.Hourglass) << replay;
    EXPECT_FALSE(form.Hourglass) << replay;
    EXPECT_EQ(p.OffenseSide, 2) << replay;
    EXPECT_EQ(p.DefenseSide, 1) << replay;
    // The field shows the play now due again.
    EXPECT_NE(form.Field.Find("firstdown"), nullptr) << replay;
  }
}

// The closing moves after the narration's lines: a scorer who leaps into the stands takes one
// more step, his box goes to the field's left edge, and two steps more show it there.
TEST_F(AnimationSnap, ClosingMoveOfALeapIntoTheStands) {
  struct Case {
    const char* name;
    int leap;
    long extraSteps;
  };
  const Case cases[] = {{"no leap", 0, 0}, {"a leap into the stands", 1, 3}};
  long plainSteps = 0;
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    p.BallCarrierSlot = 1;
    w.narration.StandsLeapFlag = c.leap;
    Rest();
    AnimatePlay(w);
    const std::vector<AnimationStep>& replay = AnimationOf(w).Replay;
    ASSERT_GE(replay.size(), 3u) << c.name;
    if (c.leap == 0) plainSteps = w.screen.ReplayFrameCount;
    EXPECT_EQ(w.screen.ReplayFrameCount, plainSteps + c.extraSteps) << c.name;
    const std::size_t n = replay.size();
    EXPECT_EQ(replay[n - 1].Offense[1].Left == 0, c.leap == 1) << c.name;
    EXPECT_EQ(replay[n - 2].Offense[1].Left == 0, c.leap == 1) << c.name;
    EXPECT_NE(replay[n - 3].Offense[1].Left, 0) << c.name;
    TearDown();
  }
}

// The driver's drawing steps of fixture plays, as golden text: the starting formation, the
// snap, each frame's steps with the ball and its flight, the defenders' paths and a fumble's
// return. The window only paints them: at two sizes of the game window the steps are the
// same, and the painter sees each of them (and each result caption shown and hidden).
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
    const char* fumble;
    int fumbleReturn;
    long steps;
    std::size_t captionPaints;
    int captionFrame;  // the frame a caption shows in: the throw's, the sack's last
    std::size_t popUpPaints;
    long constantDraws;
  };
  const Case cases[] = {
      {"a 12-yard dive", "animation/DiveSteps.txt", 1, "DIVE", "", 12, 0, 1, "N", 0, 71, 0, 0, 2, 645},
      {"a completed short pass", "animation/ShortPassSteps.txt", 2, "SHORT", "C", 11, 8, 3, "N", 0, 92, 2, 3, 1, 287},
      {"an incomplete medium pass", "animation/IncompletePassSteps.txt", 2, "MEDIUM", "X", 0, 12, 4, "N", 0, 78, 0, 0, 1, 248},
      {"a sack", "animation/SackSteps.txt", 2, "MEDIUM", "K", -7, 0, 4, "N", 0, 46, 2, 4, 0, 181},
      {"a dive fumbled and returned 10 yards", "animation/FumbleReturnSteps.txt", 1, "DIVE", "", 12, 0, 1, "D", 10, 146, 0, 0, 3, 677},
  };
  struct Size {
    double width, height;  // the game window's outer size, twips
  };
  const Size sizes[] = {{16800, 12000}, {12000, 8600}};
  for (const Case& c : cases) {
    long fieldWidths[2] = {0, 0};
    for (int z = 0; z < 2; ++z) {
      SetUp();
      World& w = W();
      PlayState& p = w.play;
      w.program.BBsetup.FieldLayout = 0;
      w.program.BBsetup.ChalkboardSpeed = 40;
      w.program.BBsetup.ChalkboardHalo = 1;
      w.program.BBsetup.ExpandFieldDuringVideo = 1;
      for (int i = 0; i < 5; ++i) w.program.BBsetup.PopUpResults[i] = 1;
      p.PlayCategory = c.category;
      p.OffensivePlayCall = c.call;
      p.PassRoute = c.category == 2 ? "HITCH" : "";
      p.PassResultCode = c.result;
      p.YardsGained = c.gained;
      p.PassAirYards = c.airYards;
      p.BallCarrier = Offence(c.carrierSlot);
      p.BallCarrierSlot = c.carrierSlot;
      p.CalledBallCarrier = p.BallCarrier;
      p.CalledPlayCode = c.call;
      p.CalledPassRoute = p.PassRoute;
      // The middle linebacker makes the tackle (on the sack, the sack); the end of the line
      // recovers the fumble.
      p.Tackler = Defence(6);
      p.Sacker = Defence(6);
      p.FumbleFlag = c.fumble;
      p.FumbleReturnYards = c.fumbleReturn;
      p.FumbleRecoverer = std::string(c.fumble) == "N" ? 0 : Defence(5);
      GameForm form(w);
      form.Form_Resize(sizes[z].width, sizes[z].height);
      RecordingCanvas canvas;
      canvas.Form = &form;
      AttachAnimationCanvas(w, &canvas);
      Rest();
      AnimatePlay(w);
      DetachAnimationCanvas(w, &canvas);
      fieldWidths[z] = std::lround(form.FieldPicture.Width);
      const AnimationState& st = AnimationOf(w);
      test::ExpectGolden(c.golden, AnimationStepsText(st.Replay));
      EXPECT_EQ(w.screen.ReplayFrameCount, static_cast<long>(st.Replay.size())) << c.name;
      // The painter saw every recorded step, each caption twice (shown, then hidden), the
      // pop-ups' own paints (a pop-up is painted over its step and not recorded), and the two
      // restackings of the video's field and panels at the end.
      EXPECT_EQ(canvas.Painted.size(), st.Replay.size() + c.captionPaints + c.popUpPaints + 2) << c.name;
      for (const AnimationStep& painted : canvas.Painted) {
        if (painted.Caption.Shown) {
          EXPECT_EQ(painted.Frame, c.captionFrame) << c.name;
        }
      }
      EXPECT_TRUE(canvas.Ended) << c.name;
      EXPECT_EQ(canvas.Width, 13440) << c.name;
      EXPECT_EQ(static_cast<long>(st.Replay.size()), c.steps) << c.name;
      EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
      TearDown();
    }
    // The two windows' fields differ in size.
    EXPECT_NE(fieldWidths[0], fieldWidths[1]) << c.name;
  }
}

// What stands on top: before the snap the field in front of the panels, the quarterback's box,
// the carrier's on a run or pass, then the ball; the game window's field paints its boxes in
// that order (the carrier over the defenders), with the halo, flag and box over the ball above.
// With the field expanded for the video the panels come to the front for the narration's
// lines after the frames and stay there to the end (the field, brought to the front at the
// end, had them under it until it was put back).
TEST_F(AnimationSnap, StackingOfTheFieldAndItsBoxes) {
  using K = StackedPiece::Kind;
  const std::vector<StackedPiece> atTheSnap = {{K::Field}, {K::OffenceBox, 6}, {K::OffenceBox, 1}, {K::Ball}};
  struct Case {
    const char* name;
    int category;
    int carrierSlot;
    bool expanding;
    std::vector<StackedPiece> first;
  };
  const Case cases[] = {
      {"a dive", 1, 1, false, atTheSnap},
      {"a dive on the expanded field", 1, 1, true, atTheSnap},
      {"a carrier outside the slots", 1, 0, false, {{K::Field}, {K::OffenceBox, 6}, {K::Ball}}},
      {"a punt has no carrier on top", 3, 1, false, {{K::Field}, {K::OffenceBox, 6}, {K::Ball}}},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.program.BBsetup.FieldLayout = 0;
    w.program.BBsetup.ChalkboardSpeed = 40;
    w.program.BBsetup.ExpandFieldDuringVideo = c.expanding ? 1 : 0;
    w.screen.ExpandedFieldActive = c.expanding ? 1 : 0;
    for (int i = 0; i < 5; ++i) w.program.BBsetup.PopUpResults[i] = 0;
    p.PlayCategory = c.category;
    p.OffensivePlayCall = c.category == 1 ? "DIVE" : "PUNT";
    p.YardsGained = 12;
    p.BallCarrier = Offence(1);
    p.BallCarrierSlot = c.carrierSlot;
    p.Tackler = Defence(6);
    if (c.category == 3) {
      w.game.GameSituation = "PUNT";
      w.kick.KickResult = "FC";
      w.kick.PuntYards = 40;
    }
    GameForm form(w);
    form.Form_Resize(16800, 12000);
    RecordingCanvas canvas;
    canvas.Form = &form;
    AttachAnimationCanvas(w, &canvas);
    Rest();
    AnimatePlay(w);
    ASSERT_FALSE(canvas.Painted.empty()) << c.name;
    EXPECT_EQ(canvas.Painted.front().Stacking, c.first) << c.name;
    EXPECT_EQ(AnimationOf(w).Replay.front().Stacking, c.first) << c.name;
    // The window's field as the second step left it: the stacked pieces last but for the
    // halo, the flag and the box over the ball.
    canvas.Form = nullptr;
    form.Form_Load();
    form.AnimationBegin(ComputeHorizontalField(w, FieldFrame{}));
    form.AnimationPaint(canvas.Painted[1]);
    std::vector<std::string> top;
    for (const SceneItem& item : form.Field.Items) top.push_back(item.Kind + std::to_string(item.Index));
    std::vector<std::string> expected;
    for (const StackedPiece& piece : c.first)
      if (!piece.OfTheWindow()) expected.push_back(piece.What == K::Ball ? "ball0" : "olab" + std::to_string(piece.Slot));
    for (const char* overlay : {"halo0", "flag0", "popup0", "caption0"}) expected.push_back(overlay);
    ASSERT_GE(top.size(), expected.size()) << c.name;  // precondition: the field has its items
    EXPECT_EQ(std::vector<std::string>(top.end() - static_cast<long>(expected.size()), top.end()), expected) << c.name;
    // The end of the play: the panels over the expanded field for the lines, and there they
    // stay (the field comes to the front and the panels again over it).
    std::vector<std::vector<StackedPiece>> windowOrders;
    for (const AnimationStep& step : canvas.Painted) {
      std::vector<StackedPiece> order;
      for (const StackedPiece& piece : step.Stacking)
        if (piece.OfTheWindow()) order.push_back(piece);
      if (windowOrders.empty() || windowOrders.back() != order) windowOrders.push_back(order);
    }
    std::vector<std::vector<StackedPiece>> expectedOrders = {{{K::Field}}};
    if (c.expanding) {
      expectedOrders.push_back({{K::Field}, {K::InfoTab}, {K::PbpPicture}, {K::HidePicture}});
    }
    EXPECT_EQ(windowOrders, expectedOrders) << c.name;
    DetachAnimationCanvas(w, &canvas);
    TearDown();
  }
}

// The defence's paths, on a plan laid out by hand: the fixture's 5-2 with its defenders
// placed by the test (slots 1..5 linemen, 6 and 7 linebackers, 8..11 backs), every draw from
// the constant source (rnd(2) = 2, rnd(3) = 2, rnd(4) = 3, rnd(5) = 3, rnd(7) = 4, rnd(10) = 6,
// rnd(20) = 11, u = 0.5) and their number pinned.
class DefenderPaths : public AnimationSnap {
 protected:
  struct PathSpot {
    int slot, frame;
    double x, y;
  };
  void Place() {
    World& w = W();
    const char* own[12] = {"", "DE", "DT", "DT", "DT", "DE", "LB", "LB", "CB", "CB", "S", "S"};
    const char* slotPos[12] = {"", "DE", "DT", "DT", "DT", "DE", "LB", "LB", "CB", "CB", "S", "S"};
    const double start[12][2] = {{0, 0},   {0, -8},  {0, -3}, {0, 0},    {0, 3},    {0, 8},
                                 {-4, -3}, {-4, 4},  {-7, -14}, {-7, 14}, {-12, -5}, {-12, 6}};
    FormationTables& f = w.program.Formations;
    f.FormationLinemen[3] = 5;
    f.FormationLinebackers[3] = 2;
    f.FormationDefensiveBacks[3] = 4;
    Seed();
    for (int s = 1; s <= 11; ++s) {
      w.sides[2].Players[Defence(s)].DefPosition = own[s];
      w.sides[2].Players[Defence(s)].BasePassRush = 5;
      f.DefenseSlotPositions[3][s] = slotPos[s];
      Plan().DefensePathX[0][s] = start[s][0];
      Plan().DefensePathY[0][s] = start[s][1];
    }
    w.play.Blitzing.Clear();
    w.play.CoveredBy.Clear();
    w.play.PassRusher = w.play.SecondPassRusher = w.play.Sacker = 0;
    w.game.DefensiveCall = "BASIC";
  }
  void Carrier(int slot, const std::vector<double>& x, double y) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      Plan().OffensePathX[2 + static_cast<int>(i)][slot] = x[i];
      Plan().OffensePathY[2 + static_cast<int>(i)][slot] = y;
    }
  }
  void Expect(const std::vector<PathSpot>& spots, const std::string& name) {
    for (const PathSpot& s : spots) {
      EXPECT_NEAR(Plan().DefensePathX[s.frame][s.slot], s.x, 1e-9) << name << " slot " << s.slot << " frame " << s.frame;
      EXPECT_NEAR(Plan().DefensePathY[s.frame][s.slot], s.y, 1e-9) << name << " slot " << s.slot << " frame " << s.frame;
    }
  }
};

// A run of 8 yards in five frames (hand-off in frame 3, tackle in the last), and the same run
// for a touchdown. The snap: linemen to the line (rnd(2) - 1 = 1), the others two yards back
// from their start; the line's two outside men step out and past the line. The pursuit runs
// frames 4 to 6 from each start toward share p of the carrier's spot (7, -2): p = 0.25, a
// linebacker's 0.4 on a short run, the converging back's 0.75, the tackler's 1 (0.925 on a
// touchdown). The tackler (slot 7) meets the runner behind him, 0.3 to his left.
TEST_F(DefenderPaths, OfARun) {
  struct Case {
    const char* name;
    const char* touchdown;
    const char* depth;
    std::vector<PathSpot> spots;
    long constantDraws;
  };
  const Case cases[] = {
      {"a run", "N", "NORMAL",
       {{3, 2, 1, 0},       {1, 2, -2.75, -9},  {2, 2, -2.75, -3},   {10, 2, 14, -5},
        {3, 4, 1.5, -1.0 / 6}, {3, 6, 2.5, -0.5}, {6, 5, 6 + 0.4 * 2 / 3, -3 + 0.4 * 2 / 3}, {6, 6, 6.4, -2.6},
        {10, 6, 12.25, -4.25}, {9, 6, 7.5, 2},   {7, 4, 5.5, -1.7},  {7, 5, 5.5, -1.7},  {7, 6, 7, -2}},
       81},
      {"a touchdown run", "Y", "NORMAL",
       {{7, 4, 6 + 0.925 / 3, 4 - 6 * 0.925 / 3}, {7, 6, 6 + 0.925, 4 - 6 * 0.925}},
       78},
      {"a loose coverage", "N", "LOOSE", {{3, 2, 1, 0}, {6, 2, 8, -3}, {10, 2, 16, -5}}, 81},
      {"a tight coverage", "N", "TIGHT", {{3, 2, 1, 0}, {6, 2, 4, -3}, {10, 2, 12, -5}}, 81},
  };
  for (const Case& c : cases) {
    SetUp();
    Place();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 1;
    p.YardsGained = 8;
    p.YardsToGoal = 65;
    p.TouchdownFlag = c.touchdown;
    p.CoverageDepth = c.depth;
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = 5;
    a.HandoffFrame = 3;
    a.TackleFrame = 5;
    a.BallCarrierSlot = 1;
    a.TacklerSlot = 7;
    a.TackleAssistSlots = {};
    a.TackleAssistSlots[3] = 9;
    Carrier(1, {-3, 0, 4, 7}, -2);
    Rest();
    PlanDefenseMoves(w);
    Expect(c.spots, c.name);
    EXPECT_EQ(RestDrawn(), c.constantDraws) << c.name;
    TearDown();
  }
}

// A completed pass of 10 yards in the air and 2 after the catch (throw in frame 4, catch in
// 5, the last frame 6) to the receiver of slot 3, whom the corner of slot 9 covers man to man.
// The linemen rush at the throw: rnd(2) and rnd(2) + 1 yards past their first step. The
// corner trails the receiver by 2 yards (the pass gained more than its air yards); with the
// little gain after the catch nobody but the tackler pursues, and the tackler (slot 7) meets
// the runner in front (yards after the catch below rnd(5)).
TEST_F(DefenderPaths, OfACompletedPass) {
  World& w = W();
  Place();
  PlayState& p = w.play;
  p.PlayCategory = 2;
  p.PassResultCode = "C";
  p.YardsGained = 12;
  p.PassAirYards = 10;
  p.YardsToGoal = 65;
  p.TouchdownFlag = "N";
  p.CoveredBy[Offence(3)] = Defence(9);
  AnimationPlan& a = Plan();
  a.AnimationFrameCount = 6;
  a.CatchFrame = 5;
  a.TackleFrame = 6;
  a.BallCarrierSlot = 3;
  a.TacklerSlot = 7;
  a.TackleAssistSlots = {};
  a.TackleAssistSlots[3] = 9;
  Carrier(3, {2, 5, 8, 10, 12}, 10);
  Rest();
  PlanDefenseMoves(w);
  Expect({{3, 2, 1, 0},   {3, 3, -4, kNoPlan}, {1, 3, -7.75, kNoPlan},
          {9, 2, 0, 10},  {9, 3, 3, 10},       {9, 4, 6, 10},  {9, 5, 8, 10},  {9, 6, 8, 10},
          {6, 6, 6, -3},  {7, 5, 9.5, 10.3},   {7, 6, 12.5, 10.3}},
         "a completed pass");
  EXPECT_EQ(a.HandoffFrame, 5);  // the run after the catch starts at the catch
  EXPECT_EQ(RestDrawn(), 159);
}

// The middle guard of a five-man line (slot 3) drops at the throw instead of rushing: only up
// to the 1959 season, with the game plan's middle-guard option, on a "PASS" or "PREVENT" call.
// Under the constant source a drop ends two yards deeper than the snap's step (1 yard), a rush
// five yards in front of it.
TEST_F(DefenderPaths, TheMiddleGuardDropsInTheOlderGame) {
  struct Case {
    const char* name;
    int season;
    int option;
    const char* call;
    double depth;  // slot 3 at the throw
  };
  const Case cases[] = {
      {"a pass call in 1959", 1959, 1, "PASS", 3},
      {"a prevent call in 1959", 1959, 1, "PREVENT", 3},
      {"in 1960 he rushes", 1960, 1, "PASS", -4},
      {"without the option he rushes", 1959, 0, "PASS", -4},
      {"on a run call he rushes", 1959, 1, "RUN", -4},
  };
  for (const Case& c : cases) {
    SetUp();
    Place();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = 2;
    p.PassResultCode = "X";
    p.YardsGained = 0;
    p.PassAirYards = 12;
    w.game.DefensiveCall = c.call;
    w.sides[2].SideTeamHeader.SeasonYear = c.season;
    coach::PlanOfSide(w, 2).MiddleGuardOption = static_cast<std::uint8_t>(c.option);
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = 6;
    a.CatchFrame = 5;
    a.BallCarrierSlot = 3;
    Carrier(3, {2, 5, 8, 10, 12}, 10);
    Rest();
    PlanDefenseMoves(w);
    EXPECT_DOUBLE_EQ(a.DefensePathX[2][3], 1) << c.name;
    EXPECT_DOUBLE_EQ(a.DefensePathX[3][3], c.depth) << c.name;
    EXPECT_DOUBLE_EQ(a.DefensePathX[3][4], -4) << c.name << ": the tackle beside him rushes";
    TearDown();
  }
}

// A fumble's return appended to a plan of five frames: the carrier (offence slot 1, a back
// who started at lateral 3, or the receiver of slot 3 at 13.5) holds the ball at his frame-5
// spot. Every draw is scripted.
TEST_F(AnimationSnap, FumbleReturns) {
  struct PathSpot {
    int frame;
    double x, y;
  };
  struct Case {
    const char* name;
    bool defence;  // the defence recovered
    int category;
    const char* route;
    int carrier;
    long gained, returned;
    const char* touchdown;
    int interceptionDepth, interceptionReturn, airYards;
    bool spotBefore;  // the recoverer was planned at (9, -4) in frame 4
    std::vector<std::pair<long, long>> draws;  // (range, value), in order
    int frames;                                 // the plan's frames afterwards
    std::vector<PathSpot> recoverer;                // recoverer (slot 4 of his side), frames 4..
    std::vector<std::pair<int, PathSpot>> chasers;  // (slot, spot) of the other side
  };
  const Case cases[] = {
      // A run keeps the ball's laterals whatever route the last pass left; 15 yards go back in
      // 7, 7 and 1, and 3 more at the end. Chaser 9 comes (the interception's figures are
      // close and the air short), chaser 7 stays himself (rnd(3) = 3, return 10 >= 5 + 3);
      // each trails halfway between the recoverer's frames.
      {"a lost fumble on a run", true, 1, "OUT", 1, 11, 15, "N", 10, 10, 0, true, {{11, 9}, {11, 7}, {3, 3}, {5, 5}}, 8,
       {{4, 9, -4}, {5, 11, -2}, {6, 4, -2}, {7, -3, -2}, {8, -1, -2}},
       {{9, {5, 10, -3}}, {9, {6, 7.5, -2}}, {9, {8, -1, -2}}, {7, {5, 10, -3}}, {7, {6, 7.5, -2}}, {7, {8, -1, -2}}}},
      // The offence keeps it on an out by a receiver who started 13.5 to the right: the veer
      // (-7 - rnd(5), -11 - rnd(5)); 14 yards go in 7, 7 and 0, and 3 more. The second chaser
      // becomes the carrier's slot (rnd(3) = 1); a long pass brings no first chaser. The
      // recoverer had no depth in frame 4: the chaser's halfway there is his frame-5 depth.
      {"a kept fumble after an out", false, 2, "OUT", 3, 20, 14, "N", 0, 0, 25, false,
       {{3, 3}, {3, 1}, {3, 2}, {3, 2}, {5, 2}, {5, 4}, {11, 4}, {3, 1}, {5, 1}}, 8,
       {{4, kNoPlan, -9}, {5, 20, -15}, {6, 27, -15}, {7, 34, -15}, {8, 37, -15}},
       {{3, {5, 20, -12}}, {3, {6, 23.5, -15}}, {3, {8, 37, -15}}}},
      // A hitch by a back who started at 3: -rnd(5) and -rnd(3); a return of 0 yards adds one
      // frame in which he stands, 3 yards on at the end. The second chaser is the carrier's
      // slot as the interception's return (0) is short of rnd(5) + 3.
      {"a kept fumble after a hitch, not returned", false, 2, "HITCH", 1, 6, 0, "N", 0, 0, 25, false,
       {{3, 2}, {3, 2}, {3, 2}, {3, 2}, {5, 4}, {3, 1}, {11, 2}, {3, 3}, {5, 5}}, 6,
       {{4, kNoPlan, -4}, {5, 6, -1}, {6, 9, -1}},
       {{1, {6, 9, -1}}}},
      // A touchdown: 20 yards in 7, 7 and 6, then 1 to 7 yards beyond (rnd(7) = 5), no chase.
      {"a lost fumble returned for a touchdown", true, 1, "", 1, 11, 20, "Y", 0, 0, 0, true, {{7, 5}}, 8,
       {{4, 9, -4}, {5, 11, -2}, {6, 4, -2}, {7, -3, -2}, {8, -14, -2}},
       {}},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.PlayCategory = c.category;
    p.PassRoute = c.route;
    p.YardsGained = c.gained;
    p.FumbleReturnYards = c.returned;
    p.TouchdownFlag = c.touchdown;
    p.FumbleFlag = c.defence ? "D" : "O";
    p.InterceptionDepth = c.interceptionDepth;
    p.InterceptionReturnYards = c.interceptionReturn;
    p.PassAirYards = c.airYards;
    Seed();
    AnimationPlan& a = Plan();
    a.AnimationFrameCount = 5;
    a.BallCarrierSlot = c.carrier;
    a.FumbleRecovererSlot = 4;
    for (int f = 2; f <= 5; ++f) {
      a.OffensePathX[f][c.carrier] = c.gained - 5 + f;
      a.OffensePathY[f][c.carrier] = -2;
    }
    if (c.spotBefore) {
      (c.defence ? a.DefensePathX : a.OffensePathX)[4][4] = 9;
      (c.defence ? a.DefensePathY : a.OffensePathY)[4][4] = -4;
    }
    for (const auto& [range, value] : c.draws) script_.PushUpTo(range, value);
    if (c.defence) ExtendFumbleLost(w);
    else ExtendFumbleKept(w);
    EXPECT_EQ(script_.Remaining(), 0u) << c.name;
    EXPECT_EQ(a.AnimationFrameCount, c.frames) << c.name;
    const auto& rx = c.defence ? a.DefensePathX : a.OffensePathX;
    const auto& ry = c.defence ? a.DefensePathY : a.OffensePathY;
    for (const PathSpot& s : c.recoverer) {
      EXPECT_DOUBLE_EQ(rx[s.frame][4], s.x) << c.name << " frame " << s.frame;
      EXPECT_DOUBLE_EQ(ry[s.frame][4], s.y) << c.name << " frame " << s.frame;
    }
    // The ball is his from the fumble's frame on.
    for (int f = 5; f <= c.frames; ++f) EXPECT_EQ(a.BallHolderByFrame[f], 4) << c.name << " frame " << f;
    const auto& qx = c.defence ? a.OffensePathX : a.DefensePathX;
    const auto& qy = c.defence ? a.OffensePathY : a.DefensePathY;
    for (const auto& [slot, s] : c.chasers) {
      EXPECT_DOUBLE_EQ(qx[s.frame][slot], s.x) << c.name << " chaser " << slot << " frame " << s.frame;
      EXPECT_DOUBLE_EQ(qy[s.frame][slot], s.y) << c.name << " chaser " << slot << " frame " << s.frame;
    }
    if (c.chasers.empty()) {
      for (int slot = 1; slot <= 11; ++slot) EXPECT_EQ(qx[c.frames][slot], kNoPlan) << c.name << " slot " << slot;
    }
    TearDown();
  }
}

// A pacer that keeps the pauses it was asked for.
class PauseLog final : public Pacer {
 public:
  void Pause(int ms) override { Pauses.push_back(ms); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
  std::vector<int> Pauses;
};

// The kicker's caption at the snap of a punt or a field goal: his name in the offence's colours,
// on the ball's side away from the line, for the chosen pause; none with the special-teams
// pop-up off, and none for an extra point.
TEST_F(AnimationSnap, KickerCaptions) {
  struct Case {
    const char* name;
    int category;
    const char* call;
    int offence;
    bool popUp;
    const char* text;  // "" none
    long left;
  };
  // The ball is 160 wide at 6000; the caption's 10 points take 120 twips a character.
  const Case cases[] = {
      {"a punt going right", 3, "PUNTDEEP", 1, true, " Pratt ", 6000 + 160 - 7 * 120},
      {"a punt going left", 3, "PUNTDEEP", 2, true, " Pratt ", 6000},
      {"a quick kick", 3, "PUNTQUICK", 1, true, " Quinn,Al ", 6000 + 160 - 10 * 120},
      {"a field goal", 4, "FIELDGOAL", 1, true, " Kemp ", 6000 + 160 - 6 * 120},
      {"a field goal, the pop-up off", 4, "FIELDGOAL", 1, false, "", 0},
      {"an extra point", 6, "TRYONE", 1, true, "", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    p.OffenseSide = c.offence;
    p.DefenseSide = 3 - c.offence;
    p.PlayCategory = c.category;
    p.OffensivePlayCall = c.call;
    Side& kicking = w.sides[c.offence];
    kicking.Punter = 40;
    kicking.FieldGoalKicker = 41;
    kicking.PlayerLastName[40] = "Pratt ";
    kicking.PlayerLastName[41] = "Kemp";
    const int passer = kicking.OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][6];
    ASSERT_GE(passer, 1);
    kicking.Players[passer].FullName = "Quinn,Al";
    SetupRecord& setup = w.program.BBsetup;
    for (int i = 0; i < 5; ++i) setup.PopUpResults[i] = 0;
    setup.PopUpResults[4] = c.popUp ? 1 : 0;
    setup.PopUpResultsPause = 2;
    const FieldScene start = ComputeHorizontalField(w, FieldFrame{});
    AnimationStep now;
    now.BallLeft = 6000;
    now.BallTop = 2000;
    now.BallHeight = 120;
    RecordingCanvas canvas;
    AttachAnimationCanvas(w, &canvas);
    PauseLog pacer;
    w.services.Pace = &pacer;
    ShowKickerCaption(w, start, now, 160);
    w.services.Pace = &w.services.HeadlessPace;
    DetachAnimationCanvas(w, &canvas);
    if (std::string(c.text).empty()) {
      EXPECT_TRUE(canvas.Painted.empty()) << c.name;
      EXPECT_TRUE(pacer.Pauses.empty()) << c.name;
      TearDown();
      continue;
    }
    ASSERT_EQ(canvas.Painted.size(), 2u) << c.name;
    const PopUpBox& shown = canvas.Painted[0].Caption;
    EXPECT_EQ(shown.Text, c.text) << c.name;
    EXPECT_EQ(shown.Left, c.left) << c.name;
    EXPECT_EQ(shown.Top, 1472) << c.name;
    const SceneItem* box = start.Find("olab", 1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(shown.Back, box->Back) << c.name;
    EXPECT_EQ(pacer.Pauses, std::vector<int>{1000}) << c.name;
    TearDown();
  }
}

// The result captions: text, colours, place over the ball (below it near the top, inside a
// 40-twip margin at the sides), the chosen pause, once a play.
TEST_F(AnimationSnap, ResultCaptions) {
  enum Kind { kSack, kInterception, kCompletion };
  struct Case {
    const char* name;
    Kind kind;
    long ballLeft, ballTop;
    int pauseIndex, comments;
    const char* text;
    long left, top, width;
    bool defenceColours;
    int pause;
  };
  // The boxes' font is 8 points: the caption's 10 points take 120 twips a character and 240
  // high; the ball is 120 high, the offence's boxes 250.
  const Case cases[] = {
      {"a sack in mid-field", kSack, 6000, 2000, 2, 0, " Sack - Ames ", 5220, 1472, 1560, true, 1000},
      {"an interception near the top", kInterception, 6000, 500, 1, 0, " Interception - Bory ", 4740, 908, 2520, true, 500},
      {"a completion at the left edge", kCompletion, 100, 2000, 3, 0, " Complete - Cole ", 40, 1472, 2040, false, 1500},
      {"a completion at the right edge, with the narrator", kCompletion, 13400, 2000, 3, 1, " Complete - Cole ", 11360, 1472,
       2040, false, 0},
      {"a sack with no pause", kSack, 6000, 2000, 0, 1, " Sack - Ames ", 5220, 1472, 1560, true, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    PlayState& p = w.play;
    w.sides[2].PlayerLastName[Defence(3)] = "Ames ";
    w.sides[2].PlayerLastName[Defence(9)] = "Bory";
    w.sides[1].PlayerLastName[Offence(4)] = "Cole";
    p.Sacker = Defence(3);
    p.CoveringDefender = Defence(9);
    p.BallCarrier = Offence(4);
    SetupRecord& setup = w.program.BBsetup;
    for (int i = 0; i < 5; ++i) setup.PopUpResults[i] = 1;
    setup.PopUpResultsPause = static_cast<std::uint8_t>(c.pauseIndex);
    setup.CommentsDuringVideo = static_cast<std::uint8_t>(c.comments);
    const FieldScene start = ComputeHorizontalField(w, FieldFrame{});
    const SceneItem* box = start.Find(c.defenceColours ? "dlab" : "olab", 1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(start.Find("olab", 1)->Height, 250) << "the fixture's boxes";
    AnimationStep now;
    now.BallLeft = c.ballLeft;
    now.BallTop = c.ballTop;
    now.BallHeight = 120;
    RecordingCanvas canvas;
    AttachAnimationCanvas(w, &canvas);
    PauseLog pacer;
    w.services.Pace = &pacer;
    auto show = [&]() {
      if (c.kind == kSack) ShowSackCaption(w, start, now);
      if (c.kind == kInterception) ShowInterceptionCaption(w, start, now);
      if (c.kind == kCompletion) ShowCompletionCaption(w, start, now);
    };
    show();
    show();  // a second event of the same play shows nothing
    w.services.Pace = &w.services.HeadlessPace;
    DetachAnimationCanvas(w, &canvas);
    // Shown, then hidden, once.
    ASSERT_EQ(canvas.Painted.size(), 2u) << c.name;
    const PopUpBox& shown = canvas.Painted[0].Caption;
    EXPECT_TRUE(shown.Shown) << c.name;
    EXPECT_FALSE(canvas.Painted[1].Caption.Shown) << c.name;
    EXPECT_EQ(shown.Text, c.text) << c.name;
    EXPECT_EQ(shown.Left, c.left) << c.name;
    EXPECT_EQ(shown.Top, c.top) << c.name;
    EXPECT_EQ(shown.Width, c.width) << c.name;
    EXPECT_EQ(shown.Height, 240) << c.name;
    EXPECT_EQ(shown.Back, box->Back) << c.name;
    EXPECT_EQ(shown.Fore, box->Fore) << c.name;
    EXPECT_EQ(pacer.Pauses, std::vector<int>{c.pause}) << c.name;
    TearDown();
  }
}

// A caption not chosen in the preferences shows nothing: the sack and the interception are
// the defence's pop-ups, the completion the receiver's.
TEST_F(AnimationSnap, CaptionsFollowThePopUpChoice) {
  World& w = W();
  SetupRecord& setup = w.program.BBsetup;
  for (int i = 0; i < 5; ++i) setup.PopUpResults[i] = 1;
  setup.PopUpResults[3] = 0;  // "Defense"
  const FieldScene start = ComputeHorizontalField(w, FieldFrame{});
  AnimationStep now;
  RecordingCanvas canvas;
  AttachAnimationCanvas(w, &canvas);
  ShowSackCaption(w, start, now);
  ShowInterceptionCaption(w, start, now);
  EXPECT_TRUE(canvas.Painted.empty());
  ShowCompletionCaption(w, start, now);
  EXPECT_EQ(canvas.Painted.size(), 2u);
  setup.PopUpResults[3] = 1;
  setup.PopUpResults[2] = 0;  // "Receiver"
  AnimationOf(w).CompletionCaptionShown = false;
  ShowCompletionCaption(w, start, now);
  EXPECT_EQ(canvas.Painted.size(), 2u);
  DetachAnimationCanvas(w, &canvas);
}

// The replay's pace: each recorded step waits ChalkboardSpeed x 0.4 x the stage factor of the
// last frame drawn, rounded, with no test of the ball's flight or of the fiftieth frame; the
// first step holds a second more and the end another second, at any speed.
TEST_F(AnimationSnap, ReplayPacing) {
  struct Case {
    const char* name;
    int speed;
    int lastFrame;
    bool flight;  // the last frame drawn was a flight frame
    int pause;
  };
  const Case cases[] = {
      {"speed 0: no pause but the holds", 0, 2, false, 0},
      {"the first stages, twice as slow", 100, 2, false, 80},
      {"a flight frame keeps its stage's factor", 100, 2, true, 80},
      {"stage 3", 100, 3, false, 68},
      {"stage 4, rounded", 55, 4, false, 31},
      {"stage 5", 100, 5, false, 40},
      {"stage 0", 100, 0, false, 40},
      {"a later stage, faster", 100, 7, false, 32},
      {"past the fiftieth frame too", 100, 55, false, 32},
  };
  for (const Case& c : cases) {
    SetUp();
    World& w = W();
    AnimationState& st = AnimationOf(w);
    st.Replay.assign(3, AnimationStep{});
    st.ReplayOffenseSide = 1;
    st.ReplayDefenseSide = 2;
    st.CurrentFrame = c.lastFrame;
    if (c.flight) st.Plan.BallFlightFrame[c.lastFrame] = 1;
    w.program.BBsetup.ChalkboardSpeed = static_cast<std::uint8_t>(c.speed);
    PauseLog pacer;
    w.services.Pace = &pacer;
    ReplayLastPlay(w);
    w.services.Pace = &w.services.HeadlessPace;
    EXPECT_EQ(pacer.Pauses, (std::vector<int>{c.pause, 1000, c.pause, c.pause, 1000})) << c.name;
    TearDown();
  }
}

}  // namespace
}  // namespace tf
