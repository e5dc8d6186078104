// Man or zone coverage by kind and route, spare defenders, hard counts and playing safe, the
// offence's formation, the target's position and alignment, and the interception chance
// rebuilt from the defenders actually on the field.

#include <cmath>
#include <cstdlib>

#include "game/engine/pass/PassInternals.h"

namespace tf::pass {

namespace {

// Interception is scaled while Completion moves by fixed points, and any coverage other than MAN
// or ZONE changes nothing. Man coverage with motion on a LONG POST and one defender too few adds
// up to -0.01 + 0.01 + 0.02 - 0.01 + 0.02 = +0.03.
void ApplyCoverageType(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const ShortCode& route = p.PassRoute;
  if (p.CoverageType == "MAN") {
    s.Interception *= 1.1;
    s.Completion -= 0.01;
    if (p.MotionOn == "Y") s.Completion += 0.01;
    if (k == "LONG") {
      s.Completion += 0.02;
    } else if (k == "BOMB") {
      s.Completion += 0.03;
    } else if (!IsAny(k, "SCREEN", "MEDIUM")) {
      s.Completion -= 0.002;
    }
    if (IsAny(route, "POST", "SLANT")) s.Completion -= 0.01;
    if (IsAny(route, "FLY", "CROSS", "HITCH")) s.Completion += 0.01;
    if (IsAny(k, "LONG", "BOMB")) {
      // Zero spare defenders is neutral, and the effect stops growing at -2 and at 3, so larger
      // mismatches count no more than 0.03.
      const int v = p.SpareManDefenders;
      if (v <= -2) {
        s.Completion += 0.03;
      } else if (v == -1) {
        s.Completion += 0.02;
      } else if (v == 1) {
        s.Completion -= 0.01;
      } else if (v == 2) {
        s.Completion -= 0.02;
      } else if (v >= 3) {
        s.Completion -= 0.03;
      }
    }
  } else if (p.CoverageType == "ZONE") {
    s.Interception *= 0.7;
    s.Completion += 0.01;
    // Motion works the other way round here: it adds 0.01 against man but costs 0.03 against zone.
    if (p.MotionOn == "Y") s.Completion -= 0.03;
    if (k == "SCREEN") {
      s.Completion -= 0.04;
    } else if (k == "LONG") {
      s.Completion -= 0.03;
    } else if (k == "BOMB") {
      s.Completion -= 0.04;
    } else if (k == "MEDIUM") {
      s.Completion += 0.002;
    } else {
      // Takes SHORT and every kind not named above, such as the flea-flickers.
      s.Completion += 0.02;
    }
    if (route == "POST") s.Completion += 0.01;
    if (IsAny(route, "FLY", "CROSS")) s.Completion -= 0.01;
    if (route == "SLANT") s.Completion += 0.015;
    if (route == "HITCH") s.Completion -= 0.015;
  }
}

void ApplyOptions(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  if (w.sides[p.OffenseSide].SideTeamHeader.TeamKind.Get() == "D") {
    // Pulls the sack share halfway to the era base: 0.09 against a base of 0.05 becomes 0.07. The
    // 0.01 floor belongs to this branch alone, and the play-safe cut below can still take the
    // share under it.
    s.Sack = (s.Sack + s.SackEraBase) / 2;
    if (s.Sack < 0.01) s.Sack = 0.01;
  }
  // The factors compound: a light line and no blitz together give 0.98 * 0.99 * 0.99, about 0.96.
  if (p.HardCount == 1) {
    s.Completion *= 0.98;
    if (LinemenOf(w, p.CurrentFormationIndex) <= 3) s.Completion *= 0.99;
    if (p.BlitzerCount == 0) s.Completion *= 0.99;
  }
  if (p.PlaySafe == 1) {
    s.Interception *= 0.2;
    s.Completion *= 0.4;
    s.Sack *= 0.1;
    s.QbRun *= 0.1;
    s.DumpOff *= 0.1;
  }
}

// A per-kind amount: screen, short, long, bomb, any other kind.
double ByKind(const LongCode& k, double screen, double shortPass, double longPass, double bomb, double other) {
  if (k == "SCREEN") return screen;
  if (k == "SHORT") return shortPass;
  if (k == "LONG") return longPass;
  if (k == "BOMB") return bomb;
  return other;
}

void ApplyFormation(PassCall& c) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const long offYear = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear;
  // The tests run from the latest limit to the earliest and overwrite, so 1935 passes through 0.5
  // and 0.75 and ends at 1. Reversing them would leave every early season at 0.5.
  double e = 0;
  if (offYear <= 1959) e = 0.5;
  if (offYear <= 1949) e = 0.75;
  if (offYear <= 1939) e = 1;
  double q = WideReceiversOf(w, p.OffenseFormationIndex) + e;
  for (int slot = 1; slot <= 5; ++slot) {
    // A tight end kept in to block no longer counts as a target, so he cancels one wide receiver.
    if (OffenseSlotPosition(w, p.OffenseFormationIndex, slot) == "TE" && p.ExtraBlockerFlags[slot] == 1) q -= 1;
  }
  if (q <= 0) {
    s.Completion -= ByKind(k, 0.02, 0.05, 0.09, 0.12, 0.08);
  } else if (q == 1) {
    s.Completion -= ByKind(k, 0.01, 0.03, 0.06, 0.09, 0.05);
  }
  const int backs = RunningBacksOf(w, p.OffenseFormationIndex);
  if (offYear > 1949 && backs == 3) {
    s.Completion -= 0.05;
    s.Interception += 0.01;
    if (k == "LONG") s.Completion -= 0.03;
    if (k == "BOMB") s.Completion -= 0.09;
  }
  // This stacks with the three-back penalty. A 2012 BOMB from three backs and a tight end loses
  // 0.05 + 0.09 + 0.03 + 0.06 = 0.23 of Completion here and gains 0.03 of Interception.
  if (backs + TightEndsOf(w, p.OffenseFormationIndex) > 3) {
    if (IsAny(k, "LONG", "BOMB")) {
      s.Completion -= 0.03;
      s.Interception += 0.005;
    }
    if (offYear >= 2010) {
      s.Completion -= 0.06;
      s.Interception += 0.015;
    } else if (offYear >= 1995) {
      s.Completion -= 0.04;
      s.Interception += 0.01;
    } else if (offYear >= 1980) {
      s.Completion -= 0.02;
      s.Interception += 0.005;
    }
  }
  // Only level 1 acts here. It comes after the subtractions above, so it halves what they left; an
  // Interception of 0.04 becomes 0.09.
  if (p.TrickPassOveruse == 1) {
    s.Completion *= 0.5;
    s.Interception = s.Interception * 1.5 + 0.03;
  }
  if (p.RunSupportOn == 1) {
    if (k == "LONG") {
      s.Completion += 0.05;
      s.Interception -= 0.01;
    } else if (k == "BOMB") {
      s.Completion += 0.11;
      s.Interception -= 0.02;
    }
  }
  if (p.CoverageType == "MAN") {
    double wt = 0.7;
    if (k == "SCREEN") wt = 0.3;
    if (k == "SHORT") wt = 0.6;
    if (k == "MEDIUM") wt = 1;
    if (k == "LONG") wt = 1.2;
    if (IsAny(k, "BOMB", "FLEAFLKR", "REVERSEFLEAFLKR")) wt = 1.5;
    // A rating of 3.5 is neutral. A free defender rated 5.5 on a LONG pass gives 1.2 * 0.0025 *
    // -2, a loss of 0.006.
    s.Completion += wt * 0.0025 * (3.5 - p.FreeDbPassDefense);
  }
}

bool IsLinebackerSlot(ShortCode position) { return IsAny(position, "LB", "OLB", "ILB"); }

// Compares the target's position with that of the slot covering him. A slot or formation outside
// the table reads as a blank code, which matches no group, so no adjustment is made. DumpOff moves
// against Completion: a good matchup means fewer throws go elsewhere.
void ApplyPositionMatchups(PassCall& c, ShortCode target) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const bool man = p.CoverageType == "MAN";
  const bool zone = p.CoverageType == "ZONE";
  const ShortCode cover = DefenseSlotPosition(w, p.CurrentFormationIndex, p.CoverDefenderSlot);
  const bool byLinebacker = IsLinebackerSlot(cover);
  if (target == "WR" && byLinebacker) {
    if (man) {
      s.Completion += 0.18;
      s.DumpOff *= 0.4;
    } else if (zone) {
      s.Completion += 0.05;
      s.DumpOff *= 0.8;
    }
  }
  if (target == "RB" && IsAny(cover, "DB", "S", "CB")) {
    if (man) {
      s.Completion -= 0.04;
      s.DumpOff *= 1.2;
    } else if (zone) {
      s.Completion -= 0.02;
      s.DumpOff *= 1.1;
    }
  }
  if (target == "TE" && IsAny(k, "LONG", "BOMB")) {
    const int t = ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
    if (cover == "S" && man && t > 7) s.Completion += 0.01 * (t - 7);
    if (byLinebacker) {
      if (man) {
        s.Completion += 0.06;
        s.DumpOff *= 0.8;
      } else if (zone) {
        s.Completion += 0.02;
        s.DumpOff *= 0.95;
      }
    }
  }
  // Runs whatever the target's position and adds to the blocks above: a WR on a linebacker in man
  // coverage gets 0.18 + 0.12 = 0.30 on a BOMB.
  if (byLinebacker) {
    if (man && k == "LONG") s.Completion += 0.06;
    if (man && k == "BOMB") s.Completion += 0.12;
    if (zone && k == "LONG") s.Completion += 0.03;
    if (zone && k == "BOMB") s.Completion += 0.06;
  }
}

}  // namespace

int SplitWideClass(World& w, int side, int player) {
  const StatLine& real = LineOf(w, side, player, 1);
  const double t = ExtraOf(w, side, player).Receiving;
  // The 0.1 keeps the division defined for a player without catches, who then averages 0 and falls
  // into class 3. With a rating of 5, 130 yards on 10 catches give 12.9 and class 1.
  const double y = real.ReceivingYards / (real.Receptions + 0.1);
  w.scratch.CalcValue = y;
  int cls = 2;
  if ((t > 4 && y >= 12) || (t > 6 && y >= 11)) cls = 1;
  if ((t < 7 && y < 10) || y < 8) cls = 3;
  return cls;
}

namespace {

// Mostly multipliers, so their weight depends on the Completion left by the earlier steps. Backs
// and tight ends are split by whether they line up wide, and those who do are graded by
// SplitWideClass.
void ApplyAlignment(PassCall& c, ShortCode target) {
  World& w = c.w;
  const PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const bool deep = IsAny(k, "BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR");
  if (target == "RB") {
    if (!BackSplitWide(w, p.BallCarrier)) {
      if (k == "SHORT") {
        s.Completion *= 0.95;
      } else if (k == "LONG") {
        s.Completion *= 0.9;
      } else if (deep) {
        s.Completion *= 0.8;
      } else if (k != "SCREEN") {
        // Reached by MEDIUM and the remaining kinds; a screen to a back in the backfield keeps its
        // full chance.
        s.Completion *= 0.95;
      }
    } else {
      const int cls = SplitWideClass(w, p.OffenseSide, p.BallCarrier);
      if (p.PassRoute == "FLAT") s.Completion -= 0.06;
      if (k == "SCREEN") s.Completion *= 0.8;
      if (k == "SHORT") s.Completion *= 0.95;
      if (k == "MEDIUM") s.Completion *= 1 - 0.01 * cls;
      // A higher class costs more: class 1 keeps 0.98 of a LONG pass, class 3 only 0.94.
      if (k == "LONG") s.Completion *= 1 - 0.02 * cls;
    }
  } else if (target == "WR") {
    if (k == "SCREEN") {
      s.Completion *= 0.8;
      s.Interception = s.Interception * 1.2 + 0.005;
    }
  } else if (target == "TE") {
    if (!EndSplitWide(w, p.BallCarrier)) {
      if (k == "SCREEN") {
        s.Completion *= 0.82;
        s.Interception = s.Interception * 1.15 + 0.005;
      } else if (k == "SHORT") {
        s.Completion *= 1.01;
        if (p.PassRoute == "OUT") s.Completion *= 0.96;
      } else if (k == "MEDIUM") {
        s.Completion *= 0.96;
      } else if (k == "LONG") {
        s.Completion *= 0.91;
      } else if (deep) {
        s.Completion *= 0.85;
      }
    } else {
      const int cls = SplitWideClass(w, p.OffenseSide, p.BallCarrier);
      if (k == "SCREEN") s.Completion *= 0.8;
      if (k == "MEDIUM") s.Completion *= 1 - 0.01 * cls;
      if (k == "LONG") s.Completion *= 1 - 0.025 * cls;
      if (deep) s.Completion *= 1 - 0.03 * cls;
    }
  }
}

// The interceptions the defenders on the field make in a season of the defence's length,
// against the norm of the defence's era.
void ExpectInterceptions(PassCall& c) {
  // Here n is the norm and e the estimate. e sums the season pace of the defenders in slots 4 to
  // 11, is bent towards the man covering the target and shifted by the rating gap; the
  // interception chance is then multiplied by e / n.
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const int def = p.DefenseSide;
  const TeamRecord& team = w.sides[def].SideTeamHeader;
  const long year = team.SeasonYear;
  const bool man = p.CoverageType == "MAN";
  double n;
  // These two years must be tested first, because the ranges up to 1984 and 1991 below would
  // otherwise claim them.
  if (year == 1982 || year == 1987) {
    n = 12.25;
  } else if (year <= 1944) {
    n = 16;
  } else if (year <= 1959) {
    n = 21;
  } else if (year <= 1966) {
    n = 20;
  } else if (year <= 1984) {
    n = 18;
  } else if (year <= 1991) {
    n = 16;
  } else if (year >= 2006 && year <= 2008) {
    n = 13.5;
  } else {
    n = 14;
  }
  const std::string kind = team.TeamKind.Get();
  if (kind == "C") n *= 0.6;
  if (kind == "D") n *= 0.95;
  p.InterceptionNorm = n;
  double k = n / 3.2;
  // The three steps compound for older seasons: 1965 starts from 20 / 3.2 = 6.25 and reaches about
  // 8.3.
  if (year <= 1970) k *= 1.1;
  if (year <= 1980) k *= 1.1;
  if (year <= 1990) k *= 1.1;
  const double games = w.sides[def].SideSeasonGames;
  double e = 0;
  for (int slot = 4; slot <= 11; ++slot) {
    const int player = DefensePlayerAt(w, def, p.DefensiveFormation, slot);
    const StatLine& real = LineOf(w, def, player, 1);
    // Skipping players without games also protects the division on the next line.
    if (real.Games <= 0) continue;
    // Scales to the defence's season: 4 interceptions in 8 games count as 8 over 16. The cast
    // prevents integer division.
    e += static_cast<double>(real.Interceptions) / real.Games * games;
    if (man) {
      bool covers = false;
      for (int o = 1; o <= 5; ++o) {
        const int receiver = OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, o);
        if (receiver != 0 && CoveredByOf(w, receiver) == player) covers = true;
      }
      // In man coverage a defender with no receiver to cover is free to help, so his interceptions
      // count about 30% more.
      if (!covers) e += 0.3 * real.Interceptions / (real.Games + 0.1) * games;
    }
  }
  const double r = p.CoverDefenderRating;
  const StatLine& coverLine = LineOf(w, def, CoveredByOf(w, p.BallCarrier), 1);
  // The covering defender steers 70% of the estimate. With 4 interceptions in 16 games and a
  // rating of 9, his pace is 6; against k = 4.375 that makes f about 1.37 and raises e by about
  // 26%. The cap of 3 limits the rise to 2.4 times.
  if (man && coverLine.Games > 0) {
    const double b = r == 10 ? 3 : (r == 9 ? 2 : (r == 8 ? 1 : 0));
    const double pace = games * (coverLine.Interceptions + b) / coverLine.Games;
    double f = pace / k;
    if (f > 3) f = 3;
    e = 0.3 * e + 0.7 * f * e;
  }
  const double t = ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
  double g = (r - t * s.ReceiverNorm) * (man ? 0.8 : 0.4);
  // The shift is held to three interceptions either way: a defender rated 9 on a receiver worth 5
  // in man coverage gives 3.2, cut to 3.
  g = g < -3 ? -3 : (g > 3 ? 3 : g);
  e += g;
  // Matches the 0.6 already applied to n, so both sides of e / n stay on the same scale.
  if (kind == "C") e *= 0.6;
  const int targetYear = StatYear(LineOf(w, p.OffenseSide, p.BallCarrier, 1));
  // When defence and target come from seasons five or more years apart, the factor e / n is kept
  // between 0.25 and 2.5.
  if (std::labs(year - targetYear) >= 5) {
    if (e < 0.25 * n) e = 0.25 * n;
    if (e > 2.5 * n) e = 2.5 * n;
  }
  s.Interception *= e / n;
  w.scratch.EraLeague = EraRow(PlayerOf(w, p.OffenseSide, p.BallCarrier).LeagueCode);
  // Better receivers lower the chance. Both forms are neutral at 5 (7 / 7, or 12 / 12 with a norm
  // of 1), and the limits allow at most 20% either way.
  double m = w.league.LeagueRules.AlternateReality == 1
                 ? 7.0 / (AltOf(w, p.OffenseSide, p.BallCarrier).AltReceiving + 2)
                 : 12 / (7 + t * s.ReceiverNorm);
  m = m < 0.8 ? 0.8 : (m > 1.2 ? 1.2 : m);
  s.Interception *= m;
}

}  // namespace

// The order matters because the steps mix adding and scaling: 0.60 less 0.05, then times 0.9, is
// 0.495, but the other way round 0.49. ExpectInterceptions comes last so that it also scales the
// interception points added before it.
void ApplyCoverageAndFormation(PassCall& c) {
  if (IsFakeKind(c.Kind)) return;
  World& w = c.w;
  PlayState& p = w.play;
  ApplyCoverageType(c);
  ApplyOptions(c);
  // The lineup is searched by the side's own formation number, the position by the catalogue
  // index. If the target is in none of slots 1 to 6, the position already in scratch is used.
  const int slot = OffenseSlotOf(w, p.OffenseSide, p.OffensiveFormation, p.BallCarrier, 6);
  if (slot > 0) w.scratch.OffensePosition = OffenseSlotPosition(w, p.OffenseFormationIndex, slot);
  const ShortCode target = w.scratch.OffensePosition;
  ApplyFormation(c);
  ApplyPositionMatchups(c, target);
  ApplyAlignment(c, target);
  ExpectInterceptions(c);
}

}  // namespace tf::pass
