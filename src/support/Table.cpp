/*
 * Holds the cells as a vector of rows, each cols_ long, a shape that every change of size keeps.
 * Negative sizes and positions outside the table go to Fault before they are cast to an unsigned
 * type. A sort takes one column as keys, gets an order from GenericSortOrder and moves whole rows
 * into it.
 */
#include "support/Table.h"

#include <algorithm>

#include <fmt/format.h>

#include "support/Fault.h"

namespace tf {
namespace {

void CheckCount(long n, const char* what) {
  if (n < 0) Fault(fmt::format("table {} {} below 0", what, n));
}

}  // namespace

Table::Table(long rows, long cols, long fixedRows) {
  // Columns come first, so SetRows makes its rows at full width.
  SetCols(cols);
  SetRows(rows);
  SetFixedRows(fixedRows);
}

void Table::SetRows(long rows) {
  CheckCount(rows, "rows");
  cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols_)));
}

void Table::SetCols(long cols) {
  CheckCount(cols, "columns");
  cols_ = cols;
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols));
}

void Table::SetFixedRows(long fixedRows) {
  CheckCount(fixedRows, "fixed rows");
  fixedRows_ = fixedRows;
}

void Table::CheckCell(long row, long col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
    Fault(fmt::format("table cell ({}, {}) outside {} rows and {} columns", row, col, Rows(), cols_));
}

const std::string& Table::Cell(long row, long col) const {
  CheckCell(row, col);
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Table::SetCell(long row, long col, std::string_view text) {
  CheckCell(row, col);
  // The text becomes a string of its own before the assignment, so it may be a view into this very
  // cell.
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::string(text);
}

long Table::AddRow() {
  SetRows(Rows() + 1);
  return Rows() - 1;
}

void Table::RemoveRow(long row) {
  if (row < 0 || row >= Rows()) Fault(fmt::format("table row {} outside {} rows", row, Rows()));
  cells_.erase(cells_.begin() + row);
}

void Table::Clear() {
  for (auto& row : cells_)
    for (auto& cell : row) cell.clear();
}

void Table::Sort(long col, GridSort order) {
  if (col < 0 || col >= cols_) Fault(fmt::format("table sort column {} outside {} columns", col, cols_));
  // fixedRows_ may exceed the row count, and the unsigned subtraction below would then wrap.
  if (fixedRows_ >= Rows()) return;
  const auto first = static_cast<std::size_t>(fixedRows_);
  std::vector<std::string> keys;
  keys.reserve(cells_.size() - first);
  for (std::size_t r = first; r < cells_.size(); ++r) keys.push_back(cells_[r][static_cast<std::size_t>(col)]);
  const auto permutation =
      GenericSortOrder(keys, order == GridSort::GenericAscending ? SortOrder::Ascending : SortOrder::Descending);
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(permutation.size());
  // Positions count from the first sorted row: with one fixed row, a permutation of {1, 0} puts
  // old row 2 at row 1 and old row 1 at row 2.
  for (const std::size_t p : permutation) sorted.push_back(std::move(cells_[first + p]));
  std::move(sorted.begin(), sorted.end(), cells_.begin() + static_cast<long>(first));
}

}  // namespace tf
