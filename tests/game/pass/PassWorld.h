#pragma once
// A small game for the pass formulas: side 1 (team 1) has the ball in the "3 WR - 1 RB" set
// (slot 1 back, slots 2..4 wide receivers, slot 5 tight end, slot 6 quarterback, 7..11 line,
// each roster slot equal to its lineup slot); side 2 (team 2) defends in the 4-3 (1, 2 ends,
// 3, 4 tackles, 5..7 linebackers, 8, 9 corners, 10, 11 safeties). Every era holds 60 %
// completions, 3 % interceptions, 7 sacks a 100 passes, 11.5 yards a catch, 450 runs to 500
// passes; every player is rested. Draws come from a scripted source.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/SideBuilder.h"
#include "support/Random.h"

namespace tf::test {

// The draws in order: {n, k} makes RandomUpTo(n) return k; {0, u} is the uniform value u.
using Draws = std::vector<std::pair<long, double>>;

constexpr int kPassSet = 4;     // "3 WR - 1 RB"
constexpr int kBaseDefense = 1;  // "4-3 Basic"

inline void FillEra(World& w) {
  for (int row = 1; row <= 2; ++row) {
    for (int y = 1900; y <= 2100; ++y) {
      w.era.EraCompletionPct[row][y] = 60;
      w.era.EraInterceptionPct[row][y] = 3;
      w.era.EraSacksPer100[row][y] = 7;
      w.era.EraYardsPerCompletion[row][y] = 11.5;
      w.era.EraReceptionNorm[row][y] = 60;
      w.era.EraRushAttempts[row][y] = 450;
      w.era.EraPassAttempts[row][y] = 500;
    }
  }
  for (int y = 1900; y <= 2100; ++y) w.program.SeasonTrendTable[y] = 62;
}

inline std::unique_ptr<World> MakePassWorld(int season = 2015) {
  auto w = MakeSideWorld(season, "P", 1, 1);
  FillEra(*w);
  Side& def = w->sides[2];
  def.SideTeamNumber = 2;
  def.SideTeamHeader.SeasonYear = season;
  def.SideTeamHeader.TeamKind = "P";
  def.SideTeamHeader.City = "Harbor";
  def.SideSeasonGames = 16;
  w->sides[1].SideCoachType = "H";
  def.SideCoachType = "H";
  static const char* const kOffense[] = {"", "RB", "WR", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  static const char* const kDefense[] = {"", "DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
  for (int slot = 1; slot <= 11; ++slot) {
    AddPlayer(*w, 1, slot, kOffense[slot], "");
    AddPlayer(*w, 2, slot, "", kDefense[slot]);
    w->sides[1].OffenseLineups[kPassSet][slot] = slot;
    w->sides[2].DefenseLineups[kBaseDefense][slot] = slot;
    w->sides[1].PlayerLastName[slot] = "Off" + std::to_string(slot);
    w->sides[2].PlayerLastName[slot] = "Def" + std::to_string(slot);
  }
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= kPlayersPerTeam; ++i) w->play.Energy[side][i] = 100;
  }
  PlayState& p = w->play;
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.OffensiveFormation = kPassSet;
  p.DefensiveFormation = kBaseDefense;
  p.OffenseFormationIndex = kPassSet;
  p.CurrentFormationIndex = kBaseDefense;
  p.QuarterbackIndex = 6;
  p.BallCarrier = 2;
  p.BallCarrierSlot = 2;
  p.Down = 1;
  p.YardsToGo = 10;
  p.YardsToGoal = 50;
  p.Quarter = 1;
  w->game.QuarterSecondsLeft = 900;
  w->game.SkipGameDisplay = "Y";
  w->league.LeagueRules.SeasonYear = season;
  return w;
}

// Puts a scripted source with the draws written out in place of the generator.
struct Scripted {
  ScriptedRandom Source;
  Scripted(World& w, const Draws& draws) {
    for (const auto& [n, k] : draws) {
      if (n == 0) {
        Source.Push(k);
      } else {
        Source.PushUpTo(n, static_cast<long>(k));
      }
    }
    w.program.Random = &Source;
  }
};

// A source whose every draw is the same uniform value: 0 makes every RandomUpTo(n) give 1, a
// value just below 1 makes it give n. For long procedures followed along one known path.
class EveryDraw final : public RandomSource {
 public:
  EveryDraw(World& w, double u) : u_(u) { w.program.Random = this; }
  double DrawUniform() override { return u_; }

 private:
  double u_;
};

}  // namespace tf::test
