/*
 * Takes a picture of the main window, prints its caption and standings, then clicks Exit with
 * synthetic mouse events. Two timers drive it: a repeating one answers message boxes and the
 * season installer while they are modal, and a single-shot one runs the picture and exit step
 * after the settling delay. Both work from the event loop, so the functions that start them return
 * at once.
 */
#include "app/SelfTest.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "support/Numbers.h"
#include "ui/common/FormSkin.h"
#include "ui/exchange/ExchangeWindows.h"
#include "ui/mainwindow/MainWindow.h"

namespace tf {
namespace {

// How long the window is left to settle before its picture is taken.
constexpr int kSettleMs = 1500;

void SaveAndLeave(MainWindow& window, MainMenuForm& form, const std::string& picturePath) {
  QPixmap picture;
  if (QScreen* screen = window.screen()) picture = screen->grabWindow(window.winId());
  // Used when the window has no screen or the screen grab yields nothing; here the widget renders
  // itself instead.
  if (picture.isNull()) picture = window.grab();
  const bool saved = picture.save(QString::fromStdString(picturePath), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", picturePath.c_str(), saved ? "saved" : "NOT saved", picture.width(),
              picture.height());
  std::printf("caption: %s\n", window.windowTitle().toStdString().c_str());
  std::printf("standings:\n");
  std::string line;
  double top = -1;
  for (int i = 1; i <= form.SlabCount; ++i) {
    const Control& s = form.Slab[i];
    if (!s.Visible) continue;
    // A change of Top ends the printed line, so slabs of one row must follow each other by index.
    // With Tops 10, 10, 30 the first two share a line and the third starts a new one.
    if (s.Top != top && !line.empty()) {
      std::printf("  %s\n", line.c_str());
      line.clear();
    }
    top = s.Top;
    line += Trim(s.Caption) + " | ";
  }
  // The last row has no later slab to end it.
  if (!line.empty()) std::printf("  %s\n", line.c_str());
  std::fflush(stdout);

  // The Exit button, clicked as a user clicks it.
  for (int i = 0; i < kMainButtons; ++i) {
    if (form.MainCommand[static_cast<std::size_t>(i)].Caption != "Exit") continue;
    ClickLabel* exit = window.Button(i);
    const QPointF at(exit->width() / 2.0, exit->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, exit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The held-buttons argument is empty, since Qt reports the state after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, exit->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(exit, &press);
    QCoreApplication::sendEvent(exit, &release);
    return;
  }
}

// The picture of a window beside the main window's picture.
void SaveWindowPicture(QWidget* window, const std::string& picturePath, const char* name) {
  // "out/main.png" gives "out/"; without a slash, npos + 1 wraps to 0 and the folder is empty,
  // leaving a relative name.
  const std::string folder = picturePath.substr(0, picturePath.find_last_of('/') + 1);
  const std::string path = folder + name;
  const bool saved = window->grab().save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s\n", path.c_str(), saved ? "saved" : "NOT saved");
}

}  // namespace

void AnswerStartWindows(QObject* owner, const std::string& picturePath) {
  auto* timer = new QTimer(owner);
  timer->setInterval(300);
  QObject::connect(timer, &QTimer::timeout, owner, [picturePath] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      std::printf("message: %s\n", box->text().toStdString().c_str());
      std::fflush(stdout);
      if (QAbstractButton* button = box->defaultButton()) button->click();
      else box->accept();
      return;
    }
    auto* installer = qobject_cast<SeasonInstallDialog*>(modal);
    // Other modal windows, or none, are left alone until the next tick.
    if (installer == nullptr || !installer->isVisible()) return;
    SaveWindowPicture(installer, picturePath, "SeasonInstaller.png");
    QListWidget* archives = installer->Archives();
    for (int i = 0; i < archives->count(); ++i) std::printf("installer: %s\n", archives->item(i)->text().toStdString().c_str());
    std::fflush(stdout);
    if (archives->count() == 0) {
      installer->close();
      return;
    }
    archives->setCurrentRow(0);
    installer->InstallButton()->click();
  });
  timer->start();
}

void StartSelfTest(MainWindow& window, MainMenuForm& form, const std::string& picturePath) {
  // The path is copied, but window and form are held by reference and must outlive the delay;
  // destroying the window first cancels the call.
  QTimer::singleShot(kSettleMs, &window, [&window, &form, picturePath] { SaveAndLeave(window, form, picturePath); });
}

}  // namespace tf
