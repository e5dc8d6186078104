#pragma once
// The college season imports of the workbench, over a league whose team slots are the colleges
// (each city name a college's name as the files spell it), from the college statistics folder.
//
// Roster import ("Import College Player Names"): the season's roster file ("<year> College FB
// Rosters FBS.csv", or "... FCS.csv" for a league of fewer than 65 teams; seven fields a line:
// first and last name, college, weight, height in inches, uniform number, position). The file is
// read and checked whole first, and its questions (a position the import does not know, a college
// the league does not hold) are asked before anything changes: "No" ends the import with the
// league as it was. Then, as one journaled update, every roster is emptied, the schedule saved
// again, and each college's rows fill its slots 1, 2, ... in file order (above 100 each further
// row replaces slot 100 and is told).
//
// Statistics import ("Import College Player STATS (NOT USED!)"): fourteen category files ("<last
// season> College FB <category>.csv"), all read and checked first; each row of a college the
// league holds is matched to the college's player by name (four tests, first slot that passes)
// and its figures written into his real-life line; a row whose player is not found goes to the
// missing-player report in the league folder. A college with no player found in one of the first
// four categories asks whether to go on; "No" stops there (the teams done so far stay written).

#include <string>
#include <vector>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr std::size_t kCollegeRosterFields = 7;
inline constexpr long kCellTableRows = 15000;
inline constexpr const char* kMissingCollegePlayersFileName =
    "College Players In Data Files But Not In Season Folder.txt";

struct CollegeImportOutcome {
  bool Imported = false;
  std::string Message;  // "Complete!" / "DONE! Check: ...", or why nothing was imported
};

// The roster file's name for a league of `teams` teams whose season is `year`.
std::string CollegeRosterFileName(int year, int teams);

// A roster file's position code (trimmed, upper case) as the import stores it: the code and
// where it goes (0 nowhere: empty, "N", ";N"; 1 offence, 2 defence, 3 special teams; -1 a code
// the import does not know).
struct CollegePosition {
  std::string Code;
  int Kind = 0;
};
CollegePosition CollegeRosterPosition(const std::string& field);

CollegeImportOutcome ImportCollegeRosters(World& w, const WorkbenchFolders& folders);

// The fourteen categories in the order they are imported.
const std::vector<std::string>& CollegeStatCategories();
std::string CollegeStatFileName(int year, const std::string& category);

// Whether a statistics row's name (upper case) is the player of a slot whose first and last
// names (upper case) are given: the four tests in their order.
bool CollegeNameMatches(const std::string& rowName, const std::string& first, const std::string& last);

CollegeImportOutcome ImportCollegeStatistics(World& w, const WorkbenchFolders& folders);

}  // namespace tf
