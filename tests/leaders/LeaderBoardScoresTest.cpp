// The leader boards' three most-valuable scores of a player in side 1, and the position items
// of the boards' filter.

#include <gtest/gtest.h>

#include <functional>

#include "leaders/LeaderBoardData.h"
#include "leaders/LeaderBoards.h"

namespace tf {
namespace {

constexpr int kSlot = 5;

// A world whose side 1 holds one player in slot kSlot, set by `set`, on a team of `wins` wins.
std::unique_ptr<World> SideWith(const std::function<void(Side&)>& set, int wins = 10) {
  auto w = MakeWorld();
  Side& side = w->sides[1];
  side.SideTeamHeader.Wins = wins;
  side.Players[kSlot].PlayerTeam = 1;
  set(side);
  return w;
}

// A quarterback's season on line `line`, with two game balls on the replay line.
void Quarterback(Side& s, int line) {
  s.Players[kSlot].OffPosition.Set("QB");
  StatLine& l = s.StatLines[line][kSlot];
  l.Games = 16, l.PassAttempts = 150, l.Completions = 90, l.PassingYards = 1050, l.PassingTouchdowns = 9;
  l.InterceptionsThrown = 3, l.RushYards = 70, l.RushTouchdowns = 1, l.Fumbles = 2;
  s.PassingSplits[2][kSlot].GameBalls = 2;
}

TEST(LeaderBoardScoresTest, OffensiveScores) {
  struct Case {
    const char* Name;
    int Line;
    std::function<void(Side&)> Set;
    long Score;
  };
  const Case cases[] = {
      // 20 for two game balls; rating 92.9 x 0.75 = 69.675 (89.675 rounds to 90); the runs add
      // 0.15 x 70 / 7 + 1 = 2.5 (92.5 to 92, halves to even); 2 fumbles -2; 10 wins +20; -5 x 2.
      {"quarterback on the replay line", 2,
       [](Side& s) {
         Quarterback(s, 2);
       },
       100},
      // The real-life line has no game-ball bonus and no wins.
      {"quarterback on the real-life line", 1,
       [](Side& s) {
         Quarterback(s, 1);
       },
       60},
      // 17 game balls earn nothing; 800 / 7 = 114.29 + 24 rushing, 300 / 5 = 60 + 4 receiving.
      {"running back", 2,
       [](Side& s) {
         s.Players[kSlot].OffPosition.Set("RB");
         StatLine& l = s.StatLines[2][kSlot];
         l.Games = 16, l.RushAttempts = 200, l.RushYards = 800, l.RushTouchdowns = 6, l.ReceivingYards = 300,
         l.ReceivingTouchdowns = 2, l.Receptions = 30;
         s.PassingSplits[2][kSlot].GameBalls = 17;
       },
       202},
      // A guard's credit: 25 plays a game is below 30, so 0.4 x 16 = 6.4 games (6); 6 x (8 + 7) / 3.
      {"guard", 2,
       [](Side& s) {
         s.Players[kSlot].OffPosition.Set("G");
         s.StatLines[2][kSlot].Games = 16;
         s.PlayerRatings[kSlot].OffensiveSnaps[2] = 400;
         s.PlayerExtras[kSlot].RunBlock = 8, s.PlayerExtras[kSlot].PassBlock = 7;
       },
       30},
      // A guard-tackle takes the skill players' branch.
      {"guard-tackle", 2,
       [](Side& s) {
         s.Players[kSlot].OffPosition.Set("G-T");
         s.StatLines[2][kSlot].Games = 16;
         s.StatLines[2][kSlot].Fumbles = 1;
         s.PlayerExtras[kSlot].RunBlock = 8, s.PlayerExtras[kSlot].PassBlock = 7;
       },
       -6},
      // Without a position only the fumbles count.
      {"no position", 2, [](Side& s) { s.StatLines[2][kSlot].Games = 16, s.StatLines[2][kSlot].Fumbles = 3; }, -15},
  };
  for (const Case& c : cases) {
    auto w = SideWith(c.Set);
    EXPECT_EQ(OffensiveMvpScore(*w, kSlot, c.Line), c.Score) << c.Name;
  }
}

TEST(LeaderBoardScoresTest, DefensiveScores) {
  struct Case {
    const char* Name;
    int Line;
    std::function<void(Side&)> Set;
    long Score;
  };
  const Case cases[] = {
      // 16 games x 7; sacks 10 -> 127; tackles 35 / 7 -> 132; 2 forced fumbles 136; 10 wins 156.
      {"real-life end", 1,
       [](Side& s) {
         s.Players[kSlot].DefPosition.Set("DE");
         s.PlayerExtras[kSlot].TotalDefense = 7;
         StatLine& l = s.StatLines[1][kSlot];
         l.Games = 16, l.Sacks = 10, l.Tackles = 35, l.ForcedFumbles = 2;
       },
       156},
      // Replay: 3 game balls (rating above 4, more than 5 sacks) 15; 150 plays / 16 games below 10
      // gives 0.2 x 16 = 3.2 (3) games, x 7 = 21 -> 36; sacks 6 -> 45; 3.5 x 1 -> 48.5 (48);
      // an interception touchdown 5 -> 53; 10 wins 73.
      {"replay end with little play", 2,
       [](Side& s) {
         s.Players[kSlot].DefPosition.Set("DE");
         s.PlayerExtras[kSlot].TotalDefense = 7;
         s.PassingSplits[2][kSlot].GameBalls = 3;
         s.PlayerRatings[kSlot].DefensiveSnaps[2] = 150;
         StatLine& l = s.StatLines[2][kSlot];
         l.Games = 16, l.Sacks = 6, l.Interceptions = 1, l.InterceptionTouchdowns = 1;
       },
       73},
      {"no position", 2, [](Side& s) { s.StatLines[2][kSlot].Games = 16, s.StatLines[2][kSlot].Tackles = 80; }, 0},
  };
  for (const Case& c : cases) {
    auto w = SideWith(c.Set);
    EXPECT_EQ(DefensiveMvpScore(*w, kSlot, c.Line), c.Score) << c.Name;
  }
}

TEST(LeaderBoardScoresTest, SpecialTeamsScores) {
  struct Case {
    const char* Name;
    std::function<void(Side&)> Set;
    long Tg;
    long Score;
  };
  const Case cases[] = {
      // 150 + 150 x 10 / 14 = 257.14 -> 257; x 0.19 = 48.8 -> 49.
      {"kicker with ten field goals",
       [](Side& s) {
         s.Players[kSlot].StPosition.Set("K");
         s.StatLines[2][kSlot].FieldGoalsMade = 10, s.StatLines[2][kSlot].FieldGoalsAttempted = 12;
       },
       16, 49},
      // 9 made: 135, no accuracy term; x 0.19 = 25.65 -> 26.
      {"kicker with nine field goals",
       [](Side& s) {
         s.Players[kSlot].StPosition.Set("K");
         s.StatLines[2][kSlot].FieldGoalsMade = 9, s.StatLines[2][kSlot].FieldGoalsAttempted = 12;
       },
       16, 26},
      // A punter with 48 yards (3 x TG) keeps only his net figure: (48 - 8 - 0) / 2 = 20,
      // halved for a blocked punt (10); x 0.19 = 1.9 -> 2.
      {"punter with a blocked punt",
       [](Side& s) {
         s.Players[kSlot].StPosition.Set("K-P");
         StatLine& l = s.StatLines[2][kSlot];
         l.Punts = 2, l.PuntYardage = 48, l.PuntReturnYardsAllowed = 8, l.PuntsBlocked = 1, l.FieldGoalsMade = 3;
       },
       16, 2},
      // Kick returns: 500 / 21 x (20 / 25 + 1) x 10 = 428.57 -> 429, + 50 for a touchdown = 479;
      // x 0.19 = 91.01 -> 91.
      {"kick returner",
       [](Side& s) {
         s.Players[kSlot].StPosition.Set("KR");
         s.StatLines[2][kSlot].KickReturns = 20, s.StatLines[2][kSlot].KickReturnYardage = 500;
         s.StatLines[2][kSlot].KickReturnTouchdowns = 1;
       },
       16, 91},
  };
  for (const Case& c : cases) {
    auto w = SideWith(c.Set);
    EXPECT_EQ(SpecialTeamsMvpScore(*w, kSlot, 2, c.Tg), c.Score) << c.Name;
  }
}

TEST(LeaderBoardPositionsTest, EachItemMatchesItsCodes) {
  struct Case {
    const char* Item;
    const char* Off;
    const char* Def;
    const char* Spec;
    bool Matches;
  };
  const Case cases[] = {
      {"QB", "QB-RB", "", "", true},   {"RB", "HB", "", "", true},     {"WR", "TE-WR", "", "", true},
      {"TE", "HB", "", "", true},      {"Skill", "TE", "", "", true},  {"Skill", "G", "", "", false},
      {"G", "C-G", "", "", true},      {"T", "C-T", "", "", true},     {"T", "T-E", "", "", false},
      {"C", "C-G", "", "", true},      {"OL", "C-G", "", "", true},    {"OL", "OG", "", "", false},
      {"DE", "", "DT", "", true},      {"DT", "", "DE", "", false},    {"DL", "", "DE-LB", "", true},
      {"ILB", "", "LB", "", true},     {"OLB", "", "DE-LB", "", true}, {"LB", "", "DE-LB", "", false},
      {"CB", "", "DB", "", true},      {"S", "", "DB", "", true},      {"DB", "", "LB-S", "", false},
      {"K", "", "", "K-P", true},      {"P", "", "", "K-P", true},     {"KR", "", "", "Ret", true},
      {"PR", "", "", "RET", false},    {"Ret", "", "", "RET", false},  {"Ret", "", "", "PR", true},
  };
  for (const Case& c : cases) {
    BoardPlayer p;
    p.OffPosition = c.Off, p.DefPosition = c.Def, p.SpecPosition = c.Spec;
    EXPECT_EQ(LeaderBoardsForm::PositionMatches(c.Item, p), c.Matches) << c.Item << " " << c.Off << c.Def << c.Spec;
  }
}

TEST(LeaderBoardPositionsTest, GenericPicturesByCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"QB", "QbImage"},      {"QB-WR", "RunningQbImage"}, {"QB-RB", "RbImage"}, {"TE-WR", "WrImage"},
      {"C-T", "OLImage"},     {"DT", "DlImage"},           {"LB-S", "LbImage"},  {"S", "DbImage"},
      {"K-P", "KickerImage"}, {"P", "PunterImage"},        {"RET", "RbImage"},   {"", "GenericImage"},
      {"XX", "GenericImage"}};
  for (const auto& [code, image] : cases) EXPECT_EQ(LeaderBoardsForm::GenericPicture(code), image) << code;
}

}  // namespace
}  // namespace tf
