// The set-up of the pass result: the target depth each kind of pass draws and the overuse of
// trick passes by players who rarely throw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassInternals.h"

namespace tf {
namespace {

using test::Draws;
using test::MakePassWorld;
using test::Scripted;

TEST(SetPassAirYards, DepthByKindAndRoute) {
  struct Case {
    const char* What;
    std::string Kind, Route;
    int League;
    Draws Script;
    // Yards past the line of scrimmage; a negative depth is a throw caught behind it.
    int AirYards;
  };
  // Flat and shovel passes take the first draw less the second, 1 - 3 = -2 and 3 - 1 = 2, so the
  // order of the script matters. Seam and isolation passes share a base of 7: 7 + 7 = 14 and 7 + 1
  // = 8. The quick pass with the same draw gives 2 in 2015 and 5 in 1930, which shows the old
  // league's minimum.
  const std::vector<Case> cases = {
      {"a screen is thrown behind the line", "SCREEN", "", 2015, {{3, 2}}, -5},
      {"a short pass", "SHORT", "", 2015, {{5, 1}}, 6},
      {"a quick short pass", "SHORT", "QUICK", 2015, {{5, 2}}, 2},
      {"a quick short pass in a 1930 league is at least 5", "SHORT", "QUICK", 1930, {{5, 2}}, 5},
      {"a flat pass, first draw less second", "SHORT", "FLAT", 2015, {{3, 1}, {3, 3}}, -2},
      {"a shovel pass", "SHORT", "SHOVEL", 2015, {{3, 3}, {3, 1}}, 2},
      {"a seam pass", "SEAM", "", 2015, {{7, 7}}, 14},
      {"an isolation pass", "ISOLATE", "", 2015, {{7, 1}}, 8},
      {"a medium pass", "MEDIUM", "", 2015, {{8, 1}}, 10},
      {"a long pass", "LONG", "", 2015, {{10, 10}}, 27},
      {"a bomb", "BOMB", "", 2015, {{15, 1}}, 36},
      {"any other kind", "RBPASS", "", 2015, {{5, 5}}, 13},
      {"a screen in a 1930 league", "SCREEN", "", 1930, {{3, 1}}, 5},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.PassRoute = c.Route;
    // The league's own season year switches the minimum on, so it is set for each case.
    w->league.LeagueRules.SeasonYear = c.League;
    LongCode kind{std::string_view(c.Kind)};
    pass::PassCall call{*w, kind, {}};
    Scripted random(*w, c.Script);
    pass::SetPassAirYards(call);
    EXPECT_EQ(w->play.PassAirYards, c.AirYards) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

// The back in slot 1 throws. His real-life line: 3 attempts in 12 games (0.25 a game).
TEST(RateTrickPassOveruse, ReplayPaceAgainstRealLife) {
  struct Case {
    const char* What;
    std::string Kind;
    int RealAttempts, RealGames;
    int ReplayAttempts, ReplayGames, GameAttempts;
    // Expected overuse from 0, none, to 3, the worst. The replay pace is (earlier attempts +
    // today's) / (replay games + 1): 2 / 1 = 2 gives 3, (1 + 1) / 5 = 0.4 gives 2, 3 / 10 = 0.3
    // gives 1, and 2 / 8 = 0.25 equals his real pace and gives 0. The same 0.25 is level 3 for the
    // player who never threw in real life.
    int Level;
    // Defaults for the cases that are not exhibitions; only the last two set these fields.
    std::string GameKind = "R";
    int TargetReplayAttempts = 0;
  };
  const std::vector<Case> cases = {
      {"two passes before his first replay game is over: 2 a game", "RBPASS", 3, 12, 2, 0, 0, 3},
      {"the same two passes after 7 replay games: his real pace", "RBPASS", 3, 12, 2, 7, 0, 0},
      {"one this game and one before in 4 games: 0.4 a game", "WRPASS", 3, 12, 1, 4, 1, 2},
      {"3 in 9 replay games: 0.3 a game", "TEPASS", 3, 12, 3, 9, 0, 1},
      {"a player who never threw in real life", "DOUBLEPASS", 0, 12, 1, 3, 0, 3},
      {"not a trick pass", "SHORT", 3, 12, 2, 0, 0, 0},
      {"ten real attempts make him a passer", "RBPASS", 10, 16, 9, 1, 0, 0},
      {"more than a pass a game makes him a passer", "RBPASS", 6, 5, 9, 1, 0, 0},
      {"an exhibition reads the target's replay attempts", "RBPASS", 3, 12, 9, 1, 0, 3, "E", 1},
      {"an exhibition with a target who never threw", "RBPASS", 3, 12, 9, 1, 0, 0, "E", 0},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->game.GameInProgress = "Y";
    w->game.GameKind = c.GameKind;
    // Makes the back in slot 1 the passer, so his lines are the ones rated.
    w->play.QuarterbackIndex = 1;
    Side& off = w->sides[1];
    off.StatLines[1][1].PassAttempts = c.RealAttempts;
    off.StatLines[1][1].Games = c.RealGames;
    off.StatLines[2][1].PassAttempts = c.ReplayAttempts;
    off.StatLines[2][1].Games = c.ReplayGames;
    off.StatLines[3][1].PassAttempts = c.GameAttempts;
    // Slot 2 is the target. Only the exhibition cases depend on this line: with the passer's
    // numbers unchanged, one attempt by the target gives level 3 and none gives 0.
    off.StatLines[2][2].PassAttempts = c.TargetReplayAttempts;
    LongCode kind{std::string_view(c.Kind)};
    pass::PassCall call{*w, kind, {}};
    Scripted random(*w, {});
    pass::RateTrickPassOveruse(call);
    EXPECT_EQ(w->play.TrickPassOveruse, c.Level) << c.What;
  }
}

}  // namespace
}  // namespace tf
