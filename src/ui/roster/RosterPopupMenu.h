#pragma once
// The roster grid's pop-up menu: a right-button press on the grid pops up the window's Player
// menu, its items in the state the form model gives them.

#include <functional>

#include "rosterwindow/RosterForm.h"

class QMenu;
class QTableView;
class QWidget;

namespace tf {

// The Player menu's items as a pop-up menu (made afresh at each press); choosing an item runs
// the item's command through `run`.
QMenu* MakeRosterPopupMenu(RosterForm& form, const std::function<void(const std::function<void()>&)>& run,
                           QWidget* parent);

// Pops the menu up at the press on the grid's cells.
void ConnectRosterPopupMenu(QTableView* grid, RosterForm& form,
                            std::function<void(const std::function<void()>&)> run);

}  // namespace tf
