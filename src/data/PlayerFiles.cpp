/*
 * Translates a team, slot or agent and a BlockPart into a record number, and moves player records
 * between the side tables, free-standing blocks and the league files. The two ForEach helpers pair
 * each record with its BlockPart, so reading and writing share one list, and the number functions
 * check the range and do the arithmetic. Roster records pass through a RosterImage in memory and
 * reach the disk at Save, while agents and the per-player files are read and written directly
 * through RecordFile.
 */
#include "data/PlayerFiles.h"

#include <limits>

#include <fmt/format.h>

#include "data/Folders.h"
#include "support/Fault.h"

namespace tf {
namespace {

// Record numbers of the original files are 32-bit; no agent beyond this can be addressed.
constexpr long kMaxAgent = std::numeric_limits<std::int32_t>::max() / 7;

void CheckTeam(int team) {
  if (team < 1 || team > kMaxTeams) Fault(fmt::format("team {} is not 1..{}", team, kMaxTeams));
}

void CheckSlot(int slot) {
  if (slot < 1 || slot > kPlayersPerTeam) Fault(fmt::format("player slot {} is not 1..{}", slot, kPlayersPerTeam));
}

// A slot of the side tables: the roster's slots and the scratch slot after them.
void CheckSideSlot(int slot) {
  if (slot < 1 || slot > kSideSlots) Fault(fmt::format("player slot {} is not 1..{}", slot, kSideSlots));
}

// Position of a record within the seven consecutive records of a player.
long SevenIndex(BlockPart part) {
  // The enum value doubles as the offset, Player 0 to Ratings 6, so the order of BlockPart is part
  // of the file format. Usage would be 7, and 7n - 6 + 7 is the first record of player n + 1.
  if (part == BlockPart::Usage) Fault("the usage record is not one of the seven block records");
  return static_cast<long>(part);
}

// The seven consecutive records of player n start at 7n - 6.
long SevenRecord(long n, BlockPart part) { return 7 * n - 6 + SevenIndex(part); }

// Calls fn(part, record) for each record of a slot's block in the side tables.
template <typename SideT, typename Fn>
void ForEachSlotRecord(SideT& side, int slot, Fn&& fn) {
  // The splits are taken from index 2, the replayed season, to go with Line2. A record added to
  // the block belongs in this list and in ForEachBlockRecord, or one path will skip it.
  fn(BlockPart::Player, side.Players[slot]);
  fn(BlockPart::Line1, side.StatLines[1][slot]);
  fn(BlockPart::Line2, side.StatLines[2][slot]);
  fn(BlockPart::PassingSplits, side.PassingSplits[2][slot]);
  fn(BlockPart::RushReceiveSplits, side.RushReceiveSplits[2][slot]);
  fn(BlockPart::Extra, side.PlayerExtras[slot]);
  fn(BlockPart::Ratings, side.PlayerRatings[slot]);
  fn(BlockPart::Usage, side.PlayerUsage[slot]);
}

// The same for a block held on its own.
template <typename BlockT, typename Fn>
void ForEachBlockRecord(BlockT& block, Fn&& fn) {
  fn(BlockPart::Player, block.Player);
  fn(BlockPart::Line1, block.Line1);
  fn(BlockPart::Line2, block.Line2);
  fn(BlockPart::PassingSplits, block.PassingSplits);
  fn(BlockPart::RushReceiveSplits, block.RushReceiveSplits);
  fn(BlockPart::Extra, block.Extra);
  fn(BlockPart::Ratings, block.Ratings);
  fn(BlockPart::Usage, block.Usage);
}

}  // namespace

std::string RosterPath(const World& w, int team) { return InLeagueFolder(w, RosterFileName(team)); }

RosterLayout RosterLayoutOf(int rosterFormatMarker) {
  // Any marker other than the current one, zero included, is read as the older layout.
  return rosterFormatMarker == kCurrentRosterFormat ? RosterLayout::Blocks800 : RosterLayout::ThreeRecord;
}

bool LayoutHolds(RosterLayout layout, BlockPart part) {
  return layout == RosterLayout::Blocks800 || part == BlockPart::Player || part == BlockPart::Line1 ||
         part == BlockPart::Line2;
}

std::string RosterFileName(int team) {
  CheckTeam(team);
  return fmt::format("FB3.{}", team);
}

long RosterRecordNumber(RosterLayout layout, int slot, BlockPart part) {
  CheckSlot(slot);
  if (!LayoutHolds(layout, part)) Fault("the three-record roster layout holds no splits, extra, ratings or usage");
  // Relies on Player, Line1 and Line2 being enum values 0 to 2: slot 1 fills records 1..3 and slot
  // 100 records 298..300.
  if (layout == RosterLayout::ThreeRecord) return 3L * slot - 2 + static_cast<long>(part);
  // Players 1..75 fill records 1..525 and their usage records 526..600; players 76..100
  // follow at 601..775 with their usage records at 776..800.
  if (part == BlockPart::Usage) return slot <= 75 ? 525L + slot : 700L + slot;
  // The usage records of the first 75 players lie in between, hence the shift: slot 75 ends at 7 *
  // 75 - 6 + 6 = 525, slot 76 starts at 7 * 76 + 69 = 601, and slot 100 ends at 769 + 6 = 775.
  return slot <= 75 ? SevenRecord(slot, part) : 7L * slot + 69 + SevenIndex(part);
}

PlayerBlock SlotBlock(const Side& side, int slot) {
  CheckSideSlot(slot);
  // The values are matched to the members by position, so this order must follow the declaration
  // of PlayerBlock. The two StatLine members share a type, and swapping them would still compile.
  return {side.Players[slot],           side.StatLines[1][slot],         side.StatLines[2][slot],
          side.PassingSplits[2][slot],  side.RushReceiveSplits[2][slot], side.PlayerExtras[slot],
          side.PlayerRatings[slot],     side.PlayerUsage[slot]};
}

void SetSlotBlock(Side& side, int slot, const PlayerBlock& block) {
  CheckSideSlot(slot);
  side.Players[slot] = block.Player;
  side.StatLines[1][slot] = block.Line1;
  side.StatLines[2][slot] = block.Line2;
  side.PassingSplits[2][slot] = block.PassingSplits;
  side.RushReceiveSplits[2][slot] = block.RushReceiveSplits;
  side.PlayerExtras[slot] = block.Extra;
  side.PlayerRatings[slot] = block.Ratings;
  side.PlayerUsage[slot] = block.Usage;
}

RosterImage RosterImage::Load(const World& w, int team) { return RosterImage(ReadWholeFile(RosterPath(w, team))); }

RosterImage RosterImage::LoadForSave(const World& w, int team, RosterLayout layoutOnDisk) {
  if (layoutOnDisk == RosterLayout::Blocks800) return Load(w, team);
  RosterFileName(team);  // the team is checked even when nothing is read
  return RosterImage();
}

void RosterImage::Save(const World& w, int team) const { ReplaceFile(RosterPath(w, team), image_.Bytes()); }

void ReadPlayerRecord(const RosterImage& image, RosterLayout layout, int slot, Side& side) {
  image.Read(RosterRecordNumber(layout, slot, BlockPart::Player), side.Players[slot]);
}

void ReadPlayerBlockRest(const RosterImage& image, RosterLayout layout, int slot, Side& side) {
  // Checked here because the helper indexes the side tables with the slot before any record number
  // is worked out.
  CheckSlot(slot);
  ForEachSlotRecord(side, slot, [&](BlockPart part, auto& rec) {
    // Asking LayoutHolds first is what keeps the older layout from ending in a fault, as
    // RosterRecordNumber refuses parts that layout lacks. Player is left out because
    // ReadPlayerRecord has charge of it.
    if (part != BlockPart::Player && LayoutHolds(layout, part)) image.Read(RosterRecordNumber(layout, slot, part), rec);
  });
}

void ReadPlayerBlock(const RosterImage& image, RosterLayout layout, int slot, Side& side) {
  ReadPlayerRecord(image, layout, slot, side);
  ReadPlayerBlockRest(image, layout, slot, side);
}

// Numbers records by the 800-record layout whatever layout the team was loaded from, so the image
// should come from LoadForSave, which starts empty for an older file.
void WritePlayerBlock(RosterImage& image, int slot, const Side& side) {
  CheckSlot(slot);
  ForEachSlotRecord(side, slot, [&](BlockPart part, const auto& rec) {
    image.Write(RosterRecordNumber(RosterLayout::Blocks800, slot, part), rec);
  });
}

// The image does not know its own layout; the caller must be sure it holds 800-record data, as
// older bytes would be read under the wrong numbers.
PlayerBlock ReadRosterBlock(const RosterImage& image, int slot) {
  PlayerBlock block;
  ForEachBlockRecord(block, [&](BlockPart part, auto& rec) {
    image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, part), rec);
  });
  return block;
}

void WriteRosterBlock(RosterImage& image, int slot, const PlayerBlock& block) {
  ForEachBlockRecord(block, [&](BlockPart part, const auto& rec) {
    image.Write(RosterRecordNumber(RosterLayout::Blocks800, slot, part), rec);
  });
}

// ---- Free agents ----------------------------------------------------------------------

long CountFreeAgents(std::uint64_t agentsFileLength) {
  // Int(L / 700 + 0.9) = floor((10 L + 6300) / 7000), without rounding error.
  return static_cast<long>((agentsFileLength * 10 + 6300) / 7000);
}

// By the formula above, 1470 bytes give 21000 / 7000 = 3 agents, 1469 give 2, and a length of 0
// gives none.
long CountFreeAgents(const World& w) { return CountFreeAgents(FileLengthOrZero(InLeagueFolder(w, kAgentsFileName))); }

// The number alone does not tell the file: agent 3 has records 15..21 in AGENTS, but his usage is
// record 3 of AGENTS-II, so callers choose the file by the same part.
long AgentRecordNumber(long agent, BlockPart part) {
  if (agent < 1 || agent > kMaxAgent) Fault(fmt::format("free agent {} is not 1..{}", agent, kMaxAgent));
  return part == BlockPart::Usage ? agent : SevenRecord(agent, part);
}

PlayerBlock ReadAgentBlock(const World& w, long agent) {
  const RecordFile agents(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::Read);
  const RecordFile usage(InLeagueFolder(w, kAgentUsageFileName), kRosterRecordLength, RecordFile::Mode::Read);
  PlayerBlock block;
  ForEachBlockRecord(block, [&](BlockPart part, auto& rec) {
    (part == BlockPart::Usage ? usage : agents).Read(AgentRecordNumber(agent, part), rec);
  });
  return block;
}

void WriteAgentBlock(const World& w, long agent, const PlayerBlock& block) {
  AgentRecordNumber(agent, BlockPart::Player);  // a bad agent number writes nothing
  RecordFile agents(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  RecordFile usage(InLeagueFolder(w, kAgentUsageFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  ForEachBlockRecord(block, [&](BlockPart part, const auto& rec) {
    (part == BlockPart::Usage ? usage : agents).Write(AgentRecordNumber(agent, part), rec);
  });
}

// ---- Per-player league files ----------------------------------------------------------

long GameDataLayout::RecordNumber(int team, int slot) {
  CheckTeam(team);
  CheckSlot(slot);
  // Team 2, slot 1 is record 101. The 1L makes the calculation run in long.
  return (team - 1L) * kPlayersPerTeam + slot;
}

long NicknameLayout::RecordNumber(int team, int slot) {
  CheckTeam(team);
  CheckSlot(slot);
  // The step between teams is kMaxTeams, 192, not the roster size: team 2, slot 1 is record 193.
  // Changing that constant would move the records of every team after the first.
  return (team - 1L) * kMaxTeams + slot;
}

long AlternateLayout::RecordNumber(int team, int slot) { return NicknameLayout::RecordNumber(team, slot); }

template <typename Layout>
PerPlayerFile<Layout>::PerPlayerFile(const World& w, RecordFile::Mode mode)
    : file_(InLeagueFolder(w, Layout::Name), Layout::RecordLength, mode) {}

// The constructor is defined in this source file, so other sources can link only to the layouts
// instantiated here; a new layout needs its own line.
template class PerPlayerFile<GameDataLayout>;
template class PerPlayerFile<NicknameLayout>;
template class PerPlayerFile<AlternateLayout>;

void ReadTeamGameHighs(World& w, int team) {
  // The team number is also an index into PlayerGameHighs, so it is checked before the table is
  // touched or the file opened.
  CheckTeam(team);
  const GameDataFile file(w, RecordFile::Mode::Read);
  auto& highs = w.league.PlayerGameHighs[team];
  file.ReadTeam(team, std::span<PlayerLastGameRecord>(highs.begin(), highs.end()));
}

void WriteTeamGameHighs(const World& w, int team) {
  CheckTeam(team);
  GameDataFile file(w, RecordFile::Mode::ReadWrite);
  const auto& highs = w.league.PlayerGameHighs[team];
  file.WriteTeam(team, std::span<const PlayerLastGameRecord>(highs.begin(), highs.end()));
}

std::string ShownNickname(const PlayerNicknameRecord& rec) {
  return rec.Nickname.Get().substr(0, kNicknameShownLength);
}

PlayerNicknameRecord NicknameRecordFor(std::string_view shown) {
  PlayerNicknameRecord rec;
  rec.NicknameMarker = kNicknameTableMarker;
  // An empty nickname is fine: substr from 0 cannot fail, and the record then carries just the
  // marker and a blank name.
  rec.Nickname = shown.substr(0, kNicknameShownLength);
  return rec;
}

}  // namespace tf
