#pragma once
// Fatigue meters: every player's energy (0..100) through a game.

#include "model/World.h"

namespace tf {

// Starting energy and ceiling of every player of side LoopSide (1 or 2; other sides are left
// alone): 100, or lower for a player whose replayed season ran ahead of his real one.
void InitFatigueMeters(World& w);

// Moves both sides' energy after a play (play.StoppageRest 0) or a stoppage (1): players on
// the field tire, the others recover, never above their ceiling.
void UpdateFatigueMeters(World& w);

}  // namespace tf
