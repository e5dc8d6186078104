// The runner of a run call: every player of lineup slots 1..6 weighed by his real-life and
// replayed rushing volume, the game so far, fatigue, the score and the down, one drawn, and
// the run call fitted to him.

#include <algorithm>
#include <cstdlib>

#include "game/coach/ChoiceSteps.h"
#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
using namespace coach;

namespace {

using Weights = SlotWeights;

// Weigh fills a new Slot for each lineup slot on every round: Rates writes the rates, Weight reads
// them, and nothing carries over into the next round.
struct Slot {
  int Player = 0;
  ShortCode Position;    // the slot's position in the formation's layout
  double Rate = 0;       // R: planned rushes per game
  double RateAtSeven = 0;
  double Replay = 0;     // P: replayed rushes per game
};

// The addend makes this a floating-point division and, when above 0, keeps a player without
// carries from dividing by 0. With 400 yards on 100 carries and an addend of 1 the result is 3.96.
// An addend of 0 needs the attempts checked first, as Rates does.
double YardsPerCarry(const StatLine& s, double plus) { return s.RushYards / (s.RushAttempts + plus); }

// Steps 3.1 to 3.7: the rates of one slot.
void Rates(World& w, int k, Slot& slot) {
  const Side& off = OffenseOf(w);
  const int p = slot.Player;
  const StatLine& real = LineOf(off, 1, p);
  const StatLine& replay = LineOf(off, 2, p);
  const PlayerExtraRecord& x = ExtraOf(off, p);
  const bool college = KindOf(off) == "C";
  double& rate = slot.Rate;
  double& rp = slot.Replay;
  rate = x.BaselineRushAttempts[3];
  rp = replay.RushAttempts / (replay.Games + 1.0);
  // Pulls the rates toward the middle: with u = 0.5 the limit is 7.5, so 10 becomes 9 and 6
  // becomes 7.8.
  if (rate > 5 + 5 * U(w)) rate *= 0.9;
  else rate *= 1.3;
  if (k == 6) {
    if (!college) {
      rate *= 0.95;
      // Each test reads the rate the step before it left. A pro rate of 5 is 4.75 after the first
      // cut; with u = 0.5 it is under 12 and falls to 1.9, then under 6 and ends at 0.19.
      if (rate < 8 + 8 * U(w)) rate *= 0.4;
      if (rate < 3.5 + 5 * U(w)) rate *= 0.1;
    } else {
      const double Q = real.PassAttempts / (real.Games + 1.0);
      const double u = U(w);
      if (rate > 3 && Q > 3 && rate / Q > 1.5 + 0.5 * u) {
        rate *= 0.5;
        if (rate > 6 + 6 * U(w)) rate *= 0.5;
        if (rp > (1 + 0.5 * U(w)) * rate) rate *= 0.5;
      }
    }
  }
  if (SeasonOf(off) > 2009) {
    const std::string_view code = OffCodeOf(off, p);
    if (code == "QB-RB" || code == "QB-WR") {
      if (2 + 3 * U(w) > rate && rp < rate) rate += 3;
    }
    if (k <= 5) {
      if (rate > 3 + 3 * U(w) && rp < rate) rate = rate * 1.3 + 3;
    }
  }
  if (k == 6 && college && SeasonOf(off) < 2000 && rp > rate) rate *= 0.6;
  if (college) {
    // College statistics book a sack as a rushing attempt, so sacks come off both rates. The rate
    // may fall below 0; a weight still negative at the draw counts as 0 in RunningSums.
    rate -= real.TimesSacked / (real.Games + 1.0);
    rp -= replay.TimesSacked / (replay.Games + 1.0);
  }
  {
    const long draw = R(w, 10);
    const int seasonRushes = x.BaselineRushAttempts[2];
    // The multipliers above cannot move a per-game baseline of 0, so a player with a season count
    // gets a rate of 1 as long as his replay has not used more carries than his real line. The
    // attempts test must come before YardsPerCarry, which here divides by the bare attempts.
    if (real.RushAttempts > 0 && x.BaselineRushAttempts[3] == 0 && seasonRushes > 0 && seasonRushes >= draw &&
        real.RushAttempts >= replay.RushAttempts && YardsPerCarry(real, 0) > 0)
      rate = 1;
  }
  slot.RateAtSeven = rate;
}

// Steps 3.8 to 3.25: the weight of one slot.
long Weight(World& w, int k, Slot& slot, const LongCode& call) {
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int player = slot.Player;
  const StatLine& real = LineOf(off, 1, player);
  const StatLine& replay = LineOf(off, 2, player);
  const StatLine& game = LineOf(off, 3, player);
  const bool college = KindOf(off) == "C";
  const double rate = slot.Rate;
  const double rp = slot.Replay;
  const bool receiverSlot = slot.Position == "WR" || slot.Position == "TE";
  const int lead = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];

  // Hundredths of a rush: 12.3 becomes 1230, which leaves a whole-number weight room for the cuts
  // that follow.
  long W = RoundEven(rate * 100);
  if (k <= 5) {
    const long draw = R(w, 3);
    // A player replayed above his rate is cut up to three times. With rate 4, rp 5 and every u at
    // 0.5, 400 goes to 240, then to 120 because 5 exceeds 4.6, then to 60 because it exceeds 4.2.
    if (replay.Games >= draw && rp > rate) {
      W = Scaled(W, 0.6);
      {
        const double u1 = U(w), u2 = U(w);
        if (rate < 4 + 4 * u1 && rp > rate * (1 + 0.3 * u2)) W = Scaled(W, 0.5);
      }
      const double u1 = U(w), u2 = U(w);
      if (rate < 5 + 5 * u1 && rp > rate * (1 + 0.1 * u2)) W = Scaled(W, 0.5);
    }
  }
  if (k == 6) {
    const double ypc = YardsPerCarry(real, 1);
    if (!college) {
      const double u1 = U(w), u2 = U(w);
      if (rate < 1.5 + u1 && ypc < 2.2 + u2 && BacksOf(w, p.OffenseFormationIndex) > 0) W = 0;
    } else {
      W = Scaled(W, 0.7);
      if (real.TimesSacked > (0.3 + 0.3 * U(w)) * real.RushAttempts) W = Scaled(W, 0.05);
      if (real.PassAttempts > 20 && real.RushAttempts > 20 && real.SeasonYearCode < 150) {
        if (static_cast<double>(real.RushAttempts) / real.PassAttempts >= 0.4 + 0.6 * U(w)) W = Scaled(W, 3);
        // The floor on rate keeps the quotients below from dividing by 0. A ratio cannot be both
        // above and below 1, so at most one of the two corrections applies.
        if (rate > 1 && rp > 1 && replay.Games > 1) {
          if (rp / rate > 1 + 0.3 * U(w)) W = Scaled(W, 0.5);
          if (rp / rate < 1 - 0.3 * U(w)) W = Scaled(W, 1.5);
        }
      }
      const double u = U(w);
      const long draw = R(w, 2);
      if (3 * u > ypc && draw == 1) W = 0;
    }
    if (w.league.LeagueRules.LeagueType.Get() != "C") {
      if (ypc < 3 + 2 * U(w)) W = 0;
      if (ypc < 2 + U(w)) W = Scaled(W, 0.03);
    }
  }
  W = BallSecurity(w, real, W);
  // The range grows with the quarter: 8 carries are held against a draw from 10 in the first and
  // from 40 in the fourth. Together with the two tests below, a busy runner can fall to an eighth.
  if (R(w, 10 * p.Quarter) < game.RushAttempts) W = Scaled(W, 0.5);
  if (R(w, 15) + 25 < game.RushAttempts) W = Scaled(W, 0.5);
  if (R(w, 50) + 150 < game.RushYards) W = Scaled(W, 0.5);
  // This array is indexed directly, unlike the records behind LineOf and ExtraOf, so an empty
  // slot's player 0 has to be caught here.
  const int penalty = (player >= 1 && player <= kPlayersPerTeam) ? off.RushingPenaltyLevel[player] : 0;
  if (penalty == 1) W = Scaled(W, 0.2);
  if (penalty == 2) W = Scaled(W, 0.1);
  if (penalty == 3) W = Scaled(W, 0.01);
  if (rate <= 1 && game.RushAttempts > 0) W = 0;
  W = Rested(w, player, W);
  if (ExtraOf(off, player).OffenseSlots[1] == 0) W = Scaled(W, 1.5);
  if (w.game.BlowoutFlag == "Y") {
    if (rate >= R(w, 4) + 2) W = Scaled(W, 0.5);
    if (rate <= R(w, 3)) W = Scaled(W, 1.5);
    if (receiverSlot) W = 0;
  }
  {
    const long a = R(w, 10), b = R(w, 4);
    if (std::abs(w.game.ScoreMargin) >= a + 10 && rate >= b + 2) W = Scaled(W, 0.5);
  }
  w.scratch.OffensePosition = slot.Position;
  // This can lift a weight that the cuts above brought to 0: a rate of 12 gives at least 1, which
  // the scaling by 10 below makes 10.
  if (OffCodeOf(off, player) == "RB" && slot.Position == "RB") W = std::max(W, RoundEven(0.1 * slot.RateAtSeven));
  if (receiverSlot && p.Quarter >= 4 && lead > 0) W = 0;
  W = W * 10;
  if (k == 6 && p.YardsToGo < 1) W = Scaled(W, 1.2);

  if (receiverSlot) {
    if (p.Down <= 2 && p.YardsToGo < 11 && p.Quarter < 4 && real.RushAttempts > 0 && real.Games > 0) {
      const long draw = R(w, 10);
      const double replayRate = replay.RushAttempts / (replay.Games + 1.0);
      const double realRate = real.RushAttempts / (real.Games + 1.0);
      if (replayRate <= realRate || draw == 1) W = Scaled(W, 6);
    }
    if (game.RushAttempts > 0) {
      const bool keeps = OffCodeOf(off, player) == "QB-WR" && R(w, 2) == 2;
      if (!keeps) W = 0;
    }
    if (OffCodeOf(off, player) == "RB-WR" && slot.Position != "RB" && real.RushAttempts >= R(w, 25))
      W = W * 10 + R(w, real.RushAttempts);
    // Comes after the raises, including the addition above that can lift a weight of 0. From here
    // Weight only multiplies, and VolumeBonus adds only to RB and QB slots, so a plan value of 0
    // keeps receivers out.
    if (Cell(OffensePlan(w).OffRunPrefs[4], w) == 0) W = 0;
  }

  const CoachState& c = w.coach;
  if (call == "DRAW") {
    if (k == 6) {
      const long draw = R(w, 5);
      if (p.Down == 3 && p.YardsToGo >= draw + 5) W = Scaled(W, 1.1);
    }
    if (slot.Position != "RB" && slot.Position != "QB") W = 0;
  } else if (call == c.InsideRunCall) {
    if (receiverSlot) W = 0;
    if (k == 6 && p.YardsToGo <= 3) W = Scaled(W, 1.1);
  } else if (IsOneOf(call, "TRICK-RUN", "REVERSE", "ENDAROUND", "STATUE") && call != c.OutsideRunCall) {
    if (slot.Position == "RB" || slot.Position == "QB") W = Scaled(W, 0.01);
    if (receiverSlot) {
      W = Scaled(W, 100);
      const long draw = R(w, 60);
      if (3 * real.Receptions < real.RushAttempts && draw + 30 < real.RushAttempts) W = Scaled(W, 10);
    }
    const bool exhibition = w.game.GameInProgress == "Y" && w.game.GameKind == "E";
    const double attempts = replay.RushAttempts + (exhibition ? 0 : game.RushAttempts.Get());
    // Past his planned rate a player is all but removed: 3 replay carries in 2 games plus 1 today
    // make 4 / 3, above a rate of 1.
    if (attempts / (replay.Games + 1.0) > rate) W = Scaled(W, 0.001);
  }
  if (w.league.LeagueRules.AlternateReality != 0 && player >= 1 && player <= kPlayersPerTeam)
    W = Scaled(W, off.AlternateRealityFactors[player].AltCarriesPct / 100.0);
  if (k == 6) {
    if (rate >= 3 + 4 * U(w)) W = Scaled(W, 1.3);
    if (rate >= 4 + 4 * U(w)) W = Scaled(W, 1.7);
    const long a = R(w, 4), b = R(w, 20), d = R(w, 20);
    if (replay.Games >= a && replay.RushAttempts >= b && real.RushAttempts >= d + 10) {
      const double P2 = static_cast<double>(replay.RushAttempts) / replay.Games;
      const double u1 = U(w), u2 = U(w);
      if (rate > u1 + 0.1 && P2 > u2 + 0.1) {
        if (P2 / rate >= 1 + 0.2 * U(w)) W = Scaled(W, 0.5);
        else if (P2 / rate <= 1 - 0.2 * U(w)) W = Scaled(W, 1.5);
      }
    }
    if (rate > 0.5 + 2 * U(w)) {
      const double u = U(w);
      const long draw = R(w, 4);
      // The carries so far are held against the share of the rate due by this quarter. At rate 8
      // in the second quarter, with u = 0.5 and a draw of 2, the limit is 1.3 * 4 + 2 = 7.2, so 8
      // carries cost a fifth.
      if (game.RushAttempts >= (1 + 0.6 * u) * (p.Quarter / 4.0 * rate) + draw) W = Scaled(W, 0.8);
    }
  }
  return W;
}

// Step 4: a bonus for volume and nothing for a player who never ran.
void VolumeBonus(World& w, const Arr<Slot, 1, 6>& slots, Weights& W) {
  const Side& off = OffenseOf(w);
  for (int k = 1; k <= 6; ++k) {
    const int attempts = LineOf(off, 1, slots[k].Player).RushAttempts;
    if (slots[k].Position == "RB") {
      if (R(w, 20) < attempts) W[k] += 1;
      if (attempts > 50) W[k] += 1;
      if (attempts > 100) W[k] += 1;
      if (attempts > 20 && W[k] < 0.05 * attempts) W[k] = RoundEven(0.05 * attempts);
    } else if (slots[k].Position == "QB") {
      if (R(w, 100) < attempts) W[k] += 1;
    }
    // Has to come last, since it wipes the bonuses above. It also drops an empty lineup slot,
    // whose blank line shows 0 attempts.
    if (attempts <= 0) W[k] = 0;
  }
}

// Step 9: on long yardage or short yardage a better back of the formation takes the ball.
void BackSwitch(World& w, const Arr<Slot, 1, 6>& slots) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int backs = BacksOf(w, p.OffenseFormationIndex);
  const int D = p.Down, T = p.YardsToGo;
  // Only a carrier from the back slots can be replaced, and only when a second back is there.
  // Third and 8 or first and 1 qualify; 2 yards to go does not on any down.
  if (!(p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= backs && backs >= 2 && ((D > 2 && T > 2) || T < 2))) return;
  double Y = YardsPerCarry(LineOf(off, 1, p.BallCarrier), 0.1);
  int best = RatingsOf(off, p.BallCarrier).ShortYardage;
  for (int k = 1; k <= backs; ++k) {
    const int player = slots[k].Player;
    const StatLine& real = LineOf(off, 1, player);
    if (!(real.RushAttempts / (real.Games + 0.1) >= 3 || real.RushAttempts > 24)) continue;
    const double y = YardsPerCarry(real, 0.1);
    bool replace = false;
    if (T > 1) {
      // With the carrier at 4.0 and u = 0.5 another back needs more than 4.6. Y follows each
      // replacement, so the next back has to beat the new man, and nobody replaces himself.
      replace = y > Y + 0.4 + 0.4 * U(w);
    } else {
      const int rating = RatingsOf(off, player).ShortYardage;
      if (rating >= best + 2 && y >= Y - 0.5) {
        replace = true;
        best = rating;
      }
    }
    if (replace) {
      p.BallCarrier = player;
      p.BallCarrierSlot = k;
      Y = y;
    }
  }
}

// Steps 10 to 14: the run call fitted to the carrier. False when the choice starts again.
bool FitCall(World& w, const Arr<Slot, 1, 6>& slots, int& rounds) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const Side& off = OffenseOf(w);
  // A reference into the play: each step sees the call the one before it left, and after a refusal
  // the next round weighs the slots for the changed call.
  LongCode& call = p.OffensivePlayCall;
  const int carrierSlot = p.BallCarrierSlot;
  const ShortCode position = carrierSlot >= 1 ? slots[carrierSlot].Position : ShortCode{};
  w.scratch.OffensePosition = position;
  const bool quarterback = carrierSlot == 6;
  const bool noBacks = BacksOf(w, p.OffenseFormationIndex) == 0;
  const StatLine& real = LineOf(off, 1, p.BallCarrier);
  if (quarterback) {
    const bool sneak = p.YardsToGo == 0 || (p.YardsToGo == 1 && R(w, 4) == 1 && KindOf(off) != "C");
    if (sneak) call = "QBSNEAK";
  }
  if (quarterback && call != "QBSNEAK") {
    const long x = R(w, 10);
    if (x >= 2 && x <= 9) {
      call = "SWEEP";
    } else if (x == 10) {
      call = noBacks ? "SWEEP" : "BOOTLEG";
    } else {
      if (IsOneOf(call, "PITCH", "STRETCH", "ENDAROUND", "REVERSE", "OFFTACKLE", "TRAP", "QUICK"))
        call = noBacks ? "SWEEP" : "BOOTLEG";
      if (KindOf(off) == "C" && real.RushAttempts >= R(w, 50) + 30 && R(w, 2) == 1) {
        const long y = R(w, 10);
        call = y == 1 ? "DIVE" : y == 2 ? "TRAP" : y == 3 ? "OFFTACKLE" : "SWEEP";
      }
    }
  }
  if (position == "RB") {
    if (IsOneOf(call, "ENDAROUND", "REVERSE", "BOOTLEG", "QBSNEAK")) call = "SWEEP";
    if (p.RbWideFlags[1] == 1 && p.RbWidePlayers[1] == p.BallCarrier) {
      const long a = R(w, 100), b = R(w, 100);
      // A back lined up wide is normally refused, and false sends ChooseBallCarrier round again.
      // The count lives in the caller, so the refusals add up over the rounds until slot 6 takes
      // the ball and the loop ends.
      if ((a == 1 && (BacksOf(w, p.OffenseFormationIndex) < 2 || b == 100)) || ++rounds >= kChoiceRounds) {
        p.BallCarrierSlot = 6;
        p.BallCarrier = slots[6].Player;
        call = "SWEEP";
        w.scratch.OffensePosition = "QB";
        return true;
      }
      return false;
    }
  }
  if (position == "WR" || position == "TE") {
    if (call == c.InsideRunCall) call = "REVERSE";
    else if (call == c.OutsideRunCall || call == "DRAW") {
      call = "ENDAROUND";
      if (R(w, 3) == 1 && position == "WR") call = "REVERSE";
    }
  }
  const double T = std::min(20.0, real.RushAttempts / (real.Games + 0.01));
  const std::string style = PlayerOf(off, p.BallCarrier).RushingStyle.Get();
  if (call == "DIVE" || call == "TRAP" || call == c.InsideRunCall) {
    const double u = U(w);
    // At 10 runs a game a u above 0.4 changes the call. T stops at 20, so even the busiest runner
    // is changed when u is above 0.8.
    if (style == "O" && !quarterback && 25 * u > T) {
      call = R(w, 3) == 1 ? "PITCH" : "SWEEP";
      p.PlayDirection = R(w, 2) == 1 ? "L" : "R";
    }
  } else if (IsOneOf(call, "SWEEP", "PITCH", "QUICK") || call == c.OutsideRunCall) {
    const double u = U(w);
    if (style == "I" && 25 * u > T) {
      call = "TRAP";
      // The later draw wins: with even draws DIVE comes up 1/3 of the time, OFFTACKLE 2/9 and TRAP
      // 4/9. Only DIVE clears the direction.
      if (R(w, 3) == 1) call = "OFFTACKLE";
      if (R(w, 3) == 1) {
        call = "DIVE";
        p.PlayDirection = "";
      }
    }
  }
  return true;
}

// Steps 3 and 4 for the call in OffensivePlayCall: every slot's player, rates and weight.
Weights Weigh(World& w, Arr<Slot, 1, 6>& slots) {
  const PlayState& p = w.play;
  const LongCode call = p.OffensivePlayCall;
  Weights W{};
  for (int k = 1; k <= 6; ++k) {
    slots[k] = Slot{};
    // Players are looked up by the formation called, positions by OffenseFormationIndex, which the
    // caller must have set. Rates has to run before Weight, which reads the slot's rates.
    slots[k].Player = OffensePlayerAt(w, p.OffensiveFormation, k);
    slots[k].Position = OffenseSlotPosition(w, p.OffenseFormationIndex, k);
    Rates(w, k, slots[k]);
    W[k] = Weight(w, k, slots[k], call);
  }
  VolumeBonus(w, slots, W);
  return W;
}

}  // namespace

SlotWeights coach::CarrierWeights(World& w) {
  w.play.OffenseFormationIndex = OffenseBaseOf(w, w.play.OffenseSide, w.play.OffensiveFormation);
  Arr<Slot, 1, 6> slots;
  return Weigh(w, slots);
}

// Needs the run call and the formation already set in the play. Each round weighs the slots, draws
// a carrier, lets BackSwitch trade him for a better back and has FitCall fit the call; the loop
// ends when FitCall accepts or the call is QBSNEAK at the top.
void ChooseBallCarrier(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  p.OffenseFormationIndex = OffenseBaseOf(w, p.OffenseSide, p.OffensiveFormation);
  int rounds = 0;
  for (;;) {
    if (p.OffensivePlayCall == "QBSNEAK") break;
    Arr<Slot, 1, 6> slots;
    const Weights W = Weigh(w, slots);

    int defaultSlot = 1;
    {
      const long a = R(w, 3), b = R(w, 30), c = R(w, 10);
      if (LineOf(off, 1, slots[1].Player).RushAttempts < a) defaultSlot = 6;
      if (slots[1].Position != "RB" && LineOf(off, 1, slots[6].Player).RushAttempts > b + 30 && c == 1) defaultSlot = 6;
    }
    p.BallCarrier = slots[defaultSlot].Player;
    p.BallCarrierSlot = defaultSlot;

    // A weight that the rules leave below 0 counts as 0, the first slot's too.
    const Weights running = RunningSums(W, 6);
    // The draw's range stops at 32000, so weight past that point has no share: three slots of
    // 12000 sum to 36000, and the third keeps 8000 of its 12000.
    const long total = std::min(running[6], 32000L);
    const long D = R(w, total);
    for (int k = 1; k <= 6; ++k) {
      // The first sum to reach D wins: with weights 3000 and 1000, a D of 3500 picks slot 2. A
      // later slot of weight 0 repeats the sum before it and is passed over.
      if (running[k] >= D) {
        p.BallCarrier = slots[k].Player;
        p.BallCarrierSlot = k;
        break;
      }
    }
    if (p.BallCarrier == 0 || LineOf(off, 1, p.BallCarrier).RushAttempts <= 0) {
      p.BallCarrier = slots[6].Player;
      p.OffensivePlayCall = "DRAW";
    }
    // The slot is found again from the player, because the step above may have changed him without
    // changing the slot; BackSwitch and FitCall both rely on it. A player listed twice gets the
    // higher slot.
    p.BallCarrierSlot = 0;
    for (int k = 1; k <= 6; ++k)
      if (p.BallCarrier != 0 && slots[k].Player == p.BallCarrier) p.BallCarrierSlot = k;
    BackSwitch(w, slots);
    if (FitCall(w, slots, rounds)) break;
  }
  // Serves both a sneak called from the start and one FitCall chose. The slots are local to a
  // round, so the player is looked up again.
  if (p.OffensivePlayCall == "QBSNEAK") {
    p.BallCarrierSlot = 6;
    p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 6);
  }
}

}  // namespace tf
