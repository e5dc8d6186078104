// The per-play reset: the weather factor for the coming play, the facts of the play just
// finished that later readers keep, then every per-play value back to neutral.

#include <string>
#include <string_view>
#include <type_traits>

#include "game/engine/flow/GameFlow.h"
#include "support/ShortCode.h"

namespace tf {
namespace {

// Every field named takes the one value.
template <class V, class... Fields>
void SetAll(const V& value, Fields&... fields) {
  ((fields = value), ...);
}

// Every text field named takes the one text. A packed code takes the literal itself, a store of
// constants; a string mostly holds it already ("N"), and a comparison of lengths is cheaper than
// a string assignment.
template <std::size_t N, class... Fields>
void SetAll(const char (&value)[N], Fields&... fields) {
  const std::string_view text(value, N - 1);
  const auto set = [&](auto& field) {
    if constexpr (IsPackedCode<std::remove_cvref_t<decltype(field)>>::value) field = value;
    else if (field != text) field = text;
  };
  (set(fields), ...);
}

// Every table named is emptied.
template <class... Tables>
void ClearAll(Tables&... tables) {
  (tables.Clear(), ...);
}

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
  SetAll("N", p.HeadOutOfBounds, p.QbMustPass, p.NoHuddle, p.ShotgunFlag);
  SetAll(0, p.PistolFlag, p.StayIn);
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
  SetAll("N", p.MotionOn, p.PlayActionFlag, p.RunCounterFlag, p.QbRollout, p.NdPassOption, p.LineupChanged);
  SetAll(0, w.game.TimeoutJustCalled, p.HardCount, p.RoutePlusFlag, p.ComboPassOn, p.ReadOption, p.TripleOption,
         p.RunPassOption, p.GenericPlayCall, p.AudibleOptionOn, p.AudibleChance, p.AudibleTriggered, p.AudibleCalled,
         p.PossibleFreePlay, w.coach.CpuCallRequested, p.WideBackSlot);
  p.PassRoute.clear();
  ClearAll(p.RbWidePlayers, p.RbWideFlags, p.ExtraBlockerFlags, p.PassBlockCandidates);
}

void ResetDefensiveCall(World& w) {
  PlayState& p = w.play;
  SetAll("N", p.SafetyBlitz, p.CornerBlitz);
  SetAll(0, p.RunSupportOn, p.BlitzOption, p.CoverageTightness, p.BlitzerCount, p.KeyedRunner, p.TightCoverage,
         p.QuickDefenseIndex, p.SpareManDefenders, p.DefenseAlignmentChanged, w.game.DefenseConfusedTimeout);
  SetAll("NORMAL", p.CoverSpread, p.LinePlay, p.CoverageDepth);
  ClearAll(p.BlitzerFlags, p.Blitzing, p.DoubleCoveredReceivers, p.QbSpyPlayer, w.game.CoachTimeoutWanted);
}

void ResetSpecialTeams(World& w) {
  KickState& k = w.kick;
  SetAll("N", k.WatchOnside, k.WatchFake, k.KickoffTouchback, k.KickBlockThreat, k.BlockedKickLoose);
  SetAll(0, k.KickToGoalLine, k.ReturnSafe, k.KickoffYards, k.PuntYards, k.KickReturnYards, k.PuntHitFlag,
         k.CoverageQuality, k.UnexpectedReturner, k.KickReturnerRepick, k.PuntReturnerRepick,
         w.penalty.KickPenaltyYards, w.penalty.KickPenaltyOption, k.ExtraPointJustRun, k.KickPenaltyTold);
  k.PuntReturnCall.clear();
  k.KickResult.clear();
  k.FieldGoalResult = " ";
}

void ResetPlayResult(World& w) {
  PlayState& p = w.play;
  NarrationState& n = w.narration;
  SetAll("N", p.TouchdownFlag, p.FumbleFlag, p.RanOutOfBounds, p.PassDeflected, p.DroppedPass, p.BadPassThrown,
         p.PassRushPressure, p.QuarterbackHurried, p.HeavyRushFlag, p.ShortPlayFlag, p.PitchCaughtFlag,
         p.FumbleChainFlag, n.BigRunFlag, p.SeriesChanged, p.FirstDownGained);
  SetAll(0, p.YardsGained, p.PlayCategory, p.FumbleReturnYards, p.InterceptionDepth, p.InterceptionReturnYards,
         n.DivingEffortTold, n.LeapingEffortTold, n.CatchCalled, p.DownDistanceApplied, p.LongFourthDownMiss,
         p.BreakInPlay, n.DroppedAndRecoveredFlag, p.SkipPenaltyDraw, p.BreakawayMark, p.HitDefender,
         p.LadderReceiver, p.FumbleLateralReceiver);
  p.PassResultCode.clear();
  // A foul before the snap held back the last play's booking; the next play books again.
  w.penalty.StatsPending = "Y";
  p.CreditForcedFumble = 1;
}

void ResetPlayers(World& w) {
  PlayState& p = w.play;
  SetAll(0, p.Tackler, p.TackleAssist1, p.TackleAssist2, p.TackleAssist3, p.BeatenBlocker, p.MissedBlocker,
         p.HoleBlocker, w.penalty.PenalizedPlayer, p.CoveringDefender, p.PassDefender, p.Sacker, p.PassRusher,
         p.PassDefenderSlot, p.MissedTackler, w.scratch.TempPlayerIndex);
  w.narration.BallCarrierName.clear();
  p.PassRusherName.clear();
}

void ResetPenalties(World& w) {
  PenaltyState& f = w.penalty;
  SetAll("N", f.PenaltyFlag, f.PenaltyOnPlay, f.PenaltyAddedToPlay, f.PenaltyAutoFirstDown, f.PenaltyLossOfDown,
         f.PenaltyMustAccept, f.PenaltyDeclineAdvised, f.ReturnPenaltyFlag, f.PenaltyPhase, f.OffsettingPenalties,
         f.PreSnapFoul);
  SetAll(0, f.PenaltySpot, f.PenaltyYards, f.PenaltySafety, f.LateFlag, f.FlagPickedUp);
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
  SetAll(0, p.InjuryWeeks, p.InjuryNoClockStop, w.game.TimeoutRunoffChoice, w.game.TimeoutPause);
  p.InjuryDurationText.clear();
  ClearAll(n.PbpInjurySlot, n.PbpInjurySide, n.PbpHurtSlot, n.PbpHurtSide);
  w.game.ChallengeablePlayKind.clear();
}

void ResetNarration(World& w) {
  NarrationState& n = w.narration;
  SetAll(0, n.PlayShowBusy, w.play.ScoreNoteAdded, n.KickSpeechLine, n.RunSpeechLine, n.SnapLineIndex,
         n.KickLineIndex, n.TouchdownLabelLine, n.FlagLabelLine, n.FirstDownLabelLine, n.FumbleLabelLine,
         n.FacemaskLine, n.ScrambleLine, n.CompletionLine, n.MissedTackleLine, n.MissedTacklePhrase,
         n.PbpSpecialLine, n.KickoffAnnounced, n.PuntAnnounced, n.PreSnapMovementTold, n.MismatchPhraseSaid,
         n.FirstDownPhraseSaid, n.BreakawayPhraseUsed, n.ScoringPhraseUsed, n.OnHisFeetPhraseUsed, n.CutPhraseSaid,
         n.NoRoomPhraseSaid, n.CoveragePhraseSaid, n.FoulPhraseSaid, n.PassContactTold, n.QbHitAfterThrow,
         n.QbHitTold, n.ContestedBallTold, n.PassDeflectionTold, n.ReceiverDrilledTold, n.ThrownThroughEndZone,
         n.LongRunMarkYard, n.LongRunMarkStep, n.TouchdownLeap, n.DirectSnapAlertShown, w.game.PeriodEnded,
         w.game.PlayStatsPosted);
  // The interference drawn on the last pass must not flag this one: the foul check reads the
  // draw of every pass, and the narration draws it again on only some of them.
  SetAll(0, n.InterferenceDrawn);
  // The narration's per-play markers: what it told on this play and the lines it told them
  // on. Left standing they steer the next play's narration and its draws (a runner who once
  // cut outside would run out of bounds on every later tackle).
  SetAll(0, n.JumpNarrated, n.DefenseConfused, n.TackleLineOpen, n.KeyedRunnerSaid, n.FacemaskWaved,
         n.StandsLeapFlag, n.DebugPlayLinesSwitch, n.InterferenceTold, n.WobblyPassTold, n.PasserHitLine,
         n.FlagRequestTold, n.DropBackLine, n.DeflectionLine, n.ContestedCatchTold, w.play.FourthDownBreakup,
         n.FirstDownCalledFlag, n.LadderPitchMan, n.OneManToBeatTold, n.StillOnFeetTold, n.CutOutsideFlag,
         n.MissedTackleSlot, n.RunnerGoneFlag, w.completion.ExtraPointPauseCheck, w.completion.PeriodClockExpired,
         w.completion.PauseFromStatsUpdate);
  n.PitchFumbleFlag = "N";
  w.play.PlaySummaryText.clear();
  w.play.ScoreSummaryText.clear();
  n.ReverseRunnerName.clear();
  n.OffTackleRunnerName.clear();
  n.PbpFirstNewLine = 1;
  ClearAll(n.PlayTextLineTeam, n.SpeechParts, w.play.UsagePenaltyMarked);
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
