#pragma once
// A World with the era tables loaded and one player in slot 1 of side 1, for the rating
// routines, which work on the player that LoopSide and PlayerIndex select.

#include <memory>
#include <string>

#include "data/EraTable.h"
#include "model/World.h"

namespace tf::test {

inline const EraTables& LoadedEraTables() {
  static const EraTables era = [] {
    auto w = MakeWorld();  // no current folder: the tables are built without the scratch file
    LoadEraTable(*w);
    return w->era;
  }();
  return era;
}

struct PlayerWorld {
  static constexpr int kTeam = 5;
  std::unique_ptr<World> w = MakeWorld();

  PlayerWorld() {
    w->era = LoadedEraTables();
    w->scratch.LoopSide = 1;
    w->scratch.PlayerIndex = 1;
    w->scratch.TeamNumber = kTeam;
    w->sides[1].SideTeamNumber = kTeam;
    w->sides[1].SideSeasonGames = 16;
    w->sides[1].TeamPassAttempts = 500;
    w->sides[1].SideTeamHeader.TeamKind = "P";
    player().PlayerTeam = kTeam;
    player().LeagueCode = 1;
  }
  World& operator*() { return *w; }
  World* operator->() { return w.get(); }

  Side& side() { return w->sides[1]; }
  PlayerRecord& player() { return side().Players[1]; }
  PlayerExtraRecord& extra() { return side().PlayerExtras[1]; }
  StatLine& line(int n = 1) { return side().StatLines[n][1]; }
  AlternateRealityRecord& alt() { return side().AlternateRealityFactors[1]; }

  void Season(int year) {
    line(1).SeasonYearCode = year - 1850;
    side().SideTeamHeader.SeasonYear = year;
  }
  void Positions(const std::string& off, const std::string& def, const std::string& st = "") {
    player().OffPosition = off;
    player().DefPosition = def;
    player().StPosition = st;
  }
  // Base ratings: run block, pass block, run defence, pass defence, pass rush.
  void Bases(int runBlock, int passBlock, int runDefense, int passDefense, int passRush) {
    player().BaseRunBlock = runBlock;
    player().BasePassBlock = passBlock;
    player().BaseRunDefense = runDefense;
    player().BasePassDefense = passDefense;
    player().BasePassRush = passRush;
  }
  // Working ratings: run block, pass block, run defence, pass defence, pass rush.
  void Working(int runBlock, int passBlock, int runDefense, int passDefense, int passRush) {
    extra().RunBlock = runBlock;
    extra().PassBlock = passBlock;
    extra().RunDefense = runDefense;
    extra().PassDefense = passDefense;
    extra().PassRush = passRush;
  }
};

}  // namespace tf::test
