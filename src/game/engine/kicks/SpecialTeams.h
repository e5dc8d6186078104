#pragma once
// Special teams: the kickoff, punt, field-goal and extra-point plays and their formulas.

#include <string>

#include "model/World.h"

namespace tf {

void RunKickoffPlay(World& w);
void RunPuntPlay(World& w);
void RunFieldGoalPlay(World& w);
void RunExtraPointPlay(World& w);

// The kick's distance from the kickoff spot.
double ComputeKickoffDistance(World& w, double baseDistance);
// The return in whole yards: expected average, real returns, touchdowns and longest.
int ComputeKickReturn(World& w, double average, double returns, double touchdowns, double longest);
// The punt distance in whole yards; base comes back adjusted.
int ComputePuntDistance(World& w, double& base);
int ComputePuntReturn(World& w, double& average, double& returns, double& touchdowns, double& longest);
// Sets FieldGoalChance and KickDistance; "G", "M", "BK" or "F".
std::string ComputeFieldGoalOdds(World& w, double& chance, double& longest);
// "G", "M", "BK" or "F"; rate comes back as the final success probability.
std::string ExtraPointOdds(World& w, double& rate);

}  // namespace tf
