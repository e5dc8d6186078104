// Installs LoadTeam as the team loader of every World the program makes, before main() runs.
// The game library's link options name the symbol below, so every program that links the
// library keeps this file and its installation (an archive member nothing refers to would be
// left out by the linker).

#include "game/loading/LoadTeam.h"
#include "model/Services.h"

namespace {

bool InstallTeamLoader() {
  tf::SetDefaultTeamLoader(&tf::LoadTeam);
  return true;
}

}  // namespace

extern "C" {
// Referenced by name from the link options of tf_game.
extern const bool tf_game_team_loader_installed;
const bool tf_game_team_loader_installed = InstallTeamLoader();
}
