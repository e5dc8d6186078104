// The season leaders cache: who enters, where, and when the file is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FinishedGame;

int Entry(int category, int position) { return category + 31 * position; }

struct Leaders {
  FinishedGame g;
  World& w = *g.w;
  LeadersCacheRecord& r = w.completion.LeagueLeadersCache;
  Leaders() { w.game.GameInProgress = "N"; }
  StatLine& Player(int side, int slot, const std::string& first, const std::string& last) {
    g.Player(side, slot, last);
    w.sides[side].PlayerFirstName[slot] = first;
    return w.sides[side].StatLines[2][slot];
  }
  // Positions 1..10 of the category hold 100, 90, ... 10 in the file.
  void SeedFile(int category) {
    LeadersCacheRecord seed{};
    seed.LeadersMarker = 99;
    for (int p = 1; p <= 10; ++p) {
      seed.LeaderValue[Entry(category, p)] = 110 - 10 * p;
      seed.LeaderName[Entry(category, p)] = "Listed " + std::to_string(p);
      seed.LeaderTeamAbbrev[Entry(category, p)] = "OLD";
    }
    RecordFile(g.Path("FbLeaders"), 30000, RecordFile::Mode::ReadWrite).Write(1, seed);
  }
  LeadersCacheRecord File() const {
    return RecordFile(g.Path("FbLeaders"), 30000, RecordFile::Mode::Read).Read<LeadersCacheRecord>(1);
  }
};

TEST(SeasonLeaders, FirstGameInitialisesTheListsAndEntersEveryPositiveValue) {
  Leaders l;
  l.Player(1, 1, "Al", "Ames").RushYards = 80;
  l.Player(2, 4, "Bo", "Bell").RushYards = 120;
  UpdateLeaders(l.w);
  const LeadersCacheRecord f = l.File();
  EXPECT_EQ(f.LeadersMarker, 99);
  EXPECT_EQ(f.LeaderName[Entry(0, 1)].Get(), "Bo Bell");
  EXPECT_EQ(f.LeaderValue[Entry(0, 1)], 120);
  EXPECT_EQ(f.LeaderTeamAbbrev[Entry(0, 1)].Get(), "DET");
  EXPECT_EQ(f.LeaderSlot[Entry(0, 1)], 4);
  EXPECT_EQ(f.LeaderTeamNumber[Entry(0, 1)], 7);
  EXPECT_EQ(f.LeaderName[Entry(0, 2)].Get(), "Al Ames");
  EXPECT_EQ(f.LeaderTeamAbbrev[Entry(0, 3)].Get(), "0");
  EXPECT_EQ(f.LeaderValue[Entry(0, 3)], 0);
}

// A college league lists surnames alone, so two players of one team with one surname share an
// entry: the later slot's value overwrites the earlier one's.
TEST(SeasonLeaders, CollegeNamesAreSurnamesThatTeammatesShare) {
  Leaders l;
  l.w.league.LeagueRules.LeagueType = "C";
  l.Player(1, 1, "Al", "Smith").RushYards = 80;
  l.Player(1, 2, "Bo", "Smith").RushYards = 50;
  UpdateLeaders(l.w);
  const LeadersCacheRecord f = l.File();
  EXPECT_EQ(f.LeaderName[Entry(0, 1)].Get(), "Smith");
  EXPECT_EQ(f.LeaderValue[Entry(0, 1)], 50);
  EXPECT_EQ(f.LeaderSlot[Entry(0, 1)], 2);
  EXPECT_EQ(f.LeaderValue[Entry(0, 2)], 0);
  EXPECT_EQ(f.LeaderName[Entry(0, 2)].Get(), "");
}

TEST(SeasonLeaders, CountsMustBeatTheTenthAndListedPlayersMoveInPlace) {
  Leaders l;
  l.SeedFile(0);
  l.Player(1, 1, "Tie", "Tenth").RushYards = 10;   // equal to the tenth: stays out
  l.w.sides[1].SideTeamHeader.Abbreviation = "OLD";
  l.Player(1, 2, "Listed", "3").RushYards = 95;     // listed third at 80: moves up in place
  UpdateLeaders(l.w);
  const LeadersCacheRecord f = l.File();
  EXPECT_EQ(f.LeaderName[Entry(0, 1)].Get(), "Listed 1");
  EXPECT_EQ(f.LeaderName[Entry(0, 2)].Get(), "Listed 3");
  EXPECT_EQ(f.LeaderValue[Entry(0, 2)], 95);
  EXPECT_EQ(f.LeaderName[Entry(0, 3)].Get(), "Listed 2");
  EXPECT_EQ(f.LeaderName[Entry(0, 10)].Get(), "Listed 10");
}

TEST(SeasonLeaders, RateNewcomerAlwaysTakesTheTenthPlace) {
  Leaders l;
  l.SeedFile(5);
  l.g.Team(1, "Chicago", "CHI", 2, 1, 0);  // three games: 42 attempts needed
  StatLine& qb = l.Player(1, 1, "Cy", "Cole");
  qb.PassAttempts = 3;
  qb.Completions = 3;
  qb.PassingYards = 60;
  UpdateLeaders(l.w);
  const LeadersCacheRecord f = l.File();
  EXPECT_EQ(f.LeaderName[Entry(5, 10)].Get(), "Cy Cole");
  EXPECT_EQ(f.LeaderValue[Entry(5, 10)], 0);
  EXPECT_EQ(f.LeaderName[Entry(5, 9)].Get(), "Listed 9");
}

TEST(SeasonLeaders, RatesOfQualifiedPlayers) {
  struct Case {
    int category;
    void (*fill)(StatLine&);
    int value;
  };
  const Case cases[] = {
      // 12 of 20, 150 yards, 1 touchdown, 1 interception over a 1-game team: 79.2
      {5, [](StatLine& s) { s.PassAttempts = 20; s.Completions = 12; s.PassingYards = 150; s.PassingTouchdowns = 1; s.InterceptionsThrown = 1; }, 792},
      {16, [](StatLine& s) { s.KickReturns = 4; s.KickReturnYardage = 99; }, 248},   // 24.75 -> 247.5 -> 248
      {17, [](StatLine& s) { s.PuntReturns = 8; s.PuntReturnYards = 69; }, 86},     // 8.625 -> 86.25 -> 86
      {18, [](StatLine& s) { s.Punts = 4; s.PuntYardage = 170; }, 425},
      {18, [](StatLine& s) { s.Punts = 2; s.PuntYardage = 100; }, 0},               // under 3 a game
      {19, [](StatLine& s) { s.FieldGoalsAttempted = 8; s.FieldGoalsMade = 7; }, 88},  // 87.5 -> 88
  };
  for (const Case& c : cases) {
    Leaders l;
    l.g.Team(1, "Chicago", "CHI", 1, 0, 0);
    c.fill(l.Player(1, 1, "Al", "Ames"));
    UpdateLeaders(l.w);
    EXPECT_EQ(l.File().LeaderValue[Entry(c.category, 1)], c.value) << c.category;
  }
}

// The rates' qualification limits for a team of three games, at the limit and one short of it:
// 14 passes a game, a kick or punt return a game, 3 punts a game, a field-goal try a game. Short
// of the limit the player is still written, with the value 0, and stays tenth of an empty list.
TEST(SeasonLeaders, RatesQualifyAtTheirLimits) {
  struct Case {
    const char* what;
    int category;
    void (*fill)(StatLine&);
    int value;
  };
  const Case cases[] = {
      {"42 passes", 5, [](StatLine& s) { s.PassAttempts = 42; s.Completions = 42; s.PassingYards = 420; }, 1083},
      {"41 passes", 5, [](StatLine& s) { s.PassAttempts = 41; s.Completions = 41; s.PassingYards = 410; }, 0},
      {"3 kick returns", 16, [](StatLine& s) { s.KickReturns = 3; s.KickReturnYardage = 70; }, 233},
      {"2 kick returns", 16, [](StatLine& s) { s.KickReturns = 2; s.KickReturnYardage = 70; }, 0},
      {"3 punt returns", 17, [](StatLine& s) { s.PuntReturns = 3; s.PuntReturnYards = 31; }, 103},
      {"2 punt returns", 17, [](StatLine& s) { s.PuntReturns = 2; s.PuntReturnYards = 31; }, 0},
      {"9 punts", 18, [](StatLine& s) { s.Punts = 9; s.PuntYardage = 400; }, 444},
      {"8 punts", 18, [](StatLine& s) { s.Punts = 8; s.PuntYardage = 400; }, 0},
      {"3 field-goal tries", 19, [](StatLine& s) { s.FieldGoalsAttempted = 3; s.FieldGoalsMade = 2; }, 67},
      {"2 field-goal tries", 19, [](StatLine& s) { s.FieldGoalsAttempted = 2; s.FieldGoalsMade = 2; }, 0},
  };
  for (const Case& c : cases) {
    Leaders l;
    l.g.Team(1, "Chicago", "CHI", 2, 1, 0);
    c.fill(l.Player(1, 1, "Al", "Ames"));
    UpdateLeaders(l.w);
    const LeadersCacheRecord f = l.File();
    const int position = c.value > 0 ? 1 : 10;
    EXPECT_EQ(f.LeaderName[Entry(c.category, position)].Get(), "Al Ames") << c.what;
    EXPECT_EQ(f.LeaderValue[Entry(c.category, position)], c.value) << c.what;
  }
}

TEST(SeasonLeaders, LongestPlaysAreSingleGamesOfTheirOwn) {
  Leaders l;
  l.Player(1, 1, "Al", "Ames");
  l.w.sides[1].StatLines[3][1].PuntReturnLong = 90;
  UpdateLeaders(l.w);
  l.w.sides[1].StatLines[3][1].PuntReturnLong = 40;
  UpdateLeaders(l.w);
  const LeadersCacheRecord f = l.File();
  EXPECT_EQ(f.LeaderValue[Entry(21, 1)], 90);
  EXPECT_EQ(f.LeaderValue[Entry(21, 2)], 40);
  EXPECT_EQ(f.LeaderName[Entry(21, 2)].Get(), "Al Ames");
}

TEST(SeasonLeaders, HiddenAutoplayGameKeepsTheCacheInMemory) {
  Leaders l;
  l.SeedFile(0);
  l.w.game.GameInProgress = "Y";
  l.w.game.ScheduledGame = "Y";
  l.w.screen.GameWindowShown = 0;
  l.Player(1, 1, "Al", "Ames").RushYards = 200;
  UpdateLeaders(l.w);
  // The cache was read from the file (never loaded before) and changed in memory only.
  EXPECT_EQ(l.r.LeaderName[Entry(0, 1)].Get(), "Al Ames");
  EXPECT_EQ(l.r.LeaderName[Entry(0, 2)].Get(), "Listed 1");
  EXPECT_EQ(l.File().LeaderName[Entry(0, 1)].Get(), "Listed 1");
}

}  // namespace
}  // namespace tf
