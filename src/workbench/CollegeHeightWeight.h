#pragma once
// College, height, weight and draft data of the active league's players: the outside
// statistics supplier's all-roster file ("NFL-ALL-ROSTER-2020.csv" of the outside-statistics
// folder, 85 fields a line) read into every player it names, and the removal of that data.
//
// The import reads the whole file through the strict reader first (every line 85 fields, the
// fields it uses checked: name texts, team, college lengths; height, weight and draft figures
// whole numbers in range, an empty one read as 0); a refused file changes nothing. A player
// takes the first row of his name under his own team's abbreviation, which also makes him
// available for games 1 to 99; without one, the first row of his name under any team. The
// names are compared as stored, letter case counting. All teams are written as one journaled
// update.

#include <string>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr const char* kSupplierRosterFileName = "NFL-ALL-ROSTER-2020.csv";
inline constexpr int kSupplierRosterFields = 85;

struct ImportOutcome {
  bool Imported = false;
  std::string Message;  // "Done!", or why nothing was imported
};

ImportOutcome ImportSupplierRosterData(World& w, const WorkbenchFolders& folders);

// Blanks the college and zeroes the weight, height, draft data and salary of all 100 slots of
// every team in use (whatever their team number), as one journaled update.
void RemoveCollegeHeightWeight(World& w);

}  // namespace tf
