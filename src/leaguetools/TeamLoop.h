#pragma once
// The all-teams loop of the league-wide tools: every team slot in use (a city name that is not
// blank), in ascending order, is loaded into game side 1, changed and saved before the next
// one is loaded.

#include <functional>

#include "model/World.h"

namespace tf {

enum class LineupSave {
  FromSide,  // the save copies the side's lineups back into the player records
  Stored,    // the save keeps the lineups stored in the player records (BatchResetMode 1)
};

// Runs change on side 1 holding each team in use (up to slot lastSlot); the team is saved after
// each change. Leaves TeamNumber, LoopSide and side 1 on the last team. File errors (IoError)
// end the loop: the teams already saved stay changed.
void ForEachTeamInUse(World& w, LineupSave save, const std::function<void(Side&)>& change, int lastSlot = kMaxTeams);

// Loads every team slot in use (a city name that is not blank), in ascending order, into game
// side 1 and hands it to `each`; nothing is saved. Leaves side 1 on the last team.
void LoadEachTeamInUse(World& w, const std::function<void(int team, const Side& side)>& each);

// Copies each player's replayed-season figures (statistics line 2) into the regular-season
// usage block of the team's game plan: games missed (team games minus his games, never below
// 0), rushes, catches, passes, kick returns, punt returns (saturated at 255), punts and field
// goals.
void CopyRegularSeasonUsage(const Side& side, GamePlanRecord& plan);

}  // namespace tf
