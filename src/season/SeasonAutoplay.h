#pragma once
// A whole season played with no window: every unplayed game is queued and the Scheduled
// Games window's own chain plays them, the run command first, then the timer until it has
// nothing left to start. The same code serves the season test, the benchmark and the
// command-line run.

#include <cstdint>

#include "model/World.h"
#include "season/ScheduledGames.h"

namespace tf {

struct SeasonRunResult {
  long GamesQueued = 0;
  long GamesPlayed = 0;   // games of status "P" after the run
  long Points = 0;        // both teams' points over the played games
};

// Queues every "U" game of the open window's schedule and plays the run.
SeasonRunResult AutoplayQueuedSeason(ScheduledGamesForm& form, World& w);

// A digest of the season's results: every game's status, score text and the teams' records
// after it, in game order. Two runs that played the same games alike give the same digest.
std::uint64_t ScheduleResultsDigest(const World& w);

}  // namespace tf
