#pragma once
// Salary value and overall defence of a player, from his real-life season, his working
// ratings and the era of his season.

#include "model/World.h"

namespace tf {

// Sets TotalDefense and Salary of player PlayerIndex of side LoopSide (nothing when either is
// 0). Sets EraLeague, EraYear and StatLineMode 1; CalcValue holds the last passer rating.
// Clears block ratings above 13 of a lineman.
void SetPlayerSalary(World& w);
// The same, returning the salary value before its whole part became the salary (0 when
// nothing was figured); the free-agent pool rounds it instead.
double FigurePlayerSalary(World& w);

}  // namespace tf
