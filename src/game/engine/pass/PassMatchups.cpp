// The defence's coverage against its era, receivers against backs, the target against his
// cover man, the passer moved onto the league's chosen era, the completion cap of the kind,
// the dump-off share, double coverage and a keyed back.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/engine/pass/PassInternals.h"

namespace tf::pass {

namespace {

// The coverage a defence of the offence's era is expected to field (without the count of
// backs); the pass yardage reads it too.
double CoverageNorm(long year) {
  // Upper bounds are inclusive and tested in rising order, so 1970 gives 29.5 and 1971 gives 30.
  if (year <= 1949) return 23;
  if (year <= 1970) return 29.5;
  if (year <= 1980) return 30;
  if (year <= 2005) return 32.5;
  if (year <= 2010) return 34;
  return 34.5;
}

// Offsets the lower passing level of seasons before 1990 when the teams come from different years.
// Each side is handled alone, so two old teams partly cancel: a 1960 offence gains 0.045 against a
// 1980 defence, which takes back 0.015.
void ApplyDifferentEras(PassCall& c) {
  World& w = c.w;
  const long offYear = w.sides[w.play.OffenseSide].SideTeamHeader.SeasonYear;
  const long defYear = w.sides[w.play.DefenseSide].SideTeamHeader.SeasonYear;
  if (offYear == defYear) return;
  if (offYear < 1990) {
    // Seasons before 1960 count as 1960, which limits the gap to 30. The L suffix matters, since
    // std::max needs both arguments to have the same type.
    const double gap = 1990 - std::max(offYear, 1960L);
    c.s.Completion += 0.0015 * gap;
    c.s.Interception -= 0.0003 * gap;
  }
  if (defYear < 1990) {
    const double gap = 1990 - std::max(defYear, 1960L);
    c.s.Completion -= 0.0015 * gap;
    c.s.Interception += 0.0003 * gap;
  }
}

// Compares the coverage on the field with what the offence's era would expect, then weighs the
// receiving threats against the number of backs.
void ApplyCoverageAndReceivers(PassCall& c, int dbs) {
  World& w = c.w;
  PlayState& p = w.play;
  const long offYear = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear;
  p.EraCoverageNorm = CoverageNorm(offYear);
  p.CoverageBaseline = 5;
  // The shift for the number of backs goes into a local copy, so the norm kept in the play state
  // stays free of it.
  double norm = p.EraCoverageNorm;
  if (dbs <= 3) {
    norm -= 4.5;
  } else if (dbs == 5) {
    norm += 4.5;
  } else if (dbs == 6) {
    norm += 8.6;
  } else if (dbs == 7) {
    norm += 12.3;
  }
  // A 2000 offence facing five backs expects 32.5 + 4.5 = 37; a coverage total of 40 therefore
  // costs 0.03.
  c.s.Completion += 0.01 * (norm - p.PassCoverageTotal);
  if (offYear > 1979 && dbs < 4) c.s.Completion += 0.03;
  int receivers = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OffenseSlotPosition(w, p.OffenseFormationIndex, slot) != "WR") continue;
    const StatLine& real = LineOf(w, p.OffenseSide, OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, slot), 1);
    // Only wide receivers who really caught passes count as threats, at a quarter of a catch per
    // game. The added 0.1 prevents a division by zero: over 16 games 5 catches pass at 0.31, and 4
    // fail at 0.248.
    if (real.Receptions / (real.Games + 0.1) >= 0.25) ++receivers;
  }
  // Two such receivers are balanced by four backs; each extra receiver or missing back is worth
  // 0.02.
  c.s.Completion += 0.02 * ((2 + receivers) - dbs);
  const int wideouts = WideReceiversOf(w, p.OffenseFormationIndex);
  if (wideouts == 0) {
    c.s.Completion -= 0.01;
  } else if (wideouts == 1) {
    c.s.Completion -= 0.005;
  } else if (wideouts >= 3 && wideouts <= 5) {
    c.s.Completion += 0.005;
  }
}

// The target's rank among the formation's wide receivers by receiver rating, highest first,
// by the exchange sort whose order of ties is part of the result (0 when he is not among them).
int WideReceiverRank(const World& w, int target) {
  const PlayState& p = w.play;
  // Relies on the formation's slots listing the running backs first and the wide receivers
  // straight after them.
  const int first = RunningBacksOf(w, p.OffenseFormationIndex) + 1;
  const int last = RunningBacksOf(w, p.OffenseFormationIndex) + WideReceiversOf(w, p.OffenseFormationIndex);
  std::vector<std::pair<int, int>> order;  // player, rating
  for (int slot = first; slot <= last; ++slot) {
    const int player = OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, slot);
    order.emplace_back(player, static_cast<int>(ExtraOf(w, p.OffenseSide, player).Receiving));
  }
  // A library sort would not keep this order of ties. Ratings A 5, B 5, C 8 swap C with A at once
  // and end as C, B, A, so B ranks second although A came first, and the rank decides the target
  // quality.
  for (std::size_t j = 0; j < order.size(); ++j) {
    for (std::size_t s = j; s < order.size(); ++s) {
      if (order[s].second > order[j].second) std::swap(order[s], order[j]);
    }
  }
  for (std::size_t j = 0; j < order.size(); ++j) {
    if (order[j].first == target) return static_cast<int>(j) + 1;
  }
  return 0;
}

// Sets the quality of the target by position and rank, then compares it with the rating of the
// defender covering him. The order of the wide receivers matters here, because ranks 1 and 2 are
// worth 6 but rank 3 only 3.3.
void RateTargetAgainstCoverMan(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const ShortCode position = OffenseSlotPosition(w, p.OffenseFormationIndex, p.BallCarrierSlot);
  s.TargetQuality = 5;
  if (position == "RB") {
    s.TargetQuality = 2.5;
  } else if (position == "TE") {
    s.TargetQuality = 3.5;
  } else if (position == "WR") {
    // Indexed by rank, with entry 0 as padding. A receiver without a rank from 1 to 5 keeps the
    // default quality of 5.
    static const double kByRank[] = {5, 6, 6, 3.3, 2.3, 1.8};
    const int rank = WideReceiverRank(w, p.BallCarrier);
    if (rank >= 1 && rank <= 5) s.TargetQuality = kByRank[rank];
  }
  const bool man = p.CoverageType == "MAN";
  const bool zone = p.CoverageType == "ZONE";
  // These two kinds are built against one type of coverage and suffer against the other.
  if (c.Kind == "SEAM") {
    if (man) s.Completion -= 0.15;
    if (zone) s.Completion += 0.07;
  } else if (c.Kind == "ISOLATE") {
    if (man) s.Completion += 0.05;
    if (zone) s.Completion -= 0.2;
  }
  const double r = p.CoverDefenderRating;
  const int cover = CoveredByOf(w, p.BallCarrier);
  const std::string coverPosition = PlayerOf(w, p.DefenseSide, cover).DefPosition.Get();
  if (man) {
    // Man coverage feels the mismatch three times as strongly as zone: quality 6 against a
    // defender rated 4 adds 0.03 here and 0.01 in zone.
    s.Completion += 0.015 * (s.TargetQuality - r);
    if (position == "WR") {
      // No assigned defender is the best case for the target; a defender who is not a back by
      // trade comes next.
      if (cover == 0) {
        s.Completion += 0.06;
      } else if (!IsAny(coverPosition, "CB", "DB")) {
        s.Completion += 0.03;
      }
    } else if (position == "TE") {
      if (cover == 0) {
        s.Completion += 0.06;
      } else if (!IsAny(coverPosition, "S", "DB", "CB")) {
        s.Completion += 0.04;
      } else {
        const int rating = ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
        // A tight end already covered by a back still gains when that defender plays the safety
        // slot and his own rating is above 7: a 9 adds 0.02.
        if (DefenseSlotPosition(w, p.CurrentFormationIndex, p.CoverDefenderSlot) == "S" && rating > 7) {
          s.Completion += 0.01 * (rating - 7);
        }
      }
    }
  }
  if (zone) s.Completion += 0.005 * (s.TargetQuality - r);
}

// The passer keeps his distance from his own era's average and is moved onto the era the
// league plays.
void BlendEra(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const int row = EraRow(PlayerOf(w, p.OffenseSide, p.BallCarrier).LeagueCode);
  w.scratch.EraLeague = row;
  // The year is read from the scratch state and must have been set before this call;
  // ApplyTargetDepthAndCaps later overwrites it with the target's.
  const long year = w.scratch.EraYear;
  const long offYear = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear;
  const int era = w.league.LeagueRules.GameEra;
  double completionBase, interceptionBase, sackBase;
  // Setting 0 averages the offence's and the defence's eras, and 1 uses fixed figures. Any other
  // value picks a table year ten apart per step, so 5 reads 1965.
  if (era == 0) {
    completionBase = (EraCompletion(w, row, year) + p.DefenseEraCompletionPct) / 2;
    interceptionBase = (EraInterception(w, row, year) + p.DefenseEraInterceptionPct) / 2;
    sackBase = (p.DefenseEraSacksPer100 + EraSacks(w, row, offYear)) / 2;
  } else if (era == 1) {
    completionBase = 57;
    interceptionBase = 3.2;
    sackBase = 7.5;
  } else {
    const long decade = era * 10L + 1915;
    completionBase = EraCompletion(w, 1, decade);
    interceptionBase = EraInterception(w, 1, decade);
    sackBase = EraSacks(w, 1, decade);
  }
  s.EraCompletionBase = completionBase / 100;
  s.Completion = s.EraCompletionBase + s.Completion - EraCompletion(w, row, year) / 100;
  s.Interception = interceptionBase / 100 + s.Interception - EraInterception(w, row, year) / 100;
  s.SackEraBase = sackBase / 100;
  s.Sack = s.SackEraBase + s.Sack - EraSacks(w, row, year) / 100;
}

// Works out the highest completion chance this kind of pass may reach and cuts the chance to it.
// Deeper kinds get a lower cap, and weak or misplaced defenders raise it.
void SetCompletionCap(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  double cap = 0.92;
  if (k == "SCREEN") {
    cap = 0.95;
  } else if (k == "SHORT") {
    cap = 0.91;
  } else if (k == "MEDIUM" || k == "AVERAGE") {
    cap = 0.86;
  } else if (k == "LONG") {
    cap = 0.7;
  } else if (k == "BOMB") {
    cap = 0.6;
  } else if (k == "FAKEPASS-HOLDER") {
    cap = 0.21;
  } else if (k == "FAKEPASS") {
    cap = 0.9;
    const long real = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 1).PassAttempts;
    const long game = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 3).PassAttempts;
    const long thrown = LineOf(w, p.OffenseSide, p.QuarterbackIndex, 2).PassAttempts + game;
    if (game > 0 || thrown >= real) cap = 0.25;
    if (real < thrown) cap = 0.15;
  }
  if (p.RoutePlusFlag == 1) {
    if (k == "SHORT") cap -= 0.01;
    if (k == "MEDIUM" || k == "AVERAGE") cap -= 0.02;
    if (k == "LONG") cap -= 0.03;
    if (k == "BOMB") cap -= 0.04;
  }
  const double r = p.CoverDefenderRating;
  // A cover rating of 2 raises the cap by 5 percent and a rating of 1 by 10, so a long pass goes
  // from 0.7 to 0.77.
  if (r <= 2) cap *= 1 + 0.05 * (3 - r);
  if (p.CoverOutOfPosition == 1) cap *= 1.1;
  // Defensive slots run linemen, linebackers, then backs up to slot 11. Each man in a back's slot
  // who is not a back by position raises the cap by another 5 percent.
  const int firstBack = LinemenOf(w, p.CurrentFormationIndex) + LinebackersOf(w, p.CurrentFormationIndex) + 1;
  for (int slot = firstBack; slot <= 11; ++slot) {
    const int player = DefensePlayerAt(w, p.DefenseSide, p.DefensiveFormation, slot);
    if (!IsAny(PlayerOf(w, p.DefenseSide, player).DefPosition.Get(), "CB", "S", "DB")) cap *= 1.05;
  }
  if (cap > 0.97) cap = 0.97;
  // The base keeps the cap as computed here, because ApplyRanges later widens the other copy.
  s.CompletionCapBase = cap;
  p.CompletionCap = cap;
  if (s.Completion > cap) s.Completion = cap;
}

// Scales the dump-off share already in the pass state by formation, call, style, field position,
// route and coverage, and adjusts sacks where the same choice affects them.
void BuildDumpOff(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  if (p.BlitzOption == 1) s.Sack *= 0.9;
  if (p.SpecialFormation == 5 || p.SpecialFormation == 6) s.DumpOff *= 0.7;
  if (IsAny(p.PassRoute, "LADDER", "SHOVEL")) s.DumpOff = 0;
  // The reference is taken before the defence's influence, so it holds only what the offence's own
  // choices leave.
  s.DumpOffReference = s.DumpOff;
  const LongCode& call = w.game.DefensiveCall;
  if (IsAny(call, "PASS", "PREVENT")) s.DumpOff *= 1.05;
  if (call == "RUN") s.DumpOff *= 0.8;
  if (p.DefensiveStyle == "AGGRESSIVE") {
    s.Sack *= 1.1;
    s.DumpOff *= 1.05;
  } else if (p.DefensiveStyle == "CONSERVATIVE") {
    s.Sack *= 0.8;
    s.DumpOff *= 0.8;
  }
  // Close to the goal the short outlet grows in value: 1.02 times at 29 yards and 1.4 times at 10.
  // From 30 yards out it is slightly reduced.
  if (p.YardsToGoal > 29) {
    s.DumpOff *= 0.95;
  } else {
    s.DumpOff *= 1 + 0.02 * (30 - p.YardsToGoal);
  }
  if (p.PassRoute == "QUICK") s.DumpOff *= 0.2;
  if (p.PassRoute == "SLANT") s.DumpOff *= 0.95;
  if (p.CoverageType == "MAN" && s.DumpOff > 0.05) {
    for (int k2 = 1; k2 <= 5; ++k2) {
      const int doubled = p.DoubleCoveredReceivers[k2];
      if (doubled == 0) continue;
      // A doubled target makes the passer look for the outlet, while doubling another receiver
      // makes the throw to the target more attractive. The factors multiply over all five entries.
      s.DumpOff *= doubled == p.BallCarrier ? 1.4 : 0.8;
    }
    if (s.DumpOff < 0) s.DumpOff = 0;
  }
  // The coverage shares never count below nobody left in coverage.
  const double cs = std::max(0.0, p.CoverShareLeft);
  const double ds = std::max(0.0, p.SecondaryShareLeft);
  const int slot = p.BallCarrierSlot;
  const std::string depth = slot >= 1 && slot <= 11 ? p.SlotCoverageDepth[slot] : std::string();
  if (IsAny(depth, "SHORT", "TIGHT")) {
    if (k == "SHORT") s.DumpOff *= 1 + 0.1 * cs;
    if (IsAny(k, "LONG", "BOMB")) s.DumpOff *= 1 - 0.15 * cs;
  } else if (IsAny(depth, "DEEP", "LOOSE")) {
    if (k == "SHORT") s.DumpOff *= 1 - 0.15 * ds;
    if (IsAny(k, "LONG", "BOMB")) s.DumpOff *= 1 + 0.1 * ds;
  }
  // A screen may keep a zero share, since the throw is already short. The reset for "PASSTOQB" has
  // to follow this floor, which would otherwise bring it back to 0.01.
  if (s.DumpOff < 0.01 && k != "SCREEN") s.DumpOff = 0.01;
  if (k == "PASSTOQB") s.DumpOff = 0;
}

// Shifts the chances for receivers under double coverage and for a back the defence keys on.
// Whoever the defence watches closely leaves the others freer.
void ApplyDoubleCoverageAndKeys(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  PassRateState& s = c.s;
  const LongCode& k = c.Kind;
  const int target = p.BallCarrier;
  for (int e = 1; e <= 5; ++e) {
    const int doubled = p.DoubleCoveredReceivers[e];
    if (doubled == 0) continue;
    if (doubled == target) {
      const long pct = IsRosterSlot(target) ? w.sides[p.OffenseSide].DoubleCoveredPct[target] : 0;
      // The percentage is added with its sign, so -25 takes 0.25 off the chance. The penalty level
      // then scales the result: level 2 leaves 92 percent.
      s.Completion += pct / 100.0;
      s.Completion *= 1 - 0.04 * ReceivingPenalty(w, p.OffenseSide, target);
    } else if (s.TargetDoubleCovered != 1) {
      // Doubling someone else helps more when a run is expected: at 60 percent the gain is 0.045 +
      // 0.1 = 0.145 for each such receiver.
      s.Completion += 0.045;
      if (p.ExpectedRunPercent > 50) s.Completion += 0.01 * (p.ExpectedRunPercent - 50);
    }
  }
  const int n = p.DoubleCoverageCount;
  if (n > 1) s.Completion += 0.03 * (n - 1);
  // Fewer backs in double coverage than doubled men means others were pulled into it, which opens
  // the shorter zones.
  if (p.DoubleCoverBacks < n) {
    if (k == "SHORT") s.Completion += 0.06;
    if (k == "MEDIUM") s.Completion += 0.02;
  }
  if (p.KeyedRunner <= 0) return;
  double wt = 1;
  // Keying on a runner surprises nobody when a run is likely, so the effect fades above 42.5
  // percent: at 60 it is about 0.6. The test also keeps the divisor positive.
  if (p.ExpectedRunPercent > 42.5) wt = std::pow(42.5 / p.ExpectedRunPercent, 1.5);
  const bool flat = p.PassRoute == "FLAT";
  const bool keyedIsTarget = p.KeyedRunner == target;
  if (IsAny(k, "SCREEN", "SHORT", "MEDIUM", "PASS")) {
    if (!flat) {
      s.Completion += 0.02 * wt;
      s.Interception -= 0.01 * wt;
    } else {
      if (!keyedIsTarget) {
        s.Completion += 0.05 * wt;
        s.Interception -= 0.01 * wt;
      }
      // This part applies to every flat route. If the keyed back is not the target, the three
      // steps add up to 0.09 * wt for completions.
      s.Completion += 0.01 * wt;
      s.Interception -= 0.003 * wt;
    }
  } else {
    s.Completion += 0.005 * wt;
    s.Interception -= 0.005 * wt;
  }
  // Throwing to the keyed back on a screen or in the flat runs into the defence's attention. On a
  // screen without the flat route, the 0.02 gained above turns into a net loss of 0.23 * wt, and
  // interceptions rise by 0.04 * wt.
  if (k == "SCREEN" || flat) {
    if (keyedIsTarget) {
      s.Completion -= 0.2 * wt;
      if (k == "SCREEN") s.Completion -= 0.05 * wt;
      s.Interception += 0.05 * wt;
    } else {
      s.Completion += 0.03 * wt;
      s.Interception -= 0.005 * wt;
    }
  }
}

}  // namespace

// Entry point of the stage. Fakes skip the matchups, so the coverage norm and target quality are
// not refreshed for them, but they still go through the era, cap and dump-off steps. The cap must
// follow the era shift it limits, while the double coverage step comes after it and can lift the
// chance above the cap until ApplyRanges cuts it again.
void ApplyMatchupsAndEra(PassCall& c) {
  World& w = c.w;
  const int dbs = DefensiveBacksOf(w, w.play.CurrentFormationIndex);
  if (!IsFakeKind(c.Kind)) {
    ApplyDifferentEras(c);
    ApplyCoverageAndReceivers(c, dbs);
    RateTargetAgainstCoverMan(c);
  }
  BlendEra(c);
  SetCompletionCap(c);
  BuildDumpOff(c);
  ApplyDoubleCoverageAndKeys(c);
}

}  // namespace tf::pass
