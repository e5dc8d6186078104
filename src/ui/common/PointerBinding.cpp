/*
 * Sets or clears the window's wait cursor on each pointer change reported through a callback.
 */
#include "ui/common/PointerBinding.h"

#include <utility>

namespace tf {

PointerBinding::PointerBinding(QWidget& window, WaitPointer& pointer, std::function<bool()> hourglass)
    : window_(&window), pointer_(pointer), hourglass_(std::move(hourglass)) {
  pointer_.Follow([this](bool) { Apply(); });
  Apply();
}

// The callback captures this object, so it must be detached before the object goes.
PointerBinding::~PointerBinding() { pointer_.Follow(nullptr); }

void PointerBinding::Apply() {
  if (window_ == nullptr) return;
  if (hourglass_ ? hourglass_() : static_cast<bool>(pointer_))
    window_->setCursor(Qt::WaitCursor);
  else
    window_->unsetCursor();
}

}  // namespace tf
