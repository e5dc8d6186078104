// Game preparation: two loaded teams become a game ready for its opening coin toss. Every
// per-game table starts over, the game's random factors are drawn, per-side figures come from
// the real-life lines, the league's replay drift is measured, the point spread set, the ball
// placed for the opening kickoff and the base formations put in; then the game starts.

#include <algorithm>
#include <cmath>

#include "data/PointSpread.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/completion/RecordedGames.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/GameTeamCounters.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {
namespace {

bool OwnsSlot(const World& w, int side, int slot) {
  return w.sides[side].Players[slot].PlayerTeam == w.sides[side].SideTeamNumber;
}

int GamesPlayed(const TeamRecord& team) { return team.Wins + team.Losses + team.Ties; }

// ---- steps 1 to 4 -------------------------------------------------------------------------

void StartGameFigures(World& w) {
  w.game.OvertimeFlag = "N";
  w.game.GameEraYear = std::max<int>(w.sides[1].SideTeamHeader.SeasonYear, w.sides[2].SideTeamHeader.SeasonYear);
  w.play.BallHashSpot = "M";
  w.play.BallLateralZone = "M";
  w.narration.AmbienceTicks = 99999;
}

void ClearGroupA(World& w) {
  w.play.CustomCoverageDepth.Clear();
  w.game.WeatherChangeCount = 0;
  w.game.BoxActiveCount.Clear();
}

// A triangular spread over 0.8..1.2, and one game in ten close to 1.
void DrawPlayCallOveruseScale(World& w) {
  const double u1 = DrawUniform(w);
  const double u2 = DrawUniform(w);
  w.game.PlayCallOveruseScale = 1 + 0.2 * u1 - 0.2 * u2;
  if (Draw(w, 10) == 1) w.game.PlayCallOveruseScale = 1 + 0.04 * DrawUniform(w);
}

void ClearSidePlayMix(Side& s) {
  s.PassRouteCounts.Clear();
  s.GamePassesByDepth.Clear();
  s.GameRunsByKind.Clear();
  s.GamePassPlays = 0;
  s.GameRunPlays = 0;
  s.GameOffensePlays = 0;
}

void ClearGroupB(World& w) {
  for (int side = 1; side <= 2; ++side) {
    ClearSidePlayMix(w.sides[side]);
    w.sides[side].PlayerEjected.Clear();
  }
  PenaltyState& f = w.penalty;
  f.PenaltyLossOfDown = "N";
  f.PenaltyAutoFirstDown = "N";
  f.PenaltyAddedToPlay = "N";
  f.PenaltyMustAccept = "N";
  f.PenaltyDeclineAdvised = "N";
  f.PenaltyOnPlay = "N";
  f.PenaltyName.clear();
  f.PenalizedPlayer = 0;
  f.PenaltySafety = 0;
  f.KickPenaltyYards = 0;
  f.PenaltyYards = 0;
  f.PenaltySpot = 0;
  f.ReturnPenaltyFlag = "N";
  if (w.play.StrongSide.empty()) w.play.StrongSide = "R";
  w.play.ShotgunFlag = "N";
  w.game.InjuryUpdateText.clear();
  w.play.StarPlayerIndex = 0;
  w.play.StarPlayerSide = 0;
  w.play.StarPlayerNote.clear();
  w.game.TossDeferred = 0;
  w.play.LastCustomOffFormation.Clear();
  w.play.LastCustomDefFormation.Clear();
  w.game.AutoplayGameJoined = 0;
  w.completion.AutoplayExitRequested = 0;
}

// What the narration and the scheduled games' run keep for one game: remarks made once a
// game, the quarterback's hits (the pass formula reads them too), the drive starts announced.
void ClearOnceAGameFlags(World& w) {
  // Offensive panel: the poor-play-choice warning is on again for both sides every game.
  w.game.PoorCallWarningOn[1] = 1;
  w.game.PoorCallWarningOn[2] = 1;
  NarrationState& n = w.narration;
  n.ContextSaid.Clear();
  n.LastGameSaid.Clear();
  n.QbHitCount.Clear();
  n.HitsImpactTold.Clear();
  n.DriveStartAnnounced.Clear();
  w.completion.JoinPending = 0;
  w.completion.LateGamePauseTaken = 0;
  w.completion.GameEndedFlag = 0;
  w.display.HiddenUniformsShown = 0;  // the new game's uniform pictures are loaded afresh
  w.play.PlayStartYardsToGoal = 0;
  // The last game's final kickoff return (a touchback's seconds read it): the opening kickoff
  // reads it before any play of this game sets it.
  w.kick.KickoffReturnYards = 0;
  // The defence's kick call as the last kick left it: the offensive coach's field-goal
  // estimate reads it, and the last game's must not weigh on this game's first estimates.
  w.kick.KickDefenseCall.clear();
  // The era figures of the defence come with each scrimmage play's match-ups, and for the
  // opening kickoff from the kickoff itself: none is carried over from the last game.
  PlayState& p = w.play;
  for (double* era : {&p.DefenseEraFactor, &p.DefenseEraRushAverage, &p.DefenseEraCompletionPct,
                      &p.DefenseEraInterceptionPct, &p.DefenseEraYardsPerCompletion, &p.DefenseEraSacksPer100,
                      &p.DefenseEraPuntAverage, &p.DefenseEraPuntReturnAverage, &p.DefenseEraKickReturnAverage,
                      &p.DefenseEraFieldGoalPct}) {
    *era = 0;
  }
  // The pre-game weather lists start from their first entries, as for the first game: a
  // selection equal to the last game's would change nothing, a different one redraws the
  // weather pictures, so the last game's weather would decide this game's draws.
  w.game.WeatherTempText.clear();
  w.game.WeatherWindEntry = 0;
  w.game.WeatherPrecipEntry = 0;
  // The narration buffer: a kickoff writes over its first lines only, and the play log keeps
  // every line of the buffer.
  w.narration.PlayTextLines.Clear();
  // The interference the last pass narration drew; each pass narration decides it afresh,
  // but a pass told without that step reads it as it stands.
  w.narration.InterferenceDrawn = 0;
  // The sides at the last snap, which the opening kickoff's log record names.
  p.SnapOffenseSide = 0;
  p.SnapDefenseSide = 0;
  // The coverage, its defender's name and the possession change of the last game's final
  // play: the opening kickoff and the first call read them before any play of this game.
  w.play.CoveredBy.Clear();
  w.play.CoveringDefenderName.clear();
  w.play.PossessionChanged = "N";
}

void ClearReplayCorrections(World& w) {
  GameState& g = w.game;
  g.RushAvgCorrection = 0;
  g.InsideRunAvgCorrection = 0;
  g.OutsideRunAvgCorrection = 0;
  g.CompletionRateCorrection = 0;
  g.InterceptionRateCorrection = 0;
  g.SackRateCorrection = 0;
  g.YardsPerCompletionCorrection = 0;
  g.InterceptionReturnCorrection = 0;
  g.PuntReturnCorrection = 0;
  g.KickReturnCorrection = 0;
  g.PuntAverageCorrection = 0;
  g.FieldGoalRateCorrection = 0;
}

// ---- steps 6 to 9: per-side figures from the real-life lines ----------------------------

// The replay has run away from a team's real run share: its computer offence leans back.
void ComputeRunShareCorrection(World& w, int side) {
  const Side& s = w.sides[side];
  if (GamesPlayed(s.SideTeamHeader) <= 0) return;
  double r1 = 0, p1 = 0, r2 = 0, p2 = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!OwnsSlot(w, side, slot)) continue;
    const StatLine& real = s.StatLines[1][slot];
    const StatLine& replay = s.StatLines[2][slot];
    r1 += real.RushAttempts;
    p1 += real.PassAttempts + real.TimesSacked;
    r2 += replay.RushAttempts;
    p2 += replay.PassAttempts + replay.TimesSacked;
  }
  if (!(r1 + p1 > 100 && r2 + p2 > 40)) return;
  const double realShare = r1 / (r1 + p1);
  const double replayShare = r2 / (r2 + p2);
  if (replayShare > 0) {
    w.game.RunShareCorrection[side] = std::clamp(std::pow(realShare / replayShare, 3), 0.7, 1.3);
  }
}

void SetRunShareCorrections(World& w) {
  w.game.RunShareCorrection[1] = 1;
  w.game.RunShareCorrection[2] = 1;
  if (w.sides[1].SideTeamHeader.SeasonYear != w.sides[2].SideTeamHeader.SeasonYear) return;
  for (int side = 1; side <= 2; ++side) ComputeRunShareCorrection(w, side);
}

void StartFatigueTables(World& w) {
  w.game.InjuryNotes.Clear();
  w.game.InjuryNoteCount = 0;
  w.game.PendingInjuryHistory.clear();
  w.play.MeterBonusFlag.Clear();
  w.play.ConsecutiveSnaps.Clear();
  w.play.PeriodSnaps.Clear();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.play.PlaysRested[side][slot] = 5 * w.sides[side].PlayerRatings[slot].UsageClass - 490;
    }
  }
}

// College teams that ran many plays a game in real life play hurry-up more often. The
// draw is made for every college side; the rate is compared only with ten games or more,
// since a team without games has no rate.
void SetCollegeHurryUp(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.game.HurryUpTendency[side] = 0;
    const Side& s = w.sides[side];
    if (s.SideTeamHeader.TeamKind.Get() != "C") continue;
    double games = 0, plays = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const StatLine& real = s.StatLines[1][slot];
      games = std::max<double>(games, real.Games);
      plays += real.RushAttempts + real.PassAttempts;
    }
    const long threshold = 65 + Draw(w, 10);
    if (games >= 10 && plays / games > threshold) {
      w.game.HurryUpTendency[side] = std::min(10, static_cast<int>(Int((plays / games - 70) / 1.5)));
    }
  }
}

// ---- steps 10 to 13 -----------------------------------------------------------------------

void ClearLeavingPlayers(World& w) {
  PlayState& p = w.play;
  p.SavedOffenseSlot.Clear();
  p.SavedDefenseSlot.Clear();
  p.SavedReturnerIndex.Clear();
  p.WasExtraPointKicker.Clear();
  p.WasKickoffKicker.Clear();
  p.WasFieldGoalKicker.Clear();
  p.WasPunter.Clear();
  p.WasPuntReturner1.Clear();
  p.WasLongSnapper.Clear();
  p.WasHolder.Clear();
}

void ClearGroupC(World& w) {
  GameState& g = w.game;
  g.BlowoutFlag = "N";
  g.CloseLateGame = 0;
  w.penalty.PenaltyToKickoff = 0;
  w.penalty.KickoffPenaltyYards = 0;
  w.penalty.KickPenaltyYards = 0;
  w.penalty.KickPenaltyOption = 0;
  w.screen.GameSetupCancelled = 0;
  w.narration.PlayShowBusy = 0;
  w.play.DefensiveEndsSwapped.Clear();
  w.play.OutsideLinebackersSwapped.Clear();
  g.SummaryPlayNumbers.Clear();
  g.HighlightPlayNumbers.Clear();
  g.DriveStartPlays.Clear();
  g.ScoringPlayNumbers.Clear();
  g.SavedRunoffOption = 0;
  g.OvertimePossessionDone.Clear();
  g.DriveCount = 0;
  g.DriveTimeText.clear();
  g.DriveResultText.clear();
  g.DriveSummaryLines.Clear();
  for (int side = 1; side <= 2; ++side) {
    w.sides[side].RestOverride.Clear();
    w.sides[side].PresetInactive.Clear();
  }
  w.play.ConsecutiveTargets.Clear();
  w.play.ConsecutiveCarries.Clear();
  w.play.PlaysOut.Clear();
  ClearLeavingPlayers(w);
  w.play.SeasonHighNoted.Clear();
  w.play.PlayerBlitzCounts.Clear();
  // Each side's starting lineups are recorded at its first snap of this game; a mark left
  // from the game before would keep that game's lineups in this game's box score.
  g.OffenseStartersRecorded.Clear();
  g.DefenseStartersRecorded.Clear();
  g.OffenseStarterLines.Clear();
  g.DefenseStarterLines.Clear();
  g.TickerRecords.clear();
}

void StartCoverageTables(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.play.RotateCoverage[side] = 1;
    w.play.CoverageGrades[side].Fill(-1);
  }
}

void ClearRatingsGameCounters(PlayerRatingsRecord& r) {
  r.FieldGoalAttemptDistance[3] = 0;
  r.FieldGoalMadeDistance[3] = 0;
  r.Kickoffs[3] = 0;
  r.KickoffTouchbacks[3] = 0;
  r.KickoffYardage[3] = 0;
  r.KickoffsReturned[3] = 0;
  r.KickoffReturnYardsAllowed[3] = 0;
  r.OffensiveSnaps[3] = 0;
  r.DefensiveSnaps[3] = 0;
  r.TeamOffensivePlays[3] = 0;
  r.TeamDefensivePlays[3] = 0;
  r.OffensiveStarts[3] = 0;
  r.DefensiveStarts[3] = 0;
  r.Blitzes[3] = 0;
  r.CoverageTargets[3] = 0;
  r.CoverageCompletions[3] = 0;
  r.MissedTackles[3] = 0;
}

}  // namespace

void SetTeamProfile(World& w, int side) {
  const Side& s = w.sides[side];
  double completions = 0, passYards = 0, rushes = 0, passes = 0, receptions = 0, receiving = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!OwnsSlot(w, side, slot)) continue;
    const StatLine& real = s.StatLines[1][slot];
    completions += real.Completions;
    passYards += real.PassingYards;
    rushes += real.RushAttempts;
    passes += real.PassAttempts + real.TimesSacked;
    receptions += real.Receptions;
    receiving += real.Receptions * static_cast<double>(s.PlayerExtras[slot].Receiving);
  }
  GameState& g = w.game;
  g.TeamYardsPerCompletion[side] = passYards / (completions + 1);
  if (g.TeamYardsPerCompletion[side] < 8) g.TeamYardsPerCompletion[side] = 11;
  g.TeamRunPercent[side] = std::clamp<int>(CInt(rushes / (rushes + passes + 1) * 100), 25, 75);
  g.TeamReceiverRating[side] = std::clamp(receiving / (receptions + 1), 3.5, 7.5);
}

namespace {

void StartPlayerGameLines(World& w) {
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.sides[side].StatLines[3][slot].Games = 0;
      ClearRatingsGameCounters(w.sides[side].PlayerRatings[slot]);
    }
    SetTeamProfile(w, side);
  }
}

void ClearGroupD(World& w) {
  GameState& g = w.game;
  g.InjuryReportLines.Clear();
  g.InjuryReportCount.Clear();
  g.HighlightLines.Clear();
  g.HighlightCount = 0;
  w.kick.WatchOnside = "N";
}

void StartCallState(World& w) {
  PlayState& p = w.play;
  p.PreviousDefensiveCall = "BASIC";
  p.PreviousCoverageType = "MAN";
  p.PreviousCoverageDepth = "NORMAL";
  p.PreviousLinePlay = "NORMAL";
  w.game.WeatherChosen = 0;
  w.game.PreGameShown = 0;
  for (int side = 1; side <= 2; ++side) {
    w.game.AudiblesLeft[side] = w.league.LeagueRules.AudibleLimit;
    w.sides[side].SideScrimmagePlays = 0;
  }
  w.game.GameDefenseCalls.Clear();
  w.game.GameDefenseCallCount.Clear();
  w.game.OffensivePlayLog.Clear();
  w.game.OffensivePlayCount.Clear();
}

// ---- steps 15 to 18 -----------------------------------------------------------------------

void StartGameLogs(World& w) {
  GameState& g = w.game;
  g.ScoringPlayCount = 1;
  g.ScoringSummaryLines.Clear();
  g.FilmRecordCount = 0;
  g.PlayLog.Reset();
  w.screen.CoinTossActivated = 0;
  w.screen.DeferNoticeShown = 0;
  g.WeatherSet = 0;
  w.screen.FieldImageLoaded = 0;
  for (int side = 1; side <= 2; ++side) g.ChallengesLeft[side] = w.league.LeagueRules.ChallengesPerGame;
}

void ClearGroupE(World& w) {
  GameState& g = w.game;
  g.PlayRunGainPct.Clear();
  g.PlayRunAverage.Clear();
  g.PlayOffenseCallText.Clear();
  g.PlayDefenseCallText.Clear();
  g.PlayCategories.Clear();
  g.PlayOffenseStarNote.Clear();
  g.PlayDefenseStarNote.Clear();
  g.PlayOffenseStarPlayer.Clear();
  g.PlayDefenseStarPlayer.Clear();
  g.PlayQbRunPct.Clear();
  g.PlaySackPct.Clear();
  g.PlayInterceptPct.Clear();
  g.PlayPassCompPct.Clear();
  g.PlayResultText.Clear();
  g.PlayFumblePct.Clear();
  g.RouteAverageGain.Clear();
  g.PlayRunAvgDelta.Clear();
  g.PlayRunGainPctDelta.Clear();
  g.PlayRunFirstDownPctDelta.Clear();
  g.PlayRunTdPctDelta.Clear();
  g.CompletionPctShift.Clear();
  g.PlayPassIntPctDelta.Clear();
  g.PlayPassTdDelta.Clear();
  g.PlayPassAvgDelta.Clear();
  g.SackPctShift.Clear();
  g.PlayRouteValue.Clear();
}

void StartWeatherAndTries(World& w) {
  GameState& g = w.game;
  g.SnowLevel = 0;
  g.RainLevel = 0;
  g.AutoStepFired = "N";
  w.completion.BoxScoreMailed = 0;
  w.completion.GameDataMailed = 0;
  w.play.NoTouchdownFlag = 0;
  w.kick.TryForTwo.clear();
  g.OvertimePossessions.Clear();
  g.PossessionOvertime = 0;
  ClearGroupE(w);
  w.play.QbSpyPlayer.Clear();
}

void ClearPlayerGameSplits(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      s.PassingSplits[3][slot] = PassingSplitsRecord{};
      s.RushReceiveSplits[3][slot] = RushReceiveSplitsRecord{};
      s.ExtraStatLines[3][slot] = ExtraStatRecord{};
      ClearRatingsGameCounters(s.PlayerRatings[slot]);
    }
  }
}

void StartClock(World& w) {
  GameState& g = w.game;
  g.PlayCount = 0;
  w.narration.PlayTextHistory.Reset();
  w.net.InternetMyTurn = 0;
  w.play.Quarter = 1;
  g.QuarterSecondsLeft = w.league.LeagueRules.QuarterMinutes * 60L;
  w.play.OffenseTempo = 0;
  g.TwoMinuteWarningGiven.Fill("N");
  g.QuarterPoints.Clear();
  w.play.CoverageType = "MAN";
  w.play.CoverageDepth = "NORMAL";
  w.play.CornerbacksSwapped.Clear();
  g.CoinTossWinner = 0;
  g.TossLoserSide = 0;
  g.SecondHalfReceivingSide = 0;
  g.SecondHalfKickingSide = 0;
  g.TickerSegmentShown.Clear();
  g.TickerHistory.Clear();
}

// ---- steps 19 to 24 -----------------------------------------------------------------------

void StartPlaySummaryList(World& w) {
  GameState& g = w.game;
  g.GameInjuryNotes.clear();
  g.SkipGameDisplay = "N";
  g.InstantGame = "N";
  g.PlaySummaryLines.Reset();
  g.SummaryLineCount = 1;
  g.PlaySummaryLines[1].OffenseCallCaption = "1st Quarter";
}

void ClearSideGameTotals(Side& s) {
  for (long* total : {&s.PassAttemptsToday, &s.PassCompletionsToday, &s.PassTouchdownsToday,
                      &s.InterceptionsThrownToday, &s.PassYardsToday, &s.RushAttemptsToday, &s.TeamRushYards,
                      &s.TeamRushTouchdowns, &s.SackedToday, &s.GameSackYardsLost, &s.FumblesToday,
                      &s.FumblesLostToday, &s.InterceptionsToday,
                      &s.InterceptionReturnYardsToday, &s.GameSafeties, &s.SideScrimmagePlays,
                      &s.OffensiveSnapCount, &s.FirstDownsToday, &s.PenaltiesToday, &s.PenaltyYardsToday,
                      &s.ThirdDownAttempts, &s.ThirdDownConversions, &s.FourthDownAttempts,
                      &s.FourthDownConversions, &s.NetOffenseYards, &s.GameKickReturns, &s.GameKickReturnYards,
                      &s.GamePuntReturns, &s.GamePuntReturnYards, &s.GamePunts, &s.GamePuntYards,
                      &s.GameFieldGoalAttempts, &s.GameFieldGoalsMade, &s.GameExtraPointAttempts,
                      &s.GameExtraPointsMade, &s.TeamRushFirstDowns, &s.TeamRuns10Plus, &s.TeamRecFirstDowns,
                      &s.TeamReceptions, &s.TeamRecDrops, &s.TeamPassTargets, &s.TeamReceivingYards,
                      &s.TeamRec25Plus, &s.TeamReceivingTouchdowns, &s.TeamBadPasses, &s.TeamPasses25Plus,
                      &s.TeamFairCatches, &s.TeamPuntReturnTouchdowns, &s.TeamKickReturnTouchdowns,
                      &s.TeamTackles, &s.TeamSacks, &s.TeamPassesDefensed, &s.TeamHurries, &s.TeamStuffs,
                      &s.TeamInterceptions, &s.TeamInterceptionYards, &s.TeamInterceptionTouchdowns,
                      &s.TeamFumbleRecoveries, &s.TeamFumbleReturnTouchdowns, &s.TeamLongestReception,
                      &s.TeamLongestRun, &s.TeamLongestPass, &s.TeamLongestPuntReturn, &s.TeamLongestKickReturn,
                      &s.TeamLongestInterceptionReturn}) {
    *total = 0;
  }
}

void ClearGroupF(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    ClearSideGameTotals(s);
    w.game.QuarterPoints[side].Clear();
    w.game.TimeoutsLeft[side] = 3;
    s.PassingPenaltyLevel.Clear();
    s.ReceivingPenaltyLevel.Clear();
    s.RushingPenaltyLevel.Clear();
  }
}

}  // namespace

int KickoffSpotYardsToGoal(const World& w) { return 100 - w.league.LeagueRules.KickoffLine; }

void StartNewGame(World& w) {
  if (w.game.ScenarioMode == "Y") return;
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    CountActivePlayers(w);
  }
  // A hosted game is prepared before the opponent's side is chosen: until then no host side.
  const int hostSide = w.net.InternetHostSide;
  w.play.OffenseSide = w.net.InternetHosting == "Y" && (hostSide == 1 || hostSide == 2) ? hostSide : 2;
  w.play.DefenseSide = OtherSide(w.play.OffenseSide);
  w.game.GameSituation = "GAMESTART-1";
}

void PrepareGame(World& w) {
  // A new game: its own identity (a game taken up again from a saved game takes its saved one
  // back), and no saved game of it yet.
  w.game.GameIdentity = NewGameIdentity(w);
  w.game.GameSaved = 0;
  // The team-choice window names its sides' folders after this; other launchers' teams are
  // the league folder's.
  w.game.ExhibitionTeamFolders = {};
  // A new game's animation keeps nothing of an earlier game's plays.
  PresenterOf(w).ResetAnimation(w);
  // No person's box stands yet, and no resumed source waits for one.
  w.game.BoxRandomStateSet = 0;
  w.game.ResumeRandomPending = 0;
  StartGameFigures(w);
  ClearGroupA(w);
  ClearOnceAGameFlags(w);
  DrawPlayCallOveruseScale(w);
  ClearGroupB(w);
  ClearReplayCorrections(w);
  CalibrateReplayDrift(w);
  SetRunShareCorrections(w);
  StartFatigueTables(w);
  SetCollegeHurryUp(w);
  ClearGroupC(w);
  StartCoverageTables(w);
  StartPlayerGameLines(w);
  ClearGroupD(w);
  StartCallState(w);
  ComputePointSpread(w);
  StartGameLogs(w);
  StartWeatherAndTries(w);
  ClearPlayerGameSplits(w);
  StartClock(w);
  w.play.YardsToGoal = KickoffSpotYardsToGoal(w);
  w.kick.KickoffYardLine = w.league.LeagueRules.KickoffLine;
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  SetDefaultFormations(w);
  StartNewGame(w);
  StartPlaySummaryList(w);
  for (int side = 1; side <= 2; ++side) ClearGameTeamCounters(w, side, GameCounterReset::Preparation);
  ClearGroupF(w);
}

}  // namespace tf
