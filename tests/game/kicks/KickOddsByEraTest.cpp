// The kicking range of each era and the boundaries of the field-goal and extra-point
// formulas: kickers of the seasons on each side of an era's edge, kicks on each side of a
// distance band, the wind and the cold together, and the snap and sure-kicker draws of the try.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

constexpr int kEraHolder = 10, kEraSnapper = 11, kEraKicker = 12;

// Side 1's kicking unit in a league of 2015: a designated holder and snapper (no snap risk)
// and a kicker of `season` with `made` of `attempts` real field goals, the longest `longest`.
StatLine& AddKicker(World& w, int season, int attempts, int made, int longest) {
  test::AddHolderAndSnapper(w, kEraHolder, kEraSnapper, true);
  w.sides[1].Players[kEraSnapper].BaseRunBlock = 2;
  w.sides[1].Players[kEraSnapper].BasePassBlock = 2;
  StatLine& real = AddKickPlayer(w, 1, kEraKicker, "Boot", "", "", season);
  real.FieldGoalsAttempted = attempts;
  real.FieldGoalsMade = made;
  real.FieldGoalLong = longest;
  w.sides[1].ExtraPointKicker = kEraKicker;
  w.sides[1].FieldGoalKicker = kEraKicker;
  return real;
}

// A field-goal estimate: the kick drawn as a miss with no block and no fumble. Returns the
// shown chance.
double ShownChance(KickWorld& k, double chance, double longest) {
  k.UpTo({{1000, 1000}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}});
  ComputeFieldGoalOdds(*k, chance, longest);
  EXPECT_EQ(k.Draws.Remaining(), 0u);
  return k->kick.FieldGoalChance;
}

struct FieldGoalSetup {
  int Season;               // the kicker's real season
  int Attempts, Made;       // his real field goals
  int Longest;              // his longest
  int YardsToGoal;          // the spot; the kick is 18 yards more in a league of 2015
};

KickWorld& PrepareFieldGoal(KickWorld& k, const FieldGoalSetup& s) {
  World& w = *k;
  AddKicker(w, s.Season, s.Attempts, s.Made, s.Longest);
  w.play.YardsToGoal = s.YardsToGoal;
  w.play.EstimatingPlay = 1;
  w.kick.KickDefenseCall = "BLOCK";
  w.kick.KickDistance = s.YardsToGoal + 18;
  return k;
}

// The kicking range by the kicker's season, from a 38-yard kick (the 20) by an 80% kicker of
// ten real attempts (too few to move his range) in an 80% era: below the range each yard
// adds 0.01; up to 5 beyond it each yard takes 0.005, further beyond 0.01.
TEST(ComputeFieldGoalOdds, KickingRangeByEra) {
  struct Case {
    int Season;
    int Range;
    double Shown;
  };
  const std::vector<Case> cases = {
      {1929, 25, 0.8 - 0.13},  {1930, 26, 0.8 - 0.12},  {1939, 26, 0.8 - 0.12}, {1940, 27, 0.8 - 0.11},
      {1949, 27, 0.8 - 0.11},  {1950, 28, 0.8 - 0.10},  {1959, 28, 0.8 - 0.10}, {1960, 31, 0.8 - 0.07},
      {1972, 31, 0.8 - 0.07},  {1973, 35, 0.8 - 0.015}, {1979, 35, 0.8 - 0.015}, {1980, 36, 0.8 - 0.01},
      {1989, 36, 0.8 - 0.01},  {1990, 37, 0.8 - 0.005}, {1999, 37, 0.8 - 0.005}, {2000, 38, 0.8},
      {2009, 38, 0.8},         {2010, 39, 0.81},        {2020, 39, 0.81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Season);
    KickWorld k(2015);
    PrepareFieldGoal(k, {c.Season, 10, 8, 55, 20});
    EXPECT_NEAR(ShownChance(k, 0.8, 55), c.Shown, 1e-12);
    EXPECT_EQ(k->kick.KickDistance, 38);
  }
}

// The distance bands around the range of a kicker of 1975 (35 yards), and the long-kick
// charge beyond 54 yards for a kicker of 2010 (39 yards) whose longest is 60.
TEST(ComputeFieldGoalOdds, DistanceBands) {
  struct Case {
    const char* What;
    int Season;
    int YardsToGoal;
    double Shown;
  };
  const std::vector<Case> cases = {
      {"one yard inside the range", 1975, 16, 0.81},
      {"at the range", 1975, 17, 0.8},
      {"five beyond: 0.005 a yard", 1975, 22, 0.8 - 0.025},
      {"six beyond: 0.01 a yard", 1975, 23, 0.8 - 0.06},
      {"a 54-yard kick", 2010, 36, 0.8 - 0.15},
      {"a 55-yard kick pays 0.03 more", 2010, 37, 0.8 - 0.16 - 0.03},
      {"a 57-yard kick pays 0.09 more", 2010, 39, 0.8 - 0.18 - 0.09},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    PrepareFieldGoal(k, {c.Season, 10, 8, 60, c.YardsToGoal});
    EXPECT_NEAR(ShownChance(k, 0.8, 60), c.Shown, 1e-12);
  }
}

// A kicker of 30 real attempts has his range moved by how it compares with his longest
// (range / longest): 39 / 56 = 0.696 adds 3 yards, ..., 39 / 46 = 0.848 takes 3. From the
// 20 (a 38-yard kick) each yard of range is 0.01 while the range is above 38.
TEST(ComputeFieldGoalOdds, RangeAgainstTheLongestKick) {
  struct Case {
    const char* What;
    int Attempts, Made, Longest;
    double Shown;
  };
  const std::vector<Case> cases = {
      {"0.696: + 3", 30, 24, 56, 0.84},
      {"0.709: + 2", 30, 24, 55, 0.83},
      {"0.722: + 1", 30, 24, 54, 0.82},
      {"0.736: + 1", 30, 24, 53, 0.82},
      {"0.750: none", 30, 24, 52, 0.81},
      {"0.796: none", 30, 24, 49, 0.81},
      {"0.813: - 1", 30, 24, 48, 0.80},
      {"0.830: - 2", 30, 24, 47, 0.795},
      {"0.848: - 3", 30, 24, 46, 0.79},
      {"fifteen attempts keep the era's range", 15, 12, 56, 0.81},
      // A sure kicker (29 of 30) with a long of 55 or more is 5% better.
      {"29 of 30 and a 55-yard long", 30, 29, 55, 0.8 * 1.05 + 0.03},
      {"29 of 30 and a 54-yard long", 30, 29, 54, 0.82},
      {"28 of 30 is short of 95%", 30, 28, 55, 0.83},
      {"28 of 29: too few attempts", 29, 28, 55, 0.83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    PrepareFieldGoal(k, {2010, c.Attempts, c.Made, c.Longest, 20});
    EXPECT_NEAR(ShownChance(k, 0.8, c.Longest), c.Shown, 1e-12);
  }
}

// The kick against his longest (raised to 35): at or beyond it the chance is cut by a tenth
// and by 0.05 a yard, then held to 0.5 one yard beyond, 0.4 two, 0.3 three, 0.2 four and 0
// from five. A kicker of 2000 (range 38) from the 20 (38 yards): 0.8 before the cut.
TEST(ComputeFieldGoalOdds, KickAgainstTheLongest) {
  struct Case {
    const char* What;
    int Longest;
    int YardsToGoal;
    double Shown;
  };
  const std::vector<Case> cases = {
      {"one short of his longest", 39, 20, 0.8},
      {"at his longest", 38, 20, 0.72},
      {"one beyond", 37, 20, 0.5},
      {"two beyond", 36, 20, 0.4},
      {"three beyond: a longest of 30 counts as 35", 30, 20, 0.3},
      // 39 yards: 0.005 beyond the range, then 0.9 x 0.795 - 0.2.
      {"four beyond", 35, 21, 0.2},
      {"five beyond", 35, 22, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    PrepareFieldGoal(k, {2000, 10, 8, c.Longest, c.YardsToGoal});
    EXPECT_NEAR(ShownChance(k, 0.8, c.Longest), c.Shown, 1e-12);
  }
}

// The wind by the length the caller gave (up to 35: level / 200; 36..50: / 90; beyond: / 40)
// is added first, then the cold at 32 degrees or less raises the chance by a rate a degree
// that grows with the length (below 30: 0.0005; 30..39: 0.001; 40..49: 0.002; 50 on: 0.003).
TEST(ComputeFieldGoalOdds, WindThenCold) {
  struct Case {
    const char* What;
    int Length;
    const char* Direction;
    double Level;
    int Temperature;
    double Shown;
  };
  const std::vector<Case> cases = {
      {"35 yards with the wind", 35, "+", 9, 70, 0.8 + 9.0 / 200},
      {"36 yards with the wind", 36, "+", 9, 70, 0.8 + 9.0 / 90},
      {"50 yards against it", 50, "-", 9, 70, 0.8 - 9.0 / 90},
      {"51 yards against it", 51, "-", 9, 70, 0.8 - 9.0 / 40},
      {"33 degrees is not cold", 38, "+", 0, 33, 0.8},
      {"32 degrees is, but by nothing", 38, "+", 0, 32, 0.8},
      {"31 degrees", 38, "+", 0, 31, 0.8 * 1.001},
      {"29 yards at 12 degrees", 29, "+", 0, 12, 0.8 * 1.01},
      {"30 yards at 12 degrees", 30, "+", 0, 12, 0.8 * 1.02},
      {"39 yards at 12 degrees", 39, "+", 0, 12, 0.8 * 1.02},
      {"40 yards at 12 degrees", 40, "+", 0, 12, 0.8 * 1.04},
      {"49 yards at 12 degrees", 49, "+", 0, 12, 0.8 * 1.04},
      {"50 yards at 12 degrees", 50, "+", 0, 12, 0.8 * 1.06},
      {"with the wind in the cold", 40, "+", 9, 12, (0.8 + 9.0 / 90) * 1.04},
      {"against the wind in the cold", 40, "-", 9, 12, (0.8 - 9.0 / 90) * 1.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    PrepareFieldGoal(k, {2000, 10, 8, 55, 20});
    World& w = *k;
    w.kick.KickDistance = c.Length;
    w.game.WindDirection = c.Direction;
    w.game.GameWindLevel = c.Level;
    w.play.GameTemperature = c.Temperature;
    EXPECT_NEAR(ShownChance(k, 0.8, 55), c.Shown, 1e-12);
    // The formula then measures the kick from the spot.
    EXPECT_EQ(w.kick.KickDistance, 38);
  }
}

// The real kick's draws at their edges: good up to Int(1000 c + 0.5); a miss is blocked by
// the one in twenty (not against a watch for fakes), or when a = 1, the known blockers reach
// b, (the kick reaches the range less g, or h = 1) and the defence rushes (or k = 1 against a
// watch for fakes); the snap is fumbled when R(100) is at most the unit count. A kicker of
// 2010 (range 39) from the 17 (a 35-yard kick) with one known blocker: 0.84 - 0.03 - 0.03 (a
// kick over 34 yards) = 0.78 shown, drawn at 0.78 x 1.05 = 0.819; the kick reaches 39 - g
// for g of 4 or more.
TEST(ComputeFieldGoalOdds, DrawBoundaries) {
  struct Case {
    const char* What;
    const char* Defence;
    std::vector<std::pair<long, long>> Draws;
    const char* Result;
  };
  const std::vector<Case> cases = {
      {"good at 819", "BLOCK", {{20, 20}, {1000, 819}, {100, 2}}, "G"},
      {"820 misses; a = 2 keeps it a miss", "BLOCK",
       {{20, 20}, {1000, 820}, {20, 2}, {3, 2}, {2, 1}, {7, 4}, {3, 2}, {5, 2}, {100, 2}}, "M"},
      {"a = 1, b = 1 and 39 - 4 reached", "BLOCK",
       {{20, 20}, {1000, 820}, {20, 2}, {3, 1}, {2, 1}, {7, 4}, {3, 2}, {5, 2}, {100, 2}}, "BK"},
      {"b = 2 is more than one blocker", "BLOCK",
       {{20, 20}, {1000, 820}, {20, 2}, {3, 1}, {2, 2}, {7, 4}, {3, 2}, {5, 2}, {100, 2}}, "M"},
      {"39 - 3 is not reached", "BLOCK",
       {{20, 20}, {1000, 820}, {20, 2}, {3, 1}, {2, 1}, {7, 3}, {3, 2}, {5, 2}, {100, 2}}, "M"},
      {"h = 1 blocks whatever g", "BLOCK",
       {{20, 20}, {1000, 820}, {20, 2}, {3, 1}, {2, 1}, {7, 1}, {3, 1}, {5, 2}, {100, 2}}, "BK"},
      {"the one in twenty does not block a watch for fakes", "WATCHFAKES",
       {{20, 20}, {1000, 1000}, {20, 1}, {3, 1}, {2, 1}, {7, 4}, {3, 2}, {5, 2}, {100, 2}}, "M"},
      {"a watch for fakes with k = 1", "WATCHFAKES",
       {{20, 20}, {1000, 1000}, {20, 2}, {3, 1}, {2, 1}, {7, 4}, {3, 2}, {5, 1}, {100, 2}}, "BK"},
      {"the unit count of 1 fumbles one in a hundred", "BLOCK", {{20, 20}, {1000, 1}, {100, 1}}, "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    PrepareFieldGoal(k, {2010, 10, 8, 55, 17});
    World& w = *k;
    w.play.EstimatingPlay = 0;
    w.kick.KickDefenseCall = c.Defence;
    w.sides[2].BlockingDefenderCount = 1;
    k.UpToAll(c.Draws);
    double chance = 0.8, longest = 55;
    EXPECT_EQ(ComputeFieldGoalOdds(w, chance, longest), c.Result);
    EXPECT_NEAR(w.kick.FieldGoalChance, std::string(c.Defence) == "BLOCK" ? 0.78 : 0.94, 1e-12);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

// The chance of the real kick: a long kick (beyond 30 + R(20)) of a kicker below 0.99 is cut
// by 3%. A kicker of 2000 from the 20 (0.8 shown, 0.84 drawn): R(20) = 8 is 38 against a
// kick of 38 and leaves it; 7 cuts it to 0.8148.
TEST(ComputeFieldGoalOdds, LongKickCutOfTheRealKick) {
  struct Case {
    long Mark;
    long Good;  // the highest good draw
  };
  for (const Case& c : std::vector<Case>{{8, 840}, {7, 815}}) {
    SCOPED_TRACE(c.Mark);
    for (const long drawn : {c.Good, c.Good + 1}) {
      KickWorld k(2015);
      PrepareFieldGoal(k, {2000, 10, 8, 55, 20});
      World& w = *k;
      w.play.EstimatingPlay = 0;
      k.UpTo({{20, c.Mark}, {1000, drawn}});
      if (drawn > c.Good) k.UpTo({{20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}});
      k.UpTo({{100, 2}});
      double chance = 0.8, longest = 55;
      EXPECT_EQ(ComputeFieldGoalOdds(w, chance, longest), drawn > c.Good ? "M" : "G");
      EXPECT_EQ(k.Draws.Remaining(), 0u);
    }
  }
}

// The moved-back extra point of a field-goal kicker of 16 of 20 (0.8), longest 50, by his
// season: the era's range against the 32-yard kick adds 0.016 a yard above it, takes 0.01 a
// yard up to 5 below and 0.02 a yard further below; then x 1.03.
TEST(ExtraPointOdds, MovedBackLineByEra) {
  struct Case {
    const char* What;
    int Season;
    int Longest;
    const char* League;
    const char* Goalposts;
    double Rate;
    int Distance;
  };
  const std::vector<Case> cases = {
      {"1929: range 26, six short", 1929, 50, "P", "ENDLINE", (0.8 - 0.12) * 1.03, 32},
      {"1930: range 27, five short", 1930, 50, "P", "ENDLINE", (0.8 - 0.05) * 1.03, 32},
      {"1939", 1939, 50, "P", "ENDLINE", (0.8 - 0.05) * 1.03, 32},
      {"1940: range 28", 1940, 50, "P", "ENDLINE", (0.8 - 0.04) * 1.03, 32},
      {"1949", 1949, 50, "P", "ENDLINE", (0.8 - 0.04) * 1.03, 32},
      {"1950: range 29", 1950, 50, "P", "ENDLINE", (0.8 - 0.03) * 1.03, 32},
      {"1959", 1959, 50, "P", "ENDLINE", (0.8 - 0.03) * 1.03, 32},
      {"1960: range 32, the kick's own length", 1960, 50, "P", "ENDLINE", 0.8 * 1.03, 32},
      {"1972", 1972, 50, "P", "ENDLINE", 0.8 * 1.03, 32},
      {"1973: range 36", 1973, 50, "P", "ENDLINE", (0.8 + 0.064) * 1.03, 32},
      {"1979", 1979, 50, "P", "ENDLINE", (0.8 + 0.064) * 1.03, 32},
      {"1980: range 37", 1980, 50, "P", "ENDLINE", (0.8 + 0.08) * 1.03, 32},
      {"1989", 1989, 50, "P", "ENDLINE", (0.8 + 0.08) * 1.03, 32},
      {"1990: range 38", 1990, 50, "P", "ENDLINE", (0.8 + 0.096) * 1.03, 32},
      {"1999", 1999, 50, "P", "ENDLINE", (0.8 + 0.096) * 1.03, 32},
      {"2000: range 39", 2000, 50, "P", "ENDLINE", (0.8 + 0.112) * 1.03, 32},
      {"2014 still kicks from the moved-back line", 2014, 50, "P", "ENDLINE", (0.8 + 0.112) * 1.03, 32},
      // From 2015 the kicker's own extra-point rate stands (0.98 on entry).
      {"2015 kicks at his own rate", 2015, 50, "P", "ENDLINE", 0.98, 0},
      {"a college kicker of 2015", 2015, 50, "C", "ENDLINE", (0.8 + 0.112) * 1.03, 32},
      {"goal-line posts: 22 yards against 26", 1929, 50, "P", "GOALLINE", (0.8 + 0.064) * 1.03, 22},
      {"a longest of 30 falls short of 32 by 2", 2000, 30, "P", "ENDLINE", (0.8 + 0.112 - 0.04) * 1.03, 32},
      {"a longest of 31 does not", 2000, 31, "P", "ENDLINE", (0.8 + 0.112) * 1.03, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    AddKicker(w, c.Season, 20, 16, c.Longest);
    w.league.LeagueRules.XpKickLine = 1;
    w.league.LeagueRules.LeagueType = c.League;
    w.league.LeagueRules.GoalpostLocation = c.Goalposts;
    k.UpTo({{1000, 1000}, {10, 9}, {3, 2}, {2, 2}, {100, 50}});
    double rate = 0.98;
    EXPECT_EQ(ExtraPointOdds(w, rate), "M");
    EXPECT_NEAR(rate, c.Rate, 1e-12);
    EXPECT_EQ(w.kick.KickDistance, c.Distance);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

// The moved-back kick in the wind (the level / 35) and against known blockers (0.005 each,
// after the 0.995 cap, with no lower bound), and the snap risk taken before the x 1.03.
TEST(ExtraPointOdds, MovedBackLineWindBlockersAndSnap) {
  struct Case {
    const char* What;
    const char* Direction;
    double Level;
    int Blockers;
    bool Designated;
    double Rate;
  };
  const std::vector<Case> cases = {
      {"with a wind of 7: held at 0.995", "+", 7, 0, true, 0.995},
      {"against a wind of 7", "-", 7, 0, true, (0.8 - 0.2 + 0.112) * 1.03},
      {"with the wind and two blockers", "+", 7, 2, true, 0.995 - 0.01},
      // Holder a receiver without the mark (1 + 2), snapper without it (1): r = 4.
      {"an unsure snap and hold", "+", 0, 0, false, (0.8 + 0.112 - 0.03) * 1.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    AddKicker(w, 2000, 20, 16, 50);
    if (!c.Designated) {
      w.sides[1].Players[kEraHolder].IsHolder = 0;
      w.sides[1].Players[kEraHolder].OffPosition = "WR";
      w.sides[1].Players[kEraSnapper].IsLongSnapper = 0;
    }
    w.league.LeagueRules.XpKickLine = 1;
    w.game.WindDirection = c.Direction;
    w.game.GameWindLevel = c.Level;
    w.sides[2].BlockingDefenderCount = c.Blockers;
    k.UpTo({{1000, 1000}, {10, 9}, {3, 2}});
    k.UpTo({{2, c.Blockers >= 1 ? 1 : 2}, {100, 50}});
    double rate = 0.98;
    ExtraPointOdds(w, rate);
    EXPECT_NEAR(rate, c.Rate, 1e-12);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

// The try's last two rules: R(100) below the snap risk fumbles the snap, whatever the kick
// did; a kicker who came in at 0.99 or better and has missed a try this season (replay and
// game lines) makes every kick that is not good.
TEST(ExtraPointOdds, FumbledSnapAndTheSureKicker) {
  struct Case {
    const char* What;
    const char* HolderPosition;  // not designated; "" keeps the designated holder
    double Rate;
    int Attempts, Made;          // replay-line tries
    int TodayAttempts, TodayMade;
    long Kick, Snap;
    const char* Result;
    int BadSnapOdds;
  };
  const std::vector<Case> cases = {
      // Holder a receiver (1 + 2), snapper (1): r = 4.
      {"r = 4: 3 fumbles", "WR", 0.95, 0, 0, 0, 0, 1, 3, "F", 25},
      {"r = 4: 4 does not", "WR", 0.95, 0, 0, 0, 0, 1, 4, "G", 25},
      // A holder at neither place (1 + 2 + 3) with the snapper: 7, held at 5.
      {"r = 5: 4 fumbles", "TE", 0.95, 0, 0, 0, 0, 1, 4, "F", 20},
      {"r = 5: 5 does not", "TE", 0.95, 0, 0, 0, 0, 1, 5, "G", 20},
      {"a 0.99 kicker with a miss on the replay line", "", 0.99, 10, 9, 0, 0, 1000, 50, "G", 100},
      {"a 0.99 kicker with a miss today", "", 0.99, 10, 10, 2, 1, 1000, 50, "G", 100},
      {"a 0.99 kicker without a miss", "", 0.99, 10, 10, 2, 2, 1000, 50, "M", 100},
      {"a 0.989 kicker with a miss", "", 0.989, 10, 9, 0, 0, 1000, 50, "M", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    AddKicker(w, 2015, 20, 16, 50);
    if (c.HolderPosition[0] != '\0') {
      w.sides[1].Players[kEraHolder].IsHolder = 0;
      w.sides[1].Players[kEraHolder].OffPosition = c.HolderPosition;
      w.sides[1].Players[kEraSnapper].IsLongSnapper = 0;
    }
    w.sides[1].StatLines[2][kEraKicker].ExtraPointsAttempted = c.Attempts;
    w.sides[1].StatLines[2][kEraKicker].ExtraPointsMade = c.Made;
    w.sides[1].StatLines[3][kEraKicker].ExtraPointsAttempted = c.TodayAttempts;
    w.sides[1].StatLines[3][kEraKicker].ExtraPointsMade = c.TodayMade;
    k.UpTo({{1000, c.Kick}, {10, 9}});
    if (c.Kick == 1000) k.UpTo({{3, 2}, {2, 2}});
    k.UpTo({{100, c.Snap}});
    double rate = c.Rate;
    EXPECT_EQ(ExtraPointOdds(w, rate), c.Result);
    EXPECT_EQ(w.kick.BadSnapOdds, c.BadSnapOdds);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf
