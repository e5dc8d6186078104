#pragma once
// The defenders around the tackle of a run or a pass: the one who missed a tackle and, when
// plays are shown, up to four who join the tackle. FindTackler runs them on its main path.

#include "model/World.h"

namespace tf {

// The tackle assists of a kick return shown on screen: none (not a roster index).
constexpr int kNoAssist = 999;

// Sets MissedTackler and MissedTacklerName.
void FindMissedTackler(World& w);
// Sets TackleAssist1 .. TackleAssist4.
void FindTackleAssists(World& w);

}  // namespace tf
