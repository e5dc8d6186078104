#pragma once
// The folder choice of the exchange windows: a folder list (Dir1) whose change runs the
// window's own handler, and the jumps to the folders an exchange usually goes through (the
// program folder, the league folder, the user's Downloads folder, the shared data folder and
// the seasons folder).
//
// Drives are root folders here: the drive of a folder is its data drive or the user's home,
// and the Downloads folder is the "Downloads" folder of the program folder's drive. The drive
// list (Drive1) offers the root and the mounted file systems a person can read (the platform's
// MountedDrives), removable media among them.

#include <string>

#include "leaguetools/FolderList.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kDeviceUnavailable = "Device unavailable!";

// What choosing a drive does in a window: the folder list goes to the drive, saying "Device
// unavailable!" when the drive cannot be read (Move), or without a word (MoveQuietly); or
// nothing but the choice itself (Stay).
enum class DriveChoice { Move, MoveQuietly, Stay };

// Fills the folder list's drive list from the mounted drives, the drive of the folder shown
// chosen, and sets what choosing one does.
void OfferDrives(World& w, FolderListControl& dir, DriveChoice choice);
// Drive `index` chosen: a drive that cannot be read (gone, or not to be read or entered) leaves
// the folder list as it was, the drive of its folder chosen again. A drive that already holds
// the folder shown keeps it.
void ChooseDrive(World& w, FolderListControl& dir, int index, DriveChoice choice);

// The folders of the jumps, each with its trailing '/'.
std::string GameFolderOf(const World& w);
std::string SharedDataFolderOf(const World& w);      // trevalon-data/football/ on the program folder's drive
std::string SeasonsFolderOfProgram(const World& w);  // its Seasons folder
std::string DownloadsFolderOf(const World& w);       // "" when the drive has none

// The jumps, as the windows' buttons run them on their folder list.
void JumpToGameFolder(const World& w, FolderListControl& dir);
// Through the program folder, so the change runs even when the league folder is shown.
void JumpToLeagueFolder(const World& w, FolderListControl& dir);
// To the seasons folder first, where the list stays when there is no Downloads folder.
void JumpToDownloadsFolder(const World& w, FolderListControl& dir);
void JumpToSharedDataFolder(const World& w, FolderListControl& dir);
void JumpToSeasonsFolder(const World& w, FolderListControl& dir);

}  // namespace tf
