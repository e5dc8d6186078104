// Whether the league already holds a game, from the schedule, the brackets and the list of
// recorded games' identities.

#include "game/engine/completion/RecordedGames.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <vector>

#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/ScheduleFiles.h"
#include "game/engine/flow/SituationSaves.h"
#include "model/BoxRecords.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Decides whether the league already holds a game by asking three places in turn: the schedule
// record, the playoff bracket slot and the list of recorded identities. The questions work from a
// GameRecordKey, built from the sides in memory or from a saved game's records, so a live game and
// a saved one are judged by the same rules. NewGameIdentity makes the number that NoteGameRecorded
// later appends to the list and ListHoldsIdentity looks for. An identity of 0 means none is known
// and never matches.
constexpr std::size_t kIdentityBytes = 8;
constexpr std::size_t kSavedHeadRecordLength = 100;  // the box head's records 1 to 4
constexpr long kIdentitiesReadAtOnce = 8192;

std::uint64_t MixIdentity(std::uint64_t hash, std::uint64_t value) {
  // FNV-1a over the value's bytes.
  for (std::size_t i = 0; i < kIdentityBytes; ++i) {
    // Takes the lowest byte first by shifting, so the result does not depend on the machine's byte
    // order.
    hash ^= (value >> (8 * i)) & 0xFF;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

std::uint64_t IdentityFromBytes(const std::uint8_t* bytes) {
  std::uint64_t v = 0;
  // The cast comes before the shift because a byte would otherwise be widened to int, too narrow
  // for the shifts of 32 to 56 bits.
  for (std::size_t i = 0; i < kIdentityBytes; ++i) v |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return v;
}

bool ScheduleHoldsGame(const World& w, const GameRecordKey& key) {
  // The range is checked before the index is used to read a record; an unscheduled game may carry
  // any index.
  if (!key.Scheduled || key.SkedGameIndex < 1 || key.SkedGameIndex > League::MaxScheduleGames) return false;
  const ScheduleGameRecord game = ReadScheduleGameRecord(w, key.SkedGameIndex);
  return game.Status.Get() == "P" && game.VisitorTeam == key.Visitor && game.HomeTeam == key.Home;
}

// The brackets as the league's file holds them, read without changing the ones in memory.
bool BracketHoldsGame(World& w, const GameRecordKey& key) {
  const int g = key.PlayoffGameNumber;
  if (!key.Playoff || g < 1 || g > 15) return false;
  // LoadPlayoffs works on the world itself, so the brackets, their index and the current folder
  // are copied first and put back below, found or not.
  const auto kept = w.league.PlayoffBrackets;
  const int keptIndex = w.league.PlayoffBracketIndex;
  const std::string keptFolder = w.program.CurrentFolder;
  LoadPlayoffs(w);
  bool held = false;
  for (int b = 1; b <= kPlayoffBrackets && !held; ++b) {
    const PlayoffBracketRecord& r = w.league.PlayoffBrackets[b];
    // Both teams may stand in a slot before the game is played; the winner is what shows that it
    // was.
    held = r.GameVisitor[g] == key.Visitor && r.GameHome[g] == key.Home && r.GameWinner[g] != 0;
  }
  w.league.PlayoffBrackets = kept;
  w.league.PlayoffBracketIndex = keptIndex;
  w.program.CurrentFolder = keptFolder;
  return held;
}

bool ListHoldsIdentity(const World& w, std::uint64_t identity) {
  if (identity == 0) return false;
  const RecordFile list(InLeagueFolder(w, kRecordedGamesFile), kIdentityBytes, RecordFile::Mode::Read);
  // Whole records are counted, so a partial one at the end is left out.
  const long count = static_cast<long>(list.LengthBytes() / kIdentityBytes);
  std::vector<std::uint8_t> chunk;
  for (long first = 1; first <= count; first += kIdentitiesReadAtOnce) {
    // Record numbers start at 1. With 20000 identities the reads begin at 1, 8193 and 16385, and
    // the last takes 20000 - 16385 + 1 = 3616.
    const long n = std::min(kIdentitiesReadAtOnce, count - first + 1);
    chunk.resize(static_cast<std::size_t>(n) * kIdentityBytes);
    list.ReadBytes(first, chunk.data(), chunk.size());
    for (long k = 0; k < n; ++k)
      if (IdentityFromBytes(chunk.data() + static_cast<std::size_t>(k) * kIdentityBytes) == identity) return true;
  }
  return false;
}

}  // namespace

std::uint64_t NewGameIdentity(const World& w) {
  // The moment and the count of games made in this run keep apart games made from the same
  // random state (a seed given again: the self-tests, a game played twice to compare them).
  static std::atomic<std::uint64_t> made{0};
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  hash = MixIdentity(hash, static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // Counted up before use, so two games made within the same clock tick still mix in different
  // numbers.
  hash = MixIdentity(hash, ++made);
  for (std::uint64_t part : w.program.RandomGenerator.GetState()) hash = MixIdentity(hash, part);
  hash = MixIdentity(hash, static_cast<std::uint64_t>(w.sides[1].SideTeamNumber));
  hash = MixIdentity(hash, static_cast<std::uint64_t>(w.sides[2].SideTeamNumber));
  hash = MixIdentity(hash, static_cast<std::uint64_t>(w.scratch.SkedGameIndex));
  for (char c : w.game.GameKind) hash = MixIdentity(hash, static_cast<unsigned char>(c));
  // 0 is kept for "none known", so a hash that comes out as 0 becomes 1.
  return hash == 0 ? 1 : hash;
}

GameRecordKey CurrentGameKey(const World& w) {
  const GameState& g = w.game;
  GameRecordKey key;
  key.Kind = g.GameKind;
  key.Scheduled = g.ScheduledGame == "Y";
  key.SkedGameIndex = w.scratch.SkedGameIndex;
  key.Playoff = g.PlayoffGame == "Y";
  key.PlayoffGameNumber = g.PlayoffGameNumber;
  key.Visitor = w.sides[1].SideTeamNumber;
  key.Home = w.sides[2].SideTeamNumber;
  key.Identity = g.GameIdentity;
  return key;
}

std::optional<GameRecordKey> SavedGameKey(const World& w, const std::string& halName) {
  if (!IsBareName(halName)) return std::nullopt;
  const std::string path = InLeagueFolder(w, halName);
  // The length is checked before the file is opened as records, so a file cut short gives no key.
  if (FileLengthOrZero(path) < kSituationMinimumBytes) return std::nullopt;
  const RecordFile head(path, kSavedHeadRecordLength, RecordFile::Mode::Read);
  const BoxTeamRecord visitor = head.Read<BoxTeamRecord>(2);
  const BoxTeamRecord home = head.Read<BoxTeamRecord>(3);
  const BoxHeaderRecord h = head.Read<BoxHeaderRecord>(4);
  // The same file is opened a second time because a record's place follows from the record length:
  // the head is read in steps of 100 bytes, the player rows in steps of kSituationRowLength.
  const RecordFile rows(path, kSituationRowLength, RecordFile::Mode::Read);
  const SituationPlayerRecord first = rows.Read<SituationPlayerRecord>(kSituationFirstRow);
  GameRecordKey key;
  // As the box-score loader takes them up: the head's kind, schedule and bracket marks.
  key.Kind = RTrim(h.HeadGameKind.Get());
  key.Scheduled = RTrim(h.HeadScheduledGame.Get()) == "Y";
  key.SkedGameIndex = h.HeadSkedGameIndex;
  key.Playoff = h.HeadPlayoffGame.Get() == "Y";
  key.PlayoffGameNumber = h.HeadPlayoffGameNumber;
  key.Visitor = visitor.BoxTeamNumber;
  key.Home = home.BoxTeamNumber;
  // Without this marker Identity stays 0, and the game can then be known by its schedule record or
  // bracket slot alone.
  if (first.RowMarker == 99) {
    std::array<std::uint8_t, kIdentityBytes> bytes{};
    for (std::size_t i = 0; i < kIdentityBytes; ++i) bytes[i] = first.GameIdentity[static_cast<long>(i)];
    key.Identity = IdentityFromBytes(bytes.data());
  }
  return key;
}

bool GameAlreadyRecorded(World& w, const GameRecordKey& key) {
  // Stops at the first yes. The bracket question returns before loading anything unless the key is
  // a playoff game numbered 1 to 15.
  return ScheduleHoldsGame(w, key) || BracketHoldsGame(w, key) || ListHoldsIdentity(w, key.Identity);
}

bool SavedGameFinished(World& w, const std::string& halName) {
  const std::optional<GameRecordKey> key = SavedGameKey(w, halName);
  // A file that gives no key counts as not finished, so false here does not mean that it can be
  // read.
  if (!key) return false;
  const RecordFile head(InLeagueFolder(w, halName), kSavedHeadRecordLength, RecordFile::Mode::Read);
  const BoxHeaderRecord h = head.Read<BoxHeaderRecord>(4);
  if (h.HeadQuarter == 4 && h.HeadQuarterSecondsLeft == 0) return true;
  return GameAlreadyRecorded(w, *key);
}

void NoteGameRecorded(const World& w) {
  const std::uint64_t identity = w.game.GameIdentity;
  if (w.game.GameSaved != 1 || identity == 0) return;
  std::string bytes(kIdentityBytes, '\0');
  // Lowest byte first, as IdentityFromBytes reads it: 0x0102 is stored as 02 01 and six zero
  // bytes.
  for (std::size_t i = 0; i < kIdentityBytes; ++i) bytes[i] = static_cast<char>((identity >> (8 * i)) & 0xFF);
  // Nothing checks for an earlier entry; a second call would add the identity again, which changes
  // no answer of ListHoldsIdentity.
  AppendToFile(InLeagueFolder(w, kRecordedGamesFile), bytes);
}

}  // namespace tf
