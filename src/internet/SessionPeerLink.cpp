#include "internet/SessionPeerLink.h"

#include "internet/CallMessages.h"
#include "internet/MessageKinds.h"
#include "support/Numbers.h"

namespace tf::net {

void SessionPeerLink::SendOffenseCall(World& w) {
  if (w.net.InternetClientConnected == "Y") session_.SendMessage(BuildOffenseCall(w));
}

void SessionPeerLink::SendDefenseCall(World& w) {
  if (w.net.InternetClientConnected == "Y") session_.SendMessage(BuildDefenseCall(w));
}

void SessionPeerLink::SendSpecialTeamsCall(World& w) {
  if (w.net.InternetClientConnected == "Y" && IsSpecialTeamsKind(w.game.GameSituation)) {
    session_.SendMessage(BuildSpecialTeamsCall(w));
  }
}

void SessionPeerLink::SendChat(World& w) {
  session_.SendChat(w.net.ChatOutText);
  w.net.ChatOutText.clear();
}

void SessionPeerLink::SendMessage(World&, const std::string& kind, const std::string& payload) {
  const std::string name = RTrim(kind);
  const MessageKind* k = FindKind(name);
  if (k == nullptr || static_cast<int>(payload.size()) + kKindWidth > k->Total) return;
  session_.SendMessage(FrameMessage(name, payload));
}

void SessionPeerLink::SendGameDone(World& w) {
  if (w.net.InternetHosting == "Y") session_.SendMessage(FrameMessage("GAMEDONE"));
}

}  // namespace tf::net
