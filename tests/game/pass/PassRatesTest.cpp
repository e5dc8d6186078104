// The passer's base rates and the season, record and pass-kind adjustments of the pass result.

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

// The quarterback in slot 6: 180 of 300 for 9 interceptions, 30 runs, sacked 20 times.
void SetQuarterback(World& w, int player = 6) {
  // Index 1 is the real-life record. The line gives 180 / 300 = 0.6 completions and 9 / 300 = 0.03
  // interceptions, the base that the cases below move away from.
  StatLine& real = w.sides[1].StatLines[1][player];
  real.PassAttempts = 300;
  real.Completions = 180;
  real.InterceptionsThrown = 9;
  real.RushAttempts = 30;
  real.TimesSacked = 20;
}

TEST(ComputePasserBaseRates, BaseChancesOfThePasser) {
  struct Case {
    const char* What;
    // Runs after SetQuarterback, so a case can overwrite the standard line or point to another
    // passer.
    std::function<void(World&)> Set;
    double Completion, Interception;
  };
  const std::vector<Case> cases = {
      {"his own line", [](World&) {}, 0.6, 0.03},
      {"no attempts: one attempt at 25 % and 10 %, a back with 100 carries throwing",
       [](World& w) {
         w.play.QuarterbackIndex = 1;
         w.sides[1].StatLines[1][1].RushAttempts = 100;
       },
       0.25, 0.1},
      {"a back who never touched the ball: 15 % of the era", [](World& w) { w.play.QuarterbackIndex = 1; }, 0.09, 0.1},
      {"45 attempts without an interception", [](World& w) {
         StatLine& real = w.sides[1].StatLines[1][6];
         real.PassAttempts = 45;
         real.Completions = 27;
         // No interceptions in 45 attempts still leaves a chance of 0.01, not zero.
         real.InterceptionsThrown = 0;
       }, 0.6, 0.01},
      {"a replacement quarterback", [](World& w) { w.play.SnapQuarterback = 99; }, 0.47, 0.043},
      {"a target at usage level 1", [](World& w) { w.sides[1].ReceivingPenaltyLevel[2] = 1; }, 0.57, 0.04},
      {"a target at usage level 2", [](World& w) { w.sides[1].ReceivingPenaltyLevel[2] = 2; }, 0.53, 0.06},
      {"a target at usage level 3", [](World& w) { w.sides[1].ReceivingPenaltyLevel[2] = 3; }, 0.48, 0.08},
      {"a passer at usage level 1: capped below the era", [](World& w) { w.sides[1].PassingPenaltyLevel[6] = 1; },
       0.57, 0.04},
      {"a passer at usage level 2: capped below the era", [](World& w) { w.sides[1].PassingPenaltyLevel[6] = 2; },
       0.54, 0.05},
      {"a passer at usage level 3", [](World& w) { w.sides[1].PassingPenaltyLevel[6] = 3; }, 0.51, 0.06},
      {"a target at level 3 and a passer at level 1", [](World& w) {
         // The penalties add up, target first: 0.6 - 0.12 = 0.48, then 0.46. The passer costs only
         // 0.02 here, because the ceiling of 0.57 that holds him when he is penalised alone is
         // already far above. Interceptions go 0.03 + 0.05 + 0.01 = 0.09.
         w.sides[1].ReceivingPenaltyLevel[2] = 3;
         w.sides[1].PassingPenaltyLevel[6] = 1;
       }, 0.46, 0.09},
      {"a trick passer overused once", [](World& w) {
         // Gives slot 2 the same line as the quarterback, so the drop from 0.6 to 0.5 comes from
         // the overuse alone.
         SetQuarterback(w, 2);
         w.play.QuarterbackIndex = 2;
         w.play.TrickPassOveruse = 1;
       }, 0.5, 0.03},
      {"a tired target", [](World& w) { w.play.Energy[1][2] = 69.5; }, 0.58, 0.03},
      {"season usage limits", [](World& w) { w.league.LeagueRules.SeasonUsageRules = 1; }, 0.6054, 0.0318},
      {"a line without a season reads the 2006 era", [](World& w) {
         StatLine& real = w.sides[1].StatLines[1][6];
         // Clears the attempts along with the season, hence the interception chance of 0.1 that
         // the other passers without attempts get.
         real = StatLine{};
       }, 0.47, 0.1},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    SetQuarterback(*w);
    c.Set(*w);
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    pass::ComputePasserBaseRates(call);
    // The base chances are kept in the play, apart from the call's rates, and exclude the field
    // position and shotgun terms of the next test. DrawPassOutcome reads them for a secondary
    // pass.
    EXPECT_NEAR(w->play.BaseCompletionChance, c.Completion, 1e-12) << c.What;
    EXPECT_NEAR(w->play.BaseInterceptionChance, c.Interception, 1e-12) << c.What;
  }
}

TEST(ComputePasserBaseRates, SharesOfDropbacksAndTheShotgunBalance) {
  struct Case {
    const char* What;
    std::string Shotgun;
    double Completion, Interception, Sack;
  };
  // 24.72 expected runs (30 x 0.8 x 1.03), 20 sacks over 324.72 dropbacks; 50 yards out
  // +0.015. In the 2010s 62 % of snaps are from the shotgun (share 0.8, g = 1.75).
  const double sacks = 20 / 324.72;
  // The formation shifts cancel over a season with a shotgun share of 0.8: 0.2 x 1.6 = 0.8 x 0.4 =
  // 0.32. Under centre completions gain 0.0084 and interceptions lose 0.0056; from the shotgun
  // completions lose 0.0021 and interceptions gain 0.0014. Sacks move the other way, 14 % up or
  // down.
  const std::vector<Case> cases = {
      {"under centre", "N", 0.6 + 0.015 + 1.6 * 0.00525, 0.03 - 1.6 * 0.0035, sacks * 1.14 * 1.048},
      {"shotgun", "Y", 0.6 + 0.015 - 0.4 * 0.00525, 0.03 + 0.4 * 0.0035, sacks * 0.86 * 1.048},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    SetQuarterback(*w);
    w->play.ShotgunFlag = c.Shotgun;
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    pass::ComputePasserBaseRates(call);
    EXPECT_NEAR(call.s.Completion, c.Completion, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Interception, c.Interception, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Sack, c.Sack, 1e-12) << c.What;
    // Runs are a share of the 300 attempts, while sacks are divided by attempts plus runs, and the
    // formation does not touch the run share.
    EXPECT_NEAR(call.s.QbRun, 24.72 / 300, 1e-12) << c.What;
  }
}

// 300 attempts; completion 0.5, interception 0.02, runs 0.04, sacks 0.05; receivers as rated.
pass::PassRateState Start() {
  // DumpOff is not set, because the step under test supplies it from the kind of pass.
  pass::PassRateState s;
  s.Attempts = 300;
  s.Completion = 0.5;
  s.Interception = 0.02;
  s.QbRun = 0.04;
  s.Sack = 0.05;
  s.ReceiverNorm = 1;
  return s;
}

struct KindCase {
  std::string Kind, Route;
  // Expected completion, interception, sack, quarterback run and dump-off chances after the step;
  // sacks come before runs, unlike in Start.
  double C, I, S, Q, D;
  // The expected return value. It is false only for the secondary pass, which drops sacks, runs
  // and dump-offs and is drawn from the passer's base rates.
  bool GoesOn = true;
};

// The flat additions come after the multipliers: a hail mary is intercepted at 0.028 x 5 + 0.1 =
// 0.24 and sacked at 0.06 x 2.1 + 0.01 = 0.136. A route stacks on its kind, so a short flat pass
// keeps the 0.85 on sacks and takes a quarter of that.
TEST(ApplySeasonAndKindAdjustments, PassKindMultipliers) {
  // Start 0.5, 0.02, 0.05, 0.04; calibration makes them 0.525, 0.028, 0.06, 0.04 before the
  // kinds. Nothing else moves them: an estimate, an even pass rush, an average receiver.
  const std::vector<KindCase> cases = {
      {"SCREEN", "", 0.525 * 1.15, 0.028 * 0.6, 0.06 * 0.15, 0.04 * 0.1, 0},
      {"SHORT", "", 0.525 * 1.07, 0.028 * 0.85, 0.06 * 0.85, 0.04 * 0.95, 0.15},
      {"SHORT", "FLAT", 0.525 * 1.07, 0.028 * 0.85, 0.06 * 0.85 * 0.25, 0.04 * 0.95, 0.15},
      {"SHORT", "QUICK", 0.525 * 1.07, 0.028 * 0.85, 0.06 * 0.85, 0.04 * 0.95 * 0.1, 0.15},
      {"LONG", "", 0.525 * 0.72, 0.028 * 1.5, 0.06 * 1.3, 0.04 * 1.3, 0.25},
      {"BOMB", "", 0.525 * 0.6, 0.028 * 2.1, 0.06 * 1.6, 0.04 * 1.5, 0.3},
      {"FLEAFLKR", "", 0.525 * 0.6, 0.028 * 2.1, 0.06 * 1.4 + 0.01, 0.04 * 1.3, 0.25},
      {"HAILMARY", "", 0.525 * 0.05, 0.028 * 5 + 0.1, 0.06 * 2.1 + 0.01, 0, 0},
      {"REVERSEFLEAFLKR", "", 0.525 * 0.15, 0.028 * 1.5, 0.06 * 2.4 + 0.01, 0, 0},
      {"SEAM", "", 0.525 * 0.98, 0.028 * 1.05, 0.06, 0.04, 0.2},
      {"ISOLATE", "", 0.525 * 0.98, 0.028 * 1.05, 0.06, 0.04, 0.2},
      {"AVERAGE", "SLANT", 0.525, 0.028, 0.06, 0.04, 0.2},
      {"MEDIUM", "", 0.525, 0.028, 0.06 * 1.05, 0.04, 0.2},
      {"MEDIUM", "LADDER", 0.525 * 0.9, 0.028, 0.06 * 1.05, 0.04, 0.2},
      {"FAKEPASS", "", 0.525, 0.028, 0.06 * 1.05, 0.04, 0.05},
      {"SECONDARY", "", 0.525, 0.028, 0, 0, 0, false},
  };
  for (const KindCase& c : cases) {
    auto w = MakePassWorld();
    w->play.EstimatingPlay = 1;
    w->play.ExpectedRunPercent = 40;
    w->play.PassRoute = c.Route;
    // 36 against 14 is the even pass rush; changing one without the other would mix a rush effect
    // into the sack column.
    w->play.PassBlockTotal = 36;
    w->play.PassRushTotal = 14;
    w->sides[1].PlayerExtras[2].Receiving = 5;
    // A width left behind by the play before must not become this pass's dump-off share.
    w->play.DumpOffChance = 150;
    Scripted random(*w, {{5, 1}});
    LongCode kind{std::string_view(c.Kind)};
    pass::PassCall call{*w, kind, {}};
    call.s = Start();
    EXPECT_EQ(pass::ApplySeasonAndKindAdjustments(call), c.GoesOn) << c.Kind << c.Route;
    EXPECT_NEAR(call.s.Completion, c.C, 1e-12) << c.Kind << c.Route;
    EXPECT_NEAR(call.s.Interception, c.I, 1e-12) << c.Kind << c.Route;
    EXPECT_NEAR(call.s.Sack, c.S, 1e-12) << c.Kind << c.Route;
    EXPECT_NEAR(call.s.QbRun, c.Q, 1e-12) << c.Kind << c.Route;
    EXPECT_NEAR(call.s.DumpOff, c.D, 1e-12) << c.Kind << c.Route;
    if (c.Kind == "AVERAGE") {
      EXPECT_EQ(w->play.PassRoute, "") << "the average pass runs no route";
    }
  }
}

TEST(ApplySeasonAndKindAdjustments, RecordOveruseAndReceiver) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // The draw out of 5 sets how many games the record needs before it counts, 4 plus the draw: a
    // 4 asks for 8 games and 0-8 qualifies, a 5 asks for 9 and it does not.
    long GamesDraw;
    double Completion, Interception;
  };
  // A real play of a MEDIUM pass from 0.5 / 0.02: 0.525 / 0.028 after calibration.
  const std::vector<Case> cases = {
      {"0-8 once 8 games reach the draw: losing teams complete more",
       [](World& w) { w.sides[1].SideTeamHeader.Losses = 8; }, 4, 0.55, 0.028},
      {"0-8 when the draw asks for 9 games", [](World& w) { w.sides[1].SideTeamHeader.Losses = 8; }, 5, 0.525, 0.028},
      {"8-0: winning teams complete less", [](World& w) { w.sides[1].SideTeamHeader.Wins = 8; }, 1, 0.5, 0.028},
      {"call overused at grade 3", [](World& w) { w.play.TrackerPenalty = 3; }, 5, 0.525 - 0.16, (0.02 + 0.01) * 1.4},
      {"a receiver rated 0", [](World& w) { w.sides[1].PlayerExtras[2].Receiving = 0; }, 5, 0.525 - 0.06, 0.028},
      {"a receiver rated 16: half beyond 10", [](World& w) { w.sides[1].PlayerExtras[2].Receiving = 16; }, 5,
       0.525 + 0.012 * 10.5, 0.028},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.ExpectedRunPercent = 40;
    w->play.PassBlockTotal = 36;
    w->play.PassRushTotal = 14;
    // 5 is the average rating, and each point away from it is worth 0.012. A receiver rated 0
    // loses 5 x 0.012 = 0.06. One rated 16 is 11 above; the first 10 count in full and the last at
    // half, so he gains 10.5 x 0.012 = 0.126.
    w->sides[1].PlayerExtras[2].Receiving = 5;
    // Has to come after the defaults above, since two cases replace the receiver's rating.
    c.Set(*w);
    Scripted random(*w, {{5, static_cast<double>(c.GamesDraw)}});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s = Start();
    pass::ApplySeasonAndKindAdjustments(call);
    EXPECT_NEAR(call.s.Completion, c.Completion, 1e-12) << c.What;
    // In the overuse case the extra 0.01 goes in before the calibration factor: (0.02 + 0.01) x
    // 1.4 = 0.042, not 0.028 + 0.01.
    EXPECT_NEAR(call.s.Interception, c.Interception, 1e-12) << c.What;
  }
}

}  // namespace
}  // namespace tf
