#pragma once
// The roster window's commands that change players of the shown team: trade, clear an injury,
// release, delete, draft, release all players, reset salaries and the hidden reset of the
// team's statistics. Each works on the shown
// side's tables in memory and the league's free-agent files, refreshes the window and saves
// the shown team through the team file's writers.
//
// A team whose coach lock is on asks for its coach password before any of these commands
// changes it; a closed password box or a wrong password leaves the team as it was. While the
// team is being played in an open game the commands that would change its roster are refused.

#include <optional>
#include <string>

#include "model/World.h"

namespace tf {

class RosterForm;

inline constexpr const char* kNotDuringGame = "This option is not available during a game";
inline constexpr const char* kInvalidChoice = "Invalid Choice!";

// The menu items of the commands, added to the window's Player and Roster Tools menus.
void AddPlayerCommandMenus(RosterForm& f);
// Which of the items can be used in the window's mode (in a game, an internet game).
void EnablePlayerCommandMenus(RosterForm& f);

void TradePlayerCommand(RosterForm& f);
void ClearInjuryCommand(RosterForm& f);
void ReleasePlayerCommand(RosterForm& f);
void DeletePlayerCommand(RosterForm& f);
void DraftPlayersCommand(RosterForm& f);
void ReleaseAllPlayersCommand(RosterForm& f);
void MoveMultiplePlayersCommand(RosterForm& f);
void ResetSalariesCommand(RosterForm& f);
// The hidden "Reset Stats": the shown team's replayed season started over. The team is saved,
// then its players' replayed lines, its replay and current-game team statistics and its
// results are cleared in the league's files as one update, and the team is loaded again.
void ResetStatsCommand(RosterForm& f);
// The player editor: a new player of the shown team, or the selected player.
void CreatePlayerCommand(RosterForm& f);
void ModifyPlayerCommand(RosterForm& f);
// The roster editor on one page (GENERAL, RATINGS, OFFENSE, PASSING, DEFENSE, RETURNS, KICKING).
void EditRosterCommand(RosterForm& f, const std::string& page);
// Import Players: saves the shown team, shows the importer, then opens the league again and
// reloads the team with the players imported.
void ImportPlayersCommand(RosterForm& f);

// Takes player p of side `side` out of every lineup of the side and clears the slots he has
// in each formation's player table.
void RemoveFromSideLineups(Side& s, int p, int offenseFormations, int defenseFormations);

}  // namespace tf
