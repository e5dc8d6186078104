// Whole computer-against-computer games at the instant speed, kickoff to final whistle, play
// only: an exhibition between two teams of a fixture league (no file is written at its end).
// Each iteration plays one game with the next seed, 1, 2, ...; the number of games is fixed,
// so the label's digest of every result is the same from run to run unless the behaviour
// changes, and a change of behaviour shows beside a change of speed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "support/Fault.h"

namespace tf {
namespace {

void BM_WholeInstantGame(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 45});
  test::HeadlessGame game(league, {.Seed = 1});
  std::uint64_t seed = 0;
  std::uint64_t digest = 0;
  long points = 0;
  for (auto _ : state) {
    try {
      game.Play(++seed);
    } catch (const FaultError& fault) {
      state.SkipWithError(fault.what());
      return;
    }
    digest = digest * 1099511628211ULL ^ test::GameDigest(game.World());
    points += game.World().game.Score[1] + game.World().game.Score[2];
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["points/game"] = static_cast<double>(points) / static_cast<double>(state.iterations());
  state.SetLabel("digest " + std::to_string(digest));
}
BENCHMARK(BM_WholeInstantGame)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace tf
