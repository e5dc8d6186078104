/*
 * Switches the program between league folders and reads teams from whichever one is loaded. A
 * temporary visit relies on ActiveLeagueGuard to bring the first league back, while a lasting
 * switch also updates the recent leagues, the setup record and the main window. The active folder
 * is shared state in World, so the league has to be loaded again after each temporary change of
 * it.
 */
#include "workbench/SeasonFolderVisit.h"

#include "data/DataFolders.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

ActiveLeagueGuard::ActiveLeagueGuard(World& w) : w_(w), folder_(w.program.LeagueFolder) {}

ActiveLeagueGuard::~ActiveLeagueGuard() {
  if (keep_) return;
  w_.program.LeagueFolder = folder_;
  // A destructor is noexcept by default, so an exception leaving it would end the program.
  try {
    LoadLeague(w_);
  } catch (...) {
    // The failure that brought the league back is the one to tell.
  }
}

void VisitLeagueFolder(World& w, const std::string& folder, const std::function<void()>& visit) {
  // Must come before the folder changes, since the guard copies the folder it finds; a failing
  // load or visit then still restores it.
  const ActiveLeagueGuard back(w);
  w.program.LeagueFolder = folder;
  LoadLeague(w);
  visit();
}

void ForEachTeamLoaded(World& w, const std::function<void(Side&)>& read) {
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w, team)) continue;
    // LoadTeam takes no team argument, so the side and team number are set in World before the
    // call.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    read(w.sides[1]);
  }
}

std::string ExistingSeasonFolder(const std::string& seasonsFolder, const std::string& name) {
  const std::optional<std::string> path = BareNameInside(seasonsFolder, name);
  // A name that BareNameInside rejects gives the same empty result as a missing folder.
  if (!path) return {};
  const std::string resolved = ResolveNoCase(*path);
  return FolderExists(resolved) ? WithTrailingSep(resolved) : std::string();
}

void MakeWorkbenchLeagueActive(World& w, const std::string& folder) {
  w.program.LeagueFolder = folder;
  PromoteLeagueFolder(w, folder);
  SaveRecentLeagues(w);
  w.program.BBsetup.LastLeagueFolder = folder;
  SaveSetup(w);
  RefreshMainWindowNews(w);
}

void RefreshMainWindowNews(World& w) {
  w.windows.NewsNeedsRefresh = "Y";
  w.services.Windows.Run(w, ProcId::MainWindowNews);
}

}  // namespace tf
