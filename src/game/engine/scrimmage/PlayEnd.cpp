// The end of a scrimmage play: a first or third quarter running out, the period notes, the
// play shown, the clock moved, a standing penalty enforced, a safety by penalty scored, the
// penalty texts, the replay challenge with the booking of the play exactly once, the next
// phase of the game and the reset for the next play.

#include <algorithm>
#include <cstdlib>

#include "game/finders/Finders.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf::scrimmage {

namespace {

// These five calls count as fakes in two places: TellAfterPlay zeroes the tempo for them, and
// SetNextPhase sends the game back to ordinary offence after them.
bool IsFakeCall(const LongCode& call) {
  return IsOneOf(call, "FAKERUN", "FAKEPASS", "FAKERUN-HOLDER", "FAKEPASS-HOLDER", "FAKERUN-KICKER");
}

void AddPeriodNotes(World& w) {
  AddEndOfPeriodNote(w);
  AppendScoreNote(w);
}

// The play's statistics and the next down and distance: booked once per play.
void BookThePlay(World& w) {
  if (w.penalty.StatsPending == "Y") UpdatePlayStats(w);
  UpdateDownAndDistance(w);
}

// The sign of the yards is dropped here, so the caller must first work out from it which side to
// pass. The offence's abbreviation always leads, whichever side is penalised.
std::string PenaltyEntry(const World& w, int penalisedSide) {
  const int yards = std::abs(w.penalty.PenaltyYards);
  return Abbreviation(w, w.play.OffenseSide) + " " + TrimmedAbbreviation(w, penalisedSide) + " Pen " +
         TrimStr(yards) + "(" + w.penalty.PenaltyPlayerName + ")";
}

// "2  4:07  ": the quarter, the clock right-justified in 6, padded to 8, and a blank.
std::string ScoringClockText(const World& w) {
  // A clock below zero prints as 0:00. Adding 100 keeps the leading zero of the seconds: 247
  // seconds left gives 4 minutes and 107, whose last two digits are "07".
  const long left = std::max(0L, w.game.QuarterSecondsLeft);
  const std::string clock = Str(left / 60) + ":" + RightAlign(std::to_string(100 + left % 60), 2);
  return LeftAlign(TrimStr(w.play.Quarter) + RightAlign(clock, 6), 8) + " ";
}

std::string FinalScore(const World& w) {
  return PadLeft(TrimStr(w.game.Score[1]), 2) + "-" + TrimStr(w.game.Score[2]);
}

std::string Padded(const Text<15>& field) { return LeftAlign(field.GetRightTrimmed(), 15); }

// The result text is written for every safety, but the summary line only when the drive number
// fits the table, which counts from 1, and the offence is a real side.
void CloseDriveAfterSafety(World& w) {
  GameState& g = w.game;
  g.DriveResultText = "Safety, " + TrimmedAbbreviation(w, 1) + Str(g.Score[1]) + " " + TrimmedAbbreviation(w, 2) +
                      Str(g.Score[2]);
  if (g.DriveCount < 1 || g.DriveCount > kDriveLines || !IsGameSide(w.play.OffenseSide)) return;
  const std::string start = " " + TrimStr(g.DriveStartQuarter) + " " +
                            Padded(w.sides[w.play.OffenseSide].SideTeamHeader.City) + " " +
                            LeftAlign(g.DriveStartText, 6) + " " + RightAlign(TrimStr(g.DrivePlays), 2) + " plays " +
                            "-" + RightAlign(TrimStr(g.DriveYards), 3) + " yds ";
  g.DriveSummaryLines[g.DriveCount] =
      Left(start, 44) + " " + LeftAlign(g.DriveTimeText, 7) + " " + LeftAlign(g.DriveResultText, 35);
}

}  // namespace

// Ends a first or third quarter early when little time is left. With a draw of 3, a clock of 10
// seconds or less runs out, since 3 + 7 reaches 10. The draw is made before any test, so every
// call uses one random number.
void RunOutQuarter(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const long draw = R(w, 7);
  const bool oddQuarter = p.Quarter == 1 || p.Quarter == 3;
  if (!(oddQuarter && g.QuarterSecondsLeft > 0 && draw + 7 >= g.QuarterSecondsLeft && p.PlayCategory < 2)) return;
  // A failed fourth down, a flag or an injury that stops the clock keeps the quarter alive.
  if ((p.Down == 4 && p.YardsGained < p.YardsToGo) || w.penalty.PenaltyFlag == "Y" || w.penalty.PenaltyPhase != "N" ||
      (p.InjuryOnPlay == "Y" && p.InjuryNoClockStop != 1))
    return;
  // The rest of the quarter becomes this play's runoff and is credited to possession and drive
  // before the clock is zeroed; zeroing first would credit nothing.
  g.RunoffThisPlay = g.QuarterSecondsLeft;
  AddPossessionTime(w, p.OffenseSide, g.RunoffThisPlay);
  g.DriveSeconds = CLng(static_cast<double>(g.DriveSeconds) + g.RunoffThisPlay);
  g.QuarterSecondsLeft = 0;
  AddLine(w, "end of the quarter", kNeutralLine);
  AddPeriodNotes(w);
}

void EndOfPeriodLines(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  // A flag is dropped when the runoff leaves at most one second: 8 left less a runoff of 7 clears
  // it.
  if (static_cast<double>(g.QuarterSecondsLeft) - g.RunoffThisPlay <= 1) {
    w.penalty.PenaltyFlag = "N";
    w.narration.FlagLabelLine = 0;
  }
  // From here on the clock must stand at exactly zero after a play that was really run. A tied
  // fourth quarter gets no line, because the game is not over.
  if (g.QuarterSecondsLeft != 0 || p.OffensivePlayCall == "NO-PLAY" || p.PlayNotRun != 0) return;
  if (p.Quarter == 2) {
    AddLine(w, "end of the first half", kNeutralLine);
    AddPeriodNotes(w);
  } else if (p.Quarter == 4 && g.Score[1] != g.Score[2]) {
    AddLine(w, "Game Over", kNeutralLine);
    p.ScoreSummaryText += " , game over";
    AppendScoreNote(w);
  }
}

void TellAfterPlay(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  if (IsFakeCall(p.OffensivePlayCall) || p.OffensivePlayCall == "FUMBLE-FG") {
    p.OffenseTempo = 0;
    w.game.SavedRunoffOption = 0;
  }
  // Must come before the next test, so that a facemask that drew no flag is told in the same call.
  if (pen.PenaltyFlag == "N" && pen.FacemaskCandidate > 0) pen.FacemaskMissed = 1;
  if (pen.FacemaskMissed == 1) {
    const long pick = R(w, 10);
    AddLine(w, pick <= 2 ? "no facemask flag" : pick <= 4 ? "no flag on the facemask" : "the refs missed that facemask",
            kPlainLine);
    if (R(w, 2) == 1) AddLine(w, "the " + City(w, p.OffenseSide) + " bench is furious!", kPlainLine);
  }
  if (pen.PenaltyPhase == "N") w.narration.FlagLabelLine = 0;
}

void PresentPlay(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (DisplayOn(w)) {
    LogFeaturedPlayers(w);
    PlaySummaryLine(w);
  }
  // A runoff of 12 with 10 seconds left means the period ends with this play.
  if (g.RunoffThisPlay >= static_cast<double>(g.QuarterSecondsLeft)) AddPeriodNotes(w);
  p.LastPlayOutOfBounds = p.RanOutOfBounds;
  if (R(w, 20) == 1) RuleOutSidelinedPlayer(w);
  const long phantomDraw = R(w, 300);
  const int lines = w.narration.PbpLineCount;
  // A flag waved off is told only when no real penalty is in play and the text has 4 to 14 lines.
  if (phantomDraw == 1 && w.penalty.PenaltyPhase == "N" && w.penalty.PenaltyFlag == "N" && w.narration.FlagLabelLine == 0 &&
      lines >= 4 && lines <= 14)
    AddFlagPickedUpLine(w);
  if (DisplayOn(w)) ClassifyFieldZones(w);
  else p.BallLateralZone = "M";
  p.SnapQuarterback = OffenceSlotPlayer(w, 6);
  ShowPlayByPlay(w);
  // Copied after the play is shown, so ShowPlayByPlay still finds the previous spot in
  // BallHashSpot.
  p.BallHashSpot = p.BallLateralZone;
  w.penalty.FlagPickedUp = 0;
  if (p.OffensivePlayCall == "QBKNEEL") {
    p.OffenseTempo = 3;
    g.SavedRunoffOption = 3;
  }
}

void SettleClock(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  if (p.PlayerReturned == 1 && DisplayOn(w)) {
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
    AssignCoverage(w);
  }
  // A fight overrides whatever flag and phase stood before, and sets them early enough for
  // CheckPenalties below to act on them.
  if (pen.FightOnPlay == 1) {
    pen.PenaltyFlag = "Y";
    pen.PenaltyPhase = pen.FightSide == p.DefenseSide ? "DEF" : "OFF";
  }
  // Must be set before UpdateClockAfterPlay. Fourth and 3 with a gain of 2 stops the clock, and so
  // does a gain of exactly 3 on any down when the first down was not ruled "GOOD".
  if ((p.Down == 4 && p.YardsGained < p.YardsToGo) || (p.YardsGained == p.YardsToGo && p.FirstDownCall != "GOOD"))
    w.game.ClockStopped = "Y";
  UpdateClockAfterPlay(w);
  if (pen.PenaltyFlag == "Y") CheckPenalties(w);
}

void ScorePenaltySafety(World& w) {
  if (w.penalty.PenaltySafety != 1) return;
  GameState& g = w.game;
  const PlayState& p = w.play;
  const int defence = p.DefenseSide;
  if (!IsGameSide(defence)) return;
  g.Score[defence] += 2;
  // Points from any period past the sixth are added to the sixth, which keeps the index in range.
  g.QuarterPoints[defence][std::clamp(p.Quarter, 1, 6)] += 2;
  const long slot = R(w, FormationLinemenOf(w, p.DefensiveFormation));
  const int lineman = DefensePlayer(w, defence, p.DefensiveFormation, static_cast<int>(slot));
  // Without a lineman in the drawn slot nobody gets the individual credit, but the points and the
  // team's safety still count.
  if (lineman != 0) {
    StatLine& game = w.sides[defence].StatLines[3][lineman];
    game.Safeties = game.Safeties + 1;
  }
  w.sides[defence].GameSafeties += 1;
  // When the scoring list is full the score stands and only its summary entry is left out.
  if (g.ScoringPlayCount >= kScoringLines) return;
  ++g.ScoringPlayCount;
  g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
  g.ClockText = ScoringClockText(w);
  std::string line = g.ClockText + City(w, defence) + " Safety " + RTrim(Surname(w, defence, lineman)) + " (" +
                     w.penalty.PenaltyCallText + ")";
  StampScoringPlayScore(w);
  g.ScoringSummaryLines[g.ScoringPlayCount] = LeftAlign(line, 82) + " " + FinalScore(w);
}

void WritePenaltyTexts(World& w) {
  PlayState& p = w.play;
  const PenaltyState& pen = w.penalty;
  PlaySummaryRecord* entry = CurrentSummaryEntry(w);
  if (pen.PenaltyPhase == "OFFPRE" || pen.PenaltyPhase == "DEFPRE") {
    const int penalised = pen.PenaltyPhase == "OFFPRE" ? p.OffenseSide : p.DefenseSide;
    if (PlayLogRecord* film = CurrentFilmRecord(w)) {
      w.game.LogFlagLine[w.game.FilmRecordCount] = 2;
      film->LogLines[1] = "Penalty " + City(w, penalised);
      film->LogLines[2] = pen.PenaltyPlayerName + " " + Str(std::abs(pen.PenaltyYards)) + " yards";
    }
    if (entry) entry->EntryText = PenaltyEntry(w, penalised);
  }
  // A penalty already added to the play gets its own entry only if the play gained less than a
  // yard. This step can overwrite the pre-snap text written above.
  if (pen.PenaltyFlag == "Y" && (pen.PenaltyAddedToPlay != "Y" || p.YardsGained < 1)) {
    p.RanOutOfBounds = "N";
    if (entry == nullptr) return;
    // The sign names the guilty side: -10 is charged to the offence, 10 to the defence, and 0
    // means the fouls offset.
    if (pen.PenaltyYards < 0) entry->EntryText = PenaltyEntry(w, p.OffenseSide);
    else if (pen.PenaltyYards > 0) entry->EntryText = PenaltyEntry(w, p.DefenseSide);
    else entry->EntryText = Abbreviation(w, p.OffenseSide) + " Pen/Offset";
  }
}

// The rules run in order and a later one overrides an earlier one, so they can't be rearranged
// freely. The method may also change ChallengeWinChance, which ReviewAndBook uses afterwards to
// decide the challenge.
bool ComputerDeclinesChallenge(World& w) {
  GameState& g = w.game;
  const PlayState& p = w.play;
  const std::string& kind = g.ChallengeablePlayKind;
  const bool offenceChallenges = g.ChallengeSide == p.OffenseSide;
  const bool touchdown = p.TouchdownFlag == "Y";
  bool decline = false;
  // With a draw of 3 the bar is 13: a chance of 12 declines, 13 goes on.
  if (g.ChallengeWinChance < R(w, 15) + 10) decline = true;
  if (offenceChallenges && p.FumbleFlag == "D" && (p.YardsGained >= p.YardsToGo || p.Down < 4)) decline = false;
  if (offenceChallenges && p.PassResultCode == "I") decline = false;
  const long boothDraw = R(w, 10);
  // The new chance replaces the old one only after the basic test above, so it affects just the
  // ball-spot rules below and the final ruling.
  if (boothDraw < 9 && g.BoothReview == "Y" && (touchdown || p.PassResultCode == "I" || p.FumbleFlag == "Y"))
    g.ChallengeWinChance = static_cast<int>(R(w, 20));
  const long earlyDownDraw = R(w, 20);
  if (kind == "FIRSTDOWN-BALL-SPOT" && p.Down < 3 && g.ChallengeWinChance < earlyDownDraw + 70) decline = true;
  const long spotDraw = R(w, 10);
  // Stricter before the fourth quarter: a draw of 4 demands a chance of at least 94.
  if (kind == "FIRSTDOWN-BALL-SPOT" && g.ChallengeWinChance < spotDraw + 90 && p.Quarter < 4 && p.Down < 3)
    decline = true;
  // On third and 8, a 5-yard pass would not reach the line to gain, so the offence saves its
  // challenge.
  if (offenceChallenges && p.FumbleFlag == "N" && !touchdown && OneOf(kind, {"CATCH-NOT-TRAPPED", "CATCH-NOT-DROPPED"}) &&
      p.PassAirYards < p.YardsToGo && p.Down > 2)
    decline = true;
  return decline;
}

// An empty kind means there is nothing to challenge. BookThePlay runs on exactly one of three
// paths: at once when kind is empty, after a computer declines, or after the ruling. Any new exit
// must keep that count at one.
void ReviewAndBook(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // A reference into the game state, so clearing it here withdraws the challenge for other code
  // too.
  std::string& kind = g.ChallengeablePlayKind;
  if (rules.ChallengesPerGame != 0) ChallengeCandidate(w);
  g.BoothReview = "N";
  if (pen.PenaltyPhase != "N" || g.QuarterSecondsLeft < 30 || p.PlayCancelled == 1 || pen.PenaltyFlag == "Y" ||
      p.Quarter > 4 || IsOneOf(p.OffensivePlayCall, "BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN", "NO-PLAY", "QBKNEEL", "SPIKE"))
    kind.clear();
  if (!kind.empty()) {
    // Periods past the fourth have already cleared kind, so this means the last two minutes of
    // either half.
    if (g.QuarterSecondsLeft < 121 && (p.Quarter == 2 || p.Quarter >= 4)) g.BoothReview = "Y";
    if (rules.BoothReplayScoringPlays == 1 && p.TouchdownFlag == "Y") g.BoothReview = "Y";
    if (rules.BoothReplayTurnovers == 1 && (p.FumbleFlag == "D" || p.PassResultCode == "I")) g.BoothReview = "Y";
  }
  if (p.OffensivePlayCall == "TIME-OFFENSE" || g.DefensiveCall == "TIME-DEFENSE" || pen.PenaltySafety == 1) kind.clear();
  if (kind.empty()) g.BoothReview = "N";
  // Must precede the booking, which skips the statistics unless they are pending; the next down is
  // still worked out.
  if (p.PlayCancelled == 1) pen.StatsPending = "N";
  if (kind.empty()) BookThePlay(w);
  if (g.ClockStopped == "Y") g.SavedRunoffOption = p.OffenseTempo;
  if (!kind.empty() && IsComputer(w, g.ChallengeSide) && ComputerDeclinesChallenge(w)) {
    BookThePlay(w);
    kind.clear();
  }
  if (kind.empty()) return;
  // One human player is enough to open the window, even if the computer is the side challenging.
  if (!(IsComputer(w, 1) && IsComputer(w, 2))) {
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);
  } else {
    if (kind == "POSSIBLE-INTERCEPTION") {
      FindCoveringDefender(w);
      p.InterceptorName = Surname(w, p.DefenseSide, p.CoveringDefender);
    }
    // A chance of 40 loses to a draw of 41 but wins against 40.
    if (g.ChallengeWinChance < R(w, 100)) ChallengeLose(w);
    else ChallengeWin(w);
  }
  BookThePlay(w);
  if (!kind.empty()) RecordChallengeOutcome(w);
}

void CloseThePlay(World& w) {
  PlayState& p = w.play;
  if (p.SafetyFlag == "Y" && w.kick.KickResult == "BK") std::swap(p.OffenseSide, p.DefenseSide);
  if (p.InjuryOnPlay == "Y") {
    if (DisplayOn(w)) {
      w.services.View->DisplayFieldPlayers(w);
      w.services.View->RefreshGameScreen(w);
    }
    // Cleared only after the field has been redrawn, so the display calls still see the injury.
    p.InjuryOnPlay = "N";
    p.InjuredPlayer = 0;
    p.InjuredSide = 0;
    p.InjuryWeeks = 0;
  }
  if (w.net.InternetHosting == "Y") w.services.Peer->SendStatsUpdate(w);
  w.net.UpdatePlaySides.Taken = false;
}

// Returns false only when a safety in overtime has ended the game. Otherwise the situation is set
// in steps, each able to replace the last: a touchdown overrides a fake, and the period checks
// come after both.
bool SetNextPhase(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const bool safety = p.SafetyFlag == "Y";
  if (safety && p.Quarter > 4) {
    g.GameOverFlag = "Y";
    return false;
  }
  const LongCode& call = p.OffensivePlayCall;
  if (safety) {
    CloseDriveAfterSafety(w);
    p.YardsToGoal = 80;
    g.GameSituation = "PUNT";
  } else {
    g.GameSituation = call == "STARTHALF" ? "KICKOFF" : call == "KICKOFF" ? "KICKRETURN" : "OFFENSE";
  }
  if (IsFakeCall(call)) g.GameSituation = "OFFENSE";
  if (p.TouchdownFlag == "Y") g.GameSituation = "EXTRAPOINT";
  // After a touchdown this check is skipped, even with the clock out, so the extra point comes
  // next.
  if (p.TouchdownFlag != "Y" && (p.Quarter > 4 || g.QuarterSecondsLeft < 150)) CheckEndOfPeriod(w);
  if (p.Quarter > 4) CheckOvertimeEnd(w);
  // A clock still at its full length, 900 seconds for 15-minute quarters, shows that the overtime
  // period has yet to start.
  if (g.OvertimeFlag == "Y" && !CollegeLeague(w) && p.Quarter < 6 &&
      g.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L)
    g.GameSituation = "KICKOFF";
  return true;
}

void HandBack(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  // Derived from the defence, so the two sides always differ.
  p.OffenseSide = p.DefenseSide == 1 ? 2 : 1;
  OfferDefenseTimeout(w);
  ResetPlayState(w);
  if (DisplayOn(w)) {
    SaveSituation(w);
    if (IsComputer(w, 1) && IsComputer(w, 2)) {
      w.services.View->DisplayFieldPlayers(w);
      if (g.QuarterSecondsLeft > 850) w.services.View->RefreshGameScreen(w);
    }
  }
  const auto overtimeStart = [&](int yardsToGoal) {
    g.GameSituation = "OFFENSE";
    p.Down = 1;
    p.YardsToGo = 10;
    p.YardsToGoal = yardsToGoal;
  };
  // Runs after ResetPlayState, so the down and distance set here stand. The kickoff gives way to
  // first and 10 at the 25, or at the 10 in high school play.
  if (CollegeLeague(w) && p.Quarter > 4 && g.GameSituation == "KICKOFF") overtimeStart(25);
  if (HighSchoolLeague(w) && p.Quarter > 4 && g.GameSituation == "KICKOFF") overtimeStart(10);
}

}  // namespace tf::scrimmage
