#pragma once
// A game between two small sides for the game-rules tests: teams 1 (visitor, side 1) and 2
// (home, side 2) of one season, the formation tables, era tables with 16-game seasons, a
// 15-minute quarter, both sides computer-coached, the display off and a scripted random
// source whose draws each test writes out.

#include <memory>
#include <string>

#include "data/Formations.h"
#include "model/World.h"
#include "support/Fault.h"
#include "support/Random.h"

namespace tf::test {

class RulesGame {
 public:
  explicit RulesGame(int season = 2015) : w_(MakeWorld()) {
    World& w = *w_;
    FillFormationTables(w);
    for (int y = 1900; y <= 2100; ++y) {
      w.era.SeasonGames[1][y] = 16;
      w.era.EraPlaysPerGame[1][y] = 62;
      w.era.EraCompletionPct[1][y] = 60;
    }
    for (int s = 1; s <= 2; ++s) {
      Side& side = w.sides[s];
      side.SideTeamNumber = s;
      side.SideCoachType = "C";
      side.SideTeamHeader.SeasonYear = season;
      side.SideTeamHeader.TeamKind = "P";
      side.SideTeamHeader.City = s == 1 ? "Visitors" : "Homers";
      side.SideTeamHeader.Abbreviation = s == 1 ? "VIS" : "HOM";
      side.SideSeasonGames = 16;
    }
    LeagueRulesRecord& rules = w.league.LeagueRules;
    rules.SeasonYear = season;
    rules.QuarterMinutes = 15;
    rules.OvertimeMinutes = 15;
    rules.RegularSeasonGames = 16;
    rules.LeagueType = "P";
    rules.KickoffLine = 35;
    rules.TenMinuteTicker = "N";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "L";
    w.game.SkipGameDisplay = "Y";
    w.game.QuarterSecondsLeft = 900;
    w.game.ClassifySituation = [](World& world) { world.game.SituationClass = 3; };
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = 1;
    w.program.Random = &random_;
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }

  // RandomUpTo(n) returns k at the next draw; U the next uniform value.
  void R(long n, long k) { random_.PushUpTo(n, k); }
  void U(double u) { random_.Push(u); }
  // RandomUpTo(n) made from the uniform value u (R(0) over empty weights gives 1 whatever u is).
  void RAt(long n, double u) { random_.PushUpToAt(n, u); }
  // The same draw repeated.
  void Rs(int times, long n, long k) {
    for (int i = 0; i < times; ++i) R(n, k);
  }
  // Draws past the script all give u: the draws a test does not follow.
  void Unpinned(double u) {
    unpinned_ = std::make_unique<ConstantRandom>(u);
    random_.ContinueWith(unpinned_.get());
  }
  std::size_t Remaining() const { return random_.Remaining(); }
  long Drawn() const { return random_.Drawn(); }

 private:
  std::unique_ptr<World> w_;
  ScriptedRandom random_;
  std::unique_ptr<ConstantRandom> unpinned_;
};

// The candidate draws of the foul check over empty lineups: the line's draw over no weight
// (R(0)), then the front and the linebackers (R(1 + 0)), the secondary and the receivers (R(0)).
inline void EmptyLineCandidateDraw(RulesGame& g) { g.RAt(0, 0.5); }
inline void EmptyOtherCandidateDraws(RulesGame& g) {
  g.R(1, 1);
  g.R(1, 1);
  g.RAt(0, 0.5);
  g.RAt(0, 0.5);
}

// Puts a player of the side's team into roster slot p; returns his real-life line.
inline StatLine& AddRosterPlayer(World& w, int side, int p, const std::string& off, const std::string& def,
                                 const std::string& surname = "") {
  Side& s = w.sides[side];
  s.Players[p].PlayerTeam = s.SideTeamNumber;
  s.Players[p].OffPosition = off;
  s.Players[p].DefPosition = def;
  s.PlayerLastName[p] = surname.empty() ? "P" + std::to_string(side) + "_" + std::to_string(p) : surname;
  s.PlayerDisplayName[p] = s.PlayerLastName[p];
  s.PlayerRatings[p].UsageClass = 'd';
  s.PlayerRatings[p].Durability = 5;
  StatLine& real = s.StatLines[1][p];
  real.SeasonYearCode = s.SideTeamHeader.SeasonYear - 1850;
  return real;
}

// Fills offensive lineup `formation` of the side with roster slots first..first+10 (slot k
// holds player first + k - 1), with their positions from the formation table.
inline void FillOffense(World& w, int side, int formation, int first) {
  for (int k = 1; k <= 11; ++k) {
    const int p = first + k - 1;
    AddRosterPlayer(w, side, p, w.program.Formations.OffenseSlotPositions[formation][k].Str(), "");
    w.sides[side].OffenseLineups[formation][k] = p;
    w.sides[side].OffenseSlotByPlayer[formation][p] = k;
  }
}

inline void FillDefense(World& w, int side, int formation, int first) {
  for (int k = 1; k <= 11; ++k) {
    const int p = first + k - 1;
    AddRosterPlayer(w, side, p, "", w.program.Formations.DefenseSlotPositions[formation][k].Str());
    w.sides[side].DefenseLineups[formation][k] = p;
    w.sides[side].DefenseSlotByPlayer[formation][p] = k;
  }
}

// Whether a procedure of another part of the engine is built yet: until it is, its stub faults
// saying so. Tests of paths that run through it wait for it (REQUIRE_BUILT).
inline bool Built(void (*procedure)(World&)) {
  auto w = MakeWorld();
  try {
    procedure(*w);
  } catch (const FaultError& e) {
    return std::string(e.what()).find("is not built yet") == std::string::npos;
  } catch (...) {
  }
  return true;
}

}  // namespace tf::test

#define REQUIRE_BUILT(procedure) \
  if (!::tf::test::Built(procedure)) GTEST_SKIP() << #procedure " is not built yet"
