// The bundled league's season lines: the whole-number sharing of a total, a team's season
// totals from a row of the season averages, and the lines of a whole roster adding up to
// them.

#include "leaguebuild/SeasonLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/Fault.h"
#include "support/Random.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Each case pairs a total and its weights with the parts Apportion must return, one whole part for
// each weight and in the same order. Rounding each share alone would not keep the sum: 10 over
// three equal weights would round to 3, 3 and 3 and lose one.
TEST(SeasonLines, ApportionGivesWholePartsThatAddUpToTheTotal) {
  struct Case {
    const char* Name;
    int Total;
    std::vector<double> Weights;
    std::vector<int> Parts;
  };
  // With 7 over 0.2, 0.5 and 0.3 the exact shares are 1.4, 3.5 and 2.1. The whole parts 1, 3 and 2
  // leave one over, which goes to the largest remainder, 0.5 in the second place, giving 1, 4, 2.
  // Equal remainders favour the earlier place. Weights that sum to zero cannot set any share, so
  // the first place takes everything; with no weights the result is empty and the total of 9 goes
  // nowhere.
  const Case cases[] = {
      {"exact shares", 10, {1, 1, 3}, {2, 2, 6}},
      {"largest remainders take the rest", 10, {1, 1, 1}, {4, 3, 3}},
      {"a larger remainder before an earlier place", 7, {0.2, 0.5, 0.3}, {1, 4, 2}},
      {"a zero weight takes nothing", 5, {0, 2, 3}, {0, 2, 3}},
      {"all weights zero: the first takes all", 4, {0, 0}, {4, 0}},
      {"no total", 0, {1, 2}, {0, 0}},
      {"no places", 9, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Apportion(c.Total, c.Weights), c.Parts) << c.Name;
  }
}

// The last season of the project's table, as data/league/era-seasons.csv holds it.
EraSeasonRow Season2022() {
  // TeamTotalsFollowTheRow pins figures worked from these values, so a change here moves its
  // expectations too. Percentages are given in 100 (64.2), but the field goal share is a fraction
  // of 1 (0.85).
  EraSeasonRow r;
  r.Year = 2022;
  r.League = "NFL";
  r.Games = 17;
  r.RushAverage = 4.5;
  r.RushAttempts = 461.6;
  r.CompletionPct = 64.2;
  r.InterceptionPct = 2.3;
  r.YardsPerCompletion = 10.9;
  r.PassAttempts = 564.7;
  r.SacksPer100 = 7.2;
  r.PuntReturnAverage = 8.9;
  r.KickReturnAverage = 22.8;
  r.PuntAverage = 46.7;
  r.FieldGoalShare = 0.85;
  return r;
}

TEST(SeasonLines, TeamTotalsFollowTheRow) {
  const TeamSeasonTotals t = TeamTotalsOf(Season2022());
  struct Case {
    const char* Name;
    int Value;
    int Expected;
  };
  // Yards are worked from counts already rounded. 64.2 in 100 of 565 passes is 362.73, so 363
  // completions, and 10.9 times 363 is 3956.7, so 3957 yards; unrounded counts would lead to 3952.
  // Sacks are taken from dropbacks, which are passes plus sacks: 565 x 7.2 / 92.8 = 43.8 gives 44,
  // where 7.2 in 100 passes would give 41.
  const Case cases[] = {
      {"games", t.Games, 17},
      {"passes", t.PassAttempts, 565},
      {"completions: 64.2 in 100", t.Completions, 363},
      {"passing yards: 10.9 a completion", t.PassingYards, 3957},
      {"interceptions thrown: 2.3 in 100, by 223 in 200 for the replay", t.Interceptions, 14},
      {"interceptions made: 2.3 in 100", t.DefensiveInterceptions, 13},
      {"sacks: 7.2 in 100 dropbacks", t.Sacks, 44},
      {"carries", t.RushAttempts, 462},
      {"rushing yards: 4.5 a carry", t.RushYards, 2079},
      {"kick return yards: 32 at 22.8, by 6 in 5 for the replay", t.KickReturnYards, 876},
      {"punt return yards: 26 at 8.9, by 21 in 20 for the replay", t.PuntReturnYards, 243},
      {"punt yards: 72 at 46.7", t.PuntYards, 3362},
      {"field goals made: 85 in 100 of 30", t.FieldGoalsMade, 26},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Value, c.Expected) << c.Name;

  // The interceptions thrown are shared over the league: 14 or 15 a team, 464 in 32 teams.
  EXPECT_EQ(TeamTotalsOf(Season2022(), 1).Interceptions, 15);
  int league = 0;
  // Teams count from 0 here, unlike a side's player slots, which start at 1.
  for (int team = 0; team < 32; ++team) league += TeamTotalsOf(Season2022(), team).Interceptions;
  EXPECT_EQ(league, 464);
}

TEST(SeasonLines, TheTableIsReadAndItsLatestSeasonFound) {
  test::TempFolder folder;
  const std::string path = folder.Path() + "era.csv";
  const std::string header =
      "year,league,games,rush_avg,rush_att,comp_pct,int_pct,yds_per_comp,pass_att,sacks_per_100,pr_avg,kr_avg,"
      "punt_avg,fg_pct\n";
  // The rows are out of year order, so the latest season cannot be found by taking the last row.
  // The 1932 row leaves its last four fields empty, which the reader accepts.
  ReplaceFile(path, header +
                           "2022,NFL,16.9,4.5,461.6,64.2,2.3,10.9,564.7,7.2,8.9,22.8,46.7,0.85\n"
                           "1932,NFL,12.0,3.3,404.8,35.6,9.4,14.2,130.5,0,,,,\n"
                           "1969,AFL,14.0,4.0,425.4,49.8,5.8,14.0,403.2,8.5,7.8,23.1,41.9,0.58\n");
  const std::vector<EraSeasonRow> rows = ReadEraSeasonRows(path);
  // Stops the test on a wrong count, since rows[1] is read below.
  ASSERT_EQ(rows.size(), 3u);
  const EraSeasonRow& latest = LatestEraSeason(rows);
  EXPECT_EQ(latest.Year, 2022);
  EXPECT_EQ(latest.Games, 17);  // 16.9 games make a season of 17
  EXPECT_DOUBLE_EQ(latest.SacksPer100, 7.2);
  EXPECT_DOUBLE_EQ(latest.FieldGoalShare, 0.85);
  EXPECT_DOUBLE_EQ(rows[1].PuntAverage, 0);  // not recorded

  // Each bad row replaces the whole file under a good header, so the error can come only from that
  // row: too few fields, a field that is no number, a negative rate.
  for (const char* bad : {"2022,NFL,17,4.5\n", "2022,NFL,17,x,461.6,64.2,2.3,10.9,564.7,7.2,8.9,22.8,46.7,0.85\n",
                          "2022,NFL,17,-4.5,461.6,64.2,2.3,10.9,564.7,7.2,8.9,22.8,46.7,0.85\n"}) {
    ReplaceFile(path, header + bad);
    EXPECT_THROW(ReadEraSeasonRows(path), IoError) << bad;
  }
  // A header with no season under it is an error as well, so the reader does not hand
  // LatestEraSeason an empty list.
  ReplaceFile(path, header);
  EXPECT_THROW(ReadEraSeasonRows(path), IoError);
}

// A side holding the template's players as the generator leaves them for this step: their
// positions, a full season's games and middling ratings.
std::unique_ptr<Side> TemplateSide() {
  auto side = std::make_unique<Side>();
  const std::vector<RosterPlace>& places = BundledRosterTemplate();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The template counts from 0 and a side's slots from 1, so place 0 fills slot 1. Slots past
    // the template's last place keep what a new Side holds, which the check of slot 54 below
    // relies on.
    const int slot = static_cast<int>(i) + 1;
    side->Players[slot].PlayerTeam = 1;
    side->StatLines[1][slot].Games = 17;
    side->PlayerExtras[slot].RunDefense = 4;
    side->PlayerExtras[slot].PassDefense = 4;
    side->PlayerExtras[slot].PassRush = 3;
  }
  return side;
}

TEST(SeasonLines, ARostersLinesAddUpToTheTeamTotals) {
  const TeamSeasonTotals totals = TeamTotalsOf(Season2022());
  auto side = TemplateSide();
  // The fixed seed makes the run repeatable. The sums must hold whatever is drawn, but the
  // comparisons between players are tried for this seed alone.
  Generator random(5);
  WriteSeasonLines(*side, totals, 2022, random);

  struct Sum {
    const char* Name;
    long (*Of)(const StatLine&);
    int Expected;
  };
  // Captureless lambdas convert to plain function pointers, so the table can name a field and
  // widen it to long. Passing is checked from both ends: targets must equal passes, receptions
  // completions, and receiving yards passing yards. Interceptions differ by design of the totals:
  // 14 thrown and 13 made.
  const Sum sums[] = {
      {"passes", [](const StatLine& l) -> long { return l.PassAttempts; }, totals.PassAttempts},
      {"completions", [](const StatLine& l) -> long { return l.Completions; }, totals.Completions},
      {"passing yards", [](const StatLine& l) -> long { return l.PassingYards; }, totals.PassingYards},
      {"interceptions thrown", [](const StatLine& l) -> long { return l.InterceptionsThrown; }, totals.Interceptions},
      {"times sacked", [](const StatLine& l) -> long { return l.TimesSacked; }, totals.Sacks},
      {"targets", [](const StatLine& l) -> long { return l.Targets; }, totals.PassAttempts},
      {"receptions", [](const StatLine& l) -> long { return l.Receptions; }, totals.Completions},
      {"receiving yards", [](const StatLine& l) -> long { return l.ReceivingYards; }, totals.PassingYards},
      {"carries", [](const StatLine& l) -> long { return l.RushAttempts; }, totals.RushAttempts},
      {"rushing yards", [](const StatLine& l) -> long { return l.RushYards; }, totals.RushYards},
      {"sacks made", [](const StatLine& l) -> long { return l.Sacks; }, totals.Sacks},
      {"interceptions made", [](const StatLine& l) -> long { return l.Interceptions; }, totals.DefensiveInterceptions},
      {"tackles", [](const StatLine& l) -> long { return l.Tackles; }, totals.Tackles},
      {"kick returns", [](const StatLine& l) -> long { return l.KickReturns; }, totals.KickReturns},
      {"kick return yards", [](const StatLine& l) -> long { return l.KickReturnYardage; }, totals.KickReturnYards},
      {"punt returns", [](const StatLine& l) -> long { return l.PuntReturns; }, totals.PuntReturns},
      {"punt return yards", [](const StatLine& l) -> long { return l.PuntReturnYards; }, totals.PuntReturnYards},
      {"punts", [](const StatLine& l) -> long { return l.Punts; }, totals.Punts},
      {"punt yards", [](const StatLine& l) -> long { return l.PuntYardage; }, totals.PuntYards},
      {"field goals tried", [](const StatLine& l) -> long { return l.FieldGoalsAttempted; }, totals.FieldGoalAttempts},
      {"field goals made", [](const StatLine& l) -> long { return l.FieldGoalsMade; }, totals.FieldGoalsMade},
      {"fumbles", [](const StatLine& l) -> long { return l.Fumbles; }, totals.Fumbles},
  };
  for (const Sum& s : sums) {
    long sum = 0;
    // Runs over the whole side and not just the template's places, so a figure written to an empty
    // slot would upset the sum.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) sum += s.Of(side->StatLines[1][slot]);
    EXPECT_EQ(sum, s.Expected) << s.Name;
  }

  // Who does what: the starting quarterback throws most passes, the starting back carries
  // most, only the two returners return and only the kicker and the punter kick.
  const auto& line = side->StatLines[1];
  // 450 of the 565 passes is just under 80 in 100.
  EXPECT_GT(line[1].PassAttempts, 450);
  EXPECT_GT(line[2].RushAttempts, line[26].RushAttempts);
  // The sums would still agree if the wrong player held a figure, so each slot is checked for
  // returns, field goals (slot 23 only) and punts (slot 24 only).
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const bool returner = slot == kFirstReturnerSlot || slot == kSecondReturnerSlot;
    if (!returner) {
      EXPECT_EQ(line[slot].KickReturns + line[slot].PuntReturns, 0) << slot;
    }
    if (slot != 23) {
      EXPECT_EQ(line[slot].FieldGoalsAttempted, 0) << slot;
    }
    if (slot != 24) {
      EXPECT_EQ(line[slot].Punts, 0) << slot;
    }
  }
  // 172 is the code the lines carry for the season 2022 passed to WriteSeasonLines. Slot 54 keeps
  // 0, showing that the writer stops after the 53rd line.
  for (int slot = 1; slot <= 53; ++slot) EXPECT_EQ(line[slot].SeasonYearCode, 172) << slot;
  EXPECT_EQ(line[54].SeasonYearCode, 0);
}

}  // namespace
}  // namespace tf
