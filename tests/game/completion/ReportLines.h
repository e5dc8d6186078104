#pragma once
// The lines of a report text, each without its CR LF.

#include <string>
#include <vector>

namespace tf::test {

inline std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace tf::test
