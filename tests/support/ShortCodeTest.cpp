#include "support/ShortCode.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/Fault.h"

namespace tf {
namespace {

// The packing itself: the first character in the lowest byte and nothing else set, so the view
// of the integer's bytes is the text, and two codes are equal exactly when their texts are.
TEST(ShortCode, PacksTheCharactersInOrder) {
  struct Case {
    ShortCode code;
    std::uint64_t bits;
    std::string_view text;
  } cases[] = {
      {"", 0, ""},
      {"Y", 0x59, "Y"},
      {"OB", 0x424F, "OB"},
      {"MAN", 0x4E414D, "MAN"},
      {"ZONE", 0x454E4F5A, "ZONE"},
      {"NORMAL", 0x4C414D524F4EULL, "NORMAL"},
      {"ABCDEFGH", 0x4847464544434241ULL, "ABCDEFGH"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.code.Bits(), c.bits) << c.text;
    EXPECT_EQ(c.code.Text(), c.text);
    EXPECT_EQ(c.code.size(), c.text.size()) << c.text;
    EXPECT_EQ(c.code.empty(), c.text.empty()) << c.text;
    EXPECT_EQ(ShortCode(c.text).Bits(), c.bits) << c.text;  // a text from elsewhere packs alike
    EXPECT_EQ(c.code.Str(), std::string(c.text));
  }
}

// Every length 0..8, each with a difference at the first, a middle and the last character:
// the comparisons with a literal, with another code and with a text from elsewhere must all
// see it, and the view must give back every character.
TEST(ShortCode, EveryLengthComparesAndViewsWhole) {
  const std::string base = "ABCDEFGHIJ";
  for (std::size_t n = 0; n <= ShortCode::kMaxLength; ++n) {
    const std::string text = base.substr(0, n);
    ShortCode code;
    code = text;
    EXPECT_EQ(code.Text(), text) << n;
    EXPECT_EQ(code.size(), n);
    EXPECT_TRUE(code == ShortCode(text)) << n;
    EXPECT_TRUE(code == std::string_view(text)) << n;
    EXPECT_FALSE(code == std::string_view(base.substr(0, n + 1))) << n;  // a longer text, same start
    if (n > 0) {
      EXPECT_FALSE(code == std::string_view(base.substr(0, n - 1))) << n;
    }
    for (std::size_t at : {std::size_t{0}, n / 2, n == 0 ? 0 : n - 1}) {
      if (n == 0) break;
      std::string other = text;
      other[at] = '*';
      EXPECT_FALSE(code == ShortCode(other)) << n << " differs at " << at;
      EXPECT_FALSE(code == std::string_view(other)) << n << " differs at " << at;
    }
  }
}

// Literals as the engine writes them: equal and unequal, against codes of other lengths, and
// the list test.
TEST(ShortCode, ComparesWithLiterals) {
  ShortCode flag = "N";
  EXPECT_TRUE(flag == "N");
  EXPECT_FALSE(flag != "N");
  EXPECT_FALSE(flag == "Y");
  EXPECT_FALSE(flag == "");
  EXPECT_FALSE(flag == "NO");
  flag = "Y";
  EXPECT_TRUE(flag == "Y");
  EXPECT_TRUE("Y" == flag);

  ShortCode result = "OB";
  EXPECT_TRUE(IsOneOf(result, {"OB", "RD", "TB"}));
  EXPECT_FALSE(IsOneOf(result, {"O", "OBX", "BO"}));
  ShortCode depth = "NORMAL";
  EXPECT_FALSE(depth == "NORMA");
  EXPECT_FALSE(depth == "NORMAL ");
  EXPECT_TRUE(depth == "NORMAL");
  ShortCode full = "SHOTGUN8";
  EXPECT_FALSE(full == "SHOTGUN9");  // the eighth character counts
  EXPECT_FALSE(full == "SHOTGUN");
  ShortCode empty;
  EXPECT_TRUE(empty == "");
  EXPECT_TRUE(empty.empty());
  const char* chosen = depth == "NORMAL" ? "OUT" : "HITCH";
  result = chosen;  // a chosen literal goes through the checked text path
  EXPECT_TRUE(result == "OUT");
}

// A text longer than 8 characters, or one holding a NUL (the length is where the last non-zero
// byte lies), cannot be held: the border asks first and refuses it; handing one over is a fault.
TEST(ShortCode, TextsThatCannotBeHeldAreRefused) {
  struct Case {
    std::string_view text;
    bool fits;
  } cases[] = {
      {"", true},          {"ABCDEFGH", true},          {"ABCDEFGHI", false},
      {"EXTRAPOINT", false}, {std::string_view("A\0B", 3), false}, {std::string_view("AB\0", 3), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCode::Fits(c.text), c.fits) << c.text;
    EXPECT_EQ(ShortCode::FromText(c.text).has_value(), c.fits) << c.text;
    ShortCode code = "N";
    if (c.fits) {
      code = c.text;
      EXPECT_EQ(code.Text(), c.text);
    } else {
      EXPECT_THROW(code = c.text, FaultError) << c.text;
      EXPECT_TRUE(code == "N") << c.text;  // left as it was
      EXPECT_FALSE(code == c.text) << c.text;
    }
  }
  // A longer text is never equal to a code, not even to one holding its first 8 characters.
  ShortCode eight = "ABCDEFGH";
  EXPECT_FALSE(eight == std::string_view("ABCDEFGHI"));
}

}  // namespace
}  // namespace tf
