#include "platform/QtFormClock.h"

#include <QMetaObject>

namespace tf {

QtFormClock::~QtFormClock() = default;

FormClock::TimerId QtFormClock::Start(int intervalMs, std::function<void()> tick) {
  const TimerId id = next_++;
  auto timer = std::make_shared<Timer>();
  timer->Qt = std::make_unique<QTimer>();
  timer->Tick = std::move(tick);
  std::weak_ptr<Timer> weak = timer;
  QObject::connect(timer->Qt.get(), &QTimer::timeout, [weak] {
    const std::shared_ptr<Timer> t = weak.lock();
    if (!t || t->Running) return;
    t->Running = true;
    const std::function<void()> run = t->Tick;  // Stop may drop the timer during its tick
    run();
    t->Running = false;
  });
  timer->Qt->start(std::max(intervalMs, 1));
  timers_[id] = std::move(timer);
  return id;
}

void QtFormClock::Stop(TimerId id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->Qt->stop();
  // A timer stopped by its own tick is released once the tick has returned.
  std::shared_ptr<Timer> keep = it->second;
  timers_.erase(it);
  if (keep->Running) {
    QTimer* qt = keep->Qt.release();
    qt->deleteLater();
  }
}

void QtFormClock::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(&posted_, [run = std::move(call)] { run(); }, Qt::QueuedConnection);
}

}  // namespace tf
