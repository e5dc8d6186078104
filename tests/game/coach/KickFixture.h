#pragma once
// The kicking decision of the offensive call on a set snap: the situation as the call's set-up
// leaves it (clocks, the kick's distance, the kicker's range and chance), the draws of the
// rules a test lets pass written out at the top of their range, and the decision itself.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "CoachFixture.h"
#include "game/coach/OffenseSteps.h"

namespace tf::test {

// One snap before the kicking decision. The clock is the quarter's seconds and the snap's; it is
// the half's in the second quarter and the game's after the third (900 elsewhere). The kick is
// 17 yards longer than the yards to the goal; the kicker's longest is 50 (FillOffence).
struct KickSpot {
  int quarter = 1;
  long clock = 900;
  int down = 4, toGo = 4, toGoal = 36;
  int margin = 0;  // the offence's score less the defence's
  int level = 2;   // every cell of the fourth-down table
  int range = 60;
  double chance = 0.4;
  int season = 2000;  // both teams'
  int timeouts = 1;
};

inline void PlaceKick(CoachGame& g, const KickSpot& s) {
  FillOffence(g);
  PlainOffencePlan(g, 1, 50, s.level);
  g->game.ClockStopped = "Y";
  g->game.TimeoutsLeft[1] = s.timeouts;
  g.Clock(s.quarter, s.clock);
  g.Ball(s.down, s.toGo, s.toGoal);
  g.Score(std::max(s.margin, 0), std::max(-s.margin, 0));
  g->game.ScoreMargin = s.margin;
  g->coach.GameSecondsLeft = s.quarter > 3 ? s.clock : 900;
  g->coach.HalfSecondsLeft = s.quarter == 2 ? s.clock : 900;
  g->coach.SnapSecondsLeft = s.clock;
  g->coach.FieldGoalDistance = s.toGoal + 17;
  g->coach.KickerRange = s.range;
  g->kick.FieldGoalChance = s.chance;
}

// A uniform draw in a list of Top or Bottom.
inline constexpr long kU = 0;

// r(n) = n for each n in turn, and u just below 1 for kU: where a rule wants r(n) = 1 or a low
// u, these let it pass.
inline Draws Top(std::initializer_list<long> ns) {
  Draws d;
  for (long n : ns) d.push_back(n == kU ? Uniform(kHighDraws) : Draw(n, n));
  return d;
}
// r(n) = 1 for each n in turn, and u = 0 for kU.
inline Draws Bottom(std::initializer_list<long> ns) {
  Draws d;
  for (long n : ns) d.push_back(n == kU ? Uniform(kLowDraws) : Draw(n, 1));
  return d;
}

// The draws of a fourth down before the in-range and out-of-range rules, for a team before 2010
// with the fourth-down level L everywhere and an offence not trailing by 11 or more after the
// second quarter:
// - in overtime, the overtime field goal's r(7) at its top (a chance below 0.75 never kicks);
// - the thirteen go-or-punt rules at their top, which leave the punt unless the ball is within
//   3L + 33 yards with 3 or fewer to go, or L is 4 with 5 or fewer to go;
// - in the last three minutes of the fourth quarter or overtime, the late range's r(3) at its
//   top (the range becomes 53);
// - the range adjustment at its lowest, which leaves -L for 1 or more to go (the last three of
//   its draws come in the first three quarters or with more than 6 minutes left).
inline Draws BeforeTheRange(const KickSpot& s) {
  const long L = s.level;
  Draws d = s.quarter >= 5 ? Top({7}) : Draws{};
  d = Then({d, Top({10, L + 1, 3 * L + 1, 2, L + 1, 2, L + 1, 2, 2 * L + 1, 2, 3, 2, 3 * L + 2, L + 1, 3, 2, 2, 2, 4,
                    4, 3, 2, 4, 5})});
  if (s.quarter >= 4 && s.clock < 180) d = Then({d, Top({3})});
  d = Then({d, Bottom({10, 3, 2, 10, 50, 2, 10})});
  if (s.quarter <= 3 || s.clock > 360) d = Then({d, Bottom({2, 15, 10})});
  return d;
}

// The kicking decision with `draws` scripted and every later draw at the top; the script is
// used up when the test's draws are the ones the decision makes.
inline std::string KickWith(CoachGame& g, const Draws& draws) {
  g.Queue(draws);
  ConstantRandom top(kHighDraws);
  g.ThenFrom(top);
  coach::OffenseCallWork work;
  std::string choice = coach::ChooseKick(*g, work);
  g.script.ContinueWith(nullptr);
  return choice;
}

}  // namespace tf::test
