// Calls completed before the snap: the triple option's read, the combination pass's target,
// and the quarterback's scramble roll on a called pass.

#include <array>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormulas.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

// Picks slot 1, 2 or 6 at random, then lets the defence, the called direction and the
// quarterback's running habit override it in that order. A later rule beats an earlier one, and
// the final slot fixes both the call and the carrier.
void ReadTripleOption(World& w) {
  PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  p.PlayCategory = 1;
  static constexpr std::array<int, 3> kSlots = {1, 2, 6};
  int slot = kSlots[static_cast<std::size_t>(Draw(w, 3) - 1)];
  const long b = Draw(w, 2);
  // Against five or more linemen, half of the pitches become dives.
  if (Linemen(w, p.DefensiveFormation) > 4 && b == 1 && slot == 1) slot = 2;
  const long c = Draw(w, 2);
  if (p.LinePlay == "INSIDE" && c == 1) slot = 2;
  const long d = Draw(w, 2);
  if ((p.LinePlay == "OUTSIDE" || p.LinePlay == "LEFT" || p.LinePlay == "RIGHT") && d == 1) slot = 1;
  const long e = Draw(w, 7);
  const long o = Draw(w, 2);
  const StatLine& qb = LineOf(off, 1, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6));
  // The added game avoids a division by zero. 70 rushes in 9 games give 7, which beats e from 1 to
  // 6, and the quarterback then keeps the ball on half of those reads.
  if (qb.RushAttempts / (qb.Games + 1.0) > e && o == 1) slot = 6;
  p.OffensivePlayCall = slot == 1 ? "PITCH" : (slot == 2 ? "DIVE" : "SWEEP");
  p.BallCarrierSlot = slot;
  p.BallCarrier = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, slot);
}

void ChooseComboPassTarget(World& w) {
  PlayState& p = w.play;
  p.PlayCategory = 2;
  // The choice repeats until it lands on a receiver given a depth who holds a lineup slot;
  // when none does it could never end, and the call stays as it was made.
  bool anyTarget = false;
  for (int i = 1; i <= 5; ++i)
    if (p.ComboPassDepths[i] > 0 && OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, i) != 0) anyTarget = true;
  if (!anyTarget) return;
  for (;;) {
    const int i = static_cast<int>(Draw(w, 5));
    const int player = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, i);
    double weight = p.ComboPassDepths[i] > 0 ? 100 : 0;
    for (int k = 1; k <= 5; ++k)
      if (player != 0 && p.DoubleCoveredReceivers[k] == player) weight *= 0.5;
    // Draws again when the slot is refused. Weight 100 always passes and 0 never does; one
    // double-cover entry leaves 50, so that receiver is accepted half as often as a free one.
    if (Draw(w, 100) > weight) continue;
    const ShortCode pos = OffenseSlotPos(w, p.OffenseFormationIndex, i);
    // Each later hit replaces the earlier route, so SLANT beats CROSS and OUT. The draws come
    // first in the conditions and are used up even for a back.
    p.PassRoute = "HITCH";
    if (Draw(w, 10) == 1) p.PassRoute = "OUT";
    if (Draw(w, 10) == 1 && pos != "RB") p.PassRoute = "CROSS";
    if (Draw(w, 3) == 1 && pos != "RB") p.PassRoute = "SLANT";
    switch (p.ComboPassDepths[i]) {
      case 1: p.OffensivePlayCall = "SHORT"; break;
      case 2:
        p.OffensivePlayCall = "MEDIUM";
        if (Draw(w, 10) == 1 && pos == "WR") p.PassRoute = "FLY";
        break;
      case 3:
        p.OffensivePlayCall = p.YardsToGoal < 20 ? "MEDIUM" : "LONG";
        if (Draw(w, 10) == 1 && pos == "WR") p.PassRoute = "FLY";
        break;
      case 4:
        p.OffensivePlayCall = "BOMB";
        p.PassRoute = "FLY";
        if (Draw(w, 2) == 1 || pos != "WR") p.PassRoute = "POST";
        // Near the goal the deep call is shortened. At 15 yards both blocks run and the second
        // must come last, leaving MEDIUM and FLY; the POST choice above is lost in either case.
        if (p.YardsToGoal < 30) {
          p.OffensivePlayCall = "LONG";
          p.PassRoute = "FLY";
        }
        if (p.YardsToGoal < 20) {
          p.OffensivePlayCall = "MEDIUM";
          p.PassRoute = "FLY";
        }
        break;
      default: break;
    }
    if (Draw(w, 2) == 1 && p.OffensivePlayCall != "BOMB" && p.HeadOutOfBounds == "Y") p.PassRoute = "OUT";
    p.BallCarrier = player;
    // A slot can have a depth but no player. The loop then goes on and overwrites the call, and
    // the check before it guarantees that a filled slot exists.
    if (player != 0) return;
  }
}

namespace {

bool NeverScrambles(const LongCode& call) {
  static const std::array<LongCode, 12> kCalls = {"RBPASS",   "QBPASS",     "PASSTOQB", "WRPASS",
                                                  "TEPASS",   "FAKEPASS",   "FAKEPASS-HOLDER",
                                                  "FLEAFLKR", "HAILMARY",   "REVERSEFLEAFLKR",
                                                  "DEFLECTQB", "DEFLECTL"};
  for (const LongCode& c : kCalls)
    if (call == c) return true;
  return false;
}

}  // namespace

// Leaves its result in ScrambleYards: positive for a run, negative for a loss, untouched when
// there is no scramble.
void RollQuarterbackScramble(World& w) {
  PlayState& p = w.play;
  if (p.YardsToGoal <= 20 || p.PlayCategory != 2 || NeverScrambles(p.OffensivePlayCall)) return;
  const Side& off = w.sides[p.OffenseSide];
  const StatLine& qb = LineOf(off, 1, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, 6));
  const double A = qb.RushAttempts;
  const double P = qb.PassAttempts;
  const double T = qb.PassingTouchdowns;
  // The rate is rushes per pass attempt, with one added so that a passer without attempts divides
  // by 1. The steps below scale it by yards per rush, each with a fresh random threshold, and
  // their effects multiply.
  double l = A / (P + 1);
  if (loading::IsCollegeTeam(off)) l /= 2;
  if (l < 0.03 + 0.03 * Uniform(w)) l *= 0.3;
  const float m = CSng(qb.RushYards / (A + 1));
  if (m < 3 + 1.5 * Uniform(w)) l *= 0.3;
  if (m < 1 + 1.5 * Uniform(w)) l *= 0.1;
  if (4 + 2 * Uniform(w) > m) l *= 2;
  if (m < 5 + 3 * Uniform(w)) l *= 2;
  // Drawn ahead of the runner test because its && would skip some of them and make the number of
  // draws depend on the player.
  const double u1 = Uniform(w);
  const double u2 = Uniform(w);
  const double u3 = Uniform(w);
  const long t = Draw(w, 15);
  const bool runner = m > 4 + 2 * u1 && A >= 30 + 20 * u2 && T >= t + 25 && T / (P + 1) > 0.05 + 0.03 * u3;
  // A rate of 0.05 becomes 50 thousandths and c is 100. Then k is 10, so a draw of 1 to 10 in 1000
  // gains yards and 11 to 100 loses 1 to 3.
  double c = 2 * Int(1000 * (runner ? 1.5 * l : l) + 0.5);
  const bool pocket = A / (P + 1) < 0.04 + 0.04 * Uniform(w);
  if (c > 100 && pocket) c = 100;
  const bool slow = m < 1 + 2 * Uniform(w);
  if (c > 100 && slow) c = 100;
  if (c > 1000) c = 1000;
  const long z = Draw(w, 1000);
  const double k = Int(c / 10 + 0.5);
  if (z <= k) {
    // The base gain is 2 to 50 yards; the steps below add or take away a little.
    long yards = Draw(w, 35) + Draw(w, 15);
    const long openField = Draw(w, 5);
    if (p.YardsToGoal >= 40 && openField == 1) {
      yards += Draw(w, 20);
      yards -= Draw(w, 20);
    }
    if (Draw(w, 5) == 1) {
      if (Draw(w, 10) == 1) yards += Draw(w, 18);
      else yards -= 2;
    }
    p.ScrambleYards = static_cast<int>(yards);
  } else if (z <= c) {
    p.ScrambleYards = -static_cast<int>(Draw(w, 3));
  }
}

}  // namespace tf
