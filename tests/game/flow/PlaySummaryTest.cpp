/*
 * Checks the two kinds of text made from a finished play: the one-line summary and the notes on
 * its outstanding players. Both tests load the play into a small world with three named players,
 * script the random draws, make one call and compare the text exactly. Since draws choose the
 * wording, the script must match in number and order, and a draw left over fails the case.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeGameWorld;

// Side 1 has the ball, with Runner in slot 5 as carrier and Passer in slot 1; Backer, slot 30 of
// side 2, defends. The cases refer to these slots by number, so they must not move. With 10 yards
// to go, a gain of 12 reads as a first down.
std::unique_ptr<World> SummaryWorld() {
  auto w = MakeGameWorld();
  AddPlayer(*w, 1, 5, "RB", "");
  AddPlayer(*w, 1, 1, "QB", "");
  AddPlayer(*w, 2, 30, "", "LB");
  w->sides[1].PlayerLastName[5] = "Runner";
  w->sides[1].PlayerLastName[1] = "Passer";
  w->sides[2].PlayerLastName[30] = "Backer";
  w->play.BallCarrier = 5;
  w->play.QuarterbackIndex = 1;
  w->play.YardsToGo = 10;
  return w;
}

TEST(PlaySummaryLine, Summaries) {
  struct Case {
    const char* What;
    void (*Setup)(World&);
    // Each pair is the limit of a draw and the number it returns, in the order the code asks for
    // them.
    std::vector<std::pair<long, long>> Draws;
    // Spacing is part of the expected text, double blanks and the blank before a comma included.
    const char* Text;
  };
  const Case cases[] = {
      {"a defensive timeout", [](World& w) { w.game.DefenseTimeoutCall = "Y"; }, {}, "timeout , Harbor"},
      {"a spike", [](World& w) { w.play.OffensivePlayCall = "SPIKE"; }, {}, ""},
      {"a run not got off before the period's end", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.PlayNotRun = 1;
       }, {}, ""},
      {"a run for no gain", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.Tackler = 30;
         w.play.TacklerName = "Backer";
       }, {{10, 6}, {2, 2}, {2, 2}, {2, 2}, {10, 4}}, "Runner  on the carry, no gain , Backer on the tackle"},
      {"a touchdown run", [](World& w) {
         w.play.PlayCategory = 1;
         w.play.YardsGained = 4;
         w.play.TouchdownFlag = "Y";
       }, {{10, 1}, {2, 2}, {2, 2}, {2, 1}, {10, 1}}, "Runner  with the carry, Touchdown Metro"},
      {"a loss", [](World& w) {
         w.play.PlayCategory = 1;
         // The sign is dropped in the text: -3 reads as a loss of 3.
         w.play.YardsGained = -3;
       }, {{10, 3}, {2, 2}, {2, 1}, {10, 1}, {2, 2}}, "Runner  lost  3 on the play"},
      {"an incomplete pass in man coverage", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "X";
         w.play.CoverageType = "MAN";
         // Indexed by the receiver's slot: 5 is Runner, covered by player 30, whose name then
         // appears in the line.
         w.play.CoveredBy[5] = 30;
       }, {{10, 5}, {10, 1}, {2, 2}, {3, 2}, {10, 1}}, "Passer  to Runner , incomplete , Backer  with the coverage"},
      {"a first-down completion", [](World& w) {
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "C";
         w.play.YardsGained = 12;
       }, {{10, 1}, {2, 1}, {10, 1}, {10, 3}, {10, 1}}, "Passer  completes the pass to Runner , gain of  12, first down"},
  };
  for (const Case& c : cases) {
    auto w = SummaryWorld();
    c.Setup(*w);
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    PlaySummaryLine(*w);
    EXPECT_EQ(w->play.PlaySummaryText, c.Text) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

TEST(LogFeaturedPlayers, NotesOfTheDay) {
  struct Case {
    const char* What;
    void (*Setup)(World&);
    std::vector<std::pair<long, long>> Draws;
    int Offense;
    const char* OffenseNote;
    int Defense;
    const char* DefenseNote;
  };
  const Case cases[] = {
      {"a runner's touchdown", [](World& w) {
         StatLine& game = w.sides[1].StatLines[3][5];
         // The stat line holds the game before this play, and the note adds the play to it: 11 + 1
         // carries and 80 + 7 yards give 12/87.
         game.RushAttempts = 11;
         game.RushYards = 80;
         w.play.PlayCategory = 1;
         w.play.YardsGained = 7;
         w.play.TouchdownFlag = "Y";
       }, {}, 5, "12/87  1 Td", 0, ""},
      {"a tackled run", [](World& w) {
         w.sides[2].StatLines[3][30].Tackles = 4;
         w.play.PlayCategory = 1;
         w.play.YardsGained = 2;
         w.play.Tackler = 30;
       }, {}, 5, "1/2", 30, "5 tackles"},
      {"a passer with a long note gets no suffix", [](World& w) {
         StatLine& game = w.sides[1].StatLines[3][1];
         game.Completions = 21;
         game.PassAttempts = 133;
         game.PassingYards = 250;
         // Two touchdowns are on the line, yet the note stops at 21/134/250, ten characters; the
         // six characters of 2/4/20 in the next case leave room for a suffix.
         game.PassingTouchdowns = 2;
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "X";
       }, {{3, 2}}, 1, "21/134/250", 0, ""},
      {"a short passer note takes the suffixes", [](World& w) {
         StatLine& game = w.sides[1].StatLines[3][1];
         game.Completions = 2;
         game.PassAttempts = 3;
         game.PassingYards = 20;
         // One earlier interception plus this one gives 2 Ints, while the defender, who had none,
         // is noted with 1.
         game.InterceptionsThrown = 1;
         w.play.PlayCategory = 2;
         w.play.PassResultCode = "I";
         w.play.CoveringDefender = 30;
       }, {}, 1, "2/4/20  2 Ints", 30, "1 interception"},
  };
  for (const Case& c : cases) {
    auto w = SummaryWorld();
    c.Setup(*w);
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    LogFeaturedPlayers(*w);
    EXPECT_EQ(w->game.PlayOffenseStarPlayer[1], c.Offense) << c.What;
    EXPECT_EQ(w->game.PlayOffenseStarNote[1], c.OffenseNote) << c.What;
    EXPECT_EQ(w->game.PlayDefenseStarPlayer[1], c.Defense) << c.What;
    EXPECT_EQ(w->game.PlayDefenseStarNote[1], c.DefenseNote) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
