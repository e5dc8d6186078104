#pragma once
// One-time defaults and upgrades guarded by marker bytes. A record carries a byte that holds
// a fixed value once its step has run; the loader runs the step when the byte lacks the value
// and then stores the value, so each step runs once per record and the next save keeps it.
//
// The steps of a record sit in an ordered table beside the record and run in table order:
//   constexpr MarkerStep<SetupRecord, World> kSetupBlocks[] = {
//       {1084, 99, [](SetupRecord& r, World&) { r.TeamListShowsOpenSlots = 1; }}, ...};
//   RunMarkerSteps(w.program.BBsetup, w, kSetupBlocks);
//
// A record loader's steps may also mix marker blocks with checks that run at every load
// (Offset kEveryLoad): RunLoadSteps runs them all in table order. The order is the behaviour
// (a check may repair what a block stored, a block may depend on a check before it), so both
// kinds stand in one table.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "support/Fault.h"

namespace tf {

template <typename Record>
std::uint8_t MarkerByte(const Record& rec, std::size_t offset) {
  if (offset >= sizeof(Record)) Fault("marker offset outside its record");
  std::uint8_t b;
  std::memcpy(&b, reinterpret_cast<const unsigned char*>(&rec) + offset, 1);
  return b;
}

template <typename Record>
void SetMarkerByte(Record& rec, std::size_t offset, std::uint8_t value) {
  if (offset >= sizeof(Record)) Fault("marker offset outside its record");
  std::memcpy(reinterpret_cast<unsigned char*>(&rec) + offset, &value, 1);
}

template <typename Record, typename Context>
struct MarkerStep {
  std::size_t Offset;           // the marker byte's offset in the record
  std::uint8_t Value;           // the value it holds once the step has run
  void (*Apply)(Record&, Context&);
};

// Runs each step whose marker lacks its value, then stores the value; returns how many ran.
template <typename Record, typename Context>
int RunMarkerSteps(Record& rec, Context& ctx, std::span<const MarkerStep<Record, Context>> steps) {
  int ran = 0;
  for (const auto& step : steps) {
    if (MarkerByte(rec, step.Offset) == step.Value) continue;
    if (step.Apply) step.Apply(rec, ctx);
    SetMarkerByte(rec, step.Offset, step.Value);
    ++ran;
  }
  return ran;
}

template <typename Record, typename Context, std::size_t N>
int RunMarkerSteps(Record& rec, Context& ctx, const MarkerStep<Record, Context> (&steps)[N]) {
  return RunMarkerSteps(rec, ctx, std::span<const MarkerStep<Record, Context>>(steps, N));
}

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
