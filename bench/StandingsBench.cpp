// The standings ranking of a 32-team league after 16 weeks: one full run reads TEAMS, TEAMMISC
// and SCORES, derives every figure, orders the eight divisions and seeds both conferences.
// The season is made and written before the timed loop; the team table is built once, as the
// main window's reload leaves it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/ScoresFixture.h"
#include "season/Standings.h"
#include "season/TeamGrid.h"

namespace tf {
namespace {

constexpr int kLeagueTeams = 32;
constexpr int kSeasonWeeks = 16;

enum class Scores { Varied, AllTied };

// Round-robin pairings (the circle method), 16 weeks, with scores from a fixed sequence or
// every game a 10-10 tie; writes SCORES and every team's record and points.
void PlaySeason(World& w, Scores kind) {
  std::vector<TeamRecord> headers(kLeagueTeams + 1);
  for (int t = 1; t <= kLeagueTeams; ++t) headers[static_cast<std::size_t>(t)] = ReadTeamRecord(w, t);
  std::vector<GameScoreRecord> lines;
  std::uint32_t seed = 12345;
  auto points = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % 42);
  };
  for (int week = 0; week < kSeasonWeeks; ++week) {
    for (int i = 0; i < kLeagueTeams / 2; ++i) {
      auto circle = [&](int k) { return k == 0 ? kLeagueTeams : 1 + (week + k) % (kLeagueTeams - 1); };
      const int home = circle(i), visitor = circle(kLeagueTeams - 1 - i);
      const int hp = kind == Scores::Varied ? points() : 10, vp = kind == Scores::Varied ? points() : 10;
      lines.push_back(test::ScoreLine(visitor, home, home, vp, hp));
      lines.push_back(test::ScoreLine(home, visitor, home, hp, vp));
      test::CountGame(headers[static_cast<std::size_t>(home)], hp, vp);
      test::CountGame(headers[static_cast<std::size_t>(visitor)], vp, hp);
    }
  }
  for (int t = 1; t <= kLeagueTeams; ++t) WriteTeamRecord(w, t, headers[static_cast<std::size_t>(t)]);
  test::WriteScoreLines(w, lines);
}

void RankSeason(benchmark::State& state, Scores kind) {
  const test::LeagueFixture league({.Teams = kLeagueTeams, .PlayersPerTeam = 0});
  const auto w = league.MakeWorld();
  ReadAllCityNames(*w, w->league.CityNames);
  PlaySeason(*w, kind);
  BuildTeamGrid(*w);
  for (auto _ : state) {
    RankTeamStandings(*w);
    benchmark::DoNotOptimize(w->standings.DivisionWinnerSeeds);
  }
}

// A season of varied scores: few ties on the standing figure.
void BM_RankTeamStandings32(benchmark::State& state) { RankSeason(state, Scores::Varied); }
BENCHMARK(BM_RankTeamStandings32)->Unit(benchmark::kMicrosecond);

// Every game a tie: every place of every division and conference goes through the tie-break
// steps to the last one.
void BM_RankTeamStandings32AllTied(benchmark::State& state) { RankSeason(state, Scores::AllTied); }
BENCHMARK(BM_RankTeamStandings32AllTied)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
