#pragma once
// A list of several selections on a Qt list widget: the model's items and chosen rows shown,
// and the rows the user chose read back into the model.

#include <QListWidget>

#include "game/gamescreen/panels/DefensePanel.h"
#include "model/FormControls.h"
#include "ui/common/FormSkin.h"

namespace tf {

// Places the list and shows the model's items and chosen rows (items are replaced only when
// they differ, so a user's scrolling stays). With `ticks` the rows show tick boxes.
void ApplyMultiList(QListWidget* list, const MultiListControl& c, const TwipScale& scale, bool ticks = false);
// The rows chosen in the widget, into the model.
void ReadMultiList(const QListWidget* list, MultiListControl& c, bool ticks = false);

}  // namespace tf
