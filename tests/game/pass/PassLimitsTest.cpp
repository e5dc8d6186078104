// The final limits of the pass chances and the estimate readouts.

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

// The pass chances as fractions of 1, in the order the rows below fill them: completion,
// interception, sack, quarterback run, dump-off.
struct Five {
  double C, I, S, Q, D;
};

TEST(ApplyBlitzAndLimits, CoverageDepthAndFinalRanges) {
  struct Case {
    const char* What;
    std::string Kind, Route, Depth;
    // DeepShare goes into SecondaryShareLeft. At 1 deep coverage takes the full 0.17 off a bomb's
    // completion; at -2 it takes nothing, so a negative share must not turn into a bonus.
    double DeepShare;
    // In the 90 % row the dump-off gives way: 0.35 + 0.2 leave 0.9 - 0.55 = 0.35 of its 0.5. In
    // the row after it, sack and run are first cut to 0.35 and 0.2, and with 0.1 the sum is 0.65,
    // so the dump-off stays.
    Five In, Out;
  };
  // No blitz, an average front and call; the cap is 0.6 x 1.2; a deep threat (class 4).
  const std::vector<Case> cases = {
      {"a bomb against deep coverage", "BOMB", "", "DEEP", 1, {0.5, 0.05, 0.1, 0.1, 0.1},
       {0.5 - 0.17, 0.05 * 1.5, 0.1, 0.1, 0.1}},
      {"a bomb against tight coverage", "BOMB", "", "TIGHT", 1, {0.5, 0.05, 0.1, 0.1, 0.1},
       {0.5 + 0.14, 0.05 * 0.7, 0.1, 0.1, 0.1}},
      {"a share below nobody counts as nobody", "BOMB", "", "DEEP", -2, {0.5, 0.05, 0.1, 0.1, 0.1},
       {0.5, 0.05, 0.1, 0.1, 0.1}},
      {"runs, sacks and dump-offs share at most 90 %", "BOMB", "", "NORMAL", 1, {0.5, 0.05, 0.35, 0.2, 0.5},
       {0.5, 0.05, 0.35, 0.2, 0.35}},
      {"sacks and runs within their ranges", "BOMB", "", "NORMAL", 1, {0.5, 0.05, 0.5, 0.3, 0.1},
       {0.5, 0.05, 0.35, 0.2, 0.1}},
      {"the completion cap", "BOMB", "", "NORMAL", 1, {0.9, 0.05, 0.1, 0.1, 0.1}, {0.72, 0.05, 0.1, 0.1, 0.1}},
      {"the interception cap", "BOMB", "", "NORMAL", 1, {0.5, 0.5, 0.1, 0.1, 0.1}, {0.5, 0.3, 0.1, 0.1, 0.1}},
      {"a fade near the goal", "BOMB", "FADE", "NORMAL", 1, {0.9, 0.05, 0.1, 0.1, 0.1}, {0.5, 0.05, 0.1, 0.1, 0.1}},
      {"a spike", "SPIKE", "", "NORMAL", 1, {0.5, 0.05, 0.1, 0.1, 0.1}, {0, 0, 0, 0, 0}},
      {"a deflected ball", "DEFLECTL", "", "NORMAL", 1, {0.5, 0.05, 0.1, 0.1, 0.1}, {0.1, 0.1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    PlayState& p = w->play;
    p.PassRoute = c.Route;
    // The coverage and the depth class below must both be set for slot 2, the targeted receiver.
    p.SlotCoverageDepth[2] = c.Depth;
    p.SecondaryShareLeft = c.DeepShare;
    p.CoverShareLeft = 1;
    // The tight-coverage row ends at 0.64, under the resulting 0.72, so the cap does not hide its
    // bonus.
    p.CompletionCap = 0.6;
    // The fade row needs a short field: from the 5 its completion stops at 0.5 instead of 0.72.
    p.YardsToGoal = c.Route == "FADE" ? 5 : 50;
    w->sides[1].ReceiverDepthClass[2] = 4;
    Scripted random(*w, {});
    LongCode kind{std::string_view(c.Kind)};
    pass::PassCall call{*w, kind, {}};
    call.s.Completion = c.In.C;
    call.s.Interception = c.In.I;
    call.s.Sack = c.In.S;
    call.s.QbRun = c.In.Q;
    call.s.DumpOff = c.In.D;
    call.s.EraCompletionBase = 0.6;
    pass::ApplyBlitzAndLimits(call);
    EXPECT_NEAR(call.s.Completion, c.Out.C, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Interception, c.Out.I, 1e-12) << c.What;
    EXPECT_NEAR(call.s.Sack, c.Out.S, 1e-12) << c.What;
    EXPECT_NEAR(call.s.QbRun, c.Out.Q, 1e-12) << c.What;
    EXPECT_NEAR(call.s.DumpOff, c.Out.D, 1e-12) << c.What;
  }
}

TEST(PublishPassReadouts, EstimateLines) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // Multiplies the completion chance into the last column: 0.634 x 50 = 31.7, while 0.634 x 0.05
    // = 0.03 is too small for one decimal and prints as <.1.
    double TdFactor;
    // Both are compared character for character, so the column spacing counts. Outside a game the
    // mix loses its labels, shows the sack with a decimal and is also appended to the line.
    std::string Line, Mix;
  };
  const auto none = [](World&) {};
  const std::vector<Case> cases = {
      {"completion, depth, gain, interceptions and a small touchdown chance", none, 0.05,
       "63.4  14.6   9.0  3.1   <.1", "  Sack 7%  Run 3%  Dump 12%"},
      {"a touchdown chance", none, 50, "63.4  14.6   9.0  3.1  31.7", "  Sack 7%  Run 3%  Dump 12%"},
      {"the defence sees a shorter line", [](World& w) { w.game.GameSituation = "DEFENSE"; }, 50, "63.4 14.6  9.0",
       "  Sack 7%  Run 3%  Dump 12%"},
      {"the analysis board adds the mix", [](World& w) { w.game.GameInProgress = "N"; }, 50,
       "63.4  14.6   9.0  3.1  31.7  78%  7.0%  3%  12%", "78%  7.0%  3%  12%"},
      {"pre-play analysis off", [](World& w) { w.league.LeagueRules.PrePlayAnalysis = 0; }, 50, "",
       "  Sack 7%  Run 3%  Dump 12%"},
      {"a back in the backfield on a fly route", [](World& w) {
         // Only the estimate line turns to dashes here; the mix is still written.
         w.play.BallCarrier = 1;
         w.play.BallCarrierSlot = 1;
         w.play.PassRoute = "FLY";
       }, 50, std::string(28, '-'), "  Sack 7%  Run 3%  Dump 12%"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->game.GameInProgress = "Y";
    w->league.LeagueRules.PrePlayAnalysis = 1;
    w->play.PassAirYardsExact = 14.6;
    w->play.ExpectedPassGain = 9;
    w->play.PassTdFactor = c.TdFactor;
    // Runs after the defaults above, so that a case can override them.
    c.Set(*w);
    Scripted random(*w, {});
    LongCode kind = "MEDIUM";
    pass::PassCall call{*w, kind, {}};
    call.s.Completion = 0.634;
    call.s.Interception = 0.031;
    call.s.Sack = 0.07;
    call.s.QbRun = 0.03;
    call.s.DumpOff = 0.12;
    pass::PublishPassReadouts(call);
    EXPECT_EQ(w->play.PassEstimateLine, c.Line) << c.What;
    EXPECT_EQ(w->play.PassMixLine, c.Mix) << c.What;
    // Checked in every case, so both percentages must be published even when the line is empty or
    // dashed.
    EXPECT_NEAR(w->play.PassCompletionPct, 63.4, 1e-9) << c.What;
    // What sacks, runs and dump-offs leave: 100 - 7 - 3 - 12 = 78.
    EXPECT_NEAR(w->game.PlayThrowPct[1], 78, 1e-9) << c.What;
  }
}

}  // namespace
}  // namespace tf
