#pragma once
// SCORES in the league folder: two 40-byte lines per played game, one from each team's side,
// appended at game end.

#include <cstdint>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr const char* kScoresFileName = "SCORES";
inline constexpr std::size_t kScoreLineLength = sizeof(GameScoreRecord);

// The number of lines a file of this length holds: Int(length / 40 + 0.9), so a partial last
// line counts once it has 4 bytes.
long ScoreLineCountOf(std::uint64_t fileLength);

// Every line of the league's SCORES in file order (a partial last line reads with zeros); a
// missing file gives none and is not created. Throws IoError when the file cannot be read.
std::vector<GameScoreRecord> ReadScoreLines(const World& w);

}  // namespace tf
