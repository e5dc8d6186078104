#pragma once
// The five team-season rates (rRush, rComp, rInt, rPassAve, rSack) of a side, from the
// built-in historical rate table keyed "NFL <season> <city>".

#include "model/World.h"

namespace tf {

// Builds HistoryKey from the side's header ("NFL 1933 New York") and runs the year block
// of its season. The team loader does not run it, and nothing reads the five rates; a
// caller zeroes them first and runs this for "P" teams only.
void ApplyHistoryCorrections(World& w);

// The year blocks: each looks HistoryKey up exactly and, on a match, sets the five rates of
// side LoopSide; otherwise nothing changes.
void SetTeamRatesBefore1950(World& w);
void SetTeamRates1950To1969(World& w);
void SetTeamRates1970To1989(World& w);
void SetTeamRatesFrom1990(World& w);

}  // namespace tf
