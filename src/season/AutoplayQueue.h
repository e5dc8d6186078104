#pragma once
// The order in which the Scheduled Games window starts queued games: each game of status "N"
// gets a key from its week, its weekday and its home team's time zone, and the smallest key
// starts next. This is the order of the week display: week, then Thursday to Wednesday, then
// eastern to pacific home time zone, then game number.

#include "model/World.h"

namespace tf {

// The key the search starts from; every queued game's key is below it.
inline constexpr long kNoQueuedGameKey = 9999999;

// The rank of a weekday code within a week: Thursday 100 .. Wednesday 700, Sunday (1 and the
// unset 0) 400, codes above 7 rank 0.
int WeekdayRank(int weekday);

// Week x 100000 + the weekday's rank + the home team's time zone. The week display has turned
// weekdays 0 and above 7 into Sunday and time zones above 4 into 0 before a run starts.
long QueueKey(const World& w, long game);

// The queued game ("N") with the smallest key, 0 when none is queued. The search walks from
// the last game down and takes a key equal to the best so far, so equal keys go to the
// lowest game number.
long NextQueuedGame(const World& w);

// True when some game has status "N".
bool AnyQueuedGame(const World& w);

// Every queued game ("N") becomes unplayed ("U") again.
void UnqueueAllGames(World& w);

}  // namespace tf
