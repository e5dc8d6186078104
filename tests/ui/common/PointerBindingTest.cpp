// A window shows its model's pointer as the model changes it, before the work returns to the
// event loop; a skin gone leaves the model's pointer followed by nobody. (The boxes' own normal
// pointer: PointerTest.cpp.)

#include <QApplication>
#include <QTest>
#include <memory>

#include "model/WaitPointer.h"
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
};

}  // namespace tf

QTEST_MAIN(tf::PointerBindingTest)
#include "PointerBindingTest.moc"
