/*
 * Drives the in-game windows as plain functions on a World built by MakeGameWorld and checks the
 * state they leave behind, with no user at the screen. Each test sets coaches, scores or penalty
 * fields first, then calls the function that shows a window and, where a person decides, the click
 * handler after it. Questions and messages go to HeadlessPrompter, where a test scripts the answer
 * before the click and reads the text afterwards. Sides are numbered 1 and 2, so 3 minus one side
 * gives the other.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "fixtures/TempFolder.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// Between two computer coaches the penalty window decides by itself: it accepts, except a
// penalty its routine advises to decline; a foul on a punt is assessed on the next play.
TEST(ShowRefereeWindow, ComputerGamesDecideThemselves) {
  struct Case {
    const char* What;
    const char* Advice;
    int Category;
    int KickOption;
    const char* Decision;
    int KickOptionAfter;
  };
  // In the last row KickPenaltyOption goes in as 1 and must come out as 2, while the rows of play
  // category 1 must leave it at 0.
  const Case cases[] = {
      {"accepted", "N", 1, 0, "A", 0},
      {"advised to decline", "Y", 1, 0, "D", 0},
      {"a foul on a punt", "N", 3, 1, "A", 2},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->penalty.PenaltyDeclineAdvised = c.Advice;
    w->penalty.KickPenaltyOption = c.KickOption;
    w->penalty.PenaltyChooserSide = 2;
    w->play.PlayCategory = c.Category;
    ScriptedRandom r;
    w->program.Random = &r;
    ShowRefereeWindow(*w);
    EXPECT_EQ(w->penalty.PenaltyDecision, c.Decision) << c.What;
    EXPECT_EQ(w->penalty.KickPenaltyOption, c.KickOptionAfter) << c.What;
    EXPECT_EQ(r.Drawn(), 0) << c.What;  // announcements off: no draw
  }
}

// A person declining a foul on a punt, with the options offered, is asked first.
TEST(RefereeDecline, AskedWhenOptionsAreOffered) {
  for (int answer : {MsgNo, MsgYes}) {
    test::TempFolder folder;
    auto w = MakeGameWorld();
    w->sides[2].SideCoachType = "H";
    w->penalty.PenaltyChooserSide = 2;
    w->penalty.KickPenaltyOption = 1;
    w->play.PlayCategory = 3;
    w->program.ProgramFolder = folder.Path();
    w->program.CurrentFolder = folder.Path();
    // RevealPenalty has to run before the decline, since it makes the options frame visible, the
    // state in which the question is asked.
    RevealPenalty(*w);
    EXPECT_EQ(w->screen.RefereeOptionFrameVisible, 1);
    w->services.HeadlessPrompter.Expect(answer);
    RefereeDecline(*w);
    ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, "Decline This Penalty?");
    // No leaves PenaltyDecision empty, so the choice is still open; Yes records "D".
    EXPECT_EQ(w->penalty.PenaltyDecision, answer == MsgYes ? "D" : "") << answer;
  }
}

TEST(SecondHalfWindow, ChooserReceivesOrKicks) {
  struct Case {
    bool Receive;
    int Offense;
  };
  for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
    auto w = MakeGameWorld();
    w->sides[2].SideCoachType = "H";
    w->game.SecondHalfChooser = 2;
    ShowSecondHalfWindow(*w);
    EXPECT_EQ(w->scratch.LoopSide, 2);
    if (c.Receive) {
      SecondHalfReceiveClick(*w);
    } else {
      // The kick click asks for confirmation, so Yes is scripted before it; the receive row
      // scripts no answer.
      w->services.HeadlessPrompter.Expect(MsgYes);
      SecondHalfKickClick(*w);
      EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, "Kickoff? Are you sure?");
    }
    // Side 2 chooses: receiving gives offense 2 and defense 3 - 2 = 1, kicking gives offense 1 and
    // defense 2.
    EXPECT_EQ(w->play.OffenseSide, c.Offense);
    EXPECT_EQ(w->play.DefenseSide, 3 - c.Offense);
    EXPECT_EQ(w->game.SecondHalfReceivingSide, c.Offense);
    EXPECT_EQ(w->game.SecondHalfKickingSide, 3 - c.Offense);
  }
}

TEST(GameOverWindow, ExitAnnouncesThePlayoffWinner) {
  struct Case {
    int Game;
    const char* Message;
  };
  const Case cases[] = {
      {3, "Harbor advances to the next round of the playoffs!"},
      {13, "Harbor advances to the Kavrel! RA Zivareda Championship!"},
      {15, "Congratulations to Skip Jones on your Kavrel! RA Zivareda Championship!"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->game.PlayoffGame = "Y";
    w->game.PlayoffGameNumber = c.Game;
    // 20 to 17 makes side 2 the winner, so its coach is the one named for game 15; the earlier
    // rounds name the team.
    w->game.Score[1] = 17;
    w->game.Score[2] = 20;
    w->sides[2].SideTeamHeader.CoachName = "Skip Jones";
    ShowGameOverWindow(*w);
    EXPECT_EQ(w->game.GameOverFlag, "Y");
    EXPECT_EQ(w->sides[1].SideCoachType, "H");
    GameOverExitClick(*w);
    ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, c.Message);
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Title, c.Message);
    EXPECT_EQ(w->game.GameDoneProcessed, "Y");
    EXPECT_EQ(w->game.GameInProgress, "N");
    // The exit leaves side 2's header without a city, so code that needs the city must read it
    // before this click.
    EXPECT_EQ(w->sides[2].SideTeamHeader.City.Get(), "");
  }
}

}  // namespace
}  // namespace tf
