// Coverage, formation and interception expectation; pass rush, sacks and pressure.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassInternals.h"

namespace tf {
namespace {

using test::MakePassWorld;
using test::Scripted;

// Round starting rates. The tests below repeat them as leading factors (0.5, 0.07, 0.08, 0.05,
// 0.2), so a change here must be made in their expectations too.
pass::PassRateState Chances() {
  pass::PassRateState s;
  s.Attempts = 300;
  s.Completion = 0.5;
  s.Interception = 0.07;
  s.Sack = 0.08;
  s.QbRun = 0.05;
  s.DumpOff = 0.2;
  s.ReceiverNorm = 1;
  return s;
}

TEST(SplitWideClass, HowDeepABackSplitWideThreatens) {
  struct Case {
    int Rating, Catches, Yards, Class;
  };
  // 13 yards a catch and a rating of 5: class 1.
  const std::vector<Case> cases = {{5, 10, 131, 1}, {7, 10, 112, 1}, {6, 10, 112, 2}, {5, 10, 105, 2},
                                   {6, 10, 95, 3},  {9, 10, 79, 3},  {9, 10, 95, 2}};
  // The cases pin both inputs around the class borders: at 112 yards a rating of 7 gives class 1
  // and a 6 gives class 2, while at 95 yards a 9 gives class 2 and a 6 gives class 3.
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->sides[1].PlayerExtras[1].Receiving = c.Rating;
    w->sides[1].StatLines[1][1].Receptions = c.Catches;
    w->sides[1].StatLines[1][1].ReceivingYards = c.Yards;
    EXPECT_EQ(pass::SplitWideClass(*w, 1, 1), c.Class) << c.Rating << " " << c.Yards;
    // The average stays behind in the shared scratch state. The 0.1 added to the catches makes 131
    // yards on 10 catches 12.97, not 13.1, and keeps the divisor above zero.
    EXPECT_NEAR(w->scratch.CalcValue, c.Yards / (c.Catches + 0.1), 1e-12);
  }
}

// Defenders in slots 4..11 all played 16 games; the cornerback in slot 8 made 4 interceptions.
// The target (slot 2) is rated 5 and so is his cover man. The norm of 2015 is 14.
std::unique_ptr<World> CoverageWorld() {
  auto w = MakePassWorld();
  for (int slot = 4; slot <= 11; ++slot) w->sides[2].StatLines[1][slot].Games = 16;
  w->sides[2].StatLines[1][8].Interceptions = 4;
  // Equal ratings make the match-up even, so the expected interception rates carry no term for it.
  w->sides[1].PlayerExtras[2].Receiving = 5;
  w->play.CoverDefenderRating = 5;
  return w;
}

TEST(ApplyCoverageAndFormation, InterceptionsExpectedFromTheDefendersOnTheField) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    double Interception;
  };
  // The 4.375 is the norm of 14 divided by 3.2, and 16.1 is the 16 games plus 0.1. In the zone
  // case 0.07 x 0.7 x 4 / 14 comes to 0.014.
  const std::vector<Case> cases = {
      {"zone: the season's interceptions of the defenders, 4 against 14", [](World& w) { w.play.CoverageType = "ZONE"; },
       0.07 * 0.7 * 4 / 14},
      {"man: the cover man's pace against a third of the norm",
       [](World& w) {
         w.play.CoverageType = "MAN";
         // Indexed by the receiver's slot and holding the defender's: the target in slot 2 gets
         // the cornerback who made all 4 interceptions.
         w.play.CoveredBy[2] = 8;
       },
       0.07 * 1.1 * (0.3 * 4 + 0.7 * (4 / 4.375) * 4) / 14},
      {"man: a back nobody is assigned to adds 30 % of his pace",
       [](World& w) { w.play.CoverageType = "MAN"; }, 0.07 * 1.1 * (4 + 0.3 * 4 / 16.1 * 16) / 14},
      {"no interceptions on the field and an even match-up", [](World& w) {
         w.play.CoverageType = "ZONE";
         w.sides[2].StatLines[1][8].Interceptions = 0;
       }, 0},
  };
  for (const Case& c : cases) {
    auto w = CoverageWorld();
    c.Set(*w);
    // The world keeps a pointer to the source inside this local, so it has to stay alive through
    // the call. The empty list scripts no draws.
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s = Chances();
    pass::ApplyCoverageAndFormation(call);
    EXPECT_NEAR(call.s.Interception, c.Interception, 1e-12) << c.What;
    EXPECT_NEAR(w->play.InterceptionNorm, 14, 1e-12) << c.What;
  }
}

TEST(ApplyCoverageAndFormation, PlayingSafe) {
  auto w = CoverageWorld();
  w->play.PlaySafe = 1;
  Scripted random(*w, {});
  LongCode kind = "MEDIUM";
  pass::PassCall call{*w, kind, {}};
  call.s = Chances();
  pass::ApplyCoverageAndFormation(call);
  // Playing safe cuts the completions to 0.2, and sacks, quarterback runs and dump-offs to a
  // tenth.
  EXPECT_NEAR(call.s.Completion, 0.5 * 0.4, 1e-12);
  EXPECT_NEAR(call.s.Sack, 0.08 * 0.1, 1e-12);
  EXPECT_NEAR(call.s.QbRun, 0.05 * 0.1, 1e-12);
  EXPECT_NEAR(call.s.DumpOff, 0.2 * 0.1, 1e-12);
  // No coverage type is chosen in this test, so neither the zone's 0.7 nor the man's 1.1 appears:
  // 0.07 x 0.2 x 4 / 14 = 0.004.
  EXPECT_NEAR(call.s.Interception, 0.07 * 0.2 * 4 / 14, 1e-12);
}

TEST(ApplyPassRush, SacksAgainstThePassRush) {
  struct Case {
    const char* What;
    std::string Kind;
    double Rush, Sack;
  };
  // A rush of 12 is neutral because the factor is a power of rush / 12. At 24 the sacks rise to
  // about 0.121, or 0.097 on a screen; at 2 they fall to about 0.027, still above the floor of
  // 0.025.
  const std::vector<Case> cases = {
      {"a rush of 12 leaves sacks as they are", "MEDIUM", 12, 0.08},
      {"a rush of 24 counts as 22.8", "MEDIUM", 24, 0.08 * std::pow(22.8 / 12, 0.65)},
      {"a weak rush of 2 counts as 2.3", "MEDIUM", 2, 0.08 * std::pow(2.3 / 12, 0.65)},
      {"a screen feels the rush less", "SCREEN", 24, 0.08 * std::pow(22.8 / 12, 0.3)},
      {"a hail mary keeps the floor after losing its sacks", "HAILMARY", 12, 0.025},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.PassRushTotal = c.Rush;
    // A factor of 1 is neutral, which leaves the rush and the kind of pass to decide the result.
    w->play.BlockingBackSackFactor = 1;
    Scripted random(*w, {});
    LongCode kind{std::string_view(c.Kind)};
    pass::PassCall call{*w, kind, {}};
    call.s = Chances();
    call.s.DumpOffReference = 0.2;
    pass::ApplyPassRush(call);
    EXPECT_NEAR(call.s.Sack, c.Sack, 1e-12) << c.What;
  }
}

TEST(ApplySituationAdjustments, PressureLateOnThirdDown) {
  // Third down with 2:00 left in the fourth quarter: n = 3. A passer rated 9 against one rated
  // 6 gains 3 x 3 x 0.01 / 2.1 completion and throws 3 x 3 x 0.1 / 2.1 fewer interceptions.
  double completion[2], interception[2];
  const int ratings[2] = {6, 9};
  for (int i = 0; i < 2; ++i) {
    auto w = MakePassWorld();
    w->play.Down = 3;
    w->play.Quarter = 4;
    w->game.QuarterSecondsLeft = 120;
    w->sides[1].PlayerRatings[6].Pressure = ratings[i];
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s = Chances();
    pass::ApplySituationAdjustments(call);
    completion[i] = call.s.Completion;
    interception[i] = call.s.Interception;
  }
  // Subtracting the two runs cancels whatever the situation adds to both passers, leaving about
  // 0.043 for the three rating points.
  EXPECT_NEAR(completion[1] - completion[0], 3 * 3 * 0.01 / 2.1, 1e-12);
  // Dividing cancels the multipliers both runs share. Pressure counts from a neutral 6.5: 0.643
  // for the 9 against 1.071 for the 6, a ratio of 0.6.
  EXPECT_NEAR(interception[1] / interception[0], (1 + (6.5 - 9) * 0.3 / 2.1) / (1 + (6.5 - 6) * 0.3 / 2.1), 1e-12);
}

}  // namespace
}  // namespace tf
