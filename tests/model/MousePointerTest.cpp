// A window's mouse pointer: each change is shown at once (and only a change), and a stretch of
// work under the hourglass gives the normal pointer back before every box and report it shows,
// takes the hourglass again after it, and ends with the normal pointer and the world's own
// prompter and report display, also when the work fails.

#include "model/MousePointer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/PointerTrace.h"
#include "model/World.h"

namespace tf {
namespace {

TEST(MousePointer, EachChangeIsShownOnceAndACopyTakesNoHook) {
  MousePointer pointer;
  std::vector<bool> shown;
  pointer.Shown = [&shown](bool hourglass) { shown.push_back(hourglass); };
  pointer = true;
  pointer = true;  // no change
  pointer = false;
  pointer = false;
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  pointer = true;
  MousePointer copy = pointer;
  EXPECT_TRUE(copy);
  EXPECT_FALSE(copy.Shown);
  copy = false;
  EXPECT_EQ(shown.size(), 3U);
}

TEST(MousePointer, WorkUnderTheHourglassShowsItsBoxesAndReportsWithTheNormalPointer) {
  struct Case {
    const char* what;
    void (*work)(World&);
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"no box", [](World&) {}, {"hourglass", "normal"}},
      {"a box on the way",
       [](World& w) { w.services.Prompt->Tell("Half way", "T"); },
       {"hourglass", "normal", "box: Half way", "hourglass", "normal"}},
      {"two boxes",
       [](World& w) {
         w.services.Prompt->Tell("One", "T");
         w.services.Prompt->Tell("Two", "T");
       },
       {"hourglass", "normal", "box: One", "hourglass", "normal", "box: Two", "hourglass", "normal"}},
      {"a report",
       [](World& w) { w.services.Reports->StatReportXXX(w); },
       {"hourglass", "normal", "report", "hourglass", "normal"}},
      {"a report in the viewer",
       [](World& w) { w.services.Reports->ShowInViewer(w); },
       {"hourglass", "normal", "report", "hourglass", "normal"}},
  };
  for (const Case& c : cases) {
    auto w = std::make_unique<World>();
    MousePointer pointer;
    test::PointerTrace trace(*w, pointer);
    { HourglassScope busy(w->services, pointer); c.work(*w); }
    EXPECT_EQ(trace.Events, c.events) << c.what;
    EXPECT_FALSE(pointer) << c.what;
    EXPECT_EQ(w->services.Prompt, &trace) << c.what;
    EXPECT_EQ(w->services.Reports, &trace) << c.what;
  }
}

TEST(MousePointer, AFailureUnderTheHourglassStillGivesEverythingBack) {
  auto w = std::make_unique<World>();
  MousePointer pointer;
  test::PointerTrace trace(*w, pointer);
  EXPECT_THROW(
      {
        HourglassScope busy(w->services, pointer);
        throw std::runtime_error("disk full");
      },
      std::runtime_error);
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal"}));
  EXPECT_EQ(w->services.Prompt, &trace);
  EXPECT_EQ(w->services.Reports, &trace);
  // The same for the plain helper.
  trace.Events.clear();
  EXPECT_THROW(WithHourglass(pointer, [] { throw std::runtime_error("disk full"); }), std::runtime_error);
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal"}));
}

TEST(MousePointer, AScopeInsideAnotherGivesBothPointersBackForItsBox) {
  auto w = std::make_unique<World>();
  MousePointer outer, inner;
  test::PointerTrace trace(*w, inner);
  std::vector<std::string> outerEvents;
  outer.Shown = [&outerEvents](bool hourglass) { outerEvents.push_back(hourglass ? "hourglass" : "normal"); };
  {
    HourglassScope first(w->services, outer);
    HourglassScope second(w->services, inner);
    w->services.Prompt->Tell("Inside", "T");
  }
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "box: Inside", "hourglass", "normal"}));
  EXPECT_EQ(outerEvents, (std::vector<std::string>{"hourglass", "normal", "hourglass", "normal"}));
}

}  // namespace
}  // namespace tf
