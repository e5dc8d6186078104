#pragma once
// The league resets of the league tools: the statistics reset that starts a replayed season
// over, the injury rest of every player, and the clearing of a record book. They show nothing;
// their callers tell the user and reload the league afterwards.

#include "model/PlayerRecords.h"
#include "model/World.h"

namespace tf {

// Starts the replayed season of LeagueFolder over (the league's city names must be loaded):
// every replay statistic of every player and team, the results, box scores, leaders, scouting
// histories, the injury history and the schedule's played state are cleared; the real-life
// statistics, rosters, ratings and settings stay. A regular league loses its playoff-folder
// link; the bracket file is deleted unless PlayoffCreationMode is 1, in which mode each
// player's regular-season figures are first kept in his team's game plan and his game-day
// list is cleared. With StatLineMode 2 on entry the formation tallies are zeroed too.
//
// Ends in the program folder with side 1 holding the last team; the in-memory team settings
// and headers are stale until the league is reloaded. Throws IoError when the rules, the
// injury history, a team or its records cannot be read or written (teams already done stay
// reset); the clearing of the bracket, box-score, report and schedule files ignores errors.
void ResetStats(World& w);

// One player's share of the statistics reset: his replayed season's line, its splits and the
// season's counters of his ratings record (the usage class, the receiving marker and the
// missed tackles stay).
void ClearReplaySeason(StatLine& replay, PassingSplitsRecord& passing, RushReceiveSplitsRecord& rushReceive,
                       PlayerRatingsRecord& ratings);

// One team's share of the statistics reset: its settings record's replay-season and current-game
// counters, and its header's won, lost and tied games, season totals and power-ranking points.
void ClearTeamMiscReplay(TeamMiscRecord& misc);
void ClearTeamHeaderResults(TeamRecord& header);

// The "Weeks Off" choices: list index 0 "None", 1..20 that many weeks, 21 "Delete All
// Injuries".
inline constexpr int kDeleteAllInjuriesIndex = 21;

// The weeks of rest that delete every injury.
inline constexpr int kEveryInjury = 255;

// One player's share of the rest: his injury shortened by `weeks` games, or with kEveryInjury
// deleted, when he becomes inactive ("I/A") without real-life games (`realGames` false) and a
// multi-game durability below 2, and active with them.
void RestPlayer(PlayerRecord& player, PlayerRatingsRecord& ratings, bool realGames, int weeks);

// Rests every player of every team in use for weeksListIndex league games (injuries shortened
// by that many games); with deleteAllInjuries, or index 21, every injury is deleted, a player
// without real-life games and with a multi-game durability below 2 becomes inactive ("I/A")
// and one with real-life games active. Also raises the 1955 defenders' lowest ratings. Each
// team is saved with its stored lineups. Throws IoError as the all-teams loop does.
void WEEKSOFF(World& w, int weeksListIndex, bool deleteAllInjuries);

// Clears the record book of RecordsFolder: every mark 0, every holder, team and date blank.
// Throws IoError when the book cannot be read or written.
void ResetRecords(World& w);

}  // namespace tf
