#pragma once
// Salary value and overall defence of a player, from his real-life season, his working
// ratings and the era of his season.

#include "model/World.h"

namespace tf {

// Sets TotalDefense and Salary of player PlayerIndex of side LoopSide (nothing when either is
// 0), leaving the value before its whole part was taken in PlayerSalaryValue. Sets EraLeague,
// EraYear and StatLineMode 1; CalcValue holds the last passer rating. Clears block ratings
// above 13 of a lineman.
void SetPlayerSalary(World& w);

}  // namespace tf
