#pragma once
// A player's position code as the game state holds it: packed in one word (`ShortCode`).
//
// The codes come from the player's record, three fields of 5 characters ("QB", "DE-LB",
// "K-P"), so a code's text always fits the 8 characters of the word; what the word cannot hold
// is a NUL inside the field, which this program never writes. Such a field reads as a blank
// code, as the box's codes read as none.

#include <cstddef>
#include <string_view>

#include "support/Fields.h"
#include "support/ShortCode.h"

namespace tf {

// The code of a text read from a record (trimmed as its reader trims it); one that cannot be
// held reads as blank.
inline ShortCode PositionCodeOf(std::string_view text) noexcept {
  return ShortCode::FromText(text).value_or(ShortCode{});
}

// The code of a position field, trimmed on both sides as `Text::View` trims it.
template <std::size_t N>
inline ShortCode PositionCode(const Text<N>& field) noexcept {
  static_assert(N <= ShortCode::kMaxLength, "a position field wider than a packed code");
  return PositionCodeOf(field.View());
}

}  // namespace tf
