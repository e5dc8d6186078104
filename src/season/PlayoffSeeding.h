#pragma once
// The playoff conferences (1 and 2) after the divisions are ordered: the division place of
// every slot, the wild-card ranking of the teams that do not lead a division, and the seeds
// of the division leaders. Teams of divisions 9-18 get a place but no rank or seed.

#include "model/World.h"

namespace tf {

// DivisionPlace of every used slot from DivisionOrder (0 for a slot in no place).
void SetDivisionPlaces(World& w);

// Counts WildCardCount per conference and fills WildCardOrder rank by rank, ties going to
// TieBreakTwoSameDivision, TieBreakTwoWildCard or TieBreakMultiWildCard. Leaves the candidate
// range at 1..192.
void SeedWildCards(World& w);

// Fills seeds 1..ConferenceDivisionCount of DivisionWinnerSeeds per conference, ties going to
// TieBreakTwoDivisionWinners or TieBreakMultiDivisionWinners.
void SeedDivisionWinners(World& w);

}  // namespace tf
