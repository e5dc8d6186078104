// The return of a fumble, appended to a play's plan once its own paths are laid out: the
// recoverer picks the ball up where it came loose, veers by the pass route and where the ball
// carrier started, runs his return in frames of up to 7 yards, and two players of the other
// team chase him. The defence's recovery runs back toward the offence's goal, the offence's on
// downfield; otherwise the two are the same.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"

namespace tf {

using namespace anim;

namespace {

// The frames of a plan the driver can still draw (the last frame keeps one spare for the
// pursuit's line past the end).
constexpr int kLastReturnFrame = kPathFrames - 2;

struct ReturnTables {
  AnimationPlan::Path* RecX;
  AnimationPlan::Path* RecY;
  AnimationPlan::Path* ChaseX;
  AnimationPlan::Path* ChaseY;
};

double FumbleRoll(World& w, long n) { return static_cast<double>(Rnd(w, n)); }

// The recoverer's veer at the last two frames by the pass route and the carrier's start
// lateral k; false for routes that leave him as he is.
bool RouteVeer(World& w, const ShortCode& route, double k, double& before, double& last) {
  if (IsOneOf(route, "OUT", "FLAT", "SCREEN", "FLY")) {
    if (k >= 5) before = -7 - FumbleRoll(w, 5), last = -11 - FumbleRoll(w, 5);
    else if (k >= 0) before = -6 - FumbleRoll(w, 5), last = -11 - FumbleRoll(w, 5);
    else if (k > -5) before = 6 + FumbleRoll(w, 5), last = 11 + FumbleRoll(w, 5);
    else before = 7 + FumbleRoll(w, 5), last = 11 + FumbleRoll(w, 5);
    return true;
  }
  if (!IsOneOf(route, "HITCH", "CROSS", "POST", "SEAM", "ISOLATE")) return false;
  if (k >= 10) before = -9 - FumbleRoll(w, 5), last = -11 - FumbleRoll(w, 5);
  else if (k >= 5) before = -3 - FumbleRoll(w, 5), last = -3 - FumbleRoll(w, 5);
  else if (k >= 0) before = -FumbleRoll(w, 5), last = -FumbleRoll(w, 3);
  else if (k > -5) before = FumbleRoll(w, 5), last = FumbleRoll(w, 5);
  else if (k > -10) before = 3 + FumbleRoll(w, 5), last = 3 + FumbleRoll(w, 5);
  else before = 9 + FumbleRoll(w, 5), last = 11 + FumbleRoll(w, 5);
  return true;
}

// Halfway between two of the recoverer's cells; a cell without a plan gives way to the other.
double Midpoint(double a, double b) {
  if (a == kNoPlan) return b;
  if (b == kNoPlan) return a;
  return (a + b) / 2;
}

// The nearest defined lateral of the recoverer from frame `from` back to frame `to`.
void FillFromEarlier(AnimationPlan::Path& y, int frame, int r, int from, int to) {
  if (y[frame][r] != kNoPlan) return;
  for (int f = from; f >= std::max(to, 0); --f)
    if (y[f][r] != kNoPlan) {
      y[frame][r] = y[f][r];
      return;
    }
}

void FumbleReturn(World& w, bool defence) {
  const PlayState& p = w.play;
  AnimationPlan& a = PlanOf(w);
  const int r = a.FumbleRecovererSlot;
  if (r < 1 || r > 11) return;
  const ReturnTables s = defence ? ReturnTables{&a.DefensePathX, &a.DefensePathY, &a.OffensePathX, &a.OffensePathY}
                          : ReturnTables{&a.OffensePathX, &a.OffensePathY, &a.DefensePathX, &a.DefensePathY};
  auto& X = *s.RecX;
  auto& Y = *s.RecY;
  int n = std::clamp(a.AnimationFrameCount, 2, kLastReturnFrame);
  // 1. He starts at the ball.
  if (defence) {
    if (a.BallCarrierSlot == 0) a.BallCarrierSlot = 1;
  }
  const int c = std::clamp(a.BallCarrierSlot, 1, 11);
  const auto& CX = a.OffensePathX;
  const auto& CY = a.OffensePathY;
  if (defence) {
    X[n][r] = CX[n][c];
    Y[n][r] = CY[n][c];
    FillFromEarlier(Y, n, r, n - 2, n - 12);
  } else {
    X[n][r] = static_cast<double>(p.YardsGained);
    for (int f : {n - 1, n}) {
      const double up = FumbleRoll(w, 3);
      const double down = FumbleRoll(w, 3);
      // A carrier without a lateral here leaves the recoverer's to the nearest earlier one.
      Y[f][r] = CY[f][c] == kNoPlan ? kNoPlan : CY[f][c] + up - down;
    }
    FillFromEarlier(Y, n, r, n - 2, n - 11);
  }
  // 2. His veer by the pass route (runs have none to follow).
  const bool pass = p.PlayCategory == 2 || p.PlayCategory == 62;
  double before = 0;
  double last = 0;
  if (pass && RouteVeer(w, p.PassRoute, CY[0][c], before, last)) {
    Y[n - 1][r] = before;
    Y[n][r] = last;
  }
  // 3. The return, 7 yards a frame at most.
  a.BallHolderByFrame[n] = r;
  const int frames = static_cast<int>(IntDown(p.FumbleReturnYards / 7.0)) + 1;
  double left = p.FumbleReturnYards;
  const double way = defence ? -1 : 1;
  for (int i = 1; i <= frames && n < kLastReturnFrame; ++i) {
    const double step = std::min(7.0, left);
    left -= step;
    ++n;
    a.BallHolderByFrame[n] = r;
    X[n][r] = X[n - 1][r] + way * step;
  }
  a.AnimationFrameCount = n;
  // 4. His laterals without a plan keep the last one.
  if (Y[2][r] == kNoPlan) Y[2][r] = Y[0][r];
  for (int f = 3; f <= n; ++f)
    if (Y[f][r] == kNoPlan) Y[f][r] = Y[f - 1][r];
  // 5. The end of the return: past the last spot, or into the end zone on a touchdown.
  const bool touchdown = p.TouchdownFlag == "Y";
  if (defence && touchdown) X[n][r] -= FumbleRoll(w, 7);
  else X[n][r] += 3;
  if (touchdown) return;
  // 6. Two players of the other team chase him.
  auto& QX = *s.ChaseX;
  auto& QY = *s.ChaseY;
  auto chase = [&](int q) {
    if (q < 1 || q > 11) return;
    for (int x = 9; x >= 1; --x) {
      if (x >= frames || n - x - 2 < 0) continue;
      const int f = n - x - 1;
      QX[f][q] = Midpoint(X[f][r], X[f - 1][r]);
      QY[f][q] = Midpoint(Y[f][r], Y[f - 1][r]);
    }
    QX[n][q] = X[n][r];
    QY[n][q] = Y[n][r];
  };
  if (std::abs(p.InterceptionDepth - p.InterceptionReturnYards) <= 5 && p.PassAirYards <= 20) chase(static_cast<int>(Rnd(w, 11)));
  const long behind = p.YardsGained - p.FumbleReturnYards;
  int q = 0;
  if (behind < -20) q = static_cast<int>(Rnd(w, 5));
  else if (behind < 11) q = static_cast<int>(Rnd(w, 11));
  else q = 6 + static_cast<int>(Rnd(w, 5));
  const long keep = Rnd(w, 3);
  const long test = Rnd(w, 5);
  if (keep < 3 || p.InterceptionReturnYards < test + 3) q = a.BallCarrierSlot;
  chase(q);
}

}  // namespace

void ExtendFumbleLost(World& w) { FumbleReturn(w, true); }

void ExtendFumbleKept(World& w) { FumbleReturn(w, false); }

}  // namespace tf
