#pragma once
// The engine's send points over a session: what the engine, the game window and the dialogs
// send while this machine hosts or is the client goes out on the session's connection. With
// no connection nothing is sent. The kinds whose records this version does not build (the
// play box, the play-by-play, the statistics, scoreboard, fatigue, lineup and weather
// records) send nothing.

#include "internet/Session.h"
#include "model/EngineServices.h"

namespace tf::net {

class SessionPeerLink final : public HeadlessPeerLink {
 public:
  explicit SessionPeerLink(Session& session) : session_(session) {}
  void SendOffenseCall(World& w) override;
  void SendDefenseCall(World& w) override;
  void SendSpecialTeamsCall(World& w) override;
  void SendChat(World& w) override;
  void SendMessage(World& w, const std::string& kind, const std::string& payload) override;
  void SendGameDone(World& w) override;

 private:
  Session& session_;
};

}  // namespace tf::net
