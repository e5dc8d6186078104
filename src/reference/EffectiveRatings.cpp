/*
 * Turns a player's ratings into whole numbers for one lineup slot, with one path for blockers and
 * one for defenders. Both scale for tiredness first and for a poor fit second, then add or take
 * points for particular pairs of own position and slot, so the order of the steps changes the
 * result. The work is done in doubles on the struct passed in, without shared state, and converted
 * to long at the return.
 */
#include "reference/EffectiveRatings.h"

#include <algorithm>

#include "reference/Ratings.h"
#include "support/Numbers.h"

namespace tf {
namespace {

bool PassingCall(const LongCode& call) { return call == "PASS" || call == "PREVENT"; }

long Whole(double v) { return SaturateTrunc<long>(Int(v)); }

}  // namespace

EffectiveRatings BlockerRatings(const BlockerAtSlot& b) {
  double run = b.RunBlock;
  double pass = b.PassBlock;
  if (b.Tired) {
    run = Int(0.8 * run);
    pass = Int(0.8 * pass);
  }
  if (!b.Fits) {
    // Penalty rule 1 halves the factor to 0.375: a run block of 6 becomes 5 without the rule and 2
    // with it.
    const double h = b.OutOfPositionPenalty == 1 ? 0.5 : 1;
    run = Int(0.75 * h * run + 0.5);
    pass = Int(0.75 * h * pass + 0.5);
    double loss = 0;
    if (b.CentreSlot) ++loss;
    const bool lineman = IsOneOf(b.Position, "T", "G-T", "C-T", "OL", "G", "C", "C-G");
    if (!lineman) ++loss;
    run -= loss;
    pass -= loss;
    // Taken on top of the losses above: a tackle's 5 falls to 3, a guard's 5 to Int(3.5) - 3 = 0.
    if (b.SlotPosition == "TE") {
      if (IsOneOf(b.Position, "T", "G-T", "C-T", "OL")) {
        run -= 2;
        pass -= 2;
      } else if (IsOneOf(b.Position, "G", "C", "C-G", "RB")) {
        run = Int(0.7 * run) - 3;
        pass = Int(0.7 * pass) - 3;
      } else {
        run = 0;
        pass = 0;
      }
    }
  }
  return {Whole(std::max(run, 0.0)), Whole(std::max(pass, 0.0)), 0, 0};
}

EffectiveRatings DefenderRatings(const DefenderAtSlot& d, ShortCode* position) {
  const int s = d.Slot;
  const int line = d.Linemen;
  // Slots count from the line backwards: with 4 linemen and 3 linebackers, 1-4 are the line, 5-7
  // linebackers and 8-11 the secondary.
  const bool onLine = s <= line;
  const bool inSecondary = s > line + d.Linebackers;
  double run = d.Run;
  double pass = d.Pass;
  double rush = d.Rush;
  if (onLine) pass = 0;

  ShortCode code = d.Position;
  if (d.GameInProgress && d.Formation >= 1 && d.Formation <= 16 && line == 5 && s == 3 && d.MiddleGuardOption) {
    code = PassingCall(d.DefensiveCall) ? ShortCode("ILB") : ShortCode("DT");
  }
  if (position != nullptr) *position = code;

  // Not rounded here, unlike for blockers: a tired 7 is 5.6 and rounds to 6 at the return, where a
  // blocker gets 5.
  if (d.Tired) {
    run *= 0.8;
    pass *= 0.8;
    rush *= 0.8;
  }

  if (!d.Fits) {
    const double t = d.OutOfPositionPenalty == 1 ? 0.375 : 0.75;
    run = Int(t * run + 0.5);
    pass = Int(t * pass + 0.5);
    if (IsOneOf(d.SlotPosition, "DE", "DT", "DL")) pass = 0;
    if (line == 5 && PassingCall(d.DefensiveCall)) pass = Int(t * pass + 0.5);

    if (IsOneOf(code, "DL", "DE", "DT")) {
      if (onLine) {
        // A lineman on the line keeps most of his run defence wherever he lines up.
        if (d.OutOfPositionPenalty == 0) run = std::max(run, d.RunDefense - 1.0);
        // The floor comes from the working rating: a run defence of 8 scaled to 3 comes back up to
        // 5.
        if (d.OutOfPositionPenalty == 1) run = std::max(run, d.RunDefense - 3.0);
      } else {
        run = Int(0.7 * run) - 1;
        if (code == "DE" && d.SlotPosition == "OLB") ++run;
        --rush;
        if (inSecondary) {
          run = std::min(run - 3, 2.0);
          rush = std::min(rush - 2, 2.0);
        }
      }
      if (code == "DE" && d.SlotPosition == "DT") --rush;
    } else if (IsOneOf(code, "DE-LB", "ILB", "OLB", "LB")) {
      const bool outsideInside = code == "OLB" && d.SlotPosition == "ILB";
      if (code == "OLB" && d.SlotPosition == "DE") ++run;
      if (outsideInside && rush + pass <= 3 && run >= 5) ++run;
      if (inSecondary) {
        run = std::min(run - 2, 2.0);
        rush = std::min(rush - 2, 2.0);
        pass -= 2;
      }
      if (onLine) --run;
      if (outsideInside) --rush;
    } else if (IsOneOf(code, "S", "CB", "DB")) {
      if (!inSecondary) pass = Int(0.75 * pass + 0.5) - 1;
      if (onLine) --run;
    }
    run = std::max(run, 0.0);
    pass = std::max(pass, 0.0);
    rush = std::max(rush, 0.0);
    // These lifts must follow the clamps to 0, since they test for exactly 0.
    if (pass == 0 && !onLine && d.PassDefense > 1) pass = 1;
    if (run == 0 && d.RunDefense > 1) run = 1;
    if (rush == 0 && d.PassRush != 0) rush = 1;
  }

  EffectiveRatings r{Whole(run + 0.5), Whole(pass + 0.5), Whole(rush + 0.5), 0};
  r.Overall = std::min<long>(OverallDefense(r.Run, r.Pass, r.Rush), d.TotalDefense);
  return r;
}

}  // namespace tf
