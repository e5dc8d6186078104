/*
 * Reads report files into lines and answers questions about a line's place and wording.
 * ReadReportLines hands its lines back without storing them, while ReportLine and ReportLineCount
 * work on w.report.ReportLines. During printing, IsKindMarker and MarkerKind switch the current
 * kind, and the wording tests then choose fonts by it.
 */
#include "reports/ReportFile.h"

#include <algorithm>

#include "data/Folders.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {

std::string ReportFilePath(const World& w) { return InLeagueFolder(w, kReportWorkFileName); }

std::string ReportHtmlPath(const World& w) { return InLeagueFolder(w, kReportHtmlFileName); }

std::vector<std::string> ReadReportLines(const std::string& path, std::size_t cutTo) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  std::vector<std::string> lines = TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // The last line has to be moved before the resize drops it: of 10,003 lines, the first 9,999
  // stay and the 10,003rd becomes number 10,000.
  if (lines.size() > kMaxReportLines) {
    lines[kMaxReportLines - 1] = std::move(lines.back());
    lines.resize(kMaxReportLines);
  }
  if (cutTo > 0)
    for (std::string& line : lines)
      if (line.size() > cutTo) line.resize(cutTo);
  return lines;
}

const std::string& ReportLine(const World& w, long n) {
  // Static, so the reference returned for a number out of range stays valid after the call.
  static const std::string kNone;
  const std::vector<std::string>& lines = w.report.ReportLines;
  if (n < 1 || n > static_cast<long>(lines.size())) return kNone;
  return lines[static_cast<std::size_t>(n - 1)];
}

long ReportLineCount(const World& w) { return static_cast<long>(w.report.ReportLines.size()); }

bool IsKindMarker(std::string_view line) { return !line.empty() && line.front() == '.' && RTrimView(line).size() > 1; }

std::string MarkerKind(std::string_view line) { return std::string(RTrimView(line)); }

bool StartsWithAny(std::string_view text, std::initializer_list<const char*> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return text.starts_with(p); });
}

bool EndsWithAny(std::string_view text, std::initializer_list<const char*> suffixes) {
  return std::any_of(suffixes.begin(), suffixes.end(), [&](const char* s) { return text.ends_with(s); });
}

bool IsAnyOf(std::string_view text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* word) { return text == word; });
}

bool BeginsWithBox(std::string_view kind) { return kind.substr(0, 3) == "BOX"; }

// The second dash matters: the first ten characters of "BOXSCORE-BOTH" are "BOXSCORE-B", so it is
// refused here although BeginsWithBox accepts it.
bool IsBoxScoreKind(std::string_view kind) {
  return kind == "BOXSCORE" || kind == ".BOXSCORE" || kind.substr(0, 10) == "BOXSCORE--";
}

}  // namespace tf
