/*
 * Colours widgets and fills list and combo boxes from strings, leaving a box untouched when its
 * texts already match.
 */
#include "ui/season/DialogCommon.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/QtText.h"

namespace tf {
namespace {

// The caller supplies `text` because the two box types read an entry differently. Comparing the
// counts first keeps every index inside the box.
template <typename Box, typename Text>
bool SameItems(const Box* box, const std::vector<std::string>& items, Text text) {
  if (box->count() != static_cast<int>(items.size())) return false;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (text(static_cast<int>(i)) != ToQt(items[i])) return false;
  return true;
}

}  // namespace

void ColourWidget(QWidget* widget, long fore, long back) {
  // Starting from the widget's own palette keeps its other colour roles.
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, ToColor(fore));
  p.setColor(QPalette::Window, ToColor(back));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

void FillListItems(QListWidget* list, const std::vector<std::string>& items) {
  if (SameItems(list, items, [list](int i) { return list->item(i)->text(); })) return;
  // Clearing also drops the current row, so a caller that needs one sets it after filling.
  list->clear();
  for (const std::string& item : items) list->addItem(ToQt(item));
}

void FillComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  if (SameItems(combo, items, [combo](int i) { return combo->itemText(i); })) return;
  combo->clear();
  for (const std::string& item : items) combo->addItem(ToQt(item));
}

}  // namespace tf
