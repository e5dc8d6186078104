// The target of a pass call: the eligible players weighed by their real-life and replayed
// receiving volume, the game so far, the covering defender, depth, fatigue and the score, one
// drawn, and the depth and route fitted to him.

#include <algorithm>
#include <cstdlib>

#include "game/coach/ChoiceSteps.h"
#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
using namespace coach;

namespace {

// The position a player counts as here: his slot's, or "WR" for a back or tight end split wide.
ShortCode PositionOf(World& w, int slot, int player) {
  // Both the flag and the recorded player must match, so a flag left from another man in the slot
  // does not count. Slots run backs, receivers, tight ends: with one back and three receivers, the
  // first tight end is in slot 5.
  const PlayState& p = w.play;
  if (player != 0) {
    for (int i = 1; i <= 3; ++i) {
      if (slot == i && p.RbWideFlags[i] == 1 && p.RbWidePlayers[i] == player) return "WR";
      const int teSlot = BacksOf(w, p.CurrentFormationIndex) + ReceiversOf(w, p.CurrentFormationIndex) + i;
      if (slot == teSlot && p.TeWideFlags[i] == 1 && p.TeWidePlayers[i] == player) return "WR";
    }
  }
  return OffenseSlotPosition(w, p.CurrentFormationIndex, slot);
}

// Starts from the player's real catches per game times 100 and lets each rule scale, raise or
// clear the figure. The order matters: a factor cannot revive a 0, but the few additions can, so
// the exclusions that must hold come near the end. A player number outside the roster skips the
// per-player arrays and counts as 0 there.
long Weight(World& w, int slot, int player) {
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const StatLine& real = LineOf(off, 1, player);
  const StatLine& replay = LineOf(off, 2, player);
  const StatLine& game = LineOf(off, 3, player);
  const PlayerExtraRecord& x = ExtraOf(off, player);
  const PlayerRatingsRecord& ratings = RatingsOf(off, player);
  const ShortCode position = PositionOf(w, slot, player);
  const bool onRoster = player >= 1 && player <= kPlayersPerTeam;
  const int Y = p.YardsToGoal;
  const int margin = std::abs(w.game.ScoreMargin);
  const int receptions = real.Receptions;

  double rate = x.BaselineReceptions[3];
  // Low rates are lifted and high ones trimmed: 2 becomes 2.6, while 6 becomes 5.4.
  if (rate > 3 + 2 * U(w)) rate *= 0.9;
  else rate *= 1.3;
  const double P = replay.Receptions / (replay.Games + 1.0);
  {
    const long draw = R(w, 20);
    const int seasonValue = x.BaselineReceptions[2];
    // A few catches over a season round to 0 per game. With 7 of them, a draw of 7 or less still
    // gives him a rate of 1.
    if (x.BaselineReceptions[3] == 0 && seasonValue > 0 && seasonValue >= draw) rate = 1;
  }
  {
    const double u = U(w);
    if (P < rate && rate > 5 + 5 * u) rate *= 1.3;
  }
  long W = RoundEven(rate * 100);
  if (rate < 5 + 5 * U(w)) {
    // The test runs twice with fresh draws, so a busy receiver can be quartered. In the second
    // quarter 9 catches reach the limit for draws up to 4, as 5 + 4 = 9.
    for (int twice = 0; twice < 2; ++twice)
      if (game.Receptions >= 2.5 * p.Quarter + R(w, 5)) W = Scaled(W, 0.5);
  }
  if (P > rate * (1 + 0.03 * U(w))) W = Scaled(W, 0.6);
  if (P > rate * (1 + 0.15 * U(w))) W = Scaled(W, 0.6);
  if (real.ReceivingTouchdowns >= R(w, 10) + 4) W = Scaled(W, R(w, 20) < Y ? 0.85 : 2);
  W = BallSecurity(w, real, W);
  if (rate > U(w)) W += 5;
  {
    const long a = R(w, 3);
    const double u = U(w);
    if (rate > 0 && P > 0 && a < replay.Games && rate > 1 + 2 * u) {
      // Q compares the replayed pace with the target rate. At 3.3 catches against 3 it is 1.1 and
      // the weight is halved; between 0.99 and 1.01 nothing changes.
      const double Q = P / rate;
      if (Q > 1.15) W = Scaled(W, 0.3);
      else if (Q > 1.05) W = Scaled(W, 0.5);
      else if (Q > 1.01) W = Scaled(W, 0.7);
      else if (Q < 0.95) W = Scaled(W, 1.7);
      else if (Q < 0.99) W = Scaled(W, 1.3);
      if (rate > 2 + 2 * U(w)) {
        if (rate > P + U(w)) W = Scaled(W, 1.5);
        if (rate > 2 * P + U(w)) W = Scaled(W, 1.5);
        if (P > rate + U(w)) W = Scaled(W, 0.7);
      }
    }
  }
  if (x.OffenseSlots[1] == 0 && x.OffenseSlots[4] == 0) W = Scaled(W, 1.5);
  if ((onRoster ? off.ReceivingPenaltyLevel[player] : 0) >= R(w, 3)) W = Scaled(W, 0.1);
  W = Rested(w, player, W);
  {
    const int defender = onRoster ? w.play.CoveredBy[player] : 0;
    const double c = ExtraOf(DefenseOf(w), defender).PassDefense;
    // Each position has its own neutral coverage rating: 3 for a back, 6.1 for a wide receiver, 5
    // for a tight end. A wide receiver covered by a 2 gets the factor 1.41.
    if (position == "RB") W = Scaled(W, 1 + 0.1 * (3 - c));
    else if (position == "WR") W = Scaled(W, 1 + 0.1 * (6.1 - c));
    else if (position == "TE") W = Scaled(W, 1 + 0.1 * (5 - c));
  }
  const int catching = x.Receiving;
  if (w.game.BlowoutFlag == "Y") {
    if (catching >= R(w, 5) + 5) W = Scaled(W, 0.25);
    if (R(w, 4) >= catching) W = Scaled(W, 1.5);
  }
  {
    const long a = R(w, 10), b = R(w, 4);
    if (p.Quarter > 3 && margin >= a + 10 && rate >= b + 2) W = Scaled(W, 0.25);
  }
  if (rate > 5 + 4 * U(w)) W = Scaled(W, 2);
  {
    const long a = R(w, 7);
    if (margin < a + 7 && p.Quarter > 2 && p.Down > 2) {
      if (catching >= R(w, 5) + 5) W = Scaled(W, 2);
      if (R(w, 4) >= catching) W = Scaled(W, 0.5);
    }
  }
  const bool passer = player == p.QuarterbackIndex;
  // After this reset the real catches still add a little: 30 of them turn 0 into 1 and then 4, so
  // a receiver whom the rules above cleared stays possible. A passer with catches regains weight
  // the same way, which is why he is cleared again before the return.
  if (passer || W < 0) W = 0;
  if (receptions > 0) W += 1;
  W = RoundEven(W + receptions / 10.0);

  const bool noSlotInOne = x.OffenseSlots[1] == 0;
  if (position == "WR") {
    W = Scaled(W, 1.21);
    if (R(w, 10) + 5 >= Y) W = Scaled(W, 0.7);
    const long a = R(w, 2), b = R(w, 4), c = R(w, 15);
    if (noSlotInOne && (x.OffenseSlots[4] == 0 || a == 1) && ratings.DepthWR != 0 && ratings.DepthWR < b + 3 &&
        c + 10 < receptions)
      W = Scaled(W, 2);
  } else if (position == "TE") {
    W = Scaled(W, 1.25);
    if (R(w, 9) + 3 >= Y) W = Scaled(W, 1.5);
    const long a = R(w, 2), b = R(w, 15);
    if (noSlotInOne && ratings.DepthTE != 0 && ratings.DepthTE <= a + 7 && b + 10 < receptions) W = Scaled(W, 2);
  } else if (position == "RB") {
    W = Scaled(W, 0.65);
    if (rate < 1 + U(w)) W = Scaled(W, 0.7);
    if (rate > 2 + 2 * U(w)) W = Scaled(W, 1.5);
    if (rate > 3 + 3 * U(w)) W = Scaled(W, 1.5);
    if (R(w, 10) + 5 >= Y) W = Scaled(W, 0.8);
    for (int threshold : {15, 35}) {
      // Both thresholds can apply, for a factor of 9. A back with 60 catches passes each draw,
      // provided his catches also exceed his rushes by the drawn share.
      const long a = R(w, 15);
      const double u = U(w);
      if (a + threshold < receptions && receptions > real.RushAttempts * (1 + u)) W = Scaled(W, 3);
    }
    const long a = R(w, 2);
    if (noSlotInOne && ratings.DepthRB != 0 && ratings.DepthRB <= a + 6 && receptions > 20) W = Scaled(W, 3);
  }

  // Without catches the average is taken as 7 yards, which passes the short test but is too little
  // for LONG and BOMB.
  const double M = receptions > 0 ? static_cast<double>(real.ReceivingYards) / receptions : 7;
  const int longest = real.ReceivingLong;
  const LongCode& call = p.OffensivePlayCall;
  auto longReceptionTests = [&] {
    if (longest < R(w, 15) + 15) W = Scaled(W, 0.5);
    if (longest < 20) W = 0;
  };
  if (call == "SCREEN") {
    w.play.PassRoute = "";
    if (position == "RB" && rate > 1) W = Scaled(W, 10);
    else if (position != "RB") W = Scaled(W, 0.2);
  } else if (call == "SHORT") {
    if (M < 5 + U(w)) W = 0;
    if (position == "TE") W = Scaled(W, 1.1);
  } else if (call == "LONG") {
    if (M < 9 + U(w)) W = 0;
    if (M >= 10 + 4 * U(w)) W = Scaled(W, 4);
    // The average tests add up: 18 yards a catch passes both, whatever is drawn, and multiplies
    // the weight by 16.
    if (M >= 12 + 5 * U(w)) W = Scaled(W, 4);
    longReceptionTests();
    if (position == "RB") W = Scaled(W, 0.9);
    if (position == "WR") W = Scaled(W, 2);
    // The tight end's test draws for every player, as each rule's draws are made whenever
    // the rule is reached.
    const double u = U(w);
    if (position == "TE" && M > 11 + 4 * u) W = Scaled(W, 1.3);
    // Added after the clearing tests, so a wide receiver they set to 0 is back at 3 until the
    // depth class is checked.
    if (position == "WR") W += 3;
  } else if (call == "BOMB") {
    if (M < 10) W = 0;
    if (M >= 11 + 8 * U(w)) W = Scaled(W, 5);
    if (M >= 14 + 10 * U(w)) W = Scaled(W, 5);
    longReceptionTests();
    if (longest < R(w, 10) + 30) W = Scaled(W, 0.5);
    if (longest < 35) W = 0;
    if (position == "RB") W = Scaled(W, 0.01);
    if (position == "WR") W = Scaled(W, 4);
    const double u = U(w);
    if (position == "TE" && M > 11 + 3 * u) W = Scaled(W, 1.3);
    if (position == "WR") W += 5;
  } else {
    if (M < 6 + U(w)) W = Scaled(W, 0.5);
    if (longest < R(w, 7) + 7) W = Scaled(W, 0.5);
    if (position == "RB") W = Scaled(W, 1.2);
  }
  if (w.league.LeagueRules.AlternateReality != 0 && onRoster)
    W = Scaled(W, off.AlternateRealityFactors[player].AltTargetsPct / 100.0);
  if (slot == 1 && p.ExtraBlockerFlags[1] == 1) W = 0;
  const int depth = onRoster ? off.ReceiverDepthClass[player] : 0;
  // The class must reach 2 for MEDIUM, 3 for LONG and 4 for BOMB. For MEDIUM the penalty grows
  // with the yards to go.
  if (call == "MEDIUM" && depth < 2) {
    if (p.YardsToGo < 10) W = Scaled(W, 0.3);
    else if (p.YardsToGo == 10) W = Scaled(W, 0.1);
    else W = Scaled(W, 0.01);
  }
  if ((call == "LONG" && depth < 3) || (call == "BOMB" && depth < 4)) W = Scaled(W, 0.01);
  if (replay.Games >= R(w, 3) + 1 && P >= rate * (1 + 0.2 * U(w))) W = Scaled(W, 0.5);
  if (passer) W = 0;
  return W;
}

// Steps 6 to 10: the target checked and the call and route fitted to him.
void FitToTarget(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  // The passer cannot throw to himself, so slot 5 and then slot 4 step in. If both hold the
  // passer, the target stays wrong and ChooseReceiver draws again.
  if (p.BallCarrier == p.QuarterbackIndex) {
    p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 5);
    if (p.BallCarrier == p.QuarterbackIndex) p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 4);
  }
  const StatLine& real = LineOf(off, 1, p.BallCarrier);
  // A target without real catches averages 0 here, so a deep call to him is cut to a medium hitch.
  const double T = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
  LongCode& call = p.OffensivePlayCall;
  if ((call == "LONG" || call == "BOMB") && T < 10) {
    call = "MEDIUM";
    p.PassRoute = "HITCH";
  }
  p.BallCarrierSlot = 0;
  for (int slot = 1; slot <= 6; ++slot)
    if (p.BallCarrier != 0 && OffensePlayerAt(w, p.OffensiveFormation, slot) == p.BallCarrier) p.BallCarrierSlot = slot;
  const ShortCode position = PositionOf(w, p.BallCarrierSlot, p.BallCarrier);
  w.scratch.OffensePosition = position;
  if (position == "RB") {
    if (call == "BOMB") {
      call = "LONG";
      p.PassRoute = "HITCH";
    }
    if (IsOneOf(call, "SHORT", "MEDIUM", "LONG") && (p.PassRoute == "SLANT" || p.PassRoute == "CROSS")) {
      // Later draws override earlier ones, and the season test must stay last because two of the
      // lines above can set FLAT.
      p.PassRoute = "HITCH";
      if (R(w, 5) == 1) p.PassRoute = "OUT";
      if (R(w, 3) == 1 && call == "SHORT") p.PassRoute = "FLAT";
      const double u = U(w);
      const long draw = R(w, 2);
      if (5 + 4 * u > T && draw == 1) p.PassRoute = "FLAT";
      if (p.PassRoute == "FLAT" && w.league.LeagueRules.SeasonYear < 1933) p.PassRoute = "HITCH";
    }
  } else if (p.PassRoute == "FLAT") {
    p.PassRoute = "HITCH";
  }
  if (call == "SCREEN") p.PassRoute = "SCREEN";
}

// Steps 2 to 4: the weighed slots and the slots the special sets and the blockers leave out.
SlotWeights Weigh(World& w) {
  const PlayState& p = w.play;
  const int special = p.SpecialFormation;
  const int first = special == 5 ? 2 : 1;
  const int last = special == 5 || special == 6 || special == 7 ? 6 : 5;
  SlotWeights W{};
  for (int slot = first; slot <= last; ++slot) W[slot] = Weight(w, slot, OffensePlayerAt(w, p.OffensiveFormation, slot));
  if (special == 6) {
    const int slot = BacksOf(w, p.CurrentFormationIndex) + 1;
    if (slot >= 1 && slot <= 6) W[slot] = 0;
  }
  if (special == 7) W[1] = 0;
  for (int slot = 1; slot <= 5; ++slot)
    if (p.ExtraBlockerFlags[slot] == 1) W[slot] = 0;
  return W;
}

}  // namespace

// Weighing is not a pure read: it uses up random draws, resets the formation index and clears the
// route of a screen.
SlotWeights coach::ReceiverWeights(World& w) {
  w.play.CurrentFormationIndex = OffenseBaseOf(w, w.play.OffenseSide, w.play.OffensiveFormation);
  return Weigh(w);
}

void ChooseReceiver(World& w) {
  PlayState& p = w.play;
  p.CurrentFormationIndex = OffenseBaseOf(w, p.OffenseSide, p.OffensiveFormation);
  const int special = p.SpecialFormation;
  for (int round = 1;; ++round) {
    p.BallCarrier = 0;
    const SlotWeights W = Weigh(w);
    // A weight left below 0 counts as 0 in the running sums.
    const SlotWeights sums = RunningSums(W, 5);
    Arr<double, 1, 5> running{};
    for (int slot = 1; slot <= 5; ++slot) running[slot] = static_cast<double>(sums[slot]);
    double total = running[5];
    if (total > 32000) {
      // The sums are scaled with the old total, which is why it is replaced after the loop. With a
      // total of 64000, a sum of 20000 becomes 10000 and the proportions hold.
      for (int slot = 1; slot <= 5; ++slot) running[slot] = 32000 / total * running[slot];
      total = 32000;
    }
    const long D = R(w, RoundEven(total));
    for (int slot = 1; slot <= 5 && p.BallCarrier == 0; ++slot)
      if (running[slot] >= D) p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, slot);
    // Reached when no sum meets the draw or the slots that do are empty; any of the five slots may
    // then come up.
    if (p.BallCarrier == 0) p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, static_cast<int>(R(w, 5)));

    FitToTarget(w);
    const bool onPasser = (p.BallCarrier == OffensePlayerAt(w, p.OffensiveFormation, 6) && special < 6) ||
                          p.BallCarrier == p.QuarterbackIndex;
    // Another round starts if the ball would go to the passer, and it weighs the slots with the
    // call as FitToTarget left it. After kChoiceRounds the last target stands, so the loop ends.
    if (!onPasser || round >= kChoiceRounds) break;
  }
}

}  // namespace tf
