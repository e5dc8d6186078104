// A window the person must answer comes up under the normal pointer: a message box and a
// modal form dialog opened while the whole program shows the wait cursor show the arrow, and
// the wait cursor is back once they have closed.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/QtPrompter.h"
#include "ui/common/FormDialog.h"

namespace tf {

namespace {

// A form dialog with nothing to show.
class EmptyDialog final : public FormDialog {
 public:
  explicit EmptyDialog(Prompter& prompter) : FormDialog(prompter, nullptr) {}
  void Refresh() override {}
};

// The program-wide pointer as it stands, Qt::ArrowCursor for none.
Qt::CursorShape ProgramPointer() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
}

}  // namespace

class Pointer : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxesAndModalWindowsShowTheNormalPointer() {
    QtPrompter prompter;
    for (const bool waiting : {false, true}) {
      if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
      Qt::CursorShape inBox = Qt::BusyCursor;
      QTimer::singleShot(0, this, [&] {
        inBox = ProgramPointer();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
      });
      prompter.Tell("Complete!", "Complete!");
      QCOMPARE(inBox, Qt::ArrowCursor);
      QCOMPARE(ProgramPointer(), waiting ? Qt::WaitCursor : Qt::ArrowCursor);

      EmptyDialog dialog(prompter);
      Qt::CursorShape inDialog = Qt::BusyCursor;
      QTimer::singleShot(0, this, [&] {
        inDialog = ProgramPointer();
        dialog.done(QDialog::Accepted);
      });
      dialog.exec();
      QCOMPARE(inDialog, Qt::ArrowCursor);
      QCOMPARE(ProgramPointer(), waiting ? Qt::WaitCursor : Qt::ArrowCursor);
      if (waiting) QApplication::restoreOverrideCursor();
    }
  }
};

}  // namespace tf

QTEST_MAIN(tf::Pointer)
#include "PointerTest.moc"
