#include "model/PositionCode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tf {
namespace {

// A position field of the player's record read as the packed code the game state holds: the
// text trimmed of blanks and zero bytes on both sides; the widest code fills the field, a longer
// text was cut when stored, and a field with a NUL inside (never written by this program) reads
// as blank instead of stopping the game.
TEST(PositionCode, FieldReadsAsItsTrimmedTextOrBlank) {
  struct Case {
    std::string_view stored;
    std::string_view code;
  } cases[] = {
      {"DE-LB", "DE-LB"},                            // the full width
      {"C-G-T-X", "C-G-T"},                          // cut to the field's 5 characters
      {"  QB ", "QB"},                               // blanks on both sides
      {std::string_view("K\0\0\0\0", 5), "K"},        // zero bytes after the code
      {std::string_view("\0\0RB\0", 5), "RB"},        // and before it
      {std::string_view("D\0E", 3), ""},             // a NUL inside
      {std::string_view("Q B\0T", 5), ""},           // a NUL between other characters
      {"", ""},
  };
  for (const auto& c : cases) {
    Text<5> field;
    field.Set(c.stored);
    EXPECT_EQ(PositionCode(field), c.code) << c.stored;
  }
  const Text<5> neverWritten{};
  EXPECT_TRUE(PositionCode(neverWritten).empty());
}

}  // namespace
}  // namespace tf
