#pragma once
// The play analysis board keeps its offence team in game side 3 and its defence team in side
// 4, but the engine's per-game tables (energy, plays out, the play's per-side counters) hold
// the two sides of a game only. While a board step runs the engine, the two board teams stand
// in sides 1 and 2: the sides' records and every per-side table the board and the formulas
// share are exchanged, OffenseSide and DefenseSide become 1 and 2 (LoopSide follows), and the
// exchange is undone when the step ends, so sides 1 and 2 keep what they held.

#include "model/World.h"

namespace tf {

class BoardEngineSides {
 public:
  explicit BoardEngineSides(World& w);
  ~BoardEngineSides();
  BoardEngineSides(const BoardEngineSides&) = delete;
  BoardEngineSides& operator=(const BoardEngineSides&) = delete;

 private:
  void Exchange();
  World& w_;
};

}  // namespace tf
