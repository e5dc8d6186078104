// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/flow/GameFlow.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

// The World parameter is left unnamed because no body here reads or changes it: the fault comes
// before any game state is touched by the called procedure.
void SetPlayBox(World&) { NotBuilt("SetPlayBox"); }
void DispatchCalledPlay(World&) { NotBuilt("DispatchCalledPlay"); }
void ResetPlayState(World&) { NotBuilt("ResetPlayState"); }
void ComputeWeatherModifiers(World&) { NotBuilt("ComputeWeatherModifiers"); }
void SetPlayCallingControls(World&) { NotBuilt("SetPlayCallingControls"); }
void ShowPlayClock(World&) { NotBuilt("ShowPlayClock"); }
void RepickComputerKickReturners(World&) { NotBuilt("RepickComputerKickReturners"); }
void ChooseComputerPuntReturner(World&) { NotBuilt("ChooseComputerPuntReturner"); }
void OfferDefenseTimeout(World&) { NotBuilt("OfferDefenseTimeout"); }
void CallOffenseTimeout(World&) { NotBuilt("CallOffenseTimeout"); }
void CallDefenseTimeoutBeforeSnap(World&) { NotBuilt("CallDefenseTimeoutBeforeSnap"); }
void CallDefenseTimeoutAfterPlay(World&) { NotBuilt("CallDefenseTimeoutAfterPlay"); }
void RecordFormationNames(World&) { NotBuilt("RecordFormationNames"); }
// The fault text comes from the string, not from the function itself, so a rename has to change
// both. A call here faults with "PrepareGame is not built yet".
void PrepareGame(World&) { NotBuilt("PrepareGame"); }
void StartNewGame(World&) { NotBuilt("StartNewGame"); }
void CalibrateReplayDrift(World&) { NotBuilt("CalibrateReplayDrift"); }
void SetupAutoplayGame(World&) { NotBuilt("SetupAutoplayGame"); }
void SetDefaultFormations(World&) { NotBuilt("SetDefaultFormations"); }
void TossCoin(World&) { NotBuilt("TossCoin"); }
void ShowCoinToss(World&) { NotBuilt("ShowCoinToss"); }
void AppendPlayLog(World&) { NotBuilt("AppendPlayLog"); }
void StampScoringPlayScore(World&) { NotBuilt("StampScoringPlayScore"); }
void CheckSituationSave(World&) { NotBuilt("CheckSituationSave"); }
// These are ordinary external definitions, so callers link against them. A second definition of
// the same signature in another source file would be a duplicate symbol; the one here has to go in
// the same change that adds the real body.
void SaveSituation(World&) { NotBuilt("SaveSituation"); }
void StartPlayReset(World&) { NotBuilt("StartPlayReset"); }
void ChangeGameWeather(World&) { NotBuilt("ChangeGameWeather"); }
void CheckReturningPlayers(World&) { NotBuilt("CheckReturningPlayers"); }
void ReturnPlayerToLineup(World&) { NotBuilt("ReturnPlayerToLineup"); }
void RuleOutSidelinedPlayer(World&) { NotBuilt("RuleOutSidelinedPlayer"); }
void PickFightParticipant(World&) { NotBuilt("PickFightParticipant"); }
void PlacePenaltyFlagLine(World&) { NotBuilt("PlacePenaltyFlagLine"); }
void AddEndOfPeriodNote(World&) { NotBuilt("AddEndOfPeriodNote"); }
void AppendScoreNote(World&) { NotBuilt("AppendScoreNote"); }
void AnnounceMeasurement(World&) { NotBuilt("AnnounceMeasurement"); }
void ValidateRemotePlayCall(World&) { NotBuilt("ValidateRemotePlayCall"); }
void AddFlagPickedUpLine(World&) { NotBuilt("AddFlagPickedUpLine"); }
void PlaySummaryLine(World&) { NotBuilt("PlaySummaryLine"); }
void MilestoneLines(World&) { NotBuilt("MilestoneLines"); }
void LogFeaturedPlayers(World&) { NotBuilt("LogFeaturedPlayers"); }
void UpdateTickerBoard(World&) { NotBuilt("UpdateTickerBoard"); }
// Control does not come back to the caller, since NotBuilt is declared [[noreturn]]: statements
// after a call to one of these procedures are not reached.
void ChallengeCandidate(World&) { NotBuilt("ChallengeCandidate"); }
void RecordChallengeOutcome(World&) { NotBuilt("RecordChallengeOutcome"); }
void ChallengeWin(World&) { NotBuilt("ChallengeWin"); }
void ChallengeLose(World&) { NotBuilt("ChallengeLose"); }
void CountDoubleCoverDefenders(World&) { NotBuilt("CountDoubleCoverDefenders"); }
void ShowCoverDeepChoices(World&) { NotBuilt("ShowCoverDeepChoices"); }
// The parameter list has to stay the same as the one in the header. With another list this would
// define a separate overload, and callers of the declared procedure would fail to link.
void RefereeAccept(World&) { NotBuilt("RefereeAccept"); }
void RefereeDecline(World&) { NotBuilt("RefereeDecline"); }

}  // namespace tf
