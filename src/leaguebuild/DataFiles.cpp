/*
 * Loads a data file whole and splits it into lines, and cuts a table line at its commas.
 */
#include "leaguebuild/DataFiles.h"

#include <cstdint>
#include <string_view>

#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {

std::vector<std::string> DataFileLines(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> CsvCells(const std::string& line) {
  // Starting from one empty cell, an empty line gives one cell and "a,,b," gives four.
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == ',') cells.emplace_back();
    else cells.back() += c;
  }
  return cells;
}

}  // namespace tf
