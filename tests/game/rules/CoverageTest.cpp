#include <gtest/gtest.h>

#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// Offence: formation 1 (backs 1, 2, receivers 3, 4, tight end 5). Defence: formation 1 (4-3),
// players 1..11: outside linebackers 5 and 7, inside 6, corners 8 (Pass Defense 6) and 9 (5),
// safeties 10 (7) and 11 (4). Every receiver is graded, so no grading draws are made.
class CoverageTest : public ::testing::Test {
 protected:
  CoverageTest() {
    test::FillOffense(*g, 1, 1, 1);
    test::FillDefense(*g, 2, 1, 1);
    const int pd[] = {0, 1, 1, 1, 1, 3, 3, 3, 6, 5, 7, 4};
    for (int p = 1; p <= 11; ++p) g->sides[2].PlayerExtras[p].PassDefense = pd[p];
    Grade(1, 7);
    Grade(2, 7);
    Grade(3, 1);
    Grade(4, 2);
    Grade(5, 5);
    g->play.CoverageType = "MAN";
  }
  void Grade(int p, int grade) { g->play.CoverageGrades[1][p] = grade; }
  int Covering(int p) const { return g->play.CoveredBy[p]; }
  RulesGame g;
};

TEST_F(CoverageTest, ReceiversMatchedByThreat) {
  AssignCoverage(*g);
  EXPECT_EQ(Covering(3), 8);   // "vs Best CB"
  EXPECT_EQ(Covering(4), 9);   // "vs CB": the next corner
  EXPECT_EQ(Covering(5), 10);  // "vs S": the best safety
  EXPECT_TRUE(Covering(1) == 5 || Covering(1) == 7);  // "vs LB"
  EXPECT_TRUE(Covering(2) == 5 || Covering(2) == 7);
  EXPECT_NE(Covering(1), Covering(2));
  const PlayState& play = g->play;
  EXPECT_EQ(play.ManCoverReceivers, 3);
  EXPECT_EQ(play.MaxDeepZoneBacks, 1);
  EXPECT_EQ(play.ZoneDbChoices, 2);
  EXPECT_EQ(play.DeepZoneBacks, 1);
  EXPECT_EQ(play.ReceiverCoverOrder[1], 3);
  EXPECT_EQ(play.ReceiverCoverOrder[2], 4);
  EXPECT_EQ(play.ReceiverCoverOrder[3], 5);
  EXPECT_DOUBLE_EQ(play.ReceiverRankValue[1], 7002);
  EXPECT_DOUBLE_EQ(play.ReceiverRankValue[2], 6002);
  EXPECT_EQ(g.Drawn(), 0);
}

TEST_F(CoverageTest, DontCoverAndTheRotation) {
  Grade(5, 8);
  g->play.RotateCoverage[2] = 1;
  AssignCoverage(*g);
  EXPECT_EQ(Covering(5), 0);
  EXPECT_EQ(Covering(3), 8);

  // A limited back would move over to an open receiver, but one receiver graded 8 anywhere
  // keeps every defender where he is.
  g->sides[2].PlayerUsage[11].LimitUseInCoverage = 1;
  Grade(1, 8);
  Grade(2, 8);
  Grade(5, 5);
  AssignCoverage(*g);
  EXPECT_EQ(Covering(1), 0);
  EXPECT_EQ(Covering(2), 0);
}

TEST_F(CoverageTest, DeepZonesAsRequested) {
  Grade(5, 7);  // a tight end graded "vs LB" frees a back for a deep zone: two in all
  AssignCoverage(*g);
  EXPECT_EQ(g->play.MaxDeepZoneBacks, 2);
  EXPECT_EQ(g->play.DeepZoneSlots[11], 1);  // the weakest safety
  g->play.DeepZoneBacksRequested = 0;
  AssignCoverage(*g);
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(g->play.DeepZoneSlots[s], 0) << s;
  EXPECT_EQ(g->play.DeepZoneBacks, 0);
}

TEST_F(CoverageTest, FreeSafety) {
  struct Case {
    const char* What;
    int Formation;
    int Rb1Grade;
    int FreeSafety;
  };
  const std::vector<Case> cases = {
      {"the plan's free safety with one safety-graded receiver", 1, 7, 11},
      {"two safety-graded receivers against four backs: none", 1, 5, 0},
      {"a formation of three backs has none", 11, 7, 0},
  };
  for (const Case& c : cases) {
    g->league.GamePlans[2].FreeSafetySlots[c.Formation] = 11;
    g->play.DefensiveFormation = c.Formation;
    if (c.Formation != 1) test::FillDefense(*g, 2, c.Formation, 1);
    g->play.FreeSafetyLineupSlot = 11;
    Grade(1, c.Rb1Grade);
    AssignCoverage(*g);
    EXPECT_EQ(g->play.FreeSafetyLineupSlot, c.FreeSafety) << c.What;
  }
}

// A called formation of 0 is formation 1, and the offence's game plan gives the special
// formation of the backfield formation 1 stands for.
TEST_F(CoverageTest, NoFormationStandsForFormationOneAndThePlansBackfield) {
  struct Case {
    const char* What;
    int Base;  // what the plan maps formation 1 to (0: itself)
    int SpecialFormation;
  };
  const std::vector<Case> cases = {
      {"two backs: the plan's two-back set", 0, 1},
      {"three backs: the plan's full house, the single wing", 12, 7},
      {"one back: none", 4, 0},
  };
  for (const Case& c : cases) {
    GamePlanRecord& plan = g->league.GamePlans[1];
    plan.DefaultTwoBackSet = 1;
    plan.FullHouseBackfield = 2;
    plan.OffFormationBase[1] = static_cast<std::uint8_t>(c.Base);
    g->play.OffensiveFormation = 0;
    g->play.SpecialFormation = 5;
    AssignCoverage(*g);
    EXPECT_EQ(g->play.OffensiveFormation, 1) << c.What;
    EXPECT_EQ(g->play.SpecialFormation, c.SpecialFormation) << c.What;
  }
}

// Grading draws: a back on 1st and 10 (kept), a wide receiver and a tight end by their
// figures, an unrated slot by his catch rating.
TEST(ClassifyReceiverThreats, GradesByPositionAndFigures) {
  RulesGame g;
  test::FillOffense(*g, 1, 1, 1);
  Side& side = g->sides[1];
  side.PlayerExtras[1].Receiving = 8;  // back: 8 >= R(4) + 6 with R(4) 2
  side.PlayerExtras[2].Receiving = 2;  // back: neither
  side.PlayerExtras[3].Receiving = 10;
  side.StatLines[1][3].Receptions = 79;
  side.StatLines[1][3].ReceivingYards = 1200;  // 15 a catch
  side.PlayerExtras[4].Receiving = 2;
  side.StatLines[1][4].Receptions = 9;
  side.StatLines[1][4].ReceivingYards = 70;
  side.PlayerExtras[5].Receiving = 9;
  g->league.GamePlans[2].CoverTeWithCbRatingMin = 8;
  g->league.GamePlans[2].CoverTeWithCbAverageMin = 0;
  g->play.Down = 1;
  g->play.YardsToGo = 10;
  for (int p = 1; p <= 5; ++p) g->play.CoverageGrades[1][p] = -1;
  g.R(4, 2);
  g.R(6, 6);
  g.U(0.5);
  g.R(4, 4);
  g.R(6, 6);
  g.U(0.5);
  ClassifyReceiverThreats(*g);
  EXPECT_EQ(g->play.CoverageGrades[1][1], 5);
  EXPECT_EQ(g->play.CoverageGrades[1][2], 7);
  EXPECT_EQ(g->play.CoverageGrades[1][3], 1);
  EXPECT_EQ(g->play.CoverageGrades[1][4], 3);
  EXPECT_EQ(g->play.CoverageGrades[1][5], 2);
  EXPECT_EQ(g.Remaining(), 0u);
}

}  // namespace
}  // namespace tf
