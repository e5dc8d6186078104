/*
 * Walks the league's teams through game side 1, one at a time, and hands each loaded team to a
 * callback; one of the two loops also saves the team before the next load. Both loops set
 * TeamNumber, LoopSide and the side's team number before LoadTeam, so the callback finds these
 * shared fields naming its own team.
 */
#include "leaguetools/TeamLoop.h"

#include <algorithm>

#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "data/TeamFiles.h"

namespace tf {

void ForEachTeamInUse(World& w, LineupSave save, const std::function<void(Side&)>& change, int lastSlot) {
  for (int t = 1; t <= std::min(lastSlot, static_cast<int>(kMaxTeams)); ++t) {
    if (!IsUsedSlot(w, t)) continue;
    w.scratch.TeamNumber = t;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = t;
    LoadTeam(w);
    change(w.sides[1]);
    // Raised only after change has run and lowered on both ways out of SaveTeam, so a failed save
    // does not leave the mode set for later code.
    if (save == LineupSave::Stored) w.game.BatchResetMode = 1;
    try {
      SaveTeam(w);
    } catch (...) {
      w.game.BatchResetMode = 0;
      throw;
    }
    w.game.BatchResetMode = 0;
  }
}

void LoadEachTeamInUse(World& w, const std::function<void(int team, const Side& side)>& each) {
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!IsUsedSlot(w, team)) continue;
    w.scratch.TeamNumber = team;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    each(team, w.sides[1]);
  }
}

void CopyRegularSeasonUsage(const Side& side, GamePlanRecord& plan) {
  const TeamRecord& header = side.SideTeamHeader;
  const int teamGames = header.Wins + header.Losses + header.Ties;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    const StatLine& line = side.StatLines[2][p];
    // With a record of 9-6-1 the team has 16 games: a player with 14 missed 2, and one with 17
    // gets 0 instead of -1.
    plan.RegularSeasonGamesMissed[p] = std::max(teamGames - static_cast<int>(line.Games), 0);
    plan.CarriedRushAttempts[p] = line.RushAttempts.Get();
    plan.CarriedReceptions[p] = line.Receptions.Get();
    plan.CarriedPassAttempts[p] = line.PassAttempts.Get();
    plan.RegularSeasonKickReturns[p] = line.KickReturns.Get();
    plan.CarriedPuntReturns[p] = line.PuntReturns.Get();  // a byte: larger counts saturate
    plan.CarriedPunts[p] = line.Punts.Get();
    plan.CarriedFieldGoalAttempts[p] = line.FieldGoalsAttempted.Get();
  }
}

}  // namespace tf
