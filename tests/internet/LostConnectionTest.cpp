// The opponent's connection ends in the middle of a game: each machine tells its person at
// once and goes on as a session's end has it. The host's person coaches both sides from where
// the game stood: the status light black, the cover off, and where the cover hid the
// opponent's call the play-calling box of the situation set up again for him. The client's
// copy of the game ends unrecorded: its dialogs and its game window close. Neither league
// folder is touched.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "internet/Connection.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"
#include "internet/Session.h"
#include "model/World.h"

namespace tf::net {
namespace {

const test::LeagueFixture& LostLeague() {
  static const test::LeagueFixture league{{.Seed = 4}};
  return league;
}

std::string LeagueImage() {
  std::string all;
  for (const auto& [name, bytes] : test::ImageOf(LostLeague().Root())) all += name + '\0' + bytes + '\0';
  return all;
}

// The game window as the session reaches it: its cover, the boxes set up, the windows hidden.
class CoverView final : public HeadlessGameView {
 public:
  void ShowCoverPanel(World&, const std::string&) override { Cover = true; }
  void HideCoverPanel(World&) override { Cover = false; }
  bool CoverPanelShown(World&) override { return Cover; }
  void SetFbPlayCallingBox(World&) override { ++Boxes; }
  void HideWindow(World&, EngineWindow window) override { Hidden.push_back(window); }
  bool Cover = false;
  int Boxes = 0;
  std::vector<EngineWindow> Hidden;
};

// A host in a game whose visitors the opponent coaches; the opponent is the raw far end.
struct HostWithOpponent {
  HostWithOpponent() {
    World& w = game.World();
    game.Prepare(5);
    w.services.Prompt = &prompts;
    w.services.View = &view;
    host.TakeCaller(link.TakeHostEnd());
    Send(FrameMessage("HERE IS MY NAME", "Remote"));
    host.Accept();
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    w.net.InternetHostSide = 2;
    w.net.InternetClientSide = 1;
    host.GameSentToClient();
    Send(FrameMessage("GAMEREADY"));
    w.game.GameInProgress = "Y";
  }
  void Send(const std::string& message) {
    link.ClientEnd().Send(message);
    link.Pump();
  }
  World& W() { return game.World(); }
  test::HeadlessGame game{LostLeague(), {.Seed = 5}};
  LoopbackPair link;
  Session host{game.World(), End::Host};
  ScriptedPrompter prompts;
  CoverView view;
};

struct HostCase {
  const char* Name;
  std::function<void(HostWithOpponent&)> Before;  // the moment of the game
  std::function<void(HostWithOpponent&)> End;     // how the connection ends
  bool BoxAgain;                                  // the play-calling box is set up again
  const char* Told;                               // what the person is told
};

const char* const kBothSides =
    "The connection to your internet opponent has closed.\n\nYou now call the plays of both sides.";

// The offence of `side` calls next, and the turn status says whose call it is.
void OffenceCalls(HostWithOpponent& h, int side) {
  World& w = h.W();
  w.game.GameSituation = "OFFENSE";
  w.play.OffenseSide = side;
  w.play.DefenseSide = 3 - side;
  ShowTurnStatus(w);
}

std::vector<HostCase> HostCases() {
  auto opponentCalls = [](HostWithOpponent& h) { OffenceCalls(h, 1); };
  auto hostCalls = [](HostWithOpponent& h) { OffenceCalls(h, 2); };
  auto presenting = [opponentCalls](HostWithOpponent& h) {
    opponentCalls(h);
    h.host.Awaited.PlayReceipt = true;
    h.host.Awaited.PlayViewed = true;
    h.W().net.ClientReceivedPbp = 0;
    h.W().net.ClientViewedPbp = 0;
  };
  auto closes = [](HostWithOpponent& h) { h.link.Drop(false); };
  auto refused = [](HostWithOpponent& h) { h.Send(FrameMessage("GAMEREADY")); };
  auto notice = [](HostWithOpponent& h) { h.Send(FrameMessage("CHAT", LeftAlign("Your opponent has disconnected!", 60))); };
  return {
      {"the opponent's call awaited, the connection closes", opponentCalls, closes, true, kBothSides},
      {"the opponent's call awaited, a message refused", opponentCalls, refused, true, "was not expected now"},
      {"the opponent's call awaited, his disconnect notice", opponentCalls, notice, true,
       "Your opponent has disconnected!\n\nYou now call the plays of both sides."},
      {"the host's own call", hostCalls, closes, false, kBothSides},
      {"a play being presented", presenting, closes, false, kBothSides},
  };
}

TEST(LostOpponent, TheHostIsToldAndCoachesBothSidesFromWhereTheGameStood) {
  for (const HostCase& c : HostCases()) {
    SCOPED_TRACE(c.Name);
    HostWithOpponent h;
    World& w = h.W();
    const std::string league = LeagueImage();
    c.Before(h);
    const std::uint64_t game = test::GameDigest(w);
    c.End(h);
    EXPECT_FALSE(h.host.Connected());
    ASSERT_EQ(h.prompts.Shown().size(), 1u);
    EXPECT_NE(h.prompts.Shown()[0].Text.find(c.Told), std::string::npos) << h.prompts.Shown()[0].Text;
    EXPECT_EQ(w.net.InternetHosting, "N");
    EXPECT_EQ(w.net.InternetHostSide, 0);
    EXPECT_EQ(w.net.InternetClientSide, 0);
    EXPECT_EQ(w.net.InternetMyTurn, 1);
    EXPECT_EQ(w.sides[1].SideCoachType, "H");
    EXPECT_EQ(w.sides[2].SideCoachType, "H");
    EXPECT_EQ(w.net.MessageShapeColor, 0) << "the light is black";
    EXPECT_FALSE(h.view.Cover) << "the cover is off";
    EXPECT_EQ(h.view.Boxes, c.BoxAgain ? 1 : 0);
    EXPECT_EQ(w.net.ClientReceivedPbp, 1) << "a presentation waits no longer";
    EXPECT_EQ(w.net.ClientViewedPbp, 1);
    EXPECT_EQ(test::GameDigest(w), game) << "the game goes on from where it stood";
    EXPECT_EQ(LeagueImage(), league);
  }
}

TEST(LostOpponent, AfterTheFinalWhistleTheHostIsToldOnlyThatTheConnectionClosed) {
  HostWithOpponent h;
  h.W().game.GameSituation = "GAMEDONE";
  h.W().game.GameOverFlag = "Y";
  h.link.Drop(false);
  ASSERT_EQ(h.prompts.Shown().size(), 1u);
  EXPECT_EQ(h.prompts.Shown()[0].Text, "The connection to your internet opponent has closed.");
  EXPECT_EQ(h.view.Boxes, 0);
}

// A client that has taken a prepared game from a host; the host is the raw far end.
struct ClientWithHost {
  ClientWithHost() {
    World& h = host.World();
    host.Prepare(3);
    h.net.InternetClientSide = 1;
    h.net.InternetHostSide = 2;
    World& c = *client;
    test::OpenForInstantGames(c);
    c.services.Prompt = &prompts;
    c.services.View = &view;
    session.StartCall(link.TakeClientEnd());
    link.HostEnd().Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED") + BuildGameComing(h));
    link.Pump();
  }
  test::HeadlessGame host{LostLeague(), {.Seed = 3}};
  std::unique_ptr<World> client = LostLeague().MakeWorld();
  LoopbackPair link;
  Session session{*client, End::Client};
  ScriptedPrompter prompts;
  CoverView view;
};

TEST(LostOpponent, TheClientIsToldAndItsCopyOfTheGameEndsUnrecorded) {
  ClientWithHost c;
  World& w = *c.client;
  ASSERT_EQ(c.session.CurrentPhase(), Phase::ClientInGame) << c.session.ClosedReason;
  ShowTurnStatus(w);
  const std::string league = LeagueImage();
  c.link.Drop(true);
  ASSERT_EQ(c.prompts.Shown().size(), 1u);
  EXPECT_EQ(c.prompts.Shown()[0].Text,
            "The connection to the host has closed.\n\nThe game cannot go on without the host's machine; it is not "
            "recorded on this one.");
  EXPECT_EQ(w.net.InternetClientConnected, "N");
  EXPECT_EQ(w.net.InternetClientSide, 0);
  EXPECT_EQ(w.game.GameInProgress, "N");
  EXPECT_FALSE(c.view.Cover);
  EXPECT_EQ(w.net.MessageShapeColor, 0);
  for (const EngineWindow window : {EngineWindow::CoinToss, EngineWindow::SecondHalf, EngineWindow::Referee,
                                    EngineWindow::ReplayChallenge, EngineWindow::DefenseTimeoutQuestion}) {
    EXPECT_NE(std::find(c.view.Hidden.begin(), c.view.Hidden.end(), window), c.view.Hidden.end());
  }
  ASSERT_FALSE(c.view.Hidden.empty());
  EXPECT_EQ(c.view.Hidden.back(), EngineWindow::GameScreen) << "the game window closes last";
  EXPECT_EQ(LeagueImage(), league);
}

// Before a game: a client that was accepted is told; a call the host never answered (it was
// not listening yet) tells nothing, and the client window's Connect is enabled again.
TEST(LostOpponent, AClientWaitingForAGameIsToldTooButACallNeverAnsweredIsNot) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "never answered");
    std::unique_ptr<World> w = LostLeague().MakeWorld();
    ScriptedPrompter prompts;
    w->services.Prompt = &prompts;
    LoopbackPair link;
    Session client(*w, End::Client);
    client.StartCall(link.TakeClientEnd());
    if (accepted) {
      link.HostEnd().Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED"));
      link.Pump();
      ASSERT_EQ(client.CurrentPhase(), Phase::AwaitingGame);
    }
    link.Drop(true);
    EXPECT_EQ(client.CurrentPhase(), Phase::None);
    std::vector<std::string> told;
    for (const ScriptedPrompter::Seen& box : prompts.Shown()) told.push_back(box.Text);
    EXPECT_EQ(told, accepted ? std::vector<std::string>{"The connection to the host has closed."} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tf::net
