// The plan of a pass play: the quarterback's drop, roll-out or drift, the line's protection,
// every receiver's route or blocking, the throw and the catch, the run after the catch, the
// sack, and after an interception the defender's catch, his return and the offence's chase.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

// Quarterbacks who throw left-handed, by the record's "Last,First" name: their roll-out and
// drift go to the other side.
constexpr const char* kLeftHanded[3] = {"Brennick,Tal", "Osterholt,Rane", "Vadrel,Kemp"};

// A slot whose player index is out of range counts as right-handed, so no player record is read
// for it. The trimmed name must equal a listed one exactly.
bool LeftHanded(const World& w, int slot) {
  const int player = OffenceAt(w, slot);
  if (player < 1 || player > kPlayersPerTeam) return false;
  const std::string name = Trim(w.sides[w.play.OffenseSide].Players[player].FullName.Get());
  for (const char* n : kLeftHanded)
    if (name == n) return true;
  return false;
}

// The sideways step of the run after the catch between the bands: up to 3 yards either way.
double MiddleBandStep(RandomSource& draws) { return 6 * draws.Uniform() - 3; }

// The interception lateral of the table by route and the target's start lateral.
bool InterceptionLaterals(World& w, const ShortCode& route, double s, double& y1, double& y2) {
  // A route in neither list returns false with y1 and y2 untouched, and the caller keeps the
  // lateral it has already set beside the target. These outside routes stay on the target's side:
  // s = -6 gives -7 to -11, then -9 to -13.
  if (IsOneOf(route, "OUT", "FLAT", "SCREEN", "FLY")) {
    const double sign = s <= 0 ? -1 : 1;
    y1 = sign * (6 + Rnd(w, 5));
    y2 = sign * (8 + Rnd(w, 5));
    return true;
  }
  if (!IsOneOf(route, "HITCH", "CROSS", "POST", "SEAM", "ISOLATE", "QUICK")) return false;
  if (s <= -10) y1 = -9 - Rnd(w, 5), y2 = -11 - Rnd(w, 5);
  else if (s <= -5) y1 = -3 - Rnd(w, 5), y2 = -3 - Rnd(w, 5);
  else if (s <= 0) y1 = -Rnd(w, 5), y2 = -Rnd(w, 3);
  else if (s < 5) y1 = Rnd(w, 5), y2 = Rnd(w, 5);
  else if (s < 10) y1 = 3 + Rnd(w, 5), y2 = 3 + Rnd(w, 5);
  else y1 = 9 + Rnd(w, 5), y2 = 11 + Rnd(w, 5);
  return true;
}

// Turns the planned throw into an interception: the covering defender is brought to the ball by
// frame n, the return's frames are appended after it, and up to two offensive players give chase.
// Without a covering slot from 1 to 11 the plan stays as it was.
void Interception(World& w, AnimationPlan& a, int target) {
  const PlayState& p = w.play;
  auto& DX = a.DefensePathX;
  auto& DY = a.DefensePathY;
  const int c = a.CoveringDefenderSlot;
  if (c < 1 || c > 11) return;
  int n = a.AnimationFrameCount;
  const double id = p.InterceptionDepth;
  const double ret = p.InterceptionReturnYards;
  const double ty1 = a.OffensePathY[n - 1][target];
  const double tyn = a.OffensePathY[n][target];
  // 1. Depth around the catch.
  const double floors[3] = {id - 10, id - 15, id - 20};
  // For a catch at depth 20 the floors are 10, 5 and 0 in the three frames before it, which keeps
  // the defender from having to leap a long way to the ball.
  for (int back = 1; back <= 3; ++back)
    if (n - back >= 1) DX[n - back][c] = std::max(DX[n - back][c], floors[back - 1]);
  DX[n][c] = id;
  // 2. Lateral beside the target.
  for (int f : {n - 1, n}) {
    const double ty = f == n ? tyn : ty1;
    const long up = Rnd(w, 4);
    double v = ty + up - Rnd(w, 4);
    // A tie would stand the defender exactly on the target, so he is moved one yard to a random
    // side.
    if (v == ty) v = Rnd(w, 2) == 1 ? ty + 1 : ty - 1;
    DY[f][c] = v;
  }
  if (DY[n][c] == kNoPlan)
    for (int f = n - 2; f >= std::max(0, n - 6); --f)
      if (DY[f][c] != kNoPlan) {
        DY[n][c] = DY[f][c];
        break;
      }
  // 3. By the route.
  double y1 = 0;
  double y2 = 0;
  if (InterceptionLaterals(w, p.PassRoute, -a.OffensePathY[0][target], y1, y2)) {
    DY[n - 1][c] = y1;
    DY[n][c] = y2;
  }
  // 4-5. The catch and the return.
  a.BallHolderByFrame[n] = c;
  // A short return still gets a frame: 4 yards give 0, raised to 1, and a single step of 4. A
  // return of zero or less adds no frames, so the play ends at the catch.
  int frames = static_cast<int>(IntDown(ret / 7));
  if (ret > 0) frames = std::max(frames, 1);
  double left = ret;
  for (int i = 1; i <= frames && n < kPathFrames - 1; ++i) {
    const double step = left < 7 ? left : 7;
    left -= step;
    if (left < 5 && ret > 10) left = 5;
    ++n;
    a.BallHolderByFrame[n] = c;
    // The defender runs against the offence's direction, so his depth falls: a catch at 20
    // returned 14 yards passes 13 and then 6.
    DX[n][c] = DX[n - 1][c] - step;
  }
  a.AnimationFrameCount = n;
  // 6.
  for (int f = 3; f <= n; ++f)
    if (DY[f][c] == kNoPlan) DY[f][c] = DY[f - 1][c];
  // 7.
  if (p.TouchdownFlag != "Y") DX[n][c] += 3;
  else DX[n][c] -= Rnd(w, 7);
  // 8. The chase.
  int first = 0;
  if (std::fabs(id - ret) <= 5 && p.PassAirYards <= 10) first = static_cast<int>(Rnd(w, 11));
  int second = target;
  {
    // Each roll has its own statement because C++ does not fix the order of calls within one
    // expression. The second test can undo the first: a catch at 20 with b1 = 4 and b2 = 7 gives
    // 17 < 20, and the target himself chases.
    const long a1 = Rnd(w, 10);
    const long a2 = Rnd(w, 10);
    const long a3 = Rnd(w, 2);
    if (id < a1 + 5 && ret < a2 + 5 && a3 == 1) second = static_cast<int>(Rnd(w, 11));
    const long b1 = Rnd(w, 10);
    const long b2 = Rnd(w, 10);
    const long b3 = Rnd(w, 5);
    if ((b1 < 10 && b2 + 10 < id) || ret < b3 + 3) second = target;
  }
  for (int chaser : {first, second}) {
    if (chaser < 1 || chaser > 11) continue;
    // In these frames the chaser stands halfway between the runner's present and previous
    // positions, so he trails by half a step, 3.5 yards at full pace. With three return frames g
    // is 2 and 1, filling n - 3 and n - 2.
    for (int g = 9; g >= 1; --g) {
      if (g >= frames || n - g - 2 < 0) continue;
      a.OffensePathX[n - g - 1][chaser] = (DX[n - g - 1][c] + DX[n - g - 2][c]) / 2;
      a.OffensePathY[n - g - 1][chaser] = (DY[n - g - 1][c] + DY[n - g - 2][c]) / 2;
    }
    a.OffensePathX[n][chaser] = DX[n][c];
    a.OffensePathY[n][chaser] = DY[n][c];
    if (p.TouchdownFlag == "Y") {
      const long d1 = Rnd(w, 3);
      a.OffensePathX[n][chaser] -= d1 + Rnd(w, 3);
    }
  }
}

}  // namespace

// Beyond a random threshold of 2 to 16 yards from the middle the step leads back inside: e = 10
// against a threshold of 7 gives 0 to 3 yards toward the centre. Two later rolls can replace that
// step or widen it, so the total stays within 6 yards either way.
double AfterCatchSideStep(double e, RandomSource& draws) {
  const auto rnd = [&draws](long n) { return RandomUpTo(draws, n); };
  double step = 0;
  if (e > rnd(15) + 1) step = -3 * draws.Uniform();
  else if (e < -(rnd(15) + 1)) step = 3 * draws.Uniform();
  else step = MiddleBandStep(draws);
  if (rnd(4) == 1 && std::fabs(e) <= 12) step = MiddleBandStep(draws);
  if (rnd(3) == 1) {
    const double u1 = draws.Uniform();
    step += 3 * u1 - 3 * draws.Uniform();
  }
  return step;
}

// The order of the steps matters. The routes give the target's leg count, which fixes the throw
// frame n; the run after the catch extends n; the defence is then planned on the finished offence.
void AnimatePassPlay(World& w) {
  const PlayState& p = w.play;
  AnimationState& st = AnimationOf(w);
  AnimationPlan& a = st.Plan;
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  if (p.OffensivePlayCall == "SPIKE") return;
  const int q = QuarterbackSlot(w);
  const bool sack = p.PassResultCode == "K";
  const long yg = p.YardsGained;
  const long pay = p.PassAirYards;
  // 1. The target and the called receiver.
  a.BallCarrierSlot = OffenceSlotOf(w, p.BallCarrier);
  w.play.AnimationCalledTargetSlot = OffenceSlotOf(w, p.CalledBallCarrier);
  const int t = a.BallCarrierSlot;
  // 2. The drop.
  a.AnimationFrameCount = 2;
  // The whole line shifts by b, so the pocket sits deeper on a deep sack and shallower on a short
  // one.
  double b = 0;
  if (p.OffensivePlayCall == "SCREEN") {
    X[2][q] = -9;
  } else if (sack && yg >= -5) {
    X[2][q] = -(Rnd(w, 2) + 4);
    b = 1 - Rnd(w, 2);
  } else if (sack && yg <= -9) {
    X[2][q] = -(Rnd(w, 4) + 7);
    b = -1 - Rnd(w, 2);
  } else {
    X[2][q] = -(Rnd(w, 2) + 6);
    b = -Rnd(w, 2);
  }
  // 3. Protection.
  const double line[5] = {-4, -2, 0, -2, -4};
  for (int s = 7; s <= 11; ++s) X[2][s] = b + line[s - 7] - Uni(w);
  // 4-6. Roll-out, drift and the rush.
  const bool lefty = LeftHanded(w, q);
  // With v = 8 the laterals are 5, 7 and then 9 for a right-hander, and -5, -7 and -9 for a
  // left-hander.
  if (p.QbRollout == "Y") {
    const double v = Rnd(w, 3) + 6;
    Y[2][q] = lefty ? 3 - v : v - 3;
    Y[3][q] = lefty ? 1 - v : v - 1;
    for (int f = 4; f <= 6; ++f) Y[f][q] = lefty ? -v - 1 : v + 1;
  } else {
    const long r5 = Rnd(w, 5);
    const long r10 = Rnd(w, 10);
    const bool heavy = p.HeavyRushFlag == "Y";
    if (heavy || (r5 == 1 && r10 + 10 < pay)) {
      const double v = heavy ? Rnd(w, 2) + 2 : Rnd(w, 2);
      Y[3][q] = lefty ? 1 - v : v - 1;
      for (int f = 4; f <= 6; ++f) Y[f][q] = lefty ? -v - 1 : v + 1;
    }
  }
  // Frames without a plan are skipped, since adding yards to the kNoPlan mark would make it look
  // like a real position.
  if (p.HeavyRushFlag == "Y")
    for (int f = 3; f <= 6; ++f)
      if (Y[f][q] != kNoPlan) Y[f][q] += 1 + Rnd(w, 3);
  // 7. The receivers.
  const int table = OffenceTable(w);
  for (int r = 1; r <= 5; ++r) {
    // In this formation step 11 gives slot 1 the ball, so he is planned neither a route nor a
    // block here.
    if (r == 1 && p.SpecialFormation == 5) continue;
    const std::string pos = w.program.Formations.OffenseSlotPositions[table][r].Str();
    const int player = OffenceAt(w, r);
    const bool back = pos == "RB" || pos == "TE";
    bool stays = false;
    for (int j = 1; j <= 4; ++j)
      if (back && p.ExtraBlockerFlags[j] == 1 && p.PassBlockCandidates[j] == p.CalledBallCarrier) stays = true;
    if (back && r != t && r != p.AnimationCalledTargetSlot) stays = true;
    if (p.QuarterbackIndex != OffenceAt(w, 6) && p.QuarterbackIndex == player) stays = true;
    if (r == 1 && p.CalledPlayCode == "FLEAFLKR") stays = true;
    if (!stays) {
      PlanReceiverRoute(w, r);
      continue;
    }
    const double s = -Y[0][r];
    if (pos == "TE") {
      X[2][r] = -Rnd(w, 2);
      const long up = Rnd(w, 2);
      Y[2][r] = s + up - Rnd(w, 2);
    } else if (pos == "RB" && p.CalledPlayCode != "FLEAFLKR") {
      X[2][r] = -Rnd(w, 3);
      const long up = Rnd(w, 2);
      Y[2][r] = s + up - Rnd(w, 2);
    }
  }
  // 8-9. The fake to the back and the flea flicker.
  const bool slotOneBack = OwnPosition(w, 1) == "RB";
  // Marks the frames whose ball holder is already decided, so that the general fill in step 11
  // leaves the flea flicker's exchange alone.
  Arr<int, 0, kPathFrames> holderSet{};
  if ((p.PlayActionFlag == "Y" || p.CalledPlayCode == "FLEAFLKR") && slotOneBack) {
    X[2][1] = -3, Y[2][1] = 0;
    X[3][1] = 0, Y[3][1] = 0;
  }
  if (p.CalledPlayCode == "FLEAFLKR" && slotOneBack) {
    a.BallFlightFrame[3] = 1;
    a.BallHolderByFrame[3] = 1;
    a.BallHolderByFrame[4] = q;
    holderSet[3] = holderSet[4] = 1;
    a.AnimationFrameCount = 4;
  }
  // 10. The length follows the target's route.
  a.AnimationFrameCount = std::clamp(p.AnimationTargetRouteLegs + a.AnimationFrameCount - 1, 1, kPathFrames - 20);
  // n is now the frame of the throw. A three-leg route gives 3 + 2 - 1 = 4, and after a flea
  // flicker, which starts the count at 4, it gives 6. The upper limit leaves frames for the run
  // after the catch.
  int n = a.AnimationFrameCount;
  // 11. Who holds the ball; a quarterback out of slot 6 takes the snap in the air.
  for (int f = 1; f <= n; ++f)
    if (holderSet[f] == 0) a.BallHolderByFrame[f] = p.SpecialFormation == 5 ? 1 : 6;
  a.PasserSlot = 6;
  if (p.QuarterbackIndex != OffenceAt(w, 6) && p.PlayCategory == 2) {
    a.BallFlightFrame[3] = 1;
    int passer = 0;
    for (int r = 1; r <= 5; ++r)
      if (OffenceAt(w, r) == p.QuarterbackIndex) passer = r;
    a.PasserSlot = passer == 0 ? 6 : passer;
    for (int f = 3; f <= n; ++f) a.BallHolderByFrame[f] = a.PasserSlot;
    const double x0 = X[0][a.PasserSlot];
    const double s = -Y[0][a.PasserSlot];
    for (int f = 2; f <= 4; ++f) X[f][a.PasserSlot] = x0 - 6, Y[f][a.PasserSlot] = s;
  }
  // An unknown target falls back to slot 6, so the table indexes below stay valid.
  const int tt = t >= 1 && t <= 11 ? t : 6;
  // 12. The throw.
  if (!sack) {
    a.BallFlightFrame[n] = 1;
    a.BallHolderByFrame[n] = tt;
  }
  a.CatchFrame = n + 1;
  X[a.CatchFrame][tt] = pay;
  // 13. The run after the catch.
  if (p.PassResultCode == "C") {
    a.BallHolderByFrame[n] = a.BallHolderByFrame[a.CatchFrame] = tt;
    const double after = static_cast<double>(yg - pay);
    // The pace starts at no more than 5 yards a frame and is then evened out. A catch at 8 with a
    // gain of 20 leaves 12 yards: 1 + 2 = 3 frames of 4 yards, at 12, 16 and 20. With nothing
    // gained after the catch there are no run frames.
    double pace = after < 5 ? after : 5;
    int runFrames = 0;
    if (pace > 0) {
      runFrames = 1 + static_cast<int>(IntDown(after / pace));
      if (pay < yg) pace = after / runFrames;
    }
    runFrames = std::min(runFrames, kPathFrames - 2 - a.CatchFrame);
    for (int k = 1; k <= runFrames; ++k) {
      const int f = a.CatchFrame + k;
      a.BallHolderByFrame[f] = tt;
      double x = pay + pace * k;
      if (x > yg) x = static_cast<double>(yg - 1);
      X[f][tt] = std::max(x, X[f - 1][tt]);
      if (Rnd(w, 3) == 1) {
        const double e = a.RouteEndY[tt];
        Y[f][tt] = e + AfterCatchSideStep(e, *w.program.Random);
        a.RouteEndY[tt] = Y[f][tt];
      }
    }
    a.AnimationFrameCount = n = a.CatchFrame + runFrames;
    // This refers to the cell at the new n, so n must be updated first. A gain of 20 after a run
    // goes from 19 to 20; a catch at 8 for 8 without a run goes from 7 back up to 8. A touchdown
    // ends 3 to 9 yards past the goal line.
    double& lastX = X[n][tt];
    lastX = static_cast<double>(yg - 1);
    if (yg >= p.YardsToGoal) lastX = p.TouchdownFlag != "Y" ? p.YardsToGoal : p.YardsToGoal + Rnd(w, 7) + 2;
    if (runFrames > 0 && lastX < yg) lastX = static_cast<double>(yg);
    if (runFrames == 0 && lastX < pay) lastX = static_cast<double>(pay);
  }
  // 14. The quarterback's jitter.
  for (int f = 2; f <= n; ++f) {
    const long up = Rnd(w, 2);
    const double d = static_cast<double>(up - Rnd(w, 2));
    Y[f][q] = Y[f][q] == kNoPlan ? d : Y[f][q] + d;
  }
  // 15. The sack.
  if (sack && n >= 2) {
    const long up = Rnd(w, 2);
    X[n - 1][q] = static_cast<double>(yg + up - Rnd(w, 2));
    X[n][q] = static_cast<double>(yg);
  }
  // 16-18.
  if (p.RanOutOfBounds == "Y") {
    a.RunnerLateralTarget = -Y[0][tt];
    PlanSidelineRun(w);
  }
  if (p.FumbleFlag != "N") a.FumbleFrame = std::max(n, 2);
  if (p.PassResultCode == "C") a.TackleFrame = n;
  // 19-20.
  PlanDefenseMoves(w);
  // This must follow PlanDefenseMoves, because it raises and overwrites the covering defender's
  // frames and then lengthens the play.
  if (p.PassResultCode == "I") Interception(w, a, tt);
  // 21. The pass defender at the target in the flight frame.
  if (p.PassResultCode != "C" && p.PassDefenderSlot > 0 && p.PassDefenderSlot <= 11) {
    a.PassDefenseFrame = 0;
    const int lines = std::min(w.narration.PbpLineCount, kPathFrames);
    for (int f = 2; f <= lines; ++f)
      if (a.BallFlightFrame[f] == 1) {
        a.PassDefenseFrame = f;
        break;
      }
    if (a.PassDefenseFrame > 0) {
      a.DefensePathX[a.PassDefenseFrame][p.PassDefenderSlot] = static_cast<double>(pay - 1);
      a.DefensePathY[a.PassDefenseFrame][p.PassDefenderSlot] = Y[a.PassDefenseFrame][tt];
    }
  }
}

}  // namespace tf
