#pragma once
// The league tools' draft tools, run before a league drafts its teams again: every player of
// every team released to the free-agent pool, and every team deleted. They show nothing; the
// league tools window and the team list ask first and tell afterwards.

#include "model/World.h"

namespace tf {

// Every player of every team in use becomes a free agent: his team byte 255, his lineup,
// special-teams, depth-chart and role settings cleared, and his block appended to the pool
// (AGENTS, AGENTS-II) after the agents already there. The teams are saved with their players
// so marked. Deletes the draft log and its text first; the pool is read again by the draft
// afterwards (AgentsLoaded "N"), and the player tables of every side are emptied. Throws
// IoError when a team or the pool cannot be written (teams already done stay released).
void ReleasePlayers(World& w);

// Deletes every team: each used slot's roster file and city, and the league's team, results,
// coach, schedule, draft and alternate-reality files. Game plans, scouting, leaders, films,
// records, rules, division names, free agents and the injury history stay. Files are deleted
// only as regular files of the league folder; a file that cannot be deleted stays.
void EraseTeams(World& w);

}  // namespace tf
