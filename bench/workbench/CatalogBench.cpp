// The developer's all-players catalog over 30 generated season archives of 32 teams of 53
// players (50,880 entries, about half the full catalog's 97 archives): each archive unpacked,
// its league loaded, every team priced, appended and saved. The archives are written outside
// the timed part; each run starts the catalog from nothing, as the tool does.

#include <benchmark/benchmark.h>

#include <string>

#include "data/DataFolders.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/SeasonArchive.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "workbench/Catalog.h"

namespace tf {
namespace {

constexpr int kArchives = 30;
constexpr int kFirstYear = 1970;  // one archive a year from here on

void BM_BuildCatalog(benchmark::State& state) {
  const test::LeagueFixture home({.Teams = 1, .PlayersPerTeam = 1});
  const auto w = home.MakeWorld();
  ScriptedPrompter prompter;
  ZipArchive zip;
  w->services.Prompt = &prompter;
  w->services.Zip = &zip;
  LoadSetup(*w);
  const WorkbenchFolders folders(*w);
  const std::string archives = folders.Path(WorkbenchFolder::SeasonArchives);
  CreateFolderTree(archives);
  for (int year = kFirstYear; year < kFirstYear + kArchives; ++year)
    test::WriteSeasonArchive(zip, archives + "FB" + std::to_string(year) + ".zip",
                             {.Teams = 32, .PlayersPerTeam = 53, .Seed = static_cast<std::uint64_t>(year),
                              .SeasonYear = year});
  const std::vector<CatalogArchive> taken = CatalogArchives(kFirstYear, kFirstYear + kArchives - 1);
  long entries = 0;
  for (auto _ : state) entries = BuildCatalog(*w, folders, taken);
  state.counters["entries"] = static_cast<double>(entries);
  state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_BuildCatalog)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tf
