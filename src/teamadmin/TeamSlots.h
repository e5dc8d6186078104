#pragma once
// The team slot commands: a new team in an open slot, a team moved to another slot, a team
// copied in from another league folder, a team deleted. Each changes several league files
// together (CITY, TEAMS, TEAMMISC, the coach, plan and scouting records, the roster file, the
// per-player files and the schedule), so each command runs as one update of the league
// folder under a write journal, as a game's end does: a failure or a kill part-way leaves the
// league as it was before the command, or wholly changed.
//
// None of them runs while a game is being played (its teams are loaded by slot and its end
// writes them back there), nor while the league folder holds the rollback journal of an
// unfinished game's end that opening the league could not put back (TeamChangeRefusal).

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr const char* kTeamChangeDuringGame =
    "Teams may not be created, moved, imported or deleted while a game is in progress!";
inline constexpr const char* kTeamChangeDuringGameTitle = "Game In Progress!";
inline constexpr const char* kTeamChangeWithUnfinishedGame =
    "This league holds an unfinished game! Teams may not be created, moved, imported or deleted "
    "until the league has been opened again and the game put back.";

// Why a team command may not run now (one of the texts above), or empty when it may.
std::string TeamChangeRefusal(const World& w);
// Tells the refusal (titled "Game In Progress!" or "Unfinished Game") when there is one;
// true then.
bool RefuseTeamChange(World& w);

// Runs `change` as one update of the league folder: its writes are held until it returns and
// are then written together through the league's rollback journal. An exception leaves every
// file as it was, and the tables in memory that a move renumbers with their files as they
// were (TeamSlotTablesKept), and passes on. Either way the league is opened again from its files
// afterwards (LoadLeague), so the tables in memory match the disk.
void ChangeLeagueTeams(World& w, const std::function<void()>& change);

// A team command as the windows run it: refused with its message while TeamChangeRefusal
// gives one; otherwise `change` runs through ChangeLeagueTeams, and a failure is told
// ("Teams Not Changed!", with the reason). True when the change was made.
inline constexpr const char* kTeamsNotChangedTitle = "Teams Not Changed!";
bool TryChangeLeagueTeams(World& w, const std::function<void()>& change);

// The lowest slot of a division (1..18) whose city is blank; 0 when the division is full.
int LowestFreeSlotOfDivision(const World& w, int division);
// The number of slots 1..192 with a city.
int CountTeams(const World& w);

// Writes a new team into the open slot: city and nickname `name` (cut to 15), no coach, the
// edition's season year, black on white with the third colour black and the logo
// "BLANK.JPG", the font "Arial", and 100 empty player records owned by no team. Every other
// field starts blank, never from a team loaded earlier. Leaves side 1 holding the new team
// (TeamNumber, LoopSide 1). Call inside ChangeLeagueTeams.
void CreateNewTeam(World& w, int slot, const std::string& name);

// Copies the settings, game plan, coach and scouting records of a slot into the transfer
// slot 193 of the league tables, as they stand on disk.
void ReadTransferRecords(World& w, int slot);

// Moves the team of slot `from` to the open slot `to`: loaded without its one-time identity
// fix, saved under `to` with its players renumbered (players not owned by `from` become free
// agents, 255), the transfer slot's records written at `to`, the cities swapped (the old slot
// is open), every scheduled game of `from` naming `to`, and every other file that names the
// slot renumbered (RenumberTeamSlot, SlotReferences.h). The transfer slot must hold `from`'s
// records (ReadTransferRecords). Call inside ChangeLeagueTeams.
void MoveTeam(World& w, int from, int to);

// The city names of a league folder's slots 1..192 (right-trimmed), read without creating
// or changing anything there (entry 0 unused); a folder without a CITY file has none.
std::vector<std::string> CityNamesOfFolder(const std::string& folder);

// Copies team `sourceSlot` of another league folder into the open slot `targetSlot` of the
// active league: the team as loaded there (header, roster file and per-player records), then
// its settings, plan, coach and scouting records as stored, the plan stamped with the new slot,
// and its city: `city` when given (the name the source folder's city list holds), else the
// City of the team's header. Players owned by the source slot belong to the new slot, every
// other player record to no team (0). The source folder is only read: what loading the team
// there would write is dropped. Call inside ChangeLeagueTeams.
void CopyTeamFromFolder(World& w, const std::string& sourceFolder, int sourceSlot, int targetSlot,
                        const std::string& city = {});

// Deletes the team of a slot: its players released to no team (0) and the team saved, its
// city blanked, and its scheduled games marked deleted ("D") so the schedule drops them; with
// clearGameTeams the deleted games also lose both team numbers. Call inside ChangeLeagueTeams.
void DeleteTeam(World& w, int slot, bool clearGameTeams);

}  // namespace tf
