// The team loader on a full roster, the team saver, and the opening of a league of 32 full
// teams. Each league was written and opened once before the timed loop, so the loop times the
// steady state: every one-time upgrade already applied and saved.

#include <benchmark/benchmark.h>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"

namespace tf {
namespace {

// A league opened as the program opens it, with team 1 loaded into side 1 and saved once.
std::unique_ptr<World> OpenedLeague(const test::LeagueFixture& league) {
  auto w = league.MakeWorld();
  LoadSetup(*w);
  LoadLeague(*w);
  LoadRules(*w);
  w->scratch.TeamNumber = 1;
  w->scratch.LoopSide = 1;
  w->sides[1].SideTeamNumber = 1;
  LoadTeam(*w);
  SaveTeam(*w);
  return w;
}

void BM_LoadTeam(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 100});
  const auto w = OpenedLeague(league);
  for (auto _ : state) {
    LoadTeam(*w);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadTeam)->Unit(benchmark::kMicrosecond);

void BM_SaveTeam(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 100});
  const auto w = OpenedLeague(league);
  for (auto _ : state) SaveTeam(*w);
}
BENCHMARK(BM_SaveTeam)->Unit(benchmark::kMicrosecond);

void BM_LoadLeague32(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 32, .PlayersPerTeam = 100});
  const auto w = OpenedLeague(league);
  for (auto _ : state) {
    LoadLeague(*w);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadLeague32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
