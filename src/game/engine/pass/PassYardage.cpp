// The yards of a completed pass, first half: from the passer's and receiver's real-life lines,
// the call, the defence and the match-ups, the expected gain of the catch, the gain ceiling
// and the target depth of the throw.

#include <algorithm>
#include <cmath>

#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassYardageWork.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf::pass {

namespace {

// The era league is fixed at 1 here, whereas CatchDepthAndMean looks the league up from the
// passer.
double EraYardsPerCompletionOf(const World& w, int side, int player) {
  return EraYardsPerCompletionAt(w, 1, StatYear(LineOf(w, side, player, 1)));
}

// Has to run first: the later steps read the formation indexes, the run share, the receiver's slot
// position and the slot-six player set here.
void SetIndexes(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  int defence = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  if (defence == 0) defence = 1;
  p.CurrentFormationIndex = defence;
  p.OffenseFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  // With the route cleared, the route adjustments in the later steps leave these two calls alone.
  if (IsAny(p.OffensivePlayCall, "SEAM", "ISOLATE")) p.PassRoute = "";
  p.ExpectedRunPercent = ExpectedRunShare(w);
  y.SlotPosition = OffenseSlotPosition(w, p.OffenseFormationIndex, p.BallCarrierSlot);
  y.Wide = BackSplitWide(w, p.BallCarrier);
  y.SlotSix = OffensePlayerAt(w, p.OffenseSide, p.OffensiveFormation, 6);
  if (p.QuarterbackIndex == 0) p.QuarterbackIndex = y.SlotSix;
}

void PasserBase(YardageWork& y, double passerYardsPerCompletion) {
  World& w = y.w;
  PlayState& p = w.play;
  const TeamRecord& off = w.sides[p.OffenseSide].SideTeamHeader;
  const TeamRecord& def = w.sides[p.DefenseSide].SideTeamHeader;
  double base = passerYardsPerCompletion;
  // A base of 7 or less skips the whole block, including the era factors. A base of 12 with an
  // expected run share of 47 becomes 12 * 1.22 - 6 * 0.05 = 14.34.
  if (base > 7) {
    // The draft-league bonus belongs to the passing team.
    if (off.TeamKind.Get() == "D") base += 0.2;
    base = base * 1.22 - (p.ExpectedRunPercent - 41) * 0.05;
    if (off.SeasonYear < 1970 && def.SeasonYear < 1970) base *= 1.03;
    if (off.SeasonYear <= 1960) base *= 0.87;
    if (p.EstimatingPlay != 1) base += w.game.YardsPerCompletionCorrection;
  }
  // Applies when another man is recorded as the snap quarterback but the slot-six player throws.
  // SetUpPassFormula clears SnapQuarterback at the start of a drive and on downs after the first.
  if (p.SnapQuarterback > 0 && p.SnapQuarterback != y.SlotSix && p.QuarterbackIndex == y.SlotSix) {
    base = base * 0.95 - 1;
  }
  const std::string offKind = off.TeamKind.Get();
  const std::string defKind = def.TeamKind.Get();
  if (offKind == "C" && defKind != "C") base *= 0.9;
  if (offKind != "C" && defKind == "C") base /= 0.9;
  const LevelGap gap = ProLevelGap(w);
  if (gap.OffenceLower) base /= 1.1;
  if (gap.DefenceLower) base *= 1.1;
  if (w.league.LeagueRules.LeagueType.Get() == "C") {
    const double so = off.ScheduleStrength;
    const double sd = def.ScheduleStrength;
    base += 0.5 * (so - sd);
    // A schedule strength under 4 is counted against both marks. With 5 for the offence and 3 for
    // the defence, the line above adds 1, the mark of 6 adds -0.5 + 1.5 and the mark of 4 adds
    // 0.5, so the base rises by 2.5 in total.
    for (double mark : {6.0, 4.0}) {
      if (so < mark) base -= 0.5 * (mark - so);
      if (sd < mark) base += 0.5 * (mark - sd);
    }
  }
  p.TouchdownFlag = "N";
  y.P = base;
}

void UsageAndOptions(YardageWork& y, double receiverLongest) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const LongCode& call = w.game.DefensiveCall;
  y.Y = std::max(y.P, 7.0) - ReceivingPenalty(w, side, p.BallCarrier);
  const int receiverLevel = ReceivingPenalty(w, side, p.BallCarrier);
  // A penalised receiver is also capped near the era average, and the cap drops by 2 per level: an
  // era figure of 12 at level 2 allows 12 + 6 - 4 = 14. The passer is treated the same way below.
  if (receiverLevel > 0) y.Y = std::min(y.Y, EraYardsPerCompletionOf(w, side, p.BallCarrier) + 6 - 2 * receiverLevel);
  const int passerLevel = PassingPenalty(w, side, p.QuarterbackIndex);
  y.Y -= passerLevel;
  if (passerLevel > 0) y.Y = std::min(y.Y, EraYardsPerCompletionOf(w, side, p.QuarterbackIndex) + 6 - 2 * passerLevel);
  // From here y.B carries the gain ceiling, beginning with the receiver's longest catch. It may be
  // 0, in which case CoverageMean derives a ceiling from the mean.
  y.B = receiverLongest;
  if (LineOf(w, side, p.BallCarrier, 1).ReceivingLong > 29) y.B *= 1.2;
  if (p.SafetyBlitz == "Y") y.B = y.B * 1.1 + 5;
  if (p.CornerBlitz == "Y") y.B = y.B * 1.1 + 5;
  if (call == "GOALLINE") y.B = y.B * 1.3 + 10;
  // Ceilings from 60 up are opened to 99. A longest catch of 45 becomes 54, and a safety blitz
  // makes it 54 * 1.1 + 5 = 64.4, hence 99.
  if (y.B >= 60) y.B = 99;
  // These cautions compound in this order. A mean of 12 falls to 9.8 for playing safe, and heading
  // out of bounds then takes it to 9.8 * 0.9 - 2 = 6.82.
  if (p.PlaySafe == 1) y.Y = y.Y * 0.9 - 1;
  if (p.HeadOutOfBounds == "Y") y.Y = y.Y * 0.9 - 2;
  if (p.StayIn == 1) y.Y = y.Y * 0.9 - 1;
  const int dbs = DefensiveBacksOf(w, p.CurrentFormationIndex);
  if (dbs >= 4 && dbs <= 7) y.Y -= 0.1 * (dbs - 3);
  const bool middleGuard = w.league.GamePlans[w.sides[p.DefenseSide].SideTeamNumber].MiddleGuardOption != 0;
  if (LinemenOf(w, p.CurrentFormationIndex) == 5 && middleGuard) {
    y.Y += IsAny(call, "PASS", "PREVENT") ? -0.3 : 0.1;
  }
}

// Tests the receiver and the slot-six player in turn, and the cuts add up. If both are misfits, a
// mean of 16 goes to 12, is capped at 9 and then drops to 6.75, while the ceiling keeps 49
// percent.
void CheckFit(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const int players[2] = {p.BallCarrier, y.SlotSix};
  const int slots[2] = {p.BallCarrierSlot, 6};
  for (int i = 0; i < 2; ++i) {
    w.scratch.LineupNo = p.OffenseFormationIndex;
    w.scratch.LineupSlot = slots[i];
    w.scratch.OffensePosition = PositionCode(PlayerOf(w, side, players[i]).OffPosition);
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    // Set again for both players; otherwise an "N" found for the receiver could be held against
    // the second man.
    w.scratch.SlotFits = "Y";
    CheckOffensiveSlotFit(w);
    if (w.scratch.SlotFits == "N") {
      y.Y = std::min(y.Y * 0.75, 9.0);
      y.B *= 0.7;
    }
  }
}

// Scales the free defensive back's effect in man coverage by the length of the call, so he matters
// five times as much on a bomb as on a screen.
double ManWeight(const LongCode& call) {
  if (call == "SCREEN") return 0.3;
  if (call == "SHORT") return 0.6;
  if (call == "MEDIUM") return 1;
  if (call == "LONG") return 1.2;
  if (IsAny(call, "BOMB", "FLEAFLKR", "REVERSEFLEAFLKR")) return 1.5;
  return 0.7;
}

void CoverageMean(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const long offYear = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear;
  const long defYear = w.sides[p.DefenseSide].SideTeamHeader.SeasonYear;
  // Applies when the teams come from different seasons. An offence of 1975 against a defence of
  // 2005 gains 0.025 * 15 = 0.375. Years before 1960 count as 1960, which limits either shift to
  // 0.75.
  if (offYear != defYear) {
    if (offYear < 1990) y.Y += 0.025 * (1990 - std::max(offYear, 1960L));
    if (defYear < 1990) y.Y -= 0.025 * (1990 - std::max(defYear, 1960L));
  }
  // A receiver nobody covers meets no cover rating.
  const int cover = CoveredByOf(w, p.BallCarrier);
  double d = ExtraOf(w, p.DefenseSide, cover).PassDefense * static_cast<double>(p.PassDepthClass) / 5;
  if (IsBlitzing(w, cover)) d = 0;
  const bool man = p.CoverageType == "MAN";
  const double wTeam = man ? 0.2 : 0.8;
  const double wMan = man ? 0.8 : 0.2;
  // Man coverage rests mostly on the individual defender, other coverage mostly on the team total.
  // In man coverage at depth class 5, a team total 10 above the norm gives -0.18 and a defender 3
  // above the baseline gives -0.216; with the flat 0.2 the mean ends 0.196 lower.
  y.L = y.Y + (man ? 0.2 : -0.3) + wTeam * 0.09 * (p.EraCoverageNorm - p.PassCoverageTotal) +
        wMan * 0.09 * p.PassDepthClass / 5 * (p.CoverageBaseline - d);
  // On a bomb, a free defensive back rated 4.5 costs 0.2 * 1.5 * (2.5 - 4.5) = -0.6; one rated
  // under 2.5 adds yards.
  if (man) y.L += 0.2 * ManWeight(k) * (2.5 - p.FreeDbPassDefense);
  y.M = y.L;
  // The two calls mirror each other: a seam gains 0.5 against zone and loses 2 against man, an
  // isolation the reverse.
  if (k == "SEAM" && p.CoverageType == "ZONE") y.M = y.L + 0.5;
  if (k == "SEAM" && man) y.M = y.L - 2;
  if (k == "ISOLATE" && man) y.M = y.L + 0.5;
  if (k == "ISOLATE" && p.CoverageType == "ZONE") y.M = y.L - 2;
  if (man && IsAny(k, "LONG", "BOMB")) {
    // A negative count raises the mean of a deep throw and a positive one lowers it; 0 leaves it
    // unchanged.
    const int v = p.SpareManDefenders;
    if (v <= -2) {
      y.M = y.M * 1.03 + 0.4;
    } else if (v == -1) {
      y.M = y.M * 1.01 + 0.2;
    } else if (v == 1) {
      y.M *= 0.99;
    } else if (v == 2) {
      y.M = y.M * 0.97 - 0.2;
    } else if (v >= 3) {
      y.M = y.M * 0.95 - 0.4;
    }
  }
  if (p.PlaySafe == 1) y.M -= 3;
  // No usable ceiling came from the receiver's longest catch, so one is scaled from the mean: 8
  // stays 8, 14 gives 21, 25 gives 62.5, and 35 gives 105, which is cut to 99.
  if (y.B <= 0) {
    y.B = y.M;
    if (y.M > 30) {
      y.B = 3 * y.M;
    } else if (y.M > 20) {
      y.B = 2.5 * y.M;
    } else if (y.M > 10) {
      y.B = 1.5 * y.M;
    }
    if (y.B > 99) y.B = 99;
  }
}

void MeanAdjustments(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const LongCode& k = p.OffensivePlayCall;
  const LongCode& call = w.game.DefensiveCall;
  const bool passerIsQb = PlayerOf(w, side, p.QuarterbackIndex).OffPosition.Get() == "QB";
  const StatLine& passer = LineOf(w, side, p.QuarterbackIndex, 1);
  // Holds a true quarterback near his era's average, more tightly the fewer passes he threw. With
  // an era figure of 12, five attempts keep the mean between 9 and 12, and 60 attempts cap it at
  // 15. From 100 attempts on, the floor of 0.75 * e remains but the cap is gone.
  if (p.QuarterbackIndex == y.SlotSix && passerIsQb) {
    const double e = EraYardsPerCompletionOf(w, side, p.QuarterbackIndex);
    y.M = std::max(y.M, 0.75 * e);
    const long a = passer.PassAttempts;
    if (a <= 9) {
      y.M = std::min(y.M, e);
    } else if (a <= 29) {
      y.M = std::min(y.M, e + 1);
    } else if (a <= 49) {
      y.M = std::min(y.M, e + 2);
    } else if (a <= 99) {
      y.M = std::min(y.M, e + 3);
    }
  }
  if (IsAny(k, "SCREEN", "SHORT")) {
    const StatLine& receiver = LineOf(w, side, p.BallCarrier, 1);
    const int row = EraRow(PlayerOf(w, side, p.BallCarrier).LeagueCode);
    const double norm = EraReceptionNormAt(w, row, StatYear(receiver));
    // The receiver's catches relative to the era norm decide how much a short throw profits from a
    // run-minded defence. 60 catches against a norm of 40 add 1.5 yards on "RUN" and 3 on
    // "GOALLINE". A norm of 5 or less is not divided by and counts as 1.
    const double q = norm > 5 ? receiver.Receptions / norm : 1;
    if (call == "RUN") y.M += q;
    if (call == "GOALLINE") y.M += 2 * q;
  }
  if (p.DefensiveStyle == "AGGRESSIVE") y.M = y.M * 1.25 + 3;
  if (p.DefensiveStyle == "CONSERVATIVE") y.M += 1;
  if (p.OffenseTempo == 1 || p.OffenseTempo == 3) y.M -= 1;
  // During a running game, an estimate made in any situation other than "OFFENSE" leaves out the
  // no-huddle deduction.
  const bool estimateOffBox =
      p.EstimatingPlay == 1 && w.game.GameInProgress == "Y" && w.game.GameSituation != "OFFENSE";
  if (p.NoHuddle == "Y" && !estimateOffBox) y.M -= 1.5;
  if (p.BlitzOption != 0) y.M += 1;
  if (p.PassRoute == "SHOVEL") y.M -= 3;
  if (p.PassRoute == "QUICK") y.M -= 1;
  if (p.MotionOn == "Y") y.M -= 0.5;
  // The floor follows the style, tempo and route changes, so they cannot push a rarely used
  // quarterback below 8 here. The trick-pass and screen changes come after it and still count.
  if (passerIsQb && passer.PassAttempts < 30 && y.M < 8) y.M = 8;
  if (IsAny(k, "WRPASS", "DOUBLEPASS")) y.M += 3;
  if (k == "SCREEN") y.M += y.SlotPosition == "RB" ? -0.3 : 0.1;
  const ShortCode& route = p.PassRoute;
  y.T = y.M;
  if (IsAny(route, "OUT", "QUICK", "HITCH")) y.T = y.M - 0.5;
  if (route == "FLY") y.T = y.M + 0.2;
  if (route == "CROSS") y.T = y.M + 0.1;
  if (route == "SLANT") y.T = y.M + 0.5;
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = OffensePlayerAt(w, side, p.OffensiveFormation, slot);
    // IsRosterSlot is tested first because the player number is then used as an index into the
    // grades. With all five slots at grade 6 the mean loses 1.25.
    if (IsRosterSlot(player) && p.CoverageGrades[side][player] == 6) y.T -= 0.25;
  }
}

void CatchDepthAndMean(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const LongCode& k = p.OffensivePlayCall;
  const StatLine& receiver = LineOf(w, side, p.BallCarrier, 1);
  // The cast keeps the fraction of the average. A receiver without catches gets 7, which also
  // avoids dividing by zero.
  y.K = receiver.Receptions != 0 ? static_cast<double>(receiver.ReceivingYards) / receiver.Receptions : 7;
  if (w.league.LeagueRules.AlternateReality == 1) y.K = y.K * AltOf(w, side, p.BallCarrier).AltReceivingAvgPct / 100;
  w.scratch.EraYear = receiver.SeasonYearCode == 0 ? 2007 : StatYear(receiver);
  w.scratch.EraLeague = EraRow(PlayerOf(w, side, p.QuarterbackIndex).LeagueCode);
  if (w.sides[side].SideTeamHeader.TeamKind.Get() != "D") {
    // A team figure of 0 (never computed) leaves the catch depth as it is.
    const double team = w.game.TeamYardsPerCompletion[side];
    // Rescales the receiver's average to a passing game of 12.5 yards per completion: 15 yards on
    // a team figure of 10 become 18.75, below the cap of 20. Draft-league teams use the era's
    // figure and a fixed cap of 25 instead.
    if (team > 0) y.K = std::min(y.K * 12.5 / team, 2 * team);
  } else {
    const double era = EraYardsPerCompletionAt(w, w.scratch.EraLeague, w.scratch.EraYear);
    if (era > 0) y.K = std::min(y.K * 12.5 / era, 25.0);
  }
  // V and U are references, so the branches below write straight into the work record, while K and
  // T are copies.
  double& V = y.V;
  double& U = y.U;
  const double K = y.K;
  const double T = y.T;
  // Turns the adjusted mean into a gain for the length of the call. With K = 13.5 and T = 12, a
  // short pass has V = 0.5 and U = 9 + 0.35 = 9.35, while a bomb has V = -1.67 and U = 46.8 - 1.17
  // + 2 = 47.63. The last branch takes "MEDIUM" and the kinds not named.
  if (IsAny(k, "DEFLECTL", "DEFLECTQB")) {
    V = 0;
    U = 5;
  } else if (k == "SCREEN") {
    V = (K - 8) / 10;
    U = std::max(0.6 * T + 0.7 * V, 3.0);
  } else if (k == "SHORT") {
    V = (K - 11) / 5;
    U = 0.75 * T + 0.7 * V;
  } else if (k == "LONG") {
    V = (K - 14) / 1.5;
    U = 1.75 * T + 0.7 * V + 2;
  } else if (k == "BOMB") {
    V = (K - 15) / 0.9;
    U = 3.9 * T + 0.7 * V + 2;
  } else if (IsAny(k, "FLEAFLKR", "REVERSEFLEAFLKR")) {
    V = 0;
    U = 2 * T + (K - 14) / 1.5;
  } else if (k == "HAILMARY") {
    V = 0;
    U = p.YardsToGoal;
    // From more than 55 yards out both factors apply: 60 yards give 60 * 0.99 * 0.97 = 57.6.
    if (p.YardsToGoal >= 51) U *= 0.99;
    if (p.YardsToGoal > 55) U *= 0.97;
  } else if (k == "SECONDARY") {
    V = (K - 8) / 3;
    U = 0.55 * T + 0.7 * V;
  } else if (IsAny(k, "SEAM", "ISOLATE")) {
    V = (K - 12) / 3;
    U = 0.97 * T + 0.7 * V;
  } else {
    V = (K - 13) / 2.5;
    U = 1.15 * T + 0.7 * V;
  }
  if (y.SlotPosition == "RB") U += 0.7;
  if (y.SlotPosition == "WR") U -= 0.5;
  if (y.SlotPosition == "TE") U -= 0.4;
  if (K >= 14) {
    if (k == "SHORT") U += (K - 14) * 0.1;
    if (k == "MEDIUM") U += (K - 14) * 0.25;
    if (k == "LONG") U += (K - 14) * 0.4;
    if (k == "BOMB") U += (K - 14) * 0.5;
  }
  // The receiver's own average limits a bomb. 600 yards on 40 catches allow 30 + 720 / 41 = 47.6;
  // without catches or yards the limit is 30.
  if (k == "BOMB") U = std::min(U, 30 + 1.2 * receiver.ReceivingYards / (receiver.Receptions + 1.0));
}

void TargetDepth(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  // A negative V is dropped only now, after it has already lowered U in CatchDepthAndMean.
  y.V = std::max(y.V, 0.0);
  double wGap = y.U - y.V;
  if (k == "LONG") wGap -= 3.5;
  if (k == "BOMB") wGap -= 6;
  // The throw is aimed short of the expected gain, leaving yards to run after the catch. For a
  // medium pass with U = 13 and V = 0.4, the depth is (3.5 * 12.6 + 1.5 * 13) / 5 - 3.7 = 9.02,
  // before the call's own 1.2 is added.
  double depth = (3.5 * wGap + 1.5 * y.U) / 5 - 3.7;
  if (route == "OUT") depth -= 1.5;
  if (route == "SLANT") depth -= 1.2;
  if (route == "CROSS") depth -= 0.7;
  const bool rb = y.SlotPosition == "RB";
  // A back is thrown to nearer the line and expected to gain less, more so from the backfield than
  // split wide: a long pass costs him 3.5 yards of gain when wide and 3.5 * 1.4 = 4.9 otherwise.
  if (rb) {
    depth = y.Wide ? depth * 0.95 : depth * 0.7 - 1;
    double s = 2;
    if (k == "SCREEN") s = 0;
    if (k == "SHORT") s = 0.5;
    if (k == "LONG") s = 3.5;
    if (k == "BOMB") s = 4.5;
    if (!y.Wide) s *= 1.4;
    y.U -= s;
  }
  const int slot = p.BallCarrierSlot;
  // The range test keeps a slot outside 1..11 from indexing the coverage array.
  const std::string cover = slot >= 1 && slot <= 11 ? p.SlotCoverageDepth[slot] : std::string();
  if (IsAny(k, "DEFLECTL", "DEFLECTQB")) {
    depth = 0;
  } else if (k == "SCREEN") {
    depth = rb && !y.Wide ? -5 : -3;
  } else if (k == "SHORT") {
    if (y.Wide || !rb) depth += 2;
    if (route == "QUICK") {
      depth = 0;
      if (IsAny(cover, "SHORT", "TIGHT")) depth = -1;
      if (IsAny(cover, "LOOSE", "DEEP")) depth = 1;
      if (w.game.DefensiveCall == "PREVENT") depth = 2;
    }
    if (route == "FLAT") depth = -4;
  } else if (k == "LONG") {
    depth += 2.5;
  } else if (k == "BOMB") {
    depth += 2;
  } else if (IsAny(k, "FLEAFLKR", "REVERSEFLEAFLKR")) {
    y.U -= 3;
  } else if (!IsAny(k, "SECONDARY", "SEAM", "ISOLATE")) {
    depth += 1.2;
    if (rb) depth = depth * 0.8 - 1;
  }
  if (p.CoverageType == "MAN") depth *= 1.05;
  if (p.CoverageType == "ZONE") depth *= 0.95;
  // Depth beyond the mark is compressed, not cut off: a long throw of 40 becomes 35 + 0.3 * 5 =
  // 36.5.
  if (k == "LONG" && depth > 35) depth = 35 + 0.3 * (depth - 35);
  if (k == "BOMB" && depth > 45) depth = 45 + 0.3 * (depth - 45);
  if (IsDoubleCovered(w, p.BallCarrier)) {
    depth -= k == "MEDIUM" ? 2 : (k == "LONG" ? 3 : (k == "BOMB" ? 4 : 1.5));
  }
  if (p.RoutePlusFlag == 1) {
    double x = 0;
    if (k == "SHORT") x = 0.5;
    if (k == "MEDIUM") x = 1.5;
    if (k == "LONG") x = 2.5;
    if (k == "BOMB") x = 3.5;
    depth += x;
    y.U += x;
  }
  const int ytg = p.YardsToGoal;
  if (route == "FADE") depth = ytg + 5;
  if (depth > ytg + 5) depth = ytg + 5;
  // If the gain reaches the goal line but the throw lands short of it, the gain is pulled back
  // halfway. With 10 yards to go and a depth of 6, U becomes 8.
  if (y.U >= ytg && depth < ytg) y.U = (depth + ytg) / 2;
  // Set after the earlier adjustments, so it replaces whatever they gave a screen. With more than
  // 94 yards to the goal the depth is 0, which keeps the throw out of the passer's own end zone.
  if (k == "SCREEN") depth = ytg > 94 ? 0 : -R(w, 3) - 2;
  if (w.league.LeagueRules.SeasonYear < 1933 && depth < 5) depth = 5;
  p.PassAirYardsExact = depth;
  p.PassAirYards = CInt(depth);
}

void CoverManAndShotgun(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const LongCode& call = w.game.DefensiveCall;
  const bool man = p.CoverageType == "MAN";
  const bool zone = p.CoverageType == "ZONE";
  const int cover = CoveredByOf(w, p.BallCarrier);
  const int coverSlot = cover > 0 ? DefenseSlotOf(w, p.DefenseSide, p.DefensiveFormation, cover) : 0;
  if (coverSlot > 0) {
    const ShortCode position = DefenseSlotPosition(w, p.CurrentFormationIndex, coverSlot);
    const bool linebacker = IsAny(position, "LB", "OLB", "ILB");
    // The mismatch factors multiply. A wide receiver against a linebacker in man coverage gets 1.3
    // * 1.05 = 1.365 on a long pass.
    if (y.SlotPosition == "WR" && linebacker) y.U *= man ? 1.3 : (zone ? 1.15 : 1);
    if ((y.Wide || y.SlotPosition != "RB") && linebacker) {
      if (man && k == "LONG") y.U *= 1.05;
      if (man && k == "BOMB") y.U *= 1.1;
      if (zone && k == "LONG") y.U *= 1.04;
      if (zone && k == "BOMB") y.U *= 1.08;
    }
    if (y.SlotPosition == "RB" && IsAny(position, "DB", "S", "CB")) {
      if (man) y.U *= k == "LONG" ? 0.94 : (k == "BOMB" ? 0.9 : 0.97);
      if (zone) y.U *= k == "LONG" ? 0.96 : (k == "BOMB" ? 0.2 : 0.98);
    }
  }
  if (p.PlayActionFlag == "Y") {
    if (call == "RUN") {
      y.U *= 1.1;
    } else if (IsAny(call, "PASS", "PREVENT")) {
      y.U *= 0.95;
    } else {
      y.U *= 0.98;
    }
  }
  if (p.QbRollout == "Y") y.U -= 0.4;
  long year = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear;
  if (year < 1920 || year > 2050) year = 2006;
  double s = EraShotgunShare(w, year) * 40 / 31 / 100;
  if (s < 0.05) s = 0.05;
  const double kk = 0.5 * std::max(1.0, 3.5 * s / 0.8) * 0.2 * (p.PistolFlag == 1 ? 0.7 : 1);
  // The formation effect is split by how common the shotgun is in the era. At a share of 0.4, kk
  // is 0.175: the shotgun costs 0.21 yards and other formations gain 0.14. Weighted by their
  // shares these cancel out, so the era's average gain is kept when the pistol is not used.
  y.C = p.ShotgunFlag == "Y" || p.PistolFlag == 1 ? y.U - 2 * kk * (1 - s) : y.U + 2 * kk * s;
}

void CoverageAndCall(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const LongCode& k = p.OffensivePlayCall;
  const LongCode& call = w.game.DefensiveCall;
  const int slot = p.BallCarrierSlot;
  const std::string depth = slot >= 1 && slot <= 11 ? p.SlotCoverageDepth[slot] : std::string();
  const bool tight = IsAny(depth, "TIGHT", "SHORT");
  const bool loose = IsAny(depth, "DEEP", "LOOSE");
  y.D = y.C;
  // Tight coverage shortens screens and short passes but lengthens deep ones, and loose coverage
  // does the opposite.
  if (k == "SCREEN") y.D += tight ? -2 : (loose ? 3 : 0);
  if (k == "SHORT") y.D += tight ? -1 : (loose ? 2 : 0);
  if (k == "LONG") y.D += tight ? 6 : (loose ? -2 : 0);
  if (k == "BOMB") y.D += tight ? 8 : (loose ? -2 : 0);
  const int t = p.CoverageTightnessShift;
  // A custom depth moves the gain by degrees: a shift of 3 adds 0.6 on a screen and takes 1.2 off
  // a bomb. Shifts of 5 or more in either direction are not applied.
  if (p.CoverageDepth == "CUSTOM" && std::abs(t) < 5) {
    if (k == "SCREEN") y.D += 0.2 * t;
    if (k == "SHORT") y.D += 0.1 * t;
    if (k == "LONG") y.D -= 0.2 * t;
    if (k == "BOMB") y.D -= 0.4 * t;
  }
  const int dbs = DefensiveBacksOf(w, p.CurrentFormationIndex);
  y.E = y.D;
  if (IsAny(call, "BASIC", "RUN")) {
    y.E = y.D * 1.05;
  } else if (call == "GOALLINE") {
    y.E = y.D * 1.3;
  } else if (call == "PASS") {
    y.E = y.D * (dbs == 3 ? 0.99 : 0.98);
  } else if (call == "PREVENT") {
    y.E = y.D * 0.95;
    if (k == "BOMB") y.E = std::min(y.E, 40.0);
    if (k == "LONG") y.E = std::min(y.E, 30.0);
    if (k == "MEDIUM") y.E = std::min(y.E, 20.0);
  }
  y.F = y.E;
  if (k == "SCREEN" && p.KeyedRunner == p.BallCarrier) y.F = y.E - 2;
  for (int e = 1; e <= 5; ++e) {
    const int doubled = p.DoubleCoveredReceivers[e];
    if (doubled == 0) continue;
    // Doubling the target cuts the gain, while doubling someone else opens him up: from 20 yards,
    // 20 * 0.9 - 2 = 16 against 20 * 1.05 + 1 = 22.
    y.F = doubled == p.BallCarrier ? y.F * 0.9 - 2 : y.F * 1.05 + 1;
  }
  if (p.DoubleCoverageCount > 1) y.F += p.DoubleCoverageCount - 1;
  // A defender keyed on a runner is missing from coverage, so the pass gains. The exception is a
  // flat route on the calls listed here when the keyed runner is himself the target: nothing is
  // added.
  if (p.KeyedRunner > 0) {
    if (!IsAny(k, "SHORT", "MEDIUM", "PASS", "SEAM", "ISOLATE")) {
      y.F += 1;
    } else if (p.PassRoute != "FLAT") {
      y.F += 1.5;
    } else if (p.KeyedRunner != p.BallCarrier) {
      y.F += 2.5;
    }
  }
  const int linemen = LinemenOf(w, p.CurrentFormationIndex);
  if (linemen == 5) y.F *= 1.1;
  if (linemen == 6) y.F *= 1.15;
  const ShortCode& route = p.PassRoute;
  y.G = y.F;
  if (p.CoverSpread == "IN") {
    if (IsAny(route, "OUT", "FLY", "FLAT")) y.G *= 1.15;
    if (IsAny(route, "SLANT", "CROSS")) y.G *= 0.85;
  } else if (p.CoverSpread == "OUT") {
    if (IsAny(route, "SLANT", "CROSS")) y.G *= 1.15;
    if (IsAny(route, "OUT", "FLY", "FLAT")) y.G *= 0.85;
  }
  if (IsAny(k, "FLEAFLKR", "REVERSEFLEAFLKR")) {
    y.G *= call == "RUN" ? 1.28 : (IsAny(call, "PASS", "PREVENT") ? 0.81 : 0.9);
  }
}

void ReachBlitzAndFloors(YardageWork& y) {
  World& w = y.w;
  PlayState& p = w.play;
  const int side = p.OffenseSide;
  const LongCode& k = p.OffensivePlayCall;
  const StatLine& receiver = LineOf(w, side, p.BallCarrier, 1);
  if (PlayerOf(w, side, p.BallCarrier).OffPosition.Get() == "RB" && k != "SCREEN") y.G -= 0.7;
  if (p.SpecialFormation == 2 || p.SpecialFormation == 3) y.G *= 0.9;
  if (p.SpecialFormation == 5 || p.SpecialFormation == 6) {
    y.G = y.G * 0.9 - 1;
    if (p.ReadOption == 1) y.G *= 0.9;
    if (p.TripleOption == 1) y.G *= 0.9;
    if (p.RunPassOption == 1) y.G *= 0.9;
  }
  if (IsAny(k, "BOMB", "FLEAFLKR") && receiver.ReceivingLong < 30) y.G = std::min(y.G, 0.8 * receiver.ReceivingLong);
  if (k == "LONG" && receiver.ReceivingLong < 20) y.G = std::min(y.G, 20.0);
  // Applied before the blitz bonuses, so those can still lift the gain above the ceiling.
  y.G = std::min(y.G, y.B);
  const int linemen = LinemenOf(w, p.CurrentFormationIndex);
  if (k == "SCREEN") y.G += linemen - 3.5;
  const int bc = p.BlitzerCount;
  if (bc == 0) {
    y.G -= 0.3 * EraSackBaseOf(w);
  } else {
    const int lbs = LinebackersOf(w, p.CurrentFormationIndex);
    const int dbs = DefensiveBacksOf(w, p.CurrentFormationIndex);
    // These tests overlap on purpose of scale: with three linebackers and four backs, seven
    // blitzers satisfy both of the first two and add 10, and six add 5.
    if (bc >= lbs + dbs) y.G += 5;
    if (bc >= lbs + dbs - 1) y.G += 5;
    if (p.SecondaryBlitzers >= dbs) y.G += 5;
    if (p.SecondaryBlitzers >= dbs - 1) y.G += 5;
    y.G += 0.25 * bc;
    if (linemen <= 3) y.G -= 0.1;
    if (IsBlitzing(w, CoveredByOf(w, p.BallCarrier))) {
      y.G *= 1.1;
      if (p.CoverageType == "MAN") y.G *= 1.1;
    }
    const bool corner = p.CornerBlitz == "Y";
    const bool safety = p.SafetyBlitz == "Y";
    if (k == "SCREEN") y.G += 0.7 + 1.2 * bc;
    if (IsAny(k, "SCREEN", "SHORT")) {
      if (!corner && !safety) y.G += 0.3 * bc;
      if (corner) y.G += 1;
      if (safety) y.G += 2;
    } else if (k == "MEDIUM") {
      y.G += 0.5 + (corner ? 2 : 0) + (safety ? 3 : 0);
    } else if (k == "LONG") {
      y.G += 1.5 + (corner ? 3.5 : 0) + (safety ? 4 : 0);
    } else if (k == "BOMB") {
      y.G += 2.5 + (corner ? 4.5 : 0) + (safety ? 5 : 0);
    }
  }
  if (w.game.DefensiveCall == "GOALLINE") y.G += 10;
  if (p.RunSupportOn == 1) {
    if (k == "LONG") y.G += 3;
    if (k == "BOMB") y.G += 5;
  }
  // Minimum gain and ceiling by call, for receivers with at least one catch. They undo earlier
  // cuts, for instance a long pass held to 12 is raised to 18. The goal-line limits for bombs come
  // after the floors and so win over them.
  if (receiver.Receptions > 0 && k != "SECONDARY") {
    double floorG = 8, floorB = 20;
    if (k == "SCREEN") {
      floorG = 3;
      floorB = 10;
    } else if (k == "SHORT") {
      floorG = 4;
      floorB = 10;
    } else if (IsAny(k, "LONG", "FLEAFLKR", "REVERSEFLEAFLKR")) {
      floorG = 18;
      floorB = 30;
    } else if (k == "BOMB") {
      floorG = 30;
      floorB = 50;
    } else if (k == "HAILMARY") {
      floorG = 45;
      floorB = 50;
    } else if (IsAny(k, "SEAM", "ISOLATE")) {
      floorG = 6.5;
      floorB = 15;
    }
    y.G = std::max(y.G, floorG);
    y.B = std::max(y.B, floorB);
    if (k == "BOMB" && p.YardsToGoal < 45) y.G = std::min(y.G, 40.0);
    if (k == "BOMB" && p.YardsToGoal < 40) y.G = std::min(y.G, 35.0);
    if (k == "HAILMARY") y.G = std::min(y.G, 60.0);
  }
  // Has the last word over the floors: 12 yards from the goal, a long pass with a floor of 18 ends
  // at 12. The cast is needed because std::min on a list wants one type.
  y.G = std::min({y.G, 60.0, static_cast<double>(p.YardsToGoal)});
  if (IsAny(k, "RBPASS", "WRPASS", "TEPASS")) y.G = std::min(y.G, 15.0);
}

}  // namespace

// The order is fixed, since the steps hand the gain on through the work record: P, Y, L, M, T, U,
// C, D, E, F and G, each built on earlier ones. The ceiling B travels alongside and is applied in
// the last step.
void ComputeExpectedPassGain(YardageWork& y, double passerYardsPerCompletion, double receiverLongest) {
  SetIndexes(y);
  PasserBase(y, passerYardsPerCompletion);
  UsageAndOptions(y, receiverLongest);
  CheckFit(y);
  CoverageMean(y);
  MeanAdjustments(y);
  CatchDepthAndMean(y);
  TargetDepth(y);
  CoverManAndShotgun(y);
  CoverageAndCall(y);
  ReachBlitzAndFloors(y);
}

}  // namespace tf::pass

namespace tf {

int ComputePassYardage(World& w, double passerYardsPerCompletion, double receiverLongest) {
  pass::YardageWork y(w);
  pass::ComputeExpectedPassGain(y, passerYardsPerCompletion, receiverLongest);
  pass::ComputeTouchdownChance(y);
  // An estimate stops after the touchdown chance, with no gain drawn. Its 0 is therefore not a
  // predicted gain; the figures it produced are in the play state.
  if (w.play.EstimatingPlay == 1) return 0;
  return pass::DrawPassGain(y);
}

}  // namespace tf
