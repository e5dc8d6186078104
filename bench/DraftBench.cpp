// A computer draft: seven rounds for 32 teams, every general manager a computer, over a pool
// of 2,000 free agents of every position. Each pick scores the whole pool for the team's needs
// and signs the chosen agent (the team saved, his pool records rewritten and the draft log
// saved in one journaled transaction). The league is written anew outside the timed part.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "draft/DraftOrder.h"
#include "draft/DraftWindow.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kDraftBenchTeams = 32;
constexpr int kDraftBenchRounds = 7;
constexpr long kDraftBenchAgents = 2000;

// The pool: agents of twelve kinds of position with season lines that grow with their number.
void WriteBenchPool(const World& w) {
  const char* const off[] = {"QB", "RB", "WR", "TE", "C", "G", "T", "", "", "", "", ""};
  const char* const def[] = {"", "", "", "", "", "", "", "DE", "DT", "LB", "CB", "S"};
  RecordImageBuilder pool(kRosterRecordLength);
  RecordImageBuilder usage(kRosterRecordLength);
  for (long n = 1; n <= kDraftBenchAgents; ++n) {
    const std::size_t k = static_cast<std::size_t>(n % 12);
    PlayerBlock b;
    b.Player.PlayerTeam = 255;
    b.Player.LeagueCode = 1;
    b.Player.FullName.Set("Bench" + std::to_string(n) + ",Agent");
    b.Player.ShortName.Set("Bench" + std::to_string(n));
    b.Player.Age = static_cast<int>(21 + n % 12);
    b.Player.OffPosition.Set(off[k]);
    b.Player.DefPosition.Set(def[k]);
    b.Player.StPosition.Set(n % 25 == 0 ? "K" : n % 27 == 0 ? "P" : "");
    b.Player.Salary = 500;
    b.Line1.SeasonYearCode = 2021 - 1850;
    b.Line1.Games = 16;
    b.Line1.RushAttempts = static_cast<int>(n % 300);
    b.Line1.RushYards = static_cast<int>(n % 1400);
    b.Line1.Receptions = static_cast<int>(n % 90);
    b.Line1.ReceivingYards = static_cast<int>(n % 1200);
    b.Line1.PassAttempts = k == 0 ? static_cast<int>(200 + n % 400) : 0;
    b.Line1.Completions = k == 0 ? static_cast<int>(120 + n % 250) : 0;
    b.Line1.PassingYards = k == 0 ? static_cast<int>(1500 + n % 3000) : 0;
    b.Extra.RunBlock = static_cast<int>(n % 9 + 1);
    b.Extra.PassBlock = static_cast<int>(n % 8 + 1);
    b.Extra.TotalDefense = static_cast<int>(n % 10 + 1);
    b.Ratings.Durability = 8;
    b.Ratings.SalaryMarker = 3;
    b.Ratings.UsageClass = 100;
    for (int part = 0; part < 7; ++part) {
      const long record = 7 * n - 6 + part;
      switch (part) {
        case 0: pool.Put(record, b.Player); break;
        case 1: pool.Put(record, b.Line1); break;
        case 2: pool.Put(record, b.Line2); break;
        case 3: pool.Put(record, b.PassingSplits); break;
        case 4: pool.Put(record, b.RushReceiveSplits); break;
        case 5: pool.Put(record, b.Extra); break;
        default: pool.Put(record, b.Ratings); break;
      }
    }
    usage.Put(n, b.Usage);
  }
  ReplaceFile(w.program.LeagueFolder + "AGENTS", pool.Bytes());
  ReplaceFile(w.program.LeagueFolder + "AGENTS-II", usage.Bytes());
}

void BM_ComputerDraft7Rounds32Teams2000Agents(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const test::LeagueFixture league({.Teams = kDraftBenchTeams, .PlayersPerTeam = 0});
    const std::unique_ptr<World> w = league.MakeWorld();
    ScriptedPrompter prompter;
    w->services.Prompt = &prompter;
    LoadSetup(*w);
    LoadLeague(*w);
    WriteBenchPool(*w);
    LoadDraftLog(*w);
    DraftLogRecord& log = w->league.DraftLogState;
    log.DraftRounds = kDraftBenchRounds;
    log.DraftMode = 2;
    log.PauseMode = 3;
    for (int r = 1; r <= kDraftBenchRounds; ++r)
      for (int p = 1; p <= kDraftBenchTeams; ++p) SetPickTeam(*w, r, p, r % 2 == 0 ? kDraftBenchTeams - p + 1 : p);
    for (int t = 1; t <= kDraftBenchTeams; ++t) log.GeneralManagerKinds[t] = 1;
    SaveDraftLog(*w);
    w->program.RandomGenerator.Seed(7);
    DraftForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    state.ResumeTiming();
    form.ContinueCommand_Click();
    benchmark::DoNotOptimize(form.ChosenAgent);
  }
}
BENCHMARK(BM_ComputerDraft7Rounds32Teams2000Agents)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
}  // namespace tf
