/*
 * Decides which players may be used and which position codes a lineup slot accepts, and wipes a
 * side's lineup assignments. A fit question first turns the lineup into a layout, through the
 * club's game plan or directly, then looks up the slot's position in that layout and returns the
 * list of accepted codes. The two slot checks at the end work on the shared scratch values, so
 * lineup, slot, team and position must be set before they run. The erasing routines act on the
 * current side only.
 */
#include "game/rosters/Lineups.h"

#include <array>
#include <span>
#include <string_view>

#include "game/rosters/LineupRules.h"
#include "support/Random.h"

namespace tf {
namespace lineups {

// Gives a pointer into the league's own plan table, or null for a team outside 1 to kTransferSlot;
// team 0 therefore has no plan, and callers test for null.
const GamePlanRecord* PlanOf(const World& w, int team) {
  if (team < 1 || team > kTransferSlot) return nullptr;
  return &w.league.GamePlans[team];
}

GamePlanRecord* PlanOf(World& w, int team) {
  if (team < 1 || team > kTransferSlot) return nullptr;
  return &w.league.GamePlans[team];
}

// A year outside 1900 to 2100 counts as 0 games instead of indexing past the table.
long SeasonGamesOfYear(const World& w, int year) {
  if (!Arr<long, 1900, 2100>::InBounds(year)) return 0;
  return w.era.SeasonGames[1][year];
}

// Every test can only rule a player out, so their order does not change the answer. Injuries and
// the injury report letter count only in a game, and the span of playable games only in a league
// game.
bool IsEligible(const World& w, int sideNo, int p, Ejection ejection) {
  const Side& side = w.sides[sideNo];
  const PlayerRecord& pr = side.Players[p];
  if (side.SideTeamNumber == 0 || pr.PlayerTeam != side.SideTeamNumber) return false;
  if (pr.InjuryStatus == kInactive) return false;
  if (side.PresetInactive[p] == 1) return false;
  if (PlaysOutOf(w, sideNo, p) != 0) return false;
  // Outside a game an ejection is ignored unless the caller passes Ejection::Always.
  if ((InGame(w) || ejection == Ejection::Always) && side.PlayerEjected[p] == 1) return false;
  if (InGame(w)) {
    if (pr.InjuryGames != 0) return false;
    if (!side.PlayerRatings[p].InjuryReportLetter.IsBlank()) return false;
  }
  if (LeagueGame(w)) {
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    const int playoffLeague = w.league.LeagueRules.IsPlayoffLeague;
    if (playoffLeague == 0) {
      // Both ends are included: with FirstGame 3 and LastGame 10, the player is eligible in games
      // 3 and 10 but not in 11.
      const int g = SideGameNumber(side);
      if (g < u.FirstGame || g > u.LastGame) return false;
    } else if (playoffLeague == 1) {
      // Here the player must have lasted the whole season: if his year had 16 games, a LastGame of
      // 14 rules him out and 16 does not. FirstGame is not looked at.
      const int year = side.StatLines[1][p].SeasonYearCode + kSeasonYearBase;
      if (u.LastGame < SeasonGamesOfYear(w, year)) return false;
    }
  }
  return true;
}

// Clears only the side's own role entries; the matching flags in the player records are reset by
// EraseSideLineups.
void ClearSpecialTeamRoles(Side& side) {
  side.FieldGoalKicker = 0;
  side.KickoffKicker = 0;
  side.ExtraPointKicker = 0;
  side.Punter = 0;
  side.PuntReturner1 = 0;
  side.PuntReturner2 = 0;
  side.KickReturners.Clear();
  side.LongSnapper = 0;
  side.Holder = 0;
  side.StCoveragePlayers.Clear();
}

}  // namespace lineups

using namespace lineups;

namespace {

// Accepted is a view of one of the constant arrays below, so a row owns no codes.
struct SlotCodes {
  ShortCode Position;
  std::span<const ShortCode> Accepted;
};

// Offensive codes that play each slot position naturally.
constexpr ShortCode kQuarterbackFits[] = {"QB", "QB-WR", "QB-RB"};
constexpr ShortCode kRunnerFits[] = {"RB", "QB-RB", "RB-WR", "HB"};
constexpr ShortCode kReceiverFits[] = {"WR", "RB-WR", "TE-WR", "QB-WR"};
constexpr ShortCode kTightEndFits[] = {"TE", "TE-WR", "HB"};
constexpr ShortCode kTightOrWideFits[] = {"TE", "TE-WR", "HB", "WR"};
constexpr ShortCode kTackleFits[] = {"T", "G-T", "C-T", "OL"};
constexpr ShortCode kGuardFits[] = {"G", "G-T", "C-G", "OL"};
constexpr ShortCode kCenterFits[] = {"C", "C-G", "C-T", "OL"};
const std::array<SlotCodes, 8> kOffenseFits = {{
    {"QB", kQuarterbackFits},
    {"RB", kRunnerFits},
    {"WR", kReceiverFits},
    {"TE", kTightEndFits},
    {"T/W", kTightOrWideFits},
    {"T", kTackleFits},
    {"G", kGuardFits},
    {"C", kCenterFits},
}};

constexpr ShortCode kEndFits[] = {"DE", "DE-LB", "DL"};
constexpr ShortCode kTackleDefenceFits[] = {"DT", "DL"};
constexpr ShortCode kLinemanFits[] = {"DL", "DT", "DE", "DE-LB"};
constexpr ShortCode kInsideBackerFits[] = {"ILB", "LB", "LB-S"};
constexpr ShortCode kOutsideBackerFits[] = {"OLB", "LB", "DE-LB", "LB-S"};
constexpr ShortCode kBackerFits[] = {"LB", "OLB", "ILB", "DE-LB", "LB-S"};
constexpr ShortCode kCornerFits[] = {"CB", "DB"};
constexpr ShortCode kSafetyFits[] = {"S", "DB", "LB-S"};
constexpr ShortCode kDefensiveBackFits[] = {"DB", "CB", "S", "LB-S"};
// Acceptance is not symmetric: an OLB code fits an LB slot, but an ILB slot does not take OLB.
const std::array<SlotCodes, 9> kDefenseFits = {{
    {"DE", kEndFits},
    {"DT", kTackleDefenceFits},
    {"DL", kLinemanFits},
    {"ILB", kInsideBackerFits},
    {"OLB", kOutsideBackerFits},
    {"LB", kBackerFits},
    {"CB", kCornerFits},
    {"S", kSafetyFits},
    {"DB", kDefensiveBackFits},
}};

// Returns the row for a slot position, or null when the table has none; the pointer stays good
// because both tables are static.
template <std::size_t N>
const SlotCodes* FitsOf(const std::array<SlotCodes, N>& table, ShortCode position) {
  for (const SlotCodes& row : table)
    if (row.Position == position) return &row;
  return nullptr;
}

constexpr int kTripleTe = 11;
constexpr int kLastOffenseLayout = 14;
constexpr int kLastDefenseLayout = 15;
constexpr int kLastMiddleGuardSeason = 1959;

// The flexible entry of lineups 0..2, or the lineup's own number.
int FlexFormation(const World& w, int team, int lineup, bool offense) {
  const GamePlanRecord* plan = PlanOf(w, team);
  // Only entries 0 to 2 are flexible. If entry 1 holds 5, lineup 1 uses layout 5; if it holds 0,
  // lineup 1 stays 1; lineup 3 is always 3.
  if (plan == nullptr || lineup < 0 || lineup >= 3) return lineup;
  const int entry = offense ? plan->OffFormationBase[lineup] : plan->DefFormationBase[lineup];
  return entry != 0 ? entry : lineup;
}

// A layout outside 1 to 16 yields a blank code, which matches no row of the fit tables.
ShortCode OffenseSlotPosition(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16) return {};
  return w.program.Formations.OffenseSlotPositions[formation][slot];
}

ShortCode DefenseSlotPosition(const World& w, int formation, int slot) {
  if (formation < 1 || formation > 16) return {};
  return w.program.Formations.DefenseSlotPositions[formation][slot];
}

}  // namespace

int OffenseFormationFor(const World& w, int team, int lineup) { return FlexFormation(w, team, lineup, true); }
int DefenseFormationFor(const World& w, int team, int lineup) { return FlexFormation(w, team, lineup, false); }

namespace {

// What a slot takes depends on the lineup, the slot and the club, never on the player; the fill
// scores settle it once a slot and test each candidate's code against it.
constexpr ShortCode kTripleTeReceiverFits[] = {"WR", "TE", "TE-WR", "RB-WR", "HB"};
constexpr ShortCode kMiddleGuardFits[] = {"DT", "DL", "LB", "ILB"};

}  // namespace

namespace lineups {

// While the player card is shown the lineup number itself is the layout and the plan is not asked.
// A result above 14 falls back to layout 1.
int OffenseFitLayout(const World& w, int team, int lineup) {
  int index = lineup;
  if (!w.windows.PlayerCardShown) index = OffenseFormationFor(w, team, lineup);
  return index > kLastOffenseLayout ? 1 : index;
}

int DefenseFitLayout(const World& w, int team, int lineup) {
  int index = lineup;
  if (!w.windows.PlayerCardShown) index = DefenseFormationFor(w, team, lineup);
  return index > kLastDefenseLayout ? 1 : index;
}

// Before 1960 a club may play its five-man line with a middle guard over the center.
bool MiddleGuardSeason(const World& w, int sideNo) {
  const Side& side = w.sides[sideNo];
  const int team = side.SideTeamNumber;
  // The range ends at kMaxTeams here, although PlanOf itself accepts numbers up to kTransferSlot.
  const GamePlanRecord* plan = team >= 1 && team <= kMaxTeams ? PlanOf(w, team) : nullptr;
  return plan != nullptr && side.SideTeamHeader.SeasonYear <= kLastMiddleGuardSeason && plan->MiddleGuardOption == 1;
}

SlotFitRule OffensiveFitRuleFor(const World& w, int team, int lineup, int slot, int* layout) {
  if (lineup > kOffenseLineups || lineup < 0 || slot < 1 || slot > kSlots) return {true, {}};
  const int index = OffenseFitLayout(w, team, lineup);
  if (layout != nullptr) *layout = index;
  // Must come before the table lookup, since it replaces whatever the layout lists for slots 4 and
  // 5. It tests the resolved layout, so a flexible lineup whose plan entry is 11 gets it too.
  if (index == kTripleTe && (slot == 4 || slot == 5)) return {false, kTripleTeReceiverFits};
  if (const SlotCodes* row = FitsOf(kOffenseFits, OffenseSlotPosition(w, index, slot))) return {false, row->Accepted};
  return {true, {}};
}

// Also stores the resolved layout in OffenseFormationIndex; a lineup or slot out of range returns
// earlier and leaves the old value there.
SlotFitRule OffensiveFitRule(World& w, int lineup, int slot) {
  return OffensiveFitRuleFor(w, w.scratch.TeamNumber, lineup, slot, &w.play.OffenseFormationIndex);
}

SlotFitRule DefensiveFitRuleFor(const World& w, int sideNo, int team, int lineup, int slot) {
  if (lineup > kDefenseLineups || lineup < 0 || slot < 1 || slot > kSlots) return {true, {}};
  const int index = DefenseFitLayout(w, team, lineup);
  // The index test guards the linemen lookup, as lineup 0 can resolve to layout 0.
  if (MiddleGuardSeason(w, sideNo) && index >= 1 && w.program.Formations.FormationLinemen[index] == 5 && slot == 3)
    return {false, kMiddleGuardFits};
  if (const SlotCodes* row = FitsOf(kDefenseFits, DefenseSlotPosition(w, index, slot))) return {false, row->Accepted};
  // An unlisted position leaves the flag false here, whereas the offensive rule sets it to true.
  return {false, {}};
}

SlotFitRule DefensiveFitRule(const World& w, int lineup, int slot) {
  return DefensiveFitRuleFor(w, w.scratch.LoopSide, w.scratch.TeamNumber, lineup, slot);
}

}  // namespace lineups

void CheckOffensiveSlotFit(World& w) {
  Scratch& s = w.scratch;
  SetSlotFits(s, OffensiveFitRule(w, s.LineupNo, s.LineupSlot).Fits(s.OffensePosition));
}

void CheckDefensiveSlotFit(World& w) {
  Scratch& s = w.scratch;
  SetSlotFits(s, DefensiveFitRule(w, s.LineupNo, s.LineupSlot).Fits(s.DefensePosition));
}

// Assignments are held twice, as slots by player and as players by slot, so both are cleared
// together, along with each player's kicking, returning and coverage flags.
void EraseSideLineups(World& w) {
  Side& side = CurrentSide(w);
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    for (int l = 1; l <= kOffenseLineups; ++l) side.OffenseSlotByPlayer[l][p] = 0;
    for (int l = 1; l <= kDefenseLineups; ++l) side.DefenseSlotByPlayer[l][p] = 0;
    PlayerExtraRecord& x = side.PlayerExtras[p];
    for (U8& slot : x.OffenseSlots) slot = 0;
    for (U8& slot : x.DefenseSlots) slot = 0;
    x.Formation13Slot = 0;
    x.Formation16Slot = 0;
    PlayerRecord& pr = side.Players[p];
    pr.IsFieldGoalKicker = 0;
    pr.IsKickoffKicker = 0;
    pr.IsPunter = 0;
    pr.IsPuntReturner1 = 0;
    pr.KickReturnerSlot = 0;
    pr.IsLongSnapper = 0;
    pr.IsHolder = 0;
    side.PlayerUsage[p].IsExtraPointKicker = 0;
    side.PlayerUsage[p].CoverageUnitSlot = 0;
    side.PlayerRatings[p].IsPuntReturner2 = 0;
  }
  for (auto& lineup : side.OffenseLineups) lineup.Clear();
  for (auto& lineup : side.DefenseLineups) lineup.Clear();
  ClearSpecialTeamRoles(side);
}

// Resets the 14 depth numbers of each rating record and leaves the lineups as they are.
void ClearDepthCharts(World& w) {
  Side& side = CurrentSide(w);
  for (PlayerRatingsRecord& r : side.PlayerRatings) {
    for (U8* chart : {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE, &r.DepthG, &r.DepthC, &r.DepthT,
                      &r.DepthDE, &r.DepthDT, &r.DepthILB, &r.DepthOLB, &r.DepthCB, &r.DepthS})
      *chart = 0;
  }
}

}  // namespace tf
