/*
 * Opens a small two-team league from its fixture files in a fresh world and puts team 1 on side 1.
 * The load and save calls take nothing but the world, so the side and team number go into its
 * scratch fields first. Setup, league and rules are read before the team.
 */
#include "LineupWindowsWorld.h"

#include "data/Rules.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"

namespace tf::test {
namespace {

void LoadTeamOne(World& w) {
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 1;
  w.sides[1].SideTeamNumber = 1;
  w.sides[1].SideCoachType = "H";
  // Seeding again before the load makes any random draw during loading repeat, so a reload and a
  // fresh world can be compared.
  w.program.RandomGenerator.Seed(11);
  LoadTeam(w);
}

std::unique_ptr<World> OpenLeague(const LeagueFixture& league) {
  std::unique_ptr<World> w = league.MakeWorld();
  LoadSetup(*w);
  LoadLeague(*w);
  LoadRules(*w);
  LoadTeamOne(*w);
  return w;
}

}  // namespace

LoadedLeagueTeam::LoadedLeagueTeam(bool presetActives)
    : league_({.Teams = 2,
               .PlayersPerTeam = 45,
               .Seed = 5,
               .SetRules = [presetActives](LeagueRulesRecord& r) { r.PresetGameDayActives = presetActives ? 1 : 0; }}),
      w_(OpenLeague(league_)) {}

void LoadedLeagueTeam::SaveAndReload() {
  w_->scratch.LoopSide = 1;
  w_->scratch.TeamNumber = 1;
  SaveTeam(*w_);
  LoadTeamOne(*w_);
}

std::unique_ptr<World> LoadedLeagueTeam::LoadAfresh() const { return OpenLeague(league_); }

RosterListing ListSlots(const World& w, std::initializer_list<int> slots, const std::string& page) {
  RosterListing listing;
  listing.PageCaption = page;
  for (int p : slots) listing.Rows.push_back({p, w.sides[w.scratch.LoopSide].Players[p].OffPosition.Get()});
  return listing;
}

}  // namespace tf::test
