/*
 * Turns a player's base ratings and the statistics of his own season into working ratings kept in
 * his extra record. ConvertStatsToRatings drives the full path: it gathers the era's norms into a
 * RatingBasis, has RateFromStatistics work out blocking, pass rush, defence and receiving, then
 * lays the honours overrides on top and sums up the defence. RateReceiver is a separate, shorter
 * path for receiving alone. Both find their player through LoopSide and PlayerIndex in the scratch
 * area and leave the era row, the boost and the raised team pass attempts behind, so the order in
 * which players are rated can influence the results.
 */
#include "reference/Ratings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "reference/PositionCodes.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Seasons are stored as an offset from 1850, so code 130 stands for 1980. The two year-code limits
// below are in the same unit, while the era years are plain calendar years.
constexpr int kSeasonYearBase = 1850;
constexpr int kLastConvertedYearCode = 155;  // 2005: later seasons come with their ratings
constexpr int kStrikeYearCode = 132;         // 1982: last season rated without sack figures
constexpr int kFirstEraYear = 1900;
constexpr int kLastEraYear = 2100;
constexpr int kFirstRecordedEraYear = 1919;
constexpr int kStandInEraYear = 2007;
constexpr int kNoLeagueTeam = 198;           // a PlayerTeam above it is on no league team
constexpr long kStandInSeasonGames = 16;
constexpr int kMaxReceiving = 13;
constexpr int kListedReceiverMaxAge = 33;
constexpr double kListedReceiverBoost = 1.1;
constexpr double kMaxReceiverBoost = 1.25;

// Built-in tables keyed by the names of real players. The rows are not part of the game's
// data set here; the lookups below serve whatever rows the tables hold.
constexpr std::array<HonouredDefenceRow, 0> kHonouredDefence{};
constexpr std::array<HonouredLineRow, 0> kHonouredLine{};
constexpr std::array<std::string_view, 0> kListedReceivers{};

// Int(0.85 x run + the larger of pass and 0.45 x rush + 0.5).
double CombinedDefense(double run, double pass, double rush) { return Int(0.85 * run + std::max(pass, 0.45 * rush) + 0.5); }

// The nearest whole number, halves to the even neighbour.
long Nearest(double v) { return CLng(v); }

// Keeps the index into the era tables on row 1 or 2; a player with another league code is measured
// against row 1.
int EraLeagueOf(const PlayerRecord& p) {
  const int code = p.LeagueCode;
  return code == 1 || code == 2 ? code : 1;
}

// The receiving rating from the ratio x of a player's catches per game to the era norm;
// share is his games over the season's games + 1.
long ReceivingFromRatio(double x, double boost, double share) {
  // Up to the era norm the rating grows by 5 per unit of x; above it by 3.75, times the boost.
  // Without a boost the two halves meet at x = 1 with 5. For x = 2 the second half gives 8.75 +
  // 0.5, cut to 9, and with a boost of 1.1 it gives 9.625 + 0.5, cut to 10. At or below the norm
  // the boost has no effect.
  long r = x <= 1 ? SaturateTrunc<long>(Int(5 * x + 0.5)) : SaturateTrunc<long>(Int(5 * (1 + 3 * x) * boost / 4 + 0.5));
  // A few good games must not give a top rating: below a quarter of the season the result stops at
  // 7, below half at 8.
  if (share < 0.25) r = std::min(r, 7L);
  else if (share < 0.5) r = std::min(r, 8L);
  // Callers come here with at least one catch, so the lowest result is 1 and 0 stays the mark of a
  // player without catches.
  return r == 0 ? 1 : r;
}

// The season-games cell the receiving formula divides by; an empty cell becomes 16.
long& SeasonGamesCell(World& w) {
  // Hands out a reference into the shared era table, so the 16 written into an empty cell stays
  // for later players of that league and year. EraLeague and EraYear must be set first.
  long& games = w.era.SeasonGames[w.scratch.EraLeague][w.scratch.EraYear];
  if (games < 1) games = kStandInSeasonGames;
  return games;
}

// Raises the side's team pass attempts to a quarter of the era's; gives the era's attempts.
double RaiseTeamPassAttempts(World& w) {
  const double era = static_cast<double>(w.era.EraPassAttempts[w.scratch.EraLeague][w.scratch.EraYear]);
  long& team = w.CurrentSide().TeamPassAttempts;
  // The floor bounds the pass factor. With 480 era attempts a team with 90 is raised to 120, and
  // TeamPassFactor then gives (2 x 480 / 120 + 1) / 3 = 3, about the highest it can reach.
  if (team < 0.25 * era) team = CLng(0.25 * era);
  return era;
}

// (2 x era attempts / team attempts + 1) / 3; a team without attempts in a season without
// figures takes the neutral factor.
double TeamPassFactor(double eraAttempts, long teamAttempts) {
  if (teamAttempts == 0) return 1;
  // A team that throws as often as the era average gets 1. At half the average the factor is 5/3,
  // at double it is 2/3, so catches on a team that rarely passes count for more.
  return (2 * eraAttempts / static_cast<double>(teamAttempts) + 1) / 3;
}

bool IsCollegeTeam(const World& w) { return w.sides[w.scratch.LoopSide].SideTeamHeader.TeamKind.Get() == "C"; }

void RunListedReceiverCheck(World& w, const std::string& offensePosition) {
  // The reset has to come before the check, since CheckListedReceiver leaves the boost alone for
  // an unlisted player and the previous player's 1.1 would carry over.
  w.scratch.ReceiverRatingBoost = 1;
  if (offensePosition == "WR" || offensePosition == "TE-WR") CheckListedReceiver(w);
}

struct Block {
  long Run = 0;
  long Pass = 0;
};

// Positions not named here, linemen among them, keep their base ratings. Tight ends and backs have
// both results derived from the base run block; the base pass block is not used for them.
Block BlockingRatings(const PlayerRecord& p, const StatLine& line, const std::string& position) {
  const long base = p.BaseRunBlock;
  const double g = line.Games;
  const double rec = line.Receptions;
  const double att = line.RushAttempts;
  Block b{base, p.BasePassBlock};
  if (IsAnyOf(position, {"WR", "QB", "RB-WR"})) return {0, 0};
  if (position == "TE") {
    // A tight end starts 2 above his base and loses a point at each of two catch rates. With base
    // 3 and 64 catches in 15 games the rate is 64 / 16 = 4, above 3.5 but not 5, so he gets run
    // block 4 and pass block 3.
    b.Run = base + 2;
    if (rec / (g + 1) > 3.5) --b.Run;
    if (rec / (g + 1) > 5) --b.Run;
    b.Pass = base;
    b.Run = std::max(b.Run, 2L);
    b.Pass = std::max(b.Pass, 2L);
  } else if (position == "RB" || position == "HB") {
    // For a back, extra is added to the base, so a base of 2 with no adjustment gives run block 4.
    // Many catches raise it, more than 15 carries a game lower it, and a back with fewer than 20
    // plays gets at most 1.
    long extra = base;
    if (rec > 10 && 1.5 * rec > att) ++extra;
    if (rec + att > 50 && rec > 0.5 * att) ++extra;
    if (att / (g + 1) > 15) --extra;
    extra = std::clamp(extra, 0L, 3L);
    if (extra > 1 && rec + att < 20) extra = 1;
    b.Run = extra + base;
    // A main ball carrier is held to 2, but the later comparison with base lifts him back to his
    // base rating. Base 3 with 12 carries a game goes from 6 to 2 and ends at 3, so the order of
    // these lines matters.
    if (att / (g + 1) > 10 && b.Run > 2) b.Run = 2;
    if (b.Run == 0) b.Run = 1;
    b.Run = std::max(b.Run, base);
    b.Pass = 1;
    if (base >= 4 && rec < 30) b.Pass = 3;
    else if (base >= 3) b.Pass = 2;
  }
  return b;
}

// The sack level of a season with sack figures: sacks per game against fixed steps.
long SackLevel(double perGame) {
  // The steps must stay in descending order, because the first one reached decides. A rate of 0.5
  // passes 0.49 at index 5 and gives 9 - 5 = 4; a positive rate below 0.17 gives 1.
  static constexpr std::array<double, 8> kSteps{1.15, 0.99, 0.86, 0.74, 0.62, 0.49, 0.34, 0.17};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    if (perGame >= kSteps[i]) return static_cast<long>(9 - i);
  }
  return perGame > 0 ? 1 : 0;
}

// Up to 1982 the rating comes from the base pass rush, with a rule for each position group that is
// adjusted by total, the sum of the three base defence ratings. Later seasons take the better of
// the scaled base and the sack level.
long PassRushRating(const PlayerRecord& p, const StatLine& line, const std::string& position, long total,
                    long sideSeasonGames) {
  const double pr0 = p.BasePassRush;
  // Taking off 0.01 tips exact halves downwards: a base of 1 gives 1.49 and so 1, where 1.5 would
  // round to the even 2.
  long rush = Nearest(1.5 * pr0 - 0.01);
  if (line.SeasonYearCode <= kStrikeYearCode) {
    if (position == "DL" || position == "DT") {
      rush = SaturateTrunc<long>(Int(1.3 * pr0 + 0.5));
      if (total >= 9) ++rush;
      // Weak overall defenders are held down. A base of 4 gives Int(5.2 + 0.5) = 5, which becomes
      // 3 for a total of 7 and 2 for a total of 5.
      if (rush > 1 && total <= 5) rush = 2;
      if (rush > 2 && total <= 7) rush = 3;
    } else if (position == "DE") {
      rush = SaturateTrunc<long>(Int(2 * pr0 + 0.5));
      // Each true comparison adds 1, so a total of 8 adds one point, 9 two, and 10 or more three.
      rush += (total >= 8) + (total >= 9) + (total >= 10);
      if (rush > 2 && total <= 5) rush = 3;
    } else if (IsAnyOf(position, {"S", "DB", "CB"})) {
      rush = SaturateTrunc<long>(pr0);
    } else if (position == "OLB") {
      rush = Nearest(1.25 * pr0);
      if (rush == 0 && total >= 6) rush = 1;
      if (rush < 2 && total >= 8) rush = 2;
      if (rush < 3 && total >= 9) rush = 3;
    } else {
      rush = Nearest(1.1 * pr0);
      if (rush == 0 && total >= 8) rush = 1;
    }
  } else {
    // Counting at least 35% of the side's season keeps a short appearance from looking like a high
    // sack rate. Two sacks in one game of a 16-game season are divided by 5.6, not 1.1, which
    // gives 0.36 and sack level 3.
    const double games = std::max(line.Games + 0.1, 0.35 * static_cast<double>(sideSeasonGames));
    rush = std::max(rush, SackLevel(line.Sacks / games));
    // Here the player's own games count. Below 0.3 sacks a game the rating stops at 2 however high
    // the base was: a base of 4 with 4 sacks in 16 games falls from 6 to 2.
    rush = std::min(rush, line.Sacks / (line.Games + 0.1) < 0.3 ? 2L : 10L);
  }
  return std::min({rush, 10L, total + 2});
}

struct Defence {
  long Run = 0;
  long Pass = 0;
  long Rush = 0;
};

// Splits total between run and pass so that CombinedDefense of the parts comes out near total
// again. Linemen put what the rush leaves into run, linebackers hold at most 3 in pass, backs lean
// to pass and a CB puts everything there. A position outside these groups keeps the scaled base
// run and a pass rating of 0.
Defence DefenceRatings(const PlayerRecord& p, const std::string& position, long total, long rush) {
  Defence d{Nearest(1.1 * p.BaseRunDefense + 0.45), 0, rush};
  if (!position.empty() && total < 3) total = 3;
  if (IsAnyOf(position, {"DE", "DT", "DL"})) {
    if (d.Rush == 0) d.Rush = 1;
    if (d.Rush < 2 && total >= 8) d.Rush = 2;
    // Solves total = 0.85 x run + 0.45 x rush for run. Total 8 with rush 4 gives 6.2 / 0.85 + 0.5
    // = 7.79, so run 7, and CombinedDefense of 7, 0 and 4 returns 8.
    d.Run = SaturateTrunc<long>(Int((static_cast<double>(total) - 0.45 * d.Rush) / 0.85 + 0.5));
    d.Run = std::max(std::min(d.Run, total), 2L);
  } else if (IsAnyOf(position, {"LB", "ILB", "DE-LB", "OLB"})) {
    d.Run = std::max(d.Run, 2L);
    if (d.Run < 0.5 * total) d.Run = SaturateTrunc<long>(Int(0.5 * total + 0.5));
    d.Pass = SaturateTrunc<long>(Int(total - 0.85 * d.Run + 0.5));
    // Pass above 3 moves over to run. Total 7 with run 4 gives pass 4, which becomes run 5 and
    // pass 3.
    if (d.Pass > 3) {
      d.Run += d.Pass - 3;
      d.Pass = 3;
    }
    // The next three steps guarantee a pass rating of 1, of 2 from total 5 and of 3 from total 7.
    // Each point is paid for with a point of run, and the steps build on one another in this
    // order.
    if (d.Pass == 0) {
      d.Pass = 1;
      --d.Run;
    }
    if (total >= 5 && d.Pass < 2) {
      d.Pass = 2;
      --d.Run;
    }
    if (total >= 7 && d.Pass < 3) {
      d.Pass = 3;
      --d.Run;
    }
    if (CombinedDefense(d.Run, d.Pass, d.Rush) > total) --d.Run;
  } else if (IsAnyOf(position, {"DB", "S", "LB-S"})) {
    d.Run = std::max(d.Run, total >= 9 ? 2L : 1L);
    d.Run = std::min(d.Run, total <= 4 ? 1L : 5L);
    d.Pass = SaturateTrunc<long>(Int(total - 0.85 * d.Run + 0.5));
    // Keeps a back's pass rating above his run rating. Total 6 with run 5 leaves pass 2, so he
    // ends with run 2 and pass 3.
    if (d.Run >= d.Pass) {
      d.Run = d.Pass;
      d.Pass = d.Pass + 1;
    }
  } else if (position == "CB") {
    d.Run = 0;
    d.Pass = total;
  }
  d.Rush = std::min(d.Rush, 10L);
  // Comes last because run and rush were filled from the base ratings before the position was
  // looked at; without a position all three must be 0.
  if (position.empty()) d = {};
  return d;
}

// The basis of the conversion for the player of the loop, after the conversion's own changes
// to the side and the tables: the team's pass attempts are raised, and for a player with
// catches an empty season-games cell becomes 16 and the listed-receiver check runs.
RatingBasis ConversionBasis(World& w, const PlayerRecord& p, const StatLine& line, const std::string& offensePosition) {
  Scratch& s = w.scratch;
  const int year = line.SeasonYearCode + kSeasonYearBase;
  // No upper bound is needed here: ConvertStatsToRatings has already turned away seasons after
  // 2005.
  s.EraYear = year < kFirstRecordedEraYear ? kStandInEraYear : year;
  s.EraLeague = EraLeagueOf(p);
  RaiseTeamPassAttempts(w);
  const bool catches = line.Receptions != 0 && line.Games != 0;
  if (catches) {
    SeasonGamesCell(w);
    RunListedReceiverCheck(w, offensePosition);
  }
  RatingBasis basis = EraRatingBasis(w.era, s.EraLeague, s.EraYear, w.CurrentSide().TeamPassAttempts,
                                     w.CurrentSide().SideSeasonGames, p.PlayerTeam <= kNoLeagueTeam, IsCollegeTeam(w));
  // Without catches the check did not run and ReceiverRatingBoost may still belong to an earlier
  // player, so the basis keeps its own 1.
  if (catches) basis.ReceiverBoost = s.ReceiverRatingBoost;
  return basis;
}

}  // namespace

long OverallDefense(double run, double pass, double rush) {
  // Run and pass act as floors because run is weighted down in the sum: run 10 alone gives Int(8.5
  // + 0.5) = 9, and the floor makes it 10.
  return SaturateTrunc<long>(std::max({CombinedDefense(run, pass, rush), run, pass}));
}

// The tables are searched by exact comparison, so spelling and capitals of the names must agree
// with the rows.
std::string HonoursKey(int seasonYear, std::string_view firstName, std::string_view lastName) {
  return std::to_string(seasonYear) + " " + Trim(firstName) + " " + Trim(lastName);
}

// Returns the first matching row, or null. The pointer refers into the caller's rows and is valid
// as long as they are.
const HonouredDefenceRow* FindHonouredDefence(std::span<const HonouredDefenceRow> rows, std::string_view key) {
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const HonouredDefenceRow& r) { return r.Key == key; });
  return it == rows.end() ? nullptr : &*it;
}

const HonouredLineRow* FindHonouredLine(std::span<const HonouredLineRow> rows, std::string_view key,
                                        std::string_view city) {
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const HonouredLineRow& r) {
    return r.Key == key && (r.City.empty() || r.City == city);
  });
  return it == rows.end() ? nullptr : &*it;
}

bool IsListedReceiver(std::span<const std::string_view> names, std::string_view spacedName) {
  return std::find(names.begin(), names.end(), spacedName) != names.end();
}

RatingBasis EraRatingBasis(const EraTables& era, int eraLeague, int eraYear, long teamPassAttempts,
                           long sideSeasonGames, bool onLeagueTeam, bool college) {
  RatingBasis basis;
  basis.SideSeasonGames = sideSeasonGames;
  const double eraAttempts = static_cast<double>(era.EraPassAttempts[eraLeague][eraYear]);
  if (teamPassAttempts < 0.25 * eraAttempts) teamPassAttempts = CLng(0.25 * eraAttempts);
  basis.TeamPassFactor = onLeagueTeam ? TeamPassFactor(eraAttempts, teamPassAttempts) : 1;
  const long games = era.SeasonGames[eraLeague][eraYear];
  basis.SeasonGames = static_cast<double>(games < 1 ? kStandInSeasonGames : games);
  basis.ReceptionNorm = static_cast<double>(era.EraReceptionNorm[eraLeague][eraYear]) / basis.SeasonGames;
  // A lower norm makes college catches count for more: 4 catches a game becomes 3, so the same
  // player's ratio rises by a third.
  if (college) basis.ReceptionNorm *= 0.75;
  return basis;
}

StatisticRatings RateFromStatistics(const PlayerRecord& p, const StatLine& line, const RatingBasis& basis) {
  const std::string offence = p.OffPosition.Get();
  const std::string defence = p.DefPosition.Get();
  StatisticRatings r;
  const Block block = BlockingRatings(p, line, offence);
  r.RunBlock = block.Run;
  r.PassBlock = block.Pass;

  const long total = p.BaseRunDefense + p.BasePassDefense + p.BasePassRush;
  // Rush is settled before the rest because a lineman's run rating is what remains of total after
  // it.
  const long rush = PassRushRating(p, line, defence, total, basis.SideSeasonGames);
  const Defence d = DefenceRatings(p, defence, total, rush);
  r.RunDefense = d.Run;
  r.PassDefense = d.Pass;
  r.PassRush = d.Rush;

  if (line.Receptions > 0 && line.Games > 0) {
    const double norm = basis.ReceptionNorm == 0 ? 2 : basis.ReceptionNorm;
    // Catches per game against the norm: 60 in 15 games with a norm of 4 and factor 1 give x = 1
    // and a rating of 5. An empty norm counts as 2, which also avoids a division by zero.
    const double x = line.Receptions / static_cast<double>(line.Games) / norm * basis.TeamPassFactor;
    r.Receiving = ReceivingFromRatio(x, basis.ReceiverBoost, line.Games / (basis.SeasonGames + 1));
  }
  return r;
}

void ConvertStatsToRatings(World& w) {
  Scratch& s = w.scratch;
  // Has to stand before the references below are taken, since they are bound to the slot.
  // PlayerIndex remains 1 afterwards.
  if (s.FreeAgentRatingMode == 1) s.PlayerIndex = 1;
  Side& side = w.CurrentSide();
  const int slot = s.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  const StatLine& line = side.StatLines[1][slot];
  if (x.RatingsMarker == kRatingsMarker || s.RawTeamLoad == "Y" || line.SeasonYearCode > kLastConvertedYearCode ||
      p.PlayerTeam != s.TeamNumber) {
    return;
  }

  // Blocking counters of the replayed season and the current game start again.
  for (int l = 2; l <= 3; ++l) {
    PassingSplitsRecord& splits = side.PassingSplits[l][slot];
    splits.BadRuns = 0;
    splits.BigHoles = 0;
    splits.SacksAllowed = 0;
    splits.Penalties = 0;
    splits.PenaltyYardage = 0;
    splits.KicksBlocked = 0;
  }

  s.OffensePosition = PositionCode(p.OffPosition);
  s.DefensePosition = PositionCode(p.DefPosition);
  // The positions must be in scratch by now, as the basis uses the offensive one for the receiver
  // check. Building the basis changes the side and the era tables; the rating itself changes
  // nothing.
  const StatisticRatings r = RateFromStatistics(p, line, ConversionBasis(w, p, line, s.OffensePosition.Str()));
  x.RunBlock = r.RunBlock;
  x.PassBlock = r.PassBlock;
  x.RunDefense = r.RunDefense;
  x.PassDefense = r.PassDefense;
  x.PassRush = r.PassRush;
  x.Receiving = r.Receiving;

  // Runs after the rating, which needs the base pass and run defence before they are corrected,
  // and before the total, so that overrides count in TotalDefense.
  ApplyHonouredPlayerRatings(w);

  if (s.DefensePosition.empty()) {
    x.TotalDefense = 0;
    x.RunDefense = 0;
    x.PassRush = 0;
    x.PassDefense = 0;
  }
  if (s.OffensePosition.empty()) {
    x.RunBlock = 0;
    x.PassBlock = 0;
  }
  x.TotalDefense = OverallDefense(x.RunDefense, x.PassDefense, x.PassRush);
  if (p.DefPosition.Get().empty()) {
    x.RunDefense = 0;
    x.PassDefense = 0;
    x.PassRush = 0;
    x.TotalDefense = 0;
    p.BaseRunDefense = 0;
  }
}

void RateReceiver(World& w) {
  Scratch& s = w.scratch;
  Side& side = w.CurrentSide();
  const int slot = s.PlayerIndex;
  const PlayerRecord& p = side.Players[slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  const StatLine& line = side.StatLines[1][slot];
  // With the stamp set, a later ConvertStatsToRatings leaves this player alone.
  x.RatingsMarker = kRatingsMarker;
  const int year = line.SeasonYearCode + kSeasonYearBase;
  // A season year beyond the era tables would index past them: it takes the stand-in season.
  s.EraYear = year < kFirstEraYear || year > kLastEraYear ? kStandInEraYear : year;
  s.EraLeague = EraLeagueOf(p);

  const double eraAttempts = RaiseTeamPassAttempts(w);
  long& teamAttempts = side.TeamPassAttempts;
  // The extra attempt keeps the divisor of the factor above zero even where the era has no
  // attempts on record.
  ++teamAttempts;
  const bool college = IsCollegeTeam(w);
  double f = TeamPassFactor(eraAttempts, teamAttempts);
  if (teamAttempts > 1000 || p.PlayerTeam > kNoLeagueTeam || college) f = 1;

  const std::string position = p.OffPosition.Get();
  long rating = 0;
  if (line.Receptions > 0 && line.Games > 0) {
    const double games = static_cast<double>(SeasonGamesCell(w));
    const double norm = static_cast<double>(w.era.EraReceptionNorm[s.EraLeague][s.EraYear]) / games;
    double ratio = line.Receptions / static_cast<double>(line.Games) / (norm == 0 ? 2 : norm) * f;
    double share = line.Games / (games + 1);
    if (college) {
      // College seasons of early eras had fewer passes: their catches count for more.
      const double eraFactor = year < 1950 ? 1.4 : year < 1960 ? 1.3 : year < 1970 ? 1.2 : year < 1980 ? 1.1 : 1.0;
      ratio *= eraFactor;
      // Lets college players escape the short-season caps sooner: 7 of 16 games is a share of
      // 0.41, raised to 0.55, so the cap of 8 no longer applies.
      share *= 1.33;
    }
    RunListedReceiverCheck(w, position);
    rating = ReceivingFromRatio(ratio, s.ReceiverRatingBoost, share);
  }
  // Backs who catch often for their carries gain up to 2 points: 45 catches on 60 carries is 45 /
  // 61 = 0.74 and adds 2. The added 1 covers a back without carries.
  if (position == "RB" && line.Receptions > 9) {
    const double perCarry = line.Receptions / (line.RushAttempts + 1.0);
    if (perCarry > 0.6) rating += 2;
    else if (perCarry > 0.3) rating += 1;
  }
  x.Receiving = std::min(rating, static_cast<long>(kMaxReceiving));
}

// With no rows in the tables both lookups return null, and just the base corrections in the middle
// take effect. These follow the split in DefenceRatings: no pass for linemen, at most 3 for
// linebackers, no run for a CB.
void ApplyHonouredPlayerRatings(World& w) {
  const Scratch& s = w.scratch;
  Side& side = w.CurrentSide();
  const int slot = s.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  const int year = side.StatLines[1][slot].SeasonYearCode + kSeasonYearBase;
  const std::string key = HonoursKey(year, side.PlayerFirstName[slot], side.PlayerLastName[slot]);

  if (const HonouredDefenceRow* row = FindHonouredDefence(kHonouredDefence, key)) {
    x.RunDefense = row->RunDefense;
    x.PassDefense = row->PassDefense;
    x.PassRush = row->PassRush;
  }

  const std::string position = p.DefPosition.Get();
  if (IsAnyOf(position, {"DE", "DT", "DL"})) {
    p.BasePassDefense = 0;
  } else if (IsAnyOf(position, {"LB", "DE-LB", "ILB", "OLB"})) {
    p.BasePassDefense = std::min<int>(p.BasePassDefense, 3);
  } else if (position == "CB") {
    p.BaseRunDefense = 0;
  }

  if (FindHonouredLine(kHonouredLine, key, side.SideTeamHeader.City.Get()) != nullptr) {
    const int blocking = year >= 1961 ? 11 : 10;
    x.RunBlock = blocking;
    x.PassBlock = blocking;
  }
}

void CheckListedReceiver(World& w) {
  Scratch& s = w.scratch;
  const Side& side = w.CurrentSide();
  const int slot = s.PlayerIndex;
  const std::string name = Trim(side.PlayerFirstName[slot]) + " " + Trim(side.PlayerLastName[slot]);
  s.ListedReceiver = IsListedReceiver(kListedReceivers, name) ? 1 : 0;
  // Age overrules the list, so this must follow the lookup and precede the boost.
  if (side.Players[slot].Age >= kListedReceiverMaxAge) s.ListedReceiver = 0;
  if (s.ListedReceiver == 1) s.ReceiverRatingBoost = kListedReceiverBoost;
  s.ReceiverRatingBoost = std::min(s.ReceiverRatingBoost, kMaxReceiverBoost);
}

void UpdateRatingsStub(World&) {}

}  // namespace tf
