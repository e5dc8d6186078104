#pragma once
// The team's game counters in its TEAMMISC record (the this-game half of each season/game
// pair) start over with each game. Game preparation and the autoplay set-up clear nearly the
// same set; the differences are theirs.

#include "model/World.h"

namespace tf {

enum class GameCounterReset {
  Preparation,  // game preparation: also the other-kind defensive calls and lost fumbles
  Autoplay,     // the autoplay set-up: also the red-zone counters
};

void ClearGameTeamCounters(World& w, int side, GameCounterReset reset);

}  // namespace tf
