#pragma once
// Game flow: the between-plays controller and the dispatcher, the per-play resets, timeouts,
// game preparation, default formations, the coin toss, the play log and situation saves,
// the play's notes and summaries, players leaving and returning, the score ticker, replay
// challenges, and the computer paths of the game screen and the in-game dialogs.

#include "model/World.h"

namespace tf {

// Between plays.
void SetPlayBox(World& w);                    // the between-plays controller (a loop)
void DispatchCalledPlay(World& w);            // runs the play once a human's calls are in
void ResetPlayState(World& w);                // the reset at the end of every play
void ComputeWeatherModifiers(World& w);       // WeatherFactor from the rain and snow levels
// The team's passing and rushing profile from its players' real-life lines (owners of the
// side's slots only): TeamYardsPerCompletion, TeamRunPercent and TeamReceiverRating.
void SetTeamProfile(World& w, int side);
void SetPlayCallingControls(World& w);
void ShowPlayClock(World& w);
void RepickComputerKickReturners(World& w);
void ChooseComputerPuntReturner(World& w);

// Timeouts.
void OfferDefenseTimeout(World& w);
void CallOffenseTimeout(World& w);
void CallDefenseTimeoutBeforeSnap(World& w);
void CallDefenseTimeoutAfterPlay(World& w);
// A timeout taken after the play, charged already: its summary line and its film record, of
// the timeout kind with the timeout text as its one line.
void LogTimeoutAfterPlay(World& w, int callingSide);
void RecordFormationNames(World& w);

// Game preparation and start.
void PrepareGame(World& w);
void StartNewGame(World& w);
void CalibrateReplayDrift(World& w);
void SetupAutoplayGame(World& w);
void SetDefaultFormations(World& w);          // base formations and coverage for the next play
// The end of a zoom: the narration of the last play, made while nothing was shown, comes on the
// window with the rest of the moment the zoom ended at.
void ShowNarrationAfterZoom(World& w);
// A person's game that a zoom plays by the computer up to its moment: both coaches are the
// computer's for now (the coaches chosen are kept for the zoom's end, which gives the person
// his side back). A launcher plays such a game on the game window, as the person's game it is,
// and not as a computer game without one.
bool ZoomedPersonsGame(const World& w);
void TossCoin(World& w);
void ShowCoinToss(World& w);

// The play log, the play-summary lines and situation saves.
void AppendPlayLog(World& w);
// Moves FilmRecordCount on to the play's film record: the first 250 plays keep their own
// records and every later play rewrites the last one, so the count never passes the log.
int NextFilmRecord(GameState& g);
void StampScoringPlayScore(World& w);
void CheckSituationSave(World& w);
void SaveSituation(World& w);

// Start of a scrimmage play.
void StartPlayReset(World& w);
void ChangeGameWeather(World& w);

// Players leaving and returning.
void CheckReturningPlayers(World& w);
void ReturnPlayerToLineup(World& w);          // the player ReturnLoopPlayer of ReturnLoopSide
void RuleOutSidelinedPlayer(World& w);
void PickFightParticipant(World& w);          // sets FightSide and FightPlayer

// Notes, summaries and milestones of a play.
void PlacePenaltyFlagLine(World& w);
void AddEndOfPeriodNote(World& w);
void AppendScoreNote(World& w);
void AnnounceMeasurement(World& w);           // sets FirstDownCall
void ValidateRemotePlayCall(World& w);        // leaves RemoteCallValid 1 for a good call
void AddFlagPickedUpLine(World& w);
void PlaySummaryLine(World& w);
void MilestoneLines(World& w);
void LogFeaturedPlayers(World& w);
void UpdateTickerBoard(World& w);
// A ticker club's record beside its city, "(10-5)" or "(7-8-1)", empty before its first game;
// the quarter in front of a ticker clock, "1st " .. "4th ", "OT ".
std::string TickerRecordText(int won, int lost, int tied);
// Loads the league's TICKER snapshots into TickerRecords / TickerRecordCount (no draws). The
// ten-minute ticker window reads them from memory, where the game's own ticker writer leaves
// only its newest snapshot.
void LoadTickerSnapshots(World& w);
std::string TickerQuarterLabel(int quarter);

// Replay challenges.
void ChallengeCandidate(World& w);
void RecordChallengeOutcome(World& w);
void ChallengeWin(World& w);                  // the replay-challenge dialog's outcomes
void ChallengeLose(World& w);
// The replay-challenge window's question to a person, or its note of a computer's challenge
// (with " Please wait.."), or the booth's; empty for a kind it has no text for.
std::string ChallengeQuestion(World& w);
// The referee's "play under review" phrase as the booth's review opens (when the game window
// shows and the announcements are on).
void AnnounceBoothReview(World& w);

// The coverage counts the defence panel shows and the engine reads.
void CountDoubleCoverDefenders(World& w);     // sets DoubleCoverBacks
// The most backs a man coverage may leave deep without an assignment (the blitzing backs are
// kept in DbBlitzers).
int CountMaxDeepZoneBacks(World& w);
void ShowCoverDeepChoices(World& w);          // recomputes ZoneDbChoices, keeps DeepZoneBacks in range
void RefereeAccept(World& w);                 // the referee dialog's Accept and Decline
void RefereeDecline(World& w);
// The penalty window's reveal and announcement; between two computer coaches it accepts by
// itself, otherwise it opens for the decision (the penalty routines show it through here).
void ShowRefereeWindow(World& w);

}  // namespace tf
