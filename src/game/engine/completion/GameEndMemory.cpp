/*
 * Copies the league data that the end of a game rewrites into members at construction, and assigns
 * it back to the same places in PutBack. The one-argument constructor takes the game and both
 * teams from the current World and hands them to the other, which does the copying. The copies
 * show the World as it stood at construction, so the object has to be built before the first
 * change is made.
 */
#include "game/engine/completion/GameEndMemory.h"

namespace tf {

GameEndMemory::GameEndMemory(const World& w)
    : GameEndMemory(w, w.scratch.SkedGameIndex, w.sides[1].SideTeamNumber, w.sides[2].SideTeamNumber) {}

GameEndMemory::GameEndMemory(const World& w, long game, int visitor, int home)
    : brackets_(w.league.PlayoffBrackets), bracketIndex_(w.league.PlayoffBracketIndex),
      records_(w.league.RecordsTable), recordsFolder_(w.league.RecordsFolder),
      leaders_(w.completion.LeagueLeadersCache), leadersOnDisk_(w.completion.LeadersCacheOnDisk),
      leadersFile_(w.completion.LeadersCacheFile) {
  // A number outside the schedule leaves game_ at 0, so PutBack touches no schedule entry, while
  // the brackets, record books and leaders are still kept.
  if (game >= 1 && game <= League::MaxScheduleGames) {
    game_ = game;
    schedule_ = w.league.Schedule[game];
    companion_ = w.league.ScheduleCompanions[game];
  }
  const int teams[2] = {visitor, home};
  for (int side = 1; side <= 2; ++side) {
    const int team = teams[side - 1];
    // A team number out of range, or a home team equal to the visitor just kept, leaves its
    // Records null, which PutBack skips.
    if (team < 1 || team > kMaxTeams || (side == 2 && team == teams_[0].Number)) continue;
    const League& l = w.league;
    teams_[side - 1] = {team,
                        std::make_unique<Team>(Team{l.TeamHeaders[team], l.CompareTeams[team], l.TeamMisc[team],
                                                    l.GamePlans[team], l.CoachRecords[team], l.OffenseScouting[team],
                                                    l.DefenseScouting[team], l.PlayerGameHighs[team]})};
  }
}

void GameEndMemory::PutBack(World& w) const {
  League& l = w.league;
  if (game_ > 0) {
    l.Schedule[game_] = schedule_;
    l.ScheduleCompanions[game_] = companion_;
  }
  l.PlayoffBrackets = brackets_;
  l.PlayoffBracketIndex = bracketIndex_;
  l.RecordsTable = records_;
  l.RecordsFolder = recordsFolder_;
  w.completion.LeagueLeadersCache = leaders_;
  w.completion.LeadersCacheOnDisk = leadersOnDisk_;
  w.completion.LeadersCacheFile = leadersFile_;
  for (const Kept& kept : teams_) {
    if (!kept.Records) continue;
    const int team = kept.Number;
    const Team& t = *kept.Records;
    l.TeamHeaders[team] = t.Header;
    l.CompareTeams[team] = t.Compare;
    l.TeamMisc[team] = t.Misc;
    l.GamePlans[team] = t.Plan;
    l.CoachRecords[team] = t.Coach;
    l.OffenseScouting[team] = t.Offense;
    l.DefenseScouting[team] = t.Defense;
    l.PlayerGameHighs[team] = t.Highs;
  }
}

}  // namespace tf
