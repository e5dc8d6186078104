#pragma once
// Cells of the comma-separated files the program writes for spreadsheets. A text a
// spreadsheet would run as a formula (one beginning with "=", "+", "@", a tab or a carriage
// return, or with "-" when it is not a number) is written with a leading apostrophe, so the
// spreadsheet shows it as text and runs nothing; every other text is written as it stands.

#include <string>
#include <string_view>

namespace tf {

bool CsvRunsAsFormula(std::string_view text);
std::string CsvTextCell(std::string_view text);

}  // namespace tf
