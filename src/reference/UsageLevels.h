#pragma once
// Usage levels: how far a player is from the season and game usage limits of the league rules
// (trigger levels, 999 = no limit) and his current rushing, receiving and passing penalty
// levels (0 none .. 3 major).

#include "model/World.h"

namespace tf {

// For player PlayerIndex (1..100) of side LoopSide (1 or 2) whose PlayerTeam is the side's team:
// sets SideSeasonGames and SeasonLengthFactor of sides 1 and 2, the seven trigger arrays of
// Scratch and the side's three penalty levels of the player. Raises the rules'
// RegularSeasonGames to at least 4 and a side's season year outside 1919..2100 to 2006.
// Does nothing for any other player or side.
void ComputeUsageLevels(World& w);

}  // namespace tf
