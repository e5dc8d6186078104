#include "season/SavedBoxText.h"

#include <algorithm>
#include <cstring>

#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "model/BoxRecords.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr std::size_t kOldRecordLength = 80;
constexpr long kOldFirstRecord = 36;
constexpr int kOldLines = 405;
constexpr std::size_t kRecordLength = 100;
constexpr long kOlderFirstRecord = 35;
constexpr int kOlderLines = 400;
constexpr long kTextFirstRecord = 1501;
constexpr int kTextLines = 500;
constexpr std::size_t kBlockAt = 14 * 10000;  // record 15 read with 10000-byte records
constexpr int kAfterBoxLine = 125;            // "ENDBOX" goes on at line 126
constexpr int kAfterFinePrintLine = 345;      // "ENDFINEPRINT" goes on at line 346

// `count` lines of `recordLength` bytes from record `firstRecord` on; with `sections`, the
// lines "ENDBOX" and "ENDFINEPRINT" are dropped and reading goes on past their blocks.
std::vector<std::string> Lines(const std::vector<std::uint8_t>& bytes, std::size_t recordLength, long firstRecord,
                               int count, bool sections) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    const std::size_t start = static_cast<std::size_t>(firstRecord + k - 2) * recordLength;
    std::string line(recordLength, ' ');
    for (std::size_t i = 0; i < recordLength && start + i < bytes.size(); ++i)
      line[i] = bytes[start + i] == 0 ? ' ' : static_cast<char>(bytes[start + i]);
    if (sections) {
      const std::string trimmed = Trim(line);
      if (trimmed == "ENDBOX") {
        k = std::max(k, kAfterBoxLine);
        continue;
      }
      if (trimmed == "ENDFINEPRINT") {
        k = std::max(k, kAfterFinePrintLine);
        continue;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// The film a box names and the film play of each of its lines, from its information block.
void ReadBoxFilmLinks(World& w, const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kBlockAt + sizeof(BoxInfoBlock)) return;
  BoxInfoBlock block{};
  std::memcpy(&block, bytes.data() + kBlockAt, sizeof block);
  w.completion.BoxInfo = block;
  w.completion.FilmFileName = block.FilmFileName.GetRightTrimmed();
  for (long k = 0; k <= 450; ++k) w.completion.BoxLinePlayNumbers[k] = block.BoxLineFilmRefs[k];
}

}  // namespace

std::vector<std::string> ReadSavedBoxLines(World& w, const std::vector<std::uint8_t>& bytes, long formatMarker,
                                           BoxLayoutRule rule) {
  // A box without film links (an older layout) opens no film from its lines.
  w.completion.BoxLinePlayNumbers = {};
  w.completion.BoxInfo = {};
  std::vector<std::string> lines;
  if (formatMarker < kScheduleFormatMarker) {
    lines = Lines(bytes, kOldRecordLength, kOldFirstRecord, kOldLines, true);
  } else {
    w.report.ReportFilmOpen = 0;
    LoadBoxScoreHeader(w);
    const int layout = bytes.size() > kBlockAt ? bytes[kBlockAt] : 0;
    const bool current = rule == BoxLayoutRule::Marked ? layout == kCurrentBoxLayout : layout <= kCurrentBoxLayout;
    if (current) {
      lines = Lines(bytes, kRecordLength, kTextFirstRecord, kTextLines, false);
      ReadBoxFilmLinks(w, bytes);
    } else if (rule == BoxLayoutRule::Marked) {
      lines = Lines(bytes, kRecordLength, kOlderFirstRecord, kOlderLines, true);
    }
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void WriteSavedBoxReport(World& w, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (UpperAscii(line.substr(0, 4)) == "GAME") break;
    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\r\n";
  }
  w.report.WorkFilePath = InLeagueFolder(w, kReportWorkFileName);
  ReplaceFile(w.report.WorkFilePath, std::string_view(text));
}

}  // namespace tf
