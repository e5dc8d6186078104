#pragma once
// Steps the team loader runs on the team files' records right after reading them. Each
// works on the side w.scratch.LoopSide (1..3) and the team w.scratch.TeamNumber (1..192,
// which the side's SideTeamNumber also holds), in the league folder.

#include "model/World.h"

namespace tf {

// Repairs the side's freshly read team header and stamps the team's settings record.
void CheckTeamRecord(World& w);

// Reads the team's coach record and game plan into CoachRecords and GamePlans and applies
// the plan's one-time upgrades in order; the trick-run rescaling writes the plan file at
// once, the other changes reach the files with the next save of the team.
void LoadCoachAndGamePlan(World& w);

// Gives the shared image store the team font of the game plan of w.scratch.TeamNumber; a
// blank or uninstalled font name is replaced by "Arial" in the plan. Nothing happens for a
// team number outside 1..192.
void ApplyTeamFont(World& w);

}  // namespace tf
