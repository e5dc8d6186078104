#pragma once
// A grid saved as a comma-separated file for spreadsheets: the grid a window hands its CSV
// export, and the text the export writes of it.
//
// Row 0 is taken as the heading row. A column of width 0 or less is hidden and not saved; the
// shown columns are separated by commas, none after the last. Each cell is written trimmed of
// blanks as one field (support/CsvCell.h): a cell holding a comma, such as a player's
// "Last,First", is quoted whole, so every line has the heading's fields whatever any row holds,
// and a field a spreadsheet would run as a formula gets a leading apostrophe. In rows 1 on, a
// column headed "VAL..." or "SAL..." (a value or salary) has each cell that reads as a number
// rewritten, in the grid too, as a whole number without separators.

#include <string>
#include <vector>

#include "support/Table.h"

namespace tf {

struct CsvExportGrid {
  Table Grid;
  std::vector<long> ColumnTwips;
};

// The file's text: one line per row, each ended by CR LF.
std::string CsvFileText(CsvExportGrid& grid);

}  // namespace tf
