#include "platform/QtPrompter.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "platform/QtText.h"

namespace tf {

int QtPrompter::Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
  QMessageBox box(QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : parent_);
  box.setWindowTitle(ToQt(title));
  // Messages quote names from league files and archives: never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(text));
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The program's question boxes beep as they open, as the desktop's own boxes do.
  if (icon == MsgIcon::Critical || icon == MsgIcon::Exclamation || icon == MsgIcon::Question) QApplication::beep();
  // A box the person must answer shows the normal pointer, whatever hourglass the work before
  // it left standing; the hourglass comes back when the box has been answered.
  const bool hourglass = QApplication::overrideCursor() != nullptr;
  if (hourglass) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (hourglass) QApplication::restoreOverrideCursor();
  switch (answer) {
    case QMessageBox::Yes: return MsgYes;
    case QMessageBox::No: return MsgNo;
    case QMessageBox::Cancel: return MsgCancel;
    default: return buttons == MsgButtons::YesNo ? MsgNo : MsgOk;
  }
}

void QtPrompter::Beep() {
  Prompter::Beep();
  QApplication::beep();
}

}  // namespace tf
