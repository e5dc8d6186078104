#pragma once
// A world set for one scrimmage play: side 1 (team 1) has the ball in offensive formation 3
// (RB RB WR WR TE, QB, T G C G T) with roster slots 1..11 in lineup slots 1..11; side 2
// (team 2) defends in formation 1 (DE DE DT DT, OLB ILB OLB, CB CB S S) with roster slots
// 21..31 in lineup slots 1..11. Every player is active, rested and named "O<n>" or "D<n>".
// The random source is a ScriptedRandom the test fills.

#include <memory>
#include <string>

#include "../SideBuilder.h"

namespace tf::test {

struct PlayWorld {
  std::unique_ptr<World> W;
  ScriptedRandom Random;

  World& w() { return *W; }
  PlayState& play() { return W->play; }
  Side& off() { return W->sides[1]; }
  Side& def() { return W->sides[2]; }
  // Roster slot of the player in lineup slot s.
  static int Offense(int s) { return s; }
  static int Defense(int s) { return 20 + s; }

  // Queues k as the result of RandomUpTo(n).
  PlayWorld& R(long n, long k) {
    Random.PushUpTo(n, k);
    return *this;
  }
  // Queues the draw of RandomUpTo(0), an empty total's draw, which still takes a draw.
  PlayWorld& RNone() {
    Random.PushUpToAt(0, 0.5);
    return *this;
  }
  // Queues a uniform draw.
  PlayWorld& U(double u) {
    Random.Push(u);
    return *this;
  }
  // Queues `count` draws the test does not pin, each making RandomUpTo(n) return n (and the
  // uniform draw a value just below 1).
  PlayWorld& Highest(int count) {
    Random.PushUnpinned(0.9999999, count);
    return *this;
  }
  // Queues `count` draws the test does not pin, each making RandomUpTo(n) return 1 (and the
  // uniform draw 0).
  PlayWorld& Lowest(int count) {
    Random.PushUnpinned(0, count);
    return *this;
  }
};

inline std::unique_ptr<PlayWorld> MakePlayWorld(int season = 2015) {
  auto pw = std::make_unique<PlayWorld>();
  pw->W = MakeSideWorld(season, "P", 1, 1);
  World& w = *pw->W;
  Side& def = w.sides[2];
  def.SideTeamNumber = 2;
  def.SideTeamHeader.SeasonYear = season;
  def.SideTeamHeader.TeamKind = "P";
  w.sides[1].SideCoachType = "C";
  def.SideCoachType = "C";
  const auto& f = w.program.Formations;
  for (int s = 1; s <= 11; ++s) {
    const int o = PlayWorld::Offense(s);
    const std::string opos = f.OffenseSlotPositions[3][s].Str();
    AddPlayer(w, 1, o, opos == "T" || opos == "G" || opos == "C" ? "OL" : opos, "").Games = 16;
    w.sides[1].OffenseLineups[3][s] = o;
    w.sides[1].PlayerLastName[o] = "O" + std::to_string(o);
    w.play.Energy[1][o] = 100;
    const int d = PlayWorld::Defense(s);
    AddPlayer(w, 2, d, "", f.DefenseSlotPositions[1][s].Str()).Games = 16;
    def.DefenseLineups[1][s] = d;
    def.PlayerLastName[d] = "D" + std::to_string(d);
    def.PlayerExtras[d].TotalDefense = 6;
    w.play.Energy[2][d] = 100;
  }
  PlayState& p = w.play;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.OffensiveFormation = 3;
  p.DefensiveFormation = 1;
  p.OffenseFormationIndex = 3;
  p.CurrentFormationIndex = 1;
  p.Down = 1;
  p.YardsToGo = 10;
  p.YardsToGoal = 60;
  p.FumbleFlag = "N";
  w.game.DefensiveCall = "BASIC";
  w.game.SkipGameDisplay = "Y";
  w.program.Random = &pw->Random;
  return pw;
}

}  // namespace tf::test
