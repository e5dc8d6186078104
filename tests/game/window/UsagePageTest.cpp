// The information tab's "Use" page: the cell of a usage category from the penalty level and
// the uses left, the cases that override it (no real figure, a runner without real carries,
// the season exemption, no usage rules, alternate reality), the grids' rows, and that filling
// the page leaves every value the usage procedure writes as it was.

#include <gtest/gtest.h>

#include <cmath>

#include "SnapFixture.h"
#include "game/gamescreen/window/InfoTabs.h"
#include "game/gamescreen/window/UsagePage.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

TEST(UsageCells, FromThePenaltyLevelAndTheUsesLeft) {
  struct Case {
    int Level;
    long Left1, Left2, Left3;
    const char* Cell;
  };
  for (const Case& c : {Case{1, 999, 999, 999, "*"}, Case{2, 5, 5, 5, "**"}, Case{3, -1, -1, -1, "***"},
                        Case{0, 999, 999, 999, "Ok"}, Case{0, 5, 10, 20, "Ok-5"}, Case{0, 2, 10, 20, "Ok-2"},
                        Case{0, 1, 10, 20, "Ok-1"}, Case{0, 0, 10, 20, "Ok-1"}, Case{0, -2, 4, 9, "Ok-4"},
                        Case{0, -2, -1, 7, "Ok-7"}, Case{0, -1, -1, -1, "Ok"}, Case{0, -1, 999, 999, "Ok"},
                        Case{0, 3, -1, 9, "Ok-9"}}) {
    Arr<long, 1, 3> left;
    left[1] = c.Left1;
    left[2] = c.Left2;
    left[3] = c.Left3;
    EXPECT_EQ(UsageCell(c.Level, left), c.Cell) << c.Level << " " << c.Left1 << " " << c.Left2 << " " << c.Left3;
  }
}

class UsagePage : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    LeagueRulesRecord& rules = W().league.LeagueRules;
    rules.AlternateReality = 0;
    rules.SeasonUsageRules = 0;
    rules.GameUsageRules = 0;
    rules.SeasonUsageRushing = 0;
    rules.SeasonUsageReceiving = 0;
    rules.SeasonUsagePassing = 0;
    back_ = Offence(1);
    Side& s = S(1);
    s.StatLines[1][back_] = StatLine{};
    s.StatLines[2][back_] = StatLine{};
    s.StatLines[3][back_] = StatLine{};
    s.RushingPenaltyLevel[back_] = 0;
    s.ReceivingPenaltyLevel[back_] = 0;
    s.PassingPenaltyLevel[back_] = 0;
  }
  StatLine& Real() { return S(1).StatLines[1][back_]; }
  int back_ = 0;
};

TEST_F(UsagePage, WhatOverridesTheCell) {
  LeagueRulesRecord& rules = W().league.LeagueRules;
  // No usage rules: every category "Ok", even without a real figure.
  UsageCells c = PlayerUsageCells(W(), 1, back_);
  EXPECT_EQ(c.Run, "Ok");
  EXPECT_EQ(c.Rec, "Ok");
  EXPECT_EQ(c.Pass, "Ok");
  // Season rules: no real figure reads "Ok-1"; a runner who carries only in this game "***".
  rules.SeasonUsageRules = 1;
  Real().Receptions = 0;
  c = PlayerUsageCells(W(), 1, back_);
  EXPECT_EQ(c.Rec, "Ok-1");
  EXPECT_EQ(c.Pass, "Ok-1");
  S(1).StatLines[3][back_].RushAttempts = 3;
  EXPECT_EQ(PlayerUsageCells(W(), 1, back_).Run, "***");
  // The season exemption: the rushing level 2 and 120 real carries (50 a level) read "Ok".
  S(1).StatLines[3][back_].RushAttempts = 0;
  rules.SeasonUsageRushing = 2;
  Real().RushAttempts = 120;
  Real().Games = 16;
  EXPECT_EQ(PlayerUsageCells(W(), 1, back_).Run, "Ok");
  // A penalty level the procedure leaves in place shows its asterisks before anything else.
  rules.SeasonUsageRules = 0;
  S(1).ReceivingPenaltyLevel[back_] = 2;
  EXPECT_EQ(PlayerUsageCells(W(), 1, back_).Rec, "**");
  // Alternate reality: "n\a" in every cell.
  rules.AlternateReality = 1;
  c = PlayerUsageCells(W(), 1, back_);
  EXPECT_EQ(c.Run, "n\\a");
  EXPECT_EQ(c.Rec, "n\\a");
  EXPECT_EQ(c.Pass, "n\\a");
}

TEST_F(UsagePage, FillingThePageLeavesTheGameAsItWas) {
  World& w = W();
  LeagueRulesRecord& rules = w.league.LeagueRules;
  // Values the usage procedure would change: a short season it raises, a year it mends, game
  // usage far over the real line that raises the penalty levels.
  rules.RegularSeasonGames = 2;
  rules.GameUsageRules = 1;
  rules.SeasonUsageRules = 1;
  S(2).SideTeamHeader.SeasonYear = 1800;
  S(1).SideSeasonGames = 3;
  S(1).SeasonLengthFactor = 7.5;
  Real().RushAttempts = 20;
  Real().Games = 16;
  S(1).StatLines[3][back_].RushAttempts = 30;
  w.scratch.RushTriggerLevels.Fill(-77);
  w.scratch.LoopSide = 2;
  w.scratch.PlayerIndex = 9;
  // Filling shows the level the procedure finds for him...
  EXPECT_EQ(PlayerUsageCells(w, 1, back_).Run, "***");
  // ...and leaves everything it wrote as it was.
  UsagePageView v;
  LayoutUsagePage(v, 4100, 5534, 1);
  DisplayUsageGrid(w, v);
  EXPECT_EQ(rules.RegularSeasonGames, 2);
  EXPECT_EQ(S(2).SideTeamHeader.SeasonYear, 1800);
  EXPECT_EQ(S(1).SideSeasonGames, 3);
  EXPECT_DOUBLE_EQ(S(1).SeasonLengthFactor, 7.5);
  EXPECT_EQ(S(1).RushingPenaltyLevel[back_], 0);
  EXPECT_EQ(w.scratch.RushTriggerLevels[2], -77);
  EXPECT_EQ(w.scratch.LoopSide, 2);
  EXPECT_EQ(w.scratch.PlayerIndex, 9);
}

TEST_F(UsagePage, TheGridsRows) {
  World& w = W();
  UsagePageView v;
  LayoutUsagePage(v, 4100, 5534, 1);
  w.game.GameStarted = "N";
  DisplayUsageGrid(w, v);
  EXPECT_EQ(v.UsageGrid[1].Rows(), 1) << "nothing before the game has started";
  w.game.GameStarted = "Y";
  DisplayUsageGrid(w, v);
  for (int s = 1; s <= 2; ++s) {
    const GridControl& g = v.UsageGrid[s];
    ASSERT_EQ(g.Rows(), 7);
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), PageTeamName(w, s, false));
    EXPECT_EQ(g.TextMatrix(0, 1), "Run");
    EXPECT_EQ(g.TextMatrix(0, 2), "Rec");
    EXPECT_EQ(g.TextMatrix(0, 3), "Pass");
    EXPECT_DOUBLE_EQ(g.ColWidths[0], std::nearbyint(0.48 * g.Width));
    EXPECT_DOUBLE_EQ(g.ColWidths[3], std::nearbyint(0.18 * g.Width));
    EXPECT_DOUBLE_EQ(g.RowHeights[6], std::nearbyint(g.Height / 7));
  }
  // The side with the ball labels its slots by the called formation (two backs, two
  // receivers, a tight end); the quarterback in row 6.
  for (int slot = 1; slot <= 6; ++slot) {
    const int player = Offence(slot);
    EXPECT_EQ(v.UsageGrid[1].TextMatrix(slot, 0),
              Trim(S(1).PlayerLastName[player]) + " " + w.program.Formations.OffenseSlotPositions[3][slot].Str())
        << slot;
  }
  EXPECT_EQ(w.program.Formations.OffenseSlotPositions[3][6].Str(), "QB");
  EXPECT_EQ(v.UsageGrid[1].TextMatrix(1, 1), "Ok") << "no usage rules";
}

}  // namespace
}  // namespace tf
