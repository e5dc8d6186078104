#pragma once
// The files that hold players: a team's roster file "FB3." + team number, the free-agent
// pool AGENTS / AGENTS-II, and the league-wide per-player files FbGameData, FBNicknames and
// FBAlternate. All live in the league folder.
//
// A roster file is read whole, in one pass, into a RosterImage; the team loader takes each
// slot's records from the image and the team saver writes the slots into an image that then
// replaces the file. Every team number and slot is checked against its capacity: a bad one
// is a fault, never a read or write of another player's records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {

constexpr std::size_t kRosterRecordLength = 100;
constexpr long kRosterRecordCount = 800;
constexpr int kCurrentRosterFormat = 2004;  // the team header's roster-format marker

// The records of one player, in the order of his seven consecutive records; the usage
// record lies elsewhere (its own range of the roster file, or AGENTS-II).
enum class BlockPart {
  Player,             // PlayerRecord
  Line1,              // StatLine of the real-life season
  Line2,              // StatLine of the replayed season
  PassingSplits,      // PassingSplitsRecord of line 2
  RushReceiveSplits,  // RushReceiveSplitsRecord of line 2
  Extra,              // PlayerExtraRecord
  Ratings,            // PlayerRatingsRecord
  Usage,              // PlayerUsageRecord
};

// The 800-record layout (seven records per player plus a usage record) or the older layout
// of three records per player (master record and the two statistics lines).
enum class RosterLayout { Blocks800, ThreeRecord };

// The layout of a team's roster file, from its header's roster-format marker.
RosterLayout RosterLayoutOf(int rosterFormatMarker);
// Whether a file in the layout holds the record at all.
bool LayoutHolds(RosterLayout layout, BlockPart part);

// "FB3." followed by the team number (1..192) without leading zeros.
std::string RosterFileName(int team);
// The team's roster file in the league folder, as found on disk.
std::string RosterPath(const World& w, int team);
// The record of a slot (1..100) in a roster file; a fault for a record the layout lacks.
long RosterRecordNumber(RosterLayout layout, int slot, BlockPart part);

// One player's records outside the side tables (a free agent).
struct PlayerBlock {
  PlayerRecord Player{};
  StatLine Line1{};
  StatLine Line2{};
  PassingSplitsRecord PassingSplits{};
  RushReceiveSplitsRecord RushReceiveSplits{};
  PlayerExtraRecord Extra{};
  PlayerRatingsRecord Ratings{};
  PlayerUsageRecord Usage{};
};

// A slot's block in the side tables (replayed-season splits) and back: slots 1..100 and the
// scratch slot 101, where a free agent is copied for the player card.
PlayerBlock SlotBlock(const Side& side, int slot);
void SetSlotBlock(Side& side, int slot, const PlayerBlock& block);

// The whole of a roster file in memory. Records past the end read as zeros; writing past the
// end extends the image with zeros.
class RosterImage {
 public:
  RosterImage() = default;  // an empty file
  explicit RosterImage(std::vector<std::uint8_t> bytes) : image_(kRosterRecordLength, std::move(bytes)) {}

  // The team's roster file of the league folder, read in one pass (missing: empty).
  static RosterImage Load(const World& w, int team);
  // The image a save starts from: the file as it stands when it is already in the
  // 800-record layout, else an empty image, so that a slot the saver leaves alone reads as
  // an empty slot and not as pieces of the older layout's records.
  static RosterImage LoadForSave(const World& w, int team, RosterLayout layoutOnDisk);
  // Replaces the team's roster file with the image (temporary file, then rename).
  void Save(const World& w, int team) const;

  template <typename R>
  void Read(long recordNumber, R& rec) const {
    static_assert(sizeof(R) <= kRosterRecordLength);
    image_.Get(recordNumber, rec);
  }
  template <typename R>
  void Write(long recordNumber, const R& rec) {
    static_assert(sizeof(R) <= kRosterRecordLength);
    image_.Put(recordNumber, rec);
  }
  const std::vector<std::uint8_t>& Bytes() const { return image_.Bytes(); }

 private:
  RecordImageBuilder image_{kRosterRecordLength};
};

// The slot's master record only: the loader reads it first to decide whether the slot
// holds a valid player.
void ReadPlayerRecord(const RosterImage& image, RosterLayout layout, int slot, Side& side);
// The rest of a valid player's block: both statistics lines and, in the 800-record layout,
// the line-2 splits, the extra, ratings and usage records. The older layout leaves the side's
// splits, extra, ratings and usage tables as they are.
void ReadPlayerBlockRest(const RosterImage& image, RosterLayout layout, int slot, Side& side);
// Both of the above.
void ReadPlayerBlock(const RosterImage& image, RosterLayout layout, int slot, Side& side);
// Writes the slot's seven records and usage record in the 800-record layout (line 3, the
// current game, is never stored).
void WritePlayerBlock(RosterImage& image, int slot, const Side& side);
// A slot's eight records of an 800-record roster image as one block held on its own (a
// player taken out of a roster file) and back.
PlayerBlock ReadRosterBlock(const RosterImage& image, int slot);
void WriteRosterBlock(RosterImage& image, int slot, const PlayerBlock& block);

// ---- Free agents ----------------------------------------------------------------------

inline constexpr std::string_view kAgentsFileName = "AGENTS";
inline constexpr std::string_view kAgentUsageFileName = "AGENTS-II";

// Int(length / 700 + 0.9), computed exactly: a last agent counts once 70 of his 700 bytes
// exist.
long CountFreeAgents(std::uint64_t agentsFileLength);
// The same for the league folder's AGENTS file.
long CountFreeAgents(const World& w);
// Agent k (1..) at records 7k - 6 .. 7k of AGENTS in the order of the block; his usage
// record is record k of AGENTS-II.
long AgentRecordNumber(long agent, BlockPart part);
PlayerBlock ReadAgentBlock(const World& w, long agent);
void WriteAgentBlock(const World& w, long agent, const PlayerBlock& block);

// ---- Per-player league files ----------------------------------------------------------

// FbGameData: PlayerLastGameRecord in 500-byte records, (team - 1) * 100 + slot.
struct GameDataLayout {
  using Record = PlayerLastGameRecord;
  static constexpr std::string_view Name = "FbGameData";
  static constexpr std::size_t RecordLength = 500;
  static long RecordNumber(int team, int slot);
};
// FBNicknames: PlayerNicknameRecord in 25-byte records, (team - 1) * 192 + slot. Records
// (team - 1) * 192 + 101 .. team * 192 are never used.
struct NicknameLayout {
  using Record = PlayerNicknameRecord;
  static constexpr std::string_view Name = "FBNicknames";
  static constexpr std::size_t RecordLength = 25;
  static long RecordNumber(int team, int slot);
};
// FBAlternate: AlternateRealityRecord in 50-byte records, numbered as FBNicknames.
struct AlternateLayout {
  using Record = AlternateRealityRecord;
  static constexpr std::string_view Name = "FBAlternate";
  static constexpr std::size_t RecordLength = 50;
  static long RecordNumber(int team, int slot);
};

// One of the per-player league files, opened once for the reads or writes of a team.
// Read mode never creates the file; a missing file or record reads as zeros.
template <typename Layout>
class PerPlayerFile {
 public:
  using Record = typename Layout::Record;
  PerPlayerFile(const World& w, RecordFile::Mode mode);
  Record Read(int team, int slot) const { return file_.template Read<Record>(Layout::RecordNumber(team, slot)); }
  void Write(int team, int slot, const Record& rec) { file_.Write(Layout::RecordNumber(team, slot), rec); }
  // Slots 1, 2 … of a team in one read or write.
  void ReadTeam(int team, std::span<Record> slots) const { file_.ReadRun(Layout::RecordNumber(team, 1), slots); }
  void WriteTeam(int team, std::span<const Record> slots) { file_.WriteRun(Layout::RecordNumber(team, 1), slots); }

 private:
  RecordFile file_;
};
using GameDataFile = PerPlayerFile<GameDataLayout>;
using NicknameFile = PerPlayerFile<NicknameLayout>;
using AlternateFile = PerPlayerFile<AlternateLayout>;

// PlayerGameHighs of slots 1..100 of a team from FbGameData, and back.
void ReadTeamGameHighs(World& w, int team);
void WriteTeamGameHighs(const World& w, int team);

constexpr int kNicknameShownLength = 20;
constexpr int kNicknameTableMarker = 22;
// The nickname as kept and shown: trimmed and cut to 20 characters.
std::string ShownNickname(const PlayerNicknameRecord& rec);
// The record the saver writes for a shown nickname: marker 22 and the nickname (at most 20
// characters) padded with blanks to 24.
PlayerNicknameRecord NicknameRecordFor(std::string_view shown);

}  // namespace tf
