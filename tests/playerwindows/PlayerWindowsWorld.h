#pragma once
// A small league for the player windows' tests: 4 teams of 12 players whose names, position
// codes and colleges the tests set (every other player plain: "Plain,Tt Ss", code "G", no
// college), a scripted prompter, and a player card that records what it was opened on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "model/Windows.h"

namespace tf::test {

// A player as a test writes him: name "Last,First", the three codes, the college.
struct NamedPlayer {
  int Team = 0;
  int Slot = 0;
  std::string Name;
  std::string Off;
  std::string Def;
  std::string Special;
  std::string College;
};

// What the player card saw when it opened.
struct CardOpening {
  int LoopSide = 0;
  int TeamNumber = 0;
  int PlayerIndex = 0;
  int SelectedPlayer = 0;
  int SinglePlayer = 0;
  int SideOneTeam = 0;
  std::string SideOneName;  // the name of slot PlayerIndex in side 1
};

class PlayerLeague {
 public:
  static constexpr int kTeams = 4;
  static constexpr int kPlayers = 12;

  explicit PlayerLeague(const std::vector<NamedPlayer>& named = {})
      : league_({.Teams = kTeams, .PlayersPerTeam = kPlayers, .Seed = 5}) {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &Prompter;
    LoadSetup(*w_);
    LoadLeague(*w_);
    LoadRules(*w_);
    for (int team = 1; team <= kTeams; ++team) {
      LoadIntoSideOne(team);
      Side& side = w_->sides[1];
      for (int slot = 1; slot <= kPlayers; ++slot) {
        SetPlayer(side, slot, "Plain,T" + std::to_string(team) + " S" + std::to_string(slot), "G", "", "", "");
        side.Players[slot].ShortName = "Plain" + std::to_string(slot);
      }
      for (const NamedPlayer& p : named)
        if (p.Team == team) SetPlayer(side, p.Slot, p.Name, p.Off, p.Def, p.Special, p.College);
      SaveTeam(*w_);
    }
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& Fixture() const { return league_; }

  void LoadIntoSideOne(int team) {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = team;
    w_->sides[1].SideTeamNumber = team;
    LoadTeam(*w_);
  }

  // A player card that records the globals it was opened with.
  void RegisterCard() {
    w_->services.Windows.Register(FormId::PLAYERFORM, [this](World& w) {
      CardOpening seen;
      seen.LoopSide = w.scratch.LoopSide;
      seen.TeamNumber = w.scratch.TeamNumber;
      seen.PlayerIndex = w.scratch.PlayerIndex;
      seen.SelectedPlayer = w.windows.SelectedPlayer;
      seen.SinglePlayer = w.windows.PlayerCardSinglePlayer;
      seen.SideOneTeam = w.sides[1].SideTeamNumber;
      if (seen.PlayerIndex >= 1 && seen.PlayerIndex <= kPlayersPerTeam)
        seen.SideOneName = w.sides[1].Players[seen.PlayerIndex].FullName.Get();
      Cards.push_back(seen);
    });
  }

  ScriptedPrompter Prompter;
  std::vector<CardOpening> Cards;

 private:
  static void SetPlayer(Side& side, int slot, const std::string& name, const std::string& off,
                        const std::string& def, const std::string& special, const std::string& college) {
    PlayerRecord& p = side.Players[slot];
    p.FullName = name;
    p.OffPosition = off;
    p.DefPosition = def;
    p.StPosition = special;
    side.PlayerUsage[slot].College = college;
  }

  LeagueFixture league_;
  std::unique_ptr<World> w_;
};

}  // namespace tf::test
