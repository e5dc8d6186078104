#pragma once
// The passer rating of a team's passing totals.

#include "model/World.h"

namespace tf {

// Rates side 1's PassAttemptsToday, PassCompletionsToday, PassTouchdownsToday,
// InterceptionsThrownToday and PassYardsToday into CalcValue: 0 without attempts; otherwise
// the four parts of the passer rating (completions and touchdowns capped above only,
// interceptions not below 0, yards within 0..2.375) summed, times 16.666, rounded to one
// decimal, never below 0.
void TeamPassRate(World& w);

// The same rating of five passing totals, put into side 1's figures first (overwriting them).
double TeamPassRateOf(World& w, double attempts, double completions, double yards, double touchdowns,
                      double interceptions);

}  // namespace tf
