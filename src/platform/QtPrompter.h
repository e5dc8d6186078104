#pragma once
// Message boxes on the desktop: the program's fixed texts and titles, its buttons and icons,
// and the system's warning sound. The answer is the value the program compares against.

#include "model/Services.h"

class QWidget;

namespace tf {

// A window the person must answer shows the normal pointer: while one lives, a wait cursor
// set over the whole program (around a long event that opens the window) gives way to it, and
// comes back after. Without such a wait cursor it changes nothing.
class NormalPointerWhileShown {
 public:
  NormalPointerWhileShown();
  ~NormalPointerWhileShown();
  NormalPointerWhileShown(const NormalPointerWhileShown&) = delete;
  NormalPointerWhileShown& operator=(const NormalPointerWhileShown&) = delete;

 private:
  bool pushed_ = false;
};

class QtPrompter final : public Prompter {
 public:
  // Boxes are modal to the active window, or to `parent` when none is active.
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
  void Beep() override;

 private:
  QWidget* parent_;
};

}  // namespace tf
