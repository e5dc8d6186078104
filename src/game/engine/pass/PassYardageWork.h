#pragma once
// The working quantities of one pass-yardage computation, shared by its two halves: the
// expected gain and target depth, then the touchdown chance and the drawn gain.

#include <string>

#include "game/engine/pass/PassInternals.h"

namespace tf::pass {

struct YardageWork {
  explicit YardageWork(World& world) : w(world) {}
  World& w;
  double P = 0;       // passer base
  double Y = 0;       // yardage base
  double B = 0;       // gain ceiling
  double L = 0;       // coverage-adjusted mean
  double M = 0;
  double T = 0;       // route-adjusted mean
  double K = 0;       // receiver's catch depth
  double V = 0;       // depth term
  double U = 0;       // mean by play kind
  double C = 0, D = 0, E = 0, F = 0, G = 0;  // successive stages of the expected gain
  double Chance = 0;  // touchdown chance in per cent
  ShortCode SlotPosition;  // the receiver's slot position
  bool Wide = false;         // a back split wide
  int SlotSix = 0;           // the player taking the snap
};

// The expected gain G, the ceiling B and the target depth.
void ComputeExpectedPassGain(YardageWork& y, double passerYardsPerCompletion, double receiverLongest);
// The touchdown chance and the estimate outputs (both modes).
void ComputeTouchdownChance(YardageWork& y);
// The drawn gain of a real play, in whole yards.
int DrawPassGain(YardageWork& y);

}  // namespace tf::pass
