#pragma once
// A code of the game state (situations, play and defensive calls, "Y"/"N" flags, pass results,
// routes, coverage calls, kick results) held as a few 64-bit integers instead of a std::string.
//
// The engine tests and copies these codes many thousands of times a game. As text each test is
// a length check and a compare of characters, and each copy a string assignment; packed, a test
// against a literal is one integer compare a word with constants the compiler makes from the
// literal, and a copy is a move of the words. The text is kept exactly: its bytes lie in the
// words in order (the first character in the lowest byte of the first word), so `Text()` is a
// view of the code's own bytes and the writers, windows and messages read the same characters
// the string held.
//
// `PackedCode<Words>` holds a code of at most 8 * Words characters with no NUL character. The
// length is not stored: it is the place of the highest non-zero byte, which is why a NUL cannot
// be held. Two widths are used: `ShortCode` (one word, 8 characters: the flags, results, routes)
// and `LongCode` (four words, 32 characters: the situation and the calls, whose texts run to 17
// characters in the engine and to 30 in the widest message field that carries one, so no border
// has to refuse a text it took before). A literal outside the domain does not compile; a text
// from elsewhere (a file, a message, another field) is checked where it comes in: `Fits` and
// `FromText` let a border refuse it, and an assignment of a text that does not fit is a fault,
// since no code path may hand one over.
//
// Fields keep their names; only the type changes. A field that holds free text stays a
// std::string.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "support/Fault.h"

namespace tf {

static_assert(std::endian::native == std::endian::little,
              "PackedCode's text view reads the words' bytes in memory order");

template <std::size_t Words>
class PackedCode {
  static_assert(Words >= 1);

 public:
  static constexpr std::size_t kWords = Words;
  static constexpr std::size_t kMaxLength = 8 * Words;
  using Image = std::array<std::uint64_t, Words>;

  constexpr PackedCode() noexcept = default;

  // A literal: checked and packed when compiling.
  template <std::size_t N>
  [[gnu::always_inline]] constexpr PackedCode(const char (&literal)[N]) noexcept  // NOLINT: implicit by design
      : words_(PackLiteral(literal)) {}

  // A text from elsewhere; one that does not fit is a fault.
  explicit PackedCode(std::string_view text) : words_(PackChecked(text)) {}

  // Whether a text can be held: at most kMaxLength characters, none of them NUL.
  static constexpr bool Fits(std::string_view text) noexcept {
    if (text.size() > kMaxLength) return false;
    for (char c : text)
      if (c == '\0') return false;
    return true;
  }

  // The code of a text, or nothing for a text that cannot be held (for the borders that read
  // codes from files and messages and must refuse such a text).
  static std::optional<PackedCode> FromText(std::string_view text) noexcept {
    if (!Fits(text)) return std::nullopt;
    PackedCode c;
    c.words_ = PackUnchecked(text);
    return c;
  }

  template <std::size_t N>
  [[gnu::always_inline]] constexpr PackedCode& operator=(const char (&literal)[N]) noexcept {
    words_ = PackLiteral(literal);
    return *this;
  }
  // A std::string, a view or a chosen literal (`a ? "OUT" : "HITCH"`).
  PackedCode& operator=(std::string_view text) {
    words_ = PackChecked(text);
    return *this;
  }

  // The text, a view of this code's own bytes (valid while the code lives and is unchanged).
  [[nodiscard]] std::string_view Text() const noexcept {
    return {reinterpret_cast<const char*>(words_.data()), size()};
  }
  [[nodiscard]] std::string Str() const { return std::string(Text()); }
  [[nodiscard]] constexpr std::size_t size() const noexcept {
    for (std::size_t i = Words; i-- > 0;)
      if (words_[i] != 0) return 8 * i + 8 - static_cast<std::size_t>(std::countl_zero(words_[i])) / 8;
    return 0;
  }
  [[nodiscard]] constexpr bool empty() const noexcept { return Same(words_, Image{}); }
  // One word of the packing (the first eight characters in word 0).
  [[nodiscard]] constexpr std::uint64_t Word(std::size_t i) const noexcept { return words_[i]; }
  [[nodiscard]] constexpr std::uint64_t Bits() const noexcept
    requires(Words == 1)
  {
    return words_[0];
  }
  constexpr void clear() noexcept { words_ = Image{}; }

  // Whether the text begins with a literal: the words compared under a mask of the literal's
  // length, both made when compiling.
  template <std::size_t N>
  [[gnu::always_inline]] [[nodiscard]] constexpr bool StartsWith(const char (&prefix)[N]) const noexcept {
    constexpr Image mask = PrefixMask(N - 1);
    const Image p = PackLiteral(prefix);
    std::uint64_t d = 0;
    for (std::size_t i = 0; i < Words; ++i) d |= (words_[i] ^ p[i]) & mask[i];
    return d == 0;
  }

  friend constexpr bool operator==(const PackedCode& a, const PackedCode& b) noexcept {
    return Same(a.words_, b.words_);
  }
  template <std::size_t N>
  [[gnu::always_inline]] friend constexpr bool operator==(const PackedCode& a,
                                                          const char (&literal)[N]) noexcept {
    return Same(a.words_, PackLiteral(literal));
  }
  // A text from elsewhere, compared as text: the lengths first, which settles most compares
  // without reading a character. A text that cannot be held is never equal (a code holds no NUL
  // and no more than kMaxLength characters), as if it had been refused.
  friend bool operator==(const PackedCode& a, std::string_view text) noexcept { return a.Text() == text; }

 private:
  // Whether every word is equal. The first word (the first eight characters) decides most
  // compares, as a chain of tests against several literals mostly fails there: one integer
  // compare each. Only where it matches are the other words' differences folded together and
  // tested once (against a literal of at most eight characters, whether they are all zero).
  [[gnu::always_inline]] static constexpr bool Same(const Image& a, const Image& b) noexcept {
    if (a[0] != b[0]) return false;
    std::uint64_t d = 0;
    for (std::size_t i = 1; i < Words; ++i) d |= a[i] ^ b[i];
    return d == 0;
  }
  static constexpr Image PrefixMask(std::size_t n) noexcept {
    Image m{};
    for (std::size_t i = 0; i < n; ++i) m[i / 8] |= std::uint64_t{0xFF} << (8 * (i % 8));
    return m;
  }
  template <std::size_t N>
  [[gnu::always_inline]] static constexpr Image PackLiteral(const char (&literal)[N]) noexcept {
    static_assert(N >= 1 && N - 1 <= kMaxLength, "a packed code holds at most 8 characters a word");
    return PackLiteralAt(literal, std::make_index_sequence<N - 1>{});
  }
  // Every character at an index known when compiling, so the compiler folds the whole image
  // into constants even for a long literal (a loop over it is not always unrolled).
  template <std::size_t N, std::size_t... I>
  [[gnu::always_inline]] static constexpr Image PackLiteralAt(const char (&literal)[N],
                                                              std::index_sequence<I...>) noexcept {
    Image v{};
    ((v[I / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(literal[I])) << (8 * (I % 8))), ...);
    return v;
  }
  static constexpr Image PackUnchecked(std::string_view text) noexcept {
    Image v{};
    for (std::size_t i = 0; i < text.size(); ++i)
      v[i / 8] |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * (i % 8));
    return v;
  }
  static Image PackChecked(std::string_view text) {
    if (!Fits(text)) Fault("a code of " + std::to_string(kMaxLength) + " characters cannot hold \"" + std::string(text) + "\"");
    return PackUnchecked(text);
  }

  Image words_{};
};

// A code of at most 8 characters: one integer.
using ShortCode = PackedCode<1>;
// A code of at most 32 characters: the game situation and the calls.
using LongCode = PackedCode<4>;

template <typename T>
struct IsPackedCode : std::false_type {};
template <std::size_t Words>
struct IsPackedCode<PackedCode<Words>> : std::true_type {};

// Written as its text (test messages).
template <std::size_t Words>
inline std::ostream& operator<<(std::ostream& os, const PackedCode<Words>& code) {
  return os << code.Text();
}

// Whether a code is one of several literals (`IsOneOf(call, "DIVE", "TRAP", "OFFTACKLE")`): each
// literal is packed when compiling, so the test is a chain of integer compares with constants,
// the first word deciding every literal that does not share it.
template <std::size_t Words, std::size_t... N>
  requires(sizeof...(N) > 0)
[[gnu::always_inline]] constexpr bool IsOneOf(const PackedCode<Words>& code, const char (&... literals)[N]) noexcept {
  return ((code == literals) || ...);
}

// A list in braces is refused when compiling (its codes' images would be built on the stack at
// every call): write the literals as arguments, `IsOneOf(code, "A", "B")`.
template <std::size_t Words, typename T>
bool IsOneOf(const PackedCode<Words>&, std::initializer_list<T>) = delete;

// Whether a code's text begins with a literal (`StartsWith(g.GameSituation, "PUNT")`).
template <std::size_t Words, std::size_t N>
[[gnu::always_inline]] constexpr bool StartsWith(const PackedCode<Words>& code, const char (&prefix)[N]) noexcept {
  return code.StartsWith(prefix);
}

}  // namespace tf
