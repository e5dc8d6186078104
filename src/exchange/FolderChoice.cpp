/*
 * Works out the folders an exchange window can jump to and moves its folder list there. The shared
 * data, seasons and Downloads folders hang on the drive of the program folder, and the paths are
 * computed from the World at every jump, so nothing is stored here. OfferDrives fills the drive
 * list and installs ChooseDrive as its handler, which keeps DriveIndex in step with the folder
 * shown.
 */
#include "exchange/FolderChoice.h"

#include <unistd.h>

#include "model/Services.h"

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

std::string GameFolderOf(const World& w) { return WithTrailingSep(w.program.ProgramFolder); }

std::string SharedDataFolderOf(const World& w) { return FootballTreeOn(DriveOf(w, w.program.ProgramFolder)); }

std::string SeasonsFolderOfProgram(const World& w) { return SeasonsFolderOn(DriveOf(w, w.program.ProgramFolder)); }

std::string DownloadsFolderOf(const World& w) {
  const std::string folder = WithTrailingSep(ResolveIn(DriveOf(w, w.program.ProgramFolder), "Downloads"));
  return FolderExists(folder) ? folder : std::string();
}

void JumpToGameFolder(const World& w, FolderListControl& dir) { dir.SetPath(GameFolderOf(w)); }

void JumpToLeagueFolder(const World& w, FolderListControl& dir) {
  dir.SetPath(GameFolderOf(w));
  dir.SetPath(w.program.LeagueFolder);
}

void JumpToDownloadsFolder(const World& w, FolderListControl& dir) {
  dir.SetPath(SeasonsFolderOfProgram(w));
  const std::string downloads = DownloadsFolderOf(w);
  if (!downloads.empty()) dir.SetPath(downloads);
}

void JumpToSharedDataFolder(const World& w, FolderListControl& dir) { dir.SetPath(SharedDataFolderOf(w)); }

void JumpToSeasonsFolder(const World& w, FolderListControl& dir) { dir.SetPath(SeasonsFolderOfProgram(w)); }

void OfferDrives(World& w, FolderListControl& dir, DriveChoice choice) {
  dir.Drives.clear();
  // Empty roots are left out, so a drive's index counts places in Drives and not in Roots().
  for (const std::string& root : w.services.Drives->Roots())
    if (!root.empty()) dir.Drives.push_back(WithTrailingSep(root));
  dir.DriveIndex = dir.DriveOf(dir.Path());
  // The handler keeps references to w and dir, so both must outlive it.
  dir.DriveChange = [&w, &dir, choice](int index) { ChooseDrive(w, dir, index, choice); };
}

void ChooseDrive(World& w, FolderListControl& dir, int index, DriveChoice choice) {
  if (index < 0 || index >= static_cast<int>(dir.Drives.size())) return;
  dir.DriveIndex = index;
  if (choice == DriveChoice::Stay || dir.DriveOf(dir.Path()) == index) return;
  const std::string& root = dir.Drives[static_cast<std::size_t>(index)];
  // The drive is tested before the list is moved; if either step fails, the drive of the folder
  // still shown is chosen again.
  if (::access(root.c_str(), R_OK | X_OK) == 0 && dir.SetPath(root)) return;
  dir.DriveIndex = dir.DriveOf(dir.Path());
  if (choice == DriveChoice::Move) w.services.Prompt->Tell(kDeviceUnavailable, kDeviceUnavailable);
}

}  // namespace tf
