#pragma once
// Field types of the byte images that records are kept in. Every type here has alignment 1
// and no padding, so a struct built from them is the exact little-endian image of its
// record on disk, and offsetof gives the record's offsets.
//
// Stores follow the data format's rules: a whole number that does not fit saturates at the
// field's limit (it never wraps), and a floating value is rounded to the nearest whole
// number with halves going to the even neighbour before it is stored.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/Bounded.h"

namespace tf {

// A whole (or infinite) value saturated into the range of Rep; NaN gives 0. Converting a
// floating value outside the range of a whole type is undefined, so every conversion goes
// through here.
template <typename Rep>
Rep SaturateWhole(double whole) {
  static_assert(std::is_integral_v<Rep>);
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<double>(std::numeric_limits<Rep>::min())) return std::numeric_limits<Rep>::min();
  if (whole >= static_cast<double>(std::numeric_limits<Rep>::max())) return std::numeric_limits<Rep>::max();
  return static_cast<Rep>(whole);
}

// Rounds half to even and saturates into the range of Rep. NaN stores 0.
template <typename Rep>
Rep SaturateFromDouble(double v) {
  return SaturateWhole<Rep>(std::nearbyint(v));
}

// Cuts the decimals off as a cast to a whole type does, but saturates into the range of Rep
// where the cast would be undefined. NaN gives 0, as a field stores it.
template <typename Rep>
Rep SaturateTrunc(double v) {
  return SaturateWhole<Rep>(std::trunc(v));
}

template <typename Rep, typename T>
constexpr Rep SaturateFromInt(T v) {
  using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
  const Wide w = static_cast<Wide>(v);
  if constexpr (std::is_signed_v<T>) {
    if (w < static_cast<long long>(std::numeric_limits<Rep>::min())) return std::numeric_limits<Rep>::min();
    if (w > static_cast<long long>(std::numeric_limits<Rep>::max())) return std::numeric_limits<Rep>::max();
  } else {
    if (w > static_cast<unsigned long long>(std::numeric_limits<Rep>::max())) return std::numeric_limits<Rep>::max();
  }
  return static_cast<Rep>(w);
}

// A whole-number field stored little-endian in sizeof(Rep) bytes.
template <typename Rep>
class IntField {
  static_assert(std::is_integral_v<Rep>);

 public:
  using Value = Rep;

  constexpr Rep Get() const {
    using U = std::make_unsigned_t<Rep>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(Rep); ++i) u = static_cast<U>(u | (static_cast<U>(bytes_[i]) << (8 * i)));
    return static_cast<Rep>(u);
  }
  constexpr void SetExact(Rep v) {
    using U = std::make_unsigned_t<Rep>;
    const U u = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(Rep); ++i) bytes_[i] = static_cast<unsigned char>(u >> (8 * i));
  }

  constexpr operator Rep() const { return Get(); }  // NOLINT: fields read like numbers

  template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  constexpr IntField& operator=(T v) {
    SetExact(SaturateFromInt<Rep>(v));
    return *this;
  }
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  IntField& operator=(T v) {
    SetExact(SaturateFromDouble<Rep>(static_cast<double>(v)));
    return *this;
  }
  template <typename R2>
  constexpr IntField& operator=(const IntField<R2>& other) {
    return *this = other.Get();
  }

  template <typename T>
  constexpr IntField& operator+=(T v) { return *this = Widen() + v; }
  template <typename T>
  constexpr IntField& operator-=(T v) { return *this = Widen() - v; }
  constexpr IntField& operator++() { return *this += 1; }
  constexpr IntField& operator--() { return *this -= 1; }

 private:
  constexpr long long Widen() const { return static_cast<long long>(Get()); }
  unsigned char bytes_[sizeof(Rep)];
};

using U8 = IntField<std::uint8_t>;   // "byte": unsigned 8-bit
using I16 = IntField<std::int16_t>;  // "Integer": signed 16-bit
using I32 = IntField<std::int32_t>;  // "Long": signed 32-bit

// An IEEE 754 floating field stored little-endian.
template <typename Rep, typename Bits>
class FloatField {
  static_assert(sizeof(Rep) == sizeof(Bits));

 public:
  Rep Get() const {
    Bits b = 0;
    for (std::size_t i = 0; i < sizeof(Rep); ++i) b = static_cast<Bits>(b | (static_cast<Bits>(bytes_[i]) << (8 * i)));
    Rep v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  void Set(Rep v) {
    Bits b;
    std::memcpy(&b, &v, sizeof b);
    for (std::size_t i = 0; i < sizeof(Rep); ++i) bytes_[i] = static_cast<unsigned char>(b >> (8 * i));
  }
  operator Rep() const { return Get(); }  // NOLINT
  FloatField& operator=(double v) {
    Set(static_cast<Rep>(v));
    return *this;
  }
  FloatField& operator+=(double v) { return *this = Get() + v; }

 private:
  unsigned char bytes_[sizeof(Rep)];
};

using F32 = FloatField<float, std::uint32_t>;   // "Single"
using F64 = FloatField<double, std::uint64_t>;  // "Double"

// Fixed-length text of N bytes of Windows-1252, padded with blanks on the right.
template <std::size_t N>
class Text {
 public:
  static constexpr std::size_t Size = N;

  // The stored bytes as they stand.
  std::string Raw() const { return std::string(chars_, N); }

  // The text as readers use it: blanks trimmed on both sides. Zero bytes (a record that was
  // never written) count as blanks, so a fresh record reads as empty text.
  std::string Get() const { return std::string(View()); }
  // The same text as a view into the record, for comparisons that need no copy; it lasts
  // while the record is neither changed nor moved.
  std::string_view View() const {
    std::size_t b = 0, e = N;
    while (b < e && IsPad(chars_[b])) ++b;
    while (e > b && IsPad(chars_[e - 1])) --e;
    return std::string_view(chars_ + b, e - b);
  }
  // Trailing blanks only, for texts whose leading blanks matter.
  std::string GetRightTrimmed() const { return std::string(ViewRightTrimmed()); }
  std::string_view ViewRightTrimmed() const {
    std::size_t e = N;
    while (e > 0 && IsPad(chars_[e - 1])) --e;
    return std::string_view(chars_, e);
  }

  // Stores s cut to N bytes and padded with blanks.
  void Set(std::string_view s) {
    const std::size_t n = std::min(s.size(), N);
    std::memcpy(chars_, s.data(), n);
    std::memset(chars_ + n, ' ', N - n);
  }
  Text& operator=(std::string_view s) {
    Set(s);
    return *this;
  }

  bool IsBlank() const {
    for (char c : chars_)
      if (!IsPad(c)) return false;
    return true;
  }
  char At(std::size_t i) const { return i < N ? chars_[i] : ' '; }

 private:
  static bool IsPad(char c) { return c == ' ' || c == '\0'; }
  char chars_[N];
};

// An array inside a record, numbered First..First+N-1 as the record's layout numbers it.
template <typename T, std::size_t N, long First = 0>
class FieldArray {
 public:
  static constexpr std::size_t Count = N;
  static constexpr long FirstIndex = First;
  static constexpr long LastIndex = First + static_cast<long>(N) - 1;

  T& operator[](long i) {
    if (i < First || i > LastIndex) IndexFault(i, First, LastIndex);
    return items_[static_cast<std::size_t>(i - First)];
  }
  const T& operator[](long i) const {
    if (i < First || i > LastIndex) IndexFault(i, First, LastIndex);
    return items_[static_cast<std::size_t>(i - First)];
  }

  T* begin() { return items_; }
  T* end() { return items_ + N; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + N; }

 private:
  T items_[N];
};

// A [season, game] pair, indexed by statistics line: 2 the replayed season, 3 the current game.
template <typename T>
using SeasonGame = FieldArray<T, 2, 2>;

// Reserved bytes the records keep but nothing reads; they are carried through unchanged.
template <std::size_t N>
using Reserved = FieldArray<std::uint8_t, N, 0>;

// Raw byte images of records: every record type is read and written as its bytes.
template <typename R>
constexpr bool IsRecordImage = std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R> && alignof(R) == 1;

}  // namespace tf
