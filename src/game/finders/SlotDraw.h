#pragma once
// The weighted choice of one of the eleven slots of a lineup, shared by the finders that name
// the players of a play. Each slot gets a whole-number weight; the running totals add them up
// slot by slot, one draw of RandomUpTo over the last total picks the lowest slot whose running
// total lies above the draw, and a draw equal to the total picks nobody.
//
// RandomUpTo takes a 16-bit argument, so the last total is held within a cap before the draw,
// either by scaling every total (the tackler) or by cutting the last one only (the others:
// slots whose running total already passed the cap can then no longer be chosen).

#include "support/Bounded.h"
#include "support/Random.h"

namespace tf {

using SlotWeights = Arr<long, 1, 11>;

enum class CapRule {
  ScaleAll,  // every running total scaled so that the last one is the cap
  CutLast,   // only the last running total cut to the cap
};

// The running totals of the weights. A weight below 0 counts as 0: the totals must never fall,
// or a slot after a negative weight could be chosen for a draw meant for the one before it.
SlotWeights RunningTotals(const SlotWeights& weights);

// Holds the totals within the cap as the rule says, draws RandomUpTo over the last total and
// returns the chosen slot 1..11, or 0 for nobody.
int DrawSlot(RandomSource& random, SlotWeights totals, long cap, CapRule rule);

}  // namespace tf
