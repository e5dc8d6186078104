#pragma once
// What the windows the roster window opens read of it: the players its grid lists on the
// page shown (in the grid's order and filter), each with the position text the grid shows,
// the caption of that page and the colours of its team button. The roster window fills it
// before it opens one of them.

#include <string>
#include <vector>

namespace tf {

struct RosterListing {
  struct Row {
    int Slot = 0;              // the roster slot, the grid's first column
    std::string Position{};    // the position text of the grid's fourth column
  };
  std::vector<Row> Rows{};     // the grid's data rows, from its first
  std::string PageCaption{};   // the caption of the roster window's current page
  long TeamBackColor = 0;      // the colours of its team button
  long TeamForeColor = 0xFFFFFF;
};

}  // namespace tf
