// Windows shown over others keep clear of their menus: a window over some of another window's
// menu items stands below them (made shorter where the screen has no room), one that covers none
// or all of them stays where it was asked to stand; a dialog with its own menu bar shown at the
// top of the screen puts its menu below the main window's, not beside it in the same row.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "ui/common/WindowPlacement.h"

namespace tf {

class WindowPlacement : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    main_.setGeometry(0, 0, 700, 500);
    for (const char* menu : {"Play", "Organize", "Draft", "Tools"}) main_.menuBar()->addMenu(QString::fromLatin1(menu));
    main_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_));
    const QMenuBar* bar = main_.menuBar();
    const QList<QAction*> actions = bar->actions();
    const QRect last = bar->actionGeometry(actions.back());
    itemsRight_ = bar->mapToGlobal(last.topRight()).x();
    below_ = bar->mapToGlobal(last.bottomLeft()).y() + 1;
    QVERIFY(below_ > 0);
    screenBottom_ = main_.screen()->availableGeometry().bottom();
  }

  void windowsStandClearOfTheMenuItems() {
    struct Case {
      const char* name;
      QRect wanted;
      QRect placed;
    } cases[] = {
        {"over some items", QRect(100, 0, 300, 200), QRect(100, below_, 300, 200)},
        {"over the items' lower edge", QRect(100, below_ - 3, 300, 200), QRect(100, below_, 300, 200)},
        {"below the menu", QRect(100, below_ + 40, 300, 200), QRect(100, below_ + 40, 300, 200)},
        {"beside the items", QRect(itemsRight_ + 10, 0, 200, 200), QRect(itemsRight_ + 10, 0, 200, 200)},
        {"over every item", QRect(0, 0, 700, 500), QRect(0, 0, 700, 500)},
        {"no room below", QRect(100, 0, 300, screenBottom_ + 1), QRect(100, below_, 300, screenBottom_ + 1 - below_)},
    };
    QWidget window;
    for (const Case& c : cases) QCOMPARE(ClearOfMenus(window, c.wanted), c.placed);
  }

  // Shown at the top of the screen, the dialog's own menu stands below the main window's.
  void aDialogWithAMenuIsShownBelowTheMainMenu() {
    KeepWindowsClearOfMenus(*qApp);
    QDialog dialog(&main_);
    auto* layout = new QVBoxLayout(&dialog);
    auto* bar = new QMenuBar(&dialog);
    bar->addMenu(QStringLiteral("File"));
    bar->addMenu(QStringLiteral("Exit"));
    layout->setMenuBar(bar);
    dialog.setGeometry(150, 0, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.geometry(), QRect(150, below_, 300, 200));
    QVERIFY(bar->mapToGlobal(QPoint(0, 0)).y() >= below_);
  }

 private:
  QMainWindow main_;
  int itemsRight_ = 0;
  int below_ = 0;
  int screenBottom_ = 0;
};

}  // namespace tf

QTEST_MAIN(tf::WindowPlacement)
#include "WindowPlacementTest.moc"
