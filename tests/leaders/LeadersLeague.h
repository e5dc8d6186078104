#pragma once
// A fixture league for the leaders' tests: its teams' players keep their names, positions and
// ratings, but every statistics line is cleared (no games), so a test writes exactly the lines
// it ranks. Setup, rules and league read as the main window reads them.

#include <functional>
#include <memory>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"

namespace tf::test {

class LeadersLeague {
 public:
  // `lines` then sets every player's lines before the teams are written.
  explicit LeadersLeague(LeagueOptions options = {.Teams = 2, .PlayersPerTeam = 24},
                         const std::function<void(PlayerBlock&)>& lines = {})
      : league_(std::move(options)) {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &Prompter;
    LoadSetup(*w_);
    LoadRules(*w_);
    for (int t = 1; t <= league_.Content().Options.Teams; ++t) {
      FixtureTeam team = league_.Team(t);
      for (PlayerBlock& p : team.Players) {
        const int year = p.Line1.SeasonYearCode;
        p.Line1 = {};
        p.Line1.SeasonYearCode = year;
        p.Line2 = {};
        p.PassingSplits = {};
        if (lines) lines(p);
      }
      teams_.push_back(team);
      WriteTeamFiles(*w_, team);
    }
    LoadLeague(*w_);
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }

  // Changes a team as written so far and writes its files again.
  void Edit(int team, const std::function<void(FixtureTeam&)>& edit) {
    FixtureTeam& t = teams_.at(static_cast<std::size_t>(team - 1));
    edit(t);
    WriteTeamFiles(*w_, t);
    LoadLeague(*w_);
  }
  // A slot's player block (slot 1..) of a team, to change inside Edit.
  static PlayerBlock& Slot(FixtureTeam& team, int slot) { return team.Players.at(static_cast<std::size_t>(slot - 1)); }

  ScriptedPrompter Prompter;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;
  std::vector<FixtureTeam> teams_;
};

}  // namespace tf::test
