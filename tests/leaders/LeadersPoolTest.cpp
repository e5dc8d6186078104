// The leaders' pool read from a fixture league's files: which teams' players enter for each
// conference or division choice, which lines are plausible, the candidate lists a player
// enters, the team games of each line, the pooled name and the highlight list.

#include <gtest/gtest.h>

#include <algorithm>

#include "leaders/LeadersLeague.h"
#include "leaders/LeadersPool.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::LeadersLeague;

// Ten teams of two players: slots 1..8 play in division 1, slots 9 and 10 in division 4.
// Every player has played 16 real-life and 16 replayed games with one rushing attempt.
struct PoolLeague {
  LeadersLeague L{{.Teams = 10, .PlayersPerTeam = 2}, [](PlayerBlock& p) {
                    for (StatLine* line : {&p.Line1, &p.Line2}) line->Games = 16, line->RushAttempts = 1;
                  }};
  LeadersPool Pool;
  void Load(int conference, int line) {
    L->program.BBsetup.LeaderConference = static_cast<std::uint8_t>(conference);
    L->program.BBsetup.LeaderMinimumList = static_cast<std::uint8_t>(line - 1);
    LoadLeaders(*L, Pool);
  }
  // The team slots of the pooled players, in pool order.
  std::vector<int> Teams() const {
    std::vector<int> teams;
    for (const LeaderPoolEntry& e : Pool.Entries) teams.push_back(e.Player.PlayerTeam);
    return teams;
  }
};

std::vector<int> TwoEach(std::initializer_list<int> teams) {
  std::vector<int> slots;
  for (int t : teams) slots.insert(slots.end(), {t, t});
  return slots;
}

TEST(LeadersPoolTest, TheConferenceOrDivisionChoosesTheTeams) {
  struct Case {
    int Conference;
    std::vector<int> Teams;
  };
  const Case cases[] = {
      {0, TwoEach({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {1, TwoEach({1, 2, 3, 4, 5, 6, 7, 8})},  // divisions 1, 2, 3 and 7
      {2, TwoEach({9, 10})},                   // divisions 4, 5, 6 and 8
      {3, TwoEach({1, 2, 3, 4, 5, 6, 7, 8})},  // division 1
      {6, TwoEach({9, 10})},                   // division 4
      {4, {}},                                 // division 2 holds no team
  };
  for (const Case& c : cases) {
    PoolLeague p;
    p.Load(c.Conference, 2);
    EXPECT_EQ(p.Teams(), c.Teams) << c.Conference;
    for (int t = 1; t <= 10; ++t) {
      const bool in = std::find(c.Teams.begin(), c.Teams.end(), t) != c.Teams.end();
      EXPECT_EQ(p.L->windows.TeamIncludeFlags[t], in ? 1 : 0) << c.Conference << " team " << t;
    }
    EXPECT_EQ(p.L->scratch.StatLineMode, 2);
  }
  // Division flags already set stay set: division 4's teams join conference 1's.
  PoolLeague p;
  p.L->windows.DivisionIncludeFlags[4] = 1;
  p.Load(1, 2);
  EXPECT_EQ(p.Teams(), TwoEach({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(LeadersPoolTest, ImplausibleLinesAndEmptySlotsAreLeftOut) {
  struct Case {
    const char* Name;
    std::function<void(PlayerBlock&)> Set;
    bool Pooled;
  };
  const Case cases[] = {
      {"16 games", [](PlayerBlock&) {}, true},
      {"no game", [](PlayerBlock& p) { p.Line2.Games = 0; }, false},
      {"30 games", [](PlayerBlock& p) { p.Line2.Games = 30; }, true},
      {"31 games", [](PlayerBlock& p) { p.Line2.Games = 31; }, false},
      {"5 safeties", [](PlayerBlock& p) { p.Line2.Safeties = 5; }, true},
      {"6 safeties", [](PlayerBlock& p) { p.Line2.Safeties = 6; }, false},
      {"999 rushes", [](PlayerBlock& p) { p.Line2.RushAttempts = 999; }, true},
      {"1000 rushes", [](PlayerBlock& p) { p.Line2.RushAttempts = 1000; }, false},
      {"31 two-pointers", [](PlayerBlock& p) { p.Line2.TwoPointConversionsMade = 31; }, true},
      {"32 two-pointers", [](PlayerBlock& p) { p.Line2.TwoPointConversionsMade = 32; }, false},
      {"released", [](PlayerBlock& p) { p.Player.PlayerTeam = 255; }, false},
      {"empty slot", [](PlayerBlock& p) { p.Player.PlayerTeam = 0; }, false},
      {"real line without games", [](PlayerBlock& p) { p.Line1.Games = 0; }, true},
  };
  for (const Case& c : cases) {
    PoolLeague p;
    p.L.Edit(1, [&c](test::FixtureTeam& team) { c.Set(LeadersLeague::Slot(team, 1)); });
    p.Load(0, 2);
    EXPECT_EQ(p.Pool.Entries.size(), c.Pooled ? 20U : 19U) << c.Name;
  }
}

TEST(LeadersPoolTest, EachPlayerEntersEveryListHePasses) {
  PoolLeague p;
  p.L.Edit(1, [](test::FixtureTeam& team) {
    PlayerBlock& returner = LeadersLeague::Slot(team, 1);  // rushes and returns, on both lines
    for (StatLine* line : {&returner.Line1, &returner.Line2}) line->KickReturns = 3, line->PuntReturns = 2;
    returner.PassingSplits.Penalties = 2, returner.PassingSplits.BigHoles = 1;
    PlayerBlock& kicker = LeadersLeague::Slot(team, 2);  // touchbacks only
    kicker.Ratings.KickoffTouchbacks[2] = 4;
  });
  const auto lists = [&p](int entry) {
    std::vector<LeaderCategory> in;
    for (int c = 0; c < kLeaderCategories; ++c) {
      const std::vector<int>& list = p.Pool.Lists[static_cast<std::size_t>(c)];
      if (std::find(list.begin(), list.end(), entry) != list.end()) in.push_back(static_cast<LeaderCategory>(c));
    }
    return in;
  };
  using C = LeaderCategory;
  p.Load(0, 2);
  EXPECT_EQ(lists(1), (std::vector<C>{C::Rushing, C::KickReturns, C::PuntReturns, C::Penalty, C::Blocking}));
  EXPECT_EQ(lists(2), (std::vector<C>{C::Rushing, C::Kicking}));
  EXPECT_EQ(p.Pool.Entry(1).Splits.Penalties, 2);
  // The real-life line reads no splits and no ratings, even right after a replay build.
  p.Load(0, 1);
  EXPECT_EQ(lists(1), (std::vector<C>{C::Rushing, C::KickReturns, C::PuntReturns}));
  EXPECT_EQ(lists(2), (std::vector<C>{C::Rushing}));
  EXPECT_TRUE(p.Pool.List(C::Penalty).empty());
  EXPECT_TRUE(p.Pool.List(C::Blocking).empty());
  EXPECT_EQ(p.Pool.Entry(1).Splits.Penalties, 0);
}

TEST(LeadersPoolTest, TeamGamesNamesColoursAndTheHighlightList) {
  PoolLeague p;
  const int years[] = {1975, 1976, 1959, 1960};
  for (int t = 1; t <= 4; ++t)
    p.L.Edit(t, [&](test::FixtureTeam& team) {
      team.Header.SeasonYear = static_cast<std::int16_t>(years[t - 1]);
      team.Header.Wins = static_cast<std::uint8_t>(t), team.Header.Losses = 2, team.Header.Ties = t == 1 ? 1 : 0;
      team.Misc.HomeForeColor = 100 + t, team.Misc.HomeBackColor = 200 + t;
    });
  p.L.Edit(5, [](test::FixtureTeam& team) { team.Header.Wins = 0, team.Header.Losses = 0, team.Header.Ties = 0; });
  p.Load(1, 1);
  EXPECT_EQ(p.Pool.TeamGames[1], 14);
  EXPECT_EQ(p.Pool.TeamGames[2], 16);
  EXPECT_EQ(p.Pool.TeamGames[3], 12);
  EXPECT_EQ(p.Pool.TeamGames[4], 14);
  EXPECT_EQ(p.Pool.TeamGames[9], 16);  // outside the conference too
  p.Load(1, 2);
  EXPECT_EQ(p.Pool.TeamGames[1], 4);
  EXPECT_EQ(p.Pool.TeamGames[2], 4);
  EXPECT_EQ(p.Pool.TeamGames[5], 0);
  EXPECT_EQ(p.Pool.TeamForeColor[3], 103);
  EXPECT_EQ(p.Pool.TeamBackColor[3], 203);
  // Teams outside the conference are highlighted too, in slot order.
  ASSERT_EQ(p.Pool.HighlightItems.size(), 11U);
  EXPECT_EQ(p.Pool.HighlightItems[0], "-----");
  for (int t = 1; t <= 10; ++t)
    EXPECT_EQ(p.Pool.HighlightItems[static_cast<std::size_t>(t)], Trim(p.L.League().Team(t).Header.Abbreviation.Get()));
  // The name: the short name as its 10-character field, a blank, the abbreviation at 12..14;
  // the player's team byte is the slot he was read from.
  const LeaderPoolEntry& first = p.Pool.Entry(3);
  const std::string shortName = p.L.League().Team(2).Players[0].Player.ShortName.Get();
  EXPECT_EQ(first.Name, PadRight(shortName, 10) + " " + p.Pool.TeamAbbreviation[2]);
  EXPECT_EQ(first.Name.size(), 14U);
  EXPECT_EQ(first.Player.PlayerTeam, 2);
}

}  // namespace
}  // namespace tf
