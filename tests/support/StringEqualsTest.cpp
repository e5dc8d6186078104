#include "support/StringEquals.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tf {
namespace {

// Every length the comparison treats in its own way (none, one character, the two-, four- and
// eight-character words, a text longer than 16), each with a difference in the first, a middle
// and the last character, which the overlapping loads must all see.
TEST(StringEquals, SameCodeMatchesTheLibraryAtEveryLengthAndPlace) {
  const std::string base = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (std::size_t n = 0; n < base.size(); ++n) {
    const std::string a = base.substr(0, n);
    EXPECT_TRUE(SameCode(a, std::string(a))) << n;
    EXPECT_FALSE(SameCode(a, base.substr(0, n + 1))) << n;  // a longer text with the same start
    for (std::size_t at : {std::size_t{0}, n / 2, n == 0 ? 0 : n - 1}) {
      if (n == 0) break;
      std::string b = a;
      b[at] = '*';
      EXPECT_FALSE(SameCode(a, b)) << n << " differs at " << at;
    }
  }
}

TEST(StringEquals, SameCodeOfCodes) {
  struct Case {
    std::string_view a, b;
    bool same;
  } cases[] = {
      {"QB", "QB", true},       {"QB", "RB", false},   {"DE", "DT", false},     {"RB", "RB-WR", false},
      {"", "", true},           {"Y", "N", false},     {"PASS", "PASS", true},  {"PASS", "PASX", false},
      {"TE-WR", "TE-WR", true}, {"TE-WR", "RB-WR", false}, {"BADSNAP", "BADSNAQ", false},
      {"he slipped and fell", "he slipped and fell", true}, {"he slipped and fell", "he slipped and felt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameCode(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// A text of the kept length is copied into the kept characters (the word copies of each length
// must write every character, the first and the last included); another length is assigned.
TEST(StringEquals, StoreTextAtEveryLengthKeepsTheBuffer) {
  const std::string from = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t n = 0; n < from.size(); ++n) {
    std::string kept(from.size(), '-');
    kept.assign(n, '-');
    const char* buffer = kept.data();
    StoreText(kept, std::string_view(from).substr(0, n));
    EXPECT_EQ(kept, from.substr(0, n)) << n;
    StoreText(kept, std::string_view(from).substr(0, n));  // the same text again
    EXPECT_EQ(kept, from.substr(0, n)) << n;
    StoreText(kept, std::string_view(from).substr(1, n));  // another text of the same length
    EXPECT_EQ(kept, from.substr(1, n)) << n;
    StoreText(kept, std::string_view(from).substr(0, n / 2));  // a shorter one
    EXPECT_EQ(kept, from.substr(0, n / 2)) << n;
    EXPECT_EQ(kept.data(), buffer) << n;
  }
}

TEST(StringEquals, StoreTextOfCodes) {
  struct Case {
    std::string_view before, text;
  } cases[] = {{"DE", "DT"}, {"QB", "QB"}, {"RB", "RB-WR"}, {"TE-WR", "WR"}, {"", "K"}, {"LB", ""},
               {"pancaked by", "dragged down by"}, {"he slipped and fell", "he slipped and felt"}};
  for (const auto& c : cases) {
    std::string kept(c.before);
    StoreText(kept, c.text);
    EXPECT_EQ(kept, c.text) << c.before;
  }
}

}  // namespace
}  // namespace tf
