#pragma once
// The player-level checks the team loader runs while it reads a team into the side
// w.scratch.LoopSide: the roster loop and the per-player upkeep steps that follow it. Each
// procedure is one step (or one named portion of a step) of the load and works on
// w.scratch.TeamNumber, the side's team header, the team's game plan and settings record.
// "The team's players" are the slots whose PlayerTeam is the team number.

#include "model/World.h"

namespace tf {

// Reads the team's roster file (league folder, "FB3." + team) slot by slot into the side:
// each master record is checked, valid players get the rest of their block, injuries are
// brought up to date for the game about to be played, codes and counters are repaired,
// the side's season figures are set and old-scale ratings converted. Calls ApplyPlayerFixes,
// CheckPlayerRecordRanges, PickInjuryType, SetPlayerCoachSettings and the loading of each
// eligible player's lineup slots and special-teams jobs.
void RunRosterLoop(World& w);

// After the roster loop: the extra-point job of non-kickers and the one-time usage-record
// defaults (halfbacks, new counters, coach defaults, fiction, value, game range).
void ApplyKickingAndUsageDefaults(World& w);

// The original team of each of the team's players, once per marker value.
void SetOriginalTeams(World& w);

// Players of the team who share a surname get "Surname,I" as display name. Runs after
// SplitPlayerName has filled the name tables for slots 1..100.
void SetSharedSurnameDisplayNames(World& w);

// The usage-record upkeep of the team's players, each part under its marker: preferred
// sides, emergencies, usage class, coverage, running style, biography, coach settings,
// crunch time and blowouts, pulling, usage boxes.
void ApplyUsageRecordUpkeep(World& w);

// Uniform numbers of an implausible roster, photo file names, and the old 1..5 durability
// from the 1..10 one (slots 1..100).
void CheckUniformsPicturesAndDurabilityScale(World& w);

// Ages and quarterback audible and pressure ratings (slots 1..100), the team file's format
// marker (2000) and the floor of 6 season games of the side.
void CheckAgesAndQuarterbackRatings(World& w);

// Linemen's blocking floors, games of early backs and the validity recheck (slots 1..100).
void RecheckLinemenEarlyBacksAndValidity(World& w);

// Base defensive ratings above 15 blank the player's defensive position (team's players).
void CheckDefensivePositions(World& w);

// Line-2 split ranges and the season and game values of the ratings-record pairs.
void CheckSplitAndPairRanges(World& w);

// Season values of the kicking counters (slots 1..100).
void CheckKickingCounters(World& w);

// Game values of every ratings-record pair become 0; depth-chart bytes above 10 become 0.
void ClearGameHalvesAndDepthCharts(World& w);

}  // namespace tf
