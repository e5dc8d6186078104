#include "reference/AlternateReality.h"

#include <algorithm>
#include <optional>
#include <string>

#include "reference/PositionCodes.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr int kSeasonYearBase = 1850;
constexpr int kStandInYear = 2011;

// The draws of one player's factors, in the order the season's replay depends on.
class Draws {
 public:
  explicit Draws(RandomSource& source) : source_(source) {}
  long R(long n) { return RandomUpTo(source_, n); }
  double U() { return source_.Uniform(); }
  // R(n) - R(m), drawn in that order.
  long Difference(long n, long m) {
    const long a = R(n);
    return a - R(m);
  }
  // +-n: the difference of two draws.
  long Spread(long n) { return Difference(n, n); }
  // +-n, and at 1 in 10 +-m once more.
  long Noise(long n, long m) {
    long s = Spread(n);
    if (R(10) == 1) s += Spread(m);
    return s;
  }

 private:
  RandomSource& source_;
};

struct Bounds {
  double upper;
  std::optional<double> lower;
};

// A rate factor: pulled back toward the era value when the player's rate lies beyond the
// bounds, then noise, then kept to 0..250.
long RateFactor(double v, double era, const Bounds& b, long noise) {
  long s = 100;
  if (v > b.upper * era) s = CLng(100 * b.upper * era / v);
  if (b.lower && v < *b.lower * era) s = CLng(100 * *b.lower * era / v);
  return std::clamp(s + noise, 0L, 250L);
}

std::string GroupedOffence(const std::string& code, const StatLine& line) {
  const bool catchesMore = line.RushAttempts < line.Receptions;
  if (code == "RB-WR") return catchesMore ? "WR" : "RB";
  if (code == "HB") return catchesMore ? "TE" : "RB";
  if (code == "TE-WR") return "WR";
  if (IsAnyOf(code, {"G", "T", "C", "C-G-T", "C-G", "C-T", "G-T"})) return "OL";
  return code;
}

std::string GroupedDefence(const std::string& code) {
  if (IsAnyOf(code, {"DE", "DT", "DL"})) return "DL";
  if (IsAnyOf(code, {"LB", "OLB", "ILB", "DE-OLB"})) return "LB";
  if (IsAnyOf(code, {"S", "CB", "DB"})) return "DB";
  return code;
}

long ShuffledReceiving(Draws& d, long receiving, const std::string& off) {
  long s = receiving + d.Spread(3);
  if (off == "WR") {
    const bool low = d.R(3) >= receiving;
    if (d.R(3) == 1 && low) s += d.R(3);
  }
  const bool able = receiving >= d.R(5) + 2;
  if (d.R(3) == 1 && able) s += d.Spread(3);
  if (off != "WR") s = std::min(s, 10L);
  return std::max(std::min(s, 12L), 1L);
}

// One defence rating shuffled; the three differ only in their thresholds.
long ShuffledDefence(Draws& d, long x, long secondThreshold, bool bigSwingOnR5) {
  long s = x + d.Spread(2);
  if (x >= d.R(4) + secondThreshold) s += d.Spread(2);
  const bool lucky = d.R(5) == 1;
  const long bar = bigSwingOnR5 ? d.R(5) : d.R(4);
  if (lucky && x >= bar + 2) s += d.Spread(4);
  return s;
}

// At least 0, and at least 1 for a player who had the rating at all.
long KeepPresent(long s, long x) {
  s = std::max(s, 0L);
  return x != 0 ? std::max(s, 1L) : s;
}

struct WorkloadRule {
  double workhorse;        // per-game load of a workhorse, before 3 x U
  double capLoad;          // the load the factor is cut back to
  long capDraw;            // the cut applies above R(capDraw) + capBase
  long capBase;
};

// The factor on a player's share of carries or pass attempts from his load per game.
long WorkloadFactor(Draws& d, double v, const WorkloadRule& rule) {
  long s = 100;
  if (v >= rule.workhorse + 3 * d.U()) {
    s += d.Difference(10, 30);
    if (d.R(10) == 1) s += d.Difference(5, 10);
  } else {
    s += d.R(20);
    s += d.Spread(10);
    if (d.R(10) == 1) s += d.Spread(10);
  }
  const double chances[3][2] = {{5, 7}, {10, 7}, {3, 5}};
  for (const auto& c : chances) {
    const bool hit = d.R(3) == 1;
    const bool light = c[0] + c[1] * d.U() > v;
    if (hit && light) s += d.R(50);
  }
  if (s / 100.0 * v > static_cast<double>(d.R(rule.capDraw) + rule.capBase)) s = CLng(rule.capLoad / v);
  return s;
}

// The alternate games and fumbles of the season. They are drawn so that a season's sequence
// of draws stays as it has always been, and are not stored: the record keeps the real games
// and fumbles, which the team loader and the fumble formula read.
void DrawSeasonGamesAndFumbles(Draws& d, const StatLine& line, long seasonGames) {
  long g = line.Games;
  if (d.R(2) == 1) g += d.Spread(3);
  if (d.R(5) == 1 && line.Games > 5) g = seasonGames;
  if (d.R(7) == 1) g = SaturateTrunc<long>(Int(d.U() * static_cast<double>(g)));
  const bool chance = d.R(10) == 1;
  if (g >= d.R(3) + 3 && chance) g = seasonGames;
  g = std::max(std::min(g, seasonGames), 3L);
  (void)g;

  long f = line.Fumbles;
  auto vary = [&] {
    const double up = d.U();
    f = CLng(static_cast<double>(f) * (1 + 0.3 * up - 0.3 * d.U()));
  };
  vary();
  for (int i = 0; i < 2; ++i) {
    if (d.R(5) == 1) vary();
  }
  f = std::clamp(f, 0L, 20L);
  (void)f;
}

}  // namespace

void BuildAlternateReality(World& w) {
  Scratch& sc = w.scratch;
  Side& side = w.CurrentSide();
  const int slot = sc.PlayerIndex;
  const PlayerRecord& p = side.Players[slot];
  const PlayerExtraRecord& x = side.PlayerExtras[slot];
  const StatLine& line = side.StatLines[1][slot];
  AlternateRealityRecord& a = side.AlternateRealityFactors[slot];
  Draws d(*w.program.Random);

  a.AltGames = line.Games;
  for (U8* factor : {&a.AltRushAvgPct, &a.AltReceivingAvgPct, &a.AltCompletionPct, &a.AltInterceptionPct,
                     &a.AltTouchdownPassPct, &a.AltPassingAvgPct, &a.AltKickReturnPct, &a.AltPuntReturnPct,
                     &a.AltSpareFactor9, &a.AltSpareFactor10, &a.AltFieldGoalPct}) {
    *factor = 100;
  }
  a.AltFumbles = line.Fumbles;
  a.AltCarriesPct = 100;
  a.AltTargetsPct = 100;
  a.AltPassAttemptsPct = 100;
  for (I16& spare : a.AltSpareFactors) spare = 100;
  a.AltRushLong = line.RushLong;
  a.AltReceivingLong = line.ReceivingLong;
  a.AltPassLong = line.PassLong;
  a.AltInterceptionLong = line.InterceptionLong;
  a.AltRunDefense = x.RunDefense;
  a.AltPassDefense = x.PassDefense;
  a.AltPassRush = x.PassRush;
  a.AltRunBlock = x.RunBlock;
  a.AltPassBlock = x.PassBlock;
  a.AltReceiving = x.Receiving;

  const std::string off = GroupedOffence(p.OffPosition.Get(), line);
  const std::string def = GroupedDefence(p.DefPosition.Get());
  sc.OffensePosition = PositionCodeOf(off);
  sc.DefensePosition = PositionCodeOf(def);

  int year = line.SeasonYearCode + kSeasonYearBase;
  if (year < 1920 || year > 2050) year = kStandInYear;
  const EraTables& era = w.era;

  // Rates of the real season against the era.
  std::optional<double> rushLower;
  if (off == "RB") rushLower = x.RunBlock < 3 && x.PassBlock < 3 ? 0.85 : 0.7;
  const double rushRate = line.RushYards / (line.RushAttempts + 0.1) + 0.1;
  a.AltRushAvgPct = RateFactor(rushRate, era.EraRushingAverage[1][year], {1.15, rushLower}, d.Noise(20, 20));

  const double catchRate = line.ReceivingYards / (line.Receptions + 0.1) + 0.1;
  const Bounds catchBounds = off == "WR" ? Bounds{1.4, 1.0} : Bounds{off == "RB" ? 1.0 : 1.2, std::nullopt};
  a.AltReceivingAvgPct = RateFactor(catchRate, era.EraYardsPerCompletion[1][year], catchBounds, d.Noise(20, 20));

  const double passRate = line.PassingYards / (line.Completions + 0.1) + 0.1;
  a.AltPassingAvgPct = RateFactor(passRate, era.EraYardsPerCompletion[1][year], {1.3, 0.8}, d.Noise(20, 20));

  const double attempts = line.PassAttempts + 0.1;
  long completionNoise = d.Spread(10);
  for (int i = 0; i < 2; ++i) {
    if (d.R(10) == 1) completionNoise += d.Spread(5);
  }
  a.AltCompletionPct =
      RateFactor(100 * (line.Completions / attempts + 0.01), era.EraCompletionPct[1][year], {1.15, 0.9}, completionNoise);
  a.AltInterceptionPct = RateFactor(100 * (line.InterceptionsThrown / attempts + 0.01), era.EraInterceptionPct[1][year],
                                    {2, 0.5}, d.Noise(50, 35));
  a.AltTouchdownPassPct = RateFactor(100 * (line.PassingTouchdowns / attempts + 0.01), era.EraInterceptionPct[1][year],
                                     {2, 0.7}, d.Noise(50, 35));

  // Shuffled ratings.
  if (x.Receiving != 0) a.AltReceiving = ShuffledReceiving(d, x.Receiving, off);
  if (!def.empty()) {
    long run = ShuffledDefence(d, x.RunDefense, 1, false);
    if (def == "DL") run = std::max(run, 3L);
    if (def == "DB") run = std::min(run, 1L);
    a.AltRunDefense = KeepPresent(run, x.RunDefense);

    long pass = KeepPresent(ShuffledDefence(d, x.PassDefense, 2, false), x.PassDefense);
    if (def == "DB") pass = std::max(pass, 3L);
    if (def == "DL") pass = 0;
    a.AltPassDefense = pass;

    long rush = ShuffledDefence(d, x.PassRush, 1, true);
    if (def == "DL") rush = std::max(rush, 1L);
    if (def == "DB") rush = std::min(rush, 1L);
    a.AltPassRush = KeepPresent(rush, x.PassRush);
  }
  if (off == "OL") {
    long run = x.RunBlock + d.Spread(2);
    if (x.RunBlock >= d.R(4) + 3) run += d.Spread(3);
    run = std::clamp(run, 3L, 11L);
    a.AltRunBlock = run;
    a.AltPassBlock = std::clamp(run + x.PassBlock - x.RunBlock, 3L, 11L);
  }

  a.AltSpareFactor10 = 100 + d.Noise(7, 7);
  a.AltFieldGoalPct = 100 + d.Noise(7, 7);

  const double kickRate = line.KickReturnYardage / (line.KickReturns + 0.1) + 0.1;
  const Bounds kickBounds = line.KickReturns > 2 ? Bounds{1.4, 0.8} : Bounds{1.4, std::nullopt};
  a.AltKickReturnPct = RateFactor(kickRate, era.EraKickReturnAverage[1][year], kickBounds, d.Noise(20, 20));
  const double puntRate = line.PuntReturnYards / (line.PuntReturns + 0.1) + 0.1;
  const Bounds puntBounds = line.PuntReturns > 2 ? Bounds{1.4, 0.8} : Bounds{1.4, std::nullopt};
  a.AltPuntReturnPct = RateFactor(puntRate, era.EraPuntReturnAverage[1][year], puntBounds, d.Noise(20, 20));

  // Shares of targets, carries and pass attempts.
  if (line.Receptions > 0) {
    // A player with catches has a receiving rating; one stored without it keeps his share.
    const long share = x.Receiving != 0 ? CLng(100.0 * a.AltReceiving / x.Receiving) : 100;
    a.AltTargetsPct = std::clamp(share + d.Spread(10), 30L, 10000L);
  }
  const double games = line.Games + 0.1;
  if (off == "RB" && line.RushAttempts > 4) {
    long s = WorkloadFactor(d, line.RushAttempts / games, {17, 2200, 3, 20});
    if (x.RunBlock > 2 || x.PassBlock > 2) s = std::min(s, 200L);
    a.AltCarriesPct = std::clamp(s, 30L, 10000L);
  }
  if (off == "QB" && line.PassAttempts > 4) {
    a.AltPassAttemptsPct = std::clamp(WorkloadFactor(d, line.PassAttempts / games, {25, 4000, 4, 38}), 30L, 10000L);
  }

  DrawSeasonGamesAndFumbles(d, line, side.SideSeasonGames);

  const double q = a.AltGames / (line.Games + 0.01);
  a.AltCarriesPct = CLng(a.AltCarriesPct * q);
  a.AltTargetsPct = CLng(a.AltTargetsPct * q);
  a.AltPassAttemptsPct = CLng(a.AltPassAttemptsPct * q);
  for (I16& spare : a.AltSpareFactors) spare = CLng(spare * q);
  a.AltFumbles = Int(a.AltFumbles * q + 0.5);
}

}  // namespace tf
