// Timeouts: the offence's and the defence's before the snap, charged when the scrimmage play
// meets the call, and the defence's after a play late in a half, offered to a human defence
// through the controller or decided by the computer.

#include <algorithm>

#include "game/coach/ComputerCoach.h"
#include "game/engine/Fatigue.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// The play kind a timeout's film record carries.
constexpr int kTimeoutPlayCategory = 99;

std::string TimeoutText(const World& w, int side) {
  return SideCity(w, side) + " calls time (" + TrimStr(w.game.TimeoutsLeft[side]) + " remaining)";
}

// The seconds let run off before a timeout before the snap, and the timeout charged to the
// calling side.
void RunOffAndCharge(World& w, int callingSide, long runoff) {
  GameState& g = w.game;
  const long seconds = std::clamp(runoff, 0L, std::max(0L, g.QuarterSecondsLeft));
  g.PreSnapRunoff = seconds;
  g.ClockAtSnap = g.QuarterSecondsLeft;
  w.league.TeamMisc[w.sides[w.play.OffenseSide].SideTeamNumber].PossessionSeconds[3] += seconds;
  g.DriveSeconds += seconds;
  g.QuarterSecondsLeft -= seconds;
  w.play.OffenseTempo = 0;
  g.ClockStopped = "Y";
  --g.TimeoutsLeft[callingSide];
  g.TimeoutCalled[callingSide] = 1;
}

void StoppageRest(World& w) {
  w.play.StoppageRest = 1;
  UpdateFatigueMeters(w);
  w.play.StoppageRest = 0;
}

int CurrentLine(const World& w) { return std::clamp(w.narration.PbpLineCount, 1, kNarrationLines); }

void RestartNarration(World& w, const std::string& text) {
  w.narration.PbpLineCount = 1;
  w.narration.PlayTextLines[1] = text;
}

// The timeout's summary line: no formations, the offence's and the calling team's
// abbreviations and " Timeout".
void TimeoutSummaryLine(World& w, int callingSide) {
  PlaySummaryRecord& line = w.game.PlaySummaryLines[std::clamp(w.game.SummaryLineCount, 1, kSummaryLines)];
  line.OffenseFormationCode = "";
  line.DefenseFormationCode = "";
  line.EntryText = SideAbbreviation(w, w.play.OffenseSide) + " " + SideAbbreviationTrimmed(w, callingSide) + " Timeout";
}

void RecordPlayEntry(World& w) {
  const int n = CurrentPlayNumber(w);
  w.game.PbpLineSide[n] = w.play.OffenseSide;
  w.game.PlayCategories[n] = w.play.PlayCategory;
  RecordFormationNames(w);
  AppendPlayLog(w);
}

std::string FormationName(const Arr<std::string, 1, 16>& names, int formation) {
  return formation >= 1 && formation <= 16 ? names[formation] : std::string();
}

}  // namespace

void RecordFormationNames(World& w) {
  PlayState& p = w.play;
  p.OffenseFormationIndex = MappedOffenseFormation(w, p.OffenseSide, p.OffensiveFormation);
  p.CurrentFormationIndex = MappedDefenseFormation(w, p.DefenseSide, p.DefensiveFormation);
  const int n = CurrentPlayNumber(w);
  w.game.PlayOffenseCallText[n] = FormationName(w.program.Formations.OffenseFormationNames, p.OffenseFormationIndex);
  w.game.PlayDefenseCallText[n] = FormationName(w.program.Formations.DefenseFormationNames, p.CurrentFormationIndex);
}

void CallOffenseTimeout(World& w) {
  GameState& g = w.game;
  const int offense = w.play.OffenseSide;
  RunOffAndCharge(w, offense, g.TimeoutRunoffChoice);
  std::string text = TimeoutText(w, offense);
  if (g.QuarterSecondsLeft < 10 && g.TimeoutRunoffChoice != 0) {
    text = SideAbbreviationTrimmed(w, offense) + " calls time with" + Str(g.QuarterSecondsLeft) + " seconds remaining";
  }
  const bool human = !IsComputerCoached(w, offense);
  if (human) {
    RestartNarration(w, text);
  } else {
    const int line = CurrentLine(w);
    w.narration.PlayTextLines[line] = text;
    KeepLineOfShownPlay(w, line, text);
    if (!DisplayOff(w)) w.services.View->ShowNarrationNotice(w, line, text);
  }
  if (human) {
    RecordPlayEntry(w);
    TimeoutSummaryLine(w, offense);
  }
  g.GameSituation = "OFFENSE";
  w.play.PlayCancelled = 0;
  StoppageRest(w);
}

void CallDefenseTimeoutBeforeSnap(World& w) {
  GameState& g = w.game;
  const int defense = w.play.DefenseSide;
  long choice = g.DefenseConfusedTimeout == 1 ? Draw(w, 10) : 0;
  const long left = g.QuarterSecondsLeft;
  if (left <= 120) {
    if (choice > left) choice = left - 1;
  } else if (left - choice < 121) {
    choice = left - 121;
  }
  g.TimeoutRunoffChoice = static_cast<int>(choice);
  RunOffAndCharge(w, defense, choice);
  RestartNarration(w, TimeoutText(w, defense));
  RecordPlayEntry(w);
  TimeoutSummaryLine(w, defense);
  g.GameSituation = "OFFENSE";
  w.play.PlayCancelled = 0;
  StoppageRest(w);
}

void CallDefenseTimeoutAfterPlay(World& w) {
  GameState& g = w.game;
  const int defense = w.play.DefenseSide;
  g.ClockStopped = "Y";
  --g.TimeoutsLeft[defense];
  g.TimeoutPause = 1;
  g.TimeoutCalled[defense] = 1;
  w.play.NoHuddle = "N";
  w.screen.PlayClockSeconds = 999;
  // The line on screen tells the timeout; the play's history keeps the play's own line.
  const int line = CurrentLine(w);
  KeepLineOfShownPlay(w, line, w.narration.PlayTextLines[line]);
  if (!DisplayOff(w)) w.services.View->ShowNarrationNotice(w, line, TimeoutText(w, defense));
  LogTimeoutAfterPlay(w, defense);
  StoppageRest(w);
  if (!DisplayOff(w)) w.services.View->RefreshGameScreen(w);
}

void LogTimeoutAfterPlay(World& w, int callingSide) {
  GameState& g = w.game;
  AppendPlayLog(w);
  TimeoutSummaryLine(w, callingSide);
  PlayLogRecord& log = g.PlayLog[std::clamp(g.FilmRecordCount, 1, kPlayLogRecords)];
  log.LogQuarter = w.play.Quarter;
  log.LogClock = g.QuarterSecondsLeft;
  log.LogDown = 1;
  log.LogYardsToGo = 10;
  log.LogScore[1] = g.Score[1];
  log.LogScore[2] = g.Score[2];
  log.LogLineCount = 1;
  log.LogLines[1] = TimeoutText(w, callingSide);
  log.LogPlayCategory = kTimeoutPlayCategory;
}

void OfferDefenseTimeout(World& w) {
  GameState& g = w.game;
  const int defense = w.play.DefenseSide;
  const bool lateInHalf = g.QuarterSecondsLeft < 180 && (w.play.Quarter == 2 || w.play.Quarter > 3);
  if (g.GameSituation != "OFFENSE" || g.ClockStopped == "Y" || g.TimeoutsLeft[defense] <= 0) return;
  if (!lateInHalf && g.CoachTimeoutWanted[defense] != "Y") return;
  g.GameSituation = "DEFENSE-TIME-OPTION";
  if (IsComputerCoached(w, defense)) {
    DecideDefenseTimeout(w);
    if (g.DefenseTimeoutCall == "Y") CallDefenseTimeoutAfterPlay(w);
    g.GameSituation = "OFFENSE";
  }
  // The scrimmage play's reset, save and overtime start come after this call, so it runs
  // nested even inside the controller's loop.
  SetPlayBoxNested(w);
}

}  // namespace tf
