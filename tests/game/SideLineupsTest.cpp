/*
 * Checks how LoadSideLineups turns the slots that players remember into lineups that name a player
 * for each slot. The tests fill the tables indexed by player, call the loader and look at the
 * tables indexed by slot. They cover who may be loaded in which kind of game, when a computer
 * coach drops an overused quarterback, who wins a shared slot, and how gaps are filled from lineup
 * 1. The last test shows the batch reset, where the tables stay as they are.
 */
#include <gtest/gtest.h>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"

namespace tf {
namespace {

using test::RosterSide;

// Player 5 remembers slot 6 of every offensive lineup and slot 3 of every defensive one, and
// is the club's punter.
int AddRemembered(RosterSide& r) {
  // He has a position on both sides of the ball, so one player can show the offensive, defensive
  // and punting results of a case together.
  const int p = r.Add(5, "QB", "DT");
  for (int l = 1; l <= 13; ++l) r.side().OffenseSlotByPlayer[l][p] = 6;
  for (int l = 1; l <= 16; ++l) r.side().DefenseSlotByPlayer[l][p] = 3;
  r.player(p).IsPunter = 1;
  return p;
}

TEST(LoadSideLineups, WhoIsLoaded) {
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    bool offense, defense, punter;
  } cases[] = {
      {"outside a game an injured player", [](RosterSide& r) { r.player(5).InjuryGames = 2; }, true, true, true},
      {"outside a game an inactive player", [](RosterSide& r) { r.player(5).InjuryStatus = 99; }, true, true, true},
      {"outside a game a player for emergencies", [](RosterSide& r) { r.usage(5).OnlyPlayInEmergencies = 1; },
       true, true, true},
      {"in a game an injured player",
       [](RosterSide& r) {
         r.InGame("L");
         r.player(5).InjuryGames = 2;
       },
       false, false, false},
      {"in a game an inactive player",
       [](RosterSide& r) {
         r.InGame("L");
         r.player(5).InjuryStatus = 99;
       },
       false, false, false},
      {"in a game a player for emergencies",
       [](RosterSide& r) {
         r.InGame("E");
         r.usage(5).OnlyPlayInEmergencies = 1;
       },
       false, false, false},
      {"in a game a resting player sent in anyway",
       [](RosterSide& r) {
         r.InGame("E");
         // Three plays of rest would keep him out; the override lets him in all the same.
         r->play.PlaysOut[1][5] = 3;
         r.side().RestOverride[5] = 1;
       },
       true, true, true},
      {"in an exhibition a player outside his games plays offence and special teams",
       [](RosterSide& r) {
         r.InGame("E");
         // His first game is now the fourth. In an exhibition that costs him his defensive place
         // alone, while in the league game below he loses his offensive place too.
         r.usage(5).FirstGame = 4;
       },
       true, false, true},
      {"in a league game a player outside his games plays special teams only",
       [](RosterSide& r) {
         r.InGame("L");
         r.usage(5).FirstGame = 4;
       },
       false, false, true},
      {"a released player", [](RosterSide& r) { r.player(5).PlayerTeam = 255; }, false, false, false},
  };
  for (const Case& c : cases) {
    RosterSide r;
    AddRemembered(r);
    c.setup(r);
    LoadSideLineups(*r);
    const Side& s = r.side();
    // Offensive lineup 13 and defensive lineup 16 get no copies from lineup 1, so he can stand
    // there only through the slot he remembers.
    EXPECT_EQ(s.OffenseLineups[13][6] == 5, c.offense) << c.what;
    EXPECT_EQ(s.DefenseLineups[16][3] == 5, c.defense) << c.what;
    EXPECT_EQ(s.Punter == 5, c.punter) << c.what;
  }
}

// The limit is 200 x 1.05 + 10 = 220 attempts: 250 is over it and 215 is not. A penalty level
// removes him even at 215. Both grounds count just for a computer coach in a league game.
TEST(LoadSideLineups, OverUsedQuarterbackOfAComputerCoach) {
  struct Case {
    const char* what;
    int replayAttempts, penalty;
    const char* coach;
    const char* kind;
    bool stays;
  } cases[] = {
      {"over 200 x 1.05 + 10", 250, 0, "C", "L", false},
      {"within the limit", 215, 0, "C", "L", true},
      {"any penalty level", 215, 1, "C", "L", false},
      {"a human coach", 250, 1, "H", "L", true},
      {"an exhibition", 250, 1, "C", "E", true},
      {"outside a game", 250, 1, "C", "", true},
  };
  for (const Case& c : cases) {
    RosterSide r;
    const int p = AddRemembered(r);
    // He is dropped from this lineup too, although he doesn't play quarterback in it, and the slot
    // he remembers is erased along with it.
    r.side().OffenseSlotByPlayer[2][p] = 4;  // not the quarterback slot there
    r.real(p).PassAttempts = 200;
    r.side().StatLines[2][p].PassAttempts = c.replayAttempts;
    r.extra(p).BaselinePassAttempts = 200;
    r.side().PassingPenaltyLevel[p] = c.penalty;
    r.side().SideCoachType = c.coach;
    if (*c.kind != '\0') r.InGame(c.kind);
    LoadSideLineups(*r);
    const Side& s = r.side();
    EXPECT_EQ(s.OffenseLineups[1][6] == p, c.stays) << c.what;
    EXPECT_EQ(s.OffenseLineups[13][6] == p, c.stays) << c.what;
    EXPECT_EQ(s.OffenseSlotByPlayer[2][p], c.stays ? 4 : 0) << c.what;
  }
}

TEST(LoadSideLineups, SharedSlotsAndCopiesFromTheFirstLineup) {
  RosterSide r;
  Side& s = r.side();
  // Players 3 and 8 claim the same offensive slot, defensive slot and punting job.
  for (int p : {3, 8}) {
    r.Add(p, "G", "CB");
    s.OffenseSlotByPlayer[4][p] = 8;
    s.DefenseSlotByPlayer[2][p] = 9;
    r.player(p).IsPunter = 1;
  }
  // Lineup 1's center, first two receivers, first three linemen and outside linebacker.
  const int center = r.Add(20, "C");
  s.OffenseSlotByPlayer[1][center] = 9;
  s.OffenseSlotByPlayer[7][center] = 7;  // has his own slot in lineup 7
  // Receivers 31 and 32 take slots 3 and 4 of lineup 1. Copies go by role, not by number: with one
  // back, the same two men move to slots 2 and 3.
  for (int k : {1, 2}) s.OffenseSlotByPlayer[1][r.Add(30 + k, "WR")] = 2 + k;
  for (int k : {1, 2, 3}) s.DefenseSlotByPlayer[1][r.Add(40 + k, "", "DE")] = k;
  // The linebacker stands in slot 5, and his copy lands behind the line of the other formation:
  // slot 4 after three linemen, slot 3 after two.
  s.DefenseSlotByPlayer[1][r.Add(50, "", "OLB")] = 5;

  LoadSideLineups(*r);

  EXPECT_EQ(s.OffenseLineups[4][8], 8);  // the higher roster slot holds a shared slot
  EXPECT_EQ(s.DefenseLineups[2][9], 8);
  EXPECT_EQ(s.Punter, 8);
  EXPECT_EQ(s.OffenseLineups[12][9], center);
  // A copy is also entered in the table by player, which keeps both tables in step.
  EXPECT_EQ(s.OffenseSlotByPlayer[12][center], 9);
  EXPECT_EQ(s.OffenseLineups[13][9], 0);  // the blowout lineup is never copied into
  EXPECT_EQ(s.OffenseLineups[7][9], 0);   // nor a lineup where he has a slot of his own
  EXPECT_EQ(s.OffenseLineups[6][2], 31);  // "4 WR": one back, so the receivers start at slot 2
  EXPECT_EQ(s.OffenseLineups[6][3], 32);
  EXPECT_EQ(s.OffenseLineups[10][3], 0);  // "Dbl TE - 2 RB" has one receiver
  EXPECT_EQ(s.DefenseLineups[3][2], 42);
  EXPECT_EQ(s.DefenseLineups[2][4], 50);  // "3-4": the first linebacker slot follows the line
  EXPECT_EQ(s.DefenseLineups[7][1], 0);   // "2-4 Nickel" has two linemen
  EXPECT_EQ(s.DefenseLineups[7][3], 50);
  EXPECT_EQ(s.DefenseLineups[16][1], 0);
}

TEST(LoadSideLineups, BatchResetKeepsTheTables) {
  RosterSide r;
  AddRemembered(r);
  // No player 77 was added, so the number can remain only if the loader neither clears nor
  // rebuilds the lineups. The remembered slot 6 isn't loaded either.
  r.side().OffenseLineups[2][3] = 77;
  r->game.BatchResetMode = 1;
  LoadSideLineups(*r);
  EXPECT_EQ(r.side().OffenseLineups[2][3], 77);
  EXPECT_EQ(r.side().OffenseLineups[1][6], 0);
}

}  // namespace
}  // namespace tf
