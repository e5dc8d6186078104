// A whole fixture season autoplayed through the Scheduled Games window's queue: 32 teams,
// 17 weeks, 272 instant league games with every end-of-game file written. One iteration
// builds the league outside the timed part and plays the seeded season; it prints games per
// second, the process's peak memory and a digest of every game's result, so a change of
// behaviour shows beside a change of speed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "fixtures/SeasonFixture.h"
#include "season/SeasonAutoplay.h"
#include "support/Fault.h"

namespace tf {
namespace {

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeSeasonAutoplay(benchmark::State& state) {
  long games = 0;
  std::string label;
  for (auto _ : state) {
    state.PauseTiming();
    const test::LeagueFixture league(test::SeasonLeagueOptions());
    auto w = test::OpenSeasonLeague(league);
    w->program.RandomGenerator.Seed(1);
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    state.ResumeTiming();
    SeasonRunResult result;
    try {
      result = AutoplayQueuedSeason(form, *w);
    } catch (const FaultError& fault) {
      state.SkipWithError(fault.what());
      return;
    }
    games += result.GamesPlayed;
    label = "digest " + std::to_string(ScheduleResultsDigest(*w)) + " points " + std::to_string(result.Points);
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["peak MB"] = PeakMemoryMegabytes();
  state.SetLabel(label);
}
BENCHMARK(BM_WholeSeasonAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tf
