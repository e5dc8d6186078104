// The defensive call's coverage type and main call: man or zone from the plan's level and the
// down, the five call weights scaled by the situation and drawn, the key-or-double choice, and
// the late-game, goal-line and call-specific changes.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/DefenseSteps.h"
#include "support/Numbers.h"

namespace tf::coach {
namespace {

// Weights of the basic, run, pass, prevent and goal-line calls, in the order in which
// ChooseCoverageAndCall stacks them.
struct Weights {
  double B = 0, R = 0, P = 0, V = 0, G = 0;
};

// Steps 1 to 3: man or zone.
void CoverageType(World& w) {
  const PlayState& p = w.play;
  PlayState& play = w.play;
  play.CoverageType = "ZONE";
  static constexpr int kManPercent[5] = {0, 50, 75, 85, 99};
  const int level = Cell(DefensePlan(w).ManCoverageSetting, w);
  // Levels above 4 count as 4, which keeps the index inside the table.
  long M = kManPercent[std::min(level, 4)];
  const int D = p.Down, Y = p.YardsToGo;
  // M is rounded after each factor that applies, so the steps do not equal one combined factor: 99
  // cut by 0.9 twice goes to 89 and then 80. The condition is an argument, so its call to R
  // happens whether or not it holds.
  auto scale = [&](bool holds, double f) {
    if (holds) M = RoundEven(M * f);
  };
  int a = 0;
  if (D == 1) {
    scale(R(w, 4) >= Y, 1.1);
    scale(R(w, 2) >= Y, 1.1);
    scale(Y >= R(w, 5) + 10, 0.9);
    a = 15;
  } else if (D == 2) {
    scale(R(w, 5) >= Y, 1.1);
    scale(R(w, 3) >= Y, 1.1);
    scale(Y >= R(w, 5) + 10, 0.9);
    scale(Y >= R(w, 5) + 15, 0.9);
    a = 20;
  } else if (D == 3 || D == 4) {
    scale(R(w, 6) >= Y, 1.1);
    scale(R(w, 4) >= Y, 1.1);
    scale(Y >= R(w, 5) + 10, 0.9);
    scale(Y >= R(w, 5) + 15, 0.9);
    scale(Y >= R(w, 5) + 20, 0.9);
    a = 25;
  }
  // The last cut applies on each down, with a distance that grows from 15 on first down to 20 on
  // second and 25 after that.
  if (D >= 1 && D <= 4) scale(Y >= R(w, 5) + a, 0.9);
  if (M >= R(w, 100)) play.CoverageType = "MAN";
}

// Steps 4 to 13: the plan's weights scaled by the situation and the offence.
Weights ScaledWeights(World& w) {
  const PlayState& p = w.play;
  const CoachState& c = w.coach;
  GamePlanRecord& plan = DefensePlan(w);
  const Side& off = OffenseOf(w);
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const long S = c.MinSnapSeconds;
  Weights x;
  x.B = Cell(plan.DefCallPrefs[1], w);
  x.R = Cell(plan.DefCallPrefs[2], w);
  x.P = Cell(plan.DefCallPrefs[3], w);
  x.V = Cell(plan.DefCallPrefs[4], w);
  x.G = Cell(plan.DefCallPrefs[5], w);
  // The goal-line weight counts only when the ball is closer than the plan's own limit.
  if (L >= plan.GoalLineInside) x.G = 0;
  const int N = plan.NextGameDefenseAdjust;
  // A setting of 5 is neutral. A 7 raises the run weight by 10 percent and lowers the pass weight
  // by 10 percent; a 3 does the reverse.
  if (N != 5) {
    x.R *= 1 + 0.05 * (N - 5);
    x.P *= 1 - 0.05 * (N - 5);
  }
  x.R *= 1.3;
  x.P *= 1.25;
  // The offence's habits are ignored in the last six minutes of the game and the last two and a
  // half of the half, when the clock shapes its calls.
  if (!((p.Quarter == 4 && S < 360) || (p.Quarter == 2 && S < 150))) {
    const long a = R(w, 10);
    // The sample holds four starting calls added by ReadOffenceCalls, so 100 here means 96
    // recorded ones. A lopsided score also switches the habits off.
    if (std::abs(m) < a + 10 && c.OffenseCallSample >= 100) {
      const double s = c.OffensePassShare;
      // The strongest lean is tested first in each direction, so at most one pair of factors
      // applies. A share in the middle changes nothing.
      if (s >= 0.9 + 0.1 * U(w)) {
        x.R *= 0.2;
        x.P *= 1.5;
      } else if (s >= 0.7 + 0.2 * U(w)) {
        x.R *= 0.5;
        x.P *= 1.5;
      } else if (s < 0.1 + 0.1 * U(w)) {
        x.R *= 2.5;
        x.P *= 0.2;
      } else if (s < 0.2 + 0.2 * U(w)) {
        x.R *= 1.5;
        x.P *= 0.5;
      }
    }
  }
  if (off.SideCoachType == "H") {
    if (IsOneOf(p.OffensivePlayCall, "SWEEP", "TRAP", "OFFTACKLE", "PITCH", "DIVE")) x.R *= 1.05;
    if (IsOneOf(p.OffensivePlayCall, "SHORT", "MEDIUM", "LONG", "BOMB")) x.P *= 1.05;
  }
  // Added rather than multiplied, so it works even when the plan's run weight is 0: level 3 adds
  // 30.
  if (BacksOf(w, p.OffenseFormationIndex) == 3) x.R += 10.0 * Cell(plan.RunVsThreeBackSetting, w);
  // Down times distance stands in for a running situation: second and 10 gives 20 and passes,
  // third and 7 gives 21 and does not.
  if (D * Y < 21) {
    double W = 0;
    for (int slot = 1; slot <= 2; ++slot) {
      const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
      if (player >= 1 && player <= kPlayersPerTeam) W += off.WorkhorseBonus[player];
    }
    // A bonus total of 2 raises the run weight by 40 percent; with no bonus it drops by 5 percent.
    x.R *= W > 0 ? 1 + 0.2 * W : 0.95;
  }
  {
    const long a = R(w, 3), b = R(w, 20);
    if (D == 2 && Y >= a + 3 && SeasonOf(off) >= b + 1980) {
      x.R *= 0.5;
      // The second halving comes on top of the first, leaving a quarter of the run weight on a
      // very long second down.
      if (Y >= R(w, 5) + 6) x.R *= 0.5;
    }
  }
  // Applies only if the plan gives prevent some weight at all. The pass weight stays, so a pass
  // call remains possible beside the prevent.
  if (x.V >= 1 && p.Quarter == 4 && w.game.QuarterSecondsLeft < 60 && m > 10 && L > 59) {
    x.B *= 0.3;
    x.R = 0;
    x.G = 0;
    x.V = 100;
  }
  return x;
}

// Steps 14 to 19: whole percentages, the special situation and the formation's limits.
void Percentages(World& w, Weights& x) {
  const PlayState& p = w.play;
  double T = static_cast<double>(RoundEven(x.B + x.R + x.P + x.V + x.G));
  // With all weights at zero the division still works and they simply stay zero.
  if (T == 0) T = 1;
  // Rounding each weight by itself means the total need not be 100: weights 2, 3 and 3 become 25,
  // 38 and 38, which make 101.
  for (double* v : {&x.B, &x.R, &x.P, &x.V, &x.G}) *v = Int(*v * 100 / T + 0.5);
  // Cases 1 to 3 move 10 to 30 points from pass to run, and 4 to 6 move them back. Cases 7 and 8
  // all but settle the call, though 7 keeps the goal-line share and 8 the prevent share.
  switch (SpecialCell(DefensePlan(w).DefSpecialAdjust, w)) {
    case 1: x.R += 10; x.P -= 10; break;
    case 2: x.R += 20; x.P -= 20; break;
    case 3: x.R += 30; x.P -= 30; break;
    case 4: x.R -= 10; x.P += 10; break;
    case 5: x.R -= 20; x.P += 20; x.G = 0; break;
    case 6: x.R -= 30; x.P += 30; x.G = 0; break;
    case 7: x.R = 100; x.V = 0; x.P = 0; x.B = 0; break;
    case 8: x.R = 0; x.G = 0; x.P = 100; x.B = 0; break;
    default: break;
  }
  if (p.SpecialFormation == 4) x.R += 10;
  // A share pushed below zero is charged to the basic call: a run share of 10 under case 6 becomes
  // -20, so basic loses 20 and run ends at 0.
  if (x.R < 0) {
    x.B += x.R;
    x.R = 0;
  }
  if (x.P < 0) {
    x.B += x.P;
    x.P = 0;
  }
  if (x.B < 0) x.B = 0;
  const int F = p.DefensiveFormation;
  // Formations 4 to 10 cannot give a goal-line call, and 11 to 15 cannot give a pass or prevent
  // call from these shares. AdjustCall can still change the call afterwards.
  if (F >= 4 && F <= 10) x.G = 0;
  if (F >= 11 && F <= 15) {
    x.P = 0;
    x.V = 0;
  }
  x.R = std::min(x.R, 100.0);
  x.P = std::min(x.P, 100.0);
}

// Steps 20 to 22: the offence's tendency, the end of the half and a late lead.
void TendencyAndClock(World& w, const DefenseCallWork& work, Weights& x) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const int defenceSeason = SeasonOf(DefenseOf(w));
  const int b = work.PriorBackfield;
  if (c.RunPassTendency == "MUST-PASS") {
    x.R = 0;
    // The basic share is not cleared, so an expected pass can still meet a basic, key or double
    // call.
    x.P = 100;
    if (b <= 3) p.DefensiveFormation = c.PlanBaseFormation;
    if (b < 4 && defenceSeason > 1977) {
      int F = static_cast<int>(R(w, 6)) + 3;
      // Formation 7 is used only by defences of seasons after 2009, and seldom even then;
      // otherwise 4 takes its place. PlanFallback then swaps out 10, 8 or 4 if the plan does not
      // use it.
      if (F == 7) {
        F = 4;
        if (R(w, 10) == 1 && defenceSeason > 2009) F = 7;
      }
      p.DefensiveFormation = PlanFallback(w, F);
    }
  } else if (c.RunPassTendency == "MUST-RUN") {
    x.R = 100;
    x.P = 0;
    x.V = 0;
    if (b > 4) p.DefensiveFormation = c.PlanBaseFormation;
  }
  if (b < 4 && p.YardsToGoal > 30 && c.MinSnapSeconds < 60 && p.Quarter == 2 && defenceSeason > 1979)
    p.DefensiveFormation = c.PlanBaseFormation;
  {
    const long a = R(w, 20);
    if (p.Quarter == 4 && c.MinSnapSeconds < 120 && w.game.ScoreMargin > 0 && a + 20 < p.YardsToGoal) x.R = 0;
  }
}

// Step 24: a basic call keys on a runner or doubles a receiver.
LongCode KeyOrDouble(World& w) {
  // Works in two halves: first the plan's levels and the threat counts propose KEY or DOUBLE, then
  // the score, down and distance can only put the call back to BASIC.
  const PlayState& p = w.play;
  const CoachState& c = w.coach;
  GamePlanRecord& plan = DefensePlan(w);
  const int k = Cell(plan.KeyRunnersSetting, w);
  const int d = Cell(plan.DoubleReceiverSetting, w);
  const int D = p.Down, Y = p.YardsToGo, m = w.game.ScoreMargin;
  LongCode call = "BASIC";
  const long N = R(w, 100);
  if (N > 45) {
    if (d >= R(w, 5)) call = "DOUBLE";
  } else if (k != 0) {
    const long a = R(w, 5), b = R(w, 10);
    if (k >= a || b <= 7) call = "KEY";
  }
  // A running threat without a receiving one can overrule the first choice, and the block below
  // does the same the other way round. Their conditions exclude each other, so their order does
  // not matter.
  if (k != 0 && c.RunThreatCount >= 1 && c.PassThreatCount == 0) {
    const long a = R(w, 2);
    if (k > 4 || a == 1) call = "KEY";
  }
  if (d != 0 && c.PassThreatCount >= 1 && c.RunThreatCount == 0) {
    const long a = R(w, 5), b = R(w, 2);
    if (d >= a || b == 1) call = "DOUBLE";
  }
  if (call == "DOUBLE" && m < 0 && p.Quarter == 4 && c.MinSnapSeconds < 180) call = "BASIC";
  {
    const long a = R(w, 4), b = R(w, 2);
    if (call == "DOUBLE" && a >= Y && b + 1 >= D) call = "BASIC";
  }
  {
    long draw = 0;
    if (D == 1) draw = R(w, 4) + 10;
    else if (D == 2) draw = R(w, 4) + 9;
    else if (D >= 3) draw = R(w, 3) + 4;
    // Long distances cancel a key on a runner. The limit is smaller from third down on, where it
    // starts from 4 instead of 9 or 10.
    if (call == "KEY" && D >= 1 && Y >= draw) call = "BASIC";
  }
  {
    const long a = R(w, 8);
    const int defence = w.game.Score[p.DefenseSide], offence = w.game.Score[p.OffenseSide];
    if (call == "KEY" && p.Quarter == 4 && defence + a + 7 < offence) call = "BASIC";
  }
  return call;
}

// Steps 25 to 29: late game, goal line and the call's own checks.
void AdjustCall(World& w) {
  // Edits the stored call in place; where several rules hold, the later one wins.
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  LongCode& call = w.game.DefensiveCall;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const long G = c.GameSecondsLeft, H = c.HalfSecondsLeft, S = c.MinSnapSeconds;
  {
    const long a = R(w, 420), b = R(w, 10);
    if (G < a + 120 && b + 5 < L) {
      if (m > 14 && call != "PREVENT") call = "PASS";
      {
        const long e = R(w, 5);
        if (m > 8 && e < Y && call != "PREVENT") call = "PASS";
      }
      // A defence far behind expects runs while the distance is manageable: second and 10 gives 20
      // and qualifies, third and 9 gives 27 and does not.
      if (m < -14 && D * Y < 27) {
        call = "RUN";
        p.DefensiveFormation = c.PlanBaseFormation;
      }
      if (m < -8 && D * Y < 17) {
        call = "RUN";
        p.DefensiveFormation = c.PlanBaseFormation;
      }
      {
        const long e = R(w, 10), f = R(w, 40);
        if (m > 0 && e + 40 < L && S < f + 30) call = "PREVENT";
      }
      // Closes the late-game block so that a trailing defence in the last two minutes does not
      // keep a pass or prevent call set above.
      if ((call == "PASS" || call == "PREVENT") && m < 0 && G < 120) call = "BASIC";
    }
  }
  {
    const long a = R(w, 4);
    // The goal-line rules stand outside the clock block and replace whatever call is there, at any
    // point of the game.
    if (L == 1 && a < 4) call = "GOALLINE";
  }
  {
    const long a = R(w, 3), b = R(w, 2), e = R(w, 4);
    if (a >= L && b == 1 && e >= D) call = "GOALLINE";
  }
  {
    const long a = R(w, 4), b = R(w, 3), e = R(w, 3);
    if (a >= L && b >= D && e == 1) call = "GOALLINE";
  }
  {
    const long a = R(w, 5), b = R(w, 2), e = R(w, 3);
    if (a >= L && b >= D && e == 1) call = "GOALLINE";
  }
  {
    const long a = R(w, 10), b = R(w, 5);
    if (Y < 2 && L < a && b == 1 && G > 360) call = "GOALLINE";
  }
  // Reads the call as left by all the rules above. Only one branch runs, so a prevent turned into
  // a pass is not tested again as a pass.
  if (call == "PREVENT") {
    if (m < -14 && Y < 20) call = "PASS";
    if (p.Quarter == 4 && m < -8) call = "PASS";
  } else if (call == "RUN") {
    if (m > 14 && p.Quarter > 3) call = "BASIC";
    if (m > 8 && G < 240) call = "BASIC";
    if (m < 0 && G < 60 && L > 50) call = "BASIC";
    // The three pairs tighten together: the less time is left in the half, the closer to the goal
    // the run call is already given up.
    if (R(w, 3) < Y) {
      if (H < 90 && L > 60) call = "BASIC";
      if (H < 60 && L > 50) call = "BASIC";
      if (H < 40 && L > 40) call = "BASIC";
    }
    const long a = R(w, 5), b = R(w, 4);
    if (a == 1 && (Y > 3 || b == 1) && G > 150) {
      const long e = R(w, 10), f = R(w, 5);
      if (p.PistolFlag == 1 && e < 8 && f >= Y) {
        if (D * Y >= R(w, 6) + 18) call = "BASIC";
      }
    }
  } else if (call == "PASS") {
    if (m < -14 && p.Quarter > 2) call = "BASIC";
  }
}

}  // namespace

void ChooseCoverageAndCall(World& w, const DefenseCallWork& work) {
  CoverageType(w);
  Weights x = ScaledWeights(w);
  Percentages(w, x);
  TendencyAndClock(w, work, x);

  LongCode& call = w.game.DefensiveCall;
  // Running totals turn the shares into bands. Shares of 30, 40, 20, 5 and 5 give limits of 30,
  // 70, 90, 95 and 100, so a value of 75 means a pass call.
  const double R1 = x.B + x.R, P1 = R1 + x.P, V1 = P1 + x.V, G1 = V1 + x.G;
  call = "BASIC";
  // The range is the real total, not 100, because rounding and the later changes can move it.
  const long X = R(w, RoundEven(G1));
  if (X <= x.B) {
    call = KeyOrDouble(w);
  } else if (X <= R1) {
    call = "RUN";
  } else if (X <= P1) {
    call = "PASS";
    if (w.game.ScoreMargin < 0 && w.coach.GameSecondsLeft < 120) call = "BASIC";
  } else if (X <= V1) {
    call = "PREVENT";
    // The zone stays even when the next line turns the prevent into a pass call for a short
    // distance.
    w.play.CoverageType = "ZONE";
    if (w.play.YardsToGo < 11) call = "PASS";
    if (w.game.ScoreMargin < 0 && w.coach.GameSecondsLeft < 120) call = "BASIC";
  } else if (X <= G1) {
    call = "GOALLINE";
  }
  AdjustCall(w);
}

}  // namespace tf::coach
