// The windows the game window's menus open that no other window registers: the game plan
// (DEDizav2007) of a team of the game, opened from the team menus' "Game Plan".

#include <QApplication>
#include <QWidget>

#include "app/Program.h"
#include "ui/gameplan/GamePlanWindow.h"

namespace tf {

void RegisterGameMenuWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  // Over the game window (or whichever modal window is open); the game window's play clock
  // closes it in its last seconds through the closer its opener leaves.
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
  const std::function<void()> open = GamePlanOpener(w, over);
  windows.Register(FormId::DEDizav2007, [open](World&) { open(); });
}

}  // namespace tf
