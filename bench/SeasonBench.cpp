// A whole fixture season autoplayed through the Scheduled Games window's queue: 32 teams,
// 17 weeks, 272 instant league games with every end-of-game file written. One iteration
// builds the league outside the timed part and plays the seeded season; it prints the
// season's wall time (Time) and CPU time (CPU), games per second, the flushes to disk a game
// makes and the wall time they waited in all, the process's peak memory, the file system the league folder lies on ($TF_TEST_TMP
// decides) and a digest of every game's result, so a change of behaviour shows beside a
// change of speed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "fixtures/SeasonFixture.h"
#include "fixtures/TempFolder.h"
#include "season/SeasonAutoplay.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeSeasonAutoplay(benchmark::State& state) {
  long games = 0;
  std::uint64_t flushes = 0;
  double flushSeconds = 0;
  std::string label;
  for (auto _ : state) {
    state.PauseTiming();
    const test::LeagueFixture league(test::SeasonLeagueOptions());
    auto w = test::OpenSeasonLeague(league);
    w->program.RandomGenerator.Seed(1);
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    const std::uint64_t flushesBefore = FlushCount();
    const double flushSecondsBefore = FlushSeconds();
    state.ResumeTiming();
    SeasonRunResult result;
    try {
      result = AutoplayQueuedSeason(form, *w);
    } catch (const FaultError& fault) {
      state.SkipWithError(fault.what());
      return;
    }
    state.PauseTiming();
    flushes += FlushCount() - flushesBefore;
    flushSeconds += FlushSeconds() - flushSecondsBefore;
    games += result.GamesPlayed;
    label = "digest " + std::to_string(ScheduleResultsDigest(*w)) + " points " + std::to_string(result.Points) +
            " on " + test::FileSystemOf(league.LeagueFolder());
    state.ResumeTiming();
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["flushes/game"] = games > 0 ? static_cast<double>(flushes) / static_cast<double>(games) : 0.0;
  state.counters["flush s"] = flushSeconds;
  state.counters["peak MB"] = PeakMemoryMegabytes();
  state.SetLabel(label);
}
BENCHMARK(BM_WholeSeasonAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace tf
