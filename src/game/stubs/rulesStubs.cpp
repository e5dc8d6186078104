// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/rules/GameRules.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void ComputePrePlayMatchups(World&) { NotBuilt("ComputePrePlayMatchups"); }
void AssignCoverage(World&) { NotBuilt("AssignCoverage"); }
void ClassifyReceiverThreats(World&) { NotBuilt("ClassifyReceiverThreats"); }
void ComputeAudibleChance(World&) { NotBuilt("ComputeAudibleChance"); }
void ClassifyFieldZones(World&) { NotBuilt("ClassifyFieldZones"); }
void CheckPenalties(World&) { NotBuilt("CheckPenalties"); }
void ClearPenaltyEnforcement(World&) { NotBuilt("ClearPenaltyEnforcement"); }
void ShowRefereeDialog(World&) { NotBuilt("ShowRefereeDialog"); }
void ComputePlaySeconds(World&) { NotBuilt("ComputePlaySeconds"); }
void UpdateClockAfterPlay(World&) { NotBuilt("UpdateClockAfterPlay"); }
void WriteTickerEntry(World&) { NotBuilt("WriteTickerEntry"); }
void CheckEndOfPeriod(World&) { NotBuilt("CheckEndOfPeriod"); }
void CheckOvertimeEnd(World&) { NotBuilt("CheckOvertimeEnd"); }
void UpdateDownAndDistance(World&) { NotBuilt("UpdateDownAndDistance"); }
void CheckInjuries(World&) { NotBuilt("CheckInjuries"); }
void RemovePlayerFromGame(World&) { NotBuilt("RemovePlayerFromGame"); }
void ApplyInjuryToRoster(World&) { NotBuilt("ApplyInjuryToRoster"); }
void CheckFights(World&) { NotBuilt("CheckFights"); }
void CheckLateScratches(World&) { NotBuilt("CheckLateScratches"); }
void AppendInjuryHistory(World&) { NotBuilt("AppendInjuryHistory"); }
void WritePostGameInjuryReport(World&) { NotBuilt("WritePostGameInjuryReport"); }
void UpdatePlayStats(World&) { NotBuilt("UpdatePlayStats"); }
void StarPlayerNotes(World&) { NotBuilt("StarPlayerNotes"); }

}  // namespace tf
