// The game window's activation when a modal window over it closes: which closes bring it back,
// which guards hold it off or defer it, that it never runs inside the closing window's event or
// inside itself, and that a later activation restarts nothing and draws nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "SnapFixture.h"

namespace tf {
namespace game_window_activation_test {

// A game in progress on a window that has had its first activation, on the world's own clock.
class Activation : public test::SnapTest {
 protected:
  void SetUp() override {
    test::SnapTest::SetUp();
    form_ = std::make_unique<GameForm>(W());
    form_->Form_Load();
    form_->Form_Activate();
    ASSERT_EQ(form_->Activations, 1);
    Windows().Register(FormId::FBabout, [](World&) {});
  }
  GameForm& Form() { return *form_; }
  WindowRegistry& Windows() { return W().services.Windows; }
  ManualFormClock& Driver() { return W().services.HeadlessClock; }
  std::unique_ptr<GameForm> form_;
};

struct ActivationCase {
  const char* Name;
  // Opens and closes what the case is about; `inside` takes the activations counted at the
  // moment the case names (inside the close, the game step or the modal window).
  std::function<void(World&, GameForm&, ManualFormClock&, long& inside)> Act;
  long Inside;  // -1: the case counts nothing inside
  long After;   // once the event loop has turned
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.Name; }

class ActivationAgain : public Activation, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationAgain, AfterTheModalWindowCloses) {
  const ActivationCase& c = GetParam();
  long inside = -1;
  c.Act(W(), Form(), Driver(), inside);
  EXPECT_EQ(inside, c.Inside);
  EXPECT_EQ(Form().Activations, 1) << "never inside the event that closed the window";
  Driver().RunPosted();
  EXPECT_EQ(Form().Activations, c.After);
  Driver().RunPosted();
  EXPECT_EQ(Form().Activations, c.After) << "one close, one activation";
}

void OpenAbout(World& w) { w.services.Windows.Open(w, FormId::FBabout); }

INSTANTIATE_TEST_SUITE_P(
    Closes, ActivationAgain,
    ::testing::Values(
        ActivationCase{"ARegisteredModalWindow", [](World& w, GameForm&, ManualFormClock&, long&) { OpenAbout(w); }, -1,
                       2},
        ActivationCase{"NestedModalWindowsOnlyTheOutermost",
                       [](World& w, GameForm&, ManualFormClock& clock, long& inside) {
                         WindowRegistry& r = w.services.Windows;
                         r.Register(FormId::FbAboutKEY, [&](World& world) {
                           OpenAbout(world);
                           clock.RunPosted();  // the inner window closed; the outer still shows
                         });
                         r.Open(w, FormId::FbAboutKEY);
                         inside = clock.PostedCount();
                       },
                       1, 2},
        ActivationCase{"AModelessWindowIsNoModalClose",
                       [](World& w, GameForm&, ManualFormClock&, long&) {
                         w.services.Windows.Register(FormId::FBADDRESSBOOK, [](World&) {}, /*modal=*/false);
                         w.services.Windows.Open(w, FormId::FBADDRESSBOOK);
                       },
                       -1, 1},
        ActivationCase{"TheTimeoutWindow",
                       [](World&, GameForm& form, ManualFormClock&, long&) {
                         form.RunTimeoutOptions = [](TimeoutOptionsForm&) {};
                         form.ShowTimeoutOptions();
                       },
                       -1, 2},
        ActivationCase{"TheCoinTossDialog",
                       [](World& w, GameForm& form, ManualFormClock&, long&) {
                         w.sides[1].SideCoachType = "H";
                         w.screen.CoinTossChoiceSide = 1;
                         form.Dialogs.Run.CoinToss = [](CoinTossForm& toss) { toss.Visible = false; };
                         form.Dialogs.Show(EngineWindow::CoinToss);
                       },
                       -1, 2},
        ActivationCase{"ADialogNotShownForTwoComputerCoaches",
                       [](World& w, GameForm& form, ManualFormClock&, long&) {
                         w.sides[1].SideCoachType = w.sides[2].SideCoachType = "C";
                         form.Dialogs.Run.CoinToss = [](CoinTossForm& toss) { toss.Visible = false; };
                         form.Dialogs.Show(EngineWindow::CoinToss);
                       },
                       -1, 1},
        ActivationCase{"NotWhileTheGameWindowIsHidden",
                       [](World& w, GameForm&, ManualFormClock&, long&) {
                         w.services.Windows.SetShowing(FormId::GAMEFORM, false);
                         OpenAbout(w);
                       },
                       -1, 1},
        ActivationCase{"NotOnceTheWindowWasClosed",
                       [](World& w, GameForm& form, ManualFormClock&, long&) {
                         OpenAbout(w);
                         form.Unloaded = true;
                       },
                       -1, 1},
        ActivationCase{"NotUnderThePenaltyDecision",
                       [](World& w, GameForm& form, ManualFormClock&, long&) {
                         form.Dialogs.Referee.Visible = true;
                         OpenAbout(w);
                       },
                       -1, 1},
        ActivationCase{"NotUnderTheRosterWindow",
                       [](World& w, GameForm&, ManualFormClock&, long&) {
                         w.screen.RosterWindowOpen = 1;
                         OpenAbout(w);
                       },
                       -1, 1},
        ActivationCase{"InsideAGameStepItWaitsForTheStepsEnd",
                       [](World& w, GameForm& form, ManualFormClock& clock, long& inside) {
                         form.Offense.RunGame([&] {
                           OpenAbout(w);
                           clock.RunPosted();  // a wait inside the step turns the loop
                           inside = form.Activations;
                         });
                       },
                       1, 2},
        ActivationCase{"AskedWhileAModalWindowIsOpenOnlyItsCloseCounts",
                       [](World& w, GameForm& form, ManualFormClock& clock, long& inside) {
                         w.services.Windows.Register(FormId::FbAboutKEY, [&](World&) {
                           form.ActivateAgain();
                           clock.RunPosted();
                           inside = form.Activations;
                         });
                         w.services.Windows.Open(w, FormId::FbAboutKEY);
                       },
                       1, 2}),
    [](const ::testing::TestParamInfo<ActivationCase>& param) { return std::string(param.param.Name); });

// Asked inside itself (a close reported while the activation runs), the activation runs once
// more after it, not nested in it: here with no clock, where the asked one runs at once.
TEST_F(Activation, AskedInsideItselfRunsOnceAfterIt) {
  W().services.Clock = nullptr;
  int depth = 0;
  int deepest = 0;
  bool asked = false;
  Form().Changed = [&] {
    deepest = std::max(deepest, depth);
    if (asked) return;
    asked = true;
    Form().ActivateAgain();
  };
  // Every activation notifies once at its end; count the depth of activations around it.
  Form().Changed = [&, changed = Form().Changed] {
    ++depth;
    changed();
    --depth;
  };
  Form().ActivateAgain();
  EXPECT_EQ(Form().Activations, 3);
  EXPECT_EQ(deepest, 1) << "the second activation ran inside the first";
  W().services.Clock = &Driver();
}

// A later activation refreshes the window's flags and layout: it clears the preferences' open
// flag, marks the game in progress, starts no game (no play, the situation kept) and makes no
// draw from the game's random source. A zoom chosen in the preferences meanwhile takes effect:
// both sides to the computer and the display skipped.
TEST_F(Activation, RestartsNothingAndDrawsNothing) {
  World& w = W();
  w.program.Random = &w.program.RandomGenerator;
  const Generator before = w.program.RandomGenerator;
  const auto plays = w.game.PlayCount;
  const LongCode situation = w.game.GameSituation;
  w.screen.SetupDialogOpen = 1;
  w.game.GameInProgress = "N";
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "H";
  w.play.Quarter = 2;
  w.game.QuarterSecondsLeft = 400;  // 2200 seconds left in the game
  w.game.ZoomTarget = "900";
  w.game.SkipGameDisplay = "N";

  OpenAbout(w);
  Driver().RunPosted();

  EXPECT_EQ(Form().Activations, 2);
  EXPECT_EQ(w.screen.SetupDialogOpen, 0);
  EXPECT_EQ(w.game.GameInProgress, "Y");
  EXPECT_EQ(w.game.GameStarted, "Y");
  EXPECT_EQ(w.game.PlayCount, plays);
  EXPECT_EQ(w.game.GameSituation, situation);
  EXPECT_EQ(w.coach.GameSecondsLeft, 2200);
  EXPECT_EQ(w.sides[1].SideCoachType, "C");
  EXPECT_EQ(w.sides[2].SideCoachType, "C");
  EXPECT_EQ(w.game.SkipGameDisplay, "Y");
  Generator now = w.program.RandomGenerator;
  Generator then = before;
  EXPECT_EQ(now.Next(), then.Next()) << "the activation drew from the game's source";
}

}  // namespace game_window_activation_test
}  // namespace tf
