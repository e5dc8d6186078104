/*
 * Tests the tables of season averages that LoadEraTable builds from the rows of kEraSeasons. The
 * first two tests check the source rows; the others load a world and look at the finished tables,
 * where row 1 holds the NFL and row 2 the second league, with NFL figures in the seasons it did
 * not play. Seasons without a recorded figure are filled from neighbouring ones, and two further
 * tables are derived from the filled figures. The load also leaves an empty scratch file, on which
 * the tables must not depend.
 */
#include "data/EraTable.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "data/EraSeasons.h"
#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using Figures = std::array<double, kEraColumnCount>;

// The twelve filled tables of a cell, in column order.
Figures CellOf(const EraTables& e, int row, int year) {
  // The order must match the kEra column constants, because the tests replace single figures by
  // those indexes. Whole-number tables are cast so that a cell can be compared as one array of
  // doubles.
  return {static_cast<double>(e.SeasonGames[row][year]), e.EraRushingAverage[row][year],
          static_cast<double>(e.EraRushAttempts[row][year]), e.EraCompletionPct[row][year],
          e.EraInterceptionPct[row][year], e.EraYardsPerCompletion[row][year],
          static_cast<double>(e.EraPassAttempts[row][year]), e.EraSacksPer100[row][year],
          e.EraPuntReturnAverage[row][year], e.EraKickReturnAverage[row][year], e.EraPuntAverage[row][year],
          e.EraFieldGoalPct[row][year]};
}

class EraTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    w_->program.ProgramFolder = folder_.Path();
    w_->program.CurrentFolder = folder_.Path();
    LoadEraTable(*w_);
  }
  const EraTables& era() const { return w_->era; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_;
};

TEST(EraSeasons, CoverEveryLeagueSeasonOnceInSeasonOrder) {
  std::map<std::string, std::pair<int, int>> span;  // league -> first and last season
  std::map<std::string, int> count;
  int previousYear = 0;
  std::string previousLeague;
  for (const auto& r : kEraSeasons) {
    const std::string league(r.League);
    // The first row of a league sets both ends of its span and later rows move the last year. A
    // gap would not show in the span, so the rows are counted too: 1932 to 2022 has to give 91.
    auto [it, fresh] = span.try_emplace(league, r.Year, r.Year);
    if (!fresh) it->second.second = r.Year;
    ++count[league];
    // In a season with two leagues the second league's row comes first.
    if (r.Year == previousYear) EXPECT_TRUE(previousLeague != "NFL" && league == "NFL") << r.Year;
    else EXPECT_EQ(r.Year, previousYear == 0 ? 1932 : previousYear + 1);
    previousYear = r.Year;
    previousLeague = league;

    EXPECT_EQ(r.Values[kEraGames], static_cast<int>(r.Values[kEraGames])) << r.Year;
    // From 2020 on the attempts may have fractions, as 452.9 in 2021, and are rounded when the
    // tables are built.
    if (r.Year < 2020) {
      EXPECT_EQ(r.Values[kEraRushAttempts], static_cast<int>(r.Values[kEraRushAttempts])) << r.Year;
      EXPECT_EQ(r.Values[kEraPassAttempts], static_cast<int>(r.Values[kEraPassAttempts])) << r.Year;
    }
  }
  EXPECT_EQ(span["NFL"], std::make_pair(1932, 2022));
  EXPECT_EQ(span["AAFC"], std::make_pair(1946, 1949));
  EXPECT_EQ(span["AFL"], std::make_pair(1960, 1969));
  EXPECT_EQ(count["NFL"], 91);
  EXPECT_EQ(count["AAFC"], 4);
  EXPECT_EQ(count["AFL"], 10);
  EXPECT_EQ(span.size(), 3u);
}

TEST(EraSeasons, KeepTheGamesOwnFiguresOfItsReferenceSeasons) {
  const EraSeasonRow reference[] = {
      {1932, "NFL", {12, 3.3, 405, 35.6, 9.4, 14.1, 131, 0, 9.3, 22.5, 0, 0}},
      {1940, "NFL", {11, 3.2, 414, 42.9, 9.9, 14.2, 225, 0, 0, 0, 40, 0.36}},
      {1946, "AAFC", {14, 3.4, 493, 48.4, 8.3, 13.9, 282, 0, 13.3, 22.4, 40.6, 0.46}},
      {1949, "NFL", {12, 3.9, 464, 56.6, 7.5, 14, 328, 9.2, 11.9, 21.8, 40.5, 0.43}},
      {1960, "AFL", {14, 3.2, 424, 48.5, 5.9, 13.6, 462, 8.7, 8.9, 23.2, 37.9, 0.44}},
      {1982, "NFL", {9, 3.8, 277, 56.4, 4.4, 12.4, 283, 9.9, 8.1, 20.1, 40.6, 0.69}},
      {1987, "NFL", {12, 3.9, 471, 54.8, 4, 12.7, 482, 8.7, 8.8, 19.4, 39.2, 0.71}},
      {2021, "NFL", {17, 4.3, 452.9, 64.8, 2.4, 11, 584.8, 6.7, 8.8, 22.2, 45.6, 0.85}},
      {2022, "NFL", {17, 4.5, 461.6, 64.2, 2.3, 10.9, 564.7, 7.1, 8.9, 22.9, 46.8, 0.85}},
  };
  for (const auto& want : reference) {
    int found = 0;
    for (const auto& r : kEraSeasons) {
      // A league can have just one row for a season, so a second match is as wrong as none.
      if (r.Year != want.Year || r.League != want.League) continue;
      ++found;
      EXPECT_EQ(r.Values, want.Values) << want.Year << ' ' << want.League;
    }
    EXPECT_EQ(found, 1) << want.Year << ' ' << want.League;
  }
}

TEST_F(EraTableTest, StoresTheSeasonsWithWholeNumbersRoundedToEven) {
  EXPECT_EQ(era().SeasonGames[1][1982], 9);
  EXPECT_EQ(era().SeasonGames[1][2021], 17);
  // Row 2 has no league of its own in 2021 and repeats the NFL's 17 games.
  EXPECT_EQ(era().SeasonGames[2][2021], 17);
  // 452.9 becomes 453 and, below, 584.8 becomes 585; percentages keep their fractions.
  EXPECT_EQ(era().EraRushAttempts[1][2021], 453);
  EXPECT_EQ(era().EraPassAttempts[1][2021], 585);
  EXPECT_EQ(era().EraPassAttempts[1][2020], 563);
  EXPECT_DOUBLE_EQ(era().EraCompletionPct[1][2022], 64.2);
  EXPECT_DOUBLE_EQ(era().EraFieldGoalPct[1][1940], 0.36);
}

TEST_F(EraTableTest, LeavesTheScratchFileEmpty) {
  const std::string path = folder_.Path() + kEraFileName;
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(FileLengthOrZero(path), 0u);
}

TEST_F(EraTableTest, FillsLaterSeasonsWithTheLastOne) {
  const Figures last = CellOf(era(), 1, 2022);
  for (int year = 2023; year <= 2100; ++year) {
    EXPECT_EQ(CellOf(era(), 1, year), last) << year;
    EXPECT_EQ(CellOf(era(), 2, year), last) << year;
  }
}

TEST_F(EraTableTest, FillsEarlySeasonsFromTheNearestLaterRecordedSeason) {
  // A 0 in a source row stands for a figure that was not recorded. The 1932 row has such zeros for
  // punts, field goals and sacks, so those three come from later seasons, and the other figures
  // are those of 1932 itself.
  Figures early = CellOf(era(), 1, 1932);
  early[kEraPuntAverage] = 40;      // first recorded 1940
  early[kEraFieldGoalPct] = 0.4;    // first recorded 1938
  early[kEraSacksPer100] = 9.2;     // first recorded 1949
  for (int year = 1919; year <= 1931; ++year) EXPECT_EQ(CellOf(era(), 1, year), early) << year;
  EXPECT_DOUBLE_EQ(era().EraPuntAverage[1][1939], 40);
  EXPECT_DOUBLE_EQ(era().EraFieldGoalPct[1][1937], 0.4);
  EXPECT_DOUBLE_EQ(era().EraSacksPer100[1][1948], 9.2);
  // A gap within the recorded seasons takes the next season's figure.
  EXPECT_DOUBLE_EQ(era().EraPuntReturnAverage[1][1940], era().EraPuntReturnAverage[1][1941]);
  EXPECT_NE(era().EraPuntReturnAverage[1][1940], 0);
}

TEST_F(EraTableTest, SecondLeagueRowHoldsItsOwnSeasonsAndCopiesTheNflElsewhere) {
  const EraSeasonRow* aafc1947 = nullptr;
  for (const auto& r : kEraSeasons)
    if (r.Year == 1947 && r.League == "AAFC") aafc1947 = &r;
  ASSERT_NE(aafc1947, nullptr);
  Figures want = aafc1947->Values;
  // The second league's gap is not filled from the NFL's figure of the same season: row 1 holds
  // 9.2 for 1948, row 2 holds 8.
  want[kEraSacksPer100] = 8;  // the AAFC's sacks were not recorded
  EXPECT_EQ(CellOf(era(), 2, 1947), want);
  for (int year = 1946; year <= 1949; ++year) EXPECT_DOUBLE_EQ(era().EraSacksPer100[2][year], 8) << year;

  // 1950 and 1970 are the first seasons after the AAFC and the AFL ended, so a second-league row
  // carried one year too far would show here.
  EXPECT_EQ(CellOf(era(), 2, 1950), CellOf(era(), 1, 1950));
  EXPECT_EQ(CellOf(era(), 2, 1960), (Figures{14, 3.2, 424, 48.5, 5.9, 13.6, 462, 8.7, 8.9, 23.2, 37.9, 0.44}));
  EXPECT_NE(CellOf(era(), 2, 1960), CellOf(era(), 1, 1960));
  EXPECT_EQ(CellOf(era(), 2, 1970), CellOf(era(), 1, 1970));
}

TEST_F(EraTableTest, DerivesReceptionNormAndPlaysPerGame) {
  struct Case {
    int row, year;
    long norm;
  } norms[] = {
      {1, 2022, 47},
      {1, 1982, 22},  // the nine-game season's norm is scaled down
      {2, 1982, 22},
      {2, 1960, 37},  // the AFL's attempts and games with the NFL's completion percentage
  };
  for (const auto& c : norms) EXPECT_EQ(era().EraReceptionNorm[c.row][c.year], c.norm) << c.row << ' ' << c.year;

  struct PlaysCase {
    int row, year;
    double plays;
  } plays[] = {
      {1, 2022, 1067.0 / 17},
      {1, 1932, 548.0 / 12},
      {1, 1987, 62},  // fixed
      {2, 1987, 995.0 / 12},
  };
  for (const auto& c : plays)
    EXPECT_DOUBLE_EQ(era().EraPlaysPerGame[c.row][c.year], c.plays) << c.row << ' ' << c.year;
}

TEST_F(EraTableTest, SeasonsBeforeTheFillStayZero) {
  EraTables zero{};
  for (int row = 1; row <= 2; ++row) {
    for (int year = 1900; year <= 1918; ++year) {
      EXPECT_EQ(CellOf(era(), row, year), CellOf(zero, row, year)) << row << ' ' << year;
      // CellOf does not cover the two derived tables, so they are checked here. With 0 games a
      // plain division would give NaN, which does not equal 0.
      EXPECT_EQ(era().EraReceptionNorm[row][year], 0);
      EXPECT_EQ(era().EraPlaysPerGame[row][year], 0);
    }
  }
}

TEST_F(EraTableTest, EveryRunGivesTheSameTables) {
  const EraTables first = era();
  // The world already holds filled tables; a second load must not take filled figures for recorded
  // ones or add to them.
  LoadEraTable(*w_);
  EXPECT_EQ(era(), first);
  // A scratch file left with old content is rewritten and emptied again.
  ReplaceFile(folder_.Path() + kEraFileName, std::string_view("1999,\"NFL\",1,1,1\r\n"));
  LoadEraTable(*w_);
  EXPECT_EQ(era(), first);
  EXPECT_EQ(FileLengthOrZero(folder_.Path() + kEraFileName), 0u);
}

TEST_F(EraTableTest, TablesDoNotDependOnTheFile) {
  const std::string missing = folder_.Path() + "no-such-folder/";
  // The scratch file has no folder to go to in the first case. The load must still finish with the
  // same tables and must not make the folder.
  for (const std::string& current : {missing, std::string()}) {
    auto w = MakeWorld();
    w->program.CurrentFolder = current;
    LoadEraTable(*w);
    EXPECT_EQ(w->era, era()) << "current folder '" << current << "'";
  }
  EXPECT_FALSE(FolderExists(missing));
}

}  // namespace
}  // namespace tf
