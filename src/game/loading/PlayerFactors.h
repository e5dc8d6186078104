#pragma once
// Small ratings and codes derived from a player's real-life statistics line (line 1) while a
// team is loaded. They work on the side tables in memory and open no file. The per-player
// procedures work on the player at (w.scratch.LoopSide, w.scratch.PlayerIndex).

#include "model/World.h"

namespace tf {

// Repairs the out-of-range depth bytes, season code and statistics groups of one player's
// lines 1 and 2, and rebuilds an impossible games count from his durability.
void CheckPlayerRecordRanges(World& w);

// The player's usage class ("c", "d", "e") from his line-1 workload.
void SetUsageClassFromStats(World& w);

// The player's rushing-style code ("O", "B", "I", "Q") from his build and line 1; stamps the
// usage record's running-style marker.
void SetRunningStyle(World& w);

// Stamps the ratings-conversion marker and checks the receiving-catch rating against the
// player's receptions, recomputing it through RateReceiver when they disagree. Uses
// w.scratch.TeamNumber for the team's pass attempts.
void CheckReceivingRating(World& w);

// KeyedCorrectly, WorkhorseBonus, DoubleCoveredPct, ReceivingRacRating and
// ReceiverDepthClass of every slot of sides 1 and 2 (sides 3 and 4 while the play analysis
// board, opened from the menus, is shown and no game is in progress).
void DeriveRatingsFromStats(World& w);

// The penalty rating ("+", "-" or blank) from the player's real plays and penalties.
void SetPenaltyRatingFromPlays(World& w);

// Short-yardage and breakaway ratings (and the short-yardage class) from line 1.
void RateBacksFromStats(World& w);

}  // namespace tf
