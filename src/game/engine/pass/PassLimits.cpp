// The fade, the blitz (who comes, against which route and target), the depth of the coverage
// on the target against the depth of the pass, the front and the call, then the floors and
// caps that bring the five chances into their ranges.

#include <algorithm>
#include <cmath>

#include "game/engine/pass/PassInternals.h"

namespace tf::pass {

namespace {

// The defensive counts that several stages compare. It is filled from a brace list by position and
// all four fields are int, so changing their order would swap counts without any compile error.
struct Front {
  int Blitzers;
  int Linebackers;
  int Backs;
  int Linemen;
};

// Handles the fade route, then the offence's answer to a blitz, the coverage tightness and how a
// screen fares against three or four linemen.
void ApplyFadeAndBlitzOptions(PassCall& c, ShortCode target) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  if (p.PassRoute == "FADE") {
    s.Completion *= 0.8;
    if (target == "RB") s.Completion *= 0.8;
    // The distance is taken off between the multiplications, so coverage scales what is left after
    // it. At 5 yards a chance of 0.5 becomes 0.4, then 0.35, and man coverage lifts it to 0.385.
    // From far out the result goes negative, and ApplyRouteInterceptions raises it to zero.
    s.Completion -= 0.01 * p.YardsToGoal;
    if (p.CoverSpread == "OUT") s.Completion *= 0.7;
    if (p.CoverSpread == "IN") s.Completion *= 1.2;
    if (p.CoverageType == "MAN") s.Completion *= 1.1;
    if (p.CoverageType == "ZONE") s.Completion *= 0.8;
  }
  if (p.BlitzOption == 2) s.Completion += 0.02;
  if (p.BlitzOption == 1) s.Completion += 0.01;
  if (p.CoverageTightness != 0) s.Completion += 0.04;
  const int linemen = LinemenOf(w, p.CurrentFormationIndex);
  if (c.Kind == "SCREEN" && linemen == 3) s.Completion -= 0.03;
  if (c.Kind == "SCREEN" && linemen == 4) s.Completion += 0.03;
}

// Weighs the general pressure of a blitz against the room it opens for particular kinds, routes
// and targets. Without blitzers only a small era-based shift applies and all the rest is skipped.
void ApplyBlitz(PassCall& c, ShortCode target, const Front& f) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const ShortCode& route = p.PassRoute;
  const int b = f.Blitzers;
  if (b == 0) {
    s.Completion += 0.003 * EraSackBaseOf(w);
    s.Interception -= 0.001 * EraSackBaseOf(w);
    return;
  }
  s.Interception += 0.007 * b;
  s.Completion -= 0.017 * p.BlitzPressure;
  const int lbb = p.LinebackerBlitzers;
  const int olbb = p.OutsideLinebackerBlitzers;
  const int ilbb = p.InsideLinebackerBlitzers;
  // Short throws profit from a blitz and deep ones suffer more the longer they take: two blitzers
  // add 0.02 to a short pass but take 0.12 from a bomb, on top of the pressure above.
  if (k == "SCREEN") {
    s.Completion += 0.06 * lbb;
    if (target == "WR") s.Completion += 0.05 * olbb;
  } else if (k == "SHORT") {
    s.Completion += 0.01 * b;
    if (route == "SHOVEL") s.Completion += 0.02 * lbb;
    if (route == "FLAT") s.Completion += 0.04 * olbb;
    if (route == "QUICK") {
      s.Completion += 0.03 * olbb;
      if (p.CornerBlitz == "Y") s.Completion += 0.05;
    }
  } else if (k == "MEDIUM") {
    s.Completion -= 0.03 * b;
  } else if (k == "LONG") {
    s.Completion -= 0.04 * b;
  } else if (k == "BOMB") {
    s.Completion -= 0.06 * b;
  }
  const int ytg = p.YardsToGoal;
  // Close to the goal a blitzing back leaves less field open, so his effect is scaled down, to 0.3
  // inside ten yards.
  const double d = ytg <= 9 ? 0.3 : (ytg <= 19 ? 0.5 : (ytg <= 29 ? 0.7 : 1));
  // Safety and corner blitzes are charged separately, so both together cost twice as much. Two
  // blocking backs cancel the scaled part; with one back at 15 yards it is 0.5 * 0.03 * 1 = 0.015
  // off completions.
  for (const ShortCode* flag : {&p.SafetyBlitz, &p.CornerBlitz}) {
    if (*flag != "Y") continue;
    if (c.s.ExtraBlockers == 0) {
      s.Completion -= 0.01;
      s.Interception += 0.005;
    }
    s.Completion -= d * 0.03 * (2 - p.BlockingBacks);
    s.Interception += d * 0.005 * (2 - p.BlockingBacks);
  }
  // When the man assigned to the target is himself rushing, the target is left open. Man coverage
  // pays more for this than zone, where others share the area.
  if (IsBlitzing(w, CoveredByOf(w, p.BallCarrier))) {
    if (p.CoverageType == "MAN") {
      s.Completion += 0.15;
      s.Interception *= 0.2;
    } else if (p.CoverageType == "ZONE") {
      s.Completion += 0.05;
      s.Interception *= 0.5;
    }
  }
  if (k != "SCREEN") {
    // The tests in each pair overlap on purpose of scale: when everyone behind the line blitzes
    // both lines apply and leave a quarter, and one man short leaves half. The secondary pair
    // multiplies on top, so a full blitz can cut interceptions to a sixteenth.
    if (b >= f.Linebackers + f.Backs) s.Interception *= 0.5;
    if (b >= f.Linebackers + f.Backs - 1) s.Interception *= 0.5;
    if (p.SecondaryBlitzers >= f.Backs) s.Interception *= 0.5;
    if (p.SecondaryBlitzers >= f.Backs - 1) s.Interception *= 0.5;
  }
  if (IsAny(k, "MEDIUM", "SHORT", "AVERAGE")) {
    // Outside routes gain from outside linebackers leaving their area, inside routes from inside
    // ones. For a hitch the side depends on where the tight end or back lines up.
    if (IsAny(route, "OUT", "FLY", "FLAT")) {
      s.Completion += 0.02 * olbb;
    } else if (IsAny(route, "IN", "CROSS", "SLANT")) {
      s.Completion += 0.02 * ilbb;
    } else if (route == "HITCH") {
      if (target == "WR") s.Completion += 0.01 * olbb;
      if (target == "TE") s.Completion += 0.01 * (EndSplitWide(w, p.BallCarrier) ? olbb : ilbb);
      if (target == "RB") s.Completion += 0.02 * (BackSplitWide(w, p.BallCarrier) ? olbb : ilbb);
    }
  }
}

// Compares how closely the target's defender plays with how deep the pass goes: tight coverage
// hurts short throws and helps deep ones, and loose coverage does the reverse.
void ApplyCoverageDepth(PassCall& c, ShortCode target) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const int slot = p.BallCarrierSlot;
  // A slot outside 1 to 11 gives an empty depth, which is neither tight nor loose, so the depth
  // effects below are left out.
  const std::string depth = slot >= 1 && slot <= 11 ? p.SlotCoverageDepth[slot] : std::string();
  const bool tight = IsAny(depth, "TIGHT", "SHORT");
  const bool loose = IsAny(depth, "LOOSE", "DEEP");
  if (!IsFakeKind(k) && tight) {
    if (p.Down == 3) s.Completion -= 0.01;
    if (p.Down == 4) s.Completion -= 0.05;
  }
  // A back draws less of the coverage effect, most of all on screens and short passes. The share
  // is scaled in the shared play state and must be scaled before cs is read from it.
  if (target == "RB") {
    if (IsFakeKind(k) || BackSplitWide(w, p.BallCarrier)) {
      p.CoverShareLeft *= 0.9;
    } else if (IsAny(k, "SCREEN", "SHORT")) {
      p.CoverShareLeft *= 0.5;
    } else if (IsAny(k, "LONG", "BOMB")) {
      p.CoverShareLeft *= 0.7;
    }
  }
  // The coverage shares never count below nobody left in coverage.
  const double cs = std::max(0.0, p.CoverShareLeft);
  const double ds = std::max(0.0, p.SecondaryShareLeft);
  const bool plus = p.RoutePlusFlag == 1;
  // Both names are references, so the branches below change the pass chances directly.
  double& C = s.Completion;
  double& I = s.Interception;
  // Screens and short passes are weighted by the general coverage share, deeper kinds by the
  // secondary's share, so a blitz that empties one of them mutes the matching effect.
  if (k == "SCREEN") {
    if (tight) {
      C -= 0.15 * cs;
      I *= 1 + 0.1 * cs;
    } else if (loose) {
      C += 0.05 * cs;
      I *= 1 - 0.3 * cs;
    }
  } else if (k == "SHORT") {
    if (tight) {
      C -= 0.09 * cs;
      I *= 1 + 0.05 * cs;
      if (plus) {
        C += 0.06 * cs;
        I *= 1 - 0.015 * cs;
      }
    } else if (loose) {
      C += 0.15 * cs;
      I *= 1 - 0.5 * cs;
    }
  } else if (k == "MEDIUM" && plus) {
    if (tight) {
      C += 0.028 * ds;
      I *= 1 - 0.025 * ds;
    } else if (loose) {
      C -= 0.03 * ds;
      I *= 1 + 0.1 * ds;
    }
  } else if (k == "LONG") {
    // With a full share of 1, tight coverage adds 0.11 to a long pass and the plus flag 0.02 more,
    // while interceptions fall to 0.9 * 0.975 = 0.8775 of their value.
    if (tight) {
      C += 0.11 * ds;
      I *= 1 - 0.1 * ds;
      if (plus) {
        C += 0.02 * ds;
        I *= 1 - 0.025 * ds;
      }
    } else if (loose) {
      C -= 0.11 * ds;
      I *= 1 + 0.4 * ds;
      if (plus) {
        C -= 0.03 * ds;
        I *= 1 + 0.13 * ds;
      }
    }
  } else if (IsAny(k, "BOMB", "FLEAFLKR", "HAILMARY")) {
    if (tight) {
      C += 0.14 * ds;
      I *= 1 - 0.3 * ds;
      if (plus) {
        C += 0.0225 * ds;
        I *= 1 - 0.075 * ds;
      }
    } else if (loose) {
      C -= 0.17 * ds;
      I *= 1 + 0.5 * ds;
      if (plus) {
        C -= 0.045 * ds;
        I *= 1 + 0.125 * ds;
      }
    }
  }
  // Route effects are added to those of the kind. This double move pays off against tight
  // coverage, where 0.1 outweighs the flat 0.08 at a full share, and fails badly against loose
  // coverage.
  if (p.PassRoute == "SLUGO") {
    C -= 0.08;
    I += 0.01;
    if (loose) {
      C -= 0.15 * ds;
      I += 0.025;
    } else if (tight) {
      C += 0.1 * ds;
      I -= 0.01;
    }
  }
  if (p.PassRoute == "QUICK") {
    // A short pass on this route has already lost 0.09 at a full share, so tight coverage costs it
    // 0.54 in all; the negative result is lifted to zero by ApplyRouteInterceptions.
    if (tight) {
      C -= 0.45 * cs;
      I += 0.02;
    } else if (loose) {
      C += 0.15 * cs;
      I -= 0.015;
    }
  }
}

// Adjusts for a light defensive line and then for the defensive call. Calls are read in opposite
// ways for screens and for other passes, hence the two separate chains.
void ApplyFrontAndCall(PassCall& c, const Front& f) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const LongCode& call = w.game.DefensiveCall;
  if (f.Linemen == 2) {
    s.Sack *= 0.7;
    if (k == "SHORT") s.Completion -= 0.01;
    if (k == "LONG") s.Completion += 0.03;
    if (k == "BOMB") s.Completion += 0.04;
    if (k != "SCREEN") s.Completion += 0.02;
  }
  // Fewer than four linemen and no blitz mean little pressure, so a weak rush total gives the
  // passer time; the gain fades out once the rush passes 5.
  if (f.Linemen < 4 && f.Blitzers == 0 && !IsFakeKind(k)) {
    const double rush = p.PassRushTotal;
    if (rush <= 3) {
      s.Completion += 0.03;
      s.Interception *= 0.7;
    } else if (rush == 4) {
      s.Completion += 0.02;
      s.Interception *= 0.8;
    } else if (rush == 5) {
      s.Completion += 0.01;
      s.Interception *= 0.9;
    }
  }
  // Only this exact kind stops here; the other kinds go on to the defensive call.
  if (k == "FAKEPASS") return;
  if (k != "SCREEN") {
    if (call == "BASIC") {
      s.Completion += 0.01;
      s.Interception *= 0.95;
    } else if (IsAny(call, "PASS", "PREVENT")) {
      // With three backs the added shifts shrink to a fifth: 0.012 off completions instead of
      // 0.06. An interception chance of 0.03 becomes 0.0385 instead of 0.0425.
      const double m = f.Backs == 3 ? 0.2 : 1;
      s.Completion -= 0.06 * m;
      s.Interception = s.Interception * 1.25 + 0.005 * m;
    } else if (call == "GOALLINE") {
      if (k == "SHORT") {
        s.Completion -= 0.05;
      } else if (IsAny(k, "BOMB", "HAILMARY", "FLEAFLKR", "REVERSEFLEAFLKR")) {
        s.Completion += 0.09;
      } else {
        s.Completion += 0.08;
      }
    } else if (call == "RUN") {
      s.Completion += 0.05;
      // The subtraction can push a small chance below zero: 0.005 becomes -0.0015. The floors in
      // later stages bring it back up.
      s.Interception = s.Interception * 0.7 - 0.005;
    }
  } else if (call == "BASIC") {
    s.Completion -= 0.06;
    s.Interception *= 1.05;
  } else if (IsAny(call, "RUN", "GOALLINE")) {
    s.Completion -= 0.18;
    s.Interception = s.Interception * 1.2 + 0.01;
  } else if (IsAny(call, "PASS", "PREVENT")) {
    s.Completion += 0.04;
    s.Interception *= 0.6;
  }
}

// Adds the route's own effect and holds interceptions to a share of the base chance. Run shares
// and completions are lifted to zero first, because the early return below would otherwise let
// negative values through.
void ApplyRouteInterceptions(PassCall& c, const Front& f) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  if (s.QbRun < 0) s.QbRun = 0;
  if (s.Completion < 0) s.Completion = 0;
  // When everyone behind the line blitzes, nobody is left to contest the route, so route effects
  // and the interception floor are both skipped.
  if (f.Blitzers >= f.Linebackers + f.Backs) return;
  const ShortCode& route = p.PassRoute;
  if (route == "QUICK") {
    s.Interception *= 0.8;
  } else if (route == "FLAT") {
    s.Completion -= 0.01;
    s.Interception *= 0.8;
  } else if (route == "OUT") {
    s.Completion -= 0.015;
    s.Interception *= 0.9;
  } else if (route == "FLY") {
    s.Interception *= 1.05;
  } else if (route == "HITCH") {
    s.Interception *= 0.95;
  } else if (IsAny(route, "CROSS", "POST")) {
    s.Completion += 0.01;
    s.Interception *= 1.03;
  } else if (route == "SLANT") {
    s.Interception *= 1.08;
  }
  // These factors lower the floor and not the chance itself, and they change the base chance in
  // the shared play state, where later readers see the reduced value.
  if (p.DefensiveStyle == "CONSERVATIVE") p.BaseInterceptionChance *= 0.2;
  if (p.CoverOutOfPosition == 1) {
    if (p.CoverageType == "ZONE") p.BaseInterceptionChance *= 0.8;
    if (p.CoverageType == "MAN") p.BaseInterceptionChance *= 0.4;
  }
  const LongCode& k = c.Kind;
  double share = 0.2;
  if (k == "SCREEN") share = 0.05;
  if (k == "SHORT") share = 0.1;
  if (k == "LONG") share = 0.3;
  if (k == "BOMB") share = 0.4;
  // A base chance of 0.03 keeps a long pass at 0.009 or more. Against a conservative defence the
  // base falls to 0.006 and the floor to 0.0018.
  if (s.Interception < p.BaseInterceptionChance * share) s.Interception = p.BaseInterceptionChance * share;
}

// First round of limits for all five chances; ApplyTargetDepthAndCaps then works from values
// already in range.
void ApplyRanges(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  // The cap of the kind is widened here because the blitz and coverage stages may rightly lift a
  // pass above it: 0.7 becomes 0.84, while 0.92 stops at 0.95. It is multiplied in place, so a
  // second run without a new cap would widen it again.
  p.CompletionCap = std::min(p.CompletionCap * 1.2, 0.95);
  if (s.Completion > p.CompletionCap) s.Completion = p.CompletionCap;
  s.Completion = std::max(s.Completion, 0.0);
  s.Interception = std::max(s.Interception, 0.0);
  s.Sack = std::max(s.Sack, 0.0);
  s.QbRun = std::clamp(s.QbRun, 0.0, 0.2);
  if (s.DumpOff > 0.8) s.DumpOff = 0.8;
  if (s.Sack > 0.35) s.Sack = 0.35;
  // When the three outcomes crowd out the throw, the dump-off gives way. With runs at most 0.2 and
  // sacks at most 0.35, it still keeps at least 0.35.
  if (s.QbRun + s.DumpOff + s.Sack > 0.9) s.DumpOff = 0.9 - s.QbRun - s.Sack;
}

// Judges whether the target suits the depth of the pass, applies caps for the kind, and then the
// special cases that override them. It also leaves the target's era in the scratch state.
void ApplyTargetDepthAndCaps(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const int side = p.OffenseSide;
  const StatLine& target = LineOf(w, side, p.BallCarrier, 1);
  w.scratch.EraYear = target.SeasonYearCode == 0 ? 2007 : StatYear(target);
  // A ball carrier outside the roster counts as class 0 and so takes the largest penalties: 0.18
  // on a long pass and 0.24 on a bomb.
  const int depthClass = IsRosterSlot(p.BallCarrier) ? w.sides[side].ReceiverDepthClass[p.BallCarrier] : 0;
  const bool deep = IsAny(k, "BOMB", "FLEAFLKR", "HAILMARY");
  if (k == "SHORT") {
    if (target.ReceivingLong < 10) s.Completion *= 0.9;
  } else if (k == "MEDIUM") {
    if (depthClass < 2) s.Completion -= 0.06;
  } else if (k == "LONG") {
    if (depthClass < 3) s.Completion -= 0.06 * (3 - depthClass);
    if (depthClass == 5) s.Completion += 0.03;
  } else if (deep) {
    if (depthClass < 4) s.Completion -= 0.06 * (4 - depthClass);
    if (depthClass == 5) s.Completion += 0.03;
  }
  // The interception cap of kinds not listed below is 0.35. The value for deep kinds is set last,
  // so it also holds for the flea flicker and the desperate throw.
  double cap = 0.35;
  if (k == "SCREEN") cap = 0.1;
  if (k == "SHORT") cap = 0.15;
  if (k == "MEDIUM") cap = 0.2;
  if (k == "LONG") cap = 0.25;
  if (deep) cap = 0.3;
  if (s.Interception > cap) s.Interception = cap;
  // Even the longest shot keeps a slight chance to be caught and a real one to be picked off.
  if (k == "HAILMARY") {
    s.Completion = std::max(s.Completion, 0.002);
    s.Interception = std::max(s.Interception, 0.05);
  }
  const int slotSix = OffensePlayerAt(w, side, p.OffensiveFormation, 6);
  // A regular quarterback in slot six never falls below a share of the era's completion rate: at
  // 0.57 a short pass keeps at least 0.1995. EraCompletionBase is set by BlendEra, which must have
  // run before.
  if (p.QuarterbackIndex == slotSix && PlayerOf(w, side, p.QuarterbackIndex).OffPosition.Get() == "QB") {
    double share = 0.02;
    if (k == "SCREEN") share = 0.45;
    if (k == "SHORT") share = 0.35;
    if (k == "MEDIUM") share = 0.25;
    if (k == "LONG") share = 0.15;
    if (k == "BOMB") share = 0.05;
    s.Completion = std::max({s.Completion, s.EraCompletionBase * share, 0.01});
  }
  // The fade limit follows the quarterback floor, so it has the last word where both apply.
  if (p.PassRoute == "FADE") {
    const double most = p.YardsToGoal <= 5 ? 0.5 : (p.YardsToGoal <= 10 ? 0.55 : 0.6);
    if (s.Completion > most) s.Completion = most;
  }
  s.Completion = std::clamp(s.Completion, 0.0, 0.95);
  // Completions and interceptions share one range, and completions give way so that at least 0.05
  // is left for an incomplete pass.
  if (s.Completion + s.Interception > 0.95) s.Completion = 0.95 - s.Interception;
  // Outcomes fixed by the kind itself replace everything worked out so far, so this has to stay
  // after the caps.
  if (IsAny(k, "DEFLECTL", "DEFLECTQB")) {
    s.QbRun = s.DumpOff = s.Sack = 0;
    s.Completion = 0.1;
    s.Interception = 0.1;
  } else if (k == "SPIKE") {
    s.QbRun = s.DumpOff = s.Sack = s.Completion = s.Interception = 0;
  } else if (k == "PASSTOQB") {
    s.DumpOff = 0;
  }
  if (p.RoutePlusFlag == 1 && IsAny(k, "SHORT", "MEDIUM", "LONG", "BOMB")) {
    s.Completion -= 0.02;
    s.Interception += k == "SHORT" ? 0.001 : (k == "MEDIUM" ? 0.01 : (k == "LONG" ? 0.003 : 0.004));
  }
  for (int e = 1; e <= 5; ++e) {
    const int doubled = p.DoubleCoveredReceivers[e];
    if (doubled == 0) continue;
    if (doubled == p.BallCarrier) {
      const long pct = IsRosterSlot(doubled) ? w.sides[side].DoubleCoveredPct[doubled] : 0;
      // The size of the percentage counts, not its sign: 25 either way multiplies interceptions by
      // 1.3, and 50 by 1.6.
      s.Interception *= 1 + 0.3 * std::labs(pct) / 25.0;
    } else if (s.TargetDoubleCovered != 1) {
      // Doubling someone else takes help away from this throw, and the factor compounds: two
      // others doubled leave 0.5625.
      s.Interception *= 0.75;
    }
  }
  const int row = EraRow(PlayerOf(w, side, p.BallCarrier).LeagueCode);
  w.scratch.EraLeague = row;
  const int year = EraSeason(w.scratch.EraYear);
  // An era entry below 1 is replaced in the shared table itself, so the value 40 stays for every
  // later reader.
  if (w.era.EraReceptionNorm[row][year] < 1) w.era.EraReceptionNorm[row][year] = 40;
}

}  // namespace

// Entry point of the stage. The target's position and the defensive counts are looked up once and
// shared by the steps. The ranges must come after all the blitz, coverage and route shifts, which
// may leave values below zero or above one.
void ApplyBlitzAndLimits(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  const ShortCode target = OffenseSlotPosition(w, p.OffenseFormationIndex, p.BallCarrierSlot);
  w.scratch.OffensePosition = target;
  const Front f{p.BlitzerCount, LinebackersOf(w, p.CurrentFormationIndex), DefensiveBacksOf(w, p.CurrentFormationIndex),
                LinemenOf(w, p.CurrentFormationIndex)};
  ApplyFadeAndBlitzOptions(c, target);
  ApplyBlitz(c, target, f);
  ApplyCoverageDepth(c, target);
  ApplyFrontAndCall(c, f);
  ApplyRouteInterceptions(c, f);
  ApplyRanges(c);
  ApplyTargetDepthAndCaps(c);
}

}  // namespace tf::pass
