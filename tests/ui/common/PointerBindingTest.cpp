// A window shows its model's pointer as the model changes it, before the work returns to the
// event loop; a skin gone leaves the model's pointer followed by nobody. (The boxes' own normal
// pointer: PointerTest.cpp.)

#include <QApplication>
#include <QTest>
#include <memory>

#include "model/MousePointer.h"
#include "ui/common/FormSkin.h"

namespace tf {

class PointerBindingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The work runs in one go: the window's pointer is the hourglass within it, at once, and the
  // normal one again the moment the model restores it.
  void theWindowFollowsTheModelAsItChanges() {
    QWidget window;
    MousePointer pointer;
    PointerBinding binding(&window, pointer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    Qt::CursorShape during = Qt::ArrowCursor;
    {
      const HourglassHeld hourglass(pointer);
      during = window.cursor().shape();
    }
    QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
  }

  // A kept form outlives its skin: once the skin is gone the pointer changes reach nothing.
  void theFormOutlivesItsSkin() {
    MousePointer pointer;
    {
      auto window = std::make_unique<QWidget>();
      PointerBinding binding(window.get(), pointer);
      pointer = true;
      QCOMPARE(window->cursor().shape(), Qt::WaitCursor);
    }
    QVERIFY(!pointer.Shown);
    pointer = false;
    pointer = true;
    QVERIFY(pointer);
  }
};

}  // namespace tf

QTEST_MAIN(tf::PointerBindingTest)
#include "PointerBindingTest.moc"
