#include "support/CsvCell.h"

#include <cctype>

namespace tf {
namespace {

// A number as a spreadsheet reads one: a sign, digits with at most one decimal point, then
// nothing but blanks.
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) digits = true;
    else if (c == '.' && !point) point = true;
    else break;
  }
  for (; i < text.size(); ++i)
    if (text[i] != ' ') return false;
  return digits;
}

}  // namespace

bool CsvRunsAsFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r':
      return true;
    case '-':
      return !IsNumber(text);
    default:
      return false;
  }
}

std::string CsvTextCell(std::string_view text) {
  return CsvRunsAsFormula(text) ? "'" + std::string(text) : std::string(text);
}

}  // namespace tf
