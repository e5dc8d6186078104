#include "data/PasserRating.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr double kMaxPart = 2.375;
constexpr int kSeasonYearBase = 1850;
constexpr int kFirstAdjustedYear = 1920;
constexpr int kLastEraYear = 2100;
constexpr int kLastAdjustedYear = 2000;  // later seasons are the measure: factor 1
constexpr long kMinAdjustedSeasonGames = 10;
constexpr double kMaxEraFactor = 1.3;

double Part(double value) { return std::clamp(value, 0.0, kMaxPart); }

double Rating(const StatLine& line) {
  return PasserRatingOf(line.PassAttempts, line.Completions, line.PassingYards, line.PassingTouchdowns,
                        line.InterceptionsThrown);
}

// Passing was a smaller part of the game in early seasons: a rating of a full season before
// 2001 counts up to 30 % more. Short or unknown seasons are not adjusted.
double EraFactor(const EraTables& era, int seasonYear) {
  if (seasonYear < kFirstAdjustedYear || seasonYear > kLastEraYear) return 1;
  if (era.SeasonGames[1][seasonYear] < kMinAdjustedSeasonGames) return 1;
  if (seasonYear > kLastAdjustedYear) return 1;
  return std::min(1 + (2001 - seasonYear) * 0.007, kMaxEraFactor);
}

}  // namespace

double PasserRatingOf(double attempts, double completions, double yards, double touchdowns,
                      double interceptions) {
  if (attempts == 0) return 0;
  const double completion = Part((completions / attempts * 100 - 30) / 47.5 * kMaxPart);
  const double touchdown = Part(touchdowns / attempts * 100 * 0.2);
  const double interception = std::max(9.5 - interceptions / attempts * 100, 0.0) / 9.5 * kMaxPart;
  const double yardage = Part((yards / attempts - 3) / 9.5 * kMaxPart);
  const double rating = (completion + touchdown + interception + yardage) * 100 / 6;
  return std::max(std::floor(rating * 10 + 0.5) / 10, 0.0);
}

void PasserRating(World& w) {
  const Scratch& s = w.scratch;
  const Side& side = w.sides[s.LoopSide];
  const double rating = Rating(side.StatLines[s.StatLineMode][s.PlayerIndex]);
  // The era is the player's real-life season, whichever line is rated.
  const int seasonYear = side.StatLines[1][s.PlayerIndex].SeasonYearCode + kSeasonYearBase;
  w.scratch.CalcValue = rating;
  w.scratch.EraAdjustedPasserRating = rating * EraFactor(w.era, seasonYear);
}

}  // namespace tf
