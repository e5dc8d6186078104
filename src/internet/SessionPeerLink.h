#pragma once
// The engine's send points over a session: what the engine, the game window and the dialogs
// send while this machine hosts or is the client goes out on the session's connection. With
// no connection nothing is sent.

#include "internet/Session.h"
#include "model/EngineServices.h"

namespace tf::net {

class SessionPeerLink final : public HeadlessPeerLink {
 public:
  explicit SessionPeerLink(Session& session) : session_(session) {}
  void SendPlayBox(World& w) override;
  void SendOffenseCall(World& w) override;
  void SendDefenseCall(World& w) override;
  void SendSpecialTeamsCall(World& w) override;
  void ShowInternetTurnStatus(World& w) override;
  void SendChat(World& w) override;
  void SendMessage(World& w, const std::string& kind, const std::string& payload) override;
  void SendStatsUpdate(World& w) override;
  void SendScoreboard(World& w) override;
  void SendFatigueMeters(World& w) override;
  void SendInternetLineup(World& w) override;
  void SendPlayByPlay(World& w) override;
  void SendWeather(World& w) override;
  void SendGameDone(World& w) override;
  void EndSession(World& w) override;

 private:
  void CallSent(World& w);
  // The host's game messages go out once the game has gone to the client, and until it ended.
  bool Hosting(const World& w) const {
    return w.net.InternetHosting == "Y" && session_.Connected() && session_.GameOut();
  }
  Session& session_;
};

}  // namespace tf::net
