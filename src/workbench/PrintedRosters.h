#pragma once
// The workbench's printed rosters ("Print Rosters With College"): every team in use, loaded into
// side 1 in slot order, one line a player of the team (his team number the team's own) with his
// name, positions, age, height, weight and college, then an empty line, 79 hyphens and an empty
// line; written to the league folder's report work file and shown as a "DATA" report.

#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

// One player's line as it is printed: the city, blanks to column 20, the stored 20-character
// name and 5-character positions, "Age:" and the age, the height "<feet>-<inches>", the weight,
// and the stored 30-character college.
void PrintRosterLine(ReportWriter& report, const std::string& city, const PlayerRecord& player,
                     const PlayerUsageRecord& usage);

// Writes every roster to TEMPKVX.TXT of the league folder and shows it. Changes no team.
void PrintRostersWithCollege(World& w);

}  // namespace tf
