// The windows' services in model/: the registry of windows and procedures, and the clock the
// tests drive.

#include "model/Windows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {
namespace {

TEST(ManualFormClock, TicksFallDueInTheOrderOfTheirTimes) {
  ManualFormClock clock;
  std::vector<std::string> ticks;
  const auto fast = clock.Start(100, [&] { ticks.push_back("fast@" + std::to_string(clock.Now())); });
  clock.Start(250, [&] { ticks.push_back("slow@" + std::to_string(clock.Now())); });
  clock.Advance(99);
  EXPECT_TRUE(ticks.empty());
  clock.Advance(201);
  EXPECT_EQ(ticks, (std::vector<std::string>{"fast@100", "fast@200", "slow@250", "fast@300"}));
  clock.Stop(fast);
  clock.Advance(300);
  EXPECT_EQ(ticks.back(), "slow@500");
  EXPECT_EQ(clock.Now(), 600);
}

TEST(ManualFormClock, ATickMayStopItsOwnTimer) {
  ManualFormClock clock;
  int ticks = 0;
  FormClock::TimerId id = 0;
  id = clock.Start(1, [&] {
    if (++ticks == 3) clock.Stop(id);
  });
  clock.Advance(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(clock.IsRunning(id));
}

// A posted call runs where the driver next turns: at the start of Advance and after each tick,
// never inside the tick that posted it; a call posted while the posted calls run waits for the
// next turn.
TEST(ManualFormClock, PostedCallsRunAfterTheTickThatPostedThem) {
  ManualFormClock clock;
  std::vector<std::string> log;
  clock.Post([&] { log.push_back("before@" + std::to_string(clock.Now())); });
  clock.Start(100, [&] {
    log.push_back("tick@" + std::to_string(clock.Now()));
    clock.Post([&] {
      log.push_back("posted@" + std::to_string(clock.Now()));
      clock.Post([&] { log.push_back("again@" + std::to_string(clock.Now())); });
    });
    log.push_back("tick returns");
  });
  clock.Advance(150);
  EXPECT_EQ(log, (std::vector<std::string>{"before@0", "tick@100", "tick returns", "posted@100"}));
  EXPECT_EQ(clock.PostedCount(), 1u);
  clock.RunPosted();
  EXPECT_EQ(log.back(), "again@150");
  EXPECT_EQ(clock.PostedCount(), 0u);
}

// A modal window's closing is reported once the outermost modal window has closed; a window
// nobody registered opens nothing.
TEST(WindowRegistry, ReportsTheClosingOfTheOutermostModalWindow) {
  auto w = MakeWorld();
  WindowRegistry& r = w->services.Windows;
  int closings = 0;
  r.AfterModal = [&] { ++closings; };
  std::vector<bool> showing;
  r.Register(FormId::FBabout, [&](World& world) {
    showing.push_back(r.IsShowing(FormId::FBabout));
    EXPECT_EQ(r.ModalDepth(), 1);
    r.Open(world, FormId::FbAboutKEY);
    EXPECT_EQ(closings, 0);
  });
  r.Register(FormId::FbAboutKEY, [&](World&) { EXPECT_EQ(r.ModalDepth(), 2); });
  r.Register(FormId::FBADDRESSBOOK, [](World&) {}, /*modal=*/false);
  EXPECT_TRUE(r.Open(*w, FormId::FBabout));
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(showing, std::vector<bool>{true});
  EXPECT_FALSE(r.IsShowing(FormId::FBabout));
  EXPECT_TRUE(r.Open(*w, FormId::FBADDRESSBOOK));
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(r.Open(*w, FormId::GAMESETUP));
  EXPECT_EQ(r.Opened, (std::vector<FormId>{FormId::FBabout, FormId::FbAboutKEY, FormId::FBADDRESSBOOK}));
  EXPECT_STREQ(FormName(FormId::FbAboutKEY), "FbAboutKEY");
}

// A showing window closes through the closer its skin left; a window not showing, or one
// that left none, is not closed; the closer goes with the window.
TEST(WindowRegistry, ClosesAShowingWindowThroughItsCloser) {
  auto w = MakeWorld();
  WindowRegistry& r = w->services.Windows;
  int closes = 0;
  bool closedInside = false;
  r.Register(FormId::FBScout, [&](World&) {
    EXPECT_FALSE(r.Close(FormId::FBScout));  // no closer left yet
    r.SetCloser(FormId::FBScout, [&] { ++closes; });
    closedInside = r.Close(FormId::FBScout);
  });
  EXPECT_FALSE(r.Close(FormId::FBScout));
  r.Open(*w, FormId::FBScout);
  EXPECT_TRUE(closedInside);
  EXPECT_EQ(closes, 1);
  // Once the window has closed its closer is gone, even were the window marked showing again.
  r.SetShowing(FormId::FBScout, true);
  EXPECT_FALSE(r.Close(FormId::FBScout));
  EXPECT_EQ(closes, 1);
  // A closer left for a window that does not show closes nothing.
  r.SetShowing(FormId::FBScout, false);
  r.SetCloser(FormId::FBScout, [&] { ++closes; });
  EXPECT_FALSE(r.Close(FormId::FBScout));
  EXPECT_EQ(closes, 1);
}

// The modeless window under the modal windows gets its activation back after the main
// window's, once the outermost modal window has closed and only while it shows; a later window
// takes the place and an empty call clears it.
TEST(WindowRegistry, ReturnsTheActivationToTheWindowUnderTheModalWindows) {
  auto w = MakeWorld();
  WindowRegistry& r = w->services.Windows;
  std::vector<std::string> log;
  r.AfterModal = [&] { log.push_back("main"); };
  r.SetReturnActivation(FormId::GAMEFORM, [&] { log.push_back("game"); });
  r.Register(FormId::FBabout, [&](World& world) {
    r.Open(world, FormId::FbAboutKEY);
    log.push_back("inner closed");
  });
  r.Register(FormId::FbAboutKEY, [](World&) {});
  r.Open(*w, FormId::FBabout);  // the game window does not show: the main window alone
  EXPECT_EQ(log, (std::vector<std::string>{"inner closed", "main"}));
  log.clear();
  r.SetShowing(FormId::GAMEFORM, true);
  r.Open(*w, FormId::FBabout);
  EXPECT_EQ(log, (std::vector<std::string>{"inner closed", "main", "game"}));
  log.clear();
  r.SetReturnActivation(FormId::GAMEFORM, [&] { log.push_back("new game"); });
  r.Open(*w, FormId::FbAboutKEY);
  EXPECT_EQ(log, (std::vector<std::string>{"main", "new game"}));
  log.clear();
  r.SetReturnActivation(FormId::GAMEFORM, nullptr);
  r.Open(*w, FormId::FbAboutKEY);
  EXPECT_EQ(log, (std::vector<std::string>{"main"}));
}

// A close asked through the closer is reported once the window has gone: a registered window
// when its opener returns (not when its closer is dropped inside it), a window shown outside the
// registry when it is no longer marked showing; every report once, in the order asked, and none
// for a close that could not be asked.
TEST(WindowRegistry, ReportsACloseOnceTheWindowHasGone) {
  auto w = MakeWorld();
  WindowRegistry& r = w->services.Windows;
  std::vector<std::string> log;
  auto report = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
  r.Register(FormId::FBScout, [&](World&) {
    r.SetCloser(FormId::FBScout, [&] { log.push_back("closer"); });
    EXPECT_TRUE(r.Close(FormId::FBScout, report("first")));
    EXPECT_TRUE(r.Close(FormId::FBScout, report("second")));
    r.SetCloser(FormId::FBScout, nullptr);  // the skin's dialog goes before the opener returns
    log.push_back("opener returns");
  });
  EXPECT_FALSE(r.Close(FormId::FBScout, report("never")));
  r.Open(*w, FormId::FBScout);
  EXPECT_EQ(log, (std::vector<std::string>{"closer", "closer", "opener returns", "first", "second"}));

  // The report viewer: marked showing with a closer left; the closer goes first, then the mark.
  log.clear();
  r.SetShowing(FormId::STATREPORT, true);
  r.SetCloser(FormId::STATREPORT, [&] { log.push_back("closer"); });
  EXPECT_TRUE(r.Close(FormId::STATREPORT, report("viewer")));
  r.SetCloser(FormId::STATREPORT, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"closer"}));
  r.SetShowing(FormId::STATREPORT, false);
  r.SetShowing(FormId::STATREPORT, false);
  EXPECT_EQ(log, (std::vector<std::string>{"closer", "viewer"}));
}

TEST(MenuItemCaption, AccessKeyAndShownText) {
  struct Case {
    const char* Caption;
    char Key;
    const char* Shown;
  };
  const Case cases[] = {{"Scheduled &League Game(s)", 'L', "Scheduled League Game(s)"},
                        {"&Ok", 'O', "Ok"},
                        {"Salt && Pepper", 0, "Salt & Pepper"},
                        {"Plain", 0, "Plain"}};
  for (const Case& c : cases) {
    const MenuItem item{.Name = "x", .Caption = c.Caption};
    EXPECT_EQ(item.AccessKey(), c.Key) << c.Caption;
    EXPECT_EQ(item.PlainCaption(), c.Shown) << c.Caption;
  }
}

// A modal window opened over another modal window gives that window its activation back when
// it closes, through the activation the window's skin left; the main window's and the game
// window's come only with the close of the outermost one. A window that left none is passed
// over, and what a window left goes with it.
TEST(WindowRegistry, AModalWindowActivatesAgainWhenAWindowItOpenedCloses) {
  auto w = MakeWorld();
  WindowRegistry& r = w->services.Windows;
  std::vector<std::string> log;
  r.AfterModal = [&] { log.push_back("main"); };
  r.SetReturnActivation(FormId::GAMEFORM, [&] { log.push_back("game"); });
  r.SetShowing(FormId::GAMEFORM, true);
  bool rosterLeaves = true;
  r.Register(FormId::ROSTERFORM, [&](World& world) {
    if (rosterLeaves) r.SetActivation(FormId::ROSTERFORM, [&] { log.push_back("roster again"); });
    r.Open(world, FormId::FBLineup);
    log.push_back("lineups closed");
    r.Open(world, FormId::PLAYERFORM);
    log.push_back("card closed");
  });
  r.Register(FormId::FBLineup, [&](World& world) {
    r.SetActivation(FormId::FBLineup, [&] { log.push_back("lineups again"); });
    r.Open(world, FormId::PLAYERFORM);
  });
  r.Register(FormId::PLAYERFORM, [](World&) {});
  r.Open(*w, FormId::ROSTERFORM);
  EXPECT_EQ(log, (std::vector<std::string>{"lineups again", "roster again", "lineups closed", "roster again", "card closed",
                                           "main", "game"}));
  // The roster window's activation went with it: the card opened alone reaches the main window.
  log.clear();
  r.Open(*w, FormId::PLAYERFORM);
  EXPECT_EQ(log, (std::vector<std::string>{"main", "game"}));
  // A window whose skin left no activation does not activate again.
  log.clear();
  rosterLeaves = false;
  r.Open(*w, FormId::ROSTERFORM);
  EXPECT_EQ(log, (std::vector<std::string>{"lineups again", "lineups closed", "card closed", "main", "game"}));
  // A window shown outside the registry reports its close: the registry's window under it
  // activates again; over no window of the registry nothing happens.
  log.clear();
  r.Register(FormId::ROSTERFORM, [&](World&) {
    r.SetActivation(FormId::ROSTERFORM, [&] { log.push_back("roster again"); });
    r.ModalChildClosed();
    r.SetActivation(FormId::ROSTERFORM, nullptr);
    r.ModalChildClosed();
  });
  r.Open(*w, FormId::ROSTERFORM);
  r.ModalChildClosed();
  EXPECT_EQ(log, (std::vector<std::string>{"roster again", "main", "game"}));
}

// The activation a window is asked for again follows the event procedure that opened the
// closed window (after the outermost of nested procedures), runs at once when no procedure
// runs, and is not asked again while it runs.
TEST(WindowEvents, TheActivationFollowsTheEventThatOpenedTheClosedWindow) {
  WindowEvents events;
  std::vector<std::string> log;
  events.Activate = [&] {
    log.push_back("activate");
    events.ActivateAgain();  // a window the activation opened closes
  };
  events.Run([&] {
    log.push_back("command");
    events.Run([&] {
      events.ActivateAgain();
      log.push_back("inner steps");
    });
    log.push_back("command's steps after its window");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"command", "inner steps", "command's steps after its window", "activate"}));
  log.clear();
  events.Run([&] { log.push_back("no window"); });
  events.ActivateAgain();
  EXPECT_EQ(log, (std::vector<std::string>{"no window", "activate"}));
  EXPECT_FALSE(events.Busy());
  // A procedure that fails leaves no mark: the next ask runs at once.
  log.clear();
  EXPECT_THROW(events.Run([] { throw std::runtime_error("file"); }), std::runtime_error);
  events.ActivateAgain();
  EXPECT_EQ(log, std::vector<std::string>{"activate"});
}

}  // namespace
}  // namespace tf
