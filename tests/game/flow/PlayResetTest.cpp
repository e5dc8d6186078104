/*
 * Checks the work done between two plays: turning the weather levels into one factor, and
 * resetting the play state, which saves what a touchdown must hand on before it blanks the result.
 * Each case builds a fresh world, sets fields by hand, makes one call and reads the same world
 * back. Touchdown copies, drive options and tempo each hang on a condition of their own.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

TEST(ComputeWeatherModifiers, SnowOverridesRain) {
  struct Case {
    int Rain;
    int Snow;
    double Factor;
  };
  // Rain lowers the factor in steps of 0.3: levels 1 and 2 share -0.3, 3 gives -0.6, 4 and 7 both
  // give -0.9. The last row shows that snow replaces rain instead of adding to it: rain 4 with
  // snow 1 is -0.7, not -1.6.
  const Case cases[] = {{0, 0, 0},    {1, 0, -0.3}, {2, 0, -0.3}, {3, 0, -0.6}, {4, 0, -0.9},
                        {7, 0, -0.9}, {0, 2, -0.7}, {0, 3, -1.1}, {0, 5, -1.5}, {4, 1, -0.7}};
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->game.RainLevel = c.Rain;
    w->game.SnowLevel = c.Snow;
    ComputeWeatherModifiers(*w);
    EXPECT_DOUBLE_EQ(w->game.WeatherFactor, c.Factor) << "rain " << c.Rain << " snow " << c.Snow;
  }
}

TEST(ResetPlayState, TouchdownPlayIsKeptAndTheResultCleared) {
  auto w = MakeGameWorld();
  PlayState& p = w->play;
  // The flag makes the reset copy the play to the completion state. The copy has to come before
  // the blanking, or the 43 yards would arrive there as 0.
  p.TouchdownFlag = "Y";
  p.PlayCategory = 2;
  p.YardsGained = 43;
  p.PassResultCode = "C";
  p.FumbleFlag = "O";
  w->penalty.StatsPending = "N";  // a foul before the snap held the last play back
  ResetPlayState(*w);
  EXPECT_EQ(w->completion.TouchdownPlayCategory, 2);
  EXPECT_EQ(w->completion.TouchdownYards, 43);
  EXPECT_EQ(w->completion.TouchdownPassResult, "C");
  EXPECT_EQ(w->completion.TouchdownFumbleFlag, "O");
  EXPECT_EQ(p.LastPassResultCode, "C");
  EXPECT_EQ(p.TouchdownFlag, "N");
  EXPECT_EQ(p.FumbleFlag, "N");
  EXPECT_EQ(p.PlayCategory, 0);
  EXPECT_EQ(p.YardsGained, 0);
  EXPECT_EQ(p.PassResultCode, "");
  // The cleared value is a single blank here, while the pass code above becomes empty, so a
  // comparison must use the matching form.
  EXPECT_EQ(w->kick.FieldGoalResult, " ");
  EXPECT_EQ(w->penalty.StatsPending, "Y");
  EXPECT_EQ(w->penalty.PenaltyAllowed, 1);
  EXPECT_EQ(w->narration.PbpFirstNewLine, 1);
}

// What the narration told on the play just run steers nothing of the next: a runner who cut
// outside, a passer hit, a pitch fumbled, a broken-up fourth-down pass.
TEST(ResetPlayState, NarrationMarkersAreCleared) {
  auto w = MakeGameWorld();
  NarrationState& n = w->narration;
  int* markers[] = {&n.JumpNarrated, &n.DefenseConfused, &n.TackleLineOpen, &n.KeyedRunnerSaid, &n.FacemaskWaved,
                    &n.StandsLeapFlag, &n.InterferenceTold, &n.WobblyPassTold, &n.PasserHitLine, &n.FlagRequestTold,
                    &n.DropBackLine, &n.DeflectionLine, &n.ContestedCatchTold, &w->play.FourthDownBreakup,
                    &n.FirstDownCalledFlag, &n.LadderPitchMan, &n.OneManToBeatTold, &n.StillOnFeetTold,
                    &n.CutOutsideFlag, &n.MissedTackleSlot, &n.RunnerGoneFlag, &w->completion.ExtraPointPauseCheck,
                    &w->completion.PeriodClockExpired, &w->completion.PauseFromStatsUpdate};
  for (int* m : markers) *m = 3;
  n.PitchFumbleFlag = "Y";
  w->play.BadPassThrown = "Y";
  w->play.QuarterbackHurried = "Y";
  ResetPlayState(*w);
  for (std::size_t k = 0; k < std::size(markers); ++k) EXPECT_EQ(*markers[k], 0) << k;
  EXPECT_EQ(n.PitchFumbleFlag, "N");
  EXPECT_EQ(w->play.BadPassThrown, "N");
  EXPECT_EQ(w->play.QuarterbackHurried, "N");
}

TEST(ResetPlayState, NoTouchdownLeavesTheTouchdownCopies) {
  auto w = MakeGameWorld();
  // 12 stands for an earlier touchdown. Without the flag, this play's 5 yards must not replace it,
  // and the reset must not zero it.
  w->completion.TouchdownYards = 12;
  w->play.YardsGained = 5;
  ResetPlayState(*w);
  EXPECT_EQ(w->completion.TouchdownYards, 12);
}

// The options a drive carries from play to play.
TEST(ResetPlayState, DriveOptionsSurviveWithinADrive) {
  for (int drivePlays : {0, 3}) {
    auto w = MakeGameWorld();
    PlayState& p = w->play;
    w->game.DrivePlays = drivePlays;
    p.HeadOutOfBounds = "Y";
    p.QbMustPass = "Y";
    p.NoHuddle = "Y";
    p.ShotgunFlag = "Y";
    p.PistolFlag = 1;
    p.StayIn = 1;
    p.DefensiveStyle = "AGGRESSIVE";
    ResetPlayState(*w);
    // With DrivePlays at 0 no play of the drive has been run and each option falls back to its
    // default; with 3 they carry over.
    const bool kept = drivePlays > 0;
    EXPECT_EQ(p.HeadOutOfBounds, kept ? "Y" : "N");
    EXPECT_EQ(p.QbMustPass, kept ? "Y" : "N");
    EXPECT_EQ(p.NoHuddle, kept ? "Y" : "N");
    EXPECT_EQ(p.ShotgunFlag, kept ? "Y" : "N");
    EXPECT_EQ(p.PistolFlag, kept ? 1 : 0);
    EXPECT_EQ(p.StayIn, kept ? 1 : 0);
    EXPECT_EQ(p.DefensiveStyle, kept ? "AGGRESSIVE" : "NORMAL");
  }
}

TEST(ResetPlayState, TempoOnlySurvivesARunningClock) {
  for (const char* stopped : {"N", "Y"}) {
    auto w = MakeGameWorld();
    w->game.ClockStopped = stopped;
    w->play.OffenseTempo = 1;
    ResetPlayState(*w);
    EXPECT_EQ(w->play.OffenseTempo, std::string(stopped) == "Y" ? 0 : 1) << stopped;
  }
}

}  // namespace
}  // namespace tf
