/*
 * Stands in as the World's pacer for its lifetime and passes each wait to the pacer it replaced,
 * with the left-game test added to the conditions that end a pause or a WaitUntil. A leave becomes
 * a StepLeft carrying this object's address, thrown before or after the inner wait.
 */
#include "game/gamescreen/window/StepWaits.h"

#include <utility>

#include "model/World.h"
#include "support/ScopedValue.h"

namespace tf {

StepWaits::StepWaits(World& w, std::function<bool()> left)
    : w_(w),
      base_(*w.services.Pace),
      left_(std::move(left)),
      modalDepth_(w.services.Windows.ModalDepth()),
      loopDepth_(base_.LoopDepth()) {
  w_.services.Pace = this;
}

StepWaits::~StepWaits() { w_.services.Pace = &base_; }

void StepWaits::LeaveIfLeft() const {
  if (left_() && w_.services.Windows.ModalDepth() == modalDepth_ && base_.LoopDepth() == loopDepth_) throw StepLeft{this};
}

template <typename Wait>
auto StepWaits::Below(Wait wait) {
  LeaveIfLeft();
  // The lambda's scope makes this object the pacer again before the second check can throw.
  auto result = [&] {
    const ScopedValue<Pacer*> below(w_.services.Pace, &base_);
    return wait();
  }();
  LeaveIfLeft();
  return result;
}

void StepWaits::Pause(int milliseconds) { PauseUnless(milliseconds, [] { return false; }); }

void StepWaits::PauseUnless(int milliseconds, const std::function<bool()>& over) {
  Below([&] {
    base_.PauseUnless(milliseconds, [&] { return left_() || over(); });
    return 0;
  });
}

void StepWaits::Pump() {
  Below([&] {
    base_.Pump();
    return 0;
  });
}

bool StepWaits::WaitUntil(const std::function<bool()>& done) {
  return Below([&] { return base_.WaitUntil([&] { return left_() || done(); }); });
}

}  // namespace tf
