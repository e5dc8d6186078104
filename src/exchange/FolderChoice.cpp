#include "exchange/FolderChoice.h"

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

}  // namespace tf
