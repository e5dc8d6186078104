#pragma once
// What the windows the roster window opens read of it: the players its grid lists on the
// page shown (in the grid's order and filter), each with the position text the grid shows,
// and the caption of that page. The roster window fills it before it opens one of them.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// A player's game-day status byte: 0 active, this value inactive.
inline constexpr int kGameDayInactive = 99;

struct RosterListing {
  struct Row {
    int Slot = 0;              // the roster slot, the grid's first column
    std::string Position{};    // the position text of the grid's fourth column
  };
  std::vector<Row> Rows{};     // the grid's data rows, from its first
  std::string PageCaption{};   // the caption of the roster window's current page
  long TeamBackColor = 0;      // the colours of its team button
  long TeamForeColor = 0xFFFFFF;
};

// Every player of the shown team (w.scratch.TeamNumber in side LoopSide) in roster order, with
// his offensive position, or his defensive one when he has none: the listing of a roster page
// that shows the whole team, with the team's home colours.
RosterListing WholeTeamListing(const World& w, const std::string& pageCaption = "Roster");

// The shared layout of these windows on the program's screen: the screen's width times the
// smaller of 0.95 and factor x the design's width-to-height ratio / the screen's aspect ratio.
FormScale ScaleToScreen(const World& w, double designWidth, double designHeight, double factor);

}  // namespace tf
