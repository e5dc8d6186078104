#pragma once
// The two halves of one team's expanded stat sheet: the offence and returns, then kicking,
// punting and the defensive lists, which continue the same sheet.

#include <string>

#include "model/World.h"
#include "support/Numbers.h"

namespace tf::statsheet {

// The printed name of the slot, cut or padded to exactly 10 characters.
inline std::string NameIn10(const Side& side, int slot) { return LeftAlign(side.PlayerDisplayName[slot], 10); }

// The kicking, punting, fumbles, defensive-list, tackles and interceptions sections of the
// sheet of LoopSide, TeamNumber and StatLineMode, whose lists are already collected.
void PrintExpandedKickingAndDefence(World& w);

}  // namespace tf::statsheet
