/*
 * Picks the free agent a computer-run team takes next. `FindFreeAgent` puts the team's roster into
 * a side, `TeamNeed` turns that roster into one weight a position, and `ScoreAgent` multiplies an
 * agent's pool values by those weights, so the same agent can rank high for one team and low for
 * another. `Scratch.LoopSide` tells `TeamNeed` which side to read, so it must be set and the side
 * filled beforehand. The steps draw from the one random source of the program, so adding, dropping
 * or moving a draw changes the results that follow it.
 */
#include "draft/ComputerGeneralManager.h"

#include <algorithm>
#include <cmath>

#include "data/PasserRating.h"
#include "data/PlayerFiles.h"
#include "draft/GeneralManagers.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using P = NeedPosition;


// The weight a normalised code stands for, of the kinds given; none otherwise.
std::optional<NeedPosition> OffensiveNeed(const std::string& code) {
  static const std::pair<const char*, NeedPosition> kCodes[] = {{"QB", P::QB}, {"RB", P::RB}, {"WR", P::WR},
                                                                  {"TE", P::TE}, {"C", P::C},   {"G", P::G},
                                                                  {"T", P::T}};
  for (const auto& [name, pos] : kCodes)
    if (code == name) return pos;
  return std::nullopt;
}
// Mixed codes such as DL or LB are not in the table and give no weight, so the caller passes the
// code through `NormalisePosition` first. A blank code also gives none.
std::optional<NeedPosition> DefensiveNeed(const std::string& code) {
  static const std::pair<const char*, NeedPosition> kCodes[] = {{"DT", P::DT},   {"DE", P::DE}, {"ILB", P::ILB},
                                                                  {"OLB", P::OLB}, {"CB", P::CB}, {"S", P::S}};
  for (const auto& [name, pos] : kCodes)
    if (code == name) return pos;
  return std::nullopt;
}

// ---- The need model ----

// A roster player as the model reads him.
struct RosterPlayer {
  // References into the side's arrays, not copies: a RosterPlayer is valid only while that side
  // stays in place, and reading another roster into it would change the player underneath.
  const PlayerRecord& Player;
  const StatLine& Line;
  const PlayerExtraRecord& Extra;
  const PlayerRatingsRecord& Ratings;
  // The floor of 8 avoids a division by zero and keeps a short season from looking like a great
  // one: 300 yards in 3 games count as 37.5 a game, not 100.
  double Games() const { return std::max<double>(Line.Games, 8); }
};

// The passer rating is discounted for few attempts, so a backup with a fine rating hardly lowers
// the need. A rating of 90 is worth 36 on 80 attempts (x 0.4), but on 350 attempts 90 x 1.2 = 108
// is cut to 100.
double QuarterbackNeedValue(const StatLine& l) {
  const int a = l.PassAttempts;
  if (a < 6) return 0;
  const double m = a <= 50 ? 0.15 : a <= 100 ? 0.4 : a <= 200 ? 0.65 : a <= 300 ? 1 : 1.2;
  return std::min(PasserRatingOf(l.PassAttempts, l.Completions, l.PassingYards, l.PassingTouchdowns,
                                 l.InterceptionsThrown) *
                      m,
                  100.0);
}

// For example 800 yards in 16 games, 6 touchdowns, 1 fumble and 50 catches give 60 + 6 - 2 + 5 =
// 69. The result has no bounds of its own; the callers cap it at 100.
double ReceiverNeedValue(const RosterPlayer& p) {
  const StatLine& l = p.Line;
  return 1.2 * l.ReceivingYards / p.Games() + l.ReceivingTouchdowns - 2.0 * l.Fumbles + l.Receptions / 10.0;
}

// With both blocking ratings at 6 the first part is (6.06 + 6) / 2 x 10 = 60.3, to which half the
// durability is added.
double BlockerNeedValue(const RosterPlayer& p) {
  return (1.01 * p.Extra.RunBlock + p.Extra.PassBlock) / 2 * 10 + p.Ratings.Durability / 2.0;
}

double DefenderNeedValue(const RosterPlayer& p, double scale) {
  return p.Extra.TotalDefense * scale + p.Ratings.Durability / 2.0 + p.Line.Interceptions / 50.0 +
         p.Line.Sacks / 100.0;
}

// The 1 added to each attempts figure keeps a player who never kicked from dividing by zero. 24 of
// 29 field goals give 24 / 30 x 65 = 52, and a long of 53 adds 3. Below 20 attempts the whole sum
// shrinks in proportion, extra points included, so 10 attempts count half and none gives 0.
double KickerNeedValue(const StatLine& l) {
  double v = l.FieldGoalsMade / (l.FieldGoalsAttempted + 1.0) * 65 + l.ExtraPointsMade / (l.ExtraPointsAttempted + 1.0) * 15;
  if (l.FieldGoalLong > 50) v += l.FieldGoalLong - 50;
  if (l.FieldGoalsAttempted < 20) v = v * l.FieldGoalsAttempted / 20;
  return v;
}

// 60 punts for 2,440 yards give 2440 / 61 x 1.2 = 48. As with the kicker, fewer than 20 punts
// scale the value down, to 0 for a player without any.
double PunterNeedValue(const StatLine& l) {
  double v = l.PuntYardage / (l.Punts + 1.0) * 1.2;
  if (l.Punts < 20) v = v * l.Punts / 20;
  return v;
}

// `Set` makes the weight whole after each player, so a small contribution can vanish: a weight of
// 2 less 0.2 is stored as 2 again. The losses are therefore not the same as one subtraction of
// their sum. Nothing stops a weight from falling below 0, and a negative value raises it.
void Lower(NeedWeights& n, NeedPosition p, double value, double factor, double divisor) {
  n.Set(p, static_cast<double>(n[p]) - value * factor / divisor);
}

// Lowers the weights of one roster player's positions by what he is worth there.
void LowerForPlayer(NeedWeights& n, const RosterPlayer& p, RandomSource& random) {
  const StatLine& l = p.Line;
  // Mixed codes are settled by chance here, once for this player, and the tests below must use
  // these three results. Normalising again could give another position.
  const std::string off = NormalisePosition(p.Player.OffPosition.GetRightTrimmed(), l, ReturnerRule::Need, random);
  const std::string def = NormalisePosition(p.Player.DefPosition.GetRightTrimmed(), l, ReturnerRule::Need, random);
  const std::string st = NormalisePosition(p.Player.StPosition.GetRightTrimmed(), l, ReturnerRule::Need, random);
  const double g = p.Games();
  if (off == "QB") Lower(n, P::QB, QuarterbackNeedValue(l), 1, 100);
  if (off == "RB") {
    // Only the top is capped, on the next statement. A back without a carry gets (0 - 4) x 15 =
    // -60 from the average part and a further -10, so he can come out negative and raise the need
    // for backs instead of lowering it.
    const double v = l.RushYards / g + (l.RushYards / (l.RushAttempts + 1.0) - 4) * 15 + l.RushTouchdowns -
                     2.0 * l.Fumbles + l.ReceivingYards / g / 2 + 10.0 * p.Extra.RunBlock - 10;
    Lower(n, P::RB, std::min(v, 100.0), 0.5, 100);
  }
  if (off == "WR") Lower(n, P::WR, std::min(ReceiverNeedValue(p), 100.0), 0.5, 100);
  if (off == "TE") Lower(n, P::TE, std::min(ReceiverNeedValue(p) + 10.0 * p.Extra.RunBlock, 100.0), 1, 100);
  if (off == "C") Lower(n, P::C, BlockerNeedValue(p), 1, 100);
  if (off == "G") Lower(n, P::G, BlockerNeedValue(p), 0.5, 100);
  if (off == "T") Lower(n, P::T, BlockerNeedValue(p), 0.5, 100);
  if (def == "DE") Lower(n, P::DE, DefenderNeedValue(p, 10), 0.5, 100);
  // DE has its own line above with another scale; without the exclusion an end would lower the
  // weight twice.
  if (const auto d = DefensiveNeed(def); d && *d != P::DE) Lower(n, *d, DefenderNeedValue(p, 100), 0.5, 100);
  if (st == "K" || st == "K-P") Lower(n, P::K, KickerNeedValue(l), 1, 60);
  if (st == "P" || st == "K-P") Lower(n, P::P, PunterNeedValue(l), 1, 60);
  if (st == "KR") {
    double v = l.KickReturnYardage * 3.0 / (l.KickReturns + 1.0);
    if (l.KickReturns < 16) v = v * l.KickReturns / 20;
    v = std::min(v + 10.0 * l.KickReturnTouchdowns + 0.01 * l.PuntReturnYards, 60.0);
    Lower(n, P::KR, v + random.Uniform(), 1, 80);
  }
  if (st == "PR") {
    double v = l.PuntReturnYards * 6.0 / (l.PuntReturns + 1.0);
    if (l.PuntReturns < 16) v = v * l.PuntReturns / 20;
    v = std::min(v + 10.0 * l.PuntReturnTouchdowns + 0.01 * l.PuntReturnYards, 80.0);
    Lower(n, P::PR, v + random.Uniform(), 1, 80);
  }
  if (st == "K-P") {
    // A punter who is also a good kicker, or a good punter: every draw of each test is made.
    const double average = l.PuntYardage / (l.Punts + 1.0);
    const double first = random.Uniform();
    if (average > 40 + 3 * first && l.Punts > 40) n[P::P] = 0;
    const double second = random.Uniform();
    if (l.FieldGoalsAttempted > 15 && l.Punts > 30 && l.FieldGoalsMade / (l.FieldGoalsAttempted + 1.0) > 0.7 &&
        average > 40 + 3 * second) {
      // The first test may already have set the P weight to 0, in which case it stays 0 here and
      // just the K weight moves.
      n.Set(P::K, n[P::K] * 0.3);
      n.Set(P::P, n[P::P] * 0.3);
    }
  }
}

// The team's counts by raw (trimmed) codes and its totals.
struct TeamCounts {
  int N = 0;
  // Doubles because a mixed defensive code counts half at each of two positions: a DL is 0.5 DE
  // and 0.5 DT. The rules compare these sums with whole numbers, so 2.5 is both under 3 and over
  // 2.
  double C = 0, G = 0, T = 0;
  int QB = 0, RB = 0, WR = 0, TE = 0;
  long QBAttempts = 0, RBAttempts = 0, WRReceptions = 0;
  double DE = 0, DT = 0, OLB = 0, ILB = 0, CB = 0, S = 0;
  double K = 0, P = 0;
  long KickReturns = 0, PuntReturns = 0, Punts = 0, FieldGoalAttempts = 0;
};

// Works on the stored codes, not the normalised ones, so a QB-RB counts as a back here even when
// `LowerForPlayer` drew him as a quarterback. The position counts thus do not depend on chance,
// apart from the K-P test below.
void CountPlayer(TeamCounts& c, const RosterPlayer& p, RandomSource& random) {
  const StatLine& l = p.Line;
  const std::string off = p.Player.OffPosition.Get();
  const std::string def = p.Player.DefPosition.Get();
  const std::string st = p.Player.StPosition.Get();
  ++c.N;
  // A lineman with a mixed code that includes C, or with plain OL, counts as a centre and adds
  // nothing to G or T.
  if (IsAnyOf(off, {"C", "C-G", "C-T", "OL", "C-G-T"})) c.C += 1;
  if (IsAnyOf(off, {"G", "G-T"})) c.G += 1;
  if (off == "T") c.T += 1;
  if (off == "QB") {
    ++c.QB;
    c.QBAttempts += l.PassAttempts;
  }
  if (off == "RB" || off == "QB-RB") {
    ++c.RB;
    c.RBAttempts += l.RushAttempts;
  }
  if (IsAnyOf(off, {"WR", "TE-WR", "RB-WR"})) {
    ++c.WR;
    c.WRReceptions += l.Receptions;
  }
  if (off == "TE") ++c.TE;
  if (def == "DE") c.DE += 1;
  if (def == "DT") c.DT += 1;
  if (def == "OLB") c.OLB += 1;
  if (def == "ILB") c.ILB += 1;
  if (def == "CB") c.CB += 1;
  if (def == "S") c.S += 1;
  if (def == "DL") c.DE += 0.5, c.DT += 0.5;
  if (def == "DE-LB") c.DE += 0.5, c.OLB += 0.5;
  if (def == "LB") c.OLB += 0.5, c.ILB += 0.5;
  if (def == "DB") c.CB += 0.5, c.S += 0.5;
  if (st == "K") c.K += 1;
  if (st == "P") c.P += 1;
  // An ordinary K-P adds 0.5 to each count, which does not pass the "more than 0.5" test of rules
  // 10 and 12, so the team may still look for a specialist. The value 10 marks a player good
  // enough to fill the place alone; two ordinary K-P players reach 1.0 and fill it as well.
  if (st == "K-P") {
    c.K += 0.5;
    c.P += 0.5;
    const double u = random.Uniform();
    if (l.Punts > 30 && l.PuntYardage / (l.Punts + 1.0) > 40 + 3 * u) c.P = 10;
    if (l.FieldGoalsAttempted > 10 && l.FieldGoalsMade / (l.FieldGoalsAttempted + 1.0) > 0.75) c.K = 10;
  }
  c.KickReturns += l.KickReturns;
  c.PuntReturns += l.PuntReturns;
  c.Punts += l.Punts;
  c.FieldGoalAttempts += l.FieldGoalsAttempted;
}

// Rule 13: the roster against the best available free agents of each position.
void CompareWithBestAgents(NeedWeights& n, const std::vector<RosterPlayer>& team, const AgentPool& pool) {
  struct Best {
    double C = 0, G = 0, T = 0, RB = 0, WR = 0, TE = 0, DT = 0, DE = 0, ILB = 0, OLB = 0, CB = 0, S = 0;
  } best;
  for (long a = 1; a <= pool.FreeAgentCount; ++a) {
    // Signed and removed agents keep their numbers in the pool, so they have to be skipped or they
    // would set a standard nobody on offer meets.
    if (!pool.Available(a)) continue;
    const PlayerBlock& b = pool.Agent(a);
    const std::string off = b.Player.OffPosition.Get();
    const std::string def = b.Player.DefPosition.Get();
    const double block = (b.Extra.RunBlock + b.Extra.PassBlock) / 2.0;
    const double overall = b.Extra.TotalDefense;
    if (IsAnyOf(off, {"C", "C-G", "C-T"})) best.C = std::max(best.C, block);
    if (off == "G") best.G = std::max(best.G, block);
    if (off == "T") best.T = std::max(best.T, block);
    if (off == "RB") best.RB = std::max<double>(best.RB, b.Line1.RushYards);
    if (off == "WR") best.WR = std::max<double>(best.WR, b.Line1.ReceivingYards);
    if (off == "TE") best.TE = std::max<double>(best.TE, b.Line1.ReceivingYards);
    if (def == "DT" || def == "DL") best.DT = std::max(best.DT, overall);
    if (def == "DE") best.DE = std::max(best.DE, overall);
    if (def == "ILB") best.ILB = std::max(best.ILB, overall);
    if (def == "OLB" || def == "LB") best.OLB = std::max(best.OLB, overall);
    if (def == "CB") best.CB = std::max(best.CB, overall);
    if (def == "S") best.S = std::max(best.S, overall);
  }
  Best good;  // the team's players at least as good, by position
  for (const RosterPlayer& p : team) {
    const std::string off = p.Player.OffPosition.Get();
    const std::string def = p.Player.DefPosition.Get();
    const double block = (p.Extra.RunBlock + p.Extra.PassBlock) / 2.0;
    const double overall = p.Extra.TotalDefense;
    // "As good" allows a margin: 2 rating points for linemen and defenders, a fifth of the yards
    // for backs and receivers. If the best available guard blocks at 8, a roster guard at 6
    // counts; if the best back has 1,000 yards, 800 are enough. With no agent at a position the
    // best stays 0 and the bar is correspondingly low.
    if (IsAnyOf(off, {"C", "C-G", "C-T"}) && block >= best.C - 2) good.C += 1;
    if (off == "G" && block >= best.G - 2) good.G += 1;
    if (off == "T" && block >= best.T - 2) good.T += 1;
    if (off == "RB" && p.Line.RushYards >= 0.8 * best.RB) good.RB += 1;
    if ((off == "WR" || off == "RB-WR") && p.Line.ReceivingYards >= 0.8 * best.WR) good.WR += 1;
    if (off == "TE" && p.Line.ReceivingYards >= 0.8 * best.TE) good.TE += 1;
    if (def == "DT" && overall >= best.DT - 2) good.DT += 1;
    if (def == "DE" && overall >= best.DE - 2) good.DE += 1;
    if (def == "OLB" && overall >= best.OLB - 2) good.OLB += 1;
    if (def == "ILB" && overall >= best.ILB - 2) good.ILB += 1;
    if (def == "CB" && overall >= best.CB - 2) good.CB += 1;
    if (def == "S" && overall >= best.S - 2) good.S += 1;
  }
  auto need = [&n](NeedPosition p, double count, double fewest) {
    // Added to the weight rather than replacing it, so a position that an earlier rule set to 0
    // comes back with 100, and one at 199 goes to 299.
    if (count < fewest) n[p] += 100;
  };
  need(P::C, good.C, 1);
  need(P::RB, good.RB, 1);
  need(P::TE, good.TE, 1);
  need(P::G, good.G, 2);
  need(P::T, good.T, 2);
  need(P::WR, good.WR, 2);
  need(P::DT, good.DT, 2);
  need(P::DE, good.DE, 2);
  need(P::OLB, good.OLB, 2);
  need(P::ILB, good.ILB, 2);
  need(P::CB, good.CB, 2);
  need(P::S, good.S, 2);
}

// The rules run in order and mostly overwrite, so the last one that applies decides the weight;
// moving a block changes the outcome. The starting weights are about 1 or 2, so values of 100 and
// more push a position far ahead of the rest. `c.N`, the number of players so far, tells how far
// along the roster is.
void ApplyRules(NeedWeights& n, const TeamCounts& c, const std::vector<RosterPlayer>& team, const AgentPool& pool,
                RandomSource& random) {
  // Each use is a new draw, so two rules with the same limit can disagree about the same roster
  // size. In rule 4, a draw of 3 makes the rule apply from 33 players on.
  auto R = [&random](long k) { return RandomUpTo(random, k); };
  const int N = c.N;
  // 1
  if (N < R(10) + 50 && c.QB >= 2 && c.QBAttempts > 300) n[P::QB] = 0;
  if ((c.QBAttempts > 400 && c.QB >= 2) || (c.QBAttempts > 350 && c.QB >= 3)) n[P::QB] = 0;
  // 2
  if (N >= R(9) + 10) {
    // Within this block later lines win over earlier ones: a team with one back and 100 carries
    // passes through both lower settings and ends with the higher R(20) + 129.
    if (c.QB == 0 || c.QBAttempts < 200) n[P::QB] = 199;
    if (c.RBAttempts < 300) n[P::RB] = R(20) + 119;
    if (c.RB < 2 && c.RBAttempts < 200) n[P::RB] = R(20) + 119;
    if (c.WRReceptions < 200) n[P::WR] = R(20) + 119;
    if (c.RB < 2) n[P::RB] = R(20) + 129;
    if (c.WR < 2) n[P::WR] = R(20) + 129;
  }
  // 3
  if (N > R(5) + 10 && c.QB == 0) n[P::QB] = 199;
  // 4
  if (N > R(5) + 29) {
    if (c.KickReturns < 40) n[P::KR] = R(20) + 99;
    if (c.PuntReturns < 30) n[P::PR] = R(20) + 99;
    if (c.QBAttempts < 300) n[P::QB] = R(20) + 119;
    if (c.QBAttempts < 300 && c.QB < 2) n[P::QB] = R(20) + 129;
    if (c.RBAttempts < 400 || c.RB < 5) n[P::RB] = R(10) + 199;
    if (c.WRReceptions < 250 || c.WR < 5) n[P::WR] = R(10) + 199;
  }
  // 5
  if (N > R(7) + 32) {
    if (c.C < 2) n[P::C] = R(20) + 99;
    const std::pair<NeedPosition, double> three[] = {{P::G, c.G},     {P::T, c.T},     {P::DE, c.DE}, {P::DT, c.DT},
                                                     {P::OLB, c.OLB}, {P::ILB, c.ILB}, {P::CB, c.CB}, {P::S, c.S}};
    // 2.5 still counts as short: two CB and one DB leave the weight raised.
    for (const auto& [pos, count] : three)
      if (count < 3) n[pos] = R(20) + 99;
    if (N > R(7) + 37) {
      if (c.CB < 4) n[P::CB] = R(20) + 99;
      if (c.S < 4) n[P::S] = R(20) + 99;
    }
  }
  // 6
  if (N < R(7) + 13) {
    if (c.QBAttempts > 200) n[P::QB] = 0;
    if (c.RBAttempts > 400 && c.RB > 1) n[P::RB] = 0;
    if (c.WRReceptions > 200 && c.WR > 1) n[P::WR] = 0;
    if (c.KickReturns > 30) n[P::KR] = 0;
    if (c.PuntReturns > 30) n[P::PR] = 0;
  }
  // 7
  if (c.QBAttempts > 350 || c.QB > 2) n[P::QB] = 0;
  // These zeros are not final. Rule 9, 11 or 13 can raise a weight again: with seven backs but
  // fewer than 500 carries, a large enough roster gets R(10) + 139 for RB from rule 9.
  if (c.RB > 6) n[P::RB] = 0;
  if (c.WR > 6) n[P::WR] = 0;
  if (c.TE > 2) n[P::TE] = 0;
  if (c.C > 1) n[P::C] = 0;
  const std::pair<NeedPosition, double> two[] = {{P::G, c.G},   {P::T, c.T},     {P::DE, c.DE},
                                                 {P::DT, c.DT}, {P::OLB, c.OLB}, {P::ILB, c.ILB}};
  // Overrides rule 5 for half counts: 2.5 ends were too few there and are enough here, so the DE
  // weight finishes this rule at 0.
  for (const auto& [pos, count] : two)
    if (count > 2) n[pos] = 0;
  if (c.CB > 3) n[P::CB] = 0;
  if (c.S > 3) n[P::S] = 0;
  if (c.KickReturns > 50) n[P::KR] = 0;
  if (c.PuntReturns > 30) n[P::PR] = 0;
  if (c.FieldGoalAttempts > 10) n[P::K] = 0;
  if (c.Punts > 20) n[P::P] = 0;
  // 8
  if (N <= R(7) + 19) {
    n.Set(P::K, n[P::K] / 2.0);
    n.Set(P::P, n[P::P] / 2.0);
  }
  // 9
  if (N > R(5) + 30) {
    // Stricter than rule 7 on purpose of order: it runs later, so a lack of total carries,
    // attempts or catches outweighs having enough bodies.
    if (c.RBAttempts < 500 || c.RB < 6) n[P::RB] = R(10) + 139;
    if (c.QBAttempts < 300 || c.QB < 2) n[P::QB] = R(10) + 129;
    if (c.WRReceptions < 350 || c.WR < 4) n[P::WR] = R(10) + 139;
  }
  // 10
  auto kickersOnly = [&] {
    if (c.K > 0.5) n[P::K] = 0;
    if (c.P > 0.5) n[P::P] = 0;
  };
  kickersOnly();
  // 11: the first band that holds.
  if (N > R(15) + 45) {
    // Each band that is tried makes its own draw, so the number of draws depends on which band
    // holds. The wanted number of backs and receivers grows with the roster, from 2 in the lowest
    // band to 5 in the highest.
    if (c.RB < 5) n[P::RB] = R(10) + 199;
    if (c.WR < 5) n[P::WR] = R(10) + 199;
  } else if (N > R(15) + 29) {
    if (c.RB < 4 || c.RBAttempts < 400) n[P::RB] = R(10) + 199;
    if (c.WR < 4 || c.WRReceptions < 250) n[P::WR] = R(10) + 199;
  } else if (N > R(15) + 21) {
    if (c.RB < 3) n[P::RB] = R(10) + 199;
    if (c.WR < 3) n[P::WR] = R(10) + 199;
  } else if (N > R(10) + 7) {
    if (c.RBAttempts < 200 && c.RB < 2) n[P::RB] = R(10) + 199;
    if (c.WRReceptions < 200 && c.WR < 2) n[P::WR] = R(10) + 199;
  }
  // 12
  kickersOnly();
  // 13
  if (N >= R(10) + 20) {
    CompareWithBestAgents(n, team, pool);
    if (N >= R(9) + 20) {
      // This works even after rules 10 and 12 set the weight to 0, since 0 x 10 + 10000 is 10000.
      // That outweighs the other positions' weights, so a nearly full roster short of kicks or
      // punts goes after a specialist.
      if (c.FieldGoalAttempts < 10) n[P::K] = n[P::K] * 10 + 10000;
      if (c.Punts < 20) n[P::P] = n[P::P] * 10 + 10000;
    }
  }
}

// The roster of `team` into the side: the four records of each slot the model reads.
void ReadRosterForNeeds(World& w, int side, int team) {
  const RosterImage image = RosterImage::Load(w, team);
  Side& s = w.sides[side];
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // This loop refreshes four kinds of record. Other data of the side is not reloaded here, so
    // the side should not be taken for a complete copy of this team afterwards.
    image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player), s.Players[slot]);
    image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Line1), s.StatLines[1][slot]);
    image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Extra), s.PlayerExtras[slot]);
    image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Ratings), s.PlayerRatings[slot]);
  }
}

long RoundWhole(double v) { return CLng(v); }

}  // namespace

// The stored weight is whole, whatever fraction is passed in: 2.4 and 2.2 both start as 2.
void NeedWeights::Set(NeedPosition p, double v) { Weight[static_cast<std::size_t>(p)] = CLng(v); }

// Single codes, blanks and unknown codes come back trimmed but otherwise unchanged and use no
// draw; neither do HB and RET, which go by the statistics line. The other mixed codes are drawn
// anew at each call, so the same player can get different positions in two calls.
std::string NormalisePosition(const std::string& raw, const StatLine& l, ReturnerRule rule, RandomSource& random) {
  const std::string code = RTrim(raw);
  auto coin = [&random] { return RandomUpTo(random, 2) == 1; };
  if (code == "HB") return l.Receptions < l.RushAttempts ? "RB" : "TE";
  if (code == "QB-WR") return coin() ? "WR" : "QB";
  if (code == "QB-RB") return coin() ? "RB" : "QB";
  if (code == "RB-WR") return coin() ? "RB" : "WR";
  if (code == "TE-WR") return coin() ? "WR" : "TE";
  if (code == "C-G") return coin() ? "G" : "C";
  if (code == "C-T") return coin() ? "T" : "C";
  if (code == "G-T") return coin() ? "T" : "G";
  if (code == "OL") {
    // The second draw overrules the first. With even draws G comes out half the time, T one time
    // in six and C one time in three.
    std::string p = "C";
    if (RandomUpTo(random, 3) == 1) p = "T";
    if (coin()) p = "G";
    return p;
  }
  if (code == "DL") return coin() ? "DT" : "DE";
  if (code == "DE-LB") return coin() ? "OLB" : "DE";
  if (code == "LB") return coin() ? "ILB" : "OLB";
  if (code == "DB") return coin() ? "S" : "CB";
  if (code == "RET") {
    // The two rules can differ for the same man: 20 punt returns and 50 kick returns make him PR
    // for the need model (20 > 15) but KR for scoring (40 < 50).
    if (rule == ReturnerRule::Need) return l.PuntReturns > 15 ? "PR" : "KR";
    return 2 * l.PuntReturns >= l.KickReturns ? "PR" : "KR";
  }
  return code;
}

// Expects the side chosen by `LoopSide` to hold the roster already. Slots whose team code is not
// `team` are left out, so empty or foreign slots do no harm to the counts. An empty roster keeps
// the starting weights until the rules adjust them.
NeedWeights TeamNeed(World& w, const AgentPool& pool, int team) {
  RandomSource& random = *w.program.Random;
  NeedWeights n;
  for (NeedPosition p : {P::QB, P::RB, P::WR}) n.Set(p, 2.4);
  n.Set(P::TE, 2.2);
  for (NeedPosition p : {P::C, P::T, P::G}) n.Set(p, 2);
  for (NeedPosition p : {P::DT, P::DE, P::ILB, P::OLB}) n.Set(p, 2.2);
  n.Set(P::CB, 2.3);
  n.Set(P::S, 2.3);
  n.Set(P::K, 1.2 - 0.2 * random.Uniform());
  n.Set(P::P, 1.2 - 0.2 * random.Uniform());
  n.Set(P::KR, 1.4);
  n.Set(P::PR, 1.4);

  const Side& side = w.sides[w.scratch.LoopSide];
  std::vector<RosterPlayer> players;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (side.Players[slot].PlayerTeam == team)
      players.push_back({side.Players[slot], side.StatLines[1][slot], side.PlayerExtras[slot], side.PlayerRatings[slot]});
  // Two full passes: the draws for lowering come before those for counting, and the rules need
  // both the lowered weights and the finished totals.
  for (const RosterPlayer& p : players) LowerForPlayer(n, p, random);
  TeamCounts counts;
  for (const RosterPlayer& p : players) CountPlayer(counts, p, random);
  ApplyRules(n, counts, players, pool, random);
  return n;
}

// Gives three scores, for offence, defence and special teams. The pool value gets a random bonus,
// then the factors for age, need, the team's priority and youth, and is made whole after each
// step, so the order matters. A priority of 5 leaves a score alone; 8 multiplies it by 1.3.
AgentScores ScoreAgent(World& w, const AgentPool& pool, long agent, const NeedWeights& needs, int team) {
  RandomSource& random = *w.program.Random;
  auto R = [&random](long k) { return RandomUpTo(random, k); };
  const PlayerBlock& a = pool.Agent(agent);
  const std::size_t i = static_cast<std::size_t>(agent);
  std::array<long, 3> v{RoundWhole(pool.OffenseValue[i]), RoundWhole(pool.DefenseValue[i]),
                        RoundWhole(pool.SpecialTeamsValue[i])};
  for (long& x : v)
    if (x > 0 && x < 3000) x += R(static_cast<long>(Int(x / 10.0)));
  // Age.
  const int age = a.Player.Age;
  double ageFactor = 1;
  // Each test draws its own limit, which blurs the age borders. At age 37 a draw of 2 gives the
  // limit 37 and the factor 0.9; a draw of 3 gives 38, and the next test then settles on 0.95.
  if (age >= R(3) + 35) ageFactor = 0.9;
  else if (age >= R(3) + 30) ageFactor = 0.95;
  else if (age <= R(3) + 22) ageFactor = 1.1;
  else if (age <= R(3) + 24) ageFactor = 1.05;
  if (ageFactor != 1)
    for (long& x : v) x = RoundWhole(static_cast<double>(x) * ageFactor);
  // Needs.
  const StatLine& l = a.Line1;
  const std::string off = NormalisePosition(a.Player.OffPosition.GetRightTrimmed(), l, ReturnerRule::Scoring, random);
  const std::string def = NormalisePosition(a.Player.DefPosition.GetRightTrimmed(), l, ReturnerRule::Scoring, random);
  const std::string st = NormalisePosition(a.Player.StPosition.GetRightTrimmed(), l, ReturnerRule::Scoring, random);
  if (const auto p = OffensiveNeed(off)) v[0] = RoundWhole(static_cast<double>(v[0] * needs[*p]));
  if (const auto p = DefensiveNeed(def)) v[1] = RoundWhole(static_cast<double>(v[1] * needs[*p]));
  double special = 1;
  bool weighed = true;
  if (st == "K") special = static_cast<double>(needs[P::K]);
  else if (st == "P") special = static_cast<double>(needs[P::P]);
  else if (st == "KR") special = static_cast<double>(needs[P::KR]);
  else if (st == "PR") special = static_cast<double>(needs[P::PR]);
  else if (st == "K-P") {
    // A man who does both is weighed by what he mainly did: 12 field goal attempts use the P
    // weight, 30 attempts with 25 punts the mean of both, 30 attempts with 10 punts the K weight.
    if (l.FieldGoalsAttempted < 15) special = static_cast<double>(needs[P::P]);
    else if (l.Punts > 19) special = (needs[P::K] + needs[P::P]) / 2.0;
    else special = static_cast<double>(needs[P::K]);
  } else weighed = false;
  if (weighed) v[2] = RoundWhole(static_cast<double>(v[2]) * special);
  // A blank code, a low score.
  const std::array<const std::string*, 3> codes{&off, &def, &st};
  for (std::size_t k = 0; k < 3; ++k) {
    // A need of 0 or below has pushed the score under 1 by now. An agent who does have a position
    // still gets a small score of at least 1, so he can be chosen when nothing better is left.
    if (codes[k]->empty()) v[k] = RoundWhole(random.Uniform());
    else if (v[k] < 1) {
      const double first = random.Uniform();
      v[k] = RoundWhole(1 + first + random.Uniform());
    }
  }
  // Priorities, then youth.
  for (int k = 0; k < 3; ++k)
    v[static_cast<std::size_t>(k)] = RoundWhole(static_cast<double>(v[static_cast<std::size_t>(k)]) *
                                                (1 + 0.1 * (DraftPriority(w, team, k) - 5)));
  const int clampedAge = std::clamp(age, 21, 38);
  const double youth = std::clamp(1 + 0.1 * ((22 - DraftPriority(w, team, 3)) - clampedAge), 0.8, 1.2);
  for (long& x : v) x = RoundWhole(static_cast<double>(x) * youth);
  return {v[0], v[1], v[2]};
}

GeneralManagerChoice FindFreeAgent(World& w, const AgentPool& pool, int draftPickTeam, bool rosterWindowOpen) {
  Scratch& s = w.scratch;
  if (draftPickTeam == s.TeamNumber) {
    s.LoopSide = 1;
    // With the roster window open, side 1 is used as it stands and not read again, so it must
    // already hold this team's roster.
    if (!rosterWindowOpen) ReadRosterForNeeds(w, 1, draftPickTeam);
  } else {
    s.LoopSide = 2;
    ReadRosterForNeeds(w, 2, draftPickTeam);
  }
  const NeedWeights needs = TeamNeed(w, pool, draftPickTeam);
  // `TeamNeed` is the step that reads `LoopSide`; from here on it is 1 for either kind of team,
  // whatever it was before the call.
  s.LoopSide = 1;

  RandomSource& random = *w.program.Random;
  GeneralManagerChoice choice;
  long best = 0;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  for (long a = 1; a <= pool.FreeAgentCount; ++a) {
    const PlayerBlock& b = pool.Agent(a);
    // Tested before scoring, so agents who cannot be picked use no random draws.
    if (b.Player.PlayerTeam != kAvailableAgent || !IsDraftEligible(rules, b.Player, b.Line1)) continue;
    const AgentScores scores = ScoreAgent(w, pool, a, needs, draftPickTeam);
    for (long score : {scores.Special, scores.Defense, scores.Offense}) {
      // Held in a variable so that the first draw is the one added: C++ does not fix the order in
      // which two calls in one expression run. The difference shakes close contests. With best and
      // score both 50, draws of 0.2 and 0.9 give 49.3, rounded to 49, and the newcomer wins; with
      // 0.9 and 0.2 the old choice stays.
      const double up = random.Uniform();
      if (RoundWhole(static_cast<double>(best) + up - random.Uniform()) < score) {
        choice.ChosenAgent = a;
        best = score;
      }
    }
  }
  // If no agent was chosen the score is 0 and `ChosenAgent` keeps its initial value.
  choice.ChosenAgentScore = best;
  return choice;
}

}  // namespace tf
