/*
 * Raises the fault for an out-of-range index, naming the index and both limits.
 */
#include "support/Bounded.h"

#include <fmt/format.h>

namespace tf {

void IndexFault(long index, long lo, long hi) {
  Fault(fmt::format("index {} outside the bounds {}..{}", index, lo, hi));
}

}  // namespace tf
