#pragma once
// A table with fixed bounds, like Arr<T, Lo, Hi>, whose memory is taken only as far as it is
// written: LazyArr<T, 1, 5000> is numbered 1..5000 and indexing outside the bounds is a fault,
// but a table of large records that holds 30 entries costs 30 entries. An entry never written
// reads as a value-initialised T (zeros for a record image).

#include <atomic>
#include <cstddef>
#include <cstdint>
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

// A number no entry mark had before, in any table.
inline std::uint64_t NextEntryMark() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// A LazyArr that notes which entries may have changed: every writable access gives its entry a
// new mark, so a reader that keeps what it knows of an entry (what a file holds of it) can tell
// whether it may have changed since, without reading it. An entry never written has mark 0.
// A reference taken for writing is written before anything reads the marks again.
template <typename T, long Lo, long Hi>
class MarkedLazyArr {
 public:
  static constexpr long First = Lo;
  static constexpr long Last = Hi;

  T& operator[](long i) {
    T& item = items_[i];
    const auto at = static_cast<std::size_t>(i - Lo);
    if (at >= marks_.size()) marks_.resize(at + 1, 0);
    marks_[at] = NextEntryMark();
    return item;
  }
  const T& operator[](long i) const { return items_[i]; }
  std::uint64_t Mark(long i) const {
    const auto at = static_cast<std::size_t>(i - Lo);
    return at < marks_.size() ? marks_[at] : 0;
  }

  static constexpr bool InBounds(long i) { return i >= Lo && i <= Hi; }
  void Clear() {
    items_.Clear();
    marks_.clear();
    marks_.shrink_to_fit();
  }
  void Reset() {
    items_.Reset();
    marks_.clear();
  }

 private:
  LazyArr<T, Lo, Hi> items_;
  std::vector<std::uint64_t> marks_;
};

}  // namespace tf
