#pragma once
// Windows shown over others keep clear of the menus beneath them. A window placed over part of
// another window's menu items hides some of them and cuts one at its edge; with no window frame
// (no window manager), a window at the top of the screen even puts its own menu bar in the row
// of the main window's, and the two read as one menu ("Play Organize Tools Edit" over the
// encyclopedia). So a window that would cover some of another visible window's menu items, and
// not all of them, stands below those items instead, made shorter where the screen has no room
// for it there; a window that covers them all (the game window over the main window) stays.

#include <QRect>

class QApplication;
class QWidget;

namespace tf {

// Where `window` (a top-level window) stands clear of the menus of the other visible windows
// when it is asked to stand at `wanted`: `wanted` itself when it covers none of their menu items
// or all of them.
QRect ClearOfMenus(const QWidget& window, const QRect& wanted);

// Places every window the program shows by ClearOfMenus as it shows.
void KeepWindowsClearOfMenus(QApplication& application);

}  // namespace tf
