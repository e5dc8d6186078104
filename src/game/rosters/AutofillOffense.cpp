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

// The slot positions the score tells apart.
enum class Pos { Other, QB, RB, WR, TE, TightOrWide, G, T, C };

constexpr std::pair<std::string_view, Pos> kPositions[] = {
    {"QB", Pos::QB}, {"RB", Pos::RB}, {"WR", Pos::WR}, {"TE", Pos::TE},
    {"T/W", Pos::TightOrWide}, {"G", Pos::G}, {"T", Pos::T}, {"C", Pos::C},
};

// What the score asks of a player's offensive code, worked out once a player a fill: his code
// does not change while it runs.
enum CodeFacts : unsigned {
  kKnown = 1u << 0,
  kNoCode = 1u << 1,
  kQuarterback = 1u << 2,        // QB
  kQuarterbackHead = 1u << 3,    // QB...
  kTightEnd = 1u << 4,           // TE
  kLineCode = 1u << 5,           // C, G, T, G-T, C-G, C-T, OL
  kRunnerOrRunnerWide = 1u << 6, // RB, RB-WR
  kWideOrTightWide = 1u << 7,    // WR, TE-WR
  kWideKinds = 1u << 8,          // WR, RB-WR, TE-WR
  kCatchingKinds = 1u << 9,      // TE, TE-WR, RB-WR, QB-WR
  kRunnerOrHalfback = 1u << 10,  // RB, HB
  kQuarterbackMixed = 1u << 11,  // QB-RB, QB-WR
  kTightWideOrHalfback = 1u << 12,  // TE-WR, WR, HB
};

// The offensive codes the slot-fit rules name.
constexpr ShortCode kFitCodes[] = {"QB", "QB-WR", "QB-RB", "RB", "RB-WR", "HB", "WR", "TE-WR",
                                   "TE", "T",  "G-T",   "C-T",   "OL", "G",     "C-G", "C"};

unsigned FactsOf(std::string_view c) {
  unsigned f = kKnown;
  if (c.empty()) f |= kNoCode;
  if (c == "QB") f |= kQuarterback;
  if (BeginsWith(c, "QB")) f |= kQuarterbackHead;
  if (c == "TE") f |= kTightEnd;
  if (IsLineCode(c)) f |= kLineCode;
  if (IsOneOf(c, {"RB", "RB-WR"})) f |= kRunnerOrRunnerWide;
  if (IsOneOf(c, {"WR", "TE-WR"})) f |= kWideOrTightWide;
  if (IsOneOf(c, {"WR", "RB-WR", "TE-WR"})) f |= kWideKinds;
  if (IsOneOf(c, {"TE", "TE-WR", "RB-WR", "QB-WR"})) f |= kCatchingKinds;
  if (IsOneOf(c, {"RB", "HB"})) f |= kRunnerOrHalfback;
  if (IsOneOf(c, {"QB-RB", "QB-WR"})) f |= kQuarterbackMixed;
  if (IsOneOf(c, {"TE-WR", "WR", "HB"})) f |= kTightWideOrHalfback;
  return f;
}

// What every candidate of one slot shares: the slot position, the slot-fit rule and the game's
// state, none of which a score changes.
struct SlotPlan : FillGameFlags {
  Pos pos = Pos::Other;
  SlotFitTest fit;
  bool directSnapSlot = false;  // a single-wing club's snap goes to a quarterback in slot 1
  int wantedSide = 0;           // the preferred side a lineman needs on this slot, 0 for either
};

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
  // Who stands in each lineup: its players at the start and those the fill has put in (a back
  // moved into the backfield stays in his lineup).
  Arr<Arr<bool, 1, kPlayersPerTeam>, 1, kOffenseLineups> inLineup{};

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

  FillPool pool{w, sideNo};

  // Of the players who may play: one not in the lineup and remembered for no other slot.
  bool IsCandidate(int lineup, int slot, int p) {
    const int own = OffenseSlotOf(side, lineup, p);
    if (own != 0 && own != slot) return false;
    return !inLineup[lineup][p];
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
    if (InGame(w) && OffCodeView(side, p) == "QB-WR") {
      const long clock = Draw(w, 300);
      const long least = Draw(w, 3);
      const long carries = Draw(w, 50);
      if ((w.play.Quarter > 1 || w.game.QuarterSecondsLeft < clock + 600) && v >= least &&
          real.RushAttempts > carries + 30 && real.RushAttempts > real.Receptions + 3)
        v += Draw(w, 7);
    }
    return v * 10000 + side.PlayerExtras[p].Receiving * 10.0;
  }

  Arr<unsigned, 1, kPlayersPerTeam> facts{};
  Arr<signed char, 1, kPlayersPerTeam> fitCode{};  // the code's number in kFitCodes, -1 for none
  unsigned Facts(int p) {
    if (facts[p] == 0) {
      const PlayerRecord& pr = side.Players[p];
      const KeptCodeFacts& kept =
          KeptFactsOf(side.KeptCodeFacts.Offense[p], KeyBytes(pr.OffPosition), 0, [&](unsigned& f, int& code) {
            f = FactsOf(OffCodeView(side, p));
            code = CodeNumber(kFitCodes, PositionCode(pr.OffPosition));
          });
      facts[p] = kept.Facts;
      fitCode[p] = static_cast<signed char>(kept.FitCode);
    }
    return facts[p];
  }

  // Settles the slot's fit rule (and with it the play's OffenseFormationIndex, as the slot-fit
  // check sets it) and what else its candidates share.
  SlotPlan PlanSlot(int lineup, int slot) {
    SlotPlan k;
    k.fit = SlotFitTest(OffensiveFitRule(w, lineup, slot), kFitCodes);
    const std::string_view position = w.program.Formations.OffenseSlotPositions[w.play.OffenseFormationIndex][slot].Text();
    k.pos = ValueOfCode(position, kPositions, Pos::Other);
    k.directSnapSlot = plan != nullptr && plan->DirectSnapOffense == 1 && slot == 1;
    if (k.pos == Pos::T || k.pos == Pos::G) {
      if (slot == 7 || slot == 8) k.wantedSide = 1;
      if (slot == 10 || slot == 11) k.wantedSide = 2;
    }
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
    const double e = k.started ? EnergyOf(w, sideNo, p) : 100;
    const Pos pos = k.pos;

    fits = k.fit.Fits(fitCode[p], [&] { return PositionCode(side.Players[p].OffPosition); });
    if ((pos == Pos::QB && r.DepthQB != 0) || (pos == Pos::RB && (r.DepthRB != 0 || r.DepthRB2 != 0)) ||
        (pos == Pos::WR && r.DepthWR != 0) || (pos == Pos::TE && r.DepthTE != 0) || (pos == Pos::C && r.DepthC != 0) ||
        (pos == Pos::G && r.DepthG != 0) || (pos == Pos::T && r.DepthT != 0))
      fits = true;
    if (k.directSnapSlot) fits = (codes & kQuarterbackHead) != 0;

    double score = 0;
    switch (pos) {
      case Pos::QB: score = QuarterbackBase(p); break;
      case Pos::RB: score = BackBase(p, slot); break;
      case Pos::WR: score = ReceiverBase(p); break;
      case Pos::TE:
      case Pos::TightOrWide: score = r.DepthTE * 10000.0 + x.Receiving * 10.0 + x.RunBlock * 10.0; break;
      case Pos::G:
      case Pos::T:
      case Pos::C: {
        const int depth = pos == Pos::G ? r.DepthG : pos == Pos::T ? r.DepthT : r.DepthC;
        score = depth * 10000.0 + (x.RunBlock + x.PassBlock) * 10.0;
        break;
      }
      case Pos::Other: break;
    }

    // The blowout lineup plays the backups: the lowest-ranked fitting players first.
    if (lineup == kBlowoutOffense && score > 10 && fits) score = 99999 - score;
    if (fits) score += 10000;

    const bool quarterback = (codes & kQuarterback) != 0;
    const double ra = real.RushAttempts, rc = real.Receptions;
    switch (pos) {
      case Pos::QB:
        if (codes & kRunnerOrRunnerWide) score += 1000;
        if (codes & kWideOrTightWide) score += 500;
        score = Round(score + ra / 10 + rc / 10) + x.PassDefense * 10.0;
        break;
      case Pos::RB:
        if (codes & kWideKinds) score += 500;
        if (!quarterback) score = Round(score + ra / 10 + rc / 10);
        score += x.PassDefense * 10.0;
        break;
      case Pos::WR:
        if (codes & kCatchingKinds) score += 1000;
        if (codes & kRunnerOrHalfback) score = 500;
        if (!quarterback) score = Round(score + ra / 50 + rc / 10);
        if (codes & kQuarterbackMixed) score += ra;
        score += x.PassDefense * 10.0;
        break;
      case Pos::TE:
      case Pos::TightOrWide:
        if (codes & kTightWideOrHalfback) score += 1000;
        if (codes & kRunnerOrRunnerWide) score = 500;
        if (!quarterback) score = Round(score + ra / 50 + rc / 10);
        score += x.PassDefense * 10.0;
        break;
      case Pos::C:
      case Pos::G:
      case Pos::T:
        if (codes & kLineCode) score += 1000;
        if (codes & kTightEnd) score += 100;
        score += (x.RunBlock + x.PassBlock) * 10.0 + x.RunDefense * 2.0 + x.PassRush;
        break;
      case Pos::Other: break;
    }

    const int use = SituationUse(w, u.OffensiveUsage);
    if (k.started) {
      if (e >= 90 && use == 1) score += 100;
      if (e >= 80) score += 10000;
    }

    const int pref = u.OffensePreferredSide;
    const bool sideMatches = pref == 0 || k.wantedSide == 0 || pref == k.wantedSide;
    score = ApplyGameSituationScore(w, k, score, fits, sideMatches, use, e, u, sideNo, p);
    if (fits) {
      score = Round(score + e + 100000);
      if (!k.blowout && !k.closeLate && e >= 80) score += 10000;
    }
    if (e >= 70 && score > 300 && k.gameStarted) score = Round(score + (e - 70));
    if (k.started && OffenseSlotOf(side, lineup, p) == slot && use == 1 && e > 95 &&
        !(k.closeLate && u.PlayAtCrunchTime == 0) && !(k.blowout && u.PlayInBlowouts == 0))
      score += 99999;
    if (slot <= kLastSkillSlot && ((pos == Pos::RB && real.RushAttempts > 0) ||
                                   ((pos == Pos::WR || pos == Pos::TE) && real.Receptions != 0)))
      score += 100000;
    if (slot == kQuarterbackSlot && (codes & kQuarterbackHead)) score += 100000;
    if (real.Games != 0) score += 100;
    if (k.inGame && u.OnlyPlayInEmergencies == 1) score = Round(score * 0.01);
    if (score == 0) score = Draw(w, 3);
    if (!(codes & kNoCode)) score += 5;
    return score;
  }

  void FillSlot(int lineup, int slot) {
    BestCandidate best;
    // The slot's plan is the same for every candidate; it is settled at the first one.
    SlotPlan slotPlan;
    LastCandidate last;
    for (const int p : pool.Players()) {
      if (!IsCandidate(lineup, slot, p)) continue;
      if (last.Player == 0) {
        ClearUsageTablesOnce();
        slotPlan = PlanSlot(lineup, slot);
      }
      last.Score = Score(slotPlan, lineup, slot, p, last.Fits);
      last.Player = p;
      best.Offer(p, last.Score);
    }
    last.LeaveScratch(w, side, lineup, slot);
    if (best.Player == 0) return;
    side.OffenseLineups[lineup][slot] = best.Player;
    inLineup[lineup][best.Player] = true;
    Remember(lineup, best.Player, slot);
  }

  void Run() {
    Arr<bool, 1, kOffenseLineups> hasEmpty{};
    for (int l = 1; l <= kOffenseLineups; ++l)
      for (int s = 1; s <= kSlots; ++s) {
        const int p = side.OffenseLineups[l][s];
        if (p == 0) hasEmpty[l] = true;
        else inLineup[l][p] = true;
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
