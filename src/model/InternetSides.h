#pragma once
// Which side each machine of an internet game coaches. The game flow, the substitution pass
// and the game window all ask it, so it sits below them with the game's state.

#include "model/World.h"

namespace tf {

// The side this machine coaches in an internet game (0 when neither host nor client).
inline int MachineSide(const World& w) {
  if (w.net.InternetHosting == "Y") return w.net.InternetHostSide;
  if (w.net.InternetClientConnected == "Y") return w.net.InternetClientSide;
  return 0;
}
// The side the other machine coaches in an internet game (0 when neither host nor client, or
// while the opponent has no side).
inline int OtherMachineSide(const World& w) {
  if (w.net.InternetHosting == "Y") return w.net.InternetClientSide;
  if (w.net.InternetClientConnected == "Y") return w.net.InternetHostSide;
  return 0;
}

}  // namespace tf
