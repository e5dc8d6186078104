// The fumble chance of a ball carrier and the return of a recovered fumble.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassFormulas.h"

namespace tf {
namespace {

using test::Draws;
using test::MakePassWorld;
using test::Scripted;

// The draws after the weight is built: two of the team's fumbles today, the roll, the fumbled
// punt's coin (drawn on every call but a kneel-down or a safety taken; 0 here: not drawn), the
// lateral, the pitch, the unexpected returner; then the three final coin flips.
Draws RollDraws(long roll, long puntCoin = 1) {
  Draws draws = {{2, 1}, {2, 1}, {3000, static_cast<double>(roll)}};
  if (puntCoin != 0) draws.push_back({3, static_cast<double>(puntCoin)});
  draws.insert(draws.end(), {{7, 7}, {5, 5}, {3, 3}, {10, 10}});
  return draws;
}
const Draws kFinalDraws = {{2, 1}, {2, 1}, {2, 1}};

Draws Join(Draws a, const Draws& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A completed pass of 10 yards to the receiver in slot 2, 50 yards out, with his real-life
// line of 2 fumbles in 80 catches: weight 2 x 10 x 0.7 x 1.15 x 0.9 = 14.49 against 801, shown
// as 1.81 %; the roll needs 3000 x 14.49 / 801 = 54.3, rounded 54.
std::string Check(World& w, double fumbles, double catches) {
  double f = fumbles, rushes = 0, rec = catches, punts = 0, kicks = 0, sacks = 0;
  return CheckForFumble(w, f, rushes, rec, punts, kicks, sacks);
}

TEST(CheckForFumble, RollAndForcedAnswers) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    double Fumbles, Catches;
    Draws Script;
    std::string Answer;
    double Shown;
  };
  const auto none = [](World&) {};
  const std::vector<Case> cases = {
      {"the roll reaches the chance", none, 2, 80, Join(RollDraws(54), kFinalDraws), "Y", 100 * 14.49 / 801},
      {"the roll passes the chance (the punt's coin of 1 is not this call's)", none, 2, 80,
       Join(RollDraws(55), kFinalDraws), "N", 100 * 14.49 / 801},
      {"a carrier with 3 touches is shown at least 9 %", none, 0, 3, Join(RollDraws(100), kFinalDraws), "Y", 9},
      {"a pass that reached the goal line is not rolled", [](World& w) { w.play.YardsGained = 50; }, 2, 80, kFinalDraws,
       "N", 100 * 14.49 / 801},
      {"an incomplete pass never fumbles", [](World& w) { w.play.PassResultCode = "X"; }, 2, 80, kFinalDraws, "N", 0},
      {"a bad snap always does, also on an incomplete pass",
       [](World& w) {
         w.play.PassResultCode = "X";
         w.play.OffensivePlayCall = "BADSNAP";
       },
       2, 80, kFinalDraws, "Y", 0},
      {"a bad snap that reaches the roll draws the punt's coin too", [](World& w) { w.play.OffensivePlayCall = "BADSNAP"; },
       2, 80, Join(RollDraws(3000, 2), kFinalDraws), "Y", 100 * 14.49 / 801},
      {"a fumbled punt snap is loose whatever its coin shows, and is not shown",
       [](World& w) { w.play.OffensivePlayCall = "FUMBLEPUNT"; }, 2, 80, Join(RollDraws(3000, 2), kFinalDraws), "Y", 0},
      {"a kneel-down never fumbles, and draws no punt coin", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.PassResultCode = "";
         w.play.OffensivePlayCall = "QBKNEEL";
       }, 2, 80, Join(RollDraws(1, 0), kFinalDraws), "N", 0.1},
      {"a spike is shown at 0", [](World& w) { w.play.OffensivePlayCall = "SPIKE"; }, 2, 80,
       Join(RollDraws(3000), kFinalDraws), "N", 0},
      {"two fumbles today halve the weight and force a no half the time", [](World& w) { w.sides[1].FumblesToday = 2; }, 2, 80,
       Join(RollDraws(27), {{2, 1}, {2, 2}, {2, 2}}), "N", 100 * 14.49 / 801},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.PlayCategory = 2;
    w->play.PassResultCode = "C";
    w->play.OffensivePlayCall = "MEDIUM";
    w->play.YardsGained = 10;
    c.Set(*w);
    Scripted random(*w, c.Script);
    EXPECT_EQ(Check(*w, c.Fumbles, c.Catches), c.Answer) << c.What;
    EXPECT_NEAR(w->game.PlayFumblePct[1], c.Shown, 1e-9) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

TEST(ComputeFumbleReturnYards, NoReturnLateOnKicksAfterInterceptionsAndForTheOffence) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
  };
  // A defender recovers a run's fumble and the draws give him a full 100-yard return; each
  // rule below takes it all away.
  const std::vector<Case> cases = {
      {"under 30 seconds left", [](World& w) { w.game.QuarterSecondsLeft = 29; }},
      {"a kick play", [](World& w) { w.play.PlayCategory = 3; }},
      {"an interception", [](World& w) { w.play.PassResultCode = "I"; }},
      {"the punt touched a receiver", [](World& w) { w.kick.PuntHitFlag = 1; }},
      {"college overtime", [](World& w) {
         w.play.Quarter = 5;
         w.sides[1].SideTeamHeader.TeamKind = "C";
       }},
      {"playoff overtime rule", [](World& w) {
         w.play.Quarter = 5;
         w.league.LeagueRules.PlayoffOvertimeRule = 2;
       }},
  };
  // Bonus draw; no old-season halving; F = 100 (a full return); a linebacker is no big man:
  // d = 100 x 0.99, then the coin flips keep it; then the adjustments keep it.
  const Draws full = {{15, 15}, {2, 2}, {10, 10}, {100, 100}, {0, 0.99}, {2, 2}, {0, 0.5}, {2, 2}, {0, 0.5},
                      {4, 4},   {3, 3}, {2, 2},   {3, 3},     {3, 3},    {2, 2}, {3, 3},   {0, 0.5}, {10, 10},
                      {20, 20}, {0, 0.99}, {3, 3}, {3, 3}, {2, 2}, {5, 5}, {2, 2}, {10, 10}, {0, 0.99}, {8, 1},
                      {10, 10}};
  {
    auto w = MakePassWorld();
    w->play.PlayCategory = 1;
    w->play.FumbleFlag = "D";
    w->play.FumbleRecoverySide = 2;
    w->play.FumbleRecoverer = 6;
    Scripted random(*w, full);
    EXPECT_EQ(ComputeFumbleReturnYards(*w), 99) << "the full return the rules below take away";
    EXPECT_EQ(random.Source.Remaining(), 0u);
  }
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.PlayCategory = 1;
    w->play.FumbleFlag = "D";
    w->play.FumbleRecoverySide = 2;
    w->play.FumbleRecoverer = 6;
    c.Set(*w);
    Scripted random(*w, full);
    EXPECT_EQ(ComputeFumbleReturnYards(*w), 0) << c.What;
  }
}

TEST(ResolveFumble, AnIncompletePassLeavesNoLooseBall) {
  auto w = MakePassWorld();
  w->play.PlayCategory = 2;
  w->play.PassResultCode = "X";
  w->play.FumbleFlag = "Y";
  Scripted random(*w, {});
  ResolveFumble(*w);
  EXPECT_EQ(w->play.FumbleFlag, "N");
  EXPECT_EQ(w->narration.PbpLineCount, 0);
}

TEST(ResolveFumble, BadShotgunSnapKeptByALineman) {
  // Every draw its highest: the offence keeps the ball, a tackle (slot 11) falls on it and,
  // having no real-life carries, does not advance it.
  auto w = MakePassWorld();
  PlayState& p = w->play;
  p.PlayCategory = 1;
  p.OffensivePlayCall = "BADSNAP";
  p.BallCarrier = 6;
  p.BallCarrierSlot = 6;
  p.YardsGained = -9;
  p.ShotgunFlag = "Y";
  p.FumbleFlag = "Y";
  test::EveryDraw random(*w, 0.9999);
  ResolveFumble(*w);
  EXPECT_EQ(p.FumbleFlag, "O");
  EXPECT_EQ(p.FumbleRecoverySide, 1);
  EXPECT_EQ(p.FumbleRecoverer, 11);
  EXPECT_EQ(p.FumbleRecovererSlot, 11);
  EXPECT_EQ(p.FumbleReturnYards, 0);
  const std::vector<std::string> expected = {"snapped over the head of Off6!", "recovered by Off11",
                                             "Metro maintains possession", "the ball is marked at the 41",
                                             "loss of 9 on the play"};
  ASSERT_EQ(w->narration.PbpLineCount, 5);
  for (int line = 1; line <= 5; ++line) EXPECT_EQ(w->narration.PlayTextLines[line], expected[line - 1]) << line;
  EXPECT_EQ(w->game.GameSituation, "OFFENSE");
  EXPECT_EQ(w->narration.PbpSoundCode[5], 99) << "the home crowd groans when the visitors keep the ball";
}

}  // namespace
}  // namespace tf
