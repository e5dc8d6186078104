#pragma once
// The league era tables: league averages by league row (1 the NFL, 2 the second league of
// the season) and season year, built from the built-in table of seasons.

#include "model/World.h"

namespace tf {

// The scratch text file the built-in seasons pass through, in the current folder.
inline constexpr const char* kEraFileName = "Football Era.txt";

// Rebuilds all fourteen era tables: writes the built-in seasons to "Football Era.txt" in the
// current folder, reads them back into the tables, leaves the file empty, then fills the
// gaps and derives the reception norm and the plays per game.
//
// The tables never depend on the file: when the file cannot be written or read back as it
// was written (a folder that does not allow it, no current folder at all), the built-in
// rows are stored directly, which gives the same tables.
void LoadEraTable(World& w);

}  // namespace tf
