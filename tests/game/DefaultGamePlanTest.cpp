/*
 * Checks the default game plans programmed for side 1 from its season, its players' statistics and
 * its league settings. Each test builds a small world, usually adds players or presets plan
 * fields, runs the offensive or defensive program, and reads the result from GamePlans[1].
 * Situation grids are read as At(distance bucket, down), with 7 buckets and 4 downs, both counted
 * from 1. The plan record also carries state between runs: a marker in it decides whether the
 * defensive weights are upgraded, so a second run on the same world can differ from the first.
 */
#include "game/coach/DefaultGamePlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "SideBuilder.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeSideWorld;

// A modern offence: a passing quarterback, two backs, five receivers and two tight ends
// (whose positions a test may change), with a defence that rushes the passer.
void AddTeam(World& w, const std::string& tightEnd = "TE") {
  // AddPlayer returns the new player's statistics line, which is filled in place. Receivers take
  // slots 4 to 8 and the two tight ends 9 and 10, well clear of the defenders at 20 and 21.
  StatLine& qb = AddPlayer(w, 1, 1, "QB", "");
  qb.PassAttempts = 550;
  qb.TimesSacked = 30;
  qb.RushAttempts = 40;
  qb.RushYards = 100;
  StatLine& rb1 = AddPlayer(w, 1, 2, "RB", "");
  rb1.RushAttempts = 280;
  rb1.Receptions = 40;
  StatLine& rb2 = AddPlayer(w, 1, 3, "RB", "");
  rb2.RushAttempts = 120;
  rb2.Receptions = 20;
  int slot = 4;
  for (int catches : {90, 70, 45, 25, 21}) AddPlayer(w, 1, slot++, "WR", "").Receptions = catches;
  AddPlayer(w, 1, slot++, tightEnd, "").Receptions = 50;
  AddPlayer(w, 1, slot++, tightEnd, "").Receptions = 15;
  AddPlayer(w, 1, 20, "", "OLB").Sacks = 8;
  AddPlayer(w, 1, 21, "", "DE").Sacks = 10;
}

// Collects each distinct formation number in the five offensive platoon grids, 28 cells each. A
// cell left at 0 would appear in the set too, so comparing the set with an exact one also proves
// that no cell was left unset.
std::set<int> OffFormationsUsed(const GamePlanRecord& plan) {
  std::set<int> used;
  for (int k = 1; k <= 5; ++k)
    for (long c = 0; c < 28; ++c) used.insert(plan.OffPlatoons[k].Cells[c]);
  return used;
}

TEST(DefaultOffense, TeamWithoutStatisticsStartsFromAQuarterRunShare) {
  auto w = MakeSideWorld(2010);
  ProgramDefaultOffense(*w);
  const GamePlanRecord& plan = w->league.GamePlans[1];
  // B = (2 x 25 + 42) / 3, times the situation factor, then the final 3%.
  EXPECT_EQ(plan.OffRunPercent.At(1, 1), 65);  // 63.17 -> 63, x 1.03
  EXPECT_EQ(plan.OffRunPercent.At(5, 1), 34);  // 33.12 -> 33, x 1.03
  EXPECT_EQ(plan.OffRunPercent.At(7, 2), 8);
  EXPECT_EQ(plan.ShotgunSetting.At(1, 1), 4);  // a run share this low lives in the shotgun
  EXPECT_EQ(plan.PistolSetting.At(1, 1), 1);
  EXPECT_EQ(plan.OffenseProgrammedMark, 99);
  EXPECT_EQ(plan.ShotgunUpgradeMarker, 99);
  EXPECT_EQ(plan.NextGameOffenseAdjust, 5);
  EXPECT_NEAR(w->coach.EraRunPercent, 45.0, 1e-9);
}

TEST(DefaultOffense, LateDownsFollowSecondDownAndRunTypesAreRedistributed) {
  auto w = MakeSideWorld(2010);
  AddTeam(*w);
  ProgramDefaultOffense(*w);
  const GamePlanRecord& plan = w->league.GamePlans[1];
  // Bucket 1 is left out because short yardage does not follow second down, as the check after the
  // loop shows. For the others a second-down share of 40 gives 14 on third down and 6 on fourth.
  // The expected value uses nearbyint, which by default rounds halves to even, so an ordinary
  // round could differ by one.
  for (int t = 2; t <= 7; ++t) {
    const double second = plan.OffRunPercent.At(t, 2);
    EXPECT_EQ(plan.OffRunPercent.At(t, 3), static_cast<int>(std::nearbyint(0.35 * second))) << t;
    EXPECT_EQ(plan.OffRunPercent.At(t, 4), static_cast<int>(std::nearbyint(0.15 * second))) << t;
  }
  EXPECT_GT(plan.OffRunPercent.At(1, 4), plan.OffRunPercent.At(1, 2));  // fourth and inches: run
  for (int t = 3; t <= 7; ++t) {
    for (int d = 3; d <= 4; ++d) {
      const int draw = plan.OffRunPrefs[RunDraw].At(t, d);
      const int inside = plan.OffRunPrefs[RunInside].At(t, d);
      const int outside = plan.OffRunPrefs[RunOutside].At(t, d);
      EXPECT_GE(draw, inside) << t << "/" << d;
      EXPECT_GE(inside, outside) << t << "/" << d;
    }
  }
}

TEST(DefaultOffense, TeamWithoutTightEndsNeverLinesUpWithOne) {
  auto w = MakeSideWorld(2010);
  // Coding both tight ends as receivers keeps their catches in the team, so the formations change
  // because of the position code and not because of weaker statistics.
  AddTeam(*w, "WR");
  ProgramDefaultOffense(*w);
  for (int f : OffFormationsUsed(w->league.GamePlans[1])) {
    EXPECT_TRUE(f == 5 || f == 6 || f == 7 || f == 8) << f;
  }
  // With tight ends the same team uses the one-tight-end sets.
  auto withTe = MakeSideWorld(2010);
  AddTeam(*withTe);
  ProgramDefaultOffense(*withTe);
  EXPECT_TRUE(OffFormationsUsed(withTe->league.GamePlans[1]).count(1));
}

TEST(DefaultOffense, EraDecidesFormationsAndSpecialPlatoons) {
  struct Case {
    int Season;
    std::set<int> Formations;  // empty: not checked
    int Base;
    bool SpecialPlatoons;
  };
  // 1977 and 1978 stand on either side of the season in which special platoons begin. Their
  // formation sets are left empty, which also skips the OffFormationBase checks; only
  // BaseOffenseFormation is compared for them.
  const std::vector<Case> cases = {
      {1940, {12}, 12, false},
      {1965, {1}, 1, false},
      {1977, {}, 1, false},
      {1978, {}, 1, true},
  };
  for (const Case& c : cases) {
    auto w = MakeSideWorld(c.Season);
    AddTeam(*w);
    ProgramDefaultOffense(*w);
    const GamePlanRecord& plan = w->league.GamePlans[1];
    if (!c.Formations.empty()) {
      EXPECT_EQ(OffFormationsUsed(plan), c.Formations) << c.Season;
      EXPECT_EQ(plan.OffFormationBase[1], c.Base) << c.Season;
      EXPECT_EQ(plan.OffFormationBase[2], c.Base) << c.Season;
    }
    EXPECT_EQ(plan.BaseOffenseFormation, c.Base) << c.Season;
    bool any = false;
    // The flag gathers over all 88 cells: one nonzero cell is enough for true, while false
    // requires the whole grid to be zero.
    for (long i = 0; i < 88; ++i) any = any || plan.OffSpecialPlatoon.Cells[i] != 0;
    EXPECT_EQ(any, c.SpecialPlatoons) << c.Season;
    // Late and trailing by 4-7: pass 30% more in the last three minutes, in four wide.
    EXPECT_EQ(plan.OffSpecialAdjust.At(5, 2), 5) << c.Season;
    if (c.SpecialPlatoons) {
      EXPECT_EQ(plan.OffSpecialPlatoon.At(5, 4), 6) << c.Season;
    }
  }
}

TEST(DefaultPlans, LeaveTheSituationValuesAlone) {
  auto w = MakeSideWorld(2010);
  AddTeam(*w);
  // The five situation fields get distinct values before both programs run, so a field that was
  // reset, overwritten or swapped with another would be noticed. EraRunPercent is set as well but
  // is not compared afterwards.
  w->coach.PlanDown = 3;
  w->coach.PlanToGo = 6;
  w->coach.FieldZone = 2;
  w->coach.TimeCategory = 5;
  w->coach.ScoreCategory = 9;
  w->coach.EraRunPercent = 0;
  ProgramDefaultOffense(*w);
  ProgramDefaultDefense(*w);
  EXPECT_EQ(w->coach.PlanDown, 3);
  EXPECT_EQ(w->coach.PlanToGo, 6);
  EXPECT_EQ(w->coach.FieldZone, 2);
  EXPECT_EQ(w->coach.TimeCategory, 5);
  EXPECT_EQ(w->coach.ScoreCategory, 9);
}

TEST(DefaultDefense, PassRushTotalSetsTheBlitzLevel) {
  struct Rusher {
    const char* Position;
    int Season;
    int Sacks;
    int Rating;
  };
  struct Case {
    std::vector<Rusher> Rushers;
    int Level;
  };
  // Totals of 3 to 10 give level 1, while 2 gives 0, 11 gives 2 and 23 gives 3. Level 4 is reached
  // by 24 but also by a total no lower band covers, such as 2.5. In the 1960 row the 9 sacks are
  // ignored: counted, they would give level 1, but rating 1 x 2.5 gives 2.5 and so level 4.
  const std::vector<Case> cases = {
      {{{"LB", 1990, 2, 0}}, 0},
      {{{"LB", 1990, 3, 0}}, 1},
      {{{"LB", 1990, 10, 0}}, 1},
      {{{"LB", 1990, 11, 0}}, 2},
      {{{"LB", 1990, 23, 0}}, 3},
      {{{"LB", 1990, 24, 0}}, 4},
      {{{"OLB", 1990, 0, 0}, {"LB", 1990, 1, 0}}, 4},  // 2.5 falls between the bands
      {{{"LB", 1960, 9, 1}}, 4},                      // before sacks were kept: rating x 2.5
      {{{"LB", 1970, 0, 1}}, 1},                      // rating x 3
      {{{"DE", 1990, 30, 0}}, 0},                     // linemen rush anyway
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    // The world stays in 1990 for all rows; the season in each row belongs to the player's own
    // statistics and decides whether his sacks or his rating count.
    auto w = MakeSideWorld(1990);
    int slot = 1;
    for (const Rusher& r : cases[n].Rushers) {
      AddPlayer(*w, 1, slot, "", r.Position, r.Season).Sacks = r.Sacks;
      // The rating is stored under the same roster slot as the player just added, so slot may
      // advance only after both writes.
      w->sides[1].PlayerExtras[slot].PassRush = r.Rating;
      ++slot;
    }
    ProgramDefaultDefense(*w);
    const GamePlanRecord& plan = w->league.GamePlans[1];
    // The first and the last situation are both checked, because outside a draft league the level
    // must not fade from one to the other.
    EXPECT_EQ(plan.Blitz1Setting.At(1, 1), cases[n].Level) << n;
    EXPECT_EQ(plan.Blitz4PlusSetting.At(7, 4), cases[n].Level) << n;
    EXPECT_EQ(plan.DbBlitzSetting.At(1, 1), 2) << n;
  }
}

TEST(DefaultDefense, DraftTeamsPassRushWeakensSituationBySituation) {
  auto w = MakeSideWorld(2010, "D");
  // A share of 25 leaves 75% of the pass rush at the first situation. The total then shrinks
  // further as the situations are worked through, so the level falls from 3 to 0 within bucket 1.
  w->league.DraftTeamShare = 25;
  AddPlayer(*w, 1, 1, "", "LB").Sacks = 30;
  ProgramDefaultDefense(*w);
  const GamePlanRecord& plan = w->league.GamePlans[1];
  EXPECT_EQ(plan.Blitz1Setting.At(1, 1), 3);  // 30 x 0.75 = 22.5
  EXPECT_EQ(plan.Blitz1Setting.At(1, 4), 0);
  EXPECT_LT(plan.Blitz1Setting.At(7, 4), plan.Blitz1Setting.At(1, 1));

  // The same player and the same share under "P" keep the full 30, which is level 4 even in the
  // last situation; the share matters only together with "D".
  auto pro = MakeSideWorld(2010, "P");
  pro->league.DraftTeamShare = 25;
  AddPlayer(*pro, 1, 1, "", "LB").Sacks = 30;
  ProgramDefaultDefense(*pro);
  EXPECT_EQ(pro->league.GamePlans[1].Blitz1Setting.At(7, 4), 4);
}

TEST(DefaultDefense, BaseFormationChoosesNickelAndStack) {
  struct Case {
    int Base;
    int Nickel;
    int Stack;
  };
  for (const Case& c : {Case{1, 5, 11}, Case{2, 4, 12}, Case{3, 6, 11}}) {
    auto w = MakeSideWorld(2010);
    w->league.GamePlans[1].BaseDefenseFormation = c.Base;
    ProgramDefaultDefense(*w);
    const GamePlanRecord& plan = w->league.GamePlans[1];
    EXPECT_EQ(plan.FormationOverrides[4], c.Nickel) << c.Base;  // three wide receivers
    EXPECT_EQ(plan.FormationOverrides[9], 0) << c.Base;         // two
    // Base 1 expects 9 here, and bases 2 and 3 expect 8.
    EXPECT_EQ(plan.FormationOverrides[6], 9 - (c.Base == 1 ? 0 : 1)) << c.Base;  // four: dime
    // Third and inches: the stack in the last two slots.
    EXPECT_EQ(plan.DefPlatoons[4].At(1, 3), c.Stack) << c.Base;
    EXPECT_EQ(plan.DefPlatoons[5].At(1, 3), c.Stack) << c.Base;
    EXPECT_EQ(plan.DefPlatoons[1].At(1, 3), c.Base) << c.Base;
    // First and ten is played from the base formation.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(plan.DefPlatoons[k].At(5, 1), c.Base) << c.Base;
  }
}

TEST(DefaultDefense, EraSetsTheBaseFormation) {
  struct Case {
    int Season;
    int Base;
  };
  for (const Case& c : {Case{1925, 15}, Case{1940, 14}, Case{1955, 3}, Case{1960, 1}, Case{1990, 1}}) {
    auto w = MakeSideWorld(c.Season);
    ProgramDefaultDefense(*w);
    const GamePlanRecord& plan = w->league.GamePlans[1];
    EXPECT_EQ(plan.BaseDefenseFormation, c.Base) << c.Season;
    // The second formation entry is compared only through 1965, so the 1990 row makes no claim
    // about it.
    if (c.Season <= 1965) {
      EXPECT_EQ(plan.DefFormationBase[2], c.Base) << c.Season;
    }
    EXPECT_EQ(plan.SwapCornersSetting.At(1, 1), c.Season < 1970 ? 0 : 1) << c.Season;
    EXPECT_EQ(plan.CornerMatch, c.Season < 1970 ? 1 : 0) << c.Season;
  }
}

// Three worlds separate the weights from their upgrade: one run on a fresh plan, two runs on the
// same plan, and one run whose marker is already 8. The second run programs the weights anew but
// finds the marker set, so it must end with the same raw values as the third world. Without the
// marker it would match the first.
TEST(DefaultDefense, UpgradeRunsOnceThroughTheMarker) {
  auto upgradedOnce = MakeSideWorld(2010);
  ProgramDefaultDefense(*upgradedOnce);
  auto twice = MakeSideWorld(2010);
  ProgramDefaultDefense(*twice);
  ProgramDefaultDefense(*twice);
  auto neverUpgraded = MakeSideWorld(2010);
  neverUpgraded->league.GamePlans[1].DefenseWeightUpgradeMarker = 8;
  ProgramDefaultDefense(*neverUpgraded);

  EXPECT_EQ(twice->league.GamePlans[1].DefenseWeightUpgradeMarker, 8);
  const SituationGrid& again = twice->league.GamePlans[1].DefCallPrefs[2];
  const SituationGrid& raw = neverUpgraded->league.GamePlans[1].DefCallPrefs[2];
  const SituationGrid& first = upgradedOnce->league.GamePlans[1].DefCallPrefs[2];
  for (long c = 0; c < 28; ++c) EXPECT_EQ(again.Cells[c], raw.Cells[c]) << c;
  EXPECT_GT(first.At(1, 1), raw.At(1, 1));
}

TEST(UpgradeDefensePlanWeights, ScalesRunByBandAndFillsShortPass) {
  struct Case {
    int Run;
    int Upgraded;
  };
  // The factor falls as the weight grows: 2.5 up to 10, 2 from 11, 1.7 from 21, 1.3 at 31, 1.2 at
  // 41 and 1.1 from 51. The results therefore drop at a band's edge: 10 becomes 25 but 11 only 22.
  // Nothing caps them at 100, as 200 becomes 220.
  const std::vector<Case> runs = {{0, 0},   {10, 25}, {11, 22}, {20, 40}, {21, 36},
                                  {30, 51}, {31, 40}, {41, 49}, {51, 56}, {200, 220}};
  auto w = MakeSideWorld(2010);
  GamePlanRecord& plan = w->league.GamePlans[1];
  for (std::size_t n = 0; n < runs.size(); ++n) plan.DefCallPrefs[2].Cells[static_cast<long>(n)] = runs[n].Run;
  // Pass weights at bucket 1 per down: below 2 takes 0.7 of bucket 2; 2 stays.
  const int pass1[5] = {0, 1, 0, 2, 1};
  const int pass2[5] = {0, 10, 7, 10, 0};
  for (int d = 1; d <= 4; ++d) {
    plan.DefCallPrefs[3].At(1, d) = pass1[d];
    plan.DefCallPrefs[3].At(2, d) = pass2[d];
  }
  UpgradeDefensePlanWeights(*w);
  for (std::size_t n = 0; n < runs.size(); ++n)
    EXPECT_EQ(plan.DefCallPrefs[2].Cells[static_cast<long>(n)], runs[n].Upgraded) << runs[n].Run;
  EXPECT_EQ(plan.DefCallPrefs[3].At(1, 1), 7);
  EXPECT_EQ(plan.DefCallPrefs[3].At(1, 2), 5);  // 4.9
  EXPECT_EQ(plan.DefCallPrefs[3].At(1, 3), 2);
  EXPECT_EQ(plan.DefCallPrefs[3].At(1, 4), 0);
}

TEST(DefaultFourthDownTable, EveryCellAverage) {
  auto w = MakeSideWorld(2010);
  GamePlanRecord& plan = w->league.GamePlans[1];
  // A cell is set to 4 beforehand to show that the default overwrites an existing choice and does
  // not merely fill empty cells.
  plan.FourthDownTable.At(3, 4) = 4;
  DefaultFourthDownTable(*w);
  for (long c = 0; c < 49; ++c) EXPECT_EQ(plan.FourthDownTable.Cells[c], 2);
}

}  // namespace
}  // namespace tf
