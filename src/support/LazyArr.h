#pragma once
// A table with fixed bounds, like Arr<T, Lo, Hi>, whose memory is taken only as far as it is
// written: LazyArr<T, 1, 5000> is numbered 1..5000 and indexing outside the bounds is a fault,
// but a table of large records that holds 30 entries costs 30 entries. An entry never written
// reads as a value-initialised T (zeros for a record image).

#include <cstddef>
#include <vector>

#include "support/Bounded.h"

namespace tf {

template <typename T, long Lo, long Hi>
class LazyArr {
  static_assert(Hi >= Lo, "empty bounds");

 public:
  static constexpr long First = Lo;
  static constexpr long Last = Hi;

  // Writable access takes the memory up to entry i.
  T& operator[](long i) {
    const std::size_t at = Slot(i);
    if (at >= items_.size()) items_.resize(at + 1);
    return items_[at];
  }
  const T& operator[](long i) const {
    const std::size_t at = Slot(i);
    if (at >= items_.size()) return Blank();
    return items_[at];
  }

  static constexpr bool InBounds(long i) { return i >= Lo && i <= Hi; }

  // Every entry reads as a fresh T again, and the memory is given back.
  void Clear() {
    items_.clear();
    items_.shrink_to_fit();
  }

  // Every entry reads as a fresh T again; the memory taken so far is kept for the next filling.
  // The per-game tables are emptied this way at each game's start, so a run of games fills
  // them again in place instead of growing (and copying) them entry by entry every game.
  void Reset() { items_.clear(); }

 private:
  static std::size_t Slot(long i) {
    if (i < Lo || i > Hi) IndexFault(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
  static const T& Blank() {
    static const T blank{};
    return blank;
  }
  std::vector<T> items_;
};

}  // namespace tf
