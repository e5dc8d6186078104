#pragma once
// A window's mouse pointer as its form model sets it: the hourglass while a long step works,
// the normal pointer otherwise.
//
// The work that follows a change runs to its end without yielding to the event loop, so a skin
// cannot wait for its next repaint to show the pointer: it hooks `Shown`, which runs at each
// change, and puts the pointer on its window at once. Headless, nothing is hooked.
//
// A window that shows a message box, a report or a modal window while it works gives the
// normal pointer back first: the person answers or reads with the normal pointer, and the work
// may take the hourglass again after it.

#include <functional>
#include <string>
#include <utility>

#include "model/Services.h"

namespace tf {

struct Services;
struct World;

class MousePointer {
 public:
  MousePointer() = default;
  // A copy takes the state, not the hook: the hook belongs to the skin of one window.
  MousePointer(const MousePointer& other) : hourglass_(other.hourglass_) {}
  MousePointer& operator=(const MousePointer& other) { return *this = other.hourglass_; }

  // true: the hourglass; false: the normal pointer. A change runs the hook.
  MousePointer& operator=(bool hourglass) {
    if (hourglass == hourglass_) return *this;
    hourglass_ = hourglass;
    if (Shown) Shown(hourglass_);
    return *this;
  }
  operator bool() const { return hourglass_; }  // read as the flag it replaces

  // Set by the skin that shows the window; cleared when the skin goes.
  std::function<void(bool hourglass)> Shown;

 private:
  bool hourglass_ = false;
};

// The hourglass from here to the end of the holder's scope, the normal pointer after it, also
// when the work ends by an error. The work may give the normal pointer back before a box and
// take the hourglass again after it.
class HourglassHeld {
 public:
  explicit HourglassHeld(MousePointer& pointer) : pointer_(pointer) { pointer_ = true; }
  ~HourglassHeld() { pointer_ = false; }
  HourglassHeld(const HourglassHeld&) = delete;
  HourglassHeld& operator=(const HourglassHeld&) = delete;

 private:
  MousePointer& pointer_;
};

// Shows the hourglass while `work` runs and gives the normal pointer back after it, also when
// the work ends by an error.
template <class Work>
void WithHourglass(MousePointer& pointer, Work&& work) {
  const HourglassHeld held(pointer);
  std::forward<Work>(work)();
}

// A stretch of work under the hourglass. While it lasts, the window's pointer is the hourglass,
// and every box or report the work shows (a question, a refusal, an error told on the way, the
// report it ends with) is shown with the normal pointer: the scope stands in for the program's
// prompter and report display, gives the pointer back before each and takes the hourglass
// again after it. At its end, also by an error, the normal pointer and the program's own
// prompter and report display come back.
class HourglassScope {
 public:
  HourglassScope(Services& services, MousePointer& pointer);
  ~HourglassScope();
  HourglassScope(const HourglassScope&) = delete;
  HourglassScope& operator=(const HourglassScope&) = delete;

 private:
  class Boxes final : public Prompter {
   public:
    explicit Boxes(HourglassScope& scope) : scope_(scope) {}
    int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
    void Beep() override;

   private:
    HourglassScope& scope_;
  };
  class Reports final : public ReportDisplay {
   public:
    explicit Reports(HourglassScope& scope) : scope_(scope) {}
    void StatReportXXX(World& w) override;
    bool OpenOnDesktop(World& w, const std::string& path) override;
    void ShowInViewer(World& w) override;

   private:
    HourglassScope& scope_;
  };

  Services& services_;
  MousePointer& pointer_;
  Prompter* outerPrompt_;
  ReportDisplay* outerReports_;
  Boxes boxes_{*this};
  Reports reports_{*this};
};

}  // namespace tf
