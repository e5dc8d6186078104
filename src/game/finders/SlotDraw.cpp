/*
 * Turns eleven slot weights into running totals, brings the last one within the cap and lets one
 * draw pick a slot.
 */
#include "game/finders/SlotDraw.h"

#include "support/Numbers.h"

namespace tf {

SlotWeights RunningTotals(const SlotWeights& weights) {
  SlotWeights totals{};
  long sum = 0;
  for (int s = 1; s <= 11; ++s) {
    if (weights[s] > 0) sum += weights[s];
    totals[s] = sum;
  }
  return totals;
}

int DrawSlot(RandomSource& random, SlotWeights totals, long cap, CapRule rule) {
  const long last = totals[11];
  if (last > cap) {
    if (rule == CapRule::ScaleAll) {
      for (int s = 1; s <= 11; ++s) totals[s] = CLng(static_cast<double>(cap) / last * totals[s]);
    } else {
      totals[11] = cap;
    }
  }
  const long d = RandomUpTo(random, totals[11]);
  // Totals of 5, 5 and 9 with a draw of 5 give slot 3: an unweighted slot adds nothing.
  for (int s = 1; s <= 11; ++s)
    if (totals[s] > d) return s;
  return 0;
}

}  // namespace tf
