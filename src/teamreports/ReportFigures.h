#pragma once
// Small helpers the team reports and the team comparison share: ratios with their zero rules,
// counts as text, a control's place, and whether a roster slot of side 1 is the shown team's.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf::teamreports {

// a / b, 0 when b is 0.
inline double RatioOrZero(double a, double b) { return b == 0 ? 0.0 : a / b; }
// a / b, 0 when b is below 1.
inline double RatioOverOne(double a, double b) { return b < 1 ? 0.0 : a / b; }
// A whole count as a trimmed text.
inline std::string CountText(double v) { return TrimStr(static_cast<long>(v)); }
inline void PlaceControl(Control& c, double left, double top, double width, double height) {
  c.Left = left, c.Top = top, c.Width = width, c.Height = height;
}
// Whether the player in a slot of side 1 belongs to the team TeamNumber.
inline bool OnShownTeam(const World& w, int slot) { return w.sides[1].Players[slot].PlayerTeam == w.scratch.TeamNumber; }

}  // namespace tf::teamreports
