#pragma once
// The kinds the statistics and the penalty tracker sort calls into.

#include <string>
#include <string_view>

#include "support/ShortCode.h"

namespace tf {

// A run call's kind: 1 trap, 2 off tackle, 3 sweep, 4 pitch or quick; 0 any other call.
inline int StatRunKind(const LongCode& call) {
  if (call == "TRAP") return 1;
  if (call == "OFF TACKLE" || call == "OFFTACKLE") return 2;
  if (call == "SWEEP") return 3;
  if (call == "PITCH" || call == "QUICK") return 4;
  return 0;
}

// A pass route's kind: 1 hitch, 2 slant, 3 cross, 4 fly, 5 out, flat or quick; 0 any other.
inline int StatRouteKind(std::string_view route) {
  if (route == "HITCH") return 1;
  if (route == "SLANT") return 2;
  if (route == "CROSS") return 3;
  if (route == "FLY") return 4;
  if (route == "OUT" || route == "FLAT" || route == "QUICK") return 5;
  return 0;
}

}  // namespace tf
