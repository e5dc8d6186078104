// A window shows its model's pointer as the model changes it, before the work returns to the
// event loop; a box asked meanwhile shows the normal pointer; a skin gone leaves the model's
// pointer followed by nobody.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "model/WaitPointer.h"
#include "platform/QtPrompter.h"
#include "ui/common/PointerBinding.h"

namespace tf {

class PointerBindingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The work runs in one go: the window's pointer is the hourglass within it, at once, and the
  // normal one again the moment the model restores it.
  void theWindowFollowsTheModelAsItChanges() {
    QWidget window;
    WaitPointer pointer;
    PointerBinding binding(window, pointer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    Qt::CursorShape during = Qt::ArrowCursor;
    {
      const WaitPointer::Held hourglass = pointer.Hold();
      during = window.cursor().shape();
    }
    QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
  }

  // A window whose pointer two models set shows the hourglass while either holds it.
  void aWindowOfTwoPointers() {
    QWidget window;
    WaitPointer program;
    bool own = false;
    PointerBinding binding(window, program, [&] { return own || static_cast<bool>(program); });
    program = true;
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    own = true;
    program = false;
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    own = false;
    binding.Apply();
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
  }

  // A kept form outlives its skin: once the skin is gone the pointer changes reach nothing.
  void theFormOutlivesItsSkin() {
    WaitPointer pointer;
    {
      auto window = std::make_unique<QWidget>();
      PointerBinding binding(*window, pointer);
      pointer = true;
      QCOMPARE(window->cursor().shape(), Qt::WaitCursor);
    }
    pointer = false;
    pointer = true;
    QVERIFY(pointer);
  }

  // A box asked while a window shows the hourglass (and while the application's pointer is the
  // hourglass) shows the normal pointer; the hourglass stands again once it is answered.
  void aBoxShowsTheNormalPointer() {
    QWidget window;
    WaitPointer pointer;
    PointerBinding binding(window, pointer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pointer = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape over = Qt::WaitCursor;
    bool asked = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      asked = true;
      if (QApplication::overrideCursor() != nullptr) over = QApplication::overrideCursor()->shape();
      box->done(QMessageBox::Ok);
    });
    QtPrompter prompter;
    prompter.Tell("Search Complete. 3 Records Found.", "Search Complete");
    QVERIFY(asked);
    QCOMPARE(over, Qt::ArrowCursor);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
  }
};

}  // namespace tf

QTEST_MAIN(tf::PointerBindingTest)
#include "PointerBindingTest.moc"
