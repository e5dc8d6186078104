/*
 * Runs a model's procedures for its dialog, repaints from the model after each, and closes the
 * dialog once the model has hidden itself.
 */
#include "ui/common/FormDialog.h"

#include "model/FormControls.h"
#include "platform/QtPrompter.h"
#include "support/ScopedValue.h"
#include "ui/common/FormSkin.h"

namespace tf {

void FormDialog::Run(const std::function<void()>& procedure) {
  {
    // A count, not a flag, since one event can start inside another; each puts back its own step
    // when the block ends, before the repaint.
    const ScopedValue running(running_, running_ + 1);
    events_.Run([&] { RunEvent(prompter_, procedure); });
  }
  Refresh();
  if (modelVisible_ != nullptr && !*modelVisible_) accept();
}

int FormDialog::exec() {
  const NormalPointerWhileShown pointer;
  return QDialog::exec();
}

void FormDialog::SetActivation(std::function<void()> activate) {
  events_.Activate = [this, activate = std::move(activate)] {
    if (!isVisible() || !ModelShown()) return;
    RunEvent(prompter_, activate);
    // Inside an event procedure the event's own repaint follows.
    if (running_ > 0) return;
    Refresh();
    if (!ModelShown()) accept();
  };
}

// The registry's hook holds the dialog by reference until the destructor clears it, so this object
// must not outlive the dialog.
ActivateOnReturn::ActivateOnReturn(WindowRegistry& windows, FormId form, FormDialog& dialog,
                                   std::function<void()> activate)
    : windows_(windows), form_(form) {
  dialog.SetActivation(std::move(activate));
  windows_.SetActivation(form_, [&dialog] { dialog.ActivateAgain(); });
}

void FormDialog::SizeToForm(double widthTwips, double heightTwips) {
  resize(static_cast<int>(widthTwips / kTwipsPerPixel), static_cast<int>(heightTwips / kTwipsPerPixel));
}

}  // namespace tf
