#pragma once
// The lineup strengths of a side as last worked out, lineup by lineup, with what each lineup's
// figures were worked out from. A lineup's strength reads its players, their codes and
// ratings, who sits out, the slot layouts, the club's plan and a few settings of the moment;
// ComputeLineupStrengths (game/rosters) reads those inputs into a key and rates a lineup again
// only when the key differs from the one kept, so no writer of those inputs has to mark what it
// touched. A debug build compares the kept figures with fresh ones at every play.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "support/Bounded.h"
#include "support/Fields.h"
#include "support/ShortCode.h"

namespace tf {

// What a kept value was worked out from: the words of its key, compared whole. The lineup
// strengths and the fills' code facts keep their values this way.
template <std::size_t Words>
struct KeptInputs {
  using Key = std::array<std::uint64_t, Words>;
  bool Valid = false;
  Key Inputs{};
  bool Holds(const Key& key) const { return Valid && Inputs == key; }
  void Take(const Key& key) {
    Valid = true;
    Inputs = key;
  }
};

// What one player brings to one lineup slot, as the slot ratings leave it: the ratings, the
// slot-fit answer, the code they leave in OffensePosition or DefensePosition, and the layout
// the offensive fit test settles (-1 none).
struct SlotRating {
  long Run = 0;
  long Pass = 0;
  long Rush = 0;
  long Overall = 0;
  bool Fits = true;
  ShortCode Position;
  int FitLayout = -1;

  bool operator==(const SlotRating&) const = default;
};

struct KeptLineupStrength : KeptInputs<4 + 11 * 5> {
  static constexpr std::size_t kHeadWords = 4;
  static constexpr std::size_t kSlotWords = 5;
  // Where the lineup stood in its run: the team of the flexible layouts, and whether a rating
  // came before it (the key of the single-wing backs reads both).
  int Team = 0;
  bool RatedBefore = false;
  // The lineup's figures in the order of its side's tables (offence: run, pass, left run,
  // right run; defence: run, pass defence, pass rush, left, middle, right run, short, medium,
  // long zone).
  std::array<double, 9> Figures{};
  // The last slot rating the lineup's figures made; none when every slot is empty.
  bool Rated = false;
  SlotRating Last;
  // Whether a rating read the defence's call (the key holds the call only then).
  bool ReadsCall = false;
  // Each slot's own rating, for a run whose key differs from the kept one in a few slots only
  // (most often the one an injured player left): a slot whose words of the key and whose
  // lineup's head words read the same gives its kept rating. A slot's rating reads the call
  // only as SlotCall says (0 not read, 1 read while no passing call, 2 read during one).
  std::array<SlotRating, 11> Slots{};
  std::array<unsigned char, 11> SlotCall{};
};

struct KeptLineupStrengths {
  Arr<KeptLineupStrength, 1, 13> Offense;
  Arr<KeptLineupStrength, 1, 16> Defense;
};

// What the lineup fills' scores ask of a player's codes (which codes of a list he holds, the
// number of his code among the slot-fit rules' codes), kept with the raw bytes of the codes
// they were worked out from and worked out again only when those differ (AutofillOffense,
// AutofillDefense): the codes change when a window or a loader writes them, never in a fill.
struct KeptCodeFacts : KeptInputs<2> {
  unsigned Facts = 0;
  int FitCode = -1;
};

struct KeptFillCodeFacts {
  Arr<KeptCodeFacts, 1, 100> Offense;
  Arr<KeptCodeFacts, 1, 100> Defense;
};

// The raw bytes of a short text field, as a key word.
template <std::size_t N>
std::uint64_t KeyBytes(const Text<N>& field) {
  static_assert(N <= 8);
  std::uint64_t v = 0;
  std::memcpy(&v, &field, N);
  return v;
}

}  // namespace tf
