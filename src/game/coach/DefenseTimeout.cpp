// Whether a computer defence stops the running clock with a timeout before the next snap.

#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"

namespace tf {
using namespace coach;

// Turns score, clock and field position into the defence's timeout wish, then copies it to the
// call. The margin is stored as offence minus defence, so it is positive when the defence trails.
// The wish is not reset first, so an earlier "Y" stands unless a rule withdraws it.
void DecideDefenseTimeout(World& w) {
  if (w.coach.CpuCallRequested == 1) return;
  const PlayState& p = w.play;
  GameState& g = w.game;
  g.DefenseTimeoutCall = "N";
  const int m = g.Score[p.OffenseSide] - g.Score[p.DefenseSide];
  g.ScoreMargin = m;
  std::string& wish = g.CoachTimeoutWanted[p.DefenseSide];
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, T = g.TimeoutsLeft[p.DefenseSide];
  const int P = TwoPoint(w);
  const long S = LongestRunoffSnapSeconds(w);
  const long G = w.coach.GameSecondsLeft;
  const bool offenceWants = g.CoachTimeoutWanted[p.OffenseSide] == "Y";
  if (p.Quarter == 2) {
    if (T > 0 && L > 50 && S > 10 && S < 180 && D > 2 && Y > 4) wish = "Y";
    if (T > 0 && Y > 2 && D == 4 && L > 50 && S < 30) wish = "Y";
  } else if (p.Quarter == 4 && m >= 1 && m <= 2 * P + 14) {
    // With P at 1, margins of 1 to 16 reach these tests; having a second timeout widens the window
    // from 90 to 120 seconds.
    if (G < 90 && !offenceWants && T > 0) wish = "Y";
    if (G < 120 && !offenceWants && T > 1) wish = "Y";
  }
  if (p.Quarter > 3 && m < 0) wish = "N";
  if (m > 2 * P + 16) wish = "N";
  // Runs after the withdrawals, so a backed-up offence late in the half can bring the wish back.
  if (p.Quarter == 2 && g.QuarterSecondsLeft < 120 && (m >= 0 || std::abs(m) < 15)) {
    const bool backedUp = (L >= 70 && D > 2 && Y > 9) || (L > 74 && D > 1 && Y > 14) || (L >= 80 && D > 2 && Y > 6) ||
                          (L >= 80 && D > 1 && Y > 8) || (L >= 90 && D > 2) || (L >= 90 && D > 1 && Y > 4);
    if (backedUp) wish = "Y";
  }
  g.DefenseTimeoutCall = wish;
}

}  // namespace tf
