// The yards a sacked quarterback loses, and how far an interception is brought back.

#include <algorithm>

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf {

using pass::R;
using pass::U;

// Turns the state of a pass play and a series of random draws into two yardages: the loss on a
// sack and the length of an interception return. The sack loss starts from the play call, is
// capped at -1 and is then fitted to the field, which may flag a safety. The return carries an
// average A and a touchdown percentage c through many adjustments before one draw picks the
// outcome. Many draws are taken ahead of the test that uses them, so moving or skipping one
// changes what later steps receive.
int ComputeSackYardage(World& w) {
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  long loss;
  if (call == "SHORT") {
    // Drawn in its own statement because C++ leaves open which operand of a subtraction is
    // evaluated first. Draws of 3 and 4 give a loss of -7.
    const long a = R(w, 4);
    loss = -a - R(w, 4);
  } else if (pass::IsAny(call, "LONG", "BOMB", "SCREEN")) {
    const long a = R(w, 7);
    loss = -a - R(w, 7);
    // On a 1 the loss is replaced, not increased, by two draws from a wider range.
    if (R(w, 100) == 1) {
      const long b = R(w, 15);
      loss = -b - R(w, 15);
    }
  } else {
    const long a = R(w, 6);
    loss = -a - R(w, 6);
  }
  if (R(w, 2) == 1) {
    const int quarterback = pass::OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
    const long year = pass::StatYear(pass::LineOf(w, p.OffenseSide, quarterback, 1));
    if (year >= R(w, 10) + 1990) loss += 1;
    if (R(w, 20) + 1970 >= year) loss -= 1;
  }
  if (R(w, 3) == 1) {
    const long a = R(w, 3);
    loss += a - R(w, 3);
  }
  if (loss >= -1) loss = -1;
  const int ytg = p.YardsToGoal;
  const long coin = R(w, 10);
  // At 95 yards to go, a loss of -8 would put the ball at 103, behind the offence's own goal line.
  // A coin of 7 or less stops it at 99, a loss of -4; otherwise the loss is -5 and a safety is
  // flagged. From 97 yards on, the coin can't prevent the safety.
  if (ytg <= 96 && ytg - loss >= 100 && coin <= 7) {
    loss = ytg - 99;
  } else if (ytg - loss >= 100) {
    loss = ytg - 100;
    p.SafetyFlag = "Y";
  }
  return static_cast<int>(loss);
}

namespace {

bool IsLinebacker(ShortCode position) { return pass::IsAny(position, "ILB", "OLB", "LB"); }
bool IsDefensiveBack(ShortCode position) { return pass::IsAny(position, "DB", "S", "CB"); }

}  // namespace

int ComputeInterceptionReturn(World& w, double& averageReturn) {
  PlayState& p = w.play;
  const int def = p.DefenseSide;
  const int interceptor = p.CoveringDefender;
  const int ytg = p.YardsToGoal;
  // Yards from the catch to the goal line the defence runs towards: with 60 yards to go and a ball
  // caught 15 deep, 15 - 60 + 100 = 55.
  const double L = p.InterceptionDepth - ytg + 100;
  // A refers to the caller's variable, so the caller sees its final value after the return.
  double& A = averageReturn;
  const int slot = pass::DefenseSlotOf(w, def, p.DefensiveFormation, interceptor);
  const ShortCode position = pass::DefenseSlotPosition(w, p.DefensiveFormation, slot);
  w.scratch.DefensePosition = position;
  w.scratch.PlayerIndex = interceptor;
  w.scratch.LoopSide = def;
  A = 0.8 * A + w.game.InterceptionReturnCorrection;
  p.TouchdownFlag = "N";
  if (!pass::IsAny(position, "DL", "DE", "DT")) {
    A = std::max(A, IsLinebacker(position) ? 3.0 : 8.0);
  } else {
    A = std::min(A, 5.0);
  }
  const StatLine& real = pass::LineOf(w, def, interceptor, 1);
  const StatLine& replay = pass::LineOf(w, def, interceptor, 2);
  const StatLine& game = pass::LineOf(w, def, interceptor, 3);
  const long year = pass::StatYear(real);
  const double longest = real.InterceptionLong;
  // Touchdowns per interception in percent, raised by 1.3: 1 in 5 gives 26. A count of 0 is
  // replaced by 1 to avoid dividing by zero.
  double c = real.InterceptionTouchdowns / static_cast<double>(real.Interceptions == 0 ? 1 : real.Interceptions) * 100 * 1.3;
  if (real.SeasonYearCode > 149) {
    A = A * 1.1 + 1;
    c *= 2.2;
    if (IsLinebacker(position)) {
      A *= 1.85;
      c = 2.5 * c + 2;
    }
  }
  if (real.SeasonYearCode > 169) c *= 1.3;
  if (replay.InterceptionTouchdowns + game.InterceptionTouchdowns >= real.InterceptionTouchdowns) {
    c *= 0.7;
    if (R(w, 30) + 1970 >= year) c *= 0.7;
  }
  const bool noRealTouchdowns = real.InterceptionTouchdowns == 0;
  if (noRealTouchdowns) {
    const long a = R(w, 10);
    const long b = R(w, 20) + 20;
    if (a < 9 && L > b) c *= 0.6;
    // Multiplying can't lift a c of 0, so a flat 5 gives a player without a real touchdown some
    // chance at distances near his longest return.
    if (L <= longest + R(w, 20) + 30) c += 5;
  }
  if (L > longest + R(w, 20) + 10) c *= 0.3;
  {
    const long a = R(w, 3);
    const long b = R(w, 3);
    if (real.Interceptions >= a && replay.Interceptions >= b) {
      double& realRate = w.scratch.RealReplayRates[1];
      double& replayRate = w.scratch.RealReplayRates[2];
      realRate = static_cast<double>(real.InterceptionYards) / real.Interceptions;
      replayRate = static_cast<double>(replay.InterceptionYards) / replay.Interceptions;
      // Pulls the replay average towards the real one. With a real rate of 10 and draws of 0.5, a
      // replay rate above 12 halves A and one below 8 raises it by half.
      if (replayRate > realRate * (1 + 0.4 * U(w))) A *= 0.5;
      if (replayRate < realRate * (1 - 0.4 * U(w))) A *= 1.5;
    }
  }
  double interceptions = real.Interceptions;
  // For these season codes, defensive backs and linebackers get a freshly drawn A that discards
  // the earlier adjustments, and n replaces the real interception count in the pace further down.
  if (real.SeasonYearCode <= 85) {
    double n = 1;
    if (IsDefensiveBack(position)) {
      n = R(w, 10);
      A = R(w, 25);
    } else if (IsLinebacker(position)) {
      n = R(w, 4);
      A = R(w, 20);
    }
    const long a = R(w, 10);
    const long least = R(w, 3);
    if (a == 1 && n >= least) c = 1;
    const long b = R(w, 10);
    const long e = R(w, 5) + 2;
    if (c == 1 && b == 1 && n >= e) c = 2;
    if (c >= 1) A += 20;
    interceptions = n;
  }
  if (L <= R(w, 20) + 10) {
    c *= 25;
  } else if (L <= R(w, 20) + 20) {
    c *= 12;
  } else if (L > 70) {
    c *= 0.3;
  } else if (L > R(w, 20) + 50) {
    c *= 0.6;
  }  // else L > R(20) + 30 leaves it as it is (the draw is still made)
  else {
    R(w, 20);
  }
  const ShortCode& route = p.PassRoute;
  const LongCode& call = p.OffensivePlayCall;
  {
    const long coin = R(w, 2);
    if (route == "OUT" && (call == "SHORT" || (call == "MEDIUM" && coin == 1)) && IsDefensiveBack(position)) c *= 1.5;
    const long reach = R(w, 79) + 20;
    if (route == "QUICK" && call == "SHORT" && ytg < reach && IsDefensiveBack(position)) c *= 2;
  }
  {
    const long a = R(w, 10) + 10;
    const long b = R(w, 10);
    if (L > longest + a && noRealTouchdowns && b < 9) c = 0;
    const long d = R(w, 10) + 10;
    const long e = R(w, 10);
    if (L > longest + d && e < 9) c = 0;
  }
  if (noRealTouchdowns) {
    const long a = R(w, 10) + 10;
    const long b = R(w, 20) + 20;
    if (A < a && L > b) c = std::min(c, 5.0);
    const long d = R(w, 10);
    const long e = R(w, 10) + 10;
    if (real.Interceptions >= d && A < e) c = std::min(c, 10.0);
  }
  {
    // A player whose count of interceptions is 0 has no pace to be due on.
    const double pace =
        interceptions != 0 ? (replay.Interceptions + game.Interceptions) / interceptions : 0;
    const double u = U(w);
    if (!noRealTouchdowns && replay.InterceptionTouchdowns == 0 && pace > u + 0.3) c *= 2;
    const long coin = R(w, 5);
    if (coin < 5 && real.InterceptionTouchdowns < replay.InterceptionTouchdowns + game.InterceptionTouchdowns) c *= 0.1;
  }
  if (L > longest + 20 + 20 * U(w)) c *= 0.5;
  c *= 2.7;
  if (year < 1990) c *= 0.5;
  {
    const long coin = R(w, 100);
    if (c == 0 && coin == 1) c = 1;
  }
  // With c at most 50, 2 * c stays within 100. At 50 the second branch below takes any d up to
  // 100, so the formula for m isn't reached with a divisor of 0.
  c = std::min(c, 50.0);
  if (L > R(w, 20) + 50) {
    c = std::min(c, 10.0);
  } else if (L > R(w, 25) + 40) {
    c = std::min(c, 20.0);
  } else if (L > R(w, 30) + 30) {
    c = std::min(c, 30.0);
  }
  double ret;
  const long d = R(w, 100);
  // One draw decides between three outcomes: with c = 10, a d up to 10 scores, 11 to 20 gives a
  // random part of the distance, and the rest go to the formula. The 110 is cut to L near the end.
  if (CInt(c) >= d) {
    ret = 110;
  } else if (CInt(2 * c) >= d) {
    ret = R(w, static_cast<long>(L));
  } else {
    // Solves for the mean the remaining returns need so that the overall average comes to A,
    // counting c percent at full L and c percent at half of it. A = 10, L = 50 and c = 5 give
    // (1000 - 375) / 90, about 6.9.
    const double m = (100 * A - 1.5 * L * c) / (100 - 2 * c);
    double b;
    double z;
    if (m > 10) {
      b = 4 * m + 1;
      z = 21;
    } else {
      const long j = R(w, 5);
      if (m > j) {
        b = 3 * m + 1;
        z = 36;
      } else {
        b = 2 * m + 1;
        z = 51;
      }
    }
    ret = R(w, CLng(b));
    if (R(w, 100) < z) ret = 0;
    {
      const long coin = R(w, 2);
      if (ret == 1 && coin == 1) ret = 0;
    }
    {
      const long coin = R(w, 2);
      if (ret > 10 && longest > 10 && coin == 1) {
        ret += R(w, 5);
        if (ret > longest) {
          ret = longest - R(w, 5);
          const long a = R(w, 2);
          const long b2 = R(w, 3);
          const long e = R(w, 20) + 20;
          if (a == 1 && (b2 == 1 || longest < e)) ret = longest;
        }
      }
    }
    // This branch isn't meant to score, so a return reaching L is redrawn short of it; a result
    // below 0 is raised to 0 further down.
    if (ret >= L) ret = U(w) * L - 1;
  }
  {
    const long coin = R(w, 10);
    if (p.InterceptionDepth >= ytg && coin < 8) ret = 0;
  }
  if (ret < 0) ret = 0;
  {
    const long a = R(w, 15) + 25;
    const long b = R(w, 7) + 6;
    // A long return that ends a few yards short may be turned into a score, less often for a side
    // from an older season.
    if (ret > a && L - ret <= b) {
      const bool older = w.sides[def].SideTeamHeader.SeasonYear < R(w, 20) + 1980;
      if (R(w, older ? 4 : 2) == 1) ret = 110;
    }
  }
  ret = Int(ret + 0.5);
  if (ret >= L) {
    ret = L;
    p.TouchdownFlag = "Y";
  }
  // Has to follow the touchdown test, since it takes back both the yards and a flag just set
  // there.
  if ((p.Quarter == 2 || p.Quarter > 3) && w.game.QuarterSecondsLeft < 30) {
    ret = 0;
    p.TouchdownFlag = "N";
  }
  return static_cast<int>(ret);
}

}  // namespace tf
