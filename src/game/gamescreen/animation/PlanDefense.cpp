// What the planners hand the defence's planning: the offence's paths tidied (no run past the
// end zone, no unplanned cell of the backs and the quarterback), the sack and the catch; and
// the bend of a run out of bounds to the sideline.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"

namespace tf {

using namespace anim;

void PlanDefenseMoves(World& w) {
  const PlayState& p = w.play;
  AnimationPlan& a = PlanOf(w);
  // A sack: the quarterback carries the ball, and a long sack is shortened to 80 % of it.
  if (p.PassResultCode == "K") {
    a.BallCarrierSlot = 6;
    if (a.AnimationFrameCount > 4) a.AnimationFrameCount = static_cast<int>(std::nearbyint(a.AnimationFrameCount * 0.8));
  }
  if (p.PassResultCode == "C" && a.CatchFrame > 0) a.HandoffFrame = a.CatchFrame;
  // The offence's gaps, slots 1 to 6, from the last frame down.
  const int n = std::min(a.AnimationFrameCount, kPathFrames);
  for (int s = 1; s <= 6; ++s)
    for (int f = n; f >= 2; --f) {
      double& x = a.OffensePathX[f][s];
      if (x > p.YardsToGoal + 5) x = p.YardsToGoal + 3 + static_cast<double>(Rnd(w, 4));
      double& y = a.OffensePathY[f][s];
      if (y == kNoPlan)
        for (int back = f - 1; back >= std::max(1, f - 29); --back)
          if (a.OffensePathY[back][s] != kNoPlan) {
            y = a.OffensePathY[back][s];
            break;
          }
      if (x == kNoPlan)
        for (int back = f - 1; back >= std::max(1, f - 39); --back)
          if (a.OffensePathX[back][s] != kNoPlan) {
            x = a.OffensePathX[back][s];
            break;
          }
    }
}

void PlanSidelineRun(World& w) {
  AnimationPlan& a = PlanOf(w);
  const int n = std::min(a.AnimationFrameCount, kPathFrames);
  const int c = a.BallCarrierSlot;
  if (c < 1 || c > 11 || n < 1) return;
  const double edge = kLateralLimit;
  auto L = [&](int f) -> double& { return a.OffensePathY[f][c]; };
  const double t = a.RunnerLateralTarget < 0 ? -edge : edge;
  L(n) = t;
  if (L(n) <= -edge) L(n) = -edge - 1;
  if (L(n) > edge) L(n) = edge;
  if (n > 6) {
    const double pull[4] = {2, 4, 9, 12};
    for (int j = 1; j <= 4; ++j) {
      double& v = L(n - j);
      if (t < -1 && v > t + pull[j - 1]) v = t + pull[j - 1];
      if (t > 1 && v < t - pull[j - 1]) v = t - pull[j - 1];
    }
    const int runStart = a.HandoffFrame > 0 ? a.HandoffFrame : a.CatchFrame;
    for (int j = 1; j <= 4 && j < n; ++j) {
      if (n - j < runStart) continue;
      double& v = L(n - j);
      if (v <= -edge - 1) v = -edge - 1;
      if (v >= edge) v = edge;
    }
  }
  if (L(n) < 0) L(n) = -edge - 2;
  else if (L(n) > 0) L(n) = edge + 2;
}

}  // namespace tf
