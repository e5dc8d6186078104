// What one player brings to one lineup slot right now: the glue between the lineup tables
// and slot-fit tests of a side and the effective-rating formulas.

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "reference/EffectiveRatings.h"

namespace tf {
using namespace lineups;

namespace {

ShortCode SlotPosition(const Arr<Arr<ShortCode, 1, 11>, 1, 16>& table, int formation, int slot) {
  if (formation < 1 || formation > 16 || slot < 1 || slot > kSlots) return {};
  return table[formation][slot];
}

// A player sitting out plays, or marked on his card as playing tired, gives four fifths.
bool Tired(const World& w, int sideNo, int p) {
  return PlaysOutOf(w, sideNo, p) > 0 || (w.windows.PlayerCardShown && w.windows.PlayerCardPlayingTired);
}

// The ratings themselves, inlined into both the scratch-value procedures below (the pre-snap
// match-ups rate about 3,000 slots a game through them) and the strength figures' ratings.
[[gnu::always_inline]] inline SlotRating RateBlocker(const World& w, int sideNo, int lineup, int slot, int p,
                                                     int formation) {
  const Side& side = w.sides[sideNo];
  const FormationTables& f = w.program.Formations;
  SlotRating out;
  out.Position = PositionCode(side.Players[p].OffPosition);
  out.Fits = OffensiveFitRuleFor(w, side.SideTeamNumber, lineup, slot, &out.FitLayout).Fits(out.Position);
  BlockerAtSlot b;
  b.RunBlock = side.PlayerExtras[p].RunBlock;
  b.PassBlock = side.PlayerExtras[p].PassBlock;
  b.Position = out.Position;
  b.Tired = Tired(w, sideNo, p);
  b.Fits = out.Fits;
  b.OutOfPositionPenalty = w.league.LeagueRules.OutOfPositionPenalty;
  b.CentreSlot = SlotPosition(f.OffenseSlotPositions, 1, slot) == "C";
  b.SlotPosition = SlotPosition(f.OffenseSlotPositions, formation, slot);
  const EffectiveRatings r = BlockerRatings(b);
  out.Run = r.Run;
  out.Pass = r.Pass;
  return out;
}

[[gnu::always_inline]] inline SlotRating RateDefender(const World& w, int sideNo, int lineup, int slot, int p,
                                                      int formation) {
  const Side& side = w.sides[sideNo];
  const FormationTables& f = w.program.Formations;
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  SlotRating out;
  const ShortCode code = PositionCode(side.Players[p].DefPosition);
  out.Fits = DefensiveFitRuleFor(w, sideNo, side.SideTeamNumber, lineup, slot).Fits(code);
  DefenderAtSlot d;
  if (w.scratch.UseAltRatings == 1) {
    const AlternateRealityRecord& alt = side.AlternateRealityFactors[p];
    d.Run = alt.AltRunDefense;
    d.Pass = alt.AltPassDefense;
    d.Rush = alt.AltPassRush;
  } else {
    d.Run = x.RunDefense;
    d.Pass = x.PassDefense;
    d.Rush = x.PassRush;
  }
  d.RunDefense = x.RunDefense;
  d.PassDefense = x.PassDefense;
  d.PassRush = x.PassRush;
  d.TotalDefense = x.TotalDefense;
  d.Position = code;
  d.Formation = lineup;
  d.Slot = slot;
  if (formation >= 1 && formation <= 16) {
    d.Linemen = f.FormationLinemen[formation];
    d.Linebackers = f.FormationLinebackers[formation];
  }
  d.SlotPosition = SlotPosition(f.DefenseSlotPositions, formation, slot);
  d.DefensiveCall = w.game.DefensiveCall;
  d.GameInProgress = InGame(w);
  const GamePlanRecord* plan = PlanOf(w, side.SideTeamNumber);
  d.MiddleGuardOption = plan != nullptr && plan->MiddleGuardOption == 1;
  d.Tired = Tired(w, sideNo, p);
  d.Fits = out.Fits;
  d.OutOfPositionPenalty = w.league.LeagueRules.OutOfPositionPenalty;
  out.Position = code;
  const EffectiveRatings r = DefenderRatings(d, &out.Position);
  out.Run = r.Run;
  out.Pass = r.Pass;
  out.Rush = r.Rush;
  out.Overall = r.Overall;
  return out;
}

}  // namespace

namespace lineups {

SlotRating RateBlockerAtSlot(const World& w, int sideNo, int lineup, int slot, int p, int formation) {
  return RateBlocker(w, sideNo, lineup, slot, p, formation);
}

SlotRating RateDefenderAtSlot(const World& w, int sideNo, int lineup, int slot, int p, int formation) {
  return RateDefender(w, sideNo, lineup, slot, p, formation);
}

}  // namespace lineups

// Both procedures rate for the side's own club, with the player's code of that platoon and
// the slot-fit answer for it, and leave what they worked out in the shared scratch values.
void ComputeBlockerRatings(World& w) {
  Scratch& s = w.scratch;
  s.TeamNumber = w.sides[s.LoopSide].SideTeamNumber;
  const SlotRating r = RateBlocker(w, s.LoopSide, s.LineupNo, s.LineupSlot, s.PlayerIndex, w.play.CurrentFormationIndex);
  s.OffensePosition = r.Position;
  if (r.FitLayout >= 0) w.play.OffenseFormationIndex = r.FitLayout;
  SetSlotFits(s, r.Fits);
  s.EffectiveRunRating = r.Run;
  s.EffectivePassRating = r.Pass;
}

void ComputeDefenderRatings(World& w) {
  Scratch& s = w.scratch;
  s.TeamNumber = w.sides[s.LoopSide].SideTeamNumber;
  const SlotRating r = RateDefender(w, s.LoopSide, s.LineupNo, s.LineupSlot, s.PlayerIndex, w.play.CurrentFormationIndex);
  SetSlotFits(s, r.Fits);
  s.DefensePosition = r.Position;
  s.EffectiveRunRating = r.Run;
  s.EffectivePassRating = r.Pass;
  s.EffectivePassRush = r.Rush;
  s.EffectiveRating = r.Overall;
}

}  // namespace tf
