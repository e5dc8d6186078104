/*
 * Keeps the in-memory schedule, whose games sit at 1..SkedGameCount; saving is left to the caller.
 * One status test decides what counts as a game for both the total and the week list, while the
 * weekday clean-up goes by team numbers alone and so also changes removed games.
 */
#include "season/ScheduleModel.h"

#include "support/Numbers.h"

namespace tf {

bool IsScheduledGame(const ScheduleGameRecord& game) {
  const std::string status = game.Status.Get();
  return status == "U" || status == "N" || status == "P";
}

long CountScheduledGames(const League& league) {
  long count = 0;
  for (long g = 1; g <= league.SkedGameCount; ++g)
    if (IsScheduledGame(league.Schedule[g])) ++count;
  return count;
}

std::string ScheduleCityName(const World& w, int team) {
  if (team < 1 || team > kMaxTeams) return {};
  return RTrim(w.league.CityNames[team]);
}

void CleanUpScheduleWeekdays(World& w) {
  League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    if (game.HomeTeam == 0 || game.VisitorTeam == 0) continue;
    if (game.Weekday == kNoWeekday || game.Weekday > kSaturday) game.Weekday = kSunday;
    const int home = game.HomeTeam;
    if (home <= kTransferSlot && l.TeamMisc[home].TimeZone > 4) l.TeamMisc[home].TimeZone = 0;
  }
}

std::vector<long> WeekGamesInListOrder(const World& w, int week) {
  const League& l = w.league;
  std::vector<long> games;
  // Days outside, game numbers inside: with game 3 on Sunday and game 8 on Thursday, the result is
  // 8, 3.
  for (int day : kWeekdayListOrder) {
    for (long g = 1; g <= l.SkedGameCount; ++g) {
      const ScheduleGameRecord& game = l.Schedule[g];
      if (game.HomeTeam == 0 || game.VisitorTeam == 0) continue;
      if (game.Weekday == day && game.Week == week && IsScheduledGame(game)) games.push_back(g);
    }
  }
  return games;
}

long AppendScheduledGame(World& w, int week, int homeTeam, int visitorTeam) {
  League& l = w.league;
  const long g = l.SkedGameCount + 1;
  ScheduleGameRecord& game = l.Schedule[g];
  // Resets the slot first, so fields not set below, such as Weekday, hold the record's defaults.
  game = ScheduleGameRecord{};
  game.Status = "U";
  game.Week = week;
  game.HomeTeam = homeTeam;
  game.HomeCoach = "C";
  game.VisitorTeam = visitorTeam;
  game.VisitorCoach = "C";
  game.ScoreText = "";
  l.SkedGameCount = g;
  return g;
}

void ClearScheduleTables(League& league) {
  league.Schedule.Clear();
  // Cleared with the games because AppendScheduledGame reuses slots from 1 without touching their
  // companions.
  league.ScheduleCompanions.Clear();
  league.SkedGameCount = 0;
}

}  // namespace tf
