// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/completion/GameCompletion.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void SaveBoxScore(World&) { NotBuilt("SaveBoxScore"); }
void LoadBoxScore(World&) { NotBuilt("LoadBoxScore"); }
void PrintBoxScoreSummary(World&) { NotBuilt("PrintBoxScoreSummary"); }
void PrintGameLeaders(World&) { NotBuilt("PrintGameLeaders"); }
void PrintPlayList(World&) { NotBuilt("PrintPlayList"); }
void PrintSideBySidePlayerStats(World&) { NotBuilt("PrintSideBySidePlayerStats"); }
void PrintExpandedPlayerStats(World&) { NotBuilt("PrintExpandedPlayerStats"); }

}  // namespace tf
