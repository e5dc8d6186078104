#pragma once
// Default game plans: what the computer coach plays when a team has no usable plan of its
// own, built from the team's personnel and the era it played in.

#include "model/World.h"

namespace tf {

// Writes the offensive half of the plan of TeamNumber (run percentages, run and pass type
// weights, formations, options, field-position and special-situation adjustments) from the
// players of side LoopSide and the team's season. Sets coach.EraRunPercent; leaves the
// situation values as they were. Changes the plan in memory only.
void ProgramDefaultOffense(World& w);

// Writes the defensive half of the plan of the team on side LoopSide (call weights,
// formations, option levels, formation overrides, special-teams settings, guesses), then
// runs the one-time weight upgrade when the plan has not had it.
void ProgramDefaultDefense(World& w);

// Sets every cell of the fourth-down table of the team on side LoopSide to average.
void DefaultFourthDownTable(World& w);

// One-time repair of a plan of an older edition: raises the Run weights of the defensive
// call grid and fills small Pass weights of the shortest to-go bucket.
void UpgradeDefensePlanWeights(World& w);

}  // namespace tf
