// Strength figures of a side's lineups for the play formulas: blocking totals with their
// left and right lean, defensive totals with their run direction and zone coverage, and the
// coverage team.

#include <algorithm>
#include <string>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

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

struct Strengths {
  World& w;
  Side& side;

  explicit Strengths(World& world) : w(world), side(CurrentSide(world)) {}

  // Sets the slot's inputs for the rating procedures; false for an empty slot.
  bool Examine(int lineup, int slot, int player) {
    Scratch& s = w.scratch;
    s.PlayerIndex = player;
    s.LineupNo = lineup;
    s.LineupSlot = slot;
    s.LineupLoopIndex = lineup;
    return player != 0;
  }

  void Coverage() {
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

  void Offense(int l) {
    side.OffLineupRun[l] = side.OffLineupPass[l] = 0;
    side.OffLineupLeftRun[l] = side.OffLineupRightRun[l] = 0;
    side.OffLineupRunAdjust[l] = 0;
    w.play.CurrentFormationIndex = OffenseFormationFor(w, w.scratch.TeamNumber, l);
    const auto& lineup = side.OffenseLineups[l];
    for (int s = kFirstLineSlot; s <= kSlots; ++s) {
      if (!Examine(l, s, lineup[s])) continue;
      ComputeBlockerRatings(w);
      const double r = std::max(0L, w.scratch.EffectiveRunRating);
      const double q = std::max(0L, w.scratch.EffectivePassRating);
      side.OffLineupRun[l] += r;
      side.OffLineupPass[l] += q;
      side.OffLineupLeftRun[l] += r * kLeftWeight[s - kFirstLineSlot];
      side.OffLineupRightRun[l] += r * kRightWeight[s - kFirstLineSlot];
    }
    // The backs and receivers block for the run too; so does a single-wing quarterback.
    const GamePlanRecord* plan = PlanOf(w, w.scratch.TeamNumber);
    const bool singleWing = plan != nullptr && plan->DirectSnapOffense == 1 && w.play.SpecialFormation == kSingleWingSet;
    for (int s = 1; s <= (singleWing ? 6 : 5); ++s) {
      if (!Examine(l, s, lineup[s])) continue;
      ComputeBlockerRatings(w);
      side.OffLineupRun[l] += std::max(0L, w.scratch.EffectiveRunRating);
    }
  }

  void Defense(int l) {
    for (auto* figure : {&side.DefLineupRun, &side.DefLineupPassDefense, &side.DefLineupPassRush,
                         &side.DefLineupLeftRun, &side.DefLineupMiddleRun, &side.DefLineupRightRun,
                         &side.DefLineupShortZone, &side.DefLineupMediumZone, &side.DefLineupLongZone})
      (*figure)[l] = 0;
    const int index = DefenseFormationFor(w, w.scratch.TeamNumber, l);
    w.play.CurrentFormationIndex = index;
    const FormationTables& f = w.program.Formations;
    const int linemen = f.FormationLinemen[index];
    const auto& lineup = side.DefenseLineups[l];
    for (int s = 1; s <= kSlots; ++s) {
      const int p = lineup[s];
      double d = 0;
      double pd = 0;
      if (Examine(l, s, p)) {
        ComputeDefenderRatings(w);
        d = w.scratch.EffectiveRunRating;
        side.DefLineupRun[l] += d;
        side.DefLineupPassDefense[l] += w.scratch.EffectivePassRating;
        side.DefLineupPassRush[l] += w.scratch.EffectivePassRush;
        pd = side.PlayerExtras[p].PassDefense;
      }
      const ShortCode pos = f.DefenseSlotPositions[index][s];
      w.scratch.DefensePosition = pos;
      Lean lean{};
      if (IsOneOf(pos, "DT", "DE", "OLB", "DL") && FrontLean(s, linemen, lean)) {
        side.DefLineupLeftRun[l] += d * lean.Left;
        side.DefLineupMiddleRun[l] += d * lean.Middle;
        side.DefLineupRightRun[l] += d * lean.Right;
      }
      Lean zone{};  // short, medium, long
      if (pos == "S") zone = {-0.3, -0.1, 0.8};
      else if (pos == "CB") zone = {0.1, 0.3, -0.3};
      else if (IsOneOf(pos, "LB", "ILB", "OLB")) zone = {0.3, 0.1, -0.8};
      side.DefLineupShortZone[l] += pd * zone.Left;
      side.DefLineupMediumZone[l] += pd * zone.Middle;
      side.DefLineupLongZone[l] += pd * zone.Right;
    }
    for (auto* zone : {&side.DefLineupShortZone, &side.DefLineupMediumZone, &side.DefLineupLongZone})
      (*zone)[l] = std::clamp((*zone)[l], -kZoneLimit, kZoneLimit);
  }
};

}  // namespace

void ComputeLineupStrengths(World& w) {
  if (w.play.DefenseSide == 0) w.play.DefenseSide = 1;
  Strengths strengths(w);
  strengths.Coverage();
  for (int l = 1; l <= kOffenseLineups; ++l) strengths.Offense(l);
  for (int l = 1; l <= kDefenseLineups; ++l) strengths.Defense(l);
}

}  // namespace tf
