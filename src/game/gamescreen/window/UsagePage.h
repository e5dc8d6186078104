#pragma once
// The information tab's "Use" page: for each team the six skill players of its offence with
// how close each is to the league's usage limits in rushing, receiving and passing ("Ok",
// "Ok-" and the uses left, or the penalty level's asterisks). The limits are worked out by the
// usage procedure, which records what it finds on the sides; the page works it out and puts
// back everything the procedure wrote, so a game shown with the page open plays as unshown.

#include <memory>
#include <string>

#include "model/GridControl.h"
#include "support/Bounded.h"

namespace tf {

struct World;

struct UsagePageView {
  Arr<GridControl, 1, 2> UsageGrid;
};

// Places both grids on the page, one above the other, for the tab's size in twips.
void LayoutUsagePage(UsagePageView& v, double tabWidth, double tabHeight, double heightFactor);

// Fills both grids once the game has started; the world is left as it was.
void DisplayUsageGrid(World& w, UsagePageView& v);

// The texts of the three cells (Run, Rec, Pass) of a player of a side, the world left as it was.
struct UsageCells {
  std::string Run, Rec, Pass;
};
UsageCells PlayerUsageCells(World& w, int side, int player);

// Puts back, when it ends, everything the usage procedure writes: the scratch values (its
// uses-left arrays among them), the season lengths and games played it works out for both
// sides, the season length of the rules and the sides' years it mends, and the penalty levels
// of every player of both sides. A page or report that runs the procedure while a game goes
// on keeps one alive around it, so a game shown plays as unshown.
class UsageScratch {
 public:
  explicit UsageScratch(World& w);
  ~UsageScratch();
  UsageScratch(const UsageScratch&) = delete;
  UsageScratch& operator=(const UsageScratch&) = delete;

 private:
  struct Kept;
  World& w_;
  std::unique_ptr<Kept> kept_;
};

// A cell from a penalty level and the uses left before usage levels 1..3 (999 no limit, below
// 0 reached): the level's asterisks; else "Ok", or "Ok-" and the uses left before the next
// level not yet reached ("Ok-1" for one or none left).
std::string UsageCell(int penaltyLevel, const Arr<long, 1, 3>& usesLeft);

}  // namespace tf
