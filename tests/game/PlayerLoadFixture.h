#pragma once
// An in-memory side for the team loader's player steps: team 5 of season 1995 in side 1,
// era tables of a 16-game season for every year, and a helper that puts a player into a slot.

#include <memory>
#include <string>

#include "model/World.h"

namespace tf::test {

constexpr int kTeam = 5;

struct PlayerSpec {
  std::string Off;
  std::string Def;
  std::string St;
  int Season = 1995;
};

class PlayerLoadWorld {
 public:
  PlayerLoadWorld() : w_(MakeWorld()) {
    World& w = *w_;
    for (int row = 1; row <= 2; ++row)
      for (int y = 1900; y <= 2100; ++y) {
        w.era.SeasonGames[row][y] = 16;
        w.era.EraRushAttempts[row][y] = 430;
        w.era.EraPassAttempts[row][y] = 544;  // a run-to-pass ratio of the reference era
        w.era.EraYardsPerCompletion[row][y] = 11;
        w.era.EraReceptionNorm[row][y] = 40;
        w.era.EraRushingAverage[row][y] = 4.0;
      }
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = kTeam;
    Side& side = w.sides[1];
    side.SideTeamNumber = kTeam;
    side.SideTeamHeader.SeasonYear = 1995;
    side.SideTeamHeader.TeamKind = "P";
    side.SideTeamHeader.Abbreviation = "BOS";
    side.SideSeasonGames = 16;
    w.league.LeagueRules.RegularSeasonGames = 16;
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  Side& side() const { return w_->sides[1]; }

  // A player of the team in slot i (also the current PlayerIndex), named after the slot.
  void Put(int i, const PlayerSpec& spec) const {
    Side& s = side();
    PlayerRecord& p = s.Players[i];
    p.PlayerTeam = kTeam;
    p.FullName = "Player" + std::to_string(i) + ",Given";
    p.ShortName = "Player" + std::to_string(i);
    p.OffPosition = spec.Off;
    p.DefPosition = spec.Def;
    p.StPosition = spec.St;
    s.StatLines[1][i].SeasonYearCode = spec.Season - 1850;
    s.StatLines[2][i].SeasonYearCode = spec.Season - 1850;
    w_->scratch.PlayerIndex = i;
  }
  StatLine& L1(int i) const { return side().StatLines[1][i]; }
  StatLine& L2(int i) const { return side().StatLines[2][i]; }

 private:
  std::unique_ptr<World> w_;
};

}  // namespace tf::test
