// The per-play reset: the weather factor for the coming play, the facts of the play just
// finished that later readers keep, then every per-play value back to neutral.

#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

void KeepFinishedPlay(World& w) {
  PlayState& p = w.play;
  if (p.TouchdownFlag == "Y") {
    CompletionState& c = w.completion;
    c.TouchdownPlayCategory = p.PlayCategory;
    c.TouchdownYards = p.YardsGained;
    c.TouchdownPassResult = p.PassResultCode;
    c.TouchdownFumbleFlag = p.FumbleFlag;
  }
  p.LastPassResultCode = p.PassResultCode;
}

// Options that carry over from play to play within a drive.
void ResetAtDriveStart(World& w) {
  if (w.game.DrivePlays != 0) return;
  PlayState& p = w.play;
  w.narration.AmbienceTicks = 99999;
  p.HeadOutOfBounds = "N";
  p.QbMustPass = "N";
  p.NoHuddle = "N";
  p.ShotgunFlag = "N";
  p.PistolFlag = 0;
  p.StayIn = 0;
  p.DefensiveStyle = "NORMAL";
}

void ConditionalResets(World& w) {
  // The game plan's shotgun permission has no place in the plan record, so the shotgun
  // flag is left to the drive-start reset.
  if (w.game.ClockStopped == "Y") w.play.OffenseTempo = 0;
  if (w.play.StrongSide.empty()) w.play.StrongSide = "R";
}

void ResetOffensiveCall(World& w) {
  PlayState& p = w.play;
  p.MotionOn = "N";
  p.PlayActionFlag = "N";
  p.RunCounterFlag = "N";
  p.QbRollout = "N";
  p.NdPassOption = "N";
  w.game.TimeoutJustCalled = 0;
  p.LineupChanged = "N";
  p.HardCount = 0;
  p.RoutePlusFlag = 0;
  p.ComboPassOn = 0;
  p.ReadOption = 0;
  p.TripleOption = 0;
  p.RunPassOption = 0;
  p.GenericPlayCall = 0;
  p.AudibleOptionOn = 0;
  p.AudibleChance = 0;
  p.AudibleTriggered = 0;
  p.AudibleCalled = 0;
  p.PossibleFreePlay = 0;
  w.coach.CpuCallRequested = 0;
  p.PassRoute.clear();
  p.RbWidePlayers.Clear();
  p.RbWideFlags.Clear();
  p.WideBackSlot = 0;
  p.ExtraBlockerFlags.Clear();
  p.PassBlockCandidates.Clear();
}

void ResetDefensiveCall(World& w) {
  PlayState& p = w.play;
  p.SafetyBlitz = "N";
  p.CornerBlitz = "N";
  p.RunSupportOn = 0;
  p.BlitzOption = 0;
  p.CoverageTightness = 0;
  p.BlitzerCount = 0;
  p.KeyedRunner = 0;
  p.TightCoverage = 0;
  p.QuickDefenseIndex = 0;
  p.SpareManDefenders = 0;
  p.DefenseAlignmentChanged = 0;
  w.game.DefenseConfusedTimeout = 0;
  p.CoverSpread = "NORMAL";
  p.LinePlay = "NORMAL";
  p.CoverageDepth = "NORMAL";
  p.BlitzerFlags.Clear();
  p.Blitzing.Clear();
  p.DoubleCoveredReceivers.Clear();
  p.QbSpyPlayer.Clear();
  w.game.CoachTimeoutWanted.Clear();
}

void ResetSpecialTeams(World& w) {
  KickState& k = w.kick;
  k.WatchOnside = "N";
  k.WatchFake = "N";
  k.KickoffTouchback = "N";
  k.KickBlockThreat = "N";
  k.BlockedKickLoose = "N";
  k.KickToGoalLine = 0;
  k.ReturnSafe = 0;
  k.KickoffYards = 0;
  k.PuntYards = 0;
  k.KickReturnYards = 0;
  k.PuntHitFlag = 0;
  k.CoverageQuality = 0;
  k.UnexpectedReturner = 0;
  k.KickReturnerRepick = 0;
  k.PuntReturnerRepick = 0;
  w.penalty.KickPenaltyYards = 0;
  w.penalty.KickPenaltyOption = 0;
  k.ExtraPointJustRun = 0;
  k.KickPenaltyTold = 0;
  k.PuntReturnCall.clear();
  k.KickResult.clear();
  k.FieldGoalResult = " ";
}

void ResetPlayResult(World& w) {
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  p.TouchdownFlag = "N";
  p.FumbleFlag = "N";
  p.RanOutOfBounds = "N";
  p.PassDeflected = "N";
  p.DroppedPass = "N";
  p.BadPassThrown = "N";
  p.PassRushPressure = "N";
  p.QuarterbackHurried = "N";
  p.HeavyRushFlag = "N";
  p.ShortPlayFlag = "N";
  p.PitchCaughtFlag = "N";
  p.FumbleChainFlag = "N";
  n.BigRunFlag = "N";
  p.SeriesChanged = "N";
  p.FirstDownGained = "N";
  p.YardsGained = 0;
  p.PlayCategory = 0;
  p.FumbleReturnYards = 0;
  p.InterceptionDepth = 0;
  p.InterceptionReturnYards = 0;
  n.DivingEffortTold = 0;
  n.LeapingEffortTold = 0;
  n.CatchCalled = 0;
  p.DownDistanceApplied = 0;
  p.LongFourthDownMiss = 0;
  p.BreakInPlay = 0;
  n.DroppedAndRecoveredFlag = 0;
  p.SkipPenaltyDraw = 0;
  p.BreakawayMark = 0;
  p.HitDefender = 0;
  p.LadderReceiver = 0;
  p.FumbleLateralReceiver = 0;
  p.PassResultCode.clear();
  p.PlayStands = "Y";
  p.CreditForcedFumble = 1;
}

void ResetPlayers(World& w) {
  PlayState& p = w.play;
  p.Tackler = 0;
  p.TackleAssist1 = 0;
  p.TackleAssist2 = 0;
  p.TackleAssist3 = 0;
  p.BeatenBlocker = 0;
  p.MissedBlocker = 0;
  p.HoleBlocker = 0;
  w.penalty.PenalizedPlayer = 0;
  p.CoveringDefender = 0;
  p.PassDefender = 0;
  p.Sacker = 0;
  p.PassRusher = 0;
  p.PassDefenderSlot = 0;
  p.MissedTackler = 0;
  w.scratch.TempPlayerIndex = 0;
  w.narration.BallCarrierName.clear();
  p.PassRusherName.clear();
}

void ResetPenalties(World& w) {
  PenaltyState& f = w.penalty;
  f.PenaltyFlag = "N";
  f.PenaltyOnPlay = "N";
  f.PenaltyAddedToPlay = "N";
  f.PenaltyAutoFirstDown = "N";
  f.PenaltyLossOfDown = "N";
  f.PenaltyMustAccept = "N";
  f.PenaltyDeclineAdvised = "N";
  f.ReturnPenaltyFlag = "N";
  f.PenaltyPhase = "N";
  f.OffsettingPenalties = "N";
  f.PenaltySpot = 0;
  f.PenaltyYards = 0;
  f.PenaltySafety = 0;
  f.LateFlag = 0;
  f.FlagPickedUp = 0;
  f.PreSnapFoul = "N";
  f.PenaltyName.clear();
  f.PenaltyDecision.clear();
  f.PlayFoulKind.clear();
  f.PlayFoulSide.clear();
  f.PenaltyAllowed = 1;
}

void ResetInjuriesAndClock(World& w) {
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  p.InjuryOnPlay = "N";
  p.InjuryWeeks = 0;
  p.InjuryNoClockStop = 0;
  p.InjuryDurationText.clear();
  n.PbpInjurySlot.Clear();
  n.PbpInjurySide.Clear();
  n.PbpHurtSlot.Clear();
  n.PbpHurtSide.Clear();
  w.game.TimeoutRunoffChoice = 0;
  w.game.TimeoutPause = 0;
  w.game.ChallengeablePlayKind.clear();
}

void ResetNarration(World& w) {
  NarrationState& n = w.narration;
  n.PlayShowBusy = 0;
  w.play.ScoreNoteAdded = 0;
  n.KickSpeechLine = 0;
  n.RunSpeechLine = 0;
  n.SnapLineIndex = 0;
  n.KickLineIndex = 0;
  n.TouchdownLabelLine = 0;
  n.FlagLabelLine = 0;
  n.FirstDownLabelLine = 0;
  n.FumbleLabelLine = 0;
  n.FacemaskLine = 0;
  n.ScrambleLine = 0;
  n.CompletionLine = 0;
  n.MissedTackleLine = 0;
  n.MissedTacklePhrase = 0;
  n.PbpSpecialLine = 0;
  n.KickoffAnnounced = 0;
  n.PuntAnnounced = 0;
  n.PreSnapMovementTold = 0;
  n.MismatchPhraseSaid = 0;
  n.FirstDownPhraseSaid = 0;
  n.BreakawayPhraseUsed = 0;
  n.ScoringPhraseUsed = 0;
  n.OnHisFeetPhraseUsed = 0;
  n.CutPhraseSaid = 0;
  n.NoRoomPhraseSaid = 0;
  n.CoveragePhraseSaid = 0;
  n.FoulPhraseSaid = 0;
  n.PassContactTold = 0;
  n.QbHitAfterThrow = 0;
  n.QbHitTold = 0;
  n.ContestedBallTold = 0;
  n.PassDeflectionTold = 0;
  n.ReceiverDrilledTold = 0;
  n.ThrownThroughEndZone = 0;
  n.LongRunMarkYard = 0;
  n.LongRunMarkStep = 0;
  n.TouchdownLeap = 0;
  n.DirectSnapAlertShown = 0;
  w.play.PlaySummaryText.clear();
  w.play.ScoreSummaryText.clear();
  n.ReverseRunnerName.clear();
  n.OffTackleRunnerName.clear();
  n.PbpFirstNewLine = 1;
  n.PlayTextLineTeam.Clear();
  n.SpeechParts.Clear();
  w.game.PeriodEnded = 0;
  w.game.PlayStatsPosted = 0;
  w.play.UsagePenaltyMarked.Clear();
}

}  // namespace

void ComputeWeatherModifiers(World& w) {
  GameState& g = w.game;
  g.WeatherFactor = 0;
  if (g.RainLevel >= 4) {
    g.WeatherFactor = -0.9;
  } else if (g.RainLevel == 3) {
    g.WeatherFactor = -0.6;
  } else if (g.RainLevel >= 1) {
    g.WeatherFactor = -0.3;
  }
  if (g.SnowLevel >= 4) {
    g.WeatherFactor = -1.5;
  } else if (g.SnowLevel == 3) {
    g.WeatherFactor = -1.1;
  } else if (g.SnowLevel >= 1) {
    g.WeatherFactor = -0.7;
  }
}

void ResetPlayState(World& w) {
  ComputeWeatherModifiers(w);
  KeepFinishedPlay(w);
  ResetAtDriveStart(w);
  ConditionalResets(w);
  ResetOffensiveCall(w);
  ResetDefensiveCall(w);
  ResetSpecialTeams(w);
  ResetPlayResult(w);
  ResetPlayers(w);
  ResetPenalties(w);
  ResetInjuriesAndClock(w);
  ResetNarration(w);
}

}  // namespace tf
