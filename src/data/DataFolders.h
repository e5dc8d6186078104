#pragma once
// The shared data tree of the machine (<data drive>/trevalon-data/football/ with its picture,
// sound and season folders), the file in the program folder that remembers the data drive,
// the list of recently used league folders, and the installers of the add-on packages.
//
// A drive is a root folder (the user's home by default); DataDrive holds one without its
// trailing '/'. The drive of any other folder is DriveOf(folder). The data tree's folder names
// are spelled one way here and matched without regard to case on disk, so "Seasons" and
// "seasons", "football" and "Football" are one folder.
//
// The small text files of this module (data-drive file, recent-league list, edition markers)
// are written through a temporary file. A read-only or unreachable data tree never stops the
// program: a file that cannot be read counts as empty, a file that cannot be written keeps its
// old content while the new value stays in memory for the run.

#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr const char* kDataDriveFileName = "Trevalon-football-Drive";
inline constexpr const char* kRecentLeaguesFileName = "football-Recent";
inline constexpr const char* kDataTreeFolder = "trevalon-data/";
inline constexpr const char* kFootballTreeFolder = "trevalon-data/football/";
inline constexpr int kRecentLeaguesWritten = 50;

// The add-on package archives, in the program folder.
inline constexpr const char* kStadiumPackageArchive = "StadiumsPackage.zip";
inline constexpr const char* kSoundPackageArchive = "SoundsPackage.zip";
inline constexpr const char* kPlayDiagramPackageArchive = "PlayDiagramsPackage.zip";
inline constexpr const char* kLogoPackageArchive = "LogosPackage.zip";

// Returns the current folder to the program folder when it leaves its scope, as every routine
// that changes the folder does when it is done, also when it ends with an error.
class ProgramFolderOnExit {
 public:
  explicit ProgramFolderOnExit(World& w) : w_(w) {}
  ~ProgramFolderOnExit() { w_.program.CurrentFolder = w_.program.ProgramFolder; }
  ProgramFolderOnExit(const ProgramFolderOnExit&) = delete;
  ProgramFolderOnExit& operator=(const ProgramFolderOnExit&) = delete;

 private:
  World& w_;
};

// A league folder value of 5 characters or more, blanks aside; a shorter one is replaced.
bool IsUsableLeagueFolder(std::string_view folder);

// A folder that holds a league: a plain absolute path (IsPlainAbsolutePath) of an existing
// folder with the league's team file (TEAMS) or rules file (FbRules) in it.
bool IsLeagueFolder(std::string_view folder);
// A folder the recent-league list may name: a league folder, or an existing empty folder (a
// league just made, whose files its first opening writes). Testing it creates nothing.
bool IsRecentLeagueFolder(std::string_view folder);

// The football folder of the data tree on a drive, with its trailing '/'.
std::string FootballTreeOn(std::string_view drive);

// Creates the folder FolderToCreate; every error is ignored.
void CreateFolderQuietly(World& w);
// RecentFolderExists = 1 when RecentListChoice is a recent league folder (IsRecentLeagueFolder)
// that can be entered, else 0; the current folder ends as the program folder either way.
void CheckFolderExists(World& w);

void LoadDataDrive(World& w);
void SaveDataDrive(World& w);
void TestDataDrive(World& w);
void CreateDataFolders(World& w);

// The recent-league list names folders anywhere, and the file may have been edited or come
// from elsewhere: the first entry kept is the first that names a recent league folder as it
// stands (IsRecentLeagueFolder), the active league; after it, an entry that is a plain
// absolute path whose folder is gone or holds no league stays in the list (choosing it says it
// is not available); anything else is left out. No folder is ever made from the list, by the
// load or by the save.
void LoadRecentLeagues(World& w);
void SaveRecentLeagues(World& w);
// The recent leagues as the windows list them: entries 1 to 50, trimmed, longer than 3
// characters, each folder once (compared as the recent-league file compares them: without
// regard to letter case, one trailing separator), though the list in memory keeps a second
// copy of a league switched back to until it is read again.
std::vector<std::string> RecentLeagueEntries(const World& w);
void NormalizeLeagueFolder(World& w);

void SetPlayerPhotoFolder(World& w);
void ResolvePlayerPhotoFolder(World& w);

// Unpack one add-on archive of the program folder into the data tree of the program
// folder's drive. The result says whether it worked and why not, for the command that ran it.
Archive::Result InstallStadiumPackage(World& w);
Archive::Result InstallSoundPackage(World& w);
Archive::Result InstallPlayDiagramPackage(World& w);
Archive::Result InstallLogoPackage(World& w);

}  // namespace tf
