#pragma once
// The five team-season rates (rRush, rComp, rInt, rPassAve, rSack) of a side, from the
// built-in historical rate table keyed "NFL <season> <city>".

#include "model/World.h"

namespace tf {

// Builds HistoryKey from the side's header ("NFL 1933 New York") and runs the year block
// of its season. Nothing in a game reads the five rates.
void ApplyHistoryCorrections(World& w);

// The team loader's step for side LoopSide, late in the load: a professional ("P") team looks
// its season up. The load starts every side afresh, so the rates of any other team stay 0.
void SetTeamSeasonRatesAtLoad(World& w);

// The year blocks: each looks HistoryKey up exactly and, on a match, sets the five rates of
// side LoopSide; otherwise nothing changes.
void SetTeamRatesBefore1950(World& w);
void SetTeamRates1950To1969(World& w);
void SetTeamRates1970To1989(World& w);
void SetTeamRatesFrom1990(World& w);

}  // namespace tf
