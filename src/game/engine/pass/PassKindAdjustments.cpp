// The replay season against the real one, overuse, the team's record, the target's scoring
// habit, the era and calibration, then the multipliers that give each kind of pass its
// character, the predictable receiver, the pass rush against the blocking and the target's
// receiver rating.

#include <cmath>

#include "game/engine/pass/PassInternals.h"

namespace tf::pass {

namespace {

void PullTowardsRealLife(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  if (p.EstimatingPlay == 1 || !(s.Completion > 0.15 && s.Completion < 0.91)) return;
  const TeamRecord& off = w.sides[p.OffenseSide].SideTeamHeader;
  const TeamRecord& def = w.sides[p.DefenseSide].SideTeamHeader;
  if (off.SeasonYear != def.SeasonYear || off.TeamKind.Get() != def.TeamKind.Get()) return;
  if (off.TeamKind.Get() == "D" || def.TeamKind.Get() == "D") return;
  const StatLine& real = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 1);
  const StatLine& replay = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 2);
  // Both samples must be big enough to compare: more than 50 real attempts, and a replay count
  // above a tenth of them. With 400 real attempts the correction starts at the 41st replay
  // attempt. The test also keeps both divisions below away from zero.
  if (!(real.PassAttempts > 50 && replay.PassAttempts > 0.1 * real.PassAttempts)) return;
  const double p1 = static_cast<double>(real.Completions) / real.PassAttempts;
  const double p2 = static_cast<double>(replay.Completions) / replay.PassAttempts;
  if (!(p1 > 0 && p2 > 0)) return;
  const double d = p2 - p1;
  // Each comparison calls U(w) afresh, and a later one is reached only when those before it
  // failed, so reordering the branches changes how many calls are made. Real 60 of 100 and replay
  // 33 of 50 give d = 0.06; with U(w) at 0.5 the first threshold is 0.02, and the chance drops by
  // 0.06.
  if (d > 0.01 + 0.02 * U(w)) {
    s.Completion -= 0.06;
  } else if (d > 0.02 * U(w)) {
    s.Completion -= 0.04;
  } else if (d < -0.01 - 0.02 * U(w)) {
    s.Completion += 0.06;
  } else if (d < -0.02 * U(w)) {
    s.Completion += 0.04;
  }
}

// Applies overuse, the offence's record and the target's scoring habit as small additive shifts,
// with no limits of its own.
void ApplyTeamAndTarget(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const int t = p.TrackerPenalty;
  // The first penalty level is free and each further one costs the same again: level 3 takes 0.16
  // off completions and adds 0.01 to interceptions.
  if (t >= 2) {
    s.Completion -= 0.08 * (t - 1);
    s.Interception += 0.005 * (t - 1);
  }
  const TeamRecord& off = w.sides[p.OffenseSide].SideTeamHeader;
  if (off.TeamKind.Get() == "D") s.Completion -= 0.005;
  const double games = off.Wins + off.Losses + off.Ties;
  // R(w, 5) is called before the estimating test, so the call is made for estimates as well as for
  // real plays.
  const long needed = R(w, 5) + 4;
  if (p.EstimatingPlay != 1 && games >= needed) {
    // Pulls teams towards an even record, with a tie worth half a win. A 12-4 team gets 0.05 *
    // (0.5 - 0.75) = -0.0125, and a 4-12 team gets the same amount as a bonus.
    s.Completion += 0.05 * (0.5 - (off.Wins + off.Ties / 2.0) / games);
  }
  const LongCode& k = c.Kind;
  const int ytg = p.YardsToGoal;
  // The scoring habit counts only where this kind of pass could plausibly reach the end zone, so
  // the distance allowed grows with the depth of the pass.
  const bool inRange = (k == "SHORT" && ytg <= 15) || (k == "MEDIUM" && ytg <= 25) || (k == "LONG" && ytg <= 35) ||
                       (k == "BOMB" && ytg <= 45);
  const StatLine& target = LineOf(w, p.OffenseSide, p.BallCarrier, 1);
  if (inRange && target.Receptions > 14) {
    s.Completion += (ReceiverScoringRate(target) - 1) * 0.02;
  }
}

// Corrects for the expected run share, the passer's season and the league's measured drift, then
// applies the fixed scaling. The fixed scaling runs even when the completion chance lies outside
// the range that admits the corrections.
void ApplyEraAndCalibration(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const int passerYear = StatYear(LineOf(w, p.OffenseSide, p.QuarterbackIndex, 1));
  if (s.Completion > 0.15 && s.Completion < 0.85) {
    double a = (p.ExpectedRunPercent - 41) * 0.005;
    // An offence expected to run gains completions, up to 0.06: at 55 percent the raw 0.07 is cut
    // to 0.06. Below 41 percent the value is negative and is not used.
    if (a > 0.06) a = 0.06;
    if (p.ExpectedRunPercent >= 41) s.Completion += a;
    if (passerYear == 1950) s.Completion -= 0.05;
    if (p.EstimatingPlay != 1) {
      const GameState& g = w.game;
      s.Completion += g.CompletionRateCorrection;
      // The correction is added only when the chance exceeds one and a half times its size, so a
      // negative correction can never take away more than two thirds of the chance. The sack rate
      // follows the same rule.
      if (s.Interception > 1.5 * std::fabs(g.InterceptionRateCorrection)) s.Interception += g.InterceptionRateCorrection;
      if (s.Sack > 1.5 * std::fabs(g.SackRateCorrection)) s.Sack += g.SackRateCorrection;
    }
  }
  s.Completion += 0.025;
  s.Interception *= 1.4;
  s.Sack *= 1.2;
  // The two season tests stack: a passer from before 1970 gets 0.95 twice, which with the 1.2
  // above makes about 1.083 in all.
  if (passerYear < 1980) s.Sack *= 0.95;
  if (passerYear < 1970) s.Sack *= 0.95;
  // On a real play the interception chance may not end below three quarters of the base chance;
  // estimates go without this floor.
  if (p.EstimatingPlay != 1 && s.Interception < 0.75 * p.BaseInterceptionChance) {
    s.Interception = 0.75 * p.BaseInterceptionChance;
  }
}

// The dump-off share an ordinary pass starts from. The kinds the table gives no share of their
// own ("AVERAGE", "SEAM", "ISOLATE") start from it too, rather than from whatever the previous
// computation left in the shared value (after a real play, a width on the range table).
constexpr double kOrdinaryDumpOff = 0.2;

// False for a "SECONDARY" pass, which goes on at the slot-fit step of the pass rush stage.
bool ApplyKindMultipliers(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  if (k == "AVERAGE") {
    p.PassRoute = "";
    s.DumpOff = kOrdinaryDumpOff;
  } else if (k == "SECONDARY") {
    s.Sack = 0;
    s.QbRun = 0;
    s.DumpOff = 0;
    return false;
  } else if (k == "SCREEN") {
    s.Completion *= 1.15;
    s.Interception *= 0.6;
    s.Sack *= 0.15;
    s.QbRun *= 0.1;
    s.DumpOff = 0;
  } else if (k == "SHORT") {
    s.Completion *= 1.07;
    s.Interception *= 0.85;
    s.Sack *= 0.85;
    s.QbRun *= 0.95;
    s.DumpOff = 0.15;
    if (p.PassRoute == "FLAT") s.Sack *= 0.25;
    if (p.PassRoute == "QUICK") s.QbRun *= 0.1;
  } else if (k == "LONG") {
    s.Completion *= 0.72;
    s.Interception *= 1.5;
    s.Sack *= 1.3;
    s.QbRun *= 1.3;
    s.DumpOff = 0.25;
  } else if (k == "BOMB") {
    s.Completion *= 0.6;
    s.Interception *= 2.1;
    s.Sack *= 1.6;
    s.QbRun *= 1.5;
    s.DumpOff = 0.3;
  } else if (k == "FLEAFLKR") {
    s.Completion *= 0.6;
    s.Interception *= 2.1;
    // The added constant gives trick plays and the desperate throw some sack risk even when the
    // incoming chance is zero.
    s.Sack = s.Sack * 1.4 + 0.01;
    s.QbRun *= 1.3;
    s.DumpOff = 0.25;
  } else if (k == "HAILMARY") {
    s.Completion *= 0.05;
    s.Interception = s.Interception * 5 + 0.1;
    s.Sack = s.Sack * 2.1 + 0.01;
    s.QbRun = 0;
    s.DumpOff = 0;
  } else if (k == "REVERSEFLEAFLKR") {
    s.Completion *= 0.15;
    s.Interception *= 1.5;
    s.Sack = s.Sack * 2.4 + 0.01;
    s.QbRun = 0;
    s.DumpOff = 0;
  } else if (k == "SEAM" || k == "ISOLATE") {
    s.Completion *= 0.98;
    s.Interception *= 1.05;
    s.DumpOff = kOrdinaryDumpOff;
  } else {
    // Kinds without a branch of their own, "MEDIUM" and the fakes among them, land here.
    s.Sack *= 1.05;
    s.DumpOff = IsFakeKind(k) ? 0.05 : kOrdinaryDumpOff;
    if (p.PassRoute == "LADDER") s.Completion *= 0.9;
  }
  return true;
}

void ApplyPredictableReceiver(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int target = p.BallCarrier;
  if (!IsRosterSlot(target) || side > kAllSides) return;
  const int depthClass = w.sides[side].ReceiverDepthClass[target];
  const double targets = LineOf(w, side, target, 2).Targets + LineOf(w, side, target, 3).Targets;
  if (depthClass < 3 || targets <= 29) return;
  double shortTargets = 0;
  for (int line = 2; line <= 3; ++line) {
    const RushReceiveSplitsRecord& splits = SplitsOf(w, side, target, line);
    shortTargets += splits.SplitTargets[1] + splits.SplitTargets[2];
  }
  const double d = shortTargets / targets;
  const LongCode& k = c.Kind;
  // The better the depth class, the smaller the short share must be before deep throws count as
  // predictable: below 0.15 for class 3, 0.08 for class 4 and 0.01 for class 5. A share above 0.85
  // makes the short pass the predictable one.
  if ((d < 0.15 - 0.07 * (depthClass - 3) && IsAny(k, "MEDIUM", "LONG", "BOMB")) || (d > 0.85 && k == "SHORT")) {
    c.s.Completion -= 0.1;
    c.s.Interception += 0.01;
  }
}

void ApplyRushAgainstBlocking(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  if (!(p.YardsToGoal > 10 && s.Completion > 0.06 && !IsFakeKind(c.Kind))) return;
  // A zero blocking total would divide by zero in the branch for kind "D" below. The replacement
  // is written to the shared play state.
  if (p.PassBlockTotal == 0) p.PassBlockTotal = 1;
  const bool offDraft = w.sides[p.OffenseSide].SideTeamHeader.TeamKind.Get() == "D";
  const bool bothDraft = offDraft && w.sides[p.DefenseSide].SideTeamHeader.TeamKind.Get() == "D";
  // The ratio is 1 when rush and blocking balance. Outside kind "D" the blocking is averaged with
  // 34: blocking 34 against rush 20.4 gives 20.4 / 13.6 = 1.5, which the next step turns into
  // 0.015 off completions and 0.0015 onto interceptions.
  double x = offDraft ? p.PassRushTotal / (0.4 * p.PassBlockTotal)
                      : p.PassRushTotal / (0.4 * (p.PassBlockTotal + 34) / 2);
  if (bothDraft) x *= 1.3;
  x = 0.03 * x - 0.03;
  // The limit on the swing shrinks for older defences, and the later test overrides the earlier
  // one: a 1970 defence ends at 0.01, not 0.02.
  double m = 0.03;
  const long defYear = w.sides[p.DefenseSide].SideTeamHeader.SeasonYear;
  if (defYear <= 1990) m = 0.02;
  if (defYear <= 1975) m = 0.01;
  if (bothDraft) m *= 1.5;
  x = x < -m ? -m : (x > m ? m : x);
  s.Completion -= x;
  s.Interception += x / 10;
}

void ApplyTargetRating(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  // Entry 0 only pads the table so that the penalty level can index it directly; the guard below
  // admits levels 1 to 3.
  static const double kUsageDumpOff[] = {1, 1.05, 1.2, 1.4};
  const int level = ReceivingPenalty(w, p.OffenseSide, p.BallCarrier);
  if (level >= 1 && level <= 3) s.DumpOff *= kUsageDumpOff[level];
  if (!IsFakeKind(c.Kind)) {
    const int rating = ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
    double r = w.league.LeagueRules.AlternateReality == 1
                   ? AltOf(w, p.OffenseSide, p.BallCarrier).AltReceiving - 5.0
                   : rating - 5 * s.ReceiverNorm;
    // Ratings far above the norm count half beyond 10, so 14 becomes 12. A receiving rating of
    // zero then overrides everything, the alternate rating included, and costs 0.06.
    if (r > 10) r = 10 + (r - 10) / 2;
    if (rating == 0) r = -5;
    s.Completion += 0.012 * r;
  }
  // Running totals for man coverage, kept in the shared play state; each call that reaches this
  // point adds one pass.
  if (p.CoverageType == "MAN") {
    p.ManCoverRatingSum += p.CoverDefenderRating;
    p.ManCoverPasses += 1;
  }
}

}  // namespace

// Runs the stages in a fixed order, since additive and multiplicative steps do not commute. On
// false the last three stages have been skipped, and the caller must carry a "SECONDARY" pass on
// from there.
bool ApplySeasonAndKindAdjustments(PassCall& c) {
  PullTowardsRealLife(c);
  ApplyTeamAndTarget(c);
  ApplyEraAndCalibration(c);
  if (!ApplyKindMultipliers(c)) return false;
  ApplyPredictableReceiver(c);
  ApplyRushAgainstBlocking(c);
  ApplyTargetRating(c);
  return true;
}

}  // namespace tf::pass
