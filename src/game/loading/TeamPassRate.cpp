/*
 * Turns side 1's passing totals of the day into one rating, left in CalcValue as the shared
 * result. The second function stores its arguments in the side's totals, runs the first and hands
 * CalcValue back, so both the totals and CalcValue are changed by a call.
 */
#include "game/loading/TeamPassRate.h"

#include <algorithm>

#include "support/Numbers.h"

namespace tf {

void TeamPassRate(World& w) {
  const Side& side = w.sides[1];
  const double attempts = static_cast<double>(side.PassAttemptsToday);
  if (attempts == 0) {
    w.scratch.CalcValue = 0;
    return;
  }
  constexpr double kMaxPart = 2.375;
  // Unlike a player's rating, completions and touchdowns have no floor here.
  const double completion = std::min((side.PassCompletionsToday / attempts * 100 - 30) / 47.5 * kMaxPart, kMaxPart);
  const double touchdown = std::min(side.PassTouchdownsToday / attempts * 100 * 0.2, kMaxPart);
  const double interception =
      std::max(9.5 - side.InterceptionsThrownToday / attempts * 100, 0.0) / 9.5 * kMaxPart;
  const double yards = std::clamp((side.PassYardsToday / attempts - 3) / 9.5 * kMaxPart, 0.0, kMaxPart);
  // Adding 0.5 before Int rounds to one decimal. With 30 attempts, 20 completions, 250 yards, 2
  // touchdowns and 1 interception the parts sum to about 6.042, giving 100.7.
  const double rating = Int((completion + touchdown + interception + yards) * 16.666 * 10 + 0.5) / 10;
  w.scratch.CalcValue = std::max(rating, 0.0);
}

double TeamPassRateOf(World& w, double attempts, double completions, double yards, double touchdowns,
                      double interceptions) {
  Side& s = w.sides[1];
  s.PassAttemptsToday = static_cast<long>(attempts);
  s.PassCompletionsToday = static_cast<long>(completions);
  s.InterceptionsThrownToday = static_cast<long>(interceptions);
  s.PassTouchdownsToday = static_cast<long>(touchdowns);
  s.PassYardsToday = static_cast<long>(yards);
  TeamPassRate(w);
  return w.scratch.CalcValue;
}

}  // namespace tf
