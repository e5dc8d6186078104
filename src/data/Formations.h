#pragma once
// The football vocabulary: offensive and defensive formations with their personnel and the
// position of every lineup slot, run and pass kinds, injury names and day names.

#include "model/World.h"

namespace tf {

// Clears and fills every table of w.program.Formations. Run once at start-up; nothing
// writes the tables afterwards.
void FillFormationTables(World& w);

}  // namespace tf
