#pragma once
// Situation saves: the resumable snapshots of a game with a human coach, as a pair of files in
// the league folder, ".HAL" (the box-score file of the game so far and the players' in-game
// fatigue and usage) and ".HA2" (the play log).

#include <cstddef>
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
  // The game's identity (GameState::GameIdentity, little-endian), in the first 8 of the 21
  // bytes the saved game otherwise leaves unused; zeros in a saved game made before it was kept.
  Reserved<8> GameIdentity;
  Reserved<13> UnusedText;
  Reserved<2> Unwritten48;
};
static_assert(sizeof(SituationPlayerRecord) == 50);
static_assert(IsRecordImage<SituationPlayerRecord>);
static_assert(offsetof(SituationPlayerRecord, GameIdentity) == 27);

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
// drive and scoring lines, the game's running counters) and the random source, in a marked
// block from record kSituationContinuationRow on. Reading it back after the resume has filled
// the lineups puts the game as it was left; false, changing nothing, for a saved game without
// a whole block.
//
// The block's bytes, from the first byte of record kSituationContinuationRow (record length
// 50, so byte 510,000 of the file counted from 0), all numbers in the machine's (little-endian) order:
//   0   8 bytes  the mark "TFGAME02" (a block of the earlier layout "TFGAME01", without the
//                prepared figures and the random source, is not read)
//   8   8 bytes  the size n of what follows, unsigned
//   16  n bytes  the fields in KeepGameBetweenPlays's order (SituationContinuation.cpp): each
//                number or fixed table as its bytes in memory, each text as a 4-byte length and
//                its characters; the last of them the game's prepared figures (the play-call
//                overuse scale, hurry-up tendencies, run-share and replay corrections); then
//                - 32 bytes: the random source's state as the save was made (4 x 64 bits),
//                - 4 bytes: 1 while a person's box stood (GameState::BoxRandomStateSet), else 0,
//                - 32 bytes: the state the controller's call that put that box up began from
//                  (zeros when no box stood).
// A block that does not read whole, names a slot, formation or play the game does not have,
// or holds a source of all zeros is refused whole.
// Right after the block, a second one: the mark "TFHIST01", the size n of what follows, and the
// narration of the plays so far (NarrationState::PlayTextHistory): the play count (4 bytes),
// then for each play the count of its lines up to the last holding text (4 bytes) and those
// lines as texts. A resumed game pages back through it; a save without it (made before it was
// kept) resumes with an empty history, and one that does not read whole or holds another play
// count than the block is left out. After it, a third: the mark "TFINJH01", the size n, and the
// game's injury-history lines held for its end (GameState::PendingInjuryHistory), as the history
// file takes them; a save without it resumes with none held.
inline constexpr long kSituationContinuationRow = kSituationFirstRow + 2 * 100;
void WriteSituationContinuation(const World& w, const std::string& halName);
bool ReadSituationContinuation(World& w, const std::string& halName);
// The game window's first activation after the resume of a game saved while a person's box
// stood (GameState::ResumeRandomPending) has run the controller, which put that box up again
// with the draws it had (the panels' included): the game now stands where it was saved, so the
// block's fields are read over what the run worked out again from the restored game (the run
// came at the box before the play's end had settled them), and the random source goes on from
// the saved state. Nothing when no such step is pending.
void TakeUpResumedBox(World& w);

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
