// Two ends of an internet session in one test: the handshake, the chat, the version check,
// the host's handling of the client's play calls and its refusals of messages that fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "internet/MessagePatch.h"
#include "internet/CallMessages.h"
#include "internet/Connection.h"
#include "internet/MessageKinds.h"
#include "internet/Session.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::net {
namespace {

// Runs the session code over in-memory loopback links, in two arrangements that the tests pick
// between. SessionPair joins two real Sessions, each with a world of its own, and suits the
// handshake, chat and version tests. HostInGame has a real host Session only, brought as far as a
// running game, and a bare client end through which calls built by ClientCall, or spoilt copies of
// them, are sent. Nothing arrives until the link is pumped, so tests set up state, send, pump and
// then inspect the host's world. The turn rules are also asked of RefusalForPhase directly, with
// no connection. One league fixture, built on first use, supplies the worlds.
const test::LeagueFixture& League() {
  static const test::LeagueFixture league;
  return league;
}

// A host and a client session joined by a loopback connection, handshaken as far as asked.
struct SessionPair {
  // Without accept the pair stops where the host knows the caller's name but has not let him in;
  // with it the pair goes on to Accepted on the host and AwaitingGame on the client.
  explicit SessionPair(bool accept = true) {
    host.TakeCaller(link.TakeHostEnd());
    client.StartCall(link.TakeClientEnd());
    // Names and prompters go in before the first pump, since that pump carries the handshake in
    // which the host learns the caller's name.
    hw->program.BBsetup.ScreenName = "Joe Remote";
    cw->program.BBsetup.ScreenName = "Joe Remote";
    cw->services.Prompt = &clientPrompts;
    hw->services.Prompt = &hostPrompts;
    // The number is the size of the pieces the bytes travel in. At 7 a message is cut in many
    // places, so the handshake passes only if the receiver puts the pieces together again.
    link.Pump(7);
    if (accept) {
      host.Accept();
      link.Pump(7);
    }
  }
  // The worlds must be declared before the sessions: members are initialised in order of
  // declaration, and the sessions' initialisers dereference these pointers.
  std::unique_ptr<World> hw = League().MakeWorld();
  std::unique_ptr<World> cw = League().MakeWorld();
  LoopbackPair link;
  Session host{*hw, End::Host};
  Session client{*cw, End::Client};
  ScriptedPrompter hostPrompts, clientPrompts;
};

TEST(SessionHandshake, TheCallerIsNamedAcceptedAndBothEndsKnowTheirRoles) {
  SessionPair pair(false);
  EXPECT_EQ(pair.host.CurrentPhase(), Phase::CallerIdentified);
  EXPECT_EQ(pair.host.CallerName, "Joe Remote");
  EXPECT_EQ(pair.client.CurrentPhase(), Phase::AwaitingAcceptance);
  // Being called is not yet hosting: the flag stays "N" through CallerIdentified and turns to "Y"
  // only after Accept.
  EXPECT_EQ(pair.hw->net.InternetHosting, "N") << "nothing is on until the host accepts";
  ASSERT_TRUE(pair.host.Accept());
  pair.link.Pump(3);
  EXPECT_EQ(pair.host.CurrentPhase(), Phase::Accepted);
  EXPECT_EQ(pair.client.CurrentPhase(), Phase::AwaitingGame);
  EXPECT_EQ(pair.hw->net.InternetHosting, "Y");
  // Each world records its own end's role alone, so the host's client flag and the client's
  // hosting flag both stay "N".
  EXPECT_EQ(pair.hw->net.InternetClientConnected, "N");
  EXPECT_EQ(pair.cw->net.InternetClientConnected, "Y");
  EXPECT_EQ(pair.cw->net.InternetHosting, "N");
  EXPECT_FALSE(pair.host.Accept()) << "one caller, accepted once";
}

TEST(SessionHandshake, ASecondCallerIsTurnedAwayAndTheFirstEndsCleanly) {
  SessionPair pair;
  LoopbackPair second;
  // Only the host end of the second link is given away. The client end stays with the pair, which
  // lets the test see from the caller's side that it was closed.
  Connection& secondClient = second.ClientEnd();
  pair.host.TakeCaller(second.TakeHostEnd());
  EXPECT_FALSE(secondClient.IsOpen()) << "the host takes one peer";
  // Turning the second caller away must not disturb the first, whose session is still in the
  // accepted phase.
  EXPECT_EQ(pair.host.CurrentPhase(), Phase::Accepted);
  // Losing the accepted peer returns the host to Phase::None, switches hosting off and leaves
  // InternetMyTurn at 1.
  pair.link.Drop(false);
  EXPECT_EQ(pair.host.CurrentPhase(), Phase::None);
  EXPECT_EQ(pair.hw->net.InternetHosting, "N");
  EXPECT_EQ(pair.hw->net.InternetMyTurn, 1);
}

struct ChatCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Lines;  // as the sender's list shows them
};

TEST(SessionChat, LongTextsGoInPiecesOfSixtyAndArriveAsPlainLines) {
  const std::string sixty(60, 'a');
  // 30 + 1 + 28 characters make 59, so the second blank is the sixtieth and "tail" brings the text
  // to 64. The cut falls at that blank, which is dropped: the first line has 59 characters and the
  // second is "tail". A text of exactly sixty is not cut, even with a blank inside it.
  const std::string blankAt60 = std::string(30, 'a') + " " + std::string(28, 'b') + " " + "tail";
  const ChatCase cases[] = {
      {"exactly sixty", sixty, {"You>" + sixty}},
      {"exactly sixty with a blank inside", std::string(29, 'a') + " " + std::string(30, 'b'),
       {"You>" + std::string(29, 'a') + " " + std::string(30, 'b')}},
      {"sixty-one without a blank", sixty + "z", {"You>" + sixty, "You>z"}},
      {"a blank at the sixtieth character", blankAt60, {"You>" + std::string(30, 'a') + " " + std::string(28, 'b'), "You>tail"}},
      {"only blanks", "   ", {}},
      {"markup stays text", "<b>bold</b> & more", {"You><b>bold</b> & more"}},
  };
  for (const ChatCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh pair for each case keeps the chat lists from carrying lines over from the case
    // before.
    SessionPair pair;
    pair.client.SendChat(c.Text);
    pair.link.Pump(11);
    EXPECT_EQ(std::vector<std::string>(pair.client.ChatLines.begin(), pair.client.ChatLines.end()), c.Lines);
    std::vector<std::string> arrived;
    // The prefix "You>" is four characters long, so substr(4) leaves the bare text. The receiver
    // must show the same pieces in the same order, differing only in the prefix.
    for (const std::string& line : c.Lines) arrived.push_back("Opp>" + line.substr(4));
    EXPECT_EQ(std::vector<std::string>(pair.host.ChatLines.begin(), pair.host.ChatLines.end()), arrived);
    EXPECT_TRUE(pair.host.Connected());
  }
}

TEST(SessionChat, TheDisconnectNoticeEndsTheGameOnTheHost) {
  SessionPair pair;
  pair.hw->net.InternetHostSide = 2;
  pair.hw->net.InternetClientSide = 1;
  // Side 1 is "H" already and side 2, the host's, starts as "C". The check on side 2 is therefore
  // the one that shows the notice changing a coach type.
  pair.hw->sides[1].SideCoachType = "H";
  pair.hw->sides[2].SideCoachType = "C";
  // The notice travels as ordinary chat, and the host recognises it by its text. Changing the
  // wording at one end alone would leave the host in the game.
  pair.client.SendChat("Your opponent has disconnected!");
  pair.link.Pump();
  EXPECT_EQ(pair.hw->net.InternetHosting, "N");
  EXPECT_EQ(pair.hw->net.InternetClientSide, 0);
  EXPECT_EQ(pair.hw->sides[1].SideCoachType, "H");
  EXPECT_EQ(pair.hw->sides[2].SideCoachType, "H");
  // Sent with no session, chat only beeps.
  const int beeps = pair.hostPrompts.Beeps;
  pair.host.SendChat("hello?");
  // The notice has already ended the session, so this text has nowhere to go. Comparing with the
  // count taken just before leaves out beeps from earlier steps.
  EXPECT_EQ(pair.hostPrompts.Beeps, beeps + 1);
}

// Each request is one click's and has its answer: two requests made before either answer came
// have both their answers taken, each in its box (the second answer to two requests was
// refused, and the session ended). An answer to no request is refused.
TEST(SessionVersion, EachEndAsksTheOtherForItsVersion) {
  SessionPair pair;
  pair.host.OwnVersion = "Host build 1";
  pair.client.OwnVersion = "Client build 2";
  int requests = 0;
  // rfind with position 0 can match only at the start of the string, so this counts messages that
  // begin with the kind and not those that merely contain it.
  pair.host.Taken = [&requests](const std::string& m) { requests += m.rfind("REQUEST-EXE-DATE", 0) == 0 ? 1 : 0; };
  ASSERT_TRUE(pair.client.RequestVersion());
  // Both requests are made before the pump, so the second goes out while the first is still
  // unanswered.
  ASSERT_TRUE(pair.client.RequestVersion());
  pair.link.Pump();
  EXPECT_EQ(requests, 2) << "one request a click";
  ASSERT_TRUE(pair.client.Connected()) << pair.client.ClosedReason;
  ASSERT_EQ(pair.clientPrompts.Shown().size(), 2u) << "two answers, two boxes";
  // The asker's own version comes first and the opponent's second, with two carriage returns
  // between them.
  EXPECT_EQ(pair.clientPrompts.Shown()[0].Text, "Your Game File: Client build 2\r\rYour Opponent: Host build 1");
  EXPECT_EQ(pair.clientPrompts.Shown()[0].Title, "Verify Game File Date");
  ASSERT_TRUE(pair.host.RequestVersion());
  pair.link.Pump();
  // The version is stored without trailing padding, so it equals the plain text the client was
  // given.
  EXPECT_EQ(pair.host.OpponentVersion, "Client build 2");
  // An answer nobody asked for is refused and ends the connection.
  pair.host.SendMessage(FrameMessage("OPPONENT-EXE-DATE", LeftAlign("Again", 50)));
  pair.link.Pump();
  EXPECT_FALSE(pair.client.Connected());
  EXPECT_NE(pair.client.ClosedReason.find("OPPONENT-EXE-DATE was not expected now"), std::string::npos);
  // Two answers and one refusal make three. Answering the host's own request in between put up no
  // box on the client.
  EXPECT_EQ(pair.clientPrompts.Shown().size(), 3u) << "the refusal's box, after the answers' two";
}

// ---- the host in a game, a raw client end sending the calls --------------------------------

// A prepared game on the host, the client coaching the visitors; the test writes the client's
// messages by hand.
struct HostInGame {
  // Brings the host to InGame by the same steps a real caller would cause, and their order
  // matters: the name comes before Accept, and GAMEREADY only after GameSentToClient, as each
  // message is taken only in the phase that expects it. The prompter is installed before the
  // caller is taken, so boxes from any later step are recorded.
  HostInGame() {
    game.Prepare(5);
    World& w = game.World();
    w.services.Prompt = &prompts;
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    host.TakeCaller(link.TakeHostEnd());
    Send(FrameMessage("HERE IS MY NAME", "Remote"));
    host.Accept();
    w.net.InternetHostSide = 2;
    w.net.InternetClientSide = 1;
    host.GameSentToClient();
    Send(FrameMessage("GAMEREADY"));
    link.Pump();
    EXPECT_EQ(host.CurrentPhase(), Phase::InGame);
  }
  // Writes the bytes at the client end as they stand, with no client Session to check them, which
  // is how the tests can send messages a proper client would not. The piece size goes on to Pump.
  void Send(const std::string& message, std::size_t piece = 0) {
    link.ClientEnd().Send(message);
    link.Pump(piece);
  }
  World& W() { return game.World(); }
  // The game must be declared before the host session, whose initialiser takes the game's world.
  test::HeadlessGame game{League(), {.Seed = 5}};
  LoopbackPair link;
  Session host{game.World(), End::Host};
  ScriptedPrompter prompts;
};

// The client's call record as its own state would build it: its sides' special-teams players
// are the host's, as the host's play boxes install them.
std::string ClientCall(const World& host, const std::function<void(World&)>& set,
                       std::string (*build)(const World&)) {
  // Works on a new client world, so nothing leaks from one call to the next and the host's world
  // is only read. The host's sides must be set before this is called, because they are copied
  // here. The game situation is not copied; a test that needs one gives it in set, which runs
  // after the copying and so has the last word before build turns the world into a message.
  std::unique_ptr<World> c = League().MakeWorld();
  c->play.OffenseSide = host.play.OffenseSide;
  c->play.DefenseSide = host.play.DefenseSide;
  for (int s = 1; s <= 2; ++s) {
    const Side& from = host.sides[s];
    Side& to = c->sides[s];
    to.KickReturners = from.KickReturners;
    to.PuntReturner1 = from.PuntReturner1;
    to.FieldGoalKicker = from.FieldGoalKicker;
    to.Punter = from.Punter;
    to.KickoffKicker = from.KickoffKicker;
  }
  set(*c);
  return build(*c);
}

TEST(HostCalls, TheClientsOffenseCallPassesTheTurnToTheHostsDefense) {
  HostInGame g;
  World& w = g.W();
  w.game.GameSituation = "OFFENSE";
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  // The plan's set, 4, differs from the 3 the client sends below, so the later check can tell
  // which of them the host used.
  w.league.GamePlans[w.sides[1].SideTeamNumber].DefaultTwoBackSet = 4;
  const std::string call = ClientCall(w, [](World& c) {
    c.game.GameSituation = "OFFENSE";
    c.play.OffensivePlayCall = "SWEEP";
    c.play.PlayCategory = 1;
    c.play.BallCarrier = 23;
    c.play.OffensiveFormation = 14;
    c.play.SpecialFormation = 3;
    c.play.PlayDirection = "L";
    c.play.MotionOn = "Y";
  }, BuildOffenseCall);
  // The call is sent in pieces of 100, so it must be collected whole before it is applied.
  g.Send(call, 100);
  EXPECT_TRUE(g.host.Connected()) << g.host.ClosedReason;
  EXPECT_EQ(w.play.OffensivePlayCall, "SWEEP");
  EXPECT_EQ(w.play.BallCarrier, 23);
  EXPECT_EQ(w.play.OffensiveFormation, 1) << "a formation past 13 is played from formation 1";
  EXPECT_EQ(w.play.SpecialFormation, 4) << "with the offence's two-back set, as formation 1 has two backs";
  EXPECT_EQ(w.play.PlayDirection, "L");
  EXPECT_EQ(w.play.MotionOn, "Y");
  EXPECT_EQ(w.game.GameSituation, "DEFENSE") << "the host's own side calls next";
}

TEST(HostCalls, AFieldGoalCallLeadsToTheFieldGoalDefence) {
  HostInGame g;
  World& w = g.W();
  w.game.GameSituation = "OFFENSE";
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  g.Send(ClientCall(w, [](World& c) { c.play.OffensivePlayCall = "FG"; }, BuildOffenseCall));
  // The name of the call decides what the defence is asked for: after "FG" the host goes to
  // FIELDGOALRETURN, where after "SWEEP" it goes to DEFENSE.
  EXPECT_EQ(w.game.GameSituation, "FIELDGOALRETURN");
}

TEST(HostCalls, FourthAndFifteenKeepsTheBallWithTheKickers) {
  HostInGame g;
  World& w = g.W();
  // The ball is put on the kickers' own 35, which leaves 100 - 35 = 65 yards to the goal.
  w.league.LeagueRules.KickoffLine = 35;
  w.game.GameSituation = "KICKOFF";
  w.play.OffenseSide = 2;  // the receivers
  w.play.DefenseSide = 1;  // the client kicks
  g.Send(ClientCall(w, [](World& c) {
    c.game.GameSituation = "KICKOFF";
    c.play.OffensivePlayCall = "4THAND15";
  }, BuildSpecialTeamsCall));
  EXPECT_TRUE(g.host.Connected()) << g.host.ClosedReason;
  EXPECT_EQ(w.play.Down, 4);
  EXPECT_EQ(w.play.YardsToGo, 15);
  EXPECT_EQ(w.play.YardsToGoal, 65);
  // At a kickoff the kicking side counts as the defence. Keeping the ball therefore means the two
  // sides trade roles: side 1 goes from defence to offence.
  EXPECT_EQ(w.play.OffenseSide, 1);
  EXPECT_EQ(w.play.DefenseSide, 2);
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
}

TEST(HostCalls, ATimeoutIsChargedOnlyWhileTheClientHasOne) {
  // With 2 left the count falls to 1 and the timeout is marked as called. With 0 it stays 0 and
  // unmarked, not going below zero. Either way the situation returns from OFFENSE-AUDIBLE to
  // OFFENSE, and asking without a timeout does not end the session.
  for (int left : {2, 0}) {
    SCOPED_TRACE(left);
    HostInGame g;
    World& w = g.W();
    w.game.GameSituation = "OFFENSE-AUDIBLE";
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.game.TimeoutsLeft[1] = left;
    w.game.TimeoutCalled[1] = 0;
    g.Send(FrameMessage("TIMEOUT"));
    EXPECT_EQ(w.game.TimeoutsLeft[1], left > 0 ? left - 1 : 0);
    EXPECT_EQ(w.game.TimeoutCalled[1], left > 0 ? 1 : 0);
    EXPECT_EQ(w.game.GameSituation, "OFFENSE");
    EXPECT_TRUE(g.host.Connected());
  }
}

// The client changed its return man while the host's punt waits for its return call: the
// host's punt is called again in the punt-strategy window; at any other moment, or from the
// side with the ball, the message is refused and the connection closed.
TEST(HostCalls, AReturnManChangedAsksThePuntAgain) {
  struct Case {
    const char* Situation;
    int ClientSide;  // the client's side is the receiving (defending) side when 2 is on offence
    bool Asked;
  };
  // The first case is the good one, and each of the others changes one thing: the second has the
  // wrong situation, the third has the client on side 2, which is the side with the ball here.
  for (const Case& c : {Case{"PUNTRETURN", 1, true}, Case{"OFFENSE", 1, false}, Case{"PUNTRETURN", 2, false}}) {
    SCOPED_TRACE(std::string(c.Situation) + " " + std::to_string(c.ClientSide));
    HostInGame g;
    World& w = g.W();
    w.net.InternetClientSide = c.ClientSide;
    w.net.InternetHostSide = c.ClientSide == 1 ? 2 : 1;
    w.game.GameSituation = c.Situation;
    w.play.OffenseSide = 2;
    w.play.DefenseSide = 1;
    int asked = 0;
    // The hook stands in for the punt-strategy window, so the test counts how often the host would
    // open it.
    g.host.PuntStrategyAsked = [&asked] { ++asked; };
    g.Send(FrameMessage("RESET-OFFENSE"));
    EXPECT_EQ(asked, c.Asked ? 1 : 0);
    EXPECT_EQ(g.host.Connected(), c.Asked) << g.host.ClosedReason;
  }
}

TEST(HostCalls, TheClientsDefenceRunsThePlay) {
  HostInGame g;
  World& w = g.W();
  w.game.GameSituation = "DEFENSE";
  w.play.OffenseSide = 2;
  w.play.DefenseSide = 1;
  w.play.OffensivePlayCall = "DIVE";
  w.play.PlayCategory = 1;
  // The offence has no audibles left, and the play runs straight from the defence call with no
  // further message.
  w.game.AudiblesLeft[2] = 0;
  const std::uint64_t before = test::GameDigest(w);
  // No play gains -999 yards, so the value can be gone only if the host ran the play and wrote its
  // own result.
  w.play.YardsGained = -999;
  g.Send(ClientCall(w, [](World& c) {
    c.game.GameSituation = "DEFENSE";
    c.game.DefensiveCall = "RUN";
    c.play.CoverageType = "ZONE";
    c.play.DefensiveFormation = 2;
  }, BuildDefenseCall), 333);
  EXPECT_TRUE(g.host.Connected()) << g.host.ClosedReason;
  EXPECT_NE(w.play.YardsGained, -999) << "the play ran on the host";
  EXPECT_NE(test::GameDigest(w), before);
  // Coverage is kept by side, and the client's call is filed under its own side, 1.
  EXPECT_EQ(w.play.SideCoverageType[1], "ZONE");
}

// A message that fails: the connection closes, the person is told, nothing is applied.
struct RefusalCase {
  const char* Name;
  // Run before Message, which reads the sides that this sets in the host's world.
  std::function<void(World&)> Situation;
  std::function<std::string(const World&)> Message;
  bool DropAfter = false;  // the connection ends with the message half sent
};

std::vector<RefusalCase> RefusalCases() {
  // HostInGame puts the client on side 1, so this makes it the client's turn to call the offence
  // and clientDefense makes it the client's turn to defend.
  auto clientOffense = [](World& w) {
    w.game.GameSituation = "OFFENSE";
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
  };
  auto clientDefense = [](World& w) {
    w.game.GameSituation = "DEFENSE";
    w.play.OffenseSide = 2;
    w.play.DefenseSide = 1;
  };
  // Builds an ordinary offence call. The cases either send it when it is not wanted or spoil
  // chosen bytes of it by offset, so those offsets must move with the record's layout.
  auto offense = [](const World& w) { return ClientCall(w, [](World& c) { c.play.OffensivePlayCall = "SWEEP"; }, BuildOffenseCall); };
  auto defense = [](const World& w) {
    return ClientCall(w, [](World& c) {
      c.game.GameSituation = "DEFENSE";
      c.game.DefensiveCall = "RUN";
    }, BuildDefenseCall);
  };
  // The lambdas capture by value because the vector outlives this function; captured by reference,
  // offense and defense would dangle. The penalty message adds its zero bytes as characters, since
  // a string literal would be cut at the first one. Only the truncated call sets DropAfter.
  return {
      {"a kind the phase does not expect", clientOffense, [](const World&) { return FrameMessage("GAMEREADY"); }},
      {"a second name", clientOffense, [](const World&) { return FrameMessage("HERE IS MY NAME", "Again"); }},
      {"a kind only the host sends", clientOffense, [](const World&) { return FrameMessage("PLAYBOX"); }},
      {"an unknown kind", clientOffense, [](const World&) { return PadKind("HELLO") + std::string(60, ' '); }},
      {"an offence call on the host's turn", clientDefense, offense},
      {"a defence call on the host's turn", clientOffense, defense},
      {"a kick on nobody's kick", clientOffense,
       [](const World& w) { return ClientCall(w, [](World& c) { c.game.GameSituation = "KICKOFF"; }, BuildSpecialTeamsCall); }},
      {"a ball carrier past the roster", clientOffense, [=](const World& w) { return Patched(offense(w), 48, 101); }},
      {"a formation 0", clientOffense, [=](const World& w) { return Patched(offense(w), 50, 0); }},
      {"a keyed runner past the roster", clientDefense, [=](const World& w) { return Patched(defense(w), 55, char(150)); }},
      {"a defensive formation past 16", clientDefense, [=](const World& w) { return Patched(defense(w), 69, 17); }},
      {"too many blitzers", clientDefense, [=](const World& w) { return Patched(defense(w), 61, 9); }},
      {"an oversized count of spare defenders", clientDefense,
       [=](const World& w) { return Patched(Patched(defense(w), 413, 0x30), 414, 0x75); }},
      {"a control character in a call's name", clientOffense, [=](const World& w) { return Patched(offense(w), 24, '\n'); }},
      {"a flag that is neither Y nor N", clientOffense, [=](const World& w) { return Patched(offense(w), 52, 'Q'); }},
      {"a kind inside the record that differs", clientOffense, [=](const World& w) { return Patched(offense(w), 0, 'D'); }},
      {"a penalty decision nobody asked for", clientOffense,
       [](const World&) { return FrameMessage("PENALTY", std::string("A") + char(0) + char(0)); }},
      {"a challenge nobody offered", clientOffense, [](const World&) { return FrameMessage("CHALLENGE-YES"); }},
      {"a challenge's cancel nobody offered", clientOffense, [](const World&) { return FrameMessage("CHALLENGE-CANCEL"); }},
      {"the star player's close (the pop-up stays off over the internet)", clientOffense,
       [](const World&) { return FrameMessage("CLIENT-DONE-STARPLAY"); }},
      {"a truncated call", clientOffense, [=](const World& w) { return offense(w).substr(0, 200); }, true},
  };
}

TEST(HostRefusals, AFailingMessageClosesTheConnectionAndChangesNothing) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.Name);
    HostInGame g;
    World& w = g.W();
    c.Situation(w);
    // A marker no call would leave behind. It must be set before the digest is taken, or the
    // digests would differ because of the test itself.
    w.play.OffensivePlayCall = "BEFORE";
    const std::string message = c.Message(w);
    const std::uint64_t before = test::GameDigest(w);
    const LongCode situation = w.game.GameSituation;
    const int offense = w.play.OffenseSide;
    // The raw bytes of both teams' plan records are kept as well, so a partly applied call shows
    // even in a field that no other check looks at.
    std::string plans;
    for (int s = 1; s <= 2; ++s) {
      const GamePlanRecord& p = w.league.GamePlans[w.sides[s].SideTeamNumber];
      plans.append(reinterpret_cast<const char*>(&p), sizeof p);
    }
    g.link.ClientEnd().Send(message);
    // A bad message comes in pieces of 97 and must be refused once collected. The truncated one is
    // not refused by the pump; it just stays incomplete until the link is dropped.
    g.link.Pump(c.DropAfter ? 0 : 97);
    if (c.DropAfter) g.link.Drop(false);
    EXPECT_FALSE(g.host.Connected());
    // A dropped link is not a refusal, so a reason and a box are required only in the other cases.
    if (!c.DropAfter) {
      EXPECT_FALSE(g.host.ClosedReason.empty());
      ASSERT_FALSE(g.prompts.Shown().empty()) << "the person is told why";
      EXPECT_NE(g.prompts.Shown().back().Text.find("closed"), std::string::npos);
    }
    EXPECT_EQ(test::GameDigest(w), before);
    EXPECT_EQ(w.game.GameSituation, situation);
    EXPECT_EQ(w.play.OffenseSide, offense);
    EXPECT_EQ(w.play.OffensivePlayCall, "BEFORE");
    std::string after;
    for (int s = 1; s <= 2; ++s) {
      const GamePlanRecord& p = w.league.GamePlans[w.sides[s].SideTeamNumber];
      after.append(reinterpret_cast<const char*>(&p), sizeof p);
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both records as raw bytes.
    EXPECT_TRUE(after == plans) << "no game plan byte changed";
    EXPECT_EQ(g.host.CurrentPhase(), Phase::None);
  }
}

// Whose turn it is, for every kind the client may send in a game: taken when the client's side
// is the one that acts in the host's situation, refused when it is the other side's, and
// refused in a situation where nobody sends it.
TEST(HostTurn, EachKindIsTakenOnlyFromTheSideThatActs) {
  enum Acting { Offence, Defence };
  struct Case {
    const char* Kind;
    std::vector<const char*> Situations;
    Acting Who;
  };
  // Who acts follows the roles in World, not the sense of the words: the kicking side is the
  // defence at a kickoff, so KICKOFF belongs to Defence and KICKRETURN to Offence, while for a
  // punt it is the other way round.
  const Case cases[] = {
      {"OFFENSE", {"OFFENSE", "OFFENSE-AUDIBLE", "PUNT", "FIELDGOAL"}, Offence},
      {"EXTRAPOINTOFFENSE", {"EXTRAPOINT", "EXTRAPOINTOFFENSE", "OFFENSE-AUDIBLE"}, Offence},
      {"DEFENSE", {"DEFENSE"}, Defence},
      {"EXTRAPOINTDEFENSE", {"EXTRAPOINTDEFENSE"}, Defence},
      {"PUNT", {"OFFENSE", "PUNT", "FIELDGOAL"}, Offence},
      {"FIELDGOAL", {"OFFENSE", "PUNT", "FIELDGOAL"}, Offence},
      {"PUNTRETURN", {"PUNTRETURN", "PUNTRETURN-2"}, Defence},
      {"PUNTRETURN-2", {"PUNTRETURN", "PUNTRETURN-2"}, Defence},
      {"FIELDGOALRETURN", {"FIELDGOALRETURN"}, Defence},
      {"KICKOFF", {"KICKOFF"}, Defence},
      {"KICKRETURN", {"KICKRETURN", "KICKRETURN-2"}, Offence},
      {"KICKRETURN-2", {"KICKRETURN", "KICKRETURN-2"}, Offence},
      {"EXTRAPOINT", {"EXTRAPOINT"}, Offence},
      {"TIMEOUT", {"OFFENSE", "OFFENSE-AUDIBLE"}, Offence},
      {"RESET-KICKOFF", {"KICKRETURN"}, Offence},
      {"RESET-OFFENSE", {"PUNTRETURN"}, Defence},
      {"DEFENSE-TIMEOUT", {"DEFENSE-TIME-OPTION"}, Defence},
  };
  // One world serves all the rows, as each check first sets the sides and the situation it depends
  // on.
  std::unique_ptr<World> w = League().MakeWorld();
  // No answer is being waited for, so the outcome rests on the situation and the sides alone.
  const Expected none;
  for (const Case& c : cases) {
    const MessageKind* kind = FindKind(c.Kind);
    ASSERT_NE(kind, nullptr) << c.Kind;
    for (const int client : {1, 2}) {
      // 3 - client gives the other side: 1 becomes 2 and 2 becomes 1.
      const int host = 3 - client;
      w->net.InternetClientSide = client;
      w->net.InternetHostSide = host;
      for (const char* situation : c.Situations) {
        SCOPED_TRACE(std::string(c.Kind) + " in " + situation + ", the client on side " + std::to_string(client));
        w->game.GameSituation = situation;
        const bool offence = c.Who == Offence;
        w->play.OffenseSide = offence ? client : host;
        w->play.DefenseSide = offence ? host : client;
        EXPECT_EQ(RefusalForPhase(*w, End::Host, Phase::InGame, none, *kind), "");
        // Swapping the roles alone, with the situation unchanged, shows that the refusal is about
        // the turn, and its exact wording is checked for that reason.
        std::swap(w->play.OffenseSide, w->play.DefenseSide);
        EXPECT_EQ(RefusalForPhase(*w, End::Host, Phase::InGame, none, *kind),
                  std::string("it is not the opponent's turn to send ") + c.Kind);
      }
      // KICKOFF-X begins like a real situation, so a comparison by prefix would wrongly let
      // KICKOFF through.
      for (const char* elsewhere : {"COINTOSS", "GAMEDONE-X", "KICKOFF-X"}) {
        SCOPED_TRACE(std::string(c.Kind) + " in " + elsewhere);
        w->game.GameSituation = elsewhere;
        // Both ways of giving out the ball are tried, so the refusal cannot be put down to the
        // wrong side having it.
        for (const int offenceSide : {1, 2}) {
          w->play.OffenseSide = offenceSide;
          w->play.DefenseSide = 3 - offenceSide;
          EXPECT_NE(RefusalForPhase(*w, End::Host, Phase::InGame, none, *kind), "");
        }
      }
    }
  }
  // The roster is confirmed at the client's own step before the kickoff, not the host's.
  const MessageKind* ready = FindKind("CLIENT-ROSTER-READY");
  ASSERT_NE(ready, nullptr);
  for (const int client : {1, 2}) {
    w->net.InternetClientSide = client;
    w->net.InternetHostSide = 3 - client;
    // The number at the end of the situation is the side whose step it is: with the client on side
    // 1, GAMESTART-1 takes the message and GAMESTART-2 refuses it.
    w->game.GameSituation = "GAMESTART-" + std::to_string(client);
    EXPECT_EQ(RefusalForPhase(*w, End::Host, Phase::InGame, none, *ready), "");
    w->game.GameSituation = "GAMESTART-" + std::to_string(3 - client);
    EXPECT_NE(RefusalForPhase(*w, End::Host, Phase::InGame, none, *ready), "");
  }
}

// The kinds of a game, sent while the session is only accepted or while the game is being
// handed over (GAMEREADY not yet come), are refused and end the connection, whatever the
// situation the host's state holds; the session's own kinds pass.
TEST(HostPhase, TheGamesKindsAreRefusedBeforeTheGameIsUnderWay) {
  const std::vector<std::string> sessionKinds = {"HERE IS MY NAME", "CHAT", "REQUEST-EXE-DATE", "OPPONENT-EXE-DATE",
                                                 "GAMEREADY"};
  std::vector<const MessageKind*> gameKinds;
  for (const MessageKind& k : MessageKinds()) {
    // The game's kinds are worked out from the table, so a kind added there for the host to
    // receive is tested here without being listed. A new kind that belongs to the session must be
    // added to sessionKinds.
    if (Receives(End::Host, k) && std::find(sessionKinds.begin(), sessionKinds.end(), k.Name) == sessionKinds.end())
      gameKinds.push_back(&k);
  }
  // Guards against a list that came out empty or short, with which the loops below would pass
  // without testing much.
  ASSERT_GE(gameKinds.size(), 30u);
  Expected all;
  // Every awaited answer is marked as expected, so a refusal can come only from the phase and not
  // from an answer nobody asked for.
  all.PlayReceipt = all.PlayViewed = all.CoinChoice = all.SecondHalfChoice = all.PenaltyDecision = true;
  all.ChallengeAnswer = true;
  for (const Phase phase : {Phase::Accepted, Phase::GameSent}) {
    for (const MessageKind* k : gameKinds) {
      SCOPED_TRACE(std::string(k->Name) + (phase == Phase::Accepted ? " when accepted" : " in the hand-over"));
      // Each kind needs a new pair, because the refusal closes the connection.
      SessionPair pair;
      World& w = *pair.hw;
      w.net.InternetClientSide = 1;
      w.net.InternetHostSide = 2;
      w.game.GameSituation = "OFFENSE";
      w.play.OffenseSide = 1;
      w.play.DefenseSide = 2;
      if (phase == Phase::GameSent) pair.host.GameSentToClient();
      ASSERT_EQ(pair.host.CurrentPhase(), phase);
      EXPECT_EQ(RefusalForPhase(w, End::Host, phase, all, *k), std::string(k->Name) + " was not expected now");
      // Over the wire: the whole message of its length, refused before it is read.
      const std::string message = PadKind(k->Name) + std::string(static_cast<std::size_t>(k->Total - kKindWidth), ' ');
      // Blanks fill the message to the kind's full length, so it is complete and cannot simply be
      // left waiting for more bytes. The client's session sends it without a check of its own.
      pair.client.SendMessage(message);
      pair.link.Pump();
      EXPECT_FALSE(pair.host.Connected());
      EXPECT_NE(pair.host.ClosedReason.find("was not expected now"), std::string::npos) << pair.host.ClosedReason;
    }
  }
}

// A game launched while a session is hosted is prepared before the opponent's side is chosen:
// the opening sides are whole sides (a side 0 made the preparation's lineup fill fault).
TEST(HostLaunch, AGamePreparedBeforeTheSideChoiceHasItsSides) {
  // Side 0 means not yet chosen, and the offence then falls to side 2 with side 1 defending. A
  // chosen host side takes the offence itself: 1 gives 1 against 2, and 2 gives 2 against 1.
  for (const int hostSide : {0, 1, 2}) {
    SCOPED_TRACE(hostSide);
    test::HeadlessGame game{League(), {.Seed = 5}};
    World& w = game.World();
    // Hosting and the host's side must be set before Prepare, which reads them to pick the opening
    // sides.
    w.net.InternetHosting = "Y";
    w.net.InternetHostSide = hostSide;
    game.Prepare(5);
    EXPECT_EQ(w.play.OffenseSide, hostSide == 0 ? 2 : hostSide);
    EXPECT_EQ(w.play.DefenseSide, 3 - w.play.OffenseSide);
    EXPECT_EQ(w.game.GameSituation, "GAMESTART-1");
  }
}

}  // namespace
}  // namespace tf::net
