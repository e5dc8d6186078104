#include "ui/common/FormDialog.h"

#include "model/FormControls.h"
#include "ui/common/FormSkin.h"

namespace tf {

void FormDialog::Run(const std::function<void()>& procedure) {
  RunEvent(prompter_, procedure);
  Refresh();
  if (modelVisible_ != nullptr && !*modelVisible_) accept();
}

void FormDialog::SizeToForm(double widthTwips, double heightTwips) {
  resize(static_cast<int>(widthTwips / kTwipsPerPixel), static_cast<int>(heightTwips / kTwipsPerPixel));
}

}  // namespace tf
