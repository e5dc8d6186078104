// The game window's play clock in its last seconds: which of the windows opened from the game
// window it closes at which seconds left and phase; and its play at zero, which starts only
// once the tick, and the loop of any window the tick closed, have returned, and starts once.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/PlayClockFixture.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "SnapFixture.h"

namespace tf {
namespace play_clock_close_test {

// Every window the clock may close, in the order its tick asks them.
constexpr FormId kClosable[] = {FormId::STATREPORT, FormId::GAMESETUP,  FormId::DEDizav2007, FormId::USAGEFORM,
                                FormId::PLAYERFORM, FormId::ROSTERFORM, FormId::FBScout,     FormId::FbTranslationEditor};

std::vector<std::string> Names(const std::vector<FormId>& forms) {
  std::vector<std::string> names;
  for (FormId f : forms) names.emplace_back(FormName(f));
  return names;
}

struct CloseCase {
  const char* Name;
  int Seconds;  // on the clock before the tick
  const char* Situation;
  bool Flagged;  // the report viewer's, preferences' and roster window's open-flags are set
  std::vector<FormId> Closed;
  bool QuickSubClosed;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class PlayClockCloses : public ::testing::TestWithParam<CloseCase> {};

// Every closable window shows (with its closer left) and the quick substitution is open when
// the clock ticks once.
TEST_P(PlayClockCloses, TheWindowsOfTheLastSeconds) {
  const CloseCase& c = GetParam();
  std::unique_ptr<World> w = test::WindowLeague().MakeWorld();
  World& world = *w;
  GameForm form(world);
  form.Form_Load();
  test::StartPlayClock(world, form, c.Situation, c.Seconds);
  WindowRegistry& windows = world.services.Windows;
  std::vector<FormId> closed;
  for (FormId f : kClosable) {
    windows.SetShowing(f, true);
    windows.SetCloser(f, [&closed, f] { closed.push_back(f); });
  }
  const int flag = c.Flagged ? 1 : 0;
  world.screen.ReportViewerOpen = world.screen.SetupDialogOpen = world.screen.RosterWindowOpen = flag;
  world.screen.QuickSubWindowOpen = 1;

  form.Timer1_Timer();

  EXPECT_EQ(world.screen.PlayClockSeconds, c.Seconds - 1);
  EXPECT_EQ(Names(closed), Names(c.Closed));
  EXPECT_EQ(world.screen.QuickSubWindowOpen, c.QuickSubClosed ? 0 : 1);
  // A flagged window the clock closed is no longer marked open.
  auto closedOne = [&](FormId f) { return std::find(closed.begin(), closed.end(), f) != closed.end(); };
  EXPECT_EQ(world.screen.ReportViewerOpen, closedOne(FormId::STATREPORT) ? 0 : flag);
  EXPECT_EQ(world.screen.SetupDialogOpen, closedOne(FormId::GAMESETUP) ? 0 : flag);
  EXPECT_EQ(world.screen.RosterWindowOpen, closedOne(FormId::ROSTERFORM) ? 0 : flag);
}

const std::vector<FormId> kAll(std::begin(kClosable), std::end(kClosable));

INSTANTIATE_TEST_SUITE_P(
    Seconds, PlayClockCloses,
    ::testing::Values(
        CloseCase{"SixLeftClosesNothing", 7, "OFFENSE", true, {}, false},
        CloseCase{"FiveLeftClosesAll", 6, "OFFENSE", true, kAll, true},
        CloseCase{"OneLeftOnDefenceClosesAll", 2, "DEFENSE", true, kAll, true},
        CloseCase{"UnflaggedWindowsStay", 4, "OFFENSE", false,
                  {FormId::DEDizav2007, FormId::USAGEFORM, FormId::PLAYERFORM, FormId::FBScout,
                   FormId::FbTranslationEditor},
                  true},
        CloseCase{"ZeroOnOffenceClosesOnlyTheQuickSubstitution", 1, "OFFENSE", true, {}, true},
        CloseCase{"ZeroOnDefenceClosesTheFlaggedAndTheScouting", 1, "DEFENSE", true,
                  {FormId::STATREPORT, FormId::GAMESETUP, FormId::ROSTERFORM, FormId::FBScout}, true},
        CloseCase{"ZeroOnDefenceUnflagged", 1, "DEFENSE", false, {FormId::FBScout}, true}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.Name); });

// --- The penalty decision ----------------------------------------------------------------------

// The penalty decision clears away the flagged report viewer, preferences and roster window in
// the game window as the clock does: each closes through its skin's closer and is no longer
// marked open; the windows the decision does not name stay.
TEST(PenaltyDecisionCloses, TheFlaggedWindowsThroughTheirClosers) {
  std::unique_ptr<World> w = test::WindowLeague().MakeWorld();
  World& world = *w;
  GameForm form(world);
  GameWindowView view(world);
  view.Attach(&form);
  world.services.View = &view;
  form.Form_Load();
  WindowRegistry& windows = world.services.Windows;
  std::vector<FormId> closed;
  for (FormId f : kClosable) {
    windows.SetShowing(f, true);
    windows.SetCloser(f, [&closed, f] { closed.push_back(f); });
  }
  world.sides[2].SideCoachType = "H";
  world.game.GameInProgress = "N";  // the referee's own window is not the point here
  world.screen.ReportViewerOpen = world.screen.SetupDialogOpen = world.screen.RosterWindowOpen = 1;

  ShowRefereeDialog(world);

  EXPECT_EQ(Names(closed), Names({FormId::STATREPORT, FormId::GAMESETUP, FormId::ROSTERFORM}));
  EXPECT_EQ(world.screen.ReportViewerOpen, 0);
  EXPECT_EQ(world.screen.SetupDialogOpen, 0);
  EXPECT_EQ(world.screen.RosterWindowOpen, 0);
  view.Attach(nullptr);
}

// --- The play at zero ------------------------------------------------------------------------

// Both sides coached by a person, so the controller stops at the next call after one play.
class ClockPlay : public test::SnapTest {
 protected:
  void StartAtOne(GameForm& form, const char* situation) {
    World& w = W();
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    form.Form_Load();
    test::StartPlayClock(w, form, situation, 1);
    w.play.OffensivePlayCall = "DIVE";
    w.game.DefensiveCall = "";
  }
  ManualFormClock& Driver() { return W().services.HeadlessClock; }
};

// At zero on defence the tick closes the report and posts the basic defence's play: the play
// starts neither inside the tick nor while the report's loop still runs (a driver turning inside
// that loop finds the window still showing), only once its loop has returned.
TEST_F(ClockPlay, RunsAfterTheClosedWindowHasReturned) {
  World& w = W();
  GameForm form(w);
  StartAtOne(form, "DEFENSE");
  ASSERT_EQ(w.services.Clock, &Driver());
  const auto plays = w.game.PlayCount;
  std::vector<std::string> order;
  WindowRegistry& windows = w.services.Windows;
  windows.Register(FormId::FBScout, [&](World&) {
    windows.SetCloser(FormId::FBScout, [&] { order.push_back("close asked, call " + w.game.DefensiveCall.Str()); });
    form.Timer1_Timer();
    order.push_back("tick returned, plays " + std::to_string(w.game.PlayCount - plays));
    Driver().RunPosted();
    order.push_back("loop turned, plays " + std::to_string(w.game.PlayCount - plays));
  });
  windows.Open(w, FormId::FBScout);
  order.push_back("window returned, plays " + std::to_string(w.game.PlayCount - plays));
  EXPECT_TRUE(form.PlayRunning()) << "the posted play counts as running until it starts";
  Driver().RunPosted();
  order.push_back("loop turned, plays " + std::to_string(w.game.PlayCount - plays));
  const std::vector<std::string> expected = {"close asked, call ",      "tick returned, plays 0",
                                             "loop turned, plays 0",    "window returned, plays 0",
                                             "loop turned, plays 1"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(w.game.DefensiveCall, "BASIC");
  EXPECT_FALSE(form.PlayRunning());
  EXPECT_EQ(Driver().PostedCount(), 0u);
}

// Two windows the tick closed, one over the other: the play is posted by the report of the
// last close, once both loops have returned, and nothing is posted while it waits (no call
// turning round in the loop until the windows have gone).
TEST_F(ClockPlay, WaitsForTheLastOfTheClosesItAsked) {
  World& w = W();
  GameForm form(w);
  StartAtOne(form, "DEFENSE");
  w.screen.ReportViewerOpen = 1;
  const auto plays = w.game.PlayCount;
  std::vector<std::string> order;
  auto note = [&](const char* moment) {
    order.push_back(std::string(moment) + ", posted " + std::to_string(Driver().PostedCount()) + ", plays " +
                    std::to_string(w.game.PlayCount - plays));
  };
  WindowRegistry& windows = w.services.Windows;
  windows.Register(FormId::FBScout, [&](World& world) {
    windows.SetCloser(FormId::FBScout, [] {});
    windows.Open(world, FormId::STATREPORT);
    note("report returned");
    Driver().RunPosted();
  });
  windows.Register(FormId::STATREPORT, [&](World&) {
    windows.SetCloser(FormId::STATREPORT, [] {});
    form.Timer1_Timer();
    note("tick returned");
    Driver().RunPosted();
  });
  windows.Open(w, FormId::FBScout);
  note("scouting returned");
  Driver().RunPosted();
  note("loop turned");
  const std::vector<std::string> expected = {"tick returned, posted 0, plays 0", "report returned, posted 0, plays 0",
                                             "scouting returned, posted 1, plays 0", "loop turned, posted 0, plays 1"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(w.screen.ReportViewerOpen, 0);
  EXPECT_FALSE(form.PlayRunning());
}

// At zero on offence the delay is posted once: a second tick, the special-teams button and the
// defensive panel's hand-on (FbPlayCallingBoxCommand) arriving before it starts neither count
// the clock on nor start a play of their own; the delay then plays once.
TEST_F(ClockPlay, ASecondTickOrClickBeforeThePostedPlayStartsNothing) {
  World& w = W();
  GameForm form(w);
  StartAtOne(form, "OFFENSE");
  const auto films = w.game.FilmRecordCount;
  form.Timer1_Timer();
  ASSERT_EQ(w.game.GameSituation, "DEFENSE");
  ASSERT_EQ(w.play.OffensivePlayCall, "DELAY");
  form.Timer1_Timer();
  EXPECT_EQ(w.screen.PlayClockSeconds, 0);
  form.SpecialCommand_Click(1);
  form.FbPlayCallingBoxCommand();
  EXPECT_EQ(w.game.FilmRecordCount, films);
  EXPECT_EQ(w.play.YardsToGoal, 65);
  Driver().RunPosted();
  Driver().RunPosted();
  // One delay of game: five yards back from the 35 (65 to go), first and fifteen, the offence
  // to call again, one play logged.
  EXPECT_EQ(w.game.FilmRecordCount, films + 1);
  EXPECT_EQ(w.play.YardsToGoal, 70);
  EXPECT_EQ(w.play.YardsToGo, 15);
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
  EXPECT_FALSE(form.PlayRunning());
}

}  // namespace play_clock_close_test
}  // namespace tf
