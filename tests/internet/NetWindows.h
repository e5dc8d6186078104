#pragma once
// A client with its game window, as the program has it, handed a game of the host's: the host
// is the raw far end of a loopback connection, its messages built from a prepared game of its
// own. What the client sends the host is kept, message by message.

#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/coach/ComputerCoach.h"
#include "game/gamescreen/window/GameForm.h"
#include "internet/Connection.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::net {

struct ClientWindow {
  ClientWindow(int clientSide, const test::LeagueFixture& league)
      : side(clientSide), host(league, {.Seed = 3}), client(league.MakeWorld()) {
    World& c = *client;
    test::OpenForInstantGames(c);
    c.services.Prompt = &prompts;
    form.Form_Load();
    view.Attach(&form);
    c.services.View = &view;
    c.services.Peer = &peer;
    link.HostEnd().OnData = [this](std::string_view bytes) { sent += bytes; };
    session.StartCall(link.TakeClientEnd());
    Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED"));
    HandOver();
  }
  ~ClientWindow() { view.Attach(nullptr); }
  ClientWindow(const ClientWindow&) = delete;
  ClientWindow& operator=(const ClientWindow&) = delete;

  World& H() { return host.World(); }
  // The host prepares a game and hands it over; the client's game window shows.
  void HandOver() {
    World& h = host.World();
    host.Prepare(3);
    h.net.InternetHosting = "Y";
    h.net.InternetClientSide = side;
    h.net.InternetHostSide = 3 - side;
    Send(BuildGameComing(h));
    form.Visible = true;
  }
  void Send(const std::string& message) {
    link.HostEnd().Send(message);
    link.Pump();
  }
  // The host's connection closes; what the person is told from now on is noted.
  void Drop() {
    toldFrom = prompts.Shown().size();
    link.Drop(true);
  }
  // The host's box for the roster step of `step` (1 or 2).
  void RosterStep(int step) {
    World& h = host.World();
    h.game.GameSituation = "GAMESTART-" + std::to_string(step);
    h.play.OffenseSide = 2;
    h.play.DefenseSide = 1;
    Send(BuildPlayBox(h));
  }
  // The kinds the client has sent since the last call.
  std::vector<std::string> Sent() {
    link.Pump();
    std::vector<std::string> kinds;
    std::size_t at = 0;
    while (at + kKindWidth <= sent.size()) {
      const std::string kind = RTrim(sent.substr(at, kKindWidth));
      const MessageKind* k = FindKind(kind);
      if (k == nullptr) break;
      kinds.push_back(kind);
      at += static_cast<std::size_t>(k->Total);
    }
    sent.clear();
    return kinds;
  }
  // The special-teams button with this caption, pressed; false when none shows.
  bool Press(const std::string& caption) {
    for (int i = 1; i <= 7; ++i) {
      if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) {
        form.SpecialCommand_Click(i);
        return true;
      }
    }
    return false;
  }

  int side;
  test::HeadlessGame host;
  std::unique_ptr<World> client;
  LoopbackPair link;
  Session session{*client, End::Client};
  SessionPeerLink peer{session};
  ScriptedPrompter prompts;
  GameForm form{*client};
  GameWindowView view{*client};
  std::string sent;
  std::size_t toldFrom = 0;
};

}  // namespace tf::net
