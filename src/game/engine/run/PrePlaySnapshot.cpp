// The defensive call kept around the baseline estimate: with the display on, every run and
// pass is also resolved against a plain default defence so the play analysis can show what
// the call changed.

#include "game/finders/PlayPeople.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {

namespace {

// The formation of the default defence: 2 when the defending team's game plan names 2 as its
// base defence, else 1.
int BaselineFormation(const World& w) {
  return PlanOfSide(w, w.play.DefenseSide).BaseDefenseFormation == 2 ? 2 : 1;
}


// Copies the defensive call into the snapshot (keep) or back from it.
template <typename T>
void Carry(bool keep, T& live, T& kept) {
  if (keep) kept = live;
  else live = kept;
}

void CarryDefensiveCall(World& w, bool keep) {
  PlayState& p = w.play;
  PlayState::DefenseCallSnapshot& k = p.PrePlaySnapshot;
  const int side = p.DefenseSide;
  Carry(keep, p.DefensiveFormation, k.DefensiveFormation);
  Carry(keep, w.game.DefensiveCall, k.DefensiveCall);
  Carry(keep, p.CoverageType, k.CoverageType);
  Carry(keep, p.CoverageDepth, k.CoverageDepth);
  Carry(keep, p.LinePlay, k.LinePlay);
  Carry(keep, p.CoverSpread, k.CoverSpread);
  Carry(keep, p.QbSpyPlayer[side], k.QbSpyPlayer);
  Carry(keep, p.DefensiveStyle, k.DefensiveStyle);
  Carry(keep, p.BlitzerCount, k.BlitzerCount);
  Carry(keep, p.Blitzing, k.Blitzing);
  Carry(keep, p.KeyedRunner, k.KeyedRunner);
  Carry(keep, p.DoubleCoveredReceivers, k.DoubleCoveredReceivers);
  Carry(keep, p.DefensiveEndsSwapped[side], k.DefensiveEndsSwapped);
  Carry(keep, p.OutsideLinebackersSwapped[side], k.OutsideLinebackersSwapped);
  Carry(keep, p.BlitzOption, k.BlitzOption);
  Carry(keep, p.MaxDeepZoneBacks, k.MaxDeepZoneBacks);
  Carry(keep, p.SpareManDefenders, k.SpareManDefenders);
  Carry(keep, p.RunSupportOn, k.RunSupportOn);
  Carry(keep, p.CoveredBy, k.CoveredBy);
  Carry(keep, p.CoverageTightness, k.CoverageTightness);
}

}  // namespace

void SavePrePlaySnapshot(World& w) { CarryDefensiveCall(w, true); }

void BaselineCoverage(World& w) {
  PlayState& p = w.play;
  const int side = p.DefenseSide;
  p.PrePlaySnapshot.DeepZoneBacksRequested = p.DeepZoneBacksRequested;
  p.DefensiveFormation = BaselineFormation(w);
  w.game.DefensiveCall = "BASIC";
  p.CoverageType = "NORMAL";
  p.CoverageDepth = "NORMAL";
  p.LinePlay = "NORMAL";
  p.CoverSpread = "NORMAL";
  p.QbSpyPlayer[side] = 0;
  p.DefensiveStyle = "NORMAL";
  p.BlitzerCount = 0;
  p.Blitzing.Clear();
  p.KeyedRunner = 0;
  p.DoubleCoveredReceivers.Clear();
  // The default defence swaps no ends or backers in the formation it plays; the restore puts
  // back the side's marks as they were.
  p.DefensiveEndsSwapped[side][p.DefensiveFormation] = 0;
  p.OutsideLinebackersSwapped[side][p.DefensiveFormation] = 0;
  p.BlitzOption = 0;
  p.RunSupportOn = 0;
  p.CoveredBy.Clear();
  p.CoverageTightness = 0;
  p.DeepZoneBacksRequested = 0;
  AssignCoverage(w);
  ComputePrePlayMatchups(w);
}

void RestorePrePlaySnapshot(World& w) {
  w.play.DeepZoneBacksRequested = w.play.PrePlaySnapshot.DeepZoneBacksRequested;
  CarryDefensiveCall(w, false);
  AssignCoverage(w);
  ComputePrePlayMatchups(w);
}

}  // namespace tf
