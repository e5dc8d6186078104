#pragma once
// The words and the kind of an in-game injury.

#include "model/World.h"

namespace tf {

// Gives player play.InjuredPlayer of side play.InjuredSide an injury type, unless he
// already has one; longer injuries (play.InjuryWeeks) draw from the serious types.
void PickInjuryType(World& w);

// Tells that player PlayerIndex of side LoopSide (lineup slot LoopI) was hurt, with the
// type of his injury, and marks him on the field.
void AnnounceInjury(World& w);

// After AnnounceInjury: how bad it looks and how he leaves the field.
void AnnounceInjuryExit(World& w);

// After AnnounceInjury: a shaken-up player stays in.
void AnnouncePlayerStaysIn(World& w);

}  // namespace tf
