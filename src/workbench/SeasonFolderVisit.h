#pragma once
// Reading other season folders from the workbench: a tool that gathers players from earlier or
// projected seasons makes each folder the active league for the while it reads it, and the
// league it started from comes back afterwards, also when the reading fails.

#include <functional>
#include <string>

#include "model/World.h"

namespace tf {

// Keeps the active league: unless Keep() is called first, the league folder it found is the
// active league again (loaded again) when it goes, also when a failure passes through.
class ActiveLeagueGuard {
 public:
  explicit ActiveLeagueGuard(World& w);
  ~ActiveLeagueGuard();
  ActiveLeagueGuard(const ActiveLeagueGuard&) = delete;
  ActiveLeagueGuard& operator=(const ActiveLeagueGuard&) = delete;
  void Keep() { keep_ = true; }

 private:
  World& w_;
  std::string folder_;
  bool keep_ = false;
};

// Runs `visit` with `folder` (with its trailing separator) as the active league, loaded; then
// the league folder it replaced is the active league again and is loaded again.
void VisitLeagueFolder(World& w, const std::string& folder, const std::function<void()>& visit);

// Loads each team in use of the loaded league into side 1, in slot order, for `read`; saves
// nothing.
void ForEachTeamLoaded(World& w, const std::function<void(Side&)>& read);

// The folder of the seasons folder named `name` (a bare name), as it is spelled on disk, with its
// trailing separator; empty when it is not a folder there.
std::string ExistingSeasonFolder(const std::string& seasonsFolder, const std::string& name);

// Makes a folder the workbench built the active league: first of the recent leagues, the setup
// record's last league (saved), and the main window's dashboard refreshed.
void MakeWorkbenchLeagueActive(World& w, const std::string& folder);

// The main window's dashboard read again from the active league at once, behind the tools
// window (where the program has a main window; its next activation reads it again in any case).
void RefreshMainWindowNews(World& w);

}  // namespace tf
