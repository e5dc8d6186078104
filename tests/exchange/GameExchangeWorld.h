#pragma once
// Two copies of one fixture league: a league game played in the first with the game's own
// end, and a world opened on the second, where its exported file is imported. The date is
// fixed, so both leagues write the same day.

#include <memory>
#include <string>

#include "data/ScheduleFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "model/Services.h"
#include "model/World.h"
#include "support/Paths.h"

namespace tf::test {

inline constexpr const char* kExchangeDate = "10-04-2026";

// A world opened on a league as the program opens it for games, with a scripted prompter.
class OpenedLeague {
 public:
  explicit OpenedLeague(const LeagueFixture& league) : w_(league.MakeWorld()) {
    w_->services.Prompt = &Prompter;
    OpenForInstantGames(*w_);
    w_->completion.FixedGameDate = kExchangeDate;
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  ScriptedPrompter Prompter;

 private:
  std::unique_ptr<World> w_;
};

// Plays schedule game `game` of the league as a league game (seeded), its end writing the
// league's files.
inline void PlayScheduledGame(const LeagueFixture& league, long game, std::uint64_t seed) {
  ScheduleGameRecord rec;
  {
    OpenedLeague opened(league);
    rec = ReadScheduleGameRecord(*opened, game);
  }
  HeadlessGame played(league, {.Visitor = rec.VisitorTeam, .Home = rec.HomeTeam, .Seed = seed, .GameKind = "L",
                               .SkedGameIndex = game});
  played.World().completion.FixedGameDate = kExchangeDate;
  played.Play();
}

}  // namespace tf::test
