#pragma once
// Bytes of a record image set by their offsets, for the resets the draft and the league
// building make of a player's records when he changes teams (lineup slots, depth charts,
// special-teams duties).

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "support/Fields.h"

namespace tf {

// The record's bytes from..to (offsets, both included) set to value.
template <typename R>
void SetRecordBytes(R& rec, std::size_t from, std::size_t to, unsigned char value) {
  static_assert(IsRecordImage<R>);
  static_assert(sizeof(R) > 0);
  if (from > to || to >= sizeof(R)) return;
  std::memset(reinterpret_cast<unsigned char*>(&rec) + from, value, to - from + 1);
}

// A text field as stored, its never-written bytes read as blanks.
template <std::size_t N>
std::string StoredText(const Text<N>& text) {
  std::string raw = text.Raw();
  std::replace(raw.begin(), raw.end(), '\0', ' ');
  return raw;
}

}  // namespace tf
