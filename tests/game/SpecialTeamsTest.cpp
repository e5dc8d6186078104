/*
 * Checks how special-teams roles are handed out, using small rosters built by hand. Each test adds
 * a few players to a RosterSide, sets the statistics or lineup slots that matter, runs a chooser
 * and reads the side's role fields, where 0 means nobody was chosen. Some tests also read the
 * player, ratings or usage records, because a choice can be marked there too. The slot numbers
 * matter, since equal players are told apart by roster slot.
 */
#include <gtest/gtest.h>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"

namespace tf {
namespace {

using test::RosterSide;

TEST(AutofillSpecialTeams, BatchResetChoosesNothing) {
  RosterSide r;
  // A kicker-punter is on the roster, so the zeros below come from the batch mode and not from a
  // lack of candidates.
  r.Add(4, "", "", "K-P");
  r->game.BatchResetMode = 1;
  AutofillSpecialTeams(*r);
  const Side& s = r.side();
  for (int role : {s.LongSnapper, s.Holder, s.FieldGoalKicker, s.KickoffKicker, s.Punter, s.PuntReturner1,
                   s.PuntReturner2, s.KickReturners[1], s.ExtraPointKicker, s.StCoveragePlayers[1]})
    EXPECT_EQ(role, 0);
}

TEST(AutofillSpecialTeams, OneKickerPunterTakesEveryKickingRoleAndIsMarked) {
  RosterSide r;
  r.Add(2, "QB");
  r.Add(4, "", "", "K-P");
  r.real(4).Punts = 20;
  r.real(4).FieldGoalsAttempted = 15;
  r.Add(6, "WR");
  AutofillSpecialTeams(*r);
  const Side& s = r.side();
  EXPECT_EQ(s.FieldGoalKicker, 4);
  EXPECT_EQ(s.KickoffKicker, 4);
  EXPECT_EQ(s.Punter, 4);
  EXPECT_EQ(s.ExtraPointKicker, 4);
  EXPECT_EQ(r.player(4).IsFieldGoalKicker, 1);
  EXPECT_EQ(r.player(4).IsKickoffKicker, 1);
  EXPECT_EQ(r.player(4).IsPunter, 1);
  EXPECT_EQ(r.usage(4).IsExtraPointKicker, 1);
}

TEST(AutofillSpecialTeams, FilledRolesStayAndGameChoicesAreNotMarked) {
  RosterSide r;
  r.Add(4, "", "", "K");
  r.Add(5, "", "", "K");
  // This role is filled beforehand and stays with slot 5, while the open kickoff role goes to slot
  // 4.
  r.side().FieldGoalKicker = 5;
  r.InGame("E");
  AutofillSpecialTeams(*r);
  EXPECT_EQ(r.side().FieldGoalKicker, 5);
  EXPECT_EQ(r.side().KickoffKicker, 4);
  // A pick made during a game counts for the side only, so the player's own record keeps 0.
  EXPECT_EQ(r.player(4).IsKickoffKicker, 0);
}

TEST(AutofillSpecialTeams, ReturnerTies) {
  // Two equal punt-return specialists: the higher roster slot returns punts; two equal kick
  // returners: the lower one comes first.
  RosterSide r;
  for (int p : {3, 8}) {
    r.Add(p, "WR", "", "KR-PR");
    r.real(p).PuntReturns = 20;
    r.real(p).PuntReturnYards = 200;
    r.real(p).KickReturns = 30;
    r.real(p).KickReturnYardage = 660;
  }
  AutofillSpecialTeams(*r);
  EXPECT_EQ(r.side().PuntReturner1, 8);
  EXPECT_EQ(r.side().PuntReturner2, 3);
  EXPECT_EQ(r.side().KickReturners[1], 3);
  EXPECT_EQ(r.side().KickReturners[2], 8);
  EXPECT_EQ(r.player(8).IsPuntReturner1, 1);
  EXPECT_EQ(r.ratings(3).IsPuntReturner2, 1);
  EXPECT_EQ(r.player(8).KickReturnerSlot, 2);
}

TEST(AutofillSpecialTeams, InAGameReturnersMoveUpBeforeNewOnesAreChosen) {
  RosterSide r;
  for (int p : {3, 5, 8, 9}) {
    r.Add(p, "WR", "", "PR");
    // Returns grow with the slot (30, 50, 80, 90), which makes slot 9 the best candidate.
    r.real(p).PuntReturns = 10 * p;
  }
  r.InGame("E");
  Side& s = r.side();
  // Only a later place is filled in each list. Its holder moves up to the first place, 5 for punts
  // and 9 for kicks, and the places behind are then filled anew.
  s.PuntReturner2 = 5;
  s.KickReturners[3] = 9;
  AutofillSpecialTeams(*r);
  EXPECT_EQ(s.PuntReturner1, 5);
  EXPECT_EQ(s.PuntReturner2, 9);  // the best of the others
  EXPECT_EQ(s.KickReturners[1], 9);
  EXPECT_NE(s.KickReturners[2], 0);
  EXPECT_NE(s.KickReturners[2], 9);
  EXPECT_NE(s.KickReturners[3], 0);
}

TEST(PickCoveragePlayers, KeepsBallCarriersStartersAndSpecialistsOff) {
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    // Slot 8 wins in every case, so a chooser that simply took the first slot would fail.
    int expected;
  } cases[] = {
      {"a back with 150 touches counts a thousandth of one with 10",
       [](RosterSide& r) {
         r.Add(3, "RB");
         r.real(3).Tackles = 10;
         r.real(3).RushAttempts = 140;
         r.real(3).Receptions = 10;
         r.Add(8, "RB");
         r.real(8).Tackles = 10;
         r.real(8).RushAttempts = 10;
       },
       8},
      {"a starter of lineup 1 counts a tenth",
       [](RosterSide& r) {
         r.Add(3, "", "OLB");
         // A slot in lineup 1 makes player 3 a starter, which costs him more than his 90 tackles
         // against none bring in.
         r.extra(3).DefenseSlots[1] = 5;
         r.real(3).Tackles = 90;
         r.Add(8, "", "OLB");
       },
       8},
      {"the coverage rating outweighs everything",
       [](RosterSide& r) {
         r.Add(3, "", "OLB");
         r.real(3).Tackles = 90;
         r.Add(8, "", "OLB");
         r.extra(8).DefenseSlots[1] = 5;
         r.usage(8).SpecialTeamsLevel = 1;
       },
       8},
      {"a lineman counts 50 less than a linebacker",
       [](RosterSide& r) { r.Add(3, "", "DE"), r.Add(8, "", "LB"); }, 8},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    PickCoveragePlayers(*r);
    EXPECT_EQ(r.side().StCoveragePlayers[1], c.expected) << c.what;
    EXPECT_EQ(r.usage(c.expected).CoverageUnitSlot, 1) << c.what;
  }
}

TEST(PickKicker, ExtraPointKickerByAccuracyAndVolume) {
  RosterSide r;
  r.Add(3, "", "", "K");
  // Four of four is worth 80 and 20 of 30 is worth 2067, so volume beats a perfect but short
  // record.
  r.real(3).ExtraPointsAttempted = 4;
  r.real(3).ExtraPointsMade = 4;  // 80, no volume bonus
  r.Add(8, "", "", "P");
  r.real(8).ExtraPointsAttempted = 30;
  r.real(8).ExtraPointsMade = 20;  // 65 + 2002
  PickKicker(*r);
  EXPECT_EQ(r.side().ExtraPointKicker, 8);
}

}  // namespace
}  // namespace tf
