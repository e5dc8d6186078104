/*
 * Rebuilds the team table from the stored team records, which are read in one go before a heading
 * row and one row per used slot are written, with scoring averages where the record allows them.
 */
#include "season/TeamGrid.h"

#include <memory>

#include "data/TeamFiles.h"
#include "season/Standings.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A season record above this many games is taken as no games (damaged or not a season).
constexpr int kMostGridGames = 40;
constexpr int kPassingYardsLimit = 10000;
constexpr const char* kPerGamePattern = "####.####";

}  // namespace

void BuildTeamGrid(World& w) {
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  // Reading comes before the grid is replaced, so a read that throws leaves the previous table in
  // place.
  ReadAllTeamRecords(w, *headers);

  Table& grid = w.windows.TeamGrid;
  grid = Table(1, kTeamGridColumns);
  grid.SetCell(0, kTeamGridTeamColumn, "TEAM-ID");
  grid.SetCell(0, kTeamGridPointsColumn, "PTS/Game");
  grid.SetCell(0, kTeamGridOpponentsColumn, "OPP/Game");

  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) continue;
    const TeamRecord& team = (*headers)[slot];
    int games = team.Wins + team.Losses + team.Ties;
    if (games > kMostGridGames) games = 0;
    const long row = grid.AddRow();
    grid.SetCell(row, kTeamGridTeamColumn, TrimStr(slot));
    // Games must be above 0 because it is the divisor below; 312 points in 13 games give 24.
    if (games > 0 && games < kMostGridGames && team.PassYds < kPassingYardsLimit) {
      grid.SetCell(row, kTeamGridPointsColumn, Format(static_cast<double>(team.PointsFor) / games, kPerGamePattern));
      grid.SetCell(row, kTeamGridOpponentsColumn,
                   Format(static_cast<double>(team.PointsAgainst) / games, kPerGamePattern));
    }
  }
}

}  // namespace tf
