#pragma once
// The stages of the computer's defensive call, in the order the call runs them. Internal to
// the coach: ChooseDefensiveCall (DefenseCall.cpp) is the one entry.

#include "model/World.h"

namespace tf::coach {

// The counts of the formation that was on the field when the call began.
struct DefenseCallWork {
  int PriorBackfield = 0;  // defensive backs
  int PriorLine = 0;
  int PriorLinebackers = 0;
};

// Preparation: formation indexes, threat scan, receiver grades, plan repairs, situation and
// the offence's call counters.
void PrepareDefense(World& w, DefenseCallWork& work);
// The formation from the plan, its rotation, special platoon, overrides and fallbacks.
void ChooseDefenseFormation(World& w, const DefenseCallWork& work);
// Man or zone, the main call and its late, goal-line and call-specific changes.
void ChooseCoverageAndCall(World& w, const DefenseCallWork& work);
// Coverage depth, cover spread and line play.
void ChooseDepthAndLine(World& w);
// Timeout wish, formation finish, league eligibility, substitution and the checks of the call
// against the formation that was on the field.
void FinishFormation(World& w, const DefenseCallWork& work);
// The runner keyed on and the receivers double-covered.
void ChooseKeyRunner(World& w, const DefenseCallWork& work);
void ChooseDoubleCoverage(World& w);
// The late rules, style, depth limits, dime packages, blitz limits and the key against the
// doubles, up to the coverage assignment.
void LateRules(World& w);
// After the coverage assignment: run support, blitz option, tightness, spy, swaps, the
// blowout refill and the final checks.
void AfterCoverage(World& w);

// Formations 10, 8 and 4 that the plan never uses fall back to 8, 4 and 1.
int PlanFallback(const World& w, int f);
// A defensive formation number through the defending plan's flex map.
int DefenseBase(World& w, int f);

}  // namespace tf::coach
