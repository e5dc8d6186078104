// The offensive blockers credited and charged on a play: the one who opened a big hole, the
// one who let a run be stopped, and the one beaten on a sack.
//
// "Nobody" is 0 throughout. Roster slot 99 also stands for nobody here: a player drawn from it
// is never named by any of the three, the way the beaten-blocker loop's own "nobody" outcome
// is written as 99 and then cleared.

#include <array>

#include "game/finders/Finders.h"
#include "game/finders/PlayPeople.h"
#include "game/finders/SlotDraw.h"

namespace tf {

namespace {

// The running totals of the two run finders have no cap of their own; with ratings beyond
// their usual range they could pass RandomUpTo's 16-bit argument, so they are scaled like
// the tackler's.
constexpr long kRunBlockCap = 32000;

bool IsReceiverPosition(ShortCode own) { return own == "WR" || own == "RB-WR" || own == "TE-WR"; }

// The line factor of a run for line slots 7..11 (1 for other slots and calls).
double LineFactor(const LongCode& call, const ShortCode& dir, int slot) {
  if (slot < 7 || slot > 11) return 1;
  using Row = std::array<double, 5>;
  const Row* row = nullptr;
  static const Row dive{0.4, 1, 1.5, 1.5, 0.4};
  static const Row sweepR{0.1, 1, 0.5, 1.5, 3};
  static const Row sweepL{3, 1.5, 0.5, 1, 0.1};
  static const Row pitchR{0.1, 0.2, 0.5, 1.5, 3};
  static const Row pitchL{3, 1.5, 0.5, 0.2, 0.1};
  static const Row trapR{0.2, 0.3, 1, 1.5, 1};
  static const Row trapL{1, 1.5, 1, 0.3, 0.2};
  static const Row tackleR{0.1, 0.1, 0.3, 1.5, 3};
  static const Row tackleL{3, 1.5, 0.3, 0.1, 0.1};
  const bool right = dir == "R";
  const bool left = dir == "L";
  if (call == "DIVE" || call == "DRAW") row = &dive;
  else if (call == "SWEEP" && (right || left)) row = right ? &sweepR : &sweepL;
  else if (call == "PITCH" && (right || left)) row = right ? &pitchR : &pitchL;
  else if (call == "TRAP" && (right || left)) row = right ? &trapR : &trapL;
  else if (call == "OFFTACKLE" && (right || left)) row = right ? &tackleR : &tackleL;
  return row == nullptr ? 1 : (*row)[static_cast<std::size_t>(slot - 7)];
}

// The match-up factor of line slot s against the sacker's defensive slot k.
double MatchupFactor(int s, int k) {
  static const std::array<std::array<double, 5>, 5> table{{
      {3, 0.1, 0.2, 1, 1},
      {0.5, 0.1, 0.1, 3, 1},
      {0.05, 0.05, 0.15, 0.15, 0.5},
      {0.1, 0.3, 3, 0.1, 1},
      {0.1, 3, 1, 0.2, 1},
  }};
  const std::size_t column = (k >= 1 && k <= 4) ? static_cast<std::size_t>(k - 1) : 4;
  return table[static_cast<std::size_t>(s - 7)][column];
}

struct Blocker {
  int Player = 0;
  ShortCode Pos;  // slot position in the called formation
  ShortCode Own;  // his own offensive position
};

Blocker BlockerIn(const World& w, int s) {
  const PlayState& play = w.play;
  Blocker b;
  b.Player = OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, s);
  b.Pos = OffenseSlotPos(w, play.OffensiveFormation, s);
  b.Own = OffPositionOf(w.sides[play.OffenseSide], b.Player);
  return b;
}

constexpr int kNobodySlot = 99;

// The player of the drawn slot, or nobody when the draw named nobody or roster slot 99.
int DrawBlocker(World& w, const SlotWeights& weights) {
  const int slot = DrawSlot(*w.program.Random, RunningTotals(weights), kRunBlockCap, CapRule::ScaleAll);
  const int player = OffensePlayerIn(w, w.play.OffenseSide, w.play.OffensiveFormation, slot);
  return player == kNobodySlot ? 0 : player;
}

// The run finders' weights of the eleven offensive slots: `base` by the slot's position, the
// blocker, whether he carries the ball and his run-block rating; a player with a receiver's
// position counts nothing, a lineman 3 more; then `after` may cut the weight.
template <typename Base, typename After>
SlotWeights RunBlockWeights(World& w, Base base, After after) {
  const PlayState& play = w.play;
  SlotWeights weights{};
  for (int s = 1; s <= 11; ++s) {
    const Blocker b = BlockerIn(w, s);
    const bool carrier = b.Player != 0 && b.Player == play.BallCarrier;
    const int rating = ExtrasOf(w.sides[play.OffenseSide], b.Player).RunBlock;
    double wt = base(s, b, carrier, rating);
    if (IsReceiverPosition(b.Own)) wt = 0;
    if (s > 6) wt += 3;
    weights[s] = CLng(after(rating, wt));
  }
  return weights;
}

}  // namespace

void FindKeyBlocker(World& w) {
  PlayState& play = w.play;
  play.HoleBlocker = 0;
  const auto base = [&](int s, const Blocker& b, bool carrier, int rating) -> double {
    if (b.Pos == "RB") return carrier ? 0 : rating * 10;
    if (b.Pos == "TE") return carrier ? 0 : rating * 5;
    if (b.Pos == "QB" || b.Pos == "WR") return 0;
    return (rating > 2 ? rating - 2 : rating) * 15 * LineFactor(play.OffensivePlayCall, play.PlayDirection, s);
  };
  play.HoleBlocker = DrawBlocker(w, RunBlockWeights(w, base, [](int, double wt) { return wt; }));
}

void FindMissedBlocker(World& w) {
  PlayState& play = w.play;
  play.MissedBlocker = 0;
  const auto base = [&](int s, const Blocker& b, bool carrier, int rating) -> double {
    if (b.Pos == "RB" || b.Pos == "TE") return carrier ? 0 : 12 - rating;
    if (b.Pos == "QB" || b.Pos == "WR") return 0;
    return (120 - rating * 10) * LineFactor(play.OffensivePlayCall, play.PlayDirection, s);
  };
  const auto strongBlocker = [&](int rating, double wt) { return rating >= Draw(w, 5) + 6 ? wt * 0.5 : wt; };
  play.MissedBlocker = DrawBlocker(w, RunBlockWeights(w, base, strongBlocker));
  if (Draw(w, 100) <= 60) play.MissedBlocker = 0;
}

void FindBlockerBeaten(World& w) {
  PlayState& play = w.play;
  const Side& off = w.sides[play.OffenseSide];
  play.BeatenBlocker = 0;
  int k = 0;
  for (int s = 1; s <= 11; ++s)
    if (play.Sacker != 0 && DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s) == play.Sacker) k = s;
  Arr<double, 1, 11> weight{};
  bool anyWeight = false;
  for (int s = 1; s <= 11; ++s) {
    const Blocker b = BlockerIn(w, s);
    const bool carrier = b.Player != 0 && b.Player == play.BallCarrier;
    const int rating = ExtrasOf(off, b.Player).PassBlock;
    double wt;
    if (b.Pos == "RB" || b.Pos == "TE") wt = carrier ? 0 : (13 - rating) * 0.25;
    else if (b.Pos == "QB" || b.Pos == "WR") wt = 0;
    else wt = (130 - rating * 10) * (s >= 7 ? MatchupFactor(s, k) : 1);
    if (IsReceiverPosition(b.Own)) wt = 0;
    if (rating >= Draw(w, 5) + 6) wt *= 0.5;
    if (EnergyOf(w, play.OffenseSide, b.Player) < 79.5) wt *= 2;
    weight[s] = wt;
    if (wt > 0) anyWeight = true;
  }
  // Nobody can be charged when no slot carries a weight (receivers in every line slot).
  bool nobody = !anyWeight;
  while (play.BeatenBlocker == 0 && !nobody) {
    const int s = static_cast<int>(Draw(w, 11));
    const long d = Draw(w, 500);
    if (weight[s] > 0 && d <= weight[s]) {
      // Roster slot 99 accepted ends the loop like the one-in-a-thousand "nobody".
      const int player = OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, s);
      if (player == kNobodySlot) nobody = true;
      else play.BeatenBlocker = player;
    }
    if (Draw(w, 1000) == 1 && weight[s] > 0) nobody = true;
  }
  if (Draw(w, 100) <= 35 || nobody) play.BeatenBlocker = 0;
}

}  // namespace tf
