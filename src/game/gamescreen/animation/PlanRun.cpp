// The plan of a running play: the quarterback's hand-off, pitch or keep, the ball carrier's run
// at an even pace to the spot the engine decided with its cuts, the line's blocking scheme and
// drive, and the releases of the other backs and receivers.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

// The hole at the line: rnd(7) < YG, or rnd(5) = 1, or YG > 10 and rnd(10) < 10 (each operand
// draws).
bool Hole(World& w, long yg) {
  // All three draws are made into locals before the test, because || and && would skip the later
  // ones once an earlier test decided, and every random draw after this call would then shift.
  const long a = Rnd(w, 7);
  const long b = Rnd(w, 5);
  const long c = Rnd(w, 10);
  return a < yg || b == 1 || (yg > 10 && c < 10);
}

void Set(AnimationPlan::Path& path, int frame, int slot, double v) { path[frame][slot] = v; }

// The guards pull toward the play (sweeps, fake reverses, stretches).
void PullingGuards(World& w, AnimationPlan& a, const ShortCode& dir) {
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  // A direction other than L or R plans nothing and draws nothing. Slot 8 leads to the left and
  // slot 10 trails him; both stay two yards behind the line through frame 3 and get drawn depths
  // from frame 4.
  if (dir == "L") {
    Set(X, 2, 8, -2); Set(Y, 2, 8, -(5 + Rnd(w, 2)));
    Set(X, 2, 10, -2); Set(Y, 2, 10, -(2 + Rnd(w, 2)));
    Set(X, 3, 8, -2); Set(Y, 3, 8, -(8 + Rnd(w, 3)));
    Set(X, 3, 10, -2); Set(Y, 3, 10, -(4 + Rnd(w, 3)));
    for (int g : {8, 10}) {
      // The depth is drawn into a local first, so that its draws come before the lateral's.
      const double x = Rnd(w, 4) - Rnd(w, 2);
      Set(X, 4, g, x);
      Set(Y, 4, g, g == 8 ? -(9 + Rnd(w, 4)) : -(7 + Rnd(w, 3)));
    }
    for (int g : {8, 10}) {
      const double x = Rnd(w, 7) - Rnd(w, 2);
      Set(X, 5, g, x);
      Set(Y, 5, g, g == 8 ? -(8 + Rnd(w, 4)) : -(5 + Rnd(w, 4)));
    }
    for (int g : {8, 10}) {
      const double x = Rnd(w, 4) + Rnd(w, 4) - Rnd(w, 2);
      Set(X, 6, g, x);
      Set(Y, 6, g, g == 8 ? -(8 + Rnd(w, 4)) : -(5 + Rnd(w, 4)));
    }
  } else if (dir == "R") {
    // To the right slot 10 leads instead. This is no exact mirror of the left side: several
    // laterals are fixed here, so a right play makes 20 draws where a left play makes 24. Evening
    // the two out would change the random sequence of the game.
    Set(X, 2, 8, -2); Set(Y, 2, 8, 4);
    Set(X, 2, 10, -2); Set(Y, 2, 10, 5 + Rnd(w, 3));
    Set(X, 3, 8, -2); Set(Y, 3, 8, 6);
    Set(X, 3, 10, -2); Set(Y, 3, 10, 9);
    {
      Set(X, 4, 8, Rnd(w, 4) - Rnd(w, 2)); Set(Y, 4, 8, 8);
      const double x = Rnd(w, 4) - Rnd(w, 2);
      Set(X, 4, 10, x); Set(Y, 4, 10, 9 + Rnd(w, 4));
    }
    {
      const double x8 = Rnd(w, 7) - Rnd(w, 2);
      Set(X, 5, 8, x8); Set(Y, 5, 8, 6 + Rnd(w, 4));
      const double x10 = Rnd(w, 7) - Rnd(w, 2);
      Set(X, 5, 10, x10); Set(Y, 5, 10, 8 + Rnd(w, 4));
    }
    {
      const double x8 = Rnd(w, 4) - Rnd(w, 4) - Rnd(w, 2);
      Set(X, 6, 8, x8); Set(Y, 6, 8, 5 + Rnd(w, 4));
      const double x10 = Rnd(w, 4) + Rnd(w, 4) - Rnd(w, 2);
      Set(X, 6, 10, x10); Set(Y, 6, 10, 8 + Rnd(w, 4));
    }
  }
}

// The trap: a guard pulls outside and the tackle beside him steps inside.
void Trap(World& w, AnimationPlan& a, const ShortCode& dir) {
  // Without a side there is no trap, and the function leaves before any draw.
  if (dir != "L" && dir != "R") return;
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  const bool left = dir == "L";
  const int guard = left ? 8 : 10;
  const int tackle = left ? 7 : 11;
  const double sg = left ? -1 : 1;   // the guard's side
  const double st = left ? 1 : -1;   // the tackle's step inside from frame 4
  Set(X, 2, guard, -2); Set(Y, 2, guard, sg * (5 + Rnd(w, 2)));
  Set(X, 2, tackle, -2); Set(Y, 2, tackle, sg * 2);
  Set(X, 3, guard, -2); Set(Y, 3, guard, sg * (8 + Rnd(w, 3)));
  Set(X, 3, tackle, -2); Set(Y, 3, tackle, sg * 1);
  struct Row { long a, b; bool twoFours; };
  // The draw limits of the depths in frames 4 to 6. Frame 4 subtracts a draw of 2 from a draw of
  // 4, frame 5 does so from a draw of 7, and frame 6 adds two draws of 4 before subtracting, so
  // its limits in the table are not read.
  const Row rows[3] = {{4, 2, false}, {7, 2, false}, {4, 2, true}};
  for (int f = 4; f <= 6; ++f) {
    const Row& r = rows[f - 4];
    double xg = r.twoFours ? Rnd(w, 4) + Rnd(w, 4) - Rnd(w, 2) : Rnd(w, r.a) - Rnd(w, r.b);
    Set(X, f, guard, xg);
    Set(Y, f, guard, sg * ((f == 4 ? 9 : 8) + Rnd(w, 4)));
    double xt = r.twoFours ? Rnd(w, 4) + Rnd(w, 4) - Rnd(w, 2) : Rnd(w, r.a) - Rnd(w, r.b);
    Set(X, f, tackle, xt);
    // The tackle's lateral is the same in frames 4 to 6. On a left trap he goes from -2 to -1 and
    // then to +1, just across the middle, while the guard passes him on the outside.
    Set(Y, f, tackle, st);
  }
}

// Shifts the five linemen sideways in frames 2 and 3, starting from their laterals in frame 0, so
// the start laterals must be final before this is called.
void OffTackle(World& w, AnimationPlan& a, const ShortCode& dir, long yg) {
  if (dir != "L" && dir != "R") return;
  auto& Y = a.OffensePathY;
  // The sign is opposite to the carrier's aim: a left run has a negative aim from RunAim, while
  // the line's shifts are multiplied by +1.
  const double sign = dir == "L" ? 1 : -1;
  for (int s = 7; s <= 11; ++s) {
    const int player = OffenceAt(w, s);
    // A slot with no valid player counts as a rating of 0, which keeps the index inside the roster
    // and can never win the extra yard below.
    const int r = player >= 1 && player <= kPlayersPerTeam ? w.sides[w.play.OffenseSide].Players[player].BaseRunBlock.Get() : 0;
    // One extra yard for a good run blocker. Both draws are made before the test, so the number of
    // draws does not depend on the rating. With a rating of 8 and a second draw of 2 the bar is 7,
    // and the yard is given if the first draw was 1.
    auto extra = [&]() {
      const long first = Rnd(w, 2);
      const long test = Rnd(w, 5) + 5;
      return first == 1 && r >= test ? 1.0 : 0.0;
    };
    double y2 = Y[0][s] + sign * (Rnd(w, 2) - 1);
    y2 += sign * extra();
    // Frame 3 builds on frame 2, so a yard won there is kept and a second one can be added.
    double y3 = y2 + sign * (Rnd(w, 3) - 1);
    y3 += sign * extra();
    Y[2][s] = y2;
    Y[3][s] = y3;
  }
  // When the hole opens, the tackle on the side of the play may move further in the same direction
  // as the shifts above.
  if (Hole(w, yg)) {
    if (dir == "L") Y[3][7] += Rnd(w, 2);
    else Y[3][11] -= Rnd(w, 2);
  }
}

// Opens the line in frame 2: slots 7 and 8 go left, 10 and 11 go right. The laterals are absolute,
// replacing any earlier value of that frame instead of shifting it. A dive spreads the guards
// wider than a draw play does.
void LineSplit(World& w, AnimationPlan& a, bool dive) {
  auto& Y = a.OffensePathY;
  Y[2][9] = -Rnd(w, 3);
  if (dive && Rnd(w, 2) == 1) Y[2][9] = Rnd(w, 3);
  Y[2][8] = dive ? -3 - Rnd(w, 4) : -2 - Rnd(w, 2);
  Y[2][10] = dive ? 3 + Rnd(w, 4) : 2 + Rnd(w, 2);
  Y[2][7] = -(5 + Rnd(w, 3));
  Y[2][11] = 5 + Rnd(w, 3);
}

// The line drops back as if to protect a passer, then drifts at random in frames 3 to 5, each
// frame starting from the one before.
void DrawBlocking(World& w, AnimationPlan& a, long yg) {
  auto& X = a.OffensePathX;
  for (int s = 7; s <= 11; ++s) {
    X[2][s] = -3;
    if (Rnd(w, 3) == 1) X[2][s] = -3 - Rnd(w, 2);
  }
  // These two loops replace the depths just given to the tackles and guards, so only slot 9 keeps
  // its value from the first loop. That loop's draws still count in the random sequence.
  for (int s : {7, 11}) X[2][s] = -4 - Rnd(w, 2);
  for (int s : {8, 10}) X[2][s] = -3 - Rnd(w, 2);
  for (int s = 7; s <= 11; ++s)
    for (int f = 3; f <= 5; ++f) X[f][s] = X[f - 1][s] + Rnd(w, 2) - Rnd(w, 2);
  if (Hole(w, yg)) LineSplit(w, a, false);
}

// The fake reverse's back: his path behind the line, by the play's direction.
void FakeReverseBack(World& w, AnimationPlan& a) {
  const PlayState& p = w.play;
  const int rb = w.program.Formations.FormationRunningBacks[OffenceTable(w)];
  // The slot is stored in the plan because the releases of the other backs later skip it; the
  // clamp keeps it a valid index.
  a.FakeReverseBackSlot = std::clamp(rb + (p.PlayDirection == "L" ? 2 : 1), 1, 11);
  // The laterals cover frames 2 to 6 and the depths frames 1 to 8, hence the different offsets
  // below. The path crosses from left to right for either direction of play; only the slot
  // changes.
  const double ys[5] = {-7, -4, 0, 5, 11};
  const double xs[8] = {-7, -8, -8, -9, -9, -8, -7, -7};
  for (int f = 2; f <= 6; ++f) a.OffensePathY[f][a.FakeReverseBackSlot] = ys[f - 2];
  for (int f = 1; f <= 8; ++f) a.OffensePathX[f][a.FakeReverseBackSlot] = xs[f - 1];
}

// One blocker's step downfield in frames 3 to 7.
double BlockStep(World& w, long yg) {
  long a = 2;
  long b = 2;
  if (yg > 0) {
    a = 3;
    // A longer gain makes the smaller backward limit more likely. With a gain of 6, draws summing
    // to 5 give a limit of 1, and draws summing to 8 give 2.
    const long t = Rnd(w, 4) + Rnd(w, 7);
    b = t < yg ? 1 : 2;
  }
  // The forward draw is held in a local because C++ does not fix which operand of a subtraction is
  // evaluated first.
  const long up = Rnd(w, a);
  return static_cast<double>(up - Rnd(w, b));
}

double FirstBlockX(World& w) { return Rnd(w, 2) == 1 ? static_cast<double>(Rnd(w, 2) - Rnd(w, 2)) : 0.0; }

// The cuts of the ball carrier: four tries, each a frame or two after the last.
void Cuts(World& w, AnimationPlan& a, int c, double l) {
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  int last = 0;
  double v = 0;
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // Only a cut that was made moves the starting frame on; a later try that fails leaves it where
    // it was.
    const int k = (attempt == 1 ? a.HandoffFrame : last) + static_cast<int>(Rnd(w, 2));
    const long go = Rnd(w, 2);
    // This test comes first in the condition below, so a frame beyond the tables is never used as
    // an index. The carrier must also be at least a yard past the line to cut.
    const bool inPlay = k <= a.AnimationFrameCount && k <= kPathFrames;
    if (!(inPlay && go == 1 && X[k][c] >= 1)) {
      if (attempt == 1) last = 0;
      continue;
    }
    // A run with an aim cuts further out on the same side: an aim of 5 and a uniform draw of 0.5
    // give 9. With an aim of 0 a later try starts from the lateral of the previous cut.
    if (l > 0) v = l + 8 * Uni(w);
    else if (l < 0) v = l - 8 * Uni(w);
    else if (attempt == 1) v = 0;
    {
      // Both draws are made even when the aim is too wide for the middle cut. If it applies, it
      // replaces the value above with a spread around 0: draws of 0.75 and 0.25 give 3 on the
      // first try.
      const long r = Rnd(w, 3);
      const long q = Rnd(w, 4);
      if (r == 1 && std::fabs(l) <= q) {
        const double width = attempt == 1 ? 6 : 7.5;
        const double u1 = Uni(w);
        v = width * u1 - width * Uni(w);
      }
    }
    {
      // A second, separate chance that overrides the first one when both apply.
      const long r = Rnd(w, 3);
      const long q = Rnd(w, 2);
      if (r == 1 && std::fabs(l) <= q) {
        const double depth = attempt == 1 ? 4 : 5;
        const double u1 = Uni(w);
        v = -depth * u1 * Uni(w);
      }
    }
    if (Rnd(w, 3) == 1) {
      const double u1 = Uni(w);
      v = v + 3 * u1 - 3 * Uni(w);
    }
    v = std::clamp(v, -kLateralLimit, kLateralLimit);
    Y[k][c] = v;
    last = k;
  }
}

}  // namespace

// Table 1: the hand-off frame and the base frame count of a run code.
void RunTiming(const std::string& code, int& handoff, int& base) {
  // For every code but the reverses the hand-off frame is the base plus one, so a run of n frames
  // ends exactly on the last frame, base + n + 1. The reverses hand off a frame later than that.
  handoff = 3;
  base = 2;
  if (InSet(code, {"DRAW", "DELAYDRAW"})) handoff = 4, base = 3;
  else if (code == "SCRAMBLE") handoff = 6, base = 5;
  else if (InSet(code, {"PITCH", "QUICK", "SWEEP", "BOOTLEG", "ENDAROUND", "FAKEREVERSE", "STRETCH", "JETSWEEP"})) handoff = 4, base = 3;
  else if (InSet(code, {"REVERSE", "DOUBLEREV"})) handoff = 5, base = 3;
}

// Table 2: the aim L of the run.
double RunAim(const std::string& code, double s, const ShortCode& direction, const ShortCode& hash, RandomSource& draws) {
  const auto draw = [&draws](long n) { return RandomUpTo(draws, n); };
  const auto uniform = [&draws] { return draws.Uniform(); };
  // Any direction but R counts as left. A pitch with a uniform draw of 0.5 aims at -15.625 to the
  // left and at +15.625 to the right.
  const double mirror = direction == "R" ? -1 : 1;
  // From a hash lane the sneak leans one yard toward the middle of the field.
  if (code == "QBSNEAK") return hash == "L" || hash == "L+" ? 1 : hash == "R" || hash == "R+" ? -1 : 0;
  if (code == "SCRAMBLE") {
    double l = draw(5) - draw(5);
    if (draw(3) == 1) l += draw(3) - draw(3);
    return l;
  }
  if (code == "REVERSE") return s <= -1 ? 17.5 : -17.5;
  if (InSet(code, {"ENDAROUND", "STATUE", "JETSWEEP"})) return s <= -1 ? 12.5 : -12.5;
  if (InSet(code, {"PITCH", "BOOTLEG"})) return -25 * (0.55 + 0.15 * uniform()) * mirror;
  if (code == "QUICK") return -25 * (0.2 + 0.1 * uniform()) * mirror;
  if (InSet(code, {"SWEEP", "FAKEREVERSE", "STRETCH"})) return -25 * (0.2 + 0.15 * uniform()) * mirror;
  if (InSet(code, {"FAKERUN", "FAKERUN-KICKER", "FAKERUN-HOLDER"})) {
    double l = 8.75 - draw(2);
    if (draw(2) == 1) l = -l;
    return l;
  }
  if (code == "DIVE") return draw(3) - draw(3);
  if (code == "OFFTACKLE") return -(draw(2) + 4) * mirror;
  if (code == "TRAP") return -(draw(3) + 3) * mirror;
  // Codes without a row, such as DRAW, aim straight ahead and draw nothing.
  return 0;
}

// Table 3: the carrier's approach before and at the hand-off.
void RunApproach(AnimationPlan& a, const std::string& code, int c, RandomSource& draws) {
  const auto draw = [&draws](long n) { return RandomUpTo(draws, n); };
  auto& X = a.OffensePathX;
  const double x0 = X[0][c];
  if (InSet(code, {"DIVE", "TRAP", "OVERTOP", "QBSNEAK"})) X[2][c] = -3;
  else if (code == "OFFTACKLE") X[2][c] = -5;
  else if (InSet(code, {"PITCH", "QUICK"})) {
    // The caller lays out the run first, so for these codes frame 4, their hand-off frame, takes
    // this depth in place of the run's 0.
    X[2][c] = x0 + 1;
    X[3][c] = X[4][c] = x0 + 1.5;
  } else if (code == "SCRAMBLE") {
    const double v = -(draw(2) + 6);
    X[2][c] = X[3][c] = v;
    X[4][c] = v + draw(2) - draw(2);
    X[5][c] = v + draw(2) - draw(2);
  } else if (InSet(code, {"SWEEP", "FAKEREVERSE", "STRETCH"})) {
    X[2][c] = x0 + 0.5;
    X[3][c] = x0 + 1;
  } else {
    X[2][c] = X[3][c] = -6;
  }
}

// Table 4: the carrier's lateral waypoints.
void RunWaypoints(AnimationPlan& a, const std::string& code, int c, double l, double m) {
  auto& Y = a.OffensePathY;
  auto I = [](double v) { return IntDown(v); };
  if (code == "QBSNEAK") return;
  if (code == "SCRAMBLE") {
    // The widening factor is applied after rounding: an aim of 10 with a factor of 1.2 ends at 12.
    Y[5][c] = I(0.7 * l);
    Y[6][c] = m * I(l);
  } else if (code == "PITCH") {
    Y[2][c] = I(0.3 * l);
    Y[3][c] = I(0.7 * l);
    Y[4][c] = m * I(l);
  } else if (InSet(code, {"BOOTLEG", "ENDAROUND", "JETSWEEP"})) {
    // The first step goes against the aim before the run turns. An aim of 12.5 gives -3, 6, 11 and
    // 16.
    Y[2][c] = -I(0.3 * l);
    Y[3][c] = I(0.5 * l);
    Y[4][c] = I(0.9 * l);
    Y[5][c] = m * I(1.3 * l);
  } else if (code == "REVERSE") {
    // An aim of 17.5 gives -14, -7, 0, 12 and 22: far to the wrong side first, then back across
    // the middle.
    Y[2][c] = -I(0.8 * l);
    Y[3][c] = -I(0.4 * l);
    Y[4][c] = I(0.01 * l);
    Y[5][c] = I(0.7 * l);
    Y[6][c] = m * I(1.3 * l);
  } else if (code == "SWEEP") {
    Y[2][c] = I(0.7 * l);
    Y[3][c] = m * I(l);
  } else {
    Y[2][c] = I(0.5 * l);
    Y[3][c] = m * I(l);
  }
}

// The order of the steps matters twice over: later steps read or replace cells set by earlier
// ones, and every step draws from the same random source, so moving one changes the whole plan.
void AnimateRunPlay(World& w) {
  const PlayState& p = w.play;
  AnimationPlan& a = PlanOf(w);
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  const std::string code = p.OffensivePlayCall.Str();
  const long yg = p.YardsGained;
  const int ytg = p.YardsToGoal;
  const int q = QuarterbackSlot(w);

  // 1-2. The carrier's slot and who holds the ball in each frame.
  for (int f = 0; f <= kPathFrames; ++f) a.BallFlightFrame[f] = 0, a.BallHolderByFrame[f] = 0;
  a.BallCarrierSlot = OffenceSlotOf(w, p.BallCarrier);
  if (code == "FAKERUN" || code == "FAKERUN-KICKER") a.BallCarrierSlot = 6;
  if (code == "FAKERUN-HOLDER") a.BallCarrierSlot = 1;
  for (int f = 1; f <= 30; ++f) a.BallHolderByFrame[f] = a.BallCarrierSlot;
  int snapHolder = 6;
  if (p.SpecialFormation == 7 || p.SpecialFormation == 5) snapHolder = 1;
  if (p.SpecialFormation == 6) snapHolder = w.program.Formations.FormationRunningBacks[OffenceTable(w)] + 1;
  // Written after the loop above, so that the man who takes the snap holds the ball in frames 1
  // and 2 before the carrier has it.
  a.BallHolderByFrame[1] = a.BallHolderByFrame[2] = snapHolder;
  // 3. The kneel plans nothing more.
  if (code == "QBKNEEL") return;

  // 4. Timing.
  int base = 2;
  RunTiming(code, a.HandoffFrame, base);
  // About one frame for every five yards, and at least one for no gain or a loss, which also keeps
  // the division below from dividing by zero. A dive for 12 yards gets 2 frames at 6 yards each
  // and 5 frames in all.
  const int n = std::max(1, static_cast<int>(IntDown(static_cast<double>(yg) / 5 + 0.5)));
  a.AnimationFrameCount = base + n + 1;
  a.RunnerYardsPerFrame = static_cast<double>(yg) / n;

  // 5. The crowd cheers.
  {
    const long d = Rnd(w, 4);
    if (yg > d + 4 || yg >= p.YardsToGo) a.CrowdCheerFrames[1] = 4;
  }
  if (yg > Rnd(w, 20) + 25) a.CrowdCheerFrames[2] = a.AnimationFrameCount / 2.0;
  if (yg > Rnd(w, 20) + 40) a.CrowdCheerFrames[3] = a.AnimationFrameCount - 2;
  // Cleared only after the draws above, so the random sequence does not depend on which side has
  // the ball.
  if (p.OffenseSide == 1) a.CrowdCheerFrames = {};

  // 6. The tackle, and a fumble's return frames.
  a.TackleFrame = a.AnimationFrameCount;
  // The tackle frame is already set, so the return lengthens the animation without moving the
  // tackle. A return of 12 yards adds 3 frames.
  if (p.FumbleFlag != "N") a.AnimationFrameCount += 1 + p.FumbleReturnYards / 5;
  a.AnimationFrameCount = std::min(a.AnimationFrameCount, kPathFrames - 1);
  // 7.
  if (a.BallCarrierSlot < 1 || a.BallCarrierSlot > 6) a.BallCarrierSlot = 1;
  const int c = a.BallCarrierSlot;
  const double s = -Y[0][c];

  // 8. The carrier's run.
  for (int k = a.HandoffFrame; k <= a.AnimationFrameCount; ++k)
    X[k][c] = std::min(a.RunnerYardsPerFrame * (k - a.HandoffFrame), static_cast<double>(yg - 1));
  const int last = a.AnimationFrameCount;
  // Set outright because the paced run need not arrive exactly here: a reverse has one frame fewer
  // to run in, and a fumble adds frames.
  X[last][c] = static_cast<double>(yg - 1);
  if (yg >= ytg) {
    // A run that reaches the goal line without a touchdown stops on it; a touchdown is carried at
    // least past the line when the planned end falls short of it.
    if (p.TouchdownFlag != "Y") X[last][c] = ytg;
    else if (X[last][c] < ytg) X[last][c] = ytg + Rnd(w, 5) + 2;
  }
  // 9. The aim.
  double l = RunAim(code, s, p.PlayDirection, p.BallHashSpot, *w.program.Random);
  if (code == "FAKEREVERSE") FakeReverseBack(w, a);
  if (p.PlayCategory == 1 && p.RanOutOfBounds == "Y") l = l < 0 ? l - 1 : l + 1;
  a.RunnerLateralTarget = l;
  // 10-11. The approach and the lateral waypoints.
  RunApproach(a, code, c, *w.program.Random);
  RunWaypoints(a, code, c, l, p.RanOutOfBounds == "Y" ? 1.2 : 1);
  // 12. A scramble's receivers run their routes, and the aim becomes the carrier's start lateral.
  if (code == "SCRAMBLE") {
    for (int r = 1; r <= 5; ++r) PlanReceiverRoute(w, r);
    // Read back from the plan after the routes. The waypoints above used the old aim; the cuts
    // below use this one.
    l = a.RunnerLateralTarget;
  }
  // 13. The blockers' first frames.
  auto blocker = [&](int slot) {
    // Linemen always block, tight ends too, and a back only when he is not the carrier.
    if (slot >= 7) return true;
    const std::string pos = SlotPosition(w, slot, false);
    return pos == "TE" || (pos == "RB" && slot != c);
  };
  for (int b = 1; b <= 11; ++b) {
    if (!blocker(b)) continue;
    X[2][b] = FirstBlockX(w);
    if (code != "SCRAMBLE")
      for (int f = 3; f <= 7; ++f) X[f][b] = X[f - 1][b] + BlockStep(w, yg);
  }
  for (int b = 1; b <= 5; ++b)
    if (SlotPosition(w, b, false) == "TE") X[2][b] = FirstBlockX(w);
  // 14. The line's start laterals.
  const double lineY[5] = {-6, -3, 0, 3, 6};
  for (int b = 7; b <= 11; ++b) {
    Y[0][b] = lineY[b - 7];
    if (Rnd(w, 3) < 3) {
      const long up = Rnd(w, 2);
      Y[0][b] += up - Rnd(w, 2);
    }
  }
  // 15. The blocking scheme.
  if (InSet(code, {"SWEEP", "FAKEREVERSE", "STRETCH"})) PullingGuards(w, a, p.PlayDirection);
  else if (code == "TRAP") Trap(w, a, p.PlayDirection);
  else if (code == "OFFTACKLE") OffTackle(w, a, p.PlayDirection, yg);
  else if (InSet(code, {"DRAW", "DELAYDRAW"})) DrawBlocking(w, a, yg);
  else if (code == "DIVE") {
    if (Hole(w, yg)) LineSplit(w, a, true);
  } else if (code == "SCRAMBLE") {
    // The pocket: tackles deepest, the centre nearest the line, held through frame 5 because a
    // scrambler starts his run in frame 6.
    const double depth[5] = {-7, -5, -3, -5, -7};
    for (int b = 7; b <= 11; ++b) {
      X[2][b] = depth[b - 7] - Uni(w);
      X[3][b] = X[4][b] = X[5][b] = X[2][b];
    }
  }
  // 16. The line's drive.
  int drive = 2;
  // The draw is made for every short gain, even for codes that the next test excludes. With a gain
  // of 3, a draw of 2 gives a drive and a draw of 4 gives none.
  if (yg <= 10) drive = Rnd(w, 5) < yg ? 1 : 0;
  // Rebuilds the depths from frame 3 on out of frame 2, replacing those of the blocking steps; the
  // laterals stay. The excluded codes keep the depths planned for them.
  if (drive > 0 && !InSet(code, {"DRAW", "SCRAMBLE", "DELAYDRAW", "FAKEREVERSE"}))
    for (int b = 7; b <= 11; ++b)
      for (int f = 3; f <= 50; ++f) X[f][b] = X[f - 1][b] + Rnd(w, drive);
  // 17. The quarterback.
  X[1][q] = -4;
  if (c != q) {
    const double x0 = X[0][q];
    if (!InSet(code, {"DIVE", "OVERTOP", "TRAP"})) {
      double x2 = -6;
      if (code == "QUICK") x2 = -2;
      else if (InSet(code, {"PITCH", "BOOTLEG"})) x2 = -4;
      else if (InSet(code, {"OFFTACKLE", "SWEEP", "FAKEREVERSE", "STRETCH"})) x2 = x0 - 1;
      else if (code == "QBSNEAK") x2 = -1;
      X[2][q] = x2;
    }
    // On a pitch or quick run the ball is in the air in frame 3 instead of being handed over at
    // depth.
    if (!InSet(code, {"PITCH", "QUICK"})) X[3][q] = -6;
    else a.BallFlightFrame[3] = 1;
    if (InSet(code, {"PITCH", "SWEEP", "QUICK", "FAKEREVERSE", "STRETCH"})) {
      if (p.PlayDirection == "L") Y[2][q] = -2;
      else if (p.PlayDirection == "R") Y[2][q] = 2;
      if (InSet(code, {"SWEEP", "FAKEREVERSE", "STRETCH"})) {
        X[2][q] = X[2][c];
        Y[2][q] = Y[2][c];
      }
    }
    if (InSet(code, {"DIVE", "TRAP", "OFFTACKLE", "SWEEP", "DRAW", "DELAYDRAW", "FAKEREVERSE", "STRETCH"})) {
      // Puts the quarterback beside the carrier, two yards nearer the middle: a carrier at -5
      // gives -3. This needs the carrier's waypoints to be set already.
      const double cy = Y[2][c];
      Y[2][q] = cy < 0 ? cy + 2 : cy > 0 ? cy - 2 : cy + 1;
    }
  }
  // 18. The releases of the other backs and receivers.
  for (int r = 1; r <= 5; ++r) {
    if (r == c || r == a.FakeReverseBackSlot) continue;
    const std::string pos = SlotPosition(w, r, false);
    const bool back = pos == "TE" || pos == "HB" || pos == "RB";
    if (!back && pos != "WR") continue;
    const double sr = -Y[0][r];
    for (int f = 2; f <= 9; ++f) {
      double step = 1;
      // A wide receiver starts at 4 yards a frame and slows to 3. The limit is drawn anew each
      // frame: with a draw of 1, frame 4 still covers 4 yards and frame 5 covers 3.
      if (!back) step = f > Rnd(w, 2) + 3 ? 3 : 4;
      X[f][r] = X[f - 1][r] + step;
      const long up = Rnd(w, 3);
      // The lateral varies around the same base in each frame, so unlike the depth it does not add
      // up.
      Y[f][r] = sr + up - Rnd(w, 3);
    }
  }
  // 19. The carrier's cuts.
  Cuts(w, a, c, l);
  // 20. The reverse: the quarterback hands to slot 1, who hands to the carrier.
  if (code == "REVERSE") {
    // Done after the releases, which would otherwise overwrite slot 1's path. He meets the
    // quarterback in frame 2 and the carrier in frame 3.
    X[2][1] = X[2][q];
    Y[2][1] = Y[2][q];
    a.BallHolderByFrame[3] = 1;
    X[3][1] = X[3][c];
    Y[3][1] = Y[3][c];
  }
  // 21-23.
  if (p.RanOutOfBounds == "Y") PlanSidelineRun(w);
  if (p.FumbleFlag != "N") a.FumbleFrame = std::max(a.AnimationFrameCount, 2);
  PlanDefenseMoves(w);
}

}  // namespace tf
