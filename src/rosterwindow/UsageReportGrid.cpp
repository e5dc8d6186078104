/*
 * Builds a temporary roster window, fills its usage tab and copies the grid's cells as text, row
 * by row, into the report's grid with the age setting.
 */
#include "rosterwindow/UsageReportGrid.h"

#include "rosterwindow/RosterForm.h"

namespace tf {

UsageReportGrid RosterUsageReportGrid(World& w) {
  RosterForm form(w);
  form.ROSTERTAB.Tab = kTabUsageO;
  form.DisplayRosterTab();
  UsageReportGrid grid;
  grid.AgeShown = form.AgeTicked;
  const Table& cells = form.Grid.Cells;
  for (long r = 0; r < cells.Rows(); ++r) {
    std::vector<std::string> row;
    for (long c = 0; c < cells.Cols(); ++c) row.push_back(cells.Cell(r, c));
    grid.Rows.push_back(std::move(row));
  }
  return grid;
}

}  // namespace tf
