#pragma once
// A grid shown on a window: a table of text cells with its header rows, the width of every
// column and the height of every row in twips (0 hides one), each column's alignment, the
// colours of the body, the header cells and the empty area below the last row, the current
// cell, and the place and visibility every control has. The form models fill it; the grid
// skin only shows it and reports the row a double click falls on.

#include <string>
#include <string_view>
#include <vector>

#include "model/FormControls.h"
#include "support/Table.h"

namespace tf {

struct GridControl : Control {
  Table Cells{1, 1, 1};
  std::vector<double> ColWidths = std::vector<double>(1, 960);
  std::vector<double> RowHeights = std::vector<double>(1, 240);
  std::vector<TextAlign> ColAlignment = std::vector<TextAlign>(1, TextAlign::Left);
  long BackColorFixed = Rgb(192, 192, 192);
  long ForeColorFixed = kBlack;
  long BackColorBkg = Rgb(128, 128, 128);
  long FixedCols = 0;
  long Row = 0;  // the current cell
  long Col = 0;
  bool VerticalScrollBar = false;

  GridControl() {
    BackColor = kWhite;
    ForeColor = kBlack;
  }

  long Rows() const { return Cells.Rows(); }
  long Cols() const { return Cells.Cols(); }
  // A new row takes the height of row 0; a new column the width and alignment of the last.
  void SetRows(long rows) {
    Cells.SetRows(rows);
    RowHeights.resize(static_cast<std::size_t>(rows), RowHeights.empty() ? 240 : RowHeights.front());
  }
  void SetCols(long cols) {
    Cells.SetCols(cols);
    ColWidths.resize(static_cast<std::size_t>(cols), ColWidths.empty() ? 960 : ColWidths.back());
    ColAlignment.resize(static_cast<std::size_t>(cols), TextAlign::Left);
  }
  const std::string& TextMatrix(long row, long col) const { return Cells.Cell(row, col); }
  void SetText(long row, long col, std::string_view text) { Cells.SetCell(row, col, text); }
  double& ColWidth(long col) { return ColWidths.at(static_cast<std::size_t>(col)); }
  double& RowHeight(long row) { return RowHeights.at(static_cast<std::size_t>(row)); }
  // Empties every cell; the counts, widths and heights stay.
  void Clear() { Cells.Clear(); }
  // Sorts the body rows on column Col.
  void Sort(GridSort order) { Cells.Sort(Col, order); }
};

}  // namespace tf
