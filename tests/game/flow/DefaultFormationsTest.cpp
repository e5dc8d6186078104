#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

GamePlanRecord& Plan(World& w, int side) { return w.league.GamePlans[w.sides[side].SideTeamNumber]; }

TEST(SetDefaultFormations, PendingTwoPointDefenceChangesNothing) {
  auto w = MakeGameWorld();
  w->game.GameSituation = "EXTRAPOINTDEFENSE";
  w->play.OffensiveFormation = 9;
  w->play.DefensiveFormation = 11;
  w->game.DefensiveCall = "GOALLINE";
  w->play.CoverageType = "ZONE";
  SetDefaultFormations(*w);
  EXPECT_EQ(w->play.OffensiveFormation, 9);
  EXPECT_EQ(w->play.DefensiveFormation, 11);
  EXPECT_EQ(w->game.DefensiveCall, "GOALLINE");
  EXPECT_EQ(w->play.CoverageType, "ZONE");
}

TEST(SetDefaultFormations, BaseFormationsTheLeagueAllows) {
  struct Case {
    const char* What;
    int Base;
    int Allowed;  // the league's flag for the base formation
    int Expected;
  };
  const Case cases[] = {
      {"allowed base", 6, 1, 6},
      {"not allowed", 6, 0, 1},
      {"outside the table", 200, 1, 1},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    Plan(*w, 1).BaseOffenseFormation = c.Base;
    if (c.Base <= 13) w->league.LeagueRules.EligibleOffFormations[c.Base] = c.Allowed;
    SetDefaultFormations(*w);
    EXPECT_EQ(w->play.OffensiveFormation, c.Expected) << c.What;
    EXPECT_EQ(w->play.PreviousOffensiveFormation, c.Expected) << c.What;
  }
}

TEST(SetDefaultFormations, CustomSlotsAlternate) {
  struct Case {
    int LastUsed;
    int Expected;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 1}}) {
    auto w = MakeGameWorld();
    Plan(*w, 1).BaseOffenseFormation = 2;
    Plan(*w, 1).RotateFlexOffenses = 1;
    Plan(*w, 2).BaseDefenseFormation = 1;
    Plan(*w, 2).RotateFlexDefense = 1;
    w->play.LastCustomOffFormation[1] = c.LastUsed;
    w->play.LastCustomDefFormation[2] = c.LastUsed;
    SetDefaultFormations(*w);
    EXPECT_EQ(w->play.OffensiveFormation, c.Expected) << "last " << c.LastUsed;
    EXPECT_EQ(w->play.DefensiveFormation, c.Expected) << "last " << c.LastUsed;
  }
}

TEST(SetDefaultFormations, DefenceMatchingTheOffence) {
  struct Case {
    const char* What;
    int Answer;  // the defence plan's entry for the offence's (mapped) formation
    int Expected;
  };
  const Case cases[] = {{"answer 5", 5, 5}, {"no answer", 0, 3}, {"answer 16 is out of the table's range", 16, 3}};
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    Plan(*w, 1).BaseOffenseFormation = 1;
    Plan(*w, 1).OffFormationBase[1] = 8;  // the offence's custom slot 1 stands for formation 8
    Plan(*w, 2).ApplyOverrideToHuman = 1;
    Plan(*w, 2).FormationOverrides[8] = c.Answer;
    SetDefaultFormations(*w);
    EXPECT_EQ(w->play.OffenseFormationIndex, 8) << c.What;
    EXPECT_EQ(w->play.DefensiveFormation, c.Expected) << c.What;
  }
}

TEST(SetDefaultFormations, PlainDefensiveCallAndCoverage) {
  for (const char* sideType : {"MAN", "ZONE", "", "NORMAL"}) {
    auto w = MakeGameWorld();
    PlayState& p = w->play;
    p.SideCoverageType[2] = sideType;
    w->game.DefensiveCall = "PREVENT";
    p.CoverageDepth = "DEEP";
    p.QbSpyPlayer[2] = 14;
    p.QuickDefenseIndex = 3;
    p.StrongSide = "L";
    p.BlitzOption = 2;
    p.CoverageTightness = 1;
    p.PreviousCoverageType = "ZONE";
    p.PreviousCoverageDepth = "LOOSE";
    p.PreviousLinePlay = "PINCH";
    SetDefaultFormations(*w);
    const std::string expected = std::string(sideType) == "ZONE" ? "ZONE" : "MAN";
    EXPECT_EQ(p.CoverageType, expected) << sideType;
    EXPECT_EQ(p.PreviousCoverageType, "MAN") << sideType;  // whatever the side plays
    EXPECT_EQ(w->game.DefensiveCall, "BASIC");
    EXPECT_EQ(p.PreviousDefensiveCall, "BASIC");
    EXPECT_EQ(p.CoverageDepth, "NORMAL");
    EXPECT_EQ(p.PreviousCoverageDepth, "NORMAL");
    EXPECT_EQ(p.PreviousLinePlay, "NORMAL");
    EXPECT_EQ(p.QbSpyPlayer[2], 0);
    EXPECT_EQ(p.DeepZoneBacksRequested, -1);
    EXPECT_EQ(p.QuickDefenseIndex, 0);
    EXPECT_EQ(p.StrongSide, "R");
    EXPECT_EQ(p.BlitzOption, 0);
    EXPECT_EQ(p.CoverageTightness, 0);
  }
}

// The defence's formation, after the match with the offence, must be one the league allows;
// the formation left on the field is remembered as the one before the call.
TEST(SetDefaultFormations, DefensiveFormationTheLeagueAllows) {
  struct Case {
    const char* What;
    int Base;
    int Answer;   // the defence plan's answer to the offence's formation (0 none)
    int Allowed;  // the league's flag for the formation the defence ends on
    int Expected;
  };
  const Case cases[] = {
      {"allowed base", 9, 0, 1, 9},
      {"base not allowed", 9, 0, 0, 1},
      {"matched answer not allowed", 9, 12, 0, 1},
      {"matched answer allowed", 9, 12, 1, 12},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    Plan(*w, 1).BaseOffenseFormation = 6;
    Plan(*w, 2).BaseDefenseFormation = c.Base;
    if (c.Answer != 0) {
      Plan(*w, 2).ApplyOverrideToHuman = 1;
      Plan(*w, 2).FormationOverrides[6] = c.Answer;
    }
    w->league.LeagueRules.EligibleDefFormations[c.Answer != 0 ? c.Answer : c.Base] = c.Allowed;
    SetDefaultFormations(*w);
    EXPECT_EQ(w->play.DefensiveFormation, c.Expected) << c.What;
    EXPECT_EQ(w->play.PriorDefenseFormation, c.Expected) << c.What;
  }
}

// Later rules override earlier ones: the two-back set, the direct snap, the three-back choice.
TEST(SetDefaultFormations, SpecialFormation) {
  struct Case {
    const char* What;
    int Base;           // formation 3 has two backs, formation 12 three
    int TwoBackSet;
    int DirectSnap;
    int PreviousIndex;  // the formation in use on the last play
    int ThreeBack;
    int Expected;
  };
  const Case cases[] = {
      {"two-back set", 3, 1, 0, 1, 0, 1},
      {"direct snap", 3, 1, 1, 1, 0, 7},
      {"three backs on the last play: wishbone", 3, 1, 1, 12, 1, 8},
      {"three backs: single wing", 3, 0, 0, 12, 2, 7},
      {"three backs: Notre Dame box", 3, 0, 0, 12, 3, 9},
      {"three backs, no choice keeps the earlier result", 3, 1, 0, 12, 0, 1},
      {"one back", 6, 1, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    GamePlanRecord& plan = Plan(*w, 1);
    plan.BaseOffenseFormation = c.Base;
    plan.DefaultTwoBackSet = c.TwoBackSet;
    plan.DirectSnapOffense = c.DirectSnap;
    plan.FullHouseBackfield = c.ThreeBack;
    w->play.CurrentFormationIndex = c.PreviousIndex;
    SetDefaultFormations(*w);
    EXPECT_EQ(w->play.SpecialFormation, c.Expected) << c.What;
  }
}

}  // namespace
}  // namespace tf
