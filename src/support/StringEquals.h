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

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tf {

[[gnu::always_inline]] inline bool operator==(const std::string& a, const char* b) noexcept {
  const std::size_t n = std::char_traits<char>::length(b);
  return a.size() == n && std::char_traits<char>::compare(a.data(), b, n) == 0;
}

namespace text_detail {
template <typename Word>
inline Word LoadWord(const char* p) noexcept {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
}  // namespace text_detail

// Whether two texts hold the same characters. The game compares its texts with each other
// (the players' codes against a slot's accepted codes, the kept phrase with the drawn one)
// many thousands of times a game; the library's comparison calls memcmp every time. This one
// checks the lengths, then compares up to 16 characters with two overlapping loads of a word
// each, and a longer text 8 characters at a time with the last word overlapping.
inline bool SameCode(std::string_view a, std::string_view b) noexcept {
  using text_detail::LoadWord;
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (LoadWord<std::uint64_t>(p + i) != LoadWord<std::uint64_t>(q + i)) return false;
    return LoadWord<std::uint64_t>(p + n - 8) == LoadWord<std::uint64_t>(q + n - 8);
  }
  if (n >= 4)
    return LoadWord<std::uint32_t>(p) == LoadWord<std::uint32_t>(q) &&
           LoadWord<std::uint32_t>(p + n - 4) == LoadWord<std::uint32_t>(q + n - 4);
  if (n >= 2)
    return LoadWord<std::uint16_t>(p) == LoadWord<std::uint16_t>(q) &&
           LoadWord<std::uint16_t>(p + n - 2) == LoadWord<std::uint16_t>(q + n - 2);
  return n == 0 || *p == *q;
}

// Puts a text into a kept string (the kept phrase). Most stores write a text of the length
// already there (a phrase that did not change), so such a text is copied into the string's own
// characters: up to 16 with two overlapping words (both loaded before either is stored), a
// longer one only where it differs. Only a text of another length goes through the library's
// assignment.
inline void StoreText(std::string& to, std::string_view from) {
  using text_detail::LoadWord;
  const std::size_t n = from.size();
  if (n != to.size()) {
    to.assign(from);
    return;
  }
  char* d = to.data();
  const char* q = from.data();
  const auto copy = [&](auto word) {
    using Word = decltype(word);
    const Word head = LoadWord<Word>(q);
    const Word tail = LoadWord<Word>(q + n - sizeof(Word));
    std::memcpy(d, &head, sizeof head);
    std::memcpy(d + n - sizeof(Word), &tail, sizeof tail);
  };
  if (n > 16) {
    if (!SameCode(to, from)) std::memmove(d, q, n);
  } else if (n >= 8) {
    copy(std::uint64_t{});
  } else if (n >= 4) {
    copy(std::uint32_t{});
  } else if (n >= 2) {
    copy(std::uint16_t{});
  } else if (n == 1) {
    *d = *q;
  }
}

// Whether a code is one of a list of codes. The game asks it of position, play and formation
// codes many times a play; inline, each comparison with a literal checks its known length
// first, and a list handed over at run time (a slot's accepted codes) is compared a word at a
// time.
inline bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) noexcept {
  for (std::string_view c : codes)
    if (SameCode(c, code)) return true;
  return false;
}

}  // namespace tf
