// A whole fixture season autoplayed through the Scheduled Games window's queue: 32 teams,
// 17 weeks, 272 instant league games with every end-of-game file written, and the same season
// in a league of all 192 slots (1,632 games). One iteration builds the league outside the timed
// part and plays the seeded season; it prints the season's wall time (Time) and CPU time (CPU),
// games per second, the CPU a game, the flushes to disk a game makes and the wall time they
// waited in all, the process's peak memory, the file system the league folder lies on
// ($TF_TEST_TMP decides) and a digest of every game's result, so a change of behaviour shows
// beside a change of speed.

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

// The process's CPU time, user and system, in seconds.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One season of a league of `teams` teams, played and timed as the benchmarks below describe.
void RunWholeSeason(benchmark::State& state, const test::LeagueOptions& options) {
  long games = 0;
  std::uint64_t flushes = 0;
  double flushSeconds = 0;
  double cpuSeconds = 0;
  std::string label;
  for (auto _ : state) {
    state.PauseTiming();
    const test::LeagueFixture league(options);
    auto w = test::OpenSeasonLeague(league);
    w->program.RandomGenerator.Seed(1);
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    const std::uint64_t flushesBefore = FlushCount();
    const double flushSecondsBefore = FlushSeconds();
    const double cpuBefore = ProcessCpuSeconds();
    state.ResumeTiming();
    SeasonRunResult result;
    try {
      result = AutoplayQueuedSeason(form, *w);
    } catch (const FaultError& fault) {
      state.SkipWithError(fault.what());
      return;
    }
    state.PauseTiming();
    cpuSeconds += ProcessCpuSeconds() - cpuBefore;
    flushes += FlushCount() - flushesBefore;
    flushSeconds += FlushSeconds() - flushSecondsBefore;
    games += result.GamesPlayed;
    label = "digest " + std::to_string(ScheduleResultsDigest(*w)) + " points " + std::to_string(result.Points) +
            " on " + test::FileSystemOf(league.LeagueFolder());
    state.ResumeTiming();
  }
  const double perGame = games > 0 ? 1.0 / static_cast<double>(games) : 0.0;
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["CPU ms/game"] = 1000 * cpuSeconds * perGame;
  state.counters["flushes/game"] = static_cast<double>(flushes) * perGame;
  state.counters["flush s"] = flushSeconds;
  state.counters["peak MB"] = PeakMemoryMegabytes();
  state.SetLabel(label);
}

void BM_WholeSeasonAutoplay(benchmark::State& state) { RunWholeSeason(state, test::SeasonLeagueOptions()); }
BENCHMARK(BM_WholeSeasonAutoplay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same season in the largest league: all 192 slots, 96 games a week, 1,632 games. A game's
// cost should not grow with the league, so its CPU a game is the 32-team season's.
void BM_WholeSeasonAutoplay192(benchmark::State& state) {
  test::LeagueOptions options = test::SeasonLeagueOptions();
  options.Teams = kMaxTeams;
  RunWholeSeason(state, options);
}
BENCHMARK(BM_WholeSeasonAutoplay192)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace tf
