/*
 * Walks a queue of steps over the program's windows from a repeating timer. Then fills the queue;
 * Start delays the first tick, and Tick looks at the step numbered next_ and, once its condition
 * holds, hands its act to a zero-delay timer. Tick and Post share actPending_, which holds the
 * ticks back until a queued act begins. Clicks and keys are Qt events sent straight to a widget,
 * so a helper returns only after the widget has handled them.
 */
#include "drives/SelfTestDrive.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "drives/SelfTest.h"
#include "ui/common/FormSkin.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/MainWindow.h"

namespace tf {

namespace {

// How often the drive looks at the windows, and how long the main window settles first.
constexpr int kDriveTickMs = 100;
constexpr int kDriveSettleMs = 1500;

// Drops every '&', a doubled one too, so both sides of a comparison must pass through here:
// "E&xit" and "Exit" then match.
QString WithoutAccessKeys(QString text) { return text.remove('&'); }

}  // namespace

// The main window is the QObject parent and deletes the drive with itself; the form and the world
// are only referred to and must outlive it.
SelfTestDrive::SelfTestDrive(MainWindow& window, MainMenuForm& form, World& world, std::string folder)
    : QObject(&window), window_(window), form_(form), world_(world), folder_(std::move(folder)) {
  // File names are appended directly: "out" becomes "out/", while an empty folder stays empty and
  // leaves the paths relative to the working directory.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

SelfTestDrive& SelfTestDrive::Then(std::string what, std::function<bool()> ready, std::function<void()> act,
                                   int timeoutMs) {
  // Not to be called from a `ready`: Tick holds a reference into steps_ while that runs, and
  // growing the vector could move the step. An act may add steps, which go to the end of the
  // queue.
  steps_.push_back({std::move(what), std::move(ready), std::move(act), timeoutMs});
  return *this;
}

void SelfTestDrive::Start() {
  QTimer::singleShot(kDriveSettleMs, this, [this] {
    // Elapsed counts from here, after the settling time, not from the call of Start.
    clock_.start();
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_->start(kDriveTickMs);
  });
}

QWidget* SelfTestDrive::ActiveModal() { return QApplication::activeModalWidget(); }

std::vector<QWidget*> SelfTestDrive::TopLevels() {
  const QWidgetList tops = QApplication::topLevelWidgets();
  return {tops.begin(), tops.end()};
}

// Qt counts a minimized window as visible, so that is tested apart.
bool SelfTestDrive::IsShown(QWidget* window) { return window->isVisible() && !window->isMinimized(); }

void SelfTestDrive::Tick() {
  if (finished_ || actPending_) return;
  // The start's own windows (the installer, its messages) are the start answerer's until the
  // main window is free; from then on every box is the drive's.
  if (!driving_) {
    if (ActiveModal() != nullptr) return;
    // Stays set: later modal windows no longer hold the drive back.
    driving_ = true;
    SetSelfTestDriving();
  }
  if (next_ >= steps_.size()) {
    // Set before the click on Exit, so a tick during the leaving cannot begin it again.
    finished_ = true;
    timer_->stop();
    std::printf("drive: done\n");
    std::fflush(stdout);
    ClickExit(window_, form_);
    return;
  }
  Step& step = steps_[next_];
  if (step.Ready()) {
    std::printf("step: %s\n", step.What.c_str());
    std::fflush(stdout);
    Timing("step: " + step.What);
    // Moved on before the act runs: when the act opens a modal window, the ticks inside its loop
    // must already look at the following step.
    ++next_;
    waitedMs_ = 0;
    actPending_ = true;
    // Acted after this tick has returned: an act that opens a modal window runs inside that
    // window's event loop, and the ticks go on meanwhile.
    QTimer::singleShot(0, this, [this, act = step.Act] {
      actPending_ = false;
      if (act) act();
    });
    return;
  }
  // The step's wait acted through Post: that act comes first.
  if (actPending_) return;
  // A message box no step waits for: told and answered with its default button.
  if (auto* box = qobject_cast<QMessageBox*>(ActiveModal()); box != nullptr && box->isVisible()) {
    std::printf("message: %s | %s\n", box->windowTitle().toStdString().c_str(),
                box->text().replace('\n', ' ').replace('\r', ' ').toStdString().c_str());
    std::fflush(stdout);
    actPending_ = true;
    QTimer::singleShot(0, this, [this, box] {
      actPending_ = false;
      // Without a default button the box is accepted, so that it still closes.
      if (QAbstractButton* button = box->defaultButton()) button->click();
      else box->accept();
    });
    return;
  }
  // Counts ticks, not clock time: a limit of 60000 allows 600 unready ticks and fails on the
  // 601st. Ticks that wait for a queued act or answer a message box add nothing.
  waitedMs_ += kDriveTickMs;
  if (waitedMs_ > step.TimeoutMs) Fail("waited too long for: " + step.What);
}

void SelfTestDrive::Timing(const std::string& line) const {
  std::fprintf(stderr, "%s (at %.1f s)\n", line.c_str(), Elapsed());
}

// The act must not be empty, as it is called untested. busy_ drops only after the act returns,
// actPending_ before it starts, so ticks inside a modal loop of the act go on while Busy() still
// holds.
void SelfTestDrive::Post(std::function<void()> act) {
  ++busy_;
  actPending_ = true;
  QTimer::singleShot(0, this, [this, act = std::move(act)] {
    actPending_ = false;
    act();
    --busy_;
  });
}

void SelfTestDrive::Fail(const std::string& why) {
  QWidget* modal = ActiveModal();
  std::printf("FAILED %s (showing: %s)\n", why.c_str(), modal != nullptr ? modal->metaObject()->className() : "no modal window");
  for (QWidget* top : TopLevels())
    if (IsShown(top)) std::printf("  window: %s \"%s\"\n", top->metaObject()->className(), top->windowTitle().toStdString().c_str());
  // _Exit flushes no streams and runs no destructors, so the lines above would be lost without
  // this.
  std::fflush(stdout);
  std::_Exit(3);
}

void SelfTestDrive::Picture(QWidget& window, const std::string& name) {
  const std::string path = folder_ + name + ".png";
  // The main window as the screen shows it; any other window as it paints itself, so a window
  // standing over it (the second monitor's, placed on the one screen) does not hide it.
  if (&window == static_cast<QWidget*>(&window_)) {
    SavePicture(window, path);
    return;
  }
  const QPixmap picture = window.grab();
  const bool saved = picture.save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", path.c_str(), saved ? "saved" : "NOT saved", picture.width(), picture.height());
  std::fflush(stdout);
}

void SelfTestDrive::ClickMainButton(const std::string& caption) {
  for (int i = 0; i < kMainButtons; ++i) {
    // Compared exactly, any '&' included, unlike ClickButton. The same index picks the caption in
    // the form and the button in the window.
    if (form_.MainCommand[static_cast<std::size_t>(i)].Caption != caption) continue;
    std::printf("main button: %s\n", caption.c_str());
    std::fflush(stdout);
    Click(window_.Button(i));
    return;
  }
  std::printf("main button %s: missing\n", caption.c_str());
  std::fflush(stdout);
}

void SelfTestDrive::MenusBeside(QWidget& window, const std::string& name) {
  const std::string path = folder_ + name + ".png";
  QPixmap picture;
  if (QScreen* screen = QGuiApplication::primaryScreen()) picture = screen->grabWindow(0);
  const bool saved = !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", path.c_str(), saved ? "saved" : "NOT saved", picture.width(), picture.height());
  // A frame that ClearOfMenus gives back unchanged counts as whole.
  const bool whole = ClearOfMenus(window, window.frameGeometry()) == window.frameGeometry();
  std::printf("menus beside %s: %s\n", name.c_str(), whole ? "whole" : "cut");
  std::fflush(stdout);
}

void SelfTestDrive::Type(QWidget* box, const QString& text, bool replacing) {
  if (replacing) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
  }
  // Each character carries only its text, with key code 0. With `replacing` the first one
  // overwrites the selection, so an empty text leaves the old contents selected but in place.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
  }
}

void SelfTestDrive::Click(QWidget* widget) { ClickAt(widget, QPoint(widget->width() / 2, widget->height() / 2)); }

// A click that opens a modal window through its own event loop returns only once that window has
// closed. The event goes to this widget even where a child lies under the point.
void SelfTestDrive::ClickAt(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global = widget->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

void SelfTestDrive::DoubleClickAt(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global = widget->mapToGlobal(local);
  // The double click follows a full single click, the order in which Qt delivers them, so
  // single-click handlers run first.
  ClickAt(widget, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &twice);
  QCoreApplication::sendEvent(widget, &release);
}

QAction* SelfTestDrive::MenuAction(QWidget& window, const QString& text) {
  const QString wanted = WithoutAccessKeys(text);
  // Searches all actions beneath the window, disabled ones too; the first match wins, and the
  // caller checks for null and for enabled.
  for (QAction* action : window.findChildren<QAction*>())
    if (WithoutAccessKeys(action->text()) == wanted) return action;
  return nullptr;
}

void SelfTestDrive::CloseBox(QWidget& window) { window.close(); }

SelfTestDrive& SelfTestDrive::AnswerYes(std::string what, const QString& start) {
  return Then(
      std::move(what),
      [start] {
        auto* box = Showing<QMessageBox>();
        return box != nullptr && box->text().startsWith(start);
      },
      [] {
        auto* box = Showing<QMessageBox>();
        std::printf("question: %s\n", box->text().section(QLatin1Char('\n'), 0, 0).toStdString().c_str());
        // A box with no Yes button stays open, left to the following ticks.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) Click(yes);
      });
}

bool SelfTestDrive::ClickButton(QWidget& window, const QString& caption) {
  const QString wanted = WithoutAccessKeys(caption);
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    // Hidden buttons are passed over, so one with the same caption on a page not showing is not
    // taken.
    if (!button->isVisible() || WithoutAccessKeys(button->text()) != wanted) continue;
    Click(button);
    return true;
  }
  return false;
}

void SelfTestDrive::TriggerMainMenu(const std::string& name) {
  QAction* action = window_.MenuAction(name);
  // The walk goes on after a missing or disabled item; a following step that waits for its window
  // then runs out of time.
  if (action == nullptr || !action->isEnabled()) {
    std::printf("menu item %s: %s\n", name.c_str(), action == nullptr ? "missing" : "disabled");
    std::fflush(stdout);
    return;
  }
  std::printf("menu: %s\n", action->text().toStdString().c_str());
  std::fflush(stdout);
  action->trigger();
}

}  // namespace tf
