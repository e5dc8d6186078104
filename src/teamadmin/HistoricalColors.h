#pragma once
// The main window's Import "Historical Colors": every team of the league restyled from the
// colour file of the program folder, FbHistoricalColors.txt (reference/TeamCorrections.h reads
// and looks it up). Each team in use is loaded into side 1, given the five colours of the
// file's record for its city and season when there is one, and saved; the count is told.
// The teams are written as one update of the league's files, so a failure part-way leaves
// every team as it was. Refused while a game is in progress.

#include "model/World.h"

namespace tf {

void ApplyHistoricalColors(World& w);

}  // namespace tf
