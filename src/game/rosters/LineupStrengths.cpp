// Strength figures of a side's lineups for the play formulas: blocking totals with their
// left and right lean, defensive totals with their run direction and zone coverage, and the
// coverage team.
//
// A run rates every slot of the 13 offensive and 16 defensive lineups, one rating call a slot,
// and most runs come after a change that touched a few lineups (an injured player's, a
// refilled slot's). Each lineup's figures are kept with a key of everything its ratings read
// (Side::KeptStrengths); a lineup whose key reads the same is not rated again, and the shared
// values the ratings leave are set at the end as the last ratings of the run left them.

#include <algorithm>
#include <cstring>
#include <string>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

using Key = KeptLineupStrength::Key;

constexpr int kFirstLineSlot = 7;
constexpr int kSingleWingSet = 7;
constexpr double kZoneLimit = 10;

// How much a line slot's run blocking counts for runs to the left and to the right.
constexpr double kLeftWeight[] = {1.01, 0.5, -0.3, -0.5, -0.8};
constexpr double kRightWeight[] = {-0.8, -0.5, -0.3, 0.5, 1.01};

struct Lean {
  double Left, Middle, Right;
};

// How much a front slot's run defence counts against runs left, inside and right, by the
// number of linemen; slots that are not listed count nothing.
bool FrontLean(int slot, int linemen, Lean& lean) {
  if (slot == 1) lean = {1.5, -0.5, -1};
  else if (slot == 2) lean = {-1, -0.5, 1.5};
  else if (slot == 3 && (linemen == 3 || linemen == 5)) lean = {-0.5, 1, -0.5};
  else if (slot == 3 && linemen == 4) lean = {0.5, 1, -1.5};
  else if (slot == 4 && linemen == 3) lean = {1.5, -0.5, -1};
  else if ((slot == 4 || slot == 5) && linemen == 4) lean = {-1.5, 1, 0.5};
  else return false;
  return true;
}

// The figures of one lineup and the last rating they made.
struct LineupFigures {
  std::array<double, 9> Figures{};
  bool Rated = false;
  SlotRating Last;
  bool ReadsCall = false;  // a rating read the defence's call
  std::array<SlotRating, 11> Slots{};
  std::array<unsigned char, 11> SlotCall{};
};

// The kept ratings a rating run may give again: those of a lineup kept with the same head
// words of its key (formation, layout, rules and settings of the moment), slot by slot where
// the slot's own words read the same too. A slot's rating reads its player, his codes and
// ratings, whether he sits out and the slot's positions, all of them in the slot's words, and
// the defence's call only as the kept SlotCall says; nothing of the lineup's other slots.
struct SlotReuse {
  const KeptLineupStrength* Kept = nullptr;  // none: every slot is rated
  const KeptLineupStrength::Key* Key = nullptr;
  unsigned char Call = 0;  // the call as SlotCall holds it when read

  const SlotRating* Of(int s) const {
    if (Kept == nullptr || (Kept->SlotCall[s - 1] > 0 && Kept->SlotCall[s - 1] != Call)) return nullptr;
    const std::size_t first = KeptLineupStrength::kHeadWords + (s - 1) * KeptLineupStrength::kSlotWords;
    for (std::size_t k = first; k < first + KeptLineupStrength::kSlotWords; ++k)
      if ((*Key)[k] != Kept->Inputs[k]) return nullptr;
    return &Kept->Slots[s - 1];
  }
};

// Where a lineup stands in a run: the team whose plan gives the flexible layouts (the scratch
// team until the first rating, which sets it to the side's club) and whether a rating came before.
struct RunPlace {
  int Team = 0;
  bool RatedBefore = false;
};

// The offence's backs and receivers block for the run too; so does a single-wing quarterback.
bool SingleWing(const World& w, int team) {
  const GamePlanRecord* plan = PlanOf(w, team);
  return plan != nullptr && plan->DirectSnapOffense == 1 && w.play.SpecialFormation == kSingleWingSet;
}

bool LineHasPlayer(const BySlot<int>& lineup) {
  for (int s = kFirstLineSlot; s <= kSlots; ++s)
    if (lineup[s] != 0) return true;
  return false;
}

// The team whose plan says whether lineup's backs include the single-wing quarterback: the
// one in place after its line slots were rated.
int TeamAfterLine(const Side& side, const BySlot<int>& lineup, RunPlace place) {
  return place.RatedBefore || LineHasPlayer(lineup) ? side.SideTeamNumber : place.Team;
}

LineupFigures RateOffense(const World& w, int sideNo, int l, int formation, RunPlace place, SlotReuse reuse = {}) {
  const Side& side = w.sides[sideNo];
  const auto& lineup = side.OffenseLineups[l];
  LineupFigures out;
  double& run = out.Figures[0];
  double& pass = out.Figures[1];
  double& left = out.Figures[2];
  double& right = out.Figures[3];
  const auto rate = [&](int s) {
    const SlotRating* kept = reuse.Of(s);
    out.Last = kept != nullptr ? *kept : RateBlockerAtSlot(w, sideNo, l, s, lineup[s], formation);
    out.Slots[s - 1] = out.Last;
    out.Rated = true;
    return out.Last;
  };
  for (int s = kFirstLineSlot; s <= kSlots; ++s) {
    if (lineup[s] == 0) continue;
    const SlotRating r = rate(s);
    const double runBlock = std::max(0L, r.Run);
    const double passBlock = std::max(0L, r.Pass);
    run += runBlock;
    pass += passBlock;
    left += runBlock * kLeftWeight[s - kFirstLineSlot];
    right += runBlock * kRightWeight[s - kFirstLineSlot];
  }
  const bool singleWing = SingleWing(w, TeamAfterLine(side, lineup, place));
  for (int s = 1; s <= (singleWing ? 6 : 5); ++s) {
    if (lineup[s] == 0) continue;
    run += std::max(0L, rate(s).Run);
  }
  return out;
}

LineupFigures RateDefense(const World& w, int sideNo, int l, int formation, SlotReuse reuse = {}) {
  const Side& side = w.sides[sideNo];
  const FormationTables& f = w.program.Formations;
  const int linemen = f.FormationLinemen[formation];
  const auto& lineup = side.DefenseLineups[l];
  LineupFigures out;
  auto& [run, passDefense, passRush, leftRun, middleRun, rightRun, shortZone, mediumZone, longZone] = out.Figures;
  for (int s = 1; s <= kSlots; ++s) {
    const int p = lineup[s];
    double d = 0;
    double pd = 0;
    if (p != 0) {
      const SlotRating* kept = reuse.Of(s);
      out.Last = kept != nullptr ? *kept : RateDefenderAtSlot(w, sideNo, l, s, p, formation);
      out.Slots[s - 1] = out.Last;
      out.Rated = true;
      const int line = formation >= 1 && formation <= 16 ? linemen : 0;
      const GamePlanRecord* plan = PlanOf(w, side.SideTeamNumber);
      const bool middleGuard = InGame(w) && s == 3 && plan != nullptr && plan->MiddleGuardOption == 1;
      if (line == 5 && (!out.Last.Fits || middleGuard)) {
        out.ReadsCall = true;
        out.SlotCall[s - 1] = reuse.Call;
      }
      d = out.Last.Run;
      run += d;
      passDefense += out.Last.Pass;
      passRush += out.Last.Rush;
      pd = side.PlayerExtras[p].PassDefense;
    }
    const ShortCode pos = f.DefenseSlotPositions[formation][s];
    Lean lean{};
    if (IsOneOf(pos, "DT", "DE", "OLB", "DL") && FrontLean(s, linemen, lean)) {
      leftRun += d * lean.Left;
      middleRun += d * lean.Middle;
      rightRun += d * lean.Right;
    }
    Lean zone{};  // short, medium, long
    if (pos == "S") zone = {-0.3, -0.1, 0.8};
    else if (pos == "CB") zone = {0.1, 0.3, -0.3};
    else if (IsOneOf(pos, "LB", "ILB", "OLB")) zone = {0.3, 0.1, -0.8};
    shortZone += pd * zone.Left;
    mediumZone += pd * zone.Middle;
    longZone += pd * zone.Right;
  }
  for (double* zone : {&shortZone, &mediumZone, &longZone}) *zone = std::clamp(*zone, -kZoneLimit, kZoneLimit);
  return out;
}

// --- What a lineup's ratings read ------------------------------------------------------------

ShortCode TablePosition(const Arr<Arr<ShortCode, 1, 11>, 1, 16>& table, int formation, int slot) {
  return formation >= 1 && formation <= 16 ? table[formation][slot] : ShortCode{};
}

std::uint64_t SitsOutOrTired(const World& w, int sideNo, int p, bool cardTired) {
  return PlaysOutOf(w, sideNo, p) > 0 || cardTired ? 1 : 0;
}

Key OffenseKey(const World& w, int sideNo, int l, int formation, RunPlace place) {
  const Side& side = w.sides[sideNo];
  const FormationTables& f = w.program.Formations;
  const auto& lineup = side.OffenseLineups[l];
  const bool cardTired = w.windows.PlayerCardShown && w.windows.PlayerCardPlayingTired;
  const int fitLayout = OffenseFitLayout(w, side.SideTeamNumber, l);
  Key key{};
  key[0] = static_cast<std::uint32_t>(formation) | std::uint64_t{static_cast<std::uint32_t>(fitLayout)} << 32;
  key[1] = static_cast<std::uint32_t>(w.league.LeagueRules.OutOfPositionPenalty);
  key[2] = (SingleWing(w, TeamAfterLine(side, lineup, place)) ? 1 : 0) | (cardTired ? 2 : 0);
  for (int s = 1; s <= kSlots; ++s) {
    const int p = lineup[s];
    if (p == 0) continue;
    std::uint64_t* slot = key.data() + KeptLineupStrength::kHeadWords + (s - 1) * KeptLineupStrength::kSlotWords;
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    slot[0] = static_cast<std::uint32_t>(p) | SitsOutOrTired(w, sideNo, p, cardTired) << 32 |
              std::uint64_t{TablePosition(f.OffenseSlotPositions, 1, s) == "C"} << 33;
    slot[1] = KeyBytes(side.Players[p].OffPosition);
    slot[2] = x.RunBlock | std::uint64_t{x.PassBlock} << 8;
    slot[3] = TablePosition(f.OffenseSlotPositions, formation, s).Bits();
    slot[4] = TablePosition(f.OffenseSlotPositions, fitLayout, s).Bits();
  }
  return key;
}

// The defence's call is read only behind a five-man line, for a middle guard's place or a
// misfit's pass defence; a lineup whose last rating did not read it is not keyed on it, since
// with its other inputs the same its ratings take the same course.
constexpr std::uint64_t kPassingCallBit = 32;

bool PassingCall(const World& w) {
  const LongCode& call = w.game.DefensiveCall;
  return call == "PASS" || call == "PREVENT";
}

Key DefenseKey(const World& w, int sideNo, int l, int formation) {
  const Side& side = w.sides[sideNo];
  const FormationTables& f = w.program.Formations;
  const auto& lineup = side.DefenseLineups[l];
  const bool cardTired = w.windows.PlayerCardShown && w.windows.PlayerCardPlayingTired;
  const bool alternate = w.scratch.UseAltRatings == 1;
  const int fitLayout = DefenseFitLayout(w, side.SideTeamNumber, l);
  const int linemen = f.FormationLinemen[formation];
  const GamePlanRecord* plan = PlanOf(w, side.SideTeamNumber);
  const bool middleGuardFit = MiddleGuardSeason(w, sideNo);
  const bool middleGuard = plan != nullptr && plan->MiddleGuardOption == 1;
  Key key{};
  key[0] = static_cast<std::uint32_t>(formation) | std::uint64_t{static_cast<std::uint32_t>(fitLayout)} << 32;
  key[1] = static_cast<std::uint32_t>(w.league.LeagueRules.OutOfPositionPenalty);
  key[2] = (cardTired ? 1 : 0) | (alternate ? 2 : 0) | (InGame(w) ? 4 : 0) | (middleGuardFit ? 8 : 0) |
           (middleGuard ? 16 : 0);
  const auto count = [](int n) { return static_cast<std::uint64_t>(static_cast<std::uint8_t>(n)); };
  key[3] = count(linemen) | count(formation >= 1 && formation <= 16 ? f.FormationLinebackers[formation] : 0) << 8 |
           count(fitLayout >= 1 ? f.FormationLinemen[fitLayout] : 0) << 16;
  for (int s = 1; s <= kSlots; ++s) {
    const int p = lineup[s];
    if (p == 0) continue;
    std::uint64_t* slot = key.data() + KeptLineupStrength::kHeadWords + (s - 1) * KeptLineupStrength::kSlotWords;
    std::uint64_t altBytes = 0;
    if (alternate) {
      const AlternateRealityRecord& alt = side.AlternateRealityFactors[p];
      altBytes = alt.AltRunDefense | std::uint64_t{alt.AltPassDefense} << 8 | std::uint64_t{alt.AltPassRush} << 16;
    }
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    slot[0] = static_cast<std::uint32_t>(p) | SitsOutOrTired(w, sideNo, p, cardTired) << 32 | altBytes << 40;
    slot[1] = KeyBytes(side.Players[p].DefPosition);
    slot[2] = x.RunDefense | std::uint64_t{x.PassRush} << 8 | std::uint64_t{x.PassDefense} << 16 |
              std::uint64_t{x.TotalDefense} << 24;
    slot[3] = TablePosition(f.DefenseSlotPositions, formation, s).Bits();
    slot[4] = TablePosition(f.DefenseSlotPositions, fitLayout, s).Bits();
  }
  return key;
}

Key WithCall(Key key, std::uint64_t call) {
  key[2] |= call;
  return key;
}

void Keep(KeptLineupStrength& kept, const Key& key, RunPlace place, const LineupFigures& figures) {
  kept.Take(key);
  kept.Team = place.Team;
  kept.RatedBefore = place.RatedBefore;
  kept.Figures = figures.Figures;
  kept.Rated = figures.Rated;
  kept.Last = figures.Last;
  kept.ReadsCall = figures.ReadsCall;
  kept.Slots = figures.Slots;
  kept.SlotCall = figures.SlotCall;
}

// The reuse a run may make of a kept lineup whose whole key no longer holds: its slots, when
// the head words read as they did (the call's bit, kept in the head only for a lineup that
// read it, is left out: each slot that read it says so).
SlotReuse ReuseOf(const KeptLineupStrength& kept, const Key& key, bool passingCall) {
  SlotReuse reuse;
  reuse.Call = passingCall ? 2 : 1;
  if (!kept.Valid) return reuse;
  for (std::size_t k = 0; k < KeptLineupStrength::kHeadWords; ++k)
    if ((kept.Inputs[k] & ~(k == 2 ? kPassingCallBit : 0)) != key[k]) return reuse;
  reuse.Kept = &kept;
  reuse.Key = &key;
  return reuse;
}

void Coverage(Side& side) {
  side.StCoverageTotal = 0;
  std::string names;
  for (int k = 1; k <= 3; ++k) {
    const int p = side.StCoveragePlayers[k];
    if (p != 0) side.StCoverageTotal += side.PlayerUsage[p].SpecialTeamsLevel;
    names += (p != 0 ? side.PlayerLastName[p] : std::string()) + "-";
  }
  names.pop_back();
  side.StCoverageNames = names;
}

bool SameFigures(const KeptLineupStrength& kept, const LineupFigures& fresh) {
  return kept.Figures == fresh.Figures && kept.Rated == fresh.Rated && (!kept.Rated || kept.Last == fresh.Last) &&
         kept.ReadsCall == fresh.ReadsCall;
}

}  // namespace

bool KeptLineupStrengthHolds(const World& w, int sideNo, bool offense, int l) {
  if (sideNo < 1 || sideNo > 4 || l < 1 || l > (offense ? kOffenseLineups : kDefenseLineups)) return true;
  const KeptLineupStrengths& kept = w.sides[sideNo].KeptStrengths;
  if (offense) {
    const KeptLineupStrength& k = kept.Offense[l];
    if (!k.Valid) return true;
    const RunPlace place{k.Team, k.RatedBefore};
    const int formation = OffenseFormationFor(w, place.Team, l);
    return OffenseKey(w, sideNo, l, formation, place) != k.Inputs ||
           SameFigures(k, RateOffense(w, sideNo, l, formation, place));
  }
  const KeptLineupStrength& k = kept.Defense[l];
  if (!k.Valid) return true;
  const int formation = DefenseFormationFor(w, k.Team, l);
  const std::uint64_t call = k.ReadsCall && PassingCall(w) ? kPassingCallBit : 0;
  return WithCall(DefenseKey(w, sideNo, l, formation), call) != k.Inputs ||
         SameFigures(k, RateDefense(w, sideNo, l, formation));
}

void ComputeLineupStrengths(World& w) {
  if (w.play.DefenseSide == 0) w.play.DefenseSide = 1;
  Scratch& s = w.scratch;
  const int sideNo = s.LoopSide;
  Side& side = w.sides[sideNo];
  KeptLineupStrengths& kept = side.KeptStrengths;
  Coverage(side);

  RunPlace place{s.TeamNumber, false};
  const SlotRating* lastBlocker = nullptr;
  const SlotRating* lastDefender = nullptr;
  const SlotRating* last = nullptr;
  for (int l = 1; l <= kOffenseLineups; ++l) {
    const int formation = OffenseFormationFor(w, place.Team, l);
    KeptLineupStrength& k = kept.Offense[l];
    const Key key = OffenseKey(w, sideNo, l, formation, place);
    if (!k.Holds(key)) Keep(k, key, place, RateOffense(w, sideNo, l, formation, place, ReuseOf(k, key, false)));
    side.OffLineupRun[l] = k.Figures[0];
    side.OffLineupPass[l] = k.Figures[1];
    side.OffLineupLeftRun[l] = k.Figures[2];
    side.OffLineupRightRun[l] = k.Figures[3];
    side.OffLineupRunAdjust[l] = 0;
    if (k.Rated) {
      place = {side.SideTeamNumber, true};
      lastBlocker = last = &k.Last;
    }
  }
  for (int l = 1; l <= kDefenseLineups; ++l) {
    const int formation = DefenseFormationFor(w, place.Team, l);
    KeptLineupStrength& k = kept.Defense[l];
    const Key key = DefenseKey(w, sideNo, l, formation);
    const bool passing = PassingCall(w);
    const std::uint64_t call = passing ? kPassingCallBit : 0;
    if (!k.Holds(WithCall(key, k.ReadsCall ? call : 0))) {
      const LineupFigures fresh = RateDefense(w, sideNo, l, formation, ReuseOf(k, key, passing));
      Keep(k, WithCall(key, fresh.ReadsCall ? call : 0), place, fresh);
    }
    side.DefLineupRun[l] = k.Figures[0];
    side.DefLineupPassDefense[l] = k.Figures[1];
    side.DefLineupPassRush[l] = k.Figures[2];
    side.DefLineupLeftRun[l] = k.Figures[3];
    side.DefLineupMiddleRun[l] = k.Figures[4];
    side.DefLineupRightRun[l] = k.Figures[5];
    side.DefLineupShortZone[l] = k.Figures[6];
    side.DefLineupMediumZone[l] = k.Figures[7];
    side.DefLineupLongZone[l] = k.Figures[8];
    if (k.Rated) {
      place = {side.SideTeamNumber, true};
      lastDefender = last = &k.Last;
    }
  }

  // The shared values as rating every slot in turn leaves them: the last slot examined (the
  // last defensive lineup's eleventh) with its layout and position, and the last ratings made.
  s.PlayerIndex = side.DefenseLineups[kDefenseLineups][kSlots];
  s.LineupNo = kDefenseLineups;
  s.LineupSlot = kSlots;
  s.LineupLoopIndex = kDefenseLineups;
  w.play.CurrentFormationIndex = DefenseFormationFor(w, place.Team, kDefenseLineups);
  s.DefensePosition = w.program.Formations.DefenseSlotPositions[w.play.CurrentFormationIndex][kSlots];
  if (place.RatedBefore) s.TeamNumber = side.SideTeamNumber;
  if (lastBlocker != nullptr) {
    s.OffensePosition = lastBlocker->Position;
    if (lastBlocker->FitLayout >= 0) w.play.OffenseFormationIndex = lastBlocker->FitLayout;
  }
  if (last != nullptr) {
    SetSlotFits(s, last->Fits);
    s.EffectiveRunRating = last->Run;
    s.EffectivePassRating = last->Pass;
  }
  if (lastDefender != nullptr) {
    s.EffectivePassRush = lastDefender->Rush;
    s.EffectiveRating = lastDefender->Overall;
  }
}

}  // namespace tf
