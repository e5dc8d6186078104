// The defensive play-calling panel: the call from its list and labels with its acceptance and
// refusals at each side of the defensive-back bounds, the coverage, blitz, key, double, spy,
// line and style choices and what they set, the read-outs, and where the controls stand at
// pinned window sizes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/panels/DefensePanel.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "../window/SnapFixture.h"

namespace tf {
namespace {

// The title expected on the box that refuses a call. It is checked beside the message text, so a
// tip or an alert, which carries another title, cannot pass for a refusal.
constexpr const char* kIllegal = "Illegal Play Call!";

// Puts a person on defence for side 2 with single-click calling and automatic blitzing off, then
// replaces the panel's HandOn callback with a counter. An accepted call therefore shows as
// handedOn_ going up by one, and a refused one as a message in prompter_ with the counter
// unchanged. Tests that loop over cases call SetUp again by hand to get a new panel and a zero
// counter.
class DefensePanelTest : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.game.GameSituation = "DEFENSE";
    w.game.ClockStopped = "Y";
    w.sides[2].SideCoachType = "H";
    // The same prompter serves every SetUp of one test and is not emptied here, so messages from
    // earlier cases stay in Shown(). Tests that count messages must take the size beforehand and
    // compare the difference.
    w.services.Prompt = &prompter_;
    w.program.BBsetup.DefensivePlayCallList = 0;
    w.program.BBsetup.AutoBlitz = 0;
    // Built after the game state and preferences above are in place. On a repeated SetUp the
    // assignment destroys the former panel, so its control states, remembered formation and
    // remembered players go with it.
    panel_ = std::make_unique<DefensePanel>(w);
    handedOn_ = 0;
    panel_->HandOn = [this] { ++handedOn_; };
  }
  // A formation number (3..16) whose own table has exactly this many defensive backs.
  int FormationWithBacks(int backs) {
    // The search returns the lowest matching number, so asking twice for the same count gives the
    // same formation as long as the tables are unchanged. Tests rely on that when they call it
    // again to check that a formation was kept.
    for (int f = 3; f <= 16; ++f) {
      if (W().program.Formations.FormationDefensiveBacks[f] == backs) return f;
    }
    // ADD_FAILURE records the failure without leaving the function, which a fatal ASSERT could not
    // do here because the function returns a value. The 3 returned next is only a valid formation
    // number that lets the caller run on.
    ADD_FAILURE() << "no formation with " << backs << " backs";
    return 3;
  }
  // Sets the formation, side 2's coverage and the list position before showing the panel, so the
  // fill starts from the requested set-up. The list counts from 0 and formations from 1: formation
  // 4 stands at ListIndex 3. Against a hurried offence the fill may still put back the formation
  // of the last play.
  void Open(int formation, const std::string& coverage = "MAN") {
    W().play.DefensiveFormation = formation;
    W().play.SideCoverageType[2] = coverage;
    panel_->DefensePlatoonList.ListIndex = formation - 1;
    panel_->ShowDefensivePlayCallingBox();
  }
  // Gives an empty string when nothing has been shown, because back() on an empty sequence is
  // undefined. After several cases it may return a message of an earlier one, so it proves
  // something only beside a count or a handedOn_ check.
  std::string LastMessage() const {
    return prompter_.Shown().empty() ? std::string() : prompter_.Shown().back().Text;
  }
  std::string LastTitle() const {
    return prompter_.Shown().empty() ? std::string() : prompter_.Shown().back().Title;
  }
  ScriptedPrompter prompter_;
  std::unique_ptr<DefensePanel> panel_;
  int handedOn_ = 0;
};

// --- The call from the list -----------------------------------------------------------------

TEST_F(DefensePanelTest, CallsAreAcceptedOrRefusedAtEachBackBound) {
  // Backs picks the formation and Index the label clicked: 0 basic, 1 run, 2 pass, 3 prevent, 4
  // goal line, 5 key the runner, 6 double the receiver, 7 short pass, 8 long pass. An empty
  // Message marks a call that must be accepted.
  struct Case {
    const char* Name;
    int Backs;
    int Index;
    int RunSupport;
    const char* Coverage;
    const char* Call;      // "" when refused
    const char* Depth;     // the coverage depth the call leaves
    const char* Message;   // the refusal
  };
  // The texts that more than one case can share. Note the two pass limits: the plain pass call is
  // refused below three backs, while the short and long pass calls are refused below four and use
  // kPass4.
  const char* kRun6 = "You may not call a RUN defense with 6 or more defensive backs!";
  const char* kPassRs = "You may not call a PASS defense with the FS in run support!";
  const char* kPass4 = "You may not call a PASS defense with fewer than 4 defensive backs!";
  // The cases sit on both sides of each limit: a run passes with 5 backs and fails with 6, a
  // prevent passes with 4 and fails with 3, a goal line passes with 4 and fails with 5. Short and
  // long also show that the depth follows the coverage: short gives TIGHT in man and SHORT in
  // zone, long gives LOOSE in man and DEEP in zone.
  for (const Case& c : {
           Case{"Basic", 4, 0, 0, "MAN", "BASIC", "NORMAL", ""},
           Case{"RunFiveBacks", 5, 1, 0, "MAN", "RUN", "NORMAL", ""},
           Case{"RunSixBacks", 6, 1, 0, "MAN", "", "NORMAL", kRun6},
           Case{"PassThreeBacks", 3, 2, 0, "MAN", "PASS", "NORMAL", ""},
           Case{"PassTwoBacks", 2, 2, 0, "MAN", "", "NORMAL",
                "You may not call a PASS defense with fewer than 3 defensive backs!"},
           Case{"PassRunSupport", 4, 2, 1, "MAN", "", "NORMAL", kPassRs},
           Case{"PreventFourBacks", 4, 3, 0, "MAN", "PREVENT", "DEEP", ""},
           Case{"PreventThreeBacks", 3, 3, 0, "MAN", "", "NORMAL",
                "You may not call a PREVENT defense with fewer than 4 defensive backs!"},
           Case{"PreventRunSupport", 4, 3, 1, "MAN", "", "NORMAL",
                "You may not call a PREVENT defense with the FS in run support!"},
           Case{"GoalLineFourBacks", 4, 4, 0, "ZONE", "GOALLINE", "TIGHT", ""},
           Case{"GoalLineFiveBacks", 5, 4, 0, "MAN", "", "NORMAL",
                "You may not call a GOAL LINE defense with 5 or more defensive backs!"},
           Case{"KeyRunnerFourBacks", 4, 5, 0, "MAN", "RUN", "NORMAL", ""},
           Case{"KeyRunnerFiveBacks", 5, 5, 0, "MAN", "", "NORMAL", "You may not key a runner with this setup!"},
           Case{"DoubleInZone", 4, 6, 0, "ZONE", "", "NORMAL", "You may not double cover while playng a zone!"},
           Case{"DoubleThreeBacks", 3, 6, 0, "MAN", "", "NORMAL",
                "You don't have enough available players for double coverage!"},
           Case{"ShortThreeBacks", 3, 7, 0, "MAN", "", "NORMAL", kPass4},
           Case{"ShortMan", 4, 7, 0, "MAN", "PASS", "TIGHT", ""},
           Case{"ShortZone", 4, 7, 0, "ZONE", "PASS", "SHORT", ""},
           Case{"ShortRunSupport", 4, 7, 1, "MAN", "", "NORMAL", kPassRs},
           Case{"LongMan", 4, 8, 0, "MAN", "PASS", "LOOSE", ""},
           Case{"LongZone", 4, 8, 0, "ZONE", "PASS", "DEEP", ""},
           Case{"LongThreeBacks", 3, 8, 0, "MAN", "", "NORMAL", kPass4},
       }) {
    SCOPED_TRACE(c.Name);
    // GoogleTest calls SetUp once per test, not once per loop pass. Without this call handedOn_
    // would keep the count of earlier accepted cases, and a following refusal would fail its check
    // for 0.
    SetUp();
    Open(FormationWithBacks(c.Backs), c.Coverage);
    // Set after the panel is open, so the click meets this value whatever the fill has done with
    // run support.
    W().play.RunSupportOn = c.RunSupport;
    // Counted after Open, since filling the panel can itself show a new-player alert. Only
    // messages caused by the click may then make a difference.
    const std::size_t before = prompter_.Shown().size();
    panel_->DefLabel_Click(c.Index);
    EXPECT_EQ(W().game.DefensiveCall, c.Call);
    EXPECT_EQ(W().play.CoverageDepth, c.Depth);
    if (std::string(c.Message).empty()) {
      EXPECT_EQ(handedOn_, 1);
      EXPECT_EQ(prompter_.Shown().size(), before);
    } else {
      EXPECT_EQ(handedOn_, 0);
      EXPECT_EQ(LastMessage(), c.Message);
      EXPECT_EQ(LastTitle(), kIllegal);
    }
  }
}

// An accepted call leaves the lists it rules out on their first entries and disabled: a run
// call doubles nobody, a pass call keys nobody, the goal line and the prevent do neither and
// take the blitzers away. (Four backs and man coverage, so the fill itself locks no list.)
TEST_F(DefensePanelTest, AnAcceptedCallLocksTheListsItRulesOut) {
  // The three flags tell which lists must still be usable after the call. BlitzOpen also decides
  // whether the one blitzer marked beforehand survives.
  struct Case {
    const char* Name;
    int Index;
    bool KeyOpen;
    bool DoubledOpen;
    bool BlitzOpen;
  };
  for (const Case& c : {
           Case{"Basic", 0, true, true, true},
           Case{"Run", 1, true, false, true},
           Case{"Pass", 2, false, true, true},
           Case{"Prevent", 3, false, false, false},
           Case{"GoalLine", 4, false, false, false},
           Case{"KeyTheRunner", 5, true, false, true},
           Case{"PassShort", 7, false, true, true},
           Case{"PassLong", 8, false, true, true},
       }) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Open(FormationWithBacks(4));
    // Both lists must be open before the click. Otherwise a list found disabled afterwards could
    // have been locked by the fill and would prove nothing about the call.
    ASSERT_TRUE(panel_->KeyList.Enabled);
    ASSERT_TRUE(panel_->DoubledList.Enabled);
    // The mouse handler counts rows from 1, while IsSelected counts from 0, so row 1 here is the
    // entry tested as IsSelected(0) below.
    panel_->BlitzList_MouseDown(1);
    ASSERT_EQ(W().play.BlitzerCount, 1);
    panel_->DefLabel_Click(c.Index);
    ASSERT_EQ(handedOn_, 1);
    EXPECT_EQ(panel_->KeyList.Enabled, c.KeyOpen);
    // A locked key list must also stand on entry 0, its "None" row, so that it does not go on
    // showing a runner whom the call no longer keys.
    if (!c.KeyOpen) {
      EXPECT_EQ(panel_->KeyList.ListIndex, 0);
    }
    EXPECT_EQ(panel_->DoubledList.Enabled, c.DoubledOpen);
    if (!c.DoubledOpen) {
      EXPECT_TRUE(panel_->DoubledList.IsSelected(0));
    }
    EXPECT_EQ(panel_->BlitzList.Enabled, c.BlitzOpen);
    EXPECT_EQ(W().play.BlitzerCount, c.BlitzOpen ? 1 : 0);
    EXPECT_EQ(panel_->BlitzList.IsSelected(0), c.BlitzOpen);
  }
}

TEST_F(DefensePanelTest, KeyedAndDoubledLeadersAreTheLabelsPlayers) {
  Open(FormationWithBacks(4));
  // "Run -" keys the rusher the label names; "Pass -" doubles the receiver the label names.
  const std::string runLabel = panel_->DefLabel[5].Caption;
  // The caption was copied before this click, so the comparison below uses the name the person saw
  // when he chose the label.
  panel_->DefLabel_Click(5);
  ASSERT_EQ(handedOn_, 1);
  const int keyed = W().play.KeyedRunner;
  ASSERT_NE(keyed, 0);
  EXPECT_EQ(runLabel, "Run - " + Trim(S(1).PlayerLastName[keyed]));

  SetUp();
  Open(FormationWithBacks(4));
  AssignCoverage(W());
  CountDoubleCoverDefenders(W());
  const std::string passLabel = panel_->DefLabel[6].Caption;
  panel_->DefLabel_Click(6);
  // Whether the call can succeed depends on a back or linebacker being free to help. With none
  // free the refusal is the right result and the remaining checks do not apply. Otherwise the call
  // must go through and the player named on the label must stand in the first doubled slot.
  if (W().play.DoubleCoverBacks + W().play.DoubleCoverLinebackers == 0) {
    EXPECT_EQ(LastMessage(), "You don't have enough available players for double coverage!");
    return;
  }
  ASSERT_EQ(handedOn_, 1);
  const int doubled = W().play.DoubleCoveredReceivers[1];
  EXPECT_EQ(passLabel, "Pass - " + Trim(S(1).PlayerLastName[doubled]));
  EXPECT_EQ(W().play.CoverageType, "MAN");
}

TEST_F(DefensePanelTest, KeyingAReceiverAsksAndNoCallsNothing) {
  Open(FormationWithBacks(4));
  // The loop does not stop at a match, so the last wide receiver among slots 1 to 5 is taken. Slot
  // numbers serve directly as key-list rows, because row 0 is "None". Zero means no receiver was
  // found.
  int wideSlot = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (W().program.Formations.OffenseSlotPositions[W().play.OffenseFormationIndex][slot] == "WR") wideSlot = slot;
  }
  ASSERT_NE(wideSlot, 0);
  panel_->KeyList_Click(wideSlot);
  // The answer has to be queued before the click, because the question is asked inside it. A No
  // must leave the call empty and hand nothing on. The keyed receiver stays keyed, so the second
  // click asks again and the queued Yes lets the basic call through.
  prompter_.Expect(MsgNo);
  panel_->DefLabel_Click(0);
  EXPECT_EQ(LastMessage(), "Warning: You have chosen to key a WR to run! Continue?");
  EXPECT_EQ(handedOn_, 0);
  EXPECT_EQ(W().game.DefensiveCall, "");
  prompter_.Expect(MsgYes);
  panel_->DefLabel_Click(0);
  EXPECT_EQ(handedOn_, 1);
  EXPECT_EQ(W().game.DefensiveCall, "BASIC");
}

TEST_F(DefensePanelTest, DoubleClickModePreselectsAndRefusesBackToBasic) {
  // With this preference at 1 a single click only pre-selects a call and a double click hands it
  // on. SetUp writes 0, so the value must be set after each SetUp and before the panel is opened.
  W().program.BBsetup.DefensivePlayCallList = 1;
  Open(FormationWithBacks(3));
  // A single click in double-click mode only pre-selects; "Pass" needs four backs here.
  panel_->DefLabel_Click(2);
  EXPECT_EQ(LastMessage(), "You may not call a PASS defense with fewer than 4 defensive backs!");
  // A refused pre-selection falls back to the basic call and its list entry, whereas a refusal in
  // single-click mode leaves the call empty. The limit differs too: a pass with three backs is
  // refused here but accepted by a single click in the other mode.
  EXPECT_EQ(W().game.DefensiveCall, "BASIC");
  EXPECT_EQ(panel_->DefenseList.ListIndex, 0);
  EXPECT_EQ(handedOn_, 0);
  // Goal line pre-selected with four backs sets the call, then the double click hands it on.
  SetUp();
  W().program.BBsetup.DefensivePlayCallList = 1;
  Open(FormationWithBacks(4));
  panel_->DefLabel_Click(4);
  EXPECT_EQ(W().game.DefensiveCall, "GOALLINE");
  // Coverage entry 1 is tight man coverage, which matches the TIGHT depth a goal-line call leaves.
  // The pre-selection thus already applies the side effects of the call, and only the handing on
  // waits for the double click.
  EXPECT_EQ(panel_->CoverageList.ListIndex, 1);
  EXPECT_FALSE(panel_->BlitzList.Enabled);
  EXPECT_EQ(handedOn_, 0);
  panel_->DefLabel_DblClick(4);
  EXPECT_EQ(handedOn_, 1);
}

TEST_F(DefensePanelTest, ClicksBeforeThePanelIsReadyDoNothing) {
  // The panel has not been shown in this test, so it is not ready. The call starts as RUN because
  // a click that got through on label 0 would turn it into BASIC and be noticed.
  W().game.DefensiveCall = "RUN";
  panel_->DefLabel_Click(0);
  EXPECT_EQ(handedOn_, 0);
  EXPECT_EQ(W().game.DefensiveCall, "RUN");
}

// Over the internet the host calls only once the game is ready; the client's call turns its
// light red.
TEST_F(DefensePanelTest, AnInternetCallWaitsForTheReadyGameAndReddensTheClientsLight) {
  // HandedOn serves for two checks: the count of calls passed on, and, when it is 1, that a
  // formation chosen from the list is taken. Light is the colour expected after the call.
  struct Case {
    const char* Name;
    bool Host;
    int Ready;
    int HandedOn;
    long Light;
  };
  const long before = Rgb(0, 255, 0);
  for (const Case& c : {Case{"HostNotReady", true, 0, 0, before}, Case{"HostReady", true, 1, 1, before},
                        Case{"Client", false, 0, 1, kStatusRed}}) {
    SCOPED_TRACE(c.Name);
    SetUp();
    World& w = W();
    w.net.InternetHosting = c.Host ? "Y" : "N";
    w.net.InternetClientConnected = c.Host ? "N" : "Y";
    // The person coaches side 2 in each case, so the machine playing his part owns side 2: the
    // host in the first two cases, the client in the last.
    w.net.InternetHostSide = c.Host ? 2 : 1;
    w.net.InternetClientSide = c.Host ? 1 : 2;
    w.net.InternetGameReady = c.Ready;
    w.net.InternetMyTurn = 1;
    w.net.MessageShapeColor = before;
    Open(FormationWithBacks(4));
    // A formation chosen waits as the call does.
    const int other = FormationWithBacks(5);
    // The formation is made eligible and the tip is marked as already shown. Either a league rule
    // or the tip could otherwise turn the choice down, and the check below would not be testing
    // the wait for a ready game.
    w.league.LeagueRules.EligibleDefFormations[other] = 1;
    panel_->DidYouKnowShown = true;
    panel_->DefensePlatoonList_Click(other - 1);
    EXPECT_EQ(w.play.DefensiveFormation, c.HandedOn == 1 ? other : FormationWithBacks(4));
    // Puts the four-back formation and the starting light back, so that the checks after the call
    // do not depend on what the formation click changed.
    Open(FormationWithBacks(4));
    w.net.MessageShapeColor = before;
    panel_->DefLabel_Click(0);
    EXPECT_EQ(handedOn_, c.HandedOn);
    EXPECT_EQ(w.net.MessageShapeColor, c.Light);
  }
}

// "CPU" hands the call to the computer: the scoreboard's box-score panel, the match-up panel
// and the defensive panel go, and the person's key, doubling and blitzers are dropped first.
// (On the hosting machine the computer's call waits for the opponent, so nothing is played.)
TEST_F(DefensePanelTest, TheComputersCallTakesThePanelsAndThePersonsChoicesAway) {
  World& w = W();
  // A whole game window is built instead of the bare panel, because the box-score picture belongs
  // to the window and must disappear together with the panel's own frames.
  GameForm form(w);
  form.Form_Load();
  DefensePanel& d = form.Defense;
  form.MouseOverBoxPicture.Visible = true;
  d.MatchupPicture.Visible = true;
  d.DefenseFrame.Visible = true;
  // Each choice starts with a value other than zero, so the zeros checked after the click can only
  // come from clearing.
  w.play.KeyedRunner = 5;
  w.play.DoubleCoveredReceivers[2] = 7;
  w.play.Blitzing[9] = 1;
  w.play.BlitzerCount = 1;
  d.BlitzList.Selected = {false, true, true};
  w.net.InternetHosting = "Y";
  d.DefenseComputerCommand_Click();
  w.net.InternetHosting = "N";
  EXPECT_FALSE(form.MouseOverBoxPicture.Visible);
  EXPECT_FALSE(d.MatchupPicture.Visible);
  EXPECT_FALSE(d.DefenseFrame.Visible);
  EXPECT_EQ(w.play.KeyedRunner, 0);
  EXPECT_EQ(w.play.DoubleCoveredReceivers[2], 0);
  EXPECT_EQ(w.play.Blitzing[9], 0);
  EXPECT_EQ(w.play.BlitzerCount, 0);
  // The marks are cleared in place: the list keeps its three entries, with none selected.
  EXPECT_EQ(d.BlitzList.Selected, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(d.CpuCallRequested, 0);
}

TEST_F(DefensePanelTest, FormationChoicesHonourTheTipAndTheLeagueRules) {
  World& w = W();
  const int start = FormationWithBacks(4);
  Open(start);
  // Fewer backs than the offence's receivers: the tip once, the choice not applied.
  const int offenseTable = MappedOffenseFormation(w, 1, w.play.OffensiveFormation);
  // Four receivers are forced on the offence, so a formation with two or three backs is thin
  // enough to bring up the tip whatever the fixture's tables hold.
  w.program.Formations.FormationWideReceivers[offenseTable] = 4;
  const int receivers = 4;
  int thin = 0;
  // Finds the first formation that has too few backs and is allowed by the league. An ineligible
  // one would be turned down by the rule, and the tip could not be told apart from that refusal.
  for (int f = 3; f <= 16 && thin == 0; ++f) {
    if (w.program.Formations.FormationDefensiveBacks[f] < receivers &&
        w.league.LeagueRules.EligibleDefFormations[f] != 0) {
      thin = f;
    }
  }
  ASSERT_NE(thin, 0);
  const std::size_t before = prompter_.Shown().size();
  panel_->DefensePlatoonList_Click(thin - 1);
  ASSERT_EQ(prompter_.Shown().size(), before + 1);
  EXPECT_EQ(LastTitle(), "Did you know?");
  EXPECT_EQ(LastMessage(), "The best pass defense typically requires at least as many DBs as your opponent has WRs!");
  EXPECT_EQ(w.play.DefensiveFormation, start);
  EXPECT_EQ(panel_->DefensePlatoonList.ListIndex, start - 1);
  // The same choice made again goes through without a second message, so the tip is advice given
  // once and not a ban.
  panel_->DefensePlatoonList_Click(thin - 1);
  EXPECT_EQ(w.play.DefensiveFormation, thin);
  EXPECT_EQ(prompter_.Shown().size(), before + 1);
  // A formation the league rules out: the list goes back and nothing changes.
  const int other = FormationWithBacks(5);
  // Five backs are enough against four receivers, so only the eligibility flag can turn this
  // choice down. The list must return to the thin formation accepted just before, not to the one
  // the test began with.
  w.league.LeagueRules.EligibleDefFormations[other] = 0;
  panel_->DefensePlatoonList_Click(other - 1);
  EXPECT_EQ(w.play.DefensiveFormation, thin);
  EXPECT_EQ(panel_->DefensePlatoonList.ListIndex, thin - 1);
}

// --- Filling the panel --------------------------------------------------------------------------

TEST_F(DefensePanelTest, ToolTipsFollowTheFormationsBacks) {
  struct Case {
    int Backs;
    const char* Run;
    const char* Pass;
    const char* Prevent;
    const char* GoalLine;
  };
  // The rows walk through the limits. A pass is unavailable at 2 backs, carries a warning at 3 and
  // is plain from 4. A run is plain up to 4, carries a warning at 5 and is unavailable at 6.
  // Prevent opens at 4, and the goal line closes at 5.
  for (const Case& c : {
           Case{2, " Anticipate a Run. ", " Not Available With Fewer Than 3 Defensive Backs. ",
                " Not Available With Fewer Than 4 Defensive Backs. ",
                " Play Close To Line To Stop Short Yardage Plays. "},
           Case{3, " Anticipate a Run. ", " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ",
                " Not Available With Fewer Than 4 Defensive Backs. ",
                " Play Close To Line To Stop Short Yardage Plays. "},
           Case{4, " Anticipate a Run. ", " Anticipate a Pass. ", " Attempt to Prevent Long Plays. ",
                " Play Close To Line To Stop Short Yardage Plays. "},
           Case{5, " Anticipate a Run. Less Effective With 5 Defensive Backs! ", " Anticipate a Pass. ",
                " Attempt to Prevent Long Plays. ", " Not Available With 5 Or More Defensive Backs. "},
           Case{6, " Not Available With 6 Or More Defensive Backs. ", " Anticipate a Pass. ",
                " Attempt to Prevent Long Plays. ", " Not Available With 5 Or More Defensive Backs. "},
       }) {
    SCOPED_TRACE(c.Backs);
    // The same panel is opened again for each row, so the test also proves that a refill replaces
    // the tips left by the former formation.
    Open(FormationWithBacks(c.Backs));
    EXPECT_EQ(panel_->DefLabel[1].ToolTip, c.Run);
    EXPECT_EQ(panel_->DefLabel[2].ToolTip, c.Pass);
    EXPECT_EQ(panel_->DefLabel[3].ToolTip, c.Prevent);
    EXPECT_EQ(panel_->DefLabel[4].ToolTip, c.GoalLine);
  }
}

TEST_F(DefensePanelTest, PanelShowsDownClockTimeoutsAndTeamColours) {
  World& w = W();
  // 425 seconds are 7 minutes and 5 seconds, which the read-out must show as "7:05" with a padded
  // second digit.
  w.game.QuarterSecondsLeft = 425;
  w.play.Down = 3;
  w.play.YardsToGo = 7;
  w.game.TimeoutsLeft[2] = 2;
  // The timeout button is open only while the clock runs, and SetUp stops the clock, so it has to
  // be started here.
  w.game.ClockStopped = "N";
  w.league.LeagueRules.ChallengesPerGame = 2;
  w.game.ChallengesLeft[2] = 1;
  w.league.LeagueRules.AudibleLimit = 0;
  const int team = w.sides[2].SideTeamNumber;
  w.league.TeamMisc[team].HomeForeColor = Rgb(255, 255, 255);
  w.league.TeamMisc[team].HomeBackColor = Rgb(192, 192, 192);
  Open(FormationWithBacks(4));
  EXPECT_EQ(panel_->DefenseDownAndDistanceLabel.Caption, "7:05 | 3rd-7");
  EXPECT_EQ(panel_->DefenseTimeoutCommand.Caption, "Timeout(2)");
  EXPECT_TRUE(panel_->DefenseTimeoutCommand.Enabled);
  EXPECT_EQ(panel_->DefenseTimeoutCommand.ToolTip, "Timeouts Left: 2    Challenges Left: 1");
  // A team colour equal to the plain grey highlights in cyan with black text.
  EXPECT_EQ(panel_->HighlightBackColor, Rgb(0, 255, 255));
  EXPECT_EQ(panel_->HighlightForeColor, kBlack);
  EXPECT_EQ(panel_->DefLabel[0].BackColor, Rgb(192, 192, 192));
  EXPECT_TRUE(panel_->DefenseFrame.Visible);
  EXPECT_EQ(panel_->DefenseBoxReady, 1);
  // The clock stopped: no timeout.
  w.game.ClockStopped = "Y";
  Open(FormationWithBacks(4));
  EXPECT_FALSE(panel_->DefenseTimeoutCommand.Enabled);
}

TEST_F(DefensePanelTest, HurryUpKeepsTheLastFormationAndLocksTheList) {
  World& w = W();
  const int last = FormationWithBacks(4);
  const int asked = FormationWithBacks(5);
  panel_->LastPlayDefenseFormation = last;
  w.play.OffenseTempo = 1;
  // A play that ended out of bounds or a measured first down would open the formation list again,
  // so both are set to values that leave the lock in force.
  w.play.LastPlayOutOfBounds = "N";
  w.play.FirstDownCall = "";
  Open(asked);
  // The panel was opened with the five-back formation, but a hurried offence gives no time to
  // change men, so the four-back formation of the last play comes back. Once the tempo is 0 the
  // same request is honoured.
  EXPECT_EQ(w.play.DefensiveFormation, last);
  EXPECT_FALSE(panel_->DefensePlatoonList.Enabled);
  EXPECT_FALSE(panel_->QuickDefenseList.Enabled);
  EXPECT_EQ(panel_->QuickDefenseList.Text, "Quick Defense");
  w.play.OffenseTempo = 0;
  Open(asked);
  EXPECT_EQ(w.play.DefensiveFormation, asked);
  EXPECT_TRUE(panel_->DefensePlatoonList.Enabled);
  EXPECT_EQ(panel_->QuickDefenseList.Items.size(), 20u);
}

// The formation list, the "Lineups" button and the quick defences lock against a hurried
// offence and against a no-huddle snap with the clock running (which also drops the offence's
// combination pass); an injury change, a play that ended out of bounds or a measured first
// down opens them again.
TEST_F(DefensePanelTest, TheFormationChoicesLockForAHurriedOffenceUntilAStoppage) {
  struct Case {
    const char* Name;
    int Tempo;
    const char* NoHuddle;
    const char* ClockStopped;
    int Injury;
    const char* OutOfBounds;
    const char* FirstDown;
    bool Open;
    int Combo;  // ComboPassOn afterwards (1 before)
  };
  // A hurried offence locks the choices even with the clock stopped, while a no-huddle snap locks
  // them only with it running. That no-huddle case is also the only one that drops ComboPassOn to
  // 0. GOOD and SHORT reopen the choices, but an AUTOMATIC first down does not, since nothing was
  // measured.
  for (const Case& c : {
           Case{"Normal", 0, "N", "N", 0, "N", "", true, 1},
           Case{"Hurry", 1, "N", "Y", 0, "N", "", false, 1},
           Case{"NoHuddleClockRunning", 0, "Y", "N", 0, "N", "", false, 0},
           Case{"NoHuddleClockStopped", 0, "Y", "Y", 0, "N", "", true, 1},
           Case{"HurryAfterAnInjury", 1, "N", "N", 1, "N", "", true, 1},
           Case{"HurryOutOfBounds", 1, "N", "N", 0, "Y", "", true, 1},
           Case{"HurryMeasuredGood", 1, "N", "N", 0, "N", "GOOD", true, 1},
           Case{"HurryMeasuredShort", 1, "N", "N", 0, "N", "SHORT", true, 1},
           Case{"HurryAutomaticFirstDown", 1, "N", "N", 0, "N", "AUTOMATIC", false, 1},
       }) {
    SCOPED_TRACE(c.Name);
    SetUp();
    World& w = W();
    const int formation = FormationWithBacks(4);
    // The last formation equals the one opened, so a lock changes only whether the controls are
    // usable and not which formation is shown.
    panel_->LastPlayDefenseFormation = formation;
    w.play.OffenseTempo = c.Tempo;
    w.play.NoHuddle = c.NoHuddle;
    w.game.ClockStopped = c.ClockStopped;
    w.play.InjuryLineupChanged = c.Injury;
    w.play.LastPlayOutOfBounds = c.OutOfBounds;
    w.play.FirstDownCall = c.FirstDown;
    w.play.ComboPassOn = 1;
    Open(formation);
    EXPECT_EQ(panel_->DefensePlatoonList.Enabled, c.Open);
    EXPECT_EQ(panel_->DefenseLineupCommand.Enabled, c.Open);
    EXPECT_EQ(panel_->QuickDefenseList.Enabled, c.Open);
    EXPECT_EQ(panel_->QuickDefenseList.Items.size(), c.Open ? 20u : 0u);
    EXPECT_EQ(panel_->QuickDefenseList.Text, "Quick Defense");
    EXPECT_EQ(w.play.ComboPassOn, c.Combo);
  }
}

TEST_F(DefensePanelTest, ANewQuarterbackIsAnnouncedAfterTheFirstPanel) {
  // The first opening only notes who the quarterback is and must stay silent. An alert needs an
  // earlier quarterback of the same game to compare with.
  Open(FormationWithBacks(4));
  const std::size_t quiet = prompter_.Shown().size();
  EXPECT_EQ(quiet, 0u);
  const int starter = Offence(6);
  int backup = 0;
  // Takes the first named player who is not the starter. Blank roster places are skipped because
  // the alert's text is built from his names.
  for (int p = 1; p <= kPlayersPerTeam && backup == 0; ++p) {
    if (p != starter && !Trim(S(1).PlayerLastName[p]).empty()) backup = p;
  }
  S(1).OffenseLineups[3][6] = backup;
  Open(FormationWithBacks(4));
  ASSERT_EQ(prompter_.Shown().size(), 1u);
  EXPECT_EQ(LastTitle(), "New Player Alert!");
  EXPECT_EQ(LastMessage(), "New Quarterback: " + Trim(S(1).PlayerFirstName[backup]) + " " +
                               Trim(S(1).PlayerLastName[backup]) + "\n\n");
}

// The new-quarterback alert follows its preference, and its memory belongs to one game.
TEST_F(DefensePanelTest, TheQuarterbackAlertFollowsItsPreferenceAndTheGame) {
  World& w = W();
  const int starter = Offence(6);
  int backup = 0;
  for (int p = 1; p <= kPlayersPerTeam && backup == 0; ++p) {
    if (p != starter && !Trim(S(1).PlayerLastName[p]).empty()) backup = p;
  }
  struct Case {
    const char* Name;
    int Preference;
    bool NewGame;
    std::size_t Told;
  };
  for (const Case& c : {Case{"On", 1, false, 1}, Case{"Off", 0, false, 0}, Case{"OnInTheNextGame", 1, true, 0}}) {
    SCOPED_TRACE(c.Name);
    w.program.BBsetup.QbChangeAlert = static_cast<std::uint8_t>(c.Preference);
    // The skill-player alert is turned off so that the number of new messages counts quarterback
    // alerts alone.
    w.program.BBsetup.SkillPlayerAlert = 0;
    S(1).OffenseLineups[3][6] = starter;
    Open(FormationWithBacks(4));
    S(1).OffenseLineups[3][6] = backup;
    // A new game identity makes the panel forget the starter, so the backup is the first
    // quarterback seen in that game. That is why the last case expects no message although the
    // alert is on and the lineup has changed.
    if (c.NewGame) ++w.game.GameIdentity;
    const std::size_t before = prompter_.Shown().size();
    Open(FormationWithBacks(4));
    EXPECT_EQ(prompter_.Shown().size() - before, c.Told);
    ++w.game.GameIdentity;  // the next case starts a game of its own
  }
  S(1).OffenseLineups[3][6] = starter;
}

// From the alert's quarter on, the skill players the defence has not seen are announced once,
// with their real season's running and catching; players seen before that quarter never are;
// nothing in a blowout or before the offence has run a play.
TEST_F(DefensePanelTest, SkillPlayersAreAnnouncedOnceFromTheAlertsQuarter) {
  World& w = W();
  w.program.BBsetup.QbChangeAlert = 0;
  w.program.BBsetup.SkillPlayerAlert = 2;  // "Beginning 2nd Quarter"
  // Nobody of the offence has played this season or this game, but for the quarterback's runs.
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // Cleared records make the skill players count as men the defence has not seen. The
    // quarterback then gets three rushes, so the offence has run a play, without which nothing
    // would be announced.
    S(1).PlayerRatings[p].OffensiveSnaps[2] = 0;
    S(1).StatLines[3][p] = StatLine{};
  }
  const int qb = Offence(6);
  S(1).StatLines[3][qb].RushAttempts = 3;
  const int back = Offence(1);
  StatLine& real = S(1).StatLines[1][back];
  real.RushAttempts = 120;
  // 540 yards on 120 rushes give the average of 4.5 that the message must show.
  real.RushYards = 540;
  real.RushLong = 41;
  real.RushTouchdowns = 4;
  real.Receptions = 0;
  struct Case {
    const char* Name;
    int Quarter;
    const char* Blowout;
    bool NewGame;
    bool Told;
  };
  // The cases build on each other and their order matters. The first shows the players in quarter
  // 1 without a word, so in the same game they stay unannounced in quarter 2. The third starts a
  // new game in quarter 2 and announces them, and the fourth finds them already told. The last
  // starts another game, but its score of 90 to 0 silences the alert.
  for (const Case& c : {Case{"FirstQuarter", 1, "N", true, false}, Case{"SeenBefore", 2, "N", false, false},
                        Case{"SecondQuarter", 2, "N", true, true}, Case{"OnceOnly", 2, "N", false, false},
                        Case{"Blowout", 3, "Y", true, false}}) {
    SCOPED_TRACE(c.Name);
    if (c.NewGame) ++w.game.GameIdentity;
    w.play.Quarter = c.Quarter;
    // The situation's own classifier tells a blowout, from the score.
    const bool blowout = std::string(c.Blowout) == "Y";
    w.game.Score[1] = 0;
    w.game.Score[2] = blowout ? 90 : 0;
    const std::size_t before = prompter_.Shown().size();
    Open(FormationWithBacks(4));
    ASSERT_EQ(prompter_.Shown().size() - before, c.Told ? 1u : 0u) << LastTitle() << ": " << LastMessage();
    if (!c.Told) continue;
    EXPECT_EQ(LastTitle(), "New Player Alert!");
    const std::string line = w.program.Formations.OffenseSlotPositions[w.play.OffenseFormationIndex][1].Str() + " " +
                             Trim(S(1).PlayerFirstName[back]) + " " +
                             Trim(S(1).PlayerLastName[back]) + "\n\nRushing: 120-540  4.5   Lg: 41  TD: 4\n\n";
    // Only the start of the message is compared, because lines for other unseen players may follow
    // the first back's.
    EXPECT_EQ(LastMessage().substr(0, line.size()), line);
  }
  w.game.Score[2] = 0;
  w.program.BBsetup.SkillPlayerAlert = 0;
}

// The panel's lists take the preferences' colour and small fonts.
TEST_F(DefensePanelTest, TheListsTakeThePreferencesColourAndFonts) {
  World& w = W();
  struct Case {
    int Colour;
    bool Small;
    long Back;
  };
  for (const Case& c : {Case{0, false, kWhite}, Case{4, false, Rgb(0, 255, 255)}, Case{1, true, Rgb(255, 255, 0)}}) {
    SCOPED_TRACE(c.Colour);
    w.program.BBsetup.DefensePlayListColor = c.Colour;
    w.program.BBsetup.DefenseListSmallFonts = static_cast<std::uint8_t>(c.Small ? 1 : 0);
    Open(FormationWithBacks(4));
    EXPECT_EQ(panel_->KeyList.BackColor, c.Back);
    // Comparing two truth values checks both directions: the font size is 7 with the preference on
    // and must not be 7 with it off.
    EXPECT_EQ(panel_->KeyList.FontSize == 7, c.Small);
  }
}

// --- Coverage choices ---------------------------------------------------------------------------

TEST_F(DefensePanelTest, CoverageListSetsTypeDepthAndDoubling) {
  struct Case {
    int Index;
    const char* Type;
    const char* Depth;
    bool Doubling;
  };
  Open(FormationWithBacks(4));
  // Entries 0 to 2 are man coverage at normal, tight and loose depth, and 4 to 6 are zone at
  // normal, short and deep. A doubled receiver survives the man entries and is dropped by the zone
  // ones, in line with the refusal to double cover in a zone.
  for (const Case& c : {Case{0, "MAN", "NORMAL", true}, Case{1, "MAN", "TIGHT", true}, Case{2, "MAN", "LOOSE", true},
                        Case{4, "ZONE", "NORMAL", false},
                        Case{5, "ZONE", "SHORT", false}, Case{6, "ZONE", "DEEP", false}}) {
    SCOPED_TRACE(c.Index);
    W().play.DoubleCoveredReceivers[2] = Offence(2);
    // A fake look is set before each click, because a new coverage must clear it: a look that was
    // a fake against the old depth may be the real one now.
    W().play.CoverageTightness = 2;
    panel_->CoverageList_Click(c.Index);
    EXPECT_EQ(W().play.CoverageType, c.Type);
    EXPECT_EQ(W().play.SideCoverageType[2], c.Type);
    EXPECT_EQ(W().play.CoverageDepth, c.Depth);
    EXPECT_EQ(W().play.CoverageTightness, 0);
    EXPECT_EQ(W().play.DoubleCoveredReceivers[2] != 0, c.Doubling);
  }
}

// The "Zone DB" labels against the fixture's two receivers: in man coverage label 0 and as many
// more as the backs left over (one less with five down linemen, two less with six, at most two
// with four), the backs playing deep highlighted; in zone coverage none, and no back deep.
TEST_F(DefensePanelTest, TheZoneBackLabelsFollowTheCoverageAndTheSpareBacks) {
  struct Case {
    const char* Name;
    int Formation;
    const char* Coverage;
    const char* Labels;  // 0..3: "-" hidden, "o" shown, "X" shown highlighted
    int DeepBacks;
  };
  // With two receivers, 3-3-5 leaves 5 - 2 = 3 spare backs and shows labels 0 to 3. 4-2-5 also has
  // 3 but is held to 2. 5-2-4 has 4 - 2 = 2, less one, so label 1 is the last. 6-2-3 has 3 - 2 =
  // 1, less two, so only label 0 is left, yet the count of deep backs stays 1.
  const Case cases[] = {
      {"3-3-5: three spare", 4, "MAN", "oXoo", 1},
      {"4-2-5: at most two with four linemen", 5, "MAN", "oXo-", 1},
      {"5-2-4: one less with five linemen", 3, "MAN", "oX--", 1},
      {"6-2-3: two less with six linemen", 14, "MAN", "o---", 1},
      {"zone", 4, "ZONE", "----", 0},
  };
  // Turns the four labels into one string, so a failure shows the whole row at once. An X needs
  // both the highlight colour and bold type; a label with only one of them reads as o and fails
  // the comparison.
  const auto labels = [this] {
    std::string s;
    for (int i = 0; i <= 3; ++i) {
      const Control& c = panel_->CoverDeepLabel[i];
      s += !c.Visible ? '-' : c.BackColor == panel_->HighlightBackColor && c.FontBold ? 'X' : 'o';
    }
    return s;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    W().play.DeepZoneBacks = 1;
    W().play.DbBlitzers = 0;
    Open(c.Formation, c.Coverage);
    EXPECT_EQ(labels(), c.Labels);
    EXPECT_EQ(panel_->ZoneDBCoverLabel.Visible, std::string(c.Coverage) == "MAN");
    EXPECT_EQ(W().play.DeepZoneBacks, c.DeepBacks);
  }
}

TEST_F(DefensePanelTest, FakeLooksMustDifferFromTheRealDepth) {
  struct Case {
    const char* Depth;
    int Label;
    int Before;
    int After;
  };
  Open(FormationWithBacks(4));
  // Label 1 fakes tight, 2 normal and 3 loose. A label equal to the real depth is no fake and
  // gives 0, even when another fake was on before: with TIGHT real and look 2 set, label 1 clears
  // it. A click on the look already set also clears it, as the last case shows.
  for (const Case& c : {Case{"NORMAL", 1, 0, 1}, Case{"NORMAL", 3, 0, 3}, Case{"NORMAL", 2, 0, 0},
                        Case{"TIGHT", 2, 0, 2}, Case{"TIGHT", 1, 2, 0}, Case{"NORMAL", 1, 1, 0}}) {
    W().play.CoverageDepth = c.Depth;
    W().play.CoverageTightness = c.Before;
    panel_->ShowCoverLabel_Click(c.Label);
    EXPECT_EQ(W().play.CoverageTightness, c.After) << c.Depth << " " << c.Label;
  }
}

TEST_F(DefensePanelTest, LineStyleAndSpreadToggleBackToNormal) {
  Open(FormationWithBacks(4));
  PlayState& p = W().play;
  panel_->DefLinePlayLabel_Click(3);
  EXPECT_EQ(p.LinePlay, "LEFT");
  EXPECT_TRUE(panel_->DefLinePlayLabel[3].FontBold);
  panel_->DefLinePlayLabel_Click(3);
  EXPECT_EQ(p.LinePlay, "NORMAL");
  EXPECT_FALSE(panel_->DefLinePlayLabel[3].FontBold);
  panel_->StyleLabel_Click(2);
  EXPECT_EQ(p.DefensiveStyle, "CONSERVATIVE");
  // Moving from one style to the other takes a single click. Only a second click on the style
  // already set goes back to NORMAL.
  panel_->StyleLabel_Click(1);
  EXPECT_EQ(p.DefensiveStyle, "AGGRESSIVE");
  panel_->StyleLabel_Click(1);
  EXPECT_EQ(p.DefensiveStyle, "NORMAL");
  panel_->CoverSpreadLabel_Click(2);
  EXPECT_EQ(p.CoverSpread, "OUT");
  panel_->CoverSpreadLabel_Click(2);
  EXPECT_EQ(p.CoverSpread, "NORMAL");
}

// --- Blitz, key, double coverage, spy and swaps -------------------------------------------------

TEST_F(DefensePanelTest, FakeBlitzAndRealBlitzersExcludeEachOther) {
  Open(FormationWithBacks(4));
  PlayState& p = W().play;
  int row = 0;
  // Looks for the first row that names a player, since the list can hold blank rows. Rows count
  // from 1 for the handler and the play state, while Items counts from 0, hence the subtraction.
  for (int r = 1; r <= static_cast<int>(panel_->BlitzList.Items.size()) && row == 0; ++r) {
    if (!panel_->BlitzList.Items[static_cast<std::size_t>(r - 1)].empty()) row = r;
  }
  ASSERT_NE(row, 0);
  panel_->BlitzOptionLabel_Click(2);
  EXPECT_EQ(p.BlitzOption, 2);
  panel_->BlitzList_MouseDown(row);
  EXPECT_EQ(p.BlitzOption, 0);
  EXPECT_EQ(p.BlitzerCount, 1);
  // Two records of the same mark are kept: Blitzing is indexed by player number, reached through
  // BlitzListPlayer, and BlitzerFlags by list row. Code that clears blitzers has to keep both in
  // step with BlitzerCount.
  EXPECT_EQ(p.Blitzing[p.BlitzListPlayer[row]], 1);
  panel_->BlitzOptionLabel_Click(2);
  EXPECT_EQ(p.BlitzerCount, 0);
  EXPECT_EQ(p.BlitzerFlags[row], 0);
  // A second click on a marked row takes the mark off again.
  panel_->BlitzOptionLabel_Click(1);
  // Option 1 behaves differently from option 2: marking a blitzer leaves it standing, so it is
  // still 1 after the mark has been put on and taken off.
  EXPECT_EQ(p.BlitzOption, 1);
  panel_->BlitzList_MouseDown(row);
  panel_->BlitzList_MouseDown(row);
  EXPECT_EQ(p.BlitzerCount, 0);
  EXPECT_EQ(p.BlitzOption, 1);
}

TEST_F(DefensePanelTest, KeyingARunnerClearsDoublingAndNoneEnablesItAgain) {
  Open(FormationWithBacks(4));
  PlayState& p = W().play;
  // A doubled receiver is set up first so that keying a runner has something to clear. Choosing
  // "None" afterwards only opens the doubling list again.
  p.DoubleCoveredReceivers[2] = Offence(2);
  panel_->KeyList_Click(1);
  EXPECT_EQ(p.KeyedRunner, Offence(1));
  EXPECT_EQ(p.DoubleCoveredReceivers[2], 0);
  EXPECT_FALSE(panel_->DoubledList.Enabled);
  panel_->KeyList_Click(0);
  EXPECT_EQ(p.KeyedRunner, 0);
  EXPECT_TRUE(panel_->DoubledList.Enabled);
}

TEST_F(DefensePanelTest, DoublingBeyondTheFreeDefendersIsUndone) {
  Open(FormationWithBacks(4));
  PlayState& p = W().play;
  AssignCoverage(W());
  CountDoubleCoverDefenders(W());
  const int free = p.DoubleCoverBacks + p.DoubleCoverLinebackers;
  ASSERT_GE(free, 1) << "the fixture's 4-back set leaves a defender free";
  // The loop below picks one receiver more than there are free defenders, so at most four may be
  // free for that extra pick to stay within the five receiver slots.
  ASSERT_LE(free, 4);
  for (int k = 1; k <= free + 1; ++k) {
    // The entry is marked before its handler runs, as a click on the list would do, so the handler
    // has a mark to take off when it refuses. With 2 defenders free, entries 1 and 2 stay and
    // entry 3 loses both its mark and its receiver.
    panel_->DoubledList.Select(k, true);
    panel_->DoubledList_Click(k);
  }
  int doubled = 0;
  for (int k = 1; k <= 5; ++k) doubled += p.DoubleCoveredReceivers[k] != 0 ? 1 : 0;
  EXPECT_EQ(doubled, free);
  EXPECT_EQ(p.DoubleCoveredReceivers[free + 1], 0);
  EXPECT_FALSE(panel_->DoubledList.IsSelected(free + 1));
}

TEST_F(DefensePanelTest, SwappingTheEndsTwiceRestoresTheLineup) {
  Open(FormationWithBacks(4));
  const int formation = W().play.DefensiveFormation;
  const int first = S(2).DefenseLineups[formation][1];
  const int second = S(2).DefenseLineups[formation][2];
  // The swap exchanges slots 1 and 2 in the stored lineup itself and notes it in a flag kept by
  // side and formation. A second click must undo both, or the flag and the lineup would disagree.
  panel_->SwapLabel_Click(0);
  EXPECT_EQ(S(2).DefenseLineups[formation][1], second);
  EXPECT_EQ(S(2).DefenseLineups[formation][2], first);
  EXPECT_EQ(W().play.DefensiveEndsSwapped[2][formation], 1);
  panel_->SwapLabel_Click(0);
  EXPECT_EQ(S(2).DefenseLineups[formation][1], first);
  EXPECT_EQ(W().play.DefensiveEndsSwapped[2][formation], 0);
}

// --- The read-outs ------------------------------------------------------------------------------

TEST_F(DefensePanelTest, OverusedBlitzersAreMarked) {
  struct Case {
    const char* Name;
    int Rating;  // his blitz rating
    int Blitzes;
    int Plays;            // the team's defensive plays on his record
    int BaseLinebackers;  // 4: the team's base defence has four linebackers
    bool Overused;
  };
  // At rating 7 the least count of blitzes is half the rating, 3.5: three blitzes are too few.
  for (const Case& c : {Case{"ThirtyPerCent", 4, 6, 20, 3, false}, Case{"ThirtyFivePerCent", 4, 7, 20, 3, true},
                        Case{"FourLinebackerBase", 4, 7, 20, 4, false}, Case{"HalfTheRatingNotReached", 7, 3, 5, 3, false},
                        Case{"HalfTheRatingPassed", 7, 4, 5, 3, true}}) {
    SCOPED_TRACE(c.Name);
    SetUp();
    World& w = W();
    int base = 0;
    for (int f = 1; f <= 16 && base == 0; ++f) {
      if (w.program.Formations.FormationLinebackers[f] == c.BaseLinebackers) base = f;
    }
    ASSERT_NE(base, 0);
    w.league.GamePlans[w.sides[2].SideTeamNumber].BaseDefenseFormation = base;
    const int formation = FormationWithBacks(4);
    w.play.DefensiveFormation = formation;
    const int table = MappedDefenseFormation(w, 2, formation);
    // Lineup slots run linemen first, so the one after the last lineman is the first linebacker.
    // His is the entry read at the top of the blitz list below.
    const int slot = w.program.Formations.FormationLinemen[table] + 1;
    const int player = S(2).DefenseLineups[formation][slot];
    S(2).PlayerExtras[player].PassRush = c.Rating;
    S(2).PlayerRatings[player].Blitzes[3] = c.Blitzes;
    S(2).PlayerRatings[player].TeamDefensivePlays[3] = c.Plays;
    panel_->ShowBlitzers();
    const std::string& entry = panel_->BlitzList.Items.at(0);
    EXPECT_EQ(entry.back() == '!', c.Overused) << entry;
    EXPECT_EQ(panel_->BlitzList.ToolTip, c.Overused ? " (!)Indicates overused blitzer. " : "");
  }
}

TEST_F(DefensePanelTest, KeyRowsWithoutAnalysisAreNamesAlone) {
  W().league.LeagueRules.PrePlayAnalysis = 0;
  Open(FormationWithBacks(4));
  // Seven rows are the "None" row and six players. With the analysis off a player's row is his
  // name alone in a fixed 13 characters, so figures added to it would change its length.
  ASSERT_EQ(panel_->KeyList.Items.size(), 7u);
  EXPECT_EQ(panel_->KeyList.Items[0], "None           ");
  EXPECT_EQ(panel_->DoubledList.Items[0], "None          ");
  for (std::size_t row = 1; row < panel_->KeyList.Items.size(); ++row) {
    EXPECT_EQ(panel_->KeyList.Items[row].size(), 13u) << panel_->KeyList.Items[row];
  }
  // The fill leaves the offence's call as it was.
  W().play.OffensivePlayCall = "SWEEP";
  W().play.PlayDirection = "L";
  panel_->KeyedOffenseList_Click(3);
  EXPECT_EQ(W().play.OffensivePlayCall, "SWEEP");
  EXPECT_EQ(W().play.PlayDirection, "L");
}

// --- Layout ---------------------------------------------------------------------------------------

TEST_F(DefensePanelTest, TheFreeSafetyListStoresTheSafetyOfTheFormation) {
  const int formation = FormationWithBacks(4);
  const FormationTables& tables = W().program.Formations;
  // Linemen and linebackers fill the first slots, so the backs begin at front + 1. With four backs
  // front is 7: entry 0 is slot 8 and entry 3 is slot 11. The list therefore holds 11 - front
  // entries.
  const int front = tables.FormationLinemen[formation] + tables.FormationLinebackers[formation];
  const int team = S(2).SideTeamNumber;
  Open(formation);
  ASSERT_EQ(panel_->FreeSafetySlotList.Items.size(), static_cast<std::size_t>(11 - front));
  struct Case {
    int Entry;
    bool Free;  // the coverage leaves him free to be the safety
  };
  for (const Case c : {Case{0, true}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE("entry " + std::to_string(c.Entry));
    panel_->FreeSafetySlotList_Click(c.Entry);
    EXPECT_EQ(W().league.GamePlans[team].FreeSafetySlots[formation], front + 1 + c.Entry);
    // The choice is stored in the plan even when the coverage does not leave that back free, so
    // for entry 2 only the plan is checked and not the safety in use.
    if (!c.Free) continue;
    EXPECT_EQ(W().play.FreeSafetyLineupSlot, front + 1 + c.Entry);  // the coverage takes him from the plan
    EXPECT_EQ(panel_->FreeSafetySlotList.Text, panel_->FreeSafetySlotList.Items[static_cast<std::size_t>(c.Entry)]);
  }
  // An entry beyond the list changes nothing.
  panel_->FreeSafetySlotList_Click(11 - front);
  // The last valid choice was entry 3, stored as front + 1 + 3. The same value here shows that the
  // entry past the end was ignored and not written to the plan.
  EXPECT_EQ(W().league.GamePlans[team].FreeSafetySlots[formation], front + 4);
}

TEST_F(DefensePanelTest, TheCornerMatchListKeepsItsMethodInThePlan) {
  GamePlanRecord& plan = W().league.GamePlans[S(2).SideTeamNumber];
  plan.CornerMatch = 1;
  Open(FormationWithBacks(4));
  EXPECT_EQ(panel_->CbMatchList.ListIndex, 1);
  EXPECT_EQ(panel_->CbMatchList.Text, "By L/R");
  PlayState& p = W().play;
  struct Case {
    const char* Name;
    int Entry;
    int Filling;
    int Stored;
    bool Reset;  // the blitz, run support and spare men cleared
  };
  // The order matters, since the plan is carried from case to case. It starts at 1, so choosing 1
  // changes nothing and a click during filling is ignored. The third case stores 0, which makes
  // the last one a real change back to 1.
  for (const Case& c : {Case{"the method already stored", 1, 0, 1, false}, Case{"while the list fills", 0, 1, 1, false},
                        Case{"by rating", 0, 0, 0, true}, Case{"by left and right", 1, 0, 1, true}}) {
    SCOPED_TRACE(c.Name);
    // Blitz, run support and spare men are set again for each case, because a real change of
    // method clears them and a click without effect must leave them alone.
    p.Blitzing[5] = 1;
    p.RunSupportOn = 1;
    p.SpareManDefenders = 1;
    panel_->CbMatchListFilling = c.Filling;
    panel_->CbMatchList_Click(c.Entry);
    panel_->CbMatchListFilling = 0;
    EXPECT_EQ(plan.CornerMatch, c.Stored);
    EXPECT_EQ(p.RunSupportOn, c.Reset ? 0 : 1);
    EXPECT_EQ(p.SpareManDefenders, c.Reset ? 0 : 1);
    EXPECT_EQ(p.Blitzing[5], c.Reset ? 0 : 1);
    if (c.Reset) {
      EXPECT_EQ(panel_->CbMatchList.ListIndex, c.Stored);
    }
  }
}

TEST_F(DefensePanelTest, LayoutAtPinnedWindowSizes) {
  struct Case {
    double W;
    double H;
    double Label8Top;
    double KeyListTop;
    double RunSupportTop;
    double SpyTop;
  };
  Control infoBar;
  infoBar.Left = 10;
  infoBar.Top = 4200;
  infoBar.Width = 8000;
  infoBar.Height = 285;
  infoBar.FontSize = 9;
  // The fixed gaps explain the second set of numbers. Label 8 has eight gaps of 40 above it, 320
  // in all, which do not shrink: (3107 - 320) * 0.75 + 320 = 2410.25. Scaling the whole 3107 would
  // give 2330.25.
  for (const Case& c : {Case{1.0, 1.0, 3107, 456, 4667, 4647}, Case{0.8, 0.75, 2410.25, 342.25, 3500.75, 3485.75}}) {
    SCOPED_TRACE(c.W);
    // The frame must have its size before the layout runs, because controls are placed from its
    // right and bottom edges as well as from its top left.
    panel_->DefenseFrame.Width = 8317 * c.W;
    panel_->DefenseFrame.Height = 4500 * c.H;
    panel_->LayoutDefensePanel(c.W, c.H, infoBar, 60 * c.H);
    // The call labels are spaced by a fixed 40 twips.
    EXPECT_DOUBLE_EQ(panel_->DefLabel[8].Top, c.Label8Top);
    EXPECT_DOUBLE_EQ(panel_->DefLabel[1].Top - panel_->DefLabel[0].Bottom(), 40);
    // The bar's width and top are taken over from the one passed in and not scaled again, so both
    // cases expect the same 8000 and 4200.
    EXPECT_DOUBLE_EQ(panel_->DefenseInfoBar.Width, infoBar.Width);
    EXPECT_DOUBLE_EQ(panel_->DefenseInfoBar.Top, infoBar.Top);
    EXPECT_DOUBLE_EQ(panel_->QbSpyLabel.Height, 210);
    EXPECT_DOUBLE_EQ(panel_->KeyedDoubledFrame.Right(), panel_->DefenseFrame.Width - 60 * c.W);
    EXPECT_DOUBLE_EQ(panel_->BlitzFrame.Top, 2530 * c.H + 20 * c.H);
    // The buttons are stacked upwards from the frame's bottom. At height 0.75 the frame is 3375
    // high, and taking off the bar's 285 and a gap of 30 puts the computer button's lower edge at
    // 3060. The timeout button ends another 30 above that button's top.
    EXPECT_DOUBLE_EQ(panel_->DefenseComputerCommand.Bottom(),
                     panel_->DefenseFrame.Height - infoBar.Height - 40 * c.H);
    EXPECT_DOUBLE_EQ(panel_->DefenseTimeoutCommand.Bottom(), panel_->DefenseComputerCommand.Top - 40 * c.H);
    EXPECT_DOUBLE_EQ(panel_->MatchUpLabel[15].Right(), panel_->ManCoverageMatchUpPreferencesLabel.Right());
    EXPECT_DOUBLE_EQ(panel_->KeyList.Top, c.KeyListTop);
    // The run-support row and the spy list below the swap labels, not over them.
    EXPECT_DOUBLE_EQ(panel_->RunSupportLabel.Top, c.RunSupportTop);
    EXPECT_DOUBLE_EQ(panel_->RunSupportCheck.Top, c.RunSupportTop - 21 * c.H);
    EXPECT_DOUBLE_EQ(panel_->QBspyList.Top, c.SpyTop);
  }
}

}  // namespace
}  // namespace tf
