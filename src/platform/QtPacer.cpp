/*
 * Waits by running a nested event loop while a timer checks the condition every 10 ms. Abort only
 * sets a flag: a running wait sees it at its next check, and later waits return at once.
 */
#include "platform/QtPacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace tf {
namespace {

// How often a wait looks at its condition again.
constexpr int kWaitPollMs = 10;

}  // namespace

void QtPacer::Pause(int milliseconds) {
  PauseUnless(milliseconds, [] { return false; });
}

// The condition is held by reference, which is valid because this call does not return before the
// loop ends.
void QtPacer::PauseUnless(int milliseconds, const std::function<bool()>& over) {
  if (aborted_ || milliseconds <= 0 || over()) return;
  QEventLoop loop;
  QTimer done;
  done.setSingleShot(true);
  QTimer watch;
  QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop, &over] {
    if (aborted_ || over()) loop.quit();
  });
  done.start(milliseconds);
  watch.start(kWaitPollMs);
  loop.exec();
}

void QtPacer::Pump() {
  if (!aborted_) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtPacer::WaitUntil(const std::function<bool()>& done) {
  // Tested before the abort flag, so a condition already met still reads as true after Abort.
  if (done()) return true;
  if (aborted_) return false;
  QEventLoop loop;
  QTimer watch;
  bool result = false;
  QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
    result = done();
    if (result || aborted_) loop.quit();
  });
  watch.start(kWaitPollMs);
  loop.exec();
  return result;
}

int QtPacer::LoopDepth() const { return QThread::currentThread()->loopLevel(); }

void QtPacer::Abort() { aborted_ = true; }

}  // namespace tf
