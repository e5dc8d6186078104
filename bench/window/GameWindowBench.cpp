// The game window on the offscreen platform: the field widget's frames painted a second (the
// scene of a fixture snap painted into an image of the field's size), and the time of one
// play's refresh with the display on (the scoreboard, the field scene and the paint of the
// whole window).
//
//   build/release/bench/tf_window_bench --benchmark_filter=Field\|Refresh

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "fixtures/GameDriver.h"
#include "game/gamescreen/window/GameForm.h"
#include "ui/game/GameWindow.h"

namespace tf {
namespace {

// A snap in mid-field: the two fixture teams, a two-back set against the 5-2.
void ReadySnap(World& w) {
  w.game.GameSituation = "OFFENSE";
  w.game.GameStarted = "Y";
  w.game.GameInProgress = "Y";
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  w.play.OffensiveFormation = 3;
  w.play.DefensiveFormation = 3;
  w.play.YardsToGoal = 65;
}

void BM_FieldFramesPainted(benchmark::State& state) {
  const test::LeagueFixture league;
  test::HeadlessGame game(league, {.Seed = 3, .DisplayOn = true});
  game.Prepare(3);
  World& w = game.World();
  ReadySnap(w);
  w.program.BBsetup.FieldLayout = static_cast<std::uint8_t>(state.range(0));
  const FieldFrame frame;
  const FieldScene scene = ComputeFieldScene(w, frame);
  QImage image(frame.FieldWidth / 15, frame.FieldHeight / 15, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    FieldWidget::PaintScene(scene, painter, image.size());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("frames");
}
BENCHMARK(BM_FieldFramesPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlayRefreshWithDisplay(benchmark::State& state) {
  const test::LeagueFixture league;
  test::HeadlessGame game(league, {.Seed = 3, .DisplayOn = true});
  game.Prepare(3);
  World& w = game.World();
  ReadySnap(w);
  GameForm form(w);
  GameWindow window(form, w);
  window.resize(1600, 960);
  form.Width = 1600 * 15.0;
  form.Height = 960 * 15.0;
  form.Form_Load();
  window.show();
  QImage image(window.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    form.DisplayFieldPlayers();
    form.RefreshGameScreen();
    window.render(&image);
  }
  state.SetLabel("refresh, scene and paint of the window");
}
BENCHMARK(BM_PlayRefreshWithDisplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
