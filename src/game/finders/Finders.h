#pragma once
// The finders: the players credited or charged on a play, and the play-call overuse
// penalty. Each writes its results into the play state.

#include <string>

#include "model/World.h"

namespace tf {

// The tackler's roster index on the covering side (0 nobody); also the assists and the
// missed tackler. The caller stores the result into Tackler.
int FindTackler(World& w, const LongCode& playCall);
void FindDeflectingDefender(World& w);
void FindPassDefender(World& w);
void FindCoveringDefender(World& w);
void FindPassRusher(World& w);                // sets Sacker
void FindPressuringDefenders(World& w);       // sets PassRusher
void FindKeyBlocker(World& w);
void FindMissedBlocker(World& w);
void FindBlockerBeaten(World& w);
void ComputeTrackerPenalty(World& w);         // sets TrackerPenalty 0..3

}  // namespace tf
