// One scrimmage play, from the checks before the snap to the hand-back to the between-plays
// controller. The procedure reads as its list of steps; each step is a procedure of the
// files beside this one, or of the neighbouring parts of the engine.

#include "game/engine/scrimmage/ScrimmagePlay.h"

#include <algorithm>

#include "game/engine/Fatigue.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "game/narration/Narration.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {

namespace scrimmage {

namespace {

// A pass that turns into a quarterback run goes round the resolution loop once more; a
// branch that hands back a pass again ends the loop.
constexpr int kResolutionRounds = 2;

bool IsFumbledKickSnap(const LongCode& call) {
  return IsOneOf(call, "FUMBLEPUNT", "FUMBLEPUNT-RUN", "FUMBLE-FG", "BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN");
}

}  // namespace

void ShowFieldBeforeSnap(World& w) {
  w.screen.ExpandedFieldActive = 0;
  if (!DisplayOn(w)) return;
  PresenterOf(w).ExpandFieldForVideo(w);
  if (w.screen.ExpandedFieldActive != 1) w.services.View->DisplayFieldPlayers(w);
  w.services.Pace->Pause(250);
}

void StartSnap(World& w) {
  PlayState& p = w.play;
  if (p.YardsToGo < 0) p.YardsToGo = 0;
  p.YardsToGoal = std::clamp(p.YardsToGoal, 0, 99);
  w.game.PbpLineSide[PlayNumber(w)] = p.OffenseSide;
  if (w.game.DrivePlays == 0) w.game.DriveResultText.clear();
  w.screen.InjuryClockPause = 0;
  w.penalty.EncroachmentFreePlay = 0;
}

void CountRedZoneTrip(World& w) {
  PlayState& p = w.play;
  if (w.game.DrivePlays == 0) p.RedZonePlays = 0;
  if (p.YardsToGoal > 20) return;
  ++p.RedZonePlays;
  if (p.RedZonePlays != 1) return;
  for (int line : {2, 3}) {
    if (TeamMiscRecord* m = TeamTallies(w, p.OffenseSide)) m->RedZoneTrips[line] = m->RedZoneTrips[line] + 1;
    if (TeamMiscRecord* m = TeamTallies(w, p.DefenseSide))
      m->RedZoneTripsAllowed[line] = m->RedZoneTripsAllowed[line] + 1;
  }
}

void PrepareLineCall(World& w) {
  PlayState& p = w.play;
  if (p.AudibleOptionOn == 1) p.AudibleTriggered = 1;
  if (DisplayOn(w)) w.screen.PlayClockShown = "N";
  if (p.PlayCategory == 1 || p.PlayCategory == 2) CountDoubleCoverDefenders(w);
  p.LineupChanged = "N";
}

void RecordTheCall(World& w) {
  PlayState& p = w.play;
  if (p.PlayNotRun != 1) {
    WriteSummaryCaptions(w);
    WriteScoutingEntries(w);
    CountCallTallies(w);
  }
  p.SafetyFlag = "N";
  w.game.ScoreMargin = w.game.Score[p.OffenseSide] - w.game.Score[p.DefenseSide];
  NarrationState& n = w.narration;
  n.PbpLineCount = 0;
  n.PbpFirstNewLine = 1;
  // Emptied in place: each line keeps its memory for the next play's text.
  for (std::string& line : n.PlayTextLines) line.clear();
  n.PbpSoundCode.Clear();
  n.PbpCrowdCode.Clear();
  n.PbpCrowdLevel.Clear();
  if (IsOneOf(w.game.DefensiveCall, "KEY", "DOUBLE")) w.game.DefensiveCall = "BASIC";
}

void DropRunDirection(World& w) {
  PlayState& p = w.play;
  if (p.PlayCategory == 1 &&
      !IsOneOf(p.OffensivePlayCall, "TRAP", "SWEEP", "OFFTACKLE", "PITCH", "STRETCH", "FAKEREVERSE", "QUICK"))
    p.PlayDirection = "";
}

void ResolveRunOrPass(World& w) {
  for (int round = 0; round < kResolutionRounds; ++round) {
    if (w.play.PlayCategory != 2) {
      ResolveRunPlay(w);
      return;
    }
    ResolvePassPlay(w);
    if (w.play.PlayCategory == 2) return;
  }
}

void ResolveFumbleOfPlay(World& w) {
  PlayState& p = w.play;
  if (p.YardsGained >= p.YardsToGoal || p.TouchdownFlag == "Y" || p.SafetyFlag == "Y") p.FumbleFlag = "N";
  if (p.FumbleFlag == "Y" || w.kick.KickResult == "BK" || w.kick.FieldGoalResult == "BK") ResolveFumble(w);
}

void MeasureAndMilestones(World& w) {
  PlayState& p = w.play;
  p.FirstDownCall = "";
  if (p.YardsGained == p.YardsToGo) AnnounceMeasurement(w);
  if ((p.PlayCategory == 1 || p.PlayCategory == 2) && p.FumbleFlag == "N") MilestoneLines(w);
}

namespace {

// Steps 15 to 38: the snap and everything the play itself decides. Returns where the
// sequence goes on: [Tail], [Situation] (a delay of game) or straight out (a call the
// internet host refused).
Join RunTheSnap(World& w) {
  PlayState& p = w.play;
  StartSnap(w);
  CountRedZoneTrip(w);
  PrepareLineCall(w);
  ChangeCallAtLine(w);
  if (w.net.InternetHosting == "Y") {
    ValidateRemotePlayCall(w);
    if (w.net.RemoteCallValid != 1) return Join::Return;
  }
  SetTrickPasser(w);
  CountAudible(w);
  NormalizeDefensiveCall(w);
  CountFourthDownCall(w);
  SetRunDirections(w);
  ComputeMatchupsAtLine(w);
  RollLadder(w);
  ClearPlayValues(w);
  SetKickingTeamCarrier(w);
  SetSnapState(w);
  RollOddPlays(w);
  if (!IsFumbledKickSnap(p.OffensivePlayCall)) WritePlayAnalysisCaptions(w);
  p.FumbleFlag = "N";
  AppendPlayLog(w);
  RecordTheCall(w);

  const Join foul = CheckPreSnapFoul(w);
  if (foul != Join::Snap) return foul;
  RollFreePlay(w);
  RollBadSnap(w);
  DropRunDirection(w);

  ResolveRunOrPass(w);

  RollPlayPenalty(w);
  CancelPlayPenalty(w);
  DecideOutOfBounds(w);
  ClearWipedOutFreePlay(w);
  DescribePlay(w);
  ResolveFumbleOfPlay(w);
  MeasureAndMilestones(w);
  CountSnaps(w);
  UpdateFatigueMeters(w);
  CheckInjuries(w);
  if (p.PlayCancelled == 1) NarrateCancelledPlay(w);
  CheckReturningPlayers(w);
  CheckFoulsOfPlay(w);
  DecidePlayPenalty(w);
  CheckForFight(w);
  TakePlaySeconds(w);
  return Join::Tail;
}

// Steps 39 to 61, entered at the join the play reached.
void FinishThePlay(World& w, Join join) {
  if (join == Join::Tail) {
    RunOutQuarter(w);
    EndOfPeriodLines(w);
    TellAfterPlay(w);
    PresentPlay(w);
  }
  if (join == Join::Tail || join == Join::ClockTail) {
    SettleClock(w);
    ScorePenaltySafety(w);
    WritePenaltyTexts(w);
    ReviewAndBook(w);
    if (w.game.GameOverFlag == "Y") {
      HandBack(w);
      return;
    }
    CloseThePlay(w);
  }
  if (!SetNextPhase(w)) return;
  HandBack(w);
}

}  // namespace

}  // namespace scrimmage

void ResolveScrimmagePlay(World& w) {
  using namespace scrimmage;
  ShowFieldBeforeSnap(w);
  RememberFlexFormations(w);
  MapFormationIndexes(w);
  StartPlayReset(w);
  RecountThreeBackTightEnds(w);
  if (w.play.PlayCategory == 2) RollQuarterbackScramble(w);
  RecordStarters(w);

  Join join = CheckStoppagesBeforeSnap(w);
  if (join == Join::Snap) join = RunTheSnap(w);
  if (join == Join::Return) return;
  FinishThePlay(w, join);
}

}  // namespace tf
