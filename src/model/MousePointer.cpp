/*
 * Swaps the services' prompter and report display for wrappers while work runs under the
 * hourglass. A wrapped call turns the pointer normal, forwards to the saved outer object and turns
 * the hourglass back on. Beep and OpenOnDesktop forward without touching the pointer.
 */
#include "model/MousePointer.h"

#include "model/World.h"

namespace tf {

HourglassScope::HourglassScope(Services& services, MousePointer& pointer)
    : services_(services), pointer_(pointer), outerPrompt_(services.Prompt), outerReports_(services.Reports) {
  // The outer pointers were already saved in the initialiser list; saving them after the swap
  // would make the wrappers forward to themselves.
  pointer_ = true;
  services_.Prompt = &boxes_;
  services_.Reports = &reports_;
}

HourglassScope::~HourglassScope() {
  services_.Prompt = outerPrompt_;
  services_.Reports = outerReports_;
  pointer_ = false;
}

namespace {

// The normal pointer while the person answers or reads, the hourglass again after it.
template <class Shown>
auto WithNormalPointer(MousePointer& pointer, Shown&& shown) {
  // The destructor brings the hourglass back after the result is obtained, and also when shown()
  // throws.
  struct Again {
    MousePointer& Pointer;
    ~Again() { Pointer = true; }
  } again{pointer};
  pointer = false;
  return shown();
}

}  // namespace

int HourglassScope::Boxes::Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
  return WithNormalPointer(scope_.pointer_, [&] { return scope_.outerPrompt_->Ask(text, title, buttons, icon); });
}

void HourglassScope::Boxes::Beep() { scope_.outerPrompt_->Beep(); }

void HourglassScope::Reports::StatReportXXX(World& w) {
  WithNormalPointer(scope_.pointer_, [&] { scope_.outerReports_->StatReportXXX(w); });
}

bool HourglassScope::Reports::OpenOnDesktop(World& w, const std::string& path) {
  return scope_.outerReports_->OpenOnDesktop(w, path);
}

void HourglassScope::Reports::ShowInViewer(World& w) {
  WithNormalPointer(scope_.pointer_, [&] { scope_.outerReports_->ShowInViewer(w); });
}

}  // namespace tf
