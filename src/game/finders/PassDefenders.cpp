// The defenders credited on a pass: the one who deflects it at the line, the one who breaks
// up a closely covered pass, and the one who intercepts it.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/finders/Finders.h"
#include "game/finders/PlayPeople.h"
#include "game/finders/SlotDraw.h"

namespace tf {

namespace {

// FindCoveringDefender names the ball carrier's cover defender after this many attempts.
constexpr long kCoveringAttempts = 9999;

// Views: a view compared with a literal checks the length first, and the covering loop asks
// these up to 9,999 times a call.
bool IsFrontLineCode(ShortCode pos) { return pos == "DL" || pos == "DT" || pos == "DE"; }
bool IsLinebackerCode(ShortCode pos) { return pos == "LB" || pos == "OLB" || pos == "ILB"; }
bool IsBack(ShortCode pos) { return pos == "CB" || pos == "S" || pos == "DB"; }

int SlotOf(const World& w, int p) {
  if (p == 0) return 0;
  for (int s = 1; s <= 11; ++s)
    if (DefenderIn(w, w.play.DefenseSide, w.play.DefensiveFormation, s) == p) return s;
  return 0;
}

// Whether player p stands in any slot of the defence's lineups of the formations given.
bool InAnyLineup(const World& w, int p, std::initializer_list<int> formations) {
  for (int f : formations)
    for (int s = 1; s <= 11; ++s)
      if (DefenderIn(w, w.play.DefenseSide, f, s) == p) return true;
  return false;
}

double PerGame(double count, double games) { return count / (games + 0.1); }

}  // namespace

void FindDeflectingDefender(World& w) {
  PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  play.DeflectingDefender = 0;
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide);
  const int linemen = Linemen(w, play.DefensiveFormation);
  SlotWeights weights{};
  for (int s = 1; s <= 11; ++s) {
    const int p = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
    const StatLine& real = LineOf(def, 1, p);
    long wt = 0;
    if (s <= linemen) {
      const double sacks = std::floor(PerGame(real.Sacks, real.Games) * 16 + 0.5 + Uniform(w));
      const double defensed = std::floor(PerGame(real.PassesDefensed, real.Games) * 16 + 0.5 + Uniform(w));
      wt = SaturateTrunc<long>(2 * sacks + 600 * defensed + 1);
    }
    if (BlitzingOf(w, p) == 1)
      wt = SaturateTrunc<long>(std::floor(PerGame(real.Sacks, real.Games) * 16 + 0.5 + Uniform(w)));
    if (p != 0) {
      if (!InAnyLineup(w, p, {1, 2})) wt *= 2;
      if (!InAnyLineup(w, p, {4, 5, 6})) wt *= 2;
      if (!InAnyLineup(w, p, {7, 8})) wt *= 2;
    }
    weights[s] = wt;
  }
  const int slot = DrawSlot(*w.program.Random, RunningTotals(weights), 32000, CapRule::CutLast);
  play.DeflectingDefender = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, slot);
  play.DeflectingDefenderName = SurnameOf(def, play.DeflectingDefender);
}

namespace {

// The chance (per cent) that the cover defender himself breaks the pass up.
double CoverDefenderChance(World& w, int sc, bool deflectionData, double q) {
  const PlayState& play = w.play;
  const int index = play.CurrentFormationIndex;
  const LongCode& call = play.OffensivePlayCall;
  double k = play.CoverageType == "MAN" ? 75 : (play.CoverageType == "ZONE" ? 45 : 0);
  if (play.PassRoute == "OUT" || play.PassRoute == "FLAT") k += 25;
  if (call == "SHORT") k *= 1.3;
  else if (call == "LONG") k *= 0.7;
  else if (call == "BOMB") k *= 0.4;
  const ShortCode pos = DefenseSlotPos(w, index, sc);
  if (IsLinebackerCode(pos)) k *= 1.8;
  else if ((pos == "CB" || pos == "DB" || pos == "S") && sc >= Linemen(w, index) + Linebackers(w, index) + 2) k *= 1.1;
  const double depth = Uniform(w) * 15;
  const long coin = Draw(w, 2);
  if (deflectionData && (play.PassAirYards > depth || coin == 1)) {
    {
      double n;
      if (pos == "CB") n = 0.8;
      else if (pos == "DB") n = 0.6;
      else if (pos == "S") n = 0.4;
      else if (IsLinebackerCode(pos)) {
        n = 0.8 / 3.5;
        k *= 1.4;
      } else if (Linemen(w, index) == 5 && PlanOfSide(w, play.DefenseSide).MiddleGuardOption != 0) n = 0.8 / 3.5;
      else n = 0.4 / 3.5;
      n *= 0.75;
      k *= std::clamp(q / n, 0.3, 2.0);
    }
  }
  return k;
}

// What every pass of FindPassDefender's acceptance loop reads and none changes: the call,
// coverage and route, and the first six offensive players' cover men and slot positions.
struct PassDefenderCall {
  bool Short = false, Medium = false, Screen = false, Long = false, Bomb = false;
  bool Man = false, Zone = false;
  bool DeepRoute = false;  // FLY, HITCH or OUT
  int CoveredBy[7] = {};
  bool WideSlot[7] = {};   // "WR"
  bool EndSlot[7] = {};    // "TE"

  explicit PassDefenderCall(const World& w) {
    const PlayState& play = w.play;
    const LongCode& call = play.OffensivePlayCall;
    Short = call == "SHORT";
    Medium = call == "MEDIUM";
    Screen = call == "SCREEN";
    Long = call == "LONG";
    Bomb = call == "BOMB";
    Man = play.CoverageType == "MAN";
    Zone = play.CoverageType == "ZONE";
    DeepRoute = play.PassRoute == "FLY" || play.PassRoute == "HITCH" || play.PassRoute == "OUT";
    for (int k = 1; k <= 6; ++k) {
      CoveredBy[k] = CoveredByOf(w, OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, k));
      const ShortCode kind = OffenseSlotPos(w, play.OffenseFormationIndex, k);
      WideSlot[k] = kind == "WR";
      EndSlot[k] = kind == "TE";
    }
  }
};

// The weight of the candidate in slot s of the acceptance loop.
double PassDefenderWeight(World& w, int s, bool deflectionData, int cover, const PassDefenderCall& c) {
  const PlayState& play = w.play;
  const SlotDefender slot = DefenderOfSlot(w, s);
  const Side& def = *slot.Def;
  const int p = slot.Player;
  const ShortCode pos = slot.Pos;
  const StatLine& real = slot.Line(1);
  const bool isCover = p != 0 && p == cover;

  double wt = ExtrasOf(def, p).PassDefense * 10 + 10;
  if (IsLinebackerCode(pos)) wt += c.Short ? 10 : (c.Medium ? 3 : 0);
  if (deflectionData) {
    wt += PerGame(real.PassesDefensed, real.Games) * 50;
    if (real.PassesDefensed < Draw(w, 3)) wt *= 0.1;
  }
  if (IsFrontLineCode(pos)) wt *= 0.15;
  if (IsLinebackerCode(pos)) wt = (wt + (c.Short ? 100 : (c.Medium ? 50 : 0))) * 1.5;
  if (pos == "S") wt *= 1.2;
  if (Draw(w, 3) == 1 && play.DoubleCoveredReceivers[1] == play.BallCarrier && s == 11) wt *= 2;
  if (c.Short || c.Screen) {
    if (IsLinebackerCode(pos)) wt *= 2;
  } else if (c.Medium) {
    if (IsBack(pos)) wt *= 5;
  } else if (c.Long || c.Bomb) {
    if (IsBack(pos)) wt *= 7;
    else if (!pos.empty()) wt = 1;
  }
  if (c.Man || c.Zone) {
    wt *= isCover ? (c.Man ? 3 : 2) : 0.5;
    if (isCover && c.DeepRoute) wt *= 3;
  }
  if (pos == "DB") wt *= 0.75;
  if (pos == "S") wt *= 0.5;
  if (!isCover && p != 0) {
    for (int k = 1; k <= 6; ++k) {
      if (c.CoveredBy[k] != p) continue;
      const long r = Draw(w, 10);
      if (c.WideSlot[k] || (c.EndSlot[k] && r <= 9)) wt = 0;
    }
  }
  if (BlitzingOf(w, p) == 1) wt = 0;
  if (Draw(w, 10) < 10 && play.CoveringDefender == 0) wt = 0;
  return wt;
}

}  // namespace

void FindPassDefender(World& w) {
  PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  play.PassDefender = 0;
  play.PassDefenderSlot = 0;
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide);
  play.OffenseFormationIndex = MappedOffenseFormation(w, play.OffenseSide);

  bool deflectionData = false;
  for (int s = 1; s <= 11; ++s)
    if (LineOf(def, 1, DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s)).PassesDefensed != 0)
      deflectionData = true;

  const int c = CoveredByOf(w, play.BallCarrier);
  const int sc = SlotOf(w, c);
  const StatLine& coverLine = LineOf(def, 1, c);
  const double q = PerGame(coverLine.PassesDefensed, coverLine.Games);
  bool passedOver = BlitzingOf(w, c) == 1;
  if (Draw(w, 10) < 10 && play.CoveringDefender == 0) passedOver = true;
  int slot = 0;
  if (!passedOver) {
    const double k = CoverDefenderChance(w, sc, deflectionData, q);
    if (Draw(w, 100) <= k) {
      play.PassDefender = c;
      slot = sc;
    }
  }
  const PassDefenderCall call(w);
  while (play.PassDefender == 0) {
    const int s = static_cast<int>(Draw(w, 11));
    const double wt = PassDefenderWeight(w, s, deflectionData, c, call);
    if (wt >= Draw(w, 1500)) {
      play.PassDefender = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
      slot = s;
    }
    if (Draw(w, 1000) == 1) {
      play.PassDefender = 0;
      play.PassDefenderSlot = 0;
      return;
    }
  }
  const long keep = Draw(w, 10);
  if (play.PassDefender != c && IsBack(DefPositionOf(def, play.PassDefender)) && keep <= 1) play.PassDefender = 0;
  play.PassDefenderSlot = play.PassDefender != 0 ? slot : 0;
  play.PassDefenderName = SurnameOf(def, play.PassDefender);
}

namespace {

// What every attempt of one FindCoveringDefender call reads and no attempt changes: settled
// once, since a call may make 9,999 attempts.
struct CoveringCall {
  int Cover = 0;
  int FrontCount = 0;
  bool League = false;
  bool TeamOfDefense = false;  // a defence-only club: every player counts as in the base lineups
  bool MiddleGuardFront = false;
  bool Deflected = false;      // DEFLECTL or DEFLECTQB
  bool Screen = false, Long = false, Bomb = false;
  bool FlatOrOut = false;
  bool Man = false, Zone = false;
  bool PassDeflected = false;
  // The defenders the first five offensive players are covered by.
  int CoveredBy[6] = {};

  explicit CoveringCall(const World& w, int cover) : Cover(cover) {
    const PlayState& play = w.play;
    const LongCode& call = play.OffensivePlayCall;
    FrontCount = Linemen(w, play.CurrentFormationIndex);
    League = w.game.GameKind != "E";
    TeamOfDefense = w.sides[play.DefenseSide].SideTeamHeader.TeamKind.View() == "D";
    MiddleGuardFront = FrontCount == 5 && PlanOfSide(w, play.DefenseSide).MiddleGuardOption != 0 &&
                       (w.game.DefensiveCall == "PASS" || w.game.DefensiveCall == "PREVENT");
    Deflected = call == "DEFLECTL" || call == "DEFLECTQB";
    Screen = call == "SCREEN";
    Long = call == "LONG";
    Bomb = call == "BOMB";
    FlatOrOut = play.PassRoute == "FLAT" || play.PassRoute == "OUT";
    Man = play.CoverageType == "MAN";
    Zone = play.CoverageType == "ZONE";
    PassDeflected = play.PassDeflected == "Y";
    for (int k = 1; k <= 5; ++k) CoveredBy[k] = CoveredByOf(w, OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, k));
  }
};

// One attempt of FindCoveringDefender for slot s: whether its defender is accepted.
bool CoveringAttempt(World& w, int s, const CoveringCall& c) {
  PlayState& play = w.play;
  const SlotDefender slot = DefenderOfSlot(w, s);
  const Side& def = *slot.Def;
  const int p = slot.Player;
  const ShortCode pos = slot.Pos;
  const StatLine& real = slot.Line(1);
  const StatLine& replay = slot.Line(2);
  const StatLine& today = slot.Line(3);
  const bool league = c.League;
  const bool isCover = p != 0 && p == c.Cover;
  const int linemen = c.FrontCount;

  // 1. Interceptions per game, more for a player with no place in the base lineups.
  double m = PerGame(real.Interceptions, real.Games) * 16;
  if (!c.TeamOfDefense) {
    const PlayerExtraRecord& ex = ExtrasOf(def, p);
    if (ex.DefenseSlots[1] == 0) m *= 2;
    if (ex.DefenseSlots[4] == 0) m *= 1.5;
  }
  // 2. By position.
  double r;
  if (IsFrontLineCode(pos)) {
    if (play.PassAirYards > Draw(w, 5) + 5) return false;
    r = m;
  } else if (IsLinebackerCode(pos)) r = m * 2.5;
  else if (pos == "S" || pos == "DB") r = m * 0.6;
  else r = m;
  if (real.SeasonYearCode <= 85) {
    if (IsBack(pos)) r = 5;
    else if (IsLinebackerCode(pos)) r = 3;
  }
  // 3. Eligibility. With a middle guard in a five-man front against the pass, he alone of the
  // line and the back seven reaches passes of 11 yards or more.
  const long spyCoin = Draw(w, 2);
  const bool spyFree = !(p != 0 && p == play.QbSpyPlayer[play.DefenseSide]) || (play.PassAirYards < 6 && spyCoin != 1);
  const bool middleGuardFront = c.MiddleGuardFront;
  const bool reaches = middleGuardFront ? (s == 3 || play.InterceptionDepth < 11) : (s > linemen || play.InterceptionDepth < 11);
  if (BlitzingOf(w, p) == 1 || !spyFree || !reaches) return false;
  // 4. A pass deflected at the line falls to a lineman or a linebacker. An acceptance stands
  // whatever the later tests give; they still draw until one fails.
  bool accepted = false;
  {
    const long coin = Draw(w, 2);
    if (c.Deflected && (IsFrontLineCode(pos) || IsLinebackerCode(pos)) && coin == 1 &&
        play.InterceptionDepth < 20)
      accepted = true;
  }
  // 5. Replay balance in league games.
  if (league) {
    const double r1 = PerGame(real.Interceptions, real.Games);
    const double r2 = PerGame(replay.Interceptions, replay.Games);
    const long a = Draw(w, 4);
    const long b = Draw(w, 2);
    if (real.Interceptions >= a && real.Games > 2 && replay.Games >= b + 1 && r1 > 0) {
      if (r2 / r1 >= 1 + 0.5 * Uniform(w)) r *= 0.7;
      else if (r2 / r1 <= 1 - 0.5 * Uniform(w)) r *= 1.3;
    }
  }
  // 6. Linemen reach only short throws.
  if (IsFrontLineCode(pos)) {
    if (play.PassAirYardsExact < Draw(w, 4) + 4) r = 0;
    if (c.Screen) r += 2;
  }
  // 7. The cover defender on a flat or out route.
  if (c.FlatOrOut && isCover) r *= 2;
  // 8. Weight by the call.
  double W;
  if (c.Screen) W = (IsLinebackerCode(pos) || IsFrontLineCode(pos)) ? r * 1.5 : r * 0.5;
  else if (c.Long) W = IsLinebackerCode(pos) ? r * Uniform(w) * 0.7 : ((pos == "S" || pos == "DB") ? r * 1.5 + 1 : r);
  else if (c.Bomb) W = IsLinebackerCode(pos) ? r * Uniform(w) * 0.3 : ((pos == "S" || pos == "DB") ? r * 2 + 1 : r);
  else W = r;
  // 9. This game's interceptions.
  const int i1 = real.Interceptions;
  const int i2 = replay.Interceptions;
  const int i3 = today.Interceptions;
  {
    const long d1 = Draw(w, 10);
    const long d2 = Draw(w, 10);
    const long d3 = Draw(w, 5);
    const long d4 = Draw(w, 10);
    const long d5 = Draw(w, 5);
    const long d6 = Draw(w, 10);
    const bool allowed = (i3 == 0 || d1 > 7) && (i3 == 0 || i1 > 1 || d2 > 7) &&
                         (!(i3 != 0 && W < d3 + 3) || d4 > 7) && !(i3 > 1 && W < d5 + 5 && d6 < 8);
    if (!allowed) return accepted;
  }
  // 10. Deflected passes and replay totals.
  {
    const long keep = Draw(w, 100);
    if (c.PassDeflected && play.PassAirYards > 10 && IsBack(pos) && !(keep > 99)) return accepted;
  }
  if (league) {
    const long d1 = Draw(w, 3);
    const long d2 = Draw(w, 3);
    const long d3 = Draw(w, 3);
    const long d4 = Draw(w, 3);
    if (!((i2 + i3 < i1 || d1 != 1) && (i2 + i3 < i1 + d2 || d3 != 1) && (i1 != 0 || d4 != 1))) return accepted;
  }
  // 11. Acceptance tests. The cover defender's test holds its two draws in its condition, so
  // every attempt that gets this far makes them, in man coverage or not.
  {
    const long coin = Draw(w, 2);
    const long reach = Draw(w, 5);
    if (c.Man && isCover && !(IsLinebackerCode(pos) && coin == 1 && play.PassAirYardsExact > reach + 5)) {
      if (W >= 10 * Uniform(w)) accepted = true;
      if (Draw(w, 100) == 1 && W > 0) accepted = true;
    }
  }
  const long manZone = Draw(w, 4);
  if (c.Zone || (c.Man && manZone == 1)) {
    if (IsFrontLineCode(pos)) {
      const long d = Draw(w, 10);
      const double t = 10 * Uniform(w);
      if (d >= play.PassAirYards && W >= t) accepted = true;
    } else if (IsLinebackerCode(pos)) {
      const long d = Draw(w, 10);
      const double t = 10 * Uniform(w);
      const long e = Draw(w, 10);
      if (d + 10 >= play.PassAirYards && W >= t && e < 3) accepted = true;
    } else if (IsBack(pos)) {
      const long d = Draw(w, 10);
      const double t = 10 * Uniform(w);
      if (d + 5 < play.PassAirYards && W >= t) accepted = true;
    }
  }
  const long notLinebacker = Draw(w, 10);
  if (!IsLinebackerCode(pos) || notLinebacker > 5) {
    bool coversNobody = true;
    for (int k = 1; k <= 5; ++k)
      if (p != 0 && c.CoveredBy[k] == p)
        coversNobody = false;
    const long coin = Draw(w, 2);
    if (coversNobody && (c.Zone || (c.Man && coin == 1))) {
      const long reach1 = Draw(w, 5);
      const double t1 = 10 * Uniform(w);
      if (reach1 + 10 < play.PassAirYards && W >= t1) accepted = true;
      const long reach2 = Draw(w, 5);
      const double t2 = 3 + 7 * Uniform(w);
      if (reach2 + 10 < play.PassAirYards && W >= t2) accepted = true;
    }
  }
  return accepted;
}

}  // namespace

void FindCoveringDefender(World& w) {
  PlayState& play = w.play;
  play.CoveringDefender = 0;
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide);
  const int cover = CoveredByOf(w, play.BallCarrier);
  const CoveringCall call(w, cover);
  for (long attempt = 1; play.CoveringDefender == 0; ++attempt) {
    if (attempt > kCoveringAttempts) {
      play.CoveringDefender = cover >= 1 ? cover : DefenderIn(w, play.DefenseSide, play.DefensiveFormation, 11);
      break;
    }
    const int s = static_cast<int>(Draw(w, 11));
    if (CoveringAttempt(w, s, call)) play.CoveringDefender = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
  }
  // The interception narration names him; a name left from an earlier play would credit the
  // wrong man.
  play.CoveringDefenderName = SurnameOf(w.sides[play.DefenseSide], play.CoveringDefender);
  if (play.CoverageType == "MAN") {
    ++play.ManCoveragePlays;
    if (play.CoveringDefender == cover) ++play.ManCoverageMatches;
  }
}

}  // namespace tf
