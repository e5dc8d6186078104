// The tie-break steps: each order asked for one step over a tie, as the ranking asks it.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "StandingsLeague.h"

namespace tf {
namespace {

using test::StandingsLeague;
using Game = std::array<int, 4>;  // home, visitor, home points, visitor points

// Games that decide nothing by themselves: the tied teams' records are set afterwards.
void PlayAll(StandingsLeague& league, const std::vector<Game>& games) {
  for (const Game& g : games) league.Play(g[0], g[1], g[2], g[3], false);
}

TEST(TieBreakSteps, DivisionRivalsMeetFirst) {
  struct Case {
    const char* name;
    std::vector<Game> games;
    int stepOne;   // who step 1 names
    int stepTwo;   // who division records name
  };
  const Case cases[] = {
      {"split meetings pass to the division records", {{1, 2, 21, 14}, {2, 1, 21, 14}, {3, 2, 10, 7}}, 0, 1},
      {"a sweep decides whatever the third team did",
       {{1, 2, 21, 14}, {2, 1, 14, 21}, {3, 1, 10, 7}, {1, 3, 7, 10}, {2, 3, 7, 0}, {3, 2, 0, 7}, {2, 3, 7, 0}},
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({1, 2, 3});
    PlayAll(league, c.games);
    league.SetRecord(1, 10, 6);
    league.SetRecord(2, 10, 6);
    league.SetRecord(3, 4, 12);
    league.Rank();
    EXPECT_EQ(league.s().DivisionOrder[1][1], c.stepOne != 0 ? c.stepOne : c.stepTwo);
    EXPECT_EQ(league.DivisionStep(1, 1), c.stepOne);
    EXPECT_EQ(league.DivisionStep(1, 2), c.stepTwo);
  }
}

TEST(TieBreakSteps, ThreeDivisionTeamsCompareTheirRecordsAmongThemselves) {
  // Slots 1, 2 and 3 are tied; slot 4 is not and its games against them do not count.
  struct Case {
    const char* name;
    std::vector<Game> games;
    int stepOne;
  };
  const Case cases[] = {
      {"best record among the tied", {{1, 2, 7, 0}, {1, 3, 7, 0}, {2, 3, 7, 0}, {4, 1, 7, 0}, {1, 4, 0, 7}}, 1},
      {"each beat one other", {{1, 2, 7, 0}, {2, 3, 7, 0}, {3, 1, 7, 0}}, 0},
      {"a team that met none of the others stands at .500", {{1, 2, 7, 0}, {2, 1, 7, 0}}, 0},
      {"one win over a team and none played by the third", {{2, 1, 0, 7}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({1, 2, 3, 4});
    PlayAll(league, c.games);
    for (const int slot : {1, 2, 3}) league.SetRecord(slot, 10, 6);
    league.SetRecord(4, 2, 14);
    league.Rank();
    EXPECT_EQ(league.DivisionStep(1, 1), c.stepOne);
  }
}

TEST(TieBreakSteps, CommonGamesNeedFourOnlyBetweenDivisions) {
  // Slot 2 beat every common opponent of conference 2, the other tied team lost to each.
  struct Case {
    const char* name;
    int other;        // 3: same division as slot 2; 18: another division
    int commonGames;
    void (*order)(World&);
    int stepThree;
    int stepFour;
  };
  const Case cases[] = {
      {"wild cards of two divisions, 3 common games", 18, 3, TieBreakTwoWildCard, 0, 2},
      {"wild cards of two divisions, 4 common games", 18, 4, TieBreakTwoWildCard, 2, 2},
      {"wild cards of one division, 3 common games", 3, 3, TieBreakTwoSameDivision, 2, 0},
      {"division place, 3 common games", 3, 3, nullptr, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({2, c.other});
    for (int k = 0; k < c.commonGames; ++k) {
      const int opponent = 9 + k;
      league.AddTeam(opponent);
      league.Play(opponent, 2, 0, 7);
      league.Play(opponent, c.other, 7, 0);
    }
    league.SetRecord(2, 10, 6);
    league.SetRecord(c.other, 10, 6);
    league.Rank();
    auto step = [&](int s) {
      return c.order ? league.WildCardStep(1, {2, c.other}, s, c.order) : league.DivisionStep(1, s);
    };
    for (const int s : {1, 2}) EXPECT_EQ(step(s), 0) << "step " << s;
    EXPECT_EQ(step(3), c.stepThree);
    EXPECT_EQ(step(4), c.stepFour);
  }
}

// Two division leaders count their common games only against common opponents of their own
// conference, and need 4 of those: games against the other conference decide nothing here.
TEST(TieBreakSteps, TwoLeadersCountCommonGamesOfTheirConferenceOnly) {
  // Leaders 1 and 17 of conference 1; their common opponents 2, 3, 18 (and 19) of conference 1
  // and 9..13 of conference 2. Slot 1 beats every one of his conference and loses to the
  // others; slot 17 splits within his conference and beats the others.
  struct Case {
    const char* name;
    std::vector<int> inConference;
    int stepThree;
  } const cases[] = {
      {"4 games in the conference: 1.000 against .500", {2, 3, 18, 19}, 1},
      {"3 games in the conference: too few", {2, 3, 18}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({1, 17, 9, 10, 11, 12, 13});
    for (const int x : c.inConference) {
      league.AddTeam(x);
      league.SetRecord(x, 4, 12);
      league.Play(x, 1, 0, 7, false);
      const bool splits = x == 18 || x == 19;
      league.Play(x, 17, splits ? 7 : 0, splits ? 0 : 7, false);
    }
    for (const int x : {9, 10, 11, 12, 13}) {
      league.SetRecord(x, 4, 12);
      league.Play(x, 1, 7, 0, false);
      league.Play(x, 17, 0, 7, false);
    }
    league.SetRecord(1, 12, 4);
    league.SetRecord(17, 12, 4);
    league.Rank();
    ASSERT_EQ(league.s().DivisionPlace[1], 1);
    ASSERT_EQ(league.s().DivisionPlace[17], 1);
    EXPECT_EQ(league.SeedStep(1, {1, 17}, 3, TieBreakTwoDivisionWinners), c.stepThree);
  }
}

// The steps of the orders for three or more teams, one after another. Each figure is set so
// that a different team leads it from one step to the next; the head-to-head games among
// the tied wild cards give no sweep and leave every team eligible.
TEST(TieBreakSteps, ThreeTeamOrdersApplyTheirStepsInTurn) {
  struct Figures {
    int slot;
    double conferenceKey, victories, schedule;
    int scoredRank, allowedRank;
    int netPoints, passYards;
  };
  struct Case {
    const char* name;
    std::vector<int> tied;
    std::vector<Game> games;
    std::vector<Figures> figures;  // every team of the league
    void (*order)(World&);
    bool seeds;
    std::array<int, 12> named;  // by step 1..12
  };
  // Wild cards 2, 18 and 34 of divisions 1, 2 and 3 behind leaders 1, 17 and 33; 9 and 10 of
  // conference 2. Among the tied: 18 beat 2 and tied him, the other pairs split, so that in
  // those games 18 is .625, 34 .500 and 2 .375. The conference combined rank counts only the
  // teams of conference 2 ranked better: 18 (none) ahead of 2 and 34; the plain sum favours 34.
  const std::vector<Game> wildCardGames = {{18, 2, 7, 0}, {2, 18, 3, 3}, {2, 34, 7, 0},
                                           {34, 2, 7, 0}, {18, 34, 7, 0}, {34, 18, 7, 0}};
  const std::vector<Figures> wildCardFigures = {
      {2, 3, 0.4, 0.6, 7, 5, 100, 3000},  {18, 2, 0.5, 0.5, 4, 6, 0, 4000}, {34, 1, 0.9, 0.4, 6, 1, -50, 3500},
      {1, 0, 0, 0, 1, 2, 0, 0},            {17, 0, 0, 0, 2, 3, 0, 0},        {33, 0, 0, 0, 3, 4, 0, 0},
      {9, 0, 0, 0, 5, 7, 0, 0},            {10, 0, 0, 0, 8, 8, 0, 0}};
  // Leaders 1, 17 and 33 and their common opponents 2, 18, 34 and 9: 17 beat all four, 1 two,
  // 33 one.
  const std::vector<Game> leaderGames = {{2, 1, 0, 7},  {18, 1, 0, 7}, {34, 1, 7, 0}, {9, 1, 7, 0},
                                         {2, 17, 0, 7}, {18, 17, 0, 7}, {34, 17, 0, 7}, {9, 17, 0, 7},
                                         {2, 33, 0, 7}, {18, 33, 7, 0}, {34, 33, 7, 0}, {9, 33, 7, 0}};
  const std::vector<Figures> leaderFigures = {
      {1, 3, 0.4, 0.6, 2, 3, 0, 4000},   {17, 2, 0.5, 0.5, 1, 1, 0, 3000}, {33, 1, 0.9, 0.4, 3, 2, 100, 3500},
      {2, 0, 0, 0, 4, 4, 0, 0},          {18, 0, 0, 0, 5, 5, 0, 0},         {34, 0, 0, 0, 6, 6, 0, 0},
      {9, 0, 0, 0, 7, 7, 0, 0},          {10, 0, 0, 0, 8, 8, 0, 0}};
  const Case cases[] = {
      {"three wild cards", {2, 18, 34}, wildCardGames, wildCardFigures, TieBreakMultiWildCard, false,
       {0, 0, 2, 18, 34, 2, 18, 34, 0, 2, 18, 34}},
      {"three division leaders", {1, 17, 33}, leaderGames, leaderFigures, TieBreakMultiDivisionWinners, true,
       {0, 0, 1, 17, 33, 1, 0, 17, 0, 33, 1, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({1, 2, 17, 18, 33, 34, 9, 10});
    PlayAll(league, c.games);
    for (const int slot : {1, 17, 33}) league.SetRecord(slot, 12, 4);
    for (const int slot : {2, 18, 34}) league.SetRecord(slot, c.seeds ? 6 : 10, c.seeds ? 10 : 6);
    league.SetRecord(9, 8, 8);
    league.SetRecord(10, 5, 11);
    league.Rank();
    StandingsState& s = league.s();
    for (const Figures& f : c.figures) {
      s.ConferenceKey[f.slot] = f.conferenceKey;
      s.StrengthOfVictory[f.slot] = f.victories;
      s.StrengthOfSchedule[f.slot] = f.schedule;
      s.PointsScoredRank[f.slot] = f.scoredRank;
      s.PointsAllowedRank[f.slot] = f.allowedRank;
      TeamRecord& h = s.RankingTeamHeaders[f.slot];
      h.PointsFor = 200 + f.netPoints;
      h.PointsAgainst = 200;
      h.PassYds = f.passYards;
      h.OppPassYds = 0;
      h.RushTD = 0;
      h.OppRushTD = 0;
    }
    for (int step = 1; step <= 12; ++step) {
      const int named = c.seeds ? league.SeedStep(1, {c.tied[0], c.tied[1], c.tied[2]}, step, c.order)
                                : league.WildCardStep(1, {c.tied[0], c.tied[1], c.tied[2]}, step, c.order);
      EXPECT_EQ(named, c.named[static_cast<std::size_t>(step - 1)]) << "step " << step;
    }
  }
}

TEST(TieBreakSteps, TeamsEqualInEveryFigureGoToTheHigherSlot) {
  // The tied teams score and allow more per game the lower their slot, and the leaders above
  // a wild-card tie score nothing, so the sums of the two scoring ranks are equal.
  struct Case {
    const char* name;
    std::vector<int> tied;
    std::vector<int> leaders;
    void (*order)(World&);  // nullptr: the division order
    int lastSlotStep;
  };
  const Case cases[] = {
      {"division place, two teams", {1, 2}, {}, nullptr, 12},
      {"division place, three teams", {1, 2, 3}, {}, nullptr, 12},
      {"wild cards of one division", {2, 3}, {1}, TieBreakTwoSameDivision, 12},
      {"wild cards of two divisions", {2, 18}, {1, 17}, TieBreakTwoWildCard, 11},
      {"three wild cards", {2, 18, 34}, {1, 17, 33}, TieBreakMultiWildCard, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    int points = 30;
    for (const int slot : c.tied) {
      league.AddTeam(slot);
      league.SetRecord(slot, 10, 6);
      league.Header(slot).PointsFor = points;
      league.Header(slot).PointsAgainst = points;
      points -= 5;
    }
    for (const int slot : c.leaders) {
      league.AddTeam(slot);
      league.SetRecord(slot, 12, 4);
    }
    league.Rank();
    const int higher = c.tied.back();
    if (!c.order) {
      EXPECT_EQ(league.s().DivisionOrder[1][1], higher);
    }
    for (int s = 1; s <= c.lastSlotStep; ++s) {
      int named = 0;
      if (!c.order) named = league.DivisionStep(1, s);
      else if (c.tied.size() == 2) named = league.WildCardStep(1, {c.tied[0], c.tied[1]}, s, c.order);
      else named = league.WildCardStep(1, {c.tied[0], c.tied[1], c.tied[2]}, s, c.order);
      EXPECT_EQ(named, s == c.lastSlotStep ? higher : 0) << "step " << s;
    }
  }
}

TEST(TieBreakSteps, ThreeWildCardsCountOnlyTheBestPlacedTeamOfADivision) {
  // Division 1: leader 1, then 2 and 3 at 10-6 (2 placed ahead by its division win over 1).
  // Division 2: leader 18, then 17 at 10-6. Slot 3 has the best conference record.
  StandingsLeague league;
  league.AddTeams({1, 2, 3, 17, 18, 33, 34, 49});
  PlayAll(league, {{1, 2, 0, 7}, {33, 3, 0, 7}, {34, 3, 0, 7}, {49, 17, 0, 7}});
  for (const int slot : {2, 3, 17}) league.SetRecord(slot, 10, 6);
  league.SetRecord(1, 12, 4);
  league.SetRecord(18, 12, 4);
  for (const int slot : {33, 34, 49}) league.SetRecord(slot, 1, 15);
  league.Rank();
  const StandingsState& s = league.s();
  ASSERT_EQ(s.DivisionPlace[2], 2);
  ASSERT_EQ(s.DivisionPlace[3], 3);
  ASSERT_GT(s.ConferenceKey[3], s.ConferenceKey[2]);
  ASSERT_EQ(s.ConferenceKey[2], s.ConferenceKey[17]);

  EXPECT_EQ(league.WildCardStep(1, {3, 17}, 2, TieBreakTwoWildCard), 3);  // between two it counts
  EXPECT_EQ(league.WildCardStep(1, {2, 3, 17}, 3, TieBreakMultiWildCard), 0);
}

TEST(TieBreakSteps, ASweepNeedsMoreWinsThanLossesAgainstEachOtherTiedTeam) {
  // Slots 2, 18 and 34 are tied wild cards of three divisions.
  struct Case {
    const char* name;
    std::vector<Game> games;
    int stepOne;
  };
  const Case cases[] = {
      {"beat both", {{2, 18, 7, 0}, {34, 2, 0, 7}}, 2},
      {"split with one", {{2, 18, 7, 0}, {18, 2, 7, 0}, {34, 2, 0, 7}}, 0},
      {"did not meet one", {{2, 18, 7, 0}}, 0},
      {"the first sweeper in slot order", {{18, 2, 7, 0}, {18, 34, 7, 0}}, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandingsLeague league;
    league.AddTeams({1, 2, 17, 18, 33, 34});
    PlayAll(league, c.games);
    for (const int slot : {2, 18, 34}) league.SetRecord(slot, 10, 6);
    for (const int slot : {1, 17, 33}) league.SetRecord(slot, 12, 4);
    league.Rank();
    EXPECT_EQ(league.WildCardStep(1, {2, 18, 34}, 1, TieBreakMultiWildCard), c.stepOne);
  }
}

}  // namespace
}  // namespace tf
