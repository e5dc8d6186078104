#pragma once
// The players of a play, looked up by side and roster index. A play names nobody with 0 (and
// the kick plays' tackle assists with 999), and an empty lineup slot holds 0: every lookup of
// a number outside the roster (1..100) reads an empty player (zero statistics and ratings,
// blank positions and name), so such a number is never read as a real roster slot.

#include <string>

#include "game/rosters/Lineups.h"
#include "game/finders/WorldDraws.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {

inline bool IsRosterIndex(int p) { return p >= 1 && p <= kPlayersPerTeam; }

// The one random source: RandomUpTo(n) (WorldDraws.h) and the uniform draw.
inline double Uniform(World& w) { return w.program.Random->Uniform(); }

namespace play_people_detail {
template <typename T>
const T& Blank() {
  static const T blank{};
  return blank;
}
}  // namespace play_people_detail

inline const StatLine& LineOf(const Side& side, int line, int p) {
  return IsRosterIndex(p) ? side.StatLines[line][p] : play_people_detail::Blank<StatLine>();
}
inline const PlayerRecord& PlayerOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.Players[p] : play_people_detail::Blank<PlayerRecord>();
}
inline const PlayerExtraRecord& ExtrasOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerExtras[p] : play_people_detail::Blank<PlayerExtraRecord>();
}
inline const PlayerRatingsRecord& RatingsOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerRatings[p] : play_people_detail::Blank<PlayerRatingsRecord>();
}
inline const PlayerUsageRecord& UsageOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerUsage[p] : play_people_detail::Blank<PlayerUsageRecord>();
}
inline const AlternateRealityRecord& AltOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.AlternateRealityFactors[p] : play_people_detail::Blank<AlternateRealityRecord>();
}
inline int PresetInactiveOf(const Side& side, int p) { return IsRosterIndex(p) ? side.PresetInactive[p] : 0; }
inline int RestOverrideOf(const Side& side, int p) { return IsRosterIndex(p) ? side.RestOverride[p] : 0; }
inline std::string SurnameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? Trim(side.PlayerLastName[p]) : std::string();
}
inline std::string NicknameOf(const Side& side, int p) {
  return IsRosterIndex(p) ? side.PlayerNicknames[p] : std::string();
}
inline ShortCode OffPositionOf(const Side& side, int p) { return PositionCode(PlayerOf(side, p).OffPosition); }
inline ShortCode DefPositionOf(const Side& side, int p) { return PositionCode(PlayerOf(side, p).DefPosition); }

// Per-player play tables that are not kept by side.
inline int BlitzingOf(const World& w, int p) { return IsRosterIndex(p) ? w.play.Blitzing[p] : 0; }
inline int CoveredByOf(const World& w, int p) { return IsRosterIndex(p) ? w.play.CoveredBy[p] : 0; }
// Energy and plays out exist for the two game sides only; the board's sides read fresh.
inline double EnergyOf(const World& w, int side, int p) {
  return side >= 1 && side <= kGameSides && IsRosterIndex(p) ? w.play.Energy[side][p] : 0;
}
inline int PlaysOutOf(const World& w, int side, int p) {
  return side >= 1 && side <= kGameSides && IsRosterIndex(p) ? w.play.PlaysOut[side][p] : 0;
}

// The game plan of a side's team (an empty plan for a side without a team).
inline const GamePlanRecord& PlanOfSide(const World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return team >= 1 && team <= kTransferSlot ? w.league.GamePlans[team] : play_people_detail::Blank<GamePlanRecord>();
}

// Formation numbers whose layout a called formation uses: the flexible entry of the side's
// game plan for formations 1 and 2 when it is set, else the called number.
inline int MappedDefenseFormation(const World& w, int side) {
  return DefenseFormationFor(w, w.sides[side].SideTeamNumber, w.play.DefensiveFormation);
}
inline int MappedOffenseFormation(const World& w, int side) {
  return OffenseFormationFor(w, w.sides[side].SideTeamNumber, w.play.OffensiveFormation);
}

// Slot positions and formation counts of a formation number (blank and 0 outside the tables).
inline ShortCode DefenseSlotPos(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.DefenseSlotPositions[formation][slot];
}
inline ShortCode OffenseSlotPos(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.OffenseSlotPositions[formation][slot];
}
inline int FormationCount(const World& w, Arr<int, 1, 16> FormationTables::*table, int formation) {
  return formation >= 1 && formation <= 16 ? (w.program.Formations.*table)[formation] : 0;
}
inline int Linemen(const World& w, int f) { return FormationCount(w, &FormationTables::FormationLinemen, f); }
inline int Linebackers(const World& w, int f) { return FormationCount(w, &FormationTables::FormationLinebackers, f); }
inline int DefensiveBacks(const World& w, int f) { return FormationCount(w, &FormationTables::FormationDefensiveBacks, f); }
inline int RunningBacks(const World& w, int f) { return FormationCount(w, &FormationTables::FormationRunningBacks, f); }
inline int WideReceivers(const World& w, int f) { return FormationCount(w, &FormationTables::FormationWideReceivers, f); }
inline int TightEnds(const World& w, int f) { return FormationCount(w, &FormationTables::FormationTightEnds, f); }

// The player in a slot of a side's lineup (0 for an empty slot or a lineup outside the table).
inline int DefenderIn(const World& w, int side, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > 11) return 0;
  return w.sides[side].DefenseLineups[formation][slot];
}
inline int OffensePlayerIn(const World& w, int side, int formation, int slot) {
  if (formation < 1 || formation > 13 || slot < 1 || slot > 11) return 0;
  return w.sides[side].OffenseLineups[formation][slot];
}

// A defender as the finders weigh him: the player of a slot of the defence's called lineup,
// the slot's position (by CurrentFormationIndex) and his statistics lines.
struct SlotDefender {
  int Player = 0;
  ShortCode Pos;
  const Side* Def = nullptr;
  const StatLine& Line(int line) const { return LineOf(*Def, line, Player); }
};
inline SlotDefender DefenderOfSlot(const World& w, int s) {
  const PlayState& p = w.play;
  return {DefenderIn(w, p.DefenseSide, p.DefensiveFormation, s), DefenseSlotPos(w, p.CurrentFormationIndex, s),
          &w.sides[p.DefenseSide]};
}

}  // namespace tf
