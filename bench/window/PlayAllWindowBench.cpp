// "Play All Games" in the Scheduled Games window on the offscreen platform beside the headless
// season: the fixture season (32 teams, 17 weeks, 272 instant league games, every end-of-game
// file written, seed 1) played once through the window, shown, its timer on the desktop's event
// loop and every paint made, and once with no window (AutoplayQueuedSeason, the run the season
// benchmark times). Each run starts from a fresh copy of the league, made outside the timed part.
// The same seed must give the same games with the window open as headless: the two runs' result
// digests are compared, and a difference stops the benchmark with an error.
//
//   build/release/bench/tf_window_bench --benchmark_filter=PlayAll
//
// BM_PlayAllGames/0 plays both in turn and gives each one's wall and CPU time a game and the
// window's over the headless season's; /1 plays the window's run alone and /2 the headless one
// alone (for profiles of one of them). Time is the window's run's wall time (the headless
// season's for /2); the counters give the rest, with the flushes to disk a game and the wall
// time a game waited on them: a game the window plays commits alone, where the headless
// season commits a week's games at once. QT_QPA_PLATFORM, when set, names another platform
// (xcb on a virtual display).

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "fixtures/SeasonFixture.h"
#include "fixtures/TempFolder.h"
#include "platform/QtFormClock.h"
#include "season/SeasonAutoplay.h"
#include "support/RecordIO.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace tf {
namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct RunFigures {
  double Wall = 0;
  double Cpu = 0;
  double FlushWait = 0;  // seconds waited on the flushes to disk
  std::uint64_t Flushes = 0;
  long Games = 0;
  std::uint64_t Digest = 0;
  bool Failed = false;
  std::string Why;
};

// The clocks and the flush counts from the run's start.
class RunClock {
 public:
  void Stop(RunFigures& run) const {
    run.Wall = WallSeconds() - wall_;
    run.Cpu = CpuSeconds() - cpu_;
    run.FlushWait = FlushSeconds() - flushWait_;
    run.Flushes = FlushCount() - flushes_;
  }

 private:
  double wall_ = WallSeconds();
  double cpu_ = CpuSeconds();
  double flushWait_ = FlushSeconds();
  std::uint64_t flushes_ = FlushCount();
};

// Counts the games played (status "P").
long PlayedGames(const World& w) {
  long played = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) played += w.league.Schedule[g].Status.Get() == "P" ? 1 : 0;
  return played;
}

RunFigures PlayHeadless(const test::LeagueFixture& league) {
  RunFigures run;
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(1);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  const RunClock clock;
  try {
    AutoplayQueuedSeason(form, *w);
  } catch (const std::exception& e) {
    run.Failed = true;
    run.Why = e.what();
  }
  clock.Stop(run);
  run.Games = PlayedGames(*w);
  run.Digest = ScheduleResultsDigest(*w);
  return run;
}

// The window as the program opens it (ProgramWindows' AUTOPLAYSKED), shown at its reference
// size, its timers on the desktop's event loop; "Play All Games" clicked and the loop turned
// until the run ends, then once more for the last paint.
RunFigures PlayInWindow(const test::LeagueFixture& league) {
  RunFigures run;
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(1);
  QtFormClock clock;
  w->services.Clock = &clock;
  {
    ScheduledGamesForm form(*w);
    ScheduledGamesWeek week(form);
    form.Display = &week;
    form.GameScreenAvailable = false;
    ScheduledGamesWindow window(form, week, *w);
    form.LaunchAutoplay();
    window.Refresh();
    window.show();
    QCoreApplication::processEvents();
    const RunClock runClock;
    window.PlayAllButton()->click();
    while (w->completion.AutoplayNextReady == "Y" && window.isVisible())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    runClock.Stop(run);
    if (form.RefusedGame) {
      run.Failed = true;
      run.Why = "a game was refused";
    }
    window.close();
  }
  w->services.Clock = &w->services.HeadlessClock;
  run.Games = PlayedGames(*w);
  run.Digest = ScheduleResultsDigest(*w);
  return run;
}

// Adds one run's figures to the sum of its kind; false when the run stopped.
bool AddRun(benchmark::State& state, RunFigures (*play)(const test::LeagueFixture&), const char* what,
            RunFigures& sum, std::string& fileSystem) {
  const test::LeagueFixture league(test::SeasonLeagueOptions());
  fileSystem = test::FileSystemOf(league.LeagueFolder());
  const RunFigures run = play(league);
  sum.Wall += run.Wall;
  sum.Cpu += run.Cpu;
  sum.FlushWait += run.FlushWait;
  sum.Flushes += run.Flushes;
  sum.Games += run.Games;
  sum.Digest = run.Digest;
  if (run.Failed) state.SkipWithError((std::string(what) + " stopped: " + run.Why).c_str());
  return !run.Failed;
}

// A run's figures a game, under counter names that begin with `what`.
void SetCounters(benchmark::State& state, const std::string& what, const RunFigures& run) {
  const double games = static_cast<double>(std::max(1L, run.Games));
  state.counters[what + " ms/game"] = 1000 * run.Wall / games;
  state.counters[what + " CPU ms/game"] = 1000 * run.Cpu / games;
  state.counters[what + " flush ms/game"] = 1000 * run.FlushWait / games;
  state.counters[what + " flushes/game"] = static_cast<double>(run.Flushes) / games;
}

void BM_PlayAllGames(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));  // 0 both, 1 the window, 2 headless
  RunFigures window, headless;
  long iterations = 0;
  std::string fileSystem;
  for (auto _ : state) {
    ++iterations;
    if (which != 1 && !AddRun(state, PlayHeadless, "the headless season", headless, fileSystem)) return;
    if (which != 2 && !AddRun(state, PlayInWindow, "the window's run", window, fileSystem)) return;
    if (which == 0 && (window.Digest != headless.Digest || window.Games != headless.Games)) {
      state.SkipWithError(("the window's games differ from the headless season's: digest " + std::to_string(window.Digest) +
                           " against " + std::to_string(headless.Digest))
                              .c_str());
      return;
    }
    state.SetIterationTime(which == 2 ? headless.Wall / static_cast<double>(iterations)
                                      : window.Wall / static_cast<double>(iterations));
  }
  std::string label;
  if (which != 2) {
    SetCounters(state, "window", window);
    label += "window digest " + std::to_string(window.Digest) + " ";
  }
  if (which != 1) {
    SetCounters(state, "headless", headless);
    label += "headless digest " + std::to_string(headless.Digest) + " ";
  }
  if (which == 0 && headless.Wall > 0 && headless.Cpu > 0) {
    state.counters["wall ratio"] = window.Wall / headless.Wall;
    state.counters["CPU ratio"] = window.Cpu / headless.Cpu;
    label += "same games ";
  }
  state.counters["games"] = static_cast<double>((which == 2 ? headless.Games : window.Games) / std::max(1L, iterations));
  state.SetLabel(label + "on " + fileSystem);
}
BENCHMARK(BM_PlayAllGames)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace tf
