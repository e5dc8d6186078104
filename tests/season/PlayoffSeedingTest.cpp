// The playoff conferences: division places, the wild-card ranking and the division-winner
// seeds after a full ranking.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "StandingsLeague.h"

namespace tf {
namespace {

using test::StandingsLeague;

// Reads one conference or division down a table indexed by row first. Both ends are included, so
// rows 1 to 4 give four slots.
std::vector<int> Column(const auto& table, int column, int first, int last) {
  std::vector<int> slots;
  for (int row = first; row <= last; ++row) slots.push_back(table[row][column]);
  return slots;
}

TEST(PlayoffSeeding, FullConferencesSeedTheirLeadersAndRankEveryOtherTeam) {
  // Slots 1-72, every record different within a conference: the higher the slot's position
  // in its conference, the more wins.
  StandingsLeague league;
  league.AddTeamRange(1, 72);
  std::array<int, 3> next{};
  for (int slot = 1; slot <= 72; ++slot) {
    // Each conference counts its own wins from 0: its first slot goes 0-40, the next 1-39, and the
    // last of its 36 teams 35-5.
    const int wins = next[static_cast<std::size_t>(SlotConference(slot))]++;
    league.SetRecord(slot, wins, 40 - wins);
  }
  league.Rank();
  const StandingsState& s = league.s();

  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(testing::Message() << "conference " << c);
    std::vector<int> teams, leaders, others;
    for (int slot = 1; slot <= 72; ++slot)
      if (SlotConference(slot) == c) teams.push_back(slot);
    // The expected order comes from the ranking's own keys, highest first. Equal keys would leave
    // the order open, which the differing records are there to prevent.
    auto byKey = [&](int a, int b) { return s.StandingKey[a] > s.StandingKey[b]; };
    std::sort(teams.begin(), teams.end(), byKey);
    std::set<int> divisionsSeen;
    // With the best team first, the first one met from a division is its leader and the rest are
    // wild cards. Both lists thus come out already in seed and rank order.
    for (const int slot : teams) (divisionsSeen.insert(SlotDivision(slot)).second ? leaders : others).push_back(slot);

    EXPECT_EQ(s.ConferenceDivisionCount[c], 4);
    EXPECT_EQ(s.WildCardCount[c], 32);
    EXPECT_EQ(Column(s.DivisionWinnerSeeds, c, 1, 4), leaders);
    // Rows past the four divisions must read 0, not a leftover slot.
    EXPECT_EQ(Column(s.DivisionWinnerSeeds, c, 5, kSeedRows), std::vector<int>(kSeedRows - 4, 0));
    EXPECT_EQ(Column(s.WildCardOrder, c, 1, kWildCardRanks), others);
    for (const int slot : leaders) EXPECT_EQ(s.DivisionPlace[slot], 1) << slot;
  }
  // A division of 12 in the order of its records.
  std::vector<int> division7;
  // Division 7 is slots 49 to 60, and wins rise with the slot, so 60 comes first and 49 last.
  for (int slot = 60; slot >= 49; --slot) division7.push_back(slot);
  EXPECT_EQ(s.DivisionTeamCount[7], 12);
  EXPECT_EQ(Column(s.DivisionOrder, 7, 1, 12), division7);
  for (int place = 1; place <= 12; ++place) EXPECT_EQ(s.DivisionPlace[division7[static_cast<std::size_t>(place - 1)]], place);
}

// Among winless teams fewer losses rank higher, so the wild cards run 2 (0-12), 18 (0-13), 3
// (0-14). Slot 49 is seeded at 0-15, behind all of them, because it leads its division.
TEST(PlayoffSeeding, SeedsOnlyDivisionsWithTeamsAndRanksOnlyUsedSlots) {
  // Conference 1 without division 3, its teams winless; conference 2 without any team;
  // division 9 led by slot 74.
  StandingsLeague league;
  league.AddTeams({1, 2, 3, 17, 18, 49, 73, 74});
  league.SetRecord(1, 0, 10);
  league.SetRecord(2, 0, 12);
  league.SetRecord(3, 0, 14);
  league.SetRecord(17, 0, 11);
  league.SetRecord(18, 0, 13);
  league.SetRecord(49, 0, 15);
  league.SetRecord(73, 2, 9);
  league.SetRecord(74, 9, 2);
  league.Rank();
  const StandingsState& s = league.s();

  EXPECT_EQ(s.ConferenceDivisionCount[1], 3);
  EXPECT_EQ(Column(s.DivisionWinnerSeeds, 1, 1, 4), (std::vector<int>{1, 17, 49, 0}));
  EXPECT_EQ(s.WildCardCount[1], 3);
  EXPECT_EQ(Column(s.WildCardOrder, 1, 1, 4), (std::vector<int>{2, 18, 3, 0}));

  EXPECT_EQ(s.ConferenceDivisionCount[2], 0);
  EXPECT_EQ(s.WildCardCount[2], 0);
  EXPECT_EQ(Column(s.DivisionWinnerSeeds, 2, 1, kSeedRows), std::vector<int>(kSeedRows, 0));
  EXPECT_EQ(Column(s.WildCardOrder, 2, 1, kWildCardRanks), std::vector<int>(kWildCardRanks, 0));

  EXPECT_EQ(s.DivisionPlace[74], 1);
  EXPECT_EQ(s.DivisionPlace[73], 2);
  // Division 9 gets places within itself, but its teams belong in neither conference's lists, not
  // even its 9-2 leader.
  for (int c = 1; c <= 2; ++c) {
    for (const std::vector<int>& listed :
         {Column(s.DivisionWinnerSeeds, c, 1, kSeedRows), Column(s.WildCardOrder, c, 1, kWildCardRanks)}) {
      EXPECT_EQ(std::count(listed.begin(), listed.end(), 73), 0);
      EXPECT_EQ(std::count(listed.begin(), listed.end(), 74), 0);
    }
  }
  // A slot without a team keeps place 0.
  EXPECT_EQ(s.DivisionPlace[100], 0);
}

TEST(PlayoffSeeding, LeadersWithOneRecordAreSeededByTheirMeetings) {
  // Without a meeting the higher slot would take seed 1.
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> games;
    std::vector<int> seeds;
  };
  // A game is two slots, then their points in the same order: {17, 1, 3, 7} is slot 1 beating 17
  // by 7-3. In the last case slot 1 beat both others; 33 and 17 never met, so the higher slot goes
  // first.
  const Case cases[] = {
      {"two leaders, the lower slot won their meeting", {{17, 1, 3, 7}}, {1, 17, 0}},
      {"two leaders that never met", {}, {17, 1, 0}},
      {"three leaders, one swept the others", {{17, 1, 3, 7}, {1, 33, 7, 3}}, {1, 33, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    std::vector<int> leaders = {1, 17};
    // A nonzero last seed means the case has a third leader; with two leaders the third row must
    // stay 0.
    if (c.seeds.back() != 0) leaders.push_back(33);
    int points = 30;
    for (const int slot : leaders) {
      league.AddTeam(slot);
      league.SetRecord(slot, 10, 6);
      // Points for and against are equal, so every margin is 0, while the totals fall 30, 25, 20.
      // Slot 1 has the larger total, yet 17 is seeded first when they never met, so the total must
      // not decide.
      league.Header(slot).PointsFor = points;
      league.Header(slot).PointsAgainst = points;
      points -= 5;
    }
    for (const auto& g : c.games) league.Play(g[0], g[1], g[2], g[3], false);
    league.Rank();
    EXPECT_EQ(Column(league.s().DivisionWinnerSeeds, 1, 1, 3), c.seeds);
  }
}

}  // namespace
}  // namespace tf
