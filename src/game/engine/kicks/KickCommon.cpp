/*
 * Gives kick code bounded access to players, teams and narration lines, and carries out the steps
 * around a kick: the run-off before the snap, a stop at the two-minute warning or period end, a
 * foul before the snap, and the drive summary. Apart from the blank records, the state lives in
 * the World passed in, so one call's effect reaches the next through its clock, counters and
 * flags. KickStoppedBeforeSnap relies on KickRunoffBeforeSnap, which takes seconds off the clock
 * at once, so it belongs once before each kick. Log and summary helpers work on the entry the
 * current counters point at.
 */
#include "game/engine/kicks/KickCommon.h"

#include <algorithm>
#include <cstdlib>

#include "game/engine/Fatigue.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesClock.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf::kicks {

long Draw(World& w, long n) { return RandomUpTo(*w.program.Random, n); }
double Rnd(World& w) { return w.program.Random->Uniform(); }

bool DisplayOn(const World& w) { return w.game.SkipGameDisplay != "Y"; }
bool InternetHost(const World& w) { return w.net.InternetHosting == "Y"; }
bool InternetClient(const World& w) { return w.net.InternetClientConnected == "Y"; }

bool IsSlot(int slot) { return slot >= 1 && slot <= kPlayersPerTeam; }

namespace {

bool IsSide(int side) { return side >= 1 && side <= kAllSides; }

// A blank record handed out for an empty role; cleared before each use so that nothing
// written to it is ever read back.
template <typename R>
R& Blank() {
  // There is one blank per record type, not per call. A second out-of-range lookup of the same
  // type clears and returns the same object, so a reference to it should not be kept across
  // lookups.
  static R blank{};
  blank = R{};
  return blank;
}

}  // namespace

PlayerRecord& Player(World& w, int side, int slot) {
  // Sides and slots count from 1, so 0, the usual empty role, fails the check before any array is
  // indexed.
  if (!IsSide(side) || !IsSlot(slot)) return Blank<PlayerRecord>();
  return w.sides[side].Players[slot];
}
StatLine& Line(World& w, int side, int line, int slot) {
  if (!IsSide(side) || !IsSlot(slot) || line < 1 || line > 3) return Blank<StatLine>();
  return w.sides[side].StatLines[line][slot];
}
PlayerRatingsRecord& Ratings(World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return Blank<PlayerRatingsRecord>();
  return w.sides[side].PlayerRatings[slot];
}
PlayerExtraRecord& Extras(World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return Blank<PlayerExtraRecord>();
  return w.sides[side].PlayerExtras[slot];
}
PlayerUsageRecord& Usage(World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return Blank<PlayerUsageRecord>();
  return w.sides[side].PlayerUsage[slot];
}
std::string Surname(const World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return {};
  return Trim(w.sides[side].PlayerLastName[slot]);
}
std::string DisplayName(const World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return {};
  return Trim(w.sides[side].PlayerDisplayName[slot]);
}
std::string ShortNameOf(World& w, int side, int slot) { return RTrim(Player(w, side, slot).ShortName.GetRightTrimmed()); }

int SeasonOf(const StatLine& line) { return line.SeasonYearCode + 1850; }
int EraRow(int leagueCode) { return leagueCode <= 1 ? 1 : 2; }
// A season of 1895 reads the 1900 row; anything past 2100 reads the 2100 row.
int EraYearIn(int year) { return std::clamp(year, 1900, 2100); }

bool Available(World& w, int side, int slot) {
  // The side is checked against kGameSides here, not the kAllSides limit that the record lookups
  // use.
  if (!IsSlot(slot) || side < 1 || side > kGameSides) return false;
  const Side& s = w.sides[side];
  const PlayerRecord& p = s.Players[slot];
  return p.PlayerTeam == s.SideTeamNumber && s.PresetInactive[slot] == 0 && p.InjuryGames == 0 &&
         w.play.PlaysOut[side][slot] == 0 && p.InjuryStatus != 99;
}

TeamRecord& Team(World& w, int side) {
  if (!IsSide(side)) return Blank<TeamRecord>();
  return w.sides[side].SideTeamHeader;
}
std::string City(World& w, int side) { return Trim(Team(w, side).City.Get()); }
std::string City15(World& w, int side) { return LeftAlign(Team(w, side).City.GetRightTrimmed(), 15); }
std::string Abbrev(World& w, int side) { return LeftAlign(Team(w, side).Abbreviation.GetRightTrimmed(), 3); }
int GamesPlayed(World& w, int side) {
  const TeamRecord& t = Team(w, side);
  return t.Wins + t.Losses + t.Ties;
}
// Goes from the side to its team number and then into the league table, so a write here lands in
// the league's record of that team, not in the side. Both the side and the team number must be in
// range, otherwise the blank record is returned.
TeamMiscRecord& Misc(World& w, int side) {
  if (!IsSide(side)) return Blank<TeamMiscRecord>();
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return Blank<TeamMiscRecord>();
  return w.league.TeamMisc[team];
}
GamePlanRecord& Plan(World& w, int side) {
  if (!IsSide(side)) return Blank<GamePlanRecord>();
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return Blank<GamePlanRecord>();
  return w.league.GamePlans[team];
}

void NextLine(World& w, const std::string& text) {
  NarrationState& n = w.narration;
  if (n.PbpLineCount < kNarrationLines) n.PbpLineCount += 1;
  if (n.PbpLineCount < 1) n.PbpLineCount = 1;
  n.PlayTextLines[n.PbpLineCount] = text;
}
void SetLine(World& w, const std::string& text) { CurrentLine(w) = text; }
std::string& CurrentLine(World& w) { return LineWithinBuffer(w); }
void SetLineTeam(World& w, int line, int team) {
  // A line outside the buffer is ignored, so callers may mark the line after the current one even
  // when the buffer is full.
  if (line >= 1 && line <= kNarrationLines) w.narration.PlayTextLineTeam[line] = team;
}

std::string ClockMinSec(long seconds) {
  // A negative clock reads as 0:00. The padding keeps two digits of seconds: 125 gives 2:05.
  if (seconds < 0) seconds = 0;
  const long s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}
std::string ClockRight(long seconds, int n) { return RightAlign(ClockMinSec(seconds), n); }

int KickBlockers(const World& w, int side) {
  if (!IsSide(side)) return 0;
  return w.sides[side].BlockingDefenderCount;
}
bool KnownKickBlocker(const World& w, int side, int slot) {
  if (!IsSide(side) || !IsSlot(slot)) return false;
  return w.sides[side].BlockingDefender[slot] == 1;
}

int PlayIndex(const World& w) { return std::clamp(w.game.PlayCount + 1, 1, kMaxPlayNumber); }

long RoundEven(double v) { return CLng(v); }

// Changes the clock, the possession seconds and the drive seconds as well as answering, so calling
// it twice would charge the run-off twice. A stopped clock returns 0 before anything is touched.
int KickRunoffBeforeSnap(World& w, int side) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (g.ClockStopped == "Y") return 0;
  g.ClockBeforePlay = g.QuarterSecondsLeft;
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  // The clamp keeps the tempo inside entries 0 to 3 of the run-off table. Tempo 1 then adds 4 to 6
  // seconds, as the draw gives 1 to 3 on top of 3.
  double runoff = g.RunoffSeconds[std::clamp(p.OffenseTempo, 0, 3)];
  if (p.OffenseTempo == 1) runoff += 3 + Draw(w, 3);
  // The run-off cannot exceed what is left: 40 seconds with 25 on the clock becomes 25, which
  // empties the quarter and returns 2.
  runoff = std::max(std::min(runoff, static_cast<double>(g.QuarterSecondsLeft)), 1.0);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int q = p.Quarter;
  const bool warningQuarter = rules.LeagueType.Get() != "C" && rules.HighSchoolRules != 1 && (q == 2 || q == 4 || q == 5 || q == 6 || q == 7);
  // The clock must cross 120 during this run-off. With 130 left and a run-off of 25 the clock
  // would reach 105, so the run-off is cut to 10 and the clock stands at exactly 120. A clock
  // already at 120 or below does not stop again.
  if (warningQuarter && g.QuarterSecondsLeft > 120 && g.QuarterSecondsLeft - runoff <= 120) {
    runoff = g.QuarterSecondsLeft - 120;
    g.RunoffStoppedAtTwoMinutes = 1;
  }
  g.RunoffThisPlay = runoff;
  g.QuarterSecondsLeft -= static_cast<long>(runoff);
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  TeamMiscRecord& misc = Misc(w, side);
  misc.PossessionSeconds[3] = misc.PossessionSeconds[3] + runoff;
  // On the drive's first play the run-off replaces the drive's seconds, on later plays it is
  // added, and with no play counted yet the drive is charged nothing.
  if (g.DrivePlays == 1)
    g.DriveSeconds = static_cast<long>(runoff);
  else if (g.DrivePlays != 0)
    g.DriveSeconds += static_cast<long>(runoff);
  if (g.RunoffStoppedAtTwoMinutes == 1) {
    // StoppageRest is raised only around the fatigue update, so that this one call sees the
    // stoppage and later updates do not.
    p.StoppageRest = 1;
    UpdateFatigueMeters(w);
    p.StoppageRest = 0;
    g.ClockStopped = "Y";
    p.BreakInPlay = 1;
    return 1;
  }
  return g.QuarterSecondsLeft == 0 ? 2 : 0;
}

bool KickStoppedBeforeSnap(World& w, int side, const std::string& line, bool restart, bool checkReturning) {
  // The seconds are already gone when this returns 0 and the kick goes on; only a stop writes
  // narration, log and summary.
  const int stop = KickRunoffBeforeSnap(w, side);
  if (stop == 0) return false;
  PlayState& p = w.play;
  GameState& g = w.game;
  // Emptying the count first makes the kick's line the first line of the play.
  if (restart) w.narration.PbpLineCount = 0;
  NextLine(w, line);
  std::string ending = " No Play";
  if (stop == 1) {
    NextLine(w, "Two Minute Warning");
    SetLineTeam(w, w.narration.PbpLineCount, 99);
    p.ScoreSummaryText += " , two minute warning";
    ending = " Two Minute Warning";
  } else {
    // The run-off has already set this flag for the two-minute warning, so only an expired clock
    // needs it here.
    p.BreakInPlay = 1;
  }
  AppendPlayLog(w);
  // Uses the summary count as it stands after AppendPlayLog. For a team ABC the entry reads "ABC
  // Two Minute Warning" or "ABC No Play".
  if (g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines) {
    PlaySummaryRecord& e = g.PlaySummaryLines[g.SummaryLineCount];
    e.OffenseFormationCode = "";
    e.DefenseFormationCode = "";
    e.EntryText = Abbrev(w, side) + ending;
  }
  if (checkReturning) CheckReturningPlayers(w);
  ShowPlayByPlay(w);
  g.GameSituation = "OFFENSE";
  UpdateClockAfterPlay(w);
  CheckEndOfPeriod(w);
  SetPlayBox(w);
  return true;
}

int KickingEraStep(int season) {
  // The limits rise and the first match wins, so they must stay in this order. A 1972 season gives
  // 7, while 1973 falls through to 3.
  if (season <= 1929) return 13;
  if (season <= 1939) return 12;
  if (season <= 1949) return 11;
  if (season <= 1959) return 10;
  if (season <= 1972) return 7;
  if (season <= 1979) return 3;
  if (season <= 1989) return 2;
  if (season <= 1999) return 1;
  return 0;
}

void EndKickOnPreSnapFoul(World& w, int kicking, int fouling, bool trimFouling) {
  const PenaltyState& pen = w.penalty;
  GameState& g = w.game;
  if (g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines) {
    // The abbreviation is padded to three places, so a two-letter team leaves an extra space
    // before "Pen" unless it is trimmed. The yards are shown without sign: -5 reads as 5.
    const std::string foulingAbbrev = trimFouling ? Trim(Abbrev(w, fouling)) : Abbrev(w, fouling);
    g.PlaySummaryLines[g.SummaryLineCount].EntryText = Abbrev(w, kicking) + " " + foulingAbbrev + " Pen " +
                                                       TrimStr(std::abs(pen.PenaltyYards)) + "(" + pen.PenaltyPlayerName + ")";
  }
  // Runs after the penalty text and replaces it, so on this call the entry keeps only the kicking
  // team's abbreviation and a space.
  if (w.play.OffensivePlayCall == "FAKEPASS-HOLDER" && g.SummaryLineCount >= 1 && g.SummaryLineCount <= kSummaryLines)
    g.PlaySummaryLines[g.SummaryLineCount].EntryText = Abbrev(w, kicking) + " ";
  // The kick is never shown, so its film record would keep no kind and no lines: it shows
  // the penalty line the enforcement wrote, as a kick of its kind by the kicking side.
  if (g.FilmRecordCount >= 1 && g.FilmRecordCount <= kPlayLogRecords) {
    PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
    log.LogLineCount = pen.PenaltyOnPlay == "Y" ? g.LogFlagLine[g.FilmRecordCount] : 0;
    log.LogPlayCategory = w.play.PlayCategory;
    log.LogOffenseSide = kicking;
  }
  g.GameSituation = "OFFENSE";
  // The situation is saved after GameSituation is set and before ResetPlayState, so the saved
  // state is the one from before the reset.
  if (DisplayOn(w)) SaveSituation(w);
  ResetPlayState(w);
}

// Only the counts step back, never below 0; the contents of the entries are not cleared here.
void WithdrawKickEntry(World& w) {
  GameState& g = w.game;
  g.SummaryLineCount = std::max(g.SummaryLineCount - 1, 0);
  g.FilmRecordCount = std::max(g.FilmRecordCount - 1, 0);
}

double InjuryAllowance(World& w, int side, int slot, bool raiseToDurability, double& missed) {
  // The side is indexed directly here, so it must be valid; only the slot may be empty.
  Side& s = w.sides[side];
  const StatLine& real = Line(w, side, 1, slot);
  const int durability = Ratings(w, side, slot).Durability;
  // Must come before the next line, which reads it. Six team games with four by the player give 2
  // missed, and the count never falls below 0.
  s.TeamGamesPlayed = GamesPlayed(w, side);
  missed = std::max(s.TeamGamesPlayed - Line(w, side, 2, slot).Games, 0);
  const int season = EraYearIn(SeasonOf(real));
  double allowance = 0;
  // Stays 0 for a player whose real games reach the side's season length; otherwise it is the
  // era's schedule less his real games.
  if (real.Games < s.SideSeasonGames) allowance = w.era.SeasonGames[1][season] - real.Games;
  // Durability 5 gives 8.0 and durability 10 gives 0. With 3 real games missed, raising to that
  // figure yields 8 and capping by it yields 3.
  const double byDurability = (10 - durability) * 1.6;
  allowance = raiseToDurability ? std::max(allowance, byDurability) : std::min(allowance, byDurability);
  // Alternate-reality leagues measure the allowance against the player's own season.
  if (w.league.LeagueRules.AlternateReality == 1) allowance = (10 - durability) * w.era.SeasonGames[1][season] / 10.0;
  return allowance;
}

void NowPlayingCheck(World& w) {
  if (NowPlayingCheckDue(w)) CheckNowPlayingPause(w);
}

std::string ScoreText(const World& w) {
  // Scores of 7 and 14 give " 7-14".
  return RightAlign(TrimStr(w.game.Score[1]), 2) + "-" + TrimStr(w.game.Score[2]);
}

std::string KickFumbleTouchdownLine(World& w, int side, bool afterBlock, const char* blockedReturn) {
  return City15(w, side) + " TD " + RTrim(Surname(w, side, w.play.FumbleRecoverer)) +
         (afterBlock ? blockedReturn + TrimStr(w.play.FumbleReturnYards) : std::string(" fumble recovery"));
}

void AdvanceDrive(World& w, long gain) {
  GameState& g = w.game;
  const PlayState& p = w.play;
  g.DrivePlays += 1;
  g.DriveYards += gain;
  if (g.DrivePlays == 1) {
    // The count stops at the last drive line, so any further drive overwrites that line.
    g.DriveCount = std::min(g.DriveCount + 1, kDriveLines);
    g.DriveStartQuarter = p.Quarter;
    g.DriveStartPlays[g.DriveCount] = g.FilmRecordCount;
    // YardsToGoal counts down to the defence's goal line. At 70 the ball is on the offence's own
    // 30, at 30 on the defence's 30, and midfield carries no team.
    if (p.YardsToGoal == 50)
      g.DriveStartText = "    50";
    else if (p.YardsToGoal > 50)
      g.DriveStartText = Trim(w.sides[p.OffenseSide].SideTeamHeader.Abbreviation.Get()) + Str(100 - p.YardsToGoal);
    else
      g.DriveStartText = Trim(w.sides[p.DefenseSide].SideTeamHeader.Abbreviation.Get()) + Str(p.YardsToGoal);
  }
  // With no drive opened there is no line to write, though the play and its yards have already
  // been counted.
  if (g.DriveCount < 1) return;
  // The club name takes all 15 places, so every drive line, a kick's as a scrimmage play's,
  // keeps its columns.
  g.DriveSummaryLines[g.DriveCount] = " " + TrimStr(g.DriveStartQuarter) + " " + City15(w, p.OffenseSide) + " " +
                                      LeftAlign(g.DriveStartText, 6) + " " + RightAlign(TrimStr(g.DrivePlays), 2) +
                                      " plays " + RightAlign(TrimStr(g.DriveYards), 3) + " yards ";
  if (g.DriveSeconds > 0) AssignDriveClockText(g.DriveTimeText, g.DriveSeconds);
  // Comes last because the line was just rebuilt without its ending.
  if (!g.DriveResultText.empty()) RewriteDriveLine(w);
}

void RewriteDriveLine(World& w) { RewriteDriveSummaryLine(w); }

std::string Phrase(const World& w, int category, const std::string& fallback) {
  // A phrase made up only of spaces counts as empty. The category is not checked here, so it must
  // be a valid index of the table.
  const std::string text = Trim(w.narration.DefaultPhrases[category]);
  return text.empty() ? fallback : text;
}

}  // namespace tf::kicks
