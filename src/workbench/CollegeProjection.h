#pragma once
// The projected college season: its players renamed by team, position group and rank in the
// three seasons before it and in itself ("COLLEGE Rename Players Wis-QB-1"), and each player of
// the projection given the weighted average of the players of his name in those three seasons
// ("COLLEGE Projection: 3 Year Average"; weights 0.52, 0.33 and 0.15 for one, two and three
// years before).
//
// The seasons are folders of the workbench's seasons folder: "FB2020CollegeProjection" and
// "FB2017College" to "FB2019College". Every folder must be there before anything changes; each
// folder's renaming is one journaled update, and so is the projection's. The projection keeps
// the collected players in the work-files folder's "CollegeAgents" (and its blank record in
// "Misc"), as the tool always left them; the active league stays the active league.

#include <string>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr int kCollegeProjectionYear = 2020;
inline constexpr long kMaxCollectedPlayers = 35000;
inline constexpr const char* kCollegeAgentsFileName = "CollegeAgents";
inline constexpr const char* kZeroRecordFileName = "Misc";

// "FB2020CollegeProjection" and "FB<year>College".
std::string CollegeProjectionFolderName(int projectionYear);
std::string CollegeSeasonFolderName(int year);

// The position group a player is numbered in: his offensive code as grouped, else his defensive
// code, else his special-teams code ("QB-RB" is "RB" for a runner, "K-P" is "P" for a punter...).
std::string CollegeGroupCode(const PlayerRecord& player, const StatLine& real);

// Renames the players of the team held by side 1 (the abbreviation, the group, the rank).
void RenameCollegeTeam(Side& side);

struct CollegeToolOutcome {
  bool Done = false;
  std::string Message;  // "Done Renaming!" / "DONE!", or why nothing changed; empty after a "No"
  MsgIcon Icon = MsgIcon::None;
};

CollegeToolOutcome RenameCollegeSeasons(World& w, const WorkbenchFolders& folders);

// The weight of a collected season `yearsBefore` the projection (0 for any other distance).
double CollegeProjectionWeight(int yearsBefore);

CollegeToolOutcome CollegeProjection(World& w, const WorkbenchFolders& folders);

}  // namespace tf
