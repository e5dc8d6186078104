#pragma once
// What the draft's tests share: free agents built field by field, a pool written into a
// fixture league's AGENTS and AGENTS-II, and the fixture league opened as the program opens it.

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "fixtures/LeagueFixture.h"
#include "model/World.h"

namespace tf::test {

// A free agent: available (team code 255), named, aged, with positions, a season and games.
PlayerBlock MakeAgent(const std::string& name, const std::string& off, const std::string& def = "",
                      const std::string& st = "", int age = 25, int season = 2021, int games = 16);

// Writes the pool (agents 1.. in order) as AGENTS and AGENTS-II of the league folder.
void WritePool(const World& w, const std::vector<PlayerBlock>& agents);

// A fixture league opened: the setup (era tables) and the league read, as at the program's start.
struct OpenLeague {
  LeagueFixture League;
  std::unique_ptr<World> W;
  explicit OpenLeague(LeagueOptions options = {});
  World& operator*() const { return *W; }
  World* operator->() const { return W.get(); }
  ScriptedPrompter& Prompt() const { return W->services.HeadlessPrompter; }
  // "text | title" of every box shown so far.
  std::vector<std::string> Shown() const;
};

}  // namespace tf::test
