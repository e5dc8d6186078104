#pragma once
// The program's pointer as a form's hourglass flag has it: while the flag stands the hourglass
// shows over every window of the program (a dialog opened over the form's window too), and the
// normal pointer comes back when it falls. A skin keeps one and sets it at each refresh; one
// destroyed while standing gives the pointer back.

#include <QApplication>
#include <QCursor>

namespace tf {

class AppHourglass {
 public:
  AppHourglass() = default;
  AppHourglass(const AppHourglass&) = delete;
  AppHourglass& operator=(const AppHourglass&) = delete;
  ~AppHourglass() { Set(false); }

  void Set(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  }
  bool On() const { return on_; }

 private:
  bool on_ = false;
};

}  // namespace tf
