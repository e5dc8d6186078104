/*
 * Runs a table of cases through DrawSlot, which turns one random draw into the first slot whose
 * running total exceeds it, or 0 when none does. Weights become running totals first, and a
 * scripted random source fixes the draw.
 */
#include "game/finders/SlotDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace tf {
namespace {

SlotWeights Weights(std::vector<long> first) {
  SlotWeights w{};
  // Slots count from 1, so first[0] is slot 1's weight; slots past the list stay 0.
  for (std::size_t i = 0; i < first.size(); ++i) w[static_cast<long>(i) + 1] = first[i];
  return w;
}

TEST(DrawSlot, LowestSlotAboveTheDraw) {
  struct Case {
    const char* What;
    std::vector<long> Weights;
    long Cap;
    CapRule Rule;
    long Total;  // the argument RandomUpTo must get
    long Drawn;  // what it returns
    int Slot;
  };
  // CutLast lowers just the final total: 31000, 40000 becomes 31000, 30000, so a draw of 30000
  // stops at slot 1. ScaleAll turns 20000, 40000 into 16000, 32000.
  const std::vector<Case> cases = {
      {"draw inside slot 6", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 32000, CapRule::ScaleAll, 1100, 550, 6},
      {"draw on a boundary goes to the next slot", {100, 100}, 32000, CapRule::ScaleAll, 200, 100, 2},
      {"a draw equal to the total names nobody", {100, 100}, 32000, CapRule::ScaleAll, 200, 200, 0},
      {"a total of 0 names nobody", {}, 32000, CapRule::ScaleAll, 0, 1, 0},
      {"40000 scaled so the last total is 32000", {20000, 20000}, 32000, CapRule::ScaleAll, 32000, 16000, 2},
      {"40000 scaled: below half is slot 1", {20000, 20000}, 32000, CapRule::ScaleAll, 32000, 15999, 1},
      {"cut last: a slot past the cap can never be chosen", {31000, 9000}, 30000, CapRule::CutLast, 30000, 30000, 1},
      {"a negative weight counts as 0", {100, -50, 100}, 32000, CapRule::ScaleAll, 200, 150, 3},
  };
  for (const Case& c : cases) {
    ScriptedRandom random;
    if (c.Total < 1) random.PushUpToAt(c.Total, 0.5);  // R(0) gives 1 whatever is drawn
    else random.PushUpTo(c.Total, c.Drawn);
    const SlotWeights totals = RunningTotals(Weights(c.Weights));
    EXPECT_EQ(DrawSlot(random, totals, c.Cap, c.Rule), c.Slot) << c.What;
    // Nothing left over shows the single scripted draw was used, even when no slot is named.
    EXPECT_EQ(random.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
