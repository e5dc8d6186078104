// The run formula: the expected average of this carrier on this play against this defence,
// the chances that the run gains, makes the first down, scores or breaks away, and for a real
// run the yards drawn.

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"
#include "game/engine/run/RunFormulas.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

bool IsOutsideRun(const LongCode& call) {
  return IsOneOf(call, "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "PITCH", "STRETCH", "FAKEREVERSE", "QUICK");
}

bool RealCall(const World& w) { return w.play.EstimatingPlay != 1; }
bool GameOn(const World& w) { return w.game.GameInProgress == "Y"; }

double CoverageDepthFactor(const PlayState& p, double weight) {
  const double c = p.CoverShareLeft;
  if (p.CoverageDepth == "SHORT" || p.CoverageDepth == "TIGHT") return 1 + weight * c;
  if (p.CoverageDepth == "DEEP" || p.CoverageDepth == "LOOSE") return 1 - weight * c;
  // Custom marks weigh twice as much as a whole depth. The factor has no floor: with four or
  // five receivers marked loose it turns negative, and a misdirection run against so loose a
  // coverage changes sign (all five loose and no blitz: x -1).
  if (p.CoverageDepth == "CUSTOM") return 1 - 2 * weight * c * p.CoverageTightnessShift;
  return 1;
}

int EraRow(int leagueCode) { return leagueCode == 2 ? 2 : 1; }
int EraSeason(long year) { return loading::EraYear(year); }

double ReferenceRushAverage(const World& w, int side, int carrier, bool alternate) {
  const StatLine& real = LineOf(w.sides[side], 1, carrier);
  double average = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
  if (alternate) average *= AltOf(w.sides[side], carrier).AltRushAvgPct / 100.0;
  return average;
}

int ComputeRunYardage(World& w, double yardsPerCarry, double longRun) {
  RunWork r;
  r.YardsPerCarry = yardsPerCarry;
  r.LongRun = longRun;
  r.avg = yardsPerCarry;
  r.longRun = longRun;
  RunAverageFromCarrier(w, r);
  RunAverageFromPersonnel(w, r);
  RunAverageAgainstTheCall(w, r);
  RunOutcomeChances(w, r);
  if (w.play.EstimatingPlay == 1) return 0;
  return static_cast<int>(DrawRunYardage(w, r));
}

}  // namespace tf
