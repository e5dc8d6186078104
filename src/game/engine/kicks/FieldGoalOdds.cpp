// The field-goal formula: the chance of the attempt from the kicker's real season, and the
// draw of its outcome. Estimating callers run it whole and keep only FieldGoalChance.

#include <algorithm>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

// Stores how much longer the league season is than the side's own, held at 1 or more. Both game
// counts are floored in the records themselves, so the divisor is at least 8. With 17 league games
// and a 14-game side the factor is 17 / 14 = 1.21.
void ComputeSeasonLengthFactor(World& w, int side) {
  LeagueRulesRecord& rules = w.league.LeagueRules;
  Side& s = w.sides[side];
  if (rules.RegularSeasonGames < 4) rules.RegularSeasonGames = 4;
  if (s.SideSeasonGames < 8) s.SideSeasonGames = 8;
  const double games = rules.RegularSeasonGames;
  double factor = std::max(games / s.SideSeasonGames, 1.0);
  // Past the regular season the factor grows with the games played: after 17 of 17 it becomes 1.21
  // * 19 / 14 = 1.65.
  if (games < s.TeamGamesPlayed + 1) factor = std::max(factor * (s.TeamGamesPlayed + 2.0) / s.SideSeasonGames, 1.0);
  s.SeasonLengthFactor = factor;
}

// Zero or less means not worked out yet; a computed factor is at least 1, so later calls return
// the stored value.
double SeasonLengthFactorOf(World& w, int side) {
  if (w.sides[side].SeasonLengthFactor <= 0) ComputeSeasonLengthFactor(w, side);
  return w.sides[side].SeasonLengthFactor;
}

int FieldGoalDistanceFromSpot(const World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Posts off the goal line add the ten yards of end zone. From 20 yards out in 2010 the kick is
  // 20 + 17 + 1 = 38.
  int k = w.play.YardsToGoal + (rules.GoalpostLocation.Get() == "GOALLINE" ? 7 : 17);
  if (rules.SeasonYear > 2007) k += 1;
  return k;
}

}  // namespace kicks

namespace {

// The kicking range of the kicker's era.
int EraRange(int season) {
  if (season >= 2010) return 39;
  return 38 - KickingEraStep(season);
}

// How unsure the snap and the hold are: 1 (a designated pair) .. 10.
int UnitCount(World& w, int side) {
  // Points add up for hands that are undesignated or from an unlikely position. In 2010 an
  // undesignated WR as holder gives 1 + 2 = 3 and a designated snapper adds nothing; the worst
  // case, 6 + 7, is cut to 10.
  const int season = Team(w, side).SeasonYear;
  int u = 0;
  const PlayerRecord& holder = Player(w, side, w.sides[side].Holder);
  if (!(season > 2001 && holder.IsHolder != 0)) {
    if (season > 2001) u += 1;
    const std::string off = holder.OffPosition.Get();
    if (off != "QB" && !IsOneOf(holder.StPosition.Get(), {"P", "K-P"})) {
      u += 2;
      if (off != "WR" && !IsOneOf(holder.DefPosition.Get(), {"CB", "S", "DB"})) u += 3;
    }
  }
  const PlayerRecord& snapper = Player(w, side, w.sides[side].LongSnapper);
  if (!(season > 2001 && snapper.IsLongSnapper != 0)) {
    if (season > 2001) u += 1;
    if (!IsOneOf(snapper.OffPosition.Get(), {"C", "C-G", "C-T", "OL"})) u += 3;
    if (snapper.BaseRunBlock + snapper.BasePassBlock < 3) u += 3;
  }
  return std::clamp(u, 1, 10);
}

double HashWeight(int season) {
  if (season < 1932) return 2.5;
  if (season <= 1934) return 2;
  if (season <= 1944) return 1.6;
  if (season <= 1971) return 1.3;
  return 1;
}

}  // namespace

// chance comes in as the raw season rate and leaves as the rate the outcome was drawn on; longest
// may be raised to 35 and cut by 5 for the caller too. Returns G, M, BK (blocked) or F (fumbled).
std::string ComputeFieldGoalOdds(World& w, double& chance, double& longest) {
  const int side = w.play.OffenseSide;
  const int defence = w.play.DefenseSide;
  LeagueRulesRecord& rules = w.league.LeagueRules;
  const int kicker = w.sides[side].FieldGoalKicker;
  const StatLine& real = Line(w, side, 1, kicker);
  const double a1 = real.FieldGoalsAttempted;
  const LongCode& defenceCall = w.kick.KickDefenseCall;
  double c = chance;
  double& l = longest;

  if (rules.HashmarkRules == 1) {
    const double h = HashWeight(rules.SeasonYear);
    const ShortCode& spot = w.play.BallHashSpot;
    // The widest spots cost most: 0.80 becomes 0.9 * 0.80 - 0.15 = 0.57.
    if (spot == "L+" || spot == "R+")
      c = 0.9 * c - 0.15;
    else if (spot == "L" || spot == "R")
      c -= 0.003 * h;
    else
      c += 0.01 * h;
  }

  // The kicker's era measured against the league's kicking era.
  w.play.BallCarrier = kicker;
  w.scratch.EraYear = SeasonOf(real);
  w.scratch.EraLeague = EraRow(Player(w, side, kicker).LeagueCode);
  const double e = w.era.EraFieldGoalPct[w.scratch.EraLeague][EraYearIn(w.scratch.EraYear)];
  const double d = w.play.DefenseEraFieldGoalPct;
  double base = (e + d) / 2;
  if (rules.GameEra == 1) base = 0.65;
  if (rules.GameEra >= 2 && rules.GameEra <= 11) base = w.era.EraFieldGoalPct[1][EraYearIn(10 * rules.GameEra + 1915)];
  // Carries the kicker's edge over his own era to the base rate: 0.85 in a 0.75 era, on a base of
  // 0.80, gives 0.90.
  c = std::min(base + (c - e), 1.0);

  if (l < 35) l = 35;
  if (defenceCall != "BLOCK") c *= 1.2;

  // A near-perfect rate from few attempts is pulled down, most for the smallest samples.
  if (c >= 0.99) {
    if (a1 <= 5)
      c -= 0.15;
    else if (a1 <= 9)
      c -= 0.07;
    else if (a1 <= 15)
      c -= 0.01;
  }
  // The three tests chain, since a raise can lift c over the next threshold: 0.91 becomes 0.965,
  // then 1.022, then 1.084.
  if (a1 > 15) {
    if (c >= 0.91) c *= 1.06;
    if (c >= 0.93) c *= 1.06;
    if (c >= 0.95) c *= 1.06;
  }

  // From the five or closer the extra-point record, given more than five tries, replaces what was
  // built up so far.
  if (w.play.YardsToGoal <= 5) {
    if (real.ExtraPointsAttempted > 5) c = static_cast<double>(real.ExtraPointsMade) / real.ExtraPointsAttempted;
    c = std::clamp(c, 0.7, 0.999);
  }

  const int u = UnitCount(w, side);
  c -= 0.02 * (u - 1);
  if (w.play.OffenseTempo != 0) c *= 0.97;
  if (c < 0.1) c = 0.1;

  {
    const int k = w.kick.KickDistance;
    const double level = w.game.GameWindLevel;
    const double wind = k <= 35 ? level / 200 : (k <= 50 ? level / 90 : level / 40);
    if (w.game.WindDirection == "+") c += wind;
    if (w.game.WindDirection == "-") c -= wind;
    const int t = w.play.GameTemperature;
    if (t <= 32) {
      const double per = k > 49 ? 0.003 : (k >= 40 ? 0.002 : (k >= 30 ? 0.001 : 0.0005));
      c *= 1 + (32 - t) * per;
    }
  }

  // Recomputed here because SeasonLengthFactorOf would keep an older value after TeamGamesPlayed
  // has moved on.
  ComputeSeasonLengthFactor(w, side);

  const StatLine& replay = Line(w, side, 2, kicker);
  if ((rules.SeasonUsageFieldGoals == 0 || a1 < 5 * rules.SeasonUsageFieldGoals) && rules.KickerPunterUsage == 1) {
    double carried = 0;
    if (rules.IsPlayoffLeague == 1 && rules.CarryUsageToPlayoffs == 1 && IsSlot(kicker))
      carried = Plan(w, side).CarriedFieldGoalAttempts[kicker];
    // The added 1 keeps the divisor above zero for a kicker without real attempts. With 20 real
    // attempts and a factor of 1, 25 kicks so far give 25 / 21 = 1.19.
    const double ratio = (Line(w, side, 3, kicker).FieldGoalsAttempted + replay.FieldGoalsAttempted + carried) /
                         (1 + a1 * w.sides[side].SeasonLengthFactor);
    auto bound = [&](int n) { return (100 + 7.0 * rules.SeasonUsageLevels[n]) / 100; };
    if (ratio > bound(3))
      c *= 0.5;
    else if (ratio > bound(2))
      c *= 0.7;
    else if (ratio > 0.9 * bound(1))
      c *= 0.9;
    if (replay.FieldGoalsAttempted > a1) l -= 5;
  }

  const int k = FieldGoalDistanceFromSpot(w);
  w.kick.KickDistance = k;
  if (k > 44) c -= 0.02 * (u - 1);

  int range = EraRange(SeasonOf(real));
  // Shifts the era's range toward the kicker's own leg: 39 against a long of 56 is 0.696 and gives
  // 42, against 46 it is 0.848 and gives 36.
  if (a1 > 15 && l > 20) {
    const double r = range / l;
    if (r <= 0.70)
      range += 3;
    else if (r <= 0.72)
      range += 2;
    else if (r <= 0.74)
      range += 1;
    else if (r >= 0.84)
      range -= 3;
    else if (r >= 0.82)
      range -= 2;
    else if (r >= 0.80)
      range -= 1;
  }
  if (a1 > 29 && static_cast<double>(real.FieldGoalsMade) / a1 >= 0.95 && l >= 55) c *= 1.05;
  // With a range of 39, a 30-yard kick gains 0.09, a 44-yard kick loses 0.025 and a 45-yard kick
  // loses 0.06.
  if (k < range)
    c += 0.01 * (range - k);
  else if (k > range && k <= range + 5)
    c -= 0.005 * (k - range);
  else if (k > range + 5)
    c -= 0.01 * (k - range);
  if (k > 54) c -= 0.03 * (k - 54);
  // Matching the season's longest costs a tenth; beyond it the cap falls by the yard until five
  // yards give zero. The tests compare exact yards, so a fractional longest would slip between the
  // caps.
  if (l <= k) {
    c *= 0.9;
    c -= 0.05 * (k - l);
    const double beyond = k - l;
    if (beyond >= 5)
      c = 0;
    else if (beyond == 4)
      c = std::min(c, 0.2);
    else if (beyond == 3)
      c = std::min(c, 0.3);
    else if (beyond == 2)
      c = std::min(c, 0.4);
    else if (beyond == 1)
      c = std::min(c, 0.5);
  }

  const int blockers = KickBlockers(w, defence);
  if (blockers >= 1) {
    c -= 0.03 * blockers;
    if (k > 34) c -= 0.03 * blockers;
    if (k > 44) c -= 0.03 * blockers;
  }
  c = std::clamp(c, 0.0, 0.995);
  // Estimating callers read this value, so the adjustments below change the outcome but not the
  // estimate.
  w.kick.FieldGoalChance = c;

  // The draw of the real kick (estimates draw as well).
  c *= 1.05;
  if (w.play.EstimatingPlay != 1) {
    // The draw stands before the test of c so that it is taken whatever c is; swapping them would
    // shift the later draws.
    if (Draw(w, 20) + 30 < k && c < 0.99) c *= 0.97;
  }
  // Steers the replayed season toward the real one: 0.70 against a real 0.80 is 0.875 and raises c
  // by a fifth. The attempt tests also keep both divisors above zero.
  if (a1 > 15 && replay.FieldGoalsAttempted > 0.3 * a1 && rules.GameEra == 0) {
    Arr<double, 1, 2>& rates = w.scratch.RealReplayRates;
    rates[1] = real.FieldGoalsMade / a1;
    rates[2] = static_cast<double>(replay.FieldGoalsMade) / replay.FieldGoalsAttempted;
    if (rates[1] > 0 && rates[2] > 0) {
      const double q = rates[2] / rates[1];
      if (q >= 1.1)
        c *= 0.8;
      else if (q >= 1 + 0.03 * Rnd(w))
        c *= 0.9;
      else if (q <= 0.9)
        c *= 1.2;
      else if (q <= 1 - 0.02 * Rnd(w))
        c *= 1.1;
    }
  }
  if (c > 0.3 && c < 0.9) c += w.game.FieldGoalRateCorrection;

  std::string result;
  if (Draw(w, 1000) <= Int(1000 * c + 0.5)) {
    result = "G";
  } else {
    result = "M";
    if (Draw(w, 20) == 1 && defenceCall != "WATCHFAKES") result = "BK";
    // These five are drawn before the condition, whose short-circuiting would otherwise vary how
    // many draws a miss uses.
    const long a = Draw(w, 3);
    const long b = Draw(w, 2);
    const long g = Draw(w, 7);
    const long h = Draw(w, 3);
    const long kk = Draw(w, 5);
    if (a == 1 && blockers >= b && (k >= range - g || h == 1) && (defenceCall != "WATCHFAKES" || kk == 1)) result = "BK";
  }
  // Comes last, so a bad snap or hold overrides even a good kick, and more often as u rises.
  if (Draw(w, 100) <= u) result = "F";

  w.kick.BadSnapOdds = CInt(100.0 / u);
  chance = std::min(c, 1.0);
  const int play = PlayIndex(w);
  w.game.PlayCategories[play] = 4;
  w.game.PlayFieldGoalChance[play] = 100 * w.kick.FieldGoalChance;
  w.scratch.PlayerIndex = kicker;
  return result;
}

}  // namespace tf
