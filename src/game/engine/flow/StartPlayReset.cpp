// The start of every scrimmage play: game-long values still empty are filled, the coverage
// figures refreshed, the situation saves taken, the weather may change, the ball carrier's
// slot is found, the play's result state is cleared, the call is classed as a run or a pass
// and a whistle before the snap may cancel the play.

#include <string>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/run/RunFormulas.h"
#include "support/Numbers.h"

namespace tf {
namespace {

bool IsPassCall(const LongCode& call) {
  return IsOneOf(call, "SEAM", "ISOLATE", "SPIKE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR",
                 "HAILMARY", "REVERSEFLEAFLKR", "FAKEPASS", "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB", "TEPASS",
                 "WRPASS");
}

void FindBallCarrierSlot(World& w) {
  PlayState& p = w.play;
  if (p.BallCarrier < 1 || p.OffensiveFormation < 1 || p.OffensiveFormation > 13) return;
  const auto& lineup = w.sides[p.OffenseSide].OffenseLineups[p.OffensiveFormation];
  for (int slot = 6; slot >= 1; --slot) {
    if (lineup[slot] == p.BallCarrier) {
      p.BallCarrierSlot = slot;
      return;
    }
  }
}

void ClearPlayStart(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  PenaltyState& f = w.penalty;
  p.YardsGained = 0;
  p.PassResultCode.clear();
  p.FumbleFlag = "N";
  p.PreviousFirstDownCall = p.FirstDownCall;
  p.FirstDownCall.clear();
  p.PlaySummaryText.clear();
  p.ScoreSummaryText.clear();
  p.ScoreNoteAdded = 0;
  p.PeriodNoteAdded = 0;
  p.NoPlayOff = 0;
  // A play the offence did not get off (the two-minute mark or the period's end before the
  // snap) must not stay so: every later play would skip its statistics and down and distance.
  p.PlayNotRun = 0;
  p.TrickPassOveruse = 0;
  p.EstimatingPlay = 0;
  f.PenaltyPhase = "N";
  f.PenaltyToKickoff = 0;
  f.KickoffPenaltyYards = 0;
  f.KickPenaltyYards = 0;
  f.KickPenaltyOption = 0;
  f.LateFlag = 0;
  f.PenaltySafety = 0;
  w.narration.FlagLabelLine = 0;
  f.PlayFoulSide.clear();
  f.PlayFoulKind.clear();
  f.FightOnPlay = 0;
  f.FightSide = 0;
  f.FightPlayer = 0;
  p.InjuredSide = 0;
  p.InjuredPlayer = 0;
  p.InjuryWeeks = 0;
  p.InjuryLineupChanged = 0;
  p.InjuryNoClockStop = 0;
  p.InjuryStatusWord.clear();
  p.InjuryOnPlay = "N";
  // A change of possession is news for the play that follows it only; left standing, every
  // later play would skip the injured players' return.
  p.PossessionChanged = "N";
  g.DefenseTimeoutCall = "N";
  g.ClockAtPlayStart = g.QuarterSecondsLeft;
  g.ClockAtSnap = g.QuarterSecondsLeft;
  g.PreSnapRunoff = 0;
  g.RunoffStoppedAtTwoMinutes = 0;
  g.TwoMinuteWarning = 0;
  p.PlayStoppedBeforeSnap = 0;
  p.PlayStartYardsToGoal = p.YardsToGoal;
  p.SnapOffenseSide = p.OffenseSide;
  p.PlayStartOffense = p.OffenseSide;
  p.SnapDefenseSide = p.DefenseSide;
  p.DownDistanceApplied = 0;
  w.kick.PuntHitFlag = 0;
  w.narration.SnapLineIndex = 0;
  g.ChallengeablePlayKind.clear();
  w.narration.MissedTacklers.Clear();
  w.narration.MissedTackleCount = 0;
  w.narration.RunPhraseCount = 0;
  w.narration.RunPhrasesUsed.clear();
  w.narration.PlayTextLineTeam.Clear();
  p.SideCoverageType[p.DefenseSide] = p.CoverageType.Text();
  p.PlayCancelled = 0;
}

}  // namespace

void StartPlayReset(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  for (int side = 1; side <= 2; ++side) {
    if (g.BoxActiveCount[side] == 0) g.BoxActiveCount[side] = w.sides[side].ActiveCount;
  }
  if (p.SpecialFormation == 7 || p.SpecialFormation == 9) {
    p.ShotgunFlag = "Y";
    p.PistolFlag = 0;
  }
  if (p.Down == 1 || g.DrivePlays == 0) p.SnapQuarterback = 0;
  ComputeCoverageTightness(w);
  if (!DisplayOff(w)) CheckSituationSave(w);
  const long weatherRoll = Draw(w, 100);
  const long changesAllowed = Draw(w, 10);
  if (weatherRoll == 1 && g.WeatherChangeCount <= changesAllowed) ChangeGameWeather(w);
  FindBallCarrierSlot(w);
  ClearPlayStart(w);
  if (p.DefensiveFormation < 1 || p.DefensiveFormation > 16) p.DefensiveFormation = 1;
  const LongCode& call = p.OffensivePlayCall;
  p.PlayCategory = IsPassCall(call) ? 2 : 1;
  const long whistle = Draw(w, 2500);
  if (call != "DELAY" && g.ClockStopped == "Y" && whistle == 1 && call != "TIMEOUT-OFFENSE" && call != "TIMEOUT" &&
      call != "NO-PLAY" && call != "QBKNEEL") {
    p.PlayCancelled = 1;
  }
  if (call == "SPIKE" || call == "QBKNEEL" || call == "FAKEPASS" || call == "FAKERUN") p.AudibleOptionOn = 0;
  if (p.SpecialFormation == 7) p.ShotgunFlag = "Y";
  if (call == "SPIKE") p.OffenseTempo = 1;
}

}  // namespace tf
