// The spreadsheet cell writer: a text a spreadsheet would run as a formula gets a leading
// apostrophe; every other text, numbers with their sign included, is written as it stands.

#include <gtest/gtest.h>

#include "support/CsvCell.h"

namespace tf {
namespace {

TEST(CsvCell, ATextThatWouldRunAsAFormulaGetsAnApostrophe) {
  struct Case {
    const char* Text;
    const char* Cell;
  };
  const Case cases[] = {
      {"=1+1", "'=1+1"},   {"+SUM(A1)", "'+SUM(A1)"}, {"@cmd", "'@cmd"},   {"\tx", "'\tx"},
      {"\rx", "'\rx"},     {"-x", "'-x"},             {"-", "'-"},         {"- 5", "'- 5"},
      {"-5", "-5"},        {"-5.25", "-5.25"},        {"-5 ", "-5 "},      {"-5.2.1", "'-5.2.1"},
      {"+5", "'+5"},       {"A=1", "A=1"},            {"Smith", "Smith"},  {"", ""},
      {" -x", " -x"},      {" 25 ", " 25 "},          {"10+", "10+"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvTextCell(c.Text), c.Cell) << c.Text;
    EXPECT_EQ(CsvRunsAsFormula(c.Text), c.Cell[0] == '\'') << c.Text;
  }
}

}  // namespace
}  // namespace tf
