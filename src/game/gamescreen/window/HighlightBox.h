#pragma once
// The highlight box of the game window: one short fact between plays in a two-line label on
// the information tab's first page (the offence's season averages, today's leading rusher,
// receiver or passer, penalties, season yards or scoring, a league leader, the red-zone
// record, third or fourth downs today, or the point spread), in the offence's road colours or
// black on white. The ten-minute ticker sometimes takes the box's place.

#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;
struct AnalysisPanelView;

struct HighlightBoxView {
  // Two lines joined by a carriage return.
  Control HighlightLabel2011;
  // The game clock (QuarterSecondsLeft) at the last update.
  long HighlightClockShown = 0;
};

// Places the box on the tab page under the analysis picture, with the window's factors.
void LayoutHighlightBox(HighlightBoxView& v, const AnalysisPanelView& panel, double W, double H);

// Picks a fact for the box from the candidates that apply, drawing from the program's source
// (the game window hands it a source of the box's own: see GameForm::RefreshGameScreen).
void ShowHighlightFact(World& w, HighlightBoxView& v);

// The names of the league leaders' categories 0..23, as the box shows them.
const char* LeaderCategoryName(int category);

}  // namespace tf
