/*
 * Shows a modal message box and translates Qt's button into the program's answer value. A scoped
 * guard lifts any wait cursor for as long as the box is open.
 */
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "platform/QtText.h"

namespace tf {

// Qt keeps override cursors on a stack. The arrow is pushed only over an existing one, and pushed_
// remembers this so that the destructor pops exactly what was added here.
NormalPointerWhileShown::NormalPointerWhileShown() : pushed_(QApplication::overrideCursor() != nullptr) {
  if (pushed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

NormalPointerWhileShown::~NormalPointerWhileShown() {
  if (pushed_) QApplication::restoreOverrideCursor();
}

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
  // Must stay alive across exec; its destructor brings the wait cursor back once the answer is
  // known.
  const NormalPointerWhileShown pointer;
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgYes;
    case QMessageBox::No: return MsgNo;
    case QMessageBox::Cancel: return MsgCancel;
    // Ok arrives here too. Any other result counts as No on a Yes/No box, which has no Ok to
    // report, and as Ok on the rest.
    default: return buttons == MsgButtons::YesNo ? MsgNo : MsgOk;
  }
}

void QtPrompter::Beep() {
  Prompter::Beep();
  QApplication::beep();
}

}  // namespace tf
