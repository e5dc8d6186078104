// The kicking choices of a person's offence: the punt and field-goal buttons' guards, the
// expected punt return, the field-goal list's distance and rows, and the special formations'
// checks with their messages and fallbacks.

#include <gtest/gtest.h>

#include <string>

#include "game/gamescreen/panels/KickChoices.h"
#include "model/World.h"
#include "../window/SnapFixture.h"

namespace tf {
namespace {

// Checks the kick-choice functions by calling them on the fixture's world, with no panel form in
// between. The tests with case tables write a case's inputs into that world, call the function,
// then compare its return value, the world fields it changed and what the prompter recorded. World
// and prompter are shared by the cases of one test, so a value a case does not write carries over
// from the case before, and beeps and boxes are counted as differences from a reading taken before
// the call.
class KickChoicesTest : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    // Done after the base set-up, so that nothing set there can replace the scripted prompter. The
    // world holds only its address; the member lives as long as the fixture object, which gtest
    // builds anew for each test.
    W().services.Prompt = &prompter_;
  }
  ScriptedPrompter prompter_;
};

TEST_F(KickChoicesTest, OvertimeButtonsBeepWhenTheKickCannotHelp) {
  struct Case {
    const char* Name;
    int Quarter;
    int Own;
    int Other;
    bool Punt;
    bool FieldGoal;
  };
  // In overtime a punt is refused once behind, a field goal only when three points cannot tie:
  // 20-23 still allows it, 20-24 does not. The last row shows that the score does not matter in
  // the fourth quarter, even at 0-24.
  for (const Case& c : {Case{"OvertimeTied", 5, 20, 20, true, true}, Case{"OvertimeBehindByOne", 5, 20, 21, false, true},
                        Case{"OvertimeBehindByThree", 5, 20, 23, false, true},
                        Case{"OvertimeBehindByFour", 5, 20, 24, false, false},
                        Case{"FourthQuarterBehind", 4, 0, 24, true, true}}) {
    SCOPED_TRACE(c.Name);
    W().play.Quarter = c.Quarter;
    W().game.QuarterSecondsLeft = 600;
    W().game.Score[1] = c.Own;
    W().game.Score[2] = c.Other;
    const int beeps = prompter_.Beeps;
    EXPECT_EQ(PuntCommandAllowed(W()), c.Punt);
    EXPECT_EQ(FieldGoalCommandAllowed(W(), false), c.FieldGoal);
    // One beep per refusal: at 20-24 both buttons refuse, so the count rises by two.
    EXPECT_EQ(prompter_.Beeps - beeps, (c.Punt ? 0 : 1) + (c.FieldGoal ? 0 : 1));
  }
}

TEST_F(KickChoicesTest, FieldGoalAsksAboutTheTimeOnlyWithTheClockRunningLate) {
  struct Case {
    int Quarter;
    long Seconds;
    bool Running;
    bool Asked;
  };
  // The question needs all three conditions: second or fourth quarter, clock running, at most 20
  // seconds left. Each unasked row breaks just one of them.
  for (const Case& c : {Case{4, 20, true, true}, Case{4, 21, true, false}, Case{4, 20, false, false},
                        Case{2, 20, true, true}, Case{3, 20, true, false}}) {
    W().play.Quarter = c.Quarter;
    W().game.QuarterSecondsLeft = c.Seconds;
    const std::size_t before = prompter_.Shown().size();
    // The answer has to be queued before the call that asks. It is a No, so an asked case is also
    // a refused one.
    if (c.Asked) prompter_.Expect(MsgNo);
    EXPECT_EQ(FieldGoalCommandAllowed(W(), c.Running), !c.Asked) << c.Quarter << " " << c.Seconds;
    EXPECT_EQ(prompter_.Shown().size() - before, c.Asked ? 1u : 0u);
    if (c.Asked) {
      EXPECT_EQ(prompter_.Shown().back().Title, "Attempt Field Goal?");
      EXPECT_EQ(prompter_.Shown().back().Text,
                "You may not have enough time to attempt a Field Goal unless you select Hurry!\n\nAttempt Field Goal?");
    }
  }
}

TEST_F(KickChoicesTest, ExpectedPuntReturnFollowsReturnerPunterAndEras) {
  struct Case {
    const char* Name;
    int Returns;
    int ReturnYards;
    int PuntsReturned;
    int YardsAllowed;
    int League;
    int PuntingSeason;
    int ReceivingSeason;
    double Expected;
  };
  // The figures fit a sum: the returner's average (3 without returns), plus the punter's allowed
  // average less 8, or less 6 in the 1959 league. 95/10 = 9.5 and 200/20 = 10 give 11.5 and 13.5.
  // A 1944 punting side adds 7 and a 1944 receiving side takes 7 off. The last row would be 3 - 7
  // - 7 = -11 and is held at 0.
  for (const Case& c : {
           Case{"NoReturnsCountsThree", 0, 0, 0, 0, 1990, 1990, 1990, 3},
           Case{"ReturnerAverage", 10, 95, 0, 0, 1990, 1990, 1990, 9.5},
           Case{"PunterAllowedModern", 10, 95, 20, 200, 1990, 1990, 1990, 11.5},
           Case{"PunterAllowed1959", 10, 95, 20, 200, 1959, 1990, 1990, 13.5},
           Case{"BothSides1944Cancel", 10, 95, 0, 0, 1990, 1944, 1944, 9.5},
           Case{"Punting1944", 10, 95, 0, 0, 1990, 1944, 1950, 16.5},
           Case{"NeverBelowZero", 0, 0, 20, 20, 1990, 1990, 1944, 0},
       }) {
    SCOPED_TRACE(c.Name);
    World& w = W();
    Side& receiving = S(2);
    Side& punting = S(1);
    const int returner = Defence(11);
    // The stat lines must be filled at the same player numbers as PuntReturner1 and Punter, since
    // the return average is expected to follow those two men.
    receiving.PuntReturner1 = returner;
    receiving.StatLines[1][returner].PuntReturns = c.Returns;
    receiving.StatLines[1][returner].PuntReturnYards = c.ReturnYards;
    const int punter = Offence(6);
    punting.Punter = punter;
    punting.StatLines[1][punter].PuntsReturned = c.PuntsReturned;
    punting.StatLines[1][punter].PuntReturnYardsAllowed = c.YardsAllowed;
    w.league.LeagueRules.SeasonYear = c.League;
    punting.SideTeamHeader.SeasonYear = c.PuntingSeason;
    receiving.SideTeamHeader.SeasonYear = c.ReceivingSeason;
    EXPECT_DOUBLE_EQ(ExpectedPuntReturnAverage(w), c.Expected);
  }
}

TEST_F(KickChoicesTest, FieldGoalRowsWithoutFigures) {
  struct Case {
    int Season;
  };
  W().play.YardsToGoal = 20;
  W().league.LeagueRules.AlternateReality = 1;
  for (const Case& c : {Case{1973}, Case{2008}}) {
    W().league.LeagueRules.SeasonYear = c.Season;
    const KickChoiceList list = ShowFieldGoalChoices(W());
    ASSERT_EQ(list.Rows.size(), 4u);
    EXPECT_EQ(list.Rows[0], "Field Goal:");
    EXPECT_EQ(list.Rows[1], "Holder Run(" + Trim(S(1).PlayerLastName[S(1).Holder]) + ")");
    // Building the list also writes the play call, which is left at the holder's fake pass and not
    // at a kick.
    EXPECT_EQ(W().play.OffensivePlayCall, "FAKEPASS-HOLDER");
  }
}

TEST_F(KickChoicesTest, SpecialFormationsCheckTheCalledFormation) {
  struct Case {
    const char* Name;
    int Backs;
    int Receivers;
    int TightEnds;
    int WideBacks;
    int Value;
    int Result;
    const char* Message;
  };
  // A refusal gives 0, with or without a box. The wing-back row is refused silently, although its
  // two backs alone would pass, as the IFormation row shows.
  for (const Case& c : {
           Case{"SplitBacks", 2, 2, 1, 0, 0, 0, ""},
           Case{"RbSnapNeedsABack", 0, 4, 1, 0, 5, 0, "This formation requires a Running Back!"},
           Case{"WrSnapFullhouse", 3, 1, 1, 0, 6, 0, "This formation may not be run with a fullhouse backfield!"},
           Case{"WrSnapNoReceiver", 2, 0, 3, 0, 6, 0, "This formation requires a Wide Receiver!"},
           Case{"IFormationSplitBackSilent", 2, 2, 1, 1, 1, 0, ""},
           Case{"IFormation", 2, 2, 1, 0, 1, 1, ""},
           Case{"TripsNeedsThree", 1, 2, 2, 0, 2, 0, "You must have three WR's for this formation!"},
           Case{"TripsThree", 1, 3, 1, 0, 3, 3, ""},
           Case{"UnbalancedNeedsOneTe", 1, 2, 2, 0, 4, 0, "You must have 1 TE for this formation!"},
           Case{"RbSnap", 1, 3, 1, 0, 5, 5, ""},
       }) {
    SCOPED_TRACE(c.Name);
    World& w = W();
    FormationTables& t = w.program.Formations;
    // Index 3 is the formation the fixture has called, so these counts are the ones the click
    // looks at.
    t.FormationRunningBacks[3] = c.Backs;
    t.FormationWideReceivers[3] = c.Receivers;
    t.FormationTightEnds[3] = c.TightEnds;
    w.play.RbWideFlags[1] = c.WideBacks;
    w.play.RbWideFlags[2] = 0;
    w.play.RbWideFlags[3] = 0;
    w.league.GamePlans[w.sides[1].SideTeamNumber].DefaultTwoBackSet = 0;
    const std::size_t before = prompter_.Shown().size();
    EXPECT_EQ(SpecialFormationsList_Click(w, c.Value), c.Result);
    EXPECT_EQ(w.play.SpecialFormation, c.Result);
    if (std::string(c.Message).empty()) {
      EXPECT_EQ(prompter_.Shown().size(), before);
    } else {
      // Fatal on purpose: back() on an empty list would be undefined.
      ASSERT_EQ(prompter_.Shown().size(), before + 1);
      EXPECT_EQ(prompter_.Shown().back().Text, c.Message);
      EXPECT_EQ(prompter_.Shown().back().Title, c.Message);
    }
  }
}

TEST_F(KickChoicesTest, DirectSnapsTakeTheShotgun) {
  World& w = W();
  w.program.Formations.FormationRunningBacks[3] = 1;
  w.program.Formations.FormationWideReceivers[3] = 3;
  // Both flags start switched on, so that the zeros expected below prove the click cleared them.
  w.play.AudibleOptionOn = 1;
  w.play.PistolFlag = 1;
  EXPECT_EQ(SpecialFormationsList_Click(w, 6), 6);
  EXPECT_EQ(w.play.ShotgunFlag, "Y");
  EXPECT_EQ(w.play.PistolFlag, 0);
  EXPECT_EQ(w.play.AudibleOptionOn, 0);
}

}  // namespace
}  // namespace tf
