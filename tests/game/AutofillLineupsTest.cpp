#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "RosterSide.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::RosterSide;

// Two quarterbacks, a line of five, two backs, two receivers and a tight end: every slot of
// the standard sets has a natural candidate.
void AddOffense(RosterSide& r) {
  r.Add(1, "QB");
  r.ratings(1).DepthQB = 10;
  r.Add(2, "QB");
  r.ratings(2).DepthQB = 9;
  const char* line[] = {"T", "G", "C", "G", "T"};
  for (int i = 0; i < 5; ++i) {
    const int p = r.Add(10 + i, line[i]);
    r.extra(p).RunBlock = 6;
    r.extra(p).PassBlock = 6;
  }
  r.ratings(10).DepthT = r.ratings(14).DepthT = 10;
  r.ratings(11).DepthG = r.ratings(13).DepthG = 10;
  r.ratings(12).DepthC = 10;
  for (int p : {20, 21}) {
    r.Add(p, "RB");
    r.real(p).RushAttempts = 100;
    r.ratings(p).DepthRB = p == 20 ? 10 : 9;
  }
  for (int p : {30, 31}) {
    r.Add(p, "WR");
    r.real(p).Receptions = 40;
    r.ratings(p).DepthWR = p == 30 ? 10 : 9;
  }
  r.Add(40, "TE");
  r.real(40).Receptions = 20;
  r.ratings(40).DepthTE = 10;
}

// A scripted source with nothing queued: any draw fails the test.
struct NoDraws {
  ScriptedRandom none;
  explicit NoDraws(World& w) { w.program.Random = &none; }
};

TEST(AutofillOffense, FillsEverySlotFromTheDepthChartsWithoutDraws) {
  RosterSide r;
  AddOffense(r);
  NoDraws guard(*r);
  AutofillOffense(*r);
  const auto& lineup = r.side().OffenseLineups[1];
  const int expected[] = {20, 21, 30, 31, 40, 1, 10, 11, 12, 13, 14};
  for (int s = 1; s <= 11; ++s) {
    EXPECT_EQ(lineup[s], expected[s - 1]) << s;
    EXPECT_EQ(r.side().OffenseSlotByPlayer[1][lineup[s]], s) << s;
  }
}

TEST(AutofillOffense, SlotChoices) {
  // The slots before the one examined are taken, so only that slot is contested.
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    int lineup, slot, expected;
  } cases[] = {
      {"equal candidates: the lower roster slot",
       [](RosterSide& r) { r.Add(8, "QB"), r.Add(3, "QB"); }, 1, 6, 3},
      {"a QB code outscores a better-charted other code at quarterback",
       [](RosterSide& r) {
         r.Add(3, "RB");
         r.ratings(3).DepthQB = 5;
         r.Add(8, "QB");
         r.ratings(8).DepthQB = 4;
       },
       1, 6, 8},
      {"the blowout lineup plays the backup",
       [](RosterSide& r) { AddOffense(r); }, 13, 6, 2},
      {"the regular lineup plays the starter",
       [](RosterSide& r) { AddOffense(r); }, 4, 6, 1},
      {"a player remembered for slot 4 never takes slot 3",
       [](RosterSide& r) {
         r.Add(3, "WR");
         r.side().OffenseSlotByPlayer[1][3] = 4;
         r.side().OffenseLineups[1][4] = 9;
         r.Add(9, "WR");
         r.side().OffenseSlotByPlayer[1][9] = 4;
       },
       1, 3, 0},
      {"the starting-quarterback chart names this game's starter",
       [](RosterSide& r) {
         AddOffense(r);
         r.InGame("L");
         r.plan().StartingQbsSet = 1;
         r.plan().StartingQbChart[1] = 2;
       },
       9, 6, 2},
      {"in a game a player kept for emergencies yields to a weaker one",
       [](RosterSide& r) {
         AddOffense(r);
         r.InGame("E");
         r.usage(1).OnlyPlayInEmergencies = 1;
       },
       1, 6, 2},
      {"in a league game a player whose available games are over is not chosen",
       [](RosterSide& r) {
         AddOffense(r);
         r.InGame("L");
         r.side().SideTeamHeader.Wins = 5;  // game 6
         r.usage(1).LastGame = 5;
       },
       1, 6, 2},
      {"outside a game availability windows do not apply",
       [](RosterSide& r) {
         AddOffense(r);
         r.side().SideTeamHeader.Wins = 5;
         r.usage(1).LastGame = 5;
       },
       1, 6, 1},
      {"an inactive player is never chosen",
       [](RosterSide& r) {
         AddOffense(r);
         r.player(1).InjuryStatus = 99;
       },
       1, 6, 2},
      {"a player of another club is never chosen",
       [](RosterSide& r) {
         AddOffense(r);
         r.player(1).PlayerTeam = 255;
       },
       1, 6, 2},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    for (int s = 1; s < c.slot; ++s)
      if (r.side().OffenseLineups[c.lineup][s] == 0) r.side().OffenseLineups[c.lineup][s] = 90 + s;
    AutofillOffense(*r);
    EXPECT_EQ(r.side().OffenseLineups[c.lineup][c.slot], c.expected) << c.what;
  }
}

// Every slot of every offensive lineup taken by a player of no club (90..100), but the slots
// of one lineup a test leaves empty.
void FillOffenseLineupsBut(RosterSide& r, int lineup, std::initializer_list<int> empty) {
  for (int l = 1; l <= 13; ++l)
    for (int s = 1; s <= 11; ++s)
      if (l != lineup || std::find(empty.begin(), empty.end(), s) == empty.end())
        r.side().OffenseLineups[l][s] = 89 + s;
}

// A quarterback of chart 10 with 300 passes, 25 carries (a tenth of them: 2.5, rounded to
// even) and pass defence 2, and a guard of chart 10 who blocks 6 and 7, in slot 5 of the
// roster.
void StartingQuarterback(RosterSide& r) {
  r.Add(5, "QB");
  r.ratings(5).DepthQB = 10;
  r.real(5).PassAttempts = 300;
  r.real(5).RushAttempts = 25;
  r.extra(5).PassDefense = 2;
}
void StartingGuard(RosterSide& r) {
  r.Add(5, "G");
  r.ratings(5).DepthG = 10;
  r.extra(5).RunBlock = 6;
  r.extra(5).PassBlock = 7;
  r.extra(5).RunDefense = 3;
  r.extra(5).PassRush = 2;
}

// The exact score of one candidate for one slot: each band of the score is a constant of its
// own, so a changed constant changes the sum. Lineup 1 is the standard set: backs in slots
// 1 and 2 (2 the blocking back), receivers in 3 and 4, the tight end in 5, the quarterback in
// 6, the line in 7..11 (7 and 8 its left side).
TEST(AutofillOffense, ScoresOfTheCandidates) {
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    int lineup, slot;
    double score;
  } const cases[] = {
      {"quarterback: chart, passes, fit, carries and catches, the QB code in slot 6",
       StartingQuarterback,
       1, 6, 440527},
      {"the blowout lineup turns the chart around",
       StartingQuarterback,
       13, 6, 339927},
      {"running back: chart, carries a game outside a league game, pass defence",
       [](RosterSide& r) {
         r.Add(5, "RB");
         r.ratings(5).DepthRB = 8;
         r.real(5).RushAttempts = 200;  // 200 x 10 / (16 + 3): 105
         r.real(5).Receptions = 30;
         r.extra(5).PassDefense = 1;
       },
       1, 1, 420343},
      {"blocking back: his own chart and his blocking",
       [](RosterSide& r) {
         r.Add(5, "RB");
         r.ratings(5).DepthRB2 = 6;
         r.extra(5).RunBlock = 4;
         r.extra(5).PassBlock = 3;
         r.real(5).RushAttempts = 40;
         r.real(5).Receptions = 5;  // + 4.5, rounded to even
       },
       1, 2, 340879},
      {"wide receiver: chart, catch rating, a fiftieth of his carries",
       [](RosterSide& r) {
         r.Add(5, "WR");
         r.ratings(5).DepthWR = 9;
         r.extra(5).Receiving = 7;
         r.real(5).Receptions = 60;
         r.real(5).RushAttempts = 15;
       },
       1, 3, 430281},
      {"tight end: chart, catching and blocking",
       [](RosterSide& r) {
         r.Add(5, "TE");
         r.ratings(5).DepthTE = 7;
         r.extra(5).Receiving = 5;
         r.extra(5).RunBlock = 6;
         r.real(5).Receptions = 30;
       },
       1, 5, 410318},
      {"guard: chart, blocking, a lineman's code, run defence and pass rush",
       StartingGuard,
       1, 8, 341473},
      {"a guard who prefers the right side on the left",
       [](RosterSide& r) {
         StartingGuard(r);
         r.usage(5).OffensePreferredSide = 2;
       },
       1, 8, 221473},
      {"started game: energy, his situations, his own slot, fresh legs",
       [](RosterSide& r) {
         StartingQuarterback(r);
         r.InGame("L", true);
         r->play.Energy[1][5] = 97;
         r->play.FatigueMeter[1][5] = 50;
         r.usage(5).OffensiveUsage[3] = 1;
         r.side().OffenseSlotByPlayer[1][5] = 6;
       },
       1, 6, 561650},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    FillOffenseLineupsBut(r, c.lineup, {c.slot});
    NoDraws guard(*r);
    AutofillOffense(*r);
    EXPECT_EQ(r.side().OffenseLineups[c.lineup][c.slot], 5) << c.what;
    EXPECT_EQ(r->scratch.PlayerScore, c.score) << c.what;
  }
}

// In a game a quarterback who also catches is scored at a receiver slot with four draws, in
// this order: the clock (300), his chart (3), his carries (50), and, when all three favour
// him, his boost (7). A candidate who scores nothing draws 1..3. The draws follow the slots
// and the roster: slot 3 scores the passer-receiver (3), the receiver (4) and the lineman
// (5); slot 6 the receiver and the lineman.
TEST(AutofillOffense, DrawsOfAGameInSlotAndRosterOrder) {
  RosterSide r;
  r.Add(3, "QB-WR");
  r.ratings(3).DepthWR = 2;
  r.extra(3).Receiving = 4;
  r.real(3).RushAttempts = 40;
  r.real(3).Receptions = 10;
  r.Add(4, "WR");
  r.ratings(4).DepthWR = 8;
  r.extra(4).Receiving = 5;
  r.real(4).Receptions = 40;
  r.Add(5, "T");
  r.real(5).Games = 0;  // scores 0 anywhere but on the line
  r.InGame("E");
  r->play.Quarter = 1;
  r->game.QuarterSecondsLeft = 800;
  FillOffenseLineupsBut(r, 1, {3, 6});
  ScriptedRandom draws;
  r->program.Random = &draws;
  draws.PushUpTo(300, 250);  // slot 3, the passer-receiver: 800 seconds left is below 250 + 600
  draws.PushUpTo(3, 2);      // his chart value 2 is at least 2
  draws.PushUpTo(50, 5);     // 40 carries exceed 5 + 30
  draws.PushUpTo(7, 6);      // chart value 8
  draws.PushUpTo(3, 1);      // slot 3, the lineman: 0 becomes 1
  draws.PushUpTo(3, 3);      // slot 6, the lineman: 0 becomes 3
  AutofillOffense(*r);
  EXPECT_EQ(draws.Remaining(), 0u);
  // Slot 3: 8 x 10000 + 40, fit, + 1000 for his code, 1.8 rounded, 40 for his carries and the
  // bands (421287), ahead of the receiver of chart 8 (420259).
  EXPECT_EQ(r.side().OffenseLineups[1][3], 3);
  // Slot 6: the receiver (500 for his code, 4 for his catches, 100 for his games, 5), ahead
  // of the lineman, scored last: 3 + 5.
  EXPECT_EQ(r.side().OffenseLineups[1][6], 4);
  EXPECT_EQ(r->scratch.PlayerScore, 8);
}

TEST(AutofillOffense, FilledSlotsStayAndTheUsageTablesClearOutsideAGame) {
  RosterSide r;
  AddOffense(r);
  r.side().OffenseLineups[1][6] = 2;
  r.side().PassingPenaltyLevel[1] = 2;
  r.side().UsageRestFlag[5] = 1;
  AutofillOffense(*r);
  EXPECT_EQ(r.side().OffenseLineups[1][6], 2);
  EXPECT_EQ(r.side().OffenseLineups[2][6], 1);
  EXPECT_EQ(r.side().PassingPenaltyLevel[1], 0);
  EXPECT_EQ(r.side().UsageRestFlag[5], 0);
}

TEST(AutofillOffense, SubstitutionFillLeavesRememberedSlotsAlone) {
  RosterSide r;
  AddOffense(r);
  r->scratch.SubstitutionFill = 1;
  AutofillOffense(*r);
  EXPECT_EQ(r.side().OffenseLineups[1][6], 1);
  EXPECT_EQ(r.side().OffenseSlotByPlayer[1][1], 0);
}

// Four linemen, three linebackers and four backs for the 4-3, with backups at each place.
void AddDefense(RosterSide& r) {
  struct Row {
    int p;
    const char* code;
    U8 PlayerRatingsRecord::*chart;
    int depth;
  } rows[] = {
      {50, "DE", &PlayerRatingsRecord::DepthDE, 10}, {51, "DE", &PlayerRatingsRecord::DepthDE, 9},
      {52, "DE", &PlayerRatingsRecord::DepthDE, 8},  {53, "DT", &PlayerRatingsRecord::DepthDT, 10},
      {54, "DT", &PlayerRatingsRecord::DepthDT, 9},  {55, "DT", &PlayerRatingsRecord::DepthDT, 8},
      {60, "OLB", &PlayerRatingsRecord::DepthOLB, 10}, {61, "OLB", &PlayerRatingsRecord::DepthOLB, 9},
      {62, "OLB", &PlayerRatingsRecord::DepthOLB, 8}, {63, "ILB", &PlayerRatingsRecord::DepthILB, 10},
      {64, "ILB", &PlayerRatingsRecord::DepthILB, 9}, {70, "CB", &PlayerRatingsRecord::DepthCB, 10},
      {71, "CB", &PlayerRatingsRecord::DepthCB, 9},  {72, "CB", &PlayerRatingsRecord::DepthCB, 8},
      {73, "S", &PlayerRatingsRecord::DepthS, 10},   {74, "S", &PlayerRatingsRecord::DepthS, 9},
      {75, "S", &PlayerRatingsRecord::DepthS, 8},
  };
  for (const Row& row : rows) {
    r.Add(row.p, "", row.code);
    r.ratings(row.p).*row.chart = row.depth;
    r.extra(row.p).TotalDefense = 5;
  }
}

TEST(AutofillDefense, StartersInTheBaseSetBackupsInTheBlowoutSet) {
  RosterSide r;
  AddDefense(r);
  AutofillDefense(*r);
  const int base[] = {50, 51, 53, 54, 60, 63, 61, 70, 71, 73, 74};
  const int blowout[] = {52, 51, 55, 54, 62, 64, 61, 72, 71, 75, 74};
  for (int s = 1; s <= 11; ++s) {
    EXPECT_EQ(r.side().DefenseLineups[1][s], base[s - 1]) << s;
    EXPECT_EQ(r.side().DefenseLineups[16][s], blowout[s - 1]) << s;
  }
}

TEST(AutofillDefense, SlotChoices) {
  // The slots before the one examined are taken, so only that slot is contested.
  struct Case {
    const char* what;
    void (*setup)(RosterSide&);
    int lineup, slot, expected;
  } cases[] = {
      {"a generic DL is kept off the end of a four-man line",
       [](RosterSide& r) { r.Add(3, "", "DL"), r.Add(9, "", "DE"); }, 1, 1, 9},
      {"a generic DL still plays tackle",
       [](RosterSide& r) { r.Add(3, "", "DL"), r.Add(9, "", "DT"); }, 1, 3, 3},
      {"a generic LB is kept off the outside of a 4-3",
       [](RosterSide& r) { r.Add(3, "", "LB"), r.Add(9, "", "OLB"); }, 1, 5, 9},
      {"a generic DB is kept off the corner",
       [](RosterSide& r) { r.Add(3, "", "DB"), r.Add(9, "", "CB"); }, 1, 8, 9},
      {"with five backs pass defence weighs three times run defence",
       [](RosterSide& r) {
         r.Add(3, "", "CB"), r.Add(9, "", "CB");
         r.extra(3).RunDefense = 6;
         r.extra(9).PassDefense = 3;
       },
       5, 7, 9},
      {"with three backs run defence weighs three times pass defence",
       [](RosterSide& r) {
         r.Add(3, "", "CB"), r.Add(9, "", "CB");
         r.extra(3).RunDefense = 3;
         r.extra(9).PassDefense = 6;
       },
       11, 9, 3},
      {"with four backs only the overall rating counts",
       [](RosterSide& r) {
         r.Add(3, "", "CB"), r.Add(9, "", "CB");
         r.extra(3).RunDefense = 9;
         r.extra(9).TotalDefense = 1;
       },
       1, 8, 9},
      {"equal candidates: the lower roster slot",
       [](RosterSide& r) { r.Add(9, "", "S"), r.Add(3, "", "S"); }, 1, 10, 3},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    for (int s = 1; s < c.slot; ++s) r.side().DefenseLineups[c.lineup][s] = 90 + s;
    AutofillDefense(*r);
    EXPECT_EQ(r.side().DefenseLineups[c.lineup][c.slot], c.expected) << c.what;
  }
}

TEST(AutofillDefense, BlowoutInAGamePrefersBackupsInEveryFormation) {
  RosterSide r;
  AddDefense(r);
  r.InGame("E");
  r->game.BlowoutFlag = "Y";
  for (int p = 50; p <= 75; ++p) r.usage(p).PlayInBlowouts = 1;
  AutofillDefense(*r);
  EXPECT_EQ(r.side().DefenseLineups[1][1], 52);
  EXPECT_EQ(r.side().DefenseLineups[1][8], 72);
}

TEST(AutofillDefense, UnusableFlexEntryIsResetToTheLineup) {
  for (int entry : {13, 14, 15}) {
    RosterSide r;
    AddDefense(r);
    r.plan().DefFormationBase[1] = entry;
    AutofillDefense(*r);
    EXPECT_EQ(r.plan().DefFormationBase[1], 1) << entry;
  }
}

TEST(AutofillDefense, ComputerDefenceOrdersItsSafetiesInAGame) {
  RosterSide r;
  AddDefense(r);
  AutofillDefense(*r);
  Side& s = r.side();
  // The weaker cover man stands first in a 4-3 (slots 10 and 11) and in the 3-1 quarter
  // (slots 7 and 8), which is never reordered.
  r.extra(73).PassDefense = 4;
  r.extra(74).PassDefense = 8;
  s.DefenseLineups[10][7] = 73;
  s.DefenseLineups[10][8] = 74;
  r.InGame("L", true);
  for (int p = 50; p <= 75; ++p) r->play.Energy[1][p] = 100;
  s.SideCoachType = "C";
  r->play.DefenseSide = 1;
  r->scratch.SubstitutionFill = 1;
  AutofillDefense(*r);
  EXPECT_EQ(s.DefenseLineups[1][10], 74);
  EXPECT_EQ(s.DefenseLineups[1][11], 73);
  EXPECT_EQ(s.DefenseSlotByPlayer[1][74], 11);  // a substitution pass keeps the remembered slots
  EXPECT_EQ(s.DefenseLineups[10][7], 73);
  EXPECT_EQ(s.DefenseLineups[10][8], 74);
}

// The fills keep what their scores ask of each player's codes from one fill to the next, with
// the codes' bytes. A code written between two fills must be read again: each case fills a slot
// only two players contest, changes one code and fills the emptied slots again.
TEST(AutofillLineups, KeptCodeFactsFollowAChangedCode) {
  struct Case {
    const char* what;
    bool defence;
    void (*setup)(RosterSide&);
    void (*change)(RosterSide&);
    int slot, before, after;
  } cases[] = {
      {"a defensive code", true, [](RosterSide& r) { r.Add(3, "", "DL"), r.Add(9, "", "DE"); },
       [](RosterSide& r) { r.player(3).DefPosition = "DE"; }, 1, 9, 3},
      {"the offensive code a defender's score reads", true,
       [](RosterSide& r) { r.Add(9, "", "S"), r.Add(3, "", "S"); },
       [](RosterSide& r) { r.player(9).OffPosition = "WR"; }, 10, 3, 9},
      {"an offensive code", false, [](RosterSide& r) { r.Add(3, "WR"), r.Add(9, "WR"); },
       [](RosterSide& r) { r.player(9).OffPosition = "QB"; }, 6, 3, 9},
  };
  for (const Case& c : cases) {
    RosterSide r;
    c.setup(r);
    auto& lineup = c.defence ? r.side().DefenseLineups[1] : r.side().OffenseLineups[1];
    for (int s = 1; s < c.slot; ++s) lineup[s] = 90 + s;
    const auto fill = [&] {
      if (c.defence) AutofillDefense(*r);
      else AutofillOffense(*r);
    };
    fill();
    EXPECT_EQ(lineup[c.slot], c.before) << c.what;
    c.change(r);
    for (int s = c.slot; s <= 11; ++s) lineup[s] = 0;
    r.side().OffenseSlotByPlayer = {};
    r.side().DefenseSlotByPlayer = {};
    fill();
    EXPECT_EQ(lineup[c.slot], c.after) << c.what;
  }
}

// The rating procedures and the substitution pass read the shared scratch values after a fill;
// the fills leave them as the last candidate scored left them. Here the best candidate (3)
// fits the one empty slot and the last one (9), with other codes, does not.
TEST(AutofillLineups, ScratchValuesAreTheLastCandidatesOfTheLastSlot) {
  struct Case {
    const char* what;
    bool offense;
    int slot;
    const char *bestOff, *bestDef, *lastOff, *lastDef;
  } const cases[] = {
      {"offence, the quarterback slot", true, 6, "QB", "", "T", "DT"},
      {"defence, the end slot", false, 1, "", "DE", "WR", "CB"},
  };
  for (const Case& c : cases) {
    RosterSide r;
    r.Add(3, c.bestOff, c.bestDef);
    r.Add(9, c.lastOff, c.lastDef);
    if (c.offense) {
      FillOffenseLineupsBut(r, 1, {c.slot});
    } else {
      for (int l = 1; l <= 16; ++l)
        for (int s = 1; s <= 11; ++s)
          if (l != 1 || s != c.slot) r.side().DefenseLineups[l][s] = 89 + s;
    }
    r->scratch.LineupNo = 7;
    r->scratch.LineupSlot = 7;
    r->scratch.SlotFits = "Y";
    r->play.CurrentFormationIndex = 7;
    NoDraws guard(*r);
    if (c.offense) AutofillOffense(*r);
    else AutofillDefense(*r);
    const int chosen = c.offense ? r.side().OffenseLineups[1][c.slot] : r.side().DefenseLineups[1][c.slot];
    EXPECT_EQ(chosen, 3) << c.what;
    EXPECT_EQ(r->scratch.LineupNo, 1) << c.what;
    EXPECT_EQ(r->scratch.LineupSlot, c.slot) << c.what;
    EXPECT_EQ(r->scratch.OffensePosition, c.lastOff) << c.what;
    EXPECT_EQ(r->scratch.DefensePosition, c.lastDef) << c.what;
    EXPECT_EQ(r->scratch.SlotFits, "N") << c.what;
    // The defensive fill also leaves the layout it scored with as the play's current one.
    EXPECT_EQ(r->play.CurrentFormationIndex, c.offense ? 7 : 1) << c.what;
  }
}

// The fills' fit test gives the rule's answer for every code: by the code's number when the
// rule names only numbered codes, by asking the rule when it names another one.
TEST(AutofillLineups, SlotFitTestAnswersAsTheRule) {
  using lineups::CodeNumber;
  using lineups::SlotFitRule;
  using lineups::SlotFitTest;
  static constexpr ShortCode names[] = {"DE", "DT", "DL"};
  static constexpr ShortCode ends[] = {"DE", "DL"};
  static constexpr ShortCode withUnnamed[] = {"DE", "LB"};
  struct Case {
    const char* what;
    SlotFitRule rule;
    ShortCode code;
    bool fits;
  } const cases[] = {
      {"a named code of the rule", {false, ends}, "DL", true},
      {"a named code outside the rule", {false, ends}, "DT", false},
      {"an unnamed code against a rule of named codes", {false, ends}, "LB", false},
      {"no code", {false, ends}, "", false},
      {"a rule naming an unnamed code is asked", {false, withUnnamed}, "LB", true},
      {"... and still refuses others", {false, withUnnamed}, "DT", false},
      {"a rule that takes every code", {true, {}}, "QB", true},
      {"an empty rule", {false, {}}, "DE", false},
  };
  for (const Case& c : cases) {
    const SlotFitTest test(c.rule, names);
    EXPECT_EQ(test.Fits(CodeNumber(names, c.code), [&] { return c.code; }), c.fits) << c.what;
    EXPECT_EQ(c.rule.Fits(c.code), c.fits) << c.what;
  }
}

}  // namespace
}  // namespace tf
