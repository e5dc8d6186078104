// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/run/RunFormulas.h"
#include "game/engine/finders/Finders.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void ResolveRunPlay(World&) { NotBuilt("ResolveRunPlay"); }
// A value-returning body needs no return statement here because NotBuilt is [[noreturn]]: control
// cannot run off the end, and no made-up yardage can reach the caller's arithmetic.
int ComputeRunYardage(World&, double, double) { NotBuilt("ComputeRunYardage"); }
void SavePrePlaySnapshot(World&) { NotBuilt("SavePrePlaySnapshot"); }
void BaselineCoverage(World&) { NotBuilt("BaselineCoverage"); }
// Saving and restoring fault separately, so the message tells which of the two was reached first.
void RestorePrePlaySnapshot(World&) { NotBuilt("RestorePrePlaySnapshot"); }
void ComputeCoverageTightness(World&) { NotBuilt("ComputeCoverageTightness"); }
void RollQuarterbackScramble(World&) { NotBuilt("RollQuarterbackScramble"); }
void ReadTripleOption(World&) { NotBuilt("ReadTripleOption"); }
void ChooseComboPassTarget(World&) { NotBuilt("ChooseComboPassTarget"); }
// The string reference is part of the signature callers link against, so it stays even though the
// body does not read it. The result is not a "none found" value: nothing is returned.
int FindTackler(World&, const std::string&) { NotBuilt("FindTackler"); }
void FindDeflectingDefender(World&) { NotBuilt("FindDeflectingDefender"); }
void FindPassDefender(World&) { NotBuilt("FindPassDefender"); }
void FindCoveringDefender(World&) { NotBuilt("FindCoveringDefender"); }
void FindPassRusher(World&) { NotBuilt("FindPassRusher"); }
void FindPressuringDefenders(World&) { NotBuilt("FindPressuringDefenders"); }
void FindKeyBlocker(World&) { NotBuilt("FindKeyBlocker"); }
void FindMissedBlocker(World&) { NotBuilt("FindMissedBlocker"); }
void FindBlockerBeaten(World&) { NotBuilt("FindBlockerBeaten"); }
void ComputeTrackerPenalty(World&) { NotBuilt("ComputeTrackerPenalty"); }

}  // namespace tf
