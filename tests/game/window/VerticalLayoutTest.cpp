// The vertical field's special offensive sets (the unbalanced line, the single wing, the
// backs and receivers who take the snap, the full house, the kneel) and the defence's
// placements that follow the coverage (the free safety, the cover men over their receivers,
// the staggered wide backs, the spread, the run support), at a fixture snap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "SnapFixture.h"
#include "game/gamescreen/window/FieldScene.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// The fixture snap on the vertical field.
class VerticalSnap : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    W().program.BBsetup.FieldLayout = 1;
  }
  FieldScene Scene() { return ComputeVerticalField(W(), FieldFrame{8317, 11218, 16800, 12000, 16200}); }
  int DefenceSlotCoded(const char* code) {
    for (int k = 1; k <= 11; ++k) {
      if (W().program.Formations.DefenseSlotPositions[3][k] == code) return k;
    }
    return 0;
  }
};

struct BoxPlace {
  int Slot;
  double Offset;
  long Row;
};

struct OffenceCase {
  const char* Name;
  int Special;
  const char* Strong;
  const char* Shotgun;
  std::vector<BoxPlace> Places;
};

TEST_F(VerticalSnap, SpecialOffensiveSets) {
  for (const OffenceCase& c : std::vector<OffenceCase>{
           // The left tackle at the right end; the receiver beside the line on it, both
           // receivers a row back; the tight end on the weak side.
           {"UnbalancedStrongRight", 4, "R", "N",
            {{7, 3, 1}, {8, -1, 1}, {9, 0, 0}, {10, 1, 1}, {11, 2, 1}, {3, -11, 2}, {4, 11, 1}, {5, -2, 1}}},
           {"UnbalancedStrongLeft", 4, "L", "N",
            {{7, -2, 1}, {8, -1, 1}, {9, 0, 0}, {10, 1, 1}, {11, -3, 1}, {3, -11, 1}, {4, 11, 2}, {5, 2, 1}}},
           {"SingleWingStrongRight", 7, "R", "Y",
            {{1, 1.5, 4}, {2, 2.5, 3}, {3, 3.5, 3}, {4, 11, 3}, {7, -1, 1}, {8, 1, 1}, {10, 2, 1}, {11, 3, 1}}},
           {"SingleWingStrongLeft", 7, "L", "Y",
            {{1, -1.5, 4}, {2, -2.5, 3}, {3, -3.5, 3}, {4, -4, 2}, {5, 2, 1}, {7, -3, 1}, {8, -2, 1}, {10, -1, 1},
             {11, 1, 1}}},
           // The box: the first back behind the strong guard, the second beside him, the third
           // in the quarterback's row.
           {"NotreDameBoxStrongRight", 9, "R", "Y", {{1, 1, 3}, {2, 2.2, 3}, {3, 2.2, 5}}},
           {"NotreDameBoxStrongLeft", 9, "L", "Y", {{1, -1, 3}, {2, -2.2, 3}, {3, -2.2, 5}}},
           // The back takes the snap: he stands where the quarterback stood, the quarterback
           // one further out and one row up.
           {"RbSnap", 5, "R", "N", {{1, 0, 2}, {6, -2, 4}, {2, 1, 5}}},
           {"WrSnap", 6, "R", "N", {{3, 0, 2}, {6, -11, 1}}},
       }) {
    PlayState& p = W().play;
    p.SpecialFormation = c.Special;
    p.StrongSide = c.Strong;
    p.ShotgunFlag = c.Shotgun;
    const FieldScene scene = Scene();
    for (const BoxPlace& s : c.Places) {
      EXPECT_DOUBLE_EQ(scene.OffenseBoxLateral[s.Slot], s.Offset) << c.Name << " slot " << s.Slot;
      EXPECT_EQ(scene.OffenseBoxDepth[s.Slot], s.Row) << c.Name << " slot " << s.Slot;
    }
  }
}

TEST_F(VerticalSnap, FullHouseEndsAndAReceiverListedThere) {
  World& w = W();
  w.play.OffensiveFormation = 12;
  const FieldScene scene = Scene();
  for (int slot = 4; slot <= 5; ++slot) {
    const int player = w.sides[1].OffenseLineups[12][slot];
    const bool receiver = Trim(w.sides[1].Players[player].OffPosition.Get()) == "WR";
    const double offset = receiver ? (slot == 4 ? 11 : -11) : (slot == 4 ? -3.4 : 3.4);
    EXPECT_DOUBLE_EQ(scene.OffenseBoxLateral[slot], offset) << "slot " << slot;
    EXPECT_EQ(scene.OffenseBoxDepth[slot], receiver ? 2 : 1) << "slot " << slot;
  }
  // A receiver listed as a full-house end goes wide.
  const int end = w.sides[1].OffenseLineups[12][4];
  w.sides[1].Players[end].OffPosition = "WR";
  const FieldScene wide = Scene();
  EXPECT_DOUBLE_EQ(wide.OffenseBoxLateral[4], 11);
  EXPECT_EQ(wide.OffenseBoxDepth[4], 2);
}

TEST_F(VerticalSnap, KneelPutsASafetyDeepAndTheBacksBesideTheQuarterback) {
  W().play.OffensivePlayCall = "QBKNEEL";
  const FieldScene scene = Scene();
  const SceneItem* qb = scene.Find("olab", 6);
  const SceneItem* centre = scene.Find("olab", 9);
  const SceneItem* safety = scene.Find("olab", 3);  // the first receiver: two backs
  const SceneItem* back1 = scene.Find("olab", 1);
  const SceneItem* back2 = scene.Find("olab", 2);
  ASSERT_TRUE(qb && centre && safety && back1 && back2);
  EXPECT_EQ(safety->Left, centre->Left);
  EXPECT_EQ(safety->Top, qb->Top + 7 * qb->Height);
  EXPECT_EQ(back1->Top, qb->Top + back1->Height + 300);
  EXPECT_EQ(back2->Top, back1->Top);
  EXPECT_EQ(back1->Left, std::lround(std::nearbyint(qb->Left - 1.05 * back1->Width)));
  EXPECT_EQ(back2->Left, std::lround(std::nearbyint(qb->Left + 1.05 * back1->Width)));
  for (int slot : {1, 2, 3, 6}) EXPECT_EQ(scene.Find("ostat", slot), nullptr) << "slot " << slot;
}

TEST_F(VerticalSnap, DefenceFollowsTheCoverage) {
  const int corner = DefenceSlotCoded("CB");
  ASSERT_GT(corner, 0);
  const Side& offence = W().sides[1];
  const Side& defence = W().sides[2];
  const int receiverRight = offence.OffenseLineups[3][4];
  const int tightEnd = offence.OffenseLineups[3][5];
  const int defender9 = defence.DefenseLineups[3][9];
  const int backer6 = defence.DefenseLineups[3][6];
  struct Case {
    const char* Name;
    std::function<void(PlayState&)> Set;
    std::vector<BoxPlace> Places;
  };
  for (const Case& c : std::vector<Case>{
           {"FreeSafetyCorner", [&](PlayState& p) { p.FreeSafetyLineupSlot = corner; }, {{corner, 0, 6}}},
           {"SpreadOut", [](PlayState& p) { p.CoverSpread = "OUT"; },
            {{8, 12, 1}, {9, -12, 1}, {10, 2.4, 6}, {11, -2.4, 6}}},
           {"SpreadIn", [](PlayState& p) { p.CoverSpread = "IN"; }, {{8, 10, 1}, {10, 0.4, 6}, {11, -0.4, 6}}},
           // The free safety comes up on the strong side, four rows, never onto the line.
           {"RunSupportRight",
            [](PlayState& p) {
              p.FreeSafetyLineupSlot = 11;
              p.RunSupportOn = 1;
            },
            {{11, 1, 2}}},
           {"RunSupportLeftTight",
            [](PlayState& p) {
              p.FreeSafetyLineupSlot = 10;
              p.RunSupportOn = 1;
              p.StrongSide = "L";
              p.CoverageDepth = "TIGHT";
            },
            {{10, -1, 2}}},
           // Man coverage: the cover man over his receiver (the wide backs on one side then
           // stagger, rows 1 and 3), a backer on the tight end one row deeper.
           {"ManAlignment",
            [&](PlayState& p) {
              p.CoveredBy[receiverRight] = defender9;
              p.CoveredBy[tightEnd] = backer6;
            },
            {{8, 11, 1}, {9, 11, 3}, {6, -1, 4}}},
       }) {
    PlayState saved = W().play;
    c.Set(W().play);
    const FieldScene scene = Scene();
    for (const BoxPlace& s : c.Places) {
      EXPECT_DOUBLE_EQ(scene.DefenseBoxLateral[s.Slot], s.Offset) << c.Name << " slot " << s.Slot;
      EXPECT_EQ(scene.DefenseBoxDepth[s.Slot], s.Row) << c.Name << " slot " << s.Slot;
    }
    W().play = saved;
  }
}

// Backs and tight ends split wide, the backs' wide rows while the play is presented, the
// receivers of a four-wide set backed up, and the kicks putting the line back.
TEST_F(VerticalSnap, PlayersSplitWide) {
  struct Case {
    const char* Name;
    std::function<void(World&)> Set;
    std::vector<BoxPlace> Places;
  };
  const int tightEnd = Offence(5);
  const int back = Offence(1);
  for (const Case& c : std::vector<Case>{
           // Two backs in row 5: the split one at -3.2 one row back; the other keeps his side.
           {"FirstBack", [](World& w) { w.play.RbWideFlags[1] = 1; }, {{1, -3.2, 6}, {2, 1, 5}}},
           {"SecondBack", [](World& w) { w.play.RbWideFlags[2] = 1; }, {{1, -1, 5}, {2, -3.2, 6}}},
           {"BothBacks",
            [](World& w) {
              w.play.RbWideFlags[1] = 1;
              w.play.RbWideFlags[2] = 1;
            },
            {{1, -3.2, 6}, {2, 3.2, 6}}},
           // With a tight end split wide the backs stay nearer; he goes onto the line most of
           // a box further out, or a fifth of one off the middle of the field.
           {"BothBacksAndTheEnd",
            [&](World& w) {
              w.play.RbWideFlags[1] = 1;
              w.play.RbWideFlags[2] = 1;
              w.play.TeWideFlags[1] = 1;
              w.play.TeWidePlayers[1] = tightEnd;
            },
            {{1, -2.2, 6}, {2, 2.2, 6}, {5, 3.82, 1}}},
           {"EndOffTheMiddle",
            [&](World& w) {
              w.league.LeagueRules.HashmarkRules = 1;
              w.play.BallHashSpot = "L";
              w.play.TeWideFlags[1] = 1;
              w.play.TeWidePlayers[1] = tightEnd;
            },
            {{5, 3.22, 1}}},
           // Three receivers with both backs wide: while the play is presented the last back
           // stands a row further, then a wide row back.
           {"ThreeWideNotPresented",
            [](World& w) {
              w.program.Formations.FormationWideReceivers[3] = 3;
              w.play.RbWideFlags[1] = 1;
              w.play.RbWideFlags[2] = 1;
            },
            {{1, -2.2, 6}, {2, 2.2, 6}}},
           {"ThreeWidePresented",
            [](World& w) {
              w.program.Formations.FormationWideReceivers[3] = 3;
              w.play.RbWideFlags[1] = 1;
              w.play.RbWideFlags[2] = 1;
              w.narration.PlayShowBusy = 1;
            },
            {{1, -2.2, 6}, {2, 2.2, 7}}},
           // One back and four receivers: the marked back in row 6 while presented.
           {"FourWidePresented",
            [&](World& w) {
              FormationTables& t = w.program.Formations;
              t.FormationRunningBacks[3] = 1;
              t.FormationWideReceivers[3] = 4;
              t.FormationTightEnds[3] = 0;
              w.play.RbWideFlags[1] = 1;
              w.play.RbWidePlayers[1] = back;
              w.narration.PlayShowBusy = 1;
            },
            {{1, -2.2, 7}, {2, -11, 1}, {3, 11, 1}, {4, -11, 3}, {5, 11, 3}}},
           // Backed up, the second and third of four receivers stand in row 3.
           {"FourWideBackedUp",
            [](World& w) {
              FormationTables& t = w.program.Formations;
              t.FormationRunningBacks[3] = 1;
              t.FormationWideReceivers[3] = 4;
              t.FormationTightEnds[3] = 0;
              w.play.YardsToGoal = 95;
            },
            {{2, -11, 1}, {3, 11, 3}, {4, -11, 3}, {5, 11, 3}}},
           // A field goal out of the unbalanced line stands the line as it always stands.
           {"FieldGoalLine",
            [](World& w) {
              w.play.SpecialFormation = 4;
              w.game.GameSituation = "FIELDGOAL";
            },
            {{7, -2.01, 1}, {8, -1, 1}, {9, 0, 0}, {10, 1, 1}, {11, 2.01, 1}}},
       }) {
    const PlayState play = W().play;
    const FormationTables tables = W().program.Formations;
    const LeagueRulesRecord rules = W().league.LeagueRules;
    c.Set(W());
    const FieldScene scene = Scene();
    for (const BoxPlace& s : c.Places) {
      EXPECT_DOUBLE_EQ(scene.OffenseBoxLateral[s.Slot], s.Offset) << c.Name << " slot " << s.Slot;
      EXPECT_EQ(scene.OffenseBoxDepth[s.Slot], s.Row) << c.Name << " slot " << s.Slot;
    }
    W().play = play;
    W().program.Formations = tables;
    W().league.LeagueRules = rules;
    W().narration.PlayShowBusy = 0;
    W().game.GameSituation = "OFFENSE";
  }
}

// The line play shifts the five-man front (-2, 2, 0, -1, 1).
TEST_F(VerticalSnap, LinePlayShiftsTheFront) {
  struct Case {
    const char* Play;
    double Offsets[5];
  };
  for (const Case& c : {Case{"NORMAL", {-2, 2, 0, -1, 1}}, Case{"LEFT", {-1.5, 2.5, 0.5, -0.5, 1.5}},
                        Case{"RIGHT", {-2.5, 1.5, -0.5, -1.5, 0.5}}, Case{"OUTSIDE", {-2.5, 2.5, 0, -1.25, 1.25}},
                        Case{"INSIDE", {-1.9, 1.9, 0, -1, 1}}}) {
    W().play.LinePlay = c.Play;
    const FieldScene scene = Scene();
    for (int slot = 1; slot <= 5; ++slot) {
      EXPECT_DOUBLE_EQ(scene.DefenseBoxLateral[slot], c.Offsets[slot - 1]) << c.Play << " slot " << slot;
    }
  }
}

}  // namespace
}  // namespace tf
