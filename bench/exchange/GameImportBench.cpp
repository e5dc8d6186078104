// Importing and posting one exported game file into the bundled league: the league is built
// once as the build makes it (BuildBundledLeague), its first scheduled game played there and
// exported, and the league put back as it was. One iteration times ImportGameFile on the
// game's file: the file read and checked, the box part loaded and checked, the posting (both
// teams loaded, players, score lines, schedule, record books, both teams saved, box file,
// leaders, big games) committed as one update, the file deleted. Writing the file and putting
// the league back before each iteration are not timed. Counters: the flushes to disk one
// import makes, and the file system the league lies on.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/ScheduleFiles.h"
#include "exchange/GameFile.h"
#include "exchange/ImportGames.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/TempFolder.h"
#include "leaguebuild/BundledLeague.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr const char* kDate = "10-04-2026";

// The bundled league built once, its tree as it stood before the game, and the game's file.
struct BundledGame {
  test::TempFolder folder;
  BundledLeagueResult built;
  std::string Work;
  test::FolderImage Before;
  std::string FileName;
  std::vector<std::uint8_t> File;

  std::unique_ptr<World> MakeWorldOn() const {
    std::unique_ptr<World> w = MakeWorld();
    w->program.ProgramFolder = w->program.CurrentFolder = Work + "program/";
    w->program.DataDrive = w->program.DefaultDrive = Work + "home";
    w->program.LeagueFolder = built.LeagueFolder;
    return w;
  }

  BundledGame() {
    BundledLeagueInputs in;
    in.SourceDataFolder = TF_BUNDLED_LEAGUE_DATA;
    in.WorkFolder = Work = folder.Sub("work");
    in.OutputFolder = folder.Sub("out");
    built = BuildBundledLeague(in);
    Before = test::ImageOf(Work);
    ScheduleGameRecord game;
    {
      auto w = MakeWorldOn();
      ScriptedPrompter quiet;
      w->services.Prompt = &quiet;
      test::OpenForInstantGames(*w);
      game = ReadScheduleGameRecord(*w, 1);
    }
    test::HeadlessGame played(MakeWorldOn(), {.Visitor = game.VisitorTeam, .Home = game.HomeTeam, .Seed = 1,
                                              .GameKind = "L", .SkedGameIndex = 1});
    played.World().completion.FixedGameDate = kDate;
    played.Play();
    const std::string out = folder.Sub("exchange");
    FileName = WriteGameFile(played.World(), 1, out, "", kDate);
    File = ReadWholeFile(out + FileName);
  }
};

void BM_ImportBundledLeagueGame(benchmark::State& state) {
  static const BundledGame game;
  const std::string inbox = game.folder.Sub("inbox");
  std::uint64_t flushes = 0;
  long imports = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::PutImage(game.Work, game.Before);
    ReplaceFile(inbox + game.FileName, game.File);
    auto w = game.MakeWorldOn();
    ScriptedPrompter prompter;
    w->services.Prompt = &prompter;
    test::OpenForInstantGames(*w);
    w->completion.FixedGameDate = kDate;
    const std::uint64_t before = FlushCount();
    state.ResumeTiming();
    const GameImportResult result = ImportGameFile(*w, inbox, game.FileName);
    state.PauseTiming();
    if (result != GameImportResult::Posted) {
      state.SkipWithError("the game was not posted");
      return;
    }
    flushes += FlushCount() - before;
    ++imports;
    state.ResumeTiming();
  }
  state.counters["flushes/import"] = imports > 0 ? static_cast<double>(flushes) / static_cast<double>(imports) : 0.0;
  state.SetLabel("on " + test::FileSystemOf(game.built.LeagueFolder));
}
BENCHMARK(BM_ImportBundledLeagueGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
