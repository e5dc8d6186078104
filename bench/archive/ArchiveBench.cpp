// Unpacking archives of many small entries (8,000 and 20,000 files of 92 bytes, 736 KB and
// 1.8 MB), as an add-on package or a crafted season archive holds them: each unpacked into a
// fresh folder, which is removed outside the timed part. Then a whole league archive installed
// by the season installer over the league it installed the time before.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Setup.h"
#include "exchange/LeagueArchive.h"
#include "exchange/SeasonInstaller.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "game/loading/LoadLeague.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"

namespace tf {
namespace {

// An archive of `count` files "F<n>.TXT" of 92 bytes each.
void WriteManyEntries(const std::string& path, long count) {
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  static const std::string content(92, 'x');
  for (long k = 1; k <= count; ++k) {
    zip_source_t* src = zip_source_buffer(za, content.data(), content.size(), 0);
    zip_file_add(za, ("F" + std::to_string(k) + ".TXT").c_str(), src, ZIP_FL_ENC_GUESS);
  }
  zip_close(za);
}

void BM_ExtractManyEntries(benchmark::State& state) {
  test::TempFolder tmp;
  const std::string archive = tmp.Path() + "many.zip";
  WriteManyEntries(archive, state.range(0));
  ZipArchive zip;
  for (auto _ : state) {
    const Archive::Result r = zip.ExtractAll(archive, tmp.Path() + "out/");
    if (!r.Ok) state.SkipWithError(r.Message.c_str());
    state.PauseTiming();
    std::filesystem::remove_all(tmp.Path() + "out");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtractManyEntries)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_InstallLeagueArchive(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 32, .PlayersPerTeam = 45});
  const auto w = league.MakeWorld();
  ScriptedPrompter prompter;
  ZipArchive zip;
  w->services.Prompt = &prompter;
  w->services.Zip = &zip;
  LoadSetup(*w);
  LoadLeague(*w);
  const std::string archive = league.Root() + "FBBench.zip";
  if (!WriteLeagueArchive(*w, archive, {}, {}, true).Ok) state.SkipWithError("no archive");
  bool first = true;
  for (auto _ : state) {
    if (!first) {
      prompter.Expect(MsgYes);
      prompter.Expect(MsgYes);
    }
    first = false;
    if (!InstallSeasonArchive(*w, archive, "Bench League")) state.SkipWithError("not installed");
  }
}
BENCHMARK(BM_InstallLeagueArchive)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
