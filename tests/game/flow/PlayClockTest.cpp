/*
 * Checks when ShowPlayClock starts, keeps or hides the play clock, and the caption it writes. Each
 * test takes a world with the clock switched on, changes one condition and compares the seconds
 * and the label afterwards.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// A game on the screen with the play clock ticked: 25 seconds for the offence, 20 for the
// defence.
std::unique_ptr<World> ClockWorld(const char* situation) {
  auto w = MakeGameWorld();
  // The display must be on here, since an instant game hides the clock whatever the setup says.
  w->game.SkipGameDisplay = "N";
  w->game.GameSituation = situation;
  w->program.BBsetup.PlayClockOn = 1;
  w->program.BBsetup.PlayClockOffense = 25;
  w->program.BBsetup.PlayClockDefense = 20;
  return w;
}

// The offence's clock restarts only from 999 or 0: 25 plus 5 gives 30, but 12 stays 12. The
// defence's 12 is replaced by 20 plus 5, or 25.
TEST(ShowPlayClock, OffenceClockStartsOnceDefenceClockEveryTime) {
  struct Case {
    const char* Situation;
    int Before;
    int After;
  };
  const Case cases[] = {
      {"OFFENSE", 999, 30},  // a stopped clock starts at its length plus 5
      {"OFFENSE", 0, 30},
      {"OFFENSE", 12, 12},   // a box shown again keeps the running clock
      {"DEFENSE", 12, 25},
  };
  for (const Case& c : cases) {
    auto w = ClockWorld(c.Situation);
    w->screen.PlayClockSeconds = c.Before;
    ShowPlayClock(*w);
    EXPECT_EQ(w->screen.PlayClockSeconds, c.After) << c.Situation << " " << c.Before;
    EXPECT_EQ(w->screen.PlayClockLabelVisible, 1);
    EXPECT_EQ(w->screen.DefenseBoxShown, std::string(c.Situation) == "DEFENSE" ? 1 : 0);
  }
}

// The seconds are padded to two digits: 3 plus 5 shows as :08. The second call can reuse the world
// because the defence's clock restarts on each call.
TEST(ShowPlayClock, Caption) {
  auto w = ClockWorld("DEFENSE");
  w->program.BBsetup.PlayClockDefense = 3;
  ShowPlayClock(*w);
  EXPECT_EQ(w->screen.PlayClockCaption, " :08 ");
  w->program.BBsetup.PlayClockDefense = 20;
  ShowPlayClock(*w);
  EXPECT_EQ(w->screen.PlayClockCaption, " :25 ");
}

// A kick or the coin toss also sets the clock to 999, the stopped value from which the offence's
// next clock starts afresh. The other cases only hide the label and leave the seconds alone.
TEST(ShowPlayClock, NoClock) {
  struct Case {
    const char* What;
    const char* Situation;
    void (*Setup)(World&);
    int Seconds;
  };
  const Case cases[] = {
      {"a kick", "KICKOFF", [](World&) {}, 999},
      {"the coin toss", "COINTOSS", [](World&) {}, 999},
      {"after a touchdown", "OFFENSE", [](World& w) { w.play.TouchdownFlag = "Y"; }, 17},
      {"a timeout just called", "DEFENSE", [](World& w) { w.play.OffensivePlayCall = "TIME-OFFENSE"; }, 17},
      {"an instant game", "OFFENSE", [](World& w) { w.game.SkipGameDisplay = "Y"; }, 17},
      {"the setup's clock off", "OFFENSE", [](World& w) { w.program.BBsetup.PlayClockOn = 0; }, 17},
      {"internet client, league clock off", "OFFENSE",
       [](World& w) { w.net.InternetClientConnected = "Y"; }, 17},
  };
  for (const Case& c : cases) {
    auto w = ClockWorld(c.Situation);
    // 17 is neither the stopped value nor a fresh 30 or 25, so finding it afterwards proves the
    // seconds were not written.
    w->screen.PlayClockSeconds = 17;
    c.Setup(*w);
    ShowPlayClock(*w);
    EXPECT_EQ(w->screen.PlayClockLabelVisible, 0) << c.What;
    EXPECT_EQ(w->screen.PlayClockSeconds, c.Seconds) << c.What;
  }
}

// With the formation just picked, the box is shown again for the same call, so the 14 seconds left
// stay instead of going back to 25.
TEST(ShowPlayClock, DefenceJustPickedAFormation) {
  auto w = ClockWorld("DEFENSE");
  w->screen.DefenseFormationPicked = 1;
  w->screen.PlayClockSeconds = 14;
  ShowPlayClock(*w);
  EXPECT_EQ(w->screen.PlayClockSeconds, 14);
}

}  // namespace
}  // namespace tf
