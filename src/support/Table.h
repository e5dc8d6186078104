#pragma once
// A table of text cells standing for a grid that is never shown and serves as a sortable
// table: rows and columns numbered from 0, every cell a text, the first FixedRows rows
// (row 0, the headings, by default) kept in place by a sort. Readers sort it on a key
// column and walk its rows from the top; the order stays until the next sort.
//
// A cell outside the table is a fault, as it is for the grid.

#include <string>
#include <string_view>
#include <vector>

#include "support/Sort.h"

namespace tf {

// The grid's sort codes, with the values settings files store for them.
enum class GridSort { GenericAscending = 1, GenericDescending = 2 };

class Table {
 public:
  explicit Table(long rows = 0, long cols = 0, long fixedRows = 1);

  long Rows() const { return static_cast<long>(cells_.size()); }
  long Cols() const { return cols_; }
  long FixedRows() const { return fixedRows_; }

  // Changing the row count keeps the rows that remain and adds empty ones; changing the
  // column count keeps the cells of the columns that remain.
  void SetRows(long rows);
  void SetCols(long cols);
  void SetFixedRows(long fixedRows);

  const std::string& Cell(long row, long col) const;
  void SetCell(long row, long col, std::string_view text);

  // Appends an empty row and gives its number.
  long AddRow();
  // Removes one row; the rows below move up.
  void RemoveRow(long row);
  // Empties every cell, headings included; the size stays.
  void Clear();

  // Sorts the rows below the fixed rows on the texts of one column with the generic sort.
  // Rows with equal keys keep the order they had before the sort.
  void Sort(long col, GridSort order);

 private:
  void CheckCell(long row, long col) const;
  std::vector<std::vector<std::string>> cells_;
  long cols_ = 0;
  long fixedRows_ = 1;
};

}  // namespace tf
