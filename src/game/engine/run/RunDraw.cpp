// The run formula's last stage, for a real run: whether it loses, gains nothing, gains or
// breaks away and how far, the situational touches of real football (stopped short of the
// marker, scoring near the goal, long runs held to a runner's record, the rare house call,
// busted plays), the ranges of the special runs, the flags and the developer tallies.

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

namespace {

// Working numbers of one run, passed by reference from stage to stage. y stays fractional until
// Finish turns it into whole yards, so stages may add parts of a yard. SR is zero until
// ScoringRuns fills it, and HeldUpAndRecords reads it after that.
struct DrawState {
  double y = 0;
  double K = 0;   // reach of a breakaway
  double r = 0;   // mean ordinary gain
  double s = 0;   // its spread
  double SR = 0;  // scoring-run rate
};

const StatLine& Real(const World& w, const RunWork& r) { return LineOf(w.sides[w.play.OffenseSide], 1, r.carrier); }

// The season code counts years from 1850, so a code of 126 means 1976.
int CarrierSeason(const World& w, const RunWork& r) { return Real(w, r).SeasonYearCode + 1850; }

// Fixes the chances and the mean gain before anything is drawn. Changes to r.avg, r.M, r.p and
// r.BC are written back into the shared RunWork, so later stages test the adjusted values and not
// the caller's.
void Prepare(World& w, RunWork& r, DrawState& d) {
  PlayState& p = w.play;
  d.K = Int(r.longCap);
  if (GameOn(w)) {
    if (r.avg > 1 && r.avg < 8) {
      if (w.sides[p.DefenseSide].SideCoachType == "C") r.avg -= 0.25;
      if (w.sides[p.OffenseSide].SideCoachType == "C") r.avg += 0.25;
    }
    if (p.Quarter < 1) p.Quarter = 1;
    const int lead = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
    // Only a lead of the offense counts: more than 20 points from the fourth quarter on, or more
    // than 25 from the second on.
    const bool blowout = (lead > 20 && p.Quarter > 3) || (lead > 25 && p.Quarter > 1);
    if (blowout && r.avg > 2 && r.p < 90) {
      // An average of 4.5 drops to 3.5, while 6 drops to 4, because the result may not pass 4. The
      // breakaway reach shrinks at random and ends at 20 or less.
      r.avg = std::min(r.avg - 1, 4.0);
      d.K = std::min(d.K * Uniform(w), 20.0);
    }
  }
  d.K = std::min<double>(d.K, p.YardsToGoal);
  r.M = std::min(r.M, d.K);
  r.p = std::clamp<long>(r.p, 0, 99);
  // Losses take 40 percent of what the gain chance leaves, and no gain takes the remainder, so the
  // three sum to 100. With p at 60, Ls is 16 and N0 is 24.
  r.Ls = CLng(0.4 * (100 - r.p));
  r.N0 = 100 - r.p - r.Ls;
  const bool noBreakaway = IsOneOf(r.call, "OVERTOP", "QBKNEEL", "TAKESAFETY", "QBSNEAK");
  // Ordinary calls keep at least one chance in a hundred of a breakaway. The reach test on the
  // next line has to come after this floor, or the floor would undo it.
  r.BC = noBreakaway ? 0 : std::max(r.BC, 1L);
  if (d.K <= 9) r.BC = 0;
  // The breakaway share is carved out of the gain share, so n equals p minus BC. The floor of 1
  // keeps the division for d.r from hitting zero.
  const double n = std::max(100.0 - r.BC - r.Ls - r.N0, 1.0);
  // Expected breakaway length. The weights follow the bands in BreakawayYards: about 5 percent
  // near K, 5 at half of K, 30 at a quarter of K and 60 around M. Changing a band there without
  // changing its weight here shifts the overall average.
  const double eb = (5 * d.K * 0.9 + 5 * d.K * 0.5 + 30 * d.K * 0.25 + 60 * r.M) / 100;
  // Solves for the ordinary gain that makes all outcomes together average r.avg. With avg 4, BC 3,
  // Ls 16, L -2, n 57 and eb 14.8, it is (400 - 44.4 + 32) / 57, or 6.8 yards.
  d.r = (100 * r.avg - r.BC * eb - r.L * r.Ls) / n;
  d.s = d.r - 1.25;
  if (r.call == "SCRAMBLE") w.scratch.OffensePosition = "QB";
  // A carrier without real rushing attempts gets a short reach of 5 to 15 yards. This comes after
  // d.r is solved, so the mean gain is not worked out again for the smaller reach.
  if (Real(w, r).RushAttempts == 0) {
    if (d.K > 9) d.K = 5 + 10 * Uniform(w);
    if (r.M > 7) r.M = 7 + 5 * Uniform(w);
  }
}

// Draws a loss around r.L, which is negative. With L at -3 the width is 2: one kind falls between
// -3 and -1, another between -5 and -3, and the usual one spreads over -5 to -1 with its peak at
// -3.
double LossYards(World& w, const RunWork& r) {
  const double width = std::fabs(r.L) - 1;
  double y;
  const long kind = Draw(w, 10);
  if (kind == 1) y = r.L + Uniform(w) * width;
  else if (kind == 2) y = r.L - Uniform(w) * width;
  else {
    // The first random number is stored before the second is drawn, because C++ does not fix the
    // order in which the two sides of a subtraction are evaluated. The stored value keeps the
    // random sequence the same on every build.
    const double a = Uniform(w) * width;
    y = r.L + a - Uniform(w) * width;
  }
  // Calls with a larger mean loss get a longer tail: up to three more yards most of the time, a
  // third of a yard less otherwise.
  if (r.L <= -2 - 2 * Uniform(w)) {
    if (Draw(w, 10) == 1) y += 0.33;
    else y -= 3 * Uniform(w);
  }
  // A run drawn as a loss leaves here with at least one yard lost. Later stages may still change
  // it.
  return std::min(y, -1.0);
}

// Draws an ordinary gain around d.r with spread d.s, then bends it by down, distance and what the
// runner has done today. Several blocks draw their random numbers before testing the condition, so
// those numbers are used up whether or not the rule applies.
double GainYards(World& w, const RunWork& r, const DrawState& d) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const StatLine& real = Real(w, r);
  const StatLine& today = LineOf(off, 3, r.carrier);
  const double toGo = p.YardsToGo;
  double y;
  const long kind = Draw(w, 10);
  // This kind gives the long upper tail: with d.r 6.8 and d.s 5.55 it reaches about 23 yards. The
  // other kinds stay within one spread of the mean.
  if (kind == 1) y = d.r + 3 * d.s * Uniform(w);
  else if (kind <= 4) y = d.r - d.s * Uniform(w);
  else if (kind == 5) y = d.r + d.s * Uniform(w);
  else if (kind == 6) y = d.r - d.s * Uniform(w);
  else {
    const double a = d.s * Uniform(w);
    y = d.r + a - d.s * Uniform(w);
  }
  if (Draw(w, 15) == 1) {
    if (Draw(w, 10) == 1) y += 18 * Uniform(w);
    else y -= Uniform(w);
  }
  // Third and fourth down: a run that reaches the marker is often just past it.
  if (p.Down > 2 && y >= toGo && real.RushLong > 9) {
    const long reach = Draw(w, 3);
    if (toGo >= reach + 2 && y <= toGo + 5) {
      // over is the distance past the marker plus the draw. With 5 to go, a gain of 7 and a draw
      // of 2, over is 4, so the run becomes 19 one time in four and otherwise 3, which is the
      // marker less the draw.
      const double over = y - toGo + Draw(w, 3);
      if (Draw(w, 4) == 1) y += 3 * over;
      else y -= over;
    }
  }
  // A keyed runner is met at the marker.
  {
    const long keyed = Draw(w, 10);
    const double u1 = Uniform(w);
    const double u2 = Uniform(w);
    // Applies to shorter gains only: below 10 to 20 yards and no more than 4 to 8 past the marker.
    // Longer runs by a keyed runner are left alone. Testing the carrier against 0 keeps an unset
    // key from matching an unset carrier.
    if (r.carrier != 0 && p.KeyedRunner == r.carrier && y >= toGo && keyed < 8 && y < 10 + 10 * u1 && y < toGo + 4 + 4 * u2) {
      const long three = Draw(w, 3);
      const double j = (toGo > 2 && three + 3 < toGo) ? 4 : 3;
      y = std::max(toGo - Uniform(w) * j, 0.0);
      // With ten or more to go, the stop still leaves 6 to 8 yards.
      if (toGo > 9 && y <= 6) y = 6 + 2 * Uniform(w);
    }
  }
  {
    const long bar = Draw(w, 4);
    // A late-down gain that clears the marker by less than four yards loses three, or stretches by
    // up to twelve one time in five. With 5 to go, a gain of 6 becomes 3.
    if (p.Down > 2 && toGo >= bar + 3 && y >= toGo && y < toGo + 4) {
      if (Draw(w, 5) == 1) y += 12 * Uniform(w);
      else y -= 3;
    }
  }
  {
    const double u = Uniform(w);
    const long coin = Draw(w, 2);
    if (r.call == "SCRAMBLE" && r.avg > 3 + 4 * u && y >= 3 && coin == 1) {
      // A scramble within four yards of the marker is moved to it or one yard past it. The next
      // line then cuts three yards from those still short, so the order of the two matters.
      if (y < toGo && toGo <= y + 4) y = toGo + Draw(w, 2) - 1;
      if (y < toGo) y = std::max(y - 3, 1.0);
    }
  }
  {
    const double t = Uniform(w);
    const long g1 = Draw(w, 2);
    const long g2 = Draw(w, 2);
    const long g3 = Draw(w, 2);
    // Long gains are checked against today's line. A runner already well past 100 yards, or with a
    // long run today, may have the gain replaced by one of under 10 yards.
    if ((g1 == 1 && y > 10) || (y > 20 + 20 * t && g2 == 1) || (g3 == 1 && y > 30 && today.RushLong > 30)) {
      const double t2 = Uniform(w);
      const long a = Draw(w, 100);
      const long b = Draw(w, 50);
      if (a + 100 < today.RushYards || (p.Quarter < 3 && b + 100 < today.RushYards) || today.RushLong > 20 + 30 * t2)
        y = 10 * Uniform(w);
    }
  }
  if (r.avg < 1) y = std::min(y, 5.0);
  // An ordinary gain is at least one yard, which also lifts the zero that the keyed-runner block
  // can produce.
  return std::max(y, 1.0);
}

// Draws a breakaway in four bands of a roll from 1 to 100: the full reach K up to 5, a random part
// of K up to 10, a smaller part up to 39, and a spread around r.M for the rest.
double BreakawayYards(World& w, const RunWork& r, const DrawState& d) {
  const PlayState& p = w.play;
  const double K = d.K;
  double y;
  const long b = Draw(w, 100);
  if (b <= 5) {
    y = K;
    if (Draw(w, 3) == 1 && K >= 21) {
      const double a = 20 * Uniform(w);
      y = y + a - 20 * Uniform(w);
    }
    const long coin = Draw(w, 2);
    const long reach = Draw(w, 30);
    if (y > 30 && coin == 1 && p.YardsToGoal >= reach + 50) {
      const double a = 25 * Uniform(w);
      y = K - a + 25 * Uniform(w);
    }
  } else if (b <= 10) {
    y = K * Uniform(w);
    if (Draw(w, 3) == 1 && y >= 15) {
      if (Draw(w, 3) == 1) y += 15 * Uniform(w);
      else y -= 7.5 * Uniform(w);
    }
  } else if (b <= 39) {
    const double a = Uniform(w);
    // The product of two random fractions averages a quarter, which matches the 0.25 weight in
    // Prepare and favors short results.
    y = K * a * Uniform(w);
  } else {
    const long kind = Draw(w, 20);
    if (kind == 1) y = r.M + 20 * Uniform(w);
    else if (kind <= 6) y = r.M - 4 * Uniform(w);
    else {
      const double a = 5 * Uniform(w);
      y = r.M - a + 5 * Uniform(w);
    }
    if (Draw(w, 5) == 1 && y >= 15) {
      if (Draw(w, 3) == 1) y += 20 * Uniform(w);
      else y -= 10 * Uniform(w);
    }
    y = std::max(y, 3.0);
    if (r.avg < 1) y = std::min(y, 5.0);
  }
  const double u = Uniform(w);
  const long coin = Draw(w, 2);
  const ShortCode pos = w.scratch.OffensePosition;
  // Wide receivers and tight ends with a low apgFull sometimes gain up to ten more yards once past
  // the marker.
  if ((pos == "WR" || pos == "TE") && r.apgFull <= 3 * u && coin == 1 && y > p.YardsToGo) y += 10 * Uniform(w);
  return y;
}

// Situational touches after the basic draw.
void MarkerTouches(World& w, const RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const StatLine& real = Real(w, r);
  const double toGo = p.YardsToGo;
  const double goal = p.YardsToGoal;
  double& y = d.y;
  {
    const long g1 = Draw(w, 5);
    const long g2 = Draw(w, 3);
    const long g3 = Draw(w, 3);
    const long g4 = Draw(w, 2);
    const bool longYardage = (p.Down == 1 && toGo >= g1 + 10) || (p.Down == 2 && toGo >= g2 + 10) ||
                             (p.Down == 3 && toGo >= g3 + 4) || (p.Down == 4 && toGo >= g4 + 3);
    if (longYardage && y >= 4 && r.call != "SCRAMBLE") {
      if (y >= toGo - Draw(w, 3)) {
        const long a = Draw(w, 10);
        const long b = Draw(w, 50);
        const long c = Draw(w, 10);
        // The run ends two or three yards short of the marker, though never under one yard: with
        // 12 to go it becomes 10 or 9. The attempts test catches runners with few real carries on
        // any down.
        if ((p.Down > 2 && a < 6) || (real.RushAttempts < b && c < 10)) y = std::max(toGo - Draw(w, 2) - 1, 1.0);
      }
    }
  }
  if (w.sides[p.OffenseSide].SideCoachType != "H") {
    const double u = Uniform(w);
    const long bar = Draw(w, 10);
    const long coin = Draw(w, 2);
    // A late-down run that falls just short, by 1 to 3.5 yards, is carried up to two yards past
    // the marker. The goal-line test keeps this away from plays close to scoring.
    if (goal >= bar + 5 && p.Down > 2 && y >= 1 && y < toGo && toGo <= y + 1 + 2.5 * u && coin == 1)
      y = toGo + 2 * Uniform(w);
  }
  {
    const double u1 = Uniform(w);
    const double u2 = Uniform(w);
    const long coin = Draw(w, 3);
    // A run already beyond 10 to 20 yards that would stop within seven yards of the goal goes in.
    if (y > 10 + 10 * u1 && y < goal && goal <= y + 7 * u2 && coin == 1) y = goal;
  }
  {
    const double u = Uniform(w);
    if (y >= 10 && y < 15 + 5 * u) {
      if (Draw(w, 12) == 1) y = 10 - 2 * Uniform(w);
      else y += Uniform(w);
    }
  }
  {
    const double u = Uniform(w);
    const long bar = Draw(w, 10);
    if (y < 25 && y > 15 + 9 * u && real.RushLong >= bar + 19) {
      if (Draw(w, 4) == 1) y = 24 + 4 * Uniform(w);
      else y -= Uniform(w);
    }
  }
  // This floor holds only up to PlayRanges, where bad snaps, punt fumbles and a taken safety set
  // deeper losses.
  y = std::max(y, -12.0);
}

// Throws away the earlier draw and makes its own: one yard when the roll beats Ls, otherwise
// nothing or a loss of one. The rules after that overwrite each other, so the last one that
// applies wins.
void OvertopAndSneak(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const StatLine& real = Real(w, r);
  // The added attempt avoids a division by zero and damps tiny samples: one carry for 10 yards
  // counts as 5 per carry.
  const double q = real.RushYards / (real.RushAttempts + 1.0);
  double& y = d.y;
  const long a = Draw(w, 100);
  if (r.Ls < a) {
    y = 1;
    const double u = Uniform(w);
    const long b = Draw(w, 20);
    const long c = Draw(w, 3);
    if (b == 1 || (q > 3 + 3 * u && c == 1)) y = 1 + 3 * Uniform(w);
    const double u2 = Uniform(w);
    const long e = Draw(w, 10);
    if (r.call == "QBSNEAK" && e == 1 && q > 3 + 3 * u2) {
      y += 5 * Uniform(w);
      const double u3 = Uniform(w);
      const long f = Draw(w, 10);
      if (f == 1 && q > 4 + 3 * u3) y += 20 * Uniform(w);
    }
  } else {
    y = 0;
    if (Draw(w, 10) == 1) y = -1;
  }
  const int quarterback = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6);
  if (Draw(w, 2) == 1 && r.carrier != 0 && r.carrier == quarterback) y = 1;
  if (p.LinePlay == "INSIDE") {
    if (Draw(w, 3) == 1) y = 0;
  } else {
    const long coin = Draw(w, 2);
    if (IsOneOf(p.LinePlay, "LEFT", "RIGHT", "OUTSIDE") && coin == 1) y = 1;
  }
  if (Draw(w, 3) == 1 && r.carrier != 0 && p.KeyedRunner == r.carrier) y = 0;
  if (Draw(w, 2) == 1 && (w.game.DefensiveCall == "PASS" || w.game.DefensiveCall == "PREVENT")) y = 1;
}

// Replaces the drawn yards with a loss of 9 to 11. A quick punt run by the quarterback has its
// own, milder ranges based on his yards per carry. The three rare rolls at the end apply to both
// cases.
void FumbledPuntRun(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const StatLine& real = Real(w, r);
  double& y = d.y;
  y = -Draw(w, 3) - 8;
  const int quarterback = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6);
  if (r.carrier != 0 && r.carrier == quarterback && w.kick.PuntKindCalled == "PUNTQUICK") {
    y = -Draw(w, 8);
    const double q = real.RushYards / (real.RushAttempts + 0.1);
    // The runner's own rate replaces the formula's average here, and HeldUpAndRecords and
    // HouseCall read it afterwards.
    r.avg = q;
    {
      const double u = Uniform(w);
      const long coin = Draw(w, 2);
      if (q > 4 * u && coin == 1) y = -Draw(w, 3);
    }
    const double u = Uniform(w);
    const long three = Draw(w, 3);
    const long two = Draw(w, 2);
    if (three == 1 || (q > 3 * u && two == 1)) {
      y = Draw(w, 10) - Draw(w, 3);
      const double u2 = Uniform(w);
      const long five = Draw(w, 5);
      if (five == 1 && q > 4 + 3 * u2) y = Draw(w, 20);
    }
  }
  if (Draw(w, 3) == 1) y += Draw(w, 10);
  if (Draw(w, 50) == 1) y = Draw(w, 30);
  if (Draw(w, 10000) == 1) y = Draw(w, 100);
}

// Gives each call its range. Ordinary runs mainly get a floor on the loss, while snaps, kneels and
// punt fumbles ignore the earlier draw and set y afresh.
void PlayRanges(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const LongCode& c = r.call;
  const double goal = p.YardsToGoal;
  double& y = d.y;
  if (IsOneOf(c, "FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER")) {
    if (y >= goal) y = goal - Draw(w, 10);
  } else if (c == "SCRAMBLE") {
    y = std::max(y, 1.0);
  } else if (c == "DIVE") {
    y = std::max(y, -1.0);
  } else if (c == "TRAP") {
    y = std::max(y, -2.0);
  } else if (c == "OFFTACKLE") {
    const long r10 = Draw(w, 10);
    // The floor holds nine times in ten, so an off-tackle run can now and then lose more.
    if (y < -2 && r10 < 10) y = -2;
  } else if (IsOneOf(c, "DRAW", "SWEEP", "STRETCH", "FAKEREVERSE")) {
    const long r10 = Draw(w, 10);
    if (y < -4 && r10 < 10) y = -4;
    y = std::max(y, -5.0);
  } else if (IsOneOf(c, "PITCH", "DELAYDRAW", "QUICK")) {
    const long r5 = Draw(w, 5);
    if (y < -4 && r5 < 5) y = -4;
    y = std::max(y, -8.0);
  } else if (c == "STATUE") {
    const long r5 = Draw(w, 5);
    if (y < -4 && r5 < 5) y = -4;
    y = std::max(y, -11.0);
  } else if (c == "BADSNAP") {
    y = -2 * Uniform(w);
    if (p.ShotgunFlag == "Y") {
      y = -3 - 3 * Uniform(w);
      if (Draw(w, 5) == 1) y = -Draw(w, 4) - 6;
      if (Draw(w, 20) == 1) y = -Draw(w, 10) - 10;
    }
    if (p.PistolFlag == 1) {
      y = -2 - 2 * Uniform(w);
      if (Draw(w, 5) == 1) y = -Draw(w, 3) - 4;
      if (Draw(w, 20) == 1) y = -Draw(w, 7) - 7;
    }
  } else if (c == "TAKESAFETY") {
    y = goal - 101;
  } else if (c == "QBKNEEL") {
    y = 0;
    if (Draw(w, 5) < 5) y = -1;
  } else if (c == "FUMBLEPUNT") {
    y = -Draw(w, 7) - 8;
    if (Draw(w, 5) == 1 && goal < 71) y = -Draw(w, 15) - 15;
    // Tested last so that a quick punt replaces both deeper losses above with one of 4 to 10
    // yards.
    if (w.kick.PuntKindCalled == "PUNTQUICK") y = -Draw(w, 7) - 3;
  } else if (c == "FUMBLEPUNT-RUN") {
    FumbledPuntRun(w, r, d);
  } else if (c == "BADSNAP-HOLDERRUN" || c == "BADSNAP-KICKERRUN") {
    const long a = Draw(w, 5);
    // Gives -7 to 1 yards, centered on -3, before the rarer rolls below.
    y = a - Draw(w, 5) - 3;
    if (Draw(w, 10) == 1) {
      const long b = Draw(w, 7);
      y = b - Draw(w, 7);
    }
    if (c == "BADSNAP-HOLDERRUN") {
      if (Draw(w, 20) == 1) y = Draw(w, 30);
      const Side& off = w.sides[p.OffenseSide];
      if (IsOneOf(OffPositionOf(off, off.Holder), "QB", "RB", "WR")) {
        if (Draw(w, 10) == 1) {
          const long b = Draw(w, 20);
          y = b - Draw(w, 7);
        }
        if (Draw(w, 1000) == 1) y = Draw(w, 100);
      }
    } else if (Draw(w, 20) == 1) {
      y = Draw(w, 20);
    }
  } else if (c == "OVERTOP" || c == "QBSNEAK") {
    OvertopAndSneak(w, r, d);
  }
}

// Follows PlayRanges on purpose of order: a stuffed dive at -1 can go down to -4, past the floor
// set there, and would be pulled back if the two were swapped.
void LateTouches(World& w, RunWork& r, DrawState& d) {
  const LongCode& c = r.call;
  double& y = d.y;
  {
    const long stuff = Draw(w, 20);
    if (y <= -1 && stuff == 1 && IsOneOf(c, "DIVE", "TRAP", "OFFTACKLE")) y -= 3 * Uniform(w);
  }
  {
    const long draw = Draw(w, 10);
    if (c == "DRAW" && draw == 1) {
      if (y >= 3 && y <= 5) y += 5 * Uniform(w);
      else if (y >= 8) y -= 2 * Uniform(w);
    }
  }
  {
    const long e = Draw(w, 20);
    const long f = Draw(w, 4);
    if (y > e + 40 && f == 1) y += Draw(w, 20);
  }
}

// Works out the scoring rate from the runner's record, the two lines and the season's replay so
// far, then uses it to push runs over the goal line or hold them short of it.
void ScoringRuns(World& w, RunWork& r, DrawState& d) {
  PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const StatLine& real = Real(w, r);
  const StatLine& replay = LineOf(off, 2, r.carrier);
  const double goal = p.YardsToGoal;
  double& y = d.y;
  double& sr = d.SR;
  // Touchdowns per hundred carries, slightly reduced: 8 in 199 attempts gives 3.8. The added
  // attempt covers a runner with none.
  sr = real.RushTouchdowns / (real.RushAttempts + 1.0) * 100 * 0.95;
  if (p.RunDefenseTotal < 0) p.RunDefenseTotal = 0;
  // A defense total of 39 leaves the rate as it is. Lower totals raise it, and the clamp above
  // keeps the divisor at 1 or more.
  sr = sr * 40 / (p.RunDefenseTotal + 1);
  const bool draftLeague = loading::TeamKind(off) == "D";
  if (draftLeague) sr = sr * p.RunBlockTotal / 38;
  const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
  if (level == 1) sr *= 0.8;
  else if (level == 2) sr *= 0.6;
  else if (level == 3) sr *= 0.4;
  if (CarrierSeason(w, r) <= 1982) {
    sr *= 1.3;
    if (goal <= 30) sr *= 1.3;
  }
  if (!draftLeague && off.SideTeamHeader.SeasonYear == def.SideTeamHeader.SeasonYear && real.RushAttempts > 25 &&
      replay.RushAttempts > 25 && real.RushTouchdowns > 1 && replay.RushTouchdowns > 1) {
    const double r1 = static_cast<double>(real.RushTouchdowns) / real.RushAttempts;
    const double r2 = static_cast<double>(replay.RushTouchdowns) / replay.RushAttempts;
    w.scratch.RealReplayRates[1] = r1;
    w.scratch.RealReplayRates[2] = r2;
    if (r1 > 0) {
      // Steers the replay rate back toward the real one. With 0.05 real and 0.06 replayed, q is
      // 1.2, so the rate is cut to 0.7 about two times in three and to 0.9 otherwise. A replay
      // that lags behind is raised in the same way.
      const double q = r2 / r1;
      if (q > 1 + 0.3 * Uniform(w)) sr *= 0.7;
      else if (q > 1.01) sr *= 0.9;
      else if (q < 1 - 0.3 * Uniform(w)) sr *= 1.3;
      else if (q < 0.99) sr *= 1.1;
    }
  }
  double reach = 0;
  // Distance from which a run may be pulled in. A rate of 3.8 gives 4.56 plus 2 to 4 yards, and
  // the cap is 20.
  if (sr >= Draw(w, 2)) reach = std::min(1.2 * sr + Draw(w, SaturateTrunc<long>(Int(sr))) + 1, 20.0);
  if (GameOn(w)) {
    const long a = Draw(w, 10);
    const long b = Draw(w, 20);
    if (reach > 0 && a < 5 && b + 10 < real.RushAttempts && goal <= reach) {
      if (r.p > 20 && y < goal && y + reach >= goal) {
        if (sr >= 4 * Uniform(w)) y = goal;
      }
    }
    // A run that reached the goal is often held one or two yards out. A rate of 1.5 is held about
    // half the time, a rate above 3 not at all, and a p of 95 or more skips the test.
    if (r.p < 95 && y >= goal) {
      if (sr == 0) y = goal - Draw(w, 2);
      if (3 * Uniform(w) >= sr) y = goal - Draw(w, 2);
    }
  }
  // Coverage changes the rate only after the goal-line decisions, so here it affects the two-yard
  // cut in HeldUpAndRecords and the rate recorded for the play.
  if (goal > 19) {
    const double c = p.CoverShareLeft;
    if (p.CoverageDepth == "LOOSE" || p.CoverageDepth == "DEEP") sr *= 1 - 0.3 * c;
    else if (p.CoverageDepth == "TIGHT" || p.CoverageDepth == "SHORT") sr *= 1 + 0.3 * c;
    else if (p.CoverageDepth == "CUSTOM") sr *= 1 - 0.06 * c * p.CoverageTightnessShift;
  }
}

void HeldUpAndRecords(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const StatLine& real = Real(w, r);
  const double toGo = p.YardsToGo;
  const double goal = p.YardsToGoal;
  double& y = d.y;
  // The marker test keeps the two-yard cut from costing a first down: with 10 to go, a gain of 13
  // becomes 11, while a gain of 12 is left alone.
  if (GameOn(w) && r.p < 90 && r.avg > 3 && goal > 20 && y > 2 && (y < toGo || y - 2 > toGo)) {
    const double u = Uniform(w);
    const long coin = Draw(w, 2);
    if (d.SR > 8 * u && coin == 1) y -= 2;
    if (Draw(w, 2) == 1 && CarrierSeason(w, r) < 1976) y -= 1;
  }
  {
    const long bar = Draw(w, 10);
    const long keep = Draw(w, 10);
    // Holds a runner with ten or more carries to his record nine times in ten: with a long of 14,
    // a longer run becomes 9 to 19. Longs of 30 or more are not held.
    if (real.RushAttempts > 9 && real.RushLong < bar + 20 && y > real.RushLong && y > 10 && keep <= 9) {
      const double a = 5 * Uniform(w);
      y = real.RushLong + a - 5 * Uniform(w);
    }
  }
  {
    const long a = Draw(w, 2);
    const long b = Draw(w, 10);
    const long c2 = Draw(w, 10);
    // From ten yards or closer, seasons up to 1927 always pass the year test, those up to 1936
    // pass it less and less often, and later ones never.
    if (a == 1 && b >= goal && c2 + 1926 >= off.SideTeamHeader.SeasonYear) y = goal;
  }
  {
    const double u = Uniform(w);
    const long dd = Draw(w, 10);
    const long e = Draw(w, 15);
    const long coin = Draw(w, 5);
    if (real.RushTouchdowns >= dd && y > 3 + 3 * u && goal < e + 5 && coin == 1) y = goal;
  }
}

// Builds a weight hr and compares it with a roll of 15000, so a weight of 8 means about 8 chances
// in 15000. Additions come first, then multipliers, and the zeroing rules follow so that no
// multiplier can bring a barred run back.
void HouseCall(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const StatLine& real = Real(w, r);
  double& y = d.y;
  long hr = 1;
  if (r.avg > 3 + 5 * Uniform(w)) hr += 1;
  if (real.RushAttempts >= Draw(w, 100)) hr += 1;
  bool longOnRecord = false;
  // The loop does not stop at the first hit, so five random numbers are used each time. A single
  // long on record is enough for the bonus.
  for (long longest : {static_cast<long>(real.RushLong), static_cast<long>(real.ReceivingLong),
                       static_cast<long>(real.InterceptionLong), static_cast<long>(real.KickReturnLong),
                       static_cast<long>(real.PuntReturnLong)})
    if (longest > Draw(w, 50)) longOnRecord = true;
  if (longOnRecord) hr += 2;
  if (w.game.DefensiveCall == "GOALLINE") hr *= 3;
  if (p.CoverageDepth == "SHORT" || p.CoverageDepth == "TIGHT") hr = CLng(hr * (1 + 0.5 * p.CoverShareLeft));
  if (p.RunSupportOn == 1) hr = CLng(hr * 1.6);
  if (p.SafetyBlitz == "Y") hr *= 2;
  if (p.CornerBlitz == "Y") hr *= 2;
  if (p.BlitzerCount >= Draw(w, 5)) hr *= 2;
  if (w.game.WeatherFactor < -0.2 * Uniform(w)) hr *= 2;
  const int quarterback = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6);
  if (real.KickReturns + real.PuntReturns + real.Receptions + real.RushAttempts <= 1) hr = 0;
  if (r.avg < 0.5) hr = 0;
  if (r.p < Draw(w, 20) + 5) hr = 0;
  if (r.carrier != 0 && r.carrier == quarterback && real.RushLong < 30) hr = 0;
  if (IsOneOf(r.call, "QBKNEEL", "OVERTOP", "QBSNEAK", "SCRAMBLE-PITCH")) hr = 0;
  {
    const long a = Draw(w, 10);
    const long b = Draw(w, 40);
    if (a < 9 && b + 60 < p.YardsToGoal) hr = 0;
  }
  if (w.scratch.OffensePosition != "RB") hr = CLng(hr * 0.5);
  if (hr >= Draw(w, 15000)) {
    y = 100;
    if (Draw(w, 2) == 1) y = Draw(w, 80) + 20;
    // The cap turns the 100 into exactly the distance to the goal, and a shorter draw may still
    // stop on the way.
    y = std::min<double>(y, p.YardsToGoal);
  }
}

// Two rare rolls replace the play altogether. The second can overwrite the first. They change
// p.BallCarrier but not r.carrier, so the later stages still read the original runner's line.
void BustedPlays(World& w, RunWork& r, DrawState& d) {
  PlayState& p = w.play;
  if (!GameOn(w) || r.call == "QBKNEEL") return;
  double& y = d.y;
  p.BustedPlayOdds = 300;
  const int quarterback = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6);
  const int age = PlayerOf(w.sides[p.OffenseSide], quarterback).Age;
  // An age outside 2 to 50 is treated as unknown and keeps the odds of 1 in 300. Quarterbacks in
  // their early twenties or younger get 1 in 200, and those past a drawn limit of 28 to 34 get 1
  // in 500.
  if (age >= 2 && age <= 50) {
    const long young = Draw(w, 7) + 27;
    if (age < young) {
      if (Draw(w, 5) + 20 >= age) p.BustedPlayOdds = 200;
    } else {
      p.BustedPlayOdds = 500;
    }
  }
  if (Draw(w, p.BustedPlayOdds) == 1) {
    p.OffensivePlayCall = "BUSTED";
    p.BallCarrier = quarterback;
    y = 3 - Draw(w, 7);
    if (Draw(w, 100) == 1) y = Draw(w, 50);
  }
  if (Draw(w, 5000) == 1) {
    p.OffensivePlayCall = "BUSTEDL";
    p.CalledPlayCode = "BUSTEDL";
    // Picks formation slot 7 to 11, which leaves out slot 6, the quarterback.
    w.scratch.ScratchIndex = static_cast<int>(Draw(w, 5)) + 6;
    p.BallCarrier = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, w.scratch.ScratchIndex);
    y = 3 - Draw(w, 7);
    if (Draw(w, 100) == 1) y = Draw(w, 50);
  }
}

// Last word on y before rounding. It repeats the limits of kneels, sneaks and dives over the top,
// because the stages after PlayRanges may have moved them.
void LastRules(World& w, RunWork& r, DrawState& d) {
  const PlayState& p = w.play;
  const StatLine& real = Real(w, r);
  const double goal = p.YardsToGoal;
  double& y = d.y;
  if (r.call == "QBKNEEL" && y > 0) y = -1;
  if (r.call == "OVERTOP" && y > 2) y = 2;
  const long e = Draw(w, 5);
  if (r.call == "QBSNEAK" && y > e) y = Draw(w, 3);
  if (r.call == "SCRAMBLE-PITCH") {
    const long a = Draw(w, 5);
    y = a - Draw(w, 5);
    if (Draw(w, 100) < real.RushAttempts) {
      if (Draw(w, 10) == 1) y = Draw(w, 20);
      if (Draw(w, 100) == 1) y = real.RushLong;
    }
  }
  // Nine times in ten, a loss that would reach the runner's own end zone stops a yard short: with
  // 95 to the goal, -8 becomes -4. The next line restores the calls that must end there, so it has
  // to follow.
  if (Draw(w, 10) <= 9 && goal - y >= 100) y = goal - 99;
  if (r.call == "TAKESAFETY" || r.call == "WRONGWAY") y = goal - 100;
  const long t = Draw(w, 10);
  if (y > t + 10 && goal - Int(y + 0.5) == 1) y = goal - Draw(w, 4);
  if (r.p < 2 && y > 0) y = 0;
  if (y > 99) y = 99;
}

// The result as whole yards, and the touchdown and safety flags.
long Finish(World& w, RunWork& r, DrawState& d) {
  PlayState& p = w.play;
  const long goal = p.YardsToGoal;
  // Rounds at random so that the average survives: 4.3 becomes 5 three times in ten and 4
  // otherwise.
  long yards = CInt(Int(d.y + Uniform(w)));
  const bool noTouchdown = p.NoTouchdownFlag != 0;
  p.TouchdownFlag = "N";
  if (yards >= goal) {
    yards = goal;
    if (!noTouchdown) {
      p.TouchdownFlag = "Y";
      {
        const long a = Draw(w, 10);
        const long b = Draw(w, 3);
        // At this point yards equals the distance to the goal, so these three rolls deny a score
        // mainly from close range. The yards stay at the goal distance even when the flag goes
        // back to N.
        if (a == 1 && b >= yards) p.TouchdownFlag = "N";
      }
      {
        const long a = Draw(w, 100);
        const long b = Draw(w, 10);
        if (a == 1 && yards < b) p.TouchdownFlag = "N";
      }
      {
        const long a = Draw(w, 500);
        const long b = Draw(w, 100);
        if (a == 1 && yards < b) p.TouchdownFlag = "N";
      }
    }
  }
  // Against this style, any run from ten yards or closer scores, whatever was drawn, except for
  // the listed calls and plays barred from scoring.
  if (p.DefensiveStyle == "CONSERVATIVE" && goal < 11 && !noTouchdown &&
      !IsOneOf(r.call, "OVERTOP", "WRONGWAY", "QBKNEEL")) {
    p.TouchdownFlag = "Y";
    yards = goal;
  }
  if (yards < goal) p.TouchdownFlag = "N";
  if (goal - yards > 99) {
    // Clips the loss at the goal line: with 95 to go, the result is -5.
    yards = goal - 100;
    p.SafetyFlag = "Y";
  }
  p.PlayYards = yards;
  p.BreakawayTouchdown = 0;
  const double u = Uniform(w);
  // Uses the unrounded y and not the clipped yards, so a draw of 40 from five yards out still
  // counts as long. Two separate rolls each get a chance to set the flag.
  if (p.TouchdownFlag == "Y" && d.y > 10 + 20 * u) {
    {
      const double v = Uniform(w);
      const long a = Draw(w, 10);
      if (d.y > 99 * v && a < 8) p.BreakawayTouchdown = 1;
    }
    {
      const double v = Uniform(w);
      const long a = Draw(w, 10);
      if (d.y > 20 + 79 * v && a < 8) p.BreakawayTouchdown = 1;
    }
  }
  return yards;
}

// Developer tallies of the run formula.
void Tallies(World& w, long yards) {
  PlayState& p = w.play;
  p.RunTallyDefenseTotal += CLng(p.RunDefenseTotal);
  p.RunTallyBlockTotal += p.RunBlockTotal;
  ++p.RunTallyCount;
  // Downs one and two use slots 1 and 2, third down uses 3 to 5 by distance (up to 2, up to 7,
  // more), and fourth down uses 6.
  int situation = p.Down == 1 ? 1 : (p.Down == 2 ? 2 : 6);
  if (p.Down == 3) situation = p.YardsToGo <= 2 ? 3 : (p.YardsToGo <= 7 ? 4 : 5);
  if (p.Down >= 1 && p.Down <= 4) {
    ++p.RunTallyCountBySituation[situation];
    p.RunTallyYardsBySituation[situation] += yards;
  }
  // The groups overlap: a run from inside the ten counts in both slots, and a touchdown under 10
  // yards also counts among those under 20.
  if (p.YardsToGoal < 10) {
    ++p.RunTallyCountNearGoal[1];
    p.RunTallyYardsNearGoal[1] += yards;
  }
  if (p.YardsToGoal < 20) {
    ++p.RunTallyCountNearGoal[2];
    p.RunTallyYardsNearGoal[2] += yards;
  }
  if (p.TouchdownFlag == "Y") {
    if (yards > 19) ++p.RunTouchdownTally[3];
    if (yards < 20) ++p.RunTouchdownTally[2];
    if (yards < 10) ++p.RunTouchdownTally[1];
  }
  const int index = p.CurrentFormationIndex;
  // Formation figures take only plain situations: basic defense, nobody keyed, no double coverage
  // in the first slot, no blitz and more than 20 yards to the goal.
  if (p.YardsToGoal > 20 && index >= 1 && index < 13 && w.game.DefensiveCall == "BASIC" && p.KeyedRunner == 0 &&
      p.DoubleCoveredReceivers[1] == 0 && p.BlitzerCount == 0) {
    ++p.RunTallyCountByFormation[index];
    p.RunTallyYardsByFormation[index] += yards;
    ++p.RunTallyPlainCount;
    p.RunTallyPlainYards += yards;
  }
}

}  // namespace

// Picks the outcome with one roll and then sends y through the stages in a fixed order. Each stage
// may overwrite the one before, so moving a call changes which rule wins.
long DrawRunYardage(World& w, RunWork& r) {
  DrawState d;
  Prepare(w, r, d);
  const long a = Draw(w, 100);
  // With BC 3, p 60 and N0 24, a roll of 1 to 3 breaks away, 4 to 60 gains, 61 to 84 gains nothing
  // and 85 to 100 loses.
  if (r.BC < a) {
    if (r.p + r.N0 < a) d.y = LossYards(w, r);
    else if (r.p < a) d.y = 0;
    else d.y = GainYards(w, r, d);
  } else {
    d.y = BreakawayYards(w, r, d);
  }
  MarkerTouches(w, r, d);
  PlayRanges(w, r, d);
  LateTouches(w, r, d);
  ScoringRuns(w, r, d);
  HeldUpAndRecords(w, r, d);
  HouseCall(w, r, d);
  BustedPlays(w, r, d);
  LastRules(w, r, d);
  const long yards = Finish(w, r, d);
  PlayState& p = w.play;
  p.RunScoringRate = d.SR;
  p.RunLossChance = static_cast<int>(r.Ls);
  p.RunNoGainChance = static_cast<int>(r.N0);
  p.RunBreakawayChance = static_cast<int>(r.BC);
  p.RunMidGain = r.M;
  // Has to follow Finish, which sets the touchdown flag that the tallies read.
  Tallies(w, yards);
  return yards;
}

}  // namespace tf
