#pragma once
// What the end of a game changes in memory besides the game's own tables (which it releases),
// as it stood before: the schedule's game and its companion, the brackets, both teams'
// records, the record books and the leaders cache. An end that cannot be written puts them
// back, so that nothing written later from memory (the Scheduled Games window saves the
// schedule and the leaders when it closes) records any part of the game. A group of games
// whose shared commit fails puts back each game's, the last game's first.

#include <memory>
#include <string>

#include "model/World.h"

namespace tf {

class GameEndMemory {
 public:
  // The game SkedGameIndex between the teams of sides 1 and 2 (a game's end).
  explicit GameEndMemory(const World& w);
  // Game `game` of the schedule between teams `visitor` and `home`, before it is launched.
  GameEndMemory(const World& w, long game, int visitor, int home);

  void PutBack(World& w) const;
  // The schedule's game it keeps (0: none).
  long Game() const { return game_; }

 private:
  struct Team {
    TeamRecord Header, Compare;
    TeamMiscRecord Misc;
    GamePlanRecord Plan;
    CoachRecord Coach;
    OffenseScoutingRecord Offense;
    DefenseScoutingRecord Defense;
    Arr<PlayerLastGameRecord, 1, kPlayersPerTeam> Highs;
  };
  struct Kept {
    int Number = 0;
    std::unique_ptr<Team> Records;
  };
  long game_ = 0;
  ScheduleGameRecord schedule_{};
  ScheduleExtraRecord companion_{};
  Arr<PlayoffBracketRecord, 0, kPlayoffBrackets> brackets_;
  int bracketIndex_;
  Arr<Arr<LeagueRecordEntry, 1, 400>, 1, 5> records_;
  std::string recordsFolder_;
  LeadersCacheRecord leaders_, leadersOnDisk_;  // the cache, and its file as the cache knew it
  std::string leadersFile_;
  Kept teams_[2];
};

}  // namespace tf
