// The defensive call's formation finish (timeout wish, blowout, dime and stack tweaks, league
// eligibility, substitution), the checks of the call against the formation that was on the
// field, the runner keyed on and the receivers double-covered.

#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefenseSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"

namespace tf::coach {
namespace {

// Settles the defence's formation, checks the call against it, then picks the runner to key on and
// the receivers to double. FinishFormation passes the formation through the plan, league and tempo
// rules, stores it, substitutes, and only then lets CheckCall revise the call. The two later steps
// read that revised call from the game state. Many draws go into locals ahead of their test, so
// they are used up whatever the test says; moving one shifts every later random result.
constexpr int kBlowoutDefense = 16;
// Ends a walk that stands still or circles: 1, 2 and 16 have no step down, and a base of 4 leads
// from 4 back to 4.
constexpr int kEligibilitySteps = 50;

bool Eligible(const World& w, int f) { return w.league.LeagueRules.EligibleDefFormations[f] != 0; }

// Rule 10: step down to a formation the league allows. When none of 1..15 is allowed the
// search ends with the formation that was on the field (or the base one when that is none).
int MakeEligible(World& w, int F) {
  const int base = w.coach.PlanBaseFormation;
  int steps = 0;
  while (!Eligible(w, F)) {
    ++steps;
    if (steps > kEligibilitySteps) {
      // Highest number first, so a league allowing 2 and 14 gives 14. The prior formation is a
      // last resort, taken without an eligibility test.
      for (int g = 15; g >= 1; --g)
        if (Eligible(w, g)) return g;
      const int prior = w.play.PriorDefenseFormation;
      return prior >= 1 && prior <= 16 ? prior : base;
    }
    // From 7 the walk goes 6, 5, 4 and then to the base; from 15 it goes down to 11 and then to
    // the base. It stops at the first allowed formation.
    if (F == 3) F = 1;
    else if (F == 4 || F == 8 || F == 9 || F == 11) F = base;
    else if ((F >= 5 && F <= 7) || (F >= 12 && F <= 15)) F = F - 1;
    else if (F == 10) F = 9;
  }
  return F;
}

// Rules 13 to 15, the call checked against the backs (b) and line (n) that were on the field.
void CheckCall(World& w, const DefenseCallWork& work) {
  const PlayState& p = w.play;
  LongCode& call = w.game.DefensiveCall;
  const int b = work.PriorBackfield, n = work.PriorLine;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const int season = SeasonOf(DefenseOf(w));
  const long q = w.game.QuarterSecondsLeft;
  // Exactly four backs skip both blocks, leaving only the two rules at the end to change the call.
  if (b <= 3) {
    if (call == "PASS") {
      call = "BASIC";
      const long a = R(w, 4), c = R(w, 2), d = R(w, 20), e = R(w, 5);
      // On third and 6 the yardage test needs a draw of 1 or 2 from four. The year test can pass
      // on d only up to 1965 (20 + 1945); later seasons depend on e alone.
      if (b == 3 && (Y > 10 || (D > 2 && Y >= a + 4)) && c == 1 && (d + 1945 >= season || e == 1)) call = "PASS";
    }
    if (call == "PREVENT") call = "BASIC";
  }
  if (b > 4) {
    if (call == "GOALLINE") call = "BASIC";
    if (call == "RUN") {
      call = "BASIC";
      if (b == 5) {
        {
          const long a = R(w, 3), c = R(w, 2), d = R(w, 20), e = R(w, 2);
          if ((a >= Y || (D > 2 && Y < 2)) && c == 1 && (d + 1945 >= season || e == 1)) call = "RUN";
        }
        if (n == 4) {
          // With four linemen the run call is restored whatever the test above decided, and the
          // rules below then try to take it away. Each can only turn it to BASIC, so one hit is
          // enough.
          call = "RUN";
          {
            const long a = R(w, 5), c = R(w, 2);
            if (Y >= a + 10 && c == 1) call = "BASIC";
          }
          if (D == 1) {
            const long a = R(w, 2);
            if (Y > 10 && a == 1) call = "BASIC";
            if (Y > 15) call = "BASIC";
          } else if (D == 2) {
            {
              const long a = R(w, 2), c = R(w, 3);
              if (a == 1 && Y >= c + 5) call = "BASIC";
            }
            const long a = R(w, 3), c = R(w, 2);
            if (Y >= a + 6 && c == 1) call = "BASIC";
            if (Y > 10) call = "BASIC";
          } else if (D == 3 || D == 4) {
            {
              const long a = R(w, 3), c = R(w, 2);
              // On third and 5 this needs a of 1 or 2 and c of 1, a one in three chance; the next
              // test cannot hit, since a + 5 is at least 6. From 8 yards the change is certain.
              if (Y >= a + 3 && c == 1) call = "BASIC";
            }
            const long a = R(w, 3), c = R(w, 2);
            if (Y >= a + 5 && c == 1) call = "BASIC";
            if (Y > 7) call = "BASIC";
          }
          {
            const long a = R(w, 20), c = R(w, 4), d = R(w, 4);
            // The lead must exceed a. In the fourth quarter every c passes, while in the first
            // only c = 1 does.
            if (w.game.Score[p.OffenseSide] + a < w.game.Score[p.DefenseSide] && p.Quarter >= c && d == 1) call = "BASIC";
          }
          if (m > 16 && p.Quarter > 2) call = "BASIC";
          if (m > 8 && p.Quarter == 4 && q < 180) call = "BASIC";
          const long a = R(w, 20);
          if (m > 0 && p.Quarter == 4 && q < 180 && a + 10 < L) call = "BASIC";
        }
      }
    }
  }
  {
    const long a = R(w, 10);
    // Certain at 20 yards or closer, impossible from 30 out; at 25 it takes a draw of 6 or more.
    if (call == "PREVENT" && L < a + 20) call = "PASS";
  }
  if (call == "RUN" && Y > 5 && ReceiversOf(w, p.OffenseFormationIndex) > 3) call = "BASIC";
}

}  // namespace

// Works on a local copy of the formation, so the order of the rules matters: each sees what the
// one before left, and the world gets only the final number.
void FinishFormation(World& w, const DefenseCallWork& work) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const CoachState& c = w.coach;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = g.ScoreMargin;
  const bool computer = DefenseOf(w).SideCoachType == "C";
  std::string& wish = g.CoachTimeoutWanted[p.DefenseSide];
  if (m < 0 && p.Quarter > 3 && g.QuarterSecondsLeft < 180 && g.TimeoutsLeft[p.DefenseSide] > 0) wish = "Y";
  // A side without a computer coach loses any earlier wish. For a computer side nothing here
  // resets it, so a standing "Y" carries over.
  if (!computer) wish = "N";
  g.DefenseTimeoutCall = wish;

  int F = p.DefensiveFormation;
  if (g.BlowoutFlag == "Y" && computer && m > 25) F = kBlowoutDefense;
  if (F < 1 || F > 16) F = c.PlanBaseFormation;
  if (F != p.PriorDefenseFormation) p.LineupChanged = "Y";
  if (SeasonOf(DefenseOf(w)) > 1976) {
    const long a = R(w, 3);
    // Must come before PlanFallback, which then gets the 9 instead of the 5 or 6.
    if ((F == 5 || F == 6) && a == 1 && Y > 19 && D > 2) F = 9;
    F = PlanFallback(w, F);
  }
  if (F == 12 && p.Quarter == 2 && g.QuarterSecondsLeft < 60 && L > 10) F = c.PlanBaseFormation;
  {
    const long a = R(w, 3), b = R(w, 20), d = R(w, 2);
    // Gives 13 or 14. At 5 yards from the goal with 1 to go it takes a = 1, b of 5 or more and d =
    // 2.
    if (F == 12 && a == 1 && b >= L && Y < d) F = static_cast<int>(R(w, 2)) + 12;
  }
  if (F != p.PriorDefenseFormation) p.LineupChanged = "Y";
  F = MakeEligible(w, F);
  // Comes last so that a hurried snap keeps the formation already on the field, overriding even
  // the league step.
  if (p.OffenseTempo == 1 || p.NoHuddle == "Y") F = p.PriorDefenseFormation;
  // Stored before the substitution, which is handed only the world and not the local F.
  p.DefensiveFormation = F;
  MakeDefenseSubstitutions(w);
  CheckCall(w, work);
}

void ChooseKeyRunner(World& w, const DefenseCallWork& work) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const Side& off = OffenseOf(w);
  const int b = work.PriorBackfield;
  const int D = p.Down, Y = p.YardsToGo;
  const LongCode& call = w.game.DefensiveCall;
  const long a1 = R(w, 10), a2 = R(w, 2), a3 = R(w, 2), a4 = R(w, 3), a5 = R(w, 3);
  // Five backs need a1 of 8 or more, and six rule out a key. A run threat count of 3 or more
  // passes for either a2, leaving a3 to cancel half the time.
  const bool chosen = b < 6 && (a1 > 7 || b < 5) && !(c.RunThreatCount >= a2 + 1 && a3 == 1) &&
                      Cell(DefensePlan(w).KeyRunnersSetting, w) != 0 && (Y < 11 || p.Quarter > 3 || a4 != 1) &&
                      (Y < 10 || D < 3 || p.Quarter > 3 || a5 != 1) && (call == "RUN" || call == "KEY");
  // Leaves before the reset below, so KeyedRunner keeps its earlier value.
  if (!chosen) return;
  p.KeyedRunner = 0;
  double best = 0;
  for (int k = 1; k <= 6; ++k) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, k);
    const StatLine& real = LineOf(off, 1, player);
    const StatLine& replay = LineOf(off, 2, player);
    // The added 1.0 prevents division by zero and holds down rates built on very few games or
    // carries.
    const double R1 = real.RushAttempts / (real.Games + 1.0);
    const double R2 = replay.RushAttempts / (replay.Games + 1.0);
    const double A = real.RushYards / (real.RushAttempts + 1.0);
    const double C = real.RushAttempts / (real.Games + 0.1);
    const double W = player >= 1 && player <= kPlayersPerTeam ? off.WorkhorseBonus[player] : 0;
    // Close to yards per game: 1000 yards on 200 carries in 10 games give about 4.98 * 19.8, or
    // 98.5.
    double Q = A * C;
    if (W >= 0.15 * U(w)) Q += U(w) * W * 100;
    {
      const double u = U(w), u2 = U(w);
      if (W >= 0.1 * u && A > 4 + u2) Q += U(w) * W * 100;
    }
    {
      const long a = R(w, 2);
      const double u = U(w);
      if (a == 1 && 3 + u > A) Q *= U(w);
    }
    {
      const long a = R(w, 2);
      const double u = U(w);
      // Eight or more carries a game are out of reach of this cut, and fewer than three are open
      // to it whenever a is 1.
      if (a == 1 && 3 + 5 * u > C) Q *= U(w);
    }
    const ShortCode position = OffenseSlotPosition(w, p.OffenseFormationIndex, k);
    if (position == "QB") {
      if (R(w, 10) <= 7) Q = 0;
      if (A < 1.5 * U(w)) Q = 0;
      if (A < 2.5 * U(w)) Q *= 0.1;
      if (2 * U(w) > A) Q *= 0.1;
      if (2 + 2 * U(w) > C) Q *= 0.1;
    } else if (position == "TE" || position == "WR") {
      bool runner = false;
      const long a = R(w, 10), d = R(w, 200), e = R(w, 3);
      if (a == 1 && d + 120 < w.game.QuarterSecondsLeft && Y < 11 && Y >= e + 2) {
        const double perCarry = real.RushYards / (real.RushAttempts + 0.1);
        const double u = U(w), u2 = U(w);
        if (R1 > 1.5 * u && R1 > R2 && perCarry > 4 + 5 * u2) {
          const double v = U(w), v2 = U(w);
          runner = R1 > v || perCarry > 4 + 5 * v2;
        }
      }
      // A receiver or tight end counts only as a rare surprise runner; the 1000 then lifts him
      // above ordinary scores, otherwise he is out.
      Q = runner ? Q + 1000 : 0;
    }
    // The strict test keeps the earlier slot on a tie and never keys a score of zero, so
    // KeyedRunner can stay 0.
    if (Q > best) {
      best = Q;
      p.KeyedRunner = player;
    }
  }
  // The quarterback's test draws whoever was keyed.
  const int qb = OffensePlayerAt(w, p.OffensiveFormation, 6);
  {
    const StatLine& real = LineOf(off, 1, qb);
    const double u = U(w);
    if (p.KeyedRunner != 0 && p.KeyedRunner == qb && 2 + 3 * u > real.RushAttempts / (real.Games + 1.0))
      p.KeyedRunner = 0;
  }
  // A back split wide is dropped without a replacement; the next best runner is not tried.
  for (int j = 1; j <= 3; ++j)
    if (p.KeyedRunner != 0 && p.RbWideFlags[j] == 1 && p.RbWidePlayers[j] == p.KeyedRunner) p.KeyedRunner = 0;
}

void ChooseDoubleCoverage(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const Side& off = OffenseOf(w);
  const LongCode& call = w.game.DefensiveCall;
  const int D = p.Down, Y = p.YardsToGo;
  const int setting = Cell(DefensePlan(w).DoubleReceiverSetting, w);
  p.DoubleCoveredReceivers.Clear();
  // These draws sit inside the condition, so a failed test skips the ones after it. Reordering the
  // terms changes how many draws are used.
  const bool chosen = p.CoverageType == "MAN" && !IsOneOf(call, "RUN", "GOALLINE", "KEY") && setting != 0 &&
                      (p.CoverageDepth != "TIGHT" || R(w, 10) > 8) &&
                      (R(w, 3) != 1 || (p.CoverageDepth == "LOOSE" && R(w, 2) != 1) || R(w, 4) < setting) &&
                      c.PassThreatCount < R(w, 2) + 2 && !(R(w, 3) == 1 && c.PassThreatCount == 0);
  if (!chosen) return;
  AssignCoverage(w);
  CountDoubleCoverDefenders(w);
  // A reference, so the limits below change the stored count as well as the number of passes.
  int& backs = p.DoubleCoverBacks;
  p.DoubledReceiverCount = 0;
  if (backs != 0) {
    if (backs > 2) backs = 2;
    {
      const long a = R(w, 10);
      if (backs == 2 && a < 9) backs = 1;
    }
    // A second back survives only if a was 9 or 10 and this draw is below the setting; a setting
    // of 5 makes that 0.2 * 0.4, or 8 percent.
    if (R(w, 10) >= Cell(DefensePlan(w).DoubleTwoReceiversSetting, w)) backs = 1;
  }
  // Each pass scans all five slots with new draws. It does not stop at the first receiver doubled.
  for (int pass = 1; pass <= backs; ++pass) {
    for (int k = 1; k <= 5; ++k) {
      const int player = OffensePlayerAt(w, p.OffensiveFormation, k);
      const StatLine& real = LineOf(off, 1, player);
      const StatLine& game = LineOf(off, 3, player);
      const int rating = ExtraOf(off, player).Receiving;
      const ShortCode position = OffenseSlotPosition(w, p.OffenseFormationIndex, k);
      double Y3 = real.ReceivingYards / (real.Receptions + 0.01);
      for (int j = 1; j <= 3; ++j) {
        if (position == "RB" && p.RbWideFlags[j] == 1 && p.RbWidePlayers[j] == player) Y3 *= 1.3;
        if (position == "TE" && p.TeWideFlags[j] == 1 && p.TeWidePlayers[j] == player) Y3 *= 1.15;
      }
      // Fewer than 6 yards a catch scores below zero. At 14 yards and a rating of 5 the score is
      // 40, which passes the final limit when u is under 0.5 but is zeroed once another receiver
      // is doubled.
      double Q = (Y3 - 6) * rating;
      bool hot;
      {
        const long a = R(w, 4);
        hot = game.Targets > 3 &&
              (game.Receptions >= 2 * p.Quarter + a || (p.Quarter == 1 && w.game.QuarterSecondsLeft > 450));
      }
      {
        const double u = U(w);
        // From third down on, a receiver whose average falls short of the yards needed loses
        // value; with 10 to go, 12 yards a catch is always enough.
        if (D > 2 && Y3 < Y * (0.9 + 0.3 * u)) Q *= 0.3;
      }
      {
        const double u = U(w);
        if (hot && Y3 >= Y * (0.7 + 4 * u)) Q *= 1 + 0.5 * U(w);
      }
      {
        const double u = U(w);
        const long a = R(w, 10), b = R(w, 2);
        if (Y3 > 10 + 10 * u && rating >= a + 1 && b == 1) Q = Q * 1.3 + 20 * U(w);
      }
      if (R(w, 4) == 1) Q = Q * 0.1 * U(w);
      {
        const double u = U(w);
        if (p.DoubledReceiverCount > 0 && Q < 50 + 30 * u) Q = 0;
      }
      const double u = U(w);
      if (p.DoubleCoveredReceivers[k] == 0 && Q > 15 + 50 * u) {
        const double v = U(w);
        const long a = R(w, 8);
        // An average of 15 yards or a rating of 10 passes whatever is drawn.
        if (Y3 >= 9 + 6 * v || rating >= a + 2) {
          p.DoubleCoveredReceivers[k] = player;
          ++p.DoubledReceiverCount;
        }
      }
    }
  }
}

}  // namespace tf::coach
