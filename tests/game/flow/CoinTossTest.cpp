/*
 * Checks the coin toss from the draw to the opening kickoff. TossCoin draws the winner and sets
 * the sides for both halves, ShowCoinToss may then let a computer winner defer or open the dialog
 * for a human, and the click handlers carry out that person's choice. Everything passes through
 * the world's game, play and screen records, so some tests set those directly and skip the toss.
 * Random numbers are scripted in the order the code draws them, which makes the number and order
 * of draws part of what is tested.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// The winner receives the opening kickoff, the loser the second half's and chooses then.
TEST(TossCoin, WinnerReceivesLoserGetsTheSecondHalf) {
  for (long winner : {1, 2}) {
    auto w = MakeGameWorld();
    ScriptedRandom r;
    w->program.Random = &r;
    // Scripts the draw of one number up to 2, which is the winning side itself.
    r.PushUpTo(2, winner);
    TossCoin(*w);
    // Sides are numbered 1 and 2, so 3 minus one gives the other: 3 - 1 = 2 and 3 - 2 = 1.
    const int loser = 3 - static_cast<int>(winner);
    EXPECT_EQ(w->game.CoinTossWinner, winner);
    EXPECT_EQ(w->game.TossLoserSide, loser);
    EXPECT_EQ(w->game.SecondHalfChooser, loser);
    EXPECT_EQ(w->play.OffenseSide, winner);
    EXPECT_EQ(w->play.DefenseSide, loser);
    EXPECT_EQ(w->game.SecondHalfReceivingSide, loser);
    EXPECT_EQ(w->game.SecondHalfKickingSide, winner);
    EXPECT_EQ(w->game.CoinTossFormSide, winner);
    EXPECT_EQ(w->scratch.LoopSide, winner);
  }
}

// A computer winner against a human loser defers on a draw of 6 or less in ten, or in wind:
// five draws in this order whenever the rule applies.
TEST(ShowCoinToss, ComputerWinnerDefers) {
  struct Case {
    const char* What;
    double Wind;
    long Calm;          // RandomUpTo(10) <= 6 defers
    long WindOffset;    // RandomUpTo(3) + 3 <= wind ...
    long WindChance;    // ... and RandomUpTo(10) < 8
    long StormOffset;   // RandomUpTo(3) + 6 <= wind ...
    long StormChance;   // ... and RandomUpTo(10) < 9
    bool Defers;
  };
  // In wind 4 an offset of 1 gives 1 + 3 = 4, which the wind reaches, and a chance of 7 is below
  // 8, so the winner defers; an offset of 2 gives 5 and fails. In wind 7 the storm offset 1 gives
  // 1 + 6 = 7, and there a chance of 8 still defers while 9 does not.
  const Case cases[] = {
      {"calm, draw 6", 0, 6, 3, 1, 3, 1, true},
      {"calm, draw 7", 0, 7, 1, 1, 1, 1, false},
      {"wind 4, offset 1, chance 7", 4, 7, 1, 7, 3, 9, true},
      {"wind 4, offset 2", 4, 7, 2, 1, 1, 1, false},
      {"wind 7, storm offset 1, chance 8", 7, 10, 3, 9, 1, 8, true},
      {"wind 7, storm chance 9", 7, 10, 3, 9, 1, 9, false},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->sides[2].SideCoachType = "H";
    w->league.LeagueRules.DeferCoinToss = 1;
    w->game.GameWindLevel = c.Wind;
    ScriptedRandom r;
    w->program.Random = &r;
    // The toss uses the first scripted number and makes side 1 the winner, which leaves the human
    // on side 2 as the loser.
    r.PushUpTo(2, 1);
    TossCoin(*w);
    for (auto [n, k] : {std::pair{10L, c.Calm}, {3L, c.WindOffset}, {10L, c.WindChance}, {3L, c.StormOffset},
                        {10L, c.StormChance}}) {
      r.PushUpTo(n, k);
    }
    ShowCoinToss(*w);
    // Nothing may be left over even when the first draw has already decided. A calm draw of 6
    // defers at once, yet the other four are still taken, which keeps later random numbers in
    // step.
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(w->game.TossDeferred, c.Defers ? 1 : 0) << c.What;
    // Deferring hands the second half to the winner: side 1 then chooses and receives, and side 2
    // kicks. Otherwise the assignments made by the toss stand.
    EXPECT_EQ(w->game.SecondHalfChooser, c.Defers ? 1 : 2) << c.What;
    EXPECT_EQ(w->game.SecondHalfReceivingSide, c.Defers ? 1 : 2) << c.What;
    EXPECT_EQ(w->game.SecondHalfKickingSide, c.Defers ? 2 : 1) << c.What;
  }
}

// Deferral is never drawn between two computer coaches, two human coaches, or without the rule.
TEST(ShowCoinToss, NoDeferralDrawWithoutAHumanLoser) {
  struct Case {
    const char* Coaches;
    int Rule;
  };
  // The first two pairs have the rule on and lack a human loser facing a computer winner; the
  // third has the right coaches but the rule off.
  for (const Case& c : {Case{"CC", 1}, Case{"HH", 1}, Case{"CH", 0}}) {
    auto w = MakeGameWorld();
    w->sides[1].SideCoachType = std::string(1, c.Coaches[0]);
    w->sides[2].SideCoachType = std::string(1, c.Coaches[1]);
    w->league.LeagueRules.DeferCoinToss = c.Rule;
    ScriptedRandom r;
    w->program.Random = &r;
    // The script holds the toss's own number and none for a deferral.
    r.PushUpTo(2, 1);
    TossCoin(*w);
    ShowCoinToss(*w);
    EXPECT_EQ(w->game.TossDeferred, 0) << c.Coaches;
    EXPECT_EQ(r.Remaining(), 0u) << c.Coaches;
  }
}

TEST(ShowCoinToss, JoinedAutoplayShowsNothing) {
  auto w = MakeGameWorld();
  w->sides[2].SideCoachType = "H";
  w->game.AutoplayGameJoined = 1;
  w->game.CoinTossWinner = 1;
  // Set to the side that did not win, because showing the toss would change it to the winner.
  w->scratch.LoopSide = 2;
  ShowCoinToss(*w);
  EXPECT_EQ(w->scratch.LoopSide, 2);
  EXPECT_EQ(w->screen.CoinTossShown, 0);
}

// The human chooser's buttons: receive, or kick (asked twice without the defer rule).
TEST(CoinTossDialog, ReceiveOrKick) {
  auto w = MakeGameWorld();
  w->sides[1].SideCoachType = "H";
  w->sides[2].SideCoachType = "H";
  w->game.CoinTossWinner = 2;
  w->game.TossLoserSide = 1;
  ShowCoinToss(*w);
  EXPECT_EQ(w->screen.CoinTossActivated, 1);
  EXPECT_EQ(w->scratch.LoopSide, 2);
  CoinTossReceiveClick(*w);
  EXPECT_EQ(w->play.OffenseSide, 2);
  EXPECT_EQ(w->game.SecondHalfReceivingSide, 1);

  auto& prompter = w->services.HeadlessPrompter;
  prompter.Expect(MsgYes);
  prompter.Expect(MsgYes);
  // Kicking on the same world after receiving must turn all four sides round, not just the opening
  // ones. Both questions need a Yes, and the answers are used in the order queued.
  CoinTossKickClick(*w);
  ASSERT_EQ(prompter.Shown().size(), 2u);
  EXPECT_EQ(prompter.Shown()[0].Text, "Your opponent will have the choice in the 2nd half!");
  EXPECT_EQ(prompter.Shown()[0].Title, "Are you sure?");
  EXPECT_EQ(w->play.OffenseSide, 1);
  EXPECT_EQ(w->play.DefenseSide, 2);
  // The side that kicks off the first half receives the second half's kickoff.
  EXPECT_EQ(w->game.SecondHalfReceivingSide, 2);
  EXPECT_EQ(w->game.SecondHalfKickingSide, 1);
}

TEST(CoinTossDialog, KickNotConfirmedChangesNothing) {
  auto w = MakeGameWorld();
  w->sides[1].SideCoachType = "H";
  w->game.CoinTossWinner = 1;
  w->game.TossLoserSide = 2;
  w->league.LeagueRules.DeferCoinToss = 1;
  // The winner starts on offense, so a kick carried out despite the No would show as side 2 here.
  w->play.OffenseSide = 1;
  w->services.HeadlessPrompter.Expect(MsgNo);
  CoinTossKickClick(*w);
  EXPECT_EQ(w->play.OffenseSide, 1);
  EXPECT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);
}

// Without a deferral the window merely informs, so Continue is the way on. After a deferral the
// human loser has to choose, so Receive is enabled and Continue is not. Defer is offered in
// neither case.
TEST(CoinTossDialog, LabelOfAComputerWinner) {
  struct Case {
    int Deferred;
    const char* Label;
    bool Continue;
  };
  const Case cases[] = {
      {0, "Metro won the toss and will receive.", true},
      {1, "Metro won the toss and elected to defer. Harbor make first half choice.", false},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->sides[2].SideCoachType = "H";
    w->game.CoinTossWinner = 1;
    w->screen.CoinTossChoiceSide = 1;
    w->game.TossDeferred = c.Deferred;
    const CoinTossView view = CoinTossWindowView(*w);
    EXPECT_EQ(view.CoinLabel, c.Label);
    EXPECT_EQ(view.ContinueEnabled, c.Continue);
    EXPECT_EQ(view.ReceiveEnabled, !c.Continue);
    EXPECT_FALSE(view.DeferEnabled);
    EXPECT_EQ(view.Caption, "Metro @ Harbor");
  }
}

}  // namespace
}  // namespace tf
