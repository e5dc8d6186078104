#pragma once
// The play-calling scouting report of one team: offensive tendencies, run calling by down and
// distance, and defensive tendencies, side by side.

#include "model/World.h"

namespace tf {

// The three column files, written in the current folder and read back.
inline constexpr const char* kOffenseTendencyFileName = "TEMPOFF";
inline constexpr const char* kRunCallingTendencyFileName = "TEMPOFFSPECIAL";
inline constexpr const char* kDefenseTendencyFileName = "TEMPDEF";

// Writes the scouting report of the team loaded into side LoopSide from the play-call
// counters of its TeamMisc entry: the season's (StatLineMode 2) or the current game's (3).
// Each figure is a percentage ("##0.0", right-aligned in 7 characters; a divisor below 1
// counts as 1). The formation lines show the share of the plays of the team's stored
// play-call history run from each formation; for the current game, whose calls the history
// does not hold yet, they show the formation alone. The defensive-call lines show each call's
// share of all defensive calls (Basic, Run, Pass, Prevent and Goal Line together). A cell of
// the down-and-distance grids above 999 or below 0 is set to 0 in the record first.
//
// Writes TEMPOFF, TEMPOFFSPECIAL and TEMPDEF, reads them back into three columns of up to 50
// lines, writes TEMPKVX.TXT ("<city> Scouting Report", a blank line, then the columns at 1,
// 29 and 53) and reads it back into ReportLines. Throws IoError when a file cannot be written.
void WriteTendencyReport(World& w);

}  // namespace tf
