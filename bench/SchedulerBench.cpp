// The computer scheduler on the largest league it schedules: all 192 slots used, six divisions
// of 8 and twelve of 12. One iteration is one whole run of the scheduler in memory (every
// attempt it makes, the home balance and the week shuffle); nothing is written.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/World.h"
#include "season/ComputerScheduler.h"

namespace tf {
namespace {

std::unique_ptr<World> FullLeague() {
  auto w = MakeWorld();
  for (int slot = 1; slot <= kMaxTeams; ++slot) w->league.CityNames[slot] = "City " + std::to_string(slot);
  return w;
}

void RunScheduler(benchmark::State& state, const char* weeks, const char* games, const char* divisionRounds) {
  const auto w = FullLeague();
  auto s = std::make_unique<SchedulerState>();
  for (auto _ : state) {
    const ScheduleRunResult result = Schedule2002(*w, *s, weeks, games, divisionRounds);
    benchmark::DoNotOptimize(result);
  }
  state.counters["attempts"] = s->ScheduleAttempt;
  state.counters["games"] = static_cast<double>(w->league.SkedGameCount);
}

// The window's defaults: 17 weeks, 16 games, two meetings with each division opponent.
void BM_Schedule192Defaults(benchmark::State& state) { RunScheduler(state, "17", "16", "2"); }
BENCHMARK(BM_Schedule192Defaults)->Unit(benchmark::kMillisecond);

// The longest season the boxes take, 50 weeks of 50 games, is never quite full: every one of
// the 1000 attempts runs.
void BM_Schedule192Longest(benchmark::State& state) { RunScheduler(state, "50", "50", "2"); }
BENCHMARK(BM_Schedule192Longest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tf
