#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A pro league of two teams of the 2015 season, both having played, with `runs` run calls and
// `passes` pass calls of each side's defence on record.
std::unique_ptr<World> LeagueWorld(int runs = 20, int passes = 40) {
  auto w = MakeGameWorld();
  for (int team = 1; team <= 2; ++team) {
    w->league.TeamHeaders[team].SeasonYear = 2015;
    w->league.TeamHeaders[team].TeamKind = "P";
    w->sides[team].SideTeamHeader.Wins = 3;
    auto& entries = w->league.DefenseScouting[team].Entries;
    for (int k = 1; k <= runs + passes; ++k) {
      entries[k].Down = 1 + k % 4;
      entries[k].CallCodes[4] = k <= runs ? 2 : 3;
    }
  }
  w->game.LeaguePlaysPerTeamGame = 7.5;
  return w;
}

double CorrectionsSum(const World& w) {
  const GameState& g = w.game;
  return g.RushAvgCorrection + g.InsideRunAvgCorrection + g.OutsideRunAvgCorrection + g.CompletionRateCorrection +
         g.InterceptionRateCorrection + g.SackRateCorrection + g.YardsPerCompletionCorrection +
         g.InterceptionReturnCorrection + g.PuntReturnCorrection + g.KickReturnCorrection +
         g.PuntAverageCorrection + g.FieldGoalRateCorrection;
}

// The gates before the scan: a league that is not one plain season, game teams that have not
// played, or a defence whose call history looks broken leave every correction at 0 and the
// league's plays per game as they were, and draw nothing. An ordinary league goes on to
// measure the plays (none in a league with no files: 0) and to draw for the carry threshold.
TEST(CalibrateReplayDrift, GatesBeforeTheScan) {
  struct Case {
    const char* What;
    std::function<std::unique_ptr<World>()> Make;
    bool Scanned;
  };
  const std::vector<Case> cases = {
      {"an ordinary league", [] { return LeagueWorld(); }, true},
      {"teams of two seasons",
       [] {
         auto w = LeagueWorld();
         w->league.TeamHeaders[2].SeasonYear = 2014;
         return w;
       },
       false},
      {"a playoff module",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.IsPlayoffLeague = 1;
         return w;
       },
       false},
      {"a college league listing fewer teams than half its season's games",
       [] {
         auto w = LeagueWorld();
         w->league.TeamHeaders[1].TeamKind = "C";
         w->league.TeamHeaders[2].TeamKind = "C";
         return w;
       },
       false},
      {"a season outside the rules' era",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.GameEra = 9;
         return w;
       },
       false},
      {"an era past the decades the gate knows",
       [] {
         auto w = LeagueWorld();
         w->league.LeagueRules.GameEra = 11;
         return w;
       },
       true},
      {"a game team that has not played",
       [] {
         auto w = LeagueWorld();
         w->sides[2].SideTeamHeader.Wins = 0;
         return w;
       },
       false},
      {"a defence that never calls a run", [] { return LeagueWorld(0, 60); }, false},
      {"a defence that hardly ever passes", [] { return LeagueWorld(57, 3); }, false},
      {"a call history too short to judge", [] { return LeagueWorld(0, 49); }, true},
  };
  for (const Case& c : cases) {
    auto w = c.Make();
    ScriptedRandom r;
    w->program.Random = &r;
    if (c.Scanned) r.PushUpTo(100, 1);
    CalibrateReplayDrift(*w);
    EXPECT_EQ(CorrectionsSum(*w), 0) << c.What;
    EXPECT_EQ(w->game.LeaguePlaysPerTeamGame, c.Scanned ? 0 : 7.5) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(r.Drawn(), c.Scanned ? 1 : 0) << c.What;
  }
}

}  // namespace
}  // namespace tf
