#pragma once
// The outside statistics supplier's season files:
// - the play data ("NFL-PLAYER-STATS-2020.csv" of the outside-statistics folder, 244 fields a
//   line): every team player's offensive and defensive plays and penalties, from the first
//   line of his 20-character "Last,First" name under his team's abbreviation;
// - the salaries ("NFL-SALARY-2020.csv", 31 fields a line): every team player's salary from the
//   first line of his name, whatever its team;
// - the new-season conversion ("VORNZELKFB.TXT" of the active league folder, one player a line
//   of 60 values): a whole league built team after team from slot 2 on, each player with his
//   positions, real-life statistics and default ratings.
//
// Each file is read whole and checked line by line first (field count and lengths, every number
// the tool reads in its field's range, at most 100 players a team and 191 teams); the first bad
// line refuses the file with its name and line number and nothing changes. A tool's changes
// are one journaled update.

#include <functional>
#include <string>

#include "model/World.h"
#include "workbench/CollegeHeightWeight.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr const char* kOutsidePlayFileName = "NFL-PLAYER-STATS-2020.csv";
inline constexpr const char* kOutsideSalaryFileName = "NFL-SALARY-2020.csv";
inline constexpr const char* kConversionFileName = "VORNZELKFB.TXT";
inline constexpr int kOutsidePlayFields = 244;
inline constexpr int kOutsideSalaryFields = 31;
inline constexpr int kConversionFields = 60;
inline constexpr int kConversionSeason = 2020;

ImportOutcome ImportOutsidePlayData(World& w, const WorkbenchFolders& folders);
ImportOutcome ImportOutsideSalaries(World& w, const WorkbenchFolders& folders);
// The conversion; `tell` is shown each player past a team's hundredth ("Missing:" + city + " - "
// + first + " " + last), who is left out.
ImportOutcome ConvertOutsideSeason(World& w, const std::function<void(const std::string&)>& tell);

}  // namespace tf
