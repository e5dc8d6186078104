/*
 * Checks loading, re-seeding and saving of the five playoff brackets. Loading chooses between an
 * older layout, with the brackets packed side by side, and the current one, with a record for
 * each; it then fills in options that were never set, re-seeds brackets where that option is on,
 * and settles the bracket index. Saving writes the current layout. The tests pass brackets through
 * league.PlayoffBrackets and clear it between saving and reloading, so that what they compare has
 * to come from disk.
 */
#include "data/Playoffs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::size_t kBracketBytes = sizeof(PlayoffBracketRecord);
// Four full 5000-byte records plus the bare 792 bytes of the fifth bracket; the last record is not
// padded.
constexpr std::uint64_t kCurrentLength = 4 * kPlayoffRecordLength + kBracketBytes;  // 20792

// Keeps team numbers apart from seeds, so code that mixes the two up fails, and leaves 0 free for
// no team.
int TeamOfSeed(int seed) { return 100 + seed; }

std::vector<std::uint8_t> Image(const PlayoffBracketRecord& br) {
  std::vector<std::uint8_t> b(sizeof br);
  std::memcpy(b.data(), &br, sizeof br);
  return b;
}

// A bracket of 16 seeded teams whose option bytes are already set.
PlayoffBracketRecord SeededBracket() {
  PlayoffBracketRecord br{};
  for (int s = 1; s <= 16; ++s) br.SeedSlots[s] = TeamOfSeed(s);
  br.ReSeedMarker = 99;
  br.ReSeedRounds = 1;
  br.PictureMarker = 99;
  return br;
}

std::string PlayoffsPath(const World& w) { return w.program.LeagueFolder + "PLAYOFFS"; }

TEST(Playoffs, TheLayoutFollowsTheFileLength) {
  struct Case {
    std::uint64_t Length;
    bool CurrentSeeded;  // the current layout's brackets carry seeds
    int Expected;        // seed 1 of bracket 2 as read
  };
  // Bracket 2's first seed lies at 2 * 792 + 1 in the older layout, at 5000 + 1 in the current.
  constexpr int kOlder = 11;
  constexpr int kCurrent = 22;
  const Case cases[] = {
      {5000, true, kOlder},
      {5999, true, kOlder},
      {6000, true, kCurrent},
      {kCurrentLength, true, kCurrent},
      {kCurrentLength, false, kOlder},  // a current file without any seed is read as the older
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    std::vector<std::uint8_t> bytes(c.Length, 0);
    // The two possible places of the seed get different values, so the value read tells which
    // layout was chosen.
    bytes[2 * kBracketBytes + 1] = kOlder;
    // The length test keeps the write inside the 5000-byte image. At 5999 bytes the current seed
    // is present and the file still reads as older, so the limit is 6000.
    if (c.CurrentSeeded && c.Length > 5001) bytes[5001] = kCurrent;
    ReplaceFile(PlayoffsPath(*w), bytes);
    LoadPlayoffs(*w);
    EXPECT_EQ(w->league.PlayoffBrackets[2].SeedSlots[1], c.Expected) << c.Length;
    EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
  }
}

// Games 9..14 as (home seed, visitor seed) pairs, 0 = no team.
using Pairings = std::array<std::array<int, 2>, 6>;

TEST(Playoffs, ReseedingPairsTheBestSeedWithTheWorstInUnplayedGames) {
  struct Case {
    const char* Name;
    Pairings Before;
    int ScoredGame;  // a game with points, 0 none
    Pairings After;
    bool Scoreless = false;  // the game was played and ended 0-0: a winner but no points
  };
  // Games 9 and 10 are re-paired together, 11 and 12 likewise, 13 and 14 each alone, with the
  // better seed at home. Seeds 4, 1, 7 and 3 sort to 1, 3, 4, 7 and become 1-7 and 3-4; in game 13
  // the teams just swap sides.
  const Pairings seeded = {{{4, 1}, {7, 3}, {12, 10}, {9, 15}, {5, 2}, {16, 11}}};
  const Pairings reseeded = {{{1, 7}, {3, 4}, {9, 15}, {10, 12}, {2, 5}, {11, 16}}};
  // A played game freezes its group: with game 9 or 10 played both keep their teams, while 13
  // freezes alone. A missing team, or seed 9 among seeds 1, 4 and 7, also leaves the group as it
  // was.
  const Case cases[] = {
      {"all rounds", seeded, 0, reseeded},
      {"already in order", reseeded, 0, reseeded},
      {"pairing 1-3, 4-7", {{{1, 3}, {4, 7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}, 0,
       {{{1, 7}, {3, 4}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {"game 9 played", seeded, 9, {{{4, 1}, {7, 3}, {9, 15}, {10, 12}, {2, 5}, {11, 16}}}},
      {"game 9 played 0-0", seeded, 9, {{{4, 1}, {7, 3}, {9, 15}, {10, 12}, {2, 5}, {11, 16}}}, true},
      {"game 10 played", seeded, 10, {{{4, 1}, {7, 3}, {9, 15}, {10, 12}, {2, 5}, {11, 16}}}},
      {"game 12 played", seeded, 12, {{{1, 7}, {3, 4}, {12, 10}, {9, 15}, {2, 5}, {11, 16}}}},
      {"game 13 played", seeded, 13, {{{1, 7}, {3, 4}, {9, 15}, {10, 12}, {5, 2}, {11, 16}}}},
      {"game 10 without a visitor", {{{4, 1}, {7, 0}, {0, 0}, {0, 0}, {5, 0}, {0, 0}}}, 0,
       {{{4, 1}, {7, 0}, {0, 0}, {0, 0}, {5, 0}, {0, 0}}}},
      {"a team from the other half", {{{4, 1}, {7, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}, 0,
       {{{4, 1}, {7, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    PlayoffBracketRecord& br = w->league.PlayoffBrackets[3];
    br = SeededBracket();
    for (long g = 9; g <= 14; ++g) {
      const auto& [home, visitor] = c.Before[g - 9];
      br.GameHome[g] = home == 0 ? 0 : TeamOfSeed(home);
      br.GameVisitor[g] = visitor == 0 ? 0 : TeamOfSeed(visitor);
    }
    // A 0-0 game has no points to show, so the winner is the sign that it was played.
    if (c.ScoredGame != 0 && c.Scoreless) br.GameWinner[c.ScoredGame] = br.GameVisitor[c.ScoredGame];
    if (c.ScoredGame != 0 && !c.Scoreless) br.GameVisitorScore[c.ScoredGame] = 3;
    // ReseedPlayoffBracket works on the bracket this index names, which is the record br refers
    // to.
    w->league.PlayoffBracketIndex = 3;
    ReseedPlayoffBracket(*w);
    for (long g = 9; g <= 14; ++g) {
      const auto& [home, visitor] = c.After[g - 9];
      EXPECT_EQ(br.GameHome[g], home == 0 ? 0 : TeamOfSeed(home)) << c.Name << ", game " << g;
      EXPECT_EQ(br.GameVisitor[g], visitor == 0 ? 0 : TeamOfSeed(visitor)) << c.Name << ", game " << g;
    }
  }
}

// The re-seed option is given once (on), the two tables are cleared once, and only brackets
// with the option on are re-seeded at load.
TEST(Playoffs, LoadingSetsTheOptionsOnceAndReseedsOnlyWhereTheOptionIsOn) {
  struct Case {
    const char* Name;
    int ReSeedMarker, ReSeedRounds, PictureMarker;
    bool Reseeded, TablesCleared;
  };
  // Marker 99 means the step was already done. With ReSeedMarker 0 the option is turned on and the
  // bracket is re-seeded in the same load, so the default has to be set before re-seeding.
  const Case cases[] = {
      {"option on", 99, 1, 99, true, false},
      {"option off", 99, 0, 99, false, false},
      {"option never set", 0, 0, 99, true, false},
      {"tables never cleared", 99, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    for (long b = 1; b <= kPlayoffBrackets; ++b) {
      PlayoffBracketRecord& br = w->league.PlayoffBrackets[b];
      br = SeededBracket();
      br.ReSeedMarker = c.ReSeedMarker;
      br.ReSeedRounds = c.ReSeedRounds;
      br.PictureMarker = c.PictureMarker;
      // Seeds 7-3 and 4-1 become 1-7 and 3-4 when re-seeded, so home 9 and visitor 10 tell the
      // outcomes apart.
      br.GameHome[9] = TeamOfSeed(7);
      br.GameVisitor[9] = TeamOfSeed(3);
      br.GameHome[10] = TeamOfSeed(4);
      br.GameVisitor[10] = TeamOfSeed(1);
      br.BracketSeed(2, 20) = 5;
      br.BracketWildCard(1, 1) = 6;
    }
    const auto saved = Image(w->league.PlayoffBrackets[4]);
    SavePlayoffs(*w);
    w->league.PlayoffBrackets.Clear();
    LoadPlayoffs(*w);

    for (long b = 1; b <= kPlayoffBrackets; ++b) {
      const PlayoffBracketRecord& br = w->league.PlayoffBrackets[b];
      EXPECT_EQ(br.ReSeedMarker, 99) << c.Name;
      EXPECT_EQ(br.PictureMarker, 99) << c.Name;
      EXPECT_EQ(br.ReSeedRounds, c.ReSeedMarker == 99 ? c.ReSeedRounds : 1) << c.Name;
      EXPECT_EQ(br.GameHome[9], TeamOfSeed(c.Reseeded ? 1 : 7)) << c.Name;
      EXPECT_EQ(br.GameVisitor[10], TeamOfSeed(c.Reseeded ? 4 : 1)) << c.Name;
      EXPECT_EQ(br.BracketSeed(2, 20), c.TablesCleared ? 0 : 5) << c.Name;
      EXPECT_EQ(br.BracketWildCard(1, 1), c.TablesCleared ? 0 : 6) << c.Name;
    }
    // Just the option-off row gets here: its load has nothing to change, so bracket 4 must match
    // byte for byte.
    if (!c.Reseeded && !c.TablesCleared) {
      EXPECT_EQ(Image(w->league.PlayoffBrackets[4]), saved) << c.Name;
    }
  }
}

TEST(Playoffs, TheBracketIndexIsKeptOrBecomesOne) {
  // Values 1 to 5 name a bracket and are kept; 0, negatives and numbers past the last bracket
  // become 1.
  const std::pair<int, int> cases[] = {{7, 1}, {0, 1}, {-2, 1}, {6, 1}, {1, 1}, {3, 3}, {5, 5}};
  for (const auto& [before, after] : cases) {
    test::LeagueWorld w;
    for (long b = 1; b <= kPlayoffBrackets; ++b) w->league.PlayoffBrackets[b] = SeededBracket();
    SavePlayoffs(*w);
    w->league.PlayoffBracketIndex = before;
    LoadPlayoffs(*w);
    EXPECT_EQ(w->league.PlayoffBracketIndex, after) << before;
  }
}

TEST(Playoffs, SavingWritesTheCurrentLayoutAndKeepsTheRestOfEachRecord) {
  test::LeagueWorld w;
  // An older file: brackets 0..5 packed in one record.
  std::vector<std::uint8_t> older(5000, 0);
  // Six brackets of 792 bytes, index 0 included, take 4752 of the 5000 bytes; byte 4999 lies
  // beyond them and shows whether saving keeps the tail.
  for (int b = 0; b <= kPlayoffBrackets; ++b) {
    PlayoffBracketRecord br = SeededBracket();
    br.UpdateStats = 1;
    br.GameBoxNumber[15] = 1000 + b;
    br.BracketWon[192] = b;
    std::memcpy(older.data() + b * kBracketBytes, &br, kBracketBytes);
  }
  older[4999] = 0x5A;
  ReplaceFile(PlayoffsPath(*w), older);
  LoadPlayoffs(*w);
  std::vector<std::vector<std::uint8_t>> loaded;
  for (long b = 1; b <= kPlayoffBrackets; ++b) loaded.push_back(Image(w->league.PlayoffBrackets[b]));
  SavePlayoffs(*w);

  const auto bytes = ReadWholeFile(PlayoffsPath(*w));
  ASSERT_EQ(bytes.size(), kCurrentLength);
  for (long b = 1; b <= kPlayoffBrackets; ++b) {
    // Bracket b now starts a record of its own: bracket 2 moves from byte 1584 to byte 5000.
    const auto at = bytes.begin() + (b - 1) * kPlayoffRecordLength;
    EXPECT_EQ(std::vector<std::uint8_t>(at, at + kBracketBytes), loaded[b - 1]) << b;
  }
  EXPECT_EQ(bytes[4999], 0x5A);

  w->league.PlayoffBrackets.Clear();
  LoadPlayoffs(*w);
  for (long b = 1; b <= kPlayoffBrackets; ++b) {
    EXPECT_EQ(Image(w->league.PlayoffBrackets[b]), loaded[b - 1]) << b;
    EXPECT_EQ(w->league.PlayoffBrackets[b].GameBoxNumber[15], 1000 + b) << b;
  }
}

TEST(Playoffs, BracketsWithoutSeedsKeepWhatWasSavedInThem) {
  test::LeagueWorld w;
  LoadPlayoffs(*w);
  // The saved brackets hold no seed, yet these values have to survive the reload.
  w->league.PlayoffBrackets[1].BracketWon[7] = 11;
  w->league.PlayoffBrackets[1].BracketWildCard(2, 3) = 7;
  SavePlayoffs(*w);
  w->league.PlayoffBrackets.Clear();
  LoadPlayoffs(*w);
  EXPECT_EQ(w->league.PlayoffBrackets[1].BracketWon[7], 11);
  EXPECT_EQ(w->league.PlayoffBrackets[1].BracketWildCard(2, 3), 7);
}

TEST(Playoffs, AMissingFileReadsAsEmptyBracketsAndIsNotCreated) {
  test::LeagueWorld w;
  LoadPlayoffs(*w);
  EXPECT_FALSE(FileExists(PlayoffsPath(*w)));
  for (long b = 1; b <= kPlayoffBrackets; ++b) {
    const PlayoffBracketRecord& br = w->league.PlayoffBrackets[b];
    EXPECT_EQ(br.SeedSlots[1], 0);
    EXPECT_EQ(br.GameHome[9], 0);
    // The option's default is applied even when there is no file to read.
    EXPECT_EQ(br.ReSeedRounds, 1);
  }
}

}  // namespace
}  // namespace tf
