#include "platform/QtPrompter.h"

#include <QApplication>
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
  // A box the person must answer shows the normal pointer, whatever the windows beneath it
  // show (a window at work has the hourglass).
  struct NormalPointer {
    NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
  };
  int clicked = 0;
  {
    const NormalPointer pointer;
    clicked = box.exec();
  }
  switch (clicked) {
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
