#include "reference/Salary.h"

#include <gtest/gtest.h>

#include "PlayerWorld.h"

namespace tf {
namespace {

using test::PlayerWorld;

// A lineman of a 16-game season with average durability, worth only his blocking.
PlayerWorld Lineman(const char* position, int block) {
  PlayerWorld pw;
  pw.Season(1990);
  pw.Positions(position, "");
  pw.Working(block, block, 0, 0, 0);
  pw.side().PlayerRatings[1].Durability = 7;  // (7 + 10) / 17 = 1
  return pw;
}

TEST(SetPlayerSalaryTest, ValuesLinemenByTheirBlockingWithPenaltyAndDurabilityFactors) {
  struct Case {
    const char* what;
    const char* position;
    int block;
    const char* penalty;
    int durability;
    long salary;
  } cases[] = {
      {"blocking 3 is worth nothing: the floor", "T", 3, "", 7, 350},
      {"blocking 5", "T", 5, "", 7, 1500},
      {"blocking 8", "T", 8, "", 7, 3900},     // 3750 + 150
      {"blocking 10", "T", 10, "", 7, 5900},   // 5250 + 350 + 300
      {"tackle flagged rarely", "T", 8, "+", 7, 4251},
      {"tackle flagged often", "T", 8, "-", 7, 3549},
      {"guard flagged rarely", "G", 8, "+", 7, 4173},
      {"durability 1: scaled, then halved", "T", 8, "", 1, 1261},   // 3900 x 11 / 17 x 0.5
      {"durability 4", "T", 8, "", 4, 2890},                       // 3900 x 14 / 17 x 0.9
      {"durability 10", "T", 8, "", 10, 4588},                     // 3900 x 20 / 17
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman(c.position, c.block);
    pw.player().PenaltyRating = c.penalty;
    pw.side().PlayerRatings[1].Durability = c.durability;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, c.salary) << c.what;
  }
}

TEST(SetPlayerSalaryTest, ScalesSeasonTotalsToSixteenGamesAndDiscountsStrikeSeasons) {
  struct Case {
    int season;  // 1965: 14 games, 1990: 16, 1982: 9
    long salary;
  } cases[] = {
      {1990, 1430},  // 1500 - 7 x 10
      {1965, 1420},  // 1500 - 7 x 10 x 16 / 14
      {1982, 962},   // (1500 - 7 x 10 x 16 / 9) x 0.7
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman("T", 5);
    pw.Season(c.season);
    pw.line().Fumbles = 7;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, c.salary) << c.season;
  }
}

TEST(SetPlayerSalaryTest, SpecialTeamsLevelsAddToTheFloor) {
  struct Case {
    int block, level;
    long salary;
  } cases[] = {
      {3, 1, 400}, {3, 2, 475}, {3, 3, 650}, {5, 1, 1550}, {5, 0, 1500},
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman("T", c.block);
    pw.side().PlayerUsage[1].SpecialTeamsCoverage = c.level;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, c.salary) << c.block << " " << c.level;
  }
}

TEST(SetPlayerSalaryTest, ClearsCorruptBlockRatingsOfLinemen) {
  PlayerWorld pw = Lineman("C", 8);
  pw.extra().RunBlock = 14;
  pw.player().BaseRunBlock = 200;
  pw.player().BasePassBlock = 13;
  SetPlayerSalary(*pw);
  EXPECT_EQ(pw.extra().RunBlock, 0);
  EXPECT_EQ(pw.player().BaseRunBlock, 0);
  EXPECT_EQ(pw.player().BasePassBlock, 13);
  EXPECT_EQ(pw.player().Salary, 750);  // blocking (0 + 8) / 2
}

TEST(SetPlayerSalaryTest, ValuesDefendersByOverallDefenceAndStoresIt) {
  PlayerWorld pw = Lineman("", 0);
  pw.Positions("", "DT");
  pw.Working(0, 0, 7, 0, 6);
  SetPlayerSalary(*pw);
  EXPECT_EQ(pw.extra().TotalDefense, 9);
  EXPECT_EQ(pw.player().Salary, 4860);  // 3000 + 1460 + 250 + 150

  pw.line().Sacks = 10;
  SetPlayerSalary(*pw);
  const double sacksRate = pw->era.EraSacksPer100[1][1990];
  EXPECT_EQ(pw.player().Salary, static_cast<long>(4860 + 10 * 15 * 6.5 / sacksRate));
}

TEST(SetPlayerSalaryTest, DiscountsTwoWayPlayersOfEarlySeasons) {
  PlayerWorld pw = Lineman("G", 8);
  pw.Positions("G", "DT");
  pw.Working(8, 8, 7, 0, 6);
  pw.Season(1940);
  SetPlayerSalary(*pw);
  // (3900 + 4860) x 0.6, then x 0.9 for each of 4, 5, 6 below both his defence and blocking.
  EXPECT_EQ(pw.player().Salary, 3831);
}

TEST(SetPlayerSalaryTest, ValuesKickersAndReturnersOnTheirOwnLines) {
  PlayerWorld kicker = Lineman("", 0);
  kicker.Positions("", "", "K");
  kicker.line().FieldGoalsMade = 20;
  kicker.line().FieldGoalsAttempted = 25;
  kicker.line().ExtraPointsMade = 30;
  kicker.line().ExtraPointsAttempted = 30;
  kicker.line().FieldGoalLong = 55;
  kicker.player().PenaltyRating = "-";
  SetPlayerSalary(*kicker);
  EXPECT_EQ(kicker.player().Salary, 763);  // 10 x (20/26)^2 x 75 + 200 + 120

  // A returner with no position on either side keeps his value under a penalty rating.
  PlayerWorld returner = Lineman("", 0);
  returner.Positions("", "", "KR");
  returner.line().KickReturnYardage = 1800;
  returner.player().PenaltyRating = "-";
  SetPlayerSalary(*returner);
  EXPECT_EQ(returner.player().Salary, 600);
}

TEST(SetPlayerSalaryTest, AQuarterbackWhoMostlyPassesIsValuedAsAQuarterback) {
  auto salaryOf = [](const char* position, int rushes) {
    PlayerWorld pw = Lineman(position, 0);
    pw.line().Games = 16;
    pw.line().PassAttempts = 400;
    pw.line().Completions = 240;
    pw.line().PassingYards = 2800;
    pw.line().PassingTouchdowns = 20;
    pw.line().InterceptionsThrown = 12;
    pw.line().RushAttempts = rushes;
    pw.line().RushYards = rushes * 4;
    SetPlayerSalary(*pw);
    return static_cast<long>(pw.player().Salary);
  };
  const long quarterback = salaryOf("QB", 30);
  EXPECT_GT(quarterback, 350);
  EXPECT_EQ(salaryOf("QB-RB", 30), quarterback);
  EXPECT_NE(salaryOf("QB-RB", 450), salaryOf("QB", 450));
}

// A team loaded before the setup finds the era tables empty: the season's games are 0, so
// every season total scaled to 16 games is 0 x 16/0, not a number. The salary then stores
// as a field stores it: 0.
TEST(SetPlayerSalaryTest, EmptyEraTablesGiveASalaryOfZero) {
  struct Case {
    const char* what;
    const char* offence;
    int passes;
  } cases[] = {
      {"a lineman, valued by his blocking", "T", 0},
      {"a quarterback, valued by the era's passing", "QB", 300},
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman(c.offence, 8);
    pw->era = EraTables{};
    pw.line().Games = 16;
    pw.line().PassAttempts = c.passes;
    pw.line().Completions = c.passes / 2;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, 0) << c.what;
  }
}

TEST(SetPlayerSalaryTest, DoesNothingWithoutAPlayer) {
  PlayerWorld pw = Lineman("T", 8);
  pw->scratch.PlayerIndex = 0;
  SetPlayerSalary(*pw);
  EXPECT_EQ(pw.player().Salary, 0);
}

}  // namespace
}  // namespace tf
