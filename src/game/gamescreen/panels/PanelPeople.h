#pragma once
// The players the defensive panel reads, by side and roster index: a number outside the roster
// (nobody, an empty slot) reads an empty player, never a real roster slot.

#include <string>

#include "model/World.h"
#include "support/Numbers.h"

namespace tf::panel {

inline bool IsRosterIndex(int p) { return p >= 1 && p <= kPlayersPerTeam; }

template <typename T>
const T& BlankOf() {
  static const T blank{};
  return blank;
}

inline const StatLine& LineOf(const Side& side, int line, int p) {
  return IsRosterIndex(p) ? side.StatLines[line][p] : BlankOf<StatLine>();
}
inline const PlayerExtraRecord& ExtrasOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerExtras[p] : BlankOf<PlayerExtraRecord>();
}
inline const PlayerRatingsRecord& RatingsOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerRatings[p] : BlankOf<PlayerRatingsRecord>();
}
inline std::string SurnameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.PlayerLastName[p]) : std::string();
}
inline std::string FirstNameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.PlayerFirstName[p]) : std::string();
}
inline std::string OffPositionOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.Players[p].OffPosition.Get()) : std::string();
}
inline std::string DefPositionOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.Players[p].DefPosition.Get()) : std::string();
}
inline std::string ShortNameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.Players[p].ShortName.Get()) : std::string();
}
inline int BlitzingOf(const World& w, int p) { return IsRosterIndex(p) ? w.play.Blitzing[p] : 0; }
inline int CoveredByOf(const World& w, int p) { return IsRosterIndex(p) ? w.play.CoveredBy[p] : 0; }
inline const GamePlanRecord& PlanOfSide(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? w.league.GamePlans[team] : BlankOf<GamePlanRecord>();
}

}  // namespace tf::panel
