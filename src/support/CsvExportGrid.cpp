#include "support/CsvExportGrid.h"

#include "support/CsvCell.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// A cell as it is written: trimmed; each of the fields its commas make guarded on its own,
// since a spreadsheet reads each as a cell.
std::string WrittenCell(const std::string& cell) {
  const std::string text = Trim(cell);
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    out += CsvTextCell(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    out += ',';
    start = comma + 1;
  }
  return out;
}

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
    for (long c = 0; c < cols; ++c) {
      const long width = static_cast<std::size_t>(c) < grid.ColumnTwips.size() ? grid.ColumnTwips[static_cast<std::size_t>(c)] : 0;
      if (width <= 0) continue;
      if (r >= 1 && ValueColumn(t.Cell(0, c))) {
        if (const auto value = ParseNumber(t.Cell(r, c))) t.SetCell(r, c, Format(*value, "########0"));
      }
      text += WrittenCell(t.Cell(r, c));
      if (c != cols - 1) text += ',';
      if (r == 0 && c <= 4 && t.Rows() > 1 && t.Cell(1, c).find(',') != std::string::npos) text += ',';
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace tf
