// The five chances from the passer's real-life line, their small-sample floors, and what
// belongs to the passer and the situation around him. At the end the runs and sacks are
// shares of dropbacks.

#include <cmath>

#include "game/engine/pass/PassInternals.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

// Builds a passer's completion, interception, run and sack chances for one pass and leaves them in
// the shared PassRateState. They start as season counts; completions and interceptions become
// rates early, while runs and sacks remain counts until MakeShares divides them. Around those
// conversions come adjustments for usage, era, sample size, field position, coverage and snap
// type, each changing the state in place, so the calling order matters. The passer's identity, his
// real line and his penalty level are gathered once in Passer, whose line is held by reference and
// must outlive the computation.
struct Passer {
  int Side;
  int Index;       // the passer
  int SlotSix;     // the player taking the snap in the called formation
  int Target;
  const StatLine& Real;
  int Level;       // his passing usage penalty level 0..3
};

// Converts the era's percentage to a fraction, the unit of s.Completion once MakeRates has run.
double EraPct(const World& w, long year) { return EraCompletion(w, 1, year) / 100; }

// Loads raw counts, not rates. The run count is then cut by several factors, which is why it need
// not be a whole number.
void StartFromRealLine(PassCall& c, const Passer& q) {
  World& w = c.w;
  PassRateState& s = c.s;
  s.Attempts = q.Real.PassAttempts;
  s.Completion = q.Real.Completions;
  s.Interception = q.Real.InterceptionsThrown;
  if (w.league.LeagueRules.AlternateReality == 1) {
    const AlternateRealityRecord& alt = AltOf(w, q.Side, q.Index);
    s.Completion = s.Completion * alt.AltCompletionPct / 100;
    s.Interception = s.Interception * alt.AltInterceptionPct / 100;
  }
  s.QbRun = q.Real.RushAttempts;
  if (w.sides[q.Side].SideTeamHeader.TeamKind.Get() == "C" && StatYear(q.Real) >= 2000) {
    // Takes sacks out of the rush attempts so that they do not count both as runs and as sacks.
    // The difference can drop to zero or below, which the floor of 1 catches.
    s.QbRun = q.Real.RushAttempts - q.Real.TimesSacked;
  }
  if (s.QbRun < 1) s.QbRun = 1;
  s.QbRun = s.QbRun * 0.8 * 1.03;
  if (w.play.CoverageType == "ZONE") s.QbRun *= 0.5;
  // The second test sees the already reduced count, so very rare runners are cut twice: 20 runs on
  // 500 attempts become 16 and then 12.8, while 30 become 24. The 0.1 covers a passer without
  // attempts.
  if (s.QbRun / (s.Attempts + 0.1) < 0.05) s.QbRun *= 0.8;
  if (s.QbRun / (s.Attempts + 0.1) < 0.07) s.QbRun *= 0.8;
  // This ratio uses the real counts, not the reduced ones; 100 runs on 400 attempts give 0.25 and
  // halve QbRun. The minimum number of attempts also rules out a zero divisor.
  if (q.Real.PassAttempts > 10) {
    const double k = static_cast<double>(q.Real.RushAttempts) / q.Real.PassAttempts;
    if (k >= 0.25) {
      s.QbRun *= 0.5;
    } else if (k >= 0.2) {
      s.QbRun *= 0.6;
    } else if (k >= 0.15) {
      s.QbRun *= 0.7;
    }
  }
  if (IsFakeKind(c.Kind)) s.QbRun *= 0.25;
  s.Sack = q.Real.TimesSacked;
}

// Turns completions and interceptions into rates per attempt and keeps tiny samples from looking
// perfect: three attempts without an interception get 0.07. Without attempts, fixed rates are used
// and Attempts becomes 1, so the divisions in MakeShares stay defined.
void MakeRates(PassCall& c) {
  PassRateState& s = c.s;
  if (s.Attempts >= 1) {
    s.Completion /= s.Attempts;
    s.Interception /= s.Attempts;
    if (!IsFakeKind(c.Kind) && s.Completion > 0.75) s.Completion = 0.75;
    const double a = s.Attempts;
    if (a < 5) {
      if (s.Interception < 0.01) s.Interception = 0.07;
    } else if (a < 10) {
      if (s.Interception < 0.01) s.Interception = 0.05;
    } else if (a < 30) {
      if (s.Interception < 0.01) s.Interception = 0.03;
    } else if (a < 50) {
      if (s.Interception < 0.01) s.Interception = 0.01;
    } else if (s.Interception < 0.005) {
      s.Interception = 0.005;
    }
  } else {
    s.Attempts = 1;
    s.Completion = 0.25;
    s.Interception = 0.1;
  }
}

// Favours the middle of the field over the sides, more strongly in older seasons. In 1940 the
// weight is 1.6, so an L+ target loses 0.008 completion while a middle one gains 0.016. A slot out
// of range has no zone and is treated as the middle.
void ApplyHashMarks(PassCall& c) {
  World& w = c.w;
  if (w.league.LeagueRules.HashmarkRules == 0) return;
  const long season = w.league.LeagueRules.SeasonYear;
  double h = 2.5;
  if (season > 1971) {
    h = 1;
  } else if (season >= 1945) {
    h = 1.3;
  } else if (season >= 1935) {
    h = 1.6;
  } else if (season >= 1932) {
    h = 2;
  }
  const int slot = w.play.BallCarrierSlot;
  const std::string zone = slot >= 1 && slot <= 11 ? w.play.PlayerZone[slot] : std::string();
  if (IsAny(zone, "L+", "R+")) {
    c.s.Completion -= 0.005 * h;
    c.s.Interception += 0.005 * h;
  } else if (IsAny(zone, "L", "R")) {
    c.s.Completion -= 0.003 * h;
    c.s.Interception += 0.003 * h;
  } else {
    c.s.Completion += 0.01 * h;
    c.s.Interception -= 0.003 * h;
  }
}

void ApplyUsagePenalties(PassCall& c, const Passer& q, long y1) {
  World& w = c.w;
  PassRateState& s = c.s;
  static const double kTargetC[] = {0, 0.03, 0.07, 0.12};
  static const double kTargetI[] = {0, 0.01, 0.03, 0.05};
  const int t = ReceivingPenalty(w, q.Side, q.Target);
  // The tables hold four entries, so the level is checked before indexing. A target level above 3
  // changes nothing.
  if (t >= 1 && t <= 3) {
    s.Completion -= kTargetC[t];
    s.Interception += kTargetI[t];
  }
  static const double kPasserC[] = {0, 0.02, 0.05, 0.09};
  static const double kPasserI[] = {0, 0.01, 0.02, 0.03};
  const int l = q.Level;
  if (l > 0) {
    if (l <= 3) {
      s.Completion -= kPasserC[l];
      s.Interception += kPasserI[l];
    }
    // The cap and floor hold for levels above 3 too, where the table is skipped. At level 2 an era
    // rate of 0.56 caps completion at 0.50, and an era interception rate of 0.04 sets a floor of
    // 0.05.
    const double cap = EraPct(w, y1) - 0.03 * l;
    if (s.Completion > cap) s.Completion = cap;
    const double floor = EraInterception(w, 1, y1) / 100 + 0.01 * (l - 1);
    if (s.Interception < floor) s.Interception = floor;
  }
  const int trick = w.play.TrickPassOveruse;
  if (trick > 0) {
    s.Completion -= 0.1 * trick;
    // The count is both in the base and the exponent, so repetition is punished quickly: two give
    // 0.64 of the era rate, three give 0.343.
    const double cap = EraPct(w, y1) * std::pow(1 - 0.1 * trick, trick);
    if (s.Completion > cap) s.Completion = cap;
  }
  const double energy = EnergyOf(w, q.Side, q.Target);
  if (energy < 79.5) s.Completion = s.Completion - 0.01 - (79.5 - energy) * 0.001;
  if (w.league.LeagueRules.SeasonUsageRules == 1) {
    const double a = q.Real.PassAttempts;
    // The bonus shrinks with real attempts: 500 leave 0.003 and 750 leave nothing; beyond that it
    // turns into a small loss.
    s.Completion = s.Completion + 0.009 - 0.003 * a / 250;
    s.Interception = s.Interception + 0.003 - 0.001 * a / 250;
  }
}

// Floors for the passer who takes the snap and for anybody else who throws.
void ApplyPasserFloors(PassCall& c, const Passer& q) {
  World& w = c.w;
  PassRateState& s = c.s;
  const int eraYear = StatYear(q.Real);
  // Written to shared scratch as a side effect, with the year as StatYear returns it.
  w.scratch.EraYear = eraYear;
  if (q.Index == q.SlotSix && PlayerOf(w, q.Side, q.Index).OffPosition.Get() == "QB") {
    const double floor = EraPct(w, eraYear) - 0.13 - 0.02 * q.Level;
    if (s.Completion < floor) s.Completion = floor;
  }
  if (q.Index != q.SlotSix && !IsFakeKind(c.Kind)) {
    double f = 0.7;
    // Without a real pass, the floor depends on other touches: at an era rate of 0.6 it is 0.15
    // below ten touches and 0.21 from ten on, against 0.42 for someone who has thrown.
    if (q.Real.PassAttempts < 1) {
      const double touches = q.Real.RushAttempts + q.Real.Receptions;
      f = touches < 10 ? 0.25 : 0.35;
      if (touches < 1) {
        // With no touches at all the rate is assigned, not floored, so it can also go down; the
        // return keeps the floor below from raising it again.
        s.Completion = EraPct(w, eraYear) * 0.15;
        return;
      }
    }
    const double floor = EraPct(w, eraYear) * f;
    if (s.Completion < floor) s.Completion = floor;
  }
}

// False in one case: an estimate made during a game whose situation is not OFFENSE.
bool AppliesInThisMode(const World& w) {
  return w.play.EstimatingPlay != 1 || w.game.GameInProgress != "Y" || w.game.GameSituation == "OFFENSE";
}

void ApplyAudible(PassCall& c, const Passer& q) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  // The loss grows as the caller's rating falls: a rating of 7 costs 0.04. The caller depends on
  // the formation and need not be the passer.
  if (AppliesInThisMode(w) && p.AudibleTriggered > 0) {
    int caller = q.SlotSix;
    if (p.SpecialFormation == 5 || p.SpecialFormation == 7) {
      caller = OffensePlayerAt(w, q.Side, p.OffensiveFormation, 1);
    } else if (p.SpecialFormation == 6) {
      caller = OffensePlayerAt(w, q.Side, p.OffensiveFormation, RunningBacksOf(w, p.OffensiveFormation) + 1);
    }
    s.Completion = s.Completion - 0.01 - (10 - RatingsOf(w, q.Side, caller).Audible) * 0.01;
    s.Interception *= 1.1;
  }
  if (w.league.LeagueRules.AudibleLimit != 0 && w.game.SkipGameDisplay != "Y" && p.AudibleTriggered == 0) {
    s.Completion = s.Completion + (10 - RatingsOf(w, q.Side, q.Index).Audible) * 0.0005 + 0.001;
    s.Interception = s.Interception * 0.99 - 0.0005;
  }
}

// Repeats the interception floors because the steps since MakeRates, such as hash marks and
// audibles, can have lowered the rate again. Runs are still counts here, so their limit is
// compared with attempts.
void ApplySmallSampleFloors(PassCall& c, const Passer& q, long y2) {
  World& w = c.w;
  PassRateState& s = c.s;
  const double a = s.Attempts;
  double floor = 0.005;
  if (a <= 10) {
    floor = 0.05;
  } else if (a <= 50) {
    floor = 0.03;
  } else if (a <= 100) {
    floor = 0.01;
  }
  if (s.Interception < floor) s.Interception = floor;
  const bool fake = IsFakeKind(c.Kind);
  if (a < 100 && !fake && s.Completion > 0.75) s.Completion = 0.75;
  if (a < 20 && !fake) {
    const long thrown = LineOf(w, q.Side, q.Index, 2).PassAttempts + LineOf(w, q.Side, q.Index, 3).PassAttempts;
    if (thrown >= q.Real.PassAttempts) {
      if (s.Interception < 0.15) s.Interception = 0.15;
      const double cap = EraPct(w, y2) - 0.05;
      if (s.Completion > cap) s.Completion = cap;
      if (q.Index == q.SlotSix) {
        const double low = EraPct(w, y2) - 0.15;
        if (s.Completion < low) s.Completion = low;
      } else if (s.Completion > 0.2) {
        s.Completion = 0.2;
      }
    }
  }
  if (s.QbRun > 0.2 * a) s.QbRun = 0.2 * a;
  if (q.Real.PassAttempts < 4 && !fake && s.QbRun < 0.15) s.QbRun = 0.15;
  if (w.play.RunPassOption == 1) {
    const int dbs = DefensiveBacksOf(w, w.play.CurrentFormationIndex);
    // Applied after the limit of 0.2 per attempt, so an option play can exceed it.
    s.QbRun *= dbs <= 3 ? 1.2 : (dbs == 4 ? 1.5 : 1.8);
  }
}

void MakeShares(PassCall& c, const Passer& q) {
  PassRateState& s = c.s;
  const double a = s.Attempts;
  // The run count is saved before it is overwritten, because the sack share below divides by
  // attempts plus runs. 30 sacks on 500 attempts and 20 runs give 0.058, plus 0.02 per penalty
  // level.
  const double runs = s.QbRun;
  s.QbRun = s.QbRun / a;
  if (s.Sack < 0.015 * a) s.Sack = 0.015 * a;
  if (s.Sack > 0.35 * a) s.Sack = 0.35 * a;
  if (q.Real.PassAttempts < 4 && s.Sack < 0.05) s.Sack = 0.05;
  s.Sack = s.Sack / (a + runs) + 0.02 * q.Level;
  if (q.Level > 0 && s.Sack < 0.05 * q.Level) s.Sack = 0.05 * q.Level;
}

void ApplyFieldAndCalls(PassCall& c, const Passer& q) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const int ytg = p.YardsToGoal;
  if (ytg < 1 || ytg > 20) {
    s.Completion += 0.015;
  } else {
    // The marks add up: 5 yards from the goal meets 5, 7 and 9 for 0.03, and the line below takes
    // another 0.30.
    for (int mark : {3, 5, 7, 9}) {
      if (ytg <= mark) s.Completion -= 0.01;
    }
    s.Completion -= 0.02 * (20 - ytg);
  }
  if (c.Kind == "SCREEN" && ytg < 20) s.Completion -= 0.01 * (20 - ytg);
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = OffensePlayerAt(w, q.Side, p.OffensiveFormation, slot);
    // The roster check comes first because the player number is used as an array index.
    if (IsRosterSlot(player) && p.CoverageGrades[q.Side][player] == 6) s.Completion -= 0.01;
  }
  if (p.ComboPassOn == 1 && AppliesInThisMode(w)) {
    for (int slot = 1; slot <= 5; ++slot) {
      if (p.ComboPassDepths[slot] <= 0) continue;
      s.Completion -= 0.015;
      s.Interception += 0.005;
      const int player = OffensePlayerAt(w, q.Side, p.OffensiveFormation, slot);
      for (int k = 1; k <= 5; ++k) {
        if (p.DoubleCoveredReceivers[k] == player) s.Completion -= 0.03;
      }
    }
  }
  const StatLine& game = LineOf(w, q.Side, q.Index, 3);
  const double sacked = game.TimesSacked;
  const double hits = q.Side <= kGameSides && IsRosterSlot(q.Index) ? w.narration.QbHitCount[q.Side][q.Index] : 0;
  if (sacked > 3 && sacked + hits >= 8 && game.RushAttempts + sacked + hits >= 6) {
    const double r1 = (q.Real.TimesSacked + q.Real.RushAttempts) / (q.Real.Games + 0.1);
    if (game.TimesSacked + game.RushAttempts > r1 * 1.75 + 1) {
      s.Completion -= 0.04;
      s.Interception = (s.Interception + 0.01) * 1.2;
    }
  }
  if (p.ComboPassOn == 1 && p.EstimatingPlay == 1 && w.game.GameInProgress != "Y") {
    s.Completion -= 0.03;
    s.Interception += 0.006;
  }
  if (p.FreeSafetyLineupSlot > 0 && p.RunSupportOn == 0) {
    const int safety = DefensePlayerAt(w, p.DefenseSide, p.DefensiveFormation, p.FreeSafetyLineupSlot);
    if (PlayerOf(w, p.DefenseSide, safety).DefPosition.Get() == "CB") s.Completion -= 0.01;
  }
  if (p.SpecialFormation == 4) s.Sack = s.Sack * 1.1 + 0.02;
  if (p.PassRoute == "FLAT") {
    if (OffenseSlotPosition(w, p.OffenseFormationIndex, p.BallCarrierSlot) != "RB") {
      s.Completion -= 0.08;
    } else {
      s.Completion += 0.01;
    }
  }
}

// Shotgun and pistol snaps, balanced so that the era's own mix of snaps averages out.
void ApplyShotgun(PassCall& c, long y2) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  // An era figure of 31 becomes a share of 0.4, which makes g 0.875. The lower limit on g before
  // halving keeps the effect at 0.5 or more.
  double share = EraShotgunShare(w, y2) * 40 / 31 / 100;
  if (share < 0.05) share = 0.05;
  double g = share / 0.8 * 3.5;
  if (g < 1) g = 1;
  g *= 0.5;
  const double f = p.PistolFlag == 1 ? 0.7 : 1;
  if (p.ShotgunFlag == "Y" || p.PistolFlag == 1) {
    s.Completion -= 0.003 * g * f;
    s.Interception += 0.002 * g * f;
    s.Sack *= 1 - 0.08 * g * f;
  } else {
    s.Completion += 0.003 * g * f;
    s.Interception -= 0.002 * g * f;
    s.Sack = s.Sack * (1 + 0.08 * g) * f;
  }
  // This cancels the average effect of the branches above. At a share of 0.4, snaps of the two
  // kinds average +0.2 of the step (0.6 - 0.4), and 2 * 0.4 - 1 takes that 0.2 away.
  s.Completion += 0.003 * g * f * (2 * share - 1);
  s.Interception += 0.002 * g * f * (1 - 2 * share);
  s.Sack *= 1 + 0.08 * f * (2 * share - 1);
  if (p.QbRollout == "Y") {
    s.QbRun *= 1.2;
    s.Sack *= 0.95;
    s.Completion *= 0.95;
  }
}

}  // namespace

// MakeRates must precede the additive steps, which work on fractions, and MakeShares must follow
// the limits on the run count. The field and shotgun steps come last and are not clamped here.
void ComputePasserBaseRates(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const Passer q{side, p.QuarterbackIndex, OffensePlayerAt(w, side, p.OffensiveFormation, 6), p.BallCarrier,
                 LineOf(w, side, p.QuarterbackIndex, 1), PassingPenalty(w, side, p.QuarterbackIndex)};
  PassRateState& s = c.s;
  StartFromRealLine(c, q);
  MakeRates(c);
  ApplyHashMarks(c);
  if (p.SnapQuarterback > 0 && q.SlotSix != p.SnapQuarterback && q.Index == q.SlotSix) {
    // When the snap taker is not the designated snap quarterback, a rate of 0.6 drops to 0.47.
    s.Completion = s.Completion * 0.95 - 0.1;
    s.Interception = s.Interception * 1.1 + 0.01;
  }
  s.TargetDoubleCovered = p.CoverageType == "MAN" && IsDoubleCovered(w, q.Target) ? 1 : 0;
  long y1 = StatYear(q.Real);
  // Years outside the range fall back to a fixed season so the era lookups get a plausible year;
  // the later y2 has its own range and fallback.
  if (y1 < 1920 || y1 > 2050) y1 = 2009;
  ApplyUsagePenalties(c, q, y1);
  ApplyPasserFloors(c, q);
  // Saved before audibles, sample limits, field position and snap type, so these base values leave
  // those effects out.
  p.BaseCompletionChance = s.Completion;
  p.BaseInterceptionChance = s.Interception;
  ApplyAudible(c, q);
  long y2 = StatYear(q.Real);
  if (y2 < 1920 || y2 > 2100) y2 = 2006;
  ApplySmallSampleFloors(c, q, y2);
  MakeShares(c, q);
  ApplyFieldAndCalls(c, q);
  ApplyShotgun(c, y2);
}

}  // namespace tf::pass
