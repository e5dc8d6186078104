// Upper case by character: names on the desktop and on disk (UTF-8) upper-cased whole, alike
// with the league files' byte-by-byte upper case where Windows-1252 holds the character.

#include "support/TextCase.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Cp1252.h"
#include "support/Numbers.h"

namespace tf {
namespace {

TEST(UpperUtf8, EveryCharacterWhole) {
  struct Case {
    const char* typed;
    const char* upper;
  } cases[] = {
      {"Rapport \xC3\xA9t\xC3\xA9 \xE2\x80\x9C\xC3\xBC\xE2\x80\x9D", "RAPPORT \xC3\x89T\xC3\x89 \xE2\x80\x9C\xC3\x9C\xE2\x80\x9D"},  // été “ü”
      {"R\xC3\xA9sum\xC3\xA9\xE2\x80\x9D", "R\xC3\x89SUM\xC3\x89\xE2\x80\x9D"},  // Résumé”
      {"plain 1/2, a-z_09", "PLAIN 1/2, A-Z_09"},
      {"prix 5\xE2\x82\xAC", "PRIX 5\xE2\x82\xAC"},                            // the euro sign has no case
      {"Stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},                                // ß keeps its one character
      {"5\xC2\xB5m \xC6\x92", "5\xC2\xB5M \xC6\x92"},                         // µ and ƒ: Windows-1252 has no capital
      {"\xC3\xBF \xC5\xA1 \xC5\x93 \xC5\xBE", "\xC5\xB8 \xC5\xA0 \xC5\x92 \xC5\xBD"},  // ÿ š œ ž
      {"\xC3\xA0\xC3\xBE\xC3\xB7", "\xC3\x80\xC3\x9E\xC3\xB7"},              // à þ ÷ (÷ has no case)
      {"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\x93" "D\xC5\xB9"},      // łódź
      {"\xCF\x83\xCE\xBF\xCF\x86\xCF\x82", "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\xA3"},  // σοφς
      {"\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xD1\x91", "\xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90 \xD0\x81"},  // москва ё
      {"\xC4\xB1\xC5\xBF", "IS"},                                              // dotless i, long s
      {"\xE1\xBA\xA1\xE1\xBB\xB3", "\xE1\xBA\xA0\xE1\xBB\xB2"},              // ạ ỳ
      {"\xE6\x97\xA5\xE6\x9C\xAC \xE2\x80\x99", "\xE6\x97\xA5\xE6\x9C\xAC \xE2\x80\x99"},  // 日本 ’: no case
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},                                // a Deseret letter, four bytes
      {"bad \xFC\x94 \xC3", "BAD \xFC\x94 \xC3"},                             // broken bytes stay as they are
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperUtf8(c.typed), c.upper) << c.typed;
}

// Every Windows-1252 character upper-cases as the league files' UCase does.
TEST(UpperUtf8, AgreesWithTheLeagueFilesUpperCase) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(UpperUtf8(Cp1252ToUtf8(one)), Cp1252ToUtf8(UCase(one))) << b;
  }
}

}  // namespace
}  // namespace tf
