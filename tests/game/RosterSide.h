#pragma once
// An in-memory game side for the lineup tests: a club with the formation tables filled and
// players added one at a time with the few fields a test cares about.

#include <memory>
#include <string>

#include "data/Formations.h"
#include "model/World.h"

namespace tf::test {

constexpr int kClub = 7;

struct RosterSide {
  std::unique_ptr<World> w = MakeWorld();

  RosterSide() {
    FillFormationTables(*w);
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = kClub;
    Side& s = side();
    s.SideTeamNumber = kClub;
    s.SideTeamHeader.SeasonYear = 2000;
    s.SideCoachType = "H";
  }

  World& operator*() { return *w; }
  World* operator->() { return w.get(); }
  Side& side() { return w->sides[1]; }
  GamePlanRecord& plan() { return w->league.GamePlans[kClub]; }
  PlayerRecord& player(int p) { return side().Players[p]; }
  StatLine& real(int p) { return side().StatLines[1][p]; }
  PlayerRatingsRecord& ratings(int p) { return side().PlayerRatings[p]; }
  PlayerExtraRecord& extra(int p) { return side().PlayerExtras[p]; }
  PlayerUsageRecord& usage(int p) { return side().PlayerUsage[p]; }

  // A healthy, active player of the club with real-life games, available all season.
  int Add(int p, const std::string& off, const std::string& def = "", const std::string& st = "") {
    PlayerRecord& pr = player(p);
    pr.PlayerTeam = kClub;
    pr.OffPosition = off;
    pr.DefPosition = def;
    pr.StPosition = st;
    real(p).Games = 16;
    real(p).SeasonYearCode = 150;
    usage(p).FirstGame = 1;
    usage(p).LastGame = 99;
    return p;
  }

  // A game in progress of the given kind ("E" or "L"), started or only set up.
  void InGame(const std::string& kind, bool started = false) {
    w->game.GameInProgress = "Y";
    w->game.GameKind = kind;
    w->game.GameStarted = started ? "Y" : "N";
  }
};

}  // namespace tf::test
