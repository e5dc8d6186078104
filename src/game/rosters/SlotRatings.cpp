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
bool Tired(const World& w, int p) {
  return PlaysOutOf(w, w.scratch.LoopSide, p) > 0 || (w.windows.PlayerCardShown && w.windows.PlayerCardPlayingTired);
}

// Both procedures rate for the side's own club, with the player's code of that platoon and
// the slot-fit answer for it.
const Side& CheckSlot(World& w, ShortCode Scratch::*position, const Text<5> PlayerRecord::*code,
                      void (*check)(World&)) {
  Scratch& s = w.scratch;
  const Side& side = w.sides[s.LoopSide];
  s.TeamNumber = side.SideTeamNumber;
  s.*position = PositionCode(side.Players[s.PlayerIndex].*code);
  check(w);
  return side;
}

}  // namespace

void ComputeBlockerRatings(World& w) {
  Scratch& s = w.scratch;
  const Side& side = CheckSlot(w, &Scratch::OffensePosition, &PlayerRecord::OffPosition, CheckOffensiveSlotFit);
  const int p = s.PlayerIndex;
  const FormationTables& f = w.program.Formations;
  BlockerAtSlot b;
  b.RunBlock = side.PlayerExtras[p].RunBlock;
  b.PassBlock = side.PlayerExtras[p].PassBlock;
  b.Position = s.OffensePosition;
  b.Tired = Tired(w, p);
  b.Fits = s.SlotFits == "Y";
  b.OutOfPositionPenalty = w.league.LeagueRules.OutOfPositionPenalty;
  b.CentreSlot = SlotPosition(f.OffenseSlotPositions, 1, s.LineupSlot) == "C";
  b.SlotPosition = SlotPosition(f.OffenseSlotPositions, w.play.CurrentFormationIndex, s.LineupSlot);
  const EffectiveRatings r = BlockerRatings(b);
  s.EffectiveRunRating = r.Run;
  s.EffectivePassRating = r.Pass;
}

void ComputeDefenderRatings(World& w) {
  Scratch& s = w.scratch;
  const Side& side = CheckSlot(w, &Scratch::DefensePosition, &PlayerRecord::DefPosition, CheckDefensiveSlotFit);
  const int p = s.PlayerIndex;
  const FormationTables& f = w.program.Formations;
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  const int index = w.play.CurrentFormationIndex;
  DefenderAtSlot d;
  if (s.UseAltRatings == 1) {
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
  d.Position = s.DefensePosition;
  d.Formation = s.LineupNo;
  d.Slot = s.LineupSlot;
  if (index >= 1 && index <= 16) {
    d.Linemen = f.FormationLinemen[index];
    d.Linebackers = f.FormationLinebackers[index];
  }
  d.SlotPosition = SlotPosition(f.DefenseSlotPositions, index, s.LineupSlot);
  d.DefensiveCall = w.game.DefensiveCall;
  d.GameInProgress = InGame(w);
  const GamePlanRecord* plan = PlanOf(w, side.SideTeamNumber);
  d.MiddleGuardOption = plan != nullptr && plan->MiddleGuardOption == 1;
  d.Tired = Tired(w, p);
  d.Fits = s.SlotFits == "Y";
  d.OutOfPositionPenalty = w.league.LeagueRules.OutOfPositionPenalty;
  const EffectiveRatings r = DefenderRatings(d, &s.DefensePosition);
  s.EffectiveRunRating = r.Run;
  s.EffectivePassRating = r.Pass;
  s.EffectivePassRush = r.Rush;
  s.EffectiveRating = r.Overall;
}

}  // namespace tf
