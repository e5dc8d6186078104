#include <gtest/gtest.h>

#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;

TEST(Snap, DistanceAndSpotKeptInRange) {
  struct Case {
    int ToGo, Goal, ToGoAfter, GoalAfter;
  };
  for (const Case& c : std::vector<Case>{{-3, 105, 0, 99}, {10, -2, 10, 0}, {4, 50, 4, 50}}) {
    ScrimmageGame g;
    g->play.YardsToGo = c.ToGo;
    g->play.YardsToGoal = c.Goal;
    g->game.DriveResultText = "Punt";
    g->screen.InjuryClockPause = 1;
    g->penalty.EncroachmentFreePlay = 1;
    StartSnap(*g);
    EXPECT_EQ(g->play.YardsToGo, c.ToGoAfter);
    EXPECT_EQ(g->play.YardsToGoal, c.GoalAfter);
    EXPECT_EQ(g->game.PbpLineSide[1], 1);
    EXPECT_EQ(g->game.DriveResultText, "") << "the first play of a drive";
    EXPECT_EQ(g->screen.InjuryClockPause, 0);
    EXPECT_EQ(g->penalty.EncroachmentFreePlay, 0);
  }
}

TEST(Snap, RedZoneTripsCountedOncePerDrive) {
  struct Snap {
    int DrivePlays, Goal, RedZonePlays, Trips;
  };
  const std::vector<Snap> drive = {{0, 30, 0, 0}, {1, 20, 1, 1}, {2, 15, 2, 1}, {3, 21, 2, 1}, {0, 12, 1, 2}};
  ScrimmageGame g;
  for (const Snap& s : drive) {
    g->game.DrivePlays = s.DrivePlays;
    g->play.YardsToGoal = s.Goal;
    CountRedZoneTrip(*g);
    EXPECT_EQ(g->play.RedZonePlays, s.RedZonePlays) << s.DrivePlays << " " << s.Goal;
    for (int line : {2, 3}) {
      EXPECT_EQ(g->league.TeamMisc[1].RedZoneTrips[line], s.Trips) << s.Goal;
      EXPECT_EQ(g->league.TeamMisc[2].RedZoneTripsAllowed[line], s.Trips) << s.Goal;
    }
  }
}

TEST(Snap, RunsLoseTheirDirectionButWideRunsKeepIt) {
  struct Case {
    const char* Call;
    int Category;
    const char* Direction;
  };
  for (const Case& c : std::vector<Case>{{"SWEEP", 1, "L"}, {"QUICK", 1, "L"}, {"DRAW", 1, ""}, {"BADSNAP", 1, ""},
                                         {"SHORT", 2, "L"}}) {
    ScrimmageGame g;
    g.Call(c.Call, c.Category);
    g->play.PlayDirection = "L";
    DropRunDirection(*g);
    EXPECT_EQ(g->play.PlayDirection, c.Direction) << c.Call;
  }
}

TEST(Snap, AFumbleIsForgottenOnAScoreOrASafety) {
  struct Case {
    const char* What;
    long Gained;
    const char* Touchdown;
    const char* Safety;
  };
  for (const Case& c : std::vector<Case>{{"past the goal line", 75, "N", "N"},
                                         {"a touchdown", 3, "Y", "N"},
                                         {"a safety", -30, "N", "Y"}}) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->play.FumbleFlag = "Y";
    g->play.YardsGained = c.Gained;
    g->play.TouchdownFlag = c.Touchdown;
    g->play.SafetyFlag = c.Safety;
    ResolveFumbleOfPlay(*g);  // nothing left for the fumble routine
    EXPECT_EQ(g->play.FumbleFlag, "N") << c.What;
  }
}

}  // namespace
}  // namespace tf
