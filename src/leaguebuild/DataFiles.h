#pragma once
// The project's data files the bundled league is made from: text of one entry a line, and
// comma-separated tables (no cell holds a comma or a quote).

#include <string>
#include <vector>

namespace tf {

// Every line of a file, without its line end. Throws IoError when the file cannot be read.
std::vector<std::string> DataFileLines(const std::string& path);
// The cells of a table line.
std::vector<std::string> CsvCells(const std::string& line);

}  // namespace tf
