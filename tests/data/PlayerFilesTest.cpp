/*
 * Pins down where each piece of a player lies on disk and checks that what is written comes back
 * unchanged. A player is a block of fixed-length records, and numbering functions turn team, slot
 * and part into a record number counted from 1. For rosters, an image of the team's file is
 * loaded, blocks move between the image and the side tables, and Save writes the image out;
 * agents, nicknames, alternates and game highs go to league files of their own. The disk tests
 * work in a temporary league folder and often compare raw file positions as well as reloaded
 * records.
 */
#include "data/PlayerFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The eight records of one player; 100 slots of 8 parts fill the 800 records of the current roster
// file.
constexpr BlockPart kParts[] = {BlockPart::Player,        BlockPart::Line1, BlockPart::Line2,
                                BlockPart::PassingSplits, BlockPart::RushReceiveSplits,
                                BlockPart::Extra,         BlockPart::Ratings, BlockPart::Usage};

// Fills a record with bytes that name it: its seed in the first two bytes, then a pattern.
template <typename R>
void Stamp(R& rec, int seed) {
  // Writes over raw bytes, so R must be a plain record of at least two bytes that owns nothing.
  auto* p = reinterpret_cast<unsigned char*>(&rec);
  for (std::size_t i = 0; i < sizeof(R); ++i) p[i] = static_cast<unsigned char>(seed * 31 + static_cast<int>(i));
  // The pattern alone repeats when seeds differ by 256, so the low two bytes of the seed replace
  // its start: seed 807 begins 0x27, 0x03, which tells it from seed 39 with 0x27, 0x00.
  p[0] = static_cast<unsigned char>(seed);
  p[1] = static_cast<unsigned char>(seed >> 8);
}

template <typename R>
bool SameBytes(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

template <typename R>
bool BytesAt(const std::vector<std::uint8_t>& file, long recordNumber, std::size_t recordLength, const R& rec) {
  // Records count from 1, so record 519 of length 100 starts at byte 51800. The size test runs
  // before memcmp and keeps a short file from being read past its end.
  const std::size_t at = static_cast<std::size_t>(recordNumber - 1) * recordLength;
  return file.size() >= at + sizeof(R) && std::memcmp(file.data() + at, &rec, sizeof(R)) == 0;
}

// Stamps every record of a slot's block in the side tables.
void StampSlot(Side& side, int slot, int seedBase) {
  // Uses the eight seeds from seedBase on, so a caller that stamps several slots must space their
  // bases by 8 to keep the records distinct.
  Stamp(side.Players[slot], seedBase + 0);
  Stamp(side.StatLines[1][slot], seedBase + 1);
  Stamp(side.StatLines[2][slot], seedBase + 2);
  Stamp(side.PassingSplits[2][slot], seedBase + 3);
  Stamp(side.RushReceiveSplits[2][slot], seedBase + 4);
  Stamp(side.PlayerExtras[slot], seedBase + 5);
  Stamp(side.PlayerRatings[slot], seedBase + 6);
  Stamp(side.PlayerUsage[slot], seedBase + 7);
}

bool SameSlot(const Side& a, const Side& b, int slot) {
  return SameBytes(a.Players[slot], b.Players[slot]) && SameBytes(a.StatLines[1][slot], b.StatLines[1][slot]) &&
         SameBytes(a.StatLines[2][slot], b.StatLines[2][slot]) &&
         SameBytes(a.PassingSplits[2][slot], b.PassingSplits[2][slot]) &&
         SameBytes(a.RushReceiveSplits[2][slot], b.RushReceiveSplits[2][slot]) &&
         SameBytes(a.PlayerExtras[slot], b.PlayerExtras[slot]) &&
         SameBytes(a.PlayerRatings[slot], b.PlayerRatings[slot]) && SameBytes(a.PlayerUsage[slot], b.PlayerUsage[slot]);
}

class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    // Files are looked up through these folders, and pointing the three at one temporary folder
    // keeps the tests away from real data.
    w_->program.LeagueFolder = folder_.Path();
    w_->program.ProgramFolder = folder_.Path();
    w_->program.CurrentFolder = folder_.Path();
  }
  std::string InLeague(const std::string& name) const { return folder_.Path() + name; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
};

TEST(RosterNumbering, RecordsOfTheCurrentLayout) {
  struct Case {
    int slot;
    BlockPart part;
    long record;
  };
  // Slots 1 to 75 take seven records each from 7 * (slot - 1) + 1 on, with their usage records
  // gathered behind them at 525 + slot. Slots 76 to 100 repeat the scheme from record 601, with
  // usage at 700 + slot. Slot 75 thus starts at 519 and has its usage at 600; slot 100 starts at
  // 769 and has its usage at 800.
  const Case cases[] = {
      {1, BlockPart::Player, 1},       {1, BlockPart::Ratings, 7},      {1, BlockPart::Usage, 526},
      {75, BlockPart::Player, 519},    {75, BlockPart::Line1, 520},     {75, BlockPart::Ratings, 525},
      {75, BlockPart::Usage, 600},     {76, BlockPart::Player, 601},    {76, BlockPart::Ratings, 607},
      {76, BlockPart::Usage, 776},     {100, BlockPart::Player, 769},   {100, BlockPart::Line2, 771},
      {100, BlockPart::Ratings, 775},  {100, BlockPart::Usage, 800},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RosterRecordNumber(RosterLayout::Blocks800, c.slot, c.part), c.record) << c.slot;
  }
}

TEST(RosterNumbering, EveryRecordOfTheFileBelongsToExactlyOnePlayerRecord) {
  std::set<long> used;
  for (int slot = 1; slot <= 100; ++slot) {
    for (BlockPart part : kParts) used.insert(RosterRecordNumber(RosterLayout::Blocks800, slot, part));
  }
  // The set drops duplicates, so 800 distinct numbers with 1 as the least and 800 as the greatest
  // leave neither a gap nor a shared record.
  EXPECT_EQ(used.size(), 800u);
  EXPECT_EQ(*used.begin(), 1);
  EXPECT_EQ(*used.rbegin(), kRosterRecordCount);
}

TEST(RosterNumbering, OlderLayoutHasThreeRecordsPerPlayer) {
  EXPECT_EQ(RosterRecordNumber(RosterLayout::ThreeRecord, 1, BlockPart::Player), 1);
  EXPECT_EQ(RosterRecordNumber(RosterLayout::ThreeRecord, 1, BlockPart::Line2), 3);
  EXPECT_EQ(RosterRecordNumber(RosterLayout::ThreeRecord, 100, BlockPart::Player), 298);
  EXPECT_EQ(RosterRecordNumber(RosterLayout::ThreeRecord, 100, BlockPart::Line1), 299);
  EXPECT_EQ(RosterRecordNumber(RosterLayout::ThreeRecord, 100, BlockPart::Line2), 300);
  EXPECT_THROW(RosterRecordNumber(RosterLayout::ThreeRecord, 1, BlockPart::Extra), FaultError);
  EXPECT_THROW(RosterRecordNumber(RosterLayout::ThreeRecord, 1, BlockPart::Usage), FaultError);
}

TEST(RosterNumbering, LayoutFollowsTheHeaderMarkerAndFileNameTheTeam) {
  EXPECT_EQ(RosterLayoutOf(2004), RosterLayout::Blocks800);
  // The match is exact: a higher marker such as 2005 is read as the older layout too.
  for (int marker : {0, 2000, 2005, -2004}) EXPECT_EQ(RosterLayoutOf(marker), RosterLayout::ThreeRecord) << marker;
  EXPECT_EQ(RosterFileName(7), "FB3.7");
  EXPECT_EQ(RosterFileName(192), "FB3.192");
}

TEST(RosterNumbering, TeamsAndSlotsOutsideTheirCapacityAreFaults) {
  for (int team : {0, 193, -1}) EXPECT_THROW(RosterFileName(team), FaultError) << team;
  // Slot 101 of team 1 would otherwise give record 101 of the game data, which belongs to slot 1
  // of team 2, so a bad index has to throw instead of reaching a neighbour.
  for (int slot : {0, 101}) {
    EXPECT_THROW(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player), FaultError) << slot;
    EXPECT_THROW(GameDataLayout::RecordNumber(1, slot), FaultError) << slot;
    EXPECT_THROW(NicknameLayout::RecordNumber(1, slot), FaultError) << slot;
    EXPECT_THROW(AlternateLayout::RecordNumber(1, slot), FaultError) << slot;
  }
  for (int team : {0, 193}) {
    EXPECT_THROW(GameDataLayout::RecordNumber(team, 1), FaultError) << team;
    EXPECT_THROW(NicknameLayout::RecordNumber(team, 1), FaultError) << team;
  }
  EXPECT_THROW(AgentRecordNumber(0, BlockPart::Player), FaultError);
}

TEST_F(PlayerFilesTest, WholeTeamRoundTripsThroughTheRosterFile) {
  Side& from = w_->sides[1];
  // Slot n uses seeds 8n to 8n + 7, so no two of these records share a seed and a misplaced one
  // shows.
  for (int slot = 1; slot <= 100; ++slot) StampSlot(from, slot, slot * 8);
  Stamp(from.StatLines[3][5], 9999);  // the current game is never stored

  RosterImage out;
  for (int slot = 1; slot <= 100; ++slot) WritePlayerBlock(out, slot, from);
  out.Save(*w_, 12);

  const std::vector<std::uint8_t> file = ReadWholeFile(InLeague("FB3.12"));
  ASSERT_EQ(file.size(), 800u * kRosterRecordLength);
  // Checked against literal record numbers, because a wrong numbering shared by writer and reader
  // would still round trip.
  EXPECT_TRUE(BytesAt(file, 519, 100, from.Players[75]));
  EXPECT_TRUE(BytesAt(file, 600, 100, from.PlayerUsage[75]));
  EXPECT_TRUE(BytesAt(file, 601, 100, from.Players[76]));
  EXPECT_TRUE(BytesAt(file, 776, 100, from.PlayerUsage[76]));
  EXPECT_TRUE(BytesAt(file, 775, 100, from.PlayerRatings[100]));
  EXPECT_TRUE(BytesAt(file, 800, 100, from.PlayerUsage[100]));

  const RosterImage in = RosterImage::Load(*w_, 12);
  Side& to = w_->sides[2];
  for (int slot = 1; slot <= 100; ++slot) ReadPlayerBlock(in, RosterLayout::Blocks800, slot, to);
  for (int slot = 1; slot <= 100; ++slot) EXPECT_TRUE(SameSlot(from, to, slot)) << slot;
}

TEST_F(PlayerFilesTest, MasterRecordIsReadAloneBeforeTheRestOfTheBlock) {
  Side& from = w_->sides[1];
  StampSlot(from, 40, 1000);
  RosterImage image;
  WritePlayerBlock(image, 40, from);

  Side& to = w_->sides[2];
  ReadPlayerRecord(image, RosterLayout::Blocks800, 40, to);
  EXPECT_TRUE(SameBytes(to.Players[40], from.Players[40]));
  EXPECT_EQ(to.StatLines[1][40].Games, 0);
  ReadPlayerBlockRest(image, RosterLayout::Blocks800, 40, to);
  EXPECT_TRUE(SameSlot(from, to, 40));
}

TEST_F(PlayerFilesTest, OlderLayoutFillsOnlyTheMasterRecordAndTwoLines) {
  RecordImageBuilder old(kRosterRecordLength, 300);
  PlayerRecord master;
  StatLine line1, line2;
  Stamp(master, 1);
  Stamp(line1, 2);
  Stamp(line2, 3);
  old.Put(3 * 30 - 2, master);
  old.Put(3 * 30 - 1, line1);
  old.Put(3 * 30, line2);
  ReplaceFile(InLeague("FB3.4"), old.Bytes());

  Side& side = w_->sides[1];
  auto beforePtr = std::make_unique<Side>();
  Side& before = *beforePtr;
  // Gets the same seeds as side and is not read into, so it is the yardstick for the five parts
  // the older layout has no records for.
  StampSlot(before, 30, 500);
  StampSlot(side, 30, 500);
  ReadPlayerBlock(RosterImage::Load(*w_, 4), RosterLayout::ThreeRecord, 30, side);

  EXPECT_TRUE(SameBytes(side.Players[30], master));
  EXPECT_TRUE(SameBytes(side.StatLines[1][30], line1));
  EXPECT_TRUE(SameBytes(side.StatLines[2][30], line2));
  EXPECT_TRUE(SameBytes(side.PassingSplits[2][30], before.PassingSplits[2][30]));
  EXPECT_TRUE(SameBytes(side.RushReceiveSplits[2][30], before.RushReceiveSplits[2][30]));
  EXPECT_TRUE(SameBytes(side.PlayerExtras[30], before.PlayerExtras[30]));
  EXPECT_TRUE(SameBytes(side.PlayerRatings[30], before.PlayerRatings[30]));
  EXPECT_TRUE(SameBytes(side.PlayerUsage[30], before.PlayerUsage[30]));
}

TEST_F(PlayerFilesTest, MissingRosterFileGivesEmptySlots) {
  Side& side = w_->sides[3];
  // Filled beforehand, so the zero and the blank below prove that the read overwrote the slot and
  // did not skip it.
  StampSlot(side, 1, 8);
  ReadPlayerBlock(RosterImage::Load(*w_, 9), RosterLayout::Blocks800, 1, side);
  EXPECT_EQ(side.Players[1].PlayerTeam, 0);
  EXPECT_TRUE(side.Players[1].ShortName.IsBlank());
  EXPECT_FALSE(FileExists(InLeague("FB3.9")));
}

TEST_F(PlayerFilesTest, SaveOverAnOlderLayoutFileLeavesUnwrittenSlotsEmpty) {
  RecordImageBuilder old(kRosterRecordLength, 300);
  PlayerRecord oldMaster;
  Stamp(oldMaster, 77);
  for (long r = 1; r <= 300; ++r) old.Put(r, oldMaster);
  ReplaceFile(InLeague("FB3.5"), old.Bytes());

  Side& side = w_->sides[1];
  StampSlot(side, 50, 400);
  // Given the older layout, LoadForSave must not carry the file's bytes over: record 1 would still
  // hold the old player, and slot 1 would show him in the new numbering.
  RosterImage image = RosterImage::LoadForSave(*w_, 5, RosterLayout::ThreeRecord);
  WritePlayerBlock(image, 50, side);  // slot 1 is left alone, as the in-game save does for empty slots
  image.Save(*w_, 5);

  Side& back = w_->sides[2];
  const RosterImage in = RosterImage::Load(*w_, 5);
  ReadPlayerBlock(in, RosterLayout::Blocks800, 1, back);
  ReadPlayerBlock(in, RosterLayout::Blocks800, 50, back);
  EXPECT_EQ(back.Players[1].PlayerTeam, 0);
  EXPECT_TRUE(SameSlot(side, back, 50));

  // A file already in the current layout keeps the slots the save leaves alone.
  RosterImage again = RosterImage::LoadForSave(*w_, 5, RosterLayout::Blocks800);
  EXPECT_EQ(again.Bytes(), in.Bytes());
}

TEST(FreeAgents, CountFollowsTheFileLength) {
  struct Case {
    std::uint64_t length;
    long agents;
  };
  // An agent takes 700 bytes, seven records of 100, and counts once 70 of them are there: 769
  // bytes still mean one agent, 770 mean two. The results equal (length + 630) / 700 rounded down.
  const Case cases[] = {{0, 0},    {69, 0},    {70, 1},     {700, 1},   {769, 1},
                        {770, 2},  {1400, 2},  {1469, 2},   {1470, 3},  {70070, 101}};
  for (const auto& c : cases) EXPECT_EQ(CountFreeAgents(c.length), c.agents) << c.length;
}

TEST_F(PlayerFilesTest, AgentBlockRoundTripsThroughBothFiles) {
  PlayerBlock agent;
  Stamp(agent.Player, 1);
  Stamp(agent.Line1, 2);
  Stamp(agent.Line2, 3);
  Stamp(agent.PassingSplits, 4);
  Stamp(agent.RushReceiveSplits, 5);
  Stamp(agent.Extra, 6);
  Stamp(agent.Ratings, 7);
  Stamp(agent.Usage, 8);
  // Agent 2 takes records 8 to 14 of AGENTS and record 2 of AGENTS-II. Agent 1 is never written,
  // yet it is counted, because the count goes by length, and it reads back as an empty player.
  WriteAgentBlock(*w_, 2, agent);

  const auto agents = ReadWholeFile(InLeague("AGENTS"));
  const auto usage = ReadWholeFile(InLeague("AGENTS-II"));
  EXPECT_EQ(agents.size(), 1400u);
  EXPECT_EQ(usage.size(), 200u);
  EXPECT_TRUE(BytesAt(agents, 8, 100, agent.Player));
  EXPECT_TRUE(BytesAt(agents, 11, 100, agent.PassingSplits));
  EXPECT_TRUE(BytesAt(agents, 14, 100, agent.Ratings));
  EXPECT_TRUE(BytesAt(usage, 2, 100, agent.Usage));
  EXPECT_EQ(CountFreeAgents(*w_), 2);

  const PlayerBlock back = ReadAgentBlock(*w_, 2);
  EXPECT_TRUE(SameBytes(back, agent));
  EXPECT_EQ(ReadAgentBlock(*w_, 1).Player.PlayerTeam, 0);
}

TEST_F(PlayerFilesTest, BadAgentNumberWritesNothing) {
  // The throw has to come before either file is created, or the two could be left out of step.
  EXPECT_THROW(WriteAgentBlock(*w_, 0, PlayerBlock{}), FaultError);
  EXPECT_FALSE(FileExists(InLeague("AGENTS")));
  EXPECT_FALSE(FileExists(InLeague("AGENTS-II")));
  EXPECT_EQ(CountFreeAgents(*w_), 0);
}

TEST_F(PlayerFilesTest, SlotBlockCopiesTheReplayedSplits) {
  Side& side = w_->sides[1];
  StampSlot(side, 9, 72);
  Stamp(side.PassingSplits[3][9], 900);  // the current game's splits stay in the side
  const PlayerBlock block = SlotBlock(side, 9);
  EXPECT_TRUE(SameBytes(block.PassingSplits, side.PassingSplits[2][9]));
  Side& other = w_->sides[4];
  SetSlotBlock(other, 100, block);
  EXPECT_TRUE(SameBytes(SlotBlock(other, 100), block));
  // The scratch slot after the roster's takes a block too (a free agent shown on the card).
  SetSlotBlock(other, kFreeAgentSlot, block);
  EXPECT_TRUE(SameBytes(SlotBlock(other, kFreeAgentSlot), block));
  // The upper limit here is the scratch slot, not 100; one past it, reading and writing both
  // throw.
  EXPECT_THROW(SlotBlock(side, 0), FaultError);
  EXPECT_THROW(SlotBlock(side, kFreeAgentSlot + 1), FaultError);
  EXPECT_THROW(SetSlotBlock(other, kFreeAgentSlot + 1, block), FaultError);
}

TEST(PerPlayerNumbering, RecordsOfTheLeagueFiles) {
  // Game data places teams 100 records apart, while nicknames and alternates use a stride of 192:
  // team 2 starts at 101 in the first and at 193 in the nicknames.
  EXPECT_EQ(GameDataLayout::RecordNumber(1, 1), 1);
  EXPECT_EQ(GameDataLayout::RecordNumber(2, 1), 101);
  EXPECT_EQ(GameDataLayout::RecordNumber(192, 100), 19200);
  EXPECT_EQ(NicknameLayout::RecordNumber(1, 100), 100);
  EXPECT_EQ(NicknameLayout::RecordNumber(2, 1), 193);
  EXPECT_EQ(AlternateLayout::RecordNumber(192, 100), 191 * 192 + 100);
}

TEST_F(PlayerFilesTest, NicknameAndAlternateSlotsBeyond100AreNeverWritten) {
  // Written records are expected to start with another byte, so the first byte of a record tells
  // whether it was touched.
  constexpr std::uint8_t kUntouched = 0xEE;
  for (const auto& [name, length] : {std::pair<std::string, std::size_t>{"FBNicknames", 25}, {"FBAlternate", 50}}) {
    ReplaceFile(InLeague(name), std::vector<std::uint8_t>(2 * 192 * length, kUntouched));
  }
  {
    // The inner block ends both file objects before the files are read back.
    NicknameFile nicknames(*w_, RecordFile::Mode::ReadWrite);
    AlternateFile alternates(*w_, RecordFile::Mode::ReadWrite);
    for (int team : {1, 2}) {
      for (int slot = 1; slot <= 100; ++slot) {
        nicknames.Write(team, slot, NicknameRecordFor("Nick"));
        alternates.Write(team, slot, AlternateRealityRecord{});
      }
    }
  }
  for (const auto& [name, length] : {std::pair<std::string, std::size_t>{"FBNicknames", 25}, {"FBAlternate", 50}}) {
    const auto file = ReadWholeFile(InLeague(name));
    ASSERT_EQ(file.size(), 2 * 192 * length);
    for (int team : {1, 2}) {
      // For team 2 this covers records 193 to 384: 193 to 292 were written, and the 92 after them
      // must still hold the filler.
      for (long r = (team - 1) * 192 + 1; r <= team * 192; ++r) {
        const bool used = r - (team - 1) * 192 <= 100;
        EXPECT_EQ(file[(r - 1) * length] != kUntouched, used) << name << " record " << r;
      }
    }
  }
}

TEST_F(PlayerFilesTest, NicknameIsShownWithAtMost20Characters) {
  PlayerNicknameRecord rec{};
  rec.NicknameMarker = 22;
  rec.Nickname = "The Galloping Ghostly One";  // 25 characters: the file keeps 24
  {
    NicknameFile file(*w_, RecordFile::Mode::ReadWrite);
    file.Write(3, 7, rec);
  }
  const PlayerNicknameRecord back = NicknameFile(*w_, RecordFile::Mode::Read).Read(3, 7);
  EXPECT_EQ(back.Nickname.Get(), "The Galloping Ghostly On");
  // The file keeps 24 characters but 20 are shown, so a longer stored name is cut again for
  // display.
  EXPECT_EQ(ShownNickname(back), "The Galloping Ghostl");
  EXPECT_EQ(ShownNickname(NicknameRecordFor("  Bus  ")), "Bus");

  const PlayerNicknameRecord saved = NicknameRecordFor("The Galloping Ghostly One");
  EXPECT_EQ(saved.NicknameMarker, 22);
  // NicknameRecordFor cuts to 20 before storing, and the field is padded with spaces to 24.
  EXPECT_EQ(saved.Nickname.Raw(), "The Galloping Ghostl    ");
}

TEST_F(PlayerFilesTest, TeamGameHighsRoundTripThroughFbGameData) {
  for (int slot = 1; slot <= 100; ++slot) Stamp(w_->league.PlayerGameHighs[3][slot], slot);
  WriteTeamGameHighs(*w_, 3);

  const auto file = ReadWholeFile(InLeague("FbGameData"));
  // Team 3 fills records 201 to 300, so the file reaches 300 records of 500 bytes though teams 1
  // and 2 were not written.
  ASSERT_EQ(file.size(), 300u * 500);
  EXPECT_TRUE(BytesAt(file, 201, 500, w_->league.PlayerGameHighs[3][1]));
  EXPECT_TRUE(BytesAt(file, 300, 500, w_->league.PlayerGameHighs[3][100]));

  // A second World on the same folder, so matching values have to come from disk.
  auto fresh = MakeWorld();
  fresh->program.LeagueFolder = folder_.Path();
  ReadTeamGameHighs(*fresh, 3);
  for (int slot = 1; slot <= 100; ++slot) {
    EXPECT_TRUE(SameBytes(fresh->league.PlayerGameHighs[3][slot], w_->league.PlayerGameHighs[3][slot])) << slot;
  }
  ReadTeamGameHighs(*fresh, 4);  // past the end: zeros
  EXPECT_EQ(fresh->league.PlayerGameHighs[4][1].GameDataMarker, 0);
}

}  // namespace
}  // namespace tf
