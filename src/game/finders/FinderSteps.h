#pragma once
// Steps of the finders that their tests check on their own.

#include "model/World.h"

namespace tf {

// The sacker's weight of defensive slot `slot` in one draw cycle of FindPassRusher (slot
// positions and formation counts by `formationIndex`), every draw in its place.
long SackerWeight(World& w, int slot, int formationIndex);

// The offence's season as the era tables are read for its run share: 2006 outside 1920..2050.
int OffenseShareSeason(const World& w);

// The era's share of runs (per cent) in the offence's season, sacks counted as passes,
// averaged with the offence's own run share unless it is a draft-league team. An era row
// without attempts counts as an even split.
double OffenseRunShare(const World& w);

}  // namespace tf
