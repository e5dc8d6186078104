// The program's start-up on the offscreen platform: from a fresh World on the 32-team season
// league to the main window painted once. Creation (the data tree), load (setup, rules, parks,
// phrases, voices, the league, and every roster read for the splash's photo names), the
// window shown and laid out, the first paint of the standings and the activation, then one
// synchronous paint of the widgets. The splash's one-second pause is left out of the time and
// counted apart.
//
//   build/release/bench/tf_window_bench

#include <QApplication>
#include <benchmark/benchmark.h>

#include "fixtures/SeasonFixture.h"
#include "mainwindow/MainMenu.h"
#include "ui/mainwindow/MainWindow.h"

namespace tf {
namespace {

// Skips every wait and adds up the time asked for.
class CountingPacer final : public Pacer {
 public:
  void Pause(int milliseconds) override { PausedMs += milliseconds; }
  void Pump() override { QCoreApplication::processEvents(); }
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
  long PausedMs = 0;
};

void BM_StartupToFirstPaint(benchmark::State& state) {
  const test::LeagueFixture league(test::SeasonLeagueOptions());
  long pausedMs = 0;
  long labels = 0;
  for (auto _ : state) {
    std::unique_ptr<World> w = league.MakeWorld();
    CountingPacer pacer;
    w->services.Pace = &pacer;
    MainMenuForm form(*w);
    MainWindow window(form, *w);
    form.Form_Initialize();
    form.Form_Load();
    window.resize(1600, 1000);
    window.show();
    form.Form_Resize();
    form.Form_Activate();
    window.Refresh();
    window.repaint();
    pausedMs = pacer.PausedMs;
    labels = form.SlabCount;
    benchmark::DoNotOptimize(labels);
  }
  state.counters["splash_pause_ms"] = static_cast<double>(pausedMs);
  state.counters["standings_labels"] = static_cast<double>(labels);
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
