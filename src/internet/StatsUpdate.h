#pragma once
// UPDATE: after each play's statistics (and after a replay challenge is decided) the host
// sends the credited players' game lines, the team totals, the players' rest and injury state,
// the weather and the newest play-summary row; the client checks the whole message, then takes
// a hurt or resting player out of his side's lineups and fills them again.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf::net {

std::string BuildStatsUpdate(const World& w);
// Throws MessageRefused (nothing applied) for a field out of range.
void InstallStatsUpdate(World& w, std::string_view message);

}  // namespace tf::net
