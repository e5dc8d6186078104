#pragma once
// A snap of the fixture league's first two teams for the game window's tests: side 1 on
// offence in formation 3 (two backs, two receivers, a tight end) against formation 3 (a 5-2
// with four backs), first and ten at its own 35 in the middle of the field, zone coverage,
// normal line play, no coverage assigned, nobody preferring a side, the goal posts on the
// goal line, with a game in progress.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "model/World.h"

namespace tf::test {

// A picture file of `n` bytes, for the tests of which pictures are usable by their size.
inline void WriteBytes(const std::string& path, std::size_t n) {
  std::ofstream out(path, std::ios::binary);
  out << std::string(n, 'x');
}

// One league for a test program: building it writes a league folder.
inline const LeagueFixture& WindowLeague() {
  static const LeagueFixture league;
  return league;
}

// Sets the snap up in a prepared game's world (the Qt tests use it as well).
inline void SetUpFixtureSnap(World& w) {
  PlayState& p = w.play;
  w.game.GameSituation = "OFFENSE";
  w.game.GameStarted = "Y";
  w.game.GameInProgress = "Y";
  w.game.ZoomTarget = "N";
  p.OffenseSide = 1;
  p.DefenseSide = 2;
  p.OffensiveFormation = 3;
  p.DefensiveFormation = 3;
  p.YardsToGoal = 65;
  p.YardsToGo = 10;
  p.Down = 1;
  p.BallHashSpot = "M";
  p.StrongSide = "R";
  p.ShotgunFlag = "N";
  p.PistolFlag = 0;
  p.SpecialFormation = 0;
  p.OffensivePlayCall = "";
  p.CoverageType = "ZONE";
  p.CoverageDepth = "NORMAL";
  p.CoverageTightness = 0;
  p.LinePlay = "NORMAL";
  p.CoverSpread = "NORMAL";
  p.RunSupportOn = 0;
  p.FreeSafetyLineupSlot = 0;
  p.PlayCategory = 0;
  p.CoveredBy.Clear();
  w.program.BBsetup.HorizontalPlayerDisplay = 0;
  w.league.LeagueRules.HashmarkRules = 0;
  w.league.LeagueRules.HideRealStats = 0;
  w.league.LeagueRules.GoalpostLocation = "GOALLINE";
  for (int s = 1; s <= 2; ++s) {
    for (int player = 1; player <= kPlayersPerTeam; ++player) w.sides[s].PlayerUsage[player].OffensePreferredSide = 0;
  }
}

class SnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = std::make_unique<HeadlessGame>(WindowLeague(), HeadlessGameOptions{.Seed = 5, .DisplayOn = true});
    game_->Prepare(5);
    SetUpFixtureSnap(W());
  }
  World& W() { return game_->World(); }
  Side& S(int side) { return W().sides[side]; }
  int Offence(int slot) { return S(1).OffenseLineups[3][slot]; }
  int Defence(int slot) { return S(2).DefenseLineups[3][slot]; }
  std::unique_ptr<HeadlessGame> game_;
};

}  // namespace tf::test
