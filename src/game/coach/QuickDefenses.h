#pragma once
// The twenty ready-made defensive calls a human coach can pick during a game.

#include "model/World.h"

namespace tf {

// Fills the 20 quick defences of the plan of the team on side LoopSide with the defaults.
void DefaultQuickDefenses(World& w);

}  // namespace tf
