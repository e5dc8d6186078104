#include "data/PointSpread.h"

#include <cstdlib>

#include "support/Numbers.h"

namespace tf {
namespace {

constexpr double kHomePoints = 3;

int GamesPlayed(const TeamRecord& h) { return h.Wins + h.Losses + h.Ties; }

// The home park's advantage level; a park number the table does not hold gives no edge.
int HomeEdge(const World& w) {
  if (w.league.LeagueRules.HomeFieldAdvantage == 0) return 0;
  const int park = w.sides[2].SideTeamHeader.OldParkNumber;
  if (park < 1 || park > kMaxParks) return 0;
  return w.program.Parks[park].ParkHomeAdvantage;
}

}  // namespace

void ComputePointSpread(World& w) {
  GameState& g = w.game;
  g.PointSpread = 0;
  g.FavoredSide = 0;
  const int edge = HomeEdge(w);
  const TeamRecord& visitor = w.sides[1].SideTeamHeader;
  const TeamRecord& home = w.sides[2].SideTeamHeader;
  const int g1 = GamesPlayed(visitor);
  const int g2 = GamesPlayed(home);
  if (g1 <= 0 || g2 <= 0) return;
  const double r1 = static_cast<double>(visitor.SeasonPowerTotal) / g1;
  const double r2 = static_cast<double>(home.SeasonPowerTotal) / g2;
  if (r1 > r2 + edge) {
    g.FavoredSide = 1;
    g.PointSpread = CLng(r1 - (r2 + kHomePoints));
  } else if (r1 < r2 + edge) {
    g.FavoredSide = 2;
    g.PointSpread = CLng((r2 + kHomePoints) - r1);
  }
  g.PointSpread = std::labs(g.PointSpread);
}

std::string PointSpreadLine(const World& w) {
  const GameState& g = w.game;
  if (g.PointSpread == 0 || (g.FavoredSide != 1 && g.FavoredSide != 2)) return "Line: Even";
  const std::string& title = w.league.TeamTitles[w.sides[g.FavoredSide].SideTeamNumber];
  return "Line: " + Trim(title) + " by" + Str(g.PointSpread);
}

}  // namespace tf
