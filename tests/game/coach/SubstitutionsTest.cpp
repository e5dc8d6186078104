/*
 * Runs the offensive and defensive substitution passes on a world where Ready has made both sides'
 * players usable and untiring, so that a case can break one condition and see what follows. A
 * pulled player shows up as one field redraw, counted by CountingView, because the emptied slot
 * may be refilled before the pass returns. Random draws come from a constant low source instead of
 * a script, so these tests pin results and not the number or order of draws. The last test reads
 * the refilled lineup itself and also enters through coach::AfterCoverage.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefenseSteps.h"

namespace tf {
namespace {

using test::CoachGame;
using test::ConstantRandom;
using test::kLowDraws;

// Counts the redraws a substitution makes after emptying a slot.
class CountingView final : public HeadlessGameView {
 public:
  // Starts at 0 for each case because every case builds its own view; sharing one would carry
  // redraws over into the next expectation.
  int FieldRedraws = 0;
  void DisplayFieldPlayers(World&) override { ++FieldRedraws; }
};

// Both sides' players usable in every situation, nobody resting when tired; the first snap of
// the offence's formation 1 and the defence's formation 1.
void Ready(CoachGame& g, CountingView& view) {
  test::FillOffence(g);
  test::PlainOffencePlan(g);
  test::FillDefence(g);
  World& w = *g;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 18; ++p) {
      // Only roster slots 1 to 18 are prepared; a test that uses a later slot has to fill its
      // usage record itself.
      PlayerUsageRecord& u = w.sides[side].PlayerUsage[p];
      for (long k = 1; k <= 5; ++k) u.OffensiveUsage[k] = u.DefensiveUsage[k] = 1;
      u.PlayInBlowouts = u.PlayAtCrunchTime = 1;
    }
  w.play.OffensiveFormation = 1;
  w.play.DefensiveFormation = 1;
  // Any count above 0 keeps the snap from being a drive's first, which has its own rest threshold
  // and blowout refill; tests that want those set 0.
  w.game.DrivePlays = 3;
  w.game.SkipGameDisplay = "N";
  // The world keeps the view's address, so the view must stay alive while the substitution passes
  // run.
  w.services.View = &view;
}

// The rest limits are strict: a human side pulls at 79.9 and keeps at 80, and the computer does
// the same around 76 shortly before the half and around 84 at a drive's first snap. The three
// tempo rows use an energy of 10, far below those limits, so only the tempo condition can explain
// that he stays.
TEST(Substitutions, RestThresholdsAndTheEntryConditions) {
  struct Case {
    const char* what;
    const char* coach;
    int quarter;
    long clock;
    int drivePlays;
    double energy;
    bool crunch;
    const char* tempo;  // "H" hurry-up, "N" no-huddle, "Q" a quick substitution made
    bool pulled;
  } cases[] = {
      {"a human side rests below 80", "H", 2, 20, 3, 79.9, false, "", true},
      {"a human side keeps him at 80", "H", 2, 20, 3, 80, false, "", false},
      {"the computer, 20 s before the half, keeps him at 76", "C", 2, 20, 3, 76, false, "", false},
      {"the computer, 20 s before the half, rests him below 76", "C", 2, 20, 3, 75.9, false, "", true},
      {"the computer at a drive's first snap rests him below 84", "C", 1, 900, 0, 83.9, false, "", true},
      {"the computer at a drive's first snap keeps him at 84", "C", 1, 900, 0, 84, false, "", false},
      {"a drive's first snap late in the game keeps the time margin", "C", 4, 500, 0, 80, false, "", false},
      {"the computer saves a crunch-time player in the 4th", "C", 4, 700, 3, 84.9, true, "", true},
      {"a human side does not", "H", 4, 700, 3, 84.9, true, "", false},
      {"hurry-up changes nothing", "H", 1, 900, 3, 10, false, "H", false},
      {"no-huddle changes nothing", "H", 1, 900, 3, 10, false, "N", false},
      {"a quick substitution changes nothing", "H", 1, 900, 3, 10, false, "Q", false},
  };
  for (const Case& c : cases) {
    CoachGame g;
    CountingView view;
    Ready(g, view);
    World& w = *g;
    g.offence().SideCoachType = c.coach;
    g.Clock(c.quarter, c.clock);
    w.game.DrivePlays = c.drivePlays;
    w.game.GameSituation = "OFFENSE";
    const int tired = g.offence().OffenseLineups[1][4];
    PlayerUsageRecord& u = g.offence().PlayerUsage[tired];
    // He alone gets the rest setting, so a redraw in this test can only come from his energy and
    // not from a teammate's.
    u.RestWhenTired = 1;
    u.PlayAtCrunchTime = c.crunch ? 1 : 0;
    w.play.Energy[1][tired] = c.energy;
    // The conversion to std::string makes this a comparison of text; two const char pointers would
    // compare addresses.
    if (std::string(c.tempo) == "H") w.play.OffenseTempo = 1;
    if (std::string(c.tempo) == "N") w.play.NoHuddle = "Y";
    if (std::string(c.tempo) == "Q") w.screen.QuickSubMade = 1;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    MakeOffenseSubstitutions(w);
    EXPECT_EQ(view.FieldRedraws, c.pulled ? 1 : 0) << c.what;
    // The slot is checked only when he stays; who fills it after a pull is left open.
    if (!c.pulled) {
      EXPECT_EQ(g.offence().OffenseLineups[1][4], tired) << c.what;
    }
  }
}

TEST(Substitutions, SituationUseAndADuplicate) {
  struct Case {
    const char* what;
    bool noSituations;
    bool duplicate;
  } cases[] = {
      {"no rule fires", false, false},
      {"a player with no situation is pulled", true, false},
      {"a player in slots 3 and 9 leaves slot 3", false, true},
  };
  for (const Case& c : cases) {
    CoachGame g;
    CountingView view;
    Ready(g, view);
    World& w = *g;
    w.game.GameSituation = "OFFENSE";
    auto& lineup = g.offence().OffenseLineups[1];
    const int player = lineup[3];
    if (c.noSituations)
      for (long k = 1; k <= 5; ++k) g.offence().PlayerUsage[player].OffensiveUsage[k] = 0;
    // This overwrites the regular man of slot 9, so one player holds two slots; the pass must
    // vacate slot 3 and leave 9 alone.
    if (c.duplicate) lineup[9] = player;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    MakeOffenseSubstitutions(w);
    // The conditional binds looser than ||, so this reads as (noSituations or duplicate) ? 1 : 0.
    EXPECT_EQ(view.FieldRedraws, c.noSituations || c.duplicate ? 1 : 0) << c.what;
    if (c.duplicate) {
      EXPECT_EQ(lineup[9], player) << c.what;
      EXPECT_NE(lineup[3], player) << c.what;
    }
  }
}

// A fill-in whose regular starter is back to 99.5 energy gives way on defence only.
TEST(Substitutions, AFillInGivesWayToTheRestedStarter) {
  for (const bool offence : {true, false}) {
    CoachGame g;
    CountingView view;
    Ready(g, view);
    World& w = *g;
    w.game.GameSituation = offence ? "OFFENSE" : "DEFENSE";
    const int sideNo = offence ? 1 : 2;
    Side& side = w.sides[sideNo];
    auto& lineup = offence ? side.OffenseLineups[1] : side.DefenseLineups[1];
    auto& remembered = offence ? side.OffenseSlotByPlayer[1] : side.DefenseSlotByPlayer[1];
    // With the memory cleared, the bench player entered below is the only one with a remembered
    // slot.
    remembered.Fill(0);
    const int fillIn = lineup[2];
    // The starter of slot 2 sits on the bench at roster slot 19.
    side.Players[19] = side.Players[fillIn];
    // The copies give the bench player the fill-in's stat line and usage, which Ready did not set
    // up for slot 19.
    side.StatLines[1][19] = side.StatLines[1][fillIn];
    side.PlayerUsage[19] = side.PlayerUsage[fillIn];
    remembered[19] = 2;
    w.play.Energy[sideNo][19] = 99.5;
    ConstantRandom low(kLowDraws);
    g.Use(low);
    if (offence) MakeOffenseSubstitutions(w);
    else MakeDefenseSubstitutions(w);
    EXPECT_EQ(view.FieldRedraws, offence ? 0 : 1) << offence;
  }
}

// A defence whose lineup of "4-3 Basic" is empty when it is refilled, while the team number last
// set belongs to the offence, whose plan lays its flex formation 1 out as "3-4 Basic": the
// substitution pass and the blowout refill at a drive's first snap fill it by the defending
// team's own layout, a lineman in slot 4.
TEST(Substitutions, TheRefillReadsTheDefendingTeamsLayout) {
  for (const bool blowout : {false, true}) {
    CoachGame g;
    CountingView view;
    Ready(g, view);
    World& w = *g;
    w.game.GameSituation = "DEFENSE";
    g.offencePlan().DefFormationBase[1] = 2;
    g.defencePlan().DefFormationBase[1] = 0;
    // A refill that trusted this leftover number would read the offence's plan and its 3-4 layout,
    // putting a linebacker in slot 4.
    w.scratch.TeamNumber = g.offence().SideTeamNumber;
    for (int p = 1; p <= 18; ++p) {
      g.defence().PlayerUsage[p].FirstGame = 1;
      g.defence().PlayerUsage[p].LastGame = 99;
    }
    ConstantRandom low(kLowDraws);
    g.Use(low);
    if (blowout) {
      w.game.BlowoutFlag = "Y";
      w.game.DrivePlays = 0;
      coach::AfterCoverage(w);
    } else {
      // The substitution pass needs the lineup emptied by hand, 0 being an empty slot; the blowout
      // branch instead needs the flag and a drive count of 0.
      g.defence().DefenseLineups[1].Fill(0);
      MakeDefenseSubstitutions(w);
    }
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = g.defence().DefenseLineups[1][slot];
      // An ASSERT stops the test here, since an empty slot's 0 must not go on to index Players
      // below.
      ASSERT_GE(player, 1) << blowout << " slot " << slot;
      const std::string position = g.defence().Players[player].DefPosition.Get();
      const bool lineman = position == "DE" || position == "DT" || position == "DL";
      // Slot 4 must hold a lineman, which rules out a 3-4, and slot 5 must not, which rules out a
      // five-man line.
      EXPECT_EQ(lineman, slot <= 4) << blowout << " slot " << slot << " " << position;
    }
  }
}

}  // namespace
}  // namespace tf
