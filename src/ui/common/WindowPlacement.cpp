#include "ui/common/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tf {

namespace {

// The screen's rectangle where the items of a window's visible menu bar stand; empty without one.
QRect MenuItemsOf(const QWidget& other) {
  QRect items;
  for (const QMenuBar* bar : other.findChildren<QMenuBar*>()) {
    if (bar->window() != &other || !bar->isVisible()) continue;
    for (QAction* action : bar->actions()) {
      if (!action->isVisible()) continue;
      const QRect at = bar->actionGeometry(action);
      if (at.isEmpty()) continue;
      items |= QRect(bar->mapToGlobal(at.topLeft()), at.size());
    }
  }
  return items;
}

bool IsPlacedWindow(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return window.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

class MenuClearPlacement final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the window's own show event, where a dialog takes its place over its parent.
    if (event->type() != QEvent::ShowToParent || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!IsPlacedWindow(*window)) return false;
    const QRect placed = ClearOfMenus(*window, window->geometry());
    if (placed != window->geometry()) window->setGeometry(placed);
    return false;
  }
};

}  // namespace

QRect ClearOfMenus(const QWidget& window, const QRect& wanted) {
  QRect frame = wanted;
  // Each step only moves the window down, below the items it covered in part.
  for (bool moved = true; moved;) {
    moved = false;
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other == &window || !other->isVisible() || !IsPlacedWindow(*other)) continue;
      const QRect items = MenuItemsOf(*other);
      if (items.isEmpty() || !frame.intersects(items) || frame.contains(items)) continue;
      frame.moveTop(items.bottom() + 1);
      moved = true;
    }
  }
  if (frame == wanted) return wanted;
  // Where the screen has no room below, the window is made shorter, never shorter than it can be;
  // its frame's lower edge stays on the screen too.
  if (const QScreen* screen = window.screen()) {
    const int frameBelow = std::max(0, window.frameGeometry().bottom() - window.geometry().bottom());
    const int bottom = screen->availableGeometry().bottom() - frameBelow;
    if (frame.bottom() > bottom) frame.setBottom(std::max(bottom, frame.top() + window.minimumHeight() - 1));
  }
  return frame;
}

void KeepWindowsClearOfMenus(QApplication& application) {
  // One placement an application: it lives as the application's child, found by its name.
  static const QString kName = QStringLiteral("tf-menu-clear-placement");
  if (application.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* placement = new MenuClearPlacement(&application);
  placement->setObjectName(kName);
  application.installEventFilter(placement);
}

}  // namespace tf
