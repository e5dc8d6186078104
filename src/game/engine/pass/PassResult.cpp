// What happens when the offence drops back to pass: five chances from the passer's real-life
// line moved through the stages of adjustments, laid out on one range table, one draw.

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf {

namespace pass {

namespace {

// Pro leagues of different levels, and college teams against others (every mode, after the
// readouts, so the printed estimates do not show them).
void ApplyTeamKinds(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const std::string offKind = off.SideTeamHeader.TeamKind.Get();
  const std::string defKind = def.SideTeamHeader.TeamKind.Get();
  // The level gap and the college test are separate steps, so their factors multiply when both
  // hold. If neither holds, the rates pass through unchanged.
  const LevelGap gap = ProLevelGap(w);
  if (gap.OffenceLower) {
    s.Completion /= 1.1;
    s.Interception *= 1.2;
  }
  if (gap.DefenceLower) {
    s.Completion *= 1.1;
    s.Interception /= 1.2;
  }
  // A 0.60 completion chance becomes 0.528 for a college offence here and about 0.682 in the
  // reverse case. Neither result is limited, which is why ReadTable must cope with a chance above
  // 1.
  if (offKind == "C" && defKind != "C") {
    s.Completion *= 0.88;
    s.Interception *= 1.2;
  } else if (offKind != "C" && defKind == "C") {
    s.Completion /= 0.88;
    s.Interception /= 1.2;
  }
}

void ApplyGameState(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const bool defenceComputer = w.sides[p.DefenseSide].SideCoachType == "C";
  const bool offenceComputer = w.sides[p.OffenseSide].SideCoachType == "C";
  // The band is tested once, before either shift, so two computer coaches cancel out exactly on
  // completions. On interceptions they leave 1.05 x 0.95, or 0.9975.
  if (s.Completion > 0.2 && s.Completion < 0.9) {
    if (defenceComputer) s.Completion -= 0.025;
    if (offenceComputer) s.Completion += 0.025;
  }
  if (s.Interception > 0) {
    if (defenceComputer) s.Interception *= 1.05;
    if (offenceComputer) s.Interception *= 0.95;
  }
  // The floor is written back to the play state. It also means a passer with no interceptions
  // cannot meet the thrown >= Quarter test below.
  if (p.Quarter < 1) p.Quarter = 1;
  const int lead = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
  // A lead of 24 counts from the fourth quarter on, and a lead of 26 already from the second. Only
  // the side with the ball being ahead matters.
  const bool rout = (lead > 20 && p.Quarter > 3) || (lead > 25 && p.Quarter > 1);
  if (rout && w.scratch.CalcValue > 5) s.Completion -= 0.05;
  const int thrown = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 3).InterceptionsThrown;
  // Called before the test so that the call happens whatever thrown is; inside the && it would be
  // skipped while thrown is below Quarter.
  const long coin = R(w, 2);
  if (thrown >= p.Quarter && coin == 1) s.Interception = 0;
  if (thrown >= R(w, 4) + 1) s.Interception /= 2;
}

// The places are read in order, completions first: a completion chance above 1 (a pro offence
// against a college defence) or interceptions reaching past the 1000th place take the first
// places of the sacks, runs and dump-offs; a negative completion chance (a rout) shortens the
// interceptions' places.
std::string ReadTable(PassCall& c, long draw) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  // Adding 0.5 before Int rounds to the nearest place. With 0.60 and 0.03 the limits are 600 and
  // 630, so draws 631 to 1000 are incomplete.
  const long complete = static_cast<long>(Int(s.Completion * 1000 + 0.5));
  const long intercepted = static_cast<long>(Int((s.Completion + s.Interception) * 1000 + 0.5));
  if (draw <= complete) return "C";
  if (draw <= intercepted) return "I";
  if (draw <= 1000) {
    p.TouchdownFlag = "N";
    p.YardsGained = 0;
    return "X";
  }
  // Sack and QbRun must already be scaled to places by DrawPassOutcome. DumpOff is not read, as
  // "S" simply takes whatever is left of the range.
  if (draw <= CLng(1000 + s.Sack)) return "K";
  if (draw <= CLng(1000 + s.Sack + s.QbRun)) return "R";
  return "S";
}

void CountThrownPass(World& w, const std::string& outcome) {
  PlayState& p = w.play;
  if (!IsAny(outcome, "C", "I", "X")) return;
  int byDown = 5;
  if (p.Down == 1) byDown = 1;
  if (p.Down == 2) byDown = 2;
  // Third down is split at five yards to go, into places 3 and 4; any down other than the first
  // three lands in place 5.
  if (p.Down == 3) byDown = p.YardsToGo <= 5 ? 3 : 4;
  p.PassCallAttemptsByDown[byDown] += 1;
  if (outcome == "C") p.PassCallCompletionsByDown[byDown] += 1;
  // The two distance bands overlap: a throw from 7 yards out is counted in both.
  if (p.YardsToGoal < 10) {
    p.PassCallAttemptsInside[1] += 1;
    if (outcome == "C") p.PassCallCompletionsInside[1] += 1;
  }
  if (p.YardsToGoal < 20) {
    p.PassCallAttemptsInside[2] += 1;
    if (outcome == "C") p.PassCallCompletionsInside[2] += 1;
  }
}

}  // namespace

std::string DrawPassOutcome(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  ApplyTeamKinds(c);
  std::string outcome;
  if (p.EstimatingPlay != 1) {
    if (w.game.GameInProgress == "Y") ApplyGameState(c);
    const bool secondary = k == "SECONDARY";
    // A secondary pass discards every adjustment so far, the team kinds included, and returns to
    // the base chances. With the other three rates at zero, only "C", "I" and "X" can come from
    // the table.
    if (secondary) {
      s.Completion = p.BaseCompletionChance;
      s.Interception = p.BaseInterceptionChance;
      s.Sack = s.QbRun = s.DumpOff = 0;
      long depth = R(w, 8);
      // Kept apart from the line above because C++ does not fix the order of two calls within one
      // subtraction.
      depth = depth - R(w, 6) + 7;
      if (R(w, 4) == 1) depth += R(w, 7);
      p.InterceptionDepth = static_cast<int>(depth);
    }
    const double v = s.Sack + s.DumpOff + s.QbRun;
    double width = 1000;
    // The range is widened so the first 1000 places keep the share 1 - v. With 0.06, 0.03 and
    // 0.01, v is 0.1 and the width about 1111: sacks end at place 1067, runs at 1100, dump-offs at
    // 1111.
    if (v > 0 && v < 1 && !secondary) width = 1000 / (1 - v);
    if (width > 32000) width = 32000;
    s.Sack *= width;
    s.QbRun *= width;
    s.DumpOff *= width;
    p.YardsGained = 0;
    outcome = ReadTable(c, R(w, CLng(width)));
    const bool thrown = IsAny(outcome, "C", "X");
    const long reach = p.PassAirYards + R(w, 6);
    if (thrown && reach >= p.YardsToGoal && s.Completion > 0.2 && s.Completion < 0.9) {
      const int slotSix = OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
      const StatLine& qb = LineOf(w, p.OffenseSide, slotSix, 1);
      // The added 1.0 avoids dividing by zero and forces a fractional result. With 20 touchdowns
      // in 399 attempts r is 0.05, so the pass is complete only if U(w) is below 0.2.
      const double r = qb.PassingTouchdowns / (qb.PassAttempts + 1.0);
      if (R(w, 15) == 1) outcome = 100 * r > 3 + 10 * U(w) ? "C" : "X";
    }
    if (IsAny(outcome, "X", "I")) p.SafetyFlag = "N";
    if (IsAny(k, "DEFLECTL", "DEFLECTQB")) {
      outcome = R(w, 2) == 1 ? "C" : "X";
      if (outcome == "X") p.TouchdownFlag = "N";
    }
    p.LongFourthDownMiss = 0;
    if (p.Down == 4 && p.YardsToGo > 6) {
      const long needed = R(w, 8) + 7;
      if (p.PassAirYards >= needed) {
        const bool intercepted = outcome == "I";
        const bool missed = outcome == "X";
        const long coin = R(w, 3);
        if (intercepted || (missed && coin == 1)) p.LongFourthDownMiss = 1;
      }
    } else {
      // The result is dropped; the call matches the first one made in the other branch.
      R(w, 8);
    }
    CountThrownPass(w, outcome);
    if (secondary) p.SecondaryPassCount += 1;
  }
  // Outside the estimating block, so a spike returns "X" even in an estimate, where other kinds
  // return an empty outcome.
  if (k == "SPIKE") {
    outcome = "X";
    p.YardsGained = 0;
    p.TouchdownFlag = "N";
  }
  p.DumpOffChance = s.DumpOff;
  s.Outcome = outcome;
  return outcome;
}

}  // namespace pass

std::string ComputePassResult(World& w, double& attempts, double& completions, double& interceptions,
                              double& qbRuns, double& sacks, LongCode& passKind) {
  pass::PassCall c{w, passKind, {}};
  pass::SetUpPassFormula(c);
  pass::ComputePasserBaseRates(c);
  // A false return skips the matchup, coverage and rush stages, but the situation, the limits and
  // the draw still follow. The stages hand their results on through the one PassCall, so their
  // order matters.
  if (pass::ApplySeasonAndKindAdjustments(c)) {
    pass::ApplyMatchupsAndEra(c);
    pass::ApplyCoverageAndFormation(c);
    pass::ApplyPassRush(c);
  }
  pass::ApplySituationAdjustments(c);
  pass::ApplyBlitzAndLimits(c);
  pass::PublishPassReadouts(c);
  const std::string outcome = pass::DrawPassOutcome(c);
  attempts = c.s.Attempts;
  completions = c.s.Completion;
  interceptions = c.s.Interception;
  qbRuns = c.s.QbRun;
  // After a real draw this and qbRuns are places on the widened range, not chances; after an
  // estimate they are still chances.
  sacks = c.s.Sack;
  return outcome;
}

}  // namespace tf
