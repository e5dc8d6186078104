// The big-game chart's ranking of a long BIGGAME file: 50,000 entries of one kind, values
// with many ties, ranked and the first 40 written as the report; and the ranking alone, worked
// out at once and through the exchange loops it stands for (whose n squared steps took
// seconds at this size).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/Folders.h"
#include "fixtures/LeagueFixture.h"
#include "game/gamescreen/window/BigGameChart.h"
#include "model/GameRecords.h"
#include "support/RecordIO.h"
#include "support/Sort.h"

namespace tf {
namespace {

constexpr long kEntries = 50'000;

// The values of the entries: 100 to 399 yards in a fixed scatter, so most values repeat.
std::vector<long> EntryValues() {
  std::vector<long> values(kEntries);
  std::uint32_t seed = 2025;
  for (long& v : values) {
    seed = seed * 1103515245u + 12345u;
    v = 100 + static_cast<long>((seed >> 16) % 300);
  }
  return values;
}

void BM_BigGameChartReport50000(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 24});
  const auto w = league.MakeWorld();
  std::vector<std::uint8_t> bytes;
  for (long v : EntryValues()) {
    BigGameRecord r{};
    r.BigGameName = "Runner";
    r.BigGameValue = static_cast<std::int16_t>(v);
    r.BigGameTeam = "AAA";
    r.BigGameOpponent = "BBB";
    r.BigGameText = "25-140, 2 TD";
    r.BigGameKind = "RUSH100";
    r.BigGameDate = "09-14-2025";
    const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
    bytes.insert(bytes.end(), p, p + sizeof r);
  }
  ReplaceFile(InLeagueFolder(*w, "BIGGAME"), bytes);
  for (auto _ : state) benchmark::DoNotOptimize(BigGameReportText(*w, 2, "40"));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_BigGameChartReport50000)->Unit(benchmark::kMillisecond);

void BM_FullExchangeOrder50000(benchmark::State& state) {
  const std::vector<long> values = EntryValues();
  for (auto _ : state) benchmark::DoNotOptimize(FullExchangeOrder(values, SortOrder::Descending));
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FullExchangeOrder50000)->Unit(benchmark::kMillisecond);

// The loops themselves, for comparison: every place against every other.
void BM_FullExchangeLoops50000(benchmark::State& state) {
  const std::vector<long> values = EntryValues();
  for (auto _ : state) {
    std::vector<long> key = values;
    std::vector<long> place(key.size());
    for (std::size_t k = 0; k < place.size(); ++k) place[k] = static_cast<long>(k);
    FullExchangeSort(
        0, kEntries - 1,
        [&key](long a, long b) { return key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(b)]; },
        [&key, &place](long a, long b) {
          std::swap(key[static_cast<std::size_t>(a)], key[static_cast<std::size_t>(b)]);
          std::swap(place[static_cast<std::size_t>(a)], place[static_cast<std::size_t>(b)]);
        });
    benchmark::DoNotOptimize(place);
  }
}
BENCHMARK(BM_FullExchangeLoops50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tf
