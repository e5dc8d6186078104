#pragma once
// The scrimmage play: one whole play from the checks before the snap to its booking.

#include "model/World.h"

namespace tf {

// Runs the scrimmage play called in the shared call state (runs, passes, spikes, kneels,
// "NO-PLAY", "DELAY", fakes from kick formations, the timeouts "TIME-OFFENSE" and
// "TIME-DEFENSE"); on return GameSituation names the next step.
void ResolveScrimmagePlay(World& w);

}  // namespace tf
