// Between-play clock and stoppages before the snap: a called timeout, "NO-PLAY", the random
// timeouts of a confused offence or defence, and the runoff of a running clock, which may
// reach the two-minute mark or the end of the period before the ball is snapped.

#include <algorithm>

#include "game/engine/Fatigue.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf::scrimmage {

namespace {

// Each check here either returns Join::Snap, which lets the next check run, or puts a stoppage in
// place of the play and returns the join where the sequence goes on. A stoppage made here goes
// through the same stages: RunoffThisPlay is set, taken off the clock and added to the offence's
// time, the narration buffer is cleared and rewritten, and LogStoppage enters the result.
// ClockStopped links the checks, since a stopped clock rules out the random timeouts and the
// ordinary runoff. Only the last check can use up time and still let the snap follow.
constexpr long kTwoMinutes = 120;

// The flag is up only while UpdateFatigueMeters runs, so the update after an ordinary play does
// not see it.
void StoppageRest(World& w) {
  w.play.StoppageRest = 1;
  UpdateFatigueMeters(w);
  w.play.StoppageRest = 0;
}

// Takes RunoffThisPlay off the clock and adds it to the offence's time.
void TakeRunoff(World& w) {
  // Nothing here limits the runoff to the time left, so the caller must settle RunoffThisPlay
  // first. ClockAfterRunoff is copied last because it must hold the reduced clock.
  GameState& g = w.game;
  g.QuarterSecondsLeft = CLng(static_cast<double>(g.QuarterSecondsLeft) - g.RunoffThisPlay);
  AddPossessionTime(w, w.play.OffenseSide, g.RunoffThisPlay);
  g.DriveSeconds = CLng(static_cast<double>(g.DriveSeconds) + g.RunoffThisPlay);
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
}

// A timeout's runoff: the drive time grows by the whole runoff, the clock and the
// possession time by what is left of the period.
void TakeTimeoutRunoff(World& w) {
  GameState& g = w.game;
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  g.DriveSeconds = CLng(static_cast<double>(g.DriveSeconds) + g.RunoffThisPlay);
  // The cap comes after the drive time has grown: with 20 seconds left and a runoff of 30,
  // DriveSeconds gains 30, while the possession time gains 20 and the clock falls to 0.
  if (g.RunoffThisPlay > static_cast<double>(g.QuarterSecondsLeft)) g.RunoffThisPlay = g.QuarterSecondsLeft;
  AddPossessionTime(w, w.play.OffenseSide, g.RunoffThisPlay);
  g.QuarterSecondsLeft = CLng(static_cast<double>(g.QuarterSecondsLeft) - g.RunoffThisPlay);
}

// The count has no floor here, so the random timeouts test for at least one left before they
// charge it. They also refuse a side whose TimeoutCalled is already 1.
void ChargeTimeout(World& w, int side) {
  w.game.TimeoutsLeft[side] -= 1;
  w.game.TimeoutCalled[side] = 1;
}

// The log entry of a stoppage: the per-play tables, the formation names, the film record
// and summary entry (the narration is written by the caller first).
void LogStoppage(World& w, const std::string& entryText, bool blankFormationCodes) {
  const int play = PlayNumber(w);
  w.game.PbpLineSide[play] = w.play.OffenseSide;
  w.game.PlayCategories[play] = w.play.PlayCategory;
  RecordFormationNames(w);
  AppendPlayLog(w);
  // Looked up after AppendPlayLog, so the text goes to the entry that is current once the stoppage
  // is logged.
  if (PlaySummaryRecord* entry = CurrentSummaryEntry(w)) {
    entry->EntryText = entryText;
    if (blankFormationCodes) {
      entry->OffenseFormationCode = "";
      entry->DefenseFormationCode = "";
    }
  }
}

// The hurry-up describer writes the current line, so the line is opened first (a full buffer
// keeps its last line, which the describer then rewrites).
void HurryUpLine(World& w) {
  NarrationState& n = w.narration;
  if (n.PbpLineCount < 0) n.PbpLineCount = 0;
  if (n.PbpLineCount < kNarrationLines) ++n.PbpLineCount;
  DescribeHurryUp(w);
}

std::string Quarterback(const World& w) {
  return Trim(Surname(w, w.play.OffenseSide, OffenceSlotPlayer(w, 6)));
}

// The offence's abbreviation leads even when the defence calls: offence "AAA" and defence "BB "
// give "AAA BB Timeout".
std::string TimeoutEntry(const World& w, int callingSide) {
  return Abbreviation(w, w.play.OffenseSide) + " " + TrimmedAbbreviation(w, callingSide) + " Timeout";
}

// Quarters above 4 count as late too. The limit itself is outside: 179 seconds left is late, 180
// is not.
bool LateInHalf(const World& w) {
  const long left = w.game.QuarterSecondsLeft;
  const int q = w.play.Quarter;
  return (q >= 4 && left < 180) || (q == 2 && left < 180);
}

// Each side's season is set against its own draw from 1961 to 2000, so a 1980 team lies after it
// in 19 cases of 40 and a team later than 2000 in all of them. With `later` false the answer is
// the exact opposite: one side at or before its draw is enough. Both draws are made in either
// mode.
bool BothSeasonsAfter(World& w, bool later) {
  const int offenceYear = w.sides[w.play.OffenseSide].SideTeamHeader.SeasonYear;
  const long offenceDraw = 1960 + R(w, 40);
  const int defenceYear = w.sides[w.play.DefenseSide].SideTeamHeader.SeasonYear;
  const long defenceDraw = 1960 + R(w, 40);
  if (later) return offenceYear > offenceDraw && defenceYear > defenceDraw;
  return offenceYear <= offenceDraw || defenceYear <= defenceDraw;
}

}  // namespace

Join CalledDefensiveTimeout(World& w) {
  if (w.game.DefensiveCall != "TIME-DEFENSE") return Join::Snap;
  CallDefenseTimeoutBeforeSnap(w);
  return Join::Tail;
}

Join CalledOffensiveTimeout(World& w) {
  if (w.play.OffensivePlayCall != "TIME-OFFENSE") return Join::Snap;
  CallOffenseTimeout(w);
  const int offence = w.play.OffenseSide;
  PlaySummaryRecord* entry = CurrentSummaryEntry(w);
  // A computer offence gets no entry of its own and goes on at ClockTail, which skips the
  // end-of-period lines and the presenting of the play; otherwise the entry is rewritten and the
  // full Tail follows.
  if (IsComputer(w, offence)) {
    // The timeout is noted on the summary line of the play before.
    if (entry) entry->EntryText = entry->EntryText.Get() + "/TO";
    return Join::ClockTail;
  }
  if (entry) entry->EntryText = TimeoutEntry(w, offence);
  return Join::Tail;
}

Join LetClockRun(World& w) {
  if (w.play.OffensivePlayCall != "NO-PLAY") return Join::Snap;
  GameState& g = w.game;
  PlayState& p = w.play;
  // With 150 seconds left the runoff is 30 and the clock stops at 120; with 120 or fewer the whole
  // rest goes and the period ends.
  if (g.QuarterSecondsLeft < kTwoMinutes + 1) {
    g.RunoffThisPlay = g.QuarterSecondsLeft;
  } else {
    g.RunoffThisPlay = g.QuarterSecondsLeft - kTwoMinutes;
    EmptyRunoffOptions(w);
  }
  g.ClockStopped = "Y";
  TakeRunoff(w);
  p.OffenseTempo = 0;
  p.KeyedRunner = 0;
  p.DoubleCoveredReceivers.Clear();
  p.BlitzerCount = 0;
  p.LinePlay = "NORMAL";

  // The play is only the stoppage: what the buffer still holds is the play before.
  ClearNarration(w);
  const std::string city = City(w, p.OffenseSide);
  // Read after TakeRunoff: time still on the clock means the runoff stopped at 120, and zero means
  // the period is over.
  const bool twoMinuteMark = g.QuarterSecondsLeft > 0;
  if (twoMinuteMark) {
    StoppageRest(w);
    if (R(w, 10) >= 4) {
      AddLine(w, city + " won't run a play", kPlainLine);
      AddLine(w, "two minute warning", kPlainLine);
      p.ScoreSummaryText += " , two minute warning";
    } else {
      AddLine(w, "they'll wait for the two minute warning", kPlainLine);
    }
  } else {
    const long pick = R(w, 10);
    if (p.Quarter == 2) AddLine(w, city + " will let the half end", kPlainLine);
    else if (pick >= 4) AddLine(w, city + " won't run a play", kPlainLine);
    else AddLine(w, city + " will let the clock run out", kPlainLine);
  }
  LogStoppage(w, Abbreviation(w, p.OffenseSide) + " " + (twoMinuteMark ? "Two Minute Warning" : "End Quarter"), true);
  // Must follow LogStoppage, so that the caption lands on the stoppage's entry.
  if (PlaySummaryRecord* entry = CurrentSummaryEntry(w)) entry->OffenseCallCaption = "No Play";
  return Join::Tail;
}

Join RandomOffensiveTimeout(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const int offence = p.OffenseSide;
  // One chance in 50 after an audible, otherwise one in 100, before the tests below cancel most
  // situations.
  if (R(w, p.AudibleTriggered == 1 ? 50 : 100) != 1) return Join::Snap;

  // Every draw of the list is made, whatever the tests before it found.
  bool cancelled = false;
  const bool modernTeams = BothSeasonsAfter(w, true);
  const long oldTeamDraw = R(w, 10);
  // Without an audible or two modern teams, eight of ten timeouts are dropped here.
  if (!(p.AudibleTriggered == 1 || modernTeams) && oldTeamDraw < 9) cancelled = true;
  const long left = g.QuarterSecondsLeft;
  if (g.TimeoutsLeft[offence] < 1 || p.Down == 4 || LateInHalf(w)) cancelled = true;
  const long secondHalfDraw = R(w, 4);
  // From the third quarter on, three of four are dropped.
  if (p.Quarter >= 3 && secondHalfDraw < 4) cancelled = true;
  if (p.Quarter == 1 && left > 600) cancelled = true;
  if (p.OffensivePlayCall == "QBKNEEL" || g.TimeoutCalled[offence] == 1) cancelled = true;
  if (StartsWith(p.OffensivePlayCall, "FAKE") || p.OffenseTempo == 3 || g.ClockStopped == "Y" || left < 60)
    cancelled = true;
  if (cancelled) return Join::Snap;

  // The game state changes only from here on; a cancelled timeout has used up random draws and
  // nothing else.
  p.BreakInPlay = 1;
  g.RunoffThisPlay = TempoRunoff(w);
  TakeTimeoutRunoff(w);
  ChargeTimeout(w, offence);

  ClearNarration(w);
  DescribePreSnap(w);
  if (p.OffenseTempo == 1) HurryUpLine(w);
  const std::string qb = Quarterback(w);
  const long pick = R(w, 10);
  std::string line = pick <= 3   ? qb + " is forced to call time"
                     : pick <= 5 ? "time called by " + qb
                     : pick <= 7 ? qb + " calls a timeout"
                                 : qb + " takes a timeout";
  // The quarterback's line is drawn first and then replaced, so the number of draws does not
  // depend on the formation.
  if (p.SpecialFormation > 3) line = City(w, offence) + " is forced to call time";
  AddLine(w, line, kPlainLine);
  if (R(w, 3) == 1 && p.SpecialFormation < 4) AddLine(w, qb + " saw something he didn't like", kPlainLine);

  LogStoppage(w, TimeoutEntry(w, offence), false);
  // The call and the tempo change only now, because the runoff, the hurry-up line and the log
  // entry above are made while the original ones still stand.
  p.OffensivePlayCall = "TIME-OFFENSE";
  p.OffenseTempo = 0;
  g.ClockStopped = "Y";
  StoppageRest(w);
  return Join::Tail;
}

Join RandomDefensiveTimeout(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const int defence = p.DefenseSide;
  if (R(w, 100) != 1) return Join::Snap;

  bool cancelled = g.TimeoutsLeft[defence] < 1;
  const bool olderTeam = BothSeasonsAfter(w, false);
  const long oldTeamDraw = R(w, 10);
  // The reverse of the offence's test: one older team is enough to drop eight of ten.
  if (olderTeam && oldTeamDraw < 9) cancelled = true;
  const long left = g.QuarterSecondsLeft;
  if (p.Down == 4 || (p.Quarter == 1 && left > 600) || LateInHalf(w)) cancelled = true;
  const long secondHalfDraw = R(w, 4);
  if (p.Quarter >= 3 && secondHalfDraw < 4) cancelled = true;
  if (g.TimeoutCalled[defence] == 1 || g.ClockStopped == "Y" || left < 60) cancelled = true;
  if (cancelled) return Join::Snap;

  g.DefensiveCall = "TIME-DEFENSE";
  g.ClockStopped = "Y";
  p.BreakInPlay = 1;
  // Unlike the offence's timeout, which takes the whole tempo runoff, this one may come at any
  // moment of it: a runoff of 35 gives 1 to 35 seconds.
  g.RunoffThisPlay = R(w, static_cast<long>(Int(TempoRunoff(w))));
  TakeTimeoutRunoff(w);
  p.OffenseTempo = 0;
  ChargeTimeout(w, defence);

  ClearNarration(w);
  DescribePreSnap(w);
  // The timeout is already charged, so a defence that had 3 reads "2 remaining".
  AddLine(w, City(w, defence) + " calls time (" + TrimStr(g.TimeoutsLeft[defence]) + " remaining)", kActingTeamLine);
  LogStoppage(w, TimeoutEntry(w, defence), false);
  g.GameSituation = "OFFENSE";
  StoppageRest(w);
  return Join::Tail;
}

Join RunoffBeforeSnap(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (g.ClockStopped == "Y") return Join::Snap;
  g.ClockBeforePlay = g.ClockAfterRunoff = g.QuarterSecondsLeft;
  // A tempo runoff of 35 with 20 seconds left becomes 20, which ends the period; a tempo runoff of
  // 0 still costs one second.
  g.RunoffThisPlay = std::max(1.0, std::min(TempoRunoff(w), static_cast<double>(g.QuarterSecondsLeft)));
  // With 140 seconds left and a runoff of 30 the clock would pass the mark, so the runoff is cut
  // to 20. A clock already at 120 is not stopped again.
  if (TwoMinuteWarningRule(w) && g.QuarterSecondsLeft > kTwoMinutes &&
      static_cast<double>(g.QuarterSecondsLeft) - g.RunoffThisPlay <= kTwoMinutes) {
    g.RunoffThisPlay = g.QuarterSecondsLeft - kTwoMinutes;
    g.RunoffStoppedAtTwoMinutes = 1;
  }
  TakeRunoff(w);

  const int offence = p.OffenseSide;
  const std::string city = City(w, offence);
  if (g.RunoffStoppedAtTwoMinutes == 1) {
    p.BreakInPlay = 1;
    p.PlayNotRun = 1;
    g.ClockStopped = "Y";
    p.OffenseTempo = 0;
    ClearNarration(w);
    AddLine(w, city + " won't get a play off", SideColours(offence));
    EmptyRunoffOptions(w);
    AddLine(w, "Two Minute Warning", kNeutralLine);
    if (p.ScoreSummaryText.size() < 15) p.ScoreSummaryText += " , two minute warning";
    LogStoppage(w, Abbreviation(w, offence) + " Two Minute Warning", true);
    StoppageRest(w);
    return Join::Tail;
  }
  // The usual way out: the runoff has been taken and the play is snapped with the time that
  // remains.
  if (g.QuarterSecondsLeft > 0) return Join::Snap;

  // The period ran out before the snap.
  p.PlayNotRun = 1;
  p.BreakInPlay = 1;
  ClearNarration(w);
  // The tempo is not reset on this path, since this line and the verdict below both depend on it.
  if (p.OffenseTempo == 1) HurryUpLine(w);
  const std::string verdict = p.OffenseTempo == 1   ? " can't get a play off"
                              : p.OffenseTempo == 3 ? " won't run a play"
                                                    : " won't get a play off";
  AddLine(w, city + verdict, SideColours(offence));
  // A tied fourth quarter or overtime period ends as a quarter: 24-21 gives "Game Over", 21-21
  // "end of the quarter".
  const bool gameOver = p.Quarter >= 4 && g.Score[1] != g.Score[2];
  AddLine(w, p.Quarter == 2 ? "end of the half" : gameOver ? "Game Over" : "end of the quarter", kNeutralLine);
  LogStoppage(w, Abbreviation(w, offence) + " " + (gameOver ? "Game Over" : "End Quarter"), false);
  AddEndOfPeriodNote(w);
  if (PlaySummaryRecord* entry = CurrentSummaryEntry(w)) {
    entry->OffenseFormationCode = "";
    entry->DefenseFormationCode = "";
  }
  if (DisplayOn(w)) AppendScoreNote(w);
  return Join::Tail;
}

Join CheckStoppagesBeforeSnap(World& w) {
  // The order matters: called stoppages come before random ones, and the ordinary runoff comes
  // last because a timeout takes its own, so running it earlier would charge the time twice.
  for (Join (*check)(World&) : {CalledDefensiveTimeout, CalledOffensiveTimeout, LetClockRun, RandomOffensiveTimeout,
                                RandomDefensiveTimeout, RunoffBeforeSnap}) {
    const Join join = check(w);
    if (join != Join::Snap) return join;
  }
  return Join::Snap;
}

}  // namespace tf::scrimmage
