#pragma once
// Loading one team of the active league, with all its players, into a game side.
//
// The caller sets w.scratch.TeamNumber (1..192), w.scratch.LoopSide (1..4), the side's
// SideTeamNumber (the same team) and SideCoachType, and the game-mode fields of w.game
// (GameInProgress, GameKind, PlayoffGame, ResumedGame, DepthChartsRebuilt) and
// w.scratch.RawTeamLoad, then calls LoadTeam.

#include "model/World.h"

namespace tf {

// Reads the team into the side: header, settings, coach record, game plan and play-call
// histories of the team, the player block of every roster slot, game highs, nicknames and
// alternate-reality factors; repairs out-of-range values, applies the one-time upgrades under
// their markers, derives ratings, usage figures and lineups. Everything the side held before
// is replaced (the extra-point kicker aside), so nothing of a team loaded earlier stays in
// it. With RawTeamLoad "Y" it stops after the reads and the player checks. A team number
// outside 1..192 loads nothing and leaves the side as it was. Writes only the game plan file.
void LoadTeam(World& w);

// Clears the current-game half of the team's call, score and situation counters in the
// TeamMisc record of the side's team (SideTeamNumber of LoopSide) and sets StatLineMode 3.
void ResetGameTeamCounters(World& w);

}  // namespace tf
