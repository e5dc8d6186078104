// The weighing steps the ball-carrier and the receiver choices share.

#include "game/coach/ChoiceSteps.h"

#include <algorithm>

namespace tf::coach {

long BallSecurity(World& w, const StatLine& real, long weight) {
  const PlayState& p = w.play;
  if (p.Quarter != 4) return weight;
  const long a = R(w, 360), b = R(w, 10);
  if (w.game.QuarterSecondsLeft < a + 360 && w.game.Score[p.DefenseSide] + b < w.game.Score[p.OffenseSide]) {
    // The added 1 keeps a player without touches from dividing by 0. With 3 fumbles in 99 touches
    // the share is 0.03, so a u below 0.6 halves him.
    const double touches = real.Receptions + real.RushAttempts + real.KickReturns + real.PuntReturns + 1.0;
    if (real.Fumbles / touches > 0.05 * U(w)) weight = Scaled(weight, 0.5);
  }
  return weight;
}

long Rested(World& w, int player, long weight) {
  const double energy = EnergyOfPlayer(w, w.play.OffenseSide, player);
  // The loop makes a new draw for each floor, so a spent player can drop to about an eighth.
  for (int floor : {90, 85, 80})
    if (energy < R(w, 5) + floor) weight = Scaled(weight, 0.5);
  return weight;
}

SlotWeights RunningSums(const SlotWeights& weights, int last) {
  SlotWeights sums{};
  long sum = 0;
  for (int k = 1; k <= last; ++k) {
    // Weights 5, -3 and 2 give sums 5, 5 and 7.
    sum += std::max(weights[k], 0L);
    sums[k] = sum;
  }
  return sums;
}

}  // namespace tf::coach
