// The punt's two formulas: the distance of the kick and the yards of the return, from the
// punter's and the returner's real seasons measured against the game's era.

#include <algorithm>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace {

// A kick type can arrive with or without its hyphen, so both spellings count as the same call.
template <std::size_t A, std::size_t B>
[[gnu::always_inline]] inline bool IsKind(const LongCode& call, const char (&kind)[A], const char (&spelled)[B]) {
  return call == kind || call == spelled;
}

// Turns a percentage setting into a usage ratio at three times its size: a setting of 10 gives
// 1.3, and 0 gives 1.0.
double UsageLevel(const LeagueRulesRecord& rules, int i) { return (rules.SeasonUsageLevels[i] * 3.0 + 100) / 100; }

// The player in slot `slot` of the side's called offensive formation.
int OffenseSlotPlayer(World& w, int side, int slot) {
  // A formation outside 1 to 13 is pulled to the nearest end before it indexes the lineups.
  const int f = std::clamp(w.play.OffensiveFormation, 1, 13);
  return w.sides[side].OffenseLineups[f][slot];
}

}  // namespace

// `base` enters as the punter's average and leaves as the adjusted average of this kick; the
// result is the rolled distance in whole yards, between 0 and the yards to the goal. The roll is
// also left in PlayYards, and the era fields in `scratch` are overwritten.
int ComputePuntDistance(World& w, double& base) {
  const int side = w.play.OffenseSide;
  const int receiving = w.play.DefenseSide;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const LongCode& call = w.play.OffensivePlayCall;
  double b = base;

  // Without a punter the special teams are filled first, with LoopSide pointed at the kicking side
  // for the call and then put back for whoever was using it.
  if (w.sides[side].Punter == 0) {
    const int loop = w.scratch.LoopSide;
    w.scratch.LoopSide = side;
    AutofillSpecialTeams(w);
    w.scratch.LoopSide = loop;
  }
  const int p = w.sides[side].Punter;
  const StatLine& real = Line(w, side, 1, p);
  w.scratch.EraYear = SeasonOf(real);
  w.scratch.EraLeague = EraRow(Player(w, side, p).LeagueCode);
  // Moves the average from the punter's own era into the defense's: 44 yards in an era that
  // averaged 42, against a defense era of 38, counts as 40.
  b = b - w.era.EraPuntAverage[w.scratch.EraLeague][EraYearIn(w.scratch.EraYear)] + w.play.DefenseEraPuntAverage;

  if (w.play.SafetyFlag == "Y") b += 13;
  if (Team(w, side).SeasonYear == 1965) b += 3.6;
  // This floor comes before wind, cold and kick type, which can still push the figure below 20.
  if (b < 20) b = 20;

  if (w.game.WindDirection == "+") b += 0.7 * w.game.GameWindLevel;
  if (w.game.WindDirection == "-") b -= 0.7 * w.game.GameWindLevel;

  if (w.play.GameTemperature < 10 + Draw(w, 20)) b *= 0.9;
  {
    // Both draws are made before the test; inside one `&&` the second would be skipped whenever
    // the first failed, shifting later random results. This cut can stack with the one above,
    // leaving 81 percent.
    const bool colder = w.play.GameTemperature < Draw(w, 20);
    const bool third = Draw(w, 3) == 1;
    if (colder && third) b *= 0.9;
  }

  if (IsKind(call, "PUNTDEEP", "PUNT-DEEP")) {
    b += 3;
  } else if (IsKind(call, "PUNTSIDELINE", "PUNT-SIDELINE")) {
    b -= 7.5;
    {
      const bool coin = Draw(w, 2) == 1;
      const long mark = 40 + Draw(w, 10);
      if (coin && b > mark) b = Int(b * 0.8);
    }
    {
      const bool coin = Draw(w, 2) == 1;
      const long mark = 50 + Draw(w, 10);
      if (coin && b > mark) b = Int(b * 0.8);
    }
  } else if (IsKind(call, "PUNTPOOCH", "PUNT-POOCH")) {
    b -= 12;
  } else if (call == "PUNTQUICK") {
    const double o = b;
    b = w.play.Down <= 3 ? o - 4 : o - 12;
    const int otherPunter = w.sides[receiving].Punter;
    if (Line(w, receiving, 1, otherPunter).SeasonYearCode < 90 && w.play.Down < 4) b += 10;
    // A quick kick stays at least a yard short of the normal one: 42 becomes 38 on an early down,
    // or 48 with the ten added, which is cut to 41. The floor of 20 wins over that cap.
    b = std::max(std::min(b, o - 1), 20.0);
  }

  if (rules.KickerPunterUsage == 1 && (rules.SeasonUsagePunting == 0 || real.Punts < 10 * rules.SeasonUsagePunting)) {
    double carried = 0;
    if (rules.IsPlayoffLeague == 1 && rules.CarryUsageToPlayoffs == 1 && IsSlot(p)) carried = Plan(w, side).CarriedPunts[p];
    // The added 1 keeps a punter without real punts from dividing by zero. With 30 punts used, 19
    // real ones and a factor of 1, the ratio is 30 / 20 = 1.5. The levels are tested from the
    // highest down, so one cut at most applies.
    const double u = (carried + Line(w, side, 3, p).Punts + Line(w, side, 2, p).Punts) /
                     ((real.Punts + 1.0) * SeasonLengthFactorOf(w, side));
    if (u > UsageLevel(rules, 3))
      b *= 0.8;
    else if (u > UsageLevel(rules, 2))
      b *= 0.84;
    else if (u > 0.9 * UsageLevel(rules, 1))
      b *= 0.92;
  }

  if (real.SeasonYearCode == 85) b = 38;

  // Stored before the correction, the roll and the replay steering below, so this figure can
  // differ from the one handed back in `base`.
  w.kick.PuntBaseDistance = b;
  const int play = PlayIndex(w);
  w.game.PlayCategories[play] = 3;
  w.game.PlayExpectedPuntDistance[play] = b;

  if (b > 25) b += w.game.PuntAverageCorrection;

  // Cleared for each punt, so that an earlier kick's bounce does not carry over. A ball left to
  // roll gains 4 to 8 yards, but one time in 15 it comes back 1 to 15.
  w.kick.PuntBounceBack = 0;
  if (w.kick.PuntReturnCall == "LETROLL") {
    if (Draw(w, 15) == 1) {
      b -= Draw(w, 15);
      w.kick.PuntBounceBack = 1;
    } else {
      b += 3 + Draw(w, 5);
    }
  }

  const StatLine& replay = Line(w, side, 2, p);
  // Steers the replay average toward the real one once both have more than five punts. Real 42
  // against replay 44.5 is 2.5 too long: two yards come off if the random threshold, up to 3, is
  // lower, otherwise half a yard.
  if (replay.Punts > 5 && real.Punts > 5) {
    Arr<double, 1, 2>& rates = w.scratch.RealReplayRates;
    rates[1] = static_cast<double>(real.PuntYardage) / real.Punts;
    rates[2] = static_cast<double>(replay.PuntYardage) / replay.Punts;
    if (rates[1] > 30 && rates[2] > 30) {
      const double j = rates[2] - rates[1];
      if (j > 3 * Rnd(w))
        b -= 2;
      else if (j > 0.2)
        b -= 0.5;
      else if (j < -3 * Rnd(w))
        b += 2;
      else if (j < -0.2)
        b += 0.5;
    }
  }

  // A reference into the play record, so each assignment below changes PlayYards at once.
  long& yards = w.play.PlayYards;
  const long s = Draw(w, 100);
  // Rounds up or down by chance so that fractions count over many kicks: 41.3 becomes 42 when the
  // random part is at least 0.7.
  const double big = Int(b + Rnd(w));
  const bool sideline = IsKind(call, "PUNTSIDELINE", "PUNT-SIDELINE");
  const bool pooch = IsKind(call, "PUNTPOOCH", "PUNT-POOCH");
  const double level = w.game.GameWindLevel;
  // One kick in a hundred gains up to 61 yards and one loses up to 21; three more take middling
  // spreads, and the other 95 stay within 6 yards before the extra scatter.
  if (s == 1) {
    yards = CInt(big + Draw(w, 61));
    {
      const bool facing = w.game.WindDirection == "-";
      const bool strong = level >= Draw(w, 10);
      if (facing && strong) yards -= Draw(w, 20);
    }
    if (sideline && yards > 50 + Draw(w, 10)) yards = 50 + Draw(w, 10);
    if (pooch && yards > 40 + Draw(w, 15)) yards = 40 + Draw(w, 15);
  } else if (s == 2) {
    yards = CInt(big - Draw(w, 21));
    if (Draw(w, 100) == 1) {
      const long down = Draw(w, 15);
      b = b - down + Draw(w, 15);
    }
    const bool behind = w.game.WindDirection == "+";
    const bool strong = level >= Draw(w, 10);
    if (behind && strong) yards += Draw(w, 20);
  } else if (s == 3) {
    const long d1 = Draw(w, 10);
    yards = CInt(big - d1 - Draw(w, 10));
  } else if (s == 4) {
    const long d1 = Draw(w, 10);
    yards = CInt(big + d1 + Draw(w, 10));
  } else if (s == 5) {
    const long d1 = Draw(w, 12);
    yards = CInt(big - d1 + Draw(w, 12));
  } else {
    // The first draw has its own statement because C++ does not fix which operand of a subtraction
    // or addition is evaluated first.
    const long d1 = Draw(w, 7);
    yards = CInt(big - d1 + Draw(w, 7));
    if (Draw(w, 5) == 1) {
      const double x1 = Rnd(w);
      yards = CInt(yards + 5 * x1 - 5 * Rnd(w));
    }
  }

  if (sideline && Draw(w, 10) == 1) yards -= 10;
  if (w.play.SafetyFlag == "Y" && yards < 10) yards = 10;

  {
    const int ytg = w.play.YardsToGoal;
    // Only a kick that would cross the goal line can be stopped short of it. From 50 yards out, a
    // 58-yard kick that stops with a draw of 3 becomes 47 and lies on the 3.
    const bool past = yards > 30 + Draw(w, 15) && yards > ytg;
    bool stops = false;
    if (sideline && Draw(w, 10) <= 7) stops = true;
    if (IsKind(call, "PUNTDEEP", "PUNT-DEEP") && Draw(w, 10) < 5 && ytg > 44) stops = true;
    if (past && stops) yards = ytg - Draw(w, 7);
    if (ytg < 30 && IsKind(call, "PUNTDEEP", "PUNT-DEEP")) yards = ytg;
    // Kicks not stopped end at the goal line at the furthest. The inner maximum keeps the upper
    // bound from falling below 0, which std::clamp requires.
    yards = std::clamp<long>(yards, 0, std::max(ytg, 0));
  }
  base = b;
  return static_cast<int>(yards);
}

// `average` is read and updated, while the other three references are pure results. They describe
// a pool of `n` returns, `t` of them touchdowns of length `q`, from which one return is rolled.
// The returner, PuntYards, coverage quality and return call must be set beforehand.
int ComputePuntReturn(World& w, double& average, double& returns, double& touchdowns, double& longest) {
  const int kicking = w.play.OffenseSide;
  const int side = w.play.DefenseSide;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const LongCode& call = w.play.OffensivePlayCall;
  const int r = w.kick.PuntReturnerIndex;
  const StatLine& real = Line(w, side, 1, r);
  const StatLine& replay = Line(w, side, 2, r);
  const StatLine& today = Line(w, side, 3, r);
  double p = average;
  double& n = returns;
  double& t = touchdowns;
  double& q = longest;

  w.play.BallCarrier = r;
  if (rules.AlternateReality == 1 && IsSlot(r)) p = p * w.sides[side].AlternateRealityFactors[r].AltPuntReturnPct / 100.0;

  p *= 0.95;
  // Counts are scaled by ten so that the factors below can work in fine steps; 30 returns with one
  // touchdown become 300 and 11.
  n = 10.0 * real.PuntReturns;
  t = 10.0 * real.PuntReturnTouchdowns + 1;
  if (real.PuntReturnLong > 50 + Draw(w, 30)) t *= 1.1;
  q = real.PuntReturnLong;
  if (q <= 39) t = 0;
  if (real.PuntReturnTouchdowns > 0) q = 99;

  if (rules.STCoverageOption == 1) {
    // The two random thresholds lie at 1 to 3 and 3 to 5, so a coverage total can trigger only one
    // of these changes.
    const float s = static_cast<float>(w.sides[kicking].StCoverageTotal);
    if (s < CSng(1 + 2 * CSng(Rnd(w)))) t *= 1.3;
    if (s > CSng(3 + 2 * CSng(Rnd(w)))) t *= 0.7;
  }

  if (real.PuntReturnTouchdowns > 0 && real.PuntReturns > 0) {
    const double rate = static_cast<double>(real.PuntReturnTouchdowns) / real.PuntReturns;
    if (rate >= 0.06)
      p += 1;
    else if (rate >= 0.03)
      p += 0.7;
    else if (rate >= 0.01)
      p += 0.5;
  }

  if (w.play.SafetyFlag == "Y") p += 10;

  w.scratch.EraYear = SeasonOf(real);
  w.scratch.EraLeague = EraRow(Player(w, side, r).LeagueCode);
  const double e = w.era.EraPuntReturnAverage[w.scratch.EraLeague][EraYearIn(w.scratch.EraYear)];
  const double d = w.play.DefenseEraPuntReturnAverage;
  p = p - e + d;
  double eraBase = (e + d) / 2;
  if (rules.GameEra == 1) eraBase = 8;
  // Eras 2 to 11 read the table's first league row for 1935 to 2025, in ten-year steps.
  if (rules.GameEra >= 2 && rules.GameEra <= 11) eraBase = w.era.EraPuntReturnAverage[1][EraYearIn(1915 + 10 * rules.GameEra)];
  p = eraBase + p - e;

  // With no recorded long return, one is guessed from the average: 12 gives 18, 25 gives 62.5, and
  // 105 is the ceiling.
  if (q <= 0) {
    double longGuess = p;
    if (p > 30)
      longGuess = 3 * p;
    else if (p > 20)
      longGuess = 2.5 * p;
    else if (p > 10)
      longGuess = 1.5 * p;
    q = std::min(longGuess, 105.0);
    if (q > 90 && t < 1) t = 1;
    if (Team(w, kicking).SeasonYear <= 1928) p += 3;
  }

  if (real.PuntReturns == 0) p = 3;
  if (real.PuntReturns < 4) p = std::min(p, 8.0);

  const double used = today.PuntReturns + replay.PuntReturns;
  if (rules.KickPuntReturnUsage == 1 &&
      (rules.SeasonUsagePuntReturns == 0 || real.PuntReturns < 5 * rules.SeasonUsagePuntReturns)) {
    double carried = 0;
    if (rules.IsPlayoffLeague == 1 && rules.CarryUsageToPlayoffs == 1 && IsSlot(r)) carried = Plan(w, side).CarriedPuntReturns[r];
    const double u = (carried + used) / ((real.PuntReturns + 1.0) * SeasonLengthFactorOf(w, side));
    // The cap hits a returner with few real returns more often, and one with 50 or more never. The
    // draw is made either way.
    auto fade = [&](double factor, double cap, double tdFactor) {
      p *= factor;
      const bool few = real.PuntReturns < Draw(w, 50);
      if (few && p > cap) p = cap;
      t *= tdFactor;
    };
    if (u > UsageLevel(rules, 3))
      fade(0.4, 5, 0.1);
    else if (u > UsageLevel(rules, 2))
      fade(0.6, 6, 0.4);
    else if (u > UsageLevel(rules, 1))
      fade(0.8, 7, 0.7);
    if (used > 1.25 * real.PuntReturns) {
      q *= Rnd(w);
      if (Draw(w, 10) < 10) t *= 0.5;
    }
    const bool freshReplay = replay.PuntReturns < Draw(w, 10);
    if (freshReplay && used >= real.PuntReturns) {
      p = std::min(p / 2, 3.0);
      t = 1;
      const double x1 = Rnd(w);
      q = q * x1 * Rnd(w);
    }
  }

  // Restores a minimum of 3 after the usage cuts; the calls and coverage below may lower it again.
  if (real.PuntReturns > 0 && p < 3) p = 3;

  // Watching for a fake replaces any return call already chosen, and the reference below sees the
  // new value.
  if (w.kick.WatchFake == "Y") w.kick.PuntReturnCall = "WATCHFAKES";
  const LongCode& returnCall = w.kick.PuntReturnCall;
  if (returnCall == "RETURN") {
    p *= 1.05;
    t *= 1.05;
  } else if (returnCall == "BLOCK" || returnCall == "WATCHFAKES") {
    p *= 0.3;
    q *= Rnd(w);
    t *= 0.3;
  }

  if (IsKind(call, "PUNTDEEP", "PUNT-DEEP")) {
    t *= 1.2;
  } else if (IsKind(call, "PUNTSIDELINE", "PUNT-SIDELINE")) {
    p -= 3.7;
    t *= 0.3;
    q *= Rnd(w);
  } else if (IsKind(call, "PUNTPOOCH", "PUNT-POOCH")) {
    p -= 5.5;
    t *= 0.1;
    q *= Rnd(w);
  } else if (call == "PUNTQUICK") {
    p -= 6;
    const int k = OffenseSlotPlayer(w, kicking, w.play.SpecialFormation == 7 ? 1 : 6);
    const PlayerRecord& kicker = Player(w, kicking, k);
    if (IsOneOf(kicker.StPosition.Get(), {"P", "P-K"}) && !IsOneOf(kicker.OffPosition.Get(), {"QB", "QB-RB", "ALL", "QB-WR"}))
      p = std::max(p + 4, 6.0);
    const bool rarePunter = Draw(w, 2) >= Line(w, kicking, 1, w.sides[kicking].Punter).Punts;
    if (rarePunter && p < 5) p = 5;
    t *= 0.5;
    q *= Rnd(w);
  }

  {
    const double x1 = Rnd(w);
    q = q + 7 * x1 - 7 * Rnd(w);
  }
  // Yards from the catch to the kicking side's goal line: a 45-yard punt from 60 out is caught on
  // the 15, leaving 85.
  const double room = w.kick.PuntYards - w.play.YardsToGoal + 100;
  q = std::min(q, room);
  if (t < 1) t = 1;

  if (w.kick.CoverageQuality == -3) p = 0.5 * p - 3;
  if (w.kick.CoverageQuality == -2) p = 0.7 * p - 2;
  if (w.kick.CoverageQuality == -1) p = 0.9 * p - 1;

  if (w.kick.ReturnSafe == 1) {
    p *= 0.75;
    t *= 0.2;
  }

  const int play = PlayIndex(w);
  w.game.PlayCategories[play] = 3;
  w.game.PlayExpectedPuntReturn[play] = p;

  t = std::min(t, 0.1 * n);
  if (replay.PuntReturns > real.PuntReturns * (1 + 0.3 * Rnd(w))) {
    n *= 2;
    if (replay.PuntReturnTouchdowns >= real.PuntReturnTouchdowns) t = 1;
  }
  {
    const bool mostly = Draw(w, 10) < 9;
    if (mostly && replay.PuntReturnTouchdowns + today.PuntReturnTouchdowns >= real.PuntReturnTouchdowns) t = 0;
  }
  // Touchdowns may fill at most about 15 percent of the pool. A man with no real returns can get
  // here with `n` 0 and `t` 1, and `n` becomes 7.
  if (t > 0.15 * n) n = Int(t / 0.15 + 0.5);
  // Touchdowns already scored today make another rarer: one triples the pool, two or more make it
  // nine times as large.
  if (today.PuntReturnTouchdowns != 0) n *= 3;
  if (today.PuntReturnTouchdowns > 1) n *= 3;
  {
    const bool scored = today.PuntReturnTouchdowns >= Draw(w, 2);
    const bool likely = Draw(w, 3) < 3;
    if (scored && likely) t = 0;
  }
  if (p > 3) p += w.game.PuntReturnCorrection;

  if (n - t < 1) n = t + 1;
  // Average of the returns that do not score, so that the whole pool still averages `p`: 300
  // returns at 10 yards with 10 touchdowns of 80 leave 2200 / 290, about 7.6. The line above keeps
  // the divisor at 1 or more.
  double a = (n * p - t * q) / (n - t);

  if (real.SeasonYearCode <= 93 && real.PuntReturns == 0) {
    p = 8;
    t = Draw(w, 2) - 1;
    n = 30;
    q = t == 1 ? 99 : 30;
    if (n - t < 1) n = t + 1;
    a = (n * p - t * q) / (n - t);
  }

  if (rules.GameEra == 0 && replay.PuntReturns > 0.3 * real.PuntReturns && real.PuntReturns > 4 && real.PuntReturnYards > 24) {
    const double ratio = (static_cast<double>(replay.PuntReturnYards) / replay.PuntReturns) /
                         (static_cast<double>(real.PuntReturnYards) / real.PuntReturns);
    if (ratio > 1 + 0.1 * Rnd(w))
      p -= 1;
    else if (ratio < 1 - 0.1 * Rnd(w))
      p += 1;
  }
  t = std::min(t, 0.1 * n);

  // The touchdown share decides the branch: with `t` 10 and `n` 300, draws of 11 to 300 give an
  // ordinary return.
  if (CInt(t) < Draw(w, CInt(n))) {
    double k = 1.2 * q + 10;
    if (real.PuntReturnTouchdowns > 0) k = std::min(k, 50.0);
    k = std::max(k, 20.0);
    const long band = Draw(w, 100);
    if (band <= 2) {
      a += k * Rnd(w);
    } else if (band <= 22) {
      a -= (k / 10) * Rnd(w);
    } else {
      const double c = band >= 61 && band <= 75 ? 10 : 6;
      const double x1 = Rnd(w);
      a = a + c * x1 - c * Rnd(w);
    }
    {
      const bool one = Draw(w, 5) == 1;
      if (a >= 0 && a <= 5 && one) {
        const double x1 = Rnd(w);
        a = a + 7 * x1 - 7 * Rnd(w);
      }
    }
    if (Draw(w, 50) == 1) {
      if (Draw(w, 2) == 1)
        a += 20 * Rnd(w);
      else
        a -= 2 * Rnd(w);
    }
  } else if (real.PuntReturnTouchdowns > 0) {
    // 99 yards normally exceeds the room left and is trimmed to a touchdown below.
    a = Draw(w, 5) == 1 ? 99 * Rnd(w) : 99;
  } else {
    a = q;
  }

  if (w.kick.ReturnSafe == 1) {
    const bool mostly = Draw(w, 10) < 10;
    if (mostly && a > 5) a = Draw(w, 8);
  }
  if (real.SeasonYearCode > 93 && real.PuntReturns == 0 && a > 10) a = 10 + Draw(w, 10);

  // A returner without a real touchdown earns up to three points for a good average, experience
  // and long plays. Three points mean 3 chances in 750, before the call and weather raise them;
  // 110 yards is meant to run past the goal line.
  if (real.PuntReturnTouchdowns == 0) {
    long s = 0;
    if (CSng(p) > CSng(3 + 10 * CSng(Rnd(w)))) s += 1;
    {
      const bool kicks = real.KickReturns >= 10 + Draw(w, 20);
      const bool punts = real.PuntReturns >= 10 + Draw(w, 20);
      if (kicks || punts) s += 1;
    }
    {
      const bool rush = real.RushLong > 40 + Draw(w, 40);
      const bool catchLong = real.ReceivingLong > 40 + Draw(w, 40);
      const bool pick = real.InterceptionLong > 40 + Draw(w, 40);
      if (rush || catchLong || pick) s += 1;
    }
    if (IsKind(call, "PUNTDEEP", "PUNT-DEEP")) s = CLng(1.5 * s);
    if (IsKind(call, "PUNTSIDELINE", "PUNT-SIDELINE")) s = CLng(1.2 * s);
    if (w.game.WeatherFactor < -0.2 * Rnd(w)) s = CLng(1.5 * s);
    if (real.KickReturns + real.PuntReturns + real.Receptions + real.RushAttempts <= 1 || w.kick.ReturnSafe == 1) s = 0;
    if (s >= Draw(w, 750)) a = Draw(w, 3) == 1 ? 110 : 20 + Draw(w, 80);
  }

  if (a < -7) a = -7;
  if (Draw(w, 2) == 1 && a < -3) a = -3;
  if (Draw(w, 2) == 1 && a < 0) a += Draw(w, 5);

  a = std::min(a, room);
  // A loss that would put him on or behind his own goal line becomes a gain of 1: caught on the 5
  // with a loss of 5, 95 + 5 exceeds 99.
  if (room - a > 99) a = 1;
  if (a >= room) {
    w.play.TouchdownFlag = "Y";
    if (Draw(w, 10) < 10) w.play.BreakawayTouchdown = 1;
  }

  average = p;
  // Very short punts yield no return yards, though the average and the pool are still handed back.
  if (w.kick.PuntYards <= 19) return 0;
  return static_cast<int>(Int(a + 0.5));
}

}  // namespace tf
