/*
 * Builds a team's computer game plan from its players' real-life statistics lines and the league
 * averages of its season. The caller first puts the side in scratch.LoopSide and the team in
 * scratch.TeamNumber; the builders then write straight into the plan record in league.GamePlans.
 * The offensive builder sums the roster, turns the sums into a base run percentage, fills the down
 * and to-go grids cell by cell, then makes corrective passes whose order matters, since later ones
 * read what earlier ones stored. The defensive builder gathers pass-rush figures, settles a base
 * formation by era and splits 100 points of call weight in each situation. Both leave the era's
 * run share in w.coach.
 */
#include "game/coach/DefaultGamePlan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "support/Numbers.h"

namespace tf {

namespace {

// Slots are numbered 1 to 5; arrays of kSlots + 1 leave entry 0 unused.
constexpr int kSlots = 5;

// The league's run share of all plays (sacks counted as passes) in percent, for a season;
// a season before 1920 or after lastValid counts as fallback. An era without figures gives 0.
double EraRunShare(const World& w, int season, int lastValid, int fallback) {
  // Must come before the lookups, because the season is the array index: with lastValid 2050 and
  // fallback 2006, season 2051 reads the figures of 2006.
  if (season < 1920 || season > lastValid) season = fallback;
  double rush = static_cast<double>(w.era.EraRushAttempts[1][season]);
  double pass = static_cast<double>(w.era.EraPassAttempts[1][season]);
  double sacks = w.era.EraSacksPer100[1][season];
  // Sacks are stored per 100 passes, so they are turned into a count first. With 450 rushes, 550
  // passes and 6 sacks per 100, plays are 450 + 550 + 33 = 1033 and the share is about 43.6.
  double plays = rush + pass + pass / 100 * sacks;
  return plays > 0 ? rush / plays * 100 : 0;
}

double Clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Whole part of v + 0.5: the rounding the plan builders use for slot counts and era shares.
int RoundUp(double v) { return SaturateTrunc<int>(Int(v + 0.5)); }

// Field-position adjustments of both halves: the first zone near the own goal and the red
// zone lean one way, the one-yard line further.
template <typename Adjust>
void DefaultFieldPositionAdjust(Adjust& adjust) {
  // Clearing first wipes what an earlier plan held, so entries 1, 2 and 6 to 10 end at 0.
  for (int i = 0; i <= 10; ++i) adjust[i] = 0;
  adjust[0] = 1;
  adjust[3] = 1;
  adjust[4] = 1;
  adjust[5] = 2;
}

// ---------------------------------------------------------------------------------------
// Offence

constexpr double kRunFactor[5][8] = {
    {},
    {0, 2.06, 1.72, 1.30, 1.27, 1.08, 0.87, 0.55},
    {0, 1.37, 1.31, 1.26, 1.08, 0.81, 0.61, 0.25},
    {0, 1.74, 0.70, 0.30, 0.47, 0.38, 0.25, 0.07},
    {0, 1.96, 0.71, 0.45, 0.06, 0, 0, 0},
};

// Raw weights by down row (1, 2, 3 for downs 3 and 4) and to-go bucket:
// Draw, Inside, Outside, Screen, Short, Medium, Long, Bomb.
constexpr double kRawWeights[4][8][8] = {
    {},
    {{},
     {0, 77, 2, 0, 14, 7, 0, 0},
     {4, 64, 2, 0, 20, 10, 0, 0},
     {4, 53, 5, 1, 20, 16, 2, 1},
     {3, 43, 7, 2, 19, 22, 3, 1},
     {2, 36, 7, 4, 17, 22, 10, 2},
     {4, 20, 10, 9, 19, 29, 7, 1},
     {6, 10, 3, 19, 19, 29, 12, 5}},
    {{},
     {2, 50, 2, 3, 15, 18, 8, 1.2},
     {2, 44, 7, 3, 21, 16, 6, 1},
     {2, 38, 9, 4, 21, 21, 5, 1},
     {2, 32, 11, 5, 21, 25, 4, 1},
     {3, 23, 12, 7, 17, 32, 4, 1},
     {5, 15, 8, 10, 14, 37, 8, 1},
     {8, 10, 6, 15, 12, 39, 10, 2}},
    {{},
     {2, 61, 4, 2, 13, 14, 3, 1},
     {3, 30, 7, 10, 26, 20, 3, 1},
     {3, 19, 7, 15, 28, 32, 3, 1},
     {3, 8, 6, 16, 26, 44, 3, 1},
     {3, 5, 4, 11, 12, 58, 8, 1},
     {4, 4, 36, 6, 6, 45, 28, 2},
     {8, 3, 2, 10, 5, 45, 32, 3}},
};
// Names the columns of kRawWeights and so the entries of the working copy wt; the order here must
// stay that of the table's columns.
enum Weight { Draw, Inside, Outside, Screen, Short, Medium, Long, Bomb };

// Scale of the trick-run share by down and to-go bucket.
constexpr double kTrickRunScale[5][8] = {
    {},
    {0, 1.3, 1.3, 1.3, 1.3, 1.1, 0.2, 0.2},
    {0, 1.2, 1.2, 1.2, 1, 0.1, 0.1, 0.1},
    {0, 1, 0.2, 0.2, 0.05, 0.05, 0.05, 0.05},
    {0, 0.1, 0.05, 0.05, 0.01, 0.01, 0.01, 0.01},
};

// Adjustment codes of the special situations [time category][score category].
constexpr int kOffenseSpecial[8][11] = {
    {0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 1}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {0, 0, 0, 0, 4, 5, 0, 0, 1, 2, 2}, {0, 0, 0, 4, 4, 5, 0, 1, 2, 2, 2},
    {0, 0, 5, 5, 8, 8, 1, 2, 2, 2, 2}, {0, 5, 5, 8, 8, 8, 2, 3, 3, 7, 7},
    {0, 5, 8, 8, 8, 8, 2, 3, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Sums over the team's real-life lines that the offensive plan is built from.
struct OffensePersonnel {
  double Runs = 0;            // N_run
  double Passes = 0;          // N_pass: attempts and sacks
  double QbRuns = 0;          // Q_run
  double QbPasses = 0;        // Q_pass
  double ReceiverRuns = 0;    // N_rr: weighted runs by receivers
  double ReceiverPasses = 0;  // N_rp: weighted passes by non-quarterbacks
  int TightEnds = 0;          // T, over every roster entry
  int Receivers10 = 0;        // receivers with more than 9 receptions
  int Receivers20 = 0;        // more than 19
};

// Makes one pass over the roster. Rushes and passes are weighted by position, so the sums are
// measures of tendency and not true play counts.
OffensePersonnel CountOffensePersonnel(const Side& side, int team) {
  OffensePersonnel p;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    const PlayerRecord& pl = side.Players[i];
    const StatLine& real = side.StatLines[1][i];
    const std::string pos = pl.OffPosition.Get();
    // Stands before the team test on purpose of the count: an entry whose PlayerTeam differs still
    // adds to TightEnds. A halfback with 10 rushes and 25 receptions is counted as a tight end
    // too.
    if (IsOneOf(pos, {"TE", "TE-WR"}) || (pos == "HB" && real.Receptions > real.RushAttempts)) ++p.TightEnds;
    if (pl.PlayerTeam != team) continue;
    double rush = real.RushAttempts;
    p.Runs += rush;
    p.Passes += static_cast<double>(real.PassAttempts) + real.TimesSacked;
    // Four fifths of a quarterback's rushes are treated as pass plays. His 50 rushes leave 10 in
    // Runs and add 40 to Passes, while QbRuns keeps the full 50 for the option rule.
    if (pos == "QB") {
      p.Runs -= 0.8 * rush;
      p.Passes += 0.8 * rush;
      p.QbRuns += rush;
      p.QbPasses += real.PassAttempts;
    }
    if (IsOneOf(pos, {"WR", "TE-WR", "TE"})) p.ReceiverRuns += 3 * rush;
    // A back who also plays receiver counts here when his rushes exceed half his receptions: 20
    // rushes and 30 receptions pass the test and add 10.
    if (pos == "RB-WR" && rush > real.Receptions / 2.0) p.ReceiverRuns += 0.5 * rush;
    if (IsOneOf(pos, {"WR", "TE-WR", "TE", "RB", "RB-WR"})) p.ReceiverPasses += 1.1 * real.PassAttempts;
    // Plain tight ends are left out of the receiver counts, while a TE-WR is counted both here and
    // in TightEnds.
    if (IsOneOf(pos, {"WR", "RB-WR", "TE-WR"}) && real.Receptions > 2) {
      if (real.Receptions > 9) ++p.Receivers10;
      if (real.Receptions > 19) ++p.Receivers20;
    }
  }
  return p;
}

// The run percentage of one situation before the plan's final touches.
double SituationRunPercent(double base, double eraRun, int d, int t) {
  double x = std::min(base * kRunFactor[d][t], 95.0);
  // The two upper tests add up: an era share of 55 multiplies by 1.05 twice, about 1.10 in all. A
  // share of 0, which EraRunShare gives for an era without figures, takes the 0.94 below.
  if (eraRun > 54) x *= 1.05;
  if (eraRun > 48) x *= 1.05;
  if (eraRun < 43) x *= 0.94;
  if (t > 1) x = std::min(x, 90.0);
  struct Cap {
    int Down;
    int ToGo;
    double Above;
    double Factor;
  };
  // A threshold with a cut, not a ceiling: on first down in bucket 6 a value of 60 stays, but 62
  // drops to 43.4. No down and bucket pair appears twice, so at most one cut applies.
  static constexpr Cap kCaps[] = {
      {1, 6, 60, 0.7}, {1, 7, 55, 0.6}, {2, 4, 40, 0.7}, {2, 5, 35, 0.7}, {2, 6, 30, 0.6},
      {2, 7, 25, 0.6}, {3, 3, 25, 0.7}, {3, 4, 20, 0.7}, {3, 5, 15, 0.6}, {3, 6, 10, 0.6},
      {3, 7, 5, 0.5},
  };
  // Fourth down uses the cuts of third down.
  int row = std::min(d, 3);
  for (const Cap& c : kCaps)
    if (c.Down == row && c.ToGo == t && x > c.Above) x *= c.Factor;
  return Clamp(x, 0, 99);
}

// Replaces every use of formation `from` by `to` in the offensive slots (all or one slot).
void ReplaceOffFormation(GamePlanRecord& plan, int from, int to, int onlySlot = 0) {
  // An onlySlot of 0 means all five slots. Replacements made one after another chain, because a
  // later call also finds what an earlier one wrote.
  for (int k = 1; k <= kSlots; ++k) {
    if (onlySlot != 0 && k != onlySlot) continue;
    for (int t = 1; t <= kToGoBuckets; ++t)
      for (int d = 1; d <= kDowns; ++d)
        if (plan.OffPlatoons[k].At(t, d) == from) plan.OffPlatoons[k].At(t, d) = to;
  }
}

// The last `count` formation slots (5, 4, ...) of one situation take `formation`.
void SetLastOffSlots(GamePlanRecord& plan, int t, int d, int count, int formation) {
  // A count of 0 changes nothing. The count must not exceed 5, or the loop would run on below slot
  // 1; callers clamp it.
  for (int k = kSlots; k > kSlots - count; --k) plan.OffPlatoons[k].At(t, d) = formation;
}

// ---------------------------------------------------------------------------------------
// Defence

constexpr double kDefRunFactor[5][8] = {
    {},
    {0, 2.06, 1.72, 1.30, 1.27, 1.08, 0.87, 0.55},
    {0, 1.27, 1.21, 1.16, 1.08, 0.65, 0.25, 0.05},
    {0, 1.8, 1.2, 0.3, 0.15, 0.05, 0, 0},
    {0, 1.9, 0.7, 0.1, 0.01, 0, 0, 0},
};
// The third row serves downs 3 and 4; the builder then takes a tenth off for fourth down.
constexpr double kBasicWeight[4][8] = {
    {},
    {0, 15, 25, 55, 60, 55, 35, 20},
    {0, 30, 35, 39, 50, 32, 17, 10},
    {0, 35, 35, 20, 12, 7, 4, 2},
};

// Guess codes of the special situations [time category][score category].
constexpr int kDefenseSpecial[8][11] = {
    {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5},
    {0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 4}, {0, 0, 0, 1, 2, 2, 0, 0, 4, 4, 5},
    {0, 0, 2, 2, 3, 3, 0, 4, 5, 6, 8}, {0, 2, 2, 7, 7, 7, 0, 4, 6, 8, 8},
    {0, 2, 7, 7, 7, 7, 0, 6, 8, 8, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Holds formation numbers, not settings: which formation plays each role for a given base
// formation and season.
struct DefenseFormations {
  int Nickel, Dime, Quarter, Heavy, Stack;
};

// Starts from fixed numbers, adjusts them to the base, then moves the roles back for older
// seasons. Base 2 gives Nickel 4, Dime 8, Quarter 10, Heavy 12 and Stack 12 in 1985.
DefenseFormations FormationVariables(int base, int season) {
  DefenseFormations f{5, 8, 10, 12, 11};
  if (base == 2) f.Nickel = 4;
  if (base == 3) f.Nickel = 6;
  if (base == 1) f.Dime = 9;
  if (base == 2) f.Stack = 12;
  if (season >= 1960 && season <= 1970) {
    // Dime and Quarter must take the Nickel number before Nickel itself falls back to the base.
    // Base 2 in 1968 gives Dime and Quarter 4, and 2 for the other three.
    f.Dime = f.Nickel;
    f.Quarter = f.Nickel;
    f.Nickel = f.Heavy = f.Stack = base;
  } else if (season >= 1971 && season <= 1979) {
    // Shifts each passing role down one step, starting from Quarter so that no number is
    // overwritten before it is read. Base 2 in 1975 gives Quarter 8, Dime 4 and Nickel 2.
    f.Quarter = f.Dime;
    f.Dime = f.Nickel;
    f.Nickel = base;
  } else if (season < 1960) {
    f = {base, base, base, base, base};
  }
  return f;
}

// The formation slots of one situation from its pass and run weights.
void DefenseSlots(std::array<int, kSlots + 1>& slot, const DefenseFormations& f, int base, int d, int t,
                  long ps, double rn) {
  for (int k = 1; k <= kSlots; ++k) slot[k] = base;
  // Second down counts as long at any distance; later downs need bucket 5 or more. Bucket 7 on
  // those downs also meets veryLong, which is why that test sits inside this one.
  const bool longSituation = d == 2 || (d >= 3 && t > 4);
  const bool veryLong = d >= 3 && t > 6;
  if (ps >= 80) {
    slot = {0, f.Nickel, f.Nickel, f.Nickel, f.Dime, f.Dime};
    if (longSituation) {
      slot = {0, f.Nickel, f.Dime, f.Dime, f.Quarter, f.Quarter};
      if (veryLong) slot[1] = slot[2] = slot[3] = f.Quarter;
    }
  } else if (ps >= 70) {
    slot[2] = slot[3] = slot[4] = f.Nickel;
    slot[5] = f.Dime;
    if (longSituation) {
      slot = {0, f.Nickel, f.Nickel, f.Dime, f.Dime, f.Quarter};
      if (veryLong) {
        slot[1] = f.Dime;
        slot[2] = slot[3] = f.Quarter;
      }
    }
  } else if (ps >= 60) {
    slot[3] = slot[4] = slot[5] = f.Nickel;
    if (longSituation) {
      slot[1] = slot[2] = slot[3] = slot[4] = f.Nickel;
      slot[5] = f.Dime;
      if (veryLong) slot[3] = f.Dime;
    }
  } else if (ps >= 5) {
    if ((d > 2 && rn >= 40 && t < 4) || (d > 2 && rn >= 30 && t < 3) || (d > 1 && rn >= 60 && t < 5) ||
        (d > 1 && rn >= 50 && t < 4))
      slot[5] = f.Stack;
    if (rn < 35 && t > 5) slot[5] = f.Nickel;
  } else if (ps == 0) {
    if ((d > 2 && rn >= 30 && t < 4) || (d > 2 && rn >= 20 && t < 3) || (d > 1 && rn >= 50 && t < 5) ||
        (d > 1 && rn >= 40 && t < 4))
      slot[5] = f.Stack;
    if ((d > 2 && rn >= 70 && t < 4) || (d > 2 && rn >= 60 && t < 3) || (d > 1 && rn >= 80 && t < 5) ||
        (d > 1 && rn >= 70 && t < 4))
      slot[4] = f.Stack;
  }
  // Takes the front slots back from formations 4 to 10 when a run is still possible. On first
  // down, ps 72 and rn 8 first give base, Nickel, Nickel, Nickel, Dime; slot 2 then returns to
  // base. With rn 0 both slots keep what was chosen above.
  if (rn > 0 && slot[1] >= 4 && slot[1] <= 10) slot[1] = base;
  if (rn > 5 && slot[2] >= 4 && slot[2] <= 10) slot[2] = base;
}

int BlitzLevel(double s) {
  if (s >= 0 && s <= 2) return 0;
  if (s >= 3 && s <= 10) return 1;
  if (s >= 11 && s <= 17) return 2;
  if (s >= 18 && s <= 23) return 3;
  return 4;
}

// Row numbers of DefCallPrefs, counted from 1.
enum DefRow { Basic = 1, RunRow = 2, PassRow = 3, Prevent = 4, GoalLine = 5 };

}  // namespace

// Reads players from the side in LoopSide and writes the plan of TeamNumber, so the two must
// belong together. Running it again overwrites the grids it fills.
void ProgramDefaultOffense(World& w) {
  const int team = w.scratch.TeamNumber;
  Side& side = w.sides[w.scratch.LoopSide];
  GamePlanRecord& plan = w.league.GamePlans[team];
  const int season = side.SideTeamHeader.SeasonYear;
  const std::string kind = side.SideTeamHeader.TeamKind.Get();
  const FormationTables& tables = w.program.Formations;

  plan.NextGameOffenseAdjust = 5;
  if (plan.ShotgunUpgradeMarker != 99) plan.ShotgunUpgradeMarker = 99;

  const double eraRun = EraRunShare(w, season, 2050, 2006);
  w.coach.EraRunPercent = eraRun;

  OffensePersonnel p = CountOffensePersonnel(side, team);

  plan.DefaultTwoBackSet = 0;
  // The grid's 28 cells are 7 to-go buckets by 4 downs. Seasons up to 1999 reset the default to 0
  // but leave the grid as it was.
  if (season > 1999) {
    plan.DefaultTwoBackSet = 1;
    for (long i = 0; i < 28; ++i) plan.OtherTwoBackSetting.Cells[i] = 1;
  }
  // The number indexes the formation tables further down, so anything outside 1 to 13 becomes 1
  // first.
  if (plan.BaseOffenseFormation == 0 || plan.BaseOffenseFormation > 13) plan.BaseOffenseFormation = 1;

  // The 0.1 keeps the division defined for a roster without statistics. Such a team gets 0 here
  // and is then lifted to 25, with Runs set to 25 as well because the trick-run share divides by
  // it.
  double base = p.Runs / (p.Passes + p.Runs + 0.1) * 100;
  if (base <= 10) {
    base = 25;
    p.Runs = 25;
  }
  if (kind != "C") base = std::min(base, 80.0);
  p.Runs = std::max(p.Runs, 1.0);
  // Pulls the team a third of the way toward 42, so extreme teams are softened: 48 becomes 46. The
  // era step then raises older seasons, and in 1965 that 46 becomes 2 + 1.08 * 46 = 51.68.
  base = (2 * base + 42) / 3;
  if (season <= 1950)
    base = 4 + 1.15 * base;
  else if (season <= 1959)
    base = 3 + 1.12 * base;
  else if (season <= 1969)
    base = 2 + 1.08 * base;
  else if (season <= 1978)
    base = 1 + 1.04 * base;

  const double trickPass = p.ReceiverPasses / (1.9 * p.Passes + 1) * 100;
  // Receivers' rushes carry triple weight, so 10 of them against 399 runs give 30 / 400, or 7.5
  // percent, which is held at 7.
  const double trickRun = std::min(7.0, p.ReceiverRuns / (p.Runs + 1) * 100);

  for (int d = 1; d <= kDowns; ++d) {
    for (int t = 1; t <= kToGoBuckets; ++t) {
      // Formation choices below use this x, not the stored percentage, which is rescaled after the
      // loops.
      const double x = SituationRunPercent(base, eraRun, d, t);
      plan.OffRunPercent.At(t, d) = x;

      double wt[8];
      std::copy(std::begin(kRawWeights[std::min(d, 3)][t]), std::end(kRawWeights[std::min(d, 3)][t]), wt);
      // Fourth down starts from third down's row. In bucket 1 Inside doubles from 61 to 122 and is
      // cut to 100 by the clamp below; at longer distances the runs shrink instead.
      if (d == 4) {
        if (t == 1) {
          wt[Inside] *= 2;
        } else {
          wt[Draw] *= 0.3;
          wt[Inside] *= 0.2;
          wt[Outside] *= 0.2;
          if (t > 4) {
            wt[Medium] *= 1.2;
            wt[Long] *= 1.2;
          }
        }
      }
      wt[Draw] *= 0.45;
      wt[Outside] *= 1.25;
      wt[Screen] *= 1.75;
      wt[Short] *= 0.9;
      wt[Medium] -= trickPass;
      // Screen may not outweigh Short, and this must follow the scaling of both. On first down in
      // bucket 7 Screen grows to 33.25 while Short falls to 17.1, so Screen becomes 17.1.
      wt[Screen] = std::min(wt[Screen], wt[Short]);
      // Also catches a Medium weight driven below 0 by the trick-pass share.
      for (double& v : wt) v = Clamp(v, 0, 100);

      plan.OffRunPrefs[RunDraw].At(t, d) = wt[Draw];
      plan.OffRunPrefs[RunInside].At(t, d) = wt[Inside];
      plan.OffRunPrefs[RunOutside].At(t, d) = wt[Outside];
      plan.OffRunPrefs[RunTrick].At(t, d) = trickRun * kTrickRunScale[d][t];
      plan.OffPassPrefs[PassScreen].At(t, d) = wt[Screen];
      plan.OffPassPrefs[PassShort].At(t, d) = wt[Short];
      plan.OffPassPrefs[PassMedium].At(t, d) = wt[Medium];
      plan.OffPassPrefs[PassLong].At(t, d) = wt[Long];
      plan.OffPassPrefs[PassBomb].At(t, d) = wt[Bomb];
      plan.OffPassPrefs[PassTrick].At(t, d) = std::min(100.0, trickPass);

      // Formations: spread out when passing, bunch up when running.
      const int baseFormation = plan.BaseOffenseFormation;
      for (int k = 1; k <= kSlots; ++k) plan.OffPlatoons[k].At(t, d) = baseFormation;
      // The lower the run percentage, the more slots take formation 4: x of 20 gives 2.875,
      // rounded to 3, so slots 5, 4 and 3 change. The next two calls write from the same end, so
      // where they overlap the last one wins.
      SetLastOffSlots(plan, t, d, std::clamp(RoundUp((43 - x) / 8), 0, 5), 4);
      if (tables.FormationWideReceivers[baseFormation] > 2)
        SetLastOffSlots(plan, t, d, std::clamp(RoundUp((x - 20) / 10), 0, 5), 1);
      SetLastOffSlots(plan, t, d, std::clamp(RoundUp((x - 50) / 10), 0, 5), season <= 1949 ? 12 : 9);
      // Replaces the slot choices made just above with one formation, and changes the plan's base
      // formation too, so the cells that follow already start from it.
      if (season <= 1972) {
        const int era = season <= 1949 ? 12 : 1;
        for (int k = 1; k <= kSlots; ++k) plan.OffPlatoons[k].At(t, d) = era;
        plan.OffFormationBase[1] = era;
        plan.OffFormationBase[2] = era;
        plan.BaseOffenseFormation = era;
      }

      // No formation may need more tight ends than the roster has.
      for (int k = 1; k <= kSlots; ++k) {
        // A reference into the plan, so assigning f changes the slot. The chain runs once per
        // slot: formation 11 becomes 9 with two tight ends, 4 with one and 6 with none.
        U8& f = plan.OffPlatoons[k].At(t, d);
        const int tightEnds = p.TightEnds;
        if (f == 1 || f == 2 || f == 3 || f == 4 || f == 12) {
          if (tightEnds == 0) f = 6;
        } else if (f == 9 || f == 10) {
          if (tightEnds == 0) f = 6;
          else if (tightEnds == 1) f = 4;
        } else if (f == 11) {
          if (tightEnds == 0) f = 6;
          else if (tightEnds == 1) f = 4;
          else if (tightEnds == 2) f = 9;
        }
      }

      int shotgun = 0;
      if (season <= 1964) {
        shotgun = 0;
      } else if (season <= 1974) {
        shotgun = Trim(w.league.CityNames[team]) == "Dallas" ? 1 : 0;
      } else if (season <= 1999) {
        shotgun = 1;
      } else {
        // The base is already pulled toward 42, so 36 stands for a raw run share of 33. A base of
        // 35 passes both lower tests and gives 4, or 3 for kind D; 42 or more gives 1.
        shotgun = 2;
        if (base <= 39) ++shotgun;
        if (base <= 36) ++shotgun;
        if (base >= 42) --shotgun;
        if (kind == "D") shotgun = std::min(shotgun, 3);
      }
      plan.ShotgunSetting.At(t, d) = shotgun;

      plan.PistolSetting.At(t, d) = season > 2009 ? 1 : 0;
      plan.HardCountSetting.At(t, d) = 2;
      plan.PlayActionSetting.At(t, d) = 2;
      plan.RunCounterSetting.At(t, d) = 2;
      plan.RunWeakSetting.At(t, d) = 2;
      plan.ExtraPassBlockersSetting.At(t, d) = 2;
      plan.ReservedOffenseGrid.At(t, d) = 2;

      int option = 0;
      // The minimums keep a small sample from setting the option and rule out a division by zero.
      // With 60 runs and 140 passes the ratio is about 0.43: 2 for kind C, 1 for other kinds after
      // 2009. The result is the same in each cell.
      if (p.QbRuns > 30 && p.QbPasses > 100) {
        const double ratio = p.QbRuns / p.QbPasses;
        if (kind == "C") {
          if (ratio > 0.2) option = 1;
          if (ratio > 0.4) option = 2;
        } else if (season > 2009 && ratio > 0.2) {
          option = 1;
        }
      }
      plan.QbOptionSetting.At(t, d) = option;
    }
  }

  DefaultFieldPositionAdjust(plan.OffFieldPositionAdjust);

  for (int time = 0; time <= 7; ++time) {
    for (int score = 0; score <= 10; ++score) {
      const int a = kOffenseSpecial[time][score];
      plan.OffSpecialAdjust.At(time, score) = a;
      int platoon = 0;
      // In time categories 0 and 1 these codes bring a platoon only at score categories 3 and 4.
      // From time category 3 on, 5 becomes 6 below: time 2 with score 4 gives 5, time 3 with score
      // 3 gives 6.
      if (a >= 4 && a <= 6) platoon = (time <= 1 && score != 3 && score != 4) ? 0 : 5;
      if (a == 8) platoon = 6;
      if (platoon == 5 && time >= 3) platoon = 6;
      if (season <= 1977) platoon = 0;
      plan.OffSpecialPlatoon.At(time, score) = platoon;
    }
  }

  // Receiver depth: no more wide receivers on the field than the roster can fill.
  if (p.Receivers10 < 5) ReplaceOffFormation(plan, 8, 6);
  // Follows the change of 8 to 6, so those slots are caught here as well. With only two receivers
  // above 9 receptions, a slot holding 8 goes to 6, then 4, then 1.
  if (p.Receivers10 < 4 || p.Receivers20 < 3) {
    ReplaceOffFormation(plan, 6, 4);
    ReplaceOffFormation(plan, 7, 4);
    if (p.Receivers20 < 2) {
      for (int t = 1; t <= kToGoBuckets; ++t)
        for (int d = 1; d <= kDowns; ++d) plan.OffPlatoons[3].At(t, d) = 1;
    }
  }
  if (p.Receivers10 < 3 || p.Receivers20 < 2) {
    ReplaceOffFormation(plan, 4, 1);
    if (p.Receivers20 < 1) {
      for (int t = 1; t <= kToGoBuckets; ++t)
        for (int d = 1; d <= kDowns; ++d) plan.OffPlatoons[3].At(t, d) = 1;
    }
  }

  // Final touches.
  for (int t = 1; t <= kToGoBuckets; ++t)
    for (int d = 1; d <= kDowns; ++d)
      plan.OffRunPercent.At(t, d) = std::min(100.0, plan.OffRunPercent.At(t, d) * 1.03);
  // Replaces the third and fourth down figures worked out earlier, except in bucket 1. It follows
  // the 1.03 scaling so that second down is final: 40 there gives 14 on third down and 6 on
  // fourth.
  for (int t = 2; t <= kToGoBuckets; ++t) {
    const double second = plan.OffRunPercent.At(t, 2);
    plan.OffRunPercent.At(t, 3) = 0.35 * second;
    plan.OffRunPercent.At(t, 4) = 0.15 * second;
  }
  for (int t = 3; t <= kToGoBuckets; ++t) {
    for (int d = 3; d <= 4; ++d) {
      // The sum is taken before the three weights are overwritten. A total of 30 is dealt out as
      // 21, 6 and 3; the trick-run weight stays apart.
      const double s = static_cast<double>(plan.OffRunPrefs[RunDraw].At(t, d)) + plan.OffRunPrefs[RunInside].At(t, d) +
                       plan.OffRunPrefs[RunOutside].At(t, d);
      plan.OffRunPrefs[RunDraw].At(t, d) = 0.7 * s;
      plan.OffRunPrefs[RunInside].At(t, d) = 0.2 * s;
      plan.OffRunPrefs[RunOutside].At(t, d) = 0.1 * s;
    }
  }
  plan.OffenseProgrammedMark = 99;
  for (int t = 6; t <= 7; ++t) {
    // Moves third-and-long weight from Long to the shorter throws when Screen is under 30 percent
    // of it. In bucket 6 Screen is about 5 against 28 for Long, so the shift applies and Long
    // drops to 14.
    if (plan.OffPassPrefs[PassScreen].At(t, 3) < 0.3 * plan.OffPassPrefs[PassLong].At(t, 3)) {
      plan.OffPassPrefs[PassScreen].At(t, 3) = plan.OffPassPrefs[PassScreen].At(t, 3) * 2.0;
      plan.OffPassPrefs[PassShort].At(t, 3) = plan.OffPassPrefs[PassShort].At(t, 3) * 1.5;
      plan.OffPassPrefs[PassLong].At(t, 3) = plan.OffPassPrefs[PassLong].At(t, 3) * 0.5;
    }
  }
}

// TeamNumber selects the players counted, while the plan comes from the side's own team number, so
// both must name the same team.
void ProgramDefaultDefense(World& w) {
  const int team = w.scratch.TeamNumber;
  Side& side = w.sides[w.scratch.LoopSide];
  GamePlanRecord& plan = w.league.GamePlans[side.SideTeamNumber];
  const int season = side.SideTeamHeader.SeasonYear;
  const std::string kind = side.SideTeamHeader.TeamKind.Get();
  const FormationTables& tables = w.program.Formations;

  plan.CoverTeWithCbRatingMin = 8;
  plan.CoverTeWithCbAverageMin = 15;
  plan.OnsideKickSetting = 2;
  plan.SidelinePuntSetting = 2;
  plan.EndZoneKickReturnSetting = 2;
  plan.BlockPuntsSetting = 2;
  plan.LongFieldGoalSetting = 2;
  int returners = 0;
  double passRush = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    const PlayerRecord& pl = side.Players[i];
    if (pl.PlayerTeam != team) continue;
    const StatLine& real = side.StatLines[1][i];
    // Counted before the position test, so a lineman's returns still matter although his pass rush
    // is skipped.
    if (real.PuntReturns > 9) ++returners;
    const std::string pos = pl.DefPosition.Get();
    if (IsOneOf(pos, {"DL", "DE", "DT"})) continue;
    const int playerSeason = 1850 + real.SeasonYearCode;
    const double rating = side.PlayerExtras[i].PassRush;
    // The code counts years from 1850, so 131 is 1981. Later lines use real sacks; earlier ones
    // estimate from the rating, for example 4 * 3.5 = 14 for a 1978 line.
    if (real.SeasonYearCode > 131)
      passRush += real.Sacks;
    else if (playerSeason >= 1977)
      passRush += rating * 3.5;
    else if (playerSeason >= 1961)
      passRush += rating * 3;
    else
      passRush += rating * 2.5;
    if (pos == "OLB" && rating == 0) passRush += 1.5;
  }
  plan.DeepPuntReturners = (season <= 1985 && returners > 1) ? 2 : 1;

  if (plan.BaseDefenseFormation == 0 || plan.BaseDefenseFormation > 14) plan.BaseDefenseFormation = 1;
  // Fixes the formation for 1920 to 1965 whatever the plan held. It must follow the range check,
  // which would turn 15 back into 1; other seasons keep the checked number.
  if (season >= 1920 && season <= 1933) plan.BaseDefenseFormation = 15;
  else if (season >= 1934 && season <= 1949) plan.BaseDefenseFormation = 14;
  else if (season >= 1950 && season <= 1956) plan.BaseDefenseFormation = 3;
  else if (season >= 1957 && season <= 1965) plan.BaseDefenseFormation = 1;
  const int base = plan.BaseDefenseFormation;
  if (season <= 1965) {
    plan.DefFormationBase[1] = base;
    plan.DefFormationBase[2] = base;
  }
  plan.NextGameDefenseAdjust = 5;

  w.coach.EraRunPercent = EraRunShare(w, season, 2050, 2016);

  plan.CornerMatch = 0;
  plan.ApplyOverrideToHuman = 1;

  const DefenseFormations f = FormationVariables(base, season);
  for (int k = 1; k <= 13; ++k) {
    int answer = 0;
    // Matches the defence to the wide receivers of offensive formation k. Four receivers get
    // Quarter beside exactly one tight end, otherwise Dime; one or two receivers get 0 instead of
    // a formation number.
    switch (tables.FormationWideReceivers[k]) {
      case 0: answer = f.Heavy; break;
      case 3: answer = f.Nickel; break;
      case 4: answer = tables.FormationTightEnds[k] == 1 ? f.Quarter : f.Dime; break;
      case 5: answer = f.Quarter; break;
      default: answer = 0; break;
    }
    plan.FormationOverrides[k] = answer;
  }

  const int eraShare = RoundUp(EraRunShare(w, season, 2100, 2016));
  // Bends the run share by era, since it is raised as a fraction: 50 percent becomes about 39 with
  // exponent 1.35 and about 55 with 0.85. A rounded share of 45 leaves it unchanged.
  double exponent = 1;
  if (eraShare <= 42) exponent = 1.35;
  else if (eraShare <= 44) exponent = 1.15;
  else if (eraShare >= 48) exponent = 0.85;
  else if (eraShare >= 46) exponent = 0.95;

  for (int d = 1; d <= kDowns; ++d) {
    for (int t = 1; t <= kToGoBuckets; ++t) {
      for (SituationGrid* g : {&plan.ManCoverageSetting, &plan.VaryCoverDepthSetting, &plan.LineSlantSetting,
                               &plan.KeyRunnersSetting, &plan.DoubleReceiverSetting, &plan.DoubleTwoReceiversSetting,
                               &plan.RunVsThreeBackSetting, &plan.QbSpySetting, &plan.AggressiveSetting,
                               &plan.ConservativeSetting})
        g->At(t, d) = 2;
      plan.SwapEndsSetting.At(t, d) = 0;
      plan.SwapOutsideLinebackersSetting.At(t, d) = 0;
      plan.SwapCornersSetting.At(t, d) = 1;
      if (season < 1970) {
        plan.SwapCornersSetting.At(t, d) = 0;
        plan.CornerMatch = 1;
      }

      if (kind == "D") passRush = passRush * (200 + w.league.DraftTeamShare) / 300;
      double level = BlitzLevel(passRush);
      if (season <= 1960) level *= 0.8;
      else if (season <= 1970) level *= 0.85;
      else if (season <= 1980) level *= 0.9;
      level = std::min(level, 4.0);
      plan.Blitz1Setting.At(t, d) = level;
      plan.Blitz2Setting.At(t, d) = level;
      plan.Blitz3Setting.At(t, d) = level;
      plan.Blitz4PlusSetting.At(t, d) = level;
      plan.DbBlitzSetting.At(t, d) = 2;
      plan.GoalLineInside = 10;

      // Call weights: Basic from the table, the rest split between Run and Pass by the era.
      double run = Clamp(eraShare * kDefRunFactor[d][t], 0, 100);
      // Leaves no run weight in these long situations, so what Basic does not take goes to Pass.
      if ((d >= 3 && t > 4) || (d == 2 && t == 7)) run = 0;
      double basic = kBasicWeight[std::min(d, 3)][t];
      if (d == 4) basic *= 0.9;
      basic = Clamp(basic, 0, 100);
      if (d >= 3 && t == 1) run *= 1.7;
      if (d == 2 && (t == 4 || t == 5)) run *= 0.7;
      if (d == 1 && t > 4) run *= 0.6;
      // The upper bound is needed because run can pass 100: an era share of 45 on third down in
      // bucket 1 gives 45 * 1.8 * 1.7 = 137.7. With basic 35, rn is then held at 65 and nothing is
      // left for Pass.
      double rn = Clamp((100 - basic) * std::pow(run / 100, exponent), 0, 100 - basic);
      const long ps = CLng(100 - basic - rn);
      // Basic absorbs the rounding of ps, so the three still add to 100. First down in bucket 4
      // with era share 45 and exponent 1 gives rn 22.86, ps 17 and basic 60.14.
      basic = Clamp(100 - rn - static_cast<double>(ps), 0, 100);

      plan.DefCallPrefs[Basic].At(t, d) = basic;
      plan.DefCallPrefs[RunRow].At(t, d) = rn;
      // DefenseSlots below still receives the real ps for bucket 1, not this 0.
      plan.DefCallPrefs[PassRow].At(t, d) = t == 1 ? 0 : ps;
      plan.DefCallPrefs[Prevent].At(t, d) = 0;
      plan.DefCallPrefs[GoalLine].At(t, d) = 0;

      std::array<int, kSlots + 1> slot{};
      DefenseSlots(slot, f, base, d, t, ps, rn);
      for (int k = 1; k <= kSlots; ++k) plan.DefPlatoons[k].At(t, d) = slot[k];

      // Both weights are read back as stored, before the base-formation rules below rewrite those
      // rows.
      const double runWeight = plan.DefCallPrefs[RunRow].At(t, d);
      const double passWeight = plan.DefCallPrefs[PassRow].At(t, d);
      if (t == 1) plan.DefCallPrefs[GoalLine].At(t, d) = runWeight * 1.5;
      if (t == 2) plan.DefCallPrefs[GoalLine].At(t, d) = runWeight * 0.75;
      double prevent = 0;
      if (d == 1 && t > 5) prevent = passWeight * 0.1;
      if (d == 2 && t > 5) prevent = passWeight * 0.2;
      // Later tests override earlier ones: on third down a pass weight of 80 gives 24 in bucket 5
      // and 40 in bucket 6.
      if (d >= 3 && t > 4) prevent = passWeight * 0.3;
      if (d >= 3 && t > 5) prevent = passWeight * 0.5;
      plan.DefCallPrefs[Prevent].At(t, d) = std::min(prevent, 50.0);
      // A base of 4 to 10 gives up the run and goal-line calls; 11 to 15 halves Pass and drops
      // Prevent. Bases 1 to 3 keep the weights as they are.
      if (base >= 4 && base <= 10) {
        plan.DefCallPrefs[RunRow].At(t, d) = 0;
        plan.DefCallPrefs[GoalLine].At(t, d) = 0;
      }
      if (base >= 11 && base <= 15) {
        plan.DefCallPrefs[PassRow].At(t, d) = passWeight * 0.5;
        plan.DefCallPrefs[Prevent].At(t, d) = 0;
      }
    }
  }

  DefaultFieldPositionAdjust(plan.DefFieldPositionAdjust);

  for (int time = 0; time <= 7; ++time) {
    for (int score = 0; score <= 10; ++score) {
      const int a = kDefenseSpecial[time][score];
      plan.DefSpecialAdjust.At(time, score) = a;
      int platoon = 0;
      // Codes 1 to 3 and 7 change the guess without naming a platoon. Seasons before 1970 get none
      // at all.
      if (a >= 4 && a <= 6) platoon = 4;
      if (a == 8) platoon = 8;
      if (season < 1970) platoon = 0;
      plan.DefSpecialPlatoon.At(time, score) = platoon;
    }
  }

  if (plan.DefenseWeightUpgradeMarker != 8) {
    plan.DefenseWeightUpgradeMarker = 8;
    UpgradeDefensePlanWeights(w);
  }
}

// Neither builder writes this table, so it has to be filled by a call of its own.
void DefaultFourthDownTable(World& w) {
  GamePlanRecord& plan = w.league.GamePlans[w.sides[w.scratch.LoopSide].SideTeamNumber];
  for (long i = 0; i < 49; ++i) plan.FourthDownTable.Cells[i] = 2;
}

// Scales the stored weights in place, so repeated calls compound: a run weight of 30 becomes 51,
// and a second call would take it to about 56. Basic and Pass are not reduced in return, so the
// weights no longer add to 100.
void UpgradeDefensePlanWeights(World& w) {
  GamePlanRecord& plan = w.league.GamePlans[w.sides[w.scratch.LoopSide].SideTeamNumber];
  for (int t = 1; t <= kToGoBuckets; ++t) {
    for (int d = 1; d <= kDowns; ++d) {
      U8& run = plan.DefCallPrefs[RunRow].At(t, d);
      const double r = run;
      // The default of 2.0 serves weights above 10 and up to 20. Small weights grow most, 10
      // becoming 25, while 0 stays 0.
      double factor = 2.0;
      if (r > 50) factor = 1.1;
      else if (r > 40) factor = 1.2;
      else if (r > 30) factor = 1.3;
      else if (r > 20) factor = 1.7;
      else if (r <= 10) factor = 2.5;
      run = r * factor;
    }
  }
  for (int d = 1; d <= kDowns; ++d) {
    // Fills the pass weight that the builder left at 0 in bucket 1 from the next bucket of the
    // same down: 30 there gives 21 here.
    U8& pass = plan.DefCallPrefs[PassRow].At(1, d);
    if (pass < 2) pass = 0.7 * plan.DefCallPrefs[PassRow].At(2, d);
  }
}

}  // namespace tf
