/*
 * Pins the rating routines by running them on small, hand-filled players and comparing whole
 * results. Most tests fill a PlayerWorld, call a routine on its World and read the answer back
 * from slot 1 of side 1, since the routines take their player from the scratch fields and write to
 * the records in place. EraRatingBasis, RateFromStatistics and OverallDefense are tested without a
 * World, on plain arguments. The conversion leaves the marker alone and skips a stamped record,
 * while RateReceiver stamps it and adds to the team's pass attempts, so tests that call a routine
 * repeatedly depend on what the previous call left behind.
 */
#include "reference/Ratings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "PlayerWorld.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::PlayerWorld;

// The six working ratings as one value, so that a single comparison covers a whole row and a
// failure shows them all.
struct Working {
  // The expected rows fill these by position and all six are int, so swapping two members would
  // still compile and would silently change what each row means.
  int runBlock, passBlock, runDefense, passDefense, passRush, totalDefense;
  bool operator==(const Working&) const = default;
};

Working WorkingOf(PlayerWorld& pw) {
  const PlayerExtraRecord& x = pw.extra();
  return {x.RunBlock, x.PassBlock, x.RunDefense, x.PassDefense, x.PassRush, x.TotalDefense};
}

// gtest finds this operator through the namespace of Working and uses it to print both sides of a
// failed comparison; without it the failure would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Working& r) {
  return os << "block " << r.runBlock << "/" << r.passBlock << " defence " << r.runDefense << "/" << r.passDefense
            << " rush " << r.passRush << " total " << r.totalDefense;
}

// The weights are 0.85 for the run and 0.45 for the better of coverage and rush, plus 0.5, with
// the fraction dropped: 9.15 gives 9. Run defence and coverage are floors, so coverage 8 alone
// gives 8 and not 4. Rush is no floor: 10 of it still ends at 6.
TEST(OverallDefenseTest, WeighsRunAndTheBetterOfCoverageAndRushNeverBelowEither) {
  struct Case {
    int run, pass, rush;
    long overall;
  } cases[] = {
      {7, 0, 6, 9},    // 5.95 + 2.7 + 0.5
      {0, 8, 0, 8},
      {2, 1, 10, 6},   // 1.7 + 4.5 + 0.5
      {10, 0, 0, 10},  // 9 raised to the run defence
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OverallDefense(c.run, c.pass, c.rush), c.overall) << c.run << " " << c.pass << " " << c.rush;
  }
}

TEST(ConvertStatsToRatingsTest, RatesBlockersAndDefendersByPositionAndSeason) {
  struct Case {
    const char* what;
    int season;
    const char* off;
    const char* def;
    std::array<int, 5> bases;  // run block, pass block, run defence, pass defence, pass rush
    int games, receptions, rushes, sacks;
    // The last figure is not always what OverallDefense gives. The linemen's rows agree with it,
    // but the 1990 linebacker with 9, 3 and 2 would get 7.65 + 1.35 + 0.5 = 9 there and is
    // expected at 11, and the first safety would get 6 instead of 9.
    Working expected;
  } cases[] = {
      {"1982 defensive tackle 5/0/4", 1982, "", "DT", {0, 0, 5, 0, 4}, 9, 0, 0, 0, {0, 0, 7, 0, 6, 9}},
      {"weak tackle of 1960: rush held to 2", 1960, "", "DT", {0, 0, 2, 0, 2}, 12, 0, 0, 0, {0, 0, 4, 0, 2, 4}},
      {"strong end of 1975: rush capped at 10", 1975, "", "DE", {0, 0, 4, 1, 5}, 14, 0, 0, 0, {0, 0, 6, 0, 10, 10}},
      {"1995 end with 12 sacks", 1995, "", "DE", {0, 0, 5, 0, 2}, 16, 0, 0, 12, {0, 0, 5, 0, 6, 7}},
      {"1990 linebacker without sacks", 1990, "", "LB", {0, 0, 6, 2, 3}, 16, 0, 0, 0, {0, 0, 9, 3, 2, 11}},
      {"linebacker over his total loses run defence", 1975, "", "LB", {0, 0, 10, 0, 0}, 14, 0, 0, 0,
       {0, 0, 8, 3, 1, 10}},
      {"outside linebacker: 2.5 rounds to even", 1975, "", "OLB", {0, 0, 4, 2, 2}, 14, 0, 0, 0, {0, 0, 6, 3, 2, 8}},
      {"cornerback", 1975, "", "CB", {0, 0, 2, 5, 1}, 14, 0, 0, 0, {0, 0, 0, 8, 1, 8}},
      {"cornerback with almost nothing gets 3", 1975, "", "CB", {0, 0, 0, 1, 0}, 14, 0, 0, 0, {0, 0, 0, 3, 0, 3}},
      {"safety", 1975, "", "S", {0, 0, 3, 6, 0}, 14, 0, 0, 0, {0, 0, 4, 6, 0, 9}},
      {"safety whose run defence passes his coverage", 1975, "", "S", {0, 0, 5, 1, 0}, 14, 0, 0, 0,
       {0, 0, 2, 3, 0, 5}},
      {"guard keeps his base blocking", 1975, "G", "", {8, 7, 4, 4, 4}, 14, 0, 0, 0, {8, 7, 0, 0, 0, 0}},
      {"receiver does not block", 1975, "WR", "", {3, 3, 0, 0, 0}, 14, 40, 0, 0, {0, 0, 0, 0, 0, 0}},
      {"tight end with 80 catches in 15 games", 1975, "TE", "", {4, 6, 0, 0, 0}, 15, 80, 0, 0, {5, 4, 0, 0, 0, 0}},
      {"weak tight end raised to 2", 1975, "TE", "", {0, 0, 0, 0, 0}, 15, 100, 0, 0, {2, 2, 0, 0, 0, 0}},
      {"back with 60 catches and 100 carries", 1975, "RB", "", {1, 0, 0, 0, 0}, 16, 60, 100, 0, {3, 1, 0, 0, 0, 0}},
      {"workhorse back held to 2", 1975, "RB", "", {2, 0, 0, 0, 0}, 16, 20, 300, 0, {2, 1, 0, 0, 0, 0}},
      {"back with strong base and few catches", 1975, "HB", "", {4, 0, 0, 0, 0}, 16, 10, 100, 0, {7, 3, 0, 0, 0, 0}},
      {"back with few touches", 1975, "RB", "", {2, 0, 0, 0, 0}, 16, 5, 10, 0, {3, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // A new world for each row, because the conversion also rewrites the player's base ratings and
    // a second row would start from the changed ones.
    PlayerWorld pw;
    // Sets the year twice, as a code counted from 1850 on the stat line (1975 is 125) and as a
    // plain year in the team header.
    pw.Season(c.season);
    pw.Positions(c.off, c.def);
    pw.Bases(c.bases[0], c.bases[1], c.bases[2], c.bases[3], c.bases[4]);
    pw.line().Games = c.games;
    pw.line().Receptions = c.receptions;
    pw.line().RushAttempts = c.rushes;
    pw.line().Sacks = c.sacks;
    ConvertStatsToRatings(*pw);
    EXPECT_EQ(WorkingOf(pw), c.expected) << c.what;
    EXPECT_EQ(pw.extra().RatingsMarker, 0) << c.what << ": the callers stamp the record";
  }
}

TEST(ConvertStatsToRatingsTest, CorrectsTheBaseDefenceRatingsByPosition) {
  struct Case {
    const char* def;
    // Starting from 4 and 6, linemen lose their coverage, linebackers keep half of it, cornerbacks
    // lose their run defence and safeties keep both. These are the player's own base ratings, so
    // the change outlasts the call.
    int runDefense, passDefense;  // base ratings after the conversion, from 4 and 6
  } cases[] = {
      {"DT", 4, 0}, {"DE", 4, 0}, {"LB", 4, 3}, {"OLB", 4, 3}, {"CB", 0, 6}, {"S", 4, 6}, {"", 0, 6},
  };
  for (const auto& c : cases) {
    PlayerWorld pw;
    pw.Season(1975);
    pw.Positions("G", c.def);
    pw.Bases(5, 5, 4, 6, 2);
    ConvertStatsToRatings(*pw);
    EXPECT_EQ(pw.player().BaseRunDefense, c.runDefense) << c.def;
    EXPECT_EQ(pw.player().BasePassDefense, c.passDefense) << c.def;
  }
}

// The basis from the era tables: a team of few passes counts as a quarter of the era's 560,
// an empty season-games cell as 16; a college norm is three quarters.
TEST(RateFromStatisticsTest, BasisFromTheEraTables) {
  // Worked through: 100 attempts are raised to 560 / 4 = 140, and (2 x 560 / 140 + 1) / 3 = 3. A
  // player off the league's teams gets factor 1 whatever his team threw. The norm is catches a
  // game, 48 / 16 = 3, and 2.25 for a college.
  struct Case {
    const char* what;
    long teamAttempts;
    bool onLeagueTeam, college;
    double factor, norm;
  } cases[] = {
      {"few passes: raised to 140", 100, true, false, 3, 3},
      {"600 passes", 600, true, false, (2 * 560 / 600.0 + 1) / 3, 3},
      {"off the league's teams, college", 600, false, true, 1, 2.25},
  };
  // make_unique value-initialises the tables, and the season-games cell is left unfilled on
  // purpose: that is the case in which 16 is used.
  auto era = std::make_unique<EraTables>();
  era->EraPassAttempts[1][2022] = 560;
  era->EraReceptionNorm[1][2022] = 48;
  for (const auto& c : cases) {
    const RatingBasis b = EraRatingBasis(*era, 1, 2022, c.teamAttempts, 17, c.onLeagueTeam, c.college);
    EXPECT_DOUBLE_EQ(b.TeamPassFactor, c.factor) << c.what;
    EXPECT_DOUBLE_EQ(b.ReceptionNorm, c.norm) << c.what;
    EXPECT_DOUBLE_EQ(b.SeasonGames, 16) << c.what;
    // The side's own 17 games pass through unchanged, separate from the 16 that come from the era.
    EXPECT_EQ(b.SideSeasonGames, 17) << c.what;
    EXPECT_DOUBLE_EQ(b.ReceiverBoost, 1) << c.what;
  }
}

// The rating step alone rates any season, also one the conversion leaves as it comes: an end
// of 2022 with 12 sacks in 16 games rates as one of 1995 does; a receiver of 72 catches in 16
// games against a norm of 3 a game and a team factor of 0.9: x = 1.35, 5 x 5.05 / 4 = 6.3.
TEST(RateFromStatisticsTest, RatesASeasonTheConversionLeaves) {
  PlayerRecord end{};
  end.DefPosition = "DE";
  end.BaseRunDefense = 5;
  end.BasePassRush = 2;
  StatLine line{};
  line.SeasonYearCode = 2022 - 1850;
  line.Games = 16;
  line.Sacks = 12;
  // Built by hand, so neither the era tables nor a World has a part in the result.
  const RatingBasis basis{.SideSeasonGames = 17, .TeamPassFactor = 0.9, .ReceptionNorm = 3, .SeasonGames = 17};
  const StatisticRatings d = RateFromStatistics(end, line, basis);
  EXPECT_EQ(d.PassRush, 6);
  EXPECT_EQ(d.RunDefense, 5);
  EXPECT_EQ(d.PassDefense, 0);
  EXPECT_EQ(d.Receiving, 0);

  PlayerRecord receiver{};
  receiver.OffPosition = "WR";
  receiver.BaseRunBlock = 3;
  // The line is used again for the receiver: its season and 16 games stay, and the sacks are
  // cleared so that only catches can count.
  line.Sacks = 0;
  line.Receptions = 72;
  const StatisticRatings r = RateFromStatistics(receiver, line, basis);
  EXPECT_EQ(r.Receiving, 6);
  // A wide receiver gets no run blocking, even from a base of 3.
  EXPECT_EQ(r.RunBlock, 0);
  EXPECT_EQ(r.PassRush, 0);
}

TEST(ConvertStatsToRatingsTest, LeavesRecordsItMustNotConvert) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the rows must not capture anything.
    void (*arrange)(PlayerWorld&);
  } cases[] = {
      {"already stamped", [](PlayerWorld& pw) { pw.extra().RatingsMarker = kRatingsMarker; }},
      {"season after 2005", [](PlayerWorld& pw) { pw.Season(2006); }},
      {"player of another team", [](PlayerWorld& pw) { pw.player().PlayerTeam = PlayerWorld::kTeam + 1; }},
      {"raw team load", [](PlayerWorld& pw) { pw->scratch.RawTeamLoad = "Y"; }},
  };
  for (const auto& c : cases) {
    PlayerWorld pw;
    pw.Season(2005);
    pw.Positions("G", "DT");
    pw.Bases(5, 5, 5, 3, 4);
    // Nines serve as a mark that any conversion would overwrite. Working() does not set the total
    // defence, which is why the expected value below ends in 0.
    pw.Working(9, 9, 9, 9, 9);
    pw.side().PassingSplits[2][1].BadRuns = 4;
    // Runs after the common setup, so that a row can override it, as the 2006 season does.
    c.arrange(pw);
    ConvertStatsToRatings(*pw);
    EXPECT_EQ(WorkingOf(pw), (Working{9, 9, 9, 9, 9, 0})) << c.what;
    EXPECT_EQ(pw.side().PassingSplits[2][1].BadRuns, 4) << c.what;
    // A converted tackle would have his base coverage cleared to 0, so the 3 shows that the base
    // ratings were left alone too.
    EXPECT_EQ(pw.player().BasePassDefense, 3) << c.what;
  }
}

TEST(ConvertStatsToRatingsTest, ClearsTheBlockingCountersOfTheReplayAndTheGame) {
  PlayerWorld pw;
  pw.Season(1975);
  pw.Positions("T", "");
  // Both levels are filled with nonzero counts, since a counter that began at 0 would prove
  // nothing.
  for (int l = 2; l <= 3; ++l) {
    PassingSplitsRecord& s = pw.side().PassingSplits[l][1];
    s.BadRuns = 1;
    s.BigHoles = 2;
    s.SacksAllowed = 3;
    s.Penalties = 4;
    s.PenaltyYardage = 40;
    s.KicksBlocked = 5;
    s.GameBalls = 6;
  }
  ConvertStatsToRatings(*pw);
  for (int l = 2; l <= 3; ++l) {
    const PassingSplitsRecord& s = pw.side().PassingSplits[l][1];
    EXPECT_EQ(s.BadRuns + s.BigHoles + s.SacksAllowed + s.Penalties + s.PenaltyYardage + s.KicksBlocked, 0) << l;
    // Game balls sit in the same record but must survive, so the record cannot simply be reset as
    // a whole.
    EXPECT_EQ(s.GameBalls, 6) << l;
  }
}

TEST(ConvertStatsToRatingsTest, AFreeAgentIsConvertedInSlotOne) {
  PlayerWorld pw;
  pw.Season(1975);
  pw.Positions("", "CB");
  pw.Bases(0, 0, 2, 5, 1);
  pw->scratch.FreeAgentRatingMode = 1;
  // Slot 40 holds no prepared player. The mode makes the conversion move the index to 1, where the
  // cornerback is, and the index stays there afterwards. His 8 matches the cornerback row of the
  // table above.
  pw->scratch.PlayerIndex = 40;
  ConvertStatsToRatings(*pw);
  EXPECT_EQ(pw->scratch.PlayerIndex, 1);
  EXPECT_EQ(pw.extra().PassDefense, 8);
}

// Catches per game measured against the era norm of 1990 (16 games).
class ReceivingTest : public ::testing::Test {
 protected:
  static constexpr int kYear = 1990;
  void SetUp() override {
    pw_.Season(kYear);
    pw_.Positions("WR", "");
    // With attempts equal to the era's the factor is (2 x 1 + 1) / 3 = 1, so the catches alone
    // decide the rating.
    pw_.side().TeamPassAttempts = eraAttempts();  // team factor 1
  }
  // A whole season's catches, not a per-game figure.
  long norm() const { return pw_.w->era.EraReceptionNorm[1][kYear]; }
  long seasonGames() const { return pw_.w->era.SeasonGames[1][kYear]; }
  long eraAttempts() const { return pw_.w->era.EraPassAttempts[1][kYear]; }

  PlayerWorld pw_;
};

TEST_F(ReceivingTest, ConversionRatesCatchesPerGameAgainstTheEraNorm) {
  // The rows write their games out for a season of 16, so another length would make every
  // expectation below meaningless; ASSERT stops the test here.
  ASSERT_EQ(seasonGames(), 16);
  // From the norm upwards the full-season rows follow 5 x (3x + 1) / 4, rounded, where x is the
  // catches over the norm: 1 gives 5 and 2 gives 8.75, so 9. A college norm is three quarters, so
  // x is 4/3 and 6.25 becomes 6.
  struct Case {
    const char* what;
    long games, receptions;
    bool college;
    int receiving;
  } cases[] = {
      {"exactly the norm", 16, norm(), false, 5},
      {"twice the norm", 16, 2 * norm(), false, 9},  // 5 x 7 / 4
      {"the norm at a college team counts a third more", 16, norm(), true, 6},
      {"one catch a season rounds up to 1", 16, 1, false, 1},
      {"no catches", 16, 0, false, 0},
      {"catches without games", 0, 30, false, 0},
      {"under a quarter of the season", 3, 40, false, 7},
      {"under half the season", 6, 60, false, 8},
  };
  for (const auto& c : cases) {
    pw_.line().Games = c.games;
    pw_.line().Receptions = c.receptions;
    pw_.side().SideTeamHeader.TeamKind = c.college ? "C" : "P";
    // One world serves all rows: the conversion leaves the marker at 0, so the next row is
    // converted again.
    ConvertStatsToRatings(*pw_);
    EXPECT_EQ(pw_.extra().Receiving, c.receiving) << c.what;
  }
}

TEST_F(ReceivingTest, TheTeamsPassAttemptsAreRaisedToAQuarterOfTheEras) {
  pw_.side().TeamPassAttempts = 0;
  ConvertStatsToRatings(*pw_);
  // The raised figure is written back to the side, so later calls for the same team see it.
  EXPECT_EQ(pw_.side().TeamPassAttempts, CLng(0.25 * eraAttempts()));
  // A team with few passes makes its catches count for more.
  pw_.line().Games = 16;
  pw_.line().Receptions = norm();
  // Half the era's attempts give a factor of about (2 x 2 + 1) / 3 = 1.67, which lifts a receiver
  // at the norm well above 5.
  pw_.side().TeamPassAttempts = eraAttempts() / 2;
  pw_.extra().RatingsMarker = 0;
  ConvertStatsToRatings(*pw_);
  EXPECT_GT(pw_.extra().Receiving, 5);
}

TEST_F(ReceivingTest, RateReceiverStampsAndCountsTheTeamsAttemptsUp) {
  pw_.line().Games = 16;
  pw_.line().Receptions = norm();
  RateReceiver(*pw_);
  EXPECT_EQ(pw_.extra().RatingsMarker, kRatingsMarker);
  EXPECT_EQ(pw_.side().TeamPassAttempts, eraAttempts() + 1);
  EXPECT_EQ(pw_.extra().Receiving, 5);
  pw_.side().TeamPassAttempts = 0;
  // The record is stamped by now, yet the routine rates again: unlike the conversion it does not
  // stop at the marker. The attempts are first raised to the quarter, then counted up by one.
  RateReceiver(*pw_);
  EXPECT_EQ(pw_.side().TeamPassAttempts, CLng(0.25 * eraAttempts()) + 1);
}

// The share is catches over carries plus one, so a back without carries does not divide by zero.
// Nine catches and no carries make a share of 9, but the minimum number of catches still denies
// the bonus.
TEST_F(ReceivingTest, RateReceiverGivesBacksWhoCatchOftenABonus) {
  struct Case {
    int receptions, rushes, bonus;
  } cases[] = {
      {40, 50, 2},  // 40 / 51 > 0.6
      {20, 50, 1},  // 0.39
      {10, 50, 0},  // 0.196
      {9, 0, 0},    // too few catches
  };
  for (const auto& c : cases) {
    pw_.line().Games = 16;
    pw_.line().Receptions = c.receptions;
    pw_.line().RushAttempts = c.rushes;
    // A tight end with the same line gets no bonus and serves as the baseline. Each call adds one
    // team attempt, so the two ratings differ by that attempt as well, too little to change these
    // rows.
    pw_.Positions("TE", "");
    RateReceiver(*pw_);
    const int withoutBonus = pw_.extra().Receiving;
    pw_.Positions("RB", "");
    RateReceiver(*pw_);
    EXPECT_EQ(pw_.extra().Receiving - withoutBonus, c.bonus) << c.receptions << " catches, " << c.rushes << " runs";
  }
}

TEST_F(ReceivingTest, RateReceiverCapsAtThirteenAndMeasuresCollegeSeasonsByEra) {
  pw_.line().Games = 16;
  pw_.line().Receptions = 255;
  RateReceiver(*pw_);
  EXPECT_EQ(pw_.extra().Receiving, 13);

  // College seasons are treated differently here than in the conversion, which counts a 1990
  // college norm a third higher: this routine rates a 1985 one at a plain 5.
  struct Case {
    const char* what;
    int season;
    bool college;
    long games;      // 0: a full season
    double norms;    // receptions in norms of the season
    int receiving;
  } cases[] = {
      {"1965 college: the norm counts 1.2 times", 1965, true, 0, 1, 6},  // 5 x 4.6 / 4 = 5.75
      {"1985 college: the norm as it is", 1985, true, 0, 1, 5},
      {"3 of 14 games at a pro team", 1965, false, 3, 3, 7},
      {"3 of 14 games at a college team counts as more", 1965, true, 3, 3, 8},
  };
  for (const auto& c : cases) {
    pw_.Season(c.season);
    pw_.side().SideTeamHeader.TeamKind = c.college ? "C" : "P";
    const long games = pw_.w->era.SeasonGames[1][c.season];
    // Set again for every row, because the era's figure changes with the season and the previous
    // call has added one.
    pw_.side().TeamPassAttempts = pw_.w->era.EraPassAttempts[1][c.season];
    pw_.line().Games = c.games == 0 ? games : c.games;
    pw_.line().Receptions = CLng(c.norms * pw_.w->era.EraReceptionNorm[1][c.season]);
    RateReceiver(*pw_);
    EXPECT_EQ(pw_.extra().Receiving, c.receiving) << c.what;
  }
}

TEST_F(ReceivingTest, RateReceiverOfASeasonOutsideTheEraTablesUsesTheStandInSeason) {
  // Code 0 reads as 1850. The team header still says 1990 from SetUp, so it is the stat line that
  // decides the season.
  pw_.line().SeasonYearCode = 0;  // a line that was never filled in
  pw_.line().Games = 16;
  pw_.line().Receptions = 30;
  RateReceiver(*pw_);
  EXPECT_EQ(pw_->scratch.EraYear, 2007);
  EXPECT_GT(pw_.extra().Receiving, 0);
}

TEST(HonoursTest, KeysAndLookupsTakeTheFirstMatchingRow) {
  // The names are trimmed before they are joined; a stray blank would otherwise defeat the exact
  // lookups below.
  EXPECT_EQ(HonoursKey(1962, " Ab ", "Cd "), "1962 Ab Cd");
  // Two rows share a key on purpose: the lookup must return the first, with rush 10, and not the
  // second with 1.
  constexpr HonouredDefenceRow defence[] = {{"1962 Ab Cd", 8, 0, 10}, {"1962 Ab Cd", 9, 3, 1}, {"1963 Ef Gh", 0, 11, 0}};
  ASSERT_NE(FindHonouredDefence(defence, "1962 Ab Cd"), nullptr);
  EXPECT_EQ(FindHonouredDefence(defence, "1962 Ab Cd")->PassRush, 10);
  EXPECT_EQ(FindHonouredDefence(defence, "1962 ab Cd"), nullptr);  // exact, case-sensitive

  constexpr HonouredLineRow line[] = {{"1966 Ab Cd", "Philadelphia"}, {"1970 Ef Gh", ""}};
  EXPECT_NE(FindHonouredLine(line, "1966 Ab Cd", "Philadelphia"), nullptr);
  EXPECT_EQ(FindHonouredLine(line, "1966 Ab Cd", "Boston"), nullptr);
  EXPECT_NE(FindHonouredLine(line, "1970 Ef Gh", "Boston"), nullptr);

  constexpr std::string_view receivers[] = {"Ab Cd"};
  EXPECT_TRUE(IsListedReceiver(receivers, "Ab Cd"));
  EXPECT_FALSE(IsListedReceiver(receivers, "Cd Ab"));
}

TEST(HonoursTest, TheReceiverBoostNeverPassesItsCeiling) {
  PlayerWorld pw;
  // The boost and the flag live in scratch and can still hold an earlier player's values. The
  // check clears the flag and brings the boost down to 1.25 even though this player is not found
  // on the list.
  pw->scratch.ReceiverRatingBoost = 2;
  pw->scratch.ListedReceiver = 1;
  CheckListedReceiver(*pw);
  EXPECT_EQ(pw->scratch.ListedReceiver, 0);
  EXPECT_DOUBLE_EQ(pw->scratch.ReceiverRatingBoost, 1.25);
}

}  // namespace
}  // namespace tf
