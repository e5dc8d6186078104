// The defence panel's counts that the engine reads too: the defenders free to double-cover a
// receiver, and how many backs may drop into deep zones.

#include "game/coach/ComputerCoach.h"
#include "game/finders/PlayPeople.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Works out how many defenders are left over for double coverage and for deep zones, and leaves
// the answers in the shared play state. Each count starts from the formation tables' split of
// linemen, linebackers and backs, then takes away defenders who are already busy.
// CountMaxDeepZoneBacks also stores the number of blitzing backs, and ShowCoverDeepChoices
// subtracts that stored number without recounting, so the blitz count must be current before the
// choices are shown.
bool IsBackPosition(ShortCode position) { return position == "CB" || position == "S" || position == "DB"; }
bool IsLinebackerPosition(ShortCode position) {
  return position == "LB" || position == "OLB" || position == "ILB";
}

// Whether the defender covers one of the offence's five eligible receivers.
bool CoversAReceiver(const World& w, int defender) {
  const PlayState& p = w.play;
  // The formation indexes the lineup table below, so a number outside 1 to 13 counts as covering
  // nobody.
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13) return false;
  const auto& lineup = w.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation];
  for (int slot = 1; slot <= 5; ++slot) {
    const int receiver = lineup[slot];
    // An empty or broken lineup slot is skipped before its number can index CoveredBy.
    if (receiver >= 1 && receiver <= kPlayersPerTeam && p.CoveredBy[receiver] == defender) return true;
  }
  return false;
}

// Leaves a formation from 1 to 16 alone. Otherwise it takes the plan's base formation, or 1 if
// that is out of range too, and substitutes players to match: formation 0 with a base of 20
// becomes 1. The caller can then index the defence lineups with the result.
void RepairDefensiveFormation(World& w) {
  PlayState& p = w.play;
  if (p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16) return;
  const int base = SidePlan(w, p.DefenseSide).BaseDefenseFormation;
  p.DefensiveFormation = base >= 1 && base <= 16 ? base : 1;
  w.scratch.LoopSide = p.DefenseSide;
  MakeDefenseSubstitutions(w);
}

}  // namespace

void CountDoubleCoverDefenders(World& w) {
  PlayState& p = w.play;
  // Both results are zeroed first because the early returns below rely on it: leaving at any of
  // them means nobody is free.
  p.DoubleCoverBacks = 0;
  p.DoubleCoverLinebackers = 0;
  RepairDefensiveFormation(w);
  const int formation = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  if (formation < 1 || formation > 16) return;
  const FormationTables& tables = w.program.Formations;
  const int linemen = tables.FormationLinemen[formation];
  const auto& lineup = w.sides[p.DefenseSide].DefenseLineups[p.DefensiveFormation];
  int backs = 0, linebackers = 0;
  // Linemen fill the first slots, so with four linemen the search runs over slots 5 to 11.
  for (int slot = linemen + 1; slot <= 11; ++slot) {
    const int player = lineup[slot];
    if (player < 1 || player > kPlayersPerTeam) continue;
    // A defender who blitzes or already has a receiver of his own cannot help on another.
    if (p.Blitzing[player] == 1 || CoversAReceiver(w, player)) continue;
    // A free safety sent up in run support is not available either.
    if (slot == p.FreeSafetyLineupSlot && p.RunSupportOn == 1) continue;
    const ShortCode position = tables.DefenseSlotPositions[formation][slot];
    if (IsBackPosition(position)) ++backs;
    if (IsLinebackerPosition(position)) ++linebackers;
  }
  if (backs > 2) backs = 2;
  if (backs + linebackers > 2) --linebackers;
  // These fronts and zone coverage offer no double cover, so the counts found are dropped and the
  // zeros set at the top stand.
  if ((p.DefensiveFormation > 3 && linemen > 4) || p.CoverageType == "ZONE") return;
  p.DoubleCoverBacks = backs;
  p.DoubleCoverLinebackers = linebackers;
}

int CountMaxDeepZoneBacks(World& w) {
  PlayState& p = w.play;
  const FormationTables& tables = w.program.Formations;
  const int defense = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  const int offense = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const int linemen = defense >= 1 && defense <= 16 ? tables.FormationLinemen[defense] : 0;
  const int linebackers = defense >= 1 && defense <= 16 ? tables.FormationLinebackers[defense] : 0;
  const int backs = p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16
                        ? tables.FormationDefensiveBacks[p.DefensiveFormation]
                        : 0;
  const auto& lineup = w.sides[p.DefenseSide].DefenseLineups[p.DefensiveFormation];
  int blitzingBacks = 0;
  for (int slot = linemen + linebackers + 1; slot <= 11; ++slot) {
    if (BlitzingOf(w, lineup[slot]) == 1) ++blitzingBacks;
  }
  p.DbBlitzers = blitzingBacks;
  // Each wide receiver and tight end ties up one back, as does each blitz: four backs against two
  // wide receivers and a tight end with no blitz leave 1.
  int most = backs -
             (offense >= 1 && offense <= 16 ? tables.FormationWideReceivers[offense] + tables.FormationTightEnds[offense]
                                            : 0) -
             blitzingBacks;
  const Side& off = w.sides[p.OffenseSide];
  const int table = p.OffenseFormationIndex;
  for (int slot = 1; slot <= 5; ++slot) {
    const bool valid = p.OffensiveFormation >= 1 && p.OffensiveFormation <= 13;
    const int receiver = valid ? off.OffenseLineups[p.OffensiveFormation][slot] : 0;
    const int grade = IsRosterIndex(receiver) ? p.CoverageGrades[p.OffenseSide][receiver] : 0;
    const ShortCode position = table >= 1 && table <= 16 ? tables.OffenseSlotPositions[table][slot] : ShortCode{};
    // A tight end graded 3 gives back the defender subtracted for him above, while a running back
    // with any other grade takes one more away.
    if (position == "TE" && grade == 3) ++most;
    if (position == "RB" && grade != 3) --most;
  }
  if (linemen == 5) most -= 1;
  if (linemen == 6) most -= 2;
  // Five backs behind four linemen against two wide receivers and no tight end would leave 3,
  // which is cut to 2.
  if (linemen == 4 && backs == 5 && most > 2) most = 2;
  return std::max(most, 0);
}

void ShowCoverDeepChoices(World& w) {
  PlayState& p = w.play;
  const int defense = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  const int offense = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const FormationTables& tables = w.program.Formations;
  const int backs = defense >= 1 && defense <= 16 ? tables.FormationDefensiveBacks[defense] : 0;
  const int linemen = defense >= 1 && defense <= 16 ? tables.FormationLinemen[defense] : 0;
  const int receivers = offense >= 1 && offense <= 16 ? tables.FormationWideReceivers[offense] : 0;
  int limit = backs - receivers - p.DbBlitzers;
  if (linemen == 5) limit -= 1;
  if (linemen == 6) limit -= 2;
  if (linemen == 4 && limit > 2) limit = 2;
  p.ZoneDbChoices = limit;
  if (p.DeepZoneBacks < 0) p.DeepZoneBacks = 0;
  if (p.DeepZoneBacks > 3) p.DeepZoneBacks = 3;
  // Deep zone backs are kept only under man coverage: a request for 5 becomes 3 under MAN and 0
  // under anything else.
  if (p.CoverageType != "MAN") p.DeepZoneBacks = 0;
}

}  // namespace tf
