#pragma once
// Equality of a std::string with a C string, for the state's text fields and codes.
//
// The game compares its text fields with literals a great many times a play ("Y", "PASS",
// "DE"). The standard library's operator== for a string and a C string goes through the
// three-way compare, which calls memcmp for every comparison, even where the lengths differ.
// These overloads, found by ordinary lookup from inside the tf namespaces and preferred to
// the library's templates, compare the lengths first and only then the characters; with a
// literal the length is known when compiling, so the comparison becomes a few instructions.
// The result is the same in every case. They are always inlined: an out-of-line copy (which the
// compiler otherwise makes for the largest callers) sees the literal only as a pointer, and
// pays a call, a strlen and a memcmp for every comparison.

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tf {

[[gnu::always_inline]] inline bool operator==(const std::string& a, const char* b) noexcept {
  const std::size_t n = std::char_traits<char>::length(b);
  return a.size() == n && std::char_traits<char>::compare(a.data(), b, n) == 0;
}

// Whether a code is one of a list of codes. The game asks it of position, play and formation
// codes many times a play; inline, each comparison with a literal checks its known length
// first.
inline bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) noexcept {
  for (std::string_view c : codes)
    if (c == code) return true;
  return false;
}

}  // namespace tf
