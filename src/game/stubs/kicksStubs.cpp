// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/kicks/SpecialTeams.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void RunKickoffPlay(World&) { NotBuilt("RunKickoffPlay"); }
void RunPuntPlay(World&) { NotBuilt("RunPuntPlay"); }
void RunFieldGoalPlay(World&) { NotBuilt("RunFieldGoalPlay"); }
void RunExtraPointPlay(World&) { NotBuilt("RunExtraPointPlay"); }
double ComputeKickoffDistance(World&, double) { NotBuilt("ComputeKickoffDistance"); }
int ComputeKickReturn(World&, double, double, double, double) { NotBuilt("ComputeKickReturn"); }
int ComputePuntDistance(World&, double&) { NotBuilt("ComputePuntDistance"); }
int ComputePuntReturn(World&, double&, double&, double&, double&) { NotBuilt("ComputePuntReturn"); }
std::string ComputeFieldGoalOdds(World&, double&, double&) { NotBuilt("ComputeFieldGoalOdds"); }
std::string ExtraPointOdds(World&, double&) { NotBuilt("ExtraPointOdds"); }
void PickSidelinePhrase(World&) { NotBuilt("PickSidelinePhrase"); }
void PickLineDrivePhrase(World&) { NotBuilt("PickLineDrivePhrase"); }
void DescribeKickoffBounce(World&) { NotBuilt("DescribeKickoffBounce"); }

}  // namespace tf
