// The lineup window's special-teams page: each role's holder with his figures, the ranked
// candidates with their scores' order, and the double-click that hands a role over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LineupWindowsWorld.h"
#include "lineupwindows/LineupWindow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::WindowSide;

constexpr int kFG = 1, kKO = 2, kXP = 3, kP = 4, kPR1 = 5, kKR1 = 7, kKR2 = 8, kLS = 10, kHLD = 11, kST1 = 12;

// 1 the kicker (holder of FG, KO, XP), 2 a better kicker, 3 a kicker who never made a kick,
// 4 the punter, 5 a returner, 6 a centre, 7 a long snapper, 8 a quarterback, 9 a cornerback.
class SpecialTeamsTab : public ::testing::Test {
 protected:
  SpecialTeamsTab() {
    s.AddNamed(1, "", "Holder");
    s.player(1).StPosition = "K";
    s.real(1).FieldGoalsAttempted = 20;
    s.real(1).FieldGoalsMade = 15;
    s.real(1).FieldGoalLong = 52;
    s.real(1).ExtraPointsAttempted = 40;
    s.real(1).ExtraPointsMade = 39;
    s.player(1).KickoffDistance = 62;
    s.player(1).KickReturnAdjustment = -2;
    s.AddNamed(2, "", "Better");
    s.player(2).StPosition = "K";
    s.real(2).FieldGoalsAttempted = 19;
    s.real(2).FieldGoalsMade = 17;  // 85.0 + 30/31
    s.real(2).ExtraPointsAttempted = 30;
    s.real(2).ExtraPointsMade = 30;
    s.player(2).KickoffDistance = 60;
    s.AddNamed(3, "", "Never");
    s.player(3).StPosition = "K";
    s.player(3).KickoffDistance = 65;
    s.AddNamed(4, "", "Punter");
    s.player(4).StPosition = "K-P";
    s.real(4).Punts = 70;
    s.real(4).PuntYardage = 3100;
    s.AddNamed(5, "WR", "Returner");
    s.player(5).StPosition = "RET";
    s.real(5).PuntReturns = 30;
    s.real(5).PuntReturnYards = 300;
    s.real(5).KickReturns = 20;
    s.real(5).KickReturnYardage = 460;
    s.extra(5).Receiving = 6;
    s.AddNamed(6, "C", "Centre");
    s.extra(6).RunBlock = 8;
    s.AddNamed(7, "TE", "Snapper");
    s.player(7).CanLongSnap = 1;
    s.AddNamed(8, "QB", "Passer", "Al", 200);
    s.AddNamed(9, "", "Corner");
    s.player(9).DefPosition = "CB";
    s.extra(9).TotalDefense = 7;
    s.usage(9).SpecialTeamsLevel = 1;
    Side& side = s.side();
    side.FieldGoalKicker = side.KickoffKicker = side.ExtraPointKicker = 1;
    s.player(1).IsFieldGoalKicker = s.player(1).IsKickoffKicker = 1;
    s.usage(1).IsExtraPointKicker = 1;
    side.Punter = 4;
    s.player(4).IsPunter = 1;
    side.KickReturners[1] = 5;
    s.player(5).KickReturnerSlot = 1;
  }

  LineupWindowForm& Open() {
    form = std::make_unique<LineupWindowForm>(*s);
    form->CurrentTab = LineupWindowForm::SpecialTeamsPage;
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }

  std::vector<int> Candidates(int row) {
    std::vector<int> out;
    for (int c = 4; c < LineupWindowForm::kColumns; ++c)
      if (int p = form->GridCellPlayer[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]; p != 0) out.push_back(p);
    return out;
  }

  WindowSide s;
  std::unique_ptr<LineupWindowForm> form;
};

struct SpecialCandidateCase {
  const char* name;
  int row;
  std::vector<int> candidates;
};

class SpecialTeamsCandidates : public SpecialTeamsTab, public ::testing::WithParamInterface<SpecialCandidateCase> {};

TEST_P(SpecialTeamsCandidates, RankedByTheRolesScore) {
  Open();
  EXPECT_EQ(Candidates(GetParam().row), GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Roles, SpecialTeamsCandidates,
    ::testing::Values(
        // The holder is never a candidate; a kicker who never made a kick scores 0.
        SpecialCandidateCase{"FieldGoalKicker", kFG, {2}},
        // Distance + return adjustment + 100; the punter's code begins with K too.
        SpecialCandidateCase{"KickoffKicker", kKO, {3, 2, 4}},
        SpecialCandidateCase{"ExtraPointKicker", kXP, {2}},
        SpecialCandidateCase{"Punter", kP, {}},
        SpecialCandidateCase{"PuntReturner", kPR1, {5}},
        // None of the kick returners is listed for another returner place.
        SpecialCandidateCase{"SecondKickReturner", kKR2, {}},
        // 1000 for the snapper, the centre's run blocking.
        SpecialCandidateCase{"LongSnapper", kLS, {7, 6}},
        // The punter's code "K-P" is not "P"; the quarterback with 200 passes scores 11.
        SpecialCandidateCase{"Holder", kHLD, {8}},
        // 100 x rating + 100 - defence for a corner; 30 - catching for a receiver.
        SpecialCandidateCase{"Coverage", kST1, {9, 5}}),
    test::CaseName());

TEST_F(SpecialTeamsTab, HoldersAndCandidatesCells) {
  LineupWindowForm& f = Open();
  ASSERT_EQ(f.Grid.size(), 15u);
  EXPECT_EQ(f.Grid[0][0], "Pos");
  EXPECT_EQ(f.Grid[0][1], "Specialist");
  EXPECT_EQ(f.Grid[kFG][0], "FG");
  EXPECT_EQ(f.Grid[kST1 + 2][0], "ST 3");
  EXPECT_EQ(f.Grid[kFG][1], "Holder");
  EXPECT_EQ(f.Grid[kFG][2], "FG 75.0  Lg 52  XP 97.5");
  EXPECT_EQ(f.Grid[kKO][2], "KO 62  Ret Adj -2");
  EXPECT_EQ(f.Grid[kP][2], "PT 70 44.3");
  EXPECT_EQ(f.Grid[kKR1][2], "KR  20  23.0");
  EXPECT_EQ(f.Grid[kFG][4], LeftAlign("Better", 12) + " FG 89.5  Lg 0  XP 100.0");
  EXPECT_EQ(f.Grid[kPR1][4], LeftAlign("Returner", 12) + " PR  30  10.0");
  EXPECT_EQ(f.Grid[kST1][4], LeftAlign("Corner", 12) + " 1");
  // The holder's cells are not double-clickable.
  EXPECT_EQ(f.GridCellPlayer[kFG][1], 0);
  // With real statistics hidden the kickoff and extra-point holders show no figures.
  s->league.LeagueRules.HideRealStats = 1;
  f.DisplaySpecial();
  EXPECT_EQ(f.Grid[kKO][2], "");
  EXPECT_EQ(f.Grid[kXP][2], "");
}

TEST_F(SpecialTeamsTab, ACoverageHoldersFigureFollowsTheOption) {
  s.side().StCoveragePlayers[1] = 8;  // a quarterback without tackles and rating 0
  LineupWindowForm& f = Open();
  EXPECT_EQ(f.Grid[kST1][1], "Passer");
  EXPECT_EQ(f.Grid[kST1][2], "");
  s->league.LeagueRules.STCoverageOption = 1;
  f.DisplaySpecial();
  EXPECT_EQ(f.Grid[kST1][2], "ST -2");
  s.player(8).OffPosition = "";
  s.player(8).StPosition = "";
  f.DisplaySpecial();
  EXPECT_EQ(f.Grid[kST1][2], "ST -1");
}

TEST_F(SpecialTeamsTab, ADoubleClickHandsTheRoleOver) {
  LineupWindowForm& f = Open();
  Side& side = s.side();
  // The better kicker takes the field goals: the holder keeps his kickoffs.
  f.Grid_DblClick(kFG, 4);
  EXPECT_EQ(side.FieldGoalKicker, 2);
  EXPECT_EQ(s.player(2).IsFieldGoalKicker, 1);
  EXPECT_EQ(s.player(1).IsFieldGoalKicker, 0);
  EXPECT_EQ(side.KickoffKicker, 1);
  EXPECT_EQ(f.Grid[kFG][1], "Better");
  // A holder's cell does nothing.
  f.Grid_DblClick(kFG, 1);
  EXPECT_EQ(side.FieldGoalKicker, 2);
  // The returner moved to the second place stays in the first too.
  side.KickReturners[1] = 0;
  f.DisplaySpecial();
  f.Grid_DblClick(kKR2, 4);
  EXPECT_EQ(side.KickReturners[2], 5);
  EXPECT_EQ(s.player(5).KickReturnerSlot, 2);
  // A coverage place: the unit's earlier member loses it.
  s.usage(6).CoverageUnitSlot = 1;
  f.DisplaySpecial();
  f.Grid_DblClick(kST1, 4);
  EXPECT_EQ(side.StCoveragePlayers[1], 9);
  EXPECT_EQ(s.usage(9).CoverageUnitSlot, 1);
  EXPECT_EQ(s.usage(6).CoverageUnitSlot, 0);
}

}  // namespace
}  // namespace tf
