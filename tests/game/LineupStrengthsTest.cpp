/*
 * Checks the ratings a player has in a lineup slot, the strengths ComputeLineupStrengths adds up
 * from them, and how AutofillAllLineups prepares and fills the lineups. The strengths are kept
 * between runs in the side's KeptStrengths, so a large part of the tests proves that a changed
 * input is noticed and that a reused figure equals one computed afresh. The functions take much of
 * their input from the shared scratch and play state and leave results there too, so the tests
 * set, save and compare those values as well as the figures of the side. FillClub supplies a
 * complete club where single placed players are not enough.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "RosterSide.h"
#include "game/rosters/Lineups.h"
#include "support/Fault.h"

namespace tf {
namespace {

using test::RosterSide;

// The same rating goes into every field, so any difference in the result comes from the slot, the
// code or the tiredness. A guard's 8 at tackle becomes 6, and a tired tackle's 7 becomes 5. The
// end on the line gets 0 for the pass although his record says 8.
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
    // Plays still to sit out are what makes him count as tired here.
    r->play.PlaysOut[1][p] = c.tired ? 2 : 0;
    World& w = *r;
    // Player, lineup and slot are passed through the shared scratch values, not as arguments, so
    // all of them must be set before the call.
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
  // Players are numbered upwards from `first`, so calls on the same roster need ranges that do not
  // overlap; otherwise a later call would overwrite the players of an earlier one.
  int p = first;
  for (auto [slot, rating] : slotRatings) {
    // Each player gets the code the formation table lists for his slot, which keeps penalties for
    // playing out of position away from the expected sums.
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
  // Lineup 1 is an even line and lineup 2 has its good blockers only in slots 7 and 8. The even
  // line sums to 50 and leans -0.9 to both sides; the uneven one gives 15.1 on the left and -13 on
  // the right.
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
  // Both men have pass block ratings, 4 and 9, yet neither adds to the pass figure.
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
  // One run computes every lineup, so each lineup placed above serves as a separate case.
  ComputeLineupStrengths(*r);
  const Side& s = r.side();
  EXPECT_NEAR(s.DefLineupLeftRun[1], -20, 1e-9);
  EXPECT_NEAR(s.DefLineupMiddleRun[1], 20, 1e-9);
  EXPECT_NEAR(s.DefLineupRightRun[1], 0, 1e-9);
  EXPECT_EQ(s.DefLineupRun[1], 70);  // totals are never clamped
  // Slot 5 holds a 10 in both lineups 5 and 11. Only the position listed for the slot differs: the
  // LB moves nothing, the OLB gives -15.
  EXPECT_EQ(s.DefLineupLeftRun[5], 0);
  EXPECT_NEAR(s.DefLineupLeftRun[11], -15, 1e-9);
  // The zone figures stop at 10 and -10: the sums of 12.8 and -12 noted here are cut, while the
  // short zones of -4.8 and 4.5 lie inside the limits and pass unchanged.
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
  // Place 2 stays empty between the two players. It must add neither to the total, 2 + 3 = 5, nor
  // a separator to the names.
  r.side().StCoveragePlayers[1] = 3;
  r.side().StCoveragePlayers[3] = 8;
  ComputeLineupStrengths(*r);
  EXPECT_EQ(r.side().StCoverageTotal, 5);
  EXPECT_EQ(r.side().StCoverageNames, "Smith--Jones");
}

// What a run of the strengths leaves: every figure of the side and the shared values.
struct StrengthsLeft {
  // The tables are appended in a fixed order, so equal positions always mean the same figure. The
  // comparison is exact, without tolerance, because reused figures must be identical to fresh
  // ones.
  std::vector<double> Figures;
  int PlayerIndex, LineupNo, LineupSlot, LineupLoopIndex, TeamNumber, CurrentFormation, OffenseFormation;
  ShortCode OffensePosition, DefensePosition;
  std::string SlotFits;
  long Run, Pass, Rush, Overall;
  bool operator==(const StrengthsLeft&) const = default;

  explicit StrengthsLeft(const World& w) {
    const Side& s = w.sides[1];
    for (const auto* t : {&s.OffLineupRun, &s.OffLineupPass, &s.OffLineupLeftRun, &s.OffLineupRightRun})
      Figures.insert(Figures.end(), t->begin(), t->end());
    for (const auto* t : {&s.DefLineupRun, &s.DefLineupPassDefense, &s.DefLineupPassRush, &s.DefLineupLeftRun,
                          &s.DefLineupMiddleRun, &s.DefLineupRightRun, &s.DefLineupShortZone, &s.DefLineupMediumZone,
                          &s.DefLineupLongZone})
      Figures.insert(Figures.end(), t->begin(), t->end());
    // The values left in the shared state count as part of the result: a run that reuses kept
    // figures must leave them just as a full computation would.
    const Scratch& x = w.scratch;
    PlayerIndex = x.PlayerIndex;
    LineupNo = x.LineupNo;
    LineupSlot = x.LineupSlot;
    LineupLoopIndex = x.LineupLoopIndex;
    TeamNumber = x.TeamNumber;
    CurrentFormation = w.play.CurrentFormationIndex;
    OffenseFormation = w.play.OffenseFormationIndex;
    OffensePosition = x.OffensePosition;
    DefensePosition = x.DefensePosition;
    SlotFits = x.SlotFits;
    Run = x.EffectiveRunRating;
    Pass = x.EffectivePassRating;
    Rush = x.EffectivePassRush;
    Overall = x.EffectiveRating;
  }
};

// A club of 40 players of every code, with every lineup filled.
void FillClub(RosterSide& r) {
  // The sixteen pairs repeat every sixteen players: 1, 17 and 33 are quarterbacks, 5, 21 and 37
  // tackles. The cases below rely on this when they name players by number.
  static const std::pair<const char*, const char*> kCodes[] = {
      {"QB", ""}, {"RB", ""}, {"WR", ""}, {"TE", ""}, {"T", ""},   {"G", ""},  {"C", ""},   {"OL", ""},
      {"", "DE"}, {"", "DT"}, {"", "OLB"}, {"", "ILB"}, {"", "CB"}, {"", "S"}, {"", "DE-LB"}, {"HB", "DL"}};
  for (int p = 1; p <= 40; ++p) {
    const auto& [off, def] = kCodes[(p - 1) % std::size(kCodes)];
    r.Add(p, off, def);
    PlayerExtraRecord& x = r.extra(p);
    // The remainders spread the ratings over 1 to 9, so that swapping or replacing players shows
    // in the sums. Player 5, for example, gets run block 6, pass block 7 and run defense 8.
    x.RunBlock = 1 + p % 9;
    x.PassBlock = 1 + (p * 3) % 9;
    x.RunDefense = 1 + (p * 5) % 9;
    x.PassDefense = 1 + (p * 7) % 9;
    x.PassRush = 1 + (p * 2) % 9;
    x.TotalDefense = 2 + p % 8;
    r.side().PlayerLastName[p] = "P" + std::to_string(p);
  }
  // This has to come last, since the lineups are chosen from the codes and ratings set above.
  AutofillAllLineups(*r);
}

// A defensive lineup of the club with five linemen.
int FiveManLine(const World& w) {
  // Gives the lowest lineup number with five linemen, or 0 when there is none; the test below
  // stops on 0, as its middle guard case would then prove nothing.
  for (int l = 1; l <= 16; ++l)
    if (w.program.Formations.FormationLinemen[l] == 5) return l;
  return 0;
}

// Each case changes one input after the figures were kept. The second run may reuse only what
// still holds, and is compared with a third run that starts with nothing kept. A new input read by
// the strengths needs a case here.
TEST(ComputeLineupStrengths, KeptFiguresFollowEveryInputTheyRead) {
  using Step = void (*)(RosterSide&);
  const Step nothing = [](RosterSide&) {};
  struct Case {
    const char* what;
    Step prepare;  // before the figures are first kept
    Step change;   // between that run and the next
  } cases[] = {
      {"a blocker's ratings", nothing,
       [](RosterSide& r) {
         PlayerExtraRecord& x = r.extra(r.side().OffenseLineups[1][8]);
         x.RunBlock = x.RunBlock + 3;
       }},
      {"a defender's pass defence, which the zones read from his record", nothing,
       [](RosterSide& r) {
         PlayerExtraRecord& x = r.extra(r.side().DefenseLineups[2][10]);
         x.PassDefense = x.PassDefense + 4;
       }},
      {"the last defender's total defence (his overall rating is left for the caller)", nothing,
       [](RosterSide& r) { r.extra(r.side().DefenseLineups[16][11]).TotalDefense = 1; }},
      {"a player sitting out", nothing,
       [](RosterSide& r) { r->play.PlaysOut[1][r.side().OffenseLineups[3][9]] = 3; }},
      {"the player card shown, playing tired", nothing,
       [](RosterSide& r) { r->windows.PlayerCardShown = r->windows.PlayerCardPlayingTired = true; }},
      {"the player card shown (the fit tests read the lineup's own layout)",
       [](RosterSide& r) {
         // The layouts are moved away from the lineups' own numbers first; otherwise both would be
         // the same layout and showing the card would change nothing.
         r.plan().OffFormationBase[1] = 9;
         r.plan().DefFormationBase[2] = 7;
       },
       [](RosterSide& r) { r->windows.PlayerCardShown = true; }},
      {"a slot position of the layout only the fit tests read",
       [](RosterSide& r) {
         // The plan's layout and the card are set before the first run, so the slot position is
         // the only thing that changes between the two.
         r.plan().OffFormationBase[1] = 9;
         r->windows.PlayerCardShown = true;
       },
       [](RosterSide& r) { r->program.Formations.OffenseSlotPositions[1][3] = ShortCode("TE"); }},
      {"a player's code", nothing,
       [](RosterSide& r) { r.player(r.side().OffenseLineups[1][10]).OffPosition = "WR"; }},
      {"a defender's code", nothing,
       [](RosterSide& r) { r.player(r.side().DefenseLineups[4][5]).DefPosition = "CB"; }},
      {"a lineup slot", nothing,
       [](RosterSide& r) { std::swap(r.side().DefenseLineups[3][1], r.side().DefenseLineups[3][9]); }},
      {"an emptied slot", nothing, [](RosterSide& r) { r.side().OffenseLineups[6][7] = 0; }},
      {"an empty slot filled again, as after an injury (the lineup's other slots kept)",
       [](RosterSide& r) {
         // The slots are empty when the figures are first kept. Filling them must renew the
         // lineup's figures even though its other slots are the same as before.
         r.side().OffenseLineups[5][9] = 0;
         r.side().DefenseLineups[7][2] = 0;
       },
       [](RosterSide& r) {
         // Player 33 is a quarterback and 34 a running back, so both stand out of position in
         // these slots.
         r.side().OffenseLineups[5][9] = 33;
         r.side().DefenseLineups[7][2] = 34;
       }},
      {"the plan's flexible layouts", nothing,
       [](RosterSide& r) {
         r.plan().OffFormationBase[2] = 11;
         r.plan().DefFormationBase[1] = 12;
       }},
      {"the out-of-position rule", nothing, [](RosterSide& r) { r->league.LeagueRules.OutOfPositionPenalty = 1; }},
      {"the single-wing set", [](RosterSide& r) { r.plan().DirectSnapOffense = 1; },
       [](RosterSide& r) { r->play.SpecialFormation = 7; }},
      {"a slot position of the formation tables", nothing,
       [](RosterSide& r) { r->program.Formations.OffenseSlotPositions[4][9] = ShortCode("T"); }},
      {"the alternate ratings", [](RosterSide& r) { r->scratch.UseAltRatings = 1; },
       [](RosterSide& r) {
         // The alternate ratings are already in use during the first run, so this tests a change
         // in their values, not the switch itself.
         for (int p = 1; p <= 40; ++p) r.side().AlternateRealityFactors[p].AltPassRush = p % 7;
       }},
      {"a middle guard's call behind a five-man line",
       [](RosterSide& r) {
         r.InGame("E");
         // The classification does nothing here, which leaves the situation exactly as the case
         // has set it.
         r->game.ClassifySituation = [](World&) {};
         r.side().SideTeamHeader.SeasonYear = 1955;
         r.plan().MiddleGuardOption = 1;
         r->game.DefensiveCall = LongCode("RUN");
       },
       [](RosterSide& r) { r->game.DefensiveCall = LongCode("PASS"); }},
      {"the scratch team another club's",
       [](RosterSide& r) {
         // The other club plays lineup 1 as "Triple TE", whose third slot is a tight end's; a
         // tackle there misfits the club's own layout and pays the tight end's penalty too.
         r->league.GamePlans[9].OffFormationBase[1] = 11;
         // Player 5 is one of the tackles of FillClub.
         r.side().OffenseLineups[1][3] = 5;
       },
       [](RosterSide& r) { r->scratch.TeamNumber = 9; }},
  };
  for (const Case& c : cases) {
    RosterSide r;
    FillClub(r);
    ASSERT_NE(FiveManLine(*r), 0);
    c.prepare(r);
    ComputeLineupStrengths(*r);
    const StrengthsLeft first(*r);
    c.change(r);
    // Saved after the change, because some cases change the scratch itself, and before the run,
    // because the run overwrites it. The third run must start from the same values as the second.
    const Scratch scratch = r->scratch;
    const int current = r->play.CurrentFormationIndex;
    const int offence = r->play.OffenseFormationIndex;
    ComputeLineupStrengths(*r);
    const StrengthsLeft kept(*r);
    for (int l = 1; l <= 16; ++l) {
      // The offensive check counts only up to lineup 13; the defensive one must hold for all 16.
      EXPECT_TRUE(KeptLineupStrengthHolds(*r, 1, true, l) || l > 13) << c.what << " " << l;
      EXPECT_TRUE(KeptLineupStrengthHolds(*r, 1, false, l)) << c.what << " " << l;
    }
    r->scratch = scratch;
    r->play.CurrentFormationIndex = current;
    r->play.OffenseFormationIndex = offence;
    // Clearing the kept figures forces the third run to compute everything anew.
    r.side().KeptStrengths = {};
    ComputeLineupStrengths(*r);
    EXPECT_TRUE(kept == StrengthsLeft(*r)) << c.what;
    // Without this a case whose change had no effect would pass and test nothing.
    EXPECT_FALSE(kept == first) << c.what << ": the change must move what the run leaves";
  }
}

TEST(ComputeLineupStrengths, TheDebugCheckSeesAKeptFigureThatNoLongerHolds) {
  RosterSide r;
  FillClub(r);
  ComputeLineupStrengths(*r);
  EXPECT_TRUE(KeptLineupStrengthHolds(*r, 1, false, 5));
  EXPECT_TRUE(KeptLineupStrengthHolds(*r, 1, true, 4));
  // One stored figure and one stored last rating are altered directly, behind the back of the
  // inputs. The check has to notice both, while the untouched lineup 6 still holds.
  r.side().KeptStrengths.Defense[5].Figures[7] += 0.5;
  r.side().KeptStrengths.Offense[4].Last.Run += 1;
  EXPECT_FALSE(KeptLineupStrengthHolds(*r, 1, false, 5));
  EXPECT_FALSE(KeptLineupStrengthHolds(*r, 1, true, 4));
  EXPECT_TRUE(KeptLineupStrengthHolds(*r, 1, false, 6));
}

TEST(AutofillAllLineups, OutsideAGameRestAndUsageDoNotHoldPlayersBack) {
  RosterSide r;
  const int qb = r.Add(3, "QB");
  // A rest of 4 plays and a rushing penalty on the other side would be left over from a game; the
  // call must clear both and still give the quarterback a slot.
  r->play.PlaysOut[1][qb] = 4;
  r->sides[2].RushingPenaltyLevel[9] = 2;
  // The caller's lineup number has to come back as 12, whereas the scratch team does not keep its
  // 0 and ends as the club.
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
  // Slot 6 is left empty although a quarterback is available, so a filled slot would show that the
  // lineup had been touched.
  Place(r, true, 1, {{7, 10}}, 10);
  r->play.PlaysOut[1][3] = 1;
  r->game.BlowoutFlag = "Y";
  // The margin is the own score less the other, 7 - 17 = -10, and that is not enough to keep the
  // blowout flag.
  r->game.Score[1] = 7;
  r->game.Score[2] = 17;
  // Only the choice of players is skipped: strengths, rest, margin and blowout flag are still
  // brought up to date.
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
  // In a game the classification is required, and its absence must raise a fault instead of
  // filling lineups for an unknown situation.
  r->game.ClassifySituation = nullptr;  // a program without the coach
  EXPECT_THROW(AutofillAllLineups(*r), FaultError);
  r->game.ClassifySituation = [](World& w) { w.game.SituationClass = 5; };
  // Starting from 1 makes sure the 5 found afterwards was set by the classification during this
  // call.
  r->game.SituationClass = 1;
  AutofillAllLineups(*r);
  EXPECT_EQ(r->game.SituationClass, 5);
  EXPECT_NE(r.side().OffenseSlotByPlayer[1][3], 0);
}

}  // namespace
}  // namespace tf
