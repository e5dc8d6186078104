#pragma once
// A finished game built straight into a World: two teams on sides 1 (visitor) and 2 (home),
// a few players with current-game lines and team totals, the final score, and a league folder
// for the files the end of the game writes.

#include <memory>
#include <string>

#include "fixtures/TempFolder.h"
#include "game/SideBuilder.h"
#include "model/World.h"

namespace tf::test {

struct FinishedGame {
  TempFolder folder;
  std::unique_ptr<World> w = MakeSideWorld(2010, "P", 3, 1);

  FinishedGame() {
    World& g = *w;
    g.program.LeagueFolder = folder.Path();
    g.program.CurrentFolder = folder.Path();
    Side& home = g.sides[2];
    home.SideTeamNumber = 7;
    home.SideTeamHeader.SeasonYear = 2010;
    home.SideTeamHeader.TeamKind = "P";
    home.SideSeasonGames = 16;
    Team(1, "Chicago", "CHI", 2, 1, 0);
    Team(2, "Detroit", "DET", 3, 1, 0);
    g.game.GameKind = "L";
    g.completion.FixedGameDate = "10-04-2026";
    Score(17, 24);
  }

  void Team(int side, const std::string& city, const std::string& abbreviation, int won, int lost, int tied) {
    TeamRecord& t = w->sides[side].SideTeamHeader;
    t.City = city;
    t.Abbreviation = abbreviation;
    t.Wins = won;
    t.Losses = lost;
    t.Ties = tied;
  }

  void Score(int visitor, int home) {
    w->game.Score[1] = visitor;
    w->game.Score[2] = home;
  }

  // A player of the side's team in the slot, his surname set; returns his current-game line.
  StatLine& Player(int side, int slot, const std::string& surname, const std::string& position = "RB") {
    AddPlayer(*w, side, slot, position, "");
    w->sides[side].PlayerLastName[slot] = surname;
    w->sides[side].PlayerDisplayName[slot] = surname;
    StatLine& game = w->sides[side].StatLines[3][slot];
    game.Games = 1;
    return game;
  }

  std::string Path(const std::string& name) const { return folder.Path() + name; }
};

}  // namespace tf::test
