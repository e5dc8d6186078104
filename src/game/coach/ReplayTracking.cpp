// The run percentage follows the replayed season toward the real one: a quarterback who throws
// more than he did in real life makes the offence run more, a back who carries more than his
// share gets fewer runs, and so on, by comparing each player's real-life, replayed and
// current-game lines.

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "game/coach/CoachRules.h"
#include "game/coach/OffenseSteps.h"

namespace tf::coach {
namespace {

// The added 0.1 keeps the division defined for a player with no games and lowers other rates
// slightly: 160 attempts in 16 games give 160 / 16.1, about 9.94, not 10. With zero games the
// count is multiplied by ten.
double Rate(double count, double games) { return count / (games + 0.1); }
// A player without a real-life rate gets 0, so he reads as behind his real usage and the "k >"
// tests in SlotUsage fail for him.
double Ratio(double replay, double real) { return real == 0 ? 0 : replay / real; }

int GamesPlayed(const Side& s) {
  const TeamRecord& t = s.SideTeamHeader;
  return t.Wins + t.Losses + t.Ties;
}

// Rule 2: the quarterback's passing against his real-life volume.
void QuarterbackPassing(World& w, double& run, const StatLine& real, const StatLine& replay) {
  const double q1 = Rate(real.PassAttempts, real.Games);
  const double q2 = Rate(replay.PassAttempts, replay.Games);
  // The floor of 10 on both rates also keeps the division below away from zero.
  if (q1 <= 10 || q2 <= 10) return;
  const double k = q2 / q1;
  // Each branch calls U again, so the four limits are independent and the number of calls depends
  // on the branch taken. With U at 0.5 the first limit is 1.025; a quarterback at 1.1 times his
  // real volume then moves a run of 50 to 58.
  if (k >= 1 + 0.05 * U(w)) run = 1.1 * run + 3;
  else if (k >= 1 + 0.01 * U(w)) run = 1.05 * run + 1;
  else if (k <= 1 - 0.05 * U(w)) run = 0.9 * run - 3;
  else if (k <= 1 - 0.01 * U(w)) run = 0.95 * run - 1;
}

// Rules 3 and 4: an old-era quarterback and a college quarterback.
void QuarterbackEraAndKind(World& w, double& run, const StatLine& real, const StatLine& replay, bool college) {
  const double q1 = Rate(real.PassAttempts, real.Games);
  const double q2 = Rate(replay.PassAttempts, replay.Games);
  // The test q1 > 3 protects the divisions by q1. Both raises inside can apply in turn: a run of
  // 40 becomes 66, then 79.2.
  if (real.SeasonYearCode < 100 && q1 > 3) {
    if (q2 / q1 >= 1 + 0.2 * U(w)) run = 1.5 * run + 6;
    const double u = U(w);
    const long draw = R(w, 20);
    if (q2 / q1 >= 1 + 0.2 * u && real.PassAttempts + draw < replay.PassAttempts) run *= 1.2;
  }
  if (!college) return;
  const double a1 = Rate(real.RushAttempts, real.Games);
  const double a2 = Rate(replay.RushAttempts, replay.Games);
  if (a2 > a1) run *= 0.95;
  const long a = R(w, 50), b = R(w, 20);
  if (real.RushAttempts >= a + 50 && real.PassAttempts >= b + 10) {
    const long c = R(w, 3);
    const double u = U(w);
    if (c == 1 && real.RushAttempts > (0.5 + u) * real.PassAttempts && a2 > a1) run *= 1.1;
    // Adds a point for each tenth by which rushes exceed passes, up to 4.0, and a second one when
    // the volume test passes too. With 200 rushes and 100 passes, steps 1 to 9 count; step 10
    // compares 200 with 200 and fails. The limit in TrackReplayFirst later bounds the total.
    for (int step = 1; step <= 40; ++step) {
      const double x = step / 10.0;
      if (real.RushAttempts > real.PassAttempts * (1 + x)) {
        run += 1;
        if (real.RushAttempts > 150 + 75 * U(w)) run += 1;
      }
    }
  }
}

// Shared by the six SlotUsage calls of one snap. A flag is only ever set, so one qualifying player
// in any slot is enough.
struct Presence {
  bool Runner = false;
  bool Receiver = false;
};

// Rule 5: one lineup slot's runner and receiver against their real-life rates.
void SlotUsage(World& w, double& run, int slot, Presence& seen) {
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
  const StatLine& real = LineOf(off, 1, player);
  const StatLine& replay = LineOf(off, 2, player);
  const StatLine& game = LineOf(off, 3, player);
  const int qtr = p.Quarter;
  const int D = p.Down;
  const int margin = std::abs(w.game.ScoreMargin);
  const bool college = KindOf(off) == "C";

  double a1 = Rate(real.RushAttempts, real.Games);
  const double a2 = Rate(replay.RushAttempts, replay.Games);
  // The lowered a1 is used by every later rushing test, so a busy back counts as ahead sooner:
  // real 20 and replayed 19.5 become 19 against 19.5.
  if (a1 > 5 + 10 * U(w)) a1 *= 0.95;
  double k = Ratio(a2, a1);
  if (a1 >= 2 + 3 * U(w)) seen.Runner = true;
  // The next block can take another 10 for the same back, so a lone back ahead of his real rate
  // may cost 20.
  if (slot == 1 && BacksOf(w, p.CurrentFormationIndex) == 1 && a1 < a2) run -= 10;
  {
    const double u = U(w);
    const long draw = R(w, 8);
    if (a1 > 7 + 10 * u && replay.Games >= draw + 4 && a1 < a2) run -= 10;
  }
  {
    const double u = U(w);
    if (OffCodeOf(off, player) == "QB-RB" && a1 > 2 + 2 * u && a2 > 0.9 * a1) run -= 5;
  }
  if (slot == 6 && !college) {
    if (a1 > 4 + 6 * U(w)) run *= 1.1;
  }
  if (slot <= 5) {
    {
      const double u1 = U(w), u2 = U(w);
      if (a1 > 3 + 3 * u1 && EnergyOfPlayer(w, p.OffenseSide, player) < 100 - 5 * u2) run -= 3;
    }
    const double u = U(w);
    const long draw = R(w, 3);
    // The real rate is prorated by quarter: at 16 a game in quarter 2 the allowance is 8 plus the
    // draw. The 4.0 matters, since integer division would give 0 before quarter 4.
    if (a1 > 3 + 3 * u && game.RushAttempts > (qtr / 4.0) * a1 + draw) run -= 3;
  }
  // The tiers add up. With U at 0.5, a rate of 15 passes all three rate limits (5, 9.5, 12), while
  // k = 1.02 passes only the first two ratio limits (0.95, 1.0), for at most 6 points. The quarter
  // test gets harder to meet as the game goes on.
  for (const auto& [base, spread, slack] : {std::tuple{3.0, 4.0, 0.1}, std::tuple{7.0, 5.0, 0.2}, std::tuple{9.0, 6.0, 0.3}}) {
    const long draw = R(w, 3);
    const double u1 = U(w), u2 = U(w);
    if (draw >= qtr && a1 > base + spread * u1 && k > 0.9 + slack * u2) run -= 3;
  }
  if (margin >= R(w, 10) + 15) run -= 5;
  {
    const double u1 = U(w), u2 = U(w);
    const long a = R(w, 3), b = R(w, 2), c = R(w, 10);
    if (a1 > 5 + 7 * u1 && k > 1 + 0.1 * u2 && a >= qtr && b >= D && c + 7 >= margin) run -= 3;
  }

  const double b1 = Rate(real.Receptions, real.Games);
  const double b2 = Rate(replay.Receptions, replay.Games);
  // From here k is the ratio of receptions; the rushing ratio is gone.
  k = Ratio(b2, b1);
  if (b1 >= 1 + 2 * U(w)) seen.Receiver = true;
  for (const auto& [base, slack] : {std::pair{1.5, 0.1}, std::pair{2.5, 0.2}, std::pair{3.5, 0.3}}) {
    const long draw = R(w, 3);
    const double u1 = U(w), u2 = U(w);
    if (draw >= qtr && b1 > base + base * u1 && k > 0.9 + slack * u2) run += 5;
  }
  if (margin >= R(w, 10) + 15) run -= 5;
  {
    const double u1 = U(w), u2 = U(w);
    const long a = R(w, 3), b = R(w, 2), c = R(w, 10);
    if (b1 > 3 + 3 * u1 && k > 1 + 0.1 * u2 && a >= qtr && b >= D && c + 7 >= margin) run += 5;
  }
}

// Rule 8: red-zone passing against real-life touchdown rates.
void RedZonePassing(World& w, double& run, const StatLine& real, const StatLine& replay) {
  // R is called before the guard, so the call happens even when the rule doesn't apply. The
  // attempt minimums also protect the divisions.
  const long draw = R(w, 10);
  if (!(run > 20 && run < 80 && w.play.YardsToGoal <= draw + 10 && real.PassAttempts > 50 && replay.PassAttempts > 50))
    return;
  const double t1 = static_cast<double>(real.PassingTouchdowns) / real.PassAttempts;
  const double t2 = static_cast<double>(replay.PassingTouchdowns) / replay.PassAttempts;
  if (t1 <= 0 || t2 <= 0) return;
  // A replayed rate of 0.06 against a real 0.04 gives 1.5; with U at 0.5 that passes the first
  // limit, 1.05, and a run of 50 becomes 66.
  const double k = t2 / t1;
  if (k > 1 + 0.1 * U(w)) run = 1.2 * run + 6;
  else if (k > 1 + 0.03 * U(w)) run = 1.1 * run + 3;
  else if (k < 1 - 0.1 * U(w)) run = 0.8 * run - 6;
  else if (k < 1 - 0.03 * U(w)) run = 0.9 * run - 3;
}

}  // namespace

// Works in place on PlanRunPercent, which must already hold this snap's figure from
// FromPlanAndTeam.
void TrackReplayFirst(World& w) {
  double& run = w.coach.PlanRunPercent;
  const Side& off = OffenseOf(w);
  const int qb = OffensePlayerAt(w, w.play.OffensiveFormation, 6);
  const StatLine& real = LineOf(off, 1, qb);
  const StatLine& replay = LineOf(off, 2, qb);
  const long draw = R(w, 3);
  if (run >= 5 && run <= 95 && KindOf(off) != "D" && GamesPlayed(off) >= draw) {
    const double start = run;
    QuarterbackPassing(w, run, real, replay);
    QuarterbackEraAndKind(w, run, real, replay, KindOf(off) == "C");
    Presence seen;
    for (int slot = 1; slot <= 6; ++slot) SlotUsage(w, run, slot, seen);
    // Missing both a runner and a receiver cancels out. Missing only one moves 20 points, more
    // than the limit below lets through by itself.
    if (!seen.Runner) run -= 20;
    if (!seen.Receiver) run += 20;
    // All rules inside this block together move the figure at most 15 points: from 50 it stays
    // within 35 to 65. The second clamp matters near the ends, where 5 - 15 would be negative.
    run = std::clamp(run, start - 15, start + 15);
    run = std::clamp(run, 1.0, 99.0);
  }
  // Runs outside the gate and after the limit, so it can go beyond the 15 points: 65 may become
  // 84.
  RedZonePassing(w, run, real, replay);
}

void TrackReplaySecond(World& w) {
  double& run = w.coach.PlanRunPercent;
  const Side& off = OffenseOf(w);
  const int played = GamesPlayed(off);
  const long draw = R(w, 3);
  // The played > 0 test is needed for the division, whatever the draw was.
  if (run > 20 && run < 80 && played >= draw && played > 0) {
    const TeamRecord& t = off.SideTeamHeader;
    // The average point difference is held to 15 either way, so the shift is at most 7.5. For 280
    // points scored and 200 allowed in 8 games d is 10, and the run drops by 5.
    const double d = std::clamp(static_cast<double>(t.PointsFor - t.PointsAgainst) / played, -15.0, 15.0);
    run -= d / 2;
  }
  double factor = w.game.RunShareCorrection[w.play.OffenseSide];
  if (factor == 0) factor = 1;  // a game not prepared yet has no correction
  // The product may exceed 100, as 80 * 1.3 does; ChooseRunOrPass clamps it right after this call.
  if (run > 10 && run < 90) run *= factor;
}

}  // namespace tf::coach
