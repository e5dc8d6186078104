#pragma once
// Situation saves: the resumable snapshots of a game with a human coach, as a pair of files in
// the league folder, ".HAL" (the box-score file of the game so far and the players' in-game
// fatigue and usage) and ".HA2" (the play log).

#include <cstdint>
#include <string>

#include "model/World.h"
#include "support/Fields.h"

namespace tf {

// One player's in-game state, record 10000 + (side - 1) * 100 + slot of the ".HAL" file.
struct SituationPlayerRecord {
  U8 RowMarker;             // 99 ("c") for a written row
  U8 OffensiveSnapsToday;   // the ratings record's game counters (disk offsets 67 and 71)
  U8 DefensiveSnapsToday;
  U8 PeriodSnaps;
  I16 ConsecutiveSnaps;
  I16 PlaysRested;
  U8 MeterBonusFlag;
  U8 ConsecutiveCarries;
  U8 ConsecutiveTargets;
  F64 Energy;
  F64 FatigueMeter;         // written, not read back
  Reserved<21> UnusedText;
  Reserved<2> Unwritten48;
};
static_assert(sizeof(SituationPlayerRecord) == 50);
static_assert(IsRecordImage<SituationPlayerRecord>);

inline constexpr std::size_t kSituationRowLength = 50;
inline constexpr long kSituationFirstRow = 10001;

// The ".HAL" name of a snapshot of the given kind ("PREVIOUS", "QUARTER", "DETAIL",
// "TURNOVER", anything else " Current"), built from the game as it stands.
std::string SituationFileName(const World& w, const std::string& kind);

// The situation rows and the play log of a snapshot written into the league folder under
// the ".HAL" name given (and its ".HA2" companion); the box score's part is the end of the
// game's writer. Throws IoError when a file cannot be written.
void WriteSituationRows(const World& w, const std::string& halName);
void WriteSituationPlayLog(World& w, const std::string& halName);

// The game between plays as the box score and the rows do not hold it (the lineups of the
// moment, the special-teams jobs, the substitution and coverage tables, the starters noted, the
// drive and scoring lines, the game's running counters), in a marked block from record
// kSituationContinuationRow on. Reading it back after the resume has filled the lineups puts
// the game as it was left; false, changing nothing, for a saved game without a whole block.
inline constexpr long kSituationContinuationRow = kSituationFirstRow + 2 * 100;
void WriteSituationContinuation(const World& w, const std::string& halName);
bool ReadSituationContinuation(World& w, const std::string& halName);

// A counter, or every cell of an array of counters, grows by `sign` times its counterpart.
template <typename Cell>
void AddCounter(Cell& total, const Cell& part, int sign = 1) {
  if constexpr (requires { Cell::FirstIndex; }) {
    for (long k = Cell::FirstIndex; k <= Cell::LastIndex; ++k) AddCounter(total[k], part[k], sign);
  } else {
    total = total.Get() + sign * part.Get();
  }
}

// The team counters of the game so far that the resume adds to the season values (the engine
// counts each call in both); the situation save takes them out of its copy with -1, so the
// season comes back as it stood.
void AddGameTeamCountersToSeason(TeamMiscRecord& m, int sign);

// Reading back a snapshot after the box-score loader restored the game and both teams were
// loaded again: the rows marked 99, and the play log (its count from the file's length).
void ReadSituationRows(World& w, const std::string& halName);
void ReadSituationPlayLog(World& w, const std::string& halName);

// Takes a game up again from a snapshot chosen in the resume window: the box-score loader
// restores the game, both teams are loaded again from the league, then the rows and the play
// log are read. A file too short to hold a game, or a game already completed, is refused with
// its message; false then, and nothing past the refusal is read.
inline constexpr std::uint64_t kSituationMinimumBytes = 55000;
bool ResumeSituation(World& w, const std::string& halName);

}  // namespace tf
