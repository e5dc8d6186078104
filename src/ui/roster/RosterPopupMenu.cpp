/*
 * Builds a fresh context menu from the form's PLAYERMENU entry at each request and shows it at the
 * pointer. A chosen item goes by name through `run` to form.Menu_Click, and the menu deletes
 * itself once closed.
 */
#include "ui/roster/RosterPopupMenu.h"

#include <QMenu>
#include <QTableView>

#include "platform/QtText.h"

namespace tf {

QMenu* MakeRosterPopupMenu(RosterForm& form, const std::function<void(const std::function<void()>&)>& run,
                           QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuItem& top : form.Menus) {
    if (top.Name != "PLAYERMENU") continue;
    for (const MenuItem& item : top.Items) {
      if (!item.Visible) continue;
      QAction* action = menu->addAction(ToQt(item.Caption));
      action->setData(ToQt(item.Name));
      action->setEnabled(item.Usable());
      action->setCheckable(item.Checked);
      action->setChecked(item.Checked);
      // The name is copied into the closure, so the action does not depend on the model's item
      // staying in place.
      const std::string name = item.Name;
      QObject::connect(action, &QAction::triggered, menu, [&form, run, name] { run([&form, name] { form.Menu_Click(name); }); });
    }
  }
  return menu;
}

void ConnectRosterPopupMenu(QTableView* grid, RosterForm& form, std::function<void(const std::function<void()>&)> run) {
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested, grid, [grid, &form, run](const QPoint& at) {
    QMenu* menu = MakeRosterPopupMenu(form, run, grid);
    // popup returns at once, unlike exec; the position arrives in the viewport's coordinates and
    // needs mapping to the screen.
    menu->popup(grid->viewport()->mapToGlobal(at));
  });
}

}  // namespace tf
