#pragma once
// The main window's hidden developer tools: the clean-up of year-prefixed team names ("Take
// Out Clean Best Of Names"), which a league built from several seasons needs once its teams
// are in place, and five smaller repairs and lists of the league's data that the developer's
// tools window offers.

#include <cstddef>
#include <cstdint>

#include "model/World.h"

namespace tf {

// The program's own title, which the workbench's plain messages carry.
inline constexpr const char* kWorkbenchTitle = "Trevalon Football";

// Loads the league; for every team slot 1..192 with a city name, loads the team into side 1
// and, when its city text reads as a number above 1000 (a four-digit season in front), drops
// the first two characters of the trimmed city, storing the result as the team's city, its
// nickname and the slot's city name; every such team is saved, changed or not. Then saves the
// city list, loads the league again and says "DONE!".
void CleanBestOfNames(World& w);

// Random ratings for the weak players of team slots 1..48 in use: an offensive lineman whose run
// and pass block add up to 8 or less, and a lineman, linebacker or back whose run defence, pass
// defence and pass rush add up to 4 or less, is rated again from draws (a real-life rushing
// attempt, reception, pass or interception counting for a little more); every team is saved.
void AssignWeakLinemanRatings(World& w);
// The same for the player in one slot of a side.
void AssignWeakPlayerRatings(World& w, Side& side, int slot);

// The report of every surname longer than 11 characters of the league's players, one line each:
// " Case @" + its first 11 characters + "@:tx$=@" + the surname + "@". The report keeps the
// kind of the report shown before.
void ListLongLastNames(World& w);

// The play-text files of the current folder, "RUSHING.TXT" and "PASSING.TXT", shown as a
// "PLAYTEXT" report; a missing file is made empty first. At most kMaxPlayTextLines lines of a
// file of at most kMaxPlayTextBytes are shown; a longer file shows its first lines, a larger
// one nothing.
inline constexpr std::size_t kMaxPlayTextLines = 10000;
inline constexpr std::uint64_t kMaxPlayTextBytes = 16u << 20;
void ShowRushingPlayText(World& w);
void ShowPassingPlayText(World& w);

// City names of slots 1..85 become "Team 1" .. "Team 85"; the city list is saved and the league
// loaded again. The team records are not changed.
void ResetTeamNamesToNumbers(World& w);

}  // namespace tf
