// The formation's players and positions as the animation's planners read them.

#include "game/gamescreen/animation/PlanCommon.h"

#include <algorithm>

#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf::anim {

// Reads lineups and positions for the current play straight from the world, changing nothing. The
// slot searches and position readers go through the two slot lookups, so a bad side, slot or
// player number reaches them as 0. Nothing is cached: a change of side or formation shows in the
// next call.
int OffenceAt(const World& w, int slot) {
  const PlayState& p = w.play;
  if (slot < 1 || slot > 11 || p.OffenseSide < 1 || p.OffenseSide > 2) return 0;
  const int player = w.sides[p.OffenseSide].OffenseLineups[std::clamp(p.OffensiveFormation, 1, 13)][slot];
  return player >= 1 && player <= kPlayersPerTeam ? player : 0;
}

int DefenceAt(const World& w, int slot) {
  const PlayState& p = w.play;
  if (slot < 1 || slot > 11 || p.DefenseSide < 1 || p.DefenseSide > 2) return 0;
  // An out-of-range formation is pulled to the nearest valid one, so 20 reads as 16, whereas a bad
  // slot or side gives 0.
  const int player = w.sides[p.DefenseSide].DefenseLineups[std::clamp(p.DefensiveFormation, 1, 16)][slot];
  return player >= 1 && player <= kPlayersPerTeam ? player : 0;
}

int OffenceSlotOf(const World& w, int player) {
  int found = 0;
  // Without this, player 0 would match an empty slot, which also reads as 0.
  if (player < 1) return 0;
  // The scan runs on after a match: a player in slots 3 and 9 gives 9.
  for (int s = 1; s <= 11; ++s)
    if (OffenceAt(w, s) == player) found = s;
  return found;
}

int DefenceSlotOf(const World& w, int player) {
  int found = 0;
  if (player < 1) return 0;
  for (int s = 1; s <= 11; ++s)
    if (DefenceAt(w, s) == player) found = s;
  return found;
}

std::string OwnPosition(const World& w, int slot) {
  const int player = OffenceAt(w, slot);
  // A nonzero player also proves the side is 1 or 2, so the index holds.
  return player == 0 ? std::string() : Trim(w.sides[w.play.OffenseSide].Players[player].OffPosition.Get());
}

std::string SlotPosition(const World& w, int slot, bool hbAsTe) {
  std::string pos = OwnPosition(w, slot);
  if (hbAsTe && pos == "HB") return "TE";
  if (pos == "RB-WR") return slot <= 2 ? "RB" : "WR";
  if (pos == "TE-WR") return slot == 5 ? "TE" : "WR";
  return pos;
}

int QuarterbackSlot(const World& w) { return w.play.SpecialFormation == 5 ? 1 : 6; }

int OffenceTable(const World& w) {
  const PlayState& p = w.play;
  const int formation = std::clamp(p.OffensiveFormation, 1, 13);
  // The mapped number is clamped again to stay within 1 to 16.
  return std::clamp(OffenseFormationFor(w, w.sides[p.OffenseSide].SideTeamNumber, formation), 1, 16);
}

}  // namespace tf::anim
