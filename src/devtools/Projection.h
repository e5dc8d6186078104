#pragma once
// The projection year advancement: turns the active league's real-life season into the next
// one. Every player of the first 48 team slots grows a year older and his real-life line is
// rescaled by a development factor that depends on his age, with jitter on touchdowns,
// fumbles, interceptions and longest plays; the teams are stamped with the projected season.
// The replayed line is left alone.

#include "model/World.h"

namespace tf {

inline constexpr int kProjectedSeason = 2005;
inline constexpr int kProjectedTeams = 48;
inline constexpr const char* kAlreadyProjected = "These teams are already listed as 2005!";

// The development factor carried from one player to the next through a whole run.
struct ProjectionDrift {
  double V = 0;
};

// Advances one player slot of side 1 (age, the real line's season and figures), drawing from
// the program's random source in the order the advancement draws.
void AdvancePlayerSlot(World& w, int slot, ProjectionDrift& drift);

// Runs the advancement. When the team held by side 1 already carries the projected season it
// says so, changes nothing and returns false (the main window then hides its button); else every
// team slot 1..48 with a city name is loaded into side 1, advanced and saved, and it returns
// true.
bool ProjectionYearAdvancement(World& w);

}  // namespace tf
