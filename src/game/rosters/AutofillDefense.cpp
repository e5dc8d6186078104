// The automatic defensive lineups, the twin of the offensive fill: depth charts first, then
// the formation's shape (how many defensive backs it has) and the players' ratings, then in
// a game energy and usage settings. Backups are preferred in the blowout formation and
// during a blowout.

#include <algorithm>
#include <string>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

constexpr int kLastFlexLayout = 12;
constexpr int kLastSafetyOrdered = 9;

bool IsLineCode(std::string_view c) { return IsOneOf(c, {"G", "T", "C", "C-T", "C-G", "OL", "G-T"}); }
bool IsLinemanCode(std::string_view d) { return IsOneOf(d, {"DL", "DT", "DE"}); }
bool IsLinebackerCode(std::string_view d) { return IsOneOf(d, {"LB", "DE-LB", "ILB", "OLB"}); }

// The slot position's depth chart: one chart, or for the mixed positions the better of two.
enum class Chart { None, DE, DT, OLB, ILB, CB, S, DL, LB, DB };
// The positions a group of codes plays best.
enum class Group { None, Line, Linebackers, Backs };

constexpr std::pair<std::string_view, Chart> kCharts[] = {
    {"DE", Chart::DE}, {"DT", Chart::DT}, {"OLB", Chart::OLB}, {"ILB", Chart::ILB}, {"CB", Chart::CB},
    {"S", Chart::S},   {"DL", Chart::DL}, {"LB", Chart::LB},   {"DB", Chart::DB},
};

Group GroupOf(Chart c) {
  switch (c) {
    case Chart::DE: case Chart::DT: case Chart::DL: return Group::Line;
    case Chart::LB: case Chart::OLB: case Chart::ILB: return Group::Linebackers;
    case Chart::CB: case Chart::S: case Chart::DB: return Group::Backs;
    default: return Group::None;
  }
}

// What the scores ask of a player's codes, worked out once a player a fill: his codes do not
// change while it runs.
enum CodeFacts : unsigned {
  kKnown = 1u << 0,
  kNoDefCode = 1u << 1,
  kLinemanCode = 1u << 2,     // DL, DT, DE
  kLinebackerCode = 1u << 3,  // LB, DE-LB, ILB, OLB
  kBackCode = 1u << 4,        // S, CB, DB
  kGenericDL = 1u << 5,
  kGenericLB = 1u << 6,
  kGenericDB = 1u << 7,
  kOffLineCode = 1u << 8,     // an offensive lineman's code
  kOffRunner = 1u << 9,       // RB
  kOffRunnerOrReceiver = 1u << 10,  // WR, RB
};

// The defensive codes the slot-fit rules name.
constexpr ShortCode kFitCodes[] = {"DE", "DE-LB", "DL", "DT", "ILB", "LB", "LB-S", "OLB", "CB", "DB", "S"};

unsigned FactsOf(std::string_view d, std::string_view o) {
  unsigned f = kKnown;
  if (d.empty()) f |= kNoDefCode;
  if (IsLinemanCode(d)) f |= kLinemanCode;
  if (IsLinebackerCode(d)) f |= kLinebackerCode;
  if (IsOneOf(d, {"S", "CB", "DB"})) f |= kBackCode;
  if (d == "DL") f |= kGenericDL;
  if (d == "LB") f |= kGenericLB;
  if (d == "DB") f |= kGenericDB;
  if (IsLineCode(o)) f |= kOffLineCode;
  if (o == "RB") f |= kOffRunner;
  if (IsOneOf(o, {"WR", "RB"})) f |= kOffRunnerOrReceiver;
  return f;
}

// What every candidate of one slot shares: the layout, the slot position, the slot-fit rule and
// the game's state, none of which a score changes.
struct SlotPlan : FillGameFlags {
  int linemen = 0, linebackers = 0, backs = 0;
  Chart chart = Chart::None;
  bool mixed = false;
  Group group = Group::None;
  SlotFitTest fit;
  int wantedSide = 0;  // the preferred side a player needs on this slot, 0 for either
  // A generic lineman, linebacker or back is kept off the edges and the corners.
  bool offEdgeDL = false, offEdgeLB = false, offEdgeDB = false;
};

struct DefenseFill {
  World& w;
  Side& side;
  int sideNo;
  // Who stands in each lineup: its players at the start and those the fill has put in.
  Arr<Arr<bool, 1, kPlayersPerTeam>, 1, kDefenseLineups> inLineup{};

  explicit DefenseFill(World& world) : w(world), side(CurrentSide(world)), sideNo(world.scratch.LoopSide) {}

  void Remember(int lineup, int p, int slot) {
    if (w.scratch.SubstitutionFill != 1 && p != 0) DefenseSlotOf(side, lineup, p) = slot;
  }

  FillPool pool{w, sideNo};

  Arr<unsigned, 1, kPlayersPerTeam> facts{};
  Arr<signed char, 1, kPlayersPerTeam> fitCode{};  // the code's number in kFitCodes, -1 for none
  unsigned Facts(int p) {
    if (facts[p] == 0) {
      const PlayerRecord& pr = side.Players[p];
      const KeptCodeFacts& kept =
          KeptFactsOf(side.KeptCodeFacts.Defense[p], KeyBytes(pr.DefPosition), KeyBytes(pr.OffPosition),
                      [&](unsigned& f, int& code) {
                        f = FactsOf(DefCodeView(side, p), OffCodeView(side, p));
                        code = CodeNumber(kFitCodes, PositionCode(pr.DefPosition));
                      });
      facts[p] = kept.Facts;
      fitCode[p] = static_cast<signed char>(kept.FitCode);
    }
    return facts[p];
  }

  // Of the players who may play: one not in the lineup and remembered for no other slot.
  bool IsCandidate(int lineup, int slot, int p) {
    const int own = DefenseSlotOf(side, lineup, p);
    if (own != 0 && own != slot) return false;
    return !inLineup[lineup][p];
  }

  // The formation whose layout the lineup uses; an unusable flexible entry is replaced by the
  // lineup's own number in the club's game plan.
  int FormationIndex(int lineup) {
    GamePlanRecord* plan = PlanOf(w, w.scratch.TeamNumber);
    if (plan == nullptr) return lineup;
    if (plan->DefFormationBase[lineup] > kLastFlexLayout) plan->DefFormationBase[lineup] = lineup;
    return DefenseFormationFor(w, w.scratch.TeamNumber, lineup);
  }

  SlotPlan PlanSlot(int lineup, int slot, int index) const {
    const FormationTables& f = w.program.Formations;
    SlotPlan k;
    k.linemen = f.FormationLinemen[index];
    k.linebackers = f.FormationLinebackers[index];
    k.backs = f.FormationDefensiveBacks[index];
    k.chart = ValueOfCode(f.DefenseSlotPositions[index][slot].Text(), kCharts, Chart::None);
    k.mixed = k.chart == Chart::DL || k.chart == Chart::LB || k.chart == Chart::DB;
    k.group = GroupOf(k.chart);
    k.fit = SlotFitTest(DefensiveFitRule(w, lineup, slot), kFitCodes);
    const int n = k.linemen, b = k.linebackers;
    auto needs = [&](int onSlot, int wanted) {
      if (slot == onSlot) k.wantedSide = wanted;
    };
    if (k.chart == Chart::DE) needs(1, 2), needs(2, 1);
    if (k.chart == Chart::DT && n > 3) needs(3, 1), needs(4, 2);
    if (k.chart == Chart::OLB && b == 3) needs(n + 1, 2), needs(n + 3, 1);
    if (k.chart == Chart::OLB && b == 4) needs(n + 1, 2), needs(n + 4, 1);
    if (k.chart == Chart::ILB && b == 4) needs(n + 2, 1), needs(n + 3, 2);
    if (k.chart == Chart::CB && k.backs > 3) needs(n + b + 1, 2), needs(n + b + 2, 1);
    const int firstBack = n + b + 1;
    k.offEdgeDL = (n == 3 && slot == 1) || (n == 4 && slot <= 2);
    k.offEdgeLB = (n == 3 && slot == 4) || (n == 4 && slot <= 6);
    k.offEdgeDB = (k.backs == 3 && slot == firstBack) || (k.backs > 3 && slot <= firstBack + 1);
    k.Read(w);
    return k;
  }

  // The candidate's score and whether he fits the slot.
  double Score(const SlotPlan& k, int lineup, int slot, int p, bool& fits) {
    const PlayerRatingsRecord& r = side.PlayerRatings[p];
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    const StatLine& real = side.StatLines[1][p];
    const unsigned codes = Facts(p);
    const bool noCode = (codes & kNoDefCode) != 0;
    const double e = k.started ? EnergyOf(w, sideNo, p) : 100;
    const int backs = k.backs;

    double score = noCode ? Draw(w, 10) : 0;
    fits = k.fit.Fits(fitCode[p], [&] { return PositionCode(side.Players[p].DefPosition); });

    int chart = 0;
    int first = 0, second = 0;
    switch (k.chart) {
      case Chart::DE: chart = r.DepthDE; break;
      case Chart::DT: chart = r.DepthDT; break;
      case Chart::OLB: chart = r.DepthOLB; break;
      case Chart::ILB: chart = r.DepthILB; break;
      case Chart::CB: chart = r.DepthCB; break;
      case Chart::S: chart = r.DepthS; break;
      case Chart::DL: first = r.DepthDT, second = r.DepthDE; break;
      case Chart::LB: first = r.DepthILB, second = r.DepthOLB; break;
      case Chart::DB: first = r.DepthCB, second = r.DepthS; break;
      case Chart::None: break;
    }
    const int better = std::max(first, second);
    if (k.mixed) {
      if (!k.blowout) score += better * 1000.0;
    } else {
      score += chart * 1000.0;
      if (chart != 0) fits = true;
    }
    if (fits) score += 1000;

    if (backs == 4) score += x.TotalDefense;
    else if (backs == 2 || backs == 3) score += x.RunDefense * 3.0 + x.PassDefense + x.PassRush;
    else if (backs >= 5) score += x.RunDefense + x.PassDefense * 3.0 + x.PassRush * 3.0;
    if (fits) score *= 50;
    score = Round(score + real.Tackles / 10.0 + (backs >= 5 ? real.Interceptions * 3.0 : 0));

    if (fits) {
      score += x.TotalDefense;
      if (((codes & kGenericDL) && k.offEdgeDL) || ((codes & kGenericLB) && k.offEdgeLB) ||
          ((codes & kGenericDB) && k.offEdgeDB))
        score -= 500;
    }

    if ((k.blowout && fits && k.inGame) || lineup == kBlowoutDefense) {
      if (k.mixed) {
        int v = better;
        if (first != 0) v = 10 - first;
        if (second != 0 && v < second) v = 10 - second;
        score = v * 1000.0;
      } else if (k.chart != Chart::None) {
        score = 10000 - chart * 1000.0;
      }
    }

    if (k.group == Group::Line) {
      if (codes & kOffLineCode) score += 10;
      if (codes & kLinemanCode) score += 500;
      if (codes & kLinebackerCode) score += 200;
      score += x.RunDefense + x.PassRush;
    } else if (k.group == Group::Linebackers) {
      if (codes & kOffRunner) score += 10;
      if (codes & kLinebackerCode) score += 500;
      if (codes & kLinemanCode) score += 200;
      score += x.TotalDefense;
    } else if (k.group == Group::Backs) {
      if (codes & kOffRunnerOrReceiver) score += 10;
      if (codes & kBackCode) score += 500;
      if (codes & kLinebackerCode) score += 100;
      score += x.PassDefense;
    }

    const int pref = u.DefensePreferredSide;
    const bool sideMatches = pref == 0 || k.wantedSide == 0 || pref == k.wantedSide;
    const int use = SituationUse(w, u.DefensiveUsage);
    score = ApplyGameSituationScore(w, k, score, fits, sideMatches, use, e, u, sideNo, p);
    if (fits) {
      score = Round(score + e + 10000);
      if (!k.blowout && !k.closeLate && e >= 80) score += 10000;
    }
    if (!noCode) score += 100;
    if (e >= 70 && score > 300 && k.gameStarted) score = Round(score + (e - 70));
    if (k.started && DefenseSlotOf(side, lineup, p) == slot && use == 1 && e > 95 &&
        !(k.closeLate && u.PlayAtCrunchTime == 0) && !(k.blowout && u.PlayInBlowouts == 0))
      score += 99999;
    if (real.Games != 0) score += 100;
    if (score == 0) score = Draw(w, 3);
    if (!noCode) score += 5;
    if (k.inGame && u.OnlyPlayInEmergencies == 1) score = Round(score * 0.01);
    return score;
  }

  void FillSlot(int lineup, int slot) {
    BestCandidate best;
    // The lineup's layout and the slot's plan are the same for every candidate; they are
    // settled at the first one.
    int index = 0;
    SlotPlan plan;
    LastCandidate last;
    for (const int p : pool.Players()) {
      if (!IsCandidate(lineup, slot, p)) continue;
      if (index == 0) {
        index = FormationIndex(lineup);
        plan = PlanSlot(lineup, slot, index);
      }
      last.Score = Score(plan, lineup, slot, p, last.Fits);
      last.Player = p;
      best.Offer(p, last.Score);
    }
    // The play's layout, too, as the scores left it.
    if (last.Player != 0) w.play.CurrentFormationIndex = index;
    last.LeaveScratch(w, side, lineup, slot);
    if (best.Player == 0) return;
    side.DefenseLineups[lineup][slot] = best.Player;
    inLineup[lineup][best.Player] = true;
    Remember(lineup, best.Player, slot);
  }

  // The better cover man of the two safeties plays the first safety slot.
  void OrderSafeties() {
    const FormationTables& f = w.program.Formations;
    const int defense = w.play.DefenseSide;
    if (!InGame(w) || defense < 1 || defense > 4 || w.sides[defense].SideCoachType != "C") return;
    auto value = [&](int p) {
      return p == 0 ? 0.0 : side.PlayerExtras[p].PassDefense * 1000.0 - side.StatLines[1][p].Tackles;
    };
    for (int l = 1; l <= kLastSafetyOrdered; ++l) {
      const int n = f.FormationLinemen[l] + f.FormationLinebackers[l];
      auto& slots = side.DefenseLineups[l];
      const int a = slots[n + 3], b = slots[n + 4];
      if (value(b) <= value(a)) continue;
      slots[n + 3] = b;
      slots[n + 4] = a;
      Remember(l, b, n + 3);
      Remember(l, a, n + 4);
    }
  }

  void Run() {
    if (w.game.SituationClass < 1) w.game.SituationClass = 3;
    if (!InGame(w)) w.game.BlowoutFlag = "N";
    side.UsageRestFlag.Clear();
    Arr<bool, 1, kDefenseLineups> hasEmpty{};
    for (int l = 1; l <= kDefenseLineups; ++l)
      for (int s = 1; s <= kSlots; ++s) {
        const int p = side.DefenseLineups[l][s];
        if (p == 0) hasEmpty[l] = true;
        else inLineup[l][p] = true;
      }
    for (int l = 1; l <= kDefenseLineups; ++l) {
      if (!hasEmpty[l]) continue;
      for (int s = 1; s <= kSlots; ++s)
        if (side.DefenseLineups[l][s] == 0) FillSlot(l, s);
    }
    OrderSafeties();
  }
};

}  // namespace

void AutofillDefense(World& w) { DefenseFill(w).Run(); }

}  // namespace tf
