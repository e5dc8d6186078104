#pragma once
// A player's computer-coach settings derived from his real-life statistics and ratings.

#include "model/World.h"

namespace tf {

// Fills the usage baselines of the extra record of player PlayerIndex on side LoopSide:
// season and per-game rushes, season receptions and receptions per game, season passes.
void SetRushUsageFromStats(World& w);

// Fills the coaching settings of the usage record of player PlayerIndex on side LoopSide:
// usage boxes, always active, blitz and coverage limits, QB spy level, preferred sides,
// resting, and a back's pass-block and split-wide levels.
void SetPlayerCoachSettings(World& w);

}  // namespace tf
