#pragma once
// The run formula, the run branch of the scrimmage play, the pre-play snapshot around the
// baseline estimate, coverage tightness and the option, combo and scramble rolls.

#include "model/World.h"

namespace tf {

// The run branch of the scrimmage play: baseline and real run, the finders and the analysis
// differences.
void ResolveRunPlay(World& w);
// The blockers of a run once its yards are known: the key blocker of a good run, the
// blocker charged with a run stopped short.
void CreditRunBlockers(World& w);
// The yards of the run (0 in estimate mode).
int ComputeRunYardage(World& w, double yardsPerCarry, double longRun);

void SavePrePlaySnapshot(World& w);
void BaselineCoverage(World& w);
void RestorePrePlaySnapshot(World& w);
void ComputeCoverageTightness(World& w);

void RollQuarterbackScramble(World& w);
void ReadTripleOption(World& w);
void ChooseComboPassTarget(World& w);

}  // namespace tf
