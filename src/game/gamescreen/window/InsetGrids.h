#pragma once
// What the game window lays over its field and scoreboard beside the lineup page: the
// scoreboard's ball icon beside the team with the ball while the lineup page is open, and the
// small grids over the field with both lineups of the coming snap (a rating, a mark for a
// player out of position or sitting out, his energy) and each team's tired players.

#include "game/gamescreen/window/Scoreboard.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// The ball icon of the scoreboard moves beside the score of the side with the ball: its
// width and 10 twips left of that label, 10 twips below its top.
void PlacePossessionBall(const World& w, ScoreboardView& v);

// InsetLineupGrid 1 the defence's lineup, 2 the offence's, 3 and 4 the tired players of the
// visitors and the home team; places in twips of the game window.
struct InsetGridsView {
  Arr<GridControl, 1, 4> InsetLineupGrid;
  double LayoutTop = 0;  // the top at which the lineup grids were last placed
  InsetGridsView() {
    for (int g = 1; g <= 4; ++g) InsetLineupGrid[g].Visible = false;
  }
};

// The window's places the grids go by.
struct InsetFrame {
  bool Vertical = false;
  double WindowWidth = 16800;
  double WindowHeight = 12000;
  Control FieldPicture;
  double ScoreboardLeft = 30;      // the left edge of the scoreboard strip
  bool CallingPanelShown = false;  // the offence's or the defence's play-calling panel
  double BallTop = 0;              // the ball's top on the vertical field, in the window
};

// Sizes every grid for the window (its width and the height factor of its fonts).
void SizeInsetGrids(InsetGridsView& v, double windowWidth, double heightFactor);
// Fills both lineup grids for the coming snap and places them while a play is called, then
// the tired players' grids. The ratings are worked out on scratch values that are put back.
void DisplayInsetLineupGrid(World& w, InsetGridsView& v, const InsetFrame& f);
void DisplayTiredPlayerGrids(const World& w, InsetGridsView& v, const InsetFrame& f);

}  // namespace tf
