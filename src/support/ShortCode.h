#pragma once
// A short code of the game state ("Y"/"N" flags, pass results, routes, coverage calls, kick
// results) held as one 64-bit integer instead of a std::string.
//
// The engine tests and copies these codes many thousands of times a game. As text each test is
// a length check and a compare of characters, and each copy a string assignment; packed, a test
// against a literal is one integer compare with a constant the compiler makes from the literal,
// and a copy is an integer move. The text is kept exactly: its bytes lie in the integer in order
// (the first character in the lowest byte), so `Text()` is a view of the integer's own bytes and
// the writers, windows and messages read the same characters the string held.
//
// The domain: a code of at most 8 characters with no NUL character. The length is not stored:
// it is the place of the highest non-zero byte, which is why a NUL cannot be held. A literal
// outside the domain does not compile; a text from elsewhere (a file, a message, another
// field) is checked where it comes in: `Fits` and `FromText` let a border refuse it, and an
// assignment of a text that does not fit is a fault, since no code path may hand one over.
//
// Fields keep their names; only the type changes. A field whose texts may be longer than 8
// characters, or that holds free text, stays a std::string.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "support/Fault.h"

namespace tf {

static_assert(std::endian::native == std::endian::little,
              "ShortCode's text view reads the integer's bytes in memory order");

class ShortCode {
 public:
  static constexpr std::size_t kMaxLength = 8;

  constexpr ShortCode() noexcept = default;

  // A literal: checked and packed when compiling.
  template <std::size_t N>
  [[gnu::always_inline]] constexpr ShortCode(const char (&literal)[N]) noexcept  // NOLINT: implicit by design
      : bits_(PackLiteral(literal)) {}

  // A text from elsewhere; one that does not fit is a fault.
  explicit ShortCode(std::string_view text) : bits_(PackChecked(text)) {}

  // Whether a text can be held: at most 8 characters, none of them NUL.
  static constexpr bool Fits(std::string_view text) noexcept {
    if (text.size() > kMaxLength) return false;
    for (char c : text)
      if (c == '\0') return false;
    return true;
  }

  // The code of a text, or nothing for a text that cannot be held (for the borders that read
  // codes from files and messages and must refuse such a text).
  static std::optional<ShortCode> FromText(std::string_view text) noexcept {
    if (!Fits(text)) return std::nullopt;
    ShortCode c;
    c.bits_ = PackUnchecked(text);
    return c;
  }

  template <std::size_t N>
  [[gnu::always_inline]] constexpr ShortCode& operator=(const char (&literal)[N]) noexcept {
    bits_ = PackLiteral(literal);
    return *this;
  }
  // A std::string, a view or a chosen literal (`a ? "OUT" : "HITCH"`).
  ShortCode& operator=(std::string_view text) {
    bits_ = PackChecked(text);
    return *this;
  }

  // The text, a view of this code's own bytes (valid while the code lives and is unchanged).
  [[nodiscard]] std::string_view Text() const noexcept {
    return {reinterpret_cast<const char*>(&bits_), size()};
  }
  [[nodiscard]] std::string Str() const { return std::string(Text()); }
  [[nodiscard]] constexpr std::size_t size() const noexcept {
    return bits_ == 0 ? 0 : kMaxLength - static_cast<std::size_t>(std::countl_zero(bits_)) / 8;
  }
  [[nodiscard]] constexpr bool empty() const noexcept { return bits_ == 0; }
  [[nodiscard]] constexpr std::uint64_t Bits() const noexcept { return bits_; }
  constexpr void clear() noexcept { bits_ = 0; }

  friend constexpr bool operator==(const ShortCode&, const ShortCode&) noexcept = default;
  template <std::size_t N>
  [[gnu::always_inline]] friend constexpr bool operator==(const ShortCode& a,
                                                          const char (&literal)[N]) noexcept {
    return a.bits_ == PackLiteral(literal);
  }
  // A text from elsewhere: one that cannot be held is never equal.
  friend bool operator==(const ShortCode& a, std::string_view text) noexcept {
    return Fits(text) && a.bits_ == PackUnchecked(text);
  }

 private:
  template <std::size_t N>
  [[gnu::always_inline]] static constexpr std::uint64_t PackLiteral(const char (&literal)[N]) noexcept {
    static_assert(N >= 1 && N - 1 <= kMaxLength, "a short code holds at most 8 characters");
    std::uint64_t v = 0;
    for (std::size_t i = 0; i + 1 < N; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(literal[i])) << (8 * i);
    return v;
  }
  static constexpr std::uint64_t PackUnchecked(std::string_view text) noexcept {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return v;
  }
  static std::uint64_t PackChecked(std::string_view text) {
    if (!Fits(text)) Fault("a short code cannot hold \"" + std::string(text) + "\"");
    return PackUnchecked(text);
  }

  std::uint64_t bits_ = 0;
};

// Written as its text (test messages).
inline std::ostream& operator<<(std::ostream& os, const ShortCode& code) { return os << code.Text(); }

// Whether a code is one of a list of codes: one integer compare each.
[[gnu::always_inline]] inline bool IsOneOf(const ShortCode& code, std::initializer_list<ShortCode> codes) noexcept {
  for (const ShortCode& c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace tf
