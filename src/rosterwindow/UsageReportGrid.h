#pragma once
// The roster window's offensive usage page as the game window's usage report reads it.

#include "game/gamescreen/window/InGameReports.h"
#include "model/World.h"

namespace tf {

// The roster grid of the usage page for the team of side LoopSide, as the roster window
// would show it (the window itself is neither shown nor changed), and whether it shows ages.
UsageReportGrid RosterUsageReportGrid(World& w);

}  // namespace tf
