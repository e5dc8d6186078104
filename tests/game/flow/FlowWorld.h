#pragma once
// A game between two small in-memory sides for the game-flow tests: the visitors "Metro"
// (MET, team 1) in side 1 and the home team "Harbor" (HAR, team 2) in side 2, both coached
// by the computer, with the league rules a game reads and every formation allowed.

#include <memory>

#include "../SideBuilder.h"
#include "model/World.h"

namespace tf::test {

inline std::unique_ptr<World> MakeGameWorld(int season = 2015) {
  auto w = MakeSideWorld(season, "P", 1, 1);
  const char* cities[] = {"", "Metro", "Harbor"};
  const char* abbreviations[] = {"", "MET", "HAR"};
  for (int side = 1; side <= 2; ++side) {
    Side& s = w->sides[side];
    s.SideTeamNumber = side;
    s.SideCoachType = "C";
    s.SideTeamHeader.SeasonYear = season;
    s.SideTeamHeader.TeamKind = "P";
    s.SideTeamHeader.City = cities[side];
    s.SideTeamHeader.Abbreviation = abbreviations[side];
    w->league.CityNames[side] = cities[side];
    GamePlanRecord& plan = w->league.GamePlans[side];
    plan.BaseOffenseFormation = 3;
    plan.BaseDefenseFormation = 3;
  }
  LeagueRulesRecord& rules = w->league.LeagueRules;
  rules.QuarterMinutes = 15;
  rules.KickoffLine = 35;
  rules.SeasonYear = season;
  rules.LeagueType = "P";
  rules.AudibleLimit = 2;
  for (int f = 1; f <= 13; ++f) rules.EligibleOffFormations[f] = 1;
  for (int f = 1; f <= 16; ++f) rules.EligibleDefFormations[f] = 1;
  w->program.BBsetup.CompVsCompSpeed = "INSTANT";
  w->game.QuarterSecondsLeft = 900;
  w->game.SkipGameDisplay = "Y";
  return w;
}

}  // namespace tf::test
