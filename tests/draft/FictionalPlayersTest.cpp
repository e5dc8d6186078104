// The fictional-player generator: its name lists and the players it makes, draw by draw.

#include <gtest/gtest.h>

#include "data/TestWorld.h"
#include "draft/FictionalPlayers.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::ReadText;
using test::TestWorld;
using test::WriteText;

constexpr int kYear = 2022;

struct FictionWorld : TestWorld {
  ScriptedRandom script;
  FictionState f;
  FictionWorld() {
    World& world = *w;
    LoadFictionNameLists(world, f);  // the group tables, from four empty lists
    f.FictionLastNames = {"", "Abbott", "Baker", "Carter", "Dalton", "Ellis", "Foster", "Grant", "Hayes",
                          "Irwin", "Jensen"};
    f.FictionLastNameCount = 10;
    f.FictionFirstNames = {"", "Adam", "Brian", " Cole "};
    f.FictionFirstNameCount = 3;
    f.FictionColleges = {"", "Alder State", "Birch Tech"};
    f.FictionCollegeCount = 2;
    // The era row of the season, as the salary and receiving ratings read it.
    EraTables& era = world.era;
    era.SeasonGames[1][kYear] = 17;
    era.EraRushingAverage[1][kYear] = 4.5;
    era.EraRushAttempts[1][kYear] = 462;
    era.EraCompletionPct[1][kYear] = 64.2;
    era.EraInterceptionPct[1][kYear] = 2.3;
    era.EraYardsPerCompletion[1][kYear] = 10.9;
    era.EraPassAttempts[1][kYear] = 565;
    era.EraSacksPer100[1][kYear] = 7.2;
    world.sides[1].SideTeamHeader.SeasonYear = kYear;
    world.scratch.LoopSide = 1;
    world.scratch.TeamNumber = 7;
    world.program.Random = &script;
  }
  Side& S() { return w->sides[1]; }
};

TEST(FictionNameListsTest, ReadsItemsByCommaAndLineAndMakesMissingFiles) {
  TestWorld t;
  WriteText(t.program + kFictionLastFile, "Abbott,\"Baker\"\r\nCarter\nDalton , Ellis\r\n");
  FictionState f;
  LoadFictionNameLists(*t, f);
  EXPECT_EQ(f.FictionLastNameCount, 5);
  EXPECT_EQ(f.FictionLastNames[1], "Abbott");
  EXPECT_EQ(f.FictionLastNames[2], "Baker");
  EXPECT_EQ(f.FictionLastNames[4], "Dalton");
  EXPECT_EQ(f.FictionLastNames[5], "Ellis");
  EXPECT_EQ(f.FictionFirstNameCount, 0);
  for (const char* name : {kFictionCityFile, kFictionCollegeFile, kFictionFirstFile}) {
    EXPECT_TRUE(FileExists(t.program + name)) << name;
    EXPECT_EQ(ReadText(t.program + name), "") << name;
  }
  EXPECT_EQ(f.FictionGroupAge[4], 28);
  EXPECT_EQ(f.FictionGroupHeight[5], 77);
  EXPECT_EQ(f.FictionGroupWeight[10], 209);
  EXPECT_EQ(f.FictionGroupWeight[12], 210);
}

TEST(FictionNameListsTest, AListPastItsCapacityGoesOnFromARandomEntry) {
  TestWorld t;
  std::string text;
  for (long i = 1; i <= kFictionFirstCapacity + 2; ++i) text += "N" + std::to_string(i) + "\n";
  WriteText(t.program + kFictionFirstFile, text);
  ScriptedRandom script;
  // The 20,001st name goes on from entry 5 + 1; the 20,002nd follows it.
  script.PushUpTo(kFictionFirstCapacity, 5);
  t->program.Random = &script;
  FictionState f;
  LoadFictionNameLists(*t, f);
  EXPECT_EQ(f.FictionFirstNameCount, 7);
  EXPECT_EQ(f.FictionFirstNames[5], "N5");
  EXPECT_EQ(f.FictionFirstNames[6], "N20001");
  EXPECT_EQ(f.FictionFirstNames[7], "N20002");
  EXPECT_EQ(f.FictionFirstNames[8], "N8");
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST(FictionalPlayerTest, FewerThanTenLastNamesStopsWithItsMessage) {
  FictionWorld t;
  t.f.FictionLastNameCount = 9;
  t->scratch.PlayerIndex = 3;
  t.S().Players[3].FullName.Set("Kept,Player");
  GenerateFictionalPlayer(*t, t.f);
  const auto& shown = t->services.HeadlessPrompter.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Missing ZVT Fiction Data Files!");
  EXPECT_EQ(shown[0].Title, "Missing ZVT Fiction Data Files!");
  EXPECT_EQ(t.S().Players[3].FullName.Get(), "Kept,Player");
  EXPECT_EQ(t.script.Drawn(), 0);
}

// A rookie-mix quarterback in a team slot: every draw of the one pass, named.
TEST(FictionalPlayerTest, RookieMixQuarterbackInATeamSlot) {
  FictionWorld t;
  t.f.FictionPosition = "QB";
  t.f.FictionQuality = 1;
  t->scratch.PlayerIndex = 4;
  t.S().Players[4].FullName.Set("Old,Player");
  t.S().StatLines[1][4].RushAttempts = 99;
  ScriptedRandom& r = t.script;
  // No special-teams role: the returner test's two chances are drawn all the same.
  r.PushUpTo(3, 1), r.PushUpTo(3, 1);
  // Age: 21 + 2, not one less, one more (1 in 10), not one more (1 in 20).
  r.PushUpTo(2, 2), r.PushUpTo(100, 50), r.PushUpTo(10, 1), r.PushUpTo(20, 5);
  // Height: three year tests pass over 2022; 75 + 3 - 1, no extra change.
  r.PushUpTo(10, 5), r.PushUpTo(10, 5), r.PushUpTo(10, 5);
  r.PushUpTo(3, 3), r.PushUpTo(3, 1), r.PushUpTo(10, 2);
  // Weight: (1 + 0.05 - 0.025) x 225 = 230.625.
  r.Push(0.5), r.Push(0.25);
  // Name: last 4, first 3 (trimmed), college 2 with chance 99/100.
  r.PushUpTo(10, 4), r.PushUpTo(3, 3), r.PushUpTo(100, 99), r.PushUpTo(2, 2);
  // Games factor: 0.7 + 0.3 x 0.2 (1 in 3), not 1 in 7.
  r.PushUpTo(3, 1), r.Push(0.2), r.PushUpTo(7, 3);
  // Uniform number 9 + 7, no exception.
  r.PushUpTo(10, 7), r.PushUpTo(10, 4);
  GenerateFictionalPlayer(*t, t.f);
  EXPECT_EQ(r.Remaining(), 0u);

  const PlayerRecord& p = t.S().Players[4];
  EXPECT_EQ(p.FullName.Get(), "Dalton,Cole");
  EXPECT_EQ(p.ShortName.Get(), "Dalton");
  EXPECT_EQ(t.S().PlayerLastName[4], "Dalton");
  EXPECT_EQ(t.S().PlayerFirstName[4], "Cole");
  EXPECT_EQ(p.PlayerTeam, 7);
  EXPECT_EQ(p.Age, 24);
  EXPECT_EQ(p.OffPosition.Get(), "QB");
  EXPECT_EQ(p.DefPosition.Get(), "");
  EXPECT_EQ(p.StPosition.Get(), "");
  EXPECT_EQ(p.UniformNumber, 16);
  const PlayerUsageRecord& u = t.S().PlayerUsage[4];
  EXPECT_EQ(u.College.Get(), "Birch Tech");
  EXPECT_EQ(u.HeightFeet, 6);
  EXPECT_EQ(u.HeightInches, 5);
  EXPECT_EQ(u.Weight, 231);
  EXPECT_EQ(u.IsFictional, 1);
  const StatLine& line = t.S().StatLines[1][4];
  EXPECT_EQ(line.Games, 13);  // Int(0.76 x 17 + 0.5) = Int(13.42)
  EXPECT_EQ(line.SeasonYearCode, kYear - 1850);
  EXPECT_EQ(line.RushAttempts, 0);
  const PlayerRatingsRecord& ratings = t.S().PlayerRatings[4];
  EXPECT_EQ(ratings.Durability, 8);  // Int(130 / 17 + 0.5) = Int(8.15)
  EXPECT_EQ(ratings.UsageClass, 100);
  const PlayerExtraRecord& x = t.S().PlayerExtras[4];
  EXPECT_EQ(x.RatingsMarker, 32033);
  EXPECT_EQ(x.RunBlock + x.PassBlock + x.RunDefense + x.PassRush + x.PassDefense + x.TotalDefense, 0);
  EXPECT_EQ(p.Salary, 350);  // a player without a season's statistics earns the least salary
}

// A veteran-mix defensive end as a free agent: the age by the group, the lineman's pass-rush
// move and the nudges after it.
TEST(FictionalPlayerTest, VeteranMixDefensiveEndAsAFreeAgent) {
  FictionWorld t;
  t.f.FictionPosition = "DE";
  t.f.FictionQuality = 2;
  t->scratch.PlayerIndex = 20;
  t.S().PlayerUsage[20].College.Set("Old U");
  ScriptedRandom& r = t.script;
  r.PushUpTo(4, 2);  // stays "DE"
  r.PushUpTo(3, 1), r.PushUpTo(3, 2);  // a returner's chances, drawn though a "DE" is none
  // Age: 21 + 1, one less (1 in 100), not 1 in 10, one more (1 in 20) = 22; then the veteran
  // mix: d = 26 - 22.5; k 20: 22 + 3.5 + 0.7 = 26.2 -> 26, and 1 in 4: 26 + 1.75 -> 28.
  r.PushUpTo(2, 1), r.PushUpTo(100, 1), r.PushUpTo(10, 3), r.PushUpTo(20, 1);
  r.Push(0.5), r.PushUpTo(100, 20), r.Push(0.2), r.PushUpTo(4, 1), r.Push(0.5);
  // Height 75 + 2 - 2, then 1 in 10: + 2 - 1.
  r.PushUpTo(10, 5), r.PushUpTo(10, 5), r.PushUpTo(10, 5);
  r.PushUpTo(3, 2), r.PushUpTo(3, 2), r.PushUpTo(10, 1), r.PushUpTo(2, 2), r.PushUpTo(2, 1);
  r.Push(0.1), r.Push(0.3);  // 0.98 x 290 = 284.2
  // Name 10, 1; no college (100 of 100): the old one stays.
  r.PushUpTo(10, 10), r.PushUpTo(3, 1), r.PushUpTo(100, 100);
  r.PushUpTo(3, 2), r.PushUpTo(7, 1), r.Push(0.4);  // games factor 0.5 + 0.2
  // Rating draw 10 of 100 at t = 1: 8. Lineman: run 8, rush 1; 8 >= 1 + 3, DE with 1 in 3:
  // x = 6 - 1 = 5, rush 6, run 8 - Int(2.25) = 6.
  r.PushUpTo(100, 10);
  r.PushUpTo(4, 1), r.PushUpTo(4, 2), r.PushUpTo(3, 1), r.PushUpTo(6, 3);
  r.PushUpTo(8, 6), r.PushUpTo(2, 1);
  // Nudges: rush (1 in 3, 6 >= 2) + 2 - 1 = 7; rush no; run no; run 1 in 3 but 6 < 3 + 4;
  // pass no, no.
  r.PushUpTo(3, 1), r.PushUpTo(3, 2), r.PushUpTo(2, 2), r.PushUpTo(2, 1);
  r.PushUpTo(3, 2), r.PushUpTo(3, 1);
  r.PushUpTo(3, 3), r.PushUpTo(3, 1);
  r.PushUpTo(3, 1), r.PushUpTo(3, 3);
  r.PushUpTo(3, 2), r.PushUpTo(3, 1);
  r.PushUpTo(3, 2), r.PushUpTo(3, 1);
  // Uniform number 69 + 3, then 1 in 3: 59 + 40.
  r.PushUpTo(10, 3), r.PushUpTo(3, 1), r.PushUpTo(40, 40);
  GenerateFictionalPlayer(*t, t.f);
  EXPECT_EQ(r.Remaining(), 0u);

  const PlayerRecord& p = t.S().Players[20];
  EXPECT_EQ(p.FullName.Get(), "Jensen,Adam");
  EXPECT_EQ(p.PlayerTeam, 255);
  EXPECT_EQ(p.Age, 28);
  EXPECT_EQ(p.DefPosition.Get(), "DE");
  EXPECT_EQ(p.OffPosition.Get(), "");
  EXPECT_EQ(p.UniformNumber, 99);
  const PlayerUsageRecord& u = t.S().PlayerUsage[20];
  EXPECT_EQ(u.College.Get(), "Old U");
  EXPECT_EQ(u.HeightFeet, 6);
  EXPECT_EQ(u.HeightInches, 4);
  EXPECT_EQ(u.Weight, 284);
  const PlayerExtraRecord& x = t.S().PlayerExtras[20];
  EXPECT_EQ(x.RunDefense, 6);
  EXPECT_EQ(x.PassRush, 7);
  EXPECT_EQ(x.PassDefense, 0);
  EXPECT_EQ(x.TotalDefense, 8);  // Int(5.1 + 3.15 + 0.5)
  EXPECT_EQ(t.S().StatLines[1][20].Games, 12);
  EXPECT_EQ(t.S().PlayerRatings[20].Durability, 7);
  EXPECT_EQ(t.S().PlayerRatings[20].UsageClass, 100);
}

// "MIX" draws the player's position first, and the batch goes on with it.
TEST(FictionalPlayerTest, MixedPositionTable) {
  struct Case {
    long Draw;
    std::vector<long> Then;  // RandomUpTo(2), (5) or (10) draws of the range
    const char* Position;
  };
  const std::vector<Case> cases{
      {1, {}, "P"},      {2, {}, "K"},       {3, {}, "PR"},     {4, {}, "KR"},       {5, {}, "QB"},
      {7, {}, "QB"},     {8, {}, "RB"},      {12, {}, "RB"},    {13, {}, "WR"},      {17, {}, "WR"},
      {18, {}, "TE"},    {20, {}, "TE"},     {21, {}, "C"},     {22, {}, "G"},       {24, {}, "G"},
      {25, {}, "T"},     {27, {}, "T"},      {28, {1, 2}, "G"}, {29, {2, 2}, "T"},   {28, {1, 1}, "C"},
      {30, {4}, "DT"},   {36, {5}, "DE"},    {37, {4}, "OLB"},  {43, {5}, "ILB"},    {44, {5}, "S"},
      {50, {6}, "CB"},
  };
  for (const Case& c : cases) {
    FictionWorld t;
    t.f.FictionPosition = "MIX";
    t->scratch.PlayerIndex = 30;
    ConstantRandom rest(0.0);
    t.script.PushUpTo(50, c.Draw);
    if (c.Then.size() == 2) t.script.PushUpTo(2, c.Then[0]), t.script.PushUpTo(5, c.Then[1]);
    if (c.Then.size() == 1) t.script.PushUpTo(10, c.Then[0]);
    t.script.ContinueWith(&rest);
    GenerateFictionalPlayer(*t, t.f);
    EXPECT_EQ(t.f.FictionPosition, c.Position) << c.Draw;
    const PlayerRecord& p = t.S().Players[30];
    EXPECT_FALSE(p.OffPosition.IsBlank() && p.DefPosition.IsBlank() && p.StPosition.IsBlank()) << c.Draw;
  }
}

// Whatever the draws, a generated player keeps the limits of his ratings and biography.
TEST(FictionalPlayerTest, EveryPositionAndQualityKeepsItsLimits) {
  FictionWorld t;
  Generator generator(20260101);
  t->program.Random = &generator;
  static constexpr const char* kPositions[] = {"RB", "WR", "TE", "QB", "G",  "C",  "T",  "DT", "DE", "OLB",
                                               "ILB", "CB", "S", "P", "K", "KR", "PR", "MIX"};
  for (int round = 0; round < 40; ++round) {
    for (const char* position : kPositions) {
      for (int quality = 0; quality <= 2; ++quality) {
        t.f.FictionPosition = position;
        t.f.FictionQuality = quality;
        t->scratch.PlayerIndex = 1 + round % 60;
        GenerateFictionalPlayer(*t, t.f);
        const int slot = t->scratch.PlayerIndex;
        const PlayerRatingsRecord& ratings = t.S().PlayerRatings[slot];
        const PlayerExtraRecord& x = t.S().PlayerExtras[slot];
        SCOPED_TRACE(std::string(position) + " quality " + std::to_string(quality));
        EXPECT_GE(ratings.Durability, 1);
        EXPECT_LE(ratings.Durability, 10);
        EXPECT_GE(t.S().Players[slot].Age, 20);
        EXPECT_LE(x.TotalDefense, 10);
        EXPECT_LE(x.RunBlock + x.PassBlock, 22);
        EXPECT_EQ(ratings.UsageClass, quality == 0 ? 101 : 100);
      }
    }
  }
}

}  // namespace
}  // namespace tf
