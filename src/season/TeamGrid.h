#pragma once
// The main window's hidden team table (TeamGrid), as far as the standings read it: one row
// per used slot in slot order below the headings, the slot number in column 0 and the
// points scored and allowed per game in columns 11 and 12. The main window's reload fills
// the other columns of the same 50-column table.

#include "model/World.h"

namespace tf {

inline constexpr long kTeamGridColumns = 50;
inline constexpr long kTeamGridTeamColumn = 0;
inline constexpr long kTeamGridPointsColumn = 11;    // "PTS/Game"
inline constexpr long kTeamGridOpponentsColumn = 12;  // "OPP/Game"

// Rebuilds TeamGrid from CityNames and the TEAMS record of every used slot. G is the
// header's won + lost + tied, taken as 0 above 40; the per-game cells are written
// ("####.####") only when 0 < G < 40 and the passing yards are below 10000, and stay empty
// otherwise. Throws IoError when TEAMS exists but cannot be read.
void BuildTeamGrid(World& w);

}  // namespace tf
