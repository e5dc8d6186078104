#pragma once
// The listing of the roster window's page that the windows it opens read (model/RosterPage.h),
// and the layout those windows share.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/RosterPage.h"
#include "model/World.h"

namespace tf {

// A player's game-day status byte: 0 active, this value inactive.
inline constexpr int kGameDayInactive = 99;

// Every player of the shown team (w.scratch.TeamNumber in side LoopSide) in roster order, with
// his offensive position, or his defensive one when he has none: the listing of a roster page
// that shows the whole team, with the team's home colours.
RosterListing WholeTeamListing(const World& w, const std::string& pageCaption = "Roster");

// The shared layout of these windows on the program's screen: the screen's width times the
// smaller of 0.95 and factor x the design's width-to-height ratio / the screen's aspect ratio.
FormScale ScaleToScreen(const World& w, double designWidth, double designHeight, double factor);

}  // namespace tf
