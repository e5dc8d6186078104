/*
 * Carries a multiple selection between a model and a list widget, one function each way; both must
 * get the same `ticks`, which decides whether check states or selected rows hold the choice.
 */
#include "ui/common/MultiListBinding.h"

#include <QSignalBlocker>

#include "platform/QtText.h"

namespace tf {

void ApplyMultiList(QListWidget* list, const MultiListControl& c, const TwipScale& scale, bool ticks) {
  ApplyControl(list, c, scale);
  // Rebuilding rows and setting their states would otherwise signal listeners while the list is
  // half updated.
  const QSignalBlocker block(list);
  bool same = list->count() == static_cast<int>(c.Items.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == ToQt(c.Items[static_cast<std::size_t>(i)]);
  if (!same) {
    list->clear();
    for (const std::string& item : c.Items) {
      auto* row = new QListWidgetItem(ToQt(item), list);
      if (ticks) row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    }
  }
  // Runs even when the texts matched, as the choice can change alone.
  for (int i = 0; i < list->count(); ++i) {
    const bool chosen = c.IsSelected(i);
    if (ticks) list->item(i)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    else list->item(i)->setSelected(chosen);
  }
}

void ReadMultiList(const QListWidget* list, MultiListControl& c, bool ticks) {
  c.Selected.assign(static_cast<std::size_t>(list->count()), false);
  for (int i = 0; i < list->count(); ++i)
    c.Selected[static_cast<std::size_t>(i)] =
        ticks ? list->item(i)->checkState() == Qt::Checked : list->item(i)->isSelected();
  // This is -1 when no row is current.
  c.ListIndex = list->currentRow();
}

}  // namespace tf
