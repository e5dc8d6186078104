// The loaders the program runs at start-up and at every league switch: the league rules, the
// setup record (with the era and formation tables it rebuilds) and the era tables alone. Each
// runs on a fixture league whose files were written and loaded once before the timed loop, so
// the loop times the steady state: every marker already set, the files already there.

#include <benchmark/benchmark.h>

#include "data/EraTable.h"
#include "data/Formations.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

void BM_LoadRules(benchmark::State& state) {
  const test::LeagueFixture league;
  const auto w = league.MakeWorld();
  FillFormationTables(*w);
  LoadRules(*w);
  for (auto _ : state) LoadRules(*w);
}
BENCHMARK(BM_LoadRules)->Unit(benchmark::kMicrosecond);

void BM_LoadSetup(benchmark::State& state) {
  const test::LeagueFixture league;
  const auto w = league.MakeWorld();
  LoadSetup(*w);
  for (auto _ : state) LoadSetup(*w);
}
BENCHMARK(BM_LoadSetup)->Unit(benchmark::kMicrosecond);

void BM_LoadEraTable(benchmark::State& state) {
  const test::LeagueFixture league;
  const auto w = league.MakeWorld();
  LoadEraTable(*w);
  for (auto _ : state) {
    LoadEraTable(*w);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadEraTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
