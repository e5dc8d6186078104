#include "support/TextLines.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tf {
namespace {

// Every line end alone, mixed, doubled and at the text's ends, and lines long enough that a
// line end lies past the first block a search scans at once.
TEST(TextLines, CutsAtEveryKindOfLineEnd) {
  const std::string wide(70, 'x');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
      {"\r\r\n", {"", ""}},
      {"\n\r", {"", ""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"\r", {""}},
      {wide + "\r\n" + wide + "\n" + wide, {wide, wide, wide}},
      {wide + "\r" + wide + "\r\n", {wide, wide}},
      {"a\r" + wide + "\nb", {"a", wide, "b"}},
      {"a\n" + wide + "\rb", {"a", wide, "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tf
