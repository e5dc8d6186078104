#pragma once
// Biographical data of a projected season's players (uniform number, age, height, weight and
// college), taken from the professional roster text files or from other season folders.
//
// Roster text files ("Import Projection College, Height, Weight"): one file a team in the
// workbench's roster-texts folder, named by the team's trimmed city name and ".txt", twelve
// fields a line (uniform number, first name, last name, two unused, age, height as the feet's
// digit first and the inches in the last three characters, weight, college, three unused). Every
// file is read and checked before anything changes: a bad line refuses the import with its file
// and line; a team without a file (an empty file is left in its place, as the tool always did)
// has no rows. Every slot loses its height, weight and college; each team player then takes
// every row whose "last,first" begins with his stored name, later rows over earlier ones. All
// teams are written as one journaled update.
//
// Projection seasons (a routine no button runs): the players of the seasons folder's
// "FB2020Projection", then of "FB2016", each listed with name, college, height and weight; a
// team player of the active league whose height is below 5 feet takes the first listed entry of
// his trimmed name, the first folder's before the second's.

#include <string>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr std::size_t kRosterTextFields = 12;
inline constexpr const char* kFirstBiographySeason = "FB2020Projection";
inline constexpr const char* kSecondBiographySeason = "FB2016";

struct BiographyOutcome {
  bool Imported = false;
  long PlayersUpdated = 0;
  std::string Message;  // "Done!" / "Players Updated: n", or why nothing changed
};

// The roster text file of a team's city: the trimmed city and ".txt".
std::string RosterTextFileName(const std::string& city);
// The height of a roster text: its first character the feet, its last three the inches ("6-02"
// reads 6 and -2, which no byte holds, so it is no height); false when it is none.
bool RosterTextHeight(const std::string& text, int& feet, int& inches);

BiographyOutcome ImportProjectionBiographies(World& w, const WorkbenchFolders& folders);

BiographyOutcome CopyBiographiesFromProjectionSeasons(World& w, const WorkbenchFolders& folders);

}  // namespace tf
