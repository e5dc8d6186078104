#pragma once
// A side of the lineup tests with a scripted prompter, for the roster window's separate
// windows, and a fixture league whose team 1 is loaded into side 1, for choices that must
// survive a save and a new load.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/LeagueFixture.h"
#include "game/RosterSide.h"
#include "lineupwindows/RosterListing.h"
#include "model/Services.h"

namespace tf::test {

struct WindowSide : RosterSide {
  ScriptedPrompter prompter;

  WindowSide() { w->services.Prompt = &prompter; }

  // A player of the club with his names and a real-life passing line.
  int AddNamed(int p, const std::string& off, const std::string& last, const std::string& first = "Al",
               int passAttempts = 0, int games = 16) {
    Add(p, off);
    player(p).FullName = last + "," + first;
    side().PlayerLastName[p] = last;
    side().PlayerFirstName[p] = first;
    real(p).PassAttempts = passAttempts;
    real(p).Games = games;
    return p;
  }
};

// Names a table's cases by their name field.
struct CaseName {
  template <typename P>
  std::string operator()(const ::testing::TestParamInfo<P>& param) const {
    return param.param.name;
  }
};

// Team 1 of a small fixture league, loaded into side 1 as the roster window has it.
class LoadedLeagueTeam {
 public:
  // With presetActives the league's rules permit pre-set game-day lists.
  explicit LoadedLeagueTeam(bool presetActives = false);
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  // Saves the shown team, then loads it again into side 1 from its files.
  void SaveAndReload();
  // A fresh world that loads the team from its files alone.
  std::unique_ptr<World> LoadAfresh() const;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;
};

// The roster window's listing of the given slots, each with its offensive position.
RosterListing ListSlots(const World& w, std::initializer_list<int> slots, const std::string& page = "Offense");

}  // namespace tf::test
