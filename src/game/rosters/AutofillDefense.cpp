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

struct DefenseFill {
  World& w;
  Side& side;
  int sideNo;
  Arr<Arr<bool, 1, kPlayersPerTeam>, 1, kDefenseLineups> inLineupAtStart{};

  explicit DefenseFill(World& world) : w(world), side(CurrentSide(world)), sideNo(world.scratch.LoopSide) {}

  void Remember(int lineup, int p, int slot) {
    if (w.scratch.SubstitutionFill != 1 && p != 0) DefenseSlotOf(side, lineup, p) = slot;
  }

  // Who may play: nothing a fill does changes it, so it is asked once a player a fill.
  Arr<signed char, 1, kPlayersPerTeam> eligible{};  // 0 not asked yet, 1 yes, -1 no
  bool Eligible(int p) {
    if (eligible[p] == 0) eligible[p] = IsEligible(w, sideNo, p, Ejection::InGameOnly) ? 1 : -1;
    return eligible[p] == 1;
  }

  bool IsCandidate(int lineup, int slot, int p) {
    if (!Eligible(p)) return false;
    const int own = DefenseSlotOf(side, lineup, p);
    if (own != 0 && own != slot) return false;
    return !inLineupAtStart[lineup][p] && !StandsIn(side.DefenseLineups[lineup], p);
  }

  // The formation whose layout the lineup uses; an unusable flexible entry is replaced by the
  // lineup's own number in the club's game plan.
  int FormationIndex(int lineup) {
    GamePlanRecord* plan = PlanOf(w, w.scratch.TeamNumber);
    if (plan == nullptr) return lineup;
    if (plan->DefFormationBase[lineup] > kLastFlexLayout) plan->DefFormationBase[lineup] = lineup;
    return DefenseFormationFor(w, w.scratch.TeamNumber, lineup);
  }

  double Score(int lineup, int slot, int p, int index) {
    Scratch& s = w.scratch;
    const FormationTables& f = w.program.Formations;
    const PlayerRatingsRecord& r = side.PlayerRatings[p];
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    const StatLine& real = side.StatLines[1][p];
    // Views into the player's record: nothing below changes it, and a view checks the length
    // before the characters.
    const std::string_view d = DefCodeView(side, p);
    const std::string_view o = OffCodeView(side, p);
    const double e = Started(w) ? EnergyOf(w, sideNo, p) : 100;
    const int linemen = f.FormationLinemen[index];
    const int linebackers = f.FormationLinebackers[index];
    const int backs = f.FormationDefensiveBacks[index];
    const std::string_view pos = f.DefenseSlotPositions[index][slot];
    const bool blowout = w.game.BlowoutFlag == "Y";
    const bool closeLate = w.game.CloseLateGame == 1;

    double score = d.empty() ? Draw(w, 10) : 0;
    s.LineupNo = lineup;
    s.LineupSlot = slot;
    s.OffensePosition = o;
    s.DefensePosition = d;
    CheckDefensiveSlotFit(w);

    // The single chart of the slot's position, or for the mixed positions the better of two.
    int chart = 0;
    int first = 0, second = 0;
    bool mixed = false;
    if (pos == "DE") chart = r.DepthDE;
    else if (pos == "DT") chart = r.DepthDT;
    else if (pos == "OLB") chart = r.DepthOLB;
    else if (pos == "ILB") chart = r.DepthILB;
    else if (pos == "CB") chart = r.DepthCB;
    else if (pos == "S") chart = r.DepthS;
    else if (pos == "DL") mixed = true, first = r.DepthDT, second = r.DepthDE;
    else if (pos == "LB") mixed = true, first = r.DepthILB, second = r.DepthOLB;
    else if (pos == "DB") mixed = true, first = r.DepthCB, second = r.DepthS;
    const int better = std::max(first, second);
    if (mixed) {
      if (!blowout) score += better * 1000.0;
    } else {
      score += chart * 1000.0;
      if (chart != 0) s.SlotFits = "Y";
    }
    const bool fits = s.SlotFits == "Y";
    if (fits) score += 1000;

    if (backs == 4) score += x.TotalDefense;
    else if (backs == 2 || backs == 3) score += x.RunDefense * 3.0 + x.PassDefense + x.PassRush;
    else if (backs >= 5) score += x.RunDefense + x.PassDefense * 3.0 + x.PassRush * 3.0;
    if (fits) score *= 50;
    score = Round(score + real.Tackles / 10.0 + (backs >= 5 ? real.Interceptions * 3.0 : 0));

    if (fits) {
      score += x.TotalDefense;
      // A generic lineman, linebacker or back is kept off the edges and the corners.
      const int firstBack = linemen + linebackers + 1;
      if ((d == "DL" && ((linemen == 3 && slot == 1) || (linemen == 4 && slot <= 2))) ||
          (d == "LB" && ((linemen == 3 && slot == 4) || (linemen == 4 && slot <= 6))) ||
          (d == "DB" && ((backs == 3 && slot == firstBack) || (backs > 3 && slot <= firstBack + 1))))
        score -= 500;
    }

    if ((blowout && fits && InGame(w)) || lineup == kBlowoutDefense) {
      if (mixed) {
        int v = better;
        if (first != 0) v = 10 - first;
        if (second != 0 && v < second) v = 10 - second;
        score = v * 1000.0;
      } else if (!pos.empty() && IsOneOf(pos, {"DE", "DT", "OLB", "ILB", "CB", "S"})) {
        score = 10000 - chart * 1000.0;
      }
    }

    if (IsOneOf(pos, {"DE", "DT", "DL"})) {
      if (IsLineCode(o)) score += 10;
      if (IsLinemanCode(d)) score += 500;
      if (IsLinebackerCode(d)) score += 200;
      score += x.RunDefense + x.PassRush;
    } else if (IsOneOf(pos, {"LB", "OLB", "ILB"})) {
      if (o == "RB") score += 10;
      if (IsLinebackerCode(d)) score += 500;
      if (IsLinemanCode(d)) score += 200;
      score += x.TotalDefense;
    } else if (IsOneOf(pos, {"CB", "S", "DB"})) {
      if (IsOneOf(o, {"WR", "RB"})) score += 10;
      if (IsOneOf(d, {"S", "CB", "DB"})) score += 500;
      if (IsLinebackerCode(d)) score += 100;
      score += x.PassDefense;
    }

    bool sideMatches = true;
    if (const int pref = u.DefensePreferredSide; pref != 0) {
      const int n = linemen, b = linebackers;
      auto needs = [&](int onSlot, int wanted) {
        if (slot == onSlot) sideMatches = pref == wanted;
      };
      if (pos == "DE") needs(1, 2), needs(2, 1);
      if (pos == "DT" && n > 3) needs(3, 1), needs(4, 2);
      if (pos == "OLB" && b == 3) needs(n + 1, 2), needs(n + 3, 1);
      if (pos == "OLB" && b == 4) needs(n + 1, 2), needs(n + 4, 1);
      if (pos == "ILB" && b == 4) needs(n + 2, 1), needs(n + 3, 2);
      if (pos == "CB" && backs > 3) needs(n + b + 1, 2), needs(n + b + 2, 1);
    }
    const int use = SituationUse(w, u.DefensiveUsage);
    score = ApplyGameSituationScore(w, score, fits, sideMatches, use, e, u, sideNo, p);
    if (fits) {
      score = Round(score + e + 10000);
      if (!blowout && !closeLate && e >= 80) score += 10000;
    }
    if (!d.empty()) score += 100;
    if (e >= 70 && score > 300 && w.game.GameStarted == "Y") score = Round(score + (e - 70));
    if (Started(w) && DefenseSlotOf(side, lineup, p) == slot && use == 1 && e > 95 &&
        !(closeLate && u.PlayAtCrunchTime == 0) && !(blowout && u.PlayInBlowouts == 0))
      score += 99999;
    if (real.Games != 0) score += 100;
    if (score == 0) score = Draw(w, 3);
    if (!d.empty()) score += 5;
    if (InGame(w) && u.OnlyPlayInEmergencies == 1) score = Round(score * 0.01);
    return score;
  }

  void FillSlot(int lineup, int slot) {
    BestCandidate best;
    // The lineup's layout is the same for every candidate; it is settled at the first one.
    int index = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!IsCandidate(lineup, slot, p)) continue;
      if (index == 0) index = FormationIndex(lineup);
      w.play.CurrentFormationIndex = index;
      const double score = Score(lineup, slot, p, index);
      w.scratch.PlayerScore = score;
      best.Offer(p, score);
    }
    if (best.Player == 0) return;
    side.DefenseLineups[lineup][slot] = best.Player;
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
        else inLineupAtStart[l][p] = true;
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
