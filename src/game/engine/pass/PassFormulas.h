#pragma once
// The pass formulas: the pass result, its yardage, sacks and interception returns, fumbles,
// and the pass branch of the scrimmage play.

#include <string>

#include "model/World.h"

namespace tf {

// The pass branch of the scrimmage play: baseline and real pass, the dump-off, the finders
// and the analysis differences.
void ResolvePassPlay(World& w);

// The outcome letter ("C", "I", "X", "K", "R", "S"; "" in estimate mode). The five numbers
// come back holding Attempts, Completion, Interception, QbRun and Sack.
std::string ComputePassResult(World& w, double& attempts, double& completions, double& interceptions,
                              double& qbRuns, double& sacks, LongCode& passKind);
// The gain of a completion in whole yards (0 in estimate mode).
int ComputePassYardage(World& w, double passerYardsPerCompletion, double receiverLongest);
int ComputeSackYardage(World& w);                            // a loss, -1 or less
int ComputeInterceptionReturn(World& w, double& averageReturn);
// "Y" when the carrier fumbles; the six figures come from his real-life line.
std::string CheckForFumble(World& w, double& carrierFumbles, double& carrierRushes, double& carrierReceptions,
                           double& carrierPuntReturns, double& carrierKickReturns, double& carrierSacks);
void ResolveFumble(World& w);
int ComputeFumbleReturnYards(World& w);                      // 0..100

}  // namespace tf
