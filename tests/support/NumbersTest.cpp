/*
 * Fixes the exact results of the number and text helpers: rounding, conversion to and from text,
 * pattern formatting, and cutting, padding and case changes. Most tests walk a table of inputs and
 * expected results, so a new edge case is usually one more row. Formatting is covered twice: fixed
 * texts say what a pattern must give, and a large sweep then holds Format and AppendFormat to the
 * text of FormatGeneral. The sweep's pseudo-random values come from a fixed seed, so its inputs
 * repeat from run to run.
 */
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/Fault.h"

namespace tf {
namespace {

TEST(Numbers, CIntAndCLngRoundHalvesToEvenAndSaturate) {
  struct Case {
    double v;
    int cint;
    long long clng;
  };
  // CInt clamps to 16 bits and CLng to 32, so 40000 gives 32767 from one and 40000 from the other.
  // Ties go to even before the limit applies: 32767.5 becomes 32768, which CLng returns and CInt
  // clamps to 32767. NaN gives 0 from both.
  const Case cases[] = {
      {2.5, 2, 2},
      {3.5, 4, 4},
      {-2.5, -2, -2},
      {-3.5, -4, -4},
      {0.5, 0, 0},
      {1.5, 2, 2},
      {2.4999, 2, 2},
      {-0.4, 0, 0},
      {32767.4, 32767, 32767},
      {32767.5, 32767, 32768},
      {-32768.5, -32768, -32768},
      {40000, 32767, 40000},
      {-40000, -32768, -40000},
      {2147483647.5, 32767, 2147483647},
      {-3e9, -32768, -2147483648LL},
      {1e300, 32767, 2147483647},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.v), c.cint) << c.v;
    EXPECT_EQ(CLng(c.v), c.clng) << c.v;
  }
}

TEST(Numbers, RoundIntFixSgn) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 hundredths go to 12 and 37.5
  // to 38.
  EXPECT_EQ(Round(0.125, 2), 0.12);  // exact half: to even
  EXPECT_EQ(Round(0.375, 2), 0.38);
  EXPECT_EQ(Round(12.3456, 1), 12.3);
  EXPECT_THROW(Round(1.0, -1), FaultError);

  // Int goes down to the next whole number and Fix cuts toward zero, so they differ only for
  // negative fractions: -2.5 gives -3 and -2.
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(-2.0), -2);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Sgn(-0.1), -1);
  EXPECT_EQ(Sgn(0.0), 0);
  EXPECT_EQ(Sgn(7.0), 1);
}

TEST(Numbers, CSngKeepsSinglePrecision) {
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_NE(static_cast<double>(CSng(0.1)), 0.1);
  // 16777217 is 2^24 + 1, the first whole number a single cannot hold; it lies midway between two
  // singles and goes to the even one.
  EXPECT_EQ(CSng(16777217.0), 16777216.0f);
}

TEST(Numbers, StrOfDoubles) {
  struct Case {
    double v;
    const char* text;
  };
  // A number that is not negative gets a blank in the sign's place, and no zero stands before the
  // point. At most 15 significant digits are kept, which turns 0.1 + 0.2 back into .3. The
  // exponent form starts where a whole part needs 16 digits (1e15) and, for small values, between
  // 0.0001 and 0.00001.
  const Case cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {5, " 5"},
      {-5, "-5"},
      {100, " 100"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {1.25, " 1.25"},
      {-12.75, "-12.75"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {0.1 + 0.2, " .3"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {1234567890123456.0, " 1.23456789012346E+15"},
      {-2.5e20, "-2.5E+20"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {0.000123456, " .000123456"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.v), c.text) << c.v;
}

TEST(Numbers, StrOfSinglesAndWholeNumbers) {
  EXPECT_EQ(Str(1.0f / 3), " .3333333");
  EXPECT_EQ(Str(0.1f), " .1");
  EXPECT_EQ(Str(2.5f), " 2.5");
  EXPECT_EQ(Str(-0.75f), "-.75");
  // Singles keep seven digits: 1234567 still fits, while 12345678 is rounded and moves to the
  // exponent form.
  EXPECT_EQ(Str(1234567.0f), " 1234567");
  EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");

  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(static_cast<short>(-32768)), "-32768");
  EXPECT_EQ(Str(2147483647L), " 2147483647");

  I16 field;
  field = -12;
  EXPECT_EQ(Str(field), "-12");
  F32 single;
  single = 0.5;
  EXPECT_EQ(Str(single), " .5");

  // TrimStr drops the blank that Str puts in the sign's place; a minus stays.
  EXPECT_EQ(TrimStr(0.5), ".5");
  EXPECT_EQ(TrimStr(-2), "-2");
  EXPECT_EQ(TrimStr(12), "12");
  EXPECT_EQ(TrimStr(field), "-12");
}

TEST(Numbers, ValReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double v;
  };
  // Blanks are skipped even between digits, so "12 34" reads as 1234, and reading stops at the
  // first character that cannot continue the number: "1,000" gives 1. An exponent letter without
  // digits is ignored. Hex of up to four digits is a signed 16-bit value, so &HFFFF is -1 while
  // &H10000 is 65536; eight digits wrap the same way at 32 bits. Overflow clamps to the largest
  // double instead of giving infinity.
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"  12 34", 1234},
      {"\t\n 42", 42},
      {"12abc", 12},
      {"12-3", 12},
      {"1,000", 1},
      {"-3.5", -3.5},
      {"- 3", -3},
      {"+7", 7},
      {"--5", 0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"1.2.3", 1.2},
      {"1e3", 1000},
      {"1D2", 100},
      {"2.5E-1", 0.25},
      {"2e", 2},
      {"2e+", 2},
      {"1E-2x", 0.01},
      {"$5", 0},
      {"&H1F", 31},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&O8", 0},
      {"&", 0},
      {"&X1", 0},
      {"1e400", DBL_MAX},
      {"-1e400", -DBL_MAX},
      {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.v) << '"' << c.text << '"';
}

TEST(Numbers, ParseNumberReadsWholeTextsOnly) {
  struct Case {
    const char* text;
    std::optional<double> v;
  };
  // Unlike Val, a text with anything left over gives no value instead of the part that could be
  // read: "12a" is empty here and 12 there. Blanks are accepted only at the ends, and a comma only
  // after a digit. An empty result also keeps "" apart from a real 0.
  const Case cases[] = {
      {"12", 12},
      {" 3.5 ", 3.5},
      {"12.", 12},
      {".5", 0.5},
      {"+.5", 0.5},
      {"-3E2", -300},
      {"1,500", 1500},
      {"$1,500,000", 1500000},
      {"12.00345", 12.00345},
      {".00005", 0.00005},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {",5", std::nullopt},
      {"12a", std::nullopt},
      {"10+", std::nullopt},
      {"1e", std::nullopt},
      {"1 2", std::nullopt},
      {"TEAM-ID", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.v) << '"' << c.text << '"';
}

TEST(Numbers, FormatPatterns) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  };
  // A 0 forces its digit and a # shows one only when needed, but a # between the point and a later
  // 0 is forced too: 0.5 with "#.##0" gives .500. The minus survives rounding to zero (-0.04 gives
  // -0.0) and stands before a literal, as in -$5. Sections apply to positive, negative and zero
  // values in that order; an empty negative section falls back to the first with a minus. A
  // literal between digit places splits the digits, counted from the right: 12345 with "#-##"
  // gives 123-45.
  const Case cases[] = {
      // one decimal, at least one whole digit; halves away from zero
      {0, "#0.0", "0.0"},
      {2.25, "#0.0", "2.3"},
      {-2.25, "#0.0", "-2.3"},
      {0.04, "#0.0", "0.0"},
      {-0.04, "#0.0", "-0.0"},
      {123.45, "#0.0", "123.5"},
      {99.95, "##0.0", "100.0"},
      {9.96, "0.0", "10.0"},
      {-0.5, "0.0", "-0.5"},
      // whole numbers
      {0, "##0", "0"},
      {2.5, "##0", "3"},
      {3.5, "##0", "4"},
      {-2.5, "##0", "-3"},
      {0.4, "##0", "0"},
      {1234, "##0", "1234"},
      {7, "000", "007"},
      {-7, "000", "-007"},
      {1234, "000", "1234"},
      {1e20, "0", "100000000000000000000"},
      // only optional digits: nothing for zero
      {0, "#", ""},
      {0.4, "#", ""},
      {0.5, "#", "1"},
      {0, "###", ""},
      {12, "###", "12"},
      // no whole digit before the point
      {0, "#.000", ".000"},
      {0.5, "#.000", ".500"},
      {1, "#.000", "1.000"},
      {-0.25, "#.000", "-.250"},
      {0.1235, "#.000", ".124"},
      {0.125, "#.00", ".13"},
      {2.675, "#.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {0.5, "#.##0", ".500"},
      {1, "#.##0", "1.000"},
      {0, "#.##0", ".000"},
      // optional decimals: trailing zeros dropped, the point stays
      {7.5, "#0.#", "7.5"},
      {7, "#0.#", "7."},
      {0, "#0.#", "0."},
      {5, "##.#", "5."},
      {0.25, "##.#", ".3"},
      {12, "###.#####", "12."},
      {12.00345, "###.#####", "12.00345"},
      {0.00005, "###.#####", ".00005"},
      {12 + 345 / 100000.0, "######.#####", "12.00345"},
      {1.5, "####.####", "1.5"},
      // thousands
      {0, "#,##0", "0"},
      {999, "#,##0", "999"},
      {1000, "#,##0", "1,000"},
      {1234567, "#,##0", "1,234,567"},
      {-1234, "#,##0", "-1,234"},
      {1500000, "##,###,##0", "1,500,000"},
      {0, "###,###,###", ""},
      {1500, "###,###,###", "1,500"},
      {1500000, "########0", "1500000"},
      // percent, sections and literals
      {0.125, "0.0%", "12.5%"},
      {-2.25, "#0.0;(#0.0)", "(2.3)"},
      {2.25, "#0.0;(#0.0)", "2.3"},
      {0, "0;-0;\"zero\"", "zero"},
      {-5, "#;", "-5"},
      {5, "#0\"x\"", "5x"},
      {5, "\\$#0", "$5"},
      {-5, "$#0", "-$5"},
      {12345, "#-##", "123-45"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.text) << c.v << " with " << c.pattern;
}

// Format takes a shortcut for patterns of digit places and a point; every text must be the
// one the general reading gives: halves, values whose binary form lies just below or above a
// half (0.15, 1.005, 2.675), both signs, tiny, large and non-finite values.
TEST(Numbers, FormatOfPlainPatternsMatchesTheGeneralReading) {
  // The last three patterns hold sections, a comma and a percent sign, so they lie outside the
  // plain form and check that Format still agrees there.
  const char* const patterns[] = {"#0.0", "#0",     "##0.0",     "##.0",        "###.0",        "0.00",  "#0.00",
                                  "0.0",  "##0.00", "00",        "##0",         "#.00",         "####.#", "#",
                                  "0",    "#.",     ".",         ".0",          "0.#",          "#0.#",  "###.#####",
                                  "#.000", "000000", "0.000000000", "0.0000000000", "#0.0;(#0.0)", "#,##0.0", "0.0%"};
  std::vector<double> values = {0,
                                0.04,
                                0.05,
                                0.15,
                                0.25,
                                0.35,
                                0.45,
                                0.95,
                                0.125,
                                0.0005,
                                1.005,
                                1.45,
                                2.675,
                                9.95,
                                12.25,
                                99.95,
                                999.95,
                                999999.5,
                                99999999.95,
                                123456789.5,
                                999999999.4,
                                999999999.5,
                                1e9,
                                1e10 + 0.5,
                                4503599627370495.5,
                                1e15,
                                1e20,
                                1e-9,
                                5e-324,
                                DBL_MAX,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  // Every half of a tenth, a hundredth and a thousandth step, and the doubles on either side.
  for (int k = 0; k < 1000; ++k) {
    // With k = 267 and step 0.01 the half is 2.675; nextafter adds the closest double toward zero
    // and the closest one away from it.
    for (const double step : {1.0, 0.1, 0.01, 0.001}) {
      const double half = (k + 0.5) * step;
      values.push_back(half);
      values.push_back(std::nextafter(half, 0.0));
      values.push_back(std::nextafter(half, 1e300));
    }
  }
  // The state must not start at zero: shifts and exclusive-ors of zero stay zero, and every value
  // drawn would be the same.
  std::uint64_t state = 88172645463325252u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // Values of every size from 1e-7 to 1e11, with all their digits.
  for (int i = 0; i < 3000; ++i) values.push_back(static_cast<double>(next() >> 11) / 9007199254740992.0 * std::pow(10.0, i % 19 - 7));
  // Halves of up to nine digits, nudged by a relative 1e-16 to 1e-6: whether their 15-digit
  // form still ends in the half decides the rounding.
  for (int i = 0; i < 400; ++i) {
    const double digits = static_cast<double>(next() % 1000000000u) / std::pow(10.0, i % 10);
    // For example, 1234567.89 becomes 1234567.5 and, divided by 100, 12345.675: a tie for two
    // decimals.
    const double half = (std::floor(digits) + 0.5) / std::pow(10.0, i % 4);
    // On 12345.675 a nudge of 1e-15 vanishes in 15 digits and the tie remains, while 1e-13 shows
    // up as 12345.6750000012 and breaks it.
    for (const double nudge : {1e-16, 1e-15, 3e-15, 1e-14, 1e-13, 1e-12, 1e-10, 1e-8, 1e-6}) {
      values.push_back(half * (1 + nudge));
      values.push_back(half * (1 - nudge));
    }
  }
  for (const char* pattern : patterns) {
    for (const double v : values) {
      for (const double signed_v : {v, -v}) {
        const std::string general = FormatGeneral(signed_v, pattern);
        // Stops at the first mismatch, since the loops make over a million comparisons. The
        // hexadecimal form identifies the exact double, where neighbours could print alike in
        // decimal.
        ASSERT_EQ(Format(signed_v, pattern), general) << std::hexfloat << signed_v << " with " << pattern;
        // Starting from a text that is not empty shows that AppendFormat adds at the end and keeps
        // what was there.
        std::string appended = "Avg ";
        AppendFormat(appended, signed_v, pattern);
        ASSERT_EQ(appended, "Avg " + general) << std::hexfloat << signed_v << " with " << pattern;
      }
    }
  }
}

TEST(Numbers, FormatOfSinglesAndFields) {
  // A Single rounds on its 7-digit decimal form: 2.675f is 2.67499995... in binary.
  EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
  // Widened to double, the value keeps its binary error within 15 digits (2.67499995231628), so it
  // is no longer a tie and rounds down.
  EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
  EXPECT_EQ(Format(12, "##0.0"), "12.0");
  I16 field;
  field = -7;
  // The zeros count digits only; the minus comes on top of the three places.
  EXPECT_EQ(Format(field, "000"), "-007");
}

TEST(Numbers, TextHelpers) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Only blanks are trimmed; a tab stays and also shields what follows it.
  EXPECT_EQ(Trim("\ta "), "\ta");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Left("abc", 5), "abc");
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Right("abc", 2), "bc");
  EXPECT_EQ(Right("abc", 9), "abc");
  EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
  // Positions count from 1. A start past the end gives an empty text, but 0 is a fault.
  EXPECT_EQ(Mid("abcdef", 3), "cdef");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_THROW(Mid("abc", 0), FaultError);
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(-2), "");

  // The Align pair returns exactly the given width and cuts what is too long, on the left for
  // RightAlign and on the right for LeftAlign. The Pad pair only fills up and leaves a longer text
  // whole.
  EXPECT_EQ(RightAlign("7", 3), "  7");
  EXPECT_EQ(RightAlign("12345", 3), "345");  // a longer number loses its first characters
  EXPECT_EQ(LeftAlign("ab", 4), "ab  ");
  EXPECT_EQ(LeftAlign("abcdef", 4), "abcd");
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("abcdef", 3), "abcdef");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
}

TEST(Numbers, CaseOfWindows1252Text) {
  EXPECT_EQ(UCase("abc Xyz 1!"), "ABC XYZ 1!");
  // The distance between cases is not constant: E9 to C9 is 0x20, 9A to 8A is 0x10, and FF goes to
  // 9F. F7 and DF have no upper-case form in the code page and must stay; taking 0x20 from F7
  // would turn the division sign into the multiplication sign.
  EXPECT_EQ(UCase("\xE9\xE8\xFC\x9A\x9C\x9E\xFF\xF7\xDF"), "\xC9\xC8\xDC\x8A\x8C\x8E\x9F\xF7\xDF");
  EXPECT_EQ(LCase("ABC xyz"), "abc xyz");
  EXPECT_EQ(LCase("\xC9\xC8\xDC\x8A\x8C\x8E\x9F\xD7"), "\xE9\xE8\xFC\x9A\x9C\x9E\xFF\xD7");
}

}  // namespace
}  // namespace tf
