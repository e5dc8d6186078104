#pragma once
// One player's statistics as a line of fixed-width text, by a category keyword: the writer the
// encyclopedia window carries for its player-seasons. No command of the window runs it; it is
// kept as the encyclopedia's printout of one player's line.

#include <string>

#include "history/EncyclopediaStats.h"
#include "model/PlayerRecords.h"

namespace tf {

// The items of the category for one line: each number right-aligned in its width; the last
// item ends the line (CR LF) but for "BLOCK". A keyword not known, or an empty one, writes
// nothing. Keywords: "PASSING", "RUSHING", "RECEIVING", "OFFENSE", "KICKRETURN",
// "PUNTRETURN", "PUNTING", "KICKING", "INT", "TACKLES", "SACKS", "DEFENSE", "BLOCK".
std::string PrintStats(const std::string& category, const Figures& line, const PlayerExtraRecord& extra);

// The passer rating PrintStats writes (the reports' rating of the line; 0 without attempts).
double TempPassRate(const Figures& line);

}  // namespace tf
