#pragma once
// A scrimmage down ready to be played: the visitors (side 1, "Metro", MET) have the ball in
// the "2 WR - 2 RB" formation against the home side's (side 2, "Harbor", HAR) 4-3, first and
// ten at their own 25 early in the first quarter of a 1990 season, both sides computer-coached,
// every draw scripted.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Formations.h"
#include "model/World.h"
#include "support/Fault.h"
#include "support/Random.h"

namespace tf::test {

// Offence slots of formation 1: 1-2 RB, 3-4 WR, 5 TE, 6 QB, 7..11 T G C G T; defence slots
// of formation 1: DE DE DT DT OLB ILB OLB CB CB S S. Roster index = slot on the offence,
// slot + 20 on the defence.
constexpr int kDefenceRoster = 20;

struct ScrimmageGame;
// Scripted draws: {n, k} makes RandomUpTo(n) give k.
using Draws = std::vector<std::pair<long, long>>;
using Setter = std::function<void(ScrimmageGame&)>;

struct ScrimmageGame {
  std::unique_ptr<World> w = MakeWorld();
  ScriptedRandom draws;

  ScrimmageGame() {
    World& g = *w;
    FillFormationTables(g);
    g.program.Random = &draws;
    const char* cities[] = {"", "Metro", "Harbor"};
    const char* abbreviations[] = {"", "MET", "HAR"};
    for (int s = 1; s <= 2; ++s) {
      Side& side = g.sides[s];
      side.SideTeamNumber = s;
      side.SideCoachType = "C";
      side.SideTeamHeader.City = cities[s];
      side.SideTeamHeader.Abbreviation = abbreviations[s];
      side.SideTeamHeader.SeasonYear = 1990;
      side.SideTeamHeader.TeamKind = "P";
      side.SideTeamHeader.TeamPenaltyFrequency = 3;
      side.SideSeasonGames = 16;
    }
    for (int slot = 1; slot <= 11; ++slot) {
      const std::string position = g.program.Formations.OffenseSlotPositions[1][slot].Str();
      AddPlayer(1, slot, position, "Off" + std::to_string(slot));
      g.sides[1].OffenseLineups[1][slot] = slot;
      AddPlayer(2, slot + kDefenceRoster, g.program.Formations.DefenseSlotPositions[1][slot].Str(),
                "Def" + std::to_string(slot));
      g.sides[2].DefenseLineups[1][slot] = slot + kDefenceRoster;
    }
    g.league.LeagueRules.PenaltyFrequency = 10;
    g.league.LeagueRules.QuarterMinutes = 15;
    g.game.GameEraYear = 1990;
    g.game.QuarterSecondsLeft = 840;
    g.game.DefensiveCall = "BASIC";
    PlayState& p = g.play;
    p.OffenseSide = p.SnapOffenseSide = 1;
    p.DefenseSide = p.SnapDefenseSide = 2;
    p.Quarter = 1;
    p.Down = 1;
    p.YardsToGo = 10;
    p.YardsToGoal = 75;
    p.CoverageType = "ZONE";
  }

  World& operator*() { return *w; }
  World* operator->() { return w.get(); }

  void AddPlayer(int side, int player, const std::string& position, const std::string& surname) {
    Side& s = w->sides[side];
    s.Players[player].PlayerTeam = s.SideTeamNumber;
    if (side == 1) s.Players[player].OffPosition = position;
    else s.Players[player].DefPosition = position;
    s.PlayerLastName[player] = surname;
    s.PlayerFirstName[player] = "Joe";
  }

  // Queues the draws that make RandomUpTo(n) give k, in order: {n, k}, ...
  void Draws(const test::Draws& list) {
    for (const auto& [n, k] : list) draws.PushUpTo(n, k);
  }
  // The offence's call of the coming play.
  void Call(const std::string& call, int category, int carrierSlot = 1, const std::string& route = "") {
    PlayState& p = w->play;
    p.OffensivePlayCall = call;
    p.PlayCategory = p.CalledPlayCategory = category;
    p.BallCarrierSlot = carrierSlot;
    p.BallCarrier = carrierSlot;
    p.PassRoute = route;
    p.CalledPlayCode = call;
  }
};

// Runs a step as far as the neighbouring parts of the engine are built: a procedure of
// theirs that is not built yet stops the step there, and the test checks what the step
// decided before it. Any other fault fails the test.
template <typename Step>
void RunAsFarAsBuilt(Step&& step) {
  try {
    step();
  } catch (const FaultError& e) {
    if (std::string_view(e.what()).find("is not built yet") == std::string_view::npos) throw;
  }
}

}  // namespace tf::test
