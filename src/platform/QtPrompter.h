#pragma once
// Message boxes on the desktop: the program's fixed texts and titles, its buttons and icons,
// and the system's warning sound. The answer is the value the program compares against.

#include "model/Services.h"

class QWidget;

namespace tf {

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
