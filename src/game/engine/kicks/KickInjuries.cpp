// Injuries that the kicking plays decide themselves: the kicker on a returned kickoff, a
// coverage man or the returner, and the texts and records an injury leaves.

#include <algorithm>

#include "game/engine/InjuryNarration.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/rules/GameRules.h"
#include "support/Numbers.h"

namespace tf::kicks {

bool InjuriesOff(const World& w) { return w.league.LeagueRules.InjuryRate == 0; }

// Class 99 is always hurt, 100 half the time, 101 once in a hundred, and any other class never.
// The answer is provisional: the kickoff code can still overrule it.
bool HurtByDurability(World& w, int side, int slot) {
  switch (Ratings(w, side, slot).UsageClass) {
    case 99: return true;
    case 100: return Draw(w, 100) <= 50;
    case 101: return Draw(w, 100) <= 1;
    default: return false;
  }
}

std::string InjuryReportHead(World& w, int side, int slot) {
  // The head is set to a width of 25, so the "Out" text that follows starts in the same column on
  // each report line.
  return LeftAlign(TrimStr(w.play.Quarter) + RightAlign(w.game.ClockText, 6) + " " + Abbrev(w, side) + " " +
                       DisplayName(w, side, slot),
                   25);
}

void AppendKickerInjuryHistory(World& w, int side, int kicker) {
  // AppendInjuryHistory takes no side or player of its own, so both are handed over in the scratch
  // fields before the call.
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = kicker;
  AppendInjuryHistory(w);
}

namespace {

void AddReportLine(World& w, int side, const std::string& line) {
  GameState& g = w.game;
  g.InjuryReportCount[side] = std::min(g.InjuryReportCount[side] + 1, 30);
  g.InjuryReportLines[side][g.InjuryReportCount[side]] = line;
}

void AddNote(World& w, const std::string& note) {
  std::string& notes = w.game.GameInjuryNotes;
  notes += (notes.empty() ? "" : ", ") + note;
}

// The line that names the hurt player, in the kicking team's colours when asked.
void HurtLine(World& w, int side, int slot, bool kickingColours) {
  NextLine(w, Surname(w, side, slot) + " was injured on the play(" + Trim(Abbrev(w, side)) + ")");
  if (kickingColours) {
    SetLineTeam(w, w.narration.PbpLineCount, 1);
    // Also marks the line that is still to be written, so the text that follows carries the same
    // colours. If the buffer is full this falls outside it and is ignored.
    SetLineTeam(w, w.narration.PbpLineCount + 1, 1);
  }
}

// A player on the kicking team's roster other than the kicker, not preset inactive, who sits
// out or is hurt and has real kicking attempts: his counts are added as whole numbers (never
// wrapped at 256, so a busy kicker always counts).
bool KickingBackupOut(World& w, int side, int kicker) {
  const Side& s = w.sides[side];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (p == kicker || s.Players[p].PlayerTeam != s.SideTeamNumber || s.PresetInactive[p] != 0) continue;
    const bool out = w.play.PlaysOut[side][p] > 0 || s.Players[p].InjuryGames != 0;
    const int tries = s.StatLines[1][p].FieldGoalsAttempted + s.StatLines[1][p].ExtraPointsAttempted;
    if (out && tries != 0) return true;
  }
  return false;
}

// Counts the whole roster, including the kicker himself and preset inactive players, whom
// KickingBackupOut skips.
bool AnyRealKicker(World& w, int side) {
  const Side& s = w.sides[side];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (s.Players[p].PlayerTeam != s.SideTeamNumber) continue;
    if (s.StatLines[1][p].FieldGoalsAttempted + s.StatLines[1][p].ExtraPointsAttempted != 0) return true;
  }
  return false;
}

bool PlayBarsInjury(const World& w) {
  const PlayState& p = w.play;
  // Any fumble flag other than "N" bars an injury, a blank one included.
  return p.FumbleFlag != "N" || p.SafetyFlag == "Y" || p.TouchdownFlag == "Y" || w.penalty.PenaltyFlag == "Y";
}

bool NoInjuryKinds(const World& w) {
  return w.league.LeagueRules.MultiGameInjuries == 0 && w.league.LeagueRules.PartialGameInjuries == 0;
}

void KickerInjury(World& w) {
  // On a kickoff the kicking team is the defence and the receiving team the offence.
  const int side = w.play.DefenseSide;
  const int k = w.sides[side].KickoffKicker;
  w.scratch.LoopSide = side;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const PlayerRatingsRecord& ratings = Ratings(w, side, k);
  const int durability = ratings.Durability;
  double missed = 0;
  const double allowance = InjuryAllowance(w, side, k, true, missed);

  bool hurt = false;
  {
    // Both draws are made before the conditions are looked at, so the random sequence advances
    // equally whatever the player's figures are. With allowance 3 and 1 game missed, either draw
    // can hurt him, about 2 chances in 100; once the missed games reach the allowance only the
    // second counts.
    const bool one = Draw(w, 100) == 1;
    const bool other = Draw(w, 100) == 1;
    hurt = (missed < allowance && one && durability < 10) || (allowance >= 1 && other);
  }
  if (InjuriesOff(w) || PlayBarsInjury(w) || durability == 10 || NoInjuryKinds(w)) hurt = false;
  // The kicker is spared while another man with real kicking attempts is already out, so the team
  // does not lose both.
  if (KickingBackupOut(w, side, k)) hurt = false;
  if (Team(w, side).TeamKind.Get() != "D" && !AnyRealKicker(w, side)) hurt = false;
  {
    // Tested after the bars above, so it sets the injury whatever they decided. It needs a 1 in
    // 10000 draw and the fourth quarter, and grows likelier as the clock runs down: with 450
    // seconds left, half of the clock draws pass.
    const bool rare = Draw(w, 10000) == 1;
    const long clock = Draw(w, 900);
    const bool late = w.play.Quarter == 4 && w.game.QuarterSecondsLeft < clock;
    if (rare && late) hurt = true;
  }
  // An empty kicker role leaves here, before any record or narration is written.
  if (!hurt || !IsSlot(k)) return;

  w.kick.KickerInjured = 1;
  w.play.InjuredSide = side;
  w.play.InjuredPlayer = k;
  w.scratch.TempPlayerIndex = k;
  HurtLine(w, side, k, true);
  const std::string surname = Surname(w, side, k);
  // The length is drawn from the allowance not yet used up: 4.8 less 1 missed rounds to 4, giving
  // 1 to 4. The floor of 1 keeps the draw's range valid when nothing is left.
  long weeks = Draw(w, std::max<long>(CInt(allowance - missed), 1));
  if (rules.MultiGameInjuries == 0) weeks = 1;
  if (rules.AllowInjuryExemptPlayers == 1 && Usage(w, side, k).ExemptFromMultiGameInjuries != 0) weeks = 0;
  // Brings the exempt player's 0 back to 1, so he too misses this game but no later one.
  weeks = std::max(weeks, 1L);
  w.play.InjuryWeeks = static_cast<int>(weeks);

  std::string duration;
  if (weeks == 1) {
    duration = "Out this game.";
    w.play.InjuryDurationText = surname + " out this game.";
  } else {
    // The weeks include the current game, so 3 weeks reads as this game plus 2. The same
    // subtraction is made in the note and report texts below, while InjuryMark keeps the full 3.
    duration = "Out this game plus" + Str(weeks - 1) + " game(s).";
    w.play.InjuryDurationText = surname + " out this game plus" + Str(weeks - 1) + " game(s).";
    Ratings(w, side, k).InjuryReportLetter = "o";
  }
  // Takes only the world, so the injured side, player and weeks have to be set before this call.
  PickInjuryType(w);
  NextLine(w, duration);

  const std::string abbrev = Abbrev(w, side);
  AddNote(w, TrimStr(w.play.Quarter) + "-" + surname + "(" + abbrev + (weeks == 1 ? "-game)" : "-" + TrimStr(weeks - 1) + ")"));
  Line(w, side, 3, k).InjuryMark = weeks;
  AddReportLine(w, side, InjuryReportHead(w, side, k) + (weeks == 1 ? "Out" : "Out " + TrimStr(weeks - 1) + " Weeks"));
  AppendKickerInjuryHistory(w, side, k);
}

// The shared bars of a coverage man's or returner's injury on the kickoff; `kicking` is the
// kicking side whose record decides the early-season bar.
bool PartialInjuryBarred(World& w, int side, int slot, int kicking) {
  bool barred = false;
  {
    // Up to 1 game played always counts as early, 2 games two times in three, 3 games one in
    // three, and more never. The coin then halves that, so a team with 2 games is barred one time
    // in three on this ground.
    const bool early = GamesPlayed(w, kicking) <= Draw(w, 3);
    const bool coin = Draw(w, 2) == 1;
    if (early && coin) barred = true;
  }
  if (InjuriesOff(w) || PlayBarsInjury(w) || w.kick.PuntHitPlayer != 0 || NoInjuryKinds(w)) barred = true;
  if (w.league.LeagueRules.AllowInjuryExemptPlayers == 1 && Usage(w, side, slot).ExemptFromMultiGameInjuries != 0)
    barred = true;
  return barred;
}

}  // namespace

// The slot must be a real one; both callers below check it first. InjuryWeeks is set before
// PickInjuryType, as in the kicker's case.
void RecordOneGameInjury(World& w, int side, int slot, bool kickingColours) {
  w.play.InjuredSide = side;
  w.play.InjuredPlayer = slot;
  w.scratch.TempPlayerIndex = slot;
  HurtLine(w, side, slot, kickingColours);
  w.play.InjuryWeeks = 1;
  PickInjuryType(w);
  NextLine(w, "Out this game.");
  w.play.InjuryDurationText = Surname(w, side, slot) + " out this game.";
  AddNote(w, TrimStr(w.play.Quarter) + " " + RightAlign(w.game.ClockText, 6) + " " + Abbrev(w, side) + " " +
                 DisplayName(w, side, slot) + " Out 1 Game");
  Line(w, side, 3, slot).InjuryMark = 1;
  Line(w, side, 2, slot).InjuryMark = 0;
  AddReportLine(w, side, InjuryReportHead(w, side, slot) + "Out");
}

void DecideKickoffInjuries(World& w) {
  const int kicking = w.play.DefenseSide;
  const int receiving = w.play.OffenseSide;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // The kicker goes first. Each later block needs InjuredPlayer still at 0, so at most one of
  // kicker, coverage man and returner is hurt on a kickoff.
  KickerInjury(w);

  {
    const bool open = w.play.InjuredPlayer == 0 && rules.PartialGameInjuries == 1 && w.play.YardsGained > 0;
    // Drawn even when the block is closed, so the number of draws up to here does not depend on
    // the settings.
    const bool chance = Draw(w, 77) == 1;
    if (open && chance) {
      const int man = w.sides[kicking].StCoveragePlayers[Draw(w, 3)];
      bool hurt = HurtByDurability(w, kicking, man);
      // For seasons after 1949, a man with no special teams level is judged by his real workload
      // as well.
      if (Team(w, kicking).SeasonYear > 1949 && Usage(w, kicking, man).SpecialTeamsLevel == 0) {
        const StatLine& real = Line(w, kicking, 1, man);
        // The bar lies between 101 and 200: a total of 150 is hurt 49 times in 100, and one above
        // 200 always.
        if (real.PassAttempts + real.RushAttempts + real.Receptions > Draw(w, 100) + 100) hurt = true;
        const bool defender = Extras(w, kicking, man).TotalDefense >= Draw(w, 2) + 8;
        const bool blocker = Extras(w, kicking, man).RunBlock >= Draw(w, 2) + 8;
        // A rating of 10 or more in either skill always spares him and a 9 does half the time,
        // even when his usage class or workload had him hurt.
        if (defender || blocker) hurt = false;
      }
      if (PartialInjuryBarred(w, kicking, man, kicking)) hurt = false;
      if (hurt && IsSlot(man)) RecordOneGameInjury(w, kicking, man, true);
    }
  }

  {
    const bool open = w.play.InjuredPlayer == 0 && rules.PartialGameInjuries == 1 && w.play.YardsGained > 0;
    const bool chance = Draw(w, 77) == 1;
    if (open && chance) {
      const int returner = w.play.BallCarrier;
      bool hurt = HurtByDurability(w, receiving, returner);
      // The early-season bar goes by the kicking team's games, while the exemption is read from
      // the returner himself.
      if (PartialInjuryBarred(w, receiving, returner, kicking)) hurt = false;
      if (hurt && IsSlot(returner)) RecordOneGameInjury(w, receiving, returner, false);
    }
  }
}

}  // namespace tf::kicks
