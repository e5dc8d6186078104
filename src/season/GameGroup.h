#pragma once
// Games recorded in groups: the games of one schedule week, at most kGamesPerJournal of them,
// share one write journal of the league folder, each game's end nested in it, so the group's
// files reach the disk in one commit (four flushes for the group instead of four a game). A
// kill leaves each group wholly recorded or not at all.

#include <functional>
#include <memory>

#include "model/World.h"
#include "season/ScheduledGames.h"
#include "support/RecordIO.h"

namespace tf {

// The most games one group records; a group also ends with its schedule week.
inline constexpr long kGamesPerJournal = 16;

class GameGroup {
 public:
  explicit GameGroup(World& w) : w_(w) {}

  // One step of a run (the launch of the next queued game, which plays it) inside the group.
  // It commits first when the step's game would start another week or make the group larger
  // than kGamesPerJournal. When the step fails, its game's end has dropped its own writes:
  // the games before it are committed and the error goes on (when even that commit fails,
  // the league stays as it was before the group).
  template <typename Step>
  void Run(const Step& step) {
    Begin(NextGame());
    try {
      step();
    } catch (...) {
      try {
        Commit();
      } catch (...) {
      }
      throw;
    }
  }

  // Opens the group, committing the open one first as Run says, for a step that starts
  // queued game `next` (0: none).
  void Begin(long next);
  // Writes what the group holds; throws IoError when it cannot (the files are then as
  // before the group).
  void Commit();
  // Drops what the group holds: the files stay as before it.
  void Drop() { journal_.reset(); }
  bool Open() const { return journal_ != nullptr; }
  // Whether the group's journal is the one writes stage in now (no game's end is open in
  // it), so that it can commit.
  bool Innermost() const { return journal_ && journal_->Active(); }
  long Games() const { return games_; }
  long NextGame() const;

 private:
  World& w_;
  std::unique_ptr<WriteJournal> journal_;
  long games_ = 0;
  int week_ = 0;
};

// One tick of the Scheduled Games window's 1 ms clock. At instant speed the form's timer
// ticks run back to back within it while each starts an instant game of the week the first
// began, at most kGamesPerJournal games, and while `more` answers true (the window gives the
// tick a slice of time); their games are one group, committed before the tick returns, so
// every game the window shows as played is on disk, and the person's clicks wait at most the
// slice and one game. Whatever would hand the person control within the tick (a message box,
// anything that runs the event loop) finds the group committed first, and the tick ends after
// its game. A group whose commit
// fails leaves the league's files and its memory as before the group: the person is told
// once, and the run stops with its games still queued. A game the timer would show on the
// game screen starts in a tick of its own, with no group: its end commits alone.
void RunScheduledGamesTick(ScheduledGamesForm& form, World& w, const std::function<bool()>& more);

}  // namespace tf
