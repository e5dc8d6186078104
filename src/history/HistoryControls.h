#pragma once
// What the encyclopedia's and the database's windows share in placing their controls: a
// control at its design place, the colours of their labels and grids, a grid row appended.

#include "model/FormControls.h"
#include "model/GridControl.h"

namespace tf::history {

// The back colour of the main window's buttons: the grids' heading rows.
inline constexpr long kButtonBackColor = Rgb(144, 188, 139);
// The match label while a search or book works.
inline constexpr long kBusyRed = Rgb(255, 0, 0);

// A control at its design place (twips), with its font size and, when given, its caption.
inline void Place(Control& c, double left, double top, double width, double height, double font = 9) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = font;
}
inline void Place(Control& c, const char* caption, double left, double top, double width, double height,
                  double font = 9) {
  Place(c, left, top, width, height, font);
  c.Caption = caption;
}

// Appends an empty row to a grid (its height that of row 0) and gives its number.
inline long AddGridRow(GridControl& grid) {
  grid.SetRows(grid.Rows() + 1);
  return grid.Rows() - 1;
}

}  // namespace tf::history
