#pragma once
// Alternate-reality factors: per-player percentages that pull a season's rates toward the
// league average of its era, with random noise, and shuffled copies of the working ratings.

#include "model/World.h"

namespace tf {

// Draws the AlternateRealityRecord of player PlayerIndex of side LoopSide from his real-life
// line, his working ratings and the era tables (league row 1) of his season. Draws through
// the program's random source; touches no file.
void BuildAlternateReality(World& w);

}  // namespace tf
