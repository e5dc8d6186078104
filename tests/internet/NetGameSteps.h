#pragma once
// The people at the two machines of an internet game played in a test: the waits that process
// the loopback connection, the client's person making his calls through the calls his screens
// send, and the host's own steps (the roster confirmation, the coin toss, the audible's
// Continue and the defence's timeout question).

#include <functional>
#include <string>
#include <vector>

#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "internet/CallMessages.h"
#include "internet/Connection.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/World.h"

namespace tf::net {

// A machine's waits process the connection's events, as the real program's waits process the
// socket's: here they deliver what waits on the loopback pair. A tape, when given, marks each
// wait, so that the messages a session takes can be placed at the wait where they came.
class LinkPacer final : public Pacer {
 public:
  LinkPacer(LoopbackPair& link, std::vector<std::string>* tape) : link_(link), tape_(tape) {}
  void Pause(int) override {}
  void Pump() override {
    if (tape_ != nullptr) tape_->push_back(kWaitStart);
    link_.Pump();
    if (tape_ != nullptr) tape_->push_back(kWaitEnd);
  }
  bool WaitUntil(const std::function<bool()>& done) override {
    Pump();
    return done();
  }
  static constexpr const char* kWaitStart = "<";
  static constexpr const char* kWaitEnd = ">";

 private:
  LoopbackPair& link_;
  std::vector<std::string>* tape_;
};

// The caller names himself and the host accepts him: both sessions on, no game yet.
inline void Handshake(LoopbackPair& link, Session& host, Session& client) {
  host.TakeCaller(link.TakeHostEnd());
  client.StartCall(link.TakeClientEnd());
  link.Pump();
  host.Accept();
  link.Pump();
}

// The session is on and the host's prepared game goes over to the client, who coaches
// clientSide: each machine's engine speaks to the other through its peer. The hand-over's
// messages wait on the link for the caller's next pump.
inline void HandOverAfterHandshake(LoopbackPair& link, Session& host, Session& client, World& h, World& c,
                                   SessionPeerLink& hostPeer, SessionPeerLink& clientPeer, int clientSide) {
  Handshake(link, host, client);
  h.services.Peer = &hostPeer;
  c.services.Peer = &clientPeer;
  host.HandOverGame(clientSide);
}

// The host's marks of a game it hosts for a client coaching clientSide: the client's side is a
// person's, the host's own side is coached as hostCoach says ("H" a person, "C" the computer).
inline void MarkHosting(World& w, int clientSide, const char* hostCoach) {
  w.net.InternetHosting = "Y";
  w.net.InternetClientSide = clientSide;
  w.net.InternetHostSide = 3 - clientSide;
  w.sides[clientSide].SideCoachType = "H";
  w.sides[3 - clientSide].SideCoachType = hostCoach;
}

// The client's person: the computer coach of his own screens makes his calls (with the
// client's own random source), through the calls his panels send.
inline std::vector<std::string> ClientCalls(World& c) {
  const LongCode s = c.game.GameSituation;
  PlayState& p = c.play;
  auto restore = [&c, &s] { c.game.GameSituation = s; };
  if (s == "GAMESTART-1" || s == "GAMESTART-2") {
    return {BuildLineup(c, c.net.InternetClientSide), FrameMessage("CLIENT-ROSTER-READY")};
  }
  if (s == "OFFENSE" || s == "EXTRAPOINTOFFENSE") {
    ChooseOffensiveCall(c);
    restore();
    if (p.OffensivePlayCall == "TIME-OFFENSE") return {FrameMessage("TIMEOUT")};
    if (p.OffensivePlayCall == "PT" && s == "OFFENSE") {
      c.game.GameSituation = "PUNT";
      DecidePuntKind(c);
      c.game.GameSituation = "PUNT";
      return {BuildSpecialTeamsCall(c)};
    }
    return {BuildOffenseCall(c)};
  }
  if (s == "OFFENSE-AUDIBLE") {
    // The audible's Continue: the call stands.
    p.AudibleCalled = 0;
    if (p.AudibleOptionOn != 1) p.AudibleTriggered = 0;
    p.EstimatingPlay = 0;
    return {BuildOffenseCall(c)};
  }
  if (s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") {
    ChooseDefensiveCall(c);
    restore();
    return {BuildDefenseCall(c)};
  }
  if (s == "KICKOFF") DecideKickoffKind(c);
  if (s == "KICKRETURN" || s == "KICKRETURN-2") DecideOnsideWatch(c);
  if (s == "PUNT") DecidePuntKind(c);
  if (s == "PUNTRETURN" || s == "PUNTRETURN-2") DecidePuntReturnCall(c);
  if (s == "FIELDGOAL") p.OffensivePlayCall = "FIELDGOAL";
  if (s == "EXTRAPOINT") {
    DecideExtraPointOrTwo(c);
    if (c.game.SpecialTeamsChoice == 2) {
      c.game.GameSituation = "EXTRAPOINTOFFENSE";
      ChooseOffensiveCall(c);
      c.game.GameSituation = "EXTRAPOINTOFFENSE";
      return {BuildOffenseCall(c)};
    }
  }
  restore();
  return {BuildSpecialTeamsCall(c)};
}

// The host's own steps: the roster confirmation of its side, the coin toss, the audible
// dialog's Continue and the defence's timeout question. False when none is the host's now.
inline bool HostStep(World& w) {
  LongCode& s = w.game.GameSituation;
  if (s == "GAMESTART-1" || s == "GAMESTART-2") {
    if (s == "GAMESTART-1") {
      w.play.OffenseSide = 2;
      w.play.DefenseSide = 1;
    }
    s = s == "GAMESTART-1" ? "GAMESTART-2" : "COINTOSS";
    SetPlayBox(w);
    return true;
  }
  if (s == "COINTOSS") {
    DispatchCalledPlay(w);
    SetPlayBox(w);
    return true;
  }
  if (s == "OFFENSE-AUDIBLE") {
    // The host's person keeps his call at the line.
    KeepOriginalCallAtTheLine(w);
    return true;
  }
  if (s == "DEFENSE-TIME-OPTION") {
    // The game window's question to the defence, then the next box.
    PlayCallingBoxDefenseTimeOption(w);
    SetPlayBox(w);
    return true;
  }
  return false;
}

// The dialogs the client's side answers: the coin toss it won, the timeout question of its
// defence.
inline bool ClientAnswers(const World& w, EngineWindow window) {
  const int client = w.net.InternetClientSide;
  if (window == EngineWindow::CoinToss) return w.game.CoinTossWinner == client;
  return window == EngineWindow::DefenseTimeoutQuestion && w.play.DefenseSide == client;
}

}  // namespace tf::net
