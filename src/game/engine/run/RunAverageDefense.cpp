// The run formula's third stage: the kind of run played against the defence: workhorse backs
// and keyed runners, lead blockers, coverage, the front and the secondary, the defensive call
// and style, depth, blitzes, double coverage, the line's charge, and the running back's floor.

#include <algorithm>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"

namespace tf {

namespace {

// JETSWEEP is left out because it has milder figures of its own wherever this test is used for the
// average.
bool IsMisdirection(const LongCode& c) { return IsOneOf(c, "REVERSE", "ENDAROUND", "DOUBLEREV"); }

// Head counts of the defensive formation. FrontOf fills them by position in the braces, so the
// order of the fields matters.
struct Front {
  int DL = 0;
  int LB = 0;
  int DB = 0;
};

Front FrontOf(const World& w) {
  const int index = w.play.CurrentFormationIndex;
  return {Linemen(w, index), Linebackers(w, index), DefensiveBacks(w, index)};
}

int DefenceCarrierSeason(const World& w, int carrier) {
  return LineOf(w.sides[w.play.OffenseSide], 1, carrier).SeasonYearCode + 1850;
}

// Spreads the average by kind of run and, for sweeps and reverses, raises longCap so that it is
// not below the average set here.
void SpreadByPlay(RunWork& r, ShortCode pos) {
  const LongCode& c = r.call;
  const double E = r.E;
  if (IsOneOf(c, "TRAP", "DIVE", "INSIDE RUN")) r.avg -= 0.1;
  else if (IsOneOf(c, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) r.avg += 0.1;
  else if (c == "PITCH") r.avg += 0.2;
  else if (c == "JETSWEEP") {
    r.avg = std::max(r.avg, 0.2 * E);
    r.longCap = std::max(r.longCap, r.avg);
  } else if (IsMisdirection(c)) {
    if (pos != "WR" && pos != "TE") {
      r.avg = 1.05 * r.avg + 0.5;
    } else {
      // A wide receiver with an average of 3 gets 3.95 here, then 5.04 on a REVERSE or 6.135 on a
      // DOUBLEREV.
      r.avg = std::max(1.15 * r.avg + 0.5, pos == "WR" ? 2.0 : 1.0);
      if (c == "REVERSE") r.avg = r.avg * 1.15 + 0.5;
      if (c == "DOUBLEREV") r.avg = r.avg * 1.3 + 1;
    }
    // The cap of 35 precedes the floors, which depend on E. The last branch below is left with
    // DOUBLEREV alone.
    r.avg = std::min(r.avg, 35.0);
    if (c == "ENDAROUND") {
      r.avg = std::max(r.avg, 0.3 * E);
      r.longCap = std::max({r.longCap, r.avg, 5.0});
    } else if (c == "REVERSE") {
      r.avg = std::max(r.avg, 0.5 * E);
      r.longCap = std::max({r.longCap, r.avg + 1, 10.0});
    } else {
      r.avg = std::max(r.avg, 0.7 * E);
      r.longCap = std::max({r.longCap, r.avg + 2, 15.0});
    }
  }
}

void BacksAndKeys(World& w, RunWork& r, const Front& f) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const ShortCode pos = w.scratch.OffensePosition;
  const LongCode& call = w.game.DefensiveCall;
  // Gives 0 for an empty slot or an index outside the roster.
  auto workhorse = [&](int player) { return IsRosterIndex(player) ? off.WorkhorseBonus[player] : 0.0; };
  int n = 0;
  for (int s = 1; s <= 3; ++s)
    if (workhorse(OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s)) > 0) ++n;
  // Two or more workhorses among the first three slots share the work, so the bonus counts for 70
  // percent.
  const double m = n >= 2 ? 0.7 : 1;
  const bool keyedOther = p.KeyedRunner > 0 && p.KeyedRunner != r.carrier;
  // The bonus needs a defence that is looking elsewhere: another runner keyed, at least four
  // defensive backs and no call against the run.
  if (call != "RUN" && call != "GOALLINE" && f.DB > 3 && pos == "RB" && workhorse(r.carrier) > 0 && keyedOther)
    r.avg += workhorse(r.carrier) * m;
  const int backs = RunningBacks(w, p.OffenseFormationIndex);
  r.blockingBacks = 0;
  for (int s = 1; s <= backs && s <= 11; ++s)
    if (ExtrasOf(off, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, s)).RunBlock > 1) ++r.blockingBacks;
  // Keying the right man costs most when nobody can block for him. With three backs in the
  // backfield the loss is 3.5 without a blocker, 2.0 with one and 0.5 with more, besides the usage
  // level's 0.2 per step.
  if (r.carrier != 0 && p.KeyedRunner == r.carrier) {
    r.avg += IsRosterIndex(r.carrier) ? off.KeyedCorrectly[r.carrier] : 0;
    const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
    if (level > 0) r.avg -= 0.2 * level;
    if (r.backsInBackfield == 2 && r.blockingBacks == 0) r.avg -= 1.5;
    if (r.backsInBackfield == 3) {
      if (r.blockingBacks == 0) r.avg -= 3;
      else if (r.blockingBacks == 1) r.avg -= 1.5;
      r.avg -= 0.5;
    }
  } else if (p.KeyedRunner != 0 && pos == "RB") {
    // Keying the wrong man rewards a busy back: 20 carries a game add 0.3.
    r.avg += r.apg * 0.015;
  }
  // Comes on top of the key penalties, so a keyed back on a DIVE with two backs and no blocker
  // loses 1.5 + 0.7.
  if (p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= backs && r.blockingBacks == 0) {
    if (IsOneOf(r.call, "DIVE", "DRAW", "TRAP", "INSIDE RUN")) r.avg -= 0.7;
    else if (r.call == "OFFTACKLE") r.avg -= 0.5;
    else r.avg -= 0.3;
  }
  if (r.call == "QBSNEAK" || r.call == "OVERTOP") r.avg = std::max(r.avg, 0.3);
}

void CoverageAndShape(World& w, RunWork& r, const Front& f) {
  const PlayState& p = w.play;
  const LongCode& c = r.call;
  const StatLine& real = LineOf(w.sides[p.OffenseSide], 1, r.carrier);
  if (c == "SCRAMBLE") {
    // A real average near 5 gives 3.2, cut to 3.0. For a season up to 1985 the factor comes first
    // and leaves 2.56. Man coverage then adds 1.4 times the figure, zone the figure itself, and
    // other coverage nothing.
    double q = real.RushYards / (real.RushAttempts + 0.1) * 0.6 + 0.2;
    if (DefenceCarrierSeason(w, r.carrier) <= 1985) q *= 0.8;
    q = std::min(q, 3.0);
    if (p.CoverageType == "MAN") r.avg += 1.4 * q;
    else if (p.CoverageType == "ZONE") r.avg += q;
  } else if (c == "JETSWEEP") {
    if (p.CoverageType == "MAN") r.avg *= 1.01;
    else if (p.CoverageType == "ZONE") r.avg *= 0.9;
  } else if (IsMisdirection(c)) {
    if (p.CoverageType == "MAN") r.avg *= 1.01;
    else if (p.CoverageType == "ZONE") r.avg *= 0.7;
  }
  const int front = f.DL + f.LB;
  if (front == 4) r.avg += 0.2;
  else if (front == 5 || front == 6) r.avg += 0.1;
  else if (front > 7) r.avg -= 0.1;
  // Works together with the wide-run table below: against five backs the two cancel out, and
  // against three they add 0.6.
  r.avg += 0.1 * (f.DB - 4);
  if (IsOneOf(c, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "PITCH", "JETSWEEP", "REVERSE", "ENDAROUND", "DOUBLEREV")) {
    if (f.DB <= 3) r.avg += 0.7;
    else if (f.DB == 4) r.avg += 0.1;
    else if (f.DB == 5) r.avg -= 0.1;
    else if (f.DB == 6) r.avg -= 0.4;
    else if (f.DB == 7) r.avg -= 0.6;
  }
  if (f.DL == 5 && PlanOfSide(w, p.DefenseSide).MiddleGuardOption != 0)
    r.avg += (w.game.DefensiveCall == "PASS" || w.game.DefensiveCall == "PREVENT") ? 0.3 : -0.1;
}

void CarrierPosition(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const ShortCode pos = w.scratch.OffensePosition;
  if (pos == "WR" || pos == "TE") {
    r.avg *= 0.95;
  } else if (pos == "QB") {
    const StatLine& real = LineOf(off, 1, r.carrier);
    const StatLine& replay = LineOf(off, 2, r.carrier);
    const double r1 = real.RushYards / (real.RushAttempts + 1.0);
    const double r2 = replay.RushYards / (replay.RushAttempts + 1.0);
    r.avg = 1.15 * r.avg + 0.3;
    // At 6 yards a carry this adds 0.07. From 7 up the deduction of 0.5 outweighs the 0.14 gained
    // there.
    if (r1 > 5) r.avg += (r1 - 5) * 0.07;
    if (r1 >= 7) r.avg -= 0.5;
    // The three draws are made for each quarterback, before the test, so their number does not
    // depend on the game or his record.
    const double u1 = Uniform(w);
    const long a = Draw(w, 20);
    const long b = Draw(w, 20);
    const bool sameSeason = off.SideTeamHeader.SeasonYear == w.sides[p.DefenseSide].SideTeamHeader.SeasonYear;
    if (RealCall(w) && sameSeason && r1 > 1 + 2 * u1 && real.RushAttempts >= a && replay.RushAttempts >= b) {
      // Steers a quarterback's replay back to his real season: running well above it cuts the
      // average to 60 percent, well below it raises the average by a fifth. The bar moves with a
      // draw.
      const double ratio = r2 / r1;
      if (ratio >= 1 + 0.2 * Uniform(w)) r.avg *= 0.6;
      else if (ratio <= 1 - 0.2 * Uniform(w)) r.avg *= 1.2;
    }
  } else if (pos == "RB") {
    r.avg += 0.1;
    // The steps add up: 15 or more carries a game net +0.1, 10 to 15 nothing, 5 to 10 -0.1 and
    // fewer -0.2.
    if (r.apg < 15) r.avg -= 0.1;
    if (r.apg < 10) r.avg -= 0.1;
    if (r.apg < 5) r.avg -= 0.1;
    const double era = w.coach.EraRunPercent;
    if (era >= 55) {
      r.avg -= 0.3;
      // In a run share of 60 a back with 12 carries a game gains 5 * 5 * 0.02 = 0.5, for a net
      // +0.2 after the deduction. Below 7 carries only the deduction applies.
      if (r.apg >= 7) r.avg += (era - 55) * (r.apg - 7) * 0.02;
    }
  }
}

// The call is applied first, then the draw plays, then the style, whose factors therefore also
// scale what the call added.
void DefensiveCallAndStyle(World& w, RunWork& r, const Front& f) {
  const PlayState& p = w.play;
  const LongCode& c = r.call;
  const LongCode& call = w.game.DefensiveCall;
  // BaselineCoverage sets this call, so the default defence comes through here.
  if (call == "BASIC") {
    r.avg += 0.2;
    if (c == "JETSWEEP") r.avg -= 0.1;
    else if (c == "ENDAROUND") r.avg = r.avg * 1.1 + 0.1;
    else if (c == "REVERSE") r.avg = r.avg * 1.2 + 0.2;
    else if (c == "DOUBLEREV") r.avg = r.avg * 1.3 + 0.3;
  } else if (call == "PASS" || call == "PREVENT") {
    if (IsOneOf(c, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "PITCH", "JETSWEEP")) r.avg += 0.8;
    else if (c == "SCRAMBLE") r.avg += 0.6;
    else if (c == "ENDAROUND") r.avg = r.avg * 0.9 - 0.1;
    else if (c == "REVERSE") r.avg = r.avg * 0.7 - 0.2;
    else if (c == "DOUBLEREV") r.avg = r.avg * 0.5 - 0.3;
    else r.avg += 0.9;
    if (call == "PREVENT" && IsMisdirection(c)) r.avg *= 0.9;
  } else if (call == "GOALLINE") {
    // The penalty fades with distance: 1.9 at the 2-yard line, nothing at 40, and a gain beyond
    // that.
    r.avg = r.avg - 2 + p.YardsToGoal * 0.05;
  } else if (call == "RUN") {
    // With exactly five defensive backs a run call has a fifth of its effect. Reverses and jet
    // sweeps lose 0.5 then, 2.5 against six or more, and nothing against four or fewer.
    const double k = f.DB == 5 ? 0.2 : 1;
    if (c == "DIVE" || c == "INSIDE RUN") r.avg -= 0.9 * k;
    else if (c == "TRAP") r.avg -= k;
    else if (IsOneOf(c, "REVERSE", "ENDAROUND", "JETSWEEP", "DOUBLEREV")) r.avg -= f.DB > 4 ? 2.5 * k : 0;
    else r.avg -= 1.3 * k;
  }
  // Added to the changes above: a DRAW against PASS gains 0.9 + 0.3, while a DELAYDRAW against RUN
  // loses 1.3 + 1.2 + 0.5.
  if (IsOneOf(c, "DRAW", "DELAYDRAW", "STATUE")) {
    if (call == "BASIC") r.avg -= 0.7;
    else if (call == "PASS" || call == "PREVENT") r.avg += 0.3;
    else if (call == "RUN" || call == "GOALLINE") r.avg -= 1.2;
    if (c == "DELAYDRAW" && (call == "BASIC" || call == "RUN" || call == "GOALLINE")) r.avg -= 0.5;
  }
  const bool counter = p.RunCounterFlag == "Y";
  if (p.DefensiveStyle == "AGGRESSIVE") {
    // A counter helps here but costs 40 percent against CONSERVATIVE. From an average of 4, h is
    // 5.3, or 6.3 with a counter, and a REVERSE without one ends at 7.95.
    const double h = 1.2 * r.avg + 0.5 + (counter ? 1 : 0);
    if (IsOneOf(c, "ENDAROUND", "REVERSE", "DOUBLEREV", "FAKEREVERSE", "DRAW", "DELAYDRAW", "BOOTLEG")) r.avg = 1.5 * h;
    else if (c == "JETSWEEP" || c == "TRAP") r.avg = 1.1 * h;
    else r.avg = h;
  } else if (p.DefensiveStyle == "CONSERVATIVE") {
    const double h = 1.1 * r.avg * (counter ? 0.6 : 1);
    if (c == "ENDAROUND" || c == "FAKEREVERSE") r.avg = std::min(0.5 * h, 4.0);
    else if (c == "REVERSE" || c == "DOUBLEREV") r.avg = std::min(0.3 * h, 3.0);
    else if (c == "JETSWEEP") r.avg = 0.9 * h;
    else if (c == "DRAW") r.avg = 0.5 * h;
    else if (c == "DELAYDRAW") r.avg = 0.3 * h;
    else if (c == "TRAP") r.avg = 0.95 * h;
    else r.avg = h;
  }
}

void DepthBlitzAndLine(World& w, RunWork& r, const Front& f) {
  const PlayState& p = w.play;
  const LongCode& c = r.call;
  const LongCode& call = w.game.DefensiveCall;
  if (p.CoverageDepth != "SHORT" && p.CoverageDepth != "TIGHT") {
    auto cap = [&](double jet, double end, double rev, double dbl) {
      if (c == "JETSWEEP") r.avg = std::min(r.avg, jet);
      else if (c == "ENDAROUND") r.avg = std::min(r.avg, end);
      else if (c == "REVERSE") r.avg = std::min(r.avg, rev);
      else if (c == "DOUBLEREV") r.avg = std::min(r.avg, dbl);
    };
    // Both limits run against seven or more backs; since each takes the minimum, the tighter one
    // holds.
    if (f.DB > 5) cap(7, 6, 5, 4);
    if (f.DB > 6) cap(5, 4, 3, 2);
  }
  const int spy = p.QbSpyPlayer[p.DefenseSide];
  // A spy with run defence 5 leaves an unkeyed quarterback 55 percent of his average. When the
  // quarterback is also keyed neither factor applies, as BacksAndKeys has charged for the key.
  if (spy > 0) {
    const int quarterback = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6);
    if (r.carrier == quarterback && p.KeyedRunner != quarterback)
      r.avg *= 0.9 - 0.07 * ExtrasOf(w.sides[p.DefenseSide], spy).RunDefense;
    else if (r.carrier != quarterback)
      r.avg *= 1.1;
  }
  // The factor is 0.4 for a custom depth, not 0.04.
  if (IsOneOf(c, "DOUBLEREV", "REVERSE", "ENDAROUND", "JETSWEEP", "BOOTLEG")) r.avg *= CoverageDepthFactor(p, 0.2);
  if (p.CoverageTightness != 0) r.avg += 0.3;
  if (p.BlitzOption == 2) r.avg += 0.3;
  const int b = p.BlitzerCount;
  // Blitzers open the field unless the call is RUN. Two of them with four linemen and a PASS call
  // add 0.05 + 0.3, and a DRAW gains another 1.4.
  if (b > 0) {
    r.avg += f.DL > 3 ? 0.05 : -0.05;
    if (call != "RUN") {
      r.avg += (call == "PASS" || call == "PREVENT") ? 0.15 * b : 0.1 * b;
      if (p.BlitzOption == 1) r.avg -= 0.2;
    } else {
      r.avg -= 0.1 * b;
    }
    if (c == "DRAW" || c == "DELAYDRAW") r.avg += 0.7 * b;
    // Wide runs gain a full yard here from a corner or safety blitz, in addition to the 0.5 at the
    // end that needs no blitzer count.
    if (IsOneOf(c, "PITCH", "QUICK", "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) {
      if (p.CornerBlitz == "Y") r.avg += 1;
      if (p.SafetyBlitz == "Y") r.avg += 1;
    }
  }
  for (int k = 1; k <= 5; ++k)
    if (p.DoubleCoveredReceivers[k] >= 1) r.avg += 0.45;
  const int unmatched = p.DoubleCoverageCount - p.DoubleCoverBacks;
  if (unmatched > 0) r.avg += unmatched;
  // The line's charge against the run, scaled down for a short average.
  double k = r.avg < 4 ? std::max(r.avg / 4, 0.25) : 1;
  const ShortCode& line = p.LinePlay;
  const bool left = p.PlayDirection == "L";
  const bool right = p.PlayDirection == "R";
  const bool counter = p.RunCounterFlag == "Y";
  // A positive shift favours the runner, a negative one the defence.
  double shift = 0;
  if (IsOneOf(c, "DIVE", "DRAW", "DELAYDRAW")) {
    if (line == "OUTSIDE") shift = 0.6;
    else if (line == "INSIDE") shift = -0.2;
    else if (line == "LEFT" || line == "RIGHT") shift = 0.2;
  } else if (c == "TRAP" || c == "INSIDE RUN") {
    if (line == "OUTSIDE") shift = 0.45;
    else if (line == "INSIDE") shift = -0.15;
    else if (line == "LEFT" || line == "RIGHT") {
      const bool toward = (line == "LEFT" && left) || (line == "RIGHT" && right);
      const bool away = (line == "LEFT" && right) || (line == "RIGHT" && left);
      // The counter bonus applies against either side charge, even when the play has no direction.
      shift = (toward ? 0.5 : (away ? -0.2 : 0)) + (counter ? 0.3 : 0);
    }
  } else if (c == "OFFTACKLE") {
    if (line == "LEFT") shift = left ? 0.3 : (right ? -0.2 : 0);
    else if (line == "RIGHT") shift = left ? -0.2 : (right ? 0.3 : 0);
  } else if (IsOneOf(c, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "STRETCH", "FAKEREVERSE")) {
    if (line == "OUTSIDE") shift = -0.75;
    else if (line == "INSIDE") shift = 0.25;
    else if (line == "LEFT") shift = left ? 0.6 : (right ? -0.5 : 0);
    else if (line == "RIGHT") shift = left ? -0.5 : (right ? 0.6 : 0);
  } else if (c == "PITCH" || c == "QUICK") {
    if (line == "OUTSIDE") shift = -0.9;
    else if (line == "INSIDE") shift = 0.3;
    else if (line == "LEFT") shift = left ? 0.8 : (right ? -0.7 : 0);
    else if (line == "RIGHT") shift = left ? -0.7 : (right ? 0.8 : 0);
  } else if (IsOneOf(c, "REVERSE", "ENDAROUND", "DOUBLEREV", "JETSWEEP")) {
    if (line == "OUTSIDE") shift = -6;
    else if (line == "INSIDE") shift = 2;
  }
  // The scale was fixed before this shift. With an average of 3 it is 0.75, so a SWEEP to the left
  // into a LEFT charge gains 0.6 * 0.75 = 0.45.
  r.avg += shift * k;
  if (p.SafetyBlitz == "Y") r.avg += 0.5;
  if (p.CornerBlitz == "Y") r.avg += 0.5;
}

void RunFloor(World& w, RunWork& r, const Front& f) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const ShortCode pos = w.scratch.OffensePosition;
  const StatLine& real = LineOf(off, 1, r.carrier);
  const double realAverage = ReferenceRushAverage(w, p.OffenseSide, r.carrier, w.league.LeagueRules.AlternateReality == 1);
  // Stays at -3 for other positions and for backs without a real average.
  r.runFloor = -3;
  if (pos == "RB" && realAverage > 0) {
    const double base = r.baseline;
    double floor = 0.6 * base;
    if (r.apgFull > 10) floor += 0.04 * (r.apgFull - 10);
    if (r.apgFull < 10) floor -= 0.04 * (10 - r.apgFull);
    // Limits the usage part to 0.5 to 0.8 of the baseline; the deductions below may go lower. With
    // baseline 4.1 and 15 carries a game the floor is 2.46 + 0.2 = 2.66.
    floor = std::max(std::min(floor, 0.8 * base), 0.5 * base);
    if (real.RushAttempts <= 10) floor -= (10 - real.RushAttempts) * 0.05;
    floor -= 0.3 * (IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0);
    if (r.carrier != 0 && p.KeyedRunner == r.carrier) floor -= 5;
    else if (p.KeyedRunner != 0) floor += 0.2;
    if (f.DB > 4) floor += 0.1 * (f.DB - 4);
    if (f.DL > 4) floor -= 0.1 * (f.DL - 4);
    const LongCode& call = w.game.DefensiveCall;
    if (call == "GOALLINE") floor -= 0.6;
    else if (call == "RUN") floor -= 0.5;
    else if (call == "PASS") floor += 0.2;
    else if (call == "PREVENT") floor += 0.4;
    if (p.LinePlay != "NORMAL") floor -= 0.5;
    if (p.YardsToGoal < 20) floor -= (20 - p.YardsToGoal) * 0.01;
    if (r.overused == 1) floor -= 0.5;
    // The clamp at zero precedes the style test, so a back running against his style can have a
    // floor of -1. A keyed back usually lands on 0 first, through the deduction of 5.
    floor = std::max(floor, 0.0);
    const std::string style = PlayerOf(off, r.carrier).RushingStyle.Get();
    if (style == "I" && IsOutsideRun(r.call)) floor -= 1;
    if (style == "O" && IsOneOf(r.call, "DIVE", "TRAP", "INSIDE RUN")) floor -= 1;
    r.runFloor = floor;
  }
  // Replaces whatever floor was worked out, for any position.
  if (r.call == "FAKERUN") r.runFloor = -5;
  r.avg = std::max(r.avg, r.runFloor);
}

}  // namespace

// Runs after RunAverageFromCarrier, whose formation indexes, usage, baseline and slot position it
// needs. Each step works on the average left by the one before.
void RunAverageAgainstTheCall(World& w, RunWork& r) {
  const Front f = FrontOf(w);
  SpreadByPlay(r, w.scratch.OffensePosition);
  BacksAndKeys(w, r, f);
  CoverageAndShape(w, r, f);
  CarrierPosition(w, r);
  DefensiveCallAndStyle(w, r, f);
  DepthBlitzAndLine(w, r, f);
  // Takes the position from the carrier's slot number instead of searching for the player;
  // RunFloor reads it to decide whether a back's floor applies.
  w.scratch.OffensePosition = OffenseSlotPos(w, w.play.OffenseFormationIndex, w.play.BallCarrierSlot);
  // Must stay last, since a later deduction could push the average below the floor.
  RunFloor(w, r, f);
}

}  // namespace tf
