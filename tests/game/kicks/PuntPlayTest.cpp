// The punt played from its first entry: every draw comes from a seeded source, and the
// offence's taken hard-count delay forces the foul before the snap (a delay of game charged
// to the team).

#include <gtest/gtest.h>

#include <string>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::ExpectStoppedKickFilm;
using test::FillKickLineups;
using test::KickWorld;

constexpr int kPlayPunter = 10, kPlaySnapper = 11, kPlayReturner = 49;

// A foul before the snap stops the punt. The kick is never shown, yet its film record shows
// the penalty line, as a punt by the kicking side; the entry names the foul.
TEST(RunPuntPlay, FoulBeforeTheSnapKeepsAFilmRecord) {
  KickWorld k(2015);
  Generator rest(5);
  k.Draws.ContinueWith(&rest);
  World& w = *k;
  AddKickPlayer(w, 1, kPlayPunter, "Foot", "", "", 2015).Punts = 70;
  AddKickPlayer(w, 1, kPlaySnapper, "Snap", "C", "");
  w.sides[1].Punter = kPlayPunter;
  w.sides[1].LongSnapper = kPlaySnapper;
  w.sides[1].Holder = kPlayPunter;
  FillKickLineups(w);
  AddKickPlayer(w, 2, kPlayReturner, "Ret", "WR", "");
  w.sides[2].PuntReturner1 = kPlayReturner;
  w.program.BBsetup.ShortPlayByPlay = 1;
  w.league.LeagueRules.QuarterMinutes = 15;
  w.play.Quarter = 2;
  w.play.Down = 4;
  w.play.YardsToGo = 8;
  w.play.YardsToGoal = 60;
  w.play.OffensivePlayCall = "PUNTDEEP";
  w.play.OffensiveFormation = 1;
  w.play.DefensiveFormation = 1;
  w.play.HardCountTakeDelay = 1;
  w.kick.PuntReturnCall = "RETURN";
  w.game.QuarterSecondsLeft = 480;
  w.game.ClockStopped = "Y";
  w.game.GameSituation = "PUNTRETURN";
  w.game.GameInProgress = "Y";
  w.game.GameKind = "E";
  w.game.FilmRecordCount = 40;
  w.game.SummaryLineCount = 45;
  RunPuntPlay(w);
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
  ExpectStoppedKickFilm(w, {41, 46, 3, "Delay Of Game-Offense-Team 5", 4, 8, 60, "MET MET Pen 5(Team)"});
}

}  // namespace
}  // namespace tf
