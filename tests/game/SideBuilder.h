#pragma once
// Small in-memory sides for the coach and engine tests: a world with the formation tables
// and a flat era, and players put straight into a side's slots.

#include <memory>
#include <string>

#include "data/Formations.h"
#include "model/World.h"

namespace tf::test {

// A world whose team `team` (season `season`, kind letter `kind`) sits on side `side`, with
// LoopSide and TeamNumber naming it. Every era has 45 runs to 50 passes and 10 sacks per 100
// passes (a 45% run share) and 16-game seasons.
inline std::unique_ptr<World> MakeSideWorld(int season, const std::string& kind = "P", int team = 1, int side = 1) {
  auto w = MakeWorld();
  FillFormationTables(*w);
  for (int y = 1900; y <= 2100; ++y) {
    w->era.EraRushAttempts[1][y] = 45;
    w->era.EraPassAttempts[1][y] = 50;
    w->era.EraSacksPer100[1][y] = 10;
    w->era.SeasonGames[1][y] = 16;
  }
  Side& s = w->sides[side];
  s.SideTeamNumber = team;
  s.SideTeamHeader.SeasonYear = season;
  s.SideTeamHeader.TeamKind = kind;
  s.SideTeamHeader.City = "Metro";
  s.SideSeasonGames = 16;
  w->league.CityNames[team] = "Metro";
  w->league.LeagueRules.RegularSeasonGames = 16;
  w->scratch.LoopSide = side;
  w->scratch.TeamNumber = team;
  return w;
}

// Puts a player of the side's team into `slot` with his positions and the season year of his
// real-life line; returns that line for the test to fill.
inline StatLine& AddPlayer(World& w, int side, int slot, const std::string& off, const std::string& def,
                           int season = 0) {
  Side& s = w.sides[side];
  s.Players[slot].PlayerTeam = s.SideTeamNumber;
  s.Players[slot].OffPosition = off;
  s.Players[slot].DefPosition = def;
  StatLine& real = s.StatLines[1][slot];
  real.SeasonYearCode = (season != 0 ? season : s.SideTeamHeader.SeasonYear.Get()) - 1850;
  return real;
}

}  // namespace tf::test
