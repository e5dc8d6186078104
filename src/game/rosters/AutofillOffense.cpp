// The automatic offensive lineups: every empty slot of the 13 offensive lineups gets the
// best-scoring eligible player. The score stacks bands of very different sizes, so that the
// depth chart, a natural fit for the slot and (in a game) energy and usage settings decide in
// that order; ties go to the lower roster slot.

#include <string>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

constexpr int kQuarterbackSlot = 6;
constexpr int kLastSkillSlot = 5;
constexpr int kLastBlockingBackSeason = 1977;
constexpr int kLastTwoBackMoveSeason = 1979;
constexpr int kStartingQbGames = 20;

bool IsLineCode(std::string_view c) { return IsOneOf(c, {"C", "G", "T", "G-T", "C-G", "C-T", "OL"}); }

// Clubs of a franchise league folder keep their last back a runner.
bool FranchiseFolder(const World& w) {
  std::string folder = UCase(Right(w.program.LeagueFolder, 12));
  for (char& c : folder)
    if (c == '\\') c = '/';
  return folder == "FBFRANCHISE/";
}

struct OffenseFill {
  World& w;
  Side& side;
  int sideNo;
  const GamePlanRecord* plan;
  bool examined = false;
  Arr<Arr<bool, 1, kPlayersPerTeam>, 1, kOffenseLineups> inLineupAtStart{};

  OffenseFill(World& world)
      : w(world), side(CurrentSide(world)), sideNo(world.scratch.LoopSide), plan(PlanOf(world, world.scratch.TeamNumber)) {}

  // The folder does not change during a fill; its name is built once, when first asked.
  int franchiseFolder = -1;
  bool InFranchiseFolder() {
    if (franchiseFolder < 0) franchiseFolder = FranchiseFolder(w) ? 1 : 0;
    return franchiseFolder == 1;
  }

  void Remember(int lineup, int p, int slot) {
    if (w.scratch.SubstitutionFill != 1) OffenseSlotOf(side, lineup, p) = slot;
  }

  // Who may play: nothing a fill does changes it, so it is asked once a player a fill.
  Arr<signed char, 1, kPlayersPerTeam> eligible{};  // 0 not asked yet, 1 yes, -1 no
  bool Eligible(int p) {
    if (eligible[p] == 0) eligible[p] = IsEligible(w, sideNo, p, Ejection::InGameOnly) ? 1 : -1;
    return eligible[p] == 1;
  }

  bool IsCandidate(int lineup, int slot, int p) {
    if (!Eligible(p)) return false;
    const int own = OffenseSlotOf(side, lineup, p);
    if (own != 0 && own != slot) return false;
    return !inLineupAtStart[lineup][p] && !StandsIn(side.OffenseLineups[lineup], p);
  }

  // In a game a receiver who is really a runner moves into an empty first (and, for older
  // clubs, second) back slot.
  void MoveReceiversToBackfield(int lineup) {
    const FormationTables& f = w.program.Formations;
    const int backs = f.FormationRunningBacks[lineup];
    const int receivers = f.FormationWideReceivers[lineup];
    auto& slots = side.OffenseLineups[lineup];
    auto moveInto = [&](int target) {
      if (slots[target] != 0) return;
      for (int s = backs + 1; s <= backs + receivers + 1 && s <= kSlots; ++s) {
        const int p = slots[s];
        if (p == 0) continue;
        const StatLine& real = side.StatLines[1][p];
        if (OffCode(side, p) == "RB-WR" && real.RushAttempts > 49 && real.Receptions < 80 &&
            side.PlayerRatings[p].DepthRB > 4) {
          slots[target] = p;
          Remember(lineup, p, target);
          slots[s] = 0;
        }
      }
    };
    if (slots[1] != 0 || backs <= 0 || receivers <= 0) return;
    moveInto(1);
    if (side.SideTeamHeader.SeasonYear <= kLastTwoBackMoveSeason && backs > 1) moveInto(2);
  }

  void ClearUsageTablesOnce() {
    if (examined) return;
    examined = true;
    side.UsageRestFlag.Clear();
    if (!InGame(w)) {
      side.PassingPenaltyLevel.Clear();
      side.RushingPenaltyLevel.Clear();
      side.ReceivingPenaltyLevel.Clear();
    }
  }

  double QuarterbackBase(int p) {
    const PlayerRatingsRecord& r = side.PlayerRatings[p];
    const StatLine& real = side.StatLines[1][p];
    const StatLine& replay = side.StatLines[2][p];
    double score = r.DepthQB * 10000.0 + real.PassAttempts;
    if (plan == nullptr || !InGame(w)) return score;
    const int g = SideGameNumber(side);
    const int starter = g >= 1 && g <= kStartingQbGames ? static_cast<int>(plan->StartingQbChart[g]) : 0;
    // A computer coach rests an over-used passer when the chart names another starter.
    if (side.SideCoachType == "C" && replay.PassAttempts > 99 &&
        replay.PassAttempts >= side.PlayerExtras[p].BaselinePassAttempts && plan->StartingQbsSet != 1 &&
        starter != 0 && starter != p && replay.PassAttempts > real.PassAttempts * 1.05 + 10)
      score = Round(score * 0.1);
    if (plan->StartingQbsSet == 1 && starter != 0) score = starter == p ? score + 999999 : Round(score * 0.1);
    return score;
  }

  double BackBase(int p, int slot) {
    const FormationTables& f = w.program.Formations;
    const int index = w.play.OffenseFormationIndex;
    const PlayerRatingsRecord& r = side.PlayerRatings[p];
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const StatLine& real = side.StatLines[1][p];
    const int backs = f.FormationRunningBacks[index];
    const bool blockingBack = backs > 1 && slot == backs && side.SideTeamHeader.SeasonYear > kLastBlockingBackSeason &&
                              !InFranchiseFolder();
    if (blockingBack) {
      double score = r.DepthRB2 * 100.0;
      const std::string_view c = OffCodeView(side, p);
      if (BeginsWith(c, "RB") || BeginsWith(c, "HB")) score += (x.RunBlock + x.PassBlock) * 10.0;
      return score;
    }
    double v = r.DepthRB;
    if (r.DepthWR > 5) v = Round(v * 0.1);
    if (f.FormationWideReceivers[index] > 3) {
      if (r.DepthRB != 0 && x.Receiving > 4) v += x.Receiving - 5;
      return v * 10000 + x.Receiving * 10.0;
    }
    const int k = InGame(w) && w.game.GameKind == "L" ? 1 : 3;
    return v * 10000 + Round(real.RushAttempts * 10.0 / (real.Games + k));
  }

  double ReceiverBase(int p) {
    const StatLine& real = side.StatLines[1][p];
    double v = side.PlayerRatings[p].DepthWR;
    // A quarterback who also catches passes is sometimes sent out as a receiver.
    if (InGame(w) && OffCode(side, p) == "QB-WR") {
      const long clock = Draw(w, 300);
      const long least = Draw(w, 3);
      const long carries = Draw(w, 50);
      if ((w.play.Quarter > 1 || w.game.QuarterSecondsLeft < clock + 600) && v >= least &&
          real.RushAttempts > carries + 30 && real.RushAttempts > real.Receptions + 3)
        v += Draw(w, 7);
    }
    return v * 10000 + side.PlayerExtras[p].Receiving * 10.0;
  }

  double Score(int lineup, int slot, int p) {
    Scratch& s = w.scratch;
    const PlayerRatingsRecord& r = side.PlayerRatings[p];
    const PlayerExtraRecord& x = side.PlayerExtras[p];
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    const StatLine& real = side.StatLines[1][p];
    // A view into the player's record: nothing below changes it, and a view checks the length
    // before the characters.
    const std::string_view c = OffCodeView(side, p);
    const double e = Started(w) ? EnergyOf(w, sideNo, p) : 100;

    s.LineupNo = lineup;
    s.LineupSlot = slot;
    s.OffensePosition = c;
    s.DefensePosition = DefCodeView(side, p);
    CheckOffensiveSlotFit(w);
    const std::string_view pos = w.program.Formations.OffenseSlotPositions[w.play.OffenseFormationIndex][slot];
    if ((pos == "QB" && r.DepthQB != 0) || (pos == "RB" && (r.DepthRB != 0 || r.DepthRB2 != 0)) ||
        (pos == "WR" && r.DepthWR != 0) || (pos == "TE" && r.DepthTE != 0) || (pos == "C" && r.DepthC != 0) ||
        (pos == "G" && r.DepthG != 0) || (pos == "T" && r.DepthT != 0))
      s.SlotFits = "Y";
    if (plan != nullptr && plan->DirectSnapOffense == 1 && slot == 1) s.SlotFits = BeginsWith(c, "QB") ? "Y" : "N";
    const bool fits = s.SlotFits == "Y";

    double score = 0;
    if (pos == "QB") score = QuarterbackBase(p);
    else if (pos == "RB") score = BackBase(p, slot);
    else if (pos == "WR") score = ReceiverBase(p);
    else if (pos == "TE" || pos == "T/W") score = r.DepthTE * 10000.0 + x.Receiving * 10.0 + x.RunBlock * 10.0;
    else if (pos == "G" || pos == "T" || pos == "C") {
      const int depth = pos == "G" ? r.DepthG : pos == "T" ? r.DepthT : r.DepthC;
      score = depth * 10000.0 + (x.RunBlock + x.PassBlock) * 10.0;
    }

    // The blowout lineup plays the backups: the lowest-ranked fitting players first.
    if (lineup == kBlowoutOffense && score > 10 && fits) score = 99999 - score;
    if (fits) score += 10000;

    const double ra = real.RushAttempts, rc = real.Receptions;
    if (pos == "QB") {
      if (IsOneOf(c, {"RB", "RB-WR"})) score += 1000;
      if (IsOneOf(c, {"WR", "TE-WR"})) score += 500;
      score = Round(score + ra / 10 + rc / 10) + x.PassDefense * 10.0;
    } else if (pos == "RB") {
      if (IsOneOf(c, {"WR", "RB-WR", "TE-WR"})) score += 500;
      if (c != "QB") score = Round(score + ra / 10 + rc / 10);
      score += x.PassDefense * 10.0;
    } else if (pos == "WR") {
      if (IsOneOf(c, {"TE", "TE-WR", "RB-WR", "QB-WR"})) score += 1000;
      if (IsOneOf(c, {"RB", "HB"})) score = 500;
      if (c != "QB") score = Round(score + ra / 50 + rc / 10);
      if (IsOneOf(c, {"QB-RB", "QB-WR"})) score += ra;
      score += x.PassDefense * 10.0;
    } else if (pos == "TE" || pos == "T/W") {
      if (IsOneOf(c, {"TE-WR", "WR", "HB"})) score += 1000;
      if (IsOneOf(c, {"RB", "RB-WR"})) score = 500;
      if (c != "QB") score = Round(score + ra / 50 + rc / 10);
      score += x.PassDefense * 10.0;
    } else if (pos == "C" || pos == "G" || pos == "T") {
      if (IsLineCode(c)) score += 1000;
      if (c == "TE") score += 100;
      score += (x.RunBlock + x.PassBlock) * 10.0 + x.RunDefense * 2.0 + x.PassRush;
    }

    const int use = SituationUse(w, u.OffensiveUsage);
    if (Started(w)) {
      if (e >= 90 && use == 1) score += 100;
      if (e >= 80) score += 10000;
    }

    bool sideMatches = true;
    if (u.OffensePreferredSide != 0 && (pos == "T" || pos == "G")) {
      if (slot == 7 || slot == 8) sideMatches = u.OffensePreferredSide == 1;
      if (slot == 10 || slot == 11) sideMatches = u.OffensePreferredSide == 2;
    }
    const bool blowout = w.game.BlowoutFlag == "Y";
    const bool closeLate = w.game.CloseLateGame == 1;
    score = ApplyGameSituationScore(w, score, fits, sideMatches, use, e, u, sideNo, p);
    if (fits) {
      score = Round(score + e + 100000);
      if (!blowout && !closeLate && e >= 80) score += 10000;
    }
    if (e >= 70 && score > 300 && w.game.GameStarted == "Y") score = Round(score + (e - 70));
    if (Started(w) && OffenseSlotOf(side, lineup, p) == slot && use == 1 && e > 95 &&
        !(closeLate && u.PlayAtCrunchTime == 0) && !(blowout && u.PlayInBlowouts == 0))
      score += 99999;
    if (slot <= kLastSkillSlot && ((pos == "RB" && real.RushAttempts > 0) ||
                                   ((pos == "WR" || pos == "TE") && real.Receptions != 0)))
      score += 100000;
    if (slot == kQuarterbackSlot && BeginsWith(c, "QB")) score += 100000;
    if (real.Games != 0) score += 100;
    if (InGame(w) && u.OnlyPlayInEmergencies == 1) score = Round(score * 0.01);
    if (score == 0) score = Draw(w, 3);
    if (!c.empty()) score += 5;
    return score;
  }

  void FillSlot(int lineup, int slot) {
    BestCandidate best;
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!IsCandidate(lineup, slot, p)) continue;
      ClearUsageTablesOnce();
      const double score = Score(lineup, slot, p);
      w.scratch.PlayerScore = score;
      best.Offer(p, score);
    }
    if (best.Player == 0) return;
    side.OffenseLineups[lineup][slot] = best.Player;
    Remember(lineup, best.Player, slot);
  }

  void Run() {
    Arr<bool, 1, kOffenseLineups> hasEmpty{};
    for (int l = 1; l <= kOffenseLineups; ++l)
      for (int s = 1; s <= kSlots; ++s) {
        const int p = side.OffenseLineups[l][s];
        if (p == 0) hasEmpty[l] = true;
        else inLineupAtStart[l][p] = true;
      }
    for (int l = 1; l <= kOffenseLineups; ++l) {
      if (!hasEmpty[l]) continue;
      w.play.OffenseFormationIndex = OffenseFormationFor(w, w.scratch.TeamNumber, l);
      if (InGame(w)) MoveReceiversToBackfield(l);
      for (int s = 1; s <= kSlots; ++s)
        if (side.OffenseLineups[l][s] == 0) FillSlot(l, s);
    }
  }
};

}  // namespace

void AutofillOffense(World& w) { OffenseFill(w).Run(); }

}  // namespace tf
