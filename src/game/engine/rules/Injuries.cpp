// The injury check after a scrimmage play: who of the 22 players on the field is hurt, and
// for how long.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "game/engine/InjuryNarration.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/InjuryCheck.h"
#include "game/engine/rules/InjuryRecords.h"
#include "game/engine/rules/RulesSupport.h"
#include "game/rosters/Lineups.h"
#include "model/PositionCode.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

constexpr int kInactive = 99;

bool Inactive(const World& w, int side, int p) { return w.sides[side].Players[p].InjuryStatus == kInactive; }

bool Unavailable(const World& w, int side, int p) {
  const Side& s = w.sides[side];
  return s.Players[p].InjuryGames != 0 || s.StatLines[3][p].InjuryMark != 0 || Inactive(w, side, p) ||
         w.play.PlaysOut[side][p] > 10;
}

// Entry gates 1 to 8. Returns false when the check ends without an injury.
bool PassGates(World& w) {
  PlayState& play = w.play;
  GameState& g = w.game;
  const PenaltyState& pen = w.penalty;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  play.InjuryRemovalCount = 0;
  switch (rules.InjuryRate) {
    case 0: return false;
    case 1: if (Draw(w, 100) <= 80) return false; break;
    case 2: if (Draw(w, 100) <= 40) return false; break;
    default: break;
  }
  if (rules.AlternateReality == 1 && Draw(w, 3) < 3) return false;
  {
    const long a = Draw(w, 2);
    const long b = Draw(w, 4);
    if (a >= play.Quarter && b == 1) return false;
  }
  play.InjuryStatusWord.clear();
  play.InjuryWeeks = 0;
  // One pass over both rosters: a player out for weeks no longer sits out plays, and every
  // player still sitting out draws, in roster order, until one draw ends the check. A player's
  // draw reads only his own sit-out, which his own clearing has settled before it; the
  // clearing goes on over the whole roster after the draw that ends the check.
  bool ended = false;
  for (int s = 1; s <= 2; ++s) {
    const auto& players = w.sides[s].Players;
    auto& playsOut = play.PlaysOut[s];
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (players[p].InjuryGames != 0) playsOut[p] = 0;
      const int out = playsOut[p];
      if (!ended && out > 0 && Draw(w, 3) >= out) ended = true;
    }
  }
  if (ended) return false;
  const double after = g.QuarterSecondsLeft - g.RunoffThisPlay;
  if (after < 15 || w.narration.PbpLineCount > 15 || pen.PenaltyFlag == "Y" || pen.PenaltyPhase != "N") return false;
  play.InjuryOnPlay = "N";
  const LongCode& call = play.OffensivePlayCall;
  if (play.PlayCancelled == 1 || play.SafetyFlag == "Y" || play.TouchdownFlag == "Y" || pen.PenaltyFlag == "Y" ||
      play.Down == 4 || play.PassResultCode == "I" || play.FumbleFlag != "N" || call == "FUMBLEPUNT" ||
      call == "FUMBLEPUNT-RUN" || call == "FAKEPASS")
    return false;
  {
    const long half = Draw(w, 2);
    if ((g.PlayoffGame == "Y" || rules.IsPlayoffLeague == 1) && half == 1) return false;
  }
  if (StartsWith(g.GameSituation, "EXTRA") || StartsWith(g.GameSituation, "FIELD") || play.PossessionChanged == "Y")
    return false;
  {
    const long early = 600 + Draw(w, 300);
    const long third = Draw(w, 3);
    if (early < g.QuarterSecondsLeft && third == 1) return false;
  }
  if (after <= 120 && (play.Quarter == 2 || play.Quarter >= 4)) return false;
  if (call == "QBKNEEL") return false;
  return true;
}

std::string PeriodName(int quarter) {
  static const char* const kNames[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  return quarter >= 1 && quarter <= 8 ? kNames[quarter - 1] : "";
}

// Steps 9 to 11.
long Prepare(World& w) {
  PlayState& play = w.play;
  GameState& g = w.game;
  for (int slot = 1; slot <= 11; ++slot) {
    const int o = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, slot);
    if (IsPlayer(o)) w.sides[play.OffenseSide].StatLines[3][o].Games = 1;
    const int d = DefensePlayer(w, play.DefenseSide, play.DefensiveFormation, slot);
    if (IsPlayer(d)) w.sides[play.DefenseSide].StatLines[3][d].Games = 1;
  }
  const long m = static_cast<long>(Int(g.QuarterSecondsLeft / 60.0));
  const long s = g.QuarterSecondsLeft - 60 * m;
  g.ClockText = Right(std::string(7, ' ') + Str(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s), 5);
  static const long kBase[] = {90, 60, 30};
  const long base = play.Quarter >= 1 && play.Quarter <= 3 ? kBase[play.Quarter - 1] : 0;
  return std::max(base + static_cast<long>(Int(g.QuarterSecondsLeft / 30.0)), 10L);
}

// Step 14: the side's players out for the game and the current injured.
void CountInjured(World& w, int side) {
  PlayState& play = w.play;
  const Side& s = w.sides[side];
  int partial = 0;
  int current = 0;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (!OnSideTeam(w, side, p)) continue;
    const bool out = s.StatLines[3][p].InjuryMark != 0 ||
                     (play.PlaysOut[side][p] > 10 && s.PlayerRatings[p].InjuryReportLetter.Get() != "P");
    if (out) ++partial;
    if (out || s.Players[p].InjuryGames != 0) ++current;
  }
  play.PartialInjuredCount[side] = partial;
  play.CurrentInjuredCount[side] = current;
}

// Step 15: the healthy reserves outside the lineup of the called offensive formation.
void CountReserves(World& w, int side) {
  PlayState& play = w.play;
  const Side& s = w.sides[side];
  // The code packed once a reserve: its four tests are then compares of one word.
  ForEachHealthyReserve(w, side, [&](int p, std::string_view, const StatLine& real) {
    const ShortCode pos = PositionCode(s.Players[p].OffPosition);
    if (pos == "QB" && real.PassAttempts >= Draw(w, 15)) play.BackupQbAvailable = 1;
    if (IsOneOf(pos, "RB", "QB-RB", "RB-WR")) {
      const float u = static_cast<float>(Uniform(w));
      if (static_cast<float>(real.RushAttempts / (real.Games + 0.1)) >= 2.0f + 3.0f * u) play.BackupRbCount += 1;
    }
    if (IsOneOf(pos, "WR", "RB-WR", "TE-WR") && real.Receptions >= 15 + Draw(w, 15)) play.BackupWrCount += 1;
    if (IsOneOf(pos, "TE", "TE-WR") && (real.Receptions > 5 || s.PlayerExtras[p].RunBlock > 2)) play.BackupTeCount += 1;
  });
}

// Step 12: the slot order, the same for both sides.
Arr<int, 1, 11> SlotOrder(World& w) {
  Arr<int, 1, 11> order{};
  for (int i = 1; i <= 11; ++i) order[i] = i;
  for (int k = 0; k < 20; ++k) {
    const int a = static_cast<int>(Draw(w, 11));
    const int b = static_cast<int>(Draw(w, 11));
    std::swap(order[a], order[b]);
  }
  return order;
}

// Steps 21 and 22.
InjuryFigures MissedGames(World& w, const InjuryCandidate& c) {
  const Side& s = w.sides[c.Side];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const StatLine& real = s.StatLines[1][c.Player];
  const int durability = s.PlayerRatings[c.Player].Durability;
  InjuryFigures f;
  f.Year = real.SeasonYearCode + 1850;
  const double seasonGames = SeasonGamesOfYear(w, f.Year);
  double g = seasonGames;
  if (s.SideTeamHeader.TeamKind.Get() == "C") {
    const int team = s.SideTeamNumber;
    if (team >= 1 && team <= kTransferSlot) {
      const TeamMiscRecord& misc = w.league.TeamMisc[team];
      g = misc.RealWins + misc.RealLosses + misc.RealTies;
    }
  }
  g = std::max(g, 10.0);
  double m = g - real.Games;
  if (durability == 10) m = std::min(m, 1.0);
  if (durability == 9) m = std::min(m, 3.0);
  if (durability == 8) m = std::min(m, 5.0);
  m = std::min(m, (10 - durability) * seasonGames / 10);
  if (rules.AlternateReality == 1) m = 0.9 * (10 - durability) * seasonGames / 10;
  if (rules.RegularSeasonGames > 4 && s.SideSeasonGames > 4) m *= static_cast<double>(rules.RegularSeasonGames) / s.SideSeasonGames;
  f.RealMissed = m;
  f.ReplayMissed = s.TeamGamesPlayed - s.StatLines[2][c.Player].Games;
  if (rules.IsPlayoffLeague == 1) {
    const GamePlanRecord* plan = PlanOfSide(w, c.Side);
    if (plan != nullptr) f.ReplayMissed += plan->RegularSeasonGamesMissed[c.Player];
  }
  const TeamRecord& h = s.SideTeamHeader;
  f.Left = std::max(0, rules.RegularSeasonGames - h.Wins - h.Losses - h.Ties);
  f.Owed = s.InjuryGamesAllowance[c.Player];
  return f;
}

// What the depth check reads of a side's roster, worked out at its first use in a check: the
// check asks about a side's depth for up to eleven candidates, each time over the 100 roster
// slots, and nothing the check does changes a player's codes or club. Who is unavailable
// does change as the check takes players out, so that is read at every use. A side is either
// the offence or the defence for the whole check, so only the list its candidates read is made.
struct DepthRoster {
  enum : unsigned char { kFront = 1, kBacker = 2, kBack = 4 };
  bool Made = false;
  // The lists are written as they are made and read only up to their counts, so they are not
  // cleared first (three of these stand on the stack of every check that passes the gates).
  // The offence: the roster slots whose offensive code is a lineman's, in roster order, and
  // whether each is of the side's team (every one of them draws, on the team or not).
  int Linemen = 0;
  std::array<int, kPlayersPerTeam> Lineman;
  std::array<bool, kPlayersPerTeam> LinemanOnTeam;
  // The defence: the players of the side's team, in roster order, with the defensive groups of
  // their code.
  int Members = 0;
  std::array<int, kPlayersPerTeam> Member;
  std::array<unsigned char, kPlayersPerTeam> Groups;
};

// Whether a code is one of the literals: each comparison is made against the literal's own
// length, which the compiler folds; IsOneOf walks its list and calls memcmp for every entry of
// the code's length, and the depth list tests each of a side's 100 slots against 20 codes.
template <std::size_t... N>
[[gnu::always_inline]] inline bool DepthCodeIs(std::string_view code, const char (&... names)[N]) {
  return ((code == std::string_view(names, N - 1)) || ...);
}

const DepthRoster& DepthRosterOf(const World& w, int side, bool offence, DepthRoster& d) {
  if (d.Made) return d;
  d.Made = true;
  const Side& s = w.sides[side];
  for (int k = 1; k <= kPlayersPerTeam; ++k) {
    const bool onTeam = OnSideTeam(w, side, k);
    if (offence) {
      if (DepthCodeIs(s.Players[k].OffPosition.View(), "C", "G", "T", "OL", "C-G", "C-T", "G-T")) {
        d.Lineman[d.Linemen] = k;
        d.LinemanOnTeam[d.Linemen] = onTeam;
        ++d.Linemen;
      }
      continue;
    }
    if (!onTeam) continue;
    const std::string_view pos = s.Players[k].DefPosition.View();
    unsigned char groups = 0;
    if (DepthCodeIs(pos, "DL", "DE", "DT", "DE-LB")) groups |= DepthRoster::kFront;
    if (DepthCodeIs(pos, "LB", "OLB", "LB-S", "DE-LB")) groups |= DepthRoster::kBacker;
    if (DepthCodeIs(pos, "DB", "S", "CB", "LB-S", "DE-LB")) groups |= DepthRoster::kBack;
    d.Member[d.Members] = k;
    d.Groups[d.Members] = groups;
    ++d.Members;
  }
  return d;
}

// The lineup slots of the called formation that a player taken out of the game left (a bit
// for each of 1..11): the check passes over them. Only taking a player out writes the saved
// places, and it counts itself in InjuryRemovalCount, so a side's slots are gathered once a
// check and again only after a removal, not over the whole roster for every candidate.
struct SavedSlots {
  int Removals = -1;
  int Formation = 0;
  unsigned Mask = 0;
};

unsigned GatherSavedSlots(const World& w, int side, bool offence, int formation) {
  const PlayState& play = w.play;
  if (offence ? (formation < 1 || formation > 13) : (formation < 1 || formation > 16)) return 0;
  const Arr<int, 1, kPlayersPerTeam>& places =
      offence ? play.SavedOffenseSlot[side][formation] : play.SavedDefenseSlot[side][formation];
  unsigned mask = 0;
  for (int k = 1; k <= kPlayersPerTeam; ++k) {
    const int slot = places[k];
    if (slot >= 1 && slot <= 11) mask |= 1u << slot;
  }
  return mask;
}

unsigned SavedSlotsOf(const World& w, int side, bool offence, int formation, SavedSlots& kept) {
  if (kept.Removals != w.play.InjuryRemovalCount || kept.Formation != formation) {
    kept.Removals = w.play.InjuryRemovalCount;
    kept.Formation = formation;
    kept.Mask = GatherSavedSlots(w, side, offence, formation);
  }
  // A writer of the saved places that does not count itself would leave the kept slots behind.
  assert(kept.Mask == GatherSavedSlots(w, side, offence, formation));
  return kept.Mask;
}

// Steps 24 to 26. Returns false when the slot is protected (next slot).
bool DepthAllows(World& w, const InjuryCandidate& c, const InjuryFigures& f, DepthRoster& roster) {
  PlayState& play = w.play;
  int depth = 0;
  if (c.Offence) {
    const int index = MappedOffenseFormation(w, c.Side, play.OffensiveFormation);
    play.CurrentFormationIndex = index;
    const ShortCode pos = OffenseSlotPosition(w, index, c.Slot);
    if (pos == "RB" || pos == "WR" || pos == "TE") {
      const int count = pos == "RB" ? play.BackupRbCount : pos == "WR" ? play.BackupWrCount : play.BackupTeCount;
      const long a = Draw(w, 2);
      const long b = Draw(w, 100);
      if (count < a && b < 100) return false;
    } else if (pos == "QB") {
      if (play.BackupQbAvailable == 0) return false;
    } else {
      const DepthRoster& d = DepthRosterOf(w, c.Side, c.Offence, roster);
      for (int i = 0; i < d.Linemen; ++i) {
        const int k = d.Lineman[i];
        if (k != c.Player && d.LinemanOnTeam[i] && Unavailable(w, c.Side, k)) ++depth;
        const long a = Draw(w, 2);
        const long b = Draw(w, 100);
        if (depth >= 2 + a && b < 100) return false;
      }
    }
  } else {
    const int index = MappedDefenseFormation(w, c.Side, play.DefensiveFormation);
    play.CurrentFormationIndex = index;
    const int linemen = LinemenOf(w, index);
    const int linebackers = LinebackersOf(w, index);
    const bool line = c.Slot <= linemen;
    const bool backer = !line && c.Slot <= linemen + linebackers;
    const unsigned char group = line ? DepthRoster::kFront : backer ? DepthRoster::kBacker : DepthRoster::kBack;
    const DepthRoster& d = DepthRosterOf(w, c.Side, c.Offence, roster);
    for (int i = 0; i < d.Members; ++i) {
      const int k = d.Member[i];
      if ((d.Groups[i] & group) != 0 && k != c.Player && Unavailable(w, c.Side, k)) ++depth;
    }
  }
  const double o = f.Owed;
  const double l = f.Left;
  {
    const long a = Draw(w, 5);
    const long b = Draw(w, 3);
    if (o + a >= l && depth <= 4 + b && o > 0) depth = 0;
  }
  if (o >= l) depth = 0;
  {
    const long a = Draw(w, 4);
    const long b = Draw(w, 5);
    if (o >= a && l <= 4 + b) depth = 0;
  }
  {
    const long a = Draw(w, 2);
    const long b = Draw(w, 3);
    if (o >= a && l <= 2 + b) depth = 0;
  }
  if (o >= 5 + Draw(w, 10)) depth = 0;
  const long a = Draw(w, 2);
  const long b = Draw(w, 100);
  return !(depth >= 2 + a && b < 100);
}

// The overuse test of a line-2 count against line 1 (step 28).
bool OverusedBy(World& w, double real, double replay, long draw) {
  const long r = Draw(w, draw);
  return replay > 1.05 * real && real + r + 10 < replay;
}

// Steps 27 to 29. Returns false when the candidate is not eligible.
bool Eligible(World& w, InjuryCandidate& c, const InjuryFigures& f) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const Side& s = w.sides[c.Side];
  {
    const long a = Draw(w, 2);
    if (rules.IsPlayoffLeague == 1 && a == 1) return false;
  }
  if (rules.AllowInjuryExemptPlayers == 1 && s.PlayerUsage[c.Player].ExemptFromMultiGameInjuries == 1) return false;
  c.Overused = false;
  if (rules.OverusedInjuryProne == 1 && c.Offence) {
    const StatLine& real = s.StatLines[1][c.Player];
    const StatLine& replay = s.StatLines[2][c.Player];
    if (c.Slot <= 5) {
      const bool catches = OverusedBy(w, real.Receptions, replay.Receptions, 10);
      const bool carries = OverusedBy(w, real.RushAttempts, replay.RushAttempts, 20);
      c.Overused = catches || carries;
    }
    if (c.Slot == 6) c.Overused = OverusedBy(w, real.PassAttempts, replay.PassAttempts, 20);
  }
  {
    const long a = Draw(w, 10);
    if ((rules.LimitGamesMissed == 1 || a < 10) && !c.Overused && f.Quota()) return false;
  }
  if (c.Offence && c.Slot == 6 && (rules.ExemptQbsFromMultiGameInjuries == 1 || s.PlayerRatings[c.Player].Durability == 10))
    return false;
  return rules.MultiGameInjuries == 1;
}

// A forced injury of a heavily used back or receiver (steps 32 and 33).
bool ForcedByUse(World& w, const InjuryCandidate& c, const InjuryFigures& f, bool catches) {
  const Side& s = w.sides[c.Side];
  const StatLine& real = s.StatLines[1][c.Player];
  const StatLine& replay = s.StatLines[2][c.Player];
  const StatLine& game = s.StatLines[3][c.Player];
  const double r1 = catches ? real.Receptions : real.RushAttempts;
  const double r2 = catches ? replay.Receptions : replay.RushAttempts;
  const double r3 = catches ? game.Receptions : game.RushAttempts;
  const long gate = Draw(w, 3);
  const long floor = catches ? 20 + Draw(w, 40) : 100 + Draw(w, 150);
  const double u = Uniform(w);
  const double v = Uniform(w);
  const double w2 = Uniform(w);
  const bool pace = r1 > floor && r2 > r1 * (0.3 + 0.5 * u) &&
                    r2 / (replay.Games + 0.1) > r1 / (real.Games + 0.1) * (1 + 0.1 * v - 0.1 * w2);
  const long owed = Draw(w, 3);
  const long recent = Draw(w, 20);
  const long chance = Draw(w, 5);
  const bool owing = f.Owed >= owed && (r3 >= recent || chance == 1);
  return gate == 1 && f.Owed >= 1 && (pace || owing);
}

// Steps 30 to 38. Returns true for a multi-game injury.
bool MultiGameInjury(World& w, const InjuryCandidate& c, const InjuryFigures& f) {
  const PlayState& play = w.play;
  const Side& s = w.sides[c.Side];
  const StatLine& real = s.StatLines[1][c.Player];
  const StatLine& replay = s.StatLines[2][c.Player];
  const StatLine& game = s.StatLines[3][c.Player];
  {
    const long a = Draw(w, 15);
    const long b = Draw(w, 4);
    const long d = Draw(w, 4);
    const long e = Draw(w, 2);
    if (s.TeamGamesPlayed >= a && f.Owed >= f.Left + b && d > play.Quarter && e == 1) return true;
  }
  const bool quarterback = c.Offence && c.Slot == 6;
  {
    const long a = Draw(w, 5);
    const long b = Draw(w, 150);
    const double u = Uniform(w);
    const double v = Uniform(w);
    const long owed = Draw(w, 2);
    const long recent = Draw(w, 20);
    const long chance = Draw(w, 5);
    const long third = Draw(w, 3);
    const bool pace = replay.PassAttempts > real.PassAttempts * (1 + 0.1 * u - 0.1 * v);
    const bool owing = f.Owed >= owed && (game.PassAttempts >= recent || chance == 1) && third == 1;
    if (quarterback && a == 1 && real.PassAttempts < 200 + b && (pace || owing)) return true;
  }
  // The slot tests stand in the same conditions as the draws, so every candidate draws for
  // both, as for the quarterback's above.
  const bool skillSlot = c.Offence && c.Slot <= 5;
  if (ForcedByUse(w, c, f, false) && skillSlot) return true;
  if (ForcedByUse(w, c, f, true) && skillSlot && c.Slot > RunningBacksOf(w, play.CurrentFormationIndex)) return true;
  const int durability = s.PlayerRatings[c.Player].Durability;
  double n = durability * 30 + 50;
  if (!c.Offence) n *= 0.5;
  if (f.Owed + Draw(w, 5) >= f.Left) n *= 0.1;
  if (f.Owed >= 3 + Draw(w, 10)) n *= 0.3;
  if (DurabilityClass(w, c.Side, c.Player) == 'e' && play.Quarter <= 3) {
    static const long kSpare[] = {99, 95, 85};
    if (!(Draw(w, 100) > kSpare[play.Quarter - 1])) return false;
  }
  if ((!c.Offence || c.Slot >= 7) && EarlyAndNotStrong(w, c, 10)) return false;
  if (c.Overused) n *= 0.5;
  if (quarterback) {
    if (QuarterbackHitOnPlay(w, c)) n *= 0.5;
    if (c.Overused) n *= 0.5;
  }
  n = std::max(n, 1.0);
  const long roll = Draw(w, CLng(n));
  const long keep = Draw(w, 10);
  return roll == 1 && !(keep < 10 && f.Quota() && !c.Overused);
}

// + R(3) - R(3), drawn in that order.
long Wobble(World& w) {
  const long up = Draw(w, 3);
  const long down = Draw(w, 3);
  return up - down;
}

}  // namespace

namespace rules {

long InjuryLength(World& w, const InjuryCandidate& c, InjuryFigures f) {
  const PlayState& play = w.play;
  const Side& s = w.sides[c.Side];
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const StatLine& real = s.StatLines[1][c.Player];
  const StatLine& replay = s.StatLines[2][c.Player];
  const int durability = s.PlayerRatings[c.Player].Durability;
  const bool quarterback = c.Offence && c.Slot == 6;
  long weeks = static_cast<long>(f.Owed) + 1;
  if (Draw(w, 3) == 1) weeks += Wobble(w);
  weeks = std::max(weeks, 1L);
  if (f.RealMissed >= Draw(w, 3)) weeks += 1;
  if (weeks >= 5 + Draw(w, 5)) weeks += Wobble(w);
  {
    const long a = Draw(w, 10);
    if (weeks > 1 && a < 10 && f.Quota()) weeks = 1;
  }
  weeks = std::max(weeks, 0L);
  if (f.Owed == 0 && weeks > 1) weeks = 1;
  // A player whose durability is 10 starts from no length; the floor at the end still makes
  // his injury cost the rest of this game and the next one.
  if (durability == 10) weeks = 0;
  if (w.scratch.OffensePosition == "QB") weeks = std::min(weeks, static_cast<long>(f.Owed) + 1);
  if (f.RealMissed == 0) {
    weeks = std::min(weeks, 1L);
    if (Draw(w, 5) == 1) return 0;
  }
  if (quarterback && real.PassAttempts < 200 + Draw(w, 150)) weeks += 1;
  if (rules.RegularSeasonGames > 4 && s.SideSeasonGames > 4) {
    const double ratio = static_cast<double>(rules.RegularSeasonGames) / s.SideSeasonGames;
    weeks = CLng(weeks * ratio);
    f.RealMissed *= ratio;
  }
  const long seasonEnding = Draw(w, 4);
  if (weeks >= s.SideSeasonGames - s.TeamGamesPlayed && 5 + seasonEnding >= durability) {
    if (Draw(w, 9) >= durability) weeks += Draw(w, 3);
    if (Draw(w, 7) >= durability) weeks += Draw(w, 7);
    for (int k : {7, 5, 3}) {
      const long a = Draw(w, 2);
      const long b = Draw(w, k);
      if (a == 1 && b >= durability) weeks += Draw(w, 10);
    }
  }
  if (rules.LimitGamesMissed == 1 && weeks > 1) {
    if (f.Quota()) weeks = 1;
    if (weeks + f.ReplayMissed >= f.RealMissed + 1) weeks = CLng(f.RealMissed - f.ReplayMissed + 1);
    weeks = std::max(weeks, 1L);
  }
  if (weeks > 20 + Draw(w, 10)) weeks = 20 + Draw(w, 10) + Draw(w, 10);
  if (quarterback && rules.OverusedInjuryProne == 1) {
    const double r1 = real.PassAttempts;
    const double r2 = replay.PassAttempts;
    bool q = false;
    if (c.Overused) {
      weeks += 1;
      if (r1 <= 150 + Draw(w, 150)) q = true;
    }
    {
      const double u1 = Uniform(w);
      const long a = Draw(w, 10);
      const long b = Draw(w, 150);
      const double u2 = Uniform(w);
      const long d = Draw(w, 10);
      const bool first = real.Games < SeasonGamesOfYear(w, f.Year) || durability < 10 || r2 > r1 * (1.1 + 0.1 * u1) + a;
      const bool second = r1 < 250 + b || r2 > r1 * 1.2 + 20;
      if (first && second && r2 > r1 * (1 + 0.1 * u2) + d) q = true;
    }
    {
      const long a = Draw(w, 150);
      const double u = Uniform(w);
      const double v = Uniform(w);
      if (r1 < 200 + a && r2 > r1 * (1 + 0.1 * u - 0.1 * v)) q = true;
    }
    if (q) {
      const long left = static_cast<long>(f.Left);
      weeks = left - Wobble(w);  // L - R(3) + R(3): the first draw is taken off
      if (Draw(w, 2) == 1) weeks -= Draw(w, 3);
      if (Draw(w, 2) == 1) weeks = Draw(w, left + 2);
      if (r2 < r1 * (1 + 0.25 * Uniform(w))) weeks = left - Draw(w, 3);
      const double u = Uniform(w);
      if (r2 > r1 * (1.2 + 0.2 * u) + Draw(w, 10)) weeks = left + 1;
    }
  }
  if (rules.IsPlayoffLeague == 1 && weeks > 2) {
    const double u = Uniform(w);
    const double v = Uniform(w);
    weeks = CLng(weeks * u * v);
  }
  weeks = std::max(weeks, 2L);
  w.play.PartialInjuredCount[c.Side] += 1;
  w.play.CurrentInjuredCount[c.Side] += 1;
  if (w.game.GameKind == "E" && weeks > 1) weeks = 1;
  (void)play;
  return weeks;
}

}  // namespace rules

namespace {

std::string WeeksText(long games) { return std::to_string(games) + (games == 1 ? " Week" : " Weeks"); }

// Recording a multi-game injury (a to g).
void RecordMultiGameInjury(World& w, const InjuryCandidate& c, long weeks) {
  PlayState& play = w.play;
  Side& s = w.sides[c.Side];
  const std::string surname = Surname(w, c.Side, c.Player);
  const int colour = SideColour(w, c.Side);
  play.InjuryWeeks = static_cast<int>(weeks);
  AnnounceInjury(w);
  AnnounceInjuryExit(w);
  {
    const long a = Draw(w, 2);
    const long b = Draw(w, 5);
    if (a == 1 && weeks >= 4 + b && w.narration.PbpLineCount < 16) {
      AddLine(w, "..", colour);
      AddLine(w, "they're putting " + surname + " on a cart", colour);
    }
  }
  if (weeks == 1) {
    AddLine(w, "Out this game.", colour);
    play.InjuryDurationText = surname + " out this game";
    AddInGameReportLine(w, c.Side, c.Player, "Out");
    s.Players[c.Player].InjuryGames = 1;
    s.StatLines[3][c.Player].InjuryMark = 1;
  } else {
    std::string line = Draw(w, 10) <= 3 ? "he won't return" : "out for the game";
    const long a = Draw(w, 2);
    const long b = Draw(w, 2);
    if (a == 1 && weeks >= 2 + b) {
      const long k = Draw(w, 10);
      const bool serious = weeks >= 4 + Draw(w, 9);
      if (serious)
        line += std::string(", ") + (k <= 2 ? "looks pretty bad" : k == 3 ? "doesn't look good at all"
                                     : k <= 5 ? "looks to be a significant injury" : "looks pretty serious");
      else
        line += std::string(", ") + (k <= 2 ? "looks bad" : k == 3 ? "doesn't look good" : k <= 5 ? "could be serious"
                                                                                               : "looks serious");
    }
    AddLine(w, line, colour);
    const int type = s.Players[c.Player].InjuryType;
    play.InjuryDurationText = surname + " out this game plus " + std::to_string(weeks - 1) + " week(s)" + "-" +
                              w.program.Formations.InjuryNames[type];
    AddInGameReportLine(w, c.Side, c.Player, "Out " + WeeksText(weeks - 1));
  }
  play.PlaysOut[c.Side][c.Player] = 0;
  static const char* const kLetters[] = {"p", "q", "d", "o"};
  std::string letter = kLetters[Draw(w, 4) - 1];
  if (Draw(w, 2) == 1 && c.Overused) letter = "o";
  if (c.Offence && c.Slot == 6) {
    const StatLine& real = s.StatLines[1][c.Player];
    const StatLine& replay = s.StatLines[2][c.Player];
    if (Draw(w, 3) == 1) letter = "o";
    {
      const long a = Draw(w, 150);
      const long b = Draw(w, 2);
      if (real.PassAttempts < 150 + a && b == 1) letter = "o";
    }
    {
      const double u = Uniform(w);
      const double v = Uniform(w);
      const long b = Draw(w, 2);
      if (replay.PassAttempts > real.PassAttempts * (1 + 0.1 * u - 0.1 * v) && b == 1) letter = "o";
    }
  }
  s.PlayerRatings[c.Player].InjuryReportLetter = letter;
  s.StatLines[3][c.Player].GameInjuryKind = letter;
  if (w.game.GameKind != "E") AppendInjuryHistory(w);
  RemovePlayerFromGame(w);
  play.InjuryOnPlay = "Y";
}

// Steps 16 to 50 for one slot of one side. Returns false when the examination ends.
enum class SlotOutcome { Next, NextSide, End };

SlotOutcome ExamineSlot(World& w, InjuryCandidate& c, DepthRoster& roster, SavedSlots& saved) {
  PlayState& play = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  {
    const int removed = play.InjuryRemovalCount;
    const long a = Draw(w, 100);
    const long b = Draw(w, 100);
    const long d = Draw(w, 100);
    const long e = Draw(w, 100);
    if ((removed >= 1 && a < 91) || (removed >= 2 && b < 96) || (removed >= 3 && d < 100) || (removed >= 4 && e < 100))
      return SlotOutcome::End;
    if (rules.AlternateReality == 1) {
      const long f = Draw(w, 2);
      const long g = Draw(w, 3);
      if (f == 1 && play.PartialInjuredCount[c.Side] > g) return SlotOutcome::End;
    }
  }
  const long partialLimit = rules.MaxPartialInjuredPerTeam != 0 ? rules.MaxPartialInjuredPerTeam : 3 + Draw(w, 4);
  if (play.PartialInjuredCount[c.Side] >= partialLimit) return SlotOutcome::NextSide;
  const long currentLimit = rules.MaxCurrentInjuredPerRoster != 0 ? rules.MaxCurrentInjuredPerRoster : 10 + Draw(w, 5);
  if (play.CurrentInjuredCount[c.Side] > currentLimit) return SlotOutcome::NextSide;

  const int formation = c.Offence ? play.OffensiveFormation : play.DefensiveFormation;
  c.Player = c.Offence ? OffensePlayer(w, c.Side, formation, c.Slot) : DefensePlayer(w, c.Side, formation, c.Slot);
  if (!IsPlayer(c.Player) || play.PlaysOut[c.Side][c.Player] != 0) return SlotOutcome::Next;
  if (c.Offence && c.Slot == 6 && play.PlayCategory == 1 && play.BallCarrier != c.Player) return SlotOutcome::Next;
  if ((SavedSlotsOf(w, c.Side, c.Offence, formation, saved) & (1u << c.Slot)) != 0) return SlotOutcome::Next;
  Scratch& s = w.scratch;
  s.LoopSide = c.Side;
  s.PlayerIndex = c.Player;
  s.LoopI = c.Slot;
  s.OffensePosition = OffPositionOf(w, c.Side, c.Player);
  s.DefensePosition = DefPositionOf(w, c.Side, c.Player);
  if (s.DefensePosition == "DE-LB") {
    s.DefensePosition = Draw(w, 2) == 1 ? "LB" : "DE";
    if (w.sides[c.Side].StatLines[1][c.Player].Interceptions >= Draw(w, 3)) s.DefensePosition = "LB";
  }
  w.penalty.PenaltyPlayerName = Surname(w, c.Side, c.Player);

  const InjuryFigures f = MissedGames(w, c);
  const PlayerRatingsRecord& r = w.sides[c.Side].PlayerRatings[c.Player];
  if (c.Offence) {
    c.SeasonSnaps = r.OffensiveSnaps[2];
    c.UsageShare = (r.OffensiveSnaps[2] + r.OffensiveSnaps[3]) / (r.TeamOffensivePlays[2] + r.TeamOffensivePlays[3] + 0.01);
  } else {
    c.SeasonSnaps = r.DefensiveSnaps[2];
    c.UsageShare = (r.DefensiveSnaps[2] + r.DefensiveSnaps[3]) / (r.TeamDefensivePlays[2] + r.TeamDefensivePlays[3] + 0.01);
  }
  if (!DepthAllows(w, c, f, roster)) return SlotOutcome::Next;
  if (Eligible(w, c, f) && MultiGameInjury(w, c, f)) {
    const long weeks = InjuryLength(w, c, f);
    if (weeks > 0) {
      RecordMultiGameInjury(w, c, weeks);
      return SlotOutcome::Next;
    }
  }
  play.InjuryWeeks = 0;
  PartialGameChecks(w, c);
  return SlotOutcome::Next;
}

}  // namespace

namespace rules {

char DurabilityClass(const World& w, int side, int p) {
  const int code = w.sides[side].PlayerRatings[p].UsageClass;
  return code == 'e' ? 'e' : code == 'c' ? 'c' : 'd';
}

bool EarlyAndNotStrong(World& w, const InjuryCandidate& c, long odds) {
  const int q = w.play.Quarter;
  const long a = Draw(w, 3);
  const long b = Draw(w, 10);
  const long d = Draw(w, 2);
  const long e = Draw(w, 10);
  const bool early = (a >= q && b < odds) || (d >= q && e < odds);
  const PlayerExtraRecord& x = w.sides[c.Side].PlayerExtras[c.Player];
  const bool notStrong = c.Offence ? x.RunBlock + x.PassBlock <= 6 + Draw(w, 4) : x.TotalDefense <= 2 + Draw(w, 3);
  return early && notStrong;
}

bool IsOffenceCarrier(const World& w, const InjuryCandidate& c) {
  return c.Offence && c.Slot != 6 && c.Player == w.play.BallCarrier;
}

bool QuarterbackHitOnPlay(const World& w, const InjuryCandidate& c) {
  const PlayState& play = w.play;
  return c.Offence && c.Slot == 6 && play.PlayCategory == 2 && (play.PassResultCode == "K" || play.LateHitChance == 1);
}

}  // namespace rules

void CheckInjuries(World& w) {
  PlayState& play = w.play;
  if (!IsGameSide(play.OffenseSide) || !IsGameSide(play.DefenseSide)) return;
  if (!PassGates(w)) return;
  InjuryCandidate base;
  base.HalfMinutes = Prepare(w);
  base.PeriodName = PeriodName(play.Quarter);
  const int first = Draw(w, 2) == 1 ? 1 : 2;
  const Arr<int, 1, 11> order = SlotOrder(w);
  play.SideNeedsRefill.Clear();
  bool ended = false;
  std::array<DepthRoster, 3> rosters;
  std::array<SavedSlots, 3> saved;
  for (int k = 0; k < 2 && !ended; ++k) {
    const int side = k == 0 ? first : OtherSide(first);
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    CountInjured(w, side);
    CountReserves(w, side);
    for (int i = 1; i <= 11; ++i) {
      InjuryCandidate c = base;
      c.Side = side;
      c.Slot = order[i];
      c.Offence = side == play.OffenseSide;
      const SlotOutcome outcome = ExamineSlot(w, c, rosters[side], saved[side]);
      if (outcome == SlotOutcome::End) {
        ended = true;
        break;
      }
      if (outcome == SlotOutcome::NextSide) break;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    if (play.SideNeedsRefill[side] != 1) continue;
    w.scratch.LoopSide = side;
    AutofillAllLineups(w);
  }
}

}  // namespace tf
