// The workbench's strict reader of outside comma-separated files: the length a field may have.

#include "workbench/StrictCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// A field exactly at the format's length is taken, one character more refuses the file; the
// length is the field's as read: without its quotes, a doubled quote as one, without the blanks
// around it.
TEST(StrictCsv, AFieldAtItsLengthIsTakenOneMoreIsRefused) {
  const CsvFormat format{.Fields = 2, .HeaderLines = 0, .MaxFieldLength = 8};
  struct Case {
    const char* Line;
    std::vector<std::string> Fields;  // as read, when taken
    const char* Error;                // when refused
  };
  const Case cases[] = {
      {"12345678,x", {"12345678", "x"}, ""},
      {"123456789,x", {}, "in.csv line 1: field 1 is longer than 8 characters"},
      {"x,12345678", {"x", "12345678"}, ""},
      {"x,123456789", {}, "in.csv line 1: field 2 is longer than 8 characters"},
      {"\"12345678\",x", {"12345678", "x"}, ""},
      {"\"123456789\",x", {}, "in.csv line 1: field 1 is longer than 8 characters"},
      {"\"1234\"\"678\",x", {"1234\"678", "x"}, ""},
      {"\"1234\"\"6789\",x", {}, "in.csv line 1: field 1 is longer than 8 characters"},
      {"  12345678  ,x", {"12345678", "x"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    const CsvRead read = ReadStrictCsv(std::string(c.Line) + "\r\n", "in.csv", format);
    EXPECT_EQ(read.Error, c.Error);
    EXPECT_EQ(read.Ok, std::string(c.Error).empty());
    if (!read.Ok) {
      EXPECT_TRUE(read.Rows.empty());
      continue;
    }
    ASSERT_EQ(read.Rows.size(), 1u);
    EXPECT_EQ(read.Rows[0].Fields, c.Fields);
  }
}

}  // namespace
}  // namespace tf
