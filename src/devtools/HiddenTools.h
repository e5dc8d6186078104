#pragma once
// The main window's hidden developer tools: the clean-up of year-prefixed team names ("Take
// Out Clean Best Of Names"), which a league built from several seasons needs once its teams
// are in place.

#include "model/World.h"

namespace tf {

// The program's own title, which the workbench's plain messages carry.
inline constexpr const char* kWorkbenchTitle = "Trevalon Football";

// Loads the league; for every team slot 1..192 with a city name, loads the team into side 1
// and, when its city text reads as a number above 1000 (a four-digit season in front), drops
// the first two characters of the trimmed city, storing the result as the team's city, its
// nickname and the slot's city name; every such team is saved, changed or not. Then saves the
// city list, loads the league again and says "DONE!".
void CleanBestOfNames(World& w);

}  // namespace tf
