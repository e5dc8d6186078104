#pragma once
// A fixture league with one team loaded into side 1 and the roster window's form model on
// it, as the main window opens it: message boxes answered from a script, a fixed screen.

#include <memory>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "rosterwindow/RosterForm.h"

namespace tf::test {

// Slots of the fixture roster's template: the starting quarterback, back, first receiver,
// tight end, first guard, first defensive end, first linebacker, first corner, first safety,
// kicker.
inline constexpr int kQB = 1, kRB = 2, kWR = 3, kTE = 6, kGuard = 7, kDE = 12, kLB = 16, kCB = 19, kSafety = 21,
                     kKicker = 23;

class RosterWorld {
 public:
  explicit RosterWorld(LeagueOptions options = {}, int team = 1) : league_(std::move(options)), w_(league_.MakeWorld()) {
    w_->services.Prompt = &Prompter;
    LoadSetup(*w_);
    LoadLeague(*w_);
    LoadSchedule(*w_);
    LoadTeamIntoSide1(team);
    Form = std::make_unique<RosterForm>(*w_);
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }

  void LoadTeamIntoSide1(int team) {
    World& w = *w_;
    w.game.GameStarted = "N";
    w.game.CallingContext = "ROSTER";
    w.scratch.TeamNumber = team;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
  }
  // The window's load and first activation (the tip box once per setup file).
  void Open() {
    Form->Form_Load();
    Form->Form_Activate();
  }

  ScriptedPrompter Prompter;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;

 public:
  std::unique_ptr<RosterForm> Form;
};

}  // namespace tf::test
