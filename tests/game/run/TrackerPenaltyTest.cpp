#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayWorld.h"
#include "game/finders/Finders.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

struct Mix {
  long Plays = 0;
  long Runs = 0;
  long Passes = 0;
  int RunKind = 0;
  long KindCount = 0;
  int Route = 0;
  int Depth = 0;
  long DepthCount = 0;
  long RouteCount = 0;
};

// The offence's era has a 45% run share (45 runs, 50 passes, 10 sacks per 100 passes).
TEST(ComputeTrackerPenalty, GradesOfOveruse) {
  struct Case {
    const char* What;
    std::string Call;
    std::string Route;
    Mix Game;
    int Grade;
    std::string Kind = "P";
    int TeamRunPercent = 45;
    int Generic = 0;
    double Scale = 1;
    double Expected = 45;  // ExpectedRunPercent
  };
  const std::vector<Case> cases = {
      {"4th sweep: 3 counted, below 3.5", "SWEEP", "", {20, 20, 0, 3, 3}, 0},
      // T = floor(3 + 20 x 0.35) = 10, no cut (runs are half the plays); 11 reaches 10 + 1.
      {"20 runs, 10 sweeps, another sweep", "SWEEP", "", {20, 20, 0, 3, 10}, 2},
      // The cut applies (10 of 12 runs): T = 8.5; 11 reaches 8.5 + 1 (compared as 10).
      {"12 runs of 20 plays, 10 sweeps", "SWEEP", "", {20, 12, 8, 3, 10}, 2},
      // a = 0.15: T = floor(3 + 10 x 0.5) = 8, cut to 6.5; 7 reaches 6.5 (compared as 6).
      {"10 plays, 8 runs, 6 traps", "TRAP", "", {10, 8, 2, 1, 6}, 1},
      // T = 3.5 after the cut is raised to 5: 5 reaches 5 only (grade 2 without the raise).
      {"threshold raised to 5", "PITCH", "", {4, 4, 0, 4, 4}, 1},
      {"QUICK counts with PITCH", "QUICK", "", {4, 4, 0, 4, 4}, 1},
      // The game's scale widens the threshold: x = 1.2 gives T = floor(1.2 x (3 + 20 x 0.35 x
      // 1.2)) = 13 and no cut (12 of 20 runs is not above 0.6); 13 reaches 13 only (3 at x = 1).
      {"a wider scale", "SWEEP", "", {20, 20, 0, 3, 12}, 1, "P", 45, 0, 1.2},
      {"a wider scale, 10 sweeps", "SWEEP", "", {20, 20, 0, 3, 10}, 0, "P", 45, 0, 1.2},
      // x = 0.8: T = floor(0.8 x 8.6) = 6, cut by 1.2 and raised to 5; 11 reaches 5 + 2.
      {"a narrower scale", "SWEEP", "", {20, 12, 8, 3, 10}, 3, "P", 45, 0, 0.8},
      {"a category call is never judged", "SWEEP", "", {20, 20, 0, 3, 10}, 0, "P", 45, 1, 1, 0},
      {"no runs yet", "SWEEP", "", {5, 0, 5, 3, 10}, 0, "P", 45, 0, 1, 45},
      {"not a judged call", "DIVE", "", {20, 20, 0, 3, 10}, 0, "P", 45, 0, 1, 0},
      {"a route without a number", "SHORT", "SEAM", {20, 10, 10, 0, 0, 0, 2, 8, 14}, 0},
      // Depth and route: e = 0.15, T = floor(3 + 20 x 0.4) = 11, cut to 9.5; 9 falls short.
      // Route: T = floor(3 + 20 x (0.45 + 0.15)) = 15; 15 reaches 15 only.
      {"hitches: the route check keeps the depth's e", "SHORT", "HITCH", {20, 10, 10, 0, 0, 1, 2, 8, 14}, 1},
      // Own run share 65: expected 55, e = 0.05; T = floor(3 + 20 x 0.3) = 9, cut to 7.5.
      {"a run-heavy pro offence", "SHORT", "HITCH", {20, 10, 10, 0, 0, 1, 2, 8, 14}, 2, "P", 65, 0, 1, 55},
      {"a draft-league offence reads the era alone", "SHORT", "HITCH", {20, 10, 10, 0, 0, 1, 2, 8, 14}, 1, "D", 65, 0, 1, 45},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    World& w = pw->w();
    Side& off = pw->off();
    off.SideTeamHeader.TeamKind = c.Kind;
    w.game.TeamRunPercent[1] = c.TeamRunPercent;
    w.game.PlayCallOveruseScale = c.Scale;
    PlayState& p = pw->play();
    p.TrackerPlayCall = c.Call;
    p.TrackerRoute = c.Route;
    p.GenericPlayCall = c.Generic;
    p.TrackerPenalty = 9;
    off.GameOffensePlays = c.Game.Plays;
    off.GameRunPlays = c.Game.Runs;
    off.GamePassPlays = c.Game.Passes;
    if (c.Game.RunKind) off.GameRunsByKind[c.Game.RunKind] = c.Game.KindCount;
    if (c.Game.Route) {
      off.GamePassesByDepth[c.Game.Route][c.Game.Depth] = c.Game.DepthCount;
      off.PassRouteCounts[c.Game.Route] = c.Game.RouteCount;
    }
    ComputeTrackerPenalty(w);
    EXPECT_EQ(p.TrackerPenalty, c.Grade) << c.What;
    EXPECT_DOUBLE_EQ(p.ExpectedRunPercent, c.Expected) << c.What;
  }
}

// A season outside 1920..2050 is judged as 2006, and an era row without attempts as an even
// split, never a division by zero.
TEST(ComputeTrackerPenalty, EraRowsOutsideTheTable) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  pw->off().SideTeamHeader.SeasonYear = 1850;
  w.era.EraRushAttempts[1][2006] = 0;
  w.era.EraPassAttempts[1][2006] = 0;
  w.game.TeamRunPercent[1] = 40;
  pw->play().TrackerPlayCall = "SWEEP";
  pw->off().GameOffensePlays = 20;
  pw->off().GameRunPlays = 20;
  pw->off().GameRunsByKind[3] = 10;
  ComputeTrackerPenalty(w);
  EXPECT_DOUBLE_EQ(pw->play().ExpectedRunPercent, 45);
  EXPECT_EQ(pw->play().TrackerPenalty, 2);
}

}  // namespace
}  // namespace tf
