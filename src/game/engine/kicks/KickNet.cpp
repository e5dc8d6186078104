// The special-teams messages a host sends its internet client after a kickoff or a punt.

#include <cstring>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KickNet.h"
#include "support/Numbers.h"

namespace tf::kicks {

// The record holds five slot and side byte pairs first, then five raw StatLine images in the same
// order, so position alone ties a line to its player. A reference out of range sends zeros and
// keeps its place.
void SendSpecialUpdate(World& w, const SpecialPairs& pairs) {
  if (!InternetHost(w)) return;
  std::string record;
  for (const PlayerRef& p : pairs) {
    record += static_cast<char>(IsSlot(p.Slot) ? p.Slot : 0);
    record += static_cast<char>(p.Side >= 1 && p.Side <= kGameSides ? p.Side : 0);
  }
  for (const PlayerRef& p : pairs) {
    StatLine line{};
    if (IsSlot(p.Slot) && p.Side >= 1 && p.Side <= kGameSides) line = w.sides[p.Side].StatLines[3][p.Slot];
    char bytes[sizeof(StatLine)];
    std::memcpy(bytes, &line, sizeof bytes);
    record.append(bytes, sizeof bytes);
  }
  // The fixed filler counts on a StatLine of 100 bytes: 10 bytes of pairs, 500 of lines and 255
  // blanks make 765, and the 20 characters of the kind make 785.
  record += Space(255);
  // The kind's 20 characters and this payload make 785; the message is filled up to 825.
  record += std::string(825 - 785, 'A');
  w.services.Peer->SendMessage(w, "UPDATESPECIAL", record);
}

void SendSpecialInjury(World& w) {
  if (!InternetHost(w) || w.play.InjuredPlayer <= 0 || w.play.InjuredSide <= 0) return;
  w.services.Peer->SendMessage(w, "SPECIAL-INJURY", RightAlign(TrimStr(w.play.InjuredPlayer), 3) + TrimStr(w.play.InjuredSide));
}

void SendSpecialMessages(World& w, SpecialPairs& pairs, int injuredPlayer, int injuredSide) {
  if (!InternetHost(w)) return;
  PlayState& p = w.play;
  pairs[4] = {p.FumbleRecoverer, p.FumbleRecoverySide};
  SendSpecialUpdate(w, pairs);
  // SendSpecialInjury reads the injury from the play state, so the ended play's values stand there
  // for the call and the present ones are put back afterwards.
  const int keptPlayer = p.InjuredPlayer, keptSide = p.InjuredSide;
  p.InjuredPlayer = injuredPlayer;
  p.InjuredSide = injuredSide;
  SendSpecialInjury(w);
  p.InjuredPlayer = keptPlayer;
  p.InjuredSide = keptSide;
}

}  // namespace tf::kicks
