/*
 * Puts a money value on one player from his season statistics, his working ratings and the
 * averages of his era. FigurePlayerSalary adds an offensive and a defensive part, passes the sum
 * through special teams, corrects it for fumbles, penalties, season and durability, then applies a
 * floor and a usage bonus and stores it in Salary. LoopSide and PlayerIndex choose the player, and
 * his working ratings must be in place beforehand because blocking and defence are priced from
 * them. Counting statistics are largely scaled to a 16-game season, the factor z.
 */
#include "reference/Salary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PasserRating.h"
#include "reference/PositionCodes.h"
#include "reference/Ratings.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr int kSeasonYearBase = 1850;
constexpr int kStandInYear = 2006;
// Applied after all the factors and before the usage bonus, so negative parts can't push a salary
// below it.
constexpr double kMinimumValue = 350;

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Averages of one league and season. They serve as divisors, so a player's figures count relative
// to his own time.
struct Era {
  double rushAverage, completionPct, yardsPerCompletion, interceptionPct, sacksPer100, games;
};

// The passing part of a passer's value: his passer rating, lifted for early seasons and
// weighted by his attempts.
double PassingPart(World& w, const StatLine& line, int year, const Era& era, double z) {
  // PasserRating works on the World and leaves its result in CalcValue, so the mode is set before
  // the call and the result picked up right after it.
  w.scratch.StatLineMode = 1;
  PasserRating(w);
  double r = w.scratch.CalcValue;
  if (year <= 2008) r += (2008 - year) * 0.1;
  // A rating of 83 is neutral. A rating of 100 reaches the upper limit and becomes 110, while 60
  // is held at the lower limit and becomes 48.
  const double f = std::clamp(r / 83, 0.8, 1.1);
  r *= f;
  const double attempts = line.PassAttempts;
  const double a = attempts * z;
  // The steps use attempts scaled to 16 games: 480 weigh 60. At 200 or fewer the weight is a
  // seventh of the unscaled attempts, so 140 weigh 20.
  const double weight = a > 500 ? 65 : a > 450 ? 60 : a > 400 ? 55 : a > 350 ? 45 : a > 300 ? 40 : a > 250 ? 35
                        : a > 200 ? 30 : attempts / 7;
  return 900 / (era.completionPct * era.yardsPerCompletion) * r * weight;
}

// The offensive position the value is figured for: a quarterback who also runs or catches
// counts where most of his plays were.
std::string ValuedOffensePosition(const std::string& position, const StatLine& line) {
  // On equal counts the player is valued as a runner or receiver, not as a quarterback.
  if (position == "QB-RB") return line.RushAttempts < line.PassAttempts ? "QB" : "RB";
  if (position == "QB-WR") return line.Receptions < line.PassAttempts ? "QB" : "WR";
  return position;
}

// Quarterbacks are priced by passing, the listed backs and receivers by yardage, and all other
// positions as linemen by their block ratings.
double OffenceValue(World& w, const std::string& position, const StatLine& line, int year, const Era& era, double z) {
  PlayerExtraRecord& x = w.CurrentSide().PlayerExtras[w.scratch.PlayerIndex];
  if (position == "QB") {
    double v = PassingPart(w, line, year, era, z);
    if (line.PassingTouchdowns * z > 15) v += 7 * (line.PassingTouchdowns * z - 15);
    return v + line.PassAttempts / 3.0 * z;
  }
  if (!IsAnyOf(position, {"RB-WR", "RB", "WR", "TE", "TE-WR", "HB", "QB-WR"})) {
    // Linemen: a block rating above 13 is a corrupt value and is cleared.
    PlayerRecord& p = w.CurrentSide().Players[w.scratch.PlayerIndex];
    if (x.PassBlock > 13) x.PassBlock = 0;
    if (x.RunBlock > 13) x.RunBlock = 0;
    if (p.BasePassBlock > 13) p.BasePassBlock = 0;
    if (p.BaseRunBlock > 13) p.BaseRunBlock = 0;
    const double b = (x.RunBlock + x.PassBlock) / 2.0;
    // An average block of 3 is worth nothing and less is negative. At 10 the parts are 5250 + 350
    // + 300 = 5900.
    double v = 750 * (b - 3);
    if (b >= 7) v += 100 * (b - 6.5);
    if (b >= 9) v += 150 * (b - 8);
    return v;
  }
  const double a = era.rushAverage;
  const double receivingWeight = 1080 / (era.completionPct * era.yardsPerCompletion);
  // Backs earn more from rushing, others from receiving. With an era average of 5 yards a carry, a
  // rushing yard is worth 2.2 to an RB and 1.4 to a receiver. The prefix test takes in RB-WR as
  // well.
  double v = StartsWith(position, "RB")
                 ? line.RushYards * (1 + 5 / a) / 2 * 2 * 1.1 + line.ReceivingYards * receivingWeight * 2 * 0.7
                 : line.RushYards * (5 / a) * 2 * 0.7 + line.ReceivingYards * receivingWeight * 2 * 1.1;
  // Yards per carry scaled so that the era average becomes 5. In the workload term below, an
  // average runner therefore earns 7 x 20 for each carry a game beyond 5, and one under 3 loses
  // value.
  const double e = line.RushYards / (line.RushAttempts + 0.1) * 5 / a;
  const double carries = line.RushAttempts / (line.Games + 0.1);
  if (carries >= 5) v += (carries - 5) * 7 * (10 * e - 30);
  if (line.RushTouchdowns * z > 5) v += 7 * (line.RushTouchdowns * z - 5);
  if (line.ReceivingTouchdowns * z > 5) v += 8 * (line.ReceivingTouchdowns * z - 5);
  if (line.Receptions * z > 60) v += 12 * (line.Receptions * z - 60);
  const double perCatch = line.ReceivingYards / (line.Receptions + 0.1);
  // Dividing by z cancels the scaling in the return, so this bonus depends on the actual catches
  // alone.
  if (perCatch >= 14) v += 5 * (perCatch - 14) * line.Receptions / z;
  if (line.Completions >= 1) v += PassingPart(w, line, year, era, z);
  // A run block of 1 is neutral; 0 costs 125.
  return v * z + 125 * x.RunBlock - 125;
}

double DefenceValue(const StatLine& line, double t, const Era& era, double z) {
  // The slope gets steeper with the rating t: 7 gives 2000 + 730 + 50 = 2780, and 9 gives 3000 +
  // 1460 + 250 + 150 = 4860. Below 3 the base part is negative.
  double v = 500 * t - 1500;
  if (t > 5) v += 365 * t - 1825;
  if (t > 6) v += 100 * (t - 6.5);
  if (t > 8) v += 150 * t - 1200;
  v += line.Sacks * 15 * (6.5 / era.sacksPer100) * z;
  v += line.Interceptions * 25 * (3 / era.interceptionPct) * z;
  return v + line.InterceptionLong / 2.0;
}

double SpecialTeamsValue(double v, const StatLine& line, double z) {
  v += line.PuntReturnYards / 3.0 + line.KickReturnYardage / 3.0 * z;
  const double made = line.FieldGoalsMade;
  const double p = made / (line.FieldGoalsAttempted + 1.0);
  // Squaring the success rate rewards accuracy over volume: 24 of 29 gives 24 / 30 = 0.8, so 14 x
  // 0.64 x 75 = 672.
  if (made > 10) v += (made - 10) * p * p * 75;
  if (line.ExtraPointsMade > 20 && line.ExtraPointsAttempted >= 1) {
    v += static_cast<double>(line.ExtraPointsMade) / line.ExtraPointsAttempted * 200;
  }
  v *= z;
  // Starts from zero, since 20 x 49 = 980: a long of 50 adds 20, one of 55 adds 120.
  if (line.FieldGoalLong > 49) v += 20.0 * line.FieldGoalLong - 980;
  const double net = (line.PuntYardage + line.PuntReturnYardsAllowed - 20.0 * line.PuntTouchbacks) / (line.Punts + 0.1);
  v += 5 * net;
  // The test for a net above 40 also keeps the base of the power positive, as a fractional
  // exponent has no real result for a negative one.
  if (line.Punts * z > 32 && net > 40) v += std::pow(net - 40, 1.3) * 35;
  return v + line.Punts;
}

// The penalty-rating factor. A player with no position on either side of the ball keeps his
// value: the rating weighs only how often a player is flagged at his position.
double PenaltyFactor(const std::string& rating, const std::string& off, const std::string& def,
                     const std::string& special) {
  // A rating of "-" lowers the value and any other raises it: a guard gets 0.93 or 1.07. Kickers
  // and punters are tested first and stay at 1 even with another position.
  const double s = rating == "-" ? -1 : 1;
  if (IsAnyOf(special, {"K", "P", "K-P"})) return 1;
  if (off.empty()) return def.empty() ? 1 : 1 + 0.05 * s;
  if (off == "G" || off == "C-G") return 1 + 0.07 * s;
  if (IsAnyOf(off, {"T", "G-T", "C-G-T", "C-T", "OL"})) return 1 + 0.09 * s;
  if (off == "WR") return 1 + 0.05 * s;
  return 1 + 0.03 * s;
}

// Seasons of strikes, two-way eras and early workhorse backs count for less.
double WithSeasonFactors(double v, int year, bool twoWay, const StatLine& line, const PlayerExtraRecord& x) {
  if (year == 1982) v *= 0.7;
  if (year == 1987) v *= 0.9;
  if (twoWay) {
    if (year <= 1943) v *= 0.6;
    else if (year <= 1945) v *= 0.7;
    else if (year <= 1947) v *= 0.8;
    else if (year <= 1949) v *= 0.9;
    if (x.TotalDefense > 4 && (line.RushAttempts > 99 || line.PassAttempts > 99)) v *= 0.9;
    // The cuts multiply: with 7 in both ratings all three apply and leave 0.729, with 6 in one of
    // them two apply and leave 0.81.
    for (int k = 4; k <= 6; ++k) {
      if (x.TotalDefense > k && x.RunBlock > k) v *= 0.9;
    }
  }
  if (year < 1953 && line.RushAttempts > 99) v *= 0.9;
  return v;
}

double WithDurability(double v, int durability) {
  // Durability 7 is neutral, 17 / 17. The levels 1 to 4 are cut a second time below: 2 leaves 12 /
  // 17 x 0.65, about 0.46.
  v = v * (durability + 10) / 17;
  switch (durability) {
    case 1: return v * 0.5;
    case 2: return v * 0.65;
    case 3: return v * 0.8;
    case 4: return v * 0.9;
    default: return v;
  }
}

}  // namespace

void SetPlayerSalary(World& w) { FigurePlayerSalary(w); }

double FigurePlayerSalary(World& w) {
  Scratch& s = w.scratch;
  // Index 0 means that no player or side is chosen; the result is 0 and no salary is written.
  if (s.PlayerIndex == 0 || s.LoopSide == 0) return 0;
  Side& side = w.CurrentSide();
  const int slot = s.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  const StatLine& line = side.StatLines[1][slot];
  s.OffensePosition = PositionCode(p.OffPosition);
  s.DefensePosition = PositionCode(p.DefPosition);
  s.SpecialPosition = PositionCode(p.StPosition);

  // Refreshed from its three parts, as the defensive value and the two-way cuts both read the
  // total.
  x.TotalDefense = OverallDefense(x.RunDefense, x.PassDefense, x.PassRush);

  const int year = line.SeasonYearCode + kSeasonYearBase;
  s.EraYear = year < 1919 || year > 2100 ? kStandInYear : year;
  s.EraLeague = p.LeagueCode == 1 || p.LeagueCode == 2 ? p.LeagueCode : 1;
  // An empty rushing average marks a league without figures for that year; row 1 takes over before
  // the averages are used as divisors.
  if (w.era.EraRushingAverage[s.EraLeague][s.EraYear] == 0) s.EraLeague = 1;
  const int l = s.EraLeague;
  const int y = s.EraYear;
  const Era era{w.era.EraRushingAverage[l][y],  w.era.EraCompletionPct[l][y], w.era.EraYardsPerCompletion[l][y],
                w.era.EraInterceptionPct[l][y], w.era.EraSacksPer100[l][y],  static_cast<double>(w.era.SeasonGames[l][y])};
  // A 12-game season gives 1.33, so its totals compare with those of 16 games.
  const double z = 16 / era.games;

  const std::string off = ValuedOffensePosition(s.OffensePosition.Str(), line);
  double v = 0;
  if (!off.empty()) v = OffenceValue(w, off, line, y, era, z);
  if (!s.DefensePosition.empty()) v += DefenceValue(line, x.TotalDefense, era, z);
  // Must follow offence and defence, because the function takes the sum so far and returns it
  // changed instead of a part to add.
  if (!s.SpecialPosition.empty()) v = SpecialTeamsValue(v, line, z);
  v -= line.Fumbles * 10 * z;
  v += line.FumblesRecovered * 15 * z;
  const std::string penalty = p.PenaltyRating.Get();
  if (!penalty.empty()) v *= PenaltyFactor(penalty, off, s.DefensePosition.Str(), s.SpecialPosition.Str());
  v = WithSeasonFactors(v, y, !off.empty() && !s.DefensePosition.empty(), line, x);
  v = WithDurability(v, side.PlayerRatings[slot].Durability);

  v = std::max(v, kMinimumValue);
  switch (side.PlayerUsage[slot].SpecialTeamsLevel) {
    case 1: v = std::max(v + 50, 400.0); break;
    case 2: v += 125; break;
    case 3: v += 300; break;
    default: break;
  }
  // The record keeps whole units, while the caller gets the value with its fraction.
  p.Salary = SaturateTrunc<long>(Int(v));
  return v;
}

}  // namespace tf
