/*
 * Drives Table through its public calls and reads the outcome back through Cell, Rows and Cols.
 * The sort tests fill a table row by row, sort on one column and compare the first column, whose
 * values show where each row went. The rest change the size, clear the cells or step outside the
 * bounds, where a FaultError is expected.
 */
#include "support/Table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Fault.h"

namespace tf {
namespace {

// A table with a heading row and one row per {key, sort cell}.
Table MakeTable(const std::vector<std::pair<std::string, std::string>>& rows) {
  Table t(1, 2);
  t.SetCell(0, 0, "ID");
  t.SetCell(0, 1, "PTS/Game");
  for (const auto& [id, value] : rows) {
    const long r = t.AddRow();
    t.SetCell(r, 0, id);
    t.SetCell(r, 1, value);
  }
  return t;
}

std::string Column0(const Table& t) {
  std::string s;
  // An empty cell still takes its place between separators, so a blank heading shows as a leading
  // space, as in " 2 3 4 1".
  for (long r = 0; r < t.Rows(); ++r) s += t.Cell(r, 0) + (r + 1 < t.Rows() ? " " : "");
  return s;
}

TEST(Table, SortsTheRowsBelowTheHeadingsOnOneColumn) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    GridSort order;
    const char* ids;
  };
  const Case cases[] = {
      {"numbers by value, descending",
       {{"1", "9.5"}, {"2", "10.25"}, {"3", "9.75"}},
       GridSort::GenericDescending,
       "ID 2 3 1"},
      {"numbers by value, ascending",
       {{"1", "9.5"}, {"2", "10.25"}, {"3", "9.75"}},
       GridSort::GenericAscending,
       "ID 1 3 2"},
      {"empty cells last descending",
       {{"1", ""}, {"2", "3"}, {"3", ""}, {"4", "0"}},
       GridSort::GenericDescending,
       "ID 2 4 1 3"},
      {"empty cells first ascending",
       {{"1", "3"}, {"2", ""}, {"3", "0"}, {"4", ""}},
       GridSort::GenericAscending,
       "ID 2 4 3 1"},
      {"player keys break ties by league number",
       {{"7", "12.00007"}, {"345", "12.00345"}, {"9", "9.00009"}},
       GridSort::GenericDescending,
       "ID 345 7 9"},
      {"equal keys keep their order",
       {{"1", "5"}, {"2", "7"}, {"3", "5"}, {"4", "5"}},
       GridSort::GenericDescending,
       "ID 2 1 3 4"},
      {"texts by character code",
       {{"1", "Boston"}, {"2", "atlanta"}, {"3", "Albany"}},
       GridSort::GenericAscending,
       "ID 3 1 2"},
  };
  for (const auto& c : cases) {
    Table t = MakeTable(c.rows);
    t.Sort(1, c.order);
    EXPECT_EQ(Column0(t), c.ids) << c.name;
  }
}

TEST(Table, ASortStartsFromThePreviousOrder) {
  Table t(1, 3);
  const char* rows[][3] = {{"1", "5", "b"}, {"2", "5", "a"}, {"3", "6", "a"}, {"4", "5", "a"}};
  for (const auto& row : rows) {
    const long r = t.AddRow();
    for (long c = 0; c < 3; ++c) t.SetCell(r, c, row[c]);
  }
  t.Sort(2, GridSort::GenericAscending);  // a a a b: 2 3 4 1
  EXPECT_EQ(Column0(t), " 2 3 4 1");
  // From the order 2 3 4 1, the ties on 5 come out as 2 4 1. Had the sort started from the order
  // of insertion, they would be 1 2 4.
  t.Sort(1, GridSort::GenericAscending);  // ties on 5 stay as the first sort left them
  EXPECT_EQ(Column0(t), " 2 4 1 3");
  // Whole rows move together.
  EXPECT_EQ(t.Cell(4, 2), "a");
  // Row 3 now holds id 1, the row that came in with b.
  EXPECT_EQ(t.Cell(3, 2), "b");
}

TEST(Table, FixedRowsStayInPlace) {
  // The third argument is the number of top rows a sort leaves alone; with 0 even the first row
  // moves. In the tables built without it, the heading row stays.
  Table none(0, 1, 0);
  for (const char* v : {"3", "1", "2"}) none.SetCell(none.AddRow(), 0, v);
  none.Sort(0, GridSort::GenericAscending);
  EXPECT_EQ(Column0(none), "1 2 3");

  Table two(0, 1, 2);
  for (const char* v : {"9", "8", "3", "1"}) two.SetCell(two.AddRow(), 0, v);
  two.Sort(0, GridSort::GenericAscending);
  EXPECT_EQ(Column0(two), "9 8 1 3");

  Table headingsOnly(1, 1);
  headingsOnly.SetCell(0, 0, "H");
  headingsOnly.Sort(0, GridSort::GenericDescending);
  EXPECT_EQ(Column0(headingsOnly), "H");
}

TEST(Table, SizeChangesKeepWhatRemains) {
  Table t(2, 2);
  t.SetCell(1, 1, "x");
  t.SetRows(4);
  EXPECT_EQ(t.Rows(), 4);
  EXPECT_EQ(t.Cell(1, 1), "x");
  EXPECT_EQ(t.Cell(3, 1), "");
  t.SetCols(3);
  EXPECT_EQ(t.Cell(1, 1), "x");
  EXPECT_EQ(t.Cell(3, 2), "");
  t.SetCols(1);
  EXPECT_THROW(t.Cell(1, 1), FaultError);
  t.SetCols(2);
  EXPECT_EQ(t.Cell(1, 1), "");  // a dropped column comes back empty

  t.SetCell(2, 0, "two");
  t.SetCell(3, 0, "three");
  // Rows below the removed one move up, so "three" goes from row 3 to row 2.
  t.RemoveRow(2);
  EXPECT_EQ(t.Rows(), 3);
  EXPECT_EQ(t.Cell(2, 0), "three");

  t.SetCell(0, 0, "heading");
  // Clear empties the cells, the heading row's too, but keeps the size of 3 rows by 2 columns.
  t.Clear();
  EXPECT_EQ(t.Rows(), 3);
  EXPECT_EQ(t.Cols(), 2);
  EXPECT_EQ(t.Cell(0, 0), "");
  EXPECT_EQ(t.Cell(2, 0), "");

  t.SetRows(1);
  EXPECT_EQ(t.Rows(), 1);
}

TEST(Table, CellsOutsideTheTableAreFaults) {
  // Valid rows and columns are 0 and 1, so index 2 is the first one past the end; a negative index
  // or row count faults as well.
  Table t(2, 2);
  EXPECT_THROW(t.Cell(2, 0), FaultError);
  EXPECT_THROW(t.Cell(0, 2), FaultError);
  EXPECT_THROW(t.Cell(-1, 0), FaultError);
  EXPECT_THROW(t.SetCell(0, -1, "x"), FaultError);
  EXPECT_THROW(t.RemoveRow(2), FaultError);
  EXPECT_THROW(t.Sort(2, GridSort::GenericAscending), FaultError);
  EXPECT_THROW(t.SetRows(-1), FaultError);
}

}  // namespace
}  // namespace tf
