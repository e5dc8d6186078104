// The pass branch of the scrimmage play: the passer, the baseline and the real pass result,
// then the play each letter makes (an interception and its return, a throw to a secondary
// receiver, a completion, an incompletion, a sack, a scramble), and after it the pressure,
// tipped balls, a fumble after the catch or the sack and the defenders credited.

#include <algorithm>

#include "game/finders/Finders.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/pass/PassInternals.h"
#include "game/engine/run/RunFormulas.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using pass::IsAny;
using pass::LineOf;
using pass::R;
using pass::U;

// The passer's figures the pressure rules read: his sacks per 100 attempts, rounded, the backs
// and ends kept in to block (flags 1..4) and the blitzers.
struct PassBranch {
  // The side is fixed when the branch is built; the other figures stay 0 until Measure runs. The
  // branch holds a reference to the world and must not outlive it.
  explicit PassBranch(World& world) : w(world), Side(world.play.OffenseSide) {}
  // Reads QuarterbackIndex, so the passer has to be settled first: ChoosePasser calls this as its
  // last step. The figures are a snapshot and are not taken again when ResolvePassPlay goes round
  // its loop for a secondary receiver.
  void Measure() {
    const PlayState& p = w.play;
    Passer = p.QuarterbackIndex;
    const StatLine& real = LineOf(w, Side, Passer, 1);
    // The 0.1 keeps the division defined for a passer without attempts. 20 sacks in 400 attempts
    // give 20 / 400.1 * 100 = 4.999, so 5.
    SackRate = CLng(real.TimesSacked / (real.PassAttempts + 0.1) * 100);
    ExtraBlockers = 0;
    for (int k = 1; k <= 4; ++k) {
      if (p.ExtraBlockerFlags[k] == 1) ++ExtraBlockers;
    }
    Blitzers = p.BlitzerCount;
  }
  World& w;
  int Side = 0;       // the offence
  int Passer = 0;
  long SackRate = 0;  // the passer's sacks per 100 attempts, rounded
  int ExtraBlockers = 0;
  int Blitzers = 0;
  // Set by ResolveIncompletion and read by TipBalls and FinishPass, which clears it again when
  // tight coverage gets the credit for the incompletion.
  bool Dropped = false;
};

bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }

// The called target is kept in IntendedReceiver first, because a secondary throw or a scramble
// later overwrites BallCarrier. The calls in the list keep the QuarterbackIndex already set.
// Special formations 5 and 6 are tested last, so they override both the holder and slot 6.
void ChoosePasser(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  p.IntendedReceiver = p.BallCarrier;
  if (call == "FAKEPASS-HOLDER") {
    p.QuarterbackIndex = w.sides[b.Side].Holder;
  } else if (!IsAny(call, "RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB", "FAKEPASS")) {
    p.QuarterbackIndex = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 6);
  }
  if (p.SpecialFormation == 5) p.QuarterbackIndex = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 1);
  if (p.SpecialFormation == 6) {
    p.QuarterbackIndex = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation,
                                               pass::RunningBacksOf(w, p.OffenseFormationIndex) + 1);
  }
  b.Measure();
}

// The passer's line is copied into local doubles, so nothing the formula does to its arguments
// reaches the stored statistics. The call is read from the play state at that moment, so after
// ThrowToSecondary the same function works out the throw to the new target.
std::string RunPassFormula(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const StatLine& real = LineOf(w, b.Side, b.Passer, 1);
  double attempts = real.PassAttempts, completions = real.Completions, interceptions = real.InterceptionsThrown,
         runs = real.RushAttempts, sacks = real.TimesSacked;
  return ComputePassResult(w, attempts, completions, interceptions, runs, sacks, p.OffensivePlayCall);
}

// The same call against the default defence, so the play analysis can show what the
// defensive call changed.
void RunBaseline(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  GameState& g = w.game;
  const int n = g.PlayCount + 1;
  // The snapshot has to come before BaselineCoverage changes the defence, and the restore after
  // the results are copied out. StoreBaselineDifferences reads the Baseline fields after the
  // restore, so the snapshot must not cover them.
  SavePrePlaySnapshot(w);
  BaselineCoverage(w);
  // While this is 1, PublishPassReadouts sends the mix line to the play list and leaves out its
  // final block of per-play values. RouteAverageGain is therefore not written here, and the
  // baseline average comes from ExpectedPassGain instead. The result letter of this run is
  // dropped.
  p.EstimatingPlay = 1;
  RunPassFormula(b);
  p.EstimatingPlay = 0;
  p.BaselineCompletionPct = g.PlayPassCompPct[n];
  p.BaselineInterceptPct = g.PlayInterceptPct[n];
  p.BaselinePassTdPct = g.PlayPassTdPct[n];
  p.BaselinePassAverage = p.ExpectedPassGain;
  p.BaselineSackPct = g.PlaySackPct[n];
  RestorePrePlaySnapshot(w);
}

// Must follow the real formula run, which overwrites the entry n that the baseline run filled;
// called earlier, it would compare the baseline with itself. A baseline completion chance of 60
// and a real one of 54 store -6.
void StoreBaselineDifferences(World& w) {
  const PlayState& p = w.play;
  GameState& g = w.game;
  const int n = g.PlayCount + 1;
  g.CompletionPctShift[n] = g.PlayPassCompPct[n] - p.BaselineCompletionPct;
  g.PlayPassIntPctDelta[n] = g.PlayInterceptPct[n] - p.BaselineInterceptPct;
  g.PlayPassTdDelta[n] = g.PlayPassTdPct[n] - p.BaselinePassTdPct;
  g.PlayPassAvgDelta[n] = g.RouteAverageGain[n] - p.BaselinePassAverage;
  g.SackPctShift[n] = g.PlaySackPct[n] - p.BaselineSackPct;
}

void TurnIntoScramble(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  p.BallCarrier = b.Passer;
  // The slot is looked up because the passer need not stand in slot 6, for example in special
  // formations 5 and 6. Slot 6 is the fallback when the lookup finds none.
  const int slot = pass::OffenseSlotOf(w, b.Side, p.OffensiveFormation, b.Passer);
  p.BallCarrierSlot = slot > 0 ? slot : 6;
  w.narration.BallCarrierName = pass::SurnameOf(w, b.Side, b.Passer);
  p.PlayCategory = 1;
  p.OffensivePlayCall = "SCRAMBLE";
  p.FumbleFlag = "N";
  p.FumbleReturnYards = 0;
  if (R(w, 10) < 9) p.PassRushPressure = "Y";
}

// ---- interception ---------------------------------------------------------------------------

long InterceptionSpot(World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const long a = p.PassAirYards;
  long depth;
  // Applied after the minimum depth has been enforced, so the extra yards only ever lengthen the
  // spot.
  auto deeper = [&w](long d) {
    if (R(w, 4) == 1) d += R(w, 10);
    return d;
  };
  if (call == "SCREEN") {
    // The first draw is stored in a local to fix the order of the two; C++ does not say which
    // operand of a minus is evaluated first. The branches below do the same.
    const long x = R(w, 3);
    depth = std::max(x - R(w, 3), -5L);
    // With more than 95 yards to go the offence stands close to its own goal line, where a
    // negative depth could put the spot behind it.
    if (p.YardsToGoal > 95) depth = 1;
  } else if (call == "SHORT") {
    if (p.PassRoute == "FLAT") {
      depth = R(w, 3);
    } else {
      const long x = R(w, 6);
      // Air yards of 8 with draws of 5 and 2 give 11; air yards of 2 with draws of 1 and 4 give
      // -1, which is raised to 3.
      depth = std::max(a + x - R(w, 4), 3L);
    }
  } else if (IsAny(call, "LONG", "FLEAFLKR", "REVERSEFLEAFLKR")) {
    const long x = R(w, 10);
    depth = deeper(std::max(a + x - R(w, 5), 15L));
  } else if (call == "BOMB") {
    const long x = R(w, 10);
    depth = deeper(std::max(a + x - R(w, 7), 30L));
  } else if (call == "HAILMARY") {
    const long x = R(w, 9);
    // Measured from the yards to the goal, not from the air yards. From 20 yards out the lower
    // limit of 35 lies beyond the end zone; ResolveInterception then pulls such a spot back.
    depth = std::clamp(p.YardsToGoal + x - R(w, 4), 35L, 65L);
  } else if (IsAny(call, "SEAM", "ISOLATE")) {
    const long x = R(w, 6);
    depth = deeper(std::max(a + x - R(w, 5), 4L));
  } else {
    const long x = R(w, 8);
    depth = deeper(std::max(a + x - R(w, 6), 5L));
  }
  if (p.PassRoute == "SHOVEL") depth = 0;
  return depth;
}

// Whether the passer was under pressure when he was intercepted: half the time, less with
// backs kept in to block and more against blitzers; a passer rarely sacked may shake it off
// and one often sacked may feel it anyway.
void PressureAfterInterception(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  // Two blockers and one blitzer give 50 - 6 + 3 = 47, so a draw up to 47 means pressure.
  if (50 - 3 * b.ExtraBlockers + 3 * b.Blitzers >= R(w, 100)) p.PassRushPressure = "Y";
  {
    // Both numbers are drawn before the test, so the sequence of draws does not depend on the
    // passer's sack rate. The two corrections cannot both apply: this one needs a rate below 10,
    // the next one a rate above 30.
    const long coin = R(w, 3);
    const long roll = R(w, 10);
    if (coin == 1 && b.SackRate < roll) p.PassRushPressure = "N";
  }
  {
    const long coin = R(w, 3);
    const long roll = R(w, 20) + 30;
    if (coin == 1 && b.SackRate >= roll) p.PassRushPressure = "Y";
  }
}

void ResolveInterception(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const int def = p.DefenseSide;
  if (DisplayOn(w)) {
    w.game.SituationSaveKind = "TURNOVER";
    SaveSituation(w);
  }
  long depth = InterceptionSpot(w);
  FindCoveringDefender(w);
  const int interceptor = p.CoveringDefender;
  // Keeps the spot within reach of the end zone. With 20 yards to go and a depth of 35, the new
  // depth is 20 plus a draw of up to 6. A depth only a yard or so past the goal line may stand.
  if (p.YardsToGoal + R(w, 3) < depth) depth = p.YardsToGoal + R(w, 6);
  p.InterceptionDepth = static_cast<int>(depth);
  p.InterceptionLateralTo = 0;
  {
    const long a = R(w, 20);
    const long c = R(w, 10);
    if (a == 1 && c + 10 < depth) {
      const int backs = pass::DefensiveBacksOf(w, p.CurrentFormationIndex);
      // Counts back from the last defensive slot: with four backs the slot is one of 8 to 11. If
      // the draw lands on the interceptor himself, there is no lateral.
      const int slot = 12 - static_cast<int>(R(w, backs));
      const int receiver = pass::DefensePlayerAt(w, def, p.DefensiveFormation, slot);
      p.InterceptionLateralTo = receiver == interceptor ? 0 : receiver;
    }
  }
  const int returner = p.InterceptionLateralTo != 0 ? p.InterceptionLateralTo : interceptor;
  const StatLine& returnerLine = LineOf(w, def, returner, 1);
  double average =
      returnerLine.Interceptions != 0 ? static_cast<double>(returnerLine.InterceptionYards) / returnerLine.Interceptions : 0;
  // ComputeInterceptionReturn is given only the world and the average, so the returner takes the
  // interceptor's place in CoveringDefender for that one call. The interceptor is put back at
  // once, since he keeps the interception after a lateral.
  p.CoveringDefender = returner;
  p.InterceptionReturnYards = ComputeInterceptionReturn(w, average);
  p.CoveringDefender = interceptor;
  // With 20 yards to go, a catch at 25 and a return of 3, 2 yards are still missing to leave the
  // end zone and the return becomes 0. A return of 8 gives -3 and counts in full. Stopping exactly
  // on the goal line counts as staying in.
  const bool stayedInEndZone = depth - p.YardsToGoal - p.InterceptionReturnYards >= 0;
  if (stayedInEndZone) p.InterceptionReturnYards = 0;
  PressureAfterInterception(b);
  // The draws below only ever add tight coverage. A defender who was not assigned to the target
  // gets a second chance at it, a large one in man coverage and a small one in zone.
  const bool assigned = interceptor == pass::CoveredByOf(w, p.BallCarrier);
  if (p.CoverageType == "MAN") {
    if (R(w, 100) < 30) p.TightCoverage = 1;
    if (R(w, 100) < 90 && !assigned) p.TightCoverage = 1;
  } else if (p.CoverageType == "ZONE") {
    if (R(w, 100) < 20) p.TightCoverage = 1;
    if (R(w, 100) < 15 && !assigned) p.TightCoverage = 1;
  }
  if (R(w, 100) <= 40) p.BadPassThrown = "Y";
  {
    const StatLine& real = LineOf(w, b.Side, b.Passer, 1);
    const double u = U(w);
    const long coin = R(w, 2);
    if (real.InterceptionsThrown / (real.PassAttempts + 0.1) > 0.2 + 0.08 * u && coin == 1) p.BadPassThrown = "Y";
  }
  p.InterceptorName = pass::SurnameOf(w, def, interceptor);
  p.SafetyFlag = "N";
  if (p.TouchdownFlag != "Y") {
    const bool unlucky = R(w, 100) == 1;
    const long coin = R(w, 3);
    const bool careless = LineOf(w, def, returner, 1).Fumbles > 0 && coin == 1;
    const bool collegeOvertime =
        p.Quarter > 4 && (w.league.LeagueRules.LeagueType.Get() == "C" || w.league.LeagueRules.HighSchoolRules != 0);
    // A fumble on the return needs a cause, at least 30 seconds left in the quarter and a return
    // that left the end zone, and is ruled out after the fourth quarter under college or high
    // school rules. It also switches off penalties for the play.
    if ((unlucky || careless) && w.game.QuarterSecondsLeft >= 30 && !stayedInEndZone && !collegeOvertime) {
      p.FumbleFlag = "Y";
      w.penalty.PenaltyAllowed = 0;
    }
  }
}

// ---- throw to a secondary receiver -----------------------------------------------------------

double ReceivingRate(const World& w, int side, int player, int line) {
  const StatLine& l = LineOf(w, side, player, line);
  double rate = l.Receptions / (l.Games + 0.01);
  // The same percentage applies to the real and the replay line, so it cancels out in the ratio
  // SecondaryWeight forms from the two.
  if (w.league.LeagueRules.AlternateReality == 1) rate = rate * pass::AltOf(w, side, player).AltReceivingAvgPct / 100;
  return rate;
}

// Builds a weight from 1000 by multiplying, with rounding to a whole number after each factor. An
// uncovered tight end with plenty of catches and no other factor gets 1000 * 0.9 * 3 + 1 = 2701.
// The weight has meaning only relative to the other slots.
long SecondaryWeight(PassBranch& b, int slot, int called) {
  World& w = b.w;
  const PlayState& p = w.play;
  const int player = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, slot);
  const ShortCode position = pass::OffenseSlotPosition(w, p.OffenseFormationIndex, slot);
  const StatLine& real = LineOf(w, b.Side, player, 1);
  const double realRate = ReceivingRate(w, b.Side, player, 1);
  const double replayRate = ReceivingRate(w, b.Side, player, 2);
  long weight = 1000;
  auto scale = [&weight](double f) { weight = CLng(weight * f); };
  if (position == "RB") {
    scale(1.5);
    if (6 + 3 * U(w) > real.ReceivingYards / (real.Receptions + 0.01)) scale(1.5);
    if (replayRate < (1 + 0.2 * U(w)) * realRate) scale(1.5);
    if (!pass::BackSplitWide(w, called)) scale(1.5);
  } else if (position == "WR") {
    scale(0.85);
  } else if (position == "TE") {
    scale(0.9);
  } else if (position == "QB") {
    weight = p.SpecialFormation >= 5 && p.SpecialFormation <= 7 ? 500 : 0;
  }
  if (R(w, 7) >= real.Receptions) scale(0.3);
  const int cover = pass::CoveredByOf(w, player);
  if (cover == 0 || pass::IsBlitzing(w, cover)) scale(3);
  // Both rates must be above 0, which also protects the division. This steers the replay towards
  // real usage: 4.5 catches a game against a real 6 is a ratio of 0.75, and a U of 0.5 sets the
  // limit at 0.85, so the weight rises by half.
  if (realRate > 0 && replayRate > 0) {
    const double ratio = replayRate / realRate;
    if (ratio >= 1 + 0.3 * U(w)) {
      scale(0.5);
    } else if (ratio <= 1 - 0.3 * U(w)) {
      scale(1.5);
    }
  }
  if (pass::IsDoubleCovered(w, player)) scale(0.3);
  for (int k = 1; k <= 4; ++k) {
    if (p.ExtraBlockerFlags[k] == 1 && p.PassBlockCandidates[k] == player) scale(b.Blitzers > 0 ? 0.1 : 0.3);
  }
  // The added 1 keeps a weight that was scaled down to 0 in the draw, while the called target is
  // always left out.
  weight = player == called ? 0 : weight + 1;
  // The slot test stands before the array access, so ComboPassDepths is not read for slot 6.
  if (p.ComboPassOn == 1 && slot <= 5 && p.ComboPassDepths[slot] > 1) weight = 0;
  return weight;
}

void ThrowToSecondary(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const int called = p.BallCarrier;
  Arr<long, 1, 6> weights{};
  for (int slot = 1; slot <= 6; ++slot) weights[slot] = SecondaryWeight(b, slot, called);
  const int firstReceiverSlot = pass::RunningBacksOf(w, p.OffenseFormationIndex) + 1;
  // In special formations 5 and 6 ChoosePasser takes the passer from these slots, so they are
  // removed from the draw.
  if (p.SpecialFormation == 5) weights[1] = 0;
  if (p.SpecialFormation == 6 && firstReceiverSlot <= 6) weights[firstReceiverSlot] = 0;
  if (p.SpecialFormation == 7) weights[1] = 1;
  if (p.SpecialFormation < 5) weights[6] = 0;
  long eligible = 0;
  for (int slot = 1; slot <= 5; ++slot) eligible += weights[slot];
  int chosen = 0;
  // With nobody weighted among slots 1..5 the draw could name no one: the throw then goes to
  // slot 1 (slot 2 when slot 1 holds the called target), as when every weight is 0.
  if (eligible > 0) {
    // Scales the weights so that the total stays near 20000: a total of 25000 gives a factor of
    // 0.8. Each weight is rounded separately, so the total is added up again; the draw below must
    // cover exactly the sum of the stored weights.
    if (eligible > 20000) {
      const double shrink = 20000.0 / eligible;
      eligible = 0;
      for (int slot = 1; slot <= 5; ++slot) {
        weights[slot] = CLng(weights[slot] * shrink);
        eligible += weights[slot];
      }
    }
    // Picks the first slot at which the running total reaches the draw. With weights 100, 0 and
    // 300, a draw of 100 picks slot 1 and a draw of 101 picks slot 3; a slot with weight 0 is
    // passed over.
    const long r = R(w, eligible);
    long running = 0;
    for (int slot = 1; slot <= 5 && chosen == 0; ++slot) {
      running += weights[slot];
      if (running >= r) chosen = slot;
    }
  }
  int target;
  if (chosen == 0) {
    target = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 1);
    if (target == called) target = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 2);
  } else {
    target = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, chosen);
  }
  // Keeps the passer from throwing to himself, by way of slot 5 and then slot 4.
  if (target == b.Passer) target = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 5);
  if (target == b.Passer) target = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 4);
  p.SecondaryTarget = target;
  p.BallCarrier = target;
  // This call makes ResolvePassPlay skip the baseline analysis on its next round, so the stored
  // analysis stays that of the called throw.
  p.OffensivePlayCall = "SECONDARY";
  const int entry = w.game.SummaryLineCount;
  if (entry >= 1 && entry <= kSummaryLines) {
    PlaySummaryRecord& line = w.game.PlaySummaryLines[entry];
    line.OffenseCallCaption = line.OffenseCallCaption.Get() + "/sec";
  }
  const long odd = R(w, 1500);
  const long slot = R(w, 6) + 5;
  if (odd == 1) {
    p.OffensivePlayCall = "ODDPASS";
    p.BallCarrier = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, static_cast<int>(slot));
  }
  w.narration.BallCarrierName = pass::SurnameOf(w, b.Side, p.BallCarrier);
  // A sack rate of 5 with one blocker and two blitzers gives 20 - 3 + 6 = 23. The limits keep the
  // chance from vanishing or passing 60 even for extreme rates.
  const long pressure = std::clamp(4 * b.SackRate - 3 * b.ExtraBlockers + 3 * b.Blitzers, 10L, 60L);
  if (pressure >= R(w, 100)) p.PassRushPressure = "Y";
}

// ---- completion, incompletion, sack ----------------------------------------------------------

void ResolveCompletion(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const StatLine& passer = LineOf(w, b.Side, b.Passer, 1);
  // A passer without completions gets 7 yards a catch, which also avoids dividing by 0. The cap
  // for a back's pass comes after the alternate reality percentage, so that cannot lift it past
  // 15.
  double ypc = passer.Completions != 0 ? static_cast<double>(passer.PassingYards) / passer.Completions : 7.0;
  if (w.league.LeagueRules.AlternateReality == 1) ypc = ypc * pass::AltOf(w, b.Side, b.Passer).AltPassingAvgPct / 100;
  if (call == "RBPASS" && ypc > 15) ypc = 15;
  p.ReferenceLongGain = LineOf(w, b.Side, p.BallCarrier, 1).ReceivingLong;
  p.YardsGained = ComputePassYardage(w, ypc, p.ReferenceLongGain);
  // The ball cannot have been caught beyond the point where the play ended: a gain of 6 cuts air
  // yards of 9 to 6. Screens are exempt.
  if (p.OffensivePlayCall != "SCREEN" && p.YardsGained < p.PassAirYards) p.PassAirYards = static_cast<int>(p.YardsGained);
  p.Tackler = FindTackler(w, p.OffensivePlayCall);
  const LongCode& now = p.OffensivePlayCall;
  const long roll = R(w, 100);
  if ((now == "SHORT" && roll == 1) || (IsAny(now, "LONG", "BOMB") && roll < 4) ||
      (!IsAny(now, "SHORT", "LONG", "BOMB") && roll < 3)) {
    p.PassRushPressure = "Y";
  }
  p.TightCoverage = 0;
  const long t = b.SackRate - 2 * b.ExtraBlockers + 2 * b.Blitzers;
  {
    const long coin = R(w, 3);
    const long low = R(w, 10);
    if (coin == 1 && low >= t) p.PassRushPressure = "N";
  }
  {
    const long coin = R(w, 10);
    const long high = R(w, 30) + 30;
    if (coin == 1 && p.PassAirYards > 30 && t >= high) p.PassRushPressure = "Y";
  }
  if (R(w, 200) == 1) p.TightCoverage = 1;
}

// How closely the target's cover man stays with him, 0.5..1.5 before his position counts.
double CoverFactor(const World& w, int cover) {
  // No cover man is neutral. Otherwise the rating sets the factor, and any recorded passes
  // defensed replace it: 14 in 16 games give 1 + 0.03 * (13.9 - 7) = 1.21, and a back then gets
  // 1.21 * 1.06 = 1.28. Position is applied after the limits, so the result can leave the range
  // 0.5 to 1.5.
  if (cover == 0) return 1;
  const int def = w.play.DefenseSide;
  const StatLine& real = LineOf(w, def, cover, 1);
  double f = 1 + 0.1 * (pass::ExtraOf(w, def, cover).PassDefense - 6);
  if (real.PassesDefensed > 0) f = 1 + 0.03 * (real.PassesDefensed / (real.Games + 0.1) * 16 - 7);
  f = std::clamp(f, 0.5, 1.5);
  const std::string position = pass::PlayerOf(w, def, cover).DefPosition.Get();
  if (IsAny(position, "ILB", "LB", "OLB", "DE-LB")) f *= 0.85;
  if (IsAny(position, "DB", "S", "CB")) f *= 1.06;
  return f;
}

void ResolveIncompletion(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  p.FumbleFlag = "N";
  p.FumbleReturnYards = 0;
  const StatLine& target = LineOf(w, b.Side, p.BallCarrier, 1);
  // One draw decides the reason for a drop: up to 2 always, up to 8 by the receiver's catches, up
  // to 17 by the weather, and none above that.
  const long r = R(w, 42);
  bool drop = false;
  if (r <= 2) {
    drop = true;
  } else if (r <= 8) {
    drop = target.Receptions < R(w, 100);
  } else if (r <= 12) {
    drop = w.game.WeatherFactor < 0;
  } else if (r <= 17) {
    drop = w.game.WeatherFactor < -0.5;
  }
  // Recorded drops replace the answer above altogether. With 5 drops and 59 catches, the draw out
  // of 60 must be below 10. The added 1 keeps the range valid for a receiver without catches.
  if (target.Drops > 0) drop = R(w, target.Receptions + 1) < 2 * target.Drops;
  b.Dropped = drop;
  if (drop) p.DroppedPass = "Y";
  const int slotSix = pass::OffensePlayerAt(w, b.Side, p.OffensiveFormation, 6);
  const std::string mark = pass::PlayerOf(w, b.Side, slotSix).PenaltyRating.Get();
  const long badChance = mark == "+" ? 10 : (mark == "-" ? 30 : 20);
  if (R(w, 100) < badChance) p.BadPassThrown = "Y";
  {
    const long roll = R(w, 100);
    if (p.PlaySafe == 1 && roll < 66) p.BadPassThrown = "Y";
  }
  {
    const long roll = R(w, 10);
    if (w.game.WeatherFactor < -0.5 && roll == 1) p.BadPassThrown = "Y";
  }
  double f = CoverFactor(w, pass::CoveredByOf(w, p.BallCarrier));
  double threshold;
  if (call == "SCREEN") {
    threshold = 15;
  } else if (IsAny(call, "LONG", "BOMB")) {
    threshold = 55;
  } else {
    // A MEDIUM slant gives 30 * 1.2 = 36, and a cover factor of 1.2 raises that to 43.2.
    threshold = IsAny(route, "SLANT", "CROSS") ? 30 : (route == "FLAT" ? 10 : (route == "OUT" ? 15 : 35));
    if (call == "MEDIUM") threshold *= 1.2;
  }
  if (R(w, 100) < threshold * f) p.TightCoverage = 1;
  f *= 1.35;
  if (6 * f >= R(w, 100)) p.TightCoverage = 1;
  {
    const long roll = R(w, 10);
    if (p.PlaySafe == 1 && roll < 10) p.TightCoverage = 0;
  }
  // A drop rules out the other two explanations. This has to follow all the draws above that may
  // set them; only PassResultTightMark can still bring tight coverage back.
  if (drop) {
    p.BadPassThrown = "N";
    p.TightCoverage = 0;
  }
  // A bad throw into tight coverage is mostly reduced to one of the two reasons, picked by a coin
  // toss.
  if (p.BadPassThrown == "Y" && p.TightCoverage == 1 && R(w, 10) < 7) {
    if (R(w, 2) == 1) {
      p.BadPassThrown = "N";
    } else {
      p.TightCoverage = 0;
    }
  }
  if (p.PassResultTightMark == "1") p.TightCoverage = 1;
  if (p.TightCoverage != 1 && !drop) {
    const long roll = R(w, 100);
    if ((mark == "-" && roll < 20) || (mark.empty() && roll < 10)) p.BadPassThrown = "Y";
  }
  const long roll = R(w, 100);
  if (call == "SHORT") {
    if (roll < 3) p.PassRushPressure = "Y";
    const long coin = R(w, 5);
    if (route == "SHOVEL" && coin == 1) p.PassRushPressure = "Y";
  } else if (IsAny(call, "LONG", "BOMB")) {
    if (roll < 15) p.PassRushPressure = "Y";
  } else if (roll < 11) {
    p.PassRushPressure = "Y";
  }
  const long t = b.SackRate - 3 * b.ExtraBlockers + 3 * b.Blitzers;
  {
    const long coin = R(w, 3);
    const long low = R(w, 10);
    if (coin == 1 && t < low) p.PassRushPressure = "N";
  }
  {
    const long coin = R(w, 10);
    const long high = R(w, 20) + 30;
    if (coin == 1 && high < t) p.PassRushPressure = "Y";
  }
  p.DeflectingDefenderName = p.PassRusherName;
  p.YardsGained = 0;
}

void ResolveSack(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  p.YardsGained = ComputeSackYardage(w);
  FindPassRusher(w);
  FindBlockerBeaten(w);
  if (R(w, 100) < 99) p.PassRushPressure = "Y";
}

// ---- after every pass that ended --------------------------------------------------------------

void TipBalls(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  // A copy from before the linemen's loop, for the general draw only. The loop reads the live code
  // instead, so once a lineman has turned a completion into an incompletion, the linemen after him
  // are judged by the "X" rule.
  const ShortCode result = p.PassResultCode;
  {
    const long a = R(w, 12);
    const long reach = R(w, 10);
    const long c = R(w, 50);
    const long d = R(w, 20);
    if ((result == "X" && a == 1) || (result == "C" && p.PassAirYards < reach && c == 1) || (result == "I" && d == 1)) {
      p.PassDeflected = "Y";
    }
  }
  const int def = p.DefenseSide;
  const int linemen = pass::LinemenOf(w, p.CurrentFormationIndex);
  for (int slot = 1; slot <= linemen; ++slot) {
    if (!IsAny(pass::DefenseSlotPosition(w, p.CurrentFormationIndex, slot), "DL", "DT", "DE")) continue;
    const int player = pass::DefensePlayerAt(w, def, p.DefensiveFormation, slot);
    const long batted = LineOf(w, def, player, 1).PassesDefensed;
    // A lineman needs at least 4 passes defensed to get past this test, and 15 to pass it whatever
    // the draw.
    if (batted < R(w, 12) + 3) continue;
    if (p.PassResultCode == "X") {
      if (R(w, 6) == 1) p.PassDeflected = "Y";
    } else if (p.PassResultCode == "C") {
      const bool first = R(w, 150) == 1;
      const long reach = R(w, 10) + 10;
      const long coin = R(w, 200);
      const bool second = batted >= reach && coin == 1;
      if (first || second) {
        // A completion batted down is an incompletion, and gains nothing: its yards would
        // otherwise reach the drive's yards, the highlights and the first-down count. A
        // touchdown flag it carried stays; the booking of the play drops it, as it does for
        // every incompletion.
        p.PassResultCode = "X";
        p.PassDeflected = "Y";
        p.YardsGained = 0;
      }
    }
  }
  // A tip is dropped when coverage, a drop or a bad throw already explains the result, and usually
  // on long passes. The order matters: the three special calls restore it, and a secondary throw
  // always removes it. The defender is looked up only afterwards, for a tip that stands.
  if (p.PassDeflected == "Y") {
    bool stands = !(p.TightCoverage == 1 || b.Dropped || p.BadPassThrown == "Y");
    const long longRoll = R(w, 100);
    if (call == "LONG" && longRoll <= 70) stands = false;
    const long bombRoll = R(w, 100);
    if (call == "BOMB" && bombRoll <= 80) stands = false;
    if (IsAny(call, "ODDPASS", "DEFLECTL", "DEFLECTQB")) stands = true;
    if (call == "SECONDARY") stands = false;
    if (!stands) p.PassDeflected = "N";
  }
  if (call == "SECONDARY") {
    p.BadPassThrown = "N";
    if (R(w, 2) == 1) p.TightCoverage = 0;
  }
  if (p.PassDeflected == "Y") FindDeflectingDefender(w);
}

void FinishPass(PassBranch& b) {
  World& w = b.w;
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& route = p.PassRoute;
  if (route == "QUICK" || p.RunPassOption == 1 || (call == "SHORT" && route == "SLANT")) p.PassRushPressure = "N";
  {
    const long coin = R(w, 2);
    if (call == "MEDIUM" && route == "SLANT" && coin == 1) p.PassRushPressure = "N";
    const long roll = R(w, 10);
    if (call == "SCREEN" && roll < 10) p.PassRushPressure = "Y";
  }
  TipBalls(b);
  const StatLine& passer = LineOf(w, b.Side, b.Passer, 1);
  if (R(w, 300) < passer.RushAttempts) p.PassRushPressure = "Y";
  const bool scored = p.TouchdownFlag == "Y";
  // Comes after TipBalls, because a completion batted down there has become "X" and must not be
  // checked for a fumble. Interceptions are left out, so the flag ResolveInterception set stays as
  // it is.
  if (p.PassResultCode == "K" && p.SafetyFlag != "Y" && !scored) {
    double f = passer.Fumbles, ra = passer.RushAttempts, rec = passer.Receptions, pr = passer.PuntReturns,
           kr = passer.KickReturns, ts = passer.TimesSacked;
    p.FumbleFlag = CheckForFumble(w, f, ra, rec, pr, kr, ts);
  } else if (p.PassResultCode == "C" && !scored) {
    const StatLine& r = LineOf(w, b.Side, p.BallCarrier, 1);
    double f = r.Fumbles, ra = r.RushAttempts, rec = r.Receptions, pr = r.PuntReturns, kr = r.KickReturns,
           ts = r.TimesSacked;
    p.FumbleFlag = CheckForFumble(w, f, ra, rec, pr, kr, ts);
  }
  // These rules come after the fumble check and have the last word on pressure, undoing earlier
  // marks on most short and many medium passes. The hurry below depends on the final mark, so it
  // must stay behind them.
  const long shortRoll = R(w, 5);
  if (call == "SHORT" && shortRoll <= 4) p.PassRushPressure = "N";
  const long mediumRoll = R(w, 5);
  if (call == "MEDIUM" && mediumRoll <= 3) p.PassRushPressure = "N";
  const long screenRoll = R(w, 100);
  if (call == "SCREEN" && screenRoll <= 94) p.PassRushPressure = "Y";
  const long hurryRoll = R(w, 10);
  if (p.PassRushPressure == "Y" && hurryRoll < 7) {
    p.QuarterbackHurried = "Y";
    FindPressuringDefenders(w);
  }
  if (b.Dropped) p.BadPassThrown = "N";
  const long tightRoll = R(w, 15);
  if (p.BadPassThrown == "Y" && tightRoll == 1) p.TightCoverage = 1;
  // Tight coverage wins over a drop, so only one of them is reported. It needs a defender to name;
  // when FindPassDefender leaves none, the mark is taken back.
  if (p.TightCoverage == 1) {
    b.Dropped = false;
    p.DroppedPass = "N";
    FindPassDefender(w);
    if (p.PassDefender == 0) p.TightCoverage = 0;
  }
}

}  // namespace

namespace pass {

long InterceptionDepthOfCall(World& w) { return InterceptionSpot(w); }

void SetInterceptionPressure(World& w) {
  // Each of these entry points builds its own branch and measures it without ChoosePasser, so
  // QuarterbackIndex and OffenseSide must already be right when they are called.
  PassBranch b(w);
  b.Measure();
  PressureAfterInterception(b);
}

void ThrowToSecondaryReceiver(World& w) {
  PassBranch b(w);
  b.Measure();
  ThrowToSecondary(b);
}

void ResolveIncompletePass(World& w) {
  PassBranch b(w);
  b.Measure();
  ResolveIncompletion(b);
}

void TipBallsAtTheLine(World& w, bool dropped) {
  PassBranch b(w);
  b.Measure();
  // A fresh branch knows nothing of an earlier drop, so the caller has to pass it in; otherwise a
  // tip could stand beside a dropped ball.
  b.Dropped = dropped;
  TipBalls(b);
}

}  // namespace pass

void ResolvePassPlay(World& w) {
  PlayState& p = w.play;
  PassBranch b(w);
  ChoosePasser(b);
  // Runs once for a normal pass. Result "S" changes the target and the call and goes round again,
  // so the formula decides the new throw from the start with the same passer; any other letter
  // ends the loop.
  for (;;) {
    const bool analysed = DisplayOn(w) && p.OffensivePlayCall != "SECONDARY";
    if (analysed) RunBaseline(b);
    p.PassResultCode = RunPassFormula(b);
    if (analysed) StoreBaselineDifferences(w);
    const ShortCode result = p.PassResultCode;
    if (result == "R") {
      TurnIntoScramble(b);
      // Leaves without FinishPass: the play is now a run, so tipped balls, pass defenders and the
      // fumble check there do not apply.
      return;
    }
    if (result == "S") {
      ThrowToSecondary(b);
      continue;
    }
    if (result == "I") {
      ResolveInterception(b);
    } else if (result == "C") {
      ResolveCompletion(b);
    } else if (result == "X") {
      ResolveIncompletion(b);
    } else if (result == "K") {
      ResolveSack(b);
    }
    FinishPass(b);
    return;
  }
}

}  // namespace tf
