#pragma once
// Lineups of a game side: the 13 offensive and 16 defensive lineups, the special-teams
// roles, the fourteen depth charts, the automatic fillers that complete them and the
// strength figures the play formulas read.
//
// Every procedure works on side w.scratch.LoopSide and takes its other inputs from the
// shared scratch values (LineupNo, LineupSlot, PlayerIndex, TeamNumber, the position codes),
// as the rest of the program sets them just before a call. Roster slots are 1..100; 0 in a
// lineup slot or a role means nobody.

#include "model/World.h"

namespace tf {

// --- Tables and slot fit -------------------------------------------------------------------

// Empties every lineup, remembered slot and special-teams role of the side, in the side
// tables and in the players' records (stored slots and role marks). Fills nothing.
void EraseSideLineups(World& w);

// Sets all fourteen depth-chart values of all 100 roster slots of the side to 0.
void ClearDepthCharts(World& w);

// Whether a player with offensive code OffensePosition fits slot LineupSlot of offensive
// lineup LineupNo (flexible layouts from the game plan of TeamNumber). Sets SlotFits ("Y"/"N")
// and OffenseFormationIndex (of the play). A lineup outside 0..13 or a slot outside 1..11 answers "Y".
void CheckOffensiveSlotFit(World& w);

// The same for defensive code DefensePosition in slot LineupSlot of defensive lineup
// LineupNo (0..16); sets SlotFits.
void CheckDefensiveSlotFit(World& w);

// The catalogue formation whose layout lineup `lineup` uses for team `team`: the lineup's own
// number, or for lineups 1 and 2 the game plan's flexible entry when it is not 0.
int OffenseFormationFor(const World& w, int team, int lineup);
int DefenseFormationFor(const World& w, int team, int lineup);

// The effective ratings player PlayerIndex brings to slot LineupSlot of offensive lineup
// LineupNo (slot layout of CurrentFormationIndex) right now: sets TeamNumber, OffensePosition
// and SlotFits, and leaves EffectiveRunRating and EffectivePassRating (never below 0).
void ComputeBlockerRatings(World& w);

// The same for a defender in defensive lineup LineupNo: sets TeamNumber, DefensePosition (the
// position he counts as) and SlotFits, and leaves EffectiveRunRating, EffectivePassRating,
// EffectivePassRush and EffectiveRating.
void ComputeDefenderRatings(World& w);

// --- Automatic fillers ---------------------------------------------------------------------

// Fills every empty slot of the 13 offensive lineups with the best-scoring eligible player.
void AutofillOffense(World& w);

// Fills every empty slot of the 16 defensive lineups; for a computer-coached defence in a
// game it then orders the two safeties of formations 1..9.
void AutofillDefense(World& w);

// Fills every empty special-teams role (snapper, holder, kickers, punter, returners, then the
// extra-point kicker and the coverage starters). Does nothing while BatchResetMode is 1.
void AutofillSpecialTeams(World& w);

// Chooses ExtraPointKicker when it is 0.
void PickKicker(World& w);

// Chooses each empty entry of StCoveragePlayers 1..3.
void PickCoveragePlayers(World& w);

// --- Strengths, depth charts, the driver and loading -----------------------------------------

// Recomputes the side's offensive, defensive and coverage strength figures from its lineups.
// A lineup whose inputs read as when its figures were last worked out keeps them.
void ComputeLineupStrengths(World& w);

// Whether the kept figures of one lineup of a side, when its inputs still read as when they
// were worked out, equal a fresh rating of the lineup (a debug check of what the keys read).
bool KeptLineupStrengthHolds(const World& w, int sideNo, bool offense, int lineup);

// Throws away the side's depth charts and builds new ones from real-life statistics and
// ratings (10 for the first player of a chart down to 1 for the tenth).
void BuildDefaultDepthCharts(World& w);

// Fills every empty lineup slot and special-teams role of the side, then recomputes its
// strengths. With AutofillStrengthsOnly "Y" only the strengths are recomputed.
void AutofillAllLineups(World& w);

// Rebuilds the side's lineups and special-teams roles from the players' remembered slots and
// marks, leaving out (in a game) players who may not play today. Does nothing while
// BatchResetMode is 1.
void LoadSideLineups(World& w);

// The play's sides and formations and the 11 offensive and 11 defensive players of their
// current lineups (formations held to 1..13 and 1..16; a player outside the roster is 0), as
// the internet update credits them.
NetState::PlaySides CurrentPlaySides(const World& w);

}  // namespace tf
