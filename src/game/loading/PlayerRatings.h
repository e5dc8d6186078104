#pragma once
// Ratings and usage figures derived while a team is loaded into the side w.scratch.LoopSide
// (team w.scratch.TeamNumber): each procedure is one portion of a load step. The figures come
// from the real-life line (1), the replay so far (line 2) and the league rules.

#include "model/World.h"

namespace tf {

// The side's SideSeasonGames, TeamGamesPlayed and SeasonLengthFactor (the roster loop runs it
// for every valid player; the values do not depend on the player).
void SetSideSeasonFigures(World& w);

// Breakaway, short yardage, durability, audible and pressure from the old 1..5 scale for the
// player at PlayerIndex (roster loop, when his scale marker is not 22 and his season is
// before 2008).
void ConvertOldScaleRatings(World& w);

// Role classes of the team's receivers and backs raised from their receptions or carries
// (not for college teams).
void RaiseRoleClassesFromUsage(World& w);

// Durability checks, ComputeUsageLevels and the usage-limited flags for slots 1..100, the
// emptying of the level tables outside league games, forced fumbles and estimates of missing
// longest runs and receptions.
void SetUsageLevelsAtLoad(World& w);

// The ratings conversion of slots 1..100: working ratings of non-team slots cleared,
// plausibility checks, CheckReceivingRating, ConvertStatsToRatings, the pass-catching back
// boost and the catch cap.
void ConvertRatingsAtLoad(World& w);

// Rushing baselines of a college team's quarterbacks (nothing for other teams).
void SetCollegeQuarterbackBaselines(World& w);

// Overall defence of slots 1..100 from run defence, pass defence and pass rush.
void SetOverallDefense(World& w);

// Salaries of the team's players, recomputed through SetPlayerSalary where due.
void SetSalariesAtLoad(World& w);

// Receiving ratings: college receivers rated once, no catch rating without receptions,
// a missing one rated.
void SetReceivingRatingsAtLoad(World& w);

// Durability of the team's players raised or lowered against their real games.
void RecheckDurability(World& w);

// The usage baselines of the team's players, once per record.
void SetUsageBaselines(World& w);

// InjuryGamesAllowance of slots 1..100: games each player may still miss to injury.
void SetInjuryAllowances(World& w);

// The role class of the player at PlayerIndex from his workload and ratings.
void SetRoleClassFromWorkload(World& w);
// SetRoleClassFromWorkload for the team's players whose line-1 season is before 2011 (all of
// them for a college team); the caller decides, by the plan's usage-class marker, whether due.
void RecomputeRoleClassesFromWorkload(World& w);

}  // namespace tf
