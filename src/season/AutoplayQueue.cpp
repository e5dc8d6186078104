/*
 * Picks the next game to autoplay by scanning the schedule afresh at each call, so a changed
 * status counts at once and no separate queue has to be kept in step.
 */
#include "season/AutoplayQueue.h"

#include "support/Bounded.h"

namespace tf {
namespace {

bool Queued(const ScheduleGameRecord& game) { return game.Status.Get() == "N"; }

}  // namespace

int WeekdayRank(int weekday) {
  switch (weekday) {
    case 5: return 100;  // Thursday
    case 6: return 200;  // Friday
    case 7: return 300;  // Saturday
    case 0:
    case 1: return 400;  // Sunday
    case 2: return 500;  // Monday
    case 3: return 600;  // Tuesday
    case 4: return 700;  // Wednesday
    default: return 0;
  }
}

long QueueKey(const World& w, long game) {
  const ScheduleGameRecord& g = w.league.Schedule[game];
  const int home = g.HomeTeam;
  // A home number outside 1..kMaxTeams counts as zone 0 instead of indexing the team records. Week
  // 3, Sunday, zone 2 gives 300000 + 400 + 2 = 300402.
  const long zone = home >= 1 && home <= kMaxTeams ? long{w.league.TeamMisc[home].TimeZone} : 0;
  return long{g.Week} * 100000 + WeekdayRank(g.Weekday) + zone;
}

long NextQueuedGame(const World& w) {
  long best = kNoQueuedGameKey;
  long chosen = 0;
  for (long game = w.league.SkedGameCount; game >= 1; --game) {
    if (!Queued(w.league.Schedule[game])) continue;
    const long key = QueueKey(w, game);
    if (key <= best) {
      best = key;
      chosen = game;
    }
  }
  return chosen;
}

bool AnyQueuedGame(const World& w) {
  for (long game = 1; game <= w.league.SkedGameCount; ++game)
    if (Queued(w.league.Schedule[game])) return true;
  return false;
}

void UnqueueAllGames(World& w) {
  // Games with a status other than "N" keep it.
  for (long game = 1; game <= w.league.SkedGameCount; ++game)
    if (Queued(w.league.Schedule[game])) w.league.Schedule[game].Status = "U";
}

}  // namespace tf
