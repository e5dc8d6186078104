#pragma once
// The play animation's tests: the fixture snap with a scripted random source (the queued draws
// first, then, after Rest(), a constant source whose every RandomUpTo(n) is Int(n / 2 + 1) and
// whose draws are counted), and a painter that keeps the steps it was shown.

#include <vector>

#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "support/Random.h"
#include "SnapFixture.h"

namespace tf::test {

class ScriptedAnimationTest : public SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    ResetAnimation(w);
    saved_ = w.program.Random;
    w.program.Random = &script_;
    restBase_ = rest_.Drawn();
  }
  void TearDown() override { W().program.Random = saved_; }
  AnimationPlan& Plan() { return AnimationOf(W()).Plan; }
  void Rest() { script_.ContinueWith(&rest_); }
  long RestDrawn() const { return rest_.Drawn() - restBase_; }

  ScriptedRandom script_;
  ConstantRandom rest_{0.5};
  long restBase_ = 0;  // the constant source's draws before the case
  RandomSource* saved_ = nullptr;
};

// A painter that keeps what it was shown.
class StepRecorder final : public AnimationCanvas {
 public:
  void BeginAnimation(const FieldScene& start) override { Width = start.Width; }
  void PaintStep(const AnimationStep& step) override { Painted.push_back(step); }
  void EndAnimation() override { Ended = true; }
  long Width = 0;
  std::vector<AnimationStep> Painted;
  bool Ended = false;
};

}  // namespace tf::test
