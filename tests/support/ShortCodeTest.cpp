#include "support/ShortCode.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Every length 0..kMaxLength, each with a difference at the first, a middle and the last
// character and at the first and last character of each word: the comparisons with another
// code and with a text from elsewhere must all see it, and the view must give back every
// character.
template <typename Code>
void CheckEveryLength() {
  static constexpr std::string_view kBase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static_assert(kBase.size() > Code::kMaxLength, "the fixture text covers every length and one more");
  const std::string base(kBase);
  for (std::size_t n = 0; n <= Code::kMaxLength; ++n) {
    const std::string text = base.substr(0, n);
    Code code;
    code = text;
    EXPECT_EQ(code.Text(), text) << n;
    EXPECT_EQ(code.size(), n);
    EXPECT_EQ(code.empty(), n == 0);
    EXPECT_TRUE(code == Code(text)) << n;
    EXPECT_TRUE(code == std::string_view(text)) << n;
    EXPECT_FALSE(code == std::string_view(base.substr(0, n + 1))) << n;  // a longer text, same start
    if (n > 0) {
      EXPECT_FALSE(code == std::string_view(base.substr(0, n - 1))) << n;
      EXPECT_FALSE(code == Code(base.substr(0, n - 1))) << n;
    }
    std::vector<std::size_t> places = {0, n / 2, n == 0 ? 0 : n - 1};
    for (std::size_t word = 0; word < Code::kWords; ++word) {
      places.push_back(8 * word);
      places.push_back(8 * word + 7);
    }
    for (std::size_t at : places) {
      if (at >= n) continue;
      std::string other = text;
      other[at] = '*';
      EXPECT_FALSE(code == Code(other)) << n << " differs at " << at;
      EXPECT_FALSE(code == std::string_view(other)) << n << " differs at " << at;
    }
  }
}

TEST(ShortCode, EveryLengthComparesAndViewsWhole) { CheckEveryLength<ShortCode>(); }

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
  EXPECT_TRUE(IsOneOf(result, "OB", "RD", "TB"));
  EXPECT_FALSE(IsOneOf(result, "O", "OBX", "BO"));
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
struct CodeFitCase {
  std::string_view text;
  bool fits;
};

// Each text asked at the border, then assigned over a code holding `before`: one that fits is
// held whole, one that does not is a fault (by assignment and by construction), leaves the code
// as it was, and is never equal to it.
template <typename Code>
void CheckRefusals(std::initializer_list<CodeFitCase> cases, const Code& before) {
  for (const CodeFitCase& c : cases) {
    EXPECT_EQ(Code::Fits(c.text), c.fits) << c.text;
    EXPECT_EQ(Code::FromText(c.text).has_value(), c.fits) << c.text;
    Code code = before;
    if (c.fits) {
      code = c.text;
      EXPECT_EQ(code.Text(), c.text);
    } else {
      EXPECT_THROW(code = c.text, FaultError) << c.text;
      EXPECT_THROW(Code{c.text}, FaultError) << c.text;
      EXPECT_TRUE(code == before) << c.text;  // left as it was
      EXPECT_FALSE(code == c.text) << c.text;
    }
  }
}

TEST(ShortCode, TextsThatCannotBeHeldAreRefused) {
  CheckRefusals<ShortCode>({{"", true},
                            {"ABCDEFGH", true},
                            {"ABCDEFGHI", false},
                            {"EXTRAPOINT", false},
                            {std::string_view("A\0B", 3), false},
                            {std::string_view("AB\0", 3), false}},
                           "N");
  // A longer text is never equal to a code, not even to one holding its first 8 characters.
  ShortCode eight = "ABCDEFGH";
  EXPECT_FALSE(eight == std::string_view("ABCDEFGHI"));
}

// The wider code: the same packing carried on word after word (character i in byte i % 8 of
// word i / 8), so a long code's text and its compares are as exact as a short one's.
TEST(LongCode, PacksTheCharactersWordAfterWord) {
  struct Case {
    LongCode code;
    std::uint64_t words[4];
    std::string_view text;
  } cases[] = {
      {"", {0, 0, 0, 0}, ""},
      {"OFFENSE", {0x45534E4546464FULL, 0, 0, 0}, "OFFENSE"},
      {"ABCDEFGH", {0x4847464544434241ULL, 0, 0, 0}, "ABCDEFGH"},
      {"EXTRAPOINTDEFENSE", {0x494F504152545845ULL, 0x534E45464544544EULL, 0x45, 0}, "EXTRAPOINTDEFENSE"},
      {"FAKEPASS-HOLDER", {0x53534150454B4146ULL, 0x5245444C4F482DULL, 0, 0},
       "FAKEPASS-HOLDER"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
       {0x4847464544434241ULL, 0x504F4E4D4C4B4A49ULL, 0x5857565554535251ULL, 0x3534333231305A59ULL},
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(c.code.Word(i), c.words[i]) << c.text << " word " << i;
    EXPECT_EQ(c.code.Text(), c.text);
    EXPECT_EQ(c.code.size(), c.text.size()) << c.text;
    EXPECT_EQ(c.code.empty(), c.text.empty()) << c.text;
    EXPECT_TRUE(LongCode(c.text) == c.code) << c.text;  // a text from elsewhere packs alike
    EXPECT_EQ(c.code.Str(), std::string(c.text));
  }
}

TEST(LongCode, EveryLengthComparesAndViewsWhole) { CheckEveryLength<LongCode>(); }

// Literals as the engine writes them, of every word count: the last word and the last
// character of a long literal count, and the list test sees a long code.
TEST(LongCode, ComparesWithLiterals) {
  LongCode situation = "EXTRAPOINTDEFENSE";
  EXPECT_TRUE(situation == "EXTRAPOINTDEFENSE");
  EXPECT_TRUE("EXTRAPOINTDEFENSE" == situation);
  EXPECT_FALSE(situation != "EXTRAPOINTDEFENSE");
  EXPECT_FALSE(situation == "EXTRAPOINTOFFENSE");   // differs in the second word
  EXPECT_FALSE(situation == "EXTRAPOINTDEFENSF");   // only the third word's character differs
  EXPECT_FALSE(situation == "EXTRAPOINTDEFENS");    // one short: the third word is empty
  EXPECT_FALSE(situation == "EXTRAPOINTDEFENSEX");  // one long
  EXPECT_FALSE(situation == "EXTRAPOI");            // only the first word
  EXPECT_FALSE(situation == "");
  EXPECT_TRUE(IsOneOf(situation, "KICKOFF", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"));
  EXPECT_FALSE(IsOneOf(situation, "KICKOFF", "EXTRAPOINT", "EXTRAPOINTOFFENSE"));
  LongCode full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  EXPECT_TRUE(full == "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_FALSE(full == "ABCDEFGHIJKLMNOPQRSTUVWXYZ012346");  // the 32nd character counts
  EXPECT_FALSE(full == "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
  LongCode call = "SWEEP";
  EXPECT_TRUE(call == "SWEEP");
  EXPECT_FALSE(call == "SWEEPX");
  LongCode copy = situation;
  EXPECT_TRUE(copy == situation);
  copy = call;
  EXPECT_FALSE(copy == situation);
  EXPECT_TRUE(copy == "SWEEP");
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_TRUE(copy == "");
  const char* chosen = call == "SWEEP" ? "FAKEPASS-HOLDER" : "PUNT";
  copy = chosen;  // a chosen literal goes through the checked text path
  EXPECT_TRUE(copy == "FAKEPASS-HOLDER");
}

// The test against several literals: true exactly when one of them is the code's whole text,
// wherever it stands; a literal sharing only the first word, a prefix or a longer text does not
// count. A list in braces does not compile (its images would be built at every call).
template <typename Code>
concept TakesABraceList = requires(const Code& code) { IsOneOf(code, {"DIVE", "TRAP"}); };
static_assert(!TakesABraceList<LongCode> && !TakesABraceList<ShortCode>);

TEST(LongCode, IsOneOfSeveralLiterals) {
  struct Case {
    LongCode code;
    bool runs, kicks, empty, dive;
  } cases[] = {
      {"DIVE", true, false, false, true},
      {"TRAP", true, false, false, false},
      {"OFFTACKLE", true, false, false, false},    // the last literal, into the second word
      {"OFFTACKL", false, false, false, false},    // only its first word
      {"OFFTACKLES", false, false, false, false},  // one longer
      {"EXTRAPOINTDEFENSE", false, true, false, false},
      {"EXTRAPOINTOFFENSE", false, false, false, false},  // the first word of a literal, not the rest
      {"", false, false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsOneOf(c.code, "DIVE", "TRAP", "OFFTACKLE"), c.runs) << c.code;
    EXPECT_EQ(IsOneOf(c.code, "KICKOFF", "EXTRAPOINTDEFENSE", "EXTRAPOINT"), c.kicks) << c.code;
    EXPECT_EQ(IsOneOf(c.code, "PUNT", ""), c.empty) << c.code;
    EXPECT_EQ(IsOneOf(c.code, "DIVE"), c.dive) << c.code;
  }
}

// A text longer than 32 characters, or one holding a NUL, cannot be held: refused at a border,
// a fault when handed over, and never equal to a code.
TEST(LongCode, TextsThatCannotBeHeldAreRefused) {
  const std::string_view longest = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const std::string_view over = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456";
  CheckRefusals<LongCode>({{"", true},
                           {longest, true},
                           {over, false},
                           {std::string_view("EXTRAPOINT\0X", 12), false},
                           {std::string_view("AB\0", 3), false}},
                          "OFFENSE");
  LongCode full{longest};
  EXPECT_FALSE(full == over);  // a longer text is never equal, not even to its first 32 characters
}

// The prefix test under a mask of the literal's length: every character of the prefix counts,
// in each word it reaches, and nothing after it.
TEST(LongCode, StartsWithAPrefixOfAnyLength) {
  struct Case {
    LongCode code;
    bool extraPoint, extra, e, empty, punt, whole;
  } cases[] = {
      {"EXTRAPOINTDEFENSE", true, true, true, true, false, false},
      {"EXTRAPOINT", true, true, true, true, false, false},
      {"EXTRAPOINS", false, true, true, true, false, false},  // the tenth character, in word 1
      {"EXTRA", false, true, true, true, false, false},
      {"EXTRB", false, false, true, true, false, false},
      {"PUNTRETURN-2", false, false, false, true, true, false},
      {"", false, false, false, true, false, false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", false, false, false, true, false, true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012346", false, false, false, true, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartsWith(c.code, "EXTRAPOINT"), c.extraPoint) << c.code;
    EXPECT_EQ(StartsWith(c.code, "EXTRA"), c.extra) << c.code;
    EXPECT_EQ(StartsWith(c.code, "E"), c.e) << c.code;
    EXPECT_EQ(StartsWith(c.code, ""), c.empty) << c.code;
    EXPECT_EQ(StartsWith(c.code, "PUNT"), c.punt) << c.code;
    EXPECT_EQ(StartsWith(c.code, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), c.whole) << c.code;
    // Both 32-character codes begin with the 30 characters they share; the 32nd decides the rest.
    EXPECT_EQ(StartsWith(c.code, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), c.code.size() == 32) << c.code;
  }
  ShortCode flag = "NORMAL";
  EXPECT_TRUE(StartsWith(flag, "NORM"));
  EXPECT_FALSE(StartsWith(flag, "NORMAL2"));
}

}  // namespace
}  // namespace tf
