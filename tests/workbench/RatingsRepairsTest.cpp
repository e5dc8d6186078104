#include "workbench/RatingsRepairs.h"

#include <gtest/gtest.h>

#include <string>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/SeasonFolderFixture.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// Two fixture teams whose players are plain receivers of no statistics, to which each test
// gives the players it needs.
class RatingsRepairs : public ::testing::Test {
 protected:
  RatingsRepairs() : league_(2) {
    for (int team : {1, 2}) {
      Edit(team, [](Side& side) {
        for (int s = 1; s <= kPlayersPerTeam; ++s) {
          side.Players[s].OffPosition = "WR";
          side.Players[s].DefPosition = "";
          side.StatLines[1][s] = StatLine{};
          side.PlayerExtras[s].RatingsMarker = 32033;  // no ratings figured again at each load
        }
      });
    }
  }
  template <typename F>
  void Edit(int team, F change) {
    league_.LoadIntoSideOne(team);
    change(league_->sides[1]);
    SaveTeam(*league_);
  }
  AdminLeague league_;
};

// The durability correction's quarterbacks, before and after.
TEST_F(RatingsRepairs, DurabilityCorrection) {
  const auto qb = [](Side& side, int s, int attempts) {
    side.Players[s].OffPosition = "QB";
    side.StatLines[1][s].PassAttempts = attempts;
    side.StatLines[1][s].Games = 8;  // few enough games that the load keeps durability 4
    side.PlayerRatings[s].Durability = 4;
  };
  Edit(1, [&](Side& side) {  // a main passer with 700 of 765 attempts
    qb(side, 1, 25);
    qb(side, 2, 40);
    qb(side, 3, 700);
    side.StatLines[1][3].Completions = 400;
    side.StatLines[1][3].PassingYards = 5000;
    side.Players[4].OffPosition = "";
    side.Players[4].StPosition = "K";
    side.PlayerRatings[4].UsageClass = 101;
  });
  Edit(2, [&](Side& side) {  // two quarterbacks of 40 and 60 attempts: no main passer
    qb(side, 1, 40);
    qb(side, 2, 60);
    qb(side, 3, 29);
    side.PlayerRatings[3].Durability = 10;
  });
  CorrectDurability(*league_);
  struct Want {
    int Team, Slot, Durability;
  };
  const Want wants[] = {{1, 1, 9}, {1, 2, 9}, {1, 3, 4}, {2, 1, 4}, {2, 2, 4}, {2, 3, 10}};
  for (const Want& want : wants)
    EXPECT_EQ(StoredSide(*league_, want.Team)->PlayerRatings[want.Slot].Durability, want.Durability)
        << want.Team << "/" << want.Slot;
  EXPECT_EQ(StoredSide(*league_, 1)->PlayerRatings[4].UsageClass, 100);
}

// The default ratings of a fixture team's linemen and defenders, from their statistics.
TEST_F(RatingsRepairs, DefaultRatingsFromStatistics) {
  World& w = *league_;
  WriteCityName(w, 1, "Buffalo");
  TeamRecord header = ReadTeamRecord(w, 1);
  header.SeasonYear = 2022;
  WriteTeamRecord(w, 1, header);
  LoadLeague(w);
  struct Player {
    const char* Off;
    const char* Def;
    int Games, Starts, OffPlays, DefPlays, Tackles, Sacks, Interceptions, Defensed, FieldGoals;
  };
  const Player players[] = {
      {"", "DE", 16, 16, 0, 800, 55, 8, 0, 0, 0}, {"G", "", 16, 16, 1000, 0, 0, 0, 0, 0, 0},
      {"", "CB", 16, 2, 0, 300, 40, 0, 5, 3, 0},  {"", "ILB", 16, 10, 0, 900, 130, 2, 1, 3, 0},
      {"TE", "", 16, 3, 200, 0, 0, 0, 0, 0, 0},   {"RB", "", 8, 0, 100, 0, 0, 0, 0, 0, 0},
      {"", "", 1, 0, 0, 0, 0, 0, 0, 0, 3},
  };
  Edit(1, [&](Side& side) {
    side.SideTeamHeader.SeasonYear = 2022;
    for (int i = 0; i < 7; ++i) {
      const Player& p = players[i];
      const int s = i + 1;
      side.Players[s].OffPosition = p.Off;
      side.Players[s].DefPosition = p.Def;
      side.Players[s].StPosition = s == 7 ? "K" : "";
      side.Players[s].RealGamesStarted = p.Starts;
      side.PlayerUsage[s].RealOffensivePlays = p.OffPlays;
      side.PlayerUsage[s].RealDefensivePlays = p.DefPlays;
      side.PlayerRatings[s].RealSpecialTeamsPlays = 0;
      StatLine& l = side.StatLines[1][s];
      l.Games = p.Games;
      l.Tackles = p.Tackles;
      l.Sacks = p.Sacks;
      l.Interceptions = p.Interceptions;
      l.PassesDefensed = p.Defensed;
      l.FieldGoalsMade = p.FieldGoals;
      l.SeasonYearCode = 172;
    }
  });
  league_.LoadIntoSideOne(1);
  GenerateDefaultRatings(w);
  struct Want {
    int RunBlock, PassBlock, RunDefense, PassDefense, PassRush, TotalDefense, Durability, InGame;
  };
  const Want wants[] = {
      {0, 0, 5, 0, 4, 6, 10, 100},  // level 7 (50 tackles, 8 sacks): Int(7 - 1.8 + 0.5) = 5
      {6, 6, 0, 0, 0, 0, 10, 101},  // a regular starter of 16 starts; 1001 plays in 16 games
      {0, 0, 0, 7, 0, 7, 10, 99},   // 5 interceptions: level 7
      {0, 0, 5, 2, 1, 6, 10, 100},  // 130 tackles: level 7; 2 x 1 + 3 defensed: pass defence 2
      {4, 2, 0, 0, 0, 0, 10, 99},
      {1, 1, 0, 0, 0, 0, 5, 99},    // 8 games of a 16-game season (17 less Buffalo's 1)
      {0, 0, 0, 0, 0, 0, 1, 100},   // no position: average in-game durability
  };
  const std::unique_ptr<Side> side = StoredSide(w, 1);
  for (int i = 0; i < 7; ++i) {
    const int s = i + 1;
    const Want& want = wants[i];
    const PlayerExtraRecord& x = side->PlayerExtras[s];
    EXPECT_EQ(x.RunBlock, want.RunBlock) << s;
    EXPECT_EQ(x.PassBlock, want.PassBlock) << s;
    EXPECT_EQ(x.RunDefense, want.RunDefense) << s;
    EXPECT_EQ(x.PassDefense, want.PassDefense) << s;
    EXPECT_EQ(x.PassRush, want.PassRush) << s;
    EXPECT_EQ(x.TotalDefense, want.TotalDefense) << s;
    EXPECT_EQ(side->PlayerRatings[s].Durability, want.Durability) << s;
    EXPECT_EQ(side->PlayerRatings[s].UsageClass, want.InGame) << s;
    EXPECT_EQ(side->PlayerUsage[s].FactorMarker, 199) << s;
    EXPECT_EQ(x.RatingsMarker, 32033) << s;
  }
  EXPECT_EQ(side->Players[7].KickoffDistance, 65);
}

// The combined player: sums, the last partial's personal data, games-weighted ratings; an
// agent without partials keeps his ratings and loses his line and plays.
TEST_F(RatingsRepairs, CombinedPlayers) {
  World& w = *league_;
  const auto partial = [](Side& side, int s, int games, int receiving, int rushLong, const char* college) {
    side.Players[s].FullName = "Split,Sam";
    side.Players[s].RealGamesStarted = 3;
    side.PlayerUsage[s].RealOffensivePlays = 100;
    side.PlayerUsage[s].College = college;
    side.PlayerUsage[s].DraftYear = 2019;
    side.PlayerUsage[s].PlayerValue = 5000 + games;
    side.PlayerExtras[s].Receiving = receiving;
    side.StatLines[1][s].Games = games;
    side.StatLines[1][s].Receptions = 20;
    side.StatLines[1][s].RushLong = rushLong;
  };
  Edit(1, [&](Side& side) { partial(side, 5, 10, 6, 40, "First U"); });
  Edit(2, [&](Side& side) { partial(side, 7, 6, 3, 70, "Second U"); });
  for (long k : {1, 2}) {
    PlayerBlock agent;
    agent.Player.PlayerTeam = 255;
    agent.Player.FullName = k == 1 ? "Split,Sam" : "Alone,Al";
    agent.Player.OffPosition = "WR";
    agent.Extra.Receiving = 8;
    agent.Line1.Games = 12;
    agent.Line1.SeasonYearCode = 172;
    agent.Usage.RealOffensivePlays = 44;
    WriteAgentBlock(w, k, agent);
  }
  EXPECT_EQ(CombinePlayerDraftData(w), 2);
  PlayerBlock sam = ReadAgentBlock(w, 1);
  EXPECT_EQ(sam.Player.RealGamesStarted, 6);
  EXPECT_EQ(sam.Usage.RealOffensivePlays, 200);
  EXPECT_EQ(sam.Usage.College.Get(), "Second U");
  EXPECT_EQ(sam.Usage.PlayerValue, 5006);
  EXPECT_EQ(sam.Usage.GameRangeMarker, 199);

  EXPECT_EQ(CombinePlayerRatings(w), 2);
  sam = ReadAgentBlock(w, 1);
  EXPECT_EQ(sam.Line1.Games, 16);
  EXPECT_EQ(sam.Line1.Receptions, 40);
  EXPECT_EQ(sam.Line1.RushLong, 70);
  EXPECT_EQ(sam.Line1.SeasonYearCode, 0);
  EXPECT_EQ(sam.Extra.Receiving, 5);  // Int((10 x 6 + 6 x 3) / 16 + 0.5) = Int(5.375)
  EXPECT_EQ(sam.Usage.RealOffensivePlays, 200);
  // The college, height and weight taken from the partials are kept by the team loader when
  // the combined player joins a team.
  EXPECT_EQ(sam.Usage.BioMarker, 123);
  sam.Player.PlayerTeam = 1;
  sam.Player.ShortName = "Split";
  sam.Line1.SeasonYearCode = 172;
  sam.Usage.HeightFeet = 6;
  sam.Usage.Weight = 205;
  Edit(1, [&](Side& side) { SetSlotBlock(side, 5, sam); });
  league_.LoadIntoSideOne(1);
  EXPECT_EQ(league_->sides[1].PlayerUsage[5].College.Get(), "Second U");
  EXPECT_EQ(league_->sides[1].PlayerUsage[5].Weight, 205);
  const PlayerBlock al = ReadAgentBlock(w, 2);
  EXPECT_EQ(al.Line1.Games, 0);
  EXPECT_EQ(al.Usage.RealOffensivePlays, 0);
  EXPECT_EQ(al.Extra.Receiving, 8);
}

// The stock season's receiving ratings, before and after: a player equal in name, games, weight
// and age takes the stock season's rating (the last equal entry), one different in any of them
// keeps his; the question's "No" and a missing stock season change nothing.
TEST_F(RatingsRepairs, ReceivingRatingsFromAStockSeason) {
  World& w = *league_;
  const WorkbenchFolders folders(w);
  const std::string stock = folders.Path(WorkbenchFolder::Seasons) + kStockSeasonFolderName + "/";
  league_.Prompter.Expect(MsgYes);
  EXPECT_EQ(CorrectReceiverRatingsFromStockSeason(w, folders),
            folders.Path(WorkbenchFolder::Seasons) + kStockSeasonFolderName + ": the season folder is missing");

  // The stock season: a copy of the league, its players as the active league's.
  test::PutSeasonFolder(stock, {.Teams = 2, .PlayersPerTeam = 12, .Seed = 3});
  struct Player {
    int Team, Slot;
    const char* Name;
    int Games, Weight, Age;
    int Stock;   // his stock-season rating
    int Before;  // his rating in the active league
    int After;
  };
  const Player players[] = {
      {1, 1, "Same,Sid", 16, 200, 25, 9, 2, 9},
      {1, 2, "Games,Gus", 16, 200, 25, 9, 2, 2},   // 15 games in the active league
      {1, 3, "Twice,Tim", 12, 190, 30, 4, 1, 7},   // listed twice: team 2's entry is the last
      {2, 3, "Twice,Tim", 12, 190, 30, 7, 1, 7},
      {2, 4, "Weight,Wes", 10, 230, 28, 6, 3, 3},  // 231 pounds in the active league
  };
  const auto put = [&](bool inStock) {
    for (const Player& p : players) {
      Edit(p.Team, [&](Side& side) {
        side.Players[p.Slot].FullName = p.Name;
        side.StatLines[1][p.Slot].Games = !inStock && p.Slot == 2 && p.Team == 1 ? p.Games - 1 : p.Games;
        side.PlayerUsage[p.Slot].Weight = !inStock && p.Team == 2 && p.Slot == 4 ? p.Weight + 1 : p.Weight;
        side.Players[p.Slot].Age = p.Age;
        side.StatLines[1][p.Slot].Receptions = 20;  // a player without catches loads without a rating
        side.PlayerExtras[p.Slot].Receiving = inStock ? p.Stock : p.Before;
        side.PlayerExtras[p.Slot].RatingsMarker = 32033;
      });
    }
  };
  VisitLeagueFolder(w, stock, [&] { put(true); });
  put(false);
  league_.Prompter.Expect(MsgNo);
  EXPECT_EQ(CorrectReceiverRatingsFromStockSeason(w, folders), "");
  EXPECT_EQ(StoredSide(w, 1)->PlayerExtras[1].Receiving, 2);

  league_.Prompter.Expect(MsgYes);
  EXPECT_EQ(CorrectReceiverRatingsFromStockSeason(w, folders), "Done!");
  EXPECT_EQ(league_.Prompter.Shown().back().Text, "Correct receiver ratings?");
  for (const Player& p : players)
    EXPECT_EQ(StoredSide(w, p.Team)->PlayerExtras[p.Slot].Receiving, p.After) << p.Name << " " << p.Team;
}

}  // namespace
}  // namespace tf
