#pragma once
// The professional projection ("PRO Projection: 3 Year +  Import NFL "): next season's league
// built before it is played. Each team's new roster comes from its roster text file; every
// rostered player gets a projected real-life season, the weighted average of his last three
// seasons (weights 0.52, 0.33 and 0.15 for one, two and three years before), adjusted for age
// and, after a single season, for the second-year jump; a player without history gets rookie
// figures. The result is the seasons folder's "FB2023Projection", which becomes the active
// league.
//
// The folders are the workbench's: the three history seasons "FB2020" to "FB2022" (the last
// the base season whose teams the projection starts from) and the projection folder in the
// seasons folder; the history scratch file "NFLagents" and the blank-record file "Misc" in the
// projection work files; one roster text a team in the roster texts folder, named by the base
// season's trimmed city and ".txt" (an empty one is left in place of a missing one, as the tool
// always did).
//
// Roster text: an entry a player of eleven lines (uniform number; "last, first"; position code;
// a line not read; age; height, its first character the feet and its last three the inches;
// weight; college; three lines not read). A line blank after trimming is skipped with the line
// after it, and the position table is applied again to the entry read last (so "FB/TE" becomes
// "HB" and, after a blank line, "TE"). An entry with an empty last name ends the file; it counts
// among the entries but is no player. At most 100 entries are used; fewer than 10 leave the team
// without players.
//
// Every roster text is read and checked line by line before anything changes: a bad number or
// height, a name line that is not two names, an entry cut short, or a position code the table
// does not know (the old tool's stop message, "Missing Position OR BLANL UNIFORM! ...") refuses
// the projection with the file's name and line number. The projection folder's changes are one
// journaled update.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"
#include "workbench/ProjectionSums.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr int kProProjectionYear = 2023;
inline constexpr int kProProjectionTeams = 80;     // the team slots the projection covers
inline constexpr long kProjectionRosterMinimum = 10;
inline constexpr const char* kProjectionHistoryFileName = "NFLagents";
inline constexpr const char* kProjectionBlankFileName = "Misc";

std::string ProSeasonFolderName(int year);             // "FB2022"
std::string ProProjectionFolderName(int projectionYear);  // "FB2023Projection"

// A roster code through the position table; nothing for a code the table does not know.
std::optional<std::string> ProjectionPositionCode(std::string_view code);

// One player of a roster text.
struct ProjectionRosterEntry {
  long Line = 0;  // the line of his uniform number
  int Uniform = 0;
  std::string Last, First;
  std::string Position;  // as the position table left it
  int Age = 0;
  int Feet = 0;
  int Inches = 0;
  int Weight = 0;
  std::string College;
};

struct ProjectionRoster {
  bool Ok = false;
  std::string Error;  // "<file> line <n>: <what is wrong>" when not Ok
  std::vector<ProjectionRosterEntry> Players;  // the named entries, at most 100
  long Entries = 0;   // every entry counted, the closing nameless one too
};

// Reads and checks the text of a team's roster file; `city` and the entry's name go into the
// refusal of an unknown position.
ProjectionRoster ReadProjectionRoster(std::string_view text, const std::string& fileName, const std::string& city);

// The projected player of an entry into slot `slot` of side 1 (its team number the side's
// team): the blanked slot, his history (the collected seasons of his name), the rookie figures
// without one, his roster data.
void BuildProjectedPlayer(World& w, int slot, const ProjectionRosterEntry& entry,
                          const std::vector<SeasonPlayer>& history);

struct ProProjectionOutcome {
  bool Done = false;
  std::string Message;  // "Complete!!!!!", or why nothing changed; empty after a "No"
};

// The whole run. `progress` is told each team's city as its roster is built.
ProProjectionOutcome ProProjection(World& w, const WorkbenchFolders& folders,
                                   const std::function<void(const std::string&)>& progress = {});

}  // namespace tf
