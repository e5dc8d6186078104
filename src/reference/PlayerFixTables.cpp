// Per-player fixes tables: repairs of named players' season data (names, statistics, ratings,
// positions, ages, colleges), the special-teams roles of named players of 2019 and 2017 and
// the table of older-season name spellings.
//
// Rows are added as the season data they repair is checked; without rows only the general
// rules of the fixes change a player.

#include "reference/PlayerFixTables.h"

namespace tf {
namespace {

constexpr OlderNameFix kOlderNames[] = {
    // A blank name stays blank (and is stored as blanks).
    {.Keys = {""}, .NewName = ""},
};

}  // namespace

const PlayerFixTables& BuiltInPlayerFixes() {
  static const PlayerFixTables tables{.OlderNames = kOlderNames};
  return tables;
}

}  // namespace tf
