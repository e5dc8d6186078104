/*
 * Follows a replay challenge through its stages: finding a ruling worth disputing, settling it as
 * won or lost, and writing the outcome down. They hand on through the game state: the candidate
 * step leaves the kind of play, the side and the win chance, the win or lose step sets the
 * outcome, and the recording step writes it out and empties it. Each stage is tested alone, with
 * the fields it needs set by hand. Side 1 is Metro, with the ball, and side 2 is Harbor.
 */
#include <gtest/gtest.h>

#include <array>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A second-down play of the first period, the offence (side 1) with challenges and timeouts.
std::unique_ptr<World> ChallengeWorld() {
  auto w = MakeGameWorld();
  w->league.LeagueRules.ChallengesPerGame = 2;
  for (int side = 1; side <= 2; ++side) {
    w->game.ChallengesLeft[side] = 2;
    w->game.TimeoutsLeft[side] = 3;
  }
  w->play.Down = 2;
  w->play.Quarter = 1;
  w->game.QuarterSecondsLeft = 600;
  w->play.YardsToGo = 10;
  w->play.YardsToGoal = 40;
  return w;
}

// The sixteen draws of the rules, each failing its rule unless replaced.
std::array<long, 16> FailingRuleDraws() { return {2, 2, 2, 2, 2, 2, 1, 2, 7, 2, 2, 2, 2, 2, 1, 2}; }
// Entry i is the limit of the draw whose value is entry i of the array above, so both must keep
// the same order and length. The failing number is not the same everywhere: entry 8 fails on 7 out
// of 7, entries 6 and 14 fail on 1.
constexpr std::array<long, 16> kRuleLimits = {4, 2, 3, 3, 3, 4, 5, 3, 7, 3, 5, 10, 3, 10, 33, 100};

// Queues the twenty draws of one candidate in the order they are asked for. The first two, 30 and
// 40, add up to the win chance of 70, and the 2 on the third brings no further draw up to 50. Then
// come one draw up to 20 and the sixteen rules, which are all drawn even when an earlier one
// holds.
void QueueCandidate(ScriptedRandom& r, std::array<long, 16> rules) {
  r.PushUpTo(50, 30);
  r.PushUpTo(50, 40);
  r.PushUpTo(2, 2);
  r.PushUpTo(20, 2);
  for (std::size_t i = 0; i < rules.size(); ++i) r.PushUpTo(kRuleLimits[i], rules[i]);
}

TEST(ChallengeCandidate, NoCandidateWithoutADraw) {
  struct Case {
    const char* What;
    void (*Setup)(World&);
  };
  const Case cases[] = {
      {"fourth down", [](World& w) { w.play.Down = 4; }},
      {"three minutes left in the second period", [](World& w) {
         w.play.Quarter = 2;
         w.game.QuarterSecondsLeft = 180;
       }},
      {"overtime, two minutes left", [](World& w) {
         w.play.Quarter = 5;
         w.game.QuarterSecondsLeft = 120;
       }},
      {"hurry-up", [](World& w) { w.play.OffenseTempo = 1; }},
      {"an interception fumbled afterwards", [](World& w) {
         w.play.PassResultCode = "I";
         w.play.FumbleFlag = "D";
       }},
      {"a leaping interception", [](World& w) {
         w.play.PassResultCode = "I";
         w.narration.LeapingEffortTold = 1;
       }},
  };
  for (const Case& c : cases) {
    auto w = ChallengeWorld();
    c.Setup(*w);
    ScriptedRandom r;
    w->program.Random = &r;
    ChallengeCandidate(*w);
    EXPECT_EQ(w->game.ChallengeablePlayKind, "") << c.What;
    // The side reads 1 even without a candidate, so the empty kind is what tells there is none.
    // The gates also come before the first draw, which keeps the random sequence unmoved.
    EXPECT_EQ(w->game.ChallengeSide, 1) << c.What;
    EXPECT_EQ(r.Drawn(), 0) << c.What;
  }
}

TEST(ChallengeCandidate, WinChanceNeverReaches100) {
  auto w = ChallengeWorld();
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(50, 50);
  r.PushUpTo(50, 50);
  // A 1 here, against the 2 in QueueCandidate, brings one more draw up to 50, so this script is
  // one draw longer.
  r.PushUpTo(2, 1);
  r.PushUpTo(50, 50);
  r.PushUpTo(20, 2);
  for (std::size_t i = 0; i < 16; ++i) r.PushUpTo(kRuleLimits[i], FailingRuleDraws()[i]);
  ChallengeCandidate(*w);
  EXPECT_EQ(w->game.ChallengeWinChance, 99);  // 100 becomes 99
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ChallengeCandidate, RulingsThatCanBeChallenged) {
  struct Case {
    const char* What;
    void (*Setup)(World&);
    int RuleDraw;  // index of the rule's draw that comes up
    long Value;
    const char* Kind;
    // The side the ruling went against, which is the one to challenge: the defence (2) for a
    // completed catch, the offence (1) for a lost fumble.
    int Side;
  };
  const Case cases[] = {
      {"trapped catch", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "C";
         w.play.YardsGained = 12;
         w.narration.DivingEffortTold = 1;
       }, 9, 1, "CATCH-TRAPPED", 2},
      {"fumble on a run", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.FumbleFlag = "D";
         w.play.YardsGained = 3;
       }, 2, 1, "FUMBLE-OFFENSE-LOST", 1},
      {"run stopped a yard short of the goal", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.YardsToGoal = 4;
         w.play.YardsGained = 3;
       }, 7, 1, "RUN-SHORT-OF-TOUCHDOWN", 1},
      {"incomplete pass that may have been caught", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "X";
         w.play.PassAirYards = 15;
         w.narration.DivingEffortTold = 1;
       }, 10, 1, "CATCH-NOT-TRAPPED", 1},
      {"possible interception", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "X";
       }, 15, 1, "POSSIBLE-INTERCEPTION", 2},
  };
  for (const Case& c : cases) {
    auto w = ChallengeWorld();
    c.Setup(*w);
    ScriptedRandom r;
    w->program.Random = &r;
    auto draws = FailingRuleDraws();
    draws[c.RuleDraw] = c.Value;
    QueueCandidate(r, draws);
    ChallengeCandidate(*w);
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(w->game.ChallengeablePlayKind, c.Kind) << c.What;
    EXPECT_EQ(w->game.ChallengeSide, c.Side) << c.What;
    EXPECT_EQ(w->game.ChallengeWinChance, 70) << c.What;
  }
}

// When two rules hold, the later one decides; a candidate whose challenger has no timeout left
// is cleared, but the side stays named.
TEST(ChallengeCandidate, LaterRuleWinsAndEmptyHandsClear) {
  for (int timeouts : {3, 0}) {
    auto w = ChallengeWorld();
    w->play.PlayCategory = 2;
    w->play.PassResultCode = "X";
    w->play.PassAirYards = 15;
    w->narration.ReceiverHitHard = 1;
    w->narration.CatchCalled = 1;
    // The challenges stay at 2 in both passes, so the missing timeout alone empties the kind.
    // Draws 11 and 12 both come up, and the kind set by the second remains.
    w->game.TimeoutsLeft[1] = timeouts;
    ScriptedRandom r;
    w->program.Random = &r;
    auto draws = FailingRuleDraws();
    draws[11] = 1;  // catch not trapped: the receiver was hit hard
    draws[12] = 1;  // catch not dropped
    QueueCandidate(r, draws);
    ChallengeCandidate(*w);
    EXPECT_EQ(w->game.ChallengeablePlayKind, timeouts > 0 ? "CATCH-NOT-DROPPED" : "") << timeouts;
    EXPECT_EQ(w->game.ChallengeSide, 1);
  }
}

TEST(RecordChallengeOutcome, WhatIsWritten) {
  struct Case {
    const char* What;
    const char* Outcome;
    const char* Booth;
    int Side;
    const char* Summary;  // empty: no new entry
    const char* Line;
  };
  const Case cases[] = {
      {"lost coach's challenge", "LOST", "N", 2, "HAR HAR Loses Challenge", "Harbor Loses Challenge"},
      {"won by the defence", "WON", "N", 2, "MET HAR Wins Challenge", "Harbor Wins Challenge"},
      {"won booth review", "WON", "Y", 2, "MET Booth Reverses Call", "Replay Booth Reverses Call"},
      {"lost booth review", "LOST", "Y", 2, "", ""},
      {"no challenge made", "", "N", 1, "", ""},
  };
  for (const Case& c : cases) {
    auto w = ChallengeWorld();
    w->game.ChallengeOutcome = c.Outcome;
    w->game.BoothReview = c.Booth;
    w->game.ChallengeSide = c.Side;
    // Starting from 3 and 5 shows that entries are appended: the new ones land at 4 and 6, the
    // raised count being the index of the new entry.
    w->game.SummaryLineCount = 3;
    w->narration.PbpLineCount = 5;
    RecordChallengeOutcome(*w);
    // Counted in every case of the table, even without a challenge, and the outcome is emptied
    // each time so that it does not carry over to a later play.
    EXPECT_EQ(w->game.ChallengeOpportunities, 1) << c.What;
    EXPECT_EQ(w->game.ChallengeOutcome, "") << c.What;
    const bool written = std::string(c.Summary).size() > 0;
    EXPECT_EQ(w->game.SummaryLineCount, written ? 4 : 3) << c.What;
    if (!written) continue;
    EXPECT_EQ(w->game.PlaySummaryLines[4].EntryText.GetRightTrimmed(), c.Summary) << c.What;
    EXPECT_EQ(w->narration.PbpLineCount, 6) << c.What;
    EXPECT_EQ(w->narration.PlayTextLines[6], c.Line) << c.What;
    // The outcome's film record, never shown as a play, keeps the line.
    const PlayLogRecord& log = w->game.PlayLog[w->game.FilmRecordCount];
    EXPECT_EQ(int{log.LogLineCount}, 1) << c.What;
    EXPECT_EQ(log.LogLines[1].GetRightTrimmed(), c.Line) << c.What;
  }
}

TEST(RecordChallengeOutcome, TouchdownDriveText) {
  auto w = ChallengeWorld();
  w->game.ChallengeOutcome = "WON";
  w->game.ChallengeSide = 2;
  w->game.BoothReview = "N";
  w->play.TouchdownFlag = "Y";
  w->game.Score[1] = 27;
  w->game.Score[2] = 21;
  RecordChallengeOutcome(*w);
  EXPECT_EQ(w->game.DriveResultText, "Touchdown, MET 27 HAR 21");
}

// The outcomes in a computer game: the ruling reversed or standing, the challenge counted.
TEST(ChallengeWin, CatchRuledComplete) {
  struct Case {
    int AirYards;
    long Gain;
    const char* Touchdown;
    const char* FirstDown;
  };
  // With 10 to go and 40 to the goal, the air yards become the gain: 15 is a first down, 50 is cut
  // to 40 and scores, 6 is neither.
  for (const Case& c : {Case{15, 15, "N", "Y"}, Case{50, 40, "Y", "Y"}, Case{6, 6, "N", "N"}}) {
    auto w = ChallengeWorld();
    w->game.ChallengeablePlayKind = "CATCH-NOT-TRAPPED";
    w->game.ChallengeSide = 1;
    w->game.BoothReview = "N";
    w->play.PassResultCode = "X";
    w->play.PassAirYards = c.AirYards;
    ChallengeWin(*w);
    EXPECT_EQ(w->game.ChallengeOutcome, "WON");
    EXPECT_EQ(w->play.PassResultCode, "C");
    EXPECT_EQ(w->play.YardsGained, c.Gain);
    EXPECT_EQ(w->play.TouchdownFlag, c.Touchdown);
    EXPECT_EQ(w->play.FirstDownGained, c.FirstDown);
    EXPECT_EQ(w->game.ChallengesLeft[1], 1);
    EXPECT_EQ(w->league.TeamMisc[1].ChallengesMade[3], 1);
    EXPECT_EQ(w->league.TeamMisc[1].ChallengesWon[3], 1);
  }
}

// Two challenges won, none left: the side gets a third.
TEST(ChallengeWin, ThirdChallengeAfterTwoWon) {
  auto w = ChallengeWorld();
  w->game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
  w->game.ChallengeSide = 1;
  w->game.BoothReview = "N";
  // The win spends the last challenge, 1 to 0, and raises made and won to 2 each; that earns one
  // more, so the count ends at 1 again.
  w->game.ChallengesLeft[1] = 1;
  w->league.TeamMisc[1].ChallengesMade[3] = 1;
  w->league.TeamMisc[1].ChallengesWon[3] = 1;
  ChallengeWin(*w);
  EXPECT_EQ(w->game.ChallengesLeft[1], 1);
  EXPECT_EQ(w->play.FirstDownCall, "GOOD");
}

TEST(ChallengeWin, InterceptionAfterAll) {
  auto w = ChallengeWorld();
  w->game.ChallengeablePlayKind = "POSSIBLE-INTERCEPTION";
  w->game.ChallengeSide = 2;
  w->game.BoothReview = "Y";
  w->play.PassResultCode = "X";
  // The pass's 18 air yards plus the draw of 3 give the interception depth of 21.
  w->play.PassAirYards = 18;
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(5, 3);
  ChallengeWin(*w);
  EXPECT_EQ(w->play.PassResultCode, "I");
  EXPECT_EQ(w->play.InterceptionDepth, 21);
  EXPECT_EQ(w->play.InterceptionReturnYards, 0);
  EXPECT_EQ(w->game.ChallengesLeft[2], 2);  // a booth review is no coach's challenge
}

TEST(ChallengeLose, CoachPaysATimeout) {
  for (const char* booth : {"N", "Y"}) {
    auto w = ChallengeWorld();
    w->game.ChallengeablePlayKind = "CATCH-TRAPPED";
    w->game.ChallengeSide = 2;
    w->game.BoothReview = booth;
    ChallengeLose(*w);
    // A booth review costs the side nothing: timeouts stay at 3 and challenges at 2. A coach's
    // lost challenge takes one of each and marks a timeout as called.
    const bool coach = std::string(booth) == "N";
    EXPECT_EQ(w->game.ChallengeOutcome, "LOST");
    EXPECT_EQ(w->game.TimeoutsLeft[2], coach ? 2 : 3) << booth;
    EXPECT_EQ(w->game.ChallengesLeft[2], coach ? 1 : 2) << booth;
    EXPECT_EQ(w->game.TimeoutCalled[2], coach ? 1 : 0) << booth;
    EXPECT_EQ(w->league.TeamMisc[2].ChallengesMade[3], coach ? 1 : 0) << booth;
  }
}

}  // namespace
}  // namespace tf
