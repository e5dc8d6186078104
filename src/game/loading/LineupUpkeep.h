#pragma once
// The team loader's lineup and game-plan upkeep: the side's lineup tables from the lineup
// bytes of the player records, one-time renumbering and tuning of an older plan, the field
// pictures of a new season, the pre-1980 depth-chart rebuild and the starting-quarterback
// chart. Each procedure is one step of the load; they take no arguments and work on the side
// w.scratch.LoopSide, the team w.scratch.TeamNumber (its GamePlans and TeamMisc entries) and
// the side's team header. Nothing is reported; out-of-range bytes are cleared.

#include "model/World.h"

namespace tf {

// Inside the roster loop, for the valid player w.scratch.PlayerIndex: lineup bytes above 11
// and a kick-returner number above 3 are cleared in his records, then his lineup slots go to
// OffenseSlotByPlayer / DefenseSlotByPlayer and his special-teams flags make him the side's
// returner, punter, kicker, holder or long snapper (the last flagged player in slot order
// holds a job). A player injured during a league game in progress, or made inactive by the
// game-day list, keeps his record bytes but gets no lineup entries and no job.
void LoadPlayerLineupSlots(World& w);

// After the usage levels: in a non-exhibition game in progress, a computer-coached side's
// quarterback (lineup slot 6 of offensive formations 1..13) is taken out when his passing
// usage level is not 0 or his usage is limited.
void ClearLimitedQuarterbackSlots(World& w);

// Field pictures: unless the team's horizontal dry picture is named after its city or is a
// generic "h-" picture, the pictures are chosen again at a new season (ChooseFieldPicture)
// and a team before 1932 gets the no-hashmark pictures once; the plan then records the
// team's season year as the one its pictures belong to.
void RefreshFieldPictures(World& w);

// Brings a plan and lineups written under an older numbering of the formations up to date,
// once (plan marker 2084 becomes 123). The lineup shifts are dropped when the depth charts
// were rebuilt at the previous step that sets DepthChartsRebuilt; that flag becomes 0.
void UpgradeFormationNumbering(World& w);

// Once per plan (marker 2966): thins out receiver-heavy formations of the offensive
// personnel grids when the team has few receivers with real-life receptions.
void TuneReceiverFormations(World& w);

// Once per team of a season before 1980 (plan marker 3733): preferred sides from the
// historical tables, default depth charts and freshly filled lineups, written back into the
// players' records.
void RebuildHistoricalLineups(World& w);

// The range checks of the plan's per-player block of regular-season figures that a playoff
// league keeps for each of the team's players: implausible figures are cleared, all eight
// for that player.
void CheckPlayoffUsageBlock(World& w);

// Clears starting-quarterback chart entries that do not name a quarterback (or a passer with
// at least 5 real-life attempts) of the team; in a league game in progress with the chart
// switched on, the chart's healthy starter for this game takes slot 6 of offensive
// formations 1..12 and the previous holders of that slot lose it.
void CheckStartingQbChart(World& w);

// Writes the side's lineup tables and special-teams assignments back into the records of
// player slot `slot` of side `side`: formation slots, the kick-returner number (kept when he
// returns no kicks), the long-snapper and holder flags (set when he holds the job, else
// kept) and the punt-returner, punter, field-goal and kickoff flags (set to whether he holds
// the job).
void StorePlayerLineupsInRecords(World& w, int side, int slot);

// The same for every player of the side whose team byte is w.scratch.TeamNumber.
void StoreTeamLineupsInRecords(World& w);

}  // namespace tf
