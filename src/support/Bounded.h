#pragma once
// Tables that keep the bounds they were declared with: Arr<T, 1, 100> is numbered 1..100,
// Arr<T, 0, 20> is numbered 0..20. Indexing outside the bounds is a fault.

#include <array>
#include <cstddef>
#include <string>

#include "support/Fault.h"
#include "support/StringEquals.h"

namespace tf {

[[noreturn]] void IndexFault(long index, long lo, long hi);

template <typename T, long Lo, long Hi>
class Arr {
  static_assert(Hi >= Lo, "empty bounds");

 public:
  static constexpr long First = Lo;
  static constexpr long Last = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](long i) {
    if (i < Lo || i > Hi) IndexFault(i, Lo, Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](long i) const {
    if (i < Lo || i > Hi) IndexFault(i, Lo, Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }

  static constexpr bool InBounds(long i) { return i >= Lo && i <= Hi; }

  void Fill(const T& value) { items_.fill(value); }
  void Clear() { items_.fill(T{}); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const Arr&) const = default;

 private:
  std::array<T, Count> items_{};
};

}  // namespace tf
