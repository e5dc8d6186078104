#pragma once
// Shows a form model's pointer (`WaitPointer`) on its window as the model changes it: the
// hourglass over the window from the moment its work begins, the normal pointer the moment the
// model restores it, whether or not the work returns to the event loop in between. The pointer
// is the window's own, so a box or a window opened over it shows the normal pointer.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "model/WaitPointer.h"

namespace tf {

class PointerBinding {
 public:
  // Follows `pointer` on `window`. With `hourglass`, the window shows the hourglass while it
  // answers true (a window whose pointer two models set); it is asked again at each change.
  PointerBinding(QWidget& window, WaitPointer& pointer, std::function<bool()> hourglass = {});
  // Stops following: a kept form outlives the skin that showed it.
  ~PointerBinding();
  PointerBinding(const PointerBinding&) = delete;
  PointerBinding& operator=(const PointerBinding&) = delete;

  // Shows the pointer the models hold now.
  void Apply();

 private:
  QPointer<QWidget> window_;
  WaitPointer& pointer_;
  std::function<bool()> hourglass_;
};

}  // namespace tf
