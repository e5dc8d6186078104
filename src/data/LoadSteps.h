#pragma once
// The ordered steps a record loader runs: marker blocks, which run once per record, mixed
// with checks that run at every load. The order is the behaviour (a check may repair what a
// block stored, a block may depend on a check before it), so both kinds stand in one table.

#include <cstddef>
#include <limits>
#include <span>

#include "support/Markers.h"

namespace tf {

// The offset that marks a step as a check run at every load rather than a marker block.
inline constexpr std::size_t kEveryLoad = std::numeric_limits<std::size_t>::max();

template <typename Record, typename Context>
void RunLoadSteps(Record& rec, Context& ctx, std::span<const MarkerStep<Record, Context>> steps) {
  for (const auto& step : steps) {
    if (step.Offset == kEveryLoad) {
      step.Apply(rec, ctx);
    } else {
      RunMarkerSteps(rec, ctx, std::span<const MarkerStep<Record, Context>>(&step, 1));
    }
  }
}

template <typename Record, typename Context, std::size_t N>
void RunLoadSteps(Record& rec, Context& ctx, const MarkerStep<Record, Context> (&steps)[N]) {
  RunLoadSteps(rec, ctx, std::span<const MarkerStep<Record, Context>>(steps, N));
}

}  // namespace tf
