#pragma once
// The standard passer rating of one statistics line, and beside it an era-adjusted value
// that ranks quarterbacks of early seasons fairly against those of recent ones.

#include "model/World.h"

namespace tf {

// Rates the passing of the line StatLineMode (1 real-life season, 2 replayed season,
// 3 current game) of player PlayerIndex of side LoopSide. Leaves the rating, rounded to one
// decimal and never below 0, in CalcValue, and the rating scaled by the era factor of the
// player's real-life season in EraAdjustedPasserRating.
void PasserRating(World& w);

// The same rating of any passing totals (a team's, for one): rounded to one decimal, never
// below 0, and 0 without attempts.
double PasserRatingOf(double attempts, double completions, double yards, double touchdowns,
                      double interceptions);

}  // namespace tf
