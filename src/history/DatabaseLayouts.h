#pragma once
// The player database's 23 report layouts: each kind's column headings and the cells of one
// player's row, between the report's common leading columns (rank, name, team, position, age)
// and its common trailing ones (fumbles, contract, value, the player number).

#include <string>
#include <vector>

#include "history/DatabaseTables.h"
#include "history/EncyclopediaStats.h"
#include "model/World.h"

namespace tf {

// The report list's 23 entries, in order (positions 0..22).
const std::vector<std::string>& DatabaseReportNames();
// The kind's headings (leading blanks belong to them); none for an unknown kind.
const std::vector<std::string>& DatabaseReportHeadings(const std::string& kind);
// The kind's cells of a player's row, from the chosen statistics line (1 real-life, 2
// replayed); "Skill Ratings" always reads the real-life line. A cell its rule leaves empty is
// an empty text.
std::vector<std::string> DatabaseReportCells(const World& w, const std::string& kind, const DatabaseEntry& player,
                                             int statLineMode);

// The figures the layouts compute, for their tests.
std::string DurabilityText(const PlayerRatingsRecord& ratings);
std::string SpecialTeamsText(const PlayerRecord& player, const PlayerUsageRecord& usage);
// The "Skill Ratings" derived figures of one player's real-life line.
struct SkillFigures {
  double Keyed = 0;         // " Key"
  double Workhorse = 0;     // "Work"
  long DoubleCoverage = 0;  // "  Dbl"
  long CatchRating = 0;     // " RAC"
  int DepthClass = 1;       // 1..5, "Route"
};
SkillFigures SkillFiguresOf(const World& w, const StatLine& real, const PlayerRecord& player, const PlayerExtraRecord& extra);

}  // namespace tf
