// The audible chance and the lateral field zones.

#include <gtest/gtest.h>

#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// Shows which signs outrank the sum. A shown blitz gives 100 even where the rules allow no
// audibles, but a spike brings it to 0; a goal-line defence far from the goal gives 100 only if
// audibles are allowed.
TEST(ComputeAudibleChance, WhatTheDefenceShows) {
  struct Case {
    const char* What;
    int Tightness;
    const char* Depth;
    int ToGoal, ToGo;
    int BlitzOption;
    int Limit;
    const char* DefensiveCall;
    const char* Call;
    long Chance;
  };
  // The sums start from 5, the chance against a plain defence: 5 + 65 = 70, 5 + 45 = 50 and 5 + 10
  // + 10 = 25.
  const std::vector<Case> cases = {
      {"a plain defence with normal coverage shown", 2, "NORMAL", 60, 10, 0, 3, "BASIC", "DIVE", 5},
      {"normal shown over a tight depth: + 65", 2, "TIGHT", 60, 10, 0, 3, "BASIC", "DIVE", 70},
      {"nothing shown, tight depth, 1st and 15 from the own 40: + 45", 0, "TIGHT", 60, 15, 0, 3, "BASIC", "DIVE", 50},
      {"nothing shown, loose depth, 3rd and 2 at the 25: + 10 + 10", 0, "LOOSE", 25, 2, 0, 3, "BASIC", "DIVE", 25},
      {"a shown blitz even with no audibles in the rules", 2, "NORMAL", 60, 10, 2, 0, "BASIC", "DIVE", 100},
      {"a shown blitz, but the play is a spike", 2, "NORMAL", 60, 10, 2, 3, "BASIC", "SPIKE", 0},
      {"goal-line defence outside the 10", 2, "NORMAL", 30, 10, 0, 3, "GOALLINE", "DIVE", 100},
      {"goal-line defence, no audibles in the rules", 2, "NORMAL", 30, 10, 0, 0, "GOALLINE", "DIVE", 0},
  };
  for (const Case& c : cases) {
    RulesGame g;
    PlayState& play = g->play;
    play.CoverageTightness = c.Tightness;
    play.CoverageDepth = c.Depth;
    play.YardsToGoal = c.ToGoal;
    play.YardsToGo = c.ToGo;
    play.BlitzOption = c.BlitzOption;
    play.OffensivePlayCall = c.Call;
    g->league.LeagueRules.AudibleLimit = c.Limit;
    g->game.DefensiveCall = c.DefensiveCall;
    ComputeAudibleChance(*g);
    EXPECT_EQ(play.AudibleChance, c.Chance) << c.What;
    // Only the chance is worked out here; no draw is made against it.
    EXPECT_EQ(g.Drawn(), 0) << c.What;
  }
}

TEST(ComputeAudibleChance, BlitzersPersonnelAndTheLabel) {
  RulesGame g;
  // The blitzers are told apart by position, linebacker or safety, so the defence has to be filled
  // before Blitzing means anything.
  test::FillDefense(*g, 2, 1, 1);
  g->league.LeagueRules.AudibleLimit = 3;
  g->game.SkipGameDisplay = "N";
  PlayState& play = g->play;
  play.CoverageTightness = 2;
  play.CoverageDepth = "NORMAL";
  play.YardsToGoal = 60;
  play.OffensiveFormation = 6;  // four receivers against four backs: no personnel mismatch
  play.Blitzing[6] = 1;         // a linebacker: + 10
  play.BlitzerCount = 1;
  play.RunSupportOn = 1;        // + 10
  ComputeAudibleChance(*g);
  // 5 for the plain defence, 10 for the linebacker and 10 for the run support. The label's colour
  // is still 0 at 25, and is 255 at the 30 and 45 reached below.
  EXPECT_EQ(play.AudibleChance, 25);
  EXPECT_EQ(g->screen.AudibleChanceCaption, "Audible: 25%");
  EXPECT_EQ(g->screen.AudibleChanceColor, 0);
  play.OffensiveFormation = 8;  // five receivers: + 10
  play.DefensiveEndsSwapped[2][1] = 1;  // + 10
  ComputeAudibleChance(*g);
  // The 25 from before still stands, since nothing was cleared: 25 + 10 + 10 = 45.
  EXPECT_EQ(play.AudibleChance, 45);
  EXPECT_EQ(g->screen.AudibleChanceColor, 255);
  play.DefensiveEndsSwapped[2][1] = 0;
  play.Blitzing[10] = 1;  // a safety: + 15; five receivers: + 10
  play.Blitzing[6] = 0;
  play.RunSupportOn = 0;
  // Back to four receivers, so the 10 for five does not count and the sum is 5 + 15 = 20. One
  // blitzer replaced another, so BlitzerCount stays right at 1.
  play.OffensiveFormation = 6;
  ComputeAudibleChance(*g);
  EXPECT_EQ(play.AudibleChance, 20);
  play.RunSupportOn = 1;
  ComputeAudibleChance(*g);
  EXPECT_EQ(play.AudibleChance, 30);
  EXPECT_EQ(g->screen.AudibleChanceColor, 255);
}

// The horizontal field of 1000 twips' height: a marker 100 high whose top is at t has its centre at
// (t + 50) / 1000.
class FieldZonesTest : public ::testing::Test {
 protected:
  FieldZonesTest() {
    test::FillOffense(*g, 1, 1, 1);
    GameScreenState& s = g->screen;
    s.FieldImageHeight = 1000;
    s.FieldImageWidth = 2000;
    for (int k = 1; k <= 11; ++k) {
      // A top of 450 puts the centre at (450 + 50) / 1000 = 0.50, zone "M", for every player a
      // test does not move.
      s.OffenseMarkerTop[k] = 450;  // the middle
      s.OffenseMarkerHeight[k] = 100;
    }
    g->play.BallHashSpot = "M";
    g->play.BallCarrierSlot = 3;
  }
  // Turns the centre rule round to place a marker by its share of the height: 0.10 gives a top of
  // 50, whose centre is at 100 of 1000.
  void Centre(int slot, double share) { g->screen.OffenseMarkerTop[slot] = share * 1000 - 50; }
  RulesGame g;
};

TEST_F(FieldZonesTest, PlayerZonesAndTheirBands) {
  struct Case {
    double Share;
    const char* Side1;
    const char* Side2;
  };
  // The bands mirror around 0.50, and the side on offence decides which end is left: a share of
  // 0.10 is "L+" for side 1 and "R+" for side 2.
  const std::vector<Case> cases = {{0.10, "L+", "R+"}, {0.25, "L", "R"}, {0.40, "L", "R"}, {0.50, "M", "M"},
                                   {0.60, "R", "L"},   {0.75, "R", "L"}, {0.90, "R+", "L+"}};
  for (const Case& c : cases) {
    for (int side = 1; side <= 2; ++side) {
      g->play.OffenseSide = side;
      g->play.DefenseSide = 3 - side;
      Centre(3, c.Share);
      g->play.PlayCategory = 2;
      g->play.PassResultCode = "C";
      // A hitch with these two draws moves the ball to neither side, so the ball's zone has to
      // equal the receiver's.
      g->play.PassRoute = "HITCH";
      g.R(10, 2);
      g.R(20, 20);
      ClassifyFieldZones(*g);
      EXPECT_EQ(g->play.PlayerZone[3], side == 1 ? c.Side1 : c.Side2) << c.Share << " side " << side;
      EXPECT_EQ(g->play.BallLateralZone, g->play.PlayerZone[3]) << c.Share << " side " << side;
    }
  }
}

TEST_F(FieldZonesTest, WhereTheBallEnds) {
  struct Case {
    const char* What;
    double Share;
    int Category;
    const char* Result;
    const char* Call;
    const char* Route;
    const char* Direction;
    const char* OutOfBounds;
    // The draws differ by play: two for a completion, one for a reverse or a run out of bounds,
    // none for an incompletion or a sneak. The Remaining() check catches a draw that was not
    // taken.
    std::vector<std::pair<long, long>> Draws;
    const char* Zone;
  };
  // The out route moves the ball one band outwards, "L" to "L+", and the slant one band inwards,
  // "L+" to "L".
  const std::vector<Case> cases = {
      {"an incomplete pass leaves the ball at the snap's spot", 0.10, 2, "X", "SHORT", "OUT", "", "N", {}, "M"},
      {"an out route from the left ends far left", 0.40, 2, "C", "SHORT", "OUT", "", "N", {{10, 2}, {20, 20}}, "L+"},
      {"a slant from far left ends on the left", 0.10, 2, "C", "SHORT", "SLANT", "", "N", {{10, 2}, {20, 20}}, "L"},
      {"a reverse from the left ends on the right", 0.40, 1, "", "REVERSE", "", "R", "N", {{2, 2}}, "R+"},
      {"a reverse from the middle ends on the left", 0.50, 1, "", "REVERSE", "", "R", "N", {{2, 1}}, "L"},
      {"a run out of bounds to the left", 0.50, 1, "", "SWEEP", "", "L", "Y", {{2, 2}}, "L+"},
      {"a quarterback sneak from the left stays left", 0.40, 1, "", "QBSNEAK", "", "", "N", {}, "L"},
  };
  for (const Case& c : cases) {
    // All cases share the fixture's game, so each sets every field that steers the result; one
    // left out would keep the value of the case before.
    Centre(3, c.Share);
    PlayState& play = g->play;
    play.PlayCategory = c.Category;
    play.PassResultCode = c.Result;
    play.OffensivePlayCall = c.Call;
    play.PassRoute = c.Route;
    play.PlayDirection = c.Direction;
    play.RanOutOfBounds = c.OutOfBounds;
    play.YardsGained = 0;
    for (auto [n, k] : c.Draws) g.R(n, k);
    ClassifyFieldZones(*g);
    EXPECT_EQ(play.BallLateralZone, c.Zone) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
