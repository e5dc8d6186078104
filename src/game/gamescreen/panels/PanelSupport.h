#pragma once
// What the offensive panel's files ask of the game flow besides the players of a play.

#include <string>

#include "game/finders/PlayPeople.h"

namespace tf {

std::string SideCity(const World& w, int side);

// The route of a short, medium, long or bomb call drawn at random (the flat only where it is
// allowed; a bomb takes `bombOnOne` on a draw of 1 of 2, else the other of post and fly).
void DrawCategoryRoute(World& w, bool flatAllowed, const char* bombOnOne);

// The off look of the panel's two-state labels: light grey.
inline constexpr long kPlainBack = 12632256;

inline bool PanelInternetGame(const World& w) {
  return w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
}
inline bool PanelInternetClient(const World& w) { return w.net.InternetClientConnected == "Y"; }

// In an internet game a choice is this machine's only in its turn: the turn's status is shown
// again first.
bool NotThisMachinesTurn(World& w);

}  // namespace tf
