/*
 * Exchanges the board's side entries with the engine's for as long as one object lives: the
 * constructor swaps in and the destructor swaps back. Both run the same Exchange, since a swap
 * repeated undoes itself. A second object built while one is alive would therefore put the board
 * teams back in 3 and 4 too early.
 */
#include "analysis/BoardSides.h"

#include <utility>

namespace tf {

namespace {

template <typename Table>
void SwapEntries(Table& t) {
  std::swap(t[1], t[3]);
  std::swap(t[2], t[4]);
}

// Board side 3 or 4 as the engine's 1 or 2, and back.
int ToEngine(int side) { return side == 3 || side == 4 ? side - 2 : side; }
int ToBoard(int side) { return side == 1 || side == 2 ? side + 2 : side; }

}  // namespace

BoardEngineSides::BoardEngineSides(World& w) : w_(w) {
  Exchange();
  w_.play.OffenseSide = 1;
  w_.play.DefenseSide = 2;
  w_.scratch.LoopSide = ToEngine(w_.scratch.LoopSide);
}

BoardEngineSides::~BoardEngineSides() {
  Exchange();
  w_.play.OffenseSide = 3;
  w_.play.DefenseSide = 4;
  w_.scratch.LoopSide = ToBoard(w_.scratch.LoopSide);
}

// The list has to name each per-side table that the board and the engine share; one left out would
// show the engine another team's entries.
void BoardEngineSides::Exchange() {
  SwapEntries(w_.sides);
  GameState& g = w_.game;
  SwapEntries(g.RunShareCorrection);
  SwapEntries(g.HurryUpTendency);
  SwapEntries(g.TeamYardsPerCompletion);
  SwapEntries(g.TeamRunPercent);
  SwapEntries(g.TeamReceiverRating);
  PlayState& p = w_.play;
  SwapEntries(p.SideCoverageType);
  SwapEntries(p.QbSpyPlayer);
  SwapEntries(p.CornerbacksSwapped);
  SwapEntries(p.DefensiveEndsSwapped);
  SwapEntries(p.OutsideLinebackersSwapped);
  SwapEntries(p.RotateCoverage);
  SwapEntries(p.CoverageGrades);
}

}  // namespace tf
