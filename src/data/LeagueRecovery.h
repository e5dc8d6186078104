#pragma once
// The first step of opening a league folder: a game's end that a crash interrupted is put
// back from the rollback journal it left in the folder (support/RollbackJournal.h), and the
// temporary files of interrupted whole-file replacements are removed, before anything reads
// the league.

#include <string_view>

#include "model/World.h"

namespace tf {

inline constexpr std::string_view kUnfinishedGameTitle = "Unfinished Game";

// Recovers LeagueFolder (and clears stray temporary files beside the all-time record book).
// False when the league must not be opened: its journal failed its checks, or putting the
// files back failed. The user is told why; nothing was written, and the journal stays, so
// every later opening refuses the same way and no game's end writes over it.
bool RecoverLeagueFolder(World& w);

}  // namespace tf
