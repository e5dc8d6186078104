/*
 * Nests a pass over the roster slots inside one journaled pass over the teams in use, so that the
 * tools supply just their change to a slot, or to a team, and leave loading, saving and rollback
 * to ForEachTeamJournaled.
 */
#include "workbench/RosterMaintenance.h"

#include <functional>

#include "game/loading/LoadLeague.h"
#include "leaguetools/TeamLoop.h"
#include "workbench/LeagueUpdate.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// Every slot of every team in use changed, with the team's own change first.
void EverySlotOfEveryTeam(World& w, const std::function<void(Side&, int slot)>& change,
                          const std::function<void(Side&)>& team = {}) {
  ForEachTeamJournaled(w, [&](Side& side) {
    // An empty std::function throws when called, so the optional team change is tested first.
    if (team) team(side);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) change(side, slot);
  });
}

}  // namespace

void ForEachTeamJournaled(World& w, const std::function<void(Side&)>& change) {
  JournaledLeagueUpdate(w, [&] { ForEachTeamInUse(w, LineupSave::FromSide, change); });
}

// Not repeatable: a second run adds a second year, while the other two tools write fixed values.
void AddOneYearToAge(World& w) {
  EverySlotOfEveryTeam(w, [](Side& side, int slot) { side.Players[slot].Age += 1; });
}

void ClearRealRecordsAndGameRanges(World& w) {
  EverySlotOfEveryTeam(
      w,
      [](Side& side, int slot) {
        PlayerUsageRecord& usage = side.PlayerUsage[slot];
        usage.FirstGame = 0;
        usage.LastGame = 0;
      },
      [&w](Side& side) {
        // The real record sits in a league-wide table indexed by team number, not in the Side.
        TeamMiscRecord& misc = w.league.TeamMisc[side.SideTeamNumber];
        misc.RealWins = 0;
        misc.RealLosses = 0;
        misc.RealTies = 0;
      });
}

void RemoveDraftDataAndGameRanges(World& w) {
  EverySlotOfEveryTeam(w, [](Side& side, int slot) {
    PlayerUsageRecord& usage = side.PlayerUsage[slot];
    usage.FirstGame = 1;
    usage.LastGame = 99;
    usage.GameRangeMarker = 199;
    usage.DraftYear = 0;
    usage.DraftRound = 0;
    usage.DraftPick = 0;
  });
}

}  // namespace tf
