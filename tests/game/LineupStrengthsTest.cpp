#include <gtest/gtest.h>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"
#include "support/Fault.h"

namespace tf {
namespace {

using test::RosterSide;

TEST(SlotRatings, EffectiveRatingsOfAPlayerInASlot) {
  struct Case {
    const char* what;
    const char* off;
    const char* def;
    int rating;  // every rating of the player
    int lineup, slot;
    bool defence, tired;
    long run, pass;
  } cases[] = {
      {"a guard at a tackle slot", "G", "", 8, 1, 7, false, false, 6, 6},
      {"a tackle at his own slot", "T", "", 8, 1, 7, false, false, 8, 8},
      {"a tired blocker", "T", "", 7, 1, 11, false, true, 5, 5},
      {"a cornerback at a linebacker slot", "", "CB", 8, 1, 6, true, false, 6, 4},
      {"a defensive end on the line covers nobody", "", "DE", 8, 1, 1, true, false, 8, 0},
  };
  for (const Case& c : cases) {
    RosterSide r;
    const int p = r.Add(3, c.off, c.def);
    PlayerExtraRecord& x = r.extra(p);
    x.RunBlock = x.PassBlock = x.RunDefense = x.PassDefense = x.PassRush = x.TotalDefense = c.rating;
    r->play.PlaysOut[1][p] = c.tired ? 2 : 0;
    World& w = *r;
    w.scratch.PlayerIndex = p;
    w.scratch.LineupNo = c.lineup;
    w.scratch.LineupSlot = c.slot;
    w.play.CurrentFormationIndex = c.lineup;
    if (c.defence) ComputeDefenderRatings(w);
    else ComputeBlockerRatings(w);
    EXPECT_EQ(w.scratch.EffectiveRunRating, c.run) << c.what;
    EXPECT_EQ(w.scratch.EffectivePassRating, c.pass) << c.what;
    EXPECT_EQ(w.scratch.TeamNumber, test::kClub) << c.what;
  }
}

// Lineup `l` of the side gets a player in each listed slot with the given ratings.
void Place(RosterSide& r, bool offence, int l, std::initializer_list<std::pair<int, int>> slotRatings, int first) {
  int p = first;
  for (auto [slot, rating] : slotRatings) {
    const std::string pos = offence ? r->program.Formations.OffenseSlotPositions[l][slot].Str()
                                    : r->program.Formations.DefenseSlotPositions[l][slot].Str();
    r.Add(p, offence ? pos : "", offence ? "" : pos);
    PlayerExtraRecord& x = r.extra(p);
    x.RunBlock = x.PassBlock = x.RunDefense = x.PassDefense = x.TotalDefense = rating;
    (offence ? r.side().OffenseLineups[l][slot] : r.side().DefenseLineups[l][slot]) = p;
    ++p;
  }
}

TEST(ComputeLineupStrengths, LineBlockingAndItsLean) {
  RosterSide r;
  Place(r, true, 1, {{7, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}}, 1);
  Place(r, true, 2, {{7, 10}, {8, 10}, {9, 0}, {10, 0}, {11, 0}}, 11);
  Place(r, true, 3, {{1, 4}, {6, 9}}, 21);  // backs count for the run, the quarterback not
  ComputeLineupStrengths(*r);
  const Side& s = r.side();
  EXPECT_NEAR(s.OffLineupLeftRun[1], -0.9, 1e-9);
  EXPECT_NEAR(s.OffLineupRightRun[1], -0.9, 1e-9);
  EXPECT_EQ(s.OffLineupRun[1], 50);
  EXPECT_EQ(s.OffLineupPass[1], 50);
  EXPECT_NEAR(s.OffLineupLeftRun[2], 15.1, 1e-9);
  EXPECT_NEAR(s.OffLineupRightRun[2], -13, 1e-9);
  EXPECT_EQ(s.OffLineupRun[3], 4);
  EXPECT_EQ(s.OffLineupPass[3], 0);
}

TEST(ComputeLineupStrengths, RunDirectionAndZones) {
  RosterSide r;
  // 4-3 with every front player rated 10: slots 6 (ILB) and 7 (OLB) add no lean.
  Place(r, false, 1, {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}}, 1);
  Place(r, false, 5, {{5, 10}}, 11);   // "4-2 Nickel": slot 5 is an LB
  Place(r, false, 11, {{5, 10}}, 12);  // "4-4 Stack": slot 5 is an OLB
  Place(r, false, 2, {{10, 8}, {11, 8}}, 13);  // two safeties
  Place(r, false, 4, {{4, 5}, {5, 5}, {6, 5}}, 15);  // three linebackers
  ComputeLineupStrengths(*r);
  const Side& s = r.side();
  EXPECT_NEAR(s.DefLineupLeftRun[1], -20, 1e-9);
  EXPECT_NEAR(s.DefLineupMiddleRun[1], 20, 1e-9);
  EXPECT_NEAR(s.DefLineupRightRun[1], 0, 1e-9);
  EXPECT_EQ(s.DefLineupRun[1], 70);  // totals are never clamped
  EXPECT_EQ(s.DefLineupLeftRun[5], 0);
  EXPECT_NEAR(s.DefLineupLeftRun[11], -15, 1e-9);
  EXPECT_NEAR(s.DefLineupLongZone[2], 10, 1e-9);  // 12.8
  EXPECT_NEAR(s.DefLineupShortZone[2], -4.8, 1e-9);
  EXPECT_NEAR(s.DefLineupLongZone[4], -10, 1e-9);  // -12
  EXPECT_NEAR(s.DefLineupShortZone[4], 4.5, 1e-9);
}

TEST(ComputeLineupStrengths, CoverageTeam) {
  RosterSide r;
  for (int p : {3, 8}) r.Add(p, "", "OLB");
  r.side().PlayerLastName[3] = "Smith";
  r.side().PlayerLastName[8] = "Jones";
  r.usage(3).SpecialTeamsLevel = 2;
  r.usage(8).SpecialTeamsLevel = 3;
  r.side().StCoveragePlayers[1] = 3;
  r.side().StCoveragePlayers[3] = 8;
  ComputeLineupStrengths(*r);
  EXPECT_EQ(r.side().StCoverageTotal, 5);
  EXPECT_EQ(r.side().StCoverageNames, "Smith--Jones");
}

TEST(AutofillAllLineups, OutsideAGameRestAndUsageDoNotHoldPlayersBack) {
  RosterSide r;
  const int qb = r.Add(3, "QB");
  r->play.PlaysOut[1][qb] = 4;
  r->sides[2].RushingPenaltyLevel[9] = 2;
  r->scratch.LineupNo = 12;
  r->scratch.TeamNumber = 0;
  AutofillAllLineups(*r);
  EXPECT_NE(r.side().OffenseSlotByPlayer[1][qb], 0);
  EXPECT_EQ(r->play.PlaysOut[1][qb], 0);
  EXPECT_EQ(r->sides[2].RushingPenaltyLevel[9], 0);
  EXPECT_EQ(r->scratch.LineupNo, 12);
  EXPECT_EQ(r->scratch.TeamNumber, test::kClub);
}

TEST(AutofillAllLineups, StrengthsOnlyChangesNoSlot) {
  RosterSide r;
  r.Add(3, "QB");
  Place(r, true, 1, {{7, 10}}, 10);
  r->play.PlaysOut[1][3] = 1;
  r->game.BlowoutFlag = "Y";
  r->game.Score[1] = 7;
  r->game.Score[2] = 17;
  r->scratch.AutofillStrengthsOnly = "Y";
  AutofillAllLineups(*r);
  EXPECT_EQ(r.side().OffenseLineups[1][6], 0);
  EXPECT_EQ(r.side().OffLineupRun[1], 10);
  EXPECT_EQ(r->play.PlaysOut[1][3], 0);
  EXPECT_EQ(r->game.BlowoutFlag, "N");
  EXPECT_EQ(r->game.ScoreMargin, -10);
}

TEST(AutofillAllLineups, InAGameTheSituationIsClassifiedFirst) {
  RosterSide r;
  r.Add(3, "QB");
  r.InGame("E");
  r->game.ClassifySituation = nullptr;  // a program without the coach
  EXPECT_THROW(AutofillAllLineups(*r), FaultError);
  r->game.ClassifySituation = [](World& w) { w.game.SituationClass = 5; };
  r->game.SituationClass = 1;
  AutofillAllLineups(*r);
  EXPECT_EQ(r->game.SituationClass, 5);
  EXPECT_NE(r.side().OffenseSlotByPlayer[1][3], 0);
}

}  // namespace
}  // namespace tf
