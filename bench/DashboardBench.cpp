// The main window's dashboard refresh on a 32-team league after a replayed season: one reload
// (SetNews) reads TEAMS, TEAMMISC and every roster file once, rebuilds the four hidden tables,
// ranks the standings and paints the standings and the snapshot panel. The season's records
// are written before the timed loop.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "mainwindow/MainMenu.h"

namespace tf {
namespace {

constexpr int kDashboardTeams = 32;

// Every team with a 16-game record and season totals; every player's replayed line a copy of
// his real-life line.
void WriteDashboardSeason(World& w, const test::LeagueFixture& league) {
  for (int t = 1; t <= kDashboardTeams; ++t) {
    test::FixtureTeam team = league.Team(t);
    team.Header.Wins = static_cast<std::uint8_t>(2 + t % 13);
    team.Header.Losses = static_cast<std::uint8_t>(16 - team.Header.Wins);
    team.Header.PointsFor = static_cast<std::int16_t>(280 + 5 * t);
    team.Header.PointsAgainst = static_cast<std::int16_t>(400 - 4 * t);
    team.Header.RushAtt = 430;
    team.Header.RushYds = static_cast<std::int16_t>(1700 + 9 * t);
    team.Header.PassAtt = 520;
    team.Header.PassCmp = 330;
    team.Header.PassYds = static_cast<std::int16_t>(3500 + 20 * t);
    for (PlayerBlock& p : team.Players) p.Line2 = p.Line1;
    WriteTeamFiles(w, team);
  }
}

void BM_DashboardRefresh32(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = kDashboardTeams});
  const std::unique_ptr<World> w = league.MakeWorld();
  ScriptedPrompter prompter;
  w->services.Prompt = &prompter;
  WriteDashboardSeason(*w, league);
  MainMenuForm form(*w);
  form.Form_Initialize();
  form.Form_Load();
  w->program.BBsetup.LeaderPanelChoice = 0;
  for (auto _ : state) {
    form.SetNews();
    benchmark::DoNotOptimize(form.LeaderScene.Labels.size());
  }
}
BENCHMARK(BM_DashboardRefresh32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
