/*
 * Builds the CSV text cell by cell from the columns of positive width, rewriting numbers under
 * value headings in the caller's grid before each cell is read back for output.
 */
#include "support/CsvExportGrid.h"

#include "support/CsvCell.h"
#include "support/Numbers.h"

namespace tf {

namespace {

bool ValueColumn(const std::string& heading) {
  const std::string h = UCase(Trim(heading));
  return h.rfind("VAL", 0) == 0 || h.rfind("SAL", 0) == 0;
}

}  // namespace

std::string CsvFileText(CsvExportGrid& grid) {
  Table& t = grid.Grid;
  const long cols = t.Cols();
  std::string text;
  for (long r = 0; r < t.Rows(); ++r) {
    bool first = true;
    for (long c = 0; c < cols; ++c) {
      // A column past the end of ColumnTwips counts as width 0, so it is left out.
      const long width = static_cast<std::size_t>(c) < grid.ColumnTwips.size() ? grid.ColumnTwips[static_cast<std::size_t>(c)] : 0;
      if (width <= 0) continue;
      if (r >= 1 && ValueColumn(t.Cell(0, c))) {
        if (const auto value = ParseNumber(t.Cell(r, c))) t.SetCell(r, c, Format(*value, "########0"));
      }
      if (!first) text += ',';
      first = false;
      text += CsvTextCell(Trim(t.Cell(r, c)));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace tf
