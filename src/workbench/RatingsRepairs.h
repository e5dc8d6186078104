#pragma once
// The workbench's ratings repairs of the active league, run after a season's statistics are
// imported. A team player is a roster slot carrying his team's number; a team exists when its
// city name is not blank. Each tool is one journaled update of the league's files.
//
// - ResetReceiverRatings: every team player of teams 1..80 rated as a receiver again.
// - CorrectDurability: teams 1..192; a quarterback of fewer than 50 real-life attempts whose
//   team has a main passer (one with 90% of the quarterbacks' attempts), or of fewer than 30,
//   gets durability 9 (when below 10); a player of no position plays with average in-game
//   durability.
// - GenerateDefaultRatings: teams 1..80; receiving, running, durability and its in-game
//   modifier, penalty rating, blocking and defence levels from the real-life statistics and
//   plays; then every receiving rating again.
// - CombinePlayerDraftData / CombinePlayerRatings: a player of several teams stands on each
//   team as a partial player and once in the free-agent pool as the combined player, who takes
//   the sums, the personal data and (for the ratings) the games-weighted averages of his
//   partials (found by their 20-character names: teams 1..100 for the draft data, 1..80 for
//   the ratings).
// - CorrectReceiverRatingsFromStockSeason (a routine of the window that no button runs): after
//   its question, every team player of teams 1..80 of the seasons folder's stock season
//   "FB2021" is listed (his name's first 20 characters trimmed, real-life games, receiving
//   rating, weight and age); every team player of teams 1..80 of the active league whose name,
//   games, weight and age all equal a listed entry takes its receiving rating (the last equal
//   entry wins). A missing stock season changes nothing.

#include <string>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

void ResetReceiverRatings(World& w);
void CorrectDurability(World& w);
// The season is the one of the team side 1 holds when the tool starts.
void GenerateDefaultRatings(World& w);
// Both return the number of free agents rebuilt.
long CombinePlayerDraftData(World& w);
long CombinePlayerRatings(World& w);

inline constexpr const char* kStockSeasonFolderName = "FB2021";
// "Done!", or why nothing changed; empty after a "No".
std::string CorrectReceiverRatingsFromStockSeason(World& w, const WorkbenchFolders& folders);

}  // namespace tf
