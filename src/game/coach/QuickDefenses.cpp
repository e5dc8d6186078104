/*
 * Holds a fixed table of twenty defensive calls and copies it into the game plan of the team on
 * side LoopSide. The copy replaces names and settings in all twenty slots, so earlier changes to
 * them are lost.
 */
#include "game/coach/QuickDefenses.h"

#include <array>

namespace tf {

namespace {

struct QuickDefense {
  const char* Name;
  int Formation;
  int Coverage;  // 0 man, 1 tight man, 2 loose man, 3 zone, 4 short zone, 5 deep zone
  int DoubleOne;
  int DoubleTwo;
  int KeyRunner;
  int Line;      // 0 normal, 1 inside, 2 outside
  std::array<int, 3> BlitzRows;  // blitz-list rows that blitz; 0 ends the list
};

// The position in this table is the slot number less one, so reordering rows renumbers the calls
// in the plan.
const QuickDefense kDefaults[20] = {
    {"3-3 Double-1 Tight", 4, 1, 1, 0, 0, 0, {}},
    {"3-3 Double-1 Loose", 4, 2, 1, 0, 0, 0, {}},
    {"3-3 Double-1 Blitz-1", 4, 0, 1, 0, 0, 0, {1}},
    {"3-3 Double-2 Tight", 4, 1, 1, 1, 0, 0, {}},
    {"3-2 Double-2 Loose", 8, 2, 1, 1, 0, 0, {}},
    {"3-3 Double-1 Blitz-2", 4, 0, 1, 0, 0, 0, {1, 3}},
    {"4-1 Double-2", 9, 0, 1, 1, 0, 0, {}},
    {"3-1 Double-2 Blitz-1", 10, 0, 1, 1, 0, 0, {1}},
    {"4-3 Blitz-3", 1, 0, 0, 0, 0, 0, {1, 2, 3}},
    {"2-4 Blitz-2", 7, 0, 0, 0, 0, 0, {1, 4}},
    {"3-3 Short Zone", 4, 4, 0, 0, 0, 0, {}},
    {"3-3 Deep Zone", 4, 5, 0, 0, 0, 0, {}},
    {"4-3 Run Key", 1, 0, 0, 0, 1, 0, {}},
    {"5-3 Run Key", 12, 0, 0, 0, 1, 0, {}},
    {"5-4 Run Key", 13, 0, 0, 0, 1, 0, {}},
    {"6-2 Run Key", 14, 0, 0, 0, 1, 0, {}},
    {"7-1 Run Key", 15, 0, 0, 0, 1, 0, {}},
    {"5-3 Run Tight", 12, 1, 0, 0, 1, 0, {}},
    {"4-3 Run Inside", 1, 0, 0, 0, 1, 1, {}},
    {"4-3 Run Outside", 1, 0, 0, 0, 1, 2, {}},
};

}  // namespace

void DefaultQuickDefenses(World& w) {
  GamePlanRecord& plan = w.league.GamePlans[w.sides[w.scratch.LoopSide].SideTeamNumber];
  for (int q = 1; q <= 20; ++q) {
    const QuickDefense& d = kDefaults[q - 1];
    plan.QuickDefenseNames[q] = d.Name;
    plan.QuickDefenseFormation[q] = d.Formation;
    plan.QuickDefenseCoverage[q] = d.Coverage;
    plan.QuickDefenseDoubleOne[q] = d.DoubleOne;
    plan.QuickDefenseDoubleTwo[q] = d.DoubleTwo;
    plan.QuickDefenseKeyRunner[q] = d.KeyRunner;
    // The table has no column for run support; each default starts at 0.
    plan.QuickDefenseRunSupport[q] = 0;
    plan.QuickDefenseLine[q] = d.Line;
    // All nine rows are cleared first because the next loop sets only the listed ones. Slot 6
    // lists rows 1 and 3, and its unused third entry is 0 and skipped.
    for (int row = 1; row <= 9; ++row) plan.QuickDefenseBlitzer(row, q) = 0;
    for (int row : d.BlitzRows)
      if (row != 0) plan.QuickDefenseBlitzer(row, q) = 1;
  }
}

}  // namespace tf
