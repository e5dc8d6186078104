/*
 * Turns season power per game into a betting line: PointSpreadBetween works it out from two team
 * headers, ComputePointSpread stores it for the loaded sides, and PointSpreadLine words the stored
 * values without recomputing, so the line must be computed first.
 */
#include "data/PointSpread.h"

#include <cstdlib>

#include "support/Numbers.h"

namespace tf {
namespace {

constexpr double kHomePoints = 3;

int GamesPlayed(const TeamRecord& h) { return h.Wins + h.Losses + h.Ties; }

// The home park's advantage level; a park number the table does not hold gives no edge.
int HomeEdge(const World& w, const TeamRecord& home) {
  if (w.league.LeagueRules.HomeFieldAdvantage == 0) return 0;
  const int park = home.OldParkNumber;
  if (park < 1 || park > kMaxParks) return 0;
  return w.program.Parks[park].ParkHomeAdvantage;
}

}  // namespace

PointSpreadResult PointSpreadBetween(const World& w, const TeamRecord& visitor, const TeamRecord& home) {
  PointSpreadResult result;
  const int edge = HomeEdge(w, home);
  const int g1 = GamesPlayed(visitor);
  const int g2 = GamesPlayed(home);
  // Guards the divisions below; the untouched result reads as even.
  if (g1 <= 0 || g2 <= 0) return result;
  const double r1 = static_cast<double>(visitor.SeasonPowerTotal) / g1;
  const double r2 = static_cast<double>(home.SeasonPowerTotal) / g2;
  if (r1 > r2 + edge) {
    result.FavoredSide = 1;
    // With averages 10 and 8 and an edge of 1 the visitor is favoured, yet 10 - 11 gives -1, which
    // labs below turns into 1.
    result.Points = CLng(r1 - (r2 + kHomePoints));
  } else if (r1 < r2 + edge) {
    result.FavoredSide = 2;
    result.Points = CLng((r2 + kHomePoints) - r1);
  }
  result.Points = std::labs(result.Points);
  return result;
}

void ComputePointSpread(World& w) {
  const PointSpreadResult spread = PointSpreadBetween(w, w.sides[1].SideTeamHeader, w.sides[2].SideTeamHeader);
  w.game.FavoredSide = spread.FavoredSide;
  w.game.PointSpread = spread.Points;
}

std::string PointSpreadLine(const World& w) {
  const GameState& g = w.game;
  // A favoured side can still have 0 points: averages 13 and 10 with edge 0 give 13 - 13.
  if (g.PointSpread == 0 || (g.FavoredSide != 1 && g.FavoredSide != 2)) return "Line: Even";
  const std::string& title = w.league.TeamTitles[w.sides[g.FavoredSide].SideTeamNumber];
  return "Line: " + Trim(title) + " by" + Str(g.PointSpread);
}

}  // namespace tf
