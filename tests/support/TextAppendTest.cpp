/*
 * Compares text built by AppendPieces and AssignPieces with the same text written out or made by
 * std::to_string. The first test mixes strings, views, pointers, characters and numbers of several
 * types; the second also checks that assigning reuses the string's buffer.
 */
#include "support/TextAppend.h"

#include <climits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(TextAppend, WritesEachKindOfPieceAsTheTextWouldBeJoined) {
  const std::string name = "Harrington";
  const std::string_view view = "the 35";
  const char* pointer = " yard line";
  struct Case {
    std::string Start;
    std::string Got;
    std::string Want;
  };
  // Takes start by value and returns it, so each row can build its own text in place and mix piece
  // types freely.
  auto appended = [](std::string start, const auto&... pieces) {
    AppendPieces(start, pieces...);
    return start;
  };
  // LLONG_MIN has no positive counterpart in its type, so negating it before writing the digits
  // would overflow.
  const Case cases[] = {
      {"", appended("", name, " brings him down"), "Harrington brings him down"},
      {"", appended("", "at ", view, pointer), "at the 35 yard line"},
      {"", appended("", "gain of ", 12L), "gain of 12"},
      {"", appended("", "loss of ", -3), "loss of -3"},
      {"", appended("", 0, ' ', 7, '!'), "0 7!"},
      {"", appended("", LLONG_MIN), std::to_string(LLONG_MIN)},
      {"", appended("", LONG_MAX), std::to_string(LONG_MAX)},
      {"", appended("", std::string(), "", std::string_view()), ""},
      {"kept ", appended("kept ", "and ", name), "kept and Harrington"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Got, c.Want) << "from \"" << c.Start << '"';
  // A number is written as the library writes it, whatever its width.
  for (const long v : {0L, 9L, 10L, -1L, -10L, 99999L, -1234567L}) EXPECT_EQ(appended("", v), std::to_string(v));
  EXPECT_EQ(appended("", static_cast<short>(-42)), "-42");
  EXPECT_EQ(appended("", 42U), "42");
}

TEST(TextAppend, AssignReplacesTheTextAndKeepsTheStringsMemory) {
  std::string line = "a line long enough to live outside the string itself";
  // Address and capacity are read before the assignment; equal values afterwards show that the
  // same buffer is still in use.
  const char* memory = line.data();
  const std::size_t capacity = line.capacity();
  AssignPieces(line, "tackled by ", std::string("Jones"));
  EXPECT_EQ(line, "tackled by Jones");
  EXPECT_EQ(line.data(), memory);
  EXPECT_EQ(line.capacity(), capacity);
  AssignPieces(line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(line.data(), memory);

  // Grown to a longer text, it holds that text whole.
  const std::string longer(200, 'x');
  // These 201 characters may exceed the old capacity, so the address is not compared here.
  AssignPieces(line, longer, 5);
  EXPECT_EQ(line, longer + "5");
}

}  // namespace
}  // namespace tf
