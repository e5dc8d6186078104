#pragma once
// What the animation's planners share: the draws, the formation's players and positions, and
// the plan's cells.

#include <cmath>
#include <initializer_list>
#include <string>

#include "game/gamescreen/animation/PlayAnimation.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf::anim {

inline long Rnd(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
inline double Uni(World& w) { return w.program.Random->Uniform(); }
inline double IntDown(double v) { return std::floor(v); }

inline bool InSet(const std::string& s, std::initializer_list<const char*> set) {
  for (const char* v : set)
    if (s == v) return true;
  return false;
}

inline AnimationPlan& PlanOf(World& w) { return AnimationOf(w).Plan; }

// Where a player stands in stage f of a path column: its nearest planned cell at or before f
// (a cell without a plan is a stage he does not move in); kNoPlan when none is planned.
inline double AtOrBefore(const AnimationPlan::Path& path, int f, int s) {
  for (int k = f; k >= 0; --k)
    if (path[k][s] != kNoPlan) return path[k][s];
  return kNoPlan;
}

// The offence's player in a slot of the called formation (0 none).
int OffenceAt(const World& w, int slot);
// The defence's player in a slot of the called formation (0 none).
int DefenceAt(const World& w, int slot);
// The last offence slot 1..11 holding `player` (0 none).
int OffenceSlotOf(const World& w, int player);
int DefenceSlotOf(const World& w, int player);
// A slot's position as the run planner reads it: "RB-WR" is "RB" in slots 1 and 2, "WR"
// elsewhere; "TE-WR" is "WR", but "TE" in slot 5. `hbAsTe` also reads "HB" as "TE" (routes).
std::string SlotPosition(const World& w, int slot, bool hbAsTe);
// The player's own trimmed position code.
std::string OwnPosition(const World& w, int slot);
// The quarterback's slot: 6, or 1 in the direct-snap formation 5.
int QuarterbackSlot(const World& w);
// The offence's formation table (formations 1 and 2 through the game plan's map).
int OffenceTable(const World& w);

}  // namespace tf::anim
