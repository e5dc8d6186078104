/*
 * Reads the league's score file whole and copies its bytes into fixed-length records, with
 * ScoreLineCountOf deciding how many there are.
 */
#include "season/ScoreLines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/Folders.h"
#include "support/Fields.h"
#include "support/RecordIO.h"

namespace tf {

long ScoreLineCountOf(std::uint64_t fileLength) {
  // With 40-byte lines, 90 bytes give 2.25 + 0.9, cut to 3 lines, while 82 give 2.95, cut to 2.
  return SaturateTrunc<long>(std::floor(static_cast<double>(fileLength) / kScoreLineLength + 0.9));
}

std::vector<GameScoreRecord> ReadScoreLines(const World& w) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, kScoresFileName));
  const auto count = static_cast<std::size_t>(ScoreLineCountOf(bytes.size()));
  std::vector<GameScoreRecord> lines(count);
  if (count == 0) return lines;
  // A partial last line reads as zeros past the end of the file.
  std::vector<std::uint8_t> padded(count * kScoreLineLength, 0);
  // The smaller size limits the copy, because a tail too short to count leaves the file longer
  // than the buffer.
  std::memcpy(padded.data(), bytes.data(), std::min(bytes.size(), padded.size()));
  std::memcpy(static_cast<void*>(lines.data()), padded.data(), padded.size());
  return lines;
}

}  // namespace tf
