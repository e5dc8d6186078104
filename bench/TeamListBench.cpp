// The team list's refresh on a full league of 192 teams: one BuildTeamList reopens the league
// (city names, headers, settings), reads the division names, every slot's header and settings
// record, ranks the slots and lays out a page of division columns with its team boxes.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "teamadmin/TeamList.h"

namespace tf {
namespace {

void BM_TeamListRefresh192(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = kMaxTeams, .PlayersPerTeam = 45});
  const std::unique_ptr<World> w = league.MakeWorld();
  ScriptedPrompter prompter;
  w->services.Prompt = &prompter;
  LoadSetup(*w);
  LoadLeague(*w);
  LoadRules(*w);
  TeamListForm form(*w);
  form.Form_Load();
  form.DisplayOpenSlotsCheck.Checked = true;
  for (auto _ : state) {
    form.BuildTeamList();
    benchmark::DoNotOptimize(form.LabelTeamSlot[1]);
  }
}
BENCHMARK(BM_TeamListRefresh192)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
