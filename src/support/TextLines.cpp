/*
 * Copies each view ForEachTextLine gives, so the lines can outlive the text.
 */
#include "support/TextLines.h"

namespace tf {

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace tf
