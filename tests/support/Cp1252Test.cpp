#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tf {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsBothWays) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  };
  const Case cases[] = {
      {"Quebec", "Quebec"},
      {"Qu\xE9" "bec", "Qu\xC3\xA9" "bec"},       // e acute
      {"\x80", "\xE2\x82\xAC"},                   // euro sign
      {"\x92", "\xE2\x80\x99"},                   // right single quote
      {"\x9F", "\xC5\xB8"},                       // Y with diaeresis
      {"\xF8", "\xC3\xB8"},                       // a slashed o, not the degree mark
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined: C1 controls
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
  }
  EXPECT_EQ(Cp1252ToCodePoint(0x80), U'\u20AC');
  EXPECT_EQ(Cp1252ToCodePoint(0x41), U'A');
}

TEST(Cp1252, UnrepresentableAndBrokenInputBecomesTheReplacement) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"not in the code page", "a\xE4\xB8\xAD" "b", "a?b"},
      {"four-byte character", "\xF0\x9F\x8F\x88", "?"},
      {"stray continuation byte", "a\x80" "b", "a?b"},
      {"invalid lead byte", "\xFF", "?"},
      {"truncated sequence", "a\xC3", "a?"},
      {"sequence cut by ASCII", "\xC3" "b", "?b"},
      {"overlong form", "\xE0\x80\x80", "?"},
      {"overlong two-byte lead", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.name;
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD", '_'), "_");
}

// The text as the desktop shows it: Windows-1252 text, in which names and paths read from the
// disk (UTF-8) may stand; a valid sequence of two or more bytes stays what it encodes, every
// other byte is read as Windows-1252.
TEST(Cp1252, TextWithNamesFromTheDiskAsTheDesktopShowsIt) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "Ligue", "Ligue"},
      {"typed in the code page", "Ligue \xE9t\xE9 \x93\xFC\x94", "Ligue \xC3\xA9t\xC3\xA9 \xE2\x80\x9C\xC3\xBC\xE2\x80\x9D"},
      {"a path from the disk", "/x/Ligue \xC3\xA9t\xC3\xA9/", "/x/Ligue \xC3\xA9t\xC3\xA9/"},
      {"both in one text", "cannot write \"/x/\xC3\xA9\": Caf\xE9", "cannot write \"/x/\xC3\xA9\": Caf\xC3\xA9"},
      {"four bytes", "\xF0\x9F\x8F\x88", "\xF0\x9F\x8F\x88"},
      {"a lead byte alone", "a\xC3", "a\xC3\x83"},
      {"a lead byte before ASCII", "\xC3" "b", "\xC3\x83" "b"},
      {"a stray continuation byte", "\x80", "\xE2\x82\xAC"},
      {"an overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToUtf8(c.text), c.shown) << c.name;
}

}  // namespace
}  // namespace tf
