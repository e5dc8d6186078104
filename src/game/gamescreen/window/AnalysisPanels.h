#pragma once
// The play analysis panel of the game window (the information tab's first page) and the
// labels the presentation of a play shows beside its narration: the teams and their calls
// over the play, the play's stars with their pictures, the grid of the play's chances and the
// grid of what the defence's call changed, the defence's call over the play-by-play and the
// home team's banner on the scoreboard. Everything is read from the play being shown; the
// game is left as it was.

#include <array>
#include <string>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// A two-column grid of text cells: 11 rows, each of a label and a value.
struct AnalysisGridView {
  Control Box;
  bool Shown = false;
  double RowHeight = 0;
  std::array<double, 2> ColumnWidths{};
  std::array<std::array<std::string, 2>, 11> Cells{};
};

struct AnalysisPanelView {
  Control Picture;  // AnalysisPicture, in twips of the information tab
  Control PlayAnalysisLabel;
  Arr<Control, 1, 4> TeamAnalysisLabel;
  Control OffenseLabel;
  Control DefenseLabel;
  // A star's photo (Picture holds its file), or the stand-in picture of the image store named
  // in Generic when he has none.
  Arr<Control, 1, 2> TeamAnalysisPlayerImage;
  Arr<std::string, 1, 2> Generic;
  Control ImpactLabel;
  AnalysisGridView Grid;
  AnalysisGridView ImpactGrid;
  // The defence's call over the play-by-play (PbpDefenseLabel) and the home team's banner on
  // the scoreboard (ScoreboardLabel(0)), in twips of their own panels.
  Control PbpDefenseLabel;
  Control Banner;
  // The play-by-play box's border colour with team colours on; -1 for none.
  long PbpBorder = -1;
};

// The panel for the play being shown, laid out with the window's factors W and H. `pbpWidth`
// is the play-by-play panel's width (the defence's label is 1.2 times as wide).
AnalysisPanelView ComputeAnalysisPanel(World& w, double W, double H, double pbpWidth);

}  // namespace tf
