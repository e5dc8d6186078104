#pragma once
// The built-in table of real seasons from which the league era tables are built: one row
// per league season, the NFL 1932..2022, the AAFC 1946..1949 and the AFL 1960..1969, ordered
// by season with the second league's row before the NFL's.

#include <array>
#include <string_view>

namespace tf {

// The twelve figures of a row, in this order.
enum EraColumn : int {
  kEraGames,                // regular-season games per team
  kEraRushingAverage,       // rushing yards per carry
  kEraRushAttempts,         // rushing attempts per team and season
  kEraCompletionPct,        // completion percentage
  kEraInterceptionPct,      // interceptions per 100 pass attempts
  kEraYardsPerCompletion,   // passing yards per completion
  kEraPassAttempts,         // pass attempts per team and season
  kEraSacksPer100,          // sacks per 100 pass attempts
  kEraPuntReturnAverage,    // yards per punt return
  kEraKickReturnAverage,    // yards per kickoff return
  kEraPuntAverage,          // yards per punt
  kEraFieldGoalPct,         // field goals made per attempt, as a proportion
  kEraColumnCount
};

struct EraSeasonRow {
  int Year;
  std::string_view League;  // "NFL", "AAFC" or "AFL"
  // 0 where the figure was not recorded for the season; the era tables fill such gaps.
  std::array<double, kEraColumnCount> Values;
};

inline constexpr int kEraSeasonCount = 105;
extern const std::array<EraSeasonRow, kEraSeasonCount> kEraSeasons;

}  // namespace tf
