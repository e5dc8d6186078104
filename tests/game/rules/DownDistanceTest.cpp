/*
 * Feeds finished plays to UpdateDownAndDistance and compares the situation it leaves with a
 * hand-worked one. Nearly every test builds a fresh RulesGame per table row, fills the play
 * through Snap, adjusts what the row is about and then makes the call. Side 1 starts with the
 * ball, so its counters are read even where possession has passed to side 2. The last two tests
 * call the function twice on one game, and there the state left by the first call matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// Serves both as the ball carrier's number and as the index of the stat line where his first downs
// are looked up.
constexpr int kCarrier = 1;

// Call this before setting anything special, as it overwrites the play call and the situation. It
// leaves PassResultCode and DownDistanceApplied as they were, so a second play on the same game
// has to reset those itself.
void Snap(RulesGame& g, int down, int toGo, int toGoal, int category, long gain) {
  PlayState& play = g->play;
  play.Down = down;
  play.YardsToGo = toGo;
  play.YardsToGoal = toGoal;
  play.PlayCategory = category;
  play.YardsGained = gain;
  play.BallCarrier = kCarrier;
  play.OffensivePlayCall = category == 1 ? "DIVE" : "SHORT";
  test::AddRosterPlayer(*g, 1, kCarrier, "RB", "");
}

struct Next {
  int Down;
  int ToGo;
  int ToGoal;
};

void ExpectSituation(const RulesGame& g, Next n, const char* what) {
  EXPECT_EQ(g->play.Down, n.Down) << what;
  EXPECT_EQ(g->play.YardsToGo, n.ToGo) << what;
  EXPECT_EQ(g->play.YardsToGoal, n.ToGoal) << what;
}

TEST(UpdateDownAndDistance, GainsRulingsAndPenaltiesWithoutChangeOfPossession) {
  struct Case {
    const char* What;
    int Down, ToGo, ToGoal, Category;
    long Gain;
    const char* Ruling;
    // Positive yards help the offence and negative yards hurt it: 50 to goal with a gain of 2 and
    // a penalty of 5 becomes 43, while -10 from the 50 becomes 60 and turns 6 to go into 16.
    int PenaltyYards;             // enforced when not 0
    const char* LossOfDown;
    const char* AutoFirstDown;
    Next After;
    // A replayed third down counts as no attempt, which is why the holding row expects 0 here
    // although it starts on third down.
    long ThirdAttempts, ThirdConversions, FirstDowns;
  };
  // In the first two rows the gain exactly equals the distance, so FirstDownCall decides: GOOD
  // gives 1st and 10, SHORT gives 4th down with 0 to go. Loss of down moves 2nd to 3rd despite the
  // penalty, where the holding row stays on 3rd.
  const std::vector<Case> cases = {
      {"3rd and 3, gain 3 ruled GOOD", 3, 3, 40, 1, 3, "GOOD", 0, "N", "N", {1, 10, 37}, 1, 1, 1},
      {"3rd and 3, gain 3 ruled SHORT", 3, 3, 40, 1, 3, "SHORT", 0, "N", "N", {4, 0, 37}, 1, 0, 0},
      {"2nd and 15, 2 yards and defensive holding with a first down", 2, 15, 50, 2, 2, "", 5, "N", "Y", {1, 10, 43},
       0, 0, 1},
      {"3rd and 6, offensive holding replays the down", 3, 6, 50, 1, 0, "", -10, "N", "N", {3, 16, 60}, 0, 0, 0},
      {"2nd and 12 at the 10, gain 3: 3rd and goal at the 7", 2, 12, 10, 1, 3, "", 0, "N", "N", {3, 7, 7}, 0, 0, 0},
      {"a gain past the distance", 1, 10, 60, 1, 12, "", 0, "N", "N", {1, 10, 48}, 0, 0, 1},
      {"loss of down on second down", 2, 10, 60, 2, 0, "", -5, "Y", "N", {3, 15, 65}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Snap(g, c.Down, c.ToGo, c.ToGoal, c.Category, c.Gain);
    g->play.FirstDownCall = c.Ruling;
    if (c.Category == 2) g->play.PassResultCode = "C";
    PenaltyState& pen = g->penalty;
    if (c.PenaltyYards != 0) {
      pen.PenaltyOnPlay = "Y";
      pen.PenaltyFlag = "Y";
      pen.PenaltyYards = c.PenaltyYards;
    }
    pen.PenaltyLossOfDown = c.LossOfDown;
    pen.PenaltyAutoFirstDown = c.AutoFirstDown;
    UpdateDownAndDistance(*g);
    ExpectSituation(g, c.After, c.What);
    EXPECT_EQ(g->sides[1].ThirdDownAttempts, c.ThirdAttempts) << c.What;
    EXPECT_EQ(g->sides[1].ThirdDownConversions, c.ThirdConversions) << c.What;
    EXPECT_EQ(g->sides[1].FirstDownsToday, c.FirstDowns) << c.What;
    EXPECT_EQ(g->play.OffenseSide, 1) << c.What;
    EXPECT_EQ(g->play.DownDistanceApplied, 1) << c.What;
  }
}

TEST(UpdateDownAndDistance, FirstDownsAreCreditedToTheCarrierAndTheTeam) {
  struct Case {
    const char* What;
    int Category;
    const char* Result;
    const char* Flag;
    int RushCarrier, ReceivingCarrier, Rush, Pass, Penalty;
  };
  // Exactly one team counter rises per row. A quarterback run on a pass play is a passing first
  // down for the team but gives the carrier neither kind, and a flag moves the credit to the
  // penalty counter although the 15 yards alone would have been enough.
  const std::vector<Case> cases = {
      {"run", 1, "", "N", 1, 0, 1, 0, 0},
      {"completion", 2, "C", "N", 0, 1, 0, 1, 0},
      {"quarterback run on a pass", 2, "R", "N", 0, 0, 0, 1, 0},
      {"with a flag on the play", 1, "", "Y", 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Snap(g, 1, 10, 50, c.Category, 15);
    g->play.PassResultCode = c.Result;
    g->penalty.PenaltyFlag = c.Flag;
    UpdateDownAndDistance(*g);
    const StatLine& line = g->sides[1].StatLines[3][kCarrier];
    const TeamMiscRecord& misc = g->league.TeamMisc[1];
    EXPECT_EQ(line.RushFirstDowns, c.RushCarrier) << c.What;
    EXPECT_EQ(line.ReceivingFirstDowns, c.ReceivingCarrier) << c.What;
    EXPECT_EQ(misc.RushFirstDowns[3], c.Rush) << c.What;
    EXPECT_EQ(misc.PassFirstDowns[3], c.Pass) << c.What;
    EXPECT_EQ(misc.PenaltyFirstDowns[3], c.Penalty) << c.What;
    EXPECT_EQ(g->sides[1].FirstDownsToday, 1) << c.What;
  }
}

TEST(UpdateDownAndDistance, PlaysThatLeaveTheSituationAlone) {
  struct Case {
    const char* What;
    void (*Set)(World&);
  };
  const std::vector<Case> cases = {
      {"cancelled play", [](World& w) { w.play.PlayCancelled = 1; }},
      {"offence's timeout", [](World& w) { w.play.OffensivePlayCall = "TIME-OFFENSE"; }},
      {"defence's timeout", [](World& w) { w.game.DefensiveCall = "TIME-DEFENSE"; }},
      {"a pre-snap foul moved the ball already", [](World& w) { w.penalty.PenaltyPhase = "DEFPRE"; }},
      {"offsetting penalties", [](World& w) { w.penalty.OffsettingPenalties = "Y"; }},
  };
  for (const Case& c : cases) {
    RulesGame g;
    // Nine yards on 2nd and 7 would normally bring a first down at the 36, so an unchanged 2nd and
    // 7 at the 45 shows that the play was skipped.
    Snap(g, 2, 7, 45, 1, 9);
    // Has to follow Snap, which would otherwise overwrite the timeout call.
    c.Set(*g);
    UpdateDownAndDistance(*g);
    ExpectSituation(g, {2, 7, 45}, c.What);
    EXPECT_EQ(g->sides[1].FirstDownsToday, 0) << c.What;
  }
}

TEST(UpdateDownAndDistance, ChangesOfPossession) {
  REQUIRE_BUILT(SetDefaultFormations);
  struct Case {
    const char* What;
    int Season;
    int Down, ToGo, ToGoal, Category;
    long Gain;
    const char* Result;
    int AirYards, InterceptionDepth;
    Next After;
    long FourthAttempts;
  };
  // The new offence's distance is 100 less the old one: a run from the 40 to the 39 gives 61. A
  // touchback gives 80 instead, as for the interception at 20 - 23 = -3. In the last row the catch
  // at the 30 leaves 70 to go, and the 40-yard return makes it 30.
  const std::vector<Case> cases = {
      {"4th and 2, run for 1: turnover on downs at the mirrored spot", 2015, 4, 2, 40, 1, 1, "", 0, 0, {1, 10, 61}, 1},
      {"1974: incomplete 4th-down pass past the goal line is a touchback", 1974, 4, 5, 12, 2, 0, "X", 15, 0, {1, 10, 80},
       1},
      {"1975: the same pass gives the ball at the spot", 1975, 4, 5, 12, 2, 0, "X", 15, 0, {1, 10, 88}, 1},
      {"interception 3 yards deep in the own end zone, not returned", 2015, 2, 10, 20, 2, 0, "I", 23, 23, {1, 10, 80}, 0},
      {"interception returned to the 30", 2015, 1, 10, 40, 2, 0, "I", 10, 10, {1, 10, 30}, 0},
  };
  for (const Case& c : cases) {
    RulesGame g(c.Season);
    Snap(g, c.Down, c.ToGo, c.ToGoal, c.Category, c.Gain);
    g->play.PassResultCode = c.Result;
    g->play.PassAirYards = c.AirYards;
    g->play.InterceptionDepth = c.InterceptionDepth;
    // The first row also starts at the 40, so the result code is needed to keep return yards off a
    // run. The std::string makes this a comparison of text, not of pointers.
    g->play.InterceptionReturnYards = c.Result == std::string("I") && c.ToGoal == 40 ? 40 : 0;
    UpdateDownAndDistance(*g);
    ExpectSituation(g, c.After, c.What);
    EXPECT_EQ(g->play.OffenseSide, 2) << c.What;
    EXPECT_EQ(g->play.DefenseSide, 1) << c.What;
    EXPECT_EQ(g->play.PossessionChanged, "Y") << c.What;
    EXPECT_EQ(g->sides[1].FourthDownAttempts, c.FourthAttempts) << c.What;
    EXPECT_EQ(g->sides[1].FourthDownConversions, 0) << c.What;
  }
}

// College overtime: side 1 throws an interception, side 2 gets the ball at the 25; when side 2
// then turns it over on downs, side 2 starts the next round.
TEST(UpdateDownAndDistance, CollegeOvertimeRounds) {
  REQUIRE_BUILT(SetDefaultFormations);
  RulesGame g;
  g->league.LeagueRules.LeagueType = "C";
  g->play.Quarter = 5;
  g->game.PossessionOvertime = 1;
  Snap(g, 2, 10, 25, 2, 0);
  g->play.PassResultCode = "I";
  // In ordinary play a catch at the 20 would leave side 2 with 80 yards to go; the 25 expected
  // below comes from the overtime rule.
  g->play.InterceptionDepth = 5;
  UpdateDownAndDistance(*g);
  EXPECT_EQ(g->play.OffenseSide, 2);
  EXPECT_EQ(g->play.YardsToGoal, 25);
  EXPECT_EQ(g->game.GameSituation, "OFFENSE");
  EXPECT_EQ(g->game.OvertimePossessions[1], 1);

  // Snap touches neither field, and the run that follows must not carry the interception's result.
  g->play.DownDistanceApplied = 0;
  g->play.PassResultCode.clear();
  Snap(g, 4, 3, 20, 1, 1);
  UpdateDownAndDistance(*g);
  EXPECT_EQ(g->game.OvertimePossessions[2], 1);
  EXPECT_EQ(g->play.OffenseSide, 2);
  EXPECT_EQ(g->play.YardsToGoal, 25);
  EXPECT_EQ(g->game.DriveResultText, "Turnover on downs");
}

// A game the Scheduled Games window plays hidden may have its play applied early by the Now
// Playing refresh; the play's own call then leaves it alone. That holds only while the window
// is shown, both coaches are the computer, and its Now Playing panel is filled or its leaders
// tab shows the Live page; otherwise a second call applies the play again.
TEST(UpdateDownAndDistance, NowPlayingRefreshAppliesAPlayOnce) {
  struct Case {
    const char* What;
    bool Shown;
    const char* HomeCoach;
    int PanelReady;
    int LeaderTab;
    bool Reset;  // the play reset cleared DownDistanceApplied in between
    bool AppliedAgain;
  };
  const std::vector<Case> cases = {
      {"panel filled behind the shown window", true, "C", 1, 0, false, false},
      {"Live page up before the panel is filled", true, "C", 0, 3, false, false},
      {"another leaders page, panel not filled", true, "C", 0, 2, false, true},
      {"window hidden", false, "C", 1, 3, false, true},
      {"a human coach", true, "H", 1, 3, false, true},
      {"a new play", true, "C", 1, 3, true, true},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Snap(g, 1, 10, 60, 1, 3);
    g->sides[2].SideCoachType = c.HomeCoach;
    // This call comes before the window fields are set, so it is the ordinary application: 1st and
    // 10 at the 60 becomes 2nd and 7 at the 57. The gain of 3 stays in the play, so applying it
    // again gives 3rd and 4 at the 54.
    UpdateDownAndDistance(*g);
    ExpectSituation(g, {2, 7, 57}, c.What);
    g->windows.AutoplaySkedShown = c.Shown;
    g->windows.AutoplaySkedLeaderTab = c.LeaderTab;
    g->completion.NowPlayingPanelReady = c.PanelReady;
    if (c.Reset) g->play.DownDistanceApplied = 0;
    UpdateDownAndDistance(*g);
    ExpectSituation(g, c.AppliedAgain ? Next{3, 4, 54} : Next{2, 7, 57}, c.What);
  }
}

}  // namespace
}  // namespace tf
