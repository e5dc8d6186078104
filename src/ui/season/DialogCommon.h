#pragma once
// What the season area's dialogs share: colours on a widget, list and combo boxes filled from a
// form's items, and one event procedure run for a dialog whose form may hide itself.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/Services.h"
#include "ui/common/FormSkin.h"

class QComboBox;
class QListWidget;

namespace tf {

// Text in `fore` on `back`.
void ColourWidget(QWidget* widget, long fore, long back);
// Shows the items (replaced only when they differ, so a user's scrolling stays).
void FillListItems(QListWidget* list, const std::vector<std::string>& items);
void FillComboItems(QComboBox* combo, const std::vector<std::string>& items);

// Runs one event procedure of the dialog's form; a form that hid itself closes the dialog,
// otherwise the dialog shows the form again.
template <typename Dialog, typename Form>
void RunFormEvent(Dialog& dialog, Prompter& prompter, const Form& form, const std::function<void()>& procedure) {
  RunEvent(prompter, procedure);
  if (!form.Visible) {
    dialog.accept();
    return;
  }
  dialog.Refresh();
}

}  // namespace tf
