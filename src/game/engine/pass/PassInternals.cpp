/*
 * Looks up players, lineups, formation counts and era figures for the pass formulas, and derives a
 * few small judgements from them. Most readers test their indexes first and answer with a blank
 * record or a neutral number, so callers need no checks of their own for an absent player. The
 * slot searches are built on the lineup readers, and the record readers share one blank object per
 * type. Nothing here writes to the world, so the calls can come in any order once the play state
 * is filled. Statistics line numbers and era rows are not tested and must be valid when passed in.
 */
#include "game/engine/pass/PassInternals.h"

#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

template <typename T>
const T& Blank() {
  // One constant object per type, built on first use and kept until the program ends, so a
  // reference to it never dangles.
  static const T blank{};
  return blank;
}

bool IsSidePlayer(int side, int player) { return IsSide(side) && IsRosterSlot(player); }
// The live tables of the play cover only the game sides, a separate limit from the one IsSide
// applies to the loaded teams.
bool IsGameSidePlayer(int side, int player) { return side >= 1 && side <= kGameSides && IsRosterSlot(player); }

}  // namespace

// Returns a reference into the world, not a copy: it shows later changes to the record and must
// not outlive the world.
const PlayerRecord& PlayerOf(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].Players[player] : Blank<PlayerRecord>();
}
const StatLine& LineOf(const World& w, int side, int player, int line) {
  return IsSidePlayer(side, player) ? w.sides[side].StatLines[line][player] : Blank<StatLine>();
}
const PlayerExtraRecord& ExtraOf(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].PlayerExtras[player] : Blank<PlayerExtraRecord>();
}
const PlayerRatingsRecord& RatingsOf(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].PlayerRatings[player] : Blank<PlayerRatingsRecord>();
}
const AlternateRealityRecord& AltOf(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].AlternateRealityFactors[player]
                                    : Blank<AlternateRealityRecord>();
}
const RushReceiveSplitsRecord& SplitsOf(const World& w, int side, int player, int line) {
  return IsSidePlayer(side, player) ? w.sides[side].RushReceiveSplits[line][player]
                                    : Blank<RushReceiveSplitsRecord>();
}
int ReceivingPenalty(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].ReceivingPenaltyLevel[player] : 0;
}
int PassingPenalty(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].PassingPenaltyLevel[player] : 0;
}
int RushingPenalty(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? w.sides[side].RushingPenaltyLevel[player] : 0;
}
double EnergyOf(const World& w, int side, int player) {
  // The fallback is 100, not the 0 of the other numeric readers, so an unknown player does not
  // read as exhausted.
  return IsGameSidePlayer(side, player) ? w.play.Energy[side][player] : 100;
}
int PlaysOutOf(const World& w, int side, int player) {
  return IsGameSidePlayer(side, player) ? w.play.PlaysOut[side][player] : 0;
}
int CoveredByOf(const World& w, int player) { return IsRosterSlot(player) ? w.play.CoveredBy[player] : 0; }
bool IsBlitzing(const World& w, int player) { return IsRosterSlot(player) && w.play.Blitzing[player] == 1; }
std::string SurnameOf(const World& w, int side, int player) {
  return IsSidePlayer(side, player) ? RTrim(w.sides[side].PlayerLastName[player]) : std::string();
}

int OffensePlayerAt(const World& w, int side, int formation, int slot) {
  // Offence has 13 lineups and defence 16, so the two limits must not be merged.
  if (!IsSide(side) || formation < 1 || formation > 13 || slot < 1 || slot > 11) return 0;
  return w.sides[side].OffenseLineups[formation][slot];
}
int DefensePlayerAt(const World& w, int side, int formation, int slot) {
  if (!IsSide(side) || formation < 1 || formation > 16 || slot < 1 || slot > 11) return 0;
  return w.sides[side].DefenseLineups[formation][slot];
}
ShortCode OffenseSlotPosition(const World& w, int formationIndex, int slot) {
  // This index is the catalogue's, up to 16 for both units, and is not interchangeable with the
  // lineup number OffensePlayerAt takes.
  if (formationIndex < 1 || formationIndex > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.OffenseSlotPositions[formationIndex][slot];
}
ShortCode DefenseSlotPosition(const World& w, int formationIndex, int slot) {
  if (formationIndex < 1 || formationIndex > 16 || slot < 1 || slot > 11) return {};
  return w.program.Formations.DefenseSlotPositions[formationIndex][slot];
}

namespace {
int CountOf(const Arr<int, 1, 16>& table, int formationIndex) {
  // A formation outside the table gives the same 0 as one that really has no such players; callers
  // cannot tell them apart.
  return formationIndex >= 1 && formationIndex <= 16 ? table[formationIndex] : 0;
}
}  // namespace

int RunningBacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationRunningBacks, f); }
int WideReceiversOf(const World& w, int f) { return CountOf(w.program.Formations.FormationWideReceivers, f); }
int TightEndsOf(const World& w, int f) { return CountOf(w.program.Formations.FormationTightEnds, f); }
int LinemenOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinemen, f); }
int LinebackersOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinebackers, f); }
int DefensiveBacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationDefensiveBacks, f); }

int MappedOffenseFormation(const World& w, int side, int called) {
  // Without a valid side there is no team to look up, so the called formation stands unchanged.
  if (!IsSide(side)) return called;
  return OffenseFormationFor(w, w.sides[side].SideTeamNumber, called);
}
int MappedDefenseFormation(const World& w, int side, int called) {
  if (!IsSide(side)) return called;
  return DefenseFormationFor(w, w.sides[side].SideTeamNumber, called);
}

// The loop does not stop at the first match, so a player listed in slots 2 and 5 gives 5. Stopping
// early would change the answer for duplicates.
int OffenseSlotOf(const World& w, int side, int formation, int player, int last) {
  int found = 0;
  for (int slot = 1; slot <= last; ++slot) {
    if (OffensePlayerAt(w, side, formation, slot) == player) found = slot;
  }
  return found;
}
int DefenseSlotOf(const World& w, int side, int formation, int player) {
  int found = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    if (DefensePlayerAt(w, side, formation, slot) == player) found = slot;
  }
  return found;
}

bool BackSplitWide(const World& w, int player) {
  for (int k = 1; k <= 3; ++k) {
    // Both the flag and the player must match, so a number left in an entry whose flag is not 1 is
    // ignored.
    if (w.play.RbWideFlags[k] == 1 && w.play.RbWidePlayers[k] == player) return true;
  }
  return false;
}
bool EndSplitWide(const World& w, int player) {
  for (int k = 1; k <= 3; ++k) {
    if (w.play.TeWideFlags[k] == 1 && w.play.TeWidePlayers[k] == player) return true;
  }
  return false;
}
bool IsDoubleCovered(const World& w, int player) {
  for (int k = 1; k <= 5; ++k) {
    // The test for 0 keeps an empty entry from matching player 0.
    if (w.play.DoubleCoveredReceivers[k] != 0 && w.play.DoubleCoveredReceivers[k] == player) return true;
  }
  return false;
}

double ReceiverScoringRate(const StatLine& r) {
  // Adding 1.0 avoids dividing by zero and forces floating point. For example, 8 touchdowns on 60
  // catches give 8 / 61 / 0.11, about 1.19.
  double rate = r.ReceivingTouchdowns / (r.Receptions + 1.0) / 0.11;
  if (r.Receptions < r.Games && rate > 1.2) rate = 1.2;
  // Follows the wider cap so the stricter one wins: 2 touchdowns on 3 catches in 16 games give
  // about 4.5, cut to 1.2 and then to 1.
  if (r.Receptions < r.Games / 2.0 && rate > 1) rate = 1;
  return rate < 0.1 ? 0.1 : (rate > 3 ? 3 : rate);
}

// Equal calibers return early, so at most one flag is ever set, and neither is when the levels
// differ but none is 1. The sides are indexed directly, so both must be valid in the play state.
LevelGap ProLevelGap(const World& w) {
  LevelGap gap;
  const Side& off = w.sides[w.play.OffenseSide];
  const Side& def = w.sides[w.play.DefenseSide];
  if (off.SideTeamHeader.TeamKind.Get() != "P" || def.SideTeamHeader.TeamKind.Get() != "P") return gap;
  const int offCaliber = w.league.TeamMisc[off.SideTeamNumber].LeagueCaliber;
  const int defCaliber = w.league.TeamMisc[def.SideTeamNumber].LeagueCaliber;
  if (offCaliber == defCaliber) return gap;
  gap.OffenceLower = offCaliber == 1;
  gap.DefenceLower = defCaliber == 1;
  return gap;
}

// EraSeason guards only the year, so 1910 reads the 2006 column; the row should come from EraRow.
double EraCompletion(const World& w, int row, long year) { return w.era.EraCompletionPct[row][EraSeason(year)]; }
double EraInterception(const World& w, int row, long year) {
  return w.era.EraInterceptionPct[row][EraSeason(year)];
}
double EraSacks(const World& w, int row, long year) { return w.era.EraSacksPer100[row][EraSeason(year)]; }
double EraYardsPerCompletionAt(const World& w, int row, long year) {
  return w.era.EraYardsPerCompletion[row][EraSeason(year)];
}
long EraReceptionNormAt(const World& w, int row, long year) { return w.era.EraReceptionNorm[row][EraSeason(year)]; }
long EraRushAttemptsAt(const World& w, int row, long year) { return w.era.EraRushAttempts[row][EraSeason(year)]; }
long EraPassAttemptsAt(const World& w, int row, long year) { return w.era.EraPassAttempts[row][EraSeason(year)]; }
double EraShotgunShare(const World& w, long year) {
  // Unlike the other era readers, this one clamps to the nearest end: 1890 reads 1900, not 2006.
  const long y = year < 1900 ? 1900 : (year > 2100 ? 2100 : year);
  return w.program.SeasonTrendTable[y];
}

}  // namespace tf::pass
