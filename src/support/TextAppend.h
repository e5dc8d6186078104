#pragma once
// Texts built piece by piece into a string the caller keeps, without a temporary string for
// each step: a line of the play-by-play is written into its own buffer, which keeps its
// memory from play to play.
//
// A piece is a text (anything a std::string_view is made from), a single character, or a
// whole number, written in decimal with a '-' before a negative value and nothing before
// another, as std::to_string writes it.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace tf {

namespace text_append {

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

template <typename T>
concept Character = std::same_as<T, char>;

template <typename T>
concept Text = std::convertible_to<const T&, std::string_view> && !WholeNumber<T> && !Character<T>;

inline void AppendWhole(std::string& out, long long v) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

template <typename T>
std::size_t SizeOf(const T& piece) {
  if constexpr (Character<T>) {
    return 1;
  } else if constexpr (WholeNumber<T>) {
    return 20;
  } else {
    return std::string_view(piece).size();
  }
}

template <typename T>
void AppendOne(std::string& out, const T& piece) {
  if constexpr (Character<T>) {
    out.push_back(piece);
  } else if constexpr (WholeNumber<T>) {
    AppendWhole(out, static_cast<long long>(piece));
  } else {
    out.append(std::string_view(piece));
  }
}

}  // namespace text_append

template <typename T>
concept TextPiece = text_append::Text<T> || text_append::WholeNumber<T> || text_append::Character<T>;

// Appends the pieces to `out` in order, growing it at most once. No piece may be a view into
// `out` itself.
template <TextPiece... Pieces>
void AppendPieces(std::string& out, const Pieces&... pieces) {
  const std::size_t needed = out.size() + (std::size_t{0} + ... + text_append::SizeOf(pieces));
  if (needed > out.capacity()) out.reserve(needed);
  (text_append::AppendOne(out, pieces), ...);
}

// The fixed-width columns of Numbers.h written onto `out`, without a temporary for the
// padded text. No text may be a view into `out` itself.
// PadRight: the text, then blanks up to `width` characters; a longer text stays whole.
inline void AppendPadRight(std::string& out, std::string_view s, std::size_t width) {
  out.append(s);
  if (s.size() < width) out.append(width - s.size(), ' ');
}
// RightAlign: blanks in front up to `width` characters, then the text's last `width` ones.
inline void AppendRightAlign(std::string& out, std::string_view s, std::size_t width) {
  if (s.size() < width) out.append(width - s.size(), ' ');
  else s.remove_prefix(s.size() - width);
  out.append(s);
}
// RightAlign of a whole number written as std::to_string writes it.
inline void AppendRightAlign(std::string& out, long long v, std::size_t width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  AppendRightAlign(out, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

// `out` becomes the pieces one after another; its memory is kept when it is large enough. No
// piece may be a view into `out` itself.
template <TextPiece... Pieces>
void AssignPieces(std::string& out, const Pieces&... pieces) {
  out.clear();
  AppendPieces(out, pieces...);
}

}  // namespace tf
