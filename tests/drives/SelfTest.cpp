#include "drives/SelfTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTableWidget>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "support/Numbers.h"
#include "ui/common/FormSkin.h"
#include "ui/exchange/ExchangeWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/teamadmin/TeamAdminSkins.h"

namespace tf {
namespace {

// How long the window is left to settle before its picture is taken.
constexpr int kSettleMs = 1500;

}  // namespace

void SavePicture(QWidget& window, const std::string& picturePath) {
  QPixmap picture;
  if (QScreen* screen = window.screen()) picture = screen->grabWindow(window.winId());
  if (picture.isNull()) picture = window.grab();
  const bool saved = picture.save(QString::fromStdString(picturePath), "PNG");
  std::printf("picture: %s %s (%dx%d)\n", picturePath.c_str(), saved ? "saved" : "NOT saved", picture.width(),
              picture.height());
  std::fflush(stdout);
}

namespace {

// The Scheduled Games window's standings, one line a team: "<title> | W | L | T".
void PrintScheduledStandings(ScheduledGamesWindow& sked, const char* heading) {
  std::printf("%s\n", heading);
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grid = sked.Standings(g);
    for (int r = 1; r < grid->rowCount(); ++r) {
      for (int group = 0; group < 4; ++group) {
        const QTableWidgetItem* team = grid->item(r, group * 4);
        if (team == nullptr || team->text().trimmed().isEmpty()) continue;
        std::string line = team->text().trimmed().toStdString();
        for (int c = 1; c <= 3; ++c) {
          const QTableWidgetItem* cell = grid->item(r, group * 4 + c);
          line += " | " + (cell ? cell->text().toStdString() : std::string());
        }
        std::printf("  %s\n", line.c_str());
      }
    }
  }
  std::fflush(stdout);
}

// Opens Scheduled Games from the main window's menu, plays the shown week, answers the run's
// closing message, keeps a picture of the window with the results, closes it, then leaves.
// Set while the Scheduled Games window is driven: its driver answers the boxes of its own run,
// which the start's answerer must leave alone (the driver reads the box to know the run ended).
bool drivingScheduledGames = false;

}  // namespace

void SetSelfTestDriving() { drivingScheduledGames = true; }

namespace {

void DriveScheduledGames(MainWindow& window, MainMenuForm& form, const std::string& skedPicture) {
  drivingScheduledGames = true;
  QAction* open = nullptr;
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text() == "Scheduled &League Game(s)") open = action;
  if (open == nullptr || !open->isEnabled()) {
    std::printf("scheduled games: no usable menu item\n");
    ClickExit(window, form);
    return;
  }
  auto* driver = new QTimer(&window);
  auto state = std::make_shared<int>(0);
  auto seen = std::make_shared<std::string>();
  QObject::connect(driver, &QTimer::timeout, &window, [&window, &form, driver, state, seen, skedPicture] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* sked = qobject_cast<ScheduledGamesWindow*>(modal);
    const std::string kind = modal != nullptr ? modal->metaObject()->className() : "none";
    if (kind != *seen) {
      *seen = kind;
      std::printf("modal window: %s\n", kind.c_str());
      std::fflush(stdout);
    }
    if (*state == 0 && sked != nullptr) {
      std::printf("scheduled games: %s\n", sked->WeekLabel()->text().toStdString().c_str());
      PrintScheduledStandings(*sked, "standings before:");
      // Computer games are played at once, without the game window.
      for (QAction* action : sked->findChildren<QAction*>())
        if (action->text() == "Instant" && !action->isChecked()) action->trigger();
      *state = 1;
      sked->PlayWeekButton()->click();
    } else if (*state == 1 && sked != nullptr && sked->FinishButton()->isEnabled()) {
      // A game paused on a highlight: finish it without pausing, as a user watching would.
      sked->FinishButton()->click();
    } else if (*state == 1 && qobject_cast<QMessageBox*>(modal) != nullptr) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      std::printf("message: %s\n", box->text().toStdString().c_str());
      std::fflush(stdout);
      *state = 2;
      box->accept();
    } else if (*state == 2 && sked != nullptr) {
      PrintScheduledStandings(*sked, "standings after:");
      SavePicture(*sked, skedPicture);
      *state = 3;
      sked->close();
    } else if (*state == 3 && modal == nullptr) {
      driver->stop();
      // The dashboard after the week, beside the window's picture, once the main window has
      // repainted where the closed window stood.
      const std::string folder = skedPicture.substr(0, skedPicture.find_last_of('/') + 1);
      QTimer::singleShot(kSettleMs, &window, [&window, &form, folder] {
        SavePicture(window, folder + "MainWindow-after-week.png");
        ClickExit(window, form);
      });
    }
  });
  driver->start(300);
  open->trigger();
}

void SaveAndLeave(MainWindow& window, MainMenuForm& form, const std::string& picturePath,
                  const std::string& skedPicture) {
  SavePicture(window, picturePath);
  std::printf("caption: %s\n", window.windowTitle().toStdString().c_str());
  std::printf("standings:\n");
  std::string line;
  double top = -1;
  for (int i = 1; i <= form.SlabCount; ++i) {
    const Control& s = form.Slab[i];
    if (!s.Visible) continue;
    if (s.Top != top && !line.empty()) {
      std::printf("  %s\n", line.c_str());
      line.clear();
    }
    top = s.Top;
    line += Trim(s.Caption) + " | ";
  }
  if (!line.empty()) std::printf("  %s\n", line.c_str());
  std::fflush(stdout);
  if (!skedPicture.empty()) {
    QTimer::singleShot(0, &window, [&window, &form, skedPicture] { DriveScheduledGames(window, form, skedPicture); });
    return;
  }
  ClickExit(window, form);
}

}  // namespace

void ClickExit(MainWindow& window, MainMenuForm& form) {
  // A window the opening screen opened over the main window is closed first.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    std::printf("closing: %s\n", modal->metaObject()->className());
    std::fflush(stdout);
    modal->close();
    QTimer::singleShot(300, &window, [&window, &form] { ClickExit(window, form); });
    return;
  }
  // The Exit button, clicked as a user clicks it.
  for (int i = 0; i < kMainButtons; ++i) {
    if (form.MainCommand[static_cast<std::size_t>(i)].Caption != "Exit") continue;
    ClickLabel* exit = window.Button(i);
    const QPointF at(exit->width() / 2.0, exit->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, exit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, exit->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(exit, &press);
    QCoreApplication::sendEvent(exit, &release);
    return;
  }
}

namespace {

// The picture of a window beside the main window's picture.
void SaveWindowPicture(QWidget* window, const std::string& picturePath, const char* name) {
  const std::string folder = picturePath.substr(0, picturePath.find_last_of('/') + 1);
  const std::string path = folder + name;
  const bool saved = window->grab().save(QString::fromStdString(path), "PNG");
  std::printf("picture: %s %s\n", path.c_str(), saved ? "saved" : "NOT saved");
}

}  // namespace

void AnswerStartWindows(QObject* owner, const std::string& picturePath) {
  auto* timer = new QTimer(owner);
  timer->setInterval(300);
  // Set once this start has installed a season: the main window under the opening screen that
  // follows is pictured with its title.
  auto installed = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, owner, [owner, picturePath, installed] {
    if (drivingScheduledGames) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      std::printf("message: %s\n", box->text().toStdString().c_str());
      std::fflush(stdout);
      if (QAbstractButton* button = box->defaultButton()) button->click();
      else box->accept();
      return;
    }
    // The opening screen the setup chooses (the team list by default) is closed, so the start
    // goes on to the main window.
    if (auto* teams = qobject_cast<TeamListDialog*>(modal)) {
      if (auto* main = qobject_cast<MainWindow*>(owner); main != nullptr && *installed) {
        SaveWindowPicture(main, picturePath, "MainWindow-under-opening-screen.png");
        std::printf("title under the opening screen: %s\n", main->TitleLabel()->text().trimmed().toStdString().c_str());
        *installed = false;
      }
      std::printf("opening window: %s closed\n", teams->windowTitle().toStdString().c_str());
      std::fflush(stdout);
      teams->close();
      return;
    }
    auto* installer = qobject_cast<SeasonInstallDialog*>(modal);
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
    *installed = true;
    // Clicked after this tick has returned: the installation's own message boxes come up
    // while it runs, and this timer answers them only once its tick has ended.
    QTimer::singleShot(0, installer, [installer] { installer->InstallButton()->click(); });
  });
  timer->start();
}

void StartSelfTest(MainWindow& window, MainMenuForm& form, const std::string& picturePath,
                   const std::string& skedPicture) {
  QTimer::singleShot(kSettleMs, &window, [&window, &form, picturePath, skedPicture] {
    SaveAndLeave(window, form, picturePath, skedPicture);
  });
}

}  // namespace tf
