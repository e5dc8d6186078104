#pragma once
// Rules the lineup fillers share: who may be picked, the side's game number, the game-state
// tests and the choice of the best candidate. Internal to the rosters code.

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/World.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"

namespace tf::lineups {

constexpr int kOffenseLineups = 13;
constexpr int kDefenseLineups = 16;
constexpr int kSlots = 11;
constexpr int kBlowoutOffense = 13;
constexpr int kBlowoutDefense = 16;
constexpr int kInactive = 99;
constexpr int kSeasonYearBase = 1850;

inline Side& CurrentSide(World& w) { return w.sides[w.scratch.LoopSide]; }

// The game's sit-out and fatigue tables are kept for the two game sides only; a side of the
// analysis board has nobody sitting out and everybody fresh.
inline bool IsGameSide(int side) { return side == 1 || side == 2; }
// A free agent held in a side's scratch slot plays in no game.
inline int PlaysOutOf(const World& w, int side, int p) {
  return IsGameSide(side) && p <= kPlayersPerTeam ? w.play.PlaysOut[side][p] : 0;
}
inline double EnergyOf(const World& w, int side, int p) { return IsGameSide(side) ? w.play.Energy[side][p] : 100; }
inline double FatigueMeterOf(const World& w, int side, int p) {
  return IsGameSide(side) ? w.play.FatigueMeter[side][p] : 0;
}

inline bool InGame(const World& w) { return w.game.GameInProgress == "Y"; }
inline bool Started(const World& w) { return InGame(w) && w.game.GameStarted == "Y"; }
inline bool LeagueGame(const World& w) { return InGame(w) && w.game.GameKind != "E"; }

// The game's state as the fill scores read it; nothing a fill does changes it.
struct FillGameFlags {
  bool blowout = false, closeLate = false, inGame = false, started = false, gameStarted = false;
  void Read(const World& w) {
    blowout = w.game.BlowoutFlag == "Y";
    closeLate = w.game.CloseLateGame == 1;
    inGame = InGame(w);
    started = Started(w);
    gameStarted = w.game.GameStarted == "Y";
  }
};

// The in-game part of a lineup candidate's score, the same for offence and defence: a fitting
// player on his preferred side, in his situations, in blowouts and at crunch time scores up;
// one held out of the situation, too tired or resting when tired scores 0. The game's flags
// are the fill's, read once a slot.
inline double ApplyGameSituationScore(const World& w, const FillGameFlags& k, double score, bool fits,
                                      bool sideMatches, int use, double e, const PlayerUsageRecord& u, int side,
                                      int p) {
  if (fits) {
    if (sideMatches) score += 120000;
    if (k.inGame) {
      if (use == 1) score += 11000;
      if (k.blowout) {
        if (e >= 70 && u.PlayInBlowouts == 1) score += 12000;
        if (u.PlayInBlowouts == 0) score = 0;
      }
      if (k.closeLate) {
        if (e >= 70 && u.PlayAtCrunchTime == 1) score += 12000;
        if (u.PlayAtCrunchTime == 0) score = 0;
      }
    }
  }
  if (k.started) {
    if (e < FatigueMeterOf(w, side, p) - 10.0 * w.game.CloseLateGame * u.PlayAtCrunchTime) score = 0;
    if (u.RestWhenTired == 1 && e < 80) score = 0;
  }
  return score;
}

// The side's game number: its team's won + lost + tied + 1.
inline int SideGameNumber(const Side& side) {
  const TeamRecord& t = side.SideTeamHeader;
  return t.Wins + t.Losses + t.Ties + 1;
}

// The game plan of a team number, or nullptr for a number with no plan (0, above 193).
const GamePlanRecord* PlanOf(const World& w, int team);
GamePlanRecord* PlanOf(World& w, int team);

// SeasonGames of league row 1 for the player's real-life season; 0 outside the table.
long SeasonGamesOfYear(const World& w, int year);

using tf::IsOneOf;

// The codes a lineup slot takes as a natural fit: every code, or those of a list (none for an
// empty list). The codes are packed, so a test is a few integer compares.
struct SlotFitRule {
  bool Any = false;
  std::span<const ShortCode> Codes;
  bool Fits(ShortCode code) const {
    if (Any) return true;
    for (const ShortCode c : Codes)
      if (c == code) return true;
    return false;
  }
};

// The slot-fit test of a fill: the codes its rules name are numbered once (`names`), each
// player's code is looked up once a fill and each slot's rule becomes a set of numbers once a
// slot, so that a candidate's fit is one bit test. A rule naming a code outside `names` is
// asked directly.
inline int CodeNumber(std::span<const ShortCode> names, ShortCode code) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == code) return static_cast<int>(i);
  return -1;
}

class SlotFitTest {
 public:
  SlotFitTest() = default;
  SlotFitTest(const SlotFitRule& rule, std::span<const ShortCode> names) : rule_(rule) {
    for (const ShortCode c : rule.Codes) {
      const int n = CodeNumber(names, c);
      if (n < 0 || n >= 32) named_ = false;
      else numbers_ |= 1u << n;
    }
  }
  // `number` is the player's CodeNumber; `code` gives his code when the rule has to be asked.
  template <typename Code>
  bool Fits(int number, const Code& code) const {
    if (rule_.Any) return true;
    if (!named_) return rule_.Fits(code());
    return number >= 0 && number < 32 && ((numbers_ >> number) & 1u) != 0;
  }

 private:
  SlotFitRule rule_;
  bool named_ = true;
  unsigned numbers_ = 0;
};

// The rule CheckOffensiveSlotFit and CheckDefensiveSlotFit apply to slot `slot` of a lineup,
// from the scratch TeamNumber (flexible layouts) and LoopSide. The offensive one also sets
// OffenseFormationIndex of the play, as the check does.
SlotFitRule OffensiveFitRule(World& w, int lineup, int slot);
SlotFitRule DefensiveFitRule(const World& w, int lineup, int slot);
// The same rules for a named team (flexible layouts) and side, writing nothing; the offensive
// one leaves the layout it used in *layout when it settles one (a lineup and slot in range).
SlotFitRule OffensiveFitRuleFor(const World& w, int team, int lineup, int slot, int* layout);
SlotFitRule DefensiveFitRuleFor(const World& w, int sideNo, int team, int lineup, int slot);
// The layout those tests read a lineup's slot positions from (the lineup itself while the player
// card is shown), and whether the side's club may line a middle guard up over the center.
int OffenseFitLayout(const World& w, int team, int lineup);
int DefenseFitLayout(const World& w, int team, int lineup);
bool MiddleGuardSeason(const World& w, int sideNo);

// What one player brings to one slot as ComputeBlockerRatings and ComputeDefenderRatings work
// it out, read without the shared scratch values (the side's own club is the team of the fit
// test, as those procedures set it).
SlotRating RateBlockerAtSlot(const World& w, int sideNo, int lineup, int slot, int player, int formation);
SlotRating RateDefenderAtSlot(const World& w, int sideNo, int lineup, int slot, int player, int formation);

// Writes the slot-fit answer, "Y" or "N"; most checks give the answer already there, which is
// then left as it is.
inline void SetSlotFits(Scratch& s, bool fits) {
  const char answer = fits ? 'Y' : 'N';
  if (s.SlotFits.size() != 1 || s.SlotFits[0] != answer) s.SlotFits.assign(1, answer);
}

inline bool BeginsWith(std::string_view code, std::string_view head) { return code.substr(0, head.size()) == head; }

inline std::string OffCode(const Side& side, int p) { return side.Players[p].OffPosition.Get(); }
inline std::string DefCode(const Side& side, int p) { return side.Players[p].DefPosition.Get(); }
inline std::string StCode(const Side& side, int p) { return side.Players[p].StPosition.Get(); }
// The codes as views into the player's record, for the fills' per-candidate comparisons.
inline std::string_view OffCodeView(const Side& side, int p) { return side.Players[p].OffPosition.View(); }
inline std::string_view DefCodeView(const Side& side, int p) { return side.Players[p].DefPosition.View(); }
inline std::string_view StCodeView(const Side& side, int p) { return side.Players[p].StPosition.View(); }

// How the automatic fillers treat an ejected player: the lineup fillers only in a game, the
// special-teams pickers at all times.
enum class Ejection { InGameOnly, Always };

// Whether player p of side `sideNo` may be chosen by an automatic filler: on the club,
// active, not held out, and (in a game) healthy and inside his available games.
bool IsEligible(const World& w, int sideNo, int p, Ejection ejection);

// The players a fill may choose, in roster order. Nothing a fill does changes who may play, so
// the roster is asked once a fill, when a slot or role first needs candidates; a debug build asks
// it again at every later use and compares.
class FillPool {
 public:
  FillPool(const World& w, int sideNo, Ejection ejection = Ejection::InGameOnly)
      : w_(w), sideNo_(sideNo), ejection_(ejection) {}
  std::span<const int> Players() {
    if (count_ < 0) count_ = Gather(players_);
#ifndef NDEBUG
    else {
      std::array<int, kPlayersPerTeam> fresh{};
      const int n = Gather(fresh);
      assert(n == count_ && std::equal(fresh.begin(), fresh.begin() + n, players_.begin()));
    }
#endif
    return {players_.data(), static_cast<std::size_t>(count_)};
  }

 private:
  int Gather(std::array<int, kPlayersPerTeam>& players) const {
    int n = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (IsEligible(w_, sideNo_, p, ejection_)) players[n++] = p;
    return n;
  }
  const World& w_;
  int sideNo_;
  Ejection ejection_;
  int count_ = -1;  // not asked yet
  std::array<int, kPlayersPerTeam> players_{};
};

// What a fill's scores ask of a player's codes, from the side's kept facts: `work(facts, fitCode)`
// works them out again when the codes' bytes (`first`, `second`) differ from those they were
// kept with. A debug build works them out at every use and compares.
template <typename Work>
const KeptCodeFacts& KeptFactsOf(KeptCodeFacts& kept, std::uint64_t first, std::uint64_t second, Work work) {
  const KeptCodeFacts::Key key{first, second};
  if (!kept.Holds(key)) {
    kept.Take(key);
    work(kept.Facts, kept.FitCode);
  }
#ifndef NDEBUG
  unsigned facts = 0;
  int fitCode = -1;
  work(facts, fitCode);
  assert(facts == kept.Facts && fitCode == kept.FitCode);
#endif
  return kept;
}

// The player's usage check box for the current situation class (0 when the class is not 1..5).
template <typename Boxes>
int SituationUse(const World& w, const Boxes& boxes) {
  const int cls = w.game.SituationClass;
  return cls >= 1 && cls <= 5 ? static_cast<int>(boxes[cls]) : 0;
}

// The running best of a candidate search in roster order: starts at nobody with score 0
// and takes a later candidate only on a strictly greater score (or, where a role asks for it,
// on an equal one, so the higher roster slot wins ties).
struct BestCandidate {
  int Player = 0;
  double Score = 0;
  bool TakeTies = false;
  void Offer(int p, double score) {
    if (score > Score || (TakeTies && score == Score)) {
      Player = p;
      Score = score;
    }
  }
};

// The last candidate a fill scored for a slot. The scores once wrote the shared scratch values
// for every candidate; they are now left once a slot as his score left them, for whatever
// reads them after the fill.
struct LastCandidate {
  int Player = 0;
  bool Fits = false;
  double Score = 0;
  void LeaveScratch(World& w, const Side& side, int lineup, int slot) const {
    if (Player == 0) return;
    Scratch& s = w.scratch;
    s.LineupNo = lineup;
    s.LineupSlot = slot;
    s.OffensePosition = PositionCode(side.Players[Player].OffPosition);
    s.DefensePosition = PositionCode(side.Players[Player].DefPosition);
    s.SlotFits = Fits ? "Y" : "N";
    s.PlayerScore = Score;
  }
};

// The value a table gives a code, or `none` for a code it does not name.
template <typename Value, std::size_t N>
Value ValueOfCode(std::string_view code, const std::pair<std::string_view, Value> (&table)[N], Value none) {
  for (const auto& [name, value] : table)
    if (name == code) return value;
  return none;
}

// The remembered slot of player p in offensive or defensive lineup L.
inline int& OffenseSlotOf(Side& side, int lineup, int p) { return side.OffenseSlotByPlayer[lineup][p]; }
inline int& DefenseSlotOf(Side& side, int lineup, int p) { return side.DefenseSlotByPlayer[lineup][p]; }

// Whether player p stands in any slot of a lineup.
template <typename Lineup>
bool StandsIn(const Lineup& lineup, int p) {
  for (int s = 1; s <= kSlots; ++s)
    if (lineup[s] == p) return true;
  return false;
}

// RandomUpTo of the program's source; inline, since the fills draw for every candidate.
inline long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }

// Empties every special-teams role of a side (the players' marks are left alone).
void ClearSpecialTeamRoles(Side& side);

}  // namespace tf::lineups
