#pragma once
// Game rules: match-ups and coverage, audibles, field zones, penalties, play seconds, the
// clock, periods and overtime, down and distance, injuries and fights, per-play statistics
// and star-player notes. Fatigue (engine/Fatigue.h) and injury narration
// (engine/InjuryNarration.h) keep their own headers.

#include "model/World.h"

namespace tf {

// Before the snap.
void ComputePrePlayMatchups(World& w);
// The match-ups' era averages over the defending side's players (the side other than
// OffenseSide); the kicking formulas read what the latest call left.
void AverageDefenseEra(World& w);
void AssignCoverage(World& w);
void ClassifyReceiverThreats(World& w);
// The special formation of a three-back backfield from the game plan's setting (1..3; 0 none).
int FullHouseSpecialFormation(int planSetting);
void ComputeAudibleChance(World& w);
void ClassifyFieldZones(World& w);

// Penalties.
void CheckPenalties(World& w);                // runs the family named by PenaltyPhase
void ClearPenaltyEnforcement(World& w);
void ShowRefereeDialog(World& w);

// Clock, periods, down and distance.
void ComputePlaySeconds(World& w);            // sets RunoffThisPlay
// One between-play runoff option's seconds about x: Int(x + u - v) + R(4) - R(4).
double RunoffOptionDraw(World& w, double x);
void UpdateClockAfterPlay(World& w);
void WriteTickerEntry(World& w);
void CheckEndOfPeriod(World& w);
void CheckOvertimeEnd(World& w);
void UpdateDownAndDistance(World& w);

// Injuries and fights.
void CheckInjuries(World& w);
void RemovePlayerFromGame(World& w);          // the player LoopSide, PlayerIndex for InjuryWeeks
void ApplyInjuryToRoster(World& w);           // the player InjuredSide, InjuredPlayer
void CheckFights(World& w);
void CheckLateScratches(World& w);
void AppendInjuryHistory(World& w);
// The game's injury-history lines held so far (GameState::PendingInjuryHistory) appended to the
// league's history, at the game's end, inside its journal; none are held afterwards.
void WritePendingInjuryHistory(World& w);
void WritePostGameInjuryReport(World& w);

// Statistics of the play.
void UpdatePlayStats(World& w);
void StarPlayerNotes(World& w);

}  // namespace tf
