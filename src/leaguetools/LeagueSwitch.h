#pragma once
// Making another league folder the active league, as every window that switches, creates or
// installs a league does: the folder goes to the top of the recent-league list, the league's
// files are read again, and the player-photo folder follows the new league.
//
// Folder names typed by the user for a new league (a blank league, an installed season) are
// bare names: no separator, no "." or "..", no drive, no control character; a name is joined
// to the seasons folder only when it stays inside it.

#include <optional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// The shared seasons folder on a drive (root folder), with its trailing '/': the folder of
// installed and created leagues. Matched without regard to case, so "Seasons" made by the data
// tree and "seasons" as the league windows spell it are one folder.
std::string SeasonsFolderOn(std::string_view drive);

// seasons folder + name, when the name is a bare folder name that stays inside it.
std::optional<std::string> NewLeagueFolderIn(const std::string& seasonsFolder, std::string_view name);
// A folder's name holds at most this many bytes on disk. For a name (as typed, and as named on
// disk) longer than that, the refusal of the windows that make a league folder with the reason;
// empty when the name fits.
inline constexpr std::size_t kLongestFolderName = 255;
std::string FolderNameTooLongText(const std::string& typed, const std::string& onDisk);

// Moves folder to the top of RecentLeagues (entries 1..49 move down one place, entry 50 is
// lost) and makes it LeagueFolder. The caller saves the list (SaveRecentLeagues).
void PromoteLeagueFolder(World& w, const std::string& folder);

// Reads the active league again: LoadLeague, SaveCityNames, LoadRules, LoadSchedule,
// LoadRecords, in this order.
void ReloadLeague(World& w);

// The player-photo folder after a switch: the shared one, created; when the new league keeps
// its own photos, the league's sub-folder of it, created as well. Folder errors are ignored.
void SetSwitchedPhotoFolder(World& w);

}  // namespace tf
