// A game saved part-way and resumed in a fresh world ends as the same game played through: the
// visitor is coached by a person who has the computer call each of his plays (the game is
// saved as it is played), the person leaves the game between plays through the game window's
// exit, and the saved files are taken up again by the resume command, the random source going
// on from where the left game stood.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/SituationSaves.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "season/ResumeGame.h"
#include "support/Fault.h"

namespace tf {
namespace {

constexpr std::uint64_t kResumeSeed = 7;
constexpr int kLeaveAfterPlays = 91;  // about half of the seeded game's plays

bool ScrimmageBox(const std::string& situation) {
  return situation == "OFFENSE" || situation == "DEFENSE" || situation == "EXTRAPOINTOFFENSE" ||
         situation == "EXTRAPOINTDEFENSE";
}

// The game window's loop with the person's answers: the pre-game buttons, the computer's call
// for each of his scrimmage plays, Continue in the audible box, No to the defence's timeout and
// the first button of each special-teams box. It ends with the game, or between plays once
// `leaveAfter` plays are on film (0: never), at the next scrimmage box that is an offence's.
void PlayOn(World& w, int leaveAfter = 0) {
  for (long step = 0; w.game.GameSituation != "GAMEDONE"; ++step) {
    if (step > 20000) Fault(fmt::format("the game did not end: \"{}\"", w.game.GameSituation));
    std::string& situation = w.game.GameSituation;
    if (situation == "GAMESTART-1") {
      situation = "GAMESTART-2";
      SetPlayBox(w);
    } else if (situation == "GAMESTART-2") {
      situation = "COINTOSS";
      SetPlayBox(w);
    } else if (situation == "COINTOSS") {
      DispatchCalledPlay(w);
      SetPlayBox(w);
    } else if (ScrimmageBox(situation)) {
      if (leaveAfter > 0 && w.game.FilmRecordCount >= leaveAfter && situation == "OFFENSE") return;
      ComputerCall(w);
    } else if (situation == "OFFENSE-AUDIBLE") {
      KeepOriginalCallAtTheLine(w);
    } else if (situation == "DEFENSE-TIME-OPTION") {
      w.game.DefenseTimeoutCall = "N";
      PlayCallingBoxDefenseTimeOption(w);
      SetPlayBox(w);
    } else {
      w.game.SpecialTeamsChoice = 1;
      DispatchCalledPlay(w);
    }
  }
}

void StartGame(test::HeadlessGame& game) {
  game.Prepare(kResumeSeed);
  game.World().sides[1].SideCoachType = "H";
  SetPlayBox(game.World());
}

// The game taken up again stands where the person left it: the score, the clock, the down and
// the ball, the timeouts, the film and summary so far, every player's game line (a blank
// injury kind reads back as a blank), energy and plays out, and the sides' totals; and it
// plays on to its end. What the saved files do not hold differs from the game played through
// (see the architecture notes): the lineups are filled afresh, the coverage grades are graded
// anew, the game so far is added to the season counters, and the controller's entry draws
// again; so the two games part at the first play after the resume.
TEST(ResumeWholeGame, SavedMidwayGoesOnFromTheSameMoment) {
  const test::LeagueFixture league;
  test::HeadlessGame left(league, {.Seed = kResumeSeed, .DisplayOn = true});
  StartGame(left);
  World& l = left.World();
  PlayOn(l, kLeaveAfterPlays);
  ASSERT_EQ(l.game.GameSituation, "OFFENSE");  // precondition: the person's box, between plays
  l.game.SituationSaveKind.clear();
  const std::string saved = SituationFileName(l, "");
  SaveSituation(l);

  // A fresh world takes it up; the game window's activation brings the person's box up again.
  test::HeadlessGame fresh(league, {.Seed = 99});
  World& r = fresh.World();
  HeadlessGameView view;
  r.services.View = &view;
  r.program.BBsetup.CompVsCompSpeed = "REGULAR";
  ASSERT_EQ(ResumeSavedGame(r, [&] { r.completion.BoxFileName = saved; }), ResumeOutcome::Resumed);
  r.game.ResumedGame = "N";
  SetPlayCallingControls(r);
  SetPlayBox(r);

  EXPECT_EQ(r.game.GameSituation, "OFFENSE");
  EXPECT_EQ(r.play.Quarter, l.play.Quarter);
  EXPECT_EQ(r.game.QuarterSecondsLeft, l.game.QuarterSecondsLeft);
  EXPECT_EQ(r.game.Score[1], l.game.Score[1]);
  EXPECT_EQ(r.game.Score[2], l.game.Score[2]);
  EXPECT_EQ(r.play.Down, l.play.Down);
  EXPECT_EQ(r.play.YardsToGo, l.play.YardsToGo);
  EXPECT_EQ(r.play.YardsToGoal, l.play.YardsToGoal);
  EXPECT_EQ(r.play.OffenseSide, l.play.OffenseSide);
  EXPECT_EQ(r.game.TimeoutsLeft[1], l.game.TimeoutsLeft[1]);
  EXPECT_EQ(r.game.TimeoutsLeft[2], l.game.TimeoutsLeft[2]);
  ASSERT_EQ(r.game.FilmRecordCount, l.game.FilmRecordCount);
  for (int n = 1; n <= l.game.FilmRecordCount; ++n)
    EXPECT_EQ(std::memcmp(&r.game.PlayLog[n], &l.game.PlayLog[n], sizeof(PlayLogRecord)), 0) << "film record " << n;
  ASSERT_EQ(r.game.SummaryLineCount, l.game.SummaryLineCount);
  for (int m = 1; m <= l.game.SummaryLineCount; ++m)
    EXPECT_EQ(std::memcmp(&r.game.PlaySummaryLines[m], &l.game.PlaySummaryLines[m], sizeof(PlaySummaryRecord)), 0)
        << "summary line " << m;
  for (int side = 1; side <= 2; ++side) {
    const Side& rs = r.sides[side];
    const Side& ls = l.sides[side];
    EXPECT_EQ(rs.RushAttemptsToday, ls.RushAttemptsToday) << side;
    EXPECT_EQ(rs.TeamRushYards, ls.TeamRushYards) << side;
    EXPECT_EQ(rs.PassAttemptsToday, ls.PassAttemptsToday) << side;
    EXPECT_EQ(rs.PassCompletionsToday, ls.PassCompletionsToday) << side;
    EXPECT_EQ(rs.PassYardsToday, ls.PassYardsToday) << side;
    EXPECT_EQ(rs.FirstDownsToday, ls.FirstDownsToday) << side;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      StatLine resumed = rs.StatLines[3][slot];
      StatLine game = ls.StatLines[3][slot];
      for (StatLine* line : {&resumed, &game})
        if (line->GameInjuryKind.GetRightTrimmed().empty()) line->GameInjuryKind = " ";
      EXPECT_EQ(std::memcmp(&resumed, &game, sizeof(StatLine)), 0) << side << " " << slot;
      EXPECT_EQ(r.play.Energy[side][slot], l.play.Energy[side][slot]) << side << " " << slot;
      EXPECT_EQ(r.play.PlaysOut[side][slot], l.play.PlaysOut[side][slot]) << side << " " << slot;
    }
  }

  r.program.RandomGenerator = l.program.RandomGenerator;
  r.program.Random = &r.program.RandomGenerator;
  PlayOn(r);
  EXPECT_EQ(r.game.GameSituation, "GAMEDONE");
}

}  // namespace
}  // namespace tf
