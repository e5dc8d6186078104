#pragma once
// What the Qt window tests share: where the pictures of the windows go, a user's clicks on a
// list's rows, and a World on a fixture league with the services a window test scripts.
//
//   class MyWindowsTest : public QObject, private test::QtWorldFixture {
//     Q_OBJECT
//     ...
//     auto w = OpenWorld();               // setup, league and rules loaded
//     MyDialog dialog(form, prompter_);
//     QVERIFY(test::KeepPicture(dialog, "my-window.png"));
//
// A picture's name may hold folders below TF_SCREENSHOT_DIR ("ui/game/Kickoff.png"); they are
// made as needed. Without TF_SCREENSHOT_DIR the pictures go to the working folder.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "model/World.h"

namespace tf::test {

// The folder the tests keep their pictures in, or a folder below it (made as needed).
inline QString ShotFolder(const QString& below = {}) {
  const QString top =
      qEnvironmentVariableIsEmpty("TF_SCREENSHOT_DIR") ? QStringLiteral(".") : qEnvironmentVariable("TF_SCREENSHOT_DIR");
  if (below.isEmpty()) return top;
  const QString folder = top + QLatin1Char('/') + below;
  QDir().mkpath(folder);
  return folder;
}

// Saves a picture of the window as it is drawn now under the shots folder; false when the
// file could not be written. `settleMilliseconds` first lets the desktop's queued events
// (a late layout, a list's scrolling) run.
inline bool KeepPicture(QWidget& window, const QString& name, int settleMilliseconds = 0) {
  if (settleMilliseconds > 0) QTest::qWait(settleMilliseconds);
  const QString path = ShotFolder() + QLatin1Char('/') + name;
  QDir().mkpath(QFileInfo(path).path());
  return window.grab().save(path, "PNG");
}

// Writes a small turf texture as a JPEG picture at `path` (a window's background picture, such
// as the main window's); false when it could not be written.
inline bool WriteTexturePicture(const QString& path) {
  QImage image(96, 96, QImage::Format_RGB32);
  image.fill(QColor(22, 92, 38));
  QPainter painter(&image);
  painter.setPen(QPen(QColor(44, 130, 60), 3));
  for (int k = -96; k < 96; k += 16) painter.drawLine(k, 0, k + 96, 96);
  painter.end();
  return image.save(path, "JPG");
}

// A user's click on a row of a list.
inline void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A user's double-click on a row: the press that selects it, then the double-click.
inline void DoubleClick(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A fixture league, the prompter whose answers a test scripts, and a screen of 1600 x 900
// pixels. A test class derives from it (after QObject) and names its members plainly.
class QtWorldFixture {
 protected:
  explicit QtWorldFixture(LeagueOptions options = {}) : league_(std::move(options)) {}

  // A fresh World on the league with the prompter and the screen, its setup, league and rules
  // loaded. `beforeLeague` runs after the setup, for what the league's load needs first.
  std::unique_ptr<World> OpenWorld(const std::function<void(World&)>& beforeLeague = {}) {
    auto w = league_.MakeWorld();
    w->services.Prompt = &prompter_;
    screen_.Size.WidthPixels = 1600;
    screen_.Size.HeightPixels = 900;
    w->services.Screen = &screen_;
    w->program.ScreenAspectRatio = 1600.0 / 900.0;
    LoadSetup(*w);
    if (beforeLeague) beforeLeague(*w);
    LoadLeague(*w);
    LoadRules(*w);
    return w;
  }

  static QString ShotFolder() { return test::ShotFolder(); }

  LeagueFixture league_;
  ScriptedPrompter prompter_;
  FixedScreen screen_;
};

// A fixture league and a World on it made afresh for each test function (a test's init makes
// them, its cleanup drops them), the World answering message boxes from the prompter.
class FreshWorldFixture {
 protected:
  void MakeFreshWorld() {
    league_ = std::make_unique<LeagueFixture>();
    world_ = league_->MakeWorld();
    prompter_ = ScriptedPrompter();
    world_->services.Prompt = &prompter_;
  }
  void DropFreshWorld() {
    world_.reset();
    league_.reset();
  }

  std::unique_ptr<LeagueFixture> league_;
  std::unique_ptr<World> world_;
  ScriptedPrompter prompter_;
};

}  // namespace tf::test
