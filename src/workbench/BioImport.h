#pragma once
// The biography import: every team player of the active league, and every free agent, takes
// college, weight, uniform number, height and age from the history data folder's per-season
// files ("<season>RSR.csv" for seasons 1920 to 2016; 12 fields a line, the first line never a
// player). A player is looked for in his own season's file, then one, two and three seasons
// either side, under his team's key (a free agent, or any player of a franchise folder, under
// any team); by his first and last names, the name he went by, their first letters, his last
// name alone, and last of all the first letters of both.
//
// Every season file of the folder is read and checked first (the field count and lengths, each
// figure a number, at most 3500 rows); the first bad line refuses the import with its file and
// line and nothing changes. A team whose key its season's file does not hold stops the import
// with a message; the teams before it are kept. The changes are one journaled update.

#include <string>

#include "model/World.h"
#include "workbench/CollegeHeightWeight.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr int kBioFirstSeason = 1920;
inline constexpr int kBioLastSeason = 2016;
inline constexpr int kBioFields = 12;
inline constexpr long kBioMaxRows = 3500;

// "1950RSR.csv".
std::string BioFileName(int season);
// The key a team's abbreviation is filed under in a season's file.
std::string BioTeamKey(const std::string& abbreviation, int season);

// The import without its question: a history data folder that is not there imports nothing and
// says nothing (Imported false, Message empty).
ImportOutcome ImportBiographies(World& w, const WorkbenchFolders& folders);

}  // namespace tf
