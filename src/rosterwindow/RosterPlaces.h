#pragma once
// Small tests the roster window's lineup, depth-chart and command files share.

#include <initializer_list>
#include <string>

#include "model/Limits.h"

namespace tf {

// Whether p names a roster slot (1..100) rather than nobody.
inline bool IsRosterSlot(int p) { return p >= 1 && p <= kPlayersPerTeam; }

// Whether a code is one of a set of codes.
inline bool CodeIn(const std::string& code, std::initializer_list<const char*> set) {
  for (const char* x : set)
    if (code == x) return true;
  return false;
}

}  // namespace tf
