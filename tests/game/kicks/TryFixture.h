#pragma once
// The try after a touchdown of side 1, set up whole: holder, snapper, kicker, runners of 4.0
// yards a carry and both lineups of formation 1. Draws not scripted by a test come from `rest`.

#include <string>

#include "KickFixture.h"

namespace tf::test {

constexpr int kTryHolder = 10, kTrySnapper = 11, kTryKicker = 12, kTryRunner = 1;

// Side 1 scored a touchdown (6-0) in the second quarter at 8:00: its holder, snapper and
// kicker (19 of 20 real extra points), and both lineups of formation 1 filled.
struct TryGame {
  explicit TryGame(bool designated) : k(2015), rest(7) {
    World& w = *k;
    AddHolderAndSnapper(w, kTryHolder, kTrySnapper, designated);
    w.sides[1].Players[kTrySnapper].BaseRunBlock = 2;
    w.sides[1].Players[kTrySnapper].BasePassBlock = 2;
    StatLine& kicker = AddKickPlayer(w, 1, kTryKicker, "Boot", "K", "");
    kicker.ExtraPointsAttempted = 20;
    kicker.ExtraPointsMade = 19;
    w.sides[1].StatLines[2][kTryKicker].ExtraPointsAttempted = 10;
    w.sides[1].StatLines[2][kTryKicker].ExtraPointsMade = 10;
    w.sides[1].ExtraPointKicker = kTryKicker;
    for (int slot = 1; slot <= 11; ++slot) {
      const int off = 20 + slot, def = 40 + slot;
      StatLine& line = AddKickPlayer(w, 1, off, "Off" + std::to_string(slot), w.program.Formations.OffenseSlotPositions[1][slot].Str());
      line.RushAttempts = 100;
      line.RushYards = 400;
      line.RushLong = 30;
      AddKickPlayer(w, 2, def, "Def" + std::to_string(slot), "", w.program.Formations.DefenseSlotPositions[1][slot].Str());
      for (int f = 1; f <= 13; ++f) w.sides[1].OffenseLineups[f][slot] = off;
      for (int f = 1; f <= 16; ++f) w.sides[2].DefenseLineups[f][slot] = def;
      w.sides[2].PlayerExtras[def].TotalDefense = 5;
    }
    w.league.LeagueRules.QuarterMinutes = 15;
    w.league.LeagueRules.PenaltyFrequency = 0;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.Score[1] = 6;
    w.game.QuarterPoints[1][2] = 6;
    w.game.GameSituation = "EXTRAPOINT";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.ScoringPlayCount = 1;
    w.game.ScoringSummaryLines[1] = "Metro TD Off1 5 run";
    w.game.DrivePlays = 8;
    w.game.DriveYards = 75;
    w.game.DriveSeconds = 245;
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 1;
    k.Draws.ContinueWith(&rest);
  }
  KickWorld k;
  Generator rest;
};

}  // namespace tf::test
