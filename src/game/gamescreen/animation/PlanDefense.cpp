// The defence's paths of a run or a pass, once the offence's are laid out: the sack, the
// defenders in on the tackle, the offence's paths tidied (no run past the end zone, no
// unplanned cell of the backs and the quarterback), the defenders' first step at the snap, the
// blitzers' and the linemen's rush, man coverage, the pursuit of the ball carrier and the
// tackle; and the bend of a run out of bounds to the sideline.

#include <algorithm>
#include <cmath>

#include "game/finders/PlayPeople.h"
#include "game/gamescreen/animation/PlanCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

// The last season a five-man line's middle guard could drop into coverage on a passing down.
constexpr int kLastDroppingMiddleGuardSeason = 1959;

// The defence's formation counts of the called formation (flex formations through the plan).
struct DefenceShape {
  int Linemen = 0;
  int Linebackers = 0;
  int Backs = 0;
  int Table = 1;
};

DefenceShape ShapeOf(const World& w) {
  DefenceShape s;
  s.Table = std::clamp(MappedDefenseFormation(w, w.play.DefenseSide), 1, 16);
  const FormationTables& f = w.program.Formations;
  s.Linemen = f.FormationLinemen[s.Table];
  s.Linebackers = f.FormationLinebackers[s.Table];
  s.Backs = f.FormationDefensiveBacks[s.Table];
  return s;
}

const PlayerRecord* DefenderRecord(const World& w, int slot) {
  const int player = DefenceAt(w, slot);
  return player == 0 ? nullptr : &w.sides[w.play.DefenseSide].Players[player];
}

std::string DefenderPosition(const World& w, int slot) {
  const PlayerRecord* r = DefenderRecord(w, slot);
  return r == nullptr ? std::string() : Trim(r->DefPosition.Get());
}

long PassRushRating(const World& w, int slot) {
  const PlayerRecord* r = DefenderRecord(w, slot);
  return r == nullptr ? 0 : static_cast<long>(r->BasePassRush.Get());
}

bool IsBlitzing(const World& w, int slot) {
  const int player = DefenceAt(w, slot);
  return player != 0 && w.play.Blitzing[player] == 1;
}

// The first step of a blitzer: across toward the ball, then forward past the line.
void BlitzStep(World& w, AnimationPlan& a, int s, bool sacker) {
  double& l = a.DefensePathY[2][s];
  if (l < -13) l += 3 + static_cast<double>(Rnd(w, 3));
  else if (l < -6) l += 1 + static_cast<double>(Rnd(w, 2));
  else if (l > 13) l -= 3 + static_cast<double>(Rnd(w, 3));
  else if (l > 6) l -= 1 + static_cast<double>(Rnd(w, 2));
  else {
    const long in = Rnd(w, 2);
    l = l - static_cast<double>(in) + static_cast<double>(Rnd(w, 2));
  }
  double& d = a.DefensePathX[2][s];
  d = d - 1 - static_cast<double>(Rnd(w, 4));
  if (d >= 0) d = -static_cast<double>(Rnd(w, 2));
  if (sacker && d > -2) d -= 2;
}

// The first step of the two outside men of the line: out a little, forward past the line.
void EdgeStep(World& w, AnimationPlan& a, int s, bool sacker) {
  double& l = a.DefensePathY[2][s];
  if (l < -6) l -= Uni(w);
  else if (l > 6) l += Uni(w);
  else {
    const long in = Rnd(w, 2);
    l = l - static_cast<double>(in) + static_cast<double>(Rnd(w, 2));
  }
  double& d = a.DefensePathX[2][s];
  d -= Uni(w) * 1.5;
  if (d >= 0) d = -static_cast<double>(Rnd(w, 2));
  if (sacker && d > -2) d -= 2;
}

// One more yard of rush when the rusher wins his first test against his rating.
long RushYards(World& w, long rating) {
  long n = Rnd(w, 2);
  const long first = Rnd(w, 2);
  const long test = Rnd(w, 2);
  if (first == 1 && test < rating) n += 1;
  return n;
}

// The lineman's rush at the throw (stage 3).
void LineRush(World& w, AnimationPlan& a, const DefenceShape& shape, int s) {
  const PlayState& p = w.play;
  auto& X = a.DefensePathX;
  const TeamRecord& header = w.sides[p.DefenseSide].SideTeamHeader;
  const bool middleGuard = shape.Linemen == 5 && s == 3 && header.SeasonYear.Get() <= kLastDroppingMiddleGuardSeason &&
                           PlanOfSide(w, p.DefenseSide).MiddleGuardOption != 0 && IsOneOf(w.game.DefensiveCall, "PASS", "PREVENT");
  if (middleGuard) {
    X[3][s] = X[2][s] + static_cast<double>(Rnd(w, 2));
    return;
  }
  const long rating = PassRushRating(w, s);
  long n = RushYards(w, rating);
  if (p.CalledPlayCode == "SCREEN") n += Rnd(w, 2);
  X[3][s] = X[2][s] - static_cast<double>(Rnd(w, n));
  n = RushYards(w, rating);
  X[3][s] = X[3][s] - static_cast<double>(Rnd(w, n)) - 1;
  if (p.PassRushPressure == "Y" || p.HeavyRushFlag == "Y" || p.PassResultCode == "R") {
    if (Rnd(w, 3) < 3) {
      X[3][s] -= static_cast<double>(Rnd(w, 2));
      if (rating >= Rnd(w, 5)) X[3][s] -= 1;
    }
  }
}

// The defender who covers offence slot r man to man, stage by stage until the catch.
void ManCoverage(World& w, AnimationPlan& a, int r) {
  const PlayState& p = w.play;
  const int receiver = OffenceAt(w, r);
  if (receiver == 0) return;
  const int cover = p.CoveredBy[receiver];
  const int d = DefenceSlotOf(w, cover);
  if (d == 0 || p.Blitzing[cover] == 1) return;
  const double afterCatch = static_cast<double>(p.YardsGained - p.PassAirYards);
  const int last = std::min(a.CatchFrame, kPathFrames);
  for (int f = 2; f <= last; ++f) {
    const double rx = a.OffensePathX[f][r];
    const double ry = a.OffensePathY[f][r];
    if (rx == kNoPlan || ry == kNoPlan || rx <= 0) continue;
    a.DefensePathY[f][d] = ry;
    a.DefensePathX[f][d] = rx + 2 + static_cast<double>(Rnd(w, 2));
    const long t3 = Rnd(w, 3);
    const long t2 = Rnd(w, 2);
    const long t5 = Rnd(w, 5);
    if (p.PassAirYards < p.YardsGained || t3 == 1 || (t2 == 1 && t5 + 7 < p.PassAirYards)) {
      double x = rx - 2;
      const long more1 = Rnd(w, 3);
      if (afterCatch > 2 || more1 == 1) x -= 1;
      const long more2 = Rnd(w, 3);
      if (afterCatch > 4 || more2 == 1) x -= 1;
      a.DefensePathX[f][d] = x;
    }
  }
}

}  // namespace

void PlanDefenseMoves(World& w) {
  PlayState& p = w.play;
  AnimationPlan& a = PlanOf(w);
  auto& DX = a.DefensePathX;
  auto& DY = a.DefensePathY;
  const int cat = p.PlayCategory;
  const bool run = cat == 1 || cat == 61;
  const bool pass = cat == 2 || cat == 62;
  const bool sack = p.PassResultCode == "K";
  const bool completed = p.PassResultCode == "C";
  const long yg = p.YardsGained;
  const long pay = p.PassAirYards;
  const DefenceShape shape = ShapeOf(w);
  // 1. A sack: the quarterback carries the ball, and a long sack is shortened to 80 % of it.
  if (sack) {
    a.BallCarrierSlot = 6;
    if (a.AnimationFrameCount > 4) a.AnimationFrameCount = static_cast<int>(std::nearbyint(a.AnimationFrameCount * 0.8));
  }
  if (completed && a.CatchFrame > 0) a.HandoffFrame = a.CatchFrame;
  // 2. The defenders in on the tackle: the pass rushers first, then thinned out.
  Arr<int, 1, 4> converging = a.TackleAssistSlots;
  converging[1] = DefenceSlotOf(w, p.PassRusher);
  converging[2] = DefenceSlotOf(w, p.SecondPassRusher);
  auto clearLinemen = [&]() {
    for (int i = 1; i <= 4; ++i)
      if (converging[i] <= shape.Linemen) converging[i] = 0;
  };
  {
    const long r5 = Rnd(w, 5);
    if (cat > 1 && pay >= r5) clearLinemen();
    const long r10 = Rnd(w, 10);
    if (cat > 1 && pay >= r10 + 10) clearLinemen();
  }
  if (cat == 2 && yg - pay < 5) converging.Clear();
  {
    const long r20 = Rnd(w, 20);
    if (pass && yg > r20 + 20) converging.Clear();
  }
  if (p.PassResultCode == "I" || p.PassResultCode == "X") converging.Clear();
  {
    const long r5 = Rnd(w, 5);
    if (cat < 3 || r5 == 1)
      for (int i = 1; i <= 4; ++i)
        if (Rnd(w, 5) == 1) converging[i] = 0;
  }
  // 3. The offence's gaps, slots 1 to 6, from the last frame down.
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
  // 4. The snap: every defender steps two yards back from his start (the start depth counts
  // yards off the ball, negative), the linemen to the line, the others by the coverage depth.
  const int sackerSlot = sack ? DefenceSlotOf(w, p.Sacker) : 0;
  for (int s = 1; s <= 11; ++s) {
    DX[2][s] = 2 - DX[0][s];
    DY[2][s] = DY[0][s];
    if (!InSet(DefenderPosition(w, s), {"DE", "DT", "DL"})) {
      if (IsOneOf(p.CoverageDepth, "TIGHT", "SHORT")) DX[2][s] -= 2;
      else if (p.CoverageDepth == "LOOSE") DX[2][s] += 2;
    } else {
      DX[2][s] = static_cast<double>(Rnd(w, 2) - 1);
    }
  }
  // 5-6. The blitzers, then the line's two outside men, each step taken twice.
  for (int s = 1; s <= 11; ++s)
    if (IsBlitzing(w, s))
      for (int k = 0; k < 2; ++k) BlitzStep(w, a, s, s == sackerSlot);
  for (int s = 1; s <= 2; ++s)
    for (int k = 0; k < 2; ++k) EdgeStep(w, a, s, s == sackerSlot);
  // 7. The line's rush at the throw.
  if (pass && !p.PassResultCode.empty())
    for (int s = 1; s <= 11; ++s) {
      const std::string pos = w.program.Formations.DefenseSlotPositions[shape.Table][s].Str();
      if (InSet(pos, {"DL", "DT", "DE", "DE-LB"})) LineRush(w, a, shape, s);
    }
  // 8. Man coverage until the catch.
  if (pass)
    for (int r = 1; r <= 5; ++r) ManCoverage(w, a, r);
  // 9. The pursuit: each defender runs a straight line from his start toward the carrier's spot
  // at the tackle, as far as his part in the play takes him.
  if (a.TackleFrame == 0) a.TackleFrame = a.AnimationFrameCount;
  int runStart = a.HandoffFrame;
  // A pass that is not completed has no run: the pursuit starts at the throw (the snap on a
  // sack, where no ball is thrown).
  if (pass && !completed) runStart = sack ? 2 : std::max(a.CatchFrame - 1, 2);
  int m = a.AnimationFrameCount - runStart + 1;
  if (completed) {
    runStart = a.CatchFrame;
    a.HandoffFrame = runStart;
    m = std::max(a.AnimationFrameCount - a.CatchFrame - 1, 1);
  }
  const int c = std::clamp(a.BallCarrierSlot, 1, 11);
  const int tackle = std::clamp(a.TackleFrame, 0, kPathFrames);
  const double carrierX = AtOrBefore(a.OffensePathX, tackle, c);
  const double carrierY = AtOrBefore(a.OffensePathY, tackle, c);
  const double afterCatch = static_cast<double>(yg - pay);
  const double g = pass ? afterCatch : static_cast<double>(yg);
  const bool lostFumble = p.FumbleFlag == "D";
  for (int s = 1; s <= 11; ++s) {
    if (sack && s != sackerSlot) continue;
    // 9.1 The start.
    int from = 2;
    if (pass)
      for (int f = 3; f <= 20; ++f)
        if (DX[f][s] != kNoPlan && DX[f][s] > 0) from = f;
    const double sx = DX[from][s];
    // A lineman dropping at the throw has no lateral of his own there: he keeps his last one.
    const double sy = AtOrBefore(DY, from, s);
    // 9.2-9.6 His share of the way.
    double share = 0.2 + Uni(w) * 0.1;
    const bool lineman = s <= shape.Linemen;
    const bool linebacker = !lineman && s <= shape.Linemen + shape.Linebackers;
    const bool back = s > shape.Linemen + shape.Linebackers;
    {
      const long r7 = Rnd(w, 7);
      if (linebacker && run && yg <= r7 + 5) share = 0.3 + Uni(w) * 0.2;
      const long r5 = Rnd(w, 5);
      if (back && g >= static_cast<double>(r5 + 10)) share = 0.5 + Uni(w) * 0.2;
      const long r7b = Rnd(w, 7);
      if (lineman && run && yg <= r7b + 2) share = 0.2 + Uni(w) * 0.2;
    }
    if (pass) {
      const long r4 = Rnd(w, 4);
      if ((completed && yg < pay + r4 + 4) || sack) share = 0;
    }
    bool converges = false;
    for (int i = 1; i <= 4; ++i)
      if (converging[i] == s) converges = true;
    if (s == a.TacklerSlot) {
      share = p.TouchdownFlag == "Y" && p.FumbleFlag == "N" ? 0.9 + Uni(w) * 0.05 : 1;
    } else if (converges) {
      share = 0.6 + Uni(w) * 0.3;
      {
        const long r20 = Rnd(w, 20);
        const long r10 = Rnd(w, 10);
        if (r20 + 5 < yg && r10 < 7) share *= 0.5 + Uni(w) * 0.5;
      }
      {
        const long r20 = Rnd(w, 20);
        const long r10 = Rnd(w, 10);
        if (r20 + 15 < yg && r10 < 9) share *= 0.5 + Uni(w) * 0.5;
      }
      const long r10 = Rnd(w, 10);
      if (p.TouchdownFlag == "Y" && r10 < yg) share = std::min(share, 0.8);
    }
    if (lostFumble && s == a.FumbleRecovererSlot) share = 1;
    if (pass && !sack) {
      const long r2 = Rnd(w, 2);
      if (yg < pay + r2 + 2 && share < 0.5) share = 0;
    }
    // 9.7-9.8 The line from his start toward the target.
    const double tx = share * carrierX + (1 - share) * sx;
    const double ty = share * carrierY + (1 - share) * sy;
    for (int j = 1; j <= m && runStart + j <= kPathFrames; ++j) {
      DX[runStart + j][s] = sx + static_cast<double>(j) / m * (tx - sx);
      DY[runStart + j][s] = sy + static_cast<double>(j) / m * (ty - sy);
    }
    // 9.9 The tackler of a long run after the catch stays behind the runner until the end.
    if (pass && s == a.TacklerSlot && afterCatch > 7)
      for (int j = 1; j < m && runStart + j <= kPathFrames; ++j) {
        const int f = runStart + j;
        const double rx = a.OffensePathX[f][c];
        if (rx != kNoPlan && DX[f][s] >= rx) DX[f][s] = rx - static_cast<double>(Rnd(w, 2));
      }
  }
  // 10. The tackle: the tackler meets the runner at the end of the play, behind him, or in
  // front of him on a short gain.
  const int t = a.TacklerSlot;
  if (t >= 1 && t <= 11 && p.TouchdownFlag != "Y" && tackle >= 1) {
    const double o = Rnd(w, 2) == 1 ? -0.3 : 0.3;
    for (int f : {tackle - 1, tackle}) {
      const double ry = a.OffensePathY[f][c];
      if (ry != kNoPlan) DY[f][t] = ry + o;
      DX[f][t] = static_cast<double>(yg) - 2.5;
    }
    const long r10 = Rnd(w, 10);
    const long r10b = Rnd(w, 10);
    const long r5 = Rnd(w, 5);
    const bool defensiveBack = t >= 12 - shape.Backs;
    if ((run && yg < r10) || (run && defensiveBack && yg < r10b + 5) || (pass && afterCatch < r5))
      DX[tackle][t] = static_cast<double>(yg) + 0.5;
  }
  // 11. A fumble: the ball's spot draws the tackler on a lost fumble and the recoverer on one
  // the offence keeps.
  const int last = std::min(a.AnimationFrameCount, kPathFrames);
  if (lostFumble && t >= 1 && t <= 11) {
    DY[last][t] = a.OffensePathY[last][c];
    DX[last][t] = static_cast<double>(yg);
  }
  const int keeper = a.FumbleRecovererSlot;
  if (p.FumbleFlag == "O" && keeper >= 1 && keeper <= 11) {
    a.OffensePathY[last][keeper] = a.OffensePathY[last][c];
    a.OffensePathX[last][keeper] = static_cast<double>(yg);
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
