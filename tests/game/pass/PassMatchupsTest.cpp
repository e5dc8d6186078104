// Match-ups, the era blend, the completion cap and double coverage of the pass result.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassInternals.h"

namespace tf {
namespace {

using test::MakePassWorld;
using test::Scripted;

// A 2008 offence against a defence of its era's coverage (34), two wide receivers of the
// three catching a pass a game and the third an average one: the match-up steps add only the
// +0.005 of a three-receiver set.
std::unique_ptr<World> MatchupWorld() {
  // The tests call ApplyMatchupsAndEra on its own, so the coverage total, the cover man's rating
  // and the era year it works from are set here by hand.
  auto w = MakePassWorld(2008);
  w->play.PassCoverageTotal = 34;
  for (int slot = 2; slot <= 3; ++slot) {
    w->sides[1].StatLines[1][slot].Games = 16;
    w->sides[1].StatLines[1][slot].Receptions = 16;
  }
  // A rating of 5 leaves a medium pass with its plain cap of 0.86; the caps test lowers it to 1
  // and expects 0.86 x 1.1 = 0.946.
  w->play.CoverDefenderRating = 5;
  w->scratch.EraYear = 2008;
  w->play.DoubleCoverBacks = 1;
  return w;
}

pass::PassRateState Chances(double c) {
  pass::PassRateState s;
  s.Attempts = 300;
  s.Completion = c;
  s.Interception = 0.04;
  s.Sack = 0.08;
  s.DumpOff = 0.2;
  s.ReceiverNorm = 1;
  return s;
}

// The blend keeps the passer's distance from the defence's era and moves the level it is measured
// from. His 0.65 is 0.05 above 60 %, 0.04 is 0.01 above 3 % and 0.08 is 0.01 above 7 per 100. With
// GameEra 1 the same distances sit on 57 %, 3.2 % and 7.5, which gives 0.62, 0.042 and 0.085.
TEST(ApplyMatchupsAndEra, EraBlend) {
  struct Case {
    const char* What;
    int GameEra;
    double Completion, Interception, Sack;
  };
  // The passer completes 5 points above his era (60 %); after the match-ups 0.645 + 0.005.
  const std::vector<Case> cases = {
      {"the historical average era: 57 %, 3.2 %, 7.5", 1, 0.57 + 0.05, 0.032 + 0.01, 0.075 + 0.01},
      {"the standard blend with a defence of the same era", 0, 0.6 + 0.05, 0.03 + 0.01, 0.07 + 0.01},
  };
  for (const Case& c : cases) {
    auto w = MatchupWorld();
    w->league.LeagueRules.GameEra = c.GameEra;
    w->play.DefenseEraCompletionPct = 60;
    w->play.DefenseEraInterceptionPct = 3;
    w->play.DefenseEraSacksPer100 = 7;
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s = Chances(0.645);
    call.s.Interception = 0.04;
    call.s.Sack = 0.08;
    pass::ApplyMatchupsAndEra(call);
    EXPECT_NEAR(call.s.Completion, c.Completion, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Interception, c.Interception, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Sack, c.Sack, 1e-12) << c.What;
  }
}

// Quality follows the rank, not the slot or the raw rating: the receivers rated 7 and 9 both get
// 6, and the third-ranked one drops to 3.3. Slots 5 and 1 are outside that ranking and have fixed
// expectations of 3.5 and 2.5.
TEST(ApplyMatchupsAndEra, TargetQualityByRankAmongTheWideReceivers) {
  struct Case {
    int Target;
    double Quality;
  };
  // Receivers rated 7, 9 and 5 in slots 2, 3 and 4 rank 2, 1 and 3.
  for (const Case& c : std::vector<Case>{{2, 6}, {3, 6}, {4, 3.3}, {5, 3.5}, {1, 2.5}}) {
    auto w = MatchupWorld();
    w->sides[1].PlayerExtras[2].Receiving = 7;
    w->sides[1].PlayerExtras[3].Receiving = 9;
    w->sides[1].PlayerExtras[4].Receiving = 5;
    w->play.BallCarrier = c.Target;
    w->play.BallCarrierSlot = c.Target;
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s = Chances(0.5);
    pass::ApplyMatchupsAndEra(call);
    EXPECT_DOUBLE_EQ(call.s.TargetQuality, c.Quality) << c.Target;
  }
}

TEST(ApplyMatchupsAndEra, DoubleCoveredTargetAndCompletionCaps) {
  struct Case {
    const char* What;
    std::string Kind;
    // Takes the call as well as the world, because the double-coverage flag lives in the call's
    // rate state.
    std::function<void(World&, pass::PassCall&)> Set;
    double Shift, Cap;
  };
  const auto none = [](World&, pass::PassCall&) {};
  // Shift: the completion chance against the same pass without the case's setting.
  const std::vector<Case> cases = {
      {"a medium pass", "MEDIUM", none, 0, 0.86},
      {"a double-covered target at -50 %", "MEDIUM", [](World& w, pass::PassCall& c) {
         // The list entry holds the receiver's slot, so the 2 here has to match the index of
         // DoubleCoveredPct below; -50 % then becomes a shift of -0.5.
         w.play.DoubleCoveredReceivers[1] = 2;
         w.play.DoubleCoverageCount = 1;
         w.sides[1].DoubleCoveredPct[2] = -50;
         c.s.TargetDoubleCovered = 1;
       }, -0.5, 0.86},
      {"route plus on a bomb", "BOMB", [](World& w, pass::PassCall&) { w.play.RoutePlusFlag = 1; }, 0, 0.56},
      {"a cover man rated 1", "MEDIUM", [](World& w, pass::PassCall&) { w.play.CoverDefenderRating = 1; }, 0,
       0.86 * 1.1},
      {"a cover man out of position", "MEDIUM", [](World& w, pass::PassCall&) { w.play.CoverOutOfPosition = 1; }, 0,
       0.86 * 1.1},
      {"a punter who already threw today", "FAKEPASS", [](World& w, pass::PassCall&) {
         // The first index of StatLines picks the record: 1 real life, 2 the replay so far, 3
         // today's game. The three punter cases differ only in which of these hold attempts.
         w.sides[1].StatLines[1][6].PassAttempts = 3;
         w.sides[1].StatLines[3][6].PassAttempts = 1;
       }, 0, 0.25},
      {"a punter who has thrown more than in real life", "FAKEPASS", [](World& w, pass::PassCall&) {
         w.sides[1].StatLines[2][6].PassAttempts = 1;
       }, 0, 0.15},
      {"a punter who threw in real life but not yet in the replay", "FAKEPASS", [](World& w, pass::PassCall&) {
         w.sides[1].StatLines[1][6].PassAttempts = 5;
       }, 0, 0.9},
  };
  for (const Case& c : cases) {
    double completion[2] = {0, 0};
    for (int with = 0; with <= 1; ++with) {
      // A fresh world for each run keeps the setting of the second run out of the first, which is
      // the baseline.
      auto w = MatchupWorld();
      Scripted random(*w, {});
      LongCode kind{std::string_view(c.Kind)};
      pass::PassCall call{*w, kind, {}};
      call.s = Chances(0.3);
      // Must follow the assignment of call.s, which would otherwise wipe the flag set by the
      // double-coverage case.
      if (with == 1) c.Set(*w, call);
      pass::ApplyMatchupsAndEra(call);
      completion[with] = call.s.Completion;
      if (with == 1) {
        EXPECT_NEAR(w->play.CompletionCap, c.Cap, 1e-12) << c.What;
      }
    }
    // The punter cases lower the cap as far as 0.15 and still expect no shift from an input of
    // 0.3: this step records the cap and leaves the chance alone.
    EXPECT_NEAR(completion[1] - completion[0], c.Shift, 1e-12) << c.What;
  }
}

}  // namespace
}  // namespace tf
