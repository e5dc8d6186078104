// Before any chance is computed: who throws, to which depth, against which cover man, and
// the per-play and per-game figures the later stages read.

#include "game/finders/Finders.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

// The passer is the caller's quarterback, but for the special formations that snap to a back
// or a receiver and for the punter's pass on a fake punt.
void ChoosePasser(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  if (p.SpecialFormation == 5) {
    p.QuarterbackIndex = OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 1);
  } else if (p.SpecialFormation == 6) {
    // The slot number is one past the count of running backs, so a formation with two backs gives
    // slot 3.
    p.QuarterbackIndex =
        OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, RunningBacksOf(w, p.OffenseFormationIndex) + 1);
  }
  // Tested last, so a fake-punt pass overrides whichever passer the formation branches picked.
  if (c.Kind == "FAKEPASS") p.QuarterbackIndex = w.sides[p.OffenseSide].Punter;
}

// How far beyond his usual rate a non-passer throws on a trick pass, 0..3.
}  // namespace

void RateTrickPassOveruse(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  p.TrickPassOveruse = 0;
  if (!IsAny(c.Kind, "RBPASS", "TEPASS", "WRPASS", "DOUBLEPASS")) return;
  const int side = p.OffenseSide;
  const StatLine& real = LineOf(w, side, p.QuarterbackIndex, 1);
  // A passer with ten or more real attempts, or at least one per game, stays at 0. The added 0.01
  // keeps the division defined when no games are recorded.
  if (!(real.PassAttempts < 10 && real.PassAttempts / (real.Games + 0.01) < 1)) return;
  const double r1 = real.PassAttempts / (real.Games + 0.01);
  double r2;
  if (w.game.GameKind == "E" && w.game.GameInProgress == "Y") {
    r2 = LineOf(w, side, p.BallCarrier, 2).PassAttempts / 1.0;
  } else {
    const StatLine& replay = LineOf(w, side, p.QuarterbackIndex, 2);
    r2 = (replay.PassAttempts + LineOf(w, side, p.QuarterbackIndex, 3).PassAttempts) / (replay.Games + 1.0);
  }
  // A passer without real attempts is graded too, and the 0.001 keeps the division defined. A rate
  // of 1 against 0 gives 1000 and the top grade, while 0 against 0 gives 0 and no grade.
  if (r2 > r1 + 0.001 || r1 == 0) {
    const double t = r2 / (r1 + 0.001);
    if (t >= 2) {
      p.TrickPassOveruse = 3;
    } else if (t >= 1.5) {
      p.TrickPassOveruse = 2;
    } else if (t >= 1) {
      p.TrickPassOveruse = 1;
    }
  }
}

namespace {

// The human offence's call is weighed against how often it was called before.
void TrackCallOveruse(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  if (w.sides[p.OffenseSide].SideCoachType != "H") return;
  if (!(p.EstimatingPlay != 1 || w.screen.PlayListEstimate == 1)) return;
  // Cleared before the generic-call exit, so that such a call does not carry the penalty of an
  // earlier one.
  p.TrackerPenalty = 0;
  if (p.GenericPlayCall == 1) return;
  // ComputeTrackerPenalty is handed nothing but the world, so the call and route must be in the
  // play state first.
  p.TrackerPlayCall = c.Kind;
  p.TrackerRoute = p.PassRoute;
  ComputeTrackerPenalty(w);
}

void AddDeveloperTotals(World& w) {
  PlayState& p = w.play;
  p.CoverageTotalSum += p.PassCoverageTotal;
  p.PassRushTotalSum += Round(p.PassRushTotal);
  p.PassBlockTotalSum += p.PassBlockTotal;
  p.LinePassRushSum += p.LinePassRushTotal;
  p.TargetRatingSum += ExtraOf(w, p.OffenseSide, p.BallCarrier).Receiving;
  p.PassPlaysCounted += 1;
}

}  // namespace

// Gives a first figure from the kind of call alone; TargetDepth later writes the same field from
// the expected gain.
void SetPassAirYards(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  const LongCode& k = c.Kind;
  long air;
  if (k == "SCREEN") {
    air = -R(w, 3) - 3;
  } else if (k == "SHORT") {
    if (p.PassRoute == "QUICK") {
      air = R(w, 5);
    } else if (IsAny(p.PassRoute, "FLAT", "SHOVEL")) {
      // The first R result is stored on its own because C++ does not fix the order in which the
      // two operands of a subtraction are evaluated.
      const long a = R(w, 3);
      air = a - R(w, 3);
    } else {
      air = R(w, 5) + 5;
    }
  } else if (IsAny(k, "SEAM", "ISOLATE")) {
    air = R(w, 7) + 7;
  } else if (k == "MEDIUM") {
    air = R(w, 8) + 9;
  } else if (k == "LONG") {
    air = R(w, 10) + 17;
  } else if (k == "BOMB") {
    air = R(w, 15) + 35;
  } else {
    air = R(w, 5) + 8;
  }
  // Applied after the branches, so the floor also replaces the negative figure of a screen.
  if (w.league.LeagueRules.SeasonYear < 1933 && air < 5) air = 5;
  p.PassAirYards = static_cast<int>(air);
}

namespace {

// Once per side and game, when game preparation left them unset.
void ComputeOffenseTeamFigures(World& w) {
  const int side = w.play.OffenseSide;
  // A figure of 0 marks the side as not yet computed. The value stored below is at least 8, so a
  // second call returns here.
  if (w.game.TeamYardsPerCompletion[side] != 0) return;
  const Side& s = w.sides[side];
  double comp = 0, yards = 0, rushes = 0, dropbacks = 0, catches = 0, quality = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (s.Players[i].PlayerTeam != s.SideTeamNumber) continue;
    const StatLine& real = s.StatLines[1][i];
    comp += real.Completions;
    yards += real.PassingYards;
    rushes += real.RushAttempts;
    dropbacks += real.PassAttempts + real.TimesSacked;
    catches += real.Receptions;
    quality += real.Receptions * static_cast<double>(s.PlayerExtras[i].Receiving);
  }
  double ypc = yards / (comp + 1);
  // A low result is replaced by 11, not raised to 8: 3500 yards on 290 completions give 12.03 and
  // stay, while a side without passing gives 0 and becomes 11.
  if (ypc < 8) ypc = 11;
  w.game.TeamYardsPerCompletion[side] = ypc;
  // 450 rushes and 540 dropbacks give 450 / 991 * 100 = 45.4, stored as 45. A side without plays
  // gives 0 and is raised to 25.
  int run = CInt(rushes / (dropbacks + rushes + 1) * 100);
  w.game.TeamRunPercent[side] = run < 25 ? 25 : (run > 75 ? 75 : run);
  // The receiving ratings are weighted by catches, so a busy receiver counts for more than a spare
  // one. Without catches the result is 0 and the lower limit of 3.5 applies.
  double rating = quality / (1 + catches);
  w.game.TeamReceiverRating[side] = rating < 3.5 ? 3.5 : (rating > 7.5 ? 7.5 : rating);
  w.scratch.LoopSide = side;
}

void RateCoverDefender(World& w) {
  PlayState& p = w.play;
  const int def = p.DefenseSide;
  const int cover = CoveredByOf(w, p.BallCarrier);
  w.scratch.PlayerIndex = cover;
  p.CoverDefenderRating = ExtraOf(w, def, cover).PassDefense;
  w.scratch.DefensePosition = PositionCode(PlayerOf(w, def, cover).DefPosition);
  const int slot = cover > 0 ? DefenseSlotOf(w, def, p.DefensiveFormation, cover) : 0;
  w.scratch.LineupSlot = slot;
  w.scratch.LineupNo = p.DefensiveFormation;
  // A defender who is blitzing, or no defender at all, puts up no coverage, whatever rating was
  // read above.
  if (IsBlitzing(w, cover) || cover == 0) p.CoverDefenderRating = 0;
  w.scratch.TeamNumber = w.sides[def].SideTeamNumber;
  if (slot > 0) {
    // CheckDefensiveSlotFit takes its input from the scratch fields, so they must be filled before
    // the call. The answer starts as "Y" and is read back from the same field.
    w.scratch.SlotFits = "Y";
    CheckDefensiveSlotFit(w);
    if (w.scratch.SlotFits == "N") p.CoverOutOfPosition = 1;
  }
  p.CoverDefenderRating = Int(p.CoverDefenderRating + 0.5);
}

// Refreshes the shown fumble chance of the target; the formula keeps nothing of the answer.
void PreviewTargetFumble(World& w) {
  const StatLine& real = LineOf(w, w.play.OffenseSide, w.play.BallCarrier, 1);
  double fumbles = 0, rushes = real.RushAttempts, catches = real.Receptions, puntReturns = real.PuntReturns,
         kickReturns = real.KickReturns, sacks = real.TimesSacked;
  CheckForFumble(w, fumbles, rushes, catches, puntReturns, kickReturns, sacks);
}

// Running backs in the first three slots who are not flagged as blockers are taken off the count.
// Two backs with one flagged leave 1 and a sack factor of 0.75.
void CountBlockingBacks(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  c.s.ExtraBlockers = 0;
  for (int i = 1; i <= 5; ++i) {
    if (p.ExtraBlockerFlags[i] == 1) ++c.s.ExtraBlockers;
  }
  int backs = RunningBacksOf(w, p.OffenseFormationIndex);
  if (backs > 3) backs = 2;
  for (int slot = 1; slot <= 3; ++slot) {
    if (OffenseSlotPosition(w, p.OffenseFormationIndex, slot) == "RB" && p.ExtraBlockerFlags[slot] != 1) --backs;
  }
  p.BlockingBacks = backs;
  p.ProtectingBacks = backs;
  p.BlockingBackSackFactor = 1;
  if (backs > 0) p.BlockingBackSackFactor = 0.75;
  if (backs > 1) p.BlockingBackSackFactor = 0.5;
}

}  // namespace

// The era's mix at the offence's season (2006 outside 1920..2050), averaged with the team's
// own unless it is a draft-league team.
int ExpectedRunShare(const World& w) {
  const Side& off = w.sides[w.play.OffenseSide];
  long y = off.SideTeamHeader.SeasonYear;
  if (y < 1920 || y > 2050) y = 2006;
  const double rushes = EraRushAttemptsAt(w, 1, y);
  const double passes = EraPassAttemptsAt(w, 1, y);
  // The sack figure is used as a rate per 100 passes. With 30 rushes, 35 passes and 7 sacks, e is
  // 30 / (30 + 35 + 2.45) * 100 = 44.5; averaged with a team figure of 50 that gives 47.
  const double e = rushes / (rushes + passes + passes / 100 * EraSacks(w, 1, y)) * 100;
  const double share = off.SideTeamHeader.TeamKind.Get() != "D" ? (e + w.game.TeamRunPercent[w.play.OffenseSide]) / 2 : e;
  const int r = CInt(share);
  return r < 25 ? 25 : (r > 60 ? 60 : r);
}

void SetUpPassFormula(PassCall& c) {
  World& w = c.w;
  PlayState& p = w.play;
  if (w.game.GameInProgress != "Y" || p.EstimatingPlay == 1) ComputePrePlayMatchups(w);
  p.OffenseFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  const int cover = CoveredByOf(w, p.BallCarrier);
  if (cover > 0) {
    const int slot = DefenseSlotOf(w, p.DefenseSide, p.DefensiveFormation, cover);
    if (slot > 0) p.CoverDefenderSlot = slot;
  }
  if (p.Down > 1 || w.game.DrivePlays == 0 || w.game.GameInProgress != "Y") p.SnapQuarterback = 0;
  ChoosePasser(c);
  RateTrickPassOveruse(c);
  ComputeCoverageTightness(w);
  w.scratch.LineupNo = p.DefensiveFormation;
  p.CurrentFormationIndex = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  p.OffenseFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  TrackCallOveruse(c);
  AddDeveloperTotals(w);
  p.ExpectedRunPercent = ExpectedRunShare(w);
  SetPassAirYards(c);
  p.TouchdownFlag = "N";
  p.YardsGained = 0;
  // Must be cleared before RateCoverDefender, which sets the flag to 1 on a misfit but does not
  // reset it.
  p.CoverOutOfPosition = 0;
  if (p.DefenseSide == 0) p.DefenseSide = 1;
  ComputeOffenseTeamFigures(w);
  c.s.ReceiverNorm = 1;
  const std::string offKind = w.sides[p.OffenseSide].SideTeamHeader.TeamKind.Get();
  // ComputeOffenseTeamFigures has to come first. Its limits of 3.5 and 7.5 turn into norms of 0.7
  // and 1.5.
  if (offKind == "P" || offKind == "C") c.s.ReceiverNorm = w.game.TeamReceiverRating[p.OffenseSide] / 5;
  RateCoverDefender(w);
  PreviewTargetFumble(w);
  if (w.game.GameInProgress != "Y" && p.EstimatingPlay == 1) {
    // Both lists grow together, so an index in one matches the same index in the other.
    p.BoardPassKinds.push_back(c.Kind.Str());
    p.BoardPassDirections.push_back(p.PlayDirection.Str());
  }
  CountBlockingBacks(c);
}

}  // namespace tf::pass
