// Sacks, scrambles and dump-offs against the pass rush and the blocking; then (where the
// secondary pass joins) personnel fit, scorers near the goal, play action and trick plays,
// special formations, spies, fakes, pressure, zones, the front, spread, wind, schedule
// strength, tempo, injuries, weather and home field.

#include <algorithm>
#include <cmath>

#include "game/engine/pass/PassInternals.h"
#include "game/rosters/Lineups.h"

namespace tf::pass {

namespace {

std::string TargetDepth(const World& w) {
  const int slot = w.play.BallCarrierSlot;
  // A slot outside 1 to 11 gives an empty text, which counts as neither tight nor loose, so the
  // depth adjustments are simply skipped.
  return slot >= 1 && slot <= 11 ? w.play.SlotCoverageDepth[slot] : std::string();
}

bool IsTight(const std::string& depth) { return IsAny(depth, "SHORT", "TIGHT"); }
bool IsLoose(const std::string& depth) { return IsAny(depth, "DEEP", "LOOSE"); }

}  // namespace

void ApplyPassRush(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const LongCode& call = w.game.DefensiveCall;
  const std::string offKind = w.sides[p.OffenseSide].SideTeamHeader.TeamKind.Get();
  double r = p.PassRushTotal;
  // Extreme rush totals are pulled in by a fifth of their distance from 3.5 or 18: a total of 4
  // becomes 3.9 and 23 becomes 22.
  if (r < 6) r = 3.5 + (r - 3.5) * 0.8;
  if (r > 18) r = 18 + (r - 18) * 0.8;
  // A rush of 12 is neutral. At 18 the sack chance grows by about 30 percent, but only 13 percent
  // on a screen. The max with zero is needed because a negative base with a fractional power gives
  // NaN.
  s.Sack *= std::pow(std::max(0.0, r / 12), k == "SCREEN" ? 0.3 : 0.65);
  if (offKind == "P" || offKind == "C") {
    s.Sack -= 0.003 * (p.SkillPassBlock - p.BaseSkillPassBlock);
  } else if (offKind == "D") {
    // Kind "D" measures the blocking against a fixed 33.5 rather than the passer's own base: a
    // total of 37.5 takes 0.02 off the sack chance.
    s.Sack -= 0.005 * (p.PassBlockTotal - 33.5);
  }
  double f = 1;
  if (offKind == "P" || offKind == "C") {
    // The factor is 1 at a rush of 14.5, since (14.5 + 29) / 3 is 14.5 again. At 20.5 it is 1.04,
    // so a stronger rush brings more scrambles and dump-offs.
    f = 1 + ((r + 29) / 3 - 14.5) * 0.02;
  } else if (offKind == "D") {
    f = 1 + ((r + 29) / 3 - 14.5) * 0.03 + (37 - (p.PassBlockTotal + 37) / 2.0) * 0.03;
  }
  f = std::clamp(f, 0.7, 1.3);
  s.DumpOff *= f;
  s.QbRun *= f;
  if (p.PassRoute == "FADE") s.DumpOff = 0;
  const double t = ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
  // The normed receiving rating is moved halfway towards 5: 7.2 gives 6 and 3.2 gives 4. The lower
  // limits that follow also keep the divisor of the coverage ratio above zero.
  double q = 5 + (t * s.ReceiverNorm - 0.2 - 5) / 2;
  if (q < 2) q = 2;
  // The position in scratch must have been set by an earlier step; CheckPersonnelFit also writes
  // it, but runs after this function.
  if (w.scratch.OffensePosition == "WR" && q < 3.5) q = 3.5;
  double x = 1;
  if (p.CoverageType == "MAN" || p.CoverageType == "ZONE") {
    // A better cover man means more dump-offs: a rating of 6 against 4 gives 1.5, held to 1.3. A
    // rating of zero takes the lowest factor directly.
    x = p.CoverDefenderRating == 0 ? 0.7 : std::clamp(p.CoverDefenderRating / q, 0.7, 1.3);
  }
  s.DumpOff *= x;
  if (p.CoverageType == "MAN") s.Sack += 0.005 * p.CoverDefenderRating - 0.005 * t * s.ReceiverNorm;
  const std::string depth = TargetDepth(w);
  // Tight cover raises the sack chance on short throws and lowers it on long ones; loose cover
  // does the reverse. Kinds in none of the three groups, such as MEDIUM, are left alone.
  if (IsAny(k, "SCREEN", "SHORT")) {
    if (IsTight(depth)) s.Sack += 0.01;
    if (IsLoose(depth)) s.Sack -= 0.02;
  } else if (IsAny(k, "LONG", "FLEAFLKR")) {
    if (IsTight(depth)) s.Sack -= 0.02;
    if (IsLoose(depth)) s.Sack += 0.015;
  } else if (IsAny(k, "BOMB", "HAILMARY")) {
    if (IsTight(depth)) s.Sack -= 0.02;
    if (IsLoose(depth)) s.Sack += 0.03;
  }
  for (int slot = 1; slot <= 5; ++slot) {
    if (p.ExtraBlockerFlags[slot] != 1) continue;
    // The cuts compound, so two extra blockers leave 0.5625 of the sack chance. Each one also
    // costs completions, twice as much when somebody blitzes.
    s.Sack *= 0.75;
    if (p.BlitzerCount > 0) {
      s.Completion -= 0.02;
      s.Interception += 0.005;
    } else {
      s.Completion -= 0.01;
      s.Interception += 0.003;
    }
  }
  if (p.QbMustPass == "Y") {
    s.QbRun = 0;
    s.DumpOff = 0;
    s.Sack += 0.05;
    s.Interception += 0.03;
    s.Completion -= 0.06;
  }
  if (call == "BASIC") s.Sack *= 0.93;
  if (IsAny(call, "PASS", "PREVENT")) s.Sack *= 1.03;
  if (IsAny(call, "RUN", "GOALLINE")) s.Sack *= 0.88;
  if (IsAny(k, "WRPASS", "RBPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB")) {
    // These are assignments, so they replace everything worked out above, even the zeros set for
    // QbMustPass. DumpOff can still be cut by the limit further down.
    s.QbRun = k == "RBPASS" ? 0.2 : 0.05;
    s.DumpOff = 0.15;
  }
  if (k == "HAILMARY") s.Sack = s.QbRun = s.DumpOff = 0;
  if (p.RbWideFlags[1] == 1) s.Sack *= 1.2;
  if (p.RbWideFlags[2] == 1) s.Sack *= 1.2;
  // This multiplies with the call factors above: play action against a PASS call gives 1.03 x
  // 1.15, about 1.18.
  if (p.PlayActionFlag == "Y" && !IsAny(call, "RUN", "GOALLINE")) s.Sack *= IsAny(call, "PASS", "PREVENT") ? 1.15 : 1.05;
  double floor = 0.015;
  if (k == "SCREEN") floor = 0.001;
  if (k == "SHORT") floor = 0.01;
  if (k == "LONG") floor = 0.02;
  if (IsAny(k, "BOMB", "FLEAFLKR", "HAILMARY")) floor = 0.025;
  floor *= p.BlockingBackSackFactor;
  // The floor is applied first and the cap second, so 0.35 wins even if BlockingBackSackFactor
  // lifts the floor past it.
  s.Sack = std::min(std::max(s.Sack, floor), 0.35);
  s.DumpOff = std::min(std::max(s.DumpOff, 0.0), 2 * s.DumpOffReference);
  // Must come after the limits, because the floor would otherwise lift the sack chance of an
  // ODDPASS off zero again.
  if (k == "ODDPASS") s.Sack = s.QbRun = s.DumpOff = 0;
  if (IsAny(k, "TRICKPASS", "HAILMARY")) s.QbRun = s.DumpOff = 0;
}

namespace {

void CheckPersonnelFit(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  if (IsAny(c.Kind, "DEFLECTL", "DEFLECTQB", "FAKEPASS")) return;
  const int side = p.OffenseSide;
  // CheckOffensiveSlotFit takes its input from scratch and answers through SlotFits. The flag is
  // set back to "Y" before each check so that an "N" for the target is not carried into the
  // passer's check.
  w.scratch.SlotFits = "Y";
  w.scratch.OffensePosition = PositionCode(PlayerOf(w, side, p.BallCarrier).OffPosition);
  w.scratch.LineupNo = p.OffenseFormationIndex;
  w.scratch.LineupSlot = p.BallCarrierSlot;
  w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
  CheckOffensiveSlotFit(w);
  if (w.scratch.SlotFits == "N") {
    s.Completion *= 0.8;
    s.Interception *= 2;
  }
  w.scratch.SlotFits = "Y";
  w.scratch.LineupSlot = 6;
  w.scratch.OffensePosition =
      PlayerOf(w, side, OffensePlayerAt(w, side, p.OffensiveFormation, 6)).OffPosition.Get();
  CheckOffensiveSlotFit(w);
  if (w.scratch.SlotFits == "N") {
    // A misfit in slot 6 is also held to fixed limits: 0.60 falls to 0.48 and then to 0.45, while
    // an interception chance of 0.03 doubles to 0.06 and is raised to 0.15.
    s.Completion = std::min(s.Completion * 0.8, 0.45);
    s.Interception = std::max(s.Interception * 2, 0.15);
  }
}

void ApplyScorersAndTricks(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const LongCode& call = w.game.DefensiveCall;
  const int side = p.OffenseSide;
  const StatLine& target = LineOf(w, side, p.BallCarrier, 1);
  // Asking for more than one reception also protects the divisions below from zero.
  if (p.YardsToGoal < 4 && !IsDoubleCovered(w, p.BallCarrier) && target.Receptions > 1 &&
      target.ReceivingTouchdowns > 1) {
    const double u = U(w);
    // The casts keep the fractions. Three touchdowns on 6 catches for 24 yards give 0.5 and 4
    // yards a catch, so the bonus applies if u is below 0.5; a chance of 0.55 then stops at 0.9.
    if (static_cast<double>(target.ReceivingTouchdowns) / target.Receptions > u &&
        static_cast<double>(target.ReceivingYards) / target.Receptions < 5) {
      s.Completion = std::min(s.Completion + 0.5, 0.9);
    }
  }
  if (p.PlayActionFlag == "Y") {
    if (p.KeyedRunner > 0) s.Completion += 0.05;
    if (s.TargetDoubleCovered == 1) s.Completion -= 0.045;
    const int dbs = DefensiveBacksOf(w, p.CurrentFormationIndex);
    if (dbs == 3) s.Completion += 0.04;
    if (dbs == 4) s.Completion += 0.01;
    // Each back beyond four costs another 0.05, so six cost 0.10. Fewer than three change nothing.
    if (dbs > 4) s.Completion -= 0.05 * (dbs - 4);
    if (call == "RUN") s.Completion += 0.09;
    if (IsAny(call, "PASS", "PREVENT")) s.Completion -= 0.07;
  }
  if (IsAny(k, "FLEAFLKR", "REVERSEFLEAFLKR")) {
    if (call == "RUN") {
      s.Completion *= 1.2;
    } else if (IsAny(call, "PASS", "PREVENT")) {
      s.Completion *= 0.8;
    } else {
      s.Completion *= 0.9;
    }
  }
  if (p.CalledPassRoute == "LADDER") {
    s.Interception *= 1.15;
    s.Completion *= 0.9;
  }
  if (k == "FAKEPASS-HOLDER" && PlayerOf(w, side, p.QuarterbackIndex).IsHolder != 1) {
    s.Completion *= 0.7;
    s.Interception += 0.1;
  }
  if (IsAny(k, "WRPASS", "DOUBLEPASS", "RBPASS", "TEPASS", "PASSTOQB")) {
    s.Completion *= 0.9;
    if (s.Interception < 0.15) s.Interception = 0.15;
  }
  const std::string position = PlayerOf(w, side, p.BallCarrier).OffPosition.GetRightTrimmed();
  // For a target whose position is not in this list, the two penalties compound if he also has no
  // receptions: completions fall to 0.49 of their value and interceptions rise to 1.65 times
  // theirs.
  if (!IsAny(position, "RB", "WR", "TE", "TE-WR", "RB-WR", "QB-WR", "QB-RB", "HB") &&
      !StartsWith(w.game.GameSituation, "FAKE")) {
    s.Completion *= 0.7;
    s.Interception *= 1.1;
    if (target.Receptions == 0) {
      s.Completion *= 0.7;
      s.Interception *= 1.5;
    }
  }
}

void ApplySpecialFormations(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const int side = p.OffenseSide;
  switch (p.SpecialFormation) {
    case 4:
      s.Completion -= 0.05;
      break;
    case 2:
    case 3:
      // Formations 2 and 3 end at -0.03 completion against MAN and +0.05 against ZONE, with
      // interceptions up in both cases.
      s.Completion += 0.02;
      s.Interception *= 1.25;
      if (p.CoverageType == "MAN") {
        s.Completion -= 0.05;
        s.Interception *= 1.3;
      } else if (p.CoverageType == "ZONE") {
        s.Completion += 0.03;
        s.Interception *= 1.15;
      }
      break;
    case 5:
    case 6:
      s.Completion -= 0.05;
      // The option penalties add up; with all three flags set the total is -0.21.
      if (p.ReadOption == 1) s.Completion -= 0.05;
      if (p.TripleOption == 1) s.Completion -= 0.05;
      if (p.RunPassOption == 1) s.Completion -= 0.06;
      break;
    case 1:
      if (OffenseSlotPosition(w, p.OffenseFormationIndex, p.BallCarrierSlot) == "RB") s.Completion -= 0.05;
      break;
    case 7: {
      // A direct snap: the back in slot 1 of an old season throws well; a target in slot 1 or
      // taking the snap who does not play there catches less (his own position decides).
      const int first = OffensePlayerAt(w, side, p.OffensiveFormation, 1);
      const StatLine& firstLine = LineOf(w, side, first, 1);
      if (first != 0 && StatYear(firstLine) <= 1935) s.Completion += 0.08;
      const std::string own = PlayerOf(w, side, p.BallCarrier).OffPosition.Get();
      if (p.BallCarrier == first && !IsAny(own, "RB", "RB-WR", "QB-RB")) s.Completion *= 0.9;
      if (p.BallCarrier == OffensePlayerAt(w, side, p.OffensiveFormation, 6) && !IsAny(own, "QB", "QB-WR", "QB-RB")) {
        s.Completion *= 0.9;
      }
      break;
    }
    default:
      break;
  }
  const int spy = p.QbSpyPlayer[p.DefenseSide];
  if (spy > 0) {
    s.Completion *= 1.05;
    // If the man on the target is also the spy, the factors stack: in MAN coverage 1.05 x 1.25 x
    // 1.25 is about 1.64, turning 0.50 into 0.82.
    if (CoveredByOf(w, p.BallCarrier) == spy) {
      s.Completion *= 1.25;
      if (p.CoverageType == "MAN") s.Completion *= 1.25;
    }
  }
  // For a thrower who is not the man in slot 6. DefensiveStyle counts again in
  // ApplyDefensiveFront, with other factors and for any passer.
  if (p.QuarterbackIndex != OffensePlayerAt(w, side, p.OffensiveFormation, 6) && !IsFakeKind(c.Kind)) {
    const std::string depth = TargetDepth(w);
    if (IsAny(depth, "NORMAL", "DEEP", "LOOSE")) s.Completion *= 0.8;
    if (IsAny(depth, "TIGHT", "SHORT")) s.Completion *= 1.2;
    if (p.DefensiveStyle == "AGGRESSIVE") s.Completion *= 1.25;
    if (p.DefensiveStyle == "CONSERVATIVE") s.Completion *= 0.5;
    if (p.DefensiveStyle == "NORMAL") s.Completion *= 0.8;
    if (p.BlitzerCount > 1) s.Completion *= 1.1;
  }
  // Comes before the fake blocks, whose interception minimum therefore still applies to a shovel
  // pass.
  if (p.PassRoute == "SHOVEL") s.Interception = 0;
  if (c.Kind == "FAKEPASS") {
    if (s.Interception < 0.2) s.Interception = 0.2;
    if (w.kick.WatchFake == "Y") {
      s.Completion *= 0.2;
      s.Interception *= 3;
      if (s.Completion > 0.05) s.Completion = 0.05;
    }
  } else if (c.Kind == "FAKEPASS-HOLDER") {
    // After this clamp the halved value is at least 0.075, so under WATCHFAKES the completion
    // chance comes out at exactly 0.05. The later steps can still move it.
    s.Completion = std::clamp(s.Completion, 0.15, 0.4);
    if (s.Interception < 0.15) s.Interception = 0.15;
    if (w.kick.KickDefenseCall == "WATCHFAKES") {
      s.Completion = std::min(s.Completion * 0.5, 0.05);
      if (s.Interception < 0.2) s.Interception = 0.2;
    }
  }
}

void ApplyPressure(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  int n = 0;
  if (p.Down == 3 || p.Down == 4) {
    // Third down counts 1 and fourth 2. The second half, or the last three minutes of the first,
    // adds 1, and the last five minutes from the fourth quarter on add another, so n runs to 4.
    n = p.Down - 2;
    const long left = w.game.QuarterSecondsLeft;
    if (p.Quarter > 2 || (p.Quarter == 2 && left < 180)) ++n;
    if (p.Quarter > 3 && left < 301) ++n;
  }
  const double pr = RatingsOf(w, p.OffenseSide, p.QuarterbackIndex).Pressure;
  if (n >= 1) {
    // A rating of 6.5 is neutral. At 8.6 with n = 3 the passer gains 0.03 completion, and his
    // interceptions and sacks are cut to 0.7.
    s.Completion += (pr - 6.5) * n * 0.01 / 2.1;
    s.Interception *= 1 + (6.5 - pr) * n * 0.1 / 2.1;
    s.Sack *= 1 + (6.5 - pr) * n * 0.1 / 2.1;
  } else {
    // On the other downs the signs are turned round: the same 8.6 passer loses about 0.007
    // completion and throws about 7 percent more interceptions.
    s.Completion += 0.00333 * (6.5 - pr);
    s.Interception *= 1 + 0.0333 * (pr - 6.5);
    s.Sack *= 1 + 0.0333 * (pr - 6.5);
  }
}

void ApplyDefensiveFront(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const LongCode& call = w.game.DefensiveCall;
  const Side& def = w.sides[p.DefenseSide];
  const int f = p.DefensiveFormation;
  // The formation is used as an index into the zone tables, hence the range test. Pass kinds
  // without a table get no change.
  if (p.CoverageType == "ZONE" && f >= 1 && f <= 16) {
    double strength = 0;
    bool counted = true;
    if (IsAny(k, "SCREEN", "SHORT")) {
      strength = def.DefLineupShortZone[f];
    } else if (IsAny(k, "MEDIUM", "AVERAGE")) {
      strength = def.DefLineupMediumZone[f];
    } else if (IsAny(k, "LONG", "BOMB")) {
      strength = def.DefLineupLongZone[f];
    } else {
      counted = false;
    }
    if (counted) s.Completion -= 0.002 * strength;
  }
  const int linemen = LinemenOf(w, p.CurrentFormationIndex);
  const bool middleGuard = w.league.GamePlans[def.SideTeamNumber].MiddleGuardOption != 0;
  const bool passCall = IsAny(call, "PASS", "PREVENT");
  // A five-man front with a middle guard counts as four against a PASS or PREVENT call. Only the
  // screen uses this: four linemen give +0.01 and five give +0.03.
  int n = linemen;
  if (linemen == 5 && middleGuard && passCall) n -= 1;
  if (k == "SCREEN") s.Completion += (n - 3.5) * 0.02;
  if (linemen == 5 && middleGuard) s.Completion -= passCall ? 0.01 : 0.005;
  const ShortCode& route = p.PassRoute;
  // Cover shaded outside helps the inside routes and hurts the outside ones, and shading inside
  // does the opposite. A SLANT into inside cover is charged twice on interceptions, 1.1 x 1.1 or
  // 1.21.
  if (p.CoverSpread == "OUT") {
    if (IsAny(route, "SLANT", "CROSS")) {
      s.Completion *= 1.19;
      s.Interception *= 0.7;
    } else if (IsAny(route, "OUT", "FLY", "FLAT")) {
      s.Completion *= 0.92;
      s.Interception *= 1.2;
    }
  } else if (p.CoverSpread == "IN") {
    if (IsAny(route, "SLANT", "CROSS")) {
      s.Completion *= 0.92;
      s.Interception *= 1.1;
      if (route == "SLANT") s.Interception *= 1.1;
    } else if (IsAny(route, "OUT", "FLY", "FLAT")) {
      s.Completion *= 1.19;
      s.Interception *= 0.7;
    }
  }
  if (p.DefensiveStyle == "AGGRESSIVE") {
    s.Completion *= 0.98;
    s.Interception = s.Interception * 1.1 + 0.005;
  } else if (p.DefensiveStyle == "CONSERVATIVE") {
    s.Completion *= 1.1;
    s.Interception *= 0.5;
  }
}

void ApplyWindAndSchedule(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  // Outside a running game the direction comes from the board and is stored in the game state, not
  // just used here.
  if (w.game.GameInProgress != "Y") w.game.WindDirection = p.BoardWindDirection;
  const double wind = w.game.GameWindLevel;
  const double d = k == "SCREEN" ? 500 : (k == "SHORT" ? 350 : 200);
  // A larger divisor means less wind effect. At wind 10 a LONG pass gains 0.01 with "+" and loses
  // 0.13 with "-"; a BOMB loses 0.03 and 0.21, so even "+" costs it something.
  if (w.game.WindDirection == "+") {
    s.Completion += wind / d;
    if (k == "LONG") s.Completion -= wind / 250;
    if (k == "BOMB") s.Completion -= 2 * wind / 250;
  } else if (w.game.WindDirection == "-") {
    s.Completion -= wind / d;
    if (k == "LONG") s.Completion -= 2 * wind / 250;
    if (k == "BOMB") s.Completion -= 4 * wind / 250;
  }
  // Schedule strength counts only in leagues of type "C". Because of this return, anything meant
  // for all leagues has to stand above it.
  if (w.league.LeagueRules.LeagueType.Get() != "C") return;
  const double s1 = w.sides[p.OffenseSide].SideTeamHeader.ScheduleStrength;
  const double s2 = w.sides[p.DefenseSide].SideTeamHeader.ScheduleStrength;
  for (int pass = 0; pass < 2; ++pass) {
    double& value = pass == 0 ? s.Completion : s.Interception;
    const double step = pass == 0 ? 0.03 : 0.003;
    // Besides the plain difference, each mark a strength falls at least one short of counts again.
    // For completions, 4 against 7 gives -0.09, then -0.12 and -0.06 for the offence and +0.03 for
    // the defence: -0.24 in all.
    value += (pass == 0 ? 0.03 : 0.015) * (s1 - s2);
    for (int mark : {8, 6, 4}) {
      if (s1 <= mark - 1) value -= (mark - s1) * step;
      if (s2 <= mark - 1) value += (mark - s2) * step;
    }
  }
}

void ApplyTempoAndConditions(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  if (p.OffenseTempo == 1) {
    s.Interception = s.Interception * 1.25 + 0.01;
    s.Completion -= 0.06;
  } else if (p.OffenseTempo == 3) {
    s.Interception = s.Interception * 1.15 + 0.01;
    s.Completion -= 0.03;
  }
  // During a game, an estimate counts the no-huddle penalty only while the situation is OFFENSE;
  // real plays and boards outside a game always count it.
  const bool applies =
      p.EstimatingPlay != 1 || w.game.GameInProgress != "Y" || w.game.GameSituation == "OFFENSE";
  if (p.NoHuddle == "Y" && applies) {
    s.Interception = s.Interception * 1.05 + 0.005;
    s.Completion -= 0.05;
  }
  // Both penalties compound, so an injured passer and an injured target leave 0.81 of the
  // completion chance. The same happens if both indices name one player.
  for (int player : {p.QuarterbackIndex, p.BallCarrier}) {
    if (PlaysOutOf(w, p.OffenseSide, player) > 0) {
      s.Completion *= 0.9;
      s.Interception *= 1.2;
    }
  }
  s.Completion += w.game.WeatherFactor / 15;
  const long park = w.game.GameParkNumber;
  double h = park >= 1 && park <= kMaxParks ? w.program.Parks[park].ParkHomeAdvantage : 0;
  // A league level other than zero replaces the park's own value; a park number out of range
  // counts as zero.
  if (w.league.LeagueRules.HomeFieldLevel != 0) h = w.league.LeagueRules.HomeFieldLevel;
  if (w.game.GameInProgress != "Y") {
    // Outside a game the side comes from the board, and the return skips the HomeFieldAdvantage
    // switch. A level of 3 moves completions by 0.01.
    s.Completion += (p.BoardOffenseAtHome != 0 ? 1 : -1) * h / 3 * 0.01;
    return;
  }
  if (w.league.LeagueRules.HomeFieldAdvantage == 0) return;
  const int side = p.OffenseSide;
  const Side& off = w.sides[side];
  // With 16 season games the second test holds once 16 have been played (16 < 17), but not after
  // 15 (16 < 16).
  const bool late = w.game.PlayoffGame == "Y" || (w.game.GameKind == "L" && off.SideSeasonGames < off.TeamGamesPlayed + 1);
  if (side == 1) {
    s.Completion -= h / 3 * 0.01;
    if (late) {
      s.Completion -= 0.01;
      s.Interception *= 1.1;
    }
  } else if (side == 2) {
    s.Completion += h / 3 * 0.01;
    if (late) {
      s.Completion += 0.01;
      s.Interception *= 0.9;
    }
  }
}

}  // namespace

void ApplySituationAdjustments(PassCall& c) {
  // Runs first so that its scaling and limits work on the incoming rates; the fixed bonuses and
  // penalties are added afterwards. It also overwrites the lineup fields in scratch.
  CheckPersonnelFit(c);
  ApplyScorersAndTricks(c);
  ApplySpecialFormations(c);
  ApplyPressure(c);
  ApplyDefensiveFront(c);
  ApplyWindAndSchedule(c);
  ApplyTempoAndConditions(c);
}

}  // namespace tf::pass
