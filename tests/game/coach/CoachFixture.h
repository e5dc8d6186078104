#pragma once
// A game between two small in-memory sides for the computer coach's tests: side 1 has the
// ball, both teams are computer-coached, the clock and down are set by each test, and the
// random source is either a script of draws or a constant value.

#include <memory>
#include <string>

#include "data/Formations.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf::test {

// A source that gives the same uniform value on every draw and counts the draws: r(n) is 1
// for a value of 0 and n for a value just below 1.
class ConstantRandom final : public RandomSource {
 public:
  explicit ConstantRandom(double u) : u_(u) {}
  double Uniform() override {
    ++drawn_;
    return u_;
  }
  long Drawn() const { return drawn_; }

 private:
  double u_;
  long drawn_ = 0;
};

inline constexpr double kLowDraws = 0.0;      // r(n) = 1, u = 0
inline constexpr double kHighDraws = 0.99999;  // r(n) = n, u just below 1

struct CoachGame {
  std::unique_ptr<World> w = MakeWorld();
  ScriptedRandom script;

  explicit CoachGame(int season = 2000, const std::string& kind = "P") {
    World& g = *w;
    FillFormationTables(g);
    for (int y = 1900; y <= 2100; ++y) {
      g.era.EraRushAttempts[1][y] = 45;
      g.era.EraPassAttempts[1][y] = 50;
      g.era.EraSacksPer100[1][y] = 10;
      g.era.SeasonGames[1][y] = 16;
    }
    for (int s = 1; s <= 2; ++s) {
      Side& side = g.sides[s];
      side.SideTeamNumber = s;
      side.SideTeamHeader.SeasonYear = season;
      side.SideTeamHeader.TeamKind = kind;
      side.SideCoachType = "C";
      g.game.TimeoutsLeft[s] = 3;
      g.game.AudiblesLeft[s] = 3;
    }
    g.league.LeagueRules.SeasonYear = season;
    g.league.LeagueRules.LeagueType = "P";
    g.game.GameInProgress = "Y";
    g.game.GameStarted = "Y";
    g.game.GameKind = "L";
    g.play.OffenseSide = 1;
    g.play.DefenseSide = 2;
    g.play.Quarter = 1;
    g.game.QuarterSecondsLeft = 900;
    g.play.Down = 1;
    g.play.YardsToGo = 10;
    g.play.YardsToGoal = 75;
    g.program.Random = &script;
  }

  World& operator*() { return *w; }
  World* operator->() { return w.get(); }
  Side& offence() { return w->sides[1]; }
  Side& defence() { return w->sides[2]; }
  GamePlanRecord& offencePlan() { return w->league.GamePlans[1]; }
  GamePlanRecord& defencePlan() { return w->league.GamePlans[2]; }

  void Score(int offence, int defence) {
    w->game.Score[1] = offence;
    w->game.Score[2] = defence;
  }
  void Clock(int quarter, long seconds) {
    w->play.Quarter = quarter;
    w->game.QuarterSecondsLeft = seconds;
  }
  void Ball(int down, int toGo, int toGoal) {
    w->play.Down = down;
    w->play.YardsToGo = toGo;
    w->play.YardsToGoal = toGoal;
  }
  void Use(RandomSource& source) { w->program.Random = &source; }
  // Queues r(n) = k.
  void Up(long n, long k) { script.PushUpTo(n, k); }
};

}  // namespace tf::test
