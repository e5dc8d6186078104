/*
 * Runs single steps of a scrimmage snap on a small prepared game and checks the bookkeeping each
 * one leaves behind. The tests write the play, game and team state directly, call one step or a
 * chain of them, and read the same world back, so each expectation follows from the fields set
 * just before the call. Side 1 has the ball and side 2 defends. Apart from the red-zone test,
 * which carries one game through a whole series of snaps, each case gets a fresh game so that
 * nothing leaks between rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;
using test::Setter;

TEST(Snap, DistanceAndSpotKeptInRange) {
  struct Case {
    int ToGo, Goal, ToGoAfter, GoalAfter;
  };
  // Distance is held at 0 or more and the spot between 0 and 99: -3 becomes 0, 105 becomes 99 and
  // -2 becomes 0, while 4 and 50 pass unchanged.
  for (const Case& c : std::vector<Case>{{-3, 105, 0, 99}, {10, -2, 10, 0}, {4, 50, 4, 50}}) {
    ScrimmageGame g;
    g->play.YardsToGo = c.ToGo;
    g->play.YardsToGoal = c.Goal;
    // These three values stand for leftovers of earlier plays, and StartSnap has to clear them.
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
  // The rows are consecutive snaps of one game, so the counters carry over. At 30 nothing counts;
  // 20 is already inside and opens trip 1; 15 adds a play but no trip; 21 adds neither. DrivePlays
  // back at 0 starts a new drive, so the play count restarts at 1 and the trips rise to 2.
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
  // Each row gives one reason on its own: the first leaves both flags at N, so the gain of 75
  // alone must clear the fumble.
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

// Bad data of a team or a call never stops a step: an empty lineup slot reads as nobody, a
// formation number outside the tables as a formation without players, and a long game keeps
// writing into the last entry of its per-play tables.
TEST(BadInput, NeverStopsTheBookkeepingSteps) {
  struct Case {
    const char* What;
    Setter Set;
  };
  const std::vector<Case> cases = {
      {"an empty offensive slot", [](ScrimmageGame& g) { g->sides[1].OffenseLineups[1][9] = 0; }},
      {"an empty defensive slot", [](ScrimmageGame& g) { g->sides[2].DefenseLineups[1][3] = 0; }},
      {"a slot naming a player past the roster", [](ScrimmageGame& g) { g->sides[1].OffenseLineups[1][6] = 9999; }},
      {"an offensive formation outside the tables", [](ScrimmageGame& g) { g->play.OffensiveFormation = 99; }},
      {"a defensive formation of 0", [](ScrimmageGame& g) { g->play.DefensiveFormation = 0; }},
      {"a flex slot mapped outside the tables", [](ScrimmageGame& g) {
         g->play.OffensiveFormation = 2;
         g->league.GamePlans[1].OffFormationBase[2] = 200;
       }},
      {"a game past its per-play tables", [](ScrimmageGame& g) { g->game.PlayCount = kMaxPlayNumber + 40; }},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    g->play.OffensiveFormation = 1;
    g->play.DefensiveFormation = 1;
    // Applied after the defaults, because some cases replace the formation numbers set just above.
    c.Set(g);
    EXPECT_NO_THROW({
      MapFormationIndexes(*g);
      RecountThreeBackTightEnds(*g);
      RecordStarters(*g);
      StartSnap(*g);
      CountSnaps(*g);
    }) << c.What;
    EXPECT_EQ(g->game.OffenseStartersRecorded[1], 1) << c.What;
    // The index is capped as in the step: a count of kMaxPlayNumber + 40 lands in entry
    // kMaxPlayNumber.
    EXPECT_EQ(g->game.PbpLineSide[std::min(g->game.PlayCount + 1, kMaxPlayNumber)], 1) << c.What;
  }
}

}  // namespace
}  // namespace tf
