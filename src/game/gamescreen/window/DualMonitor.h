#pragma once
// The second-monitor window (FbDualMonitor): a modeless window beside the game window, on the
// second screen when the desktop has one, showing the box score so far, both teams' offensive
// and defensive lineups with a rating a player, the teams' records and their logos. A click on
// a lineup row opens that player's card. The game window's refresh shows it and fills it
// after every play while the preference is on.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "support/Bounded.h"

namespace tf {

struct World;

class DualMonitorForm {
 public:
  explicit DualMonitorForm(World& w) : w_(w) {}

  // Applies the size defaults of the setup record, sizes the window and places it.
  void Form_Load();
  // Shows the window (loading it at its first showing) and hides it.
  void Show();
  void Hide() { Visible = false; }
  // Refills everything: place, layout, caption, box score, grids, records and logos.
  void DualDisplay();
  // The user closes the window: the preference is switched off and saved. True: it closes.
  bool Form_QueryUnload();
  // A click on a grid's current row (Row) opens the player's card.
  void OffenseLineupGrid_Click(int side);
  void DefenseLineupGrid_Click(int side);

  std::string Caption;
  bool Loaded = false;
  bool Visible = false;
  // The window's place on the desktop and its size, twips.
  double Left = 0;
  double Top = 0;
  double Width = 16000;
  double Height = 11000;
  double FormWidthFactor = 1;
  double FormHeightFactor = 1;
  // The background picture (the program's texture), "" for none.
  std::string Picture;

  Arr<GridControl, 1, 2> OffenseLineupGrid;
  Arr<GridControl, 1, 2> DefenseLineupGrid;
  Arr<Control, 1, 2> RecordLabel;
  Arr<Control, 1, 2> TeamImage;  // Picture holds the logo file
  Control BoxPicture;
  std::vector<std::string> BoxLines;  // the box score as printed into BoxPicture

  // The player in each grid row: [row 1..11][side 1..2], 0 for none.
  Arr<Arr<int, 1, 2>, 1, 11> OffenseGridPlayers{};
  Arr<Arr<int, 1, 2>, 1, 11> DefenseGridPlayers{};

 private:
  void PlaceWindow();
  void LayOut();
  void FillBoxScore();
  void FillGrids(int side);
  void ShowRecord(int side);
  void ShowLogo(int side);
  void GridClick(int side, const GridControl& grid, const Arr<Arr<int, 1, 2>, 1, 11>& players);

  World& w_;
};

}  // namespace tf
