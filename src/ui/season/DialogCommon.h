#pragma once
// What the season area's dialogs share: colours on a widget, and list and combo boxes filled
// from a form's items.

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

}  // namespace tf
