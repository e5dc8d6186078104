#pragma once
// The playoff brackets of the league folder: PLAYOFFS holds bracket b (1..5) in record b of
// 5000 bytes; a file of at most 5999 bytes is the older layout, one record packing brackets
// 0..5. Loading converts the older layout in memory; saving always writes the current one.

#include <string_view>

#include "model/World.h"

namespace tf {

inline constexpr std::string_view kPlayoffsFileName = "PLAYOFFS";

// Reads PlayoffBrackets (1..5, or 0..5 from the older layout), gives every bracket its re-seed
// option once, clears its two seed tables once, and re-seeds the unplayed rounds of every
// bracket whose option is on. PlayoffBracketIndex is kept (1 when it was outside 1..5). A
// missing file reads as empty brackets and is not created. The current folder ends as the
// program folder.
void LoadPlayoffs(World& w);

// Writes brackets 1..5 over the start of records 1..5 through a whole-file rewrite; the rest of
// each record keeps its bytes, and a shorter file grows to end after bracket 5. Throws
// IoError; the old file then stays as it was.
void SavePlayoffs(World& w);

// Pairs the set but unplayed games of the second and third rounds of bracket
// PlayoffBracketIndex by seed: in each half the best seed meets the worst.
void ReseedPlayoffBracket(World& w);

}  // namespace tf
