#pragma once
// A modal window that the program may close from outside it: while the window shows, the
// window registry holds a close of it (WindowRegistry::Close), as the game window's play clock
// uses in its last seconds. A window shown outside the registry (the report viewer, the game
// plan) is marked showing there for as long as its closer lives.
//
// The close is posted: the asking tick runs inside the window's loop, or inside a loop nested
// in it (a message box over the window), and the window closes once that tick has returned,
// as the user's close box would close it.

#include <QDialog>
#include <QMetaObject>
#include <QPointer>

#include "model/Windows.h"

namespace tf {

class ModalCloser {
 public:
  ModalCloser(WindowRegistry& windows, FormId form, QDialog& dialog)
      : windows_(windows), form_(form), marked_(!windows.IsShowing(form)) {
    QPointer<QDialog> shown(&dialog);
    if (marked_) windows_.SetShowing(form_, true);
    windows_.SetCloser(form_, [shown] {
      if (shown.isNull()) return;
      QMetaObject::invokeMethod(
          shown.data(),
          [shown] {
            if (shown) shown->close();
          },
          Qt::QueuedConnection);
    });
  }
  ~ModalCloser() {
    windows_.SetCloser(form_, nullptr);
    if (marked_) windows_.SetShowing(form_, false);
  }
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

 private:
  WindowRegistry& windows_;
  FormId form_;
  bool marked_;
};

}  // namespace tf
