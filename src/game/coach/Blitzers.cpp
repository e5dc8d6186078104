// How many defenders blitz on the call and which linebackers and backs they are: the blitz
// chance from the plan's levels, the down and the era, each blitzer drawn by pass-rush weight
// from the back seven, and the releases of spies and weak rushers with dangerous receivers.

#include <algorithm>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefenseSteps.h"

namespace tf {
using namespace coach;

namespace {

bool IsLinebackerSlot(ShortCode position) { return IsOneOf(position, "LB", "OLB", "ILB"); }

// Step 5: defenders who have blitzed too often this game.
Arr<bool, 1, 11> Overused(World& w, int n) {
  const PlayState& p = w.play;
  const Side& def = DefenseOf(w);
  Arr<bool, 1, 11> over{};
  for (int j = n + 1; j <= 11; ++j) {
    const int player = DefensePlayerAt(w, p.DefensiveFormation, j);
    if (player < 1 || player > kPlayersPerTeam) continue;
    if (def.PlayerUsage[player].LimitAutoBlitzing == 1 && R(w, 100) != 100) continue;
    const int rush = ExtraOf(def, player).PassRush;
    // A pass rush of 4 gives m1 = 3 and lim = 32, so 10 blitzes in 30 plays, a share of 33.3,
    // marks him. The count m1 keeps one or two early blitzes from marking a player whose share is
    // high only because he has few plays.
    const double m1 = std::clamp(rush / 2.0, 3.0, 5.0);
    const double lim = std::clamp(3.0 * rush + 20, 20.0, 35.0);
    const PlayerRatingsRecord& r = def.PlayerRatings[player];
    const int blitzes = r.Blitzes[3];
    const int plays = r.TeamDefensivePlays[3];
    const double share = plays == 0 ? 0 : static_cast<double>(blitzes) / plays;
    over[j] = 100 * share > lim && blitzes >= m1;
  }
  return over;
}

// Steps 6 to 9: the blitz chance and the number of blitzers.
double BlitzChance(World& w) {
  const PlayState& p = w.play;
  const int D = p.Down, Y = p.YardsToGo;
  // B is a percentage. On third and 8 in 2010 it goes from 25 to 47.5 and is not halved, as 8
  // yards are out of reach of the short-yardage draw. A plan setting of 2 leaves it there; 3 would
  // give 71.25, which the cap holds at 50.
  double B = 25;
  if (SeasonOf(DefenseOf(w)) <= 2000) B *= 1.2;
  long t = 0, o = 0;
  if (D == 1) {
    if (Y > 10) B *= 1.6;
    t = 5, o = 3;
  } else if (D == 2) {
    if (Y >= R(w, 4) + 6) B *= 1.4;
    t = 5, o = 2;
  } else if (D == 3 || D == 4) {
    if (Y >= R(w, 3) + 2) B *= 1.9;
    t = 2, o = 1;
  }
  if (D >= 1 && D <= 4 && R(w, t) + o >= Y) B *= 0.5;
  B = std::min(B * Cell(DefensePlan(w).Blitz1Setting, w) / 2, 50.0);
  return B;
}

int BlitzerCount(World& w, double B) {
  const PlayState& p = w.play;
  GamePlanRecord& plan = DefensePlan(w);
  const int D = p.Down, Y = p.YardsToGo;
  const int two = Cell(plan.Blitz2Setting, w), three = Cell(plan.Blitz3Setting, w), four = Cell(plan.Blitz4PlusSetting, w);
  // Each later test that passes overwrites the count, so the largest number that succeeds stands.
  // The levels are chances: a two-man level of 3 is held against a draw from 7.
  int count = 1;
  if (B >= R(w, 100)) {
    if (two >= R(w, 7)) count = 2;
    if (three >= R(w, 14)) count = 3;
    if (four >= R(w, 30)) count = 4;
  }
  {
    const long a = R(w, 2);
    if (D > 2 && Y > 10 && a == 1) count = 1;
  }
  {
    const long a = R(w, 2);
    // Down times distance measures how long the situation is: third and 9 gives 27 and second and
    // 13 gives 26, both over the limit.
    if (D * Y > 24 && count > 2 && a == 1) count = 1;
  }
  {
    const long a = R(w, 5);
    if (Y > 14 && a == 1) count = 0;
  }
  if (count == 4 && four == 0) count = 3;
  if (count == 3 && three == 0) count = 2;
  if (count == 2 && two == 0) count = 1;
  return count;
}

// Step 11: one blitzer drawn by weight from the back seven.
void DrawBlitzer(World& w, int n, const Arr<bool, 1, 11>& over) {
  PlayState& p = w.play;
  const Side& def = DefenseOf(w);
  const int season = SeasonOf(def);
  const int dbLevel = Cell(DefensePlan(w).DbBlitzSetting, w);
  // Starts at index 0 so that the running sum can read weight[j - 1] even when the formation has
  // no linemen and j begins at 1.
  Arr<double, 0, 11> weight{};
  for (int j = n + 1; j <= 11; ++j) {
    const int player = DefensePlayerAt(w, p.DefensiveFormation, j);
    const bool onRoster = player >= 1 && player <= kPlayersPerTeam;
    // A player already marked gets no weight, so repeated calls for one snap cannot pick him
    // twice.
    if (onRoster && p.Blitzing[player] == 0) {
      const long a = R(w, 10);
      if (!over[j] || a == 1) {
        const StatLine& real = LineOf(def, 1, player);
        const StatLine& replay = LineOf(def, 2, player);
        const double R1 = real.Sacks / (real.Games + 0.1);
        const double R2 = replay.Sacks / (replay.Games + 0.1);
        double factor = 1;
        if (replay.Games >= R(w, 3) && R1 > 0 && R2 > 0) {
          if (R2 / R1 < 1 - 0.1 * U(w)) factor = 1.5;
          else if (R2 / R1 > 1 + 0.1 * U(w)) factor = 0.5;
        }
        double x = 20.0 * ExtraOf(def, player).PassRush * factor;
        // With pass rush 2 and factor 1, x is 40: a linebacker gets 65, another back-seven player
        // 41 at level 2 and nothing at level 0.
        if (IsLinebackerSlot(DefenseSlotPosition(w, p.CurrentFormationIndex, j))) x += 25;
        else x = (x + 1) * dbLevel / 2;
        weight[j] = x;
      }
    }
  }
  for (int j = n + 1; j <= 11; ++j) {
    if (season <= 1981) weight[j] *= 1.5;
    weight[j] += weight[j - 1];
  }
  const long X = R(w, RoundEven(weight[11]));
  for (int j = n + 1; j <= 11; ++j) {
    if (X < weight[j]) {
      const int player = DefensePlayerAt(w, p.DefensiveFormation, j);
      if (player >= 1 && player <= kPlayersPerTeam) p.Blitzing[player] = 1;
      return;
    }
  }
}

// Keeps the count in step with the flags and never below 0. The player must be a valid roster
// number, which Releases checks before calling.
void Release(PlayState& p, int player) {
  p.Blitzing[player] = 0;
  p.BlitzerCount = std::max(p.BlitzerCount - 1, 0);
}

// Step 12: the spy and weak rushers facing dangerous or doubled receivers stay home.
void Releases(World& w, int n) {
  PlayState& p = w.play;
  const Side& def = DefenseOf(w);
  const Side& off = OffenseOf(w);
  int doubled = 0;
  for (int k = 1; k <= 6; ++k)
    if (p.DoubleCoveredReceivers[k] != 0) ++doubled;
  for (int j = n + 1; j <= 11; ++j) {
    const int player = DefensePlayerAt(w, p.DefensiveFormation, j);
    if (player < 1 || player > kPlayersPerTeam || p.Blitzing[player] == 0) continue;
    if (player == p.QbSpyPlayer[p.DefenseSide]) {
      Release(p, player);
      continue;
    }
    const long a = R(w, 10), b = R(w, 15);
    // Only a player weak in both pass rush and real sacks goes on to the receiver tests; one who
    // meets either draw keeps blitzing.
    if (!(ExtraOf(def, player).PassRush < a && LineOf(def, 1, player).Sacks < b)) continue;
    int lastCovered = 0;
    for (int k = 1; k <= 5 && p.Blitzing[player] == 1; ++k) {
      const int q = OffensePlayerAt(w, p.OffensiveFormation, k);
      if (q < 1 || q > kPlayersPerTeam || p.CoveredBy[q] != player) continue;
      lastCovered = q;
      const int rating = ExtraOf(off, q).Receiving;
      const long c = R(w, 3), d = R(w, 10), e = R(w, 3), f = R(w, 10);
      // A receiver rated 10 meets both rating limits, which reach 7 and 10 at most, so only d and
      // f decide. The loop condition ends the search once the player is released, so he is not
      // counted off twice.
      if ((rating >= c + 4 && d < 4) || (rating >= e + 7 && f < 9)) Release(p, player);
    }
    if (p.Blitzing[player] == 1 && lastCovered != 0) {
      for (int k = 1; k <= 6; ++k)
        if (p.DoubleCoveredReceivers[k] == lastCovered && p.Blitzing[player] == 1) Release(p, player);
    }
    if (p.Blitzing[player] == 1) {
      const long c = R(w, 10), d = R(w, 10);
      const bool back = IsOneOf(DefenseSlotPosition(w, p.CurrentFormationIndex, j), "DB", "CB", "S");
      if ((doubled > 1 && c < 8) || (doubled > 0 && d < 2 && back)) Release(p, player);
    }
  }
}

}  // namespace

// Clears the old result first, so PREVENT and GOALLINE leave with no blitz. Otherwise it sets a
// count, marks that many players, releases some, and then lets the clock, audible and blowout
// rules override the outcome.
void ChooseBlitzers(World& w) {
  PlayState& p = w.play;
  p.BlitzOption = 0;
  p.BlitzerCount = 0;
  p.Blitzing.Clear();
  const LongCode& call = w.game.DefensiveCall;
  if (call == "PREVENT" || call == "GOALLINE") return;
  // Has to be set before the steps below: the linemen count and the slot positions the helpers
  // read both depend on it.
  p.CurrentFormationIndex = DefenseBase(w, p.DefensiveFormation);
  const int n = LinemenOf(w, p.CurrentFormationIndex);
  const Arr<bool, 1, 11> over = Overused(w, n);
  const double B = BlitzChance(w);
  {
    const long a = R(w, 4), b = R(w, 100);
    if (a == 1 && b <= B) p.BlitzOption = 2;
  }
  if (R(w, 100) <= B) p.BlitzerCount = BlitzerCount(w, B);

  const Side& def = DefenseOf(w);
  const int D = p.Down, Y = p.YardsToGo;
  const long oldEra = SeasonOf(def) < 1982 ? R(w, 3) : 0;
  // Third and 7 gives 21 and qualifies. The loop only raises the count, once for each willing
  // player; who blitzes is still left to DrawBlitzer.
  if (SeasonOf(def) < 1982 && p.BlitzerCount == 0 && Y * D > 20 && oldEra == 1) {
    for (int slot = 3; slot <= 11; ++slot) {
      const int player = DefensePlayerAt(w, p.DefensiveFormation, slot);
      const bool overused = slot > n && over[slot];
      if (player < 1 || overused || IsOneOf(DefenseSlotPosition(w, p.CurrentFormationIndex, slot), "DE", "DT", "DL"))
        continue;
      const long a = R(w, 5), b = R(w, 5), c = R(w, 5);
      if (ExtraOf(def, player).PassRush >= a + b || LineOf(def, 1, player).Sacks >= c + 5) ++p.BlitzerCount;
    }
  }
  // All draws come before the releases, because Release lowers the BlitzerCount that bounds this
  // loop.
  for (int draw = 0; draw < p.BlitzerCount; ++draw) DrawBlitzer(w, n, over);
  Releases(w, n);

  const long S = LongestRunoffSnapSeconds(w);
  // A trailing defence short of time gives up the blitz when the offence is more than 40 yards
  // out. From 21 to 40 yards it depends on the clock: S = 25 is under a + 30 for every a.
  if (p.Quarter == 4 && S < 60 && w.game.Score[p.DefenseSide] < w.game.Score[p.OffenseSide]) {
    if (p.YardsToGoal > 40) p.BlitzerCount = 0;
    const long a = R(w, 30);
    if (p.YardsToGoal > 20 && S < a + 30) p.BlitzerCount = 0;
    p.BlitzOption = 0;
  }
  // The clock rule above zeroes only the count, so the flags are cleared here to match.
  if (p.BlitzerCount == 0) p.Blitzing.Clear();
  if (R(w, 4) == 1) p.BlitzOption = 1;
  if (w.game.AudiblesLeft[p.OffenseSide] == 0) {
    p.BlitzOption = 0;
    p.CoverageTightness = 0;
  }
  if (p.OffenseTempo != 1 && p.NoHuddle == "N" && w.game.BlowoutFlag == "Y" && w.game.DrivePlays == 0 &&
      def.SideCoachType == "C") {
    p.BlitzerCount = 0;
    p.Blitzing.Clear();
  }
}

}  // namespace tf
