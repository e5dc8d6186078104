#pragma once
// The steps of the scrimmage play, each a procedure of its own so that it can be run and
// checked alone. ResolveScrimmagePlay (ScrimmagePlay.cpp) runs them in their fixed order.

#include "model/World.h"

namespace tf::scrimmage {

// Where the sequence goes on after a step: the snap follows, or the play skips to one of
// its joins ([Tail], [Clock tail], [Situation]), or the procedure returns at once.
enum class Join { Snap, Tail, ClockTail, Situation, Return };

// Entry and pre-snap bookkeeping.
void ShowFieldBeforeSnap(World& w);
void RememberFlexFormations(World& w);
void MapFormationIndexes(World& w);
void RecountThreeBackTightEnds(World& w);
void RecordStarters(World& w);

// Stoppages instead of a play, in their order; Join::Snap when none applies.
Join CalledDefensiveTimeout(World& w);
Join CalledOffensiveTimeout(World& w);
Join LetClockRun(World& w);
Join RandomOffensiveTimeout(World& w);
Join RandomDefensiveTimeout(World& w);
Join RunoffBeforeSnap(World& w);
Join CheckStoppagesBeforeSnap(World& w);

// The snap and the call at the line.
void StartSnap(World& w);
void CountRedZoneTrip(World& w);
void PrepareLineCall(World& w);
void ComputerReadsDefence(World& w);
void ResolveReadOption(World& w);
void ResolveTripleOptionCall(World& w);
void ChangeCallAtLine(World& w);
void SetTrickPasser(World& w);
void CountAudible(World& w);
void NormalizeDefensiveCall(World& w);
void CountFourthDownCall(World& w);
void SetRunDirections(World& w);
void ComputeMatchupsAtLine(World& w);
void RollLadder(World& w);
void ClearPlayValues(World& w);
void SetKickingTeamCarrier(World& w);
void SetSnapState(World& w);
void RollOddPlays(World& w);

// Captions, scouting entries and call tallies of the call.
void WritePlayAnalysisCaptions(World& w);
void WriteSummaryCaptions(World& w);
void WriteScoutingEntries(World& w);
void CountCallTallies(World& w);
void RecordTheCall(World& w);

// Pre-snap fouls, the free play and the bad snap.
struct PreSnapOdds {
  bool Possible = false;  // false: no pre-snap foul can happen on this play
  int Offence = 0;        // per 1000
  int Defence = 0;
};
bool PreSnapFoulCheckRuns(const World& w);
PreSnapOdds ComputePreSnapOdds(World& w);
Join CheckPreSnapFoul(World& w);
void RollFreePlay(World& w);
int ComputeBadSnapOdds(World& w);
void RollBadSnap(World& w);
void DropRunDirection(World& w);

// The resolution loop: the run branch, or the pass branch and a scramble's run.
void ResolveRunOrPass(World& w);

// Play penalties, out of bounds and after-play events.
int PenaltyEraShift(int seasonYear);
void RollPlayPenalty(World& w);
void CancelPlayPenalty(World& w);
void DecideOutOfBounds(World& w);
void ClearWipedOutFreePlay(World& w);
void ResolveFumbleOfPlay(World& w);
void MeasureAndMilestones(World& w);
void CountSnaps(World& w);
void NarrateCancelledPlay(World& w);
void CheckFoulsOfPlay(World& w);
void DecidePlayPenalty(World& w);
void CheckForFight(World& w);
void TakePlaySeconds(World& w);

// The end of the play: [Tail], [Clock tail], the challenge and booking, [Situation].
void RunOutQuarter(World& w);
void EndOfPeriodLines(World& w);
void TellAfterPlay(World& w);
void PresentPlay(World& w);
void SettleClock(World& w);
void ScorePenaltySafety(World& w);
void WritePenaltyTexts(World& w);
bool ComputerDeclinesChallenge(World& w);
void ReviewAndBook(World& w);
void CloseThePlay(World& w);
bool SetNextPhase(World& w);  // false: the game ended on the play and the procedure returns
void HandBack(World& w);

}  // namespace tf::scrimmage
