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
    pw.side().PlayerUsage[1].SpecialTeamsLevel = c.level;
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

// Era figures that make the value's factors plain: 60 % completions of 12 yards (passing
// weight 900 / 720 = 1.25, receiving weight 1080 / 720 = 1.5), 4 yards a carry.
void PlainEra(PlayerWorld& pw, int year, int games) {
  pw.Season(year);
  pw->era.EraCompletionPct[1][year] = 60;
  pw->era.EraYardsPerCompletion[1][year] = 12;
  pw->era.EraRushingAverage[1][year] = 4;
  pw->era.SeasonGames[1][year] = games;
}

// The passing part: the passer rating (lifted by a tenth a season before 2008), times its own
// factor (rating / 83 within 0.8..1.1), times the attempts' weight (scaled to 16 games), times
// 1.25; a quarterback adds 7 for each scaled touchdown pass over 15 and a third of his
// scaled attempts.
TEST(SetPlayerSalaryTest, ValuesAQuarterbackByHisPassing) {
  struct Case {
    const char* what;
    int season, seasonGames;
    int attempts, completions, yards, touchdowns, interceptions;
    long salary;
  } const cases[] = {
      // Rating 85.4, factor 1.029, weight 45: 5110.99.
      {"400 attempts weigh 45; 20 touchdowns", 2010, 16, 400, 240, 2800, 20, 12, 5110},
      {"a 1990 rating gains 1.8 before its factor", 1990, 16, 400, 240, 2800, 20, 12, 5321},
      // 457 scaled attempts weigh 60; 22.9 scaled touchdowns.
      {"a 14-game season scales the attempts and touchdowns", 2010, 14, 400, 240, 2800, 20, 12, 6797},
      {"100 attempts weigh 100 / 7", 2010, 16, 100, 60, 700, 5, 3, 1602},
      // Rating 55.1 counts 0.8 of itself: 1.25 x 44.08 x 20 + 46.7.
      {"a low rating counts 0.8 of itself", 2010, 16, 140, 70, 840, 3, 7, 1148},
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman("QB", 0);
    PlainEra(pw, c.season, c.seasonGames);
    StatLine& l = pw.line();
    l.Games = 16;
    l.PassAttempts = c.attempts;
    l.Completions = c.completions;
    l.PassingYards = c.yards;
    l.PassingTouchdowns = c.touchdowns;
    l.InterceptionsThrown = c.interceptions;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, c.salary) << c.what;
  }
}

// The skill positions: rushing and receiving yards weighed by the era (a back's rushing
// yards 2.475 each at 4 yards a carry, a receiver's catching yards 3.3 each at 1.5), a
// workload bonus from 5 carries a game, touchdowns over 5, catches over 60, yards a catch
// over 14, a passing part for a back who completed a pass, 125 a point of run blocking
// over 1.
TEST(SetPlayerSalaryTest, ValuesBacksAndReceiversByTheirYards) {
  struct Case {
    const char* what;
    const char* position;
    int seasonGames;
    int carries, rushYards, rushTouchdowns, catches, catchYards, catchTouchdowns, runBlock;
    int attempts, completions, passYards, passTouchdowns;
    long salary;
  } const cases[] = {
      {"a workhorse back", "RB", 16, 250, 1100, 9, 40, 600, 3, 2, 0, 0, 0, 0, 6168},
      {"a receiver of 80 catches", "WR", 16, 5, 30, 0, 80, 1200, 8, 1, 0, 0, 0, 0, 4669},
      {"a back who threw a touchdown pass", "RB", 16, 100, 400, 0, 0, 0, 0, 2, 2, 1, 30, 1, 1337},
      {"the workhorse back of a 14-game season", "RB", 14, 250, 1100, 9, 40, 600, 3, 2, 0, 0, 0, 0, 7014},
  };
  for (const auto& c : cases) {
    PlayerWorld pw = Lineman(c.position, 0);
    PlainEra(pw, 2010, c.seasonGames);
    pw.extra().RunBlock = c.runBlock;
    StatLine& l = pw.line();
    l.Games = 16;
    l.RushAttempts = c.carries;
    l.RushYards = c.rushYards;
    l.RushTouchdowns = c.rushTouchdowns;
    l.Receptions = c.catches;
    l.ReceivingYards = c.catchYards;
    l.ReceivingTouchdowns = c.catchTouchdowns;
    l.PassAttempts = c.attempts;
    l.Completions = c.completions;
    l.PassingYards = c.passYards;
    l.PassingTouchdowns = c.passTouchdowns;
    SetPlayerSalary(*pw);
    EXPECT_EQ(pw.player().Salary, c.salary) << c.what;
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
