#pragma once
// The play-by-play supplier's season files turned into a league:
// - the season player import: "NFL_PlayerStats_2022.csv" of the supplier's folder (97 fields a
//   line, the first line the column names) replaces every team's players of the active league
//   with the file's player seasons, a player's total line ("Tot") becoming a free agent;
//   positions and draft data the file lacks come from the installed season of the same year
//   ("FB2022" of the seasons folder);
// - the correction: "VornZelk_NFL_PlayerData_" + (edition year - 1) + ".csv" rewrites the games,
//   starts, plays, college, draft data and real-life statistics of each player it finds on his
//   team, with his durability, its modifier and his penalty rating, then every team's
//   receiving ratings;
// - the weekly import: "NFL_WeeklyPlayerSummary_2022.csv" (10 fields a line) sets every
//   player's game-day list and every team's starting-quarterback chart.
//
// Every file is read whole and checked line by line first (field count and lengths, each
// column the tool uses a number in its field's range, every team known, every position
// known); the first bad line refuses the file with its name and line number and nothing
// changes. A tool's changes to the league are one journaled update.

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "workbench/CollegeHeightWeight.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr int kSupplierImportYear = 2022;
inline constexpr int kSupplierSeasonFields = 97;
inline constexpr int kSupplierWeeklyFields = 10;
inline constexpr long kSupplierMaxRows = 15000;
inline constexpr long kSupplierMaxWeeklyLines = 26000;

std::string SupplierSeasonFileName();      // NFL_PlayerStats_2022.csv
std::string SupplierCorrectionFileName(const World& w);
std::string SupplierWeeklyFileName();      // NFL_WeeklyPlayerSummary_2022.csv
std::string SupplierReferenceFolderName();  // FB2022

// The league team slot (1..80) a supplier team name names: the aliases of the two-team cities
// first, then the last slot whose city (longer than 2 characters) begins the name; 255 for a
// player's total line ("Tot"); 0 for none.
int SupplierTeamSlot(const World& w, const std::string& teamName);

// The season player import. Refused files, a missing reference season and more than 100
// players of one team change nothing.
ImportOutcome ImportSupplierSeason(World& w, const WorkbenchFolders& folders);

// The correction. `missing` is asked about each line whose player is not on his team
// ("Missing " + last + "," + first + " " + city): true goes on, false stops there, the lines
// before it kept.
ImportOutcome CorrectSupplierSeason(World& w, const WorkbenchFolders& folders,
                                    const std::function<bool(const std::string&)>& missing);

// The weekly import.
ImportOutcome ImportSupplierWeekly(World& w, const WorkbenchFolders& folders);

}  // namespace tf
