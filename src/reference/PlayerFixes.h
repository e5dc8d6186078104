#pragma once
// Per-player fixes at load: general rules that settle kick returns, stamina letters, kick
// ratings, blocking flags, kicker roles and college names, the built-in name-keyed repairs
// of season data, and the name corrections of older seasons.
//
// Both work on the player at PlayerIndex of side LoopSide.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// Every rule, in its fixed order, on the current player. The loader runs it for every slot
// that holds a valid player, right after his records are read and checked.
void ApplyPlayerFixes(World& w);

// The older-season spelling of the player's name replaced by the one the program uses,
// once per player (usage marker NameFixMarker 22). The caller runs it for seasons up to 2016.
void ApplyOlderSeasonNameFixes(World& w);

// A college name as the program spells it ("Ohio St." -> "Ohio State", "BYU" -> "Brigham
// Young", ...).
std::string NormalizeCollegeName(std::string_view college);

}  // namespace tf
