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

#include "support/Bounded.h"
#include "support/ShortCode.h"

namespace tf {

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

struct KeptLineupStrength {
  static constexpr std::size_t kHeadWords = 4;
  static constexpr std::size_t kSlotWords = 5;
  static constexpr std::size_t kKeyWords = kHeadWords + 11 * kSlotWords;
  using Key = std::array<std::uint64_t, kKeyWords>;

  bool Valid = false;
  Key Inputs{};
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
};

struct KeptLineupStrengths {
  Arr<KeptLineupStrength, 1, 13> Offense;
  Arr<KeptLineupStrength, 1, 16> Defense;
};

}  // namespace tf
