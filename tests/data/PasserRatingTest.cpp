#include "data/PasserRating.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct Passing {
  int attempts, completions, yards, touchdowns, interceptions;
};

void SetPassing(StatLine& line, const Passing& p) {
  line.PassAttempts = p.attempts;
  line.Completions = p.completions;
  line.PassingYards = p.yards;
  line.PassingTouchdowns = p.touchdowns;
  line.InterceptionsThrown = p.interceptions;
}

class PasserRatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = MakeWorld();
    // Season lengths of the seasons the cases use.
    for (int year : {1919, 1950, 2000, 2010}) w_->era.SeasonGames[1][year] = 12;
    // A short season, for the case without adjustment. 1919 gets a full 12 games above, so its
    // factor of 1 can only come from the year.
    w_->era.SeasonGames[1][1982] = 9;
    // Side 2 and player 7 must match the indices in Line, or PasserRating would rate a line the
    // tests never filled.
    w_->scratch.LoopSide = 2;
    w_->scratch.PlayerIndex = 7;
  }
  StatLine& Line(int mode) { return w_->sides[2].StatLines[mode][7]; }
  // Seasons are stored as years since 1850, so 2010 becomes 160.
  void SetSeason(int year) { Line(1).SeasonYearCode = year - 1850; }
  void Rate(int mode) {
    w_->scratch.StatLineMode = mode;
    PasserRating(*w_);
  }

  std::unique_ptr<World> w_;
};

TEST_F(PasserRatingTest, RatesThePassingOfTheLine) {
  struct Case {
    const char* what;
    Passing line;
    double rating;
  } cases[] = {
      {"no attempts", {0, 0, 0, 0, 0}, 0},
      {"no attempts but other figures", {0, 3, 50, 1, 1}, 0},
      {"every part at its limit", {10, 10, 200, 3, 0}, 158.3},
      {"far beyond every limit", {1, 1, 99, 9, 0}, 158.3},
      {"ordinary season (parts 1.5, 1.0, 1.625, 1.0)", {100, 60, 700, 5, 3}, 85.4},
      {"every part at 0", {20, 5, 50, 0, 2}, 0},
      {"negative yards", {10, 2, -15, 0, 1}, 0},
      {"only the interception part, rounded up", {100, 30, 300, 0, 0}, 39.6},  // 39.583...
      {"rounded down", {8, 6, 0, 0, 0}, 77.1},  // (2.25 + 2.375) * 100 / 6 = 77.083...
  };
  // The rating is the sum of four parts, each held between 0 and 2.375, times 100 / 6. The
  // ordinary season gives 5.125 * 100 / 6 = 85.416..., rounded to 85.4; four full parts give
  // 158.3.
  for (const auto& c : cases) {
    SetPassing(Line(1), c.line);
    SetSeason(2010);
    Rate(1);
    EXPECT_DOUBLE_EQ(w_->scratch.CalcValue, c.rating) << c.what;
    EXPECT_DOUBLE_EQ(w_->scratch.EraAdjustedPasserRating, c.rating) << c.what;
  }
}

TEST_F(PasserRatingTest, ScalesRatingsOfEarlyFullSeasons) {
  struct Case {
    int season;
    double factor;
  } cases[] = {
      {1950, 1.3},    // capped
      {2000, 1.007},
      {2010, 1},      // recent seasons are the measure
      {1982, 1},      // nine games: no adjustment
      {1919, 1},      // before 1920
      {1850 + 255, 1},  // a year code beyond the tables
      {1850, 1},
  };
  SetPassing(Line(1), {100, 60, 700, 5, 3});
  for (const auto& c : cases) {
    SetSeason(c.season);
    Rate(1);
    EXPECT_DOUBLE_EQ(w_->scratch.CalcValue, 85.4) << c.season;
    // The factor applies to the rating already rounded to one decimal, and the product is not
    // rounded again: 85.4 * 1.3 = 111.02.
    EXPECT_DOUBLE_EQ(w_->scratch.EraAdjustedPasserRating, 85.4 * c.factor) << c.season;
  }
}

TEST_F(PasserRatingTest, RatesTheChosenLineInTheEraOfTheRealLifeLine) {
  SetSeason(1950);
  SetPassing(Line(1), {0, 0, 0, 0, 0});
  SetPassing(Line(2), {100, 60, 700, 5, 3});
  SetPassing(Line(3), {10, 10, 200, 3, 0});
  Line(2).SeasonYearCode = 2010 - 1850;  // the other lines' year bytes are not the era
  Line(3).SeasonYearCode = 2010 - 1850;
  struct Case {
    int mode;
    double rating;
  } cases[] = {{1, 0}, {2, 85.4}, {3, 158.3}};
  for (const auto& c : cases) {
    Rate(c.mode);
    EXPECT_DOUBLE_EQ(w_->scratch.CalcValue, c.rating) << c.mode;
    // The adjusted rating may exceed the usual maximum: 158.3 * 1.3 = 205.79.
    EXPECT_DOUBLE_EQ(w_->scratch.EraAdjustedPasserRating, c.rating * 1.3) << c.mode;
  }
}

}  // namespace
}  // namespace tf
