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

// The quarterback's share of runs among his runs and sacks sets the weight of a sack or of his
// own run: a carrier with 10 real fumbles, 2015, no other adjustment. The weight is
// 10 x 10 x 0.7 x the share's factor, x 1.5 on a sack (x 0.5 on his run, which as a run from
// slot 6 is halved again, is keyed on nobody: x 0.97, and a dive: x 0.9), x 1.1, x 1.15 (no
// safe play).
TEST(CheckForFumble, QuarterbackRunShare) {
  struct Case {
    const char* What;
    int Rushes, Sacked;
    double Share, Factor;
    bool Run = false;
  };
  const std::vector<Case> cases = {
      {"0.9 of his plays runs: x 2.1", 9, 0, 0.9, 2.1},
      {"just below 0.9: x 1.7", 8, 0, 8.0 / 9, 1.7},
      {"0.8: x 1.7", 4, 0, 0.8, 1.7},
      {"0.75 exactly: x 1.2", 3, 0, 0.75, 1.2},
      {"0.6: x 1.2", 3, 1, 0.6, 1.2},
      {"0.55 exactly: x 1", 11, 8, 0.55, 1},
      {"0.45 exactly: x 1", 9, 10, 0.45, 1},
      {"0.4: x 0.9", 2, 2, 0.4, 0.9},
      {"0.35 exactly: x 0.9", 7, 12, 0.35, 0.9},
      {"0.3: x 0.8", 3, 6, 0.3, 0.8},
      {"0.1 exactly: x 0.8", 1, 8, 0.1, 0.8},
      {"no runs: x 0.6", 0, 5, 0, 0.6},
      {"his own run at 0.9: x 2.1, then halved twice", 9, 0, 0.9, 2.1, true},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    PlayState& p = w->play;
    p.PlayCategory = c.Run ? 1 : 2;
    p.PassResultCode = c.Run ? "" : "K";
    p.OffensivePlayCall = c.Run ? "DIVE" : "MEDIUM";
    p.BallCarrier = 6;
    p.BallCarrierSlot = 6;
    p.YardsGained = c.Run ? 3 : -7;
    StatLine& qb = w->sides[1].StatLines[1][6];
    qb.RushAttempts = c.Rushes;
    qb.TimesSacked = c.Sacked;
    Scripted random(*w, Join(RollDraws(3000), kFinalDraws));
    double fumbles = 10, rushes = 100, receptions = 0, punts = 0, kicks = 0, sacks = 20;
    CheckForFumble(*w, fumbles, rushes, receptions, punts, kicks, sacks);
    const double play = c.Run ? 0.5 * 0.5 * 0.97 * 0.9 : 1.5;
    EXPECT_NEAR(fumbles, 10 * 10 * 0.7 * c.Factor * play * 1.1 * 1.15, 1e-9) << c.What;
    EXPECT_DOUBLE_EQ(w->scratch.CalcValue, c.Share) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
  // A run by another back leaves the quarterback's share alone.
  auto w = MakePassWorld();
  w->play.PlayCategory = 1;
  w->play.OffensivePlayCall = "DIVE";
  w->play.PassResultCode = "";
  w->play.YardsGained = 3;
  w->scratch.CalcValue = -1;
  Scripted random(*w, Join(RollDraws(3000), kFinalDraws));
  double fumbles = 10, rushes = 100, receptions = 0, punts = 0, kicks = 0, sacks = 0;
  CheckForFumble(*w, fumbles, rushes, receptions, punts, kicks, sacks);
  EXPECT_NEAR(fumbles, 10 * 10 * 0.7 * 1.15 * 0.97 * 0.9, 1e-9);
  EXPECT_DOUBLE_EQ(w->scratch.CalcValue, -1);
}

// A loose ball's short advance, between the no-advance and the full-return bands of the
// recovery roll F: a linebacker of the defence (slot 6) recovers a run's fumble at midfield.
// Without a touchdown bonus F of 26..52 is short; a bonus of 15 x 0.75 x 0.75 = 8.4375 (a
// season of 1960 halves it by two uniform draws) moves the bands to F <= 17 (25 - T rounded)
// and F <= 44 (52 - T rounded). The adjustments that follow leave the distance alone.
TEST(ComputeFumbleReturnYards, ShortAdvances) {
  struct Case {
    const char* What;
    bool OldSeason;
    std::string Recovery;  // "D" defence, "O" offence
    std::string Pitch;
    long F;
    Draws Short;  // the short branch's draws (after F)
    int Yards;
  };
  const Draws plain = {{0, 0.5}, {10, 2}, {3, 2}};
  const std::vector<Case> cases = {
      {"F of 25: no advance", false, "D", "N", 25, {}, 0},
      {"F of 26: 6 x u", false, "D", "N", 26, plain, 3},
      {"F of 52: still short", false, "D", "N", 52, plain, 3},
      {"one in ten for the defence: 20 x u", false, "D", "N", 40, {{0, 0.5}, {10, 1}, {0, 0.5}, {5, 2}, {3, 2}}, 10},
      {"one in five of those: 50 x u", false, "D", "N", 40, {{0, 0.5}, {10, 1}, {0, 0.5}, {5, 1}, {0, 0.5}, {3, 2}},
       25},
      {"a caught pitch, one in three: 100 x u", false, "D", "Y", 40, {{0, 0.5}, {10, 2}, {3, 1}, {0, 0.3}}, 30},
      {"a caught pitch, the other two in three", false, "D", "Y", 40, {{0, 0.5}, {10, 2}, {3, 2}}, 3},
      {"an old bonus: F of 17 is no advance", true, "D", "N", 17, {}, 0},
      {"an old bonus: F of 18 is short", true, "D", "N", 18, plain, 3},
      {"an old bonus: F of 44 is short", true, "D", "N", 44, plain, 3},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    PlayState& p = w->play;
    p.PlayCategory = 1;
    p.OffensivePlayCall = "DIVE";
    p.YardsGained = 2;
    p.FumbleFlag = c.Recovery;
    p.FumbleRecoverySide = 2;
    p.FumbleRecoverer = 6;
    p.PitchCaughtFlag = c.Pitch;
    StatLine& real = w->sides[2].StatLines[1][6];
    Draws script;
    if (c.OldSeason) {
      real.SeasonYearCode = 1960 - 1850;
      real.FumbleTouchdowns = 1;
      w->sides[2].StatLines[2][6].Games = 15;
      script = {{15, 15}, {2, 1}, {10, 1}, {0, 0.75}, {0, 0.75}, {0, 0.5}, {0, 0.5}, {0, 0.5}};
    } else {
      script = {{15, 15}, {2, 2}, {10, 10}};
    }
    script.push_back({100, static_cast<double>(c.F)});
    script.insert(script.end(), c.Short.begin(), c.Short.end());
    // The adjustments: no long run cut, no touchdown-scorer's 100, no defender's 100, a modern
    // season, not a late-season big return.
    const Draws adjustments = {{20, 20}, {0, 0.99}, {3, 3}, {3, 3}, {2, 2}, {5, 5}, {2, 2}, {10, 10},
                               {0, 0.99}, {8, 1},   {10, 10}};
    script.insert(script.end(), adjustments.begin(), adjustments.end());
    Scripted random(*w, script);
    EXPECT_EQ(ComputeFumbleReturnYards(*w), c.Yards) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

// The side that recovers a loose ball: RandomUpTo(100) of 51 or more gives it to the offence,
// 50 or less to the defence; on a sack the coin that follows gives it to the offence on a 1.
// The side's draws are scripted (the run's five-draw pull and the kickoff rule left out by their
// coins of 2); the rest of the resolution takes every draw at its top.
TEST(ResolveFumble, TheRecoveringSideByTheFirstDraw) {
  struct Case {
    const char* What;
    bool Sack;
    long Draw, SackCoin;
    const char* Flag;
    int Side;
  };
  const Case cases[] = {
      {"1: the defence", false, 1, 2, "D", 2},
      {"50: the defence", false, 50, 2, "D", 2},
      {"51: the offence", false, 51, 2, "O", 1},
      {"100: the offence", false, 100, 2, "O", 1},
      {"a sack, 50 and the coin's 1: the offence", true, 50, 1, "O", 1},
      {"a sack, 50 and the coin's 2: the defence", true, 50, 2, "D", 2},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    PlayState& p = w->play;
    p.PlayCategory = c.Sack ? 2 : 1;
    p.PassResultCode = c.Sack ? "K" : "";
    p.OffensivePlayCall = c.Sack ? "MEDIUM" : "DIVE";
    p.BallCarrier = c.Sack ? 6 : 1;
    p.BallCarrierSlot = p.BallCarrier;
    p.YardsGained = c.Sack ? -7 : 3;
    p.FumbleFlag = "Y";
    test::EveryDraw rest(*w, 0.9999);
    Scripted random(*w, {{100, static_cast<double>(c.Draw)}, {2, static_cast<double>(c.SackCoin)}, {2, 2}, {2, 2}, {3, 3}});
    random.Source.ContinueWith(&rest);
    ResolveFumble(*w);
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
    EXPECT_EQ(p.FumbleFlag, std::string(c.Flag)) << c.What;
    EXPECT_EQ(p.FumbleRecoverySide, c.Side) << c.What;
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
