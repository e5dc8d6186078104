#include "teamadmin/SlotReferences.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DraftLog.h"
#include "data/ExtraStats.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "game/engine/completion/BoxFile.h"
#include "game/engine/completion/GameEndSteps.h"
#include "model/BoxRecords.h"
#include "model/GameRecords.h"
#include "season/ScheduledGames.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::uint8_t kBlockMarker = 99;
constexpr const char* kTickerFileName = "TICKER";

// One file of the league read and patched byte by byte: reads past its end are zeros, writes
// go through the journal of the team command.
class SlotBytes {
 public:
  explicit SlotBytes(std::string path) : path_(std::move(path)) {}
  template <typename T>
  T At(std::uint64_t offset) const {
    T value{};
    const RecordFile file(path_, 1, RecordFile::Mode::Read);
    file.ReadBytes(static_cast<long>(offset) + 1, &value, sizeof value);
    return value;
  }
  // The slot at `offset` (a byte or a 16-bit number) renumbered; true when it named `from`.
  template <typename T>
  bool Renumber(std::uint64_t offset, int from, int to) {
    if (At<T>(offset) != static_cast<T>(from)) return false;
    const T value = static_cast<T>(to);
    RecordFile file(path_, 1, RecordFile::Mode::ReadWrite);
    file.WriteBytes(static_cast<long>(offset) + 1, &value, sizeof value);
    return true;
  }

 private:
  std::string path_;
};

// The score lines of the team's played games name its new slot wherever they named the old,
// as its schedule does: the head-to-head report (which feeds the tie-breaks) and Export Games
// read the games from them. A partial last line keeps its bytes.
void RenumberScoreLines(World& w, int from, int to) {
  const std::string path = InLeagueFolder(w, kGameScoresFile);
  if (!FileExists(path)) return;
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  bool changed = false;
  for (std::size_t line = 0; line < bytes.size(); line += kGameScoreRecordLength) {
    for (const std::size_t field : {offsetof(GameScoreRecord, ScoreTeam), offsetof(GameScoreRecord, ScoreOpponent),
                                    offsetof(GameScoreRecord, ScoreHomeTeam)}) {
      if (line + field >= bytes.size() || bytes[line + field] != from) continue;
      bytes[line + field] = static_cast<std::uint8_t>(to);
      changed = true;
    }
  }
  if (changed) ReplaceFile(path, bytes);
}

// A box score ("BOX" + the game number + ".BOX") or a saved game (".HAL", a box file with the
// game's situation after it): both hold the two teams by slot.
bool HoldsABoxLayout(const std::string& name) {
  const std::string upper = UpperAscii(name);
  if (upper.ends_with(".HAL")) return true;
  if (!upper.starts_with("BOX") || !upper.ends_with(".BOX") || upper.size() <= 7) return false;
  for (std::size_t i = 3; i + 4 < upper.size(); ++i)
    if (upper[i] < '0' || upper[i] > '9') return false;
  return true;
}

// The visitor's and home team's records (2 and 3, 100 bytes each) name their teams, and so
// does the block of lists and texts (record 15) when its markers say the teams are there.
void RenumberBoxLayoutFiles(World& w, int from, int to) {
  const std::string folder = WithTrailingSep(w.program.LeagueFolder);
  for (const std::string& name : ListFolder(folder)) {
    if (!HoldsABoxLayout(name) || !FileExists(folder + name)) continue;
    SlotBytes box(folder + name);
    for (const long record : {2L, 3L})
      box.Renumber<std::uint8_t>((record - 1) * kBoxLineLength + offsetof(BoxTeamRecord, BoxTeamNumber), from, to);
    const std::uint64_t block = (kInfoBlockRecord - 1) * kInfoBlockLength;
    if (box.At<std::uint8_t>(block + offsetof(BoxInfoBlock, BoxLayoutMarker)) != kBlockMarker ||
        box.At<std::uint8_t>(block + offsetof(BoxInfoBlock, TeamsMarker)) != kBlockMarker)
      continue;
    for (const std::uint64_t side : {0u, 1u})
      box.Renumber<std::uint8_t>(block + offsetof(BoxInfoBlock, TeamNumbers) + side, from, to);
  }
}

// The week's snapshots of its scheduled games, each naming both teams.
void RenumberTicker(World& w, int from, int to) {
  const std::string path = InLeagueFolder(w, kTickerFileName);
  if (!FileExists(path)) return;
  SlotBytes ticker(path);
  const std::uint64_t length = FileLengthOrZero(path);
  for (std::uint64_t start = 0; start + sizeof(TickerRecord) <= length; start += sizeof(TickerRecord)) {
    ticker.Renumber<std::uint8_t>(start + offsetof(TickerRecord, TickerHomeTeam), from, to);
    ticker.Renumber<std::uint8_t>(start + offsetof(TickerRecord, TickerVisitorTeam), from, to);
  }
}

// The leaders' team numbers, on disk and in the cache the game ends and the windows keep.
void RenumberLeaders(World& w, int from, int to) {
  LeadersCacheRecord& held = w.completion.LeagueLeadersCache;
  for (long k = 0; k < kLeaderEntries; ++k)
    if (held.LeaderTeamNumber[k] == from) held.LeaderTeamNumber[k] = static_cast<std::int16_t>(to);
  const std::string path = InLeagueFolder(w, kLeadersCacheFileName);
  if (!FileExists(path)) return;
  SlotBytes leaders(path);
  for (long k = 0; k < kLeaderEntries; ++k)
    leaders.Renumber<std::int16_t>(offsetof(LeadersCacheRecord, LeaderTeamNumber) + 2 * static_cast<std::size_t>(k),
                                   from, to);
}

// Every player's best games and last game name their opponents by slot.
void RenumberGameOpponents(World& w, int from, int to) {
  if (!FileExists(InLeagueFolder(w, GameDataLayout::Name))) return;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (Trim(w.league.CityNames[team]).empty()) continue;
    ReadTeamGameHighs(w, team);
    bool changed = false;
    for (PlayerLastGameRecord& player : w.league.PlayerGameHighs[team]) {
      for (auto& opponent : player.BestGameOpponent) {
        if (opponent != from) continue;
        opponent = static_cast<std::uint8_t>(to);
        changed = true;
      }
      if (player.LastGameOpponent == from) {
        player.LastGameOpponent = static_cast<std::uint8_t>(to);
        changed = true;
      }
    }
    if (changed) WriteTeamGameHighs(w, team);
  }
}

template <typename Cells>
bool RenumberCells(Cells& cells, int from, int to) {
  bool changed = false;
  for (auto& cell : cells) {
    if (cell != from) continue;
    cell = static_cast<std::uint8_t>(to);
    changed = true;
  }
  return changed;
}

// An entry indexed by slot copied to the new slot; true when that changed it.
template <typename Cells>
bool CopyToNewSlot(Cells& cells, int from, int to) {
  if (cells[to] == cells[from]) return false;
  cells[to] = cells[from];
  return true;
}

// The brackets' teams (seeds, games, winners, the frozen seed tables) and the regular-season
// records copied when the playoffs were made.
void RenumberBrackets(World& w, int from, int to) {
  if (!FileExists(InLeagueFolder(w, kPlayoffsFileName))) return;
  LoadPlayoffs(w);
  bool changed = false;
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    PlayoffBracketRecord& br = w.league.PlayoffBrackets[b];
    changed |= RenumberCells(br.SeedSlots, from, to);
    changed |= RenumberCells(br.GameHome, from, to);
    changed |= RenumberCells(br.GameVisitor, from, to);
    changed |= RenumberCells(br.GameWinner, from, to);
    changed |= RenumberCells(br.BracketSeeds, from, to);
    changed |= RenumberCells(br.BracketWildCards, from, to);
    changed |= CopyToNewSlot(br.BracketWon, from, to);
    changed |= CopyToNewSlot(br.BracketLost, from, to);
    changed |= CopyToNewSlot(br.BracketTied, from, to);
  }
  if (changed) SavePlayoffs(w);
}

// The draft's picks name the team that holds each, and its general managers are kept by slot.
void RenumberDraft(World& w, int from, int to) {
  if (!FileExists(InLeagueFolder(w, kDraftLogFileName))) return;
  LoadDraftLog(w);
  DraftLogRecord& log = w.league.DraftLogState;
  bool changed = false;
  for (auto& rounds : log.PickTeams) changed |= RenumberCells(rounds, from, to);
  changed |= CopyToNewSlot(log.GeneralManagerKinds, from, to);
  if (changed) SaveDraftLog(w);
}

// The rules mark favourite teams and the teams whose games pause, by slot.
void RenumberRuleTeams(World& w, int from, int to) {
  LeagueRulesRecord& r = w.league.LeagueRules;
  bool changed = CopyToNewSlot(r.FavoriteTeams, from, to);
  changed |= CopyToNewSlot(r.PauseTeams, from, to);
  if (changed) SaveRules(w);
}

// The team's STAT2000 records (its players' splits of earlier seasons) lie at its slot: the
// team's load at the new slot reads them there.
void CopyExtraStatRecords(World& w, int from, int to) {
  const std::string path = InLeagueFolder(w, kExtraStatFileName);
  if (!FileExists(path)) return;
  RecordFile file(path, kExtraStatRecordLength, RecordFile::Mode::ReadWrite);
  for (int k = 1; k <= kExtraStatRecordsPerTeam; ++k) {
    std::vector<std::uint8_t> moving(kExtraStatRecordLength);
    std::vector<std::uint8_t> there(kExtraStatRecordLength);
    file.ReadBytes(ExtraStatRecordNumber(from, k), moving.data(), moving.size());
    file.ReadBytes(ExtraStatRecordNumber(to, k), there.data(), there.size());
    if (moving != there) file.WriteBytes(ExtraStatRecordNumber(to, k), moving.data(), moving.size());
  }
}

}  // namespace

void RenumberTeamSlot(World& w, int from, int to) {
  RenumberScoreLines(w, from, to);
  RenumberBoxLayoutFiles(w, from, to);
  RenumberTicker(w, from, to);
  RenumberLeaders(w, from, to);
  RenumberGameOpponents(w, from, to);
  RenumberBrackets(w, from, to);
  RenumberDraft(w, from, to);
  RenumberRuleTeams(w, from, to);
  CopyExtraStatRecords(w, from, to);
}

struct TeamSlotTablesKept::Tables {
  LeadersCacheRecord Leaders;
  DraftLogRecord Draft;
  Arr<DraftLogTextRecord, 1, 100> DraftTexts;
  Arr<PlayoffBracketRecord, 0, kPlayoffBrackets> Brackets;
  LeagueRulesRecord Rules;
};

TeamSlotTablesKept::TeamSlotTablesKept(const World& w) : tables_(std::make_unique<Tables>()) {
  tables_->Leaders = w.completion.LeagueLeadersCache;
  tables_->Draft = w.league.DraftLogState;
  tables_->DraftTexts = w.league.DraftRoundTexts;
  tables_->Brackets = w.league.PlayoffBrackets;
  tables_->Rules = w.league.LeagueRules;
}

TeamSlotTablesKept::~TeamSlotTablesKept() = default;

void TeamSlotTablesKept::PutBack(World& w) const {
  w.completion.LeagueLeadersCache = tables_->Leaders;
  w.league.DraftLogState = tables_->Draft;
  w.league.DraftRoundTexts = tables_->DraftTexts;
  w.league.PlayoffBrackets = tables_->Brackets;
  w.league.LeagueRules = tables_->Rules;
}

}  // namespace tf
