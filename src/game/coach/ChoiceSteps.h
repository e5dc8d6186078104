#pragma once
// What the ball-carrier and the receiver choices share: the weighing steps that read the same
// way in both, and the slot weights each builds before its draw. Internal to the coach.

#include "game/coach/CoachRules.h"
#include "model/World.h"

namespace tf::coach {

// The slot weights of a choice, slots 1..6.
using SlotWeights = Arr<long, 1, 6>;

// How many times a choice may start again before it keeps what it has: a lineup in which
// every draw lands on a player the choice must refuse (a wide back, the passer) would
// otherwise hold the call forever.
inline constexpr int kChoiceRounds = 100;

// Ball security late in a lead: in the fourth quarter, with the clock under r(360) + 360 and
// the offence ahead by more than r(10), a player who fumbles more than 0.05u a touch is
// halved.
long BallSecurity(World& w, const StatLine& real, long weight);

// Fatigue: halved below r(5) + 90 energy, again below r(5) + 85, again below r(5) + 80.
long Rested(World& w, int player, long weight);

// The running sums of a draw over slots 1..last: a weight below 0 counts as 0, so the sums
// and the draw's range never go down.
SlotWeights RunningSums(const SlotWeights& weights, int last);

// The weight of every slot before the ball-carrier draw, for the run call in
// OffensivePlayCall (it sets OffenseFormationIndex, as the choice does).
SlotWeights CarrierWeights(World& w);
// The weight of every slot before the receiver draw, for the pass call in OffensivePlayCall
// (it sets CurrentFormationIndex, as the choice does); slots not weighed stay 0.
SlotWeights ReceiverWeights(World& w);

}  // namespace tf::coach
