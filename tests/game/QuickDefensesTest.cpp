/*
 * Spoils the twenty quick defenses of team 7, lets DefaultQuickDefenses fill them in, and checks
 * the outcome in two passes. The first pass holds all calls to rules about backs, coverage and
 * doubling. The second compares six calls with their exact name, coverage, line and blitzers.
 */
#include "game/coach/QuickDefenses.h"

#include <gtest/gtest.h>

#include "SideBuilder.h"

namespace tf {
namespace {

TEST(DefaultQuickDefenses, DefaultsAreCallsTheDefenceCanPlay) {
  auto w = test::MakeSideWorld(2010, "P", 7, 2);
  GamePlanRecord& plan = w->league.GamePlans[7];
  // Whatever was there before is replaced.
  for (int q = 1; q <= 20; ++q) {
    // The 1s must be gone afterwards: a default that skipped run support or a blitz row would fail
    // below.
    plan.QuickDefenseRunSupport[q] = 1;
    for (int row = 1; row <= 9; ++row) plan.QuickDefenseBlitzer(row, q) = 1;
  }
  DefaultQuickDefenses(*w);
  const FormationTables& f = w->program.Formations;
  for (int q = 1; q <= 20; ++q) {
    const int formation = plan.QuickDefenseFormation[q];
    const int backs = f.FormationDefensiveBacks[formation];
    // Coverage 3 and up counts as zone; "Deep Zone" below has 5.
    const bool zone = plan.QuickDefenseCoverage[q] >= 3;
    const bool doubled = plan.QuickDefenseDoubleOne[q] == 1 || plan.QuickDefenseDoubleTwo[q] == 1;
    // Keying the runner needs four backs or fewer, doubling a receiver at least four.
    EXPECT_FALSE(plan.QuickDefenseKeyRunner[q] == 1 && backs > 4) << q;
    EXPECT_FALSE(zone && doubled) << q;
    EXPECT_FALSE(doubled && backs <= 3) << q;
    EXPECT_FALSE(doubled && plan.QuickDefenseKeyRunner[q] == 1) << q;
    EXPECT_EQ(plan.QuickDefenseRunSupport[q], 0) << q;
    // The name starts with the formation's front.
    EXPECT_EQ(plan.QuickDefenseNames[q].Get().substr(0, 3), f.DefenseFormationNames[formation].substr(0, 3)) << q;
  }
  struct Case {
    int Q;
    const char* Name;
    int Coverage;
    int Line;
    std::vector<int> Blitzers;
  };
  for (const Case& c : {Case{1, "3-3 Double-1 Tight", 1, 0, {}}, Case{6, "3-3 Double-1 Blitz-2", 0, 0, {1, 3}},
                        Case{9, "4-3 Blitz-3", 0, 0, {1, 2, 3}}, Case{10, "2-4 Blitz-2", 0, 0, {1, 4}},
                        Case{12, "3-3 Deep Zone", 5, 0, {}}, Case{20, "4-3 Run Outside", 0, 2, {}}}) {
    EXPECT_EQ(plan.QuickDefenseNames[c.Q].Get(), c.Name);
    EXPECT_EQ(plan.QuickDefenseCoverage[c.Q], c.Coverage) << c.Q;
    EXPECT_EQ(plan.QuickDefenseLine[c.Q], c.Line) << c.Q;
    std::vector<int> rows;
    // Reading all nine rows catches a surplus blitzer as well as a missing one.
    for (int row = 1; row <= 9; ++row)
      if (plan.QuickDefenseBlitzer(row, c.Q) == 1) rows.push_back(row);
    EXPECT_EQ(rows, c.Blitzers) << c.Q;
  }
}

}  // namespace
}  // namespace tf
