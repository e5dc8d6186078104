// Every wait on the internet opponent ends when the connection does. The connection closes at
// each point where one machine waits for the other: the coin toss and the second-half choice,
// the roster step, the penalty decision, the replay challenge, the defence's timeout question,
// the kick and return choices and the opponent's version. Each time the person is told once,
// the league's files stay as they were, and the wait ends: on the host the dialog takes the
// person's own choice (he now coaches both sides) or the box of the situation is his; on the
// client every dialog closes, and the game window with them.
//
// The dialogs run as the program runs them, modally, and the connection closes inside their
// modal loop, where the program meets it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/TimeoutWindows.h"
#include "internet/Connection.h"
#include "internet/DialogMessages.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"
#include "internet/NetWindows.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::net {
namespace {

const test::LeagueFixture& WaitLeague() {
  static const test::LeagueFixture league{{.Seed = 4}};
  return league;
}

// The league folder's files (the program's own settings, such as a dialog's remembered place,
// may be saved).
std::string WaitLeagueImage() {
  std::string all;
  for (const auto& [name, bytes] : test::ImageOf(WaitLeague().Root())) {
    if (name.rfind("home/FixtureLeague", 0) == 0) all += name + '\0' + bytes + '\0';
  }
  return all;
}

constexpr int kWaitOpponent = 1;  // the client coaches the visitors
constexpr int kWaitHostSide = 2;

// The boxes the person was shown from the moment the connection closed.
std::vector<std::string> WaitToldSince(const ScriptedPrompter& prompts, std::size_t from) {
  std::vector<std::string> told;
  for (std::size_t i = from; i < prompts.Shown().size(); ++i) told.push_back(prompts.Shown()[i].Text);
  return told;
}

// ---- the host -------------------------------------------------------------------------------

// A host with its game window, in a game whose visitors the opponent (the raw far end of the
// connection) coaches.
struct WaitingHost {
  WaitingHost() {
    World& w = game.World();
    game.Prepare(5);
    w.services.Prompt = &prompts;
    form.Form_Load();
    view.Attach(&form);
    w.services.View = &view;
    host.TakeCaller(link.TakeHostEnd());
    Send(FrameMessage("HERE IS MY NAME", "Remote"));
    host.Accept();
    w.services.Peer = &peer;
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    w.net.InternetHostSide = kWaitHostSide;
    w.net.InternetClientSide = kWaitOpponent;
    host.GameSentToClient();
    Send(FrameMessage("GAMEREADY"));
    w.game.GameInProgress = "Y";
    w.game.GameStarted = "Y";
    w.play.Quarter = 1;
  }
  ~WaitingHost() { view.Attach(nullptr); }
  WaitingHost(const WaitingHost&) = delete;
  WaitingHost& operator=(const WaitingHost&) = delete;
  void Send(const std::string& message) {
    link.ClientEnd().Send(message);
    link.Pump();
  }
  // The connection closes; what the person is told from now on is noted.
  void Drop() {
    toldFrom = prompts.Shown().size();
    link.Drop(false);
  }
  World& W() { return game.World(); }
  test::HeadlessGame game{WaitLeague(), {.Seed = 5}};
  LoopbackPair link;
  Session host{game.World(), End::Host};
  SessionPeerLink peer{host};
  ScriptedPrompter prompts;
  GameForm form{game.World()};
  GameWindowView view{game.World()};
  std::size_t toldFrom = 0;
};

// One wait of the host: `Open` brings it about (a dialog shown, or the opponent's box under the
// cover); inside a dialog's modal run the connection closes, the test notes whether the dialog
// waited (its choice the opponent's) and then whether the person may choose, and chooses.
struct HostWait {
  const char* Name;
  std::function<void(WaitingHost&)> Open;
  bool InDialog;
};

// The dialog's modal run: the connection closes inside it, and the person answers it.
template <typename Form>
std::function<void(Form&)> CloseAndAnswer(WaitingHost& h, bool& waited, bool& answerable,
                                          std::function<bool(Form&)> choosable, std::function<void(Form&)> choose) {
  return [&h, &waited, &answerable, choosable, choose](Form& f) {
    waited = !choosable(f);
    h.Drop();
    answerable = choosable(f);
    if (answerable) choose(f);
  };
}

std::vector<HostWait> HostWaits(bool& waited, bool& answerable) {
  auto toss = [&waited, &answerable](WaitingHost& h) {
    h.form.Dialogs.Run.CoinToss = CloseAndAnswer<CoinTossForm>(
        h, waited, answerable, [](CoinTossForm& f) { return f.CoinShape.BackColor == kChoiceGreen && f.RECEIVECommand.Enabled; },
        [](CoinTossForm& f) { f.RECEIVECommand_Click(); });
  };
  return {
      {"the coin toss the opponent won",
       [toss](WaitingHost& h) {
         World& w = h.W();
         toss(h);
         w.game.GameSituation = "COINTOSS";
         w.game.CoinTossWinner = kWaitOpponent;
         w.game.TossLoserSide = kWaitHostSide;
         ShowCoinToss(w);
       },
       true},
      {"the coin toss the host deferred",
       [&waited, &answerable](WaitingHost& h) {
         World& w = h.W();
         w.game.CoinTossWinner = kWaitHostSide;
         w.game.TossLoserSide = kWaitOpponent;
         // The host's person defers (the first click asks for patience), then the connection
         // closes while the opponent makes the first-half choice.
         h.form.Dialogs.Run.CoinToss = [&h, &waited, &answerable](CoinTossForm& f) {
           f.DEFERCommand_Click();
           f.DEFERCommand_Click();
           waited = f.CoinShape.BackColor == kChoiceRed;
           h.Drop();
           answerable = f.CoinShape.BackColor == kChoiceGreen && f.RECEIVECommand.Enabled;
           if (answerable) f.RECEIVECommand_Click();
         };
         w.league.LeagueRules.DeferCoinToss = 1;
         ShowCoinToss(w);
       },
       true},
      {"the second-half choice",
       [&waited, &answerable](WaitingHost& h) {
         World& w = h.W();
         h.form.Dialogs.Run.SecondHalf = CloseAndAnswer<SecondHalfForm>(
             h, waited, answerable, [](SecondHalfForm& f) { return f.SecondCoinShape.BackColor == kChoiceGreen; },
             [](SecondHalfForm& f) { f.RECEIVECommand_Click(); });
         w.play.Quarter = 3;
         w.game.SecondHalfChooser = kWaitOpponent;
         w.services.Peer->SendMessage(w, "SECONDHALF", "11Second Half Choice" + std::string(32, ' '));
         ShowSecondHalfWindow(w);
       },
       true},
      {"the penalty decision",
       [&waited, &answerable](WaitingHost& h) {
         World& w = h.W();
         h.form.Dialogs.Run.Referee = CloseAndAnswer<RefereeForm>(
             h, waited, answerable, [](RefereeForm& f) { return f.Shape1.BackColor == kChoiceGreen && f.ACCEPT.Visible; },
             [](RefereeForm& f) { f.ACCEPT_Click(); });
         w.penalty.PenaltyChooserSide = kWaitOpponent;
         w.penalty.PenaltyName = "Holding";
         w.penalty.PenaltyCallText = "HOLDING-OFFENSE";
         w.penalty.PenaltyYards = -10;
         ShowRefereeDialog(w);
       },
       true},
      {"the replay challenge",
       [&waited, &answerable](WaitingHost& h) {
         World& w = h.W();
         h.form.Dialogs.Run.Challenge = CloseAndAnswer<ReplayChallengeForm>(
             h, waited, answerable, [](ReplayChallengeForm& f) { return f.CancelCommand.Enabled; },
             [](ReplayChallengeForm& f) { f.CancelCommand_Click(); });
         w.game.ChallengeSide = kWaitOpponent;
         w.game.BoothReview = "N";
         w.game.ChallengesLeft[kWaitOpponent] = 2;
         w.game.ChallengeWinChance = 40;
         w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
       },
       true},
      {"the defence's timeout question",
       [&waited, &answerable](WaitingHost& h) {
         World& w = h.W();
         // Both answers are the person's once the connection has closed: he calls the timeout.
         h.form.RunDefenseTimeoutQuestion = CloseAndAnswer<DefenseTimeoutQuestionForm>(
             h, waited, answerable,
             [](DefenseTimeoutQuestionForm& f) { return f.YesCommand.Enabled && f.NoCommand.Enabled; },
             [&h](DefenseTimeoutQuestionForm& f) {
               f.YesCommand_Click();
               EXPECT_EQ(h.W().game.DefenseTimeoutCall, "Y");
             });
         w.game.GameSituation = "DEFENSE-TIME-OPTION";
         w.play.DefenseSide = kWaitOpponent;
         w.play.OffenseSide = kWaitHostSide;
         w.services.View->ShowWindow(w, EngineWindow::DefenseTimeoutQuestion);
       },
       true},
      {"the opponent's roster step",
       [](WaitingHost& h) {
         h.W().game.GameSituation = "GAMESTART-1";
         h.form.SetFbPlayCallingBox();
       },
       false},
      {"the opponent's kickoff",
       [](WaitingHost& h) {
         World& w = h.W();
         w.game.GameSituation = "KICKOFF";
         w.play.DefenseSide = kWaitOpponent;
         w.play.OffenseSide = kWaitHostSide;
         h.form.SetFbPlayCallingBox();
       },
       false},
      {"the opponent's punt return",
       [](WaitingHost& h) {
         World& w = h.W();
         w.game.GameSituation = "PUNTRETURN";
         w.play.DefenseSide = kWaitOpponent;
         w.play.OffenseSide = kWaitHostSide;
         h.form.SetFbPlayCallingBox();
       },
       false},
  };
}

TEST(PeerWaits, OnTheHostEachWaitEndsWithTheConnectionThePersonToldOnce) {
  bool waited = false;
  bool answerable = false;
  for (const HostWait& k : HostWaits(waited, answerable)) {
    SCOPED_TRACE(k.Name);
    WaitingHost h;
    const std::string league = WaitLeagueImage();
    waited = answerable = false;
    k.Open(h);
    if (k.InDialog) {
      EXPECT_TRUE(waited) << "the dialog waited for the opponent";
      EXPECT_TRUE(answerable) << "once the connection closed, the person chooses";
    } else {
      EXPECT_TRUE(h.form.HidePicture.Visible) << "the cover stands over the opponent's box";
      EXPECT_FALSE(h.form.SpecialTeamsFrame.Visible);
      h.Drop();
      EXPECT_FALSE(h.form.HidePicture.Visible) << "the cover comes off";
      EXPECT_TRUE(h.form.SpecialTeamsFrame.Visible) << "the box is the person's";
    }
    EXPECT_FALSE(h.host.Connected());
    EXPECT_EQ(WaitToldSince(h.prompts, h.toldFrom),
              std::vector<std::string>{
                  "The connection to your internet opponent has closed.\n\nYou now call the plays of both sides."});
    EXPECT_FALSE(h.form.Dialogs.CoinToss.Visible || h.form.Dialogs.SecondHalf.Visible ||
                 h.form.Dialogs.Referee.Visible || h.form.Dialogs.Challenge.Visible)
        << "the dialog was answered and closed";
    EXPECT_EQ(h.W().net.MessageShapeColor, 0) << "the light is black";
    EXPECT_EQ(WaitLeagueImage(), league);
  }
}

// The version asked of the opponent: the connection closes while its answer is awaited, and
// while its box is on the screen. The person is told once, after the box he reads; the next
// session asks anew.
TEST(PeerWaits, TheVersionsWaitEndsWithTheConnection) {
  for (const bool boxOpen : {false, true}) {
    SCOPED_TRACE(boxOpen ? "its box on the screen" : "its answer awaited");
    WaitingHost h;
    const std::string league = WaitLeagueImage();
    class DropInBox final : public Prompter {
     public:
      explicit DropInBox(WaitingHost& h) : h_(h) {}
      int Ask(const std::string& text, const std::string& title, MsgButtons, MsgIcon) override {
        Shown.push_back(text);
        if (title == "Verify Game File Date") h_.link.Drop(false);
        return MsgOk;
      }
      std::vector<std::string> Shown;

     private:
      WaitingHost& h_;
    } prompts(h);
    h.W().services.Prompt = &prompts;
    ASSERT_TRUE(h.host.RequestVersion());
    if (boxOpen) {
      h.Send(FrameMessage("OPPONENT-EXE-DATE", LeftAlign("Build 7", 50)));
    } else {
      h.link.Drop(false);
    }
    std::vector<std::string> told = prompts.Shown;
    if (boxOpen) {
      ASSERT_FALSE(told.empty());
      told.erase(told.begin());  // the version's box
    }
    EXPECT_EQ(told, std::vector<std::string>{"The connection to your internet opponent has closed.\n\nYou now call the "
                                             "plays of both sides."});
    EXPECT_EQ(h.host.Awaited.VersionAnswers, 0);
    EXPECT_EQ(WaitLeagueImage(), league);
  }
}

// ---- the client -----------------------------------------------------------------------------

// The client's copy of the game has ended: its dialogs and its game window closed, the session
// off.
void ExpectTheClientsGameEnded(const GameForm& form, const World& c) {
  EXPECT_FALSE(form.Dialogs.CoinToss.Visible || form.Dialogs.SecondHalf.Visible || form.Dialogs.Referee.Visible ||
               form.Dialogs.Challenge.Visible)
      << "every dialog closed";
  EXPECT_FALSE(form.Visible) << "the game window closed";
  EXPECT_FALSE(form.HidePicture.Visible);
  EXPECT_EQ(c.game.GameInProgress, "N");
  EXPECT_EQ(c.net.InternetClientConnected, "N");
}

struct ClientWait {
  const char* Name;
  std::function<void(ClientWindow&)> Open;
};

std::vector<ClientWait> ClientWaits() {
  const std::string caption(49, ' ');
  auto box = [](ClientWindow& g, const char* situation, int offense) {
    World& h = g.H();
    h.game.GameSituation = situation;
    h.play.OffenseSide = offense;
    h.play.DefenseSide = 3 - offense;
    g.Send(BuildPlayBox(h));
  };
  return {
      {"the coin toss the host chooses", [caption](ClientWindow& g) { g.Send(FrameMessage("COINTOSSFORM", "22" + caption + "1")); }},
      {"the coin toss the client chose",
       [caption](ClientWindow& g) {
         g.Send(FrameMessage("COINTOSSFORM", "11" + caption + "1"));
         g.form.Dialogs.CoinToss.RECEIVECommand_Click();
       }},
      {"the second-half choice",
       [](ClientWindow& g) { g.Send(FrameMessage("SECONDHALF", "22Second Half Choice" + std::string(32, ' '))); }},
      {"the penalty decision",
       [](ClientWindow& g) {
         World& h = g.H();
         h.penalty.PenaltyChooserSide = kWaitHostSide;
         h.penalty.PenaltyName = "Holding";
         g.Send(BuildReferee(h));
       }},
      {"the replay challenge",
       [](ClientWindow& g) {
         World& h = g.H();
         h.game.ChallengeSide = kWaitHostSide;
         h.game.BoothReview = "N";
         g.Send(BuildDisplayChallenge(h));
       }},
      {"the defence's timeout question", [](ClientWindow& g) { g.Send(FrameMessage("DEFENSE-TIME-OPTION", "1")); }},
      {"the roster step confirmed",
       [box](ClientWindow& g) {
         box(g, "GAMESTART-1", 2);
         for (int i = 1; i <= 7; ++i) {
           if (g.form.SpecialCommand[i].Visible && g.form.SpecialCommand[i].Caption == "Ready!") g.form.SpecialCommand_Click(i);
         }
       }},
      {"the host's kickoff", [box](ClientWindow& g) { box(g, "KICKOFF", 1); }},
      {"the host's punt return", [box](ClientWindow& g) { box(g, "PUNTRETURN", 2); }},
      {"the opponent's version", [](ClientWindow& g) { g.session.RequestVersion(); }},
  };
}

TEST(PeerWaits, OnTheClientEachWaitEndsWithTheConnectionItsDialogsAndGameWindowClosed) {
  for (const ClientWait& k : ClientWaits()) {
    SCOPED_TRACE(k.Name);
    ClientWindow g(kWaitOpponent, WaitLeague());
    World& c = *g.client;
    ASSERT_EQ(g.session.CurrentPhase(), Phase::ClientInGame) << g.session.ClosedReason;
    const std::string league = WaitLeagueImage();
    k.Open(g);
    ASSERT_TRUE(g.session.Connected()) << g.session.ClosedReason;
    g.Drop();
    EXPECT_EQ(WaitToldSince(g.prompts, g.toldFrom),
              std::vector<std::string>{"The connection to the host has closed.\n\nThe game cannot go on without the "
                                       "host's machine; it is not recorded on this one."});
    ExpectTheClientsGameEnded(g.form, c);
    EXPECT_EQ(WaitLeagueImage(), league);
  }
}

// ---- a person's own Disconnect ----------------------------------------------------------------


// Both machines with their game windows, the game handed over and under way: the client's
// offence calls.
struct TwoWindows {
  TwoWindows() {
    World& h = hostGame.World();
    World& c = *client;
    hostGame.Prepare(5);
    test::OpenForInstantGames(c);
    h.services.Prompt = &hostPrompts;
    c.services.Prompt = &clientPrompts;
    for (auto [form, view, w] : {std::tuple{&hostForm, &hostView, &h}, std::tuple{&clientForm, &clientView, &c}}) {
      form->Form_Load();
      view->Attach(form);
      w->services.View = view;
    }
    hostSession.TakeCaller(link.TakeHostEnd());
    clientSession.StartCall(link.TakeClientEnd());
    link.Pump();
    hostSession.Accept();
    link.Pump();
    h.services.Peer = &hostPeer;
    c.services.Peer = &clientPeer;
    hostSession.HandOverGame(kWaitOpponent);
    link.Pump();
    clientForm.Visible = true;  // the hand-over showed the client's game window
    hostForm.Visible = true;
    h.game.GameInProgress = "Y";
    h.game.GameSituation = "OFFENSE";
    h.play.OffenseSide = kWaitOpponent;
    h.play.DefenseSide = kWaitHostSide;
    hostForm.SetFbPlayCallingBox();
    ShowTurnStatus(h);
    hostSession.SendMessage(BuildPlayBox(h));
    link.Pump();
    hostFrom = hostPrompts.Shown().size();
    clientFrom = clientPrompts.Shown().size();
  }
  ~TwoWindows() {
    hostView.Attach(nullptr);
    clientView.Attach(nullptr);
  }
  TwoWindows(const TwoWindows&) = delete;
  TwoWindows& operator=(const TwoWindows&) = delete;
  test::HeadlessGame hostGame{WaitLeague(), {.Seed = 5}};
  std::unique_ptr<World> client = WaitLeague().MakeWorld();
  LoopbackPair link;
  Session hostSession{hostGame.World(), End::Host};
  Session clientSession{*client, End::Client};
  SessionPeerLink hostPeer{hostSession};
  SessionPeerLink clientPeer{clientSession};
  ScriptedPrompter hostPrompts, clientPrompts;
  GameForm hostForm{hostGame.World()};
  GameForm clientForm{*client};
  GameWindowView hostView{hostGame.World()};
  GameWindowView clientView{*client};
  std::size_t hostFrom = 0, clientFrom = 0;
};

// A person leaves the game from either machine's game window, by its Internet menu's
// Disconnect or by Exit Game (the close request answered Yes): the opponent hears the chat's
// notice, the connection closes, and each machine tells its person. The host's person coaches
// both sides from where the game stood, unless he left the game himself; the client's copy of
// the game ends unrecorded. The next game comes with the next call, and starts as the first:
// the client takes the hand-over and its roster step opens, on the side it now coaches.
// Before, the client's Disconnect told nobody (the host went on alone without a word) and
// Exit Game told the other machine nothing: the client kept a game whose calls went nowhere,
// the host waited for ever on the client's call, and the next game was refused.
TEST(PeerWaits, LeavingAGameWindowTellsBothPersonsAndTheNextCallsGameStartsAsTheFirst) {
  struct Case {
    const char* Name;
    bool HostLeaves;
    bool ExitGame;  // Exit Game, else the Internet menu's Disconnect
  };
  const Case cases[] = {
      {"the client disconnects", false, false},
      {"the host disconnects", true, false},
      {"the client leaves by Exit Game", false, true},
      {"the host leaves by Exit Game", true, true},
  };
  const std::string hostAlone = "\n\nYou now call the plays of both sides.";
  const std::string clientEnds = "\n\nThe game cannot go on without the host's machine; it is not recorded on this one.";
  const std::string notice = "Your opponent has disconnected!";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    TwoWindows t;
    World& h = t.hostGame.World();
    World& c = *t.client;
    ASSERT_EQ(t.clientSession.CurrentPhase(), Phase::ClientInGame) << t.clientSession.ClosedReason;
    ASSERT_EQ(c.net.InternetMyTurn, 1);
    ASSERT_TRUE(t.hostForm.HidePicture.Visible) << "the host waits for the client's call";
    const std::string league = WaitLeagueImage();
    GameForm& leaving = k.HostLeaves ? t.hostForm : t.clientForm;
    ScriptedPrompter& leaver = k.HostLeaves ? t.hostPrompts : t.clientPrompts;
    leaver.Expect(MsgYes);  // "Disconnect?", or "End The Game In Progress?"
    if (k.ExitGame) {
      leaving.MenuCommand("GameMenuExit");
    } else {
      leaving.GameMenuInternetSUB_Click(6);
    }
    t.link.Pump();
    EXPECT_FALSE(t.hostSession.Connected());
    EXPECT_FALSE(t.clientSession.Connected());
    std::vector<std::string> hostTold = WaitToldSince(t.hostPrompts, t.hostFrom);
    std::vector<std::string> clientTold = WaitToldSince(t.clientPrompts, t.clientFrom);
    std::vector<std::string>& leaverTold = k.HostLeaves ? hostTold : clientTold;
    ASSERT_FALSE(leaverTold.empty());
    const ScriptedPrompter::Seen& asked = leaver.Shown()[leaver.Shown().size() - leaverTold.size()];
    EXPECT_EQ(asked.Title, k.ExitGame ? "End The Game In Progress?" : "Disconnect?");
    // The exit question offers the resume only where there is one: the client's copy of the
    // game is never saved.
    if (k.ExitGame) {
      EXPECT_EQ(asked.Text, k.HostLeaves ? "Exit Current Game?\r\n\r\nYou can resume the game later by selecting "
                                           "play/resume game from the opening screen."
                                         : "Exit Current Game?\r\n\r\nThe game is the host's: it is not saved on "
                                           "this machine and cannot be resumed here.");
    }
    leaverTold.erase(leaverTold.begin());
    const bool hostGoesOn = !(k.HostLeaves && k.ExitGame);
    EXPECT_EQ(hostTold, std::vector<std::string>{(k.HostLeaves ? "You have disconnected from your internet opponent."
                                                               : notice) +
                                                 (hostGoesOn ? hostAlone : "")});
    EXPECT_EQ(clientTold,
              std::vector<std::string>{(k.HostLeaves ? notice : "You have disconnected from the host.") + clientEnds});
    const Session& hearing = k.HostLeaves ? t.clientSession : t.hostSession;
    ASSERT_FALSE(hearing.ChatLines.empty());
    EXPECT_EQ(hearing.ChatLines.back(), "Opp>" + notice);
    EXPECT_EQ(h.net.InternetHosting, "N");
    if (hostGoesOn) {
      // The host coaches both sides: the cover off, the client's box his.
      EXPECT_EQ(h.game.GameInProgress, "Y");
      EXPECT_EQ(h.sides[1].SideCoachType, "H");
      EXPECT_EQ(h.sides[2].SideCoachType, "H");
      EXPECT_TRUE(t.hostForm.Visible);
      EXPECT_FALSE(t.hostForm.HidePicture.Visible);
      EXPECT_EQ(h.net.MessageShapeColor, 0);
    } else {
      EXPECT_EQ(h.game.GameInProgress, "N");
      EXPECT_FALSE(t.hostForm.Visible);
    }
    ExpectTheClientsGameEnded(t.clientForm, c);
    EXPECT_EQ(WaitLeagueImage(), league) << "the client saves nothing of the host's game";

    // The next call: the host accepts it and hands a new game over, the client coaching the
    // home team now.
    LoopbackPair again;
    t.hostSession.TakeCaller(again.TakeHostEnd());
    t.clientSession.StartCall(again.TakeClientEnd());
    again.Pump();
    ASSERT_TRUE(t.hostSession.Accept()) << t.hostSession.ClosedReason;
    again.Pump();
    for (GameForm* form : {&t.hostForm, &t.clientForm}) {
      if (form->Unloaded) form->Form_Load();  // a game window made afresh
    }
    t.hostGame.Prepare(6);
    ASSERT_TRUE(t.hostSession.HandOverGame(2));
    again.Pump();
    ASSERT_EQ(t.clientSession.CurrentPhase(), Phase::ClientInGame) << t.clientSession.ClosedReason;
    EXPECT_EQ(t.hostSession.CurrentPhase(), Phase::InGame) << "the client answered GAMEREADY";
    EXPECT_EQ(c.net.InternetClientSide, 2);
    EXPECT_EQ(c.game.GameInProgress, "Y");
    EXPECT_EQ(c.game.GameOverFlag, "N");
    t.clientForm.Visible = true;  // the hand-over showed the client's game window
    h.game.GameSituation = "GAMESTART-2";
    h.play.OffenseSide = 2;
    h.play.DefenseSide = 1;
    t.hostSession.SendMessage(BuildPlayBox(h));
    again.Pump();
    ASSERT_TRUE(t.clientForm.SpecialTeamsFrame.Visible) << "the client's roster step is its to take";
    bool ready = false;
    for (int i = 1; i <= 7; ++i) {
      if (!ready && t.clientForm.SpecialCommand[i].Visible && t.clientForm.SpecialCommand[i].Caption == "Ready!") {
        t.clientForm.SpecialCommand_Click(i);
        ready = true;
      }
    }
    ASSERT_TRUE(ready);
    again.Pump();
    EXPECT_TRUE(t.hostSession.Connected()) << t.hostSession.ClosedReason;
    EXPECT_EQ(h.game.GameSituation, "COINTOSS") << "the host took the client's roster";
    EXPECT_EQ(WaitLeagueImage(), league);
  }
}


// "Verify Opponent Kavrel Game File Date" in the game window: one request a click, each
// answered in its box.
TEST(PeerWaits, EachVersionClickAsksOnceAndIsAnswered) {
  TwoWindows t;
  int requests = 0;
  t.hostSession.Taken = [&requests](const std::string& m) { requests += m.rfind("REQUEST-EXE-DATE", 0) == 0 ? 1 : 0; };
  t.hostSession.OwnVersion = "Version: 4-12-2025";
  for (int click = 1; click <= 2; ++click) {
    t.clientForm.GameMenuInternetSUB_Click(5);
    t.link.Pump();
    EXPECT_EQ(requests, click);
  }
  ASSERT_TRUE(t.clientSession.Connected()) << t.clientSession.ClosedReason;
  const std::vector<std::string> told = WaitToldSince(t.clientPrompts, t.clientFrom);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], "Your Game File: Version\r\rYour Opponent: Version: 4-12-2025");
}


// While a dialog of both machines stands, the game window's light says whose choice it waits
// for: green on the machine that chooses, red on the other; it takes back the turn's colour
// when the dialog closes. (The host's light stayed green and the client's red while the
// client's toss, second half or timeout question had the turn.)
TEST(PeerWaits, TheLightSaysWhoseChoiceTheDialogWaitsFor) {
  struct Case {
    const char* Name;
    std::string Opening;
    std::string Closing;
    long Light;  // the client's light while the dialog stands
  };
  const std::string caption(49, ' ');
  const std::string half = "Second Half Choice" + std::string(32, ' ');
  const Case cases[] = {
      {"the toss the client won", FrameMessage("COINTOSSFORM", "11" + caption + "1"), FrameMessage("COINFORMHIDE"), kStatusGreen},
      {"the toss the host won", FrameMessage("COINTOSSFORM", "22" + caption + "1"), FrameMessage("COINFORMHIDE"), kStatusRed},
      {"the client's second half", FrameMessage("SECONDHALF", "11" + half), FrameMessage("SECONDHALFHIDE"), kStatusGreen},
      {"the host's second half", FrameMessage("SECONDHALF", "22" + half), FrameMessage("SECONDHALFHIDE"), kStatusRed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    ClientWindow g(kWaitOpponent, WaitLeague());
    World& c = *g.client;
    World& h = g.H();
    h.game.GameSituation = "COINTOSS";
    g.Send(BuildPlayBox(h));
    const long turn = c.net.MessageShapeColor;
    ASSERT_EQ(turn, kStatusRed) << "at the toss the host acts";
    g.Send(k.Opening);
    EXPECT_EQ(c.net.MessageShapeColor, k.Light);
    EXPECT_EQ(g.form.MessageShape.BackColor, k.Light) << "painted at once";
    g.Send(k.Closing);
    EXPECT_EQ(c.net.MessageShapeColor, turn);
  }
  // The defence's timeout question: the client's defence answers on the client, so the host's
  // light is red while it stands.
  WaitingHost h;
  World& w = h.W();
  long standing = -1;
  h.form.RunDefenseTimeoutQuestion = [&standing, &w](DefenseTimeoutQuestionForm&) { standing = w.net.MessageShapeColor; };
  w.game.GameSituation = "DEFENSE-TIME-OPTION";
  w.play.DefenseSide = kWaitOpponent;
  w.play.OffenseSide = kWaitHostSide;
  w.net.MessageShapeColor = kStatusGreen;
  w.services.View->ShowWindow(w, EngineWindow::DefenseTimeoutQuestion);
  EXPECT_EQ(standing, kStatusRed);
  EXPECT_EQ(w.net.MessageShapeColor, kStatusGreen);
}

}  // namespace
}  // namespace tf::net
