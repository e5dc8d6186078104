// The extra-point and field-goal formulas: the chance from the kicker's record, the snap and
// hold, blockers and distance, and the draw of the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

// These slots index both Players and StatLines on side 1, so a test that edits a record must use
// the same slot the unit was built with.
constexpr int kOddsHolder = 10, kOddsSnapper = 11, kOddsKicker = 12;

// A designated holder and long snapper, and a kicker with the given real extra-point and
// field-goal records.
void AddKickingUnit(World& w, bool designated) {
  test::AddHolderAndSnapper(w, kOddsHolder, kOddsSnapper, designated);
  w.sides[1].Players[kOddsSnapper].BaseRunBlock = 2;
  w.sides[1].Players[kOddsSnapper].BasePassBlock = 2;
  // The kicker's stat line is dropped here; tests that need a real record reach it through
  // StatLines[1][kOddsKicker]. Both kicker slots name the same man, so one unit serves tries and
  // field goals.
  AddKickPlayer(w, 1, kOddsKicker, "Boot", "", "");
  w.sides[1].ExtraPointKicker = kOddsKicker;
  w.sides[1].FieldGoalKicker = kOddsKicker;
}

// Each case runs a whole try on scripted draws and checks the rate after every adjustment, not the
// rate it started from. R(1000) is good up to 1000 times that final rate: at 0.95, 950 scores and
// 951 misses.
TEST(ExtraPointOdds, StandardModel) {
  struct Case {
    const char* What;
    double Rate;
    bool Designated;
    int Blockers;
    int ReplayMisses;
    // Pairs of die size and value, in the order the formula asks for them. A good kick skips the
    // R(3) and R(2) block draws, so a script must match the path its result takes.
    std::vector<std::pair<long, long>> Draws;
    const char* Result;
    double FinalRate;
    // One in this many snaps goes bad: 100 divided by the snap risk, so a risk of 4 gives 25.
    int BadSnapOdds;
  };
  // One blocker takes 0.005 off 0.95, so 946 already misses, and his R(2) of 1 makes it a block;
  // with no blocker the same 1 leaves a plain miss. R(10) rescues a miss at 0.999 with an 8, yet
  // at 0.95 a 5 rescues nothing. In the last case R(3) = 1 would block the kick, but the
  // sure-kicker rule still turns it good.
  const std::vector<Case> cases = {
      {"good at the rate", 0.95, true, 0, 0, {{1000, 950}, {10, 5}, {100, 50}}, "G", 0.95, 100},
      {"one over the rate misses", 0.95, true, 0, 0, {{1000, 951}, {10, 5}, {3, 2}, {2, 1}, {100, 50}}, "M", 0.95, 100},
      {"one known blocker blocks a miss", 0.95, true, 1, 0, {{1000, 946}, {10, 5}, {3, 2}, {2, 1}, {100, 50}}, "BK", 0.945, 100},
      {"the one-in-three block", 0.95, true, 0, 0, {{1000, 951}, {10, 5}, {3, 1}, {2, 2}, {100, 50}}, "BK", 0.95, 100},
      // Holder without the designation (2 + 1 for the season), snapper without it (1): r = 4.
      {"unsure hold: rate lowered, snap fumbled", 0.95, false, 0, 0, {{1000, 920}, {10, 5}, {100, 3}}, "F", 0.92, 25},
      {"no attempts kicks at 0.75", 0, true, 0, 0, {{1000, 750}, {10, 9}, {100, 50}}, "G", 0.75, 100},
      {"0.999: the second draw turns a miss good", 1.0, true, 0, 0, {{1000, 1000}, {10, 8}, {100, 50}}, "G", 0.999, 100},
      {"0.999: 9 on the second draw stays missed", 0.9995, true, 0, 0, {{1000, 1000}, {10, 9}, {3, 2}, {2, 2}, {100, 50}}, "M", 0.999, 100},
      {"a sure kicker's miss after a missed try this season is good", 0.995, true, 0, 1,
       {{1000, 996}, {10, 9}, {3, 1}, {2, 1}, {100, 50}}, "G", 0.995, 100},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    AddKickingUnit(w, c.Designated);
    w.sides[2].BlockingDefenderCount = c.Blockers;
    w.sides[1].StatLines[2][kOddsKicker].ExtraPointsAttempted = 10;
    w.sides[1].StatLines[2][kOddsKicker].ExtraPointsMade = 10 - c.ReplayMisses;
    k.UpToAll(c.Draws);
    // The formula writes the adjusted rate back through its argument, so each case passes a fresh
    // local copy.
    double rate = c.Rate;
    EXPECT_EQ(ExtraPointOdds(w, rate), c.Result) << c.What;
    EXPECT_NEAR(rate, c.FinalRate, 1e-12) << c.What;
    EXPECT_NEAR(w.game.PlayExtraPointOdds[1], c.FinalRate, 1e-12) << c.What;
    EXPECT_EQ(w.kick.BadSnapOdds, c.BadSnapOdds) << c.What;
    EXPECT_EQ(w.penalty.PenaltyDecision, c.Result) << c.What;
    // A leftover draw means the formula took a shorter path than the script, which the result
    // alone might not reveal.
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

// For these kickers the entry rate of 0.98 is replaced by one built from real field goals. The
// second case works out at -0.36 x 1.03 = -0.3708: the rate has an upper cap but no floor, and the
// test holds it to that negative value.
TEST(ExtraPointOdds, MovedBackLine) {
  struct Case {
    const char* What;
    int Season;
    int Attempts, Made, Longest;
    double Wind;
    std::string Goalposts;
    double Rate;
    int Distance;
  };
  const std::vector<Case> cases = {
      // 0.8 + 7/35 wind; range 39 against 32: + 0.016 x 7; x 1.03, capped at 0.995.
      {"a long kicker from the 2010 season", 2010, 25, 20, 50, 7, "ENDLINE", 0.995, 32},
      // 0.2 without attempts; range 37: + 0.08; longest 0: - 0.64; x 1.03.
      {"one attempt and no long kick", 1985, 1, 1, 0, 0, "ENDLINE", (0.2 + 0.08 - 0.64) * 1.03, 32},
      // Goal-line posts: 22 yards; range 26 (1920s) + 0.016 x 4.
      {"goal-line posts", 1925, 10, 5, 40, 0, "GOALLINE", (0.5 + 0.064) * 1.03, 22},
  };
  for (const Case& c : cases) {
    KickWorld k(c.Season);
    World& w = *k;
    AddKickingUnit(w, true);
    w.league.LeagueRules.XpKickLine = 1;
    w.league.LeagueRules.GoalpostLocation = c.Goalposts;
    w.game.GameWindLevel = c.Wind;
    StatLine& real = w.sides[1].StatLines[1][kOddsKicker];
    // The season is stored as years since 1850, so 1985 becomes 135. It picks the era's kicking
    // range.
    real.SeasonYearCode = c.Season - 1850;
    real.FieldGoalsAttempted = c.Attempts;
    real.FieldGoalsMade = c.Made;
    real.FieldGoalLong = c.Longest;
    // A draw of 1000 misses at any rate up to the 0.995 cap, so one script with both block draws
    // fits all the cases.
    k.UpTo({{1000, 1000}, {10, 9}, {3, 2}, {2, 2}, {100, 50}});
    double rate = 0.98;
    ExtraPointOdds(w, rate);
    EXPECT_NEAR(rate, c.Rate, 1e-12) << c.What;
    EXPECT_EQ(w.kick.KickDistance, c.Distance) << c.What;
  }
}

TEST(ExtraPointOdds, MovedBackLineSparesLaterKickers) {
  KickWorld k(2016);
  World& w = *k;
  AddKickingUnit(w, true);
  w.league.LeagueRules.XpKickLine = 1;
  // The attempts give the moved-back formula a field-goal record to work from, so a rate that
  // stays at 0.94 shows it was not applied to a kicker of 2016.
  w.sides[1].StatLines[1][kOddsKicker].FieldGoalsAttempted = 30;
  k.UpTo({{1000, 940}, {10, 9}, {100, 50}});
  double rate = 0.94;
  EXPECT_EQ(ExtraPointOdds(w, rate), "G");
  EXPECT_NEAR(rate, 0.94, 1e-12);
}

// The unit with a kicker who made 27 of 30 real kicks, the longest `longest` yards.
void AddFieldGoalKicker(World& w, bool designated, int longest) {
  AddKickingUnit(w, designated);
  StatLine& real = w.sides[1].StatLines[1][kOddsKicker];
  // Thirty attempts are enough for the longest kick to move the range: 39 / 55 = 0.709 adds 2
  // yards. At 27 of 30 he stays under 95%, which keeps the sure kicker's 5% bonus out of the
  // expected numbers.
  real.FieldGoalsAttempted = 30;
  real.FieldGoalsMade = 27;
  real.FieldGoalLong = longest;
}

// A kicker of 2015 with 27 of 30 real kicks and a 55-yard long, a designated unit, from the
// 20: chance 0.9 against an 80% era, range 39 + 2, kick of 38 yards: 0.93.
struct FieldGoalCase {
  const char* What;
  int YardsToGoal;
  std::string Defence;
  int Longest;
  std::vector<std::pair<long, long>> Draws;
  const char* Result;
  // The shown chance, before the factors that apply only to the draw.
  double Chance;
};

// The real kick is drawn at 0.93 x 1.05 x 0.97 = 0.9472, hence good at 947 and missed at 948. The
// 0.97 applies because R(20) = 5 puts the long-kick mark at 35, short of the 38 yards. With a
// chance of 0 even a draw of 1 misses, since Int(0 + 0.5) is 0.
TEST(ComputeFieldGoalOdds, ChanceAndDraw) {
  const std::vector<FieldGoalCase> cases = {
      {"the 38-yard kick is good", 20, "BLOCK", 55, {{20, 5}, {1000, 947}, {100, 2}}, "G", 0.93},
      {"one over the final chance misses", 20, "BLOCK", 55,
       {{20, 5}, {1000, 948}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}}, "M", 0.93},
      {"the one-in-twenty block", 20, "BLOCK", 55,
       {{20, 5}, {1000, 948}, {20, 1}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}}, "BK", 0.93},
      {"the fumble draw overrides a good kick", 20, "BLOCK", 55, {{20, 5}, {1000, 1}, {100, 1}}, "F", 0.93},
      // Watching for fakes: 0.9 x 1.2 = 1.08, capped at 0.995 after the range bonus.
      {"watching fakes raises the chance", 20, "WATCHFAKES", 55, {{20, 5}, {1000, 1}, {100, 2}}, "G", 0.995},
      // Longest 30 (raised to 35); from the 25 the kick is 43 yards: 8 beyond the longest.
      {"eight yards beyond his longest never scores", 25, "BLOCK", 30,
       {{20, 20}, {1000, 1}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}}, "M", 0},
  };
  for (const FieldGoalCase& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    AddFieldGoalKicker(w, true, c.Longest);
    w.play.YardsToGoal = c.YardsToGoal;
    w.kick.KickDefenseCall = c.Defence;
    w.kick.KickDistance = c.YardsToGoal + 18;
    k.UpToAll(c.Draws);
    double chance = 0.9;
    double longest = c.Longest;
    const std::string result = ComputeFieldGoalOdds(w, chance, longest);
    EXPECT_EQ(result, c.Result) << c.What;
    EXPECT_NEAR(w.kick.FieldGoalChance, c.Chance, 1e-12) << c.What;
    // The play's copy is a percentage, 93 for 0.93, so the tolerance is wider than for the
    // fraction.
    EXPECT_NEAR(w.game.PlayFieldGoalChance[1], 100 * c.Chance, 1e-9) << c.What;
    EXPECT_EQ(w.game.PlayCategories[1], 4) << c.What;
    EXPECT_EQ(w.kick.KickDistance, c.YardsToGoal + 18) << c.What;
    // The odds come from the unit and not from the draw: they stay at 100 even in the case whose
    // snap is fumbled.
    EXPECT_EQ(w.kick.BadSnapOdds, 100) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

TEST(ComputeFieldGoalOdds, EstimatesSkipTheRealKicksDraw) {
  KickWorld k(2015);
  World& w = *k;
  AddFieldGoalKicker(w, true, 55);
  // KickDistance is not set here because the range is measured from the spot; the caller's length
  // matters only to wind and cold.
  w.play.YardsToGoal = 20;
  w.play.EstimatingPlay = 1;
  w.kick.KickDefenseCall = "BLOCK";
  // 0.93 x 1.05 = 0.9765 without the real kick's 0.97: 977 is still good.
  k.UpTo({{1000, 977}, {100, 2}});
  double chance = 0.9, longest = 55;
  // 977 sits exactly on the edge, Int(976.5 + 0.5), so the product has no slack for different
  // rounding.
  EXPECT_EQ(ComputeFieldGoalOdds(w, chance, longest), "G");
  // The argument comes back as the drawn chance, while kick.FieldGoalChance keeps the shown one.
  EXPECT_NEAR(chance, 0.93 * 1.05, 1e-12);
  EXPECT_EQ(k.Draws.Remaining(), 0u);
}

TEST(ComputeFieldGoalOdds, UnitCountSetsTheSnapOdds) {
  // No designated holder (a receiver) or snapper in 2015: holder 1 + 2, snapper 1: u = 4;
  // the chance falls by 0.06, the snap odds are 1 in 25, and 4 in 100 kicks are fumbled.
  KickWorld k(2015);
  World& w = *k;
  AddFieldGoalKicker(w, false, 55);
  w.play.YardsToGoal = 20;
  w.kick.KickDefenseCall = "BLOCK";
  // A field goal is fumbled when R(100) is at most the unit count, so 4 fumbles at u = 4. The try
  // differs: there the draw must be below the risk, and a 4 would hold.
  k.UpTo({{20, 5}, {1000, 1}, {100, 4}});
  double chance = 0.9, longest = 55;
  EXPECT_EQ(ComputeFieldGoalOdds(w, chance, longest), "F");
  EXPECT_NEAR(w.kick.FieldGoalChance, 0.87, 1e-12);
  EXPECT_EQ(w.kick.BadSnapOdds, 25);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// The shown chance of the kicker of 2015 (27 of 30, longest 55, designated unit) under one
// setting at a time; the estimate draws only the kick and the snap.
TEST(ComputeFieldGoalOdds, ShownChanceBySetting) {
  struct Case {
    const char* What;
    double Chance;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*Set)(World&);
    double Shown;
    bool Good = false;  // 1.05 x the chance reaches the whole table: no miss draws
  };
  // The range bonus, 3 yards at 0.01, is added after the rate adjustments. The cold case shows the
  // order: 0.9 x 1.01 + 0.03 = 0.939, where scaling last would give 0.9393.
  const std::vector<Case> cases = {
      {"from the 20: range 41 against a 38-yard kick", 0.9, [](World&) {}, 0.93},
      {"hash marks: far hash 0.9 x 0.9 - 0.15", 0.9,
       [](World& w) {
         // 0.9 x 0.9 - 0.15 = 0.66, and the range bonus brings it to 0.69.
         w.league.LeagueRules.HashmarkRules = 1;
         w.play.BallHashSpot = "L+";
       },
       0.69},
      {"hash marks: near hash - 0.003", 0.9,
       [](World& w) {
         w.league.LeagueRules.HashmarkRules = 1;
         w.play.BallHashSpot = "R";
       },
       0.927},
      {"hash marks: the middle + 0.01 lifts a 91% kicker three times", 0.9,
       [](World& w) {
         // The shown chance stops at the 0.995 cap, but 1.05 times that is above 1, so even a draw
         // of 1000 is good and the case must set Good.
         w.league.LeagueRules.HashmarkRules = 1;
         w.play.BallHashSpot = "M";
       },
       0.995, true},
      {"the historical era measures him around 0.65", 0.9, [](World& w) { w.league.LeagueRules.GameEra = 1; }, 0.78},
      {"the 1920's read the 1935 season", 0.9,
       [](World& w) {
         w.league.LeagueRules.GameEra = 2;
         // He keeps his 0.1 lead over an 80% era: 0.5 + 0.1 = 0.6, then 0.03 for range.
         w.era.EraFieldGoalPct[1][1935] = 0.5;
       },
       0.63},
      {"from the 5 his extra-point rate", 0.6,
       [](World& w) {
         // The kick is 23 yards, 18 inside his range of 41. His tries, 30 of 40, replace the 0.6
         // passed in: 0.75 + 0.18 = 0.93.
         w.play.YardsToGoal = 5;
         w.sides[1].StatLines[1][kOddsKicker].ExtraPointsAttempted = 40;
         w.sides[1].StatLines[1][kOddsKicker].ExtraPointsMade = 30;
       },
       0.93},
      {"from the 5 with five tries he is held at 0.7", 0.6,
       [](World& w) {
         // Five of five would be 1.0; held at 0.7, it gains the same 0.18 for 0.88.
         w.play.YardsToGoal = 5;
         w.sides[1].StatLines[1][kOddsKicker].ExtraPointsAttempted = 5;
         w.sides[1].StatLines[1][kOddsKicker].ExtraPointsMade = 5;
       },
       0.88},
      {"into the wind on a 36..50-yard kick: level / 90", 0.9,
       [](World& w) {
         w.game.WindDirection = "-";
         w.game.GameWindLevel = 18;
       },
       0.73},
      {"into the wind on a short kick: level / 200", 0.9,
       [](World& w) {
         w.game.WindDirection = "-";
         w.game.GameWindLevel = 18;
         // This length selects only the wind's divisor, 18 / 200 = 0.09; the range bonus still
         // comes from the 38 yards of the spot.
         w.kick.KickDistance = 30;
       },
       0.84},
      {"ten degrees below freezing on a 30..39-yard kick", 0.9, [](World& w) { w.play.GameTemperature = 22; }, 0.939},
      {"the hurry-up", 0.9, [](World& w) { w.play.OffenseTempo = 1; }, 0.903},
      {"two known kick blockers on a kick over 34 yards", 0.9, [](World& w) { w.sides[2].BlockingDefenderCount = 2; },
       0.81},
      {"overused: 40 replay kicks against 30 real, and his longest falls to 50", 0.9,
       [](World& w) {
         w.league.LeagueRules.KickerPunterUsage = 1;
         // With a longest of 50 the ratio is 39 / 50 = 0.78 and the range stays at 39, worth 0.01
         // instead of 0.03. The other 0.45 is half his rate.
         w.sides[1].StatLines[2][kOddsKicker].FieldGoalsAttempted = 40;
       },
       0.46},
      {"a 56-yard kick, one beyond his longest, is capped at 0.5", 0.9, [](World& w) { w.play.YardsToGoal = 38; }, 0.5},
      {"a 59-yard kick, four beyond, is capped at 0.2", 0.9, [](World& w) { w.play.YardsToGoal = 41; }, 0.2},
      {"a 60-yard kick, five beyond, has no chance", 0.9, [](World& w) { w.play.YardsToGoal = 42; }, 0},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    AddFieldGoalKicker(w, true, 55);
    w.play.YardsToGoal = 20;
    w.play.EstimatingPlay = 1;
    w.kick.KickDefenseCall = "BLOCK";
    w.kick.KickDistance = 38;
    // The setting runs last so that it can override the defaults above and edit the stat lines the
    // unit has created.
    c.Set(w);
    if (c.Good) {
      k.UpTo({{1000, 1000}, {100, 2}});
    } else {
      // R(20) and the first R(3) avoid 1, so the miss is never blocked, not even in the case with
      // two known blockers.
      k.UpTo({{1000, 1000}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}});
    }
    double chance = c.Chance, longest = 55;
    ComputeFieldGoalOdds(w, chance, longest);
    EXPECT_NEAR(w.kick.FieldGoalChance, c.Shown, 1e-9) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
