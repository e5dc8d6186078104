/*
 * Runs ComputePrePlayMatchups on two full lineups with uniform ratings, so that expected totals
 * can be worked out by hand. The fixture fills both sides once per test. A test then changes a few
 * inputs, calls Compute and reads the results from the play record. Cases inside one test share
 * the same world, so whatever a case sets stays in force until a later one overwrites it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// Offence: side 1, formation 1, players 1..11 (slot k holds player k), Pass Block 3 each.
// Defence: side 2, formation 1 (4-3), players 1..11, Pass Defense 5 each.
class MatchupsTest : public ::testing::Test {
 protected:
  MatchupsTest() {
    test::FillOffense(*g, 1, 1, 1);
    test::FillDefense(*g, 2, 1, 1);
    for (int p = 1; p <= 11; ++p) {
      g->sides[1].PlayerExtras[p].PassBlock = 3;
      g->sides[1].PlayerExtras[p].RunBlock = 3;
      g->sides[2].PlayerExtras[p].PassDefense = 5;
      g->sides[2].PlayerExtras[p].PassRush = 4;
      g->sides[2].PlayerExtras[p].TotalDefense = 5;
      // Full energy keeps the tiredness deduction out of the tests that don't lower it.
      g->play.Energy[2][p] = 100;
    }
    g->play.PassAirYardsExact = 10.4;
    g->play.LinePlay = "NORMAL";
  }
  // Scripts the single R(3) draw the computation makes; the check on Remaining fails if that draw
  // is left unused. Tests call this repeatedly on one world, so results must be recomputed, not
  // added to the previous ones.
  void Compute(long airDraw = 3) {
    g.R(3, airDraw);
    ComputePrePlayMatchups(*g);
    EXPECT_EQ(g.Remaining(), 0u);
  }
  RulesGame g;
};

TEST_F(MatchupsTest, PassProtectionTotal) {
  struct Case {
    const char* What;
    int Carrier;
    int Special;
    const char* CentrePosition;
    long Total;
  };
  const std::vector<Case> cases = {
      {"ten blockers of 3, the quarterback none", 0, 0, "C", 30},
      {"the ball carrier counts nothing", 1, 0, "C", 27},
      {"a centre out of position: Int(0.75 x 3 + 0.5) - 1", 0, 0, "WR", 28},
      {"a direct snap: the quarterback protects too", 0, 7, "C", 33},
  };
  for (const Case& c : cases) {
    g->play.BallCarrier = c.Carrier;
    g->play.SpecialFormation = c.Special;
    // Player 9 stands in slot 9, the centre. Out of position he brings Int(2.75) - 1 = 1 instead
    // of 3, hence 28 rather than 30.
    g->sides[1].Players[9].OffPosition = c.CentrePosition;
    Compute();
    EXPECT_EQ(g->play.PassBlockTotal, c.Total) << c.What;
  }
}

TEST_F(MatchupsTest, FreeDefensiveBacksAndTheEraFactor) {
  struct Case {
    int Season;
    double Factor;
  };
  // The seasons sit in pairs on either side of a change of decade, 1959/1960 and 1979/1980, to
  // catch a boundary that is off by one.
  for (const Case& c : std::vector<Case>{{1959, 1.5}, {1960, 1.6}, {1979, 3.5}, {1980, 4.2}}) {
    g->sides[2].SideTeamHeader.SeasonYear = c.Season;
    g->play.CoveredBy.Clear();
    Compute();
    EXPECT_DOUBLE_EQ(g->play.DefenseEraFactor, c.Factor) << c.Season;
    EXPECT_EQ(g->play.FreeDbPassDefense, 12) << c.Season;  // 4 x 5 held to 12
  }
  // Two backs covering receivers leave 10.
  g->play.CoveredBy[3] = 8;
  // The two backs left free bring 2 x 5 = 10, which is under the cap of 12, so the cap can't hide
  // the change.
  g->play.CoveredBy[4] = 9;
  Compute();
  EXPECT_EQ(g->play.FreeDbPassDefense, 10);
}

TEST_F(MatchupsTest, TirednessTakesAPointOnlyBelowThirtyAndAHalf) {
  Compute();
  // The rested total is read back rather than written out, so the test pins only the difference
  // one tired safety makes: nothing at 50, one point at 20.
  const long fresh = g->play.PassCoverageTotal;
  g->play.Energy[2][10] = 50;
  Compute();
  EXPECT_EQ(g->play.PassCoverageTotal, fresh);
  g->play.Energy[2][10] = 20;
  Compute();
  EXPECT_EQ(g->play.PassCoverageTotal, fresh - 1);
}

TEST_F(MatchupsTest, BlitzersPressureAndShares) {
  Compute();
  EXPECT_EQ(g->play.BlitzerCount, 0);
  EXPECT_DOUBLE_EQ(g->play.BlitzPressure, 0);
  EXPECT_DOUBLE_EQ(g->play.CoverShareLeft, 1);
  EXPECT_DOUBLE_EQ(g->play.SecondaryShareLeft, 1);

  g->play.Blitzing[6] = 1;  // the inside linebacker
  g->play.Blitzing[10] = 1;  // a safety
  // The total is set by hand to agree with the two marks; the split by position is left to the
  // computation.
  g->play.BlitzerCount = 2;
  Compute();
  EXPECT_EQ(g->play.BlitzerCount, 2);
  EXPECT_EQ(g->play.LinebackerBlitzers, 1);
  EXPECT_EQ(g->play.InsideLinebackerBlitzers, 1);
  EXPECT_EQ(g->play.SecondaryBlitzers, 1);
  EXPECT_EQ(g->play.SafetyBlitz, "Y");
  EXPECT_EQ(g->play.CornerBlitz, "N");
  // Each blitzer counts 0.85 + 0.05 x his pass rush of 4 = 1.05, so two make 2.1.
  EXPECT_DOUBLE_EQ(g->play.BlitzPressure, 2 * (0.85 + 0.05 * 4));
  EXPECT_DOUBLE_EQ(g->play.CoverShareLeft, 6.0 / 8);
  EXPECT_DOUBLE_EQ(g->play.SecondaryShareLeft, 4.0 / 5);
}

TEST_F(MatchupsTest, EraAveragesOfTheDefendingTeam) {
  // Filling every year makes the result independent of the season the world is built with.
  for (int y = 1900; y <= 2100; ++y) g->era.EraRushingAverage[1][y] = 4.2;
  Compute();
  EXPECT_DOUBLE_EQ(g->play.DefenseEraRushAverage, 4.2);
  EXPECT_DOUBLE_EQ(g->play.DefenseEraCompletionPct, 60);
  // Once all eleven defenders belong to another team, the average must drop to 0 instead of
  // keeping the earlier 4.2.
  for (int p = 1; p <= 11; ++p) g->sides[2].Players[p].PlayerTeam = 9;
  Compute();
  EXPECT_DOUBLE_EQ(g->play.DefenseEraRushAverage, 0);
}

TEST_F(MatchupsTest, PassSetUp) {
  struct Case {
    const char* Call;
    int Class;
    long Draw;
    int Air;
  };
  // Air yards follow the draw, not the call: from 10.4, draws of 1, 2 and 3 give 10, 9 and 8, and
  // the last three calls share 8 although their depth classes differ.
  for (const Case& c : std::vector<Case>{{"SCREEN", 2, 1, 10}, {"SHORT", 3, 2, 9}, {"MEDIUM", 5, 3, 8}, {"LONG", 7, 3, 8},
                                         {"BOMB", 8, 3, 8}}) {
    g->play.OffensivePlayCall = c.Call;
    Compute(c.Draw);
    EXPECT_EQ(g->play.PassDepthClass, c.Class) << c.Call;
    EXPECT_EQ(g->play.PassAirYards, c.Air) << c.Call;
    EXPECT_EQ(g->play.BackCount, 2) << c.Call;
    EXPECT_EQ(g->play.FirstBack, 1) << c.Call;
    EXPECT_EQ(g->play.LastBack, 2) << c.Call;
  }
}

TEST_F(MatchupsTest, CallAdjustmentsOfTheCoverage) {
  struct Case {
    const char* Call;
    const char* Type;
    const char* Depth;
    const char* TypeAfter;
  };
  for (const Case& c : std::vector<Case>{{"GOALLINE", "MAN", "TIGHT", "MAN"},
                                         {"GOALLINE", "ZONE", "SHORT", "ZONE"},
                                         {"PREVENT", "MAN", "DEEP", "ZONE"}}) {
    g->game.DefensiveCall = c.Call;
    // The coverage type is both input and output (PREVENT turns MAN into ZONE), so each case must
    // set it again before computing.
    g->play.CoverageType = c.Type;
    Compute();
    EXPECT_EQ(g->play.CoverageDepth, c.Depth) << c.Call;
    EXPECT_EQ(g->play.CoverageType, c.TypeAfter) << c.Call;
  }
}

}  // namespace
}  // namespace tf
