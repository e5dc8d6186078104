/*
 * Checks which extra narration lines MilestoneLines adds after a run or a pass, and which random
 * draws it uses up to decide. Each case fills in a play and the statistics as they stood before
 * it, queues its draws in order and compares the added lines word for word. The play under test is
 * not yet in those statistics, so an expected figure is the stored one plus this play. Season
 * figures leave out today's game as well, so a yearly count is season plus game plus this play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// The carrier doubles as the receiver in the pass cases. He and the passer belong to side 1, the
// defender to side 2, so a helper called with the wrong side would fill a line the play never
// reads.
constexpr int kCarrier = 2;
constexpr int kPasser = 6;
constexpr int kDefender = 30;

// Game (line 3) and season (line 2) figures before the play.
StatLine& Game(World& w, int side, int player) { return w.sides[side].StatLines[3][player]; }
StatLine& Season(World& w, int side, int player) { return w.sides[side].StatLines[2][player]; }

void RunPlay(World& w, long gain) {
  w.play.PlayCategory = 1;
  w.play.YardsGained = gain;
}

// The cases use "C" for a catch, "K" for a sack with a negative gain and "I" for an interception.
void PassPlay(World& w, const char* result, long gain) {
  w.play.PlayCategory = 2;
  w.play.PassResultCode = result;
  w.play.YardsGained = gain;
}

// The draws a run makes for its rushing line when nothing else draws: three tosses of 4 that
// give no line.
const std::vector<std::pair<long, long>> kQuietRun = {{4, 2}, {4, 2}, {4, 2}};

// The asides of a run or pass: the lines each figure reaches, with the draws that decide. Every
// pass draws first for the receiver's line, whatever its result.
TEST(MilestoneLines, AsidesOfRunsAndPasses) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    // Pairs (n, k): a draw up to n that yields k. Their order is part of the expectation, as they
    // are handed out one after another.
    std::vector<std::pair<long, long>> Draws;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases = {
      {"a run past 100 yards for the day",
       [](World& w) {
         RunPlay(w, 6);
         Game(w, 1, kCarrier).RushYards = 95;
         Game(w, 1, kCarrier).RushAttempts = 9;
       },
       kQuietRun, {"101 yards for him today"}},
      {"a run from 95 to 205 yards shows both day lines",
       [](World& w) {
         // 95 + 110 = 205 crosses two marks in one play, and each gives its own line; the second
         // differs only by its exclamation mark.
         RunPlay(w, 110);
         Game(w, 1, kCarrier).RushYards = 95;
         Game(w, 1, kCarrier).RushAttempts = 5;
       },
       kQuietRun, {"205 yards for him today", "205 yards for him today!"}},
      {"past 100 already: no day line",
       [](World& w) {
         // The carrier ends at 107, but he was over 100 before the play. The line belongs to the
         // play that crosses the mark, not to each later one.
         RunPlay(w, 6);
         Game(w, 1, kCarrier).RushYards = 101;
         Game(w, 1, kCarrier).RushAttempts = 9;
       },
       kQuietRun, {}},
      {"the 30th carry gives the rushing line",
       [](World& w) {
         RunPlay(w, 4);
         Game(w, 1, kCarrier).RushYards = 80;
         Game(w, 1, kCarrier).RushAttempts = 29;
       },
       kQuietRun, {"30 rushes, 84 yards for Carrier"}},
      {"a toss of 1 over 150 yards gives the rushing line",
       [](World& w) {
         // Only the third toss differs from kQuietRun. It alone brings the line here, as 5 + 1 = 6
         // carries are far from the 30 that give it without luck.
         RunPlay(w, 4);
         Game(w, 1, kCarrier).RushYards = 150;
         Game(w, 1, kCarrier).RushAttempts = 5;
       },
       {{4, 2}, {4, 2}, {4, 1}}, {"6 rushes, 154 yards for Carrier"}},
      {"never on a play without a gain",
       [](World& w) {
         // This would be his 30th carry, which gave the line above with a gain of 4. The three
         // tosses are still drawn, so skipping them for a zero gain would fail the check on
         // remaining draws.
         RunPlay(w, 0);
         Game(w, 1, kCarrier).RushYards = 80;
         Game(w, 1, kCarrier).RushAttempts = 29;
       },
       kQuietRun, {}},
      {"1000 yards on the season, and a rushing touchdown count",
       [](World& w) {
         // Season 950 + game 40 + gain 12 = 1002 yards, and 6 + 1 + 1 = 8 touchdowns. The
         // touchdown costs a fourth draw, up to 5.
         RunPlay(w, 12);
         w.play.TouchdownFlag = "Y";
         Season(w, 1, kCarrier).RushYards = 950;
         Season(w, 1, kCarrier).RushTouchdowns = 6;
         Game(w, 1, kCarrier).RushYards = 40;
         Game(w, 1, kCarrier).RushAttempts = 5;
         Game(w, 1, kCarrier).RushTouchdowns = 1;
       },
       {{4, 2}, {4, 2}, {4, 2}, {5, 2}}, {"1002 yards on the season for him", "rushing TD number 8 for him"}},
      {"a playoff game has no season lines, but the touchdown count",
       [](World& w) {
         // The same yards as in the case before, so only the playoff flag silences the 1002 line.
         // The draws stay the same.
         RunPlay(w, 12);
         w.game.PlayoffGame = "Y";
         w.play.TouchdownFlag = "Y";
         Season(w, 1, kCarrier).RushYards = 950;
         Season(w, 1, kCarrier).RushTouchdowns = 6;
         Game(w, 1, kCarrier).RushYards = 40;
         Game(w, 1, kCarrier).RushTouchdowns = 1;
       },
       {{4, 2}, {4, 2}, {4, 2}, {5, 2}}, {"rushing TD number 8 for him"}},
      {"the tenth catch, and the passer's completions over 70%",
       [](World& w) {
         // 9 + 1 = 10 catches for 70 + 8 = 78 yards; the passer reaches 16 of 20, which is 80%,
         // for 180 + 8 = 188. The two spaces after "catches," are part of the compared text.
         PassPlay(w, "C", 8);
         Game(w, 1, kCarrier).Receptions = 9;
         Game(w, 1, kCarrier).ReceivingYards = 70;
         Game(w, 1, kPasser).Completions = 15;
         Game(w, 1, kPasser).PassAttempts = 19;
         Game(w, 1, kPasser).PassingYards = 180;
       },
       {{3, 2}, {3, 2}, {2, 1}, {2, 2}},
       {"10 catches,  78 yards for him", "Passer is now 16 of 20 for 188 yards"}},
      {"a touchdown pass: the passer's 21st and the receiver's count",
       [](World& w) {
         // 18 + 2 + 1 = 21 for the passer and 5 + 1 + 1 = 7 for the receiver. The passer's line
         // comes first.
         PassPlay(w, "C", 20);
         w.play.TouchdownFlag = "Y";
         Season(w, 1, kPasser).PassingTouchdowns = 18;
         Game(w, 1, kPasser).PassingTouchdowns = 2;
         Season(w, 1, kCarrier).ReceivingTouchdowns = 5;
         Game(w, 1, kCarrier).ReceivingTouchdowns = 1;
       },
       {{3, 2}, {5, 2}}, {"TD pass number 21 for Passer", "TD catch number 7 for Carrier"}},
      {"a defender's third sack, his seventh of the year",
       [](World& w) {
         PassPlay(w, "K", -8);
         w.play.Sacker = kDefender;
         Game(w, 2, kDefender).Sacks = 2;
         Season(w, 2, kDefender).Sacks = 4;
       },
       {{3, 2}, {10, 1}, {3, 2}}, {"3rd sack today for Rusher", "sack number 7 on the year"}},
      {"the fourth sack is cheered, the year's count reworded",
       [](World& w) {
         // The year's count is 3 + 3 + 1 = 7, as in the case before; the last draw, 1 instead of
         // 2, picks the other wording.
         PassPlay(w, "K", -8);
         w.play.Sacker = kDefender;
         Game(w, 2, kDefender).Sacks = 3;
         Season(w, 2, kDefender).Sacks = 3;
       },
       {{3, 2}, {10, 1}, {3, 1}}, {"4th sack today for Rusher!", "7 sacks on the year"}},
      {"a first sack gets no today line",
       [](World& w) {
         // With no earlier sacks the total is 1 for day and year. No line follows, and the third
         // draw of the other sack cases is not made.
         PassPlay(w, "K", -8);
         w.play.Sacker = kDefender;
       },
       {{3, 2}, {10, 1}}, {}},
      {"a terrible day on the 20th attempt, with three picks",
       [](World& w) {
         // The passer drops to 4 of 20 and throws pick 2 + 1 = 3; the defender's yearly count is 1
         // + 0 + 1 = 2.
         PassPlay(w, "I", 0);
         w.play.CoveringDefender = kDefender;
         Game(w, 1, kPasser).Completions = 4;
         Game(w, 1, kPasser).PassAttempts = 19;
         Game(w, 1, kPasser).InterceptionsThrown = 2;
         Season(w, 1, kPasser).InterceptionsThrown = 3;
         Season(w, 2, kDefender).Interceptions = 1;
       },
       {{3, 2}, {4, 1}},
       {"Passer is having a terrible day!", "he's thrown 3 picks today", "interception number 2 for Rusher"}},
      {"the 21st attempt is no terrible-day attempt; a second pick of the day",
       [](World& w) {
         // 20 + 1 = 21 attempts, still with 4 completions, so the terrible-day line must stay
         // away. The defender's pick is 1 + 1 = 2 for the day.
         PassPlay(w, "I", 0);
         w.play.CoveringDefender = kDefender;
         Game(w, 1, kPasser).Completions = 4;
         Game(w, 1, kPasser).PassAttempts = 20;
         Game(w, 1, kPasser).InterceptionsThrown = 2;
         Season(w, 1, kPasser).PassAttempts = 150;
         Game(w, 2, kDefender).Interceptions = 1;
       },
       {{3, 2}, {4, 3}}, {"2nd pick today for Rusher!", "the first int for Passer!"}},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    ScriptedRandom r;
    w->program.Random = &r;
    w->play.OffenseSide = 1;
    w->play.DefenseSide = 2;
    w->play.BallCarrier = kCarrier;
    w->play.QuarterbackIndex = kPasser;
    w->play.TouchdownFlag = "N";
    w->narration.BallCarrierName = "Carrier";
    w->narration.PasserName = "Passer";
    w->sides[2].PlayerLastName[kDefender] = "Rusher";
    w->narration.PbpLineCount = 3;
    // Runs after the defaults above, so a case can override them, as the touchdown cases do with
    // TouchdownFlag.
    c.Set(*w);
    for (const auto& [n, k] : c.Draws) r.PushUpTo(n, k);
    MilestoneLines(*w);
    std::vector<std::string> lines;
    // Three lines are taken to exist already, so the first aside lands at index 4. When nothing is
    // added the loop does not run and the empty list matches.
    for (int i = 4; i <= w->narration.PbpLineCount; ++i) lines.push_back(w->narration.PlayTextLines[i]);
    EXPECT_EQ(lines, c.Lines) << c.What;
    // A draw left over means a decision was skipped, even if the lines happen to match.
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

// More than 20 lines before the call: no aside and no draw.
TEST(MilestoneLines, FullNarrationAddsNothing) {
  auto w = MakeGameWorld();
  ScriptedRandom r;
  w->program.Random = &r;
  w->play.PlayCategory = 1;
  w->play.BallCarrier = kCarrier;
  w->play.YardsGained = 6;
  // 95 + 6 = 101 would earn the 100-yard line, so the line count of 21 is what holds it back.
  w->sides[1].StatLines[3][kCarrier].RushYards = 95;
  w->narration.PbpLineCount = 21;
  MilestoneLines(*w);
  EXPECT_EQ(w->narration.PbpLineCount, 21);
  EXPECT_EQ(r.Drawn(), 0);
}

}  // namespace
}  // namespace tf
