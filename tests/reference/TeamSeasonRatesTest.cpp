/*
 * Checks that a team's season rates are replaced by the row for its year and city.
 * ApplyHistoryCorrections builds a key from the header of the side named by scratch.LoopSide,
 * leaves it in scratch.HistoryKey and writes five rates to that side if a row matches. The four
 * year-block functions work from the stored key, each on its own span of seasons.
 */
#include "reference/TeamSeasonRates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tf {
namespace {

using Rates = std::array<double, 5>;

Rates RatesOf(const Side& s) { return {s.rRush, s.rComp, s.rInt, s.rPassAve, s.rSack}; }

void SetRates(Side& s, double v) { s.rRush = s.rComp = s.rInt = s.rPassAve = s.rSack = v; }

constexpr Rates kUntouched{9, 9, 9, 9, 9};

TEST(TeamSeasonRates, SeasonKeyFindsItsRow) {
  const struct {
    const char* City;
    int Season;
    const char* Key;
    Rates Expected;
  } cases[] = {
      {"New York", 1933, "NFL 1933 New York", {3.6, 30.7, 19.8, 13, 0}},
      {"Washington", 1949, "NFL 1949 Washington", {4.8, 46.8, 5.7, 14.8, 0.09}},
      {"  Pittsburgh ", 1975, "NFL 1975 Pittsburgh", {4.2, 46.2, 6.8, 10, 0.11}},
      {"Dallas", 2006, "NFL 2006 Dallas", {3.9, 58.9, 3.5, 11.6, 0.07}},
      // a row of zeros is written like any other
      {"Pottsville", 1925, "NFL 1925 Pottsville", {0, 0, 0, 0, 0}},
      // no row: nothing is written
      {"Dallas", 2007, "NFL 2007 Dallas", kUntouched},
      {"Dallas", 1919, "NFL 1919 Dallas", kUntouched},
      {"dallas", 2006, "NFL 2006 dallas", kUntouched},
      {"New  York", 1933, "NFL 1933 New  York", kUntouched},
  };
  auto w = MakeWorld();
  // The key uses the city trimmed at both ends, but inner blanks and letter case stay, so "New
  // York" and "dallas" match no row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Key);
    w->scratch.LoopSide = 2;
    Side& side = w->sides[2];
    side.SideTeamHeader.City = c.City;
    side.SideTeamHeader.SeasonYear = c.Season;
    SetRates(side, 9);
    // The other side gets a different value, so a write to the wrong side would be seen.
    SetRates(w->sides[1], 7);

    ApplyHistoryCorrections(*w);

    EXPECT_EQ(w->scratch.HistoryKey, c.Key);
    EXPECT_EQ(RatesOf(side), c.Expected);
    EXPECT_EQ(RatesOf(w->sides[1]), (Rates{7, 7, 7, 7, 7}));
  }
}

TEST(TeamSeasonRates, YearBlocksLookOnlyAtTheirOwnRows) {
  auto w = MakeWorld();
  w->scratch.LoopSide = 1;
  // The key is set by hand and the header is left alone, because the blocks look at the key. The
  // first three calls must leave the 9s in place, since 2006 belongs to the last block.
  w->scratch.HistoryKey = "NFL 2006 Dallas";
  SetRates(w->sides[1], 9);
  SetTeamRatesBefore1950(*w);
  SetTeamRates1950To1969(*w);
  SetTeamRates1970To1989(*w);
  EXPECT_EQ(RatesOf(w->sides[1]), kUntouched);
  SetTeamRatesFrom1990(*w);
  EXPECT_EQ(RatesOf(w->sides[1]), (Rates{3.9, 58.9, 3.5, 11.6, 0.07}));
}

}  // namespace
}  // namespace tf
