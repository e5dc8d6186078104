/*
 * Turns one row of league averages into whole-number team totals and shares them among the 53
 * roster slots as season lines. TeamTotalsOf scales the row to one team; WriteSeasonLines then
 * draws a random spread for each slot, clears its line and runs the passes, which work on one
 * shared Team value. The passes for shared figures weigh the slots and leave the rounding to
 * Apportion, so the parts add up to the team's total. Fumbles reads counts other passes have
 * stored, so it runs after them. The slots' games and defensive ratings must be in the Side
 * beforehand.
 */
#include "leaguebuild/SeasonLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "leaguebuild/DataFiles.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// ---- The table ------------------------------------------------------------------------------

double CellValue(const std::string& cell, const std::string& where) {
  if (cell.empty()) return 0;  // not recorded for that season
  std::size_t used = 0;
  double v = 0;
  try {
    v = std::stod(cell, &used);
  } catch (const std::exception&) {
    // A failed conversion leaves used at 0, which cannot equal the size of a non-empty cell, so it
    // ends in the same IoError as a half-read one.
    used = 0;
  }
  // stod stops at the first character it cannot use: "4.5x" uses 3 of 4 characters and is refused.
  // It also accepts "nan" and "inf", hence the finite test.
  if (used != cell.size() || !std::isfinite(v) || v < 0) throw IoError(fmt::format("{}: '{}' is not a figure", where, cell));
  return v;
}

// ---- Season totals a team has beyond the row ---------------------------------------------

// Figures of a modern season the row does not hold, for one team: our own round values of
// the professional seasons of the 2020s.
constexpr double kPassTouchdownShare = 0.043;  // of passes
constexpr double kRushTouchdownShare = 0.033;  // of carries
constexpr int kKickReturns = 32;
constexpr int kPuntReturns = 26;
constexpr int kFairCatches = 20;
constexpr int kPunts = 72;
constexpr int kFieldGoalAttempts = 30;
constexpr int kExtraPointAttempts = 38;
constexpr double kExtraPointShare = 0.95;
constexpr int kTackles = 1000;
constexpr int kFumbles = 18;

// What the replay makes of these lines, measured on seeded seasons of the bundled league: it
// intercepts about 4 in 5 of the passes the lines say, and the returners average about 5 in 6
// of their kick-return lines and a little under their punt-return lines. The passers' lines
// carry more interceptions (the defenders' keep the row's: a play's odds weigh both, and both
// raised overshot), the returners' lines more yards, so the replayed season has the row's
// rates.
constexpr double kInterceptionCalibration = 1.115;
constexpr double kKickReturnCalibration = 1.2;
constexpr double kPuntReturnCalibration = 1.05;

// A line's season is kept as its year less 1850.
constexpr int kYearCodeBase = 1850;

// Rounds to the nearest whole number with halves away from zero: 13.5 gives 14.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

// ---- The roster template ----------------------------------------------------------------

struct PlaceCode {
  const char* Code;
  LineRole Role;
};

// The order is the slot order: entry i is slot i + 1. Depth is counted per role from this order
// too, so moving an entry can change who starts and how much volume a slot gets. T, G and C share
// the role OL, and the closing KR counts as the seventh WR.
constexpr std::array<PlaceCode, 53> kTemplate = {{
    // Slots 1..24: the starting lineups with the kickers.
    {"QB", LineRole::QB},  {"RB", LineRole::RB},  {"WR", LineRole::WR},  {"WR", LineRole::WR},
    {"WR", LineRole::WR},  {"TE", LineRole::TE},  {"T", LineRole::OL},   {"G", LineRole::OL},
    {"C", LineRole::OL},   {"G", LineRole::OL},   {"T", LineRole::OL},   {"DE", LineRole::DL},
    {"DT", LineRole::DL},  {"DT", LineRole::DL},  {"DE", LineRole::DL},  {"OLB", LineRole::LB},
    {"ILB", LineRole::LB}, {"OLB", LineRole::LB}, {"CB", LineRole::CB},  {"CB", LineRole::CB},
    {"S", LineRole::S},    {"S", LineRole::S},    {"K", LineRole::K},    {"P", LineRole::P},
    // Slots 25..53: the backups.
    {"QB", LineRole::QB},  {"RB", LineRole::RB},  {"WR", LineRole::WR},  {"WR", LineRole::WR},
    {"TE", LineRole::TE},  {"T", LineRole::OL},   {"G", LineRole::OL},   {"DE", LineRole::DL},
    {"C", LineRole::OL},   {"DT", LineRole::DL},  {"ILB", LineRole::LB}, {"OLB", LineRole::LB},
    {"CB", LineRole::CB},  {"CB", LineRole::CB},  {"S", LineRole::S},    {"RB", LineRole::RB},
    {"WR", LineRole::WR},  {"TE", LineRole::TE},  {"G", LineRole::OL},   {"T", LineRole::OL},
    {"DE", LineRole::DL},  {"DT", LineRole::DL},  {"OLB", LineRole::LB}, {"ILB", LineRole::LB},
    {"CB", LineRole::CB},  {"S", LineRole::S},    {"QB", LineRole::QB},  {"RB", LineRole::RB},
    {"KR", LineRole::WR},
}};

// Starters of each role in a lineup (the template's slots 1..24).
int StartersOf(LineRole role) {
  // The counts add up to 24, the template's starting slots. WriteSeasonLines calls a slot a
  // starter when its depth is within its role's count, so template and counts must change
  // together.
  switch (role) {
    case LineRole::QB: return 1;
    case LineRole::RB: return 1;
    case LineRole::WR: return 3;
    case LineRole::TE: return 1;
    case LineRole::OL: return 5;
    case LineRole::DL: return 4;
    case LineRole::LB: return 3;
    case LineRole::CB: return 2;
    case LineRole::S: return 2;
    case LineRole::K: return 1;
    case LineRole::P: return 1;
  }
  return 0;
}

// A share of a team's volume by depth (1..): the value of the last depth given serves deeper.
double ByDepth(std::initializer_list<double> shares, int depth) {
  // Depth 1 reads the first value, and {0.90, 0.08, 0.02} at depth 5 still gives 0.02. The list
  // must not be empty and depth must be at least 1, since the subtraction would wrap below that.
  const auto* it = shares.begin() + std::min<std::size_t>(static_cast<std::size_t>(depth - 1), shares.size() - 1);
  return *it;
}

// ---- One slot's working values -----------------------------------------------------------

struct Spread {
  // The factors centre on 1 and multiply weights, so they move volume or yards between teammates
  // while the team's total stays put.
  double Volume = 1;  // about 0.85 .. 1.15
  // Favours completions, catches and defenders' interceptions; Passing mirrors it for
  // interceptions thrown.
  double RateA = 1;   // about 0.94 .. 1.06
  // Varies yards: passing, rushing, receiving, kick returns, and the defenders' sack and
  // interception yards.
  double RateB = 1;
  // Varies sacks, taken and made, and punt-return yards.
  double RateC = 1;
  // LongA and LongB place a longest play between the low and high bound that its pass gives.
  double LongA = 0;   // 0 .. 1
  double LongB = 0;
};

// One roster slot while its line is being written. Slot counts from 1 and indexes the Side's
// arrays, whereas the position in Team's vector counts from 0.
struct SlotWork {
  int Slot = 0;
  RosterPlace Place{};
  bool Starter = false;
  double GameShare = 1;  // games played over the season's
  Spread S;
};

// Holds the caller's Side by reference, so a pass writes straight into it. Weights, parts and
// slots all run in the same order, which lets the passes use one index for the three.
struct Team {
  Side& side;
  std::vector<SlotWork> slots;
  StatLine& Line(const SlotWork& w) { return side.StatLines[1][w.Slot]; }
  const PlayerExtraRecord& Extra(const SlotWork& w) const { return side.PlayerExtras[w.Slot]; }
};

template <typename F>
std::vector<double> WeightsOf(const Team& t, F weight) {
  // One weight a slot, in slot order. Negative weights are raised to 0, because a rating low
  // enough to turn a factor negative would otherwise give a negative part.
  std::vector<double> v;
  v.reserve(t.slots.size());
  for (const SlotWork& w : t.slots) v.push_back(std::max(0.0, weight(w)));
  return v;
}

// Shares `total` by the weights and stores each part through `set`.
template <typename F>
std::vector<int> ShareOut(Team& t, int total, const std::vector<double>& weights, F set) {
  // The setter runs for every slot, zero parts included. The parts are returned so that the caller
  // can weigh a dependent figure by them, such as yards by completions.
  std::vector<int> parts = Apportion(total, weights);
  for (std::size_t i = 0; i < t.slots.size(); ++i) set(t.Line(t.slots[i]), parts[i]);
  return parts;
}

// The share is a fraction, not a percentage: Pct(350, 0.12) is 42.
int Pct(int x, double share) { return Whole(x * share); }
// The longest play of a total: none without a total, at most the total.
int LongOf(int total, int count, double u, int lo, int hi) {
  // With u = 0.5 and bounds 35 and 85 the longest play is 60, but a total of 20 yards caps it at
  // 20.
  if (total <= 0 || count <= 0) return 0;
  return std::min(total, lo + Whole(u * (hi - lo)));
}

// ---- Offence ------------------------------------------------------------------------------

void Passing(Team& t, const TeamSeasonTotals& s) {
  // Attempts come first and the other passing figures are weighed by them or by the completions
  // drawn from them, so a passer without attempts adds no weight later. With 550 passes, full
  // games and factors of 1, the three quarterbacks get 495, 44 and 11.
  const auto att = ShareOut(t, s.PassAttempts, WeightsOf(t, [](const SlotWork& w) {
    return w.Place.Role == LineRole::QB ? ByDepth({0.90, 0.08, 0.02}, w.Place.Depth) * w.GameShare * w.S.Volume : 0;
  }), [](StatLine& l, int v) { l.PassAttempts = v; });
  auto perAttempt = [&att, &t](double (*rate)(const Spread&)) {
    std::vector<double> v;
    for (std::size_t i = 0; i < t.slots.size(); ++i) v.push_back(att[i] * rate(t.slots[i].S));
    return v;
  };
  const auto cmp = ShareOut(t, s.Completions, perAttempt([](const Spread& p) { return p.RateA; }),
                            [](StatLine& l, int v) { l.Completions = v; });
  std::vector<double> yardWeights;
  for (std::size_t i = 0; i < t.slots.size(); ++i) yardWeights.push_back(cmp[i] * t.slots[i].S.RateB);
  const auto yds = ShareOut(t, s.PassingYards, yardWeights, [](StatLine& l, int v) { l.PassingYards = v; });
  // The mirrored factor gives the more accurate passer fewer interceptions: a RateA of 1.06 weighs
  // 0.94 here.
  ShareOut(t, s.Interceptions, perAttempt([](const Spread& p) { return 2 - p.RateA; }),
           [](StatLine& l, int v) { l.InterceptionsThrown = v; });
  ShareOut(t, s.Sacks, perAttempt([](const Spread& p) { return p.RateC; }), [](StatLine& l, int v) { l.TimesSacked = v; });
  ShareOut(t, s.PassTouchdowns, yardWeights, [](StatLine& l, int v) { l.PassingTouchdowns = v; });
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    StatLine& l = t.Line(t.slots[i]);
    // Slots that threw no pass keep the cleared values for the figures below.
    if (att[i] == 0) continue;
    l.Passes25Plus = Pct(cmp[i], 0.12);
    l.Passes50Plus = Pct(cmp[i], 0.012);
    l.BadPasses = Pct(att[i], 0.15);
    l.PassLong = LongOf(yds[i], cmp[i], t.slots[i].S.LongA, 35, 85);
  }
}

double RushShare(const SlotWork& w) {
  // These are relative weights, since Apportion divides by their sum. Over the template they add
  // up to 0.979, so with full games and factors of 1 the lead back gets about 230 of 450 carries.
  switch (w.Place.Role) {
    case LineRole::QB: return ByDepth({0.09, 0.01, 0.003}, w.Place.Depth);
    case LineRole::RB: return ByDepth({0.50, 0.20, 0.10, 0.04}, w.Place.Depth);
    case LineRole::WR: return w.Place.Depth <= 3 ? 0.012 : 0;
    default: return 0;
  }
}

// Relative yards a carry: 10 carries by a WR weigh as much as 14 by an RB. The team's rushing
// yards stay as given.
double RushYardFactor(LineRole role) { return role == LineRole::QB ? 1.15 : role == LineRole::WR ? 1.4 : 1.0; }

void Rushing(Team& t, const TeamSeasonTotals& s) {
  const auto att = ShareOut(t, s.RushAttempts, WeightsOf(t, [](const SlotWork& w) {
    return RushShare(w) * w.GameShare * w.S.Volume;
  }), [](StatLine& l, int v) { l.RushAttempts = v; });
  // Yards and touchdowns are weighed by the carries just shared, so a slot with none takes no part
  // of either while a teammate has carries.
  std::vector<double> yardWeights;
  for (std::size_t i = 0; i < t.slots.size(); ++i)
    yardWeights.push_back(att[i] * RushYardFactor(t.slots[i].Place.Role) * t.slots[i].S.RateB);
  const auto yds = ShareOut(t, s.RushYards, yardWeights, [](StatLine& l, int v) { l.RushYards = v; });
  ShareOut(t, s.RushTouchdowns, yardWeights, [](StatLine& l, int v) { l.RushTouchdowns = v; });
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    StatLine& l = t.Line(t.slots[i]);
    const int a = att[i];
    if (a == 0) continue;
    l.RushLong = LongOf(yds[i], a, t.slots[i].S.LongB, 10, 70);
    l.Rushes10Plus = Pct(a, 0.11);
    l.Rushes25Plus = Pct(a, 0.02);
    // A step instead of a share: 149 carries give none and 150 give one.
    l.Rushes50Plus = a >= 150 ? 1 : 0;
    l.RushFirstDowns = Pct(a, 0.23);
    l.NonPositiveRuns = Pct(a, 0.18);
  }
}

double TargetShare(const SlotWork& w) {
  // The lists are as long as the template is deep: seven WR, three TE and four RB. The weights add
  // up to 0.95, so with full games and factors of 1 the first WR gets about 127 of 550 targets.
  switch (w.Place.Role) {
    case LineRole::WR: return ByDepth({0.22, 0.17, 0.11, 0.045, 0.025, 0.01, 0.005}, w.Place.Depth);
    case LineRole::TE: return ByDepth({0.13, 0.04, 0.015}, w.Place.Depth);
    case LineRole::RB: return ByDepth({0.10, 0.05, 0.02, 0.01}, w.Place.Depth);
    default: return 0;
  }
}
// Used as a weight, so the ratio between roles counts: for equal targets an RB catches 78 for a
// WR's 63, scaled to the team's completions.
double CatchRate(LineRole role) { return role == LineRole::RB ? 0.78 : role == LineRole::TE ? 0.70 : 0.63; }
double YardsPerCatch(LineRole role) { return role == LineRole::RB ? 7.6 : role == LineRole::TE ? 10.8 : 12.8; }
// Unlike the two above this is applied directly: an RB with 300 receiving yards gets 270 of them
// after the catch.
double AfterCatchShare(LineRole role) { return role == LineRole::RB ? 0.9 : role == LineRole::TE ? 0.45 : 0.35; }

void Receiving(Team& t, const TeamSeasonTotals& s) {
  // Every pass is aimed at a receiver: the targets are the team's passes.
  const auto targets = ShareOut(t, s.PassAttempts, WeightsOf(t, [](const SlotWork& w) {
    return TargetShare(w) * w.GameShare * w.S.Volume;
  }), [](StatLine& l, int v) { l.Targets = v; });
  std::vector<double> catchWeights;
  for (std::size_t i = 0; i < t.slots.size(); ++i)
    catchWeights.push_back(targets[i] * CatchRate(t.slots[i].Place.Role) * t.slots[i].S.RateA);
  // The receivers share the same completions, yards and touchdowns that Passing gave the passers,
  // so both sides of the team's passing game add up to equal totals.
  const auto rec = ShareOut(t, s.Completions, catchWeights, [](StatLine& l, int v) { l.Receptions = v; });
  std::vector<double> yardWeights;
  for (std::size_t i = 0; i < t.slots.size(); ++i)
    yardWeights.push_back(rec[i] * YardsPerCatch(t.slots[i].Place.Role) * t.slots[i].S.RateB);
  const auto yds = ShareOut(t, s.PassingYards, yardWeights, [](StatLine& l, int v) { l.ReceivingYards = v; });
  ShareOut(t, s.PassTouchdowns, yardWeights, [](StatLine& l, int v) { l.ReceivingTouchdowns = v; });
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    StatLine& l = t.Line(t.slots[i]);
    const int r = rec[i];
    // Tests targets, not catches: a player who was aimed at but caught nothing still gets his
    // drops, and LongOf returns 0 for him.
    if (targets[i] == 0) continue;
    l.ReceivingLong = LongOf(yds[i], r, t.slots[i].S.LongA, 18, 75);
    l.Receptions25Plus = Pct(r, 0.12);
    l.Receptions50Plus = r > 40 ? 1 : 0;
    l.ReceivingFirstDowns = Pct(r, 0.58);
    l.Drops = Pct(targets[i], 0.04);
    l.YardsAfterCatch = Pct(yds[i], AfterCatchShare(t.slots[i].Place.Role));
  }
}

// Ball-carrier fumbles: about one in sixty touches, a quarterback's dropbacks counting too.
void Fumbles(Team& t, const TeamSeasonTotals& s) {
  // Weighs the counts already stored in the lines, so it must follow Passing, Rushing, Receiving
  // and Returns. Run first, it would find zero weights throughout and Apportion would give every
  // fumble to slot 1. A quarterback with 500 passes, 40 sacks and 50 runs weighs 50 + 0.4 * 540 =
  // 266, about as much as a back with 266 touches.
  ShareOut(t, s.Fumbles, WeightsOf(t, [&t](const SlotWork& w) {
    const StatLine& l = t.side.StatLines[1][w.Slot];
    return l.RushAttempts + l.Receptions + 0.4 * (l.PassAttempts + l.TimesSacked) + l.KickReturns + l.PuntReturns.Get();
  }), [](StatLine& l, int v) { l.Fumbles = v; });
}

// ---- Defence ------------------------------------------------------------------------------

bool IsDefender(LineRole r) { return r == LineRole::DL || r == LineRole::LB || r == LineRole::CB || r == LineRole::S; }

double TackleShare(const SlotWork& w, const PlayerExtraRecord& x) {
  // Other roles weigh nothing here, so in the switch below the default case is the safeties'.
  if (!IsDefender(w.Place.Role)) return 0;
  double base = 15;
  if (w.Starter) {
    switch (w.Place.Role) {
      case LineRole::DL: base = 42; break;
      case LineRole::LB: base = 95; break;
      case LineRole::CB: base = 60; break;
      default: base = 78; break;
    }
  }
  // Each point of the rating moves the weight by a tenth: a starting LB at +2 weighs 95 * 1.2 =
  // 114.
  return base * (1 + x.RunDefense / 10.0);
}

double SackShare(const SlotWork& w, const PlayerExtraRecord& x) {
  double base = 0;
  switch (w.Place.Role) {
    case LineRole::DL: base = 6; break;
    case LineRole::LB: base = 3.5; break;
    case LineRole::CB: base = 0.4; break;
    case LineRole::S: base = 0.6; break;
    default: return 0;
  }
  // A backup weighs a quarter of a starter, and a rating point moves the weight by a quarter: a
  // starting DL at +2 weighs 6 * 1.5 = 9, a backup 2.25.
  return base * (w.Starter ? 1 : 0.25) * (1 + x.PassRush / 4.0);
}

double InterceptionShare(const SlotWork& w, const PlayerExtraRecord& x) {
  double base = 0;
  switch (w.Place.Role) {
    case LineRole::DL: base = 0.1; break;
    case LineRole::LB: base = 0.8; break;
    case LineRole::CB: base = 3; break;
    case LineRole::S: base = 2.5; break;
    default: return 0;
  }
  // A starting CB at +1 weighs 3 * 1.2 = 3.6 and a backup 1.08.
  return base * (w.Starter ? 1 : 0.3) * (1 + x.PassDefense / 5.0);
}

// The sacks shared here equal the ones Passing charges to the quarterbacks. The interceptions use
// a separate total, without the calibration that raises the passers' figure.
void Defending(Team& t, const TeamSeasonTotals& s) {
  const auto tackles = ShareOut(t, s.Tackles, WeightsOf(t, [&t](const SlotWork& w) {
    return TackleShare(w, t.Extra(w)) * w.GameShare * w.S.Volume;
  }), [](StatLine& l, int v) { l.Tackles = v; });
  const auto sacks = ShareOut(t, s.Sacks, WeightsOf(t, [&t](const SlotWork& w) {
    return SackShare(w, t.Extra(w)) * w.GameShare * w.S.RateC;
  }), [](StatLine& l, int v) { l.Sacks = v; });
  const auto ints = ShareOut(t, s.DefensiveInterceptions, WeightsOf(t, [&t](const SlotWork& w) {
    return InterceptionShare(w, t.Extra(w)) * w.GameShare * w.S.RateA;
  }), [](StatLine& l, int v) { l.Interceptions = v; });
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    StatLine& l = t.Line(t.slots[i]);
    if (!IsDefender(t.slots[i].Place.Role)) continue;
    const Spread& p = t.slots[i].S;
    l.SackYards = Whole(sacks[i] * 7 * p.RateB);
    // Integer division drops the fraction, and the yards are two for each stuff counted: 95
    // tackles give 7 stuffs and 14 yards.
    l.Stuffs = tackles[i] / 12;
    l.StuffYards = tackles[i] / 12 * 2;
    l.Hurries = sacks[i] * 2;
    const int intYards = Whole(ints[i] * 12 * p.RateB);
    l.InterceptionYards = intYards;
    l.InterceptionLong = LongOf(intYards, ints[i], p.LongA, 10, 60);
    // Four for each interception plus a base of 4 for a CB or 1 for the others, with Volume
    // varying only the base: a CB with 3 interceptions and a Volume of 1 gets 16.
    l.PassesDefensed = Whole(ints[i] * 4 + (t.slots[i].Place.Role == LineRole::CB ? 4 : 1) * p.Volume);
    // About one forced fumble a starter, and about half of the loose balls recovered.
    l.ForcedFumbles = (tackles[i] + 5 * sacks[i] + 30) / 90;
    // Dropping the fraction, 64 tackles give none and 65 give one.
    l.FumblesRecovered = tackles[i] / 65;
  }
}

// ---- Special teams ------------------------------------------------------------------------

void Kicking(Team& t, const TeamSeasonTotals& s) {
  // Nothing is shared out: the first K and the first P take the team's whole kicking and punting
  // totals, so the template must hold one of each or those totals are lost.
  for (SlotWork& w : t.slots) {
    StatLine& l = t.Line(w);
    if (w.Place.Role == LineRole::K && w.Place.Depth == 1) {
      l.FieldGoalsAttempted = s.FieldGoalAttempts;
      l.FieldGoalsMade = s.FieldGoalsMade;
      const int long40 = Pct(s.FieldGoalAttempts, 0.45);
      const int long50 = Pct(s.FieldGoalAttempts, 0.18);
      l.FieldGoalsAttempted40Plus = long40;
      // The rate is the kicker's overall one less 0.08. With 26 of 30 made, long40 is 14 and the
      // result 14 * 0.787, or 11. The inner max keeps zero attempts from dividing by zero, and the
      // min keeps the makes within the attempts.
      l.FieldGoalsMade40Plus = std::min(long40, Pct(long40, s.FieldGoalsMade / std::max(1.0, 1.0 * s.FieldGoalAttempts) - 0.08));
      l.FieldGoalsAttempted50Plus = long50;
      l.FieldGoalsMade50Plus = Pct(long50, 0.68);
      l.FieldGoalLong = 50 + Whole(w.S.LongA * 10);
      l.ExtraPointsAttempted = s.ExtraPointAttempts;
      l.ExtraPointsMade = s.ExtraPointsMade;
    }
    if (w.Place.Role == LineRole::P && w.Place.Depth == 1) {
      l.Punts = s.Punts;
      l.PuntYardage = s.PuntYards;
      l.PuntLong = 62 + Whole(w.S.LongA * 12);
      l.PuntTouchbacks = 4 + Whole(w.S.LongB * 4);
      l.PuntsInside20 = Pct(s.Punts, 0.4);
      l.PuntsBlocked = 0;
      // The punter allows the same returns and yards that Returns gives the team's own returners.
      // TeamTotalsOf makes these equal for every team of a row, so punts returned and punt returns
      // balance over the league.
      l.PuntsReturned = s.PuntReturns;
      l.PuntReturnYardsAllowed = s.PuntReturnYards;
    }
  }
}

void Returns(Team& t, const TeamSeasonTotals& s) {
  // Returners are picked by slot number, not role, and other slots weigh 0. Games played are left
  // out of these weights.
  auto share = [](const SlotWork& w, double first, double second) {
    return w.Slot == kFirstReturnerSlot ? first : w.Slot == kSecondReturnerSlot ? second : 0;
  };
  // Of 32 returns the exact parts are 20.8 and 11.2; the one left after rounding down goes to the
  // larger remainder, giving 21 and 11.
  const auto kr = ShareOut(t, s.KickReturns, WeightsOf(t, [&share](const SlotWork& w) { return share(w, 0.65, 0.35); }),
                           [](StatLine& l, int v) { l.KickReturns = v; });
  std::vector<double> kickYardWeights;
  for (std::size_t i = 0; i < t.slots.size(); ++i) kickYardWeights.push_back(kr[i] * t.slots[i].S.RateB);
  const auto kry = ShareOut(t, s.KickReturnYards, kickYardWeights, [](StatLine& l, int v) { l.KickReturnYardage = v; });
  const auto pr = ShareOut(t, s.PuntReturns, WeightsOf(t, [&share](const SlotWork& w) { return share(w, 0.85, 0.15); }),
                           [](StatLine& l, int v) { l.PuntReturns = v; });
  std::vector<double> puntYardWeights;
  // RateC instead of the kick returns' RateB, so a returner's two averages vary independently.
  for (std::size_t i = 0; i < t.slots.size(); ++i) puntYardWeights.push_back(pr[i] * t.slots[i].S.RateC);
  const auto pry = ShareOut(t, s.PuntReturnYards, puntYardWeights, [](StatLine& l, int v) { l.PuntReturnYards = v; });
  ShareOut(t, s.FairCatches, WeightsOf(t, [&share](const SlotWork& w) { return share(w, 0.85, 0.15); }),
           [](StatLine& l, int v) { l.FairCatches = v; });
  for (std::size_t i = 0; i < t.slots.size(); ++i) {
    StatLine& l = t.Line(t.slots[i]);
    // No test for returns is needed, as LongOf gives 0 for a slot without them.
    l.KickReturnLong = LongOf(kry[i], kr[i], t.slots[i].S.LongA, 35, 70);
    l.PuntReturnLong = LongOf(pry[i], pr[i], t.slots[i].S.LongB, 15, 45);
  }
}

// ---- Snaps ----------------------------------------------------------------------------------

// Typical plays a game by role, so the loader reads a starter's in-game durability as a
// starter's (a modern line comes with its snaps).
struct SnapsPerGame {
  int Scrimmage, SpecialTeams;
};

SnapsPerGame SnapsFor(LineRole role, bool starter) {
  // Backups get flat figures whatever their role, apart from QB and OL, with more special-teams
  // plays than a starter.
  if (!starter) return role == LineRole::QB ? SnapsPerGame{1, 0} : role == LineRole::OL ? SnapsPerGame{8, 6} : SnapsPerGame{10, 14};
  switch (role) {
    case LineRole::QB: return {62, 0};
    case LineRole::RB: return {40, 2};
    case LineRole::WR: return {52, 2};
    case LineRole::TE: return {46, 6};
    case LineRole::OL: return {64, 4};
    case LineRole::DL: return {44, 4};
    case LineRole::LB: return {56, 6};
    case LineRole::CB: return {62, 2};
    case LineRole::S: return {62, 4};
    case LineRole::K: return {0, 12};
    case LineRole::P: return {0, 8};
  }
  return {0, 0};
}

void Snaps(Team& t) {
  for (const SlotWork& w : t.slots) {
    // The games come from the line itself, where WriteSeasonLines has kept them through the
    // clearing.
    const int games = t.side.StatLines[1][w.Slot].Games;
    const SnapsPerGame per = SnapsFor(w.Place.Role, w.Starter);
    const bool returner = w.Slot == kFirstReturnerSlot || w.Slot == kSecondReturnerSlot;
    PlayerUsageRecord& u = t.side.PlayerUsage[w.Slot];
    u.ValueMarker = 99;  // the snaps are current: the loader keeps them
    u.RealOffensivePlays = IsDefender(w.Place.Role) ? 0 : per.Scrimmage * games;
    u.RealDefensivePlays = IsDefender(w.Place.Role) ? per.Scrimmage * games : 0;
    // The figure is capped at 255. A backup's 14 plays over 17 games make 238, but a backup who
    // also returns has 18 a game, which would be 306.
    t.side.PlayerRatings[w.Slot].RealSpecialTeamsPlays = std::min((per.SpecialTeams + (returner ? 4 : 0)) * games, 255);
    // A starter is credited with starting each game he played, a backup with none.
    t.side.Players[w.Slot].RealGamesStarted = w.Starter ? games : 0;
  }
}

}  // namespace

std::vector<EraSeasonRow> ReadEraSeasonRows(const std::string& path) {
  const std::vector<std::string> lines = DataFileLines(path);
  std::vector<EraSeasonRow> rows;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string where = fmt::format("{} line {}", path, n + 1);
    const std::vector<std::string> c = CsvCells(lines[n]);
    // Cells are read by position, so the count must match exactly. A blank line gives one cell and
    // stops the read.
    if (c.size() != 14) throw IoError(fmt::format("{}: {} cells, not 14", where, c.size()));
    EraSeasonRow r;
    r.Year = static_cast<int>(CellValue(c[0], where));
    r.League = c[1];
    r.Games = std::round(CellValue(c[2], where));
    r.RushAverage = CellValue(c[3], where);
    r.RushAttempts = CellValue(c[4], where);
    r.CompletionPct = CellValue(c[5], where);
    r.InterceptionPct = CellValue(c[6], where);
    r.YardsPerCompletion = CellValue(c[7], where);
    r.PassAttempts = CellValue(c[8], where);
    r.SacksPer100 = CellValue(c[9], where);
    r.PuntReturnAverage = CellValue(c[10], where);
    r.KickReturnAverage = CellValue(c[11], where);
    r.PuntAverage = CellValue(c[12], where);
    r.FieldGoalShare = CellValue(c[13], where);
    rows.push_back(r);
  }
  if (rows.empty()) throw IoError(path + ": no seasons");
  return rows;
}

// The result refers into the caller's vector, which must outlive it and stay unchanged while it is
// used.
const EraSeasonRow& LatestEraSeason(const std::vector<EraSeasonRow>& rows) {
  if (rows.empty()) Fault("no era seasons");
  const EraSeasonRow* latest = &rows.front();
  // Rows need not be in order of year; when two share the latest year, the later row wins.
  for (const EraSeasonRow& r : rows)
    if (r.Year >= latest->Year) latest = &r;
  return *latest;
}

const std::vector<RosterPlace>& BundledRosterTemplate() {
  static const std::vector<RosterPlace> places = [] {
    std::vector<RosterPlace> v;
    // One counter for each of the 11 roles, indexed by the role's own value, so a new role needs a
    // longer array.
    std::array<int, 11> depth{};
    // Counting before use makes the first of a role depth 1. The linemen in slots 7 to 11 get
    // depths 1 to 5, and the one in slot 30 gets 6.
    for (const PlaceCode& p : kTemplate) v.push_back({p.Code, p.Role, ++depth[static_cast<std::size_t>(p.Role)]});
    return v;
  }();
  return places;
}

TeamSeasonTotals TeamTotalsOf(const EraSeasonRow& row, int team) {
  TeamSeasonTotals t;
  t.Games = Whole(row.Games);
  t.PassAttempts = Whole(row.PassAttempts);
  // The percentage is out of 100, and yards build on the rounded count: 550 passes at 64.5 give
  // 355 completions, which at 11 yards each make 3905.
  t.Completions = Whole(t.PassAttempts * row.CompletionPct / 100);
  t.PassingYards = Whole(t.Completions * row.YardsPerCompletion);
  // The league's interceptions thrown, shared so the teams' whole numbers add up to its exact
  // figure (a team's count moves the replayed rate by more than a whole one could follow).
  const double thrown = t.PassAttempts * row.InterceptionPct / 100 * kInterceptionCalibration;
  // Each team gets the step between two rounded running totals, so teams numbered from 0 without
  // gaps add up to the rounded league figure. At 12.6 a team the first three get 13, 12 and 13,
  // which is 38, where rounding each alone would give 39.
  t.Interceptions = Whole((team + 1) * thrown) - Whole(team * thrown);
  t.DefensiveInterceptions = Whole(t.PassAttempts * row.InterceptionPct / 100);
  // Sacks per 100 dropbacks: sacks / (passes + sacks).
  t.Sacks = Whole(t.PassAttempts * row.SacksPer100 / (100 - row.SacksPer100));
  t.PassTouchdowns = Whole(t.PassAttempts * kPassTouchdownShare);
  t.RushAttempts = Whole(row.RushAttempts);
  t.RushYards = Whole(t.RushAttempts * row.RushAverage);
  t.RushTouchdowns = Whole(t.RushAttempts * kRushTouchdownShare);
  t.KickReturns = kKickReturns;
  t.KickReturnYards = Whole(kKickReturns * row.KickReturnAverage * kKickReturnCalibration);
  t.PuntReturns = kPuntReturns;
  t.PuntReturnYards = Whole(kPuntReturns * row.PuntReturnAverage * kPuntReturnCalibration);
  t.FairCatches = kFairCatches;
  t.Punts = kPunts;
  t.PuntYards = Whole(kPunts * row.PuntAverage);
  t.FieldGoalAttempts = kFieldGoalAttempts;
  // This figure is a fraction, not a percentage: 30 attempts at 0.86 give 26.
  t.FieldGoalsMade = Whole(kFieldGoalAttempts * row.FieldGoalShare);
  t.ExtraPointAttempts = kExtraPointAttempts;
  t.ExtraPointsMade = Whole(kExtraPointAttempts * kExtraPointShare);
  t.Tackles = kTackles;
  t.Fumbles = kFumbles;
  return t;
}

// Largest-remainder sharing: each part is rounded down, then the units left over go one by one to
// the largest remainders. Sharing 10 by weights 1, 1, 1 gives 3 each and the last unit to the
// first, so 4, 3, 3. Weights must not be negative.
std::vector<int> Apportion(int total, const std::vector<double>& weights) {
  std::vector<int> parts(weights.size(), 0);
  if (weights.empty() || total <= 0) return parts;
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  // Without usable weights the first entry takes the whole total, so the sum still holds; written
  // this way the test catches a NaN sum too.
  if (!(sum > 0)) {
    parts[0] = total;
    return parts;
  }
  std::vector<double> remainder(weights.size());
  int given = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const double exact = total * weights[i] / sum;
    parts[i] = static_cast<int>(std::floor(exact));
    remainder[i] = exact - parts[i];
    given += parts[i];
  }
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort lets equal remainders keep slot order, so the same input gives the same parts.
  std::stable_sort(order.begin(), order.end(), [&remainder](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
  for (std::size_t k = 0; given < total; ++k, ++given) ++parts[order[k % order.size()]];
  return parts;
}

void WriteSeasonLines(Side& side, const TeamSeasonTotals& totals, int seasonYear, RandomSource& random) {
  Team t{side, {}};
  const std::vector<RosterPlace>& places = BundledRosterTemplate();
  for (std::size_t i = 0; i < places.size(); ++i) {
    SlotWork w;
    w.Slot = static_cast<int>(i) + 1;
    w.Place = places[i];
    w.Starter = w.Place.Depth <= StartersOf(w.Place.Role);
    const int games = side.StatLines[1][w.Slot].Games;
    // More games than the season has count as a full share, and a season without games gives
    // everyone 1 instead of dividing by zero.
    w.GameShare = totals.Games > 0 ? std::clamp(games / static_cast<double>(totals.Games), 0.0, 1.0) : 1;
    // Six draws a slot, whatever its role, so the draws keep their order.
    w.S.Volume = 0.85 + 0.3 * random.Uniform();
    w.S.RateA = 0.94 + 0.12 * random.Uniform();
    w.S.RateB = 0.94 + 0.12 * random.Uniform();
    w.S.RateC = 0.94 + 0.12 * random.Uniform();
    w.S.LongA = random.Uniform();
    w.S.LongB = random.Uniform();
    StatLine& l = side.StatLines[1][w.Slot];
    // The games are the one figure carried over; the rest of the line is reset, because passes
    // skip slots without volume and old figures would survive there.
    const auto keepGames = l.Games.Get();
    l = StatLine{};
    l.Games = keepGames;
    // The season 2022 is stored as 172.
    l.SeasonYearCode = seasonYear - kYearCodeBase;
    t.slots.push_back(w);
  }
  // All random draws are finished by now and no pass makes its own, so a change in a pass leaves
  // every slot's spread as it was.
  Passing(t, totals);
  Rushing(t, totals);
  Receiving(t, totals);
  Defending(t, totals);
  Kicking(t, totals);
  Returns(t, totals);
  Fumbles(t, totals);
  Snaps(t);
}

}  // namespace tf
