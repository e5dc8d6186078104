// The run branch of the scrimmage play: the fumble roll, the baseline estimate with the
// display on, the yards, the tackler and the blockers of a good or a stopped run.

#include "game/finders/Finders.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/run/RunFormula.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {

namespace {

// Gates both the baseline run and the differences taken from it, so the differences are never
// computed without a fresh baseline.
bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }

void RollFumbleBeforeTheYards(World& w) {
  PlayState& p = w.play;
  p.FumbleFlag = "N";
  if (p.TouchdownFlag != "Y" && p.SafetyFlag != "Y") {
    const StatLine& real = LineOf(w.sides[p.OffenseSide], 1, p.BallCarrier);
    double fumbles = real.Fumbles;
    double rushes = real.RushAttempts;
    double receptions = real.Receptions;
    double puntReturns = real.PuntReturns;
    double kickReturns = real.KickReturns;
    double sacked = real.TimesSacked;
    p.FumbleFlag = CheckForFumble(w, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
  }
  // Overrides whatever was rolled: a run that reaches the goal or ends in a safety keeps the ball.
  if (p.YardsGained >= p.YardsToGoal || p.OffensivePlayCall == "TAKESAFETY" || p.SafetyFlag == "Y") p.FumbleFlag = "N";
}

// The baseline estimate: the same run against the default defence, its figures kept.
void RunBaseline(World& w, double yardsPerCarry, double longRun) {
  PlayState& p = w.play;
  // The snapshot must be taken before BaselineCoverage changes the defence, and restored before
  // the real run is computed.
  SavePrePlaySnapshot(w);
  BaselineCoverage(w);
  p.EstimatingPlay = 1;
  ComputeRunYardage(w, yardsPerCarry, longRun);
  p.EstimatingPlay = 0;
  // Copied because the real run writes its own figures into the same expected-average and chance
  // fields.
  p.BaselineRunAverage = p.ExpectedRunAverage;
  p.BaselineRunGainChance = p.RunGainChance;
  p.BaselineRunFirstDownChance = p.RunFirstDownChance;
  p.BaselineRunTouchdownChance = p.RunTouchdownChance;
  RestorePrePlaySnapshot(w);
}

}  // namespace

// The fumble is settled first, then the optional baseline, the real yards and the differences; the
// tackler and blockers follow because they depend on the result.
void ResolveRunPlay(World& w) {
  PlayState& p = w.play;
  RollFumbleBeforeTheYards(w);
  const StatLine& real = LineOf(w.sides[p.OffenseSide], 1, p.BallCarrier);
  w.scratch.CalcValue =
      ReferenceRushAverage(w, p.OffenseSide, p.BallCarrier, w.league.LeagueRules.AlternateReality != 0);
  p.ReferenceLongGain = real.RushLong;
  // Taken out of the shared scratch value so that the baseline and the real run start from the
  // same average.
  const double yardsPerCarry = w.scratch.CalcValue;
  if (DisplayOn(w)) RunBaseline(w, yardsPerCarry, p.ReferenceLongGain);
  p.YardsGained = ComputeRunYardage(w, yardsPerCarry, p.ReferenceLongGain);
  if (DisplayOn(w)) {
    // The play under way is not yet in PlayCount, hence the one added. ReadOuts uses the same
    // index.
    const int play = w.game.PlayCount + 1;
    w.game.PlayRunAvgDelta[play] = p.ExpectedRunAverage - p.BaselineRunAverage;
    w.game.PlayRunGainPctDelta[play] = p.RunGainChance - p.BaselineRunGainChance;
    w.game.PlayRunTdPctDelta[play] = p.RunTouchdownChance - p.BaselineRunTouchdownChance;
    w.game.PlayRunFirstDownPctDelta[play] = p.RunFirstDownChance - p.BaselineRunFirstDownChance;
  }
  p.Tackler = FindTackler(w, p.OffensivePlayCall);
  CreditRunBlockers(w);
}

// All three draws happen whatever the gain, so the number taken here does not depend on the
// result. With goodRun at 3, a key blocker needs a run of at least 7 yards; a missed block needs a
// gain under 2.
void CreditRunBlockers(World& w) {
  const PlayState& p = w.play;
  const long goodRun = Draw(w, 5);
  const long credit = Draw(w, 10);
  if (p.YardsGained >= goodRun + 4 && credit < 9) FindKeyBlocker(w);
  const long charge = Draw(w, 10);
  if (p.YardsGained < 2 && charge < 9) FindMissedBlocker(w);
}

}  // namespace tf
