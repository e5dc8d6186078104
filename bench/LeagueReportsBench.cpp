// The reports that read every box file of a season: the box search and the week reports, over
// the fixture season played whole (32 teams, 17 weeks, 272 box files). The season is played
// once, before the first timed run; each run then searches all 272 box files, or builds one
// week's report (16 games: two team loads and a box load each).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fixtures/SeasonFixture.h"
#include "leaguereports/BoxSearch.h"
#include "leaguereports/WeekReports.h"
#include "season/SeasonAutoplay.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// The season played once for every benchmark of this file.
struct PlayedSeason {
  test::LeagueFixture league{test::SeasonLeagueOptions()};
  std::unique_ptr<World> w = test::OpenSeasonLeague(league);
  PlayedSeason() {
    w->program.RandomGenerator.Seed(1);
    ScheduledGamesForm form(*w);
    form.LaunchAutoplay();
    AutoplayQueuedSeason(form, *w);
  }
};

PlayedSeason& Season() {
  static PlayedSeason season;
  return season;
}

void BM_BoxSearchWholeSeason(benchmark::State& state) {
  World& w = *Season().w;
  BoxSearchForm form(w);
  form.Form_Load();
  form.Form_Activate();
  form.BoxSearch[2].Caption = "60";  // rushing yards of 60 or more
  long hits = 0;
  for (auto _ : state) {
    form.SearchCommand_Click();
    hits = form.Grid.Rows() - 1;
  }
  state.SetLabel(std::to_string(hits) + " games found in 272 box files");
}
BENCHMARK(BM_BoxSearchWholeSeason)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeekReport(benchmark::State& state) {
  World& w = *Season().w;
  WeekReportsForm form(w);
  const std::vector<double> minimums = form.Minimums();
  const int week = static_cast<int>(state.range(0));
  std::size_t length = 0;
  for (auto _ : state) length = WeekReportText(w, week, Str(week) + "-Week", minimums).size();
  state.SetLabel("week " + std::to_string(week) + ", " + std::to_string(length) + " characters");
}
BENCHMARK(BM_WeekReport)->Arg(1)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tf
