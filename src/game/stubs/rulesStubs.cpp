// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/rules/GameRules.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void CheckInjuries(World&) { NotBuilt("CheckInjuries"); }
void RemovePlayerFromGame(World&) { NotBuilt("RemovePlayerFromGame"); }
void ApplyInjuryToRoster(World&) { NotBuilt("ApplyInjuryToRoster"); }
void CheckFights(World&) { NotBuilt("CheckFights"); }
void CheckLateScratches(World&) { NotBuilt("CheckLateScratches"); }
void AppendInjuryHistory(World&) { NotBuilt("AppendInjuryHistory"); }
void WritePostGameInjuryReport(World&) { NotBuilt("WritePostGameInjuryReport"); }

}  // namespace tf
