#include "leaguetools/LeagueSwitch.h"

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "game/loading/LoadLeague.h"
#include "support/Paths.h"

namespace tf {

std::string SeasonsFolderOn(std::string_view drive) {
  return WithTrailingSep(ResolveIn(FootballTreeOn(drive), "Seasons"));
}

std::optional<std::string> NewLeagueFolderIn(const std::string& seasonsFolder, std::string_view name) {
  return BareNameInside(seasonsFolder, name);
}

std::string FolderNameTooLongText(const std::string& typed, const std::string& onDisk) {
  if (onDisk.size() <= kLongestFolderName) return {};
  return "'" + typed + "' Is Not A Valid Folder Name!\r\n\r\nThe name is too long: a folder's name holds at most " +
         std::to_string(kLongestFolderName) + " bytes, and this one " + std::to_string(onDisk.size()) + ".";
}

void PromoteLeagueFolder(World& w, const std::string& folder) {
  auto& list = w.program.RecentLeagues;
  for (long k = kRecentLeaguesWritten; k >= 2; --k) list[k] = list[k - 1];
  list[1] = folder;
  w.program.LeagueFolder = folder;
}

void ReloadLeague(World& w) {
  LoadLeague(w);
  SaveCityNames(w);
  LoadRules(w);
  // The league's own division names: the standings of the main window show them at once (they
  // kept the previous league's until the team list was opened).
  LoadDivisionNames(w);
  LoadSchedule(w);
  LoadRecords(w);
}

void SetSwitchedPhotoFolder(World& w) {
  // SetPlayerPhotoFolder chooses between the shared folder and the league's own one and
  // creates it; the shared one is made first, as a league's own folder lies inside it.
  Program& p = w.program;
  w.program.FolderToCreate = FootballTreeOn(p.DataDrive.empty() ? DriveOf(w, p.CurrentFolder) : p.DataDrive) + "PlayerPhotos/";
  CreateFolderQuietly(w);
  SetPlayerPhotoFolder(w);
}

}  // namespace tf
