#pragma once
// The special-teams update a host sends after a kickoff or a punt: five players (slot and
// side) and their game lines, and the injury of the play.

#include <array>

#include "model/World.h"

namespace tf::kicks {

struct PlayerRef {
  int Slot = 0;
  int Side = 0;
};
using SpecialPairs = std::array<PlayerRef, 5>;

// "UPDATESPECIAL": sent only while this machine hosts an internet game.
void SendSpecialUpdate(World& w, const SpecialPairs& pairs);
// "SPECIAL-INJURY": when a player was hurt on the play, while hosting.
void SendSpecialInjury(World& w);
// Both messages at the end of a kickoff or punt, after the per-play reset: the fumble
// recoverer completes the pairs, and the injury is the one of the play that ended.
void SendSpecialMessages(World& w, SpecialPairs& pairs, int injuredPlayer, int injuredSide);

}  // namespace tf::kicks
