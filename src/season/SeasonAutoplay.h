#pragma once
// A whole season played with no window: every unplayed game is queued and the Scheduled
// Games window's own chain plays them, the run command first, then the timer until it has
// nothing left to start. The same code serves the season test, the benchmark and the
// command-line run.

#include <cstdint>

#include "model/World.h"
#include "season/GameGroup.h"
#include "season/ScheduledGames.h"

namespace tf {

struct SeasonRunResult {
  long GamesQueued = 0;
  long GamesPlayed = 0;   // games of status "P" after the run
  long Points = 0;        // both teams' points over the played games
};

// Queues every "U" game of the open window's schedule and plays the run.
//
// The run's games are recorded in groups: the games of one schedule week, at most
// kGamesPerJournal of them, share one write journal of the league folder, each game's end
// nested in it, so the group's files reach the disk in one commit (four flushes for the group
// instead of four a game). A kill leaves each group wholly recorded or not at all: the league
// reopens as it was after the last whole group. When a game fails (its end cannot be
// written, or anything else throws), its own writes are dropped, the games of the group
// before it are committed, and the error goes on to the caller; when even that commit fails,
// the league stays as it was before the group. The Scheduled Games window groups the instant
// games of one tick of its clock (RunScheduledGamesTick).
SeasonRunResult AutoplayQueuedSeason(ScheduledGamesForm& form, World& w);

// A digest of the season's results: every game's status, score text and the teams' records
// after it, in game order. Two runs that played the same games alike give the same digest.
std::uint64_t ScheduleResultsDigest(const World& w);

}  // namespace tf
