#pragma once
// The in-game injury check on one defensive end: player 1 of side 2 at slot 1 of defensive
// formation 1, everybody else off the field, every draw of the check written out by the test.

#include <gtest/gtest.h>

#include "fixtures/TempFolder.h"
#include "RulesWorld.h"

namespace tf::test {

// Player 1 of side 2 stands at defensive end, everybody else is off the field. Both limits are
// set, so no limit is drawn.
struct InjuryCheckGame {
  InjuryCheckGame() {
    g->program.LeagueFolder = folder.Path();
    LeagueRulesRecord& rules = g->league.LeagueRules;
    rules.InjuryRate = 3;
    rules.MultiGameInjuries = 1;
    rules.MaxPartialInjuredPerTeam = 20;
    rules.MaxCurrentInjuredPerRoster = 20;
    StatLine& real = test::AddRosterPlayer(*g, 2, 1, "", "DE", "End");
    real.Games = 10;
    Side& side = g->sides[2];
    side.DefenseLineups[1][1] = 1;
    side.DefenseSlotByPlayer[1][1] = 1;
    g->play.PlayCategory = 1;
    g->play.Down = 1;
    g->play.OffensivePlayCall = "DIVE";
    g->penalty.PenaltyPhase = "N";
    g->game.QuarterSecondsLeft = 700;
    g->game.GameSituation = "OFFENSE";
  }

  // The gates and the preparation: gate 3, the playoff draw, the early-period draws, the side
  // order (the defence first) and the slot order (twenty exchanges that change nothing).
  void OpeningDraws() {
    g.R(2, 2);
    g.R(4, 2);
    g.R(2, 2);
    g.R(300, 1);
    g.R(3, 2);
    g.R(2, 2);
    g.Rs(40, 11, 1);
  }
  // After a multi-game roll of 1 for a player of durability 9: a two-game injury (one game
  // in an exhibition), not season-ending, then the narration's and the record's draws.
  void TwoGameInjuryDraws() {
    g.R(3, 2);
    g.R(3, 1);  // M 1.6 >= 1: 2, then 1 again (nothing owed)
    g.R(5, 5);
    g.R(10, 10);
    g.R(4, 4);  // not season-ending
    g.R(10, 10);
    g.Unpinned(0.5);  // the narration's and the record's draws
  }
  // Slot 1 of the defence up to the multi-game roll.
  void CandidateDraws(long roll, long odds = 160) {
    g.Rs(4, 100, 100);  // no injury made yet
    g.R(5, 1);          // the games owed do not lift the protection
    g.R(3, 1);
    g.R(4, 4);
    g.R(5, 1);
    g.R(2, 2);
    g.R(3, 1);
    g.R(10, 10);
    g.R(2, 2);
    g.R(100, 100);
    g.R(2, 2);    // not a playoff league anyway
    g.R(10, 10);  // the quota test passes
    g.R(15, 15);  // not forced
    g.R(4, 4);
    g.R(4, 1);
    g.R(2, 2);
    g.R(5, 2);    // not the quarterback
    g.R(150, 1);
    g.U(0.5);
    g.U(0.5);
    g.R(2, 2);
    g.R(20, 20);
    g.R(5, 2);
    g.R(3, 2);
    for (long floor : {150, 40}) {  // a back's and a receiver's forced injury, drawn for anyone
      g.R(3, 1);
      g.R(floor, 1);
      g.U(0.5);
      g.U(0.5);
      g.U(0.5);
      g.R(3, 1);
      g.R(20, 1);
      g.R(5, 1);                    // but he is no back and owes nothing
    }
    g.R(5, 1);    // owed + 1 < 16 games left
    g.R(10, 10);
    g.R(3, 1);    // early in the game, but the second R(10) says no
    g.R(10, 10);
    g.R(2, 1);
    g.R(10, 10);
    g.R(3, 3);       // the strength test is drawn although the game is not early here
    g.R(odds, roll);  // the roll: one in 175 (durability 10) or 160 (durability 9)
    g.R(10, 10);
  }
  void RestOfTheSlotsDraws() {
    g.Rs(10 * 4, 100, 100);  // side 2, slots 2..11
    g.Rs(11 * 4, 100, 100);  // side 1
  }

  test::TempFolder folder;
  RulesGame g;
};

class InjuryCheckTest : public ::testing::Test, public InjuryCheckGame {};

}  // namespace tf::test
