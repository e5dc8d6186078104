// Both teams in their game plans' base formations and a plain defensive call before the
// next play is called.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

// A formation number the league's table does not list counts as one the league does not
// allow, so a plan with a broken base formation starts in formation 1.
int AllowedOffense(const World& w, int formation) {
  const auto& eligible = w.league.LeagueRules.EligibleOffFormations;
  // The range is tested before the table is read, so a bad number never indexes it. Formation 1 is
  // the fallback and is returned without a check of its own entry.
  if (formation < 1 || formation > 13 || eligible[formation] == 0) return 1;
  return formation;
}

// Works as for the offence, but over 16 formations.
int AllowedDefense(const World& w, int formation) {
  const auto& eligible = w.league.LeagueRules.EligibleDefFormations;
  if (formation < 1 || formation > 16 || eligible[formation] == 0) return 1;
  return formation;
}

// Plans that alternate their two custom slots take the one not used last.
int AlternatedSlot(int lastUsed) { return lastUsed == 1 ? 2 : 1; }

void SetOffenseFormation(World& w, const GamePlanRecord& plan) {
  PlayState& p = w.play;
  int formation = plan.BaseOffenseFormation;
  // Only a base of 1 or 2, the custom slots, rotates: last used 1 gives 2, and 2 or no record
  // gives 1. A base of 3 or more is taken as it stands.
  if (formation < 3 && plan.RotateFlexOffenses == 1) formation = AlternatedSlot(p.LastCustomOffFormation[p.OffenseSide]);
  p.OffensiveFormation = AllowedOffense(w, formation);
}

// Picks in rising priority: the plan's base, the rotated custom slot, then the plan's answer to
// the offence's formation. It reads OffensiveFormation, so the offence must be set first.
void SetDefenseFormation(World& w, const GamePlanRecord& offensePlan, const GamePlanRecord& plan) {
  PlayState& p = w.play;
  int formation = plan.BaseDefenseFormation;
  if (formation < 3 && plan.RotateFlexDefense == 1) formation = AlternatedSlot(p.LastCustomDefFormation[p.DefenseSide]);
  p.DefensiveFormation = formation;
  if (plan.ApplyOverrideToHuman == 1) {
    p.OffenseFormationIndex = p.OffensiveFormation;
    // A custom offence is looked up by the standard formation it is built on: slot 2 with a base
    // of 6 uses the answer for formation 6.
    if (p.OffensiveFormation <= 2 && offensePlan.OffFormationBase[p.OffensiveFormation] != 0) {
      p.OffenseFormationIndex = offensePlan.OffFormationBase[p.OffensiveFormation];
    }
    if (p.OffenseFormationIndex >= 1 && p.OffenseFormationIndex <= 13) {
      const int answer = plan.FormationOverrides[p.OffenseFormationIndex];
      // An answer outside 1 to 15 leaves the plan's own formation in place.
      if (answer >= 1 && answer <= 15) p.DefensiveFormation = answer;
    }
  }
  // The league check comes last so that an answer from the plan's table has to pass it as well.
  p.DefensiveFormation = AllowedDefense(w, p.DefensiveFormation);
}

// An unknown formation counts as having no running backs, so neither the two-back nor the
// three-back rule applies to it.
int RunningBacks(const World& w, int formation) {
  if (formation < 1 || formation > 16) return 0;
  return w.program.Formations.FormationRunningBacks[formation];
}

// Later rules overwrite earlier ones: a direct snap replaces the two-back set, and a full-house
// choice of 1, 2 or 3 replaces both.
void SetSpecialFormation(World& w, const GamePlanRecord& plan) {
  PlayState& p = w.play;
  p.SpecialFormation = 0;
  if (RunningBacks(w, p.OffensiveFormation) == 2) p.SpecialFormation = plan.DefaultTwoBackSet;
  if (plan.DirectSnapOffense == 1) p.SpecialFormation = 7;
  if (RunningBacks(w, p.CurrentFormationIndex) == 3) {
    switch (plan.FullHouseBackfield) {
      case 1: p.SpecialFormation = 8; break;
      case 2: p.SpecialFormation = 7; break;
      case 3: p.SpecialFormation = 9; break;
      default: break;
    }
  }
}

void SetPlainDefensiveCall(World& w) {
  PlayState& p = w.play;
  p.BlitzOption = 0;
  p.CoverageTightness = 0;
  w.game.DefensiveCall = "BASIC";
  p.PreviousDefensiveCall = "BASIC";
  const std::string& sideType = p.SideCoverageType[p.DefenseSide];
  // The side's own coverage type is kept only if it is MAN or ZONE; an empty or other value
  // becomes MAN.
  p.CoverageType = (sideType == "MAN" || sideType == "ZONE") ? sideType : "MAN";
  p.PreviousCoverageType = "MAN";
  p.CoverageDepth = "NORMAL";
  p.PreviousCoverageDepth = "NORMAL";
  p.PreviousLinePlay = "NORMAL";
}

}  // namespace

// Does nothing during an extra point defence, so the formations already chosen for the try stand.
// Otherwise the offence is set before the defence that may answer it, and the special formation
// follows because it depends on the offence's backs.
void SetDefaultFormations(World& w) {
  if (w.game.GameSituation == "EXTRAPOINTDEFENSE") return;
  PlayState& p = w.play;
  p.QuickDefenseIndex = 0;
  p.DeepZoneBacksRequested = -1;
  const GamePlanRecord& offensePlan = SidePlan(w, p.OffenseSide);
  SetOffenseFormation(w, offensePlan);
  p.QbSpyPlayer[p.DefenseSide] = 0;
  SetDefenseFormation(w, offensePlan, SidePlan(w, p.DefenseSide));
  // The previous formations are copied after both sides are set, so the new play starts with no
  // difference between previous and current.
  p.PreviousOffensiveFormation = p.OffensiveFormation;
  p.PriorDefenseFormation = p.DefensiveFormation;
  p.StrongSide = "R";
  SetSpecialFormation(w, offensePlan);
  SetPlainDefensiveCall(w);
}

}  // namespace tf
