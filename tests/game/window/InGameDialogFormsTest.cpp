// The game's modal dialogs as a person answers them: the coin toss, the second-half choice,
// the penalty decision, the replay challenge and the star-player pop-up, shown through the
// game screen's seam and answered by scripted clicks, with the draws scripted where they decide.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Random.h"

namespace tf {
namespace {

// A game between Metro (side 1) and Harbor (side 2) whose dialogs show on a host.
// Its program folder is the test's own: the close box writes the setup file there, and other
// test processes run beside this one.
struct DialogGame {
  test::TempFolder folder;
  std::unique_ptr<World> w = test::MakeGameWorld();
  GameDialogHost host{*w};
  DialogHostView view{host};
  ScriptedRandom random;
  DialogGame() {
    w->services.View = &view;
    w->program.Random = &random;
    w->program.ProgramFolder = folder.Path();
    w->program.CurrentFolder = folder.Path();
    w->game.GameInProgress = "Y";
    w->game.SkipGameDisplay = "N";
    w->league.TeamMisc[1].HomeForeColor = 0x00FFFF;
    w->league.TeamMisc[1].HomeBackColor = 0x800000;
    w->league.TeamMisc[2].HomeForeColor = 0xFFFFFF;
    w->league.TeamMisc[2].HomeBackColor = 0x000080;
  }
  ScriptedPrompter& prompts() { return w->services.HeadlessPrompter; }
};

// --- The coin toss --------------------------------------------------------------------------

TEST(CoinTossForm, PersonsChoices) {
  enum Click { Receive, Kick, Defer, ReceiveAgain };
  struct Case {
    const char* What;
    const char* Coaches;  // side 1, side 2
    int DeferRule;
    std::vector<Click> Clicks;
    std::vector<int> Answers;
    int Offense;            // at the opening kickoff (0: unchanged, the winner)
    int SecondHalfReceiver;
    int SecondHalfChooser;
    bool StillOpen;
    const char* Label;
    std::size_t Questions;
  };
  const Case cases[] = {
      {"receive", "HC", 1, {Receive}, {}, 1, 2, 2, false, "Metro won the toss.", 0},
      {"kick, confirmed", "HC", 1, {Kick}, {MsgYes}, 2, 1, 2, false, "Metro won the toss.", 1},
      {"kick, refused", "HC", 1, {Kick}, {MsgNo}, 1, 2, 2, true, "Metro won the toss.", 1},
      // Without the defer rule the question comes twice in the first quarter.
      {"kick without defer rule", "HC", 0, {Kick}, {MsgYes, MsgYes}, 2, 1, 2, false, "Metro won the toss.", 2},
      {"kick without defer rule, second refused", "HC", 0, {Kick}, {MsgYes, MsgNo}, 1, 2, 2, true,
       "Metro won the toss.", 2},
      // A computer loser receives at once after the deferral; the winner chooses at the half.
      {"defer to a computer", "HC", 1, {Defer}, {}, 2, 1, 1, false, "Metro won the toss.", 0},
      // A person who lost chooses in the same window.
      {"defer to a person", "HH", 1, {Defer}, {}, 1, 2, 1, true, "Harbor make the 1st half choice.", 0},
      {"defer, then the loser receives", "HH", 1, {Defer, ReceiveAgain}, {}, 2, 1, 1, false,
       "Harbor make the 1st half choice.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DialogGame g;
    World& w = *g.w;
    w.sides[1].SideCoachType = std::string(1, c.Coaches[0]);
    w.sides[2].SideCoachType = std::string(1, c.Coaches[1]);
    w.league.LeagueRules.DeferCoinToss = static_cast<std::uint8_t>(c.DeferRule);
    w.play.Quarter = 1;
    g.random.PushUpTo(2, 1);  // Metro wins the toss
    TossCoin(w);
    for (int a : c.Answers) g.prompts().Expect(a);
    g.host.Run.CoinToss = [&](CoinTossForm& f) {
      EXPECT_TRUE(f.RECEIVECommand.Enabled);
      EXPECT_TRUE(f.KICKCommand.Enabled);
      EXPECT_EQ(f.DEFERCommand.Enabled, c.DeferRule == 1);
      EXPECT_FALSE(f.ContinueCommand.Enabled);
      for (Click click : c.Clicks) {
        if (click == Receive || click == ReceiveAgain) f.RECEIVECommand_Click();
        if (click == Kick) f.KICKCommand_Click();
        if (click == Defer) f.DEFERCommand_Click();
      }
    };
    ShowCoinToss(w);
    const CoinTossForm& f = g.host.CoinToss;
    EXPECT_EQ(f.Caption, "Metro @ Harbor");
    EXPECT_EQ(f.CoinLabel.Caption, c.Label);
    EXPECT_EQ(f.Visible, c.StillOpen);
    EXPECT_EQ(w.play.OffenseSide, c.Offense);
    EXPECT_EQ(w.play.DefenseSide, 3 - c.Offense);
    EXPECT_EQ(w.game.SecondHalfReceivingSide, c.SecondHalfReceiver);
    EXPECT_EQ(w.game.SecondHalfChooser, c.SecondHalfChooser);
    ASSERT_EQ(g.prompts().Shown().size(), c.Questions);
    for (const auto& q : g.prompts().Shown()) {
      EXPECT_EQ(q.Text, "Your opponent will have the choice in the 2nd half!");
      EXPECT_EQ(q.Title, "Are you sure?");
    }
    EXPECT_EQ(g.random.Remaining(), 0u);
  }
}

// A computer winner against a person defers on a first draw of 6 or less (no wind), else it
// receives: the window says which, and the person answers only after a deferral.
TEST(CoinTossForm, ComputerWinner) {
  struct Case {
    long DeferDraw;
    bool Receive;  // the person's button after a deferral
    const char* Label;
    bool Continue;
    int Offense;
  };
  const Case cases[] = {
      {7, false, "Metro won the toss and will receive.", true, 1},
      {6, true, "Metro won the toss and elected to defer. Harbor make first half choice.", false, 2},
      {6, false, "Metro won the toss and elected to defer. Harbor make first half choice.", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    w.league.LeagueRules.DeferCoinToss = 1;
    w.game.GameWindLevel = 0;
    g.random.PushUpTo(2, 1);
    TossCoin(w);
    g.random.PushUpTo(10, c.DeferDraw);
    g.random.PushUpTo(3, 1);
    g.random.PushUpTo(10, 1);
    g.random.PushUpTo(3, 1);
    g.random.PushUpTo(10, 1);
    if (c.DeferDraw <= 6 && !c.Receive) g.prompts().Expect(MsgYes);
    g.host.Run.CoinToss = [&](CoinTossForm& f) {
      EXPECT_EQ(f.CoinLabel.Caption, c.Label);
      EXPECT_EQ(f.ContinueCommand.Enabled, c.Continue);
      EXPECT_EQ(f.RECEIVECommand.Enabled, !c.Continue);
      EXPECT_FALSE(f.DEFERCommand.Enabled);
      // The label takes the colours of the side that chooses now.
      EXPECT_EQ(f.CoinLabel.BackColor, c.Continue ? 0x800000 : 0x000080);
      if (c.Continue) f.ContinueCommand_Click();
      else if (c.Receive) f.RECEIVECommand_Click();
      else f.KICKCommand_Click();
    };
    ShowCoinToss(w);
    EXPECT_FALSE(g.host.CoinToss.Visible);
    EXPECT_EQ(w.play.OffenseSide, c.Offense);
    EXPECT_EQ(g.random.Remaining(), 0u);
  }
}

// The side that does not choose (an internet game's other machine) only beeps.
TEST(CoinTossForm, OtherMachineOnlyBeeps) {
  DialogGame g;
  World& w = *g.w;
  w.sides[1].SideCoachType = "H";
  w.net.InternetHosting = "Y";
  w.net.InternetHostSide = 2;
  w.game.CoinTossWinner = 1;
  w.game.TossLoserSide = 2;
  w.screen.CoinTossChoiceSide = 1;
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  g.host.Run.CoinToss = [](CoinTossForm& f) {
    f.RECEIVECommand_Click();
    f.KICKCommand_Click();
    f.DEFERCommand_Click();
  };
  w.services.View->ShowWindow(w, EngineWindow::CoinToss);
  EXPECT_EQ(g.host.CoinToss.CoinShape.BackColor, kChoiceRed);
  EXPECT_EQ(g.prompts().Beeps, 3);
  EXPECT_TRUE(g.host.CoinToss.Visible);
  EXPECT_EQ(w.play.OffenseSide, 1);
}

// What a machine sends to its internet opponent: the kinds, in order ("PLAYBOX" for a box).
class SentKinds final : public HeadlessPeerLink {
 public:
  void SendMessage(World&, const std::string& kind, const std::string&) override { Kinds.push_back(kind); }
  void SendPlayBox(World&) override { Kinds.emplace_back("PLAYBOX"); }
  std::vector<std::string> Kinds;
};

// Over the internet the machine whose side chooses makes the choice: the client's Receive goes
// to the host and leaves its window waiting with both buttons disabled; its Defer goes too and
// changes nothing else in its window (the host's side chooses, in the host's window). The
// host's Receive tells the client it is sending, applies the choice, closes the client's copy
// and sends the next box; its Defer (the second click) hands the choice over and waits. While
// the Defer button shows, Kick only beeps, on either machine; but in the window of the machine
// that chooses once the other has deferred, where Kick asks as on one machine. Kick with the button gone (the host
// deferred in an earlier game) asks nothing under the defer rule.
TEST(CoinTossForm, TheChoosingMachineOverTheInternet) {
  enum Click { Receive, Kick, Defer };
  struct Case {
    const char* What;
    bool Hosting;
    bool ClientDeferred;  // the client won the toss and deferred: the host's side chooses
    bool HostDeferred;    // the host won the toss and deferred: the client's side chooses
    bool DeferHidden;     // the host's Defer button, gone since its deferral in an earlier game
    Click Clicked;
    std::vector<int> Answers;
    std::vector<std::string> Sent;
    bool StillOpen;
    bool ChoiceButtons;  // Receive and Kick enabled afterwards
    int Offense;         // at the opening kickoff (0: unchanged)
    const char* Label2;
    const char* CoinLabel;
    int Beeps;
    std::vector<std::string> Pointer;  // the window's pointer, with the messages sent by then
  };
  const char* kSending = "Sending coin toss information to client, please wait..";
  const char* kWon = "Metro won the toss.";
  const char* kClientChooses = "MET deferred. HAR make choice.";
  const std::vector<std::string> kSent{"hourglass, 0 sent", "normal, 2 sent"};  // the host's sends
  const Case cases[] = {
      {"the client receives", false, false, false, false, Receive, {}, {"CLIENTCOIN-RECEIVE"}, true, false, 0, "", kWon, 0, {}},
      {"the client kicks", false, false, false, false, Kick, {}, {}, true, true, 0, "", kWon, 1, {}},
      {"the client defers", false, false, false, false, Defer, {}, {"CLIENTCOIN-DEFER"}, true, false, 0, "", kWon, 0, {}},
      {"the host receives", true, false, false, false, Receive, {}, {"COINFORMHIDE", "PLAYBOX"}, false, true, 1, kSending, kWon, 0,
       kSent},
      {"the host kicks", true, false, false, false, Kick, {}, {}, true, true, 0, "", kWon, 1, {}},
      {"the host kicks, its Defer gone", true, false, false, true, Kick, {}, {"COINFORMHIDE", "PLAYBOX"}, false, true, 2,
       kSending, kWon, 0, kSent},
      {"the host defers", true, false, false, false, Defer, {MsgOk}, {"SERVER-DEFERRED"}, true, false, 0, kSending,
       "Harbor make the 1st half choice.", 0, {"hourglass, 0 sent", "normal, 1 sent"}},
      {"the host kicks after the client's deferral", true, true, false, false, Kick, {MsgYes}, {"COINFORMHIDE", "PLAYBOX"},
       false, true, 1, kSending, "MET has deferred. HAR make choice.", 0, kSent},
      {"the client kicks after the host's deferral", false, false, true, false, Kick, {MsgYes}, {"CLIENTCOIN-KICK"},
       true, false, 0, "", kClientChooses, 0, {}},
      {"the host thinks again after the client's deferral", true, true, false, false, Kick, {MsgNo}, {}, true, true, 0, "",
       "MET has deferred. HAR make choice.", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DialogGame g;
    World& w = *g.w;
    SentKinds peer;
    w.services.Peer = &peer;
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    w.sides[1].SideTeamHeader.Abbreviation.Set("MET");
    w.sides[2].SideTeamHeader.Abbreviation.Set("HAR");
    w.league.LeagueRules.DeferCoinToss = 1;
    w.play.Quarter = 1;
    // Metro (side 1) won the toss: the host's side, or the client's.
    const bool metroHosts = (c.Hosting && !c.ClientDeferred) || c.HostDeferred;
    (c.Hosting ? w.net.InternetHosting : w.net.InternetClientConnected) = "Y";
    w.net.InternetHostSide = metroHosts ? 1 : 2;
    w.net.InternetClientSide = metroHosts ? 2 : 1;
    w.game.CoinTossWinner = 1;
    w.game.TossLoserSide = 2;
    w.game.TossDeferred = c.ClientDeferred || c.HostDeferred ? 1 : 0;
    // After the host's deferral the client's window comes back for the client's side.
    w.screen.CoinTossChoiceSide = c.HostDeferred ? 2 : 1;
    w.play.OffenseSide = 0;
    for (int a : c.Answers) g.prompts().Expect(a);
    std::vector<std::string> pointer;
    g.host.CoinToss.Hourglass.Shown = [&](bool hourglass) {
      pointer.push_back(std::string(hourglass ? "hourglass, " : "normal, ") + std::to_string(peer.Kinds.size()) + " sent");
    };
    g.host.Run.CoinToss = [&](CoinTossForm& f) {
      if (c.DeferHidden) f.DEFERCommand.Visible = false;
      if (c.Clicked == Receive) f.RECEIVECommand_Click();
      if (c.Clicked == Kick) f.KICKCommand_Click();
      // The host's first Defer only asks for patience.
      if (c.Clicked == Defer) {
        f.DEFERCommand_Click();
        if (c.Hosting) f.DEFERCommand_Click();
      }
    };
    w.services.View->ShowWindow(w, EngineWindow::CoinToss);
    const CoinTossForm& f = g.host.CoinToss;
    EXPECT_EQ(peer.Kinds, c.Sent);
    EXPECT_EQ(f.Visible, c.StillOpen);
    EXPECT_EQ(f.RECEIVECommand.Enabled, c.ChoiceButtons);
    EXPECT_EQ(f.KICKCommand.Enabled, c.ChoiceButtons);
    EXPECT_EQ(w.play.OffenseSide, c.Offense);
    EXPECT_EQ(f.Label2.Caption, c.Label2);
    EXPECT_EQ(pointer, c.Pointer);
    g.host.CoinToss.Hourglass.Shown = nullptr;
    EXPECT_EQ(f.CoinLabel.Caption, c.CoinLabel);
    EXPECT_EQ(g.prompts().Beeps, c.Beeps);
    ASSERT_EQ(g.prompts().Shown().size(), c.Answers.size());
    if (c.Clicked == Kick && !c.Answers.empty()) {
      EXPECT_EQ(g.prompts().Shown()[0].Text, "Your opponent will have the choice in the 2nd half!");
      EXPECT_EQ(g.prompts().Shown()[0].Title, "Are you sure?");
    }
    if (c.Clicked == Defer) {
      EXPECT_EQ(f.CoinShape.BackColor, kChoiceRed) << "the other machine's choice now";
    }
  }
}

// The weather line: a dome clears the wind and the sky.
TEST(CoinTossForm, WeatherLine) {
  struct Case {
    const char* Sky;
    const char* Wind;
    const char* Line;
  };
  const Case cases[] = {
      {"NONE", "12", "72\xB0     Clear     Wind: 12 mph"},
      {"Dome", "Dome", "72\xB0     No Wind"},
      {"Rain", "Calm", "72\xB0     Rain     No Wind"},
  };
  for (const Case& c : cases) {
    DialogGame g;
    World& w = *g.w;
    w.sides[1].SideCoachType = "H";
    w.play.GameTemperature = 72;
    w.game.GamePrecipitation = c.Sky;
    w.game.GameWindText = c.Wind;
    w.game.CoinTossWinner = 1;
    w.game.TossLoserSide = 2;
    w.screen.CoinTossChoiceSide = 1;
    w.services.View->ShowWindow(w, EngineWindow::CoinToss);
    EXPECT_EQ(g.host.CoinToss.WeatherLabel.Caption, c.Line) << c.Sky;
  }
}

// --- The second-half choice -----------------------------------------------------------------

TEST(SecondHalfForm, ChoosersAnswers) {
  struct Case {
    const char* What;
    bool Kick;
    int Answer;
    int Offense;
    bool StillOpen;
  };
  const Case cases[] = {
      {"receive", false, 0, 2, false},
      {"kickoff, confirmed", true, MsgYes, 1, false},
      {"kickoff, refused", true, MsgNo, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    w.game.SecondHalfChooser = 2;
    w.play.OffenseSide = 1;  // the toss's pair: Metro receives
    w.play.DefenseSide = 2;
    if (c.Kick) g.prompts().Expect(c.Answer);
    g.host.Run.SecondHalf = [&](SecondHalfForm& f) {
      EXPECT_EQ(f.Label1.Caption, "Harbor make second half choice.");
      EXPECT_EQ(f.Label1.ForeColor, 0xFFFFFF);
      EXPECT_EQ(f.Label1.BackColor, 0x000080);
      EXPECT_EQ(f.SecondCoinShape.BackColor, kChoiceGreen);
      if (c.Kick) f.KICKCommand_Click();
      else f.RECEIVECommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
    EXPECT_EQ(g.host.SecondHalf.Visible, c.StillOpen);
    EXPECT_EQ(w.play.OffenseSide, c.Offense);
    if (!c.StillOpen) {
      EXPECT_EQ(w.game.SecondHalfReceivingSide, c.Offense);
      EXPECT_EQ(w.game.SecondHalfKickingSide, 3 - c.Offense);
    }
    if (c.Kick) {
      ASSERT_EQ(g.prompts().Shown().size(), 1u);
      EXPECT_EQ(g.prompts().Shown()[0].Text, "Kickoff? Are you sure?");
    }
  }
}

// The client's second-half choice leaves its buttons disabled until the host hides the window;
// the window is kept with the game window, so the next game's coin toss enables them again
// (else the client could never choose a later game's second half).
TEST(SecondHalfForm, TheNextCoinTossEnablesTheClientsChoiceAgain) {
  DialogGame g;
  World& w = *g.w;
  SentKinds peer;
  w.services.Peer = &peer;
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  w.net.InternetClientConnected = "Y";
  w.net.InternetClientSide = 2;
  w.game.SecondHalfChooser = 2;
  g.host.Run.SecondHalf = [&](SecondHalfForm& f) { f.RECEIVECommand_Click(); };
  w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
  EXPECT_EQ(peer.Kinds, std::vector<std::string>{"CLIENT-2ND-RECEIVE"});
  EXPECT_FALSE(g.host.SecondHalf.RECEIVECommand.Enabled);
  EXPECT_FALSE(g.host.SecondHalf.KICKCommand.Enabled);
  w.services.View->HideWindow(w, EngineWindow::SecondHalf);  // the host's SECONDHALFHIDE
  w.game.CoinTossWinner = 1;
  w.game.TossLoserSide = 2;
  w.screen.CoinTossChoiceSide = 1;
  w.services.View->ShowWindow(w, EngineWindow::CoinToss);
  EXPECT_TRUE(g.host.SecondHalf.RECEIVECommand.Enabled);
  EXPECT_TRUE(g.host.SecondHalf.KICKCommand.Enabled);
}

// The second-half choice and the replay challenge show the chooser's and the challenger's logo
// as the game window's scoreboard does: a usable picture, else none.
TEST(SecondHalfForm, LogosOfTheChooserAndTheChallenger) {
  for (const std::size_t bytes : {std::size_t{80}, std::size_t{20}}) {
    DialogGame g;
    World& w = *g.w;
    w.program.TeamLogoFolder = g.folder.Path();
    std::ofstream(w.program.TeamLogoFolder + "harbor.jpg", std::ios::binary) << std::string(bytes, 'x');
    w.league.TeamMisc[2].LogoFile = "harbor.jpg";
    w.sides[2].SideCoachType = "H";
    w.game.SecondHalfChooser = 2;
    g.host.Run.SecondHalf = [&](SecondHalfForm& f) {
      EXPECT_EQ(f.LOGOImage.Visible, bytes >= 50) << bytes;
      EXPECT_EQ(f.LOGOImage.Picture, bytes >= 50 ? w.program.TeamLogoFolder + "harbor.jpg" : "") << bytes;
      f.RECEIVECommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
    w.game.ChallengeSide = 2;
    w.game.ChallengesLeft[2] = 2;
    w.game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
    w.game.BoothReview = "N";
    w.game.ZoomTarget = "N";
    g.host.Run.Challenge = [&](ReplayChallengeForm& f) {
      EXPECT_EQ(f.TeamImage.Visible, bytes >= 50) << bytes;
      EXPECT_EQ(f.TeamImage.Picture, bytes >= 50 ? w.program.TeamLogoFolder + "harbor.jpg" : "") << bytes;
      f.CancelCommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    std::remove((w.program.TeamLogoFolder + "harbor.jpg").c_str());
  }
}

// --- The penalty decision -------------------------------------------------------------------

struct PenaltyCase {
  const char* What;
  const char* Name = "Holding-Offense-Smith";
  const char* MustAccept = "N";
  const char* DeclineAdvised = "N";
  int Category = 1;
  int KickOption = 0;
  int Yards = -10;
  const char* FieldGoal = "";
  int Spot = 0;
  const char* AutoFirstDown = "N";
  int Safety = 0;
};

void SetPenalty(World& w, const PenaltyCase& c) {
  PenaltyState& f = w.penalty;
  f.PenaltyName = c.Name;
  f.PenaltyCallText = "HOLDING-OFFENSE";
  f.PenaltyPhase = "OFF";
  f.PenaltyMustAccept = c.MustAccept;
  f.PenaltyDeclineAdvised = c.DeclineAdvised;
  f.KickPenaltyOption = c.KickOption;
  f.PenaltyYards = c.Yards;
  f.PenaltySpot = c.Spot;
  f.PenaltyAutoFirstDown = c.AutoFirstDown;
  f.PenaltySafety = c.Safety;
  f.PenaltyChooserSide = 2;
  f.PenalizedSide = 1;
  w.kick.FieldGoalResult = c.FieldGoal;
  w.play.PlayCategory = c.Category;
  w.play.Down = 2;
  w.play.YardsToGo = 7;
  w.play.BallOnYardLine = 35;
  w.play.YardsGained = 4;
  w.league.LeagueRules.FgFoulOption = 1;
}

// What the window shows: the situation, the yards line, the note and the buttons.
TEST(RefereeForm, Reveal) {
  struct Case {
    PenaltyCase Penalty;
    const char* Yards;
    const char* Special;
    bool SpecialShown;
    const char* Accept;
    bool AcceptShown;
    const char* Decline;
    bool DeclineShown;
    const char* Signal;
  };
  PenaltyCase spot{"spot foul"};
  spot.Yards = 15;
  spot.Spot = 30;
  spot.AutoFirstDown = "Y";
  PenaltyCase must{"must accept"};
  must.MustAccept = "Y";
  PenaltyCase advised{"advised decline"};
  advised.DeclineAdvised = "Y";
  PenaltyCase offsetting{"offsetting"};
  offsetting.Name = "Offsetting Penalties";
  const Case cases[] = {
      {PenaltyCase{"plain"}, " 10 yards ", " ", false, "Accept", true, "Decline", true, "ImageHolding"},
      {spot, " 15 yards  (Spot foul at 30)/automatic first down", " ", false, "Accept", true, "Decline", true,
       "ImageHolding"},
      {must, " 10 yards ", "This penalty will be automatically accepted.", true, "Ok", true, "Decline", false,
       "ImageHolding"},
      {advised, " 10 yards ", "This penalty will be automatically declined.", true, "Accept", false, "Ok", true,
       "ImageHolding"},
      {offsetting, " 10 yards ", "The down will be repeated.", true, "Accept", true, "Decline", true, "ImageDecline"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Penalty.What);
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    SetPenalty(w, c.Penalty);
    ShowRefereeDialog(w);
    const RefereeForm& f = g.host.Referee;
    ASSERT_TRUE(f.Visible);
    EXPECT_EQ(f.Label2.Caption, "Down: 2  To Go: 7  Ball On: 35  Play Gain: 4");
    EXPECT_EQ(f.Label3.Caption, c.Penalty.Name);
    EXPECT_EQ(f.Label4.Caption, c.Yards);
    EXPECT_EQ(f.SpecialLabel.Caption, c.Special);
    EXPECT_EQ(f.SpecialLabel.Visible, c.SpecialShown);
    EXPECT_EQ(f.ACCEPT.Caption, c.Accept);
    EXPECT_EQ(f.ACCEPT.Visible, c.AcceptShown);
    EXPECT_EQ(f.DECLINE.Caption, c.Decline);
    EXPECT_EQ(f.DECLINE.Visible, c.DeclineShown);
    EXPECT_EQ(f.SignalPicture, c.Signal);
    // A single "Ok" stands centred under the note.
    const double centred = f.SpecialLabel.Left + f.SpecialLabel.Width / 2 - f.ACCEPT.Width / 2;
    if (std::string(c.Accept) == "Ok") {
      EXPECT_DOUBLE_EQ(f.ACCEPT.Left, centred);
    }
    if (std::string(c.Decline) == "Ok") {
      EXPECT_DOUBLE_EQ(f.DECLINE.Left, centred);
    }
    EXPECT_EQ(g.random.Drawn(), 0);  // announcements off
  }
}

// The person's decision: each button and key, the enforcement options and their question.
TEST(RefereeForm, Decisions) {
  enum Act { Accept, Decline, KeyA, KeyD, Option1Accept };
  struct Case {
    PenaltyCase Penalty;
    Act Action;
    int Answer;  // to "Decline This Penalty?", 0 when not asked
    bool Frame;
    const char* Decision;
    int KickOption;
    int FieldGoalOption;
    bool StillOpen;
  };
  PenaltyCase must{"must accept, declined"};
  must.MustAccept = "Y";
  PenaltyCase advised{"advised decline, accepted"};
  advised.DeclineAdvised = "Y";
  PenaltyCase punt{"punt"};
  punt.Category = 3;
  punt.KickOption = 1;
  PenaltyCase puntAdvised{"punt, advised decline"};
  puntAdvised.Category = 3;
  puntAdvised.KickOption = 1;
  puntAdvised.DeclineAdvised = "Y";
  PenaltyCase fieldGoal{"good field goal, 15 yards"};
  fieldGoal.Category = 4;
  fieldGoal.Yards = 15;
  fieldGoal.FieldGoal = "G";
  PenaltyCase fieldGoal14{"good field goal, 14 yards"};
  fieldGoal14.Category = 4;
  fieldGoal14.Yards = 14;
  fieldGoal14.FieldGoal = "G";
  PenaltyCase missed{"missed field goal, 15 yards"};
  missed.Category = 4;
  missed.Yards = 15;
  missed.FieldGoal = "M";
  const Case cases[] = {
      {PenaltyCase{"accept"}, Accept, 0, false, "A", 0, 0, false},
      {PenaltyCase{"decline"}, Decline, 0, false, "D", 0, 0, false},
      {PenaltyCase{"key a"}, KeyA, 0, false, "A", 0, 0, false},
      {PenaltyCase{"key d"}, KeyD, 0, false, "D", 0, 0, false},
      {must, Decline, 0, false, "A", 0, 0, false},
      {advised, Accept, 0, false, "D", 0, 0, false},
      // A foul on a punt: the second option stands unless the first is chosen.
      {punt, Accept, 0, true, "A", 2, 0, false},
      {punt, Option1Accept, 0, true, "A", 1, 0, false},
      {punt, Decline, MsgNo, true, "", 1, 0, true},
      {punt, Decline, MsgYes, true, "D", 1, 0, false},
      {puntAdvised, Decline, 0, false, "D", 1, 0, false},
      {fieldGoal, Accept, 0, true, "A", 0, 2, false},
      {fieldGoal, Option1Accept, 0, true, "A", 0, 1, false},
      {fieldGoal14, Accept, 0, false, "A", 0, 0, false},
      {missed, Accept, 0, false, "A", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Penalty.What);
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    SetPenalty(w, c.Penalty);
    if (c.Answer != 0) g.prompts().Expect(c.Answer);
    g.host.Run.Referee = [&](RefereeForm& f) {
      EXPECT_EQ(f.PenaltyOptionFrame.Visible, c.Frame);
      EXPECT_EQ(f.AcceptOptionValue[2], c.Frame);
      EXPECT_DOUBLE_EQ(f.Height, c.Frame ? f.FullHeight : f.FullHeight - f.PenaltyOptionFrame.Height / 2);
      if (c.Frame) {
        EXPECT_EQ(f.AcceptOption[1].Caption, c.Penalty.Category == 3 ? "Punt Again" : "Assess Now");
        EXPECT_EQ(f.AcceptOption[2].Caption, c.Penalty.Category == 3 ? "Assess On Next Play" : "Assess On Kickoff");
      }
      switch (c.Action) {
        case Accept: f.ACCEPT_Click(); break;
        case Decline: f.DECLINE_Click(); break;
        case KeyA: f.Form_KeyPress('a'); break;
        case KeyD: f.Form_KeyPress('d'); break;
        case Option1Accept:
          f.AcceptOption_Click(1);
          f.ACCEPT_Click();
          break;
      }
    };
    ShowRefereeDialog(w);
    EXPECT_EQ(w.penalty.PenaltyDecision, c.Decision);
    EXPECT_EQ(w.penalty.KickPenaltyOption, c.KickOption);
    EXPECT_EQ(w.penalty.FieldGoalPenaltyOption, c.FieldGoalOption);
    EXPECT_EQ(g.host.Referee.Visible, c.StillOpen);
    ASSERT_EQ(g.prompts().Shown().size(), c.Answer != 0 ? 1u : 0u);
    if (c.Answer != 0) {
      EXPECT_EQ(g.prompts().Shown()[0].Text, "Decline This Penalty?");
    }
  }
}

// With the referee's announcements on, the window's reveal draws the phrases' variants in
// their order: the foul's name (1 to 3 for holding), the team, the yards.
TEST(RefereeForm, AnnouncementDraws) {
  DialogGame g;
  World& w = *g.w;
  w.sides[2].SideCoachType = "H";
  SetPenalty(w, PenaltyCase{"announced"});
  w.program.BBsetup.RefereeAnnouncements = 1;
  w.program.BBsetup.RefereeAnnouncementsVolume = 50;
  w.penalty.PenalizedPlayer = 0;
  g.random.PushUpTo(3, 3);
  g.random.PushUpTo(2, 1);
  g.random.PushUpTo(2, 2);
  ShowRefereeDialog(w);
  EXPECT_TRUE(g.host.Referee.Visible);
  EXPECT_EQ(g.random.Remaining(), 0u);
}

// The remembered place is kept when it lies on the game window, else both become 0.
TEST(RefereeForm, RememberedPlace) {
  struct Case {
    int Left;
    int Top;
    int KeptLeft;
    int KeptTop;
  };
  // The game window is 16800 twips wide: 0.8 of it is 13440.
  for (const Case& c : {Case{13440, 13440, 13440, 13440}, Case{13441, 500, 0, 0}, Case{500, 13441, 0, 0},
                        Case{-1, 500, 0, 0}, Case{500, -1, 0, 0}, Case{0, 0, 0, 0}}) {
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    SetPenalty(w, PenaltyCase{"place"});
    w.program.BBsetup.RefereeFormLeft = c.Left;
    w.program.BBsetup.RefereeFormTop = c.Top;
    g.host.Referee.GameWindowWidth = 16800;
    ShowRefereeDialog(w);
    EXPECT_EQ(g.host.Referee.Left, c.KeptLeft) << c.Left << "," << c.Top;
    EXPECT_EQ(g.host.Referee.Top, c.KeptTop) << c.Left << "," << c.Top;
  }
}

// The penalized player's picture: his photo of more than 30 bytes, else the image store's
// picture of his group; none for a team foul or a safety.
TEST(RefereeForm, PenalizedPlayersPicture) {
  struct Case {
    const char* Photo;
    std::size_t Bytes;
    int Player;
    int Safety;
    bool Shown;
    bool Photographed;
  };
  for (const Case& c : {Case{"smith.jpg", 31, 7, 0, true, true}, Case{"smith.jpg", 30, 7, 0, true, false},
                        Case{"smith.GIF", 200, 7, 0, true, true}, Case{"smith_.jpg", 200, 7, 0, true, false},
                        Case{"smith_.jpeg", 200, 7, 0, true, false}, Case{"smith.png", 200, 7, 0, true, false},
                        Case{"smith.jpg", 200, 0, 0, false, false}, Case{"smith.jpg", 200, 7, 1, false, false}}) {
    DialogGame g;
    World& w = *g.w;
    w.sides[2].SideCoachType = "H";
    w.program.PlayerPhotoFolder = g.folder.Path();
    std::ofstream(w.program.PlayerPhotoFolder + c.Photo, std::ios::binary) << std::string(c.Bytes, 'x');
    SetPenalty(w, PenaltyCase{"picture"});
    w.penalty.PenalizedPlayer = c.Player;
    w.penalty.PenaltySafety = c.Safety;
    w.sides[1].PlayerExtras[7].PhotoFile = c.Photo;
    ShowRefereeDialog(w);
    const RefereeForm& f = g.host.Referee;
    SCOPED_TRACE(std::string(c.Photo) + " " + std::to_string(c.Bytes));
    EXPECT_EQ(f.PenaltyImage.Visible, c.Shown);
    EXPECT_EQ(f.PenaltyImage.Picture, c.Photographed ? w.program.PlayerPhotoFolder + c.Photo : "");
    if (c.Shown && !c.Photographed) {
      EXPECT_NE(f.PenaltyImage.Caption.find("Image"), std::string::npos);
    }
    EXPECT_DOUBLE_EQ(f.PenaltyImage.Height, f.PenaltyImage.Width * w.league.PhotoHeightFactor);
    EXPECT_DOUBLE_EQ(f.PenaltyImage.Left, 40);
    EXPECT_DOUBLE_EQ(f.PenaltyImage.Top, f.Height - f.PenaltyImage.Height - 120);
    std::remove((w.program.PlayerPhotoFolder + c.Photo).c_str());
  }
}

// The host tells the client of the penalty as its window opens, before the referee speaks.
// The internet client whose side does not decide only watches: its buttons, its keys and its
// close box put the window away (the safety note with it) and decide nothing; the host's
// decision comes later. Where the decision is this machine's, the close box does nothing.
TEST(RefereeForm, WatchingClientPutsTheWindowAway) {
  enum Act { Accept, Decline, KeyA, KeyD, KeyX, Close };
  struct Case {
    const char* What;
    bool Client;  // else the host, whose side decides
    Act Action;
    bool StillOpen;
    const char* Decision;
    bool PlaceSaved;  // the close box kept the window's place in the setup file
  };
  const Case cases[] = {
      {"accept on the client", true, Accept, false, "", false},
      {"decline on the client", true, Decline, false, "", false},
      {"key a on the client", true, KeyA, false, "", false},
      {"key d on the client", true, KeyD, false, "", false},
      {"another key on the client", true, KeyX, false, "", false},
      {"close box on the client", true, Close, false, "", true},
      {"another key on the deciding host", false, KeyX, true, "", false},
      {"close box on the deciding host", false, Close, true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DialogGame g;
    World& w = *g.w;
    HeadlessPeerLink peer;
    w.services.Peer = &peer;
    w.sides[1].SideCoachType = w.sides[2].SideCoachType = "H";
    if (c.Client) {
      w.net.InternetClientConnected = "Y";
      w.net.InternetClientSide = 1;
    } else {
      w.net.InternetHosting = "Y";
      w.net.InternetHostSide = 2;
    }
    w.net.InternetHostSide = 2;
    w.net.InternetClientSide = 1;
    PenaltyCase safety{"safety"};
    safety.Safety = 1;
    SetPenalty(w, safety);  // side 2 decides
    const std::string setupFile = w.program.CurrentFolder + SetupFileName(w);
    std::remove(setupFile.c_str());
    g.host.Run.Referee = [&](RefereeForm& f) {
      EXPECT_EQ(f.Shape1.BackColor, c.Client ? kChoiceRed : kChoiceGreen);
      EXPECT_EQ(f.INTlabel.Visible, c.Client);
      ASSERT_TRUE(f.EndZoneHoldingLabel.Visible);
      f.Left = 1200;
      f.Top = 900;
      switch (c.Action) {
        case Accept: f.ACCEPT_Click(); break;
        case Decline: f.DECLINE_Click(); break;
        case KeyA: f.Form_KeyPress('a'); break;
        case KeyD: f.Form_KeyPress('d'); break;
        case KeyX: f.Form_KeyPress('x'); break;
        case Close: EXPECT_FALSE(f.Form_QueryUnload()); break;
      }
    };
    ShowRefereeDialog(w);
    const RefereeForm& f = g.host.Referee;
    EXPECT_EQ(f.Visible, c.StillOpen);
    EXPECT_EQ(f.EndZoneHoldingLabel.Visible, c.StillOpen);
    EXPECT_EQ(w.penalty.PenaltyDecision, c.Decision);
    EXPECT_EQ(w.program.BBsetup.RefereeFormLeft, c.PlaceSaved ? 1200 : 0);
    EXPECT_EQ(w.program.BBsetup.RefereeFormTop, c.PlaceSaved ? 900 : 0);
    std::ifstream saved(setupFile);
    EXPECT_EQ(saved.good(), c.PlaceSaved);
    std::remove(setupFile.c_str());
  }
}

TEST(RefereeForm, HostSendsThePenaltyBeforeTheAnnouncement) {
  struct Log final : HeadlessPeerLink, SoundOut {
    std::vector<std::string> Events;
    void SendMessage(World&, const std::string& kind, const std::string&) override { Events.push_back("send " + kind); }
    void Play(SoundPlayer, const std::string& path) override { Events.push_back("play " + path.substr(path.rfind('/') + 1)); }
    void SetVolume(SoundPlayer, int) override {}
    void Stop(SoundPlayer) override {}
    std::string StatusText(SoundPlayer) override { return {}; }
  } log;
  DialogGame g;
  World& w = *g.w;
  w.services.Peer = &log;
  w.services.Sound = &log;
  w.program.SoundsFolder = "/sounds/";
  w.sides[2].SideCoachType = "H";
  w.net.InternetHosting = "Y";
  w.net.InternetHostSide = 2;
  w.net.InternetClientSide = 1;
  w.league.LeagueRules.AllowSoundEffects = 1;
  SetPenalty(w, PenaltyCase{"announced"});
  w.penalty.PenalizedPlayer = 0;
  w.program.BBsetup.RefereeAnnouncements = 1;
  w.program.BBsetup.RefereeAnnouncementsVolume = 50;
  g.random.PushUpTo(3, 3);
  g.random.PushUpTo(2, 1);
  g.random.PushUpTo(2, 2);
  ShowRefereeDialog(w);
  ASSERT_GE(log.Events.size(), 2u);
  EXPECT_EQ(log.Events[0], "send REFEREE");
  EXPECT_EQ(log.Events[1], "play FBRef-Holding3.mp3");
}

// --- The replay challenge -------------------------------------------------------------------

struct ChallengeGame : DialogGame {
  ChallengeGame(const char* kind, int challenger, const char* challengerCoach) {
    World& world = *w;
    Prepare(world, kind, challenger, challengerCoach);
  }
  static void Prepare(World& w, const char* kind, int challenger, const char* challengerCoach) {
    w.sides[1].SideCoachType = "H";
    w.sides[challenger].SideCoachType = challengerCoach;
    w.game.ChallengeablePlayKind = kind;
    w.game.ChallengeSide = challenger;
    w.game.ChallengeWinChance = 40;
    w.game.ChallengesLeft[challenger] = 2;
    w.game.TimeoutsLeft[challenger] = 3;
    w.game.BoothReview = "N";
    w.game.ZoomTarget = "N";
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Down = 2;
    w.play.YardsToGo = 4;
    w.play.YardsToGoal = 40;
  }
};

// A person's challenge: the draw decides against the chance (below the draw loses), Cancel
// leaves the ruling and draws nothing.
TEST(ReplayChallengeForm, PersonsChallenge) {
  struct Case {
    const char* What;
    bool Challenge;
    long Draw;  // 0: no draw
    const char* Outcome;
    int ChallengesLeft;
    int TimeoutsLeft;
    const char* FirstDown;
    const char* Label;
  };
  const Case cases[] = {
      {"won at the chance", true, 40, "WON", 1, 3, "GOOD",
       "The runner reached the first down marker.  Metro will not be charged a timeout. "},
      {"lost above it", true, 41, "LOST", 1, 2, "",
       "The ruling on the field stands. Metro will be charged a timeout."},
      {"cancelled", false, 0, "", 2, 3, "", "Metro challenge the spot of the ball?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ChallengeGame g("FIRSTDOWN-BALL-SPOT", 1, "H");
    World& w = *g.w;
    if (c.Draw != 0) g.random.PushUpTo(100, c.Draw);
    g.host.Run.Challenge = [&](ReplayChallengeForm& f) {
      EXPECT_EQ(f.Caption, "Metro has 2 challenges remaining.");
      EXPECT_EQ(f.ChallengeLabel.Caption, "Metro challenge the spot of the ball?");
      EXPECT_EQ(f.ChallengePctLabel.Caption, "40%");
      EXPECT_EQ(f.ChallengeShape.BackColor, kChoiceGreen);
      EXPECT_TRUE(f.ChallengeCommand.Enabled);
      if (c.Challenge) f.ChallengeCommand_Click();
      else f.CancelCommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    const ReplayChallengeForm& f = g.host.Challenge;
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(w.game.ChallengeOutcome, c.Outcome);
    EXPECT_EQ(w.game.ChallengesLeft[1], c.ChallengesLeft);
    EXPECT_EQ(w.game.TimeoutsLeft[1], c.TimeoutsLeft);
    EXPECT_EQ(w.play.FirstDownCall, c.FirstDown);
    EXPECT_EQ(f.ChallengeLabel.Caption, c.Label);
    EXPECT_EQ(f.ChallengeLabel.FontBold, c.Challenge);
    EXPECT_EQ(g.random.Remaining(), 0u);
  }
}

// On the client, Challenge! and Cancel take the hourglass as they send (it stands until the
// host's ruling); the next challenge that is the client's own gives the normal pointer back,
// one that is the host's leaves it.
TEST(ReplayChallengeForm, TheClientsHourglassFromItsAnswerToItsNextChallenge) {
  struct Case {
    const char* What;
    int Challenger;
    bool Challenge;  // Challenge!, else Cancel (only when the challenge is the client's)
    std::vector<std::string> Pointer;
  };
  const Case cases[] = {
      {"the client challenges", 1, true, {"normal, 0 sent", "hourglass, 0 sent"}},
      {"the client cancels", 1, false, {"normal, 0 sent", "hourglass, 0 sent"}},
      {"the host challenges", 2, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ChallengeGame g("FIRSTDOWN-BALL-SPOT", c.Challenger, "H");
    World& w = *g.w;
    SentKinds peer;
    w.services.Peer = &peer;
    w.sides[2].SideCoachType = "H";
    w.net.InternetClientConnected = "Y";
    w.net.InternetClientSide = 1;
    w.screen.ChallengeLabelText = "Metro challenge the spot of the ball?";
    ReplayChallengeForm& form = g.host.Challenge;
    form.Hourglass = true;  // left by the client's answer to the challenge before
    std::vector<std::string> pointer;
    form.Hourglass.Shown = [&](bool hourglass) {
      pointer.push_back(std::string(hourglass ? "hourglass, " : "normal, ") + std::to_string(peer.Kinds.size()) + " sent");
    };
    g.host.Run.Challenge = [&](ReplayChallengeForm& f) {
      if (c.Challenger != 1) return;
      if (c.Challenge) f.ChallengeCommand_Click();
      else f.CancelCommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    EXPECT_EQ(pointer, c.Pointer);
    EXPECT_EQ(peer.Kinds.size(), c.Challenger == 1 ? 1U : 0U);
    form.Hourglass.Shown = nullptr;
  }
}

// The computer's challenge and the booth's review decide in the window's activation, with no
// button for the person; the booth charges nothing.
TEST(ReplayChallengeForm, DecidedWithoutThePerson) {
  struct Case {
    const char* What;
    int Challenger;
    const char* Booth;
    long Draw;
    const char* Question;
    int ChallengesLeft;
    int TimeoutsLeft;
  };
  const Case cases[] = {
      {"computer, lost", 2, "N", 41,
       "Harbor is challenging the spot of the ball. Please wait..", 1, 2},
      {"computer, won", 2, "N", 40, "Harbor is challenging the spot of the ball. Please wait..", 1, 3},
      {"booth, lost", 1, "Y", 41, "The replay booth is reviewing the last play, please wait..", 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ChallengeGame g("FIRSTDOWN-BALL-SPOT", c.Challenger, "C");
    World& w = *g.w;
    w.sides[1].SideCoachType = "H";
    w.game.BoothReview = c.Booth;
    g.random.PushUpTo(100, c.Draw);
    g.host.Run.Challenge = [&](ReplayChallengeForm&) { ADD_FAILURE() << "the window waited for the person"; };
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    const ReplayChallengeForm& f = g.host.Challenge;
    EXPECT_FALSE(f.Visible);
    EXPECT_FALSE(f.ChallengeCommand.Enabled);
    EXPECT_FALSE(f.CancelCommand.Enabled);
    EXPECT_EQ(f.ChallengeShape.BackColor, kChoiceRed);
    EXPECT_EQ(w.game.ChallengesLeft[c.Challenger], c.ChallengesLeft);
    EXPECT_EQ(w.game.TimeoutsLeft[c.Challenger], c.TimeoutsLeft);
    EXPECT_EQ(g.random.Remaining(), 0u);
  }
}

// The pointer over the dialogs: their waits stand under the hourglass ("H" at each pause), the
// person answers under the normal pointer, and the pointer is normal once the dialog has gone.
struct PointerDialogView final : DialogHostView {
  using DialogHostView::DialogHostView;
  bool Hourglass = false;
  void ShowHourglass(World&, bool on) override { Hourglass = on; }
};
struct PointerPauses final : Pacer {
  const PointerDialogView* View = nullptr;
  std::vector<std::string> Seen;
  void Pause(int milliseconds) override { Seen.push_back(std::to_string(milliseconds) + (View->Hourglass ? " H" : " -")); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

TEST(GameDialogPointer, WaitsStandUnderTheHourglass) {
  // What the person's answer found: "H" under the hourglass, "-" under the normal pointer, ""
  // when nobody answered.
  using Answer = std::string;
  struct Case {
    const char* What;
    std::function<void(DialogGame&, PointerDialogView&, Answer&)> Run;
    std::vector<std::string> Pauses;
    Answer Answered;
  };
  const auto referee = [](const char* decision) {
    return [decision](DialogGame& g, PointerDialogView&, Answer&) {
      World& w = *g.w;
      SetPenalty(w, PenaltyCase{"between computers"});
      w.sides[1].SideCoachType = w.sides[2].SideCoachType = "C";
      w.program.BBsetup.CompVsCompSpeed = "REGULAR";
      if (std::string(decision) == "A") RefereeAccept(w);
      else RefereeDecline(w);
    };
  };
  const std::vector<Case> cases = {
      {"a penalty accepted between computers", referee("A"), {"1250 H"}, ""},
      {"a penalty declined between computers", referee("D"), {"1250 H"}, ""},
      {"a penalty accepted over the internet",
       [](DialogGame& g, PointerDialogView& view, Answer& answer) {
         World& w = *g.w;
         SetPenalty(w, PenaltyCase{"over the internet"});
         w.sides[2].SideCoachType = "H";
         w.net.InternetHosting = "Y";
         w.net.InternetHostSide = 2;
         w.net.InternetClientSide = 1;
         g.host.Run.Referee = [&](RefereeForm& f) {
           answer = view.Hourglass ? "H" : "-";
           f.ACCEPT_Click();
         };
         view.Hourglass = true;  // as the play before the dialog left it
         ShowRefereeDialog(w);
       },
       {"1250 H"}, "-"},
      {"the computer's challenge: the review, then its outcome",
       [](DialogGame& g, PointerDialogView&, Answer&) {
         World& w = *g.w;
         ChallengeGame::Prepare(w, "FIRSTDOWN-BALL-SPOT", 2, "C");
         g.random.PushUpTo(100, 41);
         w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
       },
       {"3000 H", "3000 H"}, ""},
      {"a person's challenge: its outcome",
       [](DialogGame& g, PointerDialogView& view, Answer& answer) {
         World& w = *g.w;
         ChallengeGame::Prepare(w, "FIRSTDOWN-BALL-SPOT", 1, "H");
         g.random.PushUpTo(100, 40);
         g.host.Run.Challenge = [&](ReplayChallengeForm& f) {
           answer = view.Hourglass ? "H" : "-";
           f.ChallengeCommand_Click();
         };
         view.Hourglass = true;  // as the play before the dialog left it
         w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
       },
       {"3000 H"}, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    DialogGame g;
    PointerDialogView view(g.host);
    PointerPauses pace;
    pace.View = &view;
    g.w->services.View = &view;
    g.w->services.Pace = &pace;
    Answer answered;
    c.Run(g, view, answered);
    EXPECT_EQ(pace.Seen, c.Pauses);
    EXPECT_EQ(answered, c.Answered);
    EXPECT_FALSE(view.Hourglass);
  }
}

// The internet client's challenge and its cancel wait for the host under the hourglass, which
// goes with the dialog.
TEST(GameDialogPointer, TheClientWaitsForTheHostUnderTheHourglass) {
  for (const bool challenge : {true, false}) {
    SCOPED_TRACE(challenge ? "challenge" : "cancel");
    DialogGame g;
    World& w = *g.w;
    PointerDialogView view(g.host);
    w.services.View = &view;
    ChallengeGame::Prepare(w, "FIRSTDOWN-BALL-SPOT", 1, "H");
    w.net.InternetClientConnected = "Y";
    w.net.InternetClientSide = 1;
    w.net.InternetHostSide = 2;
    w.screen.ChallengeLabelText = "Metro challenge the spot of the ball?";
    bool waiting = false;
    g.host.Run.Challenge = [&](ReplayChallengeForm& f) {
      EXPECT_FALSE(view.Hourglass);  // the person answers under the normal pointer
      if (challenge) f.ChallengeCommand_Click();
      else f.CancelCommand_Click();
      waiting = view.Hourglass;
    };
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    EXPECT_EQ(waiting, challenge);  // a cancel closes the dialog at once, the pointer with it
    EXPECT_EQ(view.Hourglass, challenge);
    w.services.View->HideWindow(w, EngineWindow::ReplayChallenge);  // the host's answer has come
    EXPECT_FALSE(view.Hourglass);
  }
}

// The question for each kind of ruling, and the caption's singular.
TEST(ReplayChallengeForm, Questions) {
  struct Case {
    const char* Kind;
    const char* Question;
  };
  const Case cases[] = {
      {"CATCH-NOT-TRAPPED",
       "The pass may have been caught by Lane. Challenge the ruling of an incomplete pass? A completion will "
       "result in 12 yards."},
      {"CATCH-TRAPPED", "The pass may have touched the ground before being secured by Lane. Metro challenge the "
                        "ruling of a completed pass?"},
      {"RUN-BARELY-TOUCHDOWN", "The ball may not have crossed the goal line. Metro challenge the ruling of a touchdown?"},
      {"FUMBLE-OFFENSE-LOST", "Lane may have been down by contact. Metro challenge the ruling of a fumble?"},
      {"INTERCEPTION-TRAPPED", "The pass may have touched the ground before being secured by Cole. Metro challenge the "
                               "ruling of an intercepted pass?"},
  };
  for (const Case& c : cases) {
    ChallengeGame g(c.Kind, 1, "H");
    World& w = *g.w;
    w.game.ChallengesLeft[1] = 1;
    w.narration.BallCarrierName = "Lane";
    w.play.InterceptorName = "Cole";
    w.play.PassAirYards = 12;
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    EXPECT_EQ(g.host.Challenge.ChallengeLabel.Caption, c.Question) << c.Kind;
    EXPECT_EQ(g.host.Challenge.Caption, "Metro has 1 challenge remaining.") << c.Kind;
  }
}

// --- The star-player pop-up -----------------------------------------------------------------

TEST(StarPlayerForm, NameLineAndNote) {
  struct Case {
    int Uniform;
    const char* Name;
  };
  for (const Case& c : {Case{23, "23     Sam Lane     RB LB"}, Case{0, "Sam Lane     RB LB"}}) {
    DialogGame g;
    World& w = *g.w;
    w.sides[1].SideCoachType = "H";
    Side& s = w.sides[1];
    s.PlayerFirstName[5] = "Sam ";
    s.PlayerLastName[5] = "Lane";
    s.Players[5].UniformNumber = static_cast<std::uint8_t>(c.Uniform);
    s.Players[5].OffPosition = "RB";
    s.Players[5].DefPosition = "LB";
    w.play.StarPlayerIndex = 5;
    w.play.StarPlayerSide = 1;
    w.play.StarPlayerNote = " 112 Yards Rushing Today ";
    w.services.View->ShowWindow(w, EngineWindow::StarPlayer);
    const StarPlayerForm& f = g.host.StarPlayer;
    EXPECT_EQ(f.Caption, "Sam Lane");
    EXPECT_EQ(f.NameLabel.Caption, c.Name);
    EXPECT_EQ(f.NameLabel.ForeColor, 0x00FFFF);
    EXPECT_EQ(f.NameLabel.BackColor, 0x800000);
    EXPECT_EQ(f.TextLabel.Caption, "112 Yards Rushing Today\r");
    EXPECT_EQ(f.TextLabel.ForeColor, 0x800000);
    EXPECT_FALSE(f.TimerEnabled);
  }
}

// A remembered place that would put the window partly off the 1920 x 1080 screen (28800 x
// 16200 twips) is reset, each coordinate on its own; Ok keeps the window's place.
TEST(StarPlayerForm, RememberedPlace) {
  struct Case {
    int Left;
    int Top;
    int KeptLeft;
    int KeptTop;
  };
  // The window is 6060 x 3435 twips.
  for (const Case& c : {Case{22740, 12765, 22740, 12765}, Case{22741, 100, 0, 100}, Case{100, 12766, 100, 0},
                        Case{-5, 100, 0, 100}}) {
    DialogGame g;
    World& w = *g.w;
    w.sides[1].SideCoachType = "H";
    w.play.StarPlayerIndex = 5;
    w.play.StarPlayerSide = 1;
    w.play.StarPlayerNote = "Note";
    w.program.BBsetup.StarPlayerFormLeft = c.Left;
    w.program.BBsetup.StarPlayerFormTop = c.Top;
    g.host.Run.StarPlayer = [](StarPlayerForm& f) {
      f.Left += 15;
      f.OkCommand_Click();
    };
    w.services.View->ShowWindow(w, EngineWindow::StarPlayer);
    EXPECT_FALSE(g.host.StarPlayer.Visible);
    EXPECT_EQ(w.program.BBsetup.StarPlayerFormLeft, c.KeptLeft + 15) << c.Left;
    EXPECT_EQ(w.program.BBsetup.StarPlayerFormTop, c.KeptTop) << c.Top;
  }
}

// Between two computer coaches the pop-up closes itself after three seconds.
TEST(StarPlayerForm, ClosesItselfInComputerGames) {
  DialogGame g;
  World& w = *g.w;
  w.play.StarPlayerIndex = 5;
  w.play.StarPlayerSide = 1;
  w.play.StarPlayerNote = "Note";
  StarPlayerForm& f = g.host.StarPlayer;
  f.Form_Load();
  f.Form_Activate();
  EXPECT_TRUE(f.TimerEnabled);
  w.services.HeadlessClock.Advance(2999);
  EXPECT_TRUE(f.Visible);
  w.services.HeadlessClock.Advance(1);
  EXPECT_FALSE(f.Visible);
}

// The dialogs open only in a game a person takes part in.
TEST(GameDialogHost, OnlyWithAPerson) {
  DialogGame g;
  World& w = *g.w;
  w.game.CoinTossWinner = 1;
  w.game.TossLoserSide = 2;
  w.screen.CoinTossChoiceSide = 1;
  w.services.View->ShowWindow(w, EngineWindow::CoinToss);
  EXPECT_FALSE(g.host.CoinToss.Loaded);
  w.sides[2].SideCoachType = "H";
  w.services.View->ShowWindow(w, EngineWindow::CoinToss);
  EXPECT_TRUE(g.host.CoinToss.Visible);
}

}  // namespace
}  // namespace tf
