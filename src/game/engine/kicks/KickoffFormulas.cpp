// The kickoff's two formulas: the length of the kick and the yards of the return.

#include <algorithm>
#include <cmath>

#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

// Builds an expected length in a from season, spot, weather and returner, then spreads it by
// chance into result. The later goal-line and end-zone tests look at a, not at result, and replace
// result outright. The length is returned and not stored in the kick state, so that is left to the
// caller.
double ComputeKickoffDistance(World& w, double baseDistance) {
  const int recv = w.play.OffenseSide;
  const int kick = w.play.DefenseSide;
  const LongCode& call = w.play.OffensivePlayCall;
  const int spot = w.kick.KickoffSpot;
  const int kickerSeason = SeasonOf(Line(w, kick, 1, w.sides[kick].KickoffKicker));
  const int recvSeason = Team(w, recv).SeasonYear;
  const int kickSeason = Team(w, kick).SeasonYear;
  double a = baseDistance;

  // Kickers of later seasons kick further, the latest a little less again.
  if (kickerSeason > 2007) a += Int(3 * Rnd(w)) + 1;
  // The season steps add up: a kicker of 2020 gains 1 to 3 yards, then 1 or 2 more, and loses up
  // to 1.2.
  if (kickerSeason > 2012) a += Draw(w, 2);
  if (kickerSeason > 2019) a -= 1.2 * Rnd(w);

  if (spot == 40) {
    a -= 4;
    if (kickerSeason < 1966) a -= 3;
  }

  // At the kick the wind direction is the receiving side's: "-" faces the wind.
  if (w.game.WindDirection == "-") a += w.game.GameWindLevel / 1.5;
  if (w.game.WindDirection == "+") a -= w.game.GameWindLevel / 1.5;

  // Both cold cuts can strike the same kick, and then 60 yards become 54 and finally 48.6.
  if (w.play.GameTemperature < Draw(w, 20) + 10) a *= 0.9;
  {
    const bool colder = w.play.GameTemperature < Draw(w, 20);
    const bool third = Draw(w, 3) == 1;
    if (colder && third) a *= 0.9;
  }

  if (spot < 35 && recvSeason < 2001) a += 2;
  // This floor comes before the corrections by season and team kind, so a deep kick can still be
  // expected to go less than 45 yards.
  if (call == "KICKDEEP" && a < 45) a = 45;
  if (Team(w, kick).TeamKind.Get() != "C" && kickSeason == 2007) a += 4;
  if (recvSeason > 2003) a -= 1;
  if (Team(w, kick).TeamKind.Get() == "C") a -= 6;

  const int play = PlayIndex(w);
  w.game.PlayCategories[play] = 5;
  // The expected length is recorded here, ahead of the random part and of the adjustments for the
  // returner, which it therefore leaves out.
  w.game.PlayExpectedKickDistance[play] = a;
  a += Rnd(w);

  // A returner used more than in his real season is kicked to more carefully, and less.
  const int r1 = w.sides[recv].KickReturners[1];
  {
    const StatLine& real = Line(w, recv, 1, r1);
    const double r = real.KickReturns, wg = real.Games;
    const StatLine& replay = Line(w, recv, 2, r1);
    const double u = replay.KickReturns, q = replay.Games;
    // The minimums keep small samples out and make sure that none of the divisions below is by
    // zero.
    if (r > 9 && u > 4 && wg > 2 && q > 2) {
      // Returns per game in the replay over those in the real season. With 12 in 4 games against
      // 30 in 15, it is 3 over 2, or 1.5, and the kick gets 1 to 4 yards longer.
      const double j = (u / q) / (r / wg);
      if (j >= 1 + 0.03 * Rnd(w))
        a += 1 + 3 * Rnd(w);
      else if (j <= 1 - 0.03 * Rnd(w))
        a -= 1 + 3 * Rnd(w);
    }
  }

  if (call == "KICKDEEP") {
    const bool early = recvSeason < Draw(w, 7) + 1928;
    const bool third = Draw(w, 3) == 1;
    if (early && third) a += 10;
    const int returnerSeason = SeasonOf(Line(w, recv, 1, r1));
    if (returnerSeason > 2014) a += 3 * Rnd(w);
    if (returnerSeason > 2016) a += 3 * Rnd(w);
  }

  double result = 0;
  // One kick in 100 strays by up to 14 yards either way, five gain 1 to 8, five lose 1 to 8, and
  // the rest stay within 5 yards of a.
  const long s = Draw(w, 100);
  if (s == 1) {
    // The first draw is kept in a variable because C++ leaves open which of two calls in one
    // expression runs first; this fixes the order of the draws.
    const long up = Draw(w, 15);
    result = a + up - Draw(w, 15);
  } else if (s <= 6) {
    result = a + Draw(w, 8);
  } else if (s <= 11) {
    result = a - Draw(w, 8);
  } else {
    const long up = Draw(w, 6);
    result = a + up - Draw(w, 6);
  }

  if (call != "KICKSQUIB") {
    {
      const bool chosen = w.kick.KickToGoalLine == 1;
      const bool mostly = Draw(w, 10) < 8;
      const bool reaches = spot + a > 94 + 7 * Rnd(w);
      if (chosen && mostly && reaches) {
        const double long1 = 3 * Rnd(w);
        // From the 35 the goal line is 65 yards away, and the kick comes down 62 to 68 yards out.
        result = 100 - spot - long1 + 3 * Rnd(w);
      }
    }
    const bool deep1 = spot + a >= Draw(w, 7) + 101;
    const bool odds1 = Draw(w, 10) < 7;
    const bool deep2 = spot + a >= Draw(w, 5) + 102;
    const bool odds2 = Draw(w, 10) < 5;
    const bool deep3 = spot + a >= Draw(w, 3) + 103;
    const bool odds3 = Draw(w, 10) < 3;
    // Spot and kick then add up to 111, eleven yards past the goal line, which from the 35 is a
    // kick of 76. It also replaces a kick placed at the goal line just above.
    if ((deep1 && odds1) || (deep2 && odds2) || (deep3 && odds3)) result = 111 - spot;
  }
  return result;
}

namespace {

// The working figures of one return: A the average, N the returns, T the touchdowns and b the
// longest as passed in, and f the expected average worked out from them.
struct ReturnWork {
  double A, N, T, b, f = 0;
};

// Keeps a good average on very few returns from being repeated at will; used counts replay and
// present-game returns. With N at 4, an average of 50 and 5 used, A is capped at 45, then cut to
// 31.5 and to 15.75.
void CapForFewReturns(World& w, ReturnWork& r, double used) {
  const double n = r.N;
  if (n <= 1 || (n >= 2 && n <= 5)) {
    const double cap = n <= 1 ? 40 : 45;
    const double longMark = n <= 1 ? 50 : 75;
    r.A = std::min(r.A, cap);
    const bool coin = Draw(w, 2) == 1;
    if ((coin && r.b > longMark) || used >= n) r.b *= Rnd(w);
    if (used >= n) r.A *= 0.7;
    if (used >= n + 1) r.A *= 0.5;
  } else if (n >= 6 && n <= 10) {
    r.A = std::min(r.A, 50.0);
    if (used >= n) r.A *= 0.7;
    if (used >= 1.2 * n) r.A *= 0.5;
  }
}

}  // namespace

// Turns the returner's figures into an expected average f, takes the touchdowns out to get g,
// draws the yards around g, and finally fits them to the field. KickoffSpot, KickoffYards and
// BallCarrier must be set before the call. The touchdown flag is only cleared here; a score shows
// as yards equal to the whole distance.
int ComputeKickReturn(World& w, double average, double returns, double touchdowns, double longest) {
  const int recv = w.play.OffenseSide;
  const int kick = w.play.DefenseSide;
  const int p = w.play.BallCarrier;
  const LongCode& call = w.play.OffensivePlayCall;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const StatLine& real = Line(w, recv, 1, p);
  const StatLine& replay = Line(w, recv, 2, p);
  const StatLine& today = Line(w, recv, 3, p);
  const double r1 = real.KickReturns;
  const int recvSeason = Team(w, recv).SeasonYear;
  const bool squib = call == "KICKSQUIB", angle = call == "KICKANGLE", deep = call == "KICKDEEP";

  ReturnWork r{average, returns, touchdowns, longest};
  w.play.TouchdownFlag = "N";
  const double used = replay.KickReturns + today.KickReturns;

  CapForFewReturns(w, r, used);

  r.A *= 1.14;
  if (rules.AlternateReality == 1) r.A = r.A * w.sides[recv].AlternateRealityFactors[std::max(p, 1)].AltKickReturnPct / 100.0;

  if (Team(w, recv).TeamKind.Get() == "P" && Team(w, kick).TeamKind.Get() == "P" &&
      Misc(w, recv).LeagueCaliber != Misc(w, kick).LeagueCaliber) {
    // The two calibers differ here, so at most one of these lines applies: an average of 24
    // becomes 20 or 28.8.
    if (Misc(w, recv).LeagueCaliber == 1) r.A /= 1.2;
    if (Misc(w, kick).LeagueCaliber == 1) r.A *= 1.2;
  }

  if (rules.LeagueType.Get() == "C") {
    const int sr = Team(w, recv).ScheduleStrength, sk = Team(w, kick).ScheduleStrength;
    // The gap in strength counts in full, and a strength below 4 counts again: 2 against 6 costs 4
    // yards and then 2 more.
    r.A += sr - sk;
    if (sr < 4) r.A -= 4 - sr;
    if (sk < 4) r.A += 4 - sk;
  }

  // The era base: the returner's era and the kicking team's, or the league's chosen era.
  const double e = w.era.EraKickReturnAverage[EraRow(Player(w, recv, p).LeagueCode)][EraYearIn(SeasonOf(real))];
  const double h = w.play.DefenseEraKickReturnAverage;
  const int era = rules.GameEra;
  if (era == 1)
    r.f = 22;
  else if (era >= 2 && era <= 11)
    r.f = w.era.EraKickReturnAverage[1][EraYearIn(10 * era + 1915)];
  else
    r.f = (e + h) / 2;
  // Adds the returner's edge over his own era and the gap between the kicking team's era and his.
  // With e 22, h 24 and an average of 26, the base of 23 becomes 23 + 4 + 2 = 29.
  r.f = r.f + r.A - e + h - e;

  // Once the replay has used up the real returns, a man with few of them is held below his era's
  // average, and the fewer he had the lower the cap.
  if (replay.KickReturns >= r1) {
    if (r1 == 1)
      r.f = std::min(r.f, e * 0.6);
    else if (r1 >= 2 && r1 <= 4)
      r.f = std::min(r.f, e * 0.7);
    else if (r1 >= 5 && r1 <= 9)
      r.f = std::min(r.f, e * 0.8);
    else if (r1 >= 10 && r1 <= 19)
      r.f = std::min(r.f, e * 0.9);
  }

  if (r.T > 0 && r1 > 9) {
    const double y = r.T / r1;
    r.f += y >= 0.06 ? 3 : (y >= 0.03 ? 2 : 1);
  }

  // Without a longest return one is derived from f: 24 gives 60 yards and 31 gives 93, which also
  // grants at least one touchdown.
  if (r.b <= 0) {
    r.b = r.f > 30 ? r.f * 3 : (r.f > 20 ? r.f * 2.5 : (r.f > 10 ? r.f * 1.5 : r.f));
    r.b = std::min(r.b, 105.0);
    if (r.b > 90 && r.T < 1) r.T = 1;
    if (recvSeason <= 1928) r.f += 5;
  }

  if (r.N <= 10 && r.f < 10) {
    if (squib) r.f = 5;
    if (angle) r.f = 11;
    if (deep) r.f = 15;
  }
  if ((angle || deep) && r.f < 10) r.f = 10;

  if (w.kick.WatchOnside == "Y") r.f = std::min(r.f - 7, 20.0);
  if (recvSeason == 1965) r.f += 1;

  if (r.N < 5) r.N = 5;
  // A larger N with the same T makes a touchdown rarer, which restrains a man who has already
  // beaten his real longest return.
  if (r.N < 12 && real.KickReturnLong < replay.KickReturnLong) r.N = 15;

  if (r1 >= Draw(w, 10) + 10) {
    const double q = r.T / (r1 + 1);
    if (q > 0.15)
      r.T *= 1.35;
    else if (q > 0.1)
      r.T *= 1.25;
    else if (q > 0.05)
      r.T *= 1.15;
    else if (q > 0)
      r.T *= 1.05;
  }

  if (rules.STCoverageOption == 1) {
    const double s = w.sides[kick].StCoverageTotal;
    // The two limits cannot meet: the raise needs a total of at most 2 to 4, the cut one of at
    // least 5 to 7.
    if (s <= Draw(w, 3) + 1) r.T *= 1.3;
    if (s >= Draw(w, 3) + 4) r.T *= 0.7;
  }

  // This floor precedes the shaping by call, so a squib can still fall to 5 while a deep kick
  // starts from at least 10.
  if (r.f < 10) r.f = 10;
  if (squib) {
    r.f *= 0.5;
    if (Draw(w, 10) <= 3) r.b = r.f;
    if (Draw(w, 10) <= 7) r.T = 0;
    r.f = std::clamp(r.f, 5.0, 25.0);
  } else if (angle) {
    if (Draw(w, 100) <= 90) r.T = 0;
    r.f = std::max(0.8 * r.f - 3, 11.0);
  } else if (deep) {
    r.f = 1.03 * r.f + 1;
  }

  // Season use: a returner run back more often than in his real season fades.
  if (rules.KickPuntReturnUsage == 1 &&
      (rules.SeasonUsageKickReturns == 0 || r1 < 5 * rules.SeasonUsageKickReturns)) {
    double carried = 0;
    if (rules.IsPlayoffLeague == 1 && rules.CarryUsageToPlayoffs == 1 && IsSlot(p))
      carried = Plan(w, recv).RegularSeasonKickReturns[p];
    // The share of the season's allowance already used. With 30 returns against a real 24 and a
    // length factor of 1 it is 30 / 25 = 1.2; a usage level of 10 sets its limit at 1.3.
    const double q = (carried + used) / ((r1 + 1) * SeasonLengthFactorOf(w, recv));
    auto level = [&](int k) { return (3.0 * rules.SeasonUsageLevels[k] + 100) / 100; };
    auto fade = [&](double factor, double cap) {
      r.f *= factor;
      if (r1 < Draw(w, 50)) r.f = std::min(r.f, cap);
      if (r1 < Draw(w, 5)) r.f = std::min(r.f, 10.0);
    };
    // The highest limit is tested first, so only the strongest fade that applies is used.
    if (q > level(3))
      fade(0.4, 12);
    else if (q > level(2))
      fade(0.6, 15);
    else if (q > level(1))
      fade(0.8, 18);
    if (r1 < used) {
      r.T *= 0.5;
      r.b *= Rnd(w);
    }
    if (replay.KickReturns < Draw(w, 10) && used >= r1) {
      r.T = 0;
      r.f = std::min(0.5 * r.f, 10.0);
      const double x1 = Rnd(w);
      r.b = r.b * x1 * Rnd(w);
    }
  }

  if (w.kick.ReturnSafe == 1) {
    r.T *= 0.2;
    r.f = std::min(r.f * 0.75, 25.0);
  }

  // The expected return is recorded before the game's correction, which skips averages of 10 or
  // less.
  w.game.PlayExpectedReturn[PlayIndex(w)] = r.f;
  if (r.f > 10) r.f += w.game.KickReturnCorrection;

  // A touchdown is held to one return in ten before the yards are shared out.
  r.T = std::min(r.T, 0.1 * r.N);
  // The average of the returns that do not score, with each touchdown taken as 100 yards: N 20, f
  // 25 and T 1 give 400 / 19, about 21.
  double g = r.N == r.T ? 0 : (r.N * r.f - 100 * r.T) / (r.N - r.T);

  if (era == 0 && replay.KickReturns > 0.3 * r1 && r1 > 4 && real.KickReturnYardage > 24) {
    const double z = (static_cast<double>(replay.KickReturnYardage) / replay.KickReturns) /
                     (static_cast<double>(real.KickReturnYardage) / real.KickReturns);
    if (z > 1 + 0.1 * Rnd(w))
      g -= 1;
    else if (z < 1 - 0.1 * Rnd(w))
      g += 1;
  }

  if (SeasonOf(real) <= 1943 && r1 == 0) {
    // An early returner without real returns gets a made-up line of 30 returns at 20 yards, the
    // 600 below. With one touchdown g is 500 / 29, about 17.
    r.T = Draw(w, 2) - 1;
    r.N = 30;
    r.b = r.T >= 1 ? 109 : 30;
    g = (600 - 100 * r.T) / (30 - r.T);
    r.f = 20;
  }

  if (r.N < 5) r.N = 5;
  if (r.N <= 15 && r.T > 0.2 * r.N) r.T = 0.2 * r.N;

  double yards = 0;
  // With T 1 and N 20 only a draw of 1 scores, one return in 20. A T below one half rounds to 0
  // and cannot score here.
  if (CInt(r.T) < Draw(w, CInt(r.N))) {
    const long a = Draw(w, 100);
    if (a <= 3) {
      yards = g + 80 * Rnd(w);
      const bool shortLong = r.b <= Draw(w, 10) + 70;
      if (shortLong && r.b < yards) {
        const long up = Draw(w, 7);
        yards = r.b + up - Draw(w, 7);
      }
    } else if (a <= 27) {
      yards = g - 10 * Rnd(w);
    } else if (a >= 33 && a <= 40) {
      const double up = 15 * Rnd(w);
      yards = g + up - 15 * Rnd(w);
    } else if (a >= 71 && a <= 80) {
      yards = g + 15 * Rnd(w);
    } else if (a >= 81 && a <= 90) {
      yards = g - 15 * Rnd(w);
    } else {
      // Takes the draws the ranges above leave out: 28 to 32, 41 to 70 and 91 to 100.
      const double up = 10 * Rnd(w);
      yards = g + up - 10 * Rnd(w);
    }
    const bool rare = Draw(w, 50) == 1;
    if (rare && g > 10) yards = Draw(w, 6) == 1 ? yards + 30 * Rnd(w) : yards - 5 * Rnd(w);
  } else {
    // 110 stands for going all the way; the limit at the end of the method cuts it to the true
    // distance.
    yards = 110;
    const double realTd = real.KickReturnTouchdowns;
    const double laterTd = replay.KickReturnTouchdowns + today.KickReturnTouchdowns;
    // A returner who already has his real number of touchdowns loses half of the further ones to a
    // run of 21 to 60 yards. Past that number the next line tosses a second coin.
    if (Draw(w, 2) == 1 && realTd > 0 && laterTd >= realTd) yards = Draw(w, 40) + 20;
    if (Draw(w, 2) == 1 && realTd < laterTd) yards = Draw(w, 40) + 20;
  }

  if (w.kick.ReturnSafe == 1) {
    const bool mostly = Draw(w, 10) < 10;
    if (mostly && yards > 15) yards = Draw(w, 8) + 10;
  }

  {
    const bool blowout = yards > 70 && w.play.Quarter > 3 && std::abs(w.game.Score[1] - w.game.Score[2]) > 19;
    if (Draw(w, 2) == 1 && blowout) yards = Draw(w, 30) + 30;
  }

  // Gives a man without a real touchdown a small chance of a long run. His points in c count
  // against a draw of 750: 4 points on a deep kick become 6, or 1 in 125, and a third of those go
  // all the way.
  if (real.KickReturnTouchdowns == 0) {
    double c = r.f > 10 + 30 * Rnd(w) ? 1 : 0;
    if (Draw(w, 30) + 20 < real.KickReturnLong) c += 1;
    if (Draw(w, 30) + 20 < real.KickReturnLong) c += 1;
    {
      const bool kickReturns = r1 >= Draw(w, 20) + 10;
      const bool puntReturns = real.PuntReturns >= Draw(w, 20) + 10;
      if (kickReturns || (puntReturns && r.f > 20)) c += 1;
    }
    {
      const bool rush = Draw(w, 40) + 40 < real.RushLong;
      const bool catchLong = Draw(w, 40) + 40 < real.ReceivingLong;
      const bool pick = Draw(w, 40) + 40 < real.InterceptionLong;
      if (rush || catchLong || pick) c += 1;
    }
    if (deep) c = CInt(c * 1.5);
    if (angle) c = CInt(c * 1.1);
    if (w.game.WeatherFactor < -0.2 * Rnd(w)) c = CInt(c * 1.5);
    if (real.KickReturns + real.PuntReturns + real.Receptions + real.RushAttempts <= 1) c = 0;
    if (w.kick.ReturnSafe == 1) c = 0;
    if (c >= Draw(w, 750)) {
      const long m = Draw(w, 70);
      yards = Draw(w, 3) == 1 ? 110 : m + 30;
    }
  }

  if (squib) {
    const bool most = Draw(w, 10) < 6;
    const double mark = 10 + 10 * Rnd(w);
    if (most && yards > mark) yards *= 0.5 + 0.5 * Rnd(w);
  } else if (deep) {
    const bool mostly = Draw(w, 10) < 10;
    if (yards < 12 && mostly) yards = Draw(w, 5) + 8;
  } else if (angle) {
    const bool mostly = Draw(w, 10) < 10;
    if (yards < 10 && mostly) yards = Draw(w, 5) + 5;
  }

  if (yards < 0) yards = 0;
  // The distance from the catch to the far goal line. A kick from the 35 of 68 yards gives 103: a
  // return of 2 would end in the end zone, so it becomes 4 and ends at the 1, and 110 becomes 103.
  const double d = w.kick.KickoffSpot + w.kick.KickoffYards;
  if (d - yards >= 100) yards = d - 99;
  if (yards > d) yards = d;

  // The kick state keeps the fraction, while the caller gets whole yards with halves rounded up.
  w.kick.KickoffReturnYards = yards;
  return static_cast<int>(Int(yards + 0.5));
}

}  // namespace tf
