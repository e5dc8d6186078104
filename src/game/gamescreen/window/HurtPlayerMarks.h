#pragma once
// A hurt player marked on the field as the line that tells of him is shown: his box blinks
// four times; an injured player's box walks off to his side's sideline.

#include <vector>

namespace tf {

struct WalkOffStep {
  long Left = 0;
  long Top = 0;
  bool operator==(const WalkOffStep&) const = default;
};

// The places of an injured player's box of team side `side` (1 or 2) walking off from
// (left, top), one a step. On the horizontal field he goes straight across to side 1's
// sideline (top 0) or side 2's (the field height less the box's), a step each 150 twips; on
// the vertical field to the left (side 1) or right edge (side 2), 0.7 as many steps, his top
// drifting away from the middle by 20 or 40 twips a step. None when he stands within half a
// step of the sideline.
std::vector<WalkOffStep> WalkOffSteps(bool vertical, int side, long left, long top, long boxHeight, long fieldWidth,
                                      long fieldHeight);

}  // namespace tf
