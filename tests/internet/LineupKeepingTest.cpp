// The two machines of an internet game keep one lineup for each side: the machine that
// coaches a side makes its substitutions and tells the other by LINEUP, and the host tells
// the client the fatigue meters after each update, so that what the client's panels choose
// from is what the host plays. A call the client makes from its own lineup is taken.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/Fatigue.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/window/GameForm.h"
#include "internet/CallMessages.h"
#include "internet/Connection.h"
#include "internet/NetGameSteps.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/World.h"

namespace tf::net {
namespace {

const test::LeagueFixture& KeepingLeague() {
  static const test::LeagueFixture league;
  return league;
}

constexpr int kKeepingClientSide = 1;  // the client coaches the visitors
constexpr int kKeepingBackSlot = 2;

// Host and client of one game, each with its game window, as the hand-over leaves them: both
// sides coached by people, the host's person the home side's.
struct WindowedPair {
  WindowedPair() {
    World& h = host.World();
    World& c = *client;
    test::OpenForInstantGames(c);
    h.services.Prompt = &hostPrompts;
    c.services.Prompt = &clientPrompts;
    h.services.Pace = &hostPacer;
    c.services.Pace = &clientPacer;
    host.Prepare(7);
    HandOverAfterHandshake(link, hostSession, clientSession, h, c, hostPeer, clientPeer, kKeepingClientSide);
    MarkHosting(h, kKeepingClientSide, "H");
    h.game.GameInProgress = "Y";
    link.Pump();
    for (auto [w, form, view] : {std::tuple{&h, &hostForm, &hostView}, std::tuple{&c, &clientForm, &clientView}}) {
      form->Form_Load();
      view->Attach(form);
      w->services.View = view;
    }
  }
  ~WindowedPair() {
    hostView.Attach(nullptr);
    clientView.Attach(nullptr);
  }
  World& H() { return host.World(); }
  World& C() { return *client; }

  test::HeadlessGame host{KeepingLeague(), {.Seed = 7}};
  std::unique_ptr<World> client = KeepingLeague().MakeWorld();
  LoopbackPair link;
  LinkPacer hostPacer{link, nullptr};
  LinkPacer clientPacer{link, nullptr};
  ScriptedPrompter hostPrompts, clientPrompts;
  Session hostSession{host.World(), End::Host};
  Session clientSession{*client, End::Client};
  SessionPeerLink hostPeer{hostSession};
  SessionPeerLink clientPeer{clientSession};
  GameForm hostForm{host.World()};
  GameForm clientForm{*client};
  GameWindowView hostView{host.World()};
  GameWindowView clientView{*client};
};

std::string Lineup(const World& w, int side, int formation) {
  std::string s;
  for (int slot = 1; slot <= 11; ++slot) s += std::to_string(w.sides[side].OffenseLineups[formation][slot]) + " ";
  return s;
}

// The host's meter says the client's running back is tired (the client has not heard it):
// the host's window sets up the offence's panel under its cover, the client's window its own,
// and the client's person runs with the back of his lineup. The host holds the same lineup
// and takes the call; the ball carrier received is kept for the check of the call.
TEST(LineupKeeping, TheClientsSideIsSubstitutedOnTheClientAndItsCallIsTaken) {
  WindowedPair m;
  World& h = m.H();
  World& c = m.C();
  const int formation = 1;
  const int back = h.sides[kKeepingClientSide].OffenseLineups[formation][kKeepingBackSlot];
  ASSERT_EQ(back, 39) << "the fixture's back in that slot";
  for (World* w : {&h, &c}) w->sides[kKeepingClientSide].PlayerUsage[back].RestWhenTired = 1;
  h.play.Energy[kKeepingClientSide][back] = 70;

  h.game.GameSituation = "OFFENSE";
  h.play.OffenseSide = kKeepingClientSide;
  h.play.DefenseSide = 3 - kKeepingClientSide;
  h.play.OffensiveFormation = formation;
  h.play.Down = 1;
  h.play.YardsToGo = 10;
  h.play.YardsToGoal = 70;
  SetPlayBox(h);
  ASSERT_EQ(h.net.InternetMyTurn, 0) << "the client's offence calls";
  m.link.Pump();
  ASSERT_EQ(c.game.GameSituation, "OFFENSE") << m.clientSession.ClosedReason;
  ASSERT_EQ(c.net.InternetMyTurn, 1);
  EXPECT_EQ(Lineup(h, kKeepingClientSide, formation), Lineup(c, kKeepingClientSide, formation))
      << "the host left the client's side as the client has it";

  PlayState& p = c.play;
  p.OffensiveFormation = formation;
  p.OffensivePlayCall = "DIVE";
  p.PlayCategory = 1;
  p.BallCarrierSlot = kKeepingBackSlot;
  p.BallCarrier = c.sides[kKeepingClientSide].OffenseLineups[formation][kKeepingBackSlot];
  const int called = p.BallCarrier;
  m.clientPeer.SendOffenseCall(c);
  m.link.Pump();
  ASSERT_EQ(h.game.GameSituation, "DEFENSE") << m.hostSession.ClosedReason;
  EXPECT_EQ(h.net.RemoteBallCarrier, called) << "the ball carrier received with the call";

  // The check at the snap, after the host's own panels have moved the ball carrier about.
  h.play.BallCarrier = 0;
  ValidateRemotePlayCall(h);
  EXPECT_EQ(h.net.RemoteCallValid, 1);
  EXPECT_EQ(h.play.BallCarrier, called);
  EXPECT_TRUE(m.hostPrompts.Shown().empty()) << m.hostPrompts.Shown().front().Text;
}

// Each fatigue update of the host's game reaches the client: after a snap and after a
// stoppage the client's meters are the host's.
TEST(LineupKeeping, TheClientHasTheHostsMetersAfterEachUpdate) {
  WindowedPair m;
  World& h = m.H();
  World& c = m.C();
  h.league.LeagueRules.GameFatigueMeter = 1;
  h.play.OffenseSide = kKeepingClientSide;
  h.play.DefenseSide = 3 - kKeepingClientSide;
  h.play.OffensiveFormation = 1;
  h.play.DefensiveFormation = 1;
  h.play.PlayCategory = 1;
  h.play.BallCarrier = h.sides[kKeepingClientSide].OffenseLineups[1][kKeepingBackSlot];
  for (const int stoppage : {0, 1}) {
    SCOPED_TRACE(stoppage == 1 ? "a stoppage" : "a snap");
    h.play.StoppageRest = stoppage;
    for (int k = 0; k < 3; ++k) UpdateFatigueMeters(h);
    m.link.Pump();
    for (int side = 1; side <= 2; ++side) {
      for (int i = 1; i <= kPlayersPerTeam; ++i) {
        ASSERT_EQ(c.play.Energy[side][i], h.play.Energy[side][i]) << "side " << side << " player " << i;
        ASSERT_EQ(c.play.FatigueMeter[side][i], h.play.FatigueMeter[side][i]) << "side " << side << " player " << i;
      }
    }
  }
  h.play.StoppageRest = 0;
}

}  // namespace
}  // namespace tf::net
