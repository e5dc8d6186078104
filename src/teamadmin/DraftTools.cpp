/*
 * Carries out two league-wide resets: ReleasePlayers turns the players of the teams in use into
 * free agents, and EraseTeams deletes rosters and league files and blanks the city names. Both
 * load the league before touching any slot, and both finish by resetting sides 1 to 4 and marking
 * the agents as not loaded.
 */
#include "teamadmin/DraftTools.h"

#include <memory>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/gamescreen/films/SavedGames.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/TeamLoop.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kFreeAgentTeam = 255;
constexpr int kDefaultRoleLevel = 3;

// A released player keeps nothing of his team's lineups, roles and depth charts.
void ClearTeamAssignments(Side& side, int slot) {
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  for (U8& s : x.OffenseSlots) s = 0;
  for (U8& s : x.DefenseSlots) s = 0;
  x.Formation13Slot = 0;
  x.Formation16Slot = 0;
  PlayerRecord& p = side.Players[slot];
  p.IsKickoffKicker = 0;
  p.IsLongSnapper = 0;
  p.IsHolder = 0;
  p.IsPuntReturner1 = 0;
  p.IsPunter = 0;
  p.IsFieldGoalKicker = 0;
  p.KickReturnerSlot = 0;
  // The three options return to level 3, not to zero like the assignments above.
  p.PlayerOption1 = kDefaultRoleLevel;
  p.PlayerOption2 = kDefaultRoleLevel;
  p.PlayerOption3 = kDefaultRoleLevel;
  PlayerRatingsRecord& r = side.PlayerRatings[slot];
  for (U8* rank : {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE, &r.DepthDE, &r.DepthDT, &r.DepthILB,
                   &r.DepthOLB, &r.DepthCB, &r.DepthS, &r.IsPuntReturner2})
    *rank = 0;
}

void ClearSides(World& w) {
  for (int s = 1; s <= 4; ++s) {
    auto fresh = std::make_unique<Side>();
    // Team number and coach type are carried over; everything else in the side falls back to its
    // defaults.
    fresh->SideTeamNumber = w.sides[s].SideTeamNumber;
    fresh->SideCoachType = w.sides[s].SideCoachType;
    w.sides[s] = std::move(*fresh);
  }
}

}  // namespace

void ReleasePlayers(World& w) {
  DeleteLeagueFile(w, "DRAFTLOG");
  DeleteLeagueFile(w, "DRAFT.TXT");
  LoadLeague(w);
  ForEachTeamInUse(w, LineupSave::Stored, [&w](Side& side) {
    const int team = w.scratch.TeamNumber;
    // Counted once per team, then advanced before each write: with 40 agents on file, the first
    // released player goes to block 41.
    long agents = CountFreeAgents(w);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // A slot whose player doesn't carry this team's number is left as it is and uses up no
      // block.
      if (side.Players[slot].PlayerTeam != team) continue;
      side.Players[slot].PlayerTeam = kFreeAgentTeam;
      ClearTeamAssignments(side, slot);
      // The block is taken from the slot after the new team number and the cleared assignments are
      // in place, so the agent is stored without his old roles.
      WriteAgentBlock(w, ++agents, SlotBlock(side, slot));
    }
  });
  w.windows.AgentsLoaded = "N";
  ClearSides(w);
}

void EraseTeams(World& w) {
  LoadLeague(w);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w, slot)) continue;
    DeleteLeagueFile(w, RosterFileName(slot));
    w.league.CityNames[slot] = "";
  }
  for (const char* name : {"TEAMS", "SCORES", "FbCoaches", "TEAMMISC", "SKED", "SKED2", "BIGGAME", "DRAFTLOG",
                           "DRAFT.TXT", "FBAlternate"})
    DeleteLeagueFile(w, name);
  // Covers all slots, including those the first loop passed over as not in use, before
  // SaveCityNames runs.
  for (int slot = 1; slot <= kMaxTeams; ++slot) w.league.CityNames[slot] = "";
  SaveCityNames(w);
  ClearSides(w);
  w.league.TeamHeaders = {};
  w.windows.AgentsLoaded = "N";
}

}  // namespace tf
