#pragma once
// A player's name as the screens use it (first, last and display name) and the built-in
// per-player tables that repair historical player data at load: nicknames, preferred sides
// of the field before 1980, penalty ratings of 2013, sacks taken by 1955 passers and a few
// single-player repairs.
//
// Each works on one player: slot PlayerIndex of side LoopSide (SetSacked1955ByName: every
// slot of the side). The loader decides when each runs and keeps their marker bytes.

#include <string>

#include "model/World.h"

namespace tf {

// First, last and display name from "Last,First"; a last name ending " Jr" or " Sr" gets
// its period and the stored names are rebuilt. A player of another team is left alone.
void SplitPlayerName(World& w);

// The player's nickname from the built-in table (empty when not listed).
void ApplyPlayerNicknames(World& w);

// Preferred sides of the field from the built-in tables (0 when not listed), each set only
// when the player has a position on that side of the ball.
void SetHistoricalSide(World& w);

// Penalty rating of a 2013 player from the built-in table (blank when not listed).
void ApplyPenaltyRatingFixes(World& w);

// Times sacked of the 1955 passers of the side, by surname.
void SetSacked1955ByName(World& w);

// Single-player repairs of name, body data, games, durability and kick returns; idempotent.
// (Also known as ApplyMorePlayerFixes.)
void RepairNamedPlayerData(World& w);

// The name forms the tables are keyed by, from the split names of the player.
std::string SpacedName(const Side& side, int slot);  // "First Last"
std::string CommaName(const Side& side, int slot);   // "Last,First"

}  // namespace tf
