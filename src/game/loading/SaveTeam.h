#pragma once
// Writing the team held in a game side back to the league folder.

#include "model/World.h"

namespace tf {

// Writes team w.scratch.TeamNumber from side w.scratch.LoopSide: the header (stamped with
// the current roster format), play-call histories, coach record, game plan, settings record,
// the whole roster file in the 800-record layout, the game highs and, as the game mode
// allows, the alternate-reality factors and the nicknames. Counts injuries down after a
// league game and copies the side's lineups back into the player records outside a game.
// Team number 0 writes nothing; another number outside 1..192 is a fault. A file that cannot
// be written throws IoError; the roster file is replaced whole, so it is never half written.
void SaveTeam(World& w);

}  // namespace tf
