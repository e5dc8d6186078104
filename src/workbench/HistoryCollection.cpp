/*
 * Turns the seasons of the all-players catalog into careers and blends each career into one
 * composite player, written as a free agent of the edition's history season folder. The catalog is
 * read whole, corrected, and grouped by name and college; a scan in catalog order then gathers
 * each career and marks its seasons as used. For each career, weights are chosen from the
 * salaries, and weighted sums over the chosen seasons give the statistics, ratings, positions and
 * team. Side 1's first slot serves as a workspace for the running style and salary routines, so
 * whatever it held is lost.
 */
#include "workbench/HistoryCollection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "data/PlayerFiles.h"
#include "game/loading/PlayerFactors.h"
#include "reference/Salary.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/Catalog.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

// Used three times: a career cannot start before this season, cannot take in an earlier one, and a
// composite dated earlier is not written.
constexpr int kFirstSeason = 1940;
constexpr int kModernSeason = 1995;  // tackles, stuffs, deflections, hurries and drops counted from here
// Repeated subtraction of weights can leave a tiny remainder instead of 0; anything this small
// counts as used up.
constexpr double kNoWeightLeft = 1e-9;

// ---- the catalog ---------------------------------------------------------------------------

struct Entry {
  PlayerRecord Player;
  StatLine Real;
  PlayerExtraRecord Extra;
  PlayerRatingsRecord Ratings;
  PlayerUsageRecord Usage;
  int Season = 0;
  // Season less age, so age 25 in 1975 gives 1950. It is compared between seasons to keep players
  // of the same name and college apart.
  int Birth = 0;
  bool Minor = false;
  // Upper-case full name followed by the college, both untrimmed, so entries meet only when the
  // stored texts agree apart from case.
  std::string Key;
};

// The year range guards the array index. A season outside it counts as having no games.
long SeasonGamesOf(const World& w, int year) {
  return year >= 1900 && year <= 2100 ? w.era.SeasonGames[1][year] : 0;
}

// All four limits must hold. In a 14-game season the games limit is 2.8, so 2 games can be minor
// and 3 cannot; 30 passes, 100 rushes or 30 receptions each make a season count regardless of
// games.
bool IsMinorSeason(const World& w, const Entry& e) {
  return e.Real.Games <= 0.2 * static_cast<double>(SeasonGamesOf(w, e.Season)) && e.Real.PassAttempts < 30 &&
         e.Real.RushAttempts < 100 && e.Real.Receptions < 30;
}

// ---- the composite's statistics -----------------------------------------------------------

using S = StatLine;
// Weighted means, by width.
constexpr std::array<U8 S::*, 27> kMeanBytes = {
    &S::Games,          &S::Fumbles,              &S::FumblesRecovered,     &S::FumbleTouchdowns,
    &S::RushTouchdowns, &S::Receptions,           &S::ReceivingTouchdowns,  &S::PassingTouchdowns,
    &S::InterceptionsThrown, &S::TimesSacked,     &S::Sacks,                &S::Interceptions,
    &S::InterceptionTouchdowns, &S::KickReturns,  &S::KickReturnTouchdowns, &S::FairCatches,
    &S::PuntReturnTouchdowns, &S::ExtraPointsAttempted, &S::ExtraPointsMade, &S::FieldGoalsAttempted,
    &S::FieldGoalsMade, &S::Punts,                &S::PuntTouchbacks,       &S::PuntsBlocked,
    &S::PuntsReturned,  &S::PuntsInside20,        &S::ForcedFumbles};
constexpr std::array<I16 S::*, 13> kMeanWords = {
    &S::RushAttempts,       &S::RushYards,        &S::ReceivingYards, &S::PassAttempts,  &S::Completions,
    &S::PassingYards,       &S::InterceptionYards, &S::KickReturnYardage, &S::PuntReturns, &S::PuntReturnYards,
    &S::PuntYardage,        &S::PuntLong,         &S::PuntReturnYardsAllowed};
// Counted only when every chosen season is modern.
constexpr std::array<U8 S::*, 5> kModernBytes = {&S::Drops, &S::Tackles, &S::Stuffs, &S::PassesDefensed, &S::Hurries};
constexpr std::array<I16 S::*, 1> kModernWords = {&S::YardsAfterCatch};
// Longest gains: (best + mean) / 2, or (3 best + mean) / 4, some kept at the best above 49.
struct Longest {
  // Exactly one of Word and Byte is set in each row; the two accessors below test Word and
  // otherwise use Byte.
  I16 S::*Word;
  U8 S::*Byte;
  int BestWeight;  // 1: (M + m) / 2; 3: (3M + m) / 4
  bool BestAbove49;
};
constexpr std::array<Longest, 7> kLongest = {{{&S::RushLong, nullptr, 1, false},
                                              {&S::ReceivingLong, nullptr, 1, false},
                                              {&S::PassLong, nullptr, 1, false},
                                              {&S::KickReturnLong, nullptr, 1, true},
                                              {&S::PuntReturnLong, nullptr, 1, true},
                                              {&S::InterceptionLong, nullptr, 3, true},
                                              {nullptr, &S::FieldGoalLong, 3, false}}};

double LongestOf(const StatLine& s, const Longest& l) { return l.Word ? (s.*(l.Word)).Get() : (s.*(l.Byte)).Get(); }
void SetLongest(StatLine& s, const Longest& l, double v) {
  if (l.Word) s.*(l.Word) = v;
  else s.*(l.Byte) = v;
}

using E = PlayerExtraRecord;
// Total defence is left out on purpose of the means: it is worked out from the finished ratings at
// the end of BuildComposite.
constexpr std::array<U8 E::*, 6> kExtraRatings = {&E::RunDefense, &E::PassRush, &E::PassDefense,
                                                  &E::RunBlock,   &E::PassBlock, &E::Receiving};
using R = PlayerRatingsRecord;
constexpr std::array<U8 R::*, 6> kCompositeRatings = {&R::ShortYardage, &R::Breakaway, &R::Durability,
                                             &R::Audible,      &R::Pressure,  &R::UsageClass};

// Int(sum / W + 0.5).
double Mean(double sum, double total) { return Int(sum / total + 0.5); }

// ---- positions ---------------------------------------------------------------------------

struct CodeShare {
  const char* Code;
  std::array<std::pair<int, double>, 3> Shares;  // group and share; group 0 for none
};
// The group numbers index kOffenceNames. A combined code splits its season's weight: RB-WR at
// weight 0.8 adds 0.4 to RB and 0.4 to WR.
constexpr std::array<CodeShare, 16> kOffenceCodes = {{
    {"RB", {{{1, 1}}}},          {"QB-RB", {{{1, 1}}}},       {"WR", {{{2, 1}}}},           {"QB-WR", {{{2, 1}}}},
    {"TE", {{{3, 1}}}},          {"QB", {{{4, 1}}}},          {"T", {{{5, 1}}}},            {"G", {{{6, 1}}}},
    {"C", {{{7, 1}}}},           {"HB", {{{8, 1}}}},          {"RB-WR", {{{1, .5}, {2, .5}}}}, {"TE-WR", {{{2, .5}, {3, .5}}}},
    {"G-T", {{{5, .5}, {6, .5}}}}, {"C-G", {{{6, .5}, {7, .5}}}}, {"C-T", {{{5, .5}, {7, .5}}}},
    {"OL", {{{5, .333}, {6, .333}, {7, .333}}}},
}};
constexpr std::array<const char*, 9> kOffenceNames = {"", "RB", "WR", "TE", "QB", "T", "G", "C", "HB"};
constexpr std::array<CodeShare, 11> kDefenceCodes = {{
    {"DT", {{{1, 1}}}},          {"DE", {{{2, 1}}}},          {"ILB", {{{3, 1}}}},          {"OLB", {{{4, 1}}}},
    {"CB", {{{5, 1}}}},          {"S", {{{6, 1}}}},           {"DL", {{{1, .5}, {2, .5}}}}, {"LB", {{{3, .5}, {4, .5}}}},
    {"DB", {{{5, .5}, {6, .5}}}}, {"DE-LB", {{{2, .5}, {4, .5}}}}, {"S-LB", {{{6, .5}, {4, .5}}}},
}};
constexpr std::array<const char*, 7> kDefenceNames = {"", "DT", "DE", "ILB", "OLB", "CB", "S"};

// A code that is not in the table adds nothing, so that season's weight is missing from the
// position sums.
template <std::size_t N, std::size_t G>
void AddShares(const std::array<CodeShare, N>& codes, const std::string& code, double w, std::array<double, G>& sums) {
  for (const CodeShare& c : codes) {
    if (code != c.Code) continue;
    for (const auto& [group, share] : c.Shares)
      if (group != 0) sums[static_cast<std::size_t>(group)] += share * w;
    return;
  }
}

// The group of the largest sum (the lowest on a tie); 0 when every sum is 0.
template <std::size_t G>
std::size_t Largest(const std::array<double, G>& sums) {
  std::size_t best = 0;
  for (std::size_t g = 1; g < G; ++g)
    if (sums[g] > (best == 0 ? 0.0 : sums[best])) best = g;
  return best;
}

// ---- the build ---------------------------------------------------------------------------

struct Career {
  std::vector<long> Seasons;  // entry numbers, the start first
  long Games = 0;
};

// A composite is a free agent's block: its replayed line and split records stay all zero.
using Composite = PlayerBlock;

// Side 1's slot 1, the build's workspace, holding the composite for a derivation.
void ToWorkspace(World& w, const Composite& c) {
  // The game's routines take the player through the scratch indexes set here, not as an argument.
  // Their results land in this slot, and the caller must copy back what it wants.
  Side& side = w.sides[1];
  side.Players[1] = c.Player;
  side.StatLines[1][1] = c.Line1;
  side.PlayerUsage[1] = c.Usage;
  side.PlayerExtras[1] = c.Extra;
  side.PlayerRatings[1] = c.Ratings;
  w.scratch.LoopSide = 1;
  w.scratch.PlayerIndex = 1;
  w.scratch.StatLineMode = 1;
}

struct Built {
  Composite C;
  std::string Preview;
  // False means that the composite appears in the preview list but gets no agent block.
  bool Written = false;
};

// The first season of the career supplies the identity: the player record, birth year, height and
// weight. Everything that varies with form comes from the weighted seasons. The career must not be
// empty. The order matters below: the season year settles the reference season, and positions and
// ratings must be final before the salary is worked out.
Built BuildComposite(World& w, const std::vector<Entry>& entries, const Career& career) {
  const Entry& start = entries[static_cast<std::size_t>(career.Seasons.front())];
  // Kept in career order, so that Weights[i] belongs to Seasons[i].
  std::vector<long> salaries;
  for (long k : career.Seasons) salaries.push_back(entries[static_cast<std::size_t>(k)].Player.Salary);
  const SeasonChoice choice = ChooseCareerSeasons(salaries);
  const double W = choice.Total;

  // Sums over the chosen seasons.
  std::array<double, kMeanBytes.size()> meanBytes{};
  std::array<double, kMeanWords.size()> meanWords{};
  std::array<double, kModernBytes.size()> modernBytes{};
  std::array<double, kModernWords.size()> modernWords{};
  std::array<double, kLongest.size()> longSum{}, longBest{};
  std::array<double, kExtraRatings.size()> extraSums{};
  std::array<double, kCompositeRatings.size()> ratingSums{};
  std::array<double, 9> offence{};
  std::array<double, 7> defence{};
  std::vector<std::pair<std::string, double>> codes;
  double yearSum = 0, lengthSum = 0;
  bool allModern = true;
  int snap = 0, hold = 0;
  long lastChosen = -1;
  for (std::size_t i = 0; i < career.Seasons.size(); ++i) {
    const double wt = choice.Weights[i];
    if (wt <= 0) continue;
    const Entry& e = entries[static_cast<std::size_t>(career.Seasons[i])];
    // The latest chosen season in career order, not the best paid one. It supplies the uniform
    // number and the name and college in the preview.
    lastChosen = static_cast<long>(i);
    yearSum += wt * (e.Season - 1850);
    for (std::size_t f = 0; f < kMeanBytes.size(); ++f) meanBytes[f] += wt * (e.Real.*kMeanBytes[f]);
    for (std::size_t f = 0; f < kMeanWords.size(); ++f) meanWords[f] += wt * (e.Real.*kMeanWords[f]);
    for (std::size_t f = 0; f < kModernBytes.size(); ++f) modernBytes[f] += wt * (e.Real.*kModernBytes[f]);
    for (std::size_t f = 0; f < kModernWords.size(); ++f) modernWords[f] += wt * (e.Real.*kModernWords[f]);
    for (std::size_t f = 0; f < kLongest.size(); ++f) {
      const double v = LongestOf(e.Real, kLongest[f]);
      longSum[f] += wt * v;
      // The best is taken without its weight, so a season chosen with a small share still counts
      // in full.
      longBest[f] = std::max(longBest[f], v);
    }
    for (std::size_t f = 0; f < kExtraRatings.size(); ++f) extraSums[f] += wt * (e.Extra.*kExtraRatings[f]);
    for (std::size_t f = 0; f < kCompositeRatings.size(); ++f) ratingSums[f] += wt * (e.Ratings.*kCompositeRatings[f]);
    AddShares(kOffenceCodes, e.Player.OffPosition.Get(), wt, offence);
    AddShares(kDefenceCodes, e.Player.DefPosition.Get(), wt, defence);
    // One chosen season with the skill is enough; these two flags are not averaged.
    if (e.Player.CanLongSnap == 1) snap = 1;
    if (e.Player.CanHold == 1) hold = 1;
    lengthSum += wt * static_cast<double>(SeasonGamesOf(w, e.Season));
    if (e.Season < kModernSeason) allModern = false;
    codes.emplace_back(UpperAscii(Trim(e.Extra.OriginalTeam.Raw())), wt);
  }
  // With no season chosen (every salary value below 50) the start stands for the chosen ones.
  const Entry& last = entries[static_cast<std::size_t>(career.Seasons[static_cast<std::size_t>(
      lastChosen < 0 ? 0 : lastChosen)])];

  // The statistics line.
  Composite c;
  StatLine& s = c.Line1;
  for (std::size_t f = 0; f < kMeanBytes.size(); ++f) s.*kMeanBytes[f] = Mean(meanBytes[f], W);
  for (std::size_t f = 0; f < kMeanWords.size(); ++f) s.*kMeanWords[f] = Mean(meanWords[f], W);
  // A single chosen season before 1995 would pull these means down with counts that were not kept,
  // so the whole group is left out.
  if (allModern) {
    for (std::size_t f = 0; f < kModernBytes.size(); ++f) s.*kModernBytes[f] = Mean(modernBytes[f], W);
    for (std::size_t f = 0; f < kModernWords.size(); ++f) s.*kModernWords[f] = Mean(modernWords[f], W);
  }
  for (std::size_t f = 0; f < kLongest.size(); ++f) {
    const Longest& l = kLongest[f];
    const double M = longBest[f], m = longSum[f] / W;
    // A best rush of 60 with a mean of 41 gives 50.5 + 0.5, so 51. A kick return with the same
    // numbers also gives 51, which is above 49 and is replaced by the best, 60. An interception
    // best of 40 with a mean of 20 gives 35.
    double v = l.BestWeight == 1 ? Int((M + m) / 2 + 0.5) : Int((3 * M + m) / 4 + 0.5);
    if (l.BestAbove49 && v > 49) v = M;
    SetLongest(s, l, v);
  }
  s.SeasonYearCode = Mean(yearSum, W);
  // Each field is rounded by itself, so yards can outlive their attempts: one rush for 20 yards in
  // a season of weight 1, with W at 4, leaves 0 rushes and 5 yards. These blocks remove such
  // leftovers.
  if (s.RushAttempts == 0) {
    s.RushYards = 0;
    s.RushTouchdowns = 0;
    s.RushLong = 0;
  }
  if (s.Receptions == 0) {
    s.ReceivingYards = 0;
    s.ReceivingTouchdowns = 0;
    s.ReceivingLong = 0;
  }
  const auto clearPassing = [&s] {
    s.PassAttempts = 0;
    s.Completions = 0;
    s.PassingYards = 0;
    s.PassingTouchdowns = 0;
    s.InterceptionsThrown = 0;
    s.PassLong = 0;
    s.TimesSacked = 0;
  };
  if (s.PassAttempts == 0) clearPassing();
  const auto clearKickReturns = [&s] {
    s.KickReturnYardage = 0;
    s.KickReturnTouchdowns = 0;
    s.KickReturnLong = 0;
  };
  if (s.KickReturns == 0) clearKickReturns();
  const double exactYear = 1850 + yearSum / W;
  // A composite may not be dated in 1982 or 1987, so it moves to the neighbour its unrounded year
  // leans to: 1982.3 becomes 1983, while 1982.0 or 1981.7 becomes 1981. The season used from here
  // on is the moved one.
  if (s.SeasonYearCode + 1850 == 1982) s.SeasonYearCode = (exactYear > 1982 ? 1983 : 1981) - 1850;
  if (s.SeasonYearCode + 1850 == 1987) s.SeasonYearCode = (exactYear > 1987 ? 1988 : 1986) - 1850;
  const int season = s.SeasonYearCode + 1850;

  // The reference season and the age.
  const double d = static_cast<double>(SeasonGamesOf(w, season)) - lengthSum / W;
  // The difference d is the composite season's length less the weighted mean length of the chosen
  // seasons. With 16 games against 14.5, d is 1.5 and the start is the reference; at 0.5 it is the
  // career's last season; from -1 to 0.3 it stays the last chosen one. The reference gives the
  // college, the era for the two-way rule and a fallback kicking position.
  const Entry* reference = &last;
  if (d >= 1 || d < -1) reference = &start;
  else if (d > 0.3 && d < 1) reference = &entries[static_cast<std::size_t>(career.Seasons.back())];

  // The records.
  c.Player = start.Player;
  c.Player.CanLongSnap = snap;
  c.Player.CanHold = hold;
  // A result of 17 or less is not believed, and the age of the start's record stays.
  if (season - start.Birth > 17) c.Player.Age = season - start.Birth;
  c.Player.PenaltyRating = " ";
  c.Player.UniformNumber = last.Player.UniformNumber;
  for (std::size_t f = 0; f < kExtraRatings.size(); ++f) c.Extra.*kExtraRatings[f] = Mean(extraSums[f], W);
  c.Extra.RatingsMarker = 32033;
  c.Extra.OriginalTeamMarker = 22;
  for (std::size_t f = 0; f < kCompositeRatings.size(); ++f) c.Ratings.*kCompositeRatings[f] = Mean(ratingSums[f], W);
  c.Ratings.SalaryMarker = 1;
  c.Ratings.RatingsScaleMarker = 22;
  c.Usage.College = reference->Usage.College.Raw();
  c.Usage.HeightFeet = start.Usage.HeightFeet;
  c.Usage.HeightInches = start.Usage.HeightInches;
  c.Usage.Weight = start.Usage.Weight;
  c.Usage.RunningStyleMarker = 11;

  // The running style the composite's line gives, with the positions of the start's record
  // (the composite's own positions are chosen below).
  ToWorkspace(w, c);
  SetRunningStyle(w);
  // Only the style is copied back; anything else the routine changed in the workspace is dropped.
  c.Player.RushingStyle = w.sides[1].Players[1].RushingStyle.Raw();

  // Positions.
  std::string off = kOffenceNames[Largest(offence)];
  const double topOff = offence[Largest(offence)];
  // A second position joins when its weight passes a fifth of the top one: RB 2.0 with WR 0.5
  // passes 0.4 and becomes RB-WR. For a WR the TE test runs last, so it wins when both hold.
  if (off == "RB" && offence[2] > 0.2 * topOff) off = "RB-WR";
  if (off == "WR") {
    if (offence[1] > 0.2 * topOff) off = "RB-WR";
    if (offence[3] > 0.2 * topOff) off = "TE-WR";
  }
  if (off == "TE" && offence[2] > 0.2 * topOff) off = "TE-WR";
  // Fifty averaged pass attempts outrank whatever the position codes said.
  if (s.PassAttempts > 49) off = "QB";
  const std::size_t topDefGroup = Largest(defence);
  std::string def = kDefenceNames[topDefGroup];
  const double topDef = defence[topDefGroup];
  // Defence asks for more than a quarter: DT 2.0 needs DE above 0.5 to become DL. A merged code
  // matches no later pair.
  const auto pair = [&](const char* a, std::size_t ga, const char* b, std::size_t gb, const char* both) {
    if ((def == a && defence[gb] > 0.25 * topDef) || (def == b && defence[ga] > 0.25 * topDef)) def = both;
  };
  pair("DT", 1, "DE", 2, "DL");
  pair("ILB", 3, "OLB", 4, "LB");
  pair("CB", 5, "S", 6, "DB");
  bool twoWayCleared = false;
  // With W at 4, a defensive weight under 0.4 is dropped for an offensive player from 1970 on. No
  // defensive weight at all also qualifies, so his defence ratings become 0 here and the flag
  // forces the total to 0 below.
  if (!off.empty() && reference->Season >= 1970 && topDef < 0.1 * W) {
    def.clear();
    twoWayCleared = true;
    c.Extra.RunDefense = 0;
    c.Extra.PassRush = 0;
    c.Extra.PassDefense = 0;
  }
  // Rounding can leave interception yards without an interception. A defensive back is given one
  // to carry the yards; anyone else loses them.
  if (s.Interceptions == 0 && s.InterceptionYards > 0) {
    if (def != "DB" && def != "CB" && def != "S") {
      s.InterceptionYards = 0;
      s.InterceptionTouchdowns = 0;
      s.InterceptionLong = 0;
    } else {
      s.Interceptions = 1;
    }
  }
  if (s.KickReturns == 0) clearKickReturns();
  if (s.PuntReturns < 1) {
    s.PuntReturns = 0;
    s.PuntReturnYards = 0;
    s.FairCatches = 0;
    s.PuntReturnTouchdowns = 0;
    s.PuntReturnLong = 0;
  }
  if (s.PassAttempts < 1) clearPassing();
  const bool kicks = s.ExtraPointsAttempted > 0 || s.FieldGoalsAttempted > 0;
  const bool punts = s.Punts > 0, kr = s.KickReturns > 0, pr = s.PuntReturns > 0;
  std::string st;
  // Later lines overwrite earlier ones, so the order is the ranking. A punter who also returns
  // kicks goes through P and KR and ends as ALL.
  if (kicks) st = "K";
  if (punts) st = "P";
  if (kr) st = "KR";
  if (pr) st = "PR";
  if (kr && pr) st = "RET";
  if ((kr || pr) && (kicks || punts)) st = "ALL";
  // When the averaged counts show no special teams work, a pure kicking code of the reference
  // season is kept; return codes are not.
  if (st.empty()) {
    const std::string kept = reference->Player.StPosition.Get();
    if (kept == "P" || kept == "K" || kept == "K-P") st = kept;
  }
  c.Player.OffPosition = off;
  c.Player.DefPosition = def;
  c.Player.StPosition = st;

  // The team, and the overall defence after the two-way rule.
  const std::string team = CompositeTeamCode(codes);
  c.Extra.OriginalTeam = team;
  const double total =
      Int(0.85 * c.Extra.RunDefense + std::max<double>(c.Extra.PassDefense, 0.45 * c.Extra.PassRush) + 0.5);
  // The same sum and lower limits as FranchiseTotalDefence, except that a cleared two-way player
  // gets 0.
  c.Extra.TotalDefense = twoWayCleared ? 0.0
                                       : std::max({total, static_cast<double>(c.Extra.RunDefense),
                                                   static_cast<double>(c.Extra.PassDefense)});

  // The salary value.
  ToWorkspace(w, c);
  // The workspace was filled again just above because positions, ratings and statistics have
  // changed since the running style was taken.
  SetPlayerSalary(w);
  c.Player.Salary = w.sides[1].Players[1].Salary.Get();
  c.Ratings.SalaryMarker = 1;

  Built built;
  built.Preview = Trim(last.Player.FullName.Raw()) + "," + team + "," + Trim(last.Usage.College.Raw()) + "," +
                  off + "," + def + "," + st;
  // If no season was chosen, the year code is 0 and the season reads 1850, so the composite stays
  // out of the agent files.
  built.Written = season >= kFirstSeason;
  // The record was copied from the start season, so its team and injury must be replaced before it
  // stands as a free agent.
  c.Player.PlayerTeam = 255;
  c.Player.InjuryStatus = 0;
  built.C = c;
  return built;
}


}  // namespace

std::string HistoryFolderName(int editionYear) { return kHistoryFolderPrefix + std::to_string(editionYear); }

// Five seasons give First 0.87 and Total 2.87 + 0.5 + 0.4 = 3.77. The best paid gets 0.87, the
// next two 1 each, the fourth the remaining 0.9 and the fifth nothing. Weights stay 0 for seasons
// not chosen.
SeasonChoice ChooseCareerSeasons(const std::vector<long>& salaries) {
  SeasonChoice choice;
  const std::size_t n = salaries.size();
  choice.First = std::clamp(0.62 + 0.05 * static_cast<double>(n), 0.45, 1.0);
  double total = 2 + choice.First;
  // Each season from the fourth on adds less than the one before: 0.5, 0.4, 0.32 and so on, so
  // long careers gain little and the clamp stops them at 5.3.
  for (std::size_t j = 4; j <= n; ++j) total += 0.5 * std::pow(0.8, static_cast<double>(j - 4));
  choice.Total = std::clamp(total, 2.3, 5.3);
  choice.Weights.assign(n, 0.0);
  std::vector<bool> chosen(n, false);
  double remaining = choice.Total;
  bool first = true;
  // Salaries are taken in bands of 50, and within a band the earlier season goes first: 2960
  // before 2990 if it comes first in the career. Salaries above 30000 all share the top band, and
  // those below 50 are never chosen.
  for (long threshold = 30000; threshold >= 50 && remaining > kNoWeightLeft; threshold -= 50) {
    for (std::size_t i = 0; i < n && remaining > kNoWeightLeft; ++i) {
      if (chosen[i] || salaries[i] < threshold) continue;
      chosen[i] = true;
      const double weight = std::min(first ? choice.First : 1.0, remaining);
      first = false;
      choice.Weights[i] = weight;
      remaining -= weight;
    }
  }
  return choice;
}

// Weights are added up per code, and on a tie the code met first wins. An empty list gives an
// empty code.
std::string CompositeTeamCode(const std::vector<std::pair<std::string, double>>& codes) {
  std::vector<std::pair<std::string, double>> totals;
  for (const auto& [code, weight] : codes) {
    auto it = std::find_if(totals.begin(), totals.end(), [&c = code](const auto& t) { return t.first == c; });
    if (it == totals.end()) totals.emplace_back(code, weight);
    else it->second += weight;
  }
  std::string best;
  double bestWeight = -1;
  for (const auto& [code, weight] : totals)
    if (weight > bestWeight) {
      best = code;
      bestWeight = weight;
    }
  if (best == "NYJ") return "NYA";
  if (best == "NYG") return "NYN";
  if (best == "ATL") return "Atl";
  return best;
}

HistoryOutcome BuildHistoryCollection(World& w, const WorkbenchFolders& folders,
                                      const std::function<void(const std::string&)>& progress,
                                      const CatalogCorrections& corrections) {
  HistoryOutcome out;
  const std::string& seasons = folders.Path(WorkbenchFolder::Seasons);
  const std::string history = ExistingSeasonFolder(seasons, HistoryFolderName(w.program.EditionYear));
  // The folder must exist already; it is not created here, and nothing has been changed when this
  // returns.
  if (history.empty()) {
    out.Message = seasons + HistoryFolderName(w.program.EditionYear) + ": the season folder is missing";
    return out;
  }
  const std::string catalog = CatalogFolder(folders);
  const std::string catalogFile = ResolveIn(catalog, kCatalogFileName);
  const long count = CatalogEntries(catalog);
  if (count > kMaxCatalogEntries) {
    out.Message = "The catalog holds more than" + Str(kMaxCatalogEntries) + " players.";
    return out;
  }

  // The catalog, read whole, and its corrections.
  std::vector<std::uint8_t> bytes = count > 0 ? ReadWholeFile(catalogFile) : std::vector<std::uint8_t>();
  bytes.resize(static_cast<std::size_t>(count) * 800, 0);
  std::vector<Entry> entries(static_cast<std::size_t>(count) + 1);
  {
    // Opened only at the first entry that needs correcting, so a catalog without corrections is
    // not opened for writing. Only the three records passed to the correction are written back,
    // before the history journal begins.
    std::unique_ptr<RecordFile> file;
    for (long k = 1; k <= count; ++k) {
      Entry& e = entries[static_cast<std::size_t>(k)];
      const long first = 8 * k - 7;
      e.Player = CatalogRecordAt<PlayerRecord>(bytes, first);
      e.Real = CatalogRecordAt<StatLine>(bytes, first + 1);
      e.Extra = CatalogRecordAt<PlayerExtraRecord>(bytes, first + 5);
      e.Ratings = CatalogRecordAt<PlayerRatingsRecord>(bytes, first + 6);
      e.Usage = CatalogRecordAt<PlayerUsageRecord>(bytes, first + 7);
      if (CorrectCatalogEntry(e.Player, e.Real, e.Usage, corrections)) {
        if (!file) file = std::make_unique<RecordFile>(catalogFile, 100, RecordFile::Mode::ReadWrite);
        file->Write(first, e.Player);
        file->Write(first + 1, e.Real);
        file->Write(first + 7, e.Usage);
      }
      // Derived after the correction, so that the year, age, name and college used for grouping
      // are the corrected ones.
      e.Season = e.Real.SeasonYearCode + 1850;
      e.Birth = e.Season - e.Player.Age;
      e.Minor = IsMinorSeason(w, e);
      e.Key = UpperAscii(e.Player.FullName.Raw()) + UpperAscii(e.Usage.College.Raw());
    }
  }
  bytes.clear();
  bytes.shrink_to_fit();
  std::unordered_map<std::string, std::vector<long>> byKey;
  // Entries are added in rising number, so each list, and later each career, follows catalog
  // order.
  for (long k = 1; k <= count; ++k) byKey[entries[static_cast<std::size_t>(k)].Key].push_back(k);

  // The careers and their composites, written in the history folder.
  ActiveLeagueGuard back(w);
  w.program.LeagueFolder = history;
  std::string preview = "Last,First,Team,College,Offense,Defense,Special\r\n";
  std::vector<int> mark(static_cast<std::size_t>(count) + 1, 0);
  long firstStart = 0;
  // A minor season after the first career's start is marked used by that start's scan.
  const auto used = [&](long k) {
    // Until a first start is found, a minor season can still become that start; any later minor
    // season is ruled out.
    return mark[static_cast<std::size_t>(k)] != 0 || (firstStart != 0 && k > firstStart && entries[static_cast<std::size_t>(k)].Minor);
  };
  WriteJournal journal(history);
  // Both agent files are emptied first, so the composites are numbered from 1 and no earlier
  // agents remain. The journal is opened before this and committed after the preview file is
  // written.
  ReplaceFile(ResolveIn(history, kAgentsFileName), std::string_view());
  ReplaceFile(ResolveIn(history, kAgentUsageFileName), std::string_view());
  for (long s = 1; s <= count; ++s) {
    const Entry& start = entries[static_cast<std::size_t>(s)];
    // A 1982 season of five games or fewer cannot open a career, but it can still join one in the
    // loop below.
    if (used(s) || start.Season < kFirstSeason || (start.Season == 1982 && start.Real.Games <= 5)) continue;
    if (firstStart == 0) firstStart = s;
    mark[static_cast<std::size_t>(s)] = 1;
    Career career;
    career.Seasons.push_back(s);
    career.Games = start.Real.Games;
    for (long t : byKey[start.Key]) {
      if (t <= s || used(t)) continue;
      const Entry& e = entries[static_cast<std::size_t>(t)];
      // Birth years may differ by up to two: a start born in 1950 accepts 1948 to 1952, and
      // anything further counts as another player.
      if (std::abs(e.Birth - start.Birth) >= 3 || e.Minor || e.Season < kFirstSeason) continue;
      // Marked before the career's size is tested, so the seasons of a career that proves too
      // short do not start careers of their own.
      mark[static_cast<std::size_t>(t)] = 99;
      career.Seasons.push_back(t);
      career.Games += e.Real.Games;
    }
    // At least three seasons and nine games in all are needed, the start included.
    if (career.Seasons.size() < 3 || career.Games < 9) continue;
    if (progress)
      progress(Trim(start.Player.FullName.Raw()) + " " + Trim(start.Usage.College.Raw()) + "  " + Str(career.Games) +
               " Games");
    const Built built = BuildComposite(w, entries, career);
    ++out.Composites;
    preview += built.Preview + "\r\n";
    if (!built.Written) continue;
    // Players rises only for composites that are written, so agent numbers have no gaps, while
    // Composites also counts those that appear only in the preview.
    WriteAgentBlock(w, ++out.Players, built.C);
  }
  ReplaceFile(ResolveIn(history, std::to_string(w.program.EditionYear) + kHistoryPreviewSuffix),
              std::string_view(preview));
  journal.Commit();
  // Reached only after the commit; a failure before this point leaves the function without telling
  // the guard to keep the new folder.
  back.Keep();

  MakeWorkbenchLeagueActive(w, history);
  out.Built = true;
  out.Message = "FbHistoryCollectionCt:" + Str(out.Players) + " Players!";
  return out;
}

}  // namespace tf
