// The expanded field of the play animation: when it expands (preferences, league rule, return
// phases, a field already expanded, a penalty flag), what it keeps and changes, the waits it
// makes, and the restore of the window's own layout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/ExpandedField.h"
#include "model/EngineServices.h"
#include "model/World.h"

namespace tf {
namespace {

// What the game view was asked to paint, in order, with the layout and situation it saw.
class PaintLog final : public HeadlessGameView {
 public:
  // One entry per call, holding its name, the field layout and the situation, such as "expand 0
  // OFFENSE".
  std::vector<std::string> Calls;
  void ExpandFieldForVideo(World& w) override { Calls.push_back(Seen("expand", w)); }
  void RestoreFieldAfterExpand(World& w) override { Calls.push_back(Seen("restore", w)); }
  void DisplayFieldPlayers(World& w) override { Calls.push_back(Seen("players", w)); }

 private:
  // Reads the world at the moment of the call. The expansion changes layout and situation for a
  // while, and this text is what catches values that are put back before the test can look.
  static std::string Seen(const char* call, const World& w) {
    return std::string(call) + " " + std::to_string(w.program.BBsetup.FieldLayout.Get()) + " " + w.game.GameSituation.Str();
  }
};

// Records the waits without sleeping, so the tests check lengths of time and still run at full
// speed.
class WaitLog final : public Pacer {
 public:
  std::vector<int> Waits;  // milliseconds; -1 for a yield to the message loop
  void Pause(int milliseconds) override { Waits.push_back(milliseconds); }
  void Pump() override { Waits.push_back(-1); }
  // Asks the condition once and returns its answer, so an unmet condition gives false instead of
  // hanging the test.
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

class ExpandedField : public ::testing::Test {
 protected:
  // Sets up a field that does expand: chalkboard allowed in both layouts, preference on, an
  // ordinary defence. ChalkboardOn starts at 0 so that a change to 1 is visible. Some cases call
  // this method again to reset these values.
  void SetUp() override {
    w_->services.View = &view_;
    w_->services.Pace = &waits_;
    SetupRecord& s = w_->program.BBsetup;
    s.FieldLayout = 0;
    s.ChalkboardOn = 0;
    s.ChalkboardOnHorizontal = 1;
    s.ChalkboardOnVertical = 1;
    s.ExpandFieldDuringVideo = 1;
    s.ExpandedVideoPause = 10;
    w_->game.GameSituation = "DEFENSE";
  }
  std::unique_ptr<World> w_ = test::MakeGameWorld();
  PaintLog view_;
  WaitLog waits_;
};

TEST_F(ExpandedField, ExpandsForTheAnimationAndWaits) {
  struct Case {
    const char* What;
    int Layout;
    int Pause;
    std::vector<int> Waits;
  };
  // The preference counts tenths of a second: 10 becomes 1000 ms and 15 becomes 1500. Each
  // expansion yields to the message loop first, the vertical field waits 500 ms more, and "No
  // Pause" still asks for a pause of 0.
  const Case cases[] = {
      {"horizontal field: the preference's pause", 0, 10, {-1, 1000}},
      {"vertical field: half a second more", 1, 15, {-1, 500, 1500}},
      {"\"No Pause\"", 0, 0, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Resets the preferences and the situation but not the logs or the expanded flag, which the
    // next lines clear. With the flag left at 1, the expansion would be skipped.
    SetUp();
    view_.Calls.clear();
    waits_.Waits.clear();
    w_->screen.ExpandedFieldActive = 0;
    w_->program.BBsetup.FieldLayout = static_cast<std::uint8_t>(c.Layout);
    w_->program.BBsetup.ExpandedVideoPause = static_cast<std::uint8_t>(c.Pause);
    ExpandFieldForVideo(*w_);
    // Painted horizontal, a defence's call drawn as the offence's, the players placed.
    EXPECT_EQ(view_.Calls, (std::vector<std::string>{"expand 0 OFFENSE", "players 0 OFFENSE"}));
    EXPECT_EQ(waits_.Waits, c.Waits);
    EXPECT_EQ(w_->screen.ExpandedFieldActive, 1);
    EXPECT_EQ(w_->screen.SavedFieldLayout, c.Layout);
    EXPECT_EQ(w_->screen.SavedGameSituation, "DEFENSE");
    EXPECT_EQ(w_->game.GameSituation, "DEFENSE") << "put back after the pause";
    EXPECT_EQ(w_->program.BBsetup.FieldLayout.Get(), 0) << "the preference reads horizontal while expanded";
    EXPECT_EQ(w_->program.BBsetup.ChalkboardOn.Get(), 1);
    EXPECT_EQ(w_->screen.FieldImageLoaded, 1);

    view_.Calls.clear();
    waits_.Waits.clear();
    RestoreFieldAfterExpand(*w_);
    // The restore paints after the saved layout is back: the vertical row logs "restore 1
    // DEFENSE", not layout 0.
    EXPECT_EQ(view_.Calls, (std::vector<std::string>{"restore " + std::to_string(c.Layout) + " DEFENSE"}));
    EXPECT_EQ(waits_.Waits, (std::vector<int>{500}));
    EXPECT_EQ(w_->screen.ExpandedFieldActive, 0);
    EXPECT_EQ(w_->program.BBsetup.FieldLayout.Get(), c.Layout);
    EXPECT_EQ(w_->screen.FieldImageLoaded, c.Layout == 1 ? 0 : 1) << "the vertical picture is loaded again";
  }
}

TEST_F(ExpandedField, WhenNothingExpands) {
  struct Case {
    const char* What;
    void (*Set)(World&);
    int ChalkboardOn;  // as the expansion leaves it
  };
  // The last column shows how far the call got. With no chalkboard allowed it stays 0; with the
  // preference off or on a return it is already 1, so it is switched on before those checks. An
  // already expanded field stops the call before that.
  const Case cases[] = {
      {"no chalkboard on the horizontal field", [](World& w) { w.program.BBsetup.ChalkboardOnHorizontal = 0; }, 0},
      {"no chalkboard on the vertical field",
       [](World& w) {
         w.program.BBsetup.FieldLayout = 1;
         w.program.BBsetup.ChalkboardOnVertical = 0;
       },
       0},
      {"the preference is off", [](World& w) { w.program.BBsetup.ExpandFieldDuringVideo = 0; }, 1},
      {"an internet game whose league has no chalkboard",
       [](World& w) {
         w.net.InternetHosting = "Y";
         w.league.LeagueRules.AllowChalkboard = 0;
       },
       0},
      {"a kick return", [](World& w) { w.game.GameSituation = "KICKRETURN-2"; }, 1},
      {"a punt return", [](World& w) { w.game.GameSituation = "PUNTRETURN-2"; }, 1},
      {"expanded already", [](World& w) { w.screen.ExpandedFieldActive = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The new world needs SetUp again, otherwise its services would not point to the two logs.
    w_ = test::MakeGameWorld();
    SetUp();
    view_.Calls.clear();
    waits_.Waits.clear();
    c.Set(*w_);
    // Taken after the row's own change, so the comparison sees just what the expansion did.
    const int layout = w_->program.BBsetup.FieldLayout.Get();
    const LongCode situation = w_->game.GameSituation;
    ExpandFieldForVideo(*w_);
    EXPECT_TRUE(view_.Calls.empty());
    EXPECT_TRUE(waits_.Waits.empty());
    EXPECT_EQ(w_->program.BBsetup.FieldLayout.Get(), layout);
    EXPECT_EQ(w_->game.GameSituation, situation);
    EXPECT_EQ(w_->program.BBsetup.ChalkboardOn.Get(), c.ChalkboardOn);
  }
}

// The client side of an internet game is used here, and hosting in the table above; the league
// rule applies to both.
TEST_F(ExpandedField, AnInternetGameWhoseLeagueAllowsTheChalkboard) {
  w_->net.InternetClientConnected = "Y";
  w_->league.LeagueRules.AllowChalkboard = 1;
  ExpandFieldForVideo(*w_);
  EXPECT_EQ(w_->screen.ExpandedFieldActive, 1);
}

// The expanded flag alone stops a second expansion, as the table above shows. The penalty flag
// overrides it, and both paint calls are made.
TEST_F(ExpandedField, APenaltyFlagExpandsAgain) {
  w_->screen.ExpandedFieldActive = 1;
  w_->penalty.PenaltyFlag = "Y";
  ExpandFieldForVideo(*w_);
  EXPECT_EQ(view_.Calls.size(), 2u);
  EXPECT_EQ(w_->screen.ExpandedFieldActive, 1);
}

// A replay gets the expanded field only: no players placed, no waits, and the situation stays
// "OFFENSE" when the call returns.
TEST_F(ExpandedField, TheReplayDrawsItsOwnFrames) {
  w_->screen.ReplayInProgress = 1;
  ExpandFieldForVideo(*w_);
  EXPECT_EQ(view_.Calls, (std::vector<std::string>{"expand 0 OFFENSE"}));
  EXPECT_TRUE(waits_.Waits.empty());
  EXPECT_EQ(w_->game.GameSituation, "OFFENSE") << "the replay puts the situation back itself";
}

// The field is expanded in an ordinary situation first, because a return would have kept it from
// expanding. The flag then stays 1, so the field still counts as expanded.
TEST_F(ExpandedField, TheRestoreLeavesAReturnAlone) {
  ExpandFieldForVideo(*w_);
  view_.Calls.clear();
  waits_.Waits.clear();
  w_->game.GameSituation = "PUNTRETURN-2";
  RestoreFieldAfterExpand(*w_);
  EXPECT_TRUE(view_.Calls.empty());
  EXPECT_TRUE(waits_.Waits.empty());
  EXPECT_EQ(w_->screen.ExpandedFieldActive, 1);
}

TEST(ExpandedFieldHeight, AThirdOfTheWindowsWidth) {
  // 15000 * 0.3346406 is about 5019.61, hence the tolerance.
  EXPECT_NEAR(ExpandedFieldHeight(15000), 5019.6, 0.05);
  EXPECT_DOUBLE_EQ(ExpandedFieldHeight(16800), 16800 * 0.3346406112651295);
}

}  // namespace
}  // namespace tf
