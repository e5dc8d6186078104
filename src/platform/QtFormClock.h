#pragma once
// Window timers on the desktop's event loop. A tick that is still running when the timer
// fires again (a tick that waits) is not started a second time; the missed tick is dropped,
// as the desktop's timers drop ticks that pile up.

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "model/Windows.h"

namespace tf {

class QtFormClock final : public FormClock {
 public:
  QtFormClock() = default;
  ~QtFormClock() override;
  QtFormClock(const QtFormClock&) = delete;
  QtFormClock& operator=(const QtFormClock&) = delete;
  TimerId Start(int intervalMs, std::function<void()> tick) override;
  void Stop(TimerId id) override;
  // Queued on the event loop: the call runs when the loop next turns, after the event that
  // posted it has returned; calls still queued when the clock goes are dropped.
  void Post(std::function<void()> call) override;

 private:
  QObject posted_;
  struct Timer {
    std::unique_ptr<QTimer> Qt;
    std::function<void()> Tick;
    bool Running = false;
  };
  std::map<TimerId, std::shared_ptr<Timer>> timers_;
  TimerId next_ = 1;
};

}  // namespace tf
