#pragma once
// The coach lock's one check. A team whose coach record has the lock on changes only after its
// password is typed in the password window (PASSWORDCHECK); a window closed without a matching
// password, or no password window at all, refuses. It sits here, below the roster window and
// the data exchange, because both guard a locked team's changes with it.

#include "model/World.h"

namespace tf {

// Whether the team shown in side LoopSide may change now: unlocked, or the password window
// left PasswordAccepted "Y".
bool CoachLockAllows(World& w);

}  // namespace tf
