// The league's file reads and writes: one roster through a game side and back, a whole
// 32-team league read the way the league opens it, and a 32-team league written. The data
// comes from the league fixture, made before the timed loop; every timed write replaces the
// file it writes (temporary file, flush, rename), as the program does.

#include <benchmark/benchmark.h>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

constexpr int kLeagueTeams = 32;

// Reads every slot of a team's roster file into a side, as the team loader's roster loop does.
void ReadRosterIntoSide(const World& w, int team, Side& side) {
  const RosterImage image = RosterImage::Load(w, team);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) ReadPlayerBlock(image, RosterLayout::Blocks800, slot, side);
}

// Writes every slot of a side back to the team's roster file, as the team saver does.
void WriteSideToRoster(const World& w, int team, const Side& side) {
  RosterImage image = RosterImage::LoadForSave(w, team, RosterLayout::Blocks800);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) WritePlayerBlock(image, slot, side);
  image.Save(w, team);
}

void BM_RosterRead100(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 1, .PlayersPerTeam = 100});
  const auto w = league.MakeWorld();
  for (auto _ : state) {
    ReadRosterIntoSide(*w, 1, w->sides[1]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRosterRecordLength * kRosterRecordCount);
}
BENCHMARK(BM_RosterRead100)->Unit(benchmark::kMicrosecond);

void BM_RosterWriteBack100(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 1, .PlayersPerTeam = 100});
  const auto w = league.MakeWorld();
  ReadRosterIntoSide(*w, 1, w->sides[1]);
  for (auto _ : state) WriteSideToRoster(*w, 1, w->sides[1]);
  state.SetBytesProcessed(state.iterations() * kRosterRecordLength * kRosterRecordCount);
}
BENCHMARK(BM_RosterWriteBack100)->Unit(benchmark::kMicrosecond);

void BM_RosterReadAndWriteBack100(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = 1, .PlayersPerTeam = 100});
  const auto w = league.MakeWorld();
  for (auto _ : state) {
    ReadRosterIntoSide(*w, 1, w->sides[1]);
    WriteSideToRoster(*w, 1, w->sides[1]);
  }
}
BENCHMARK(BM_RosterReadAndWriteBack100)->Unit(benchmark::kMicrosecond);

// Every team header, settings record and slot name of the league folder, then every slot of
// all 32 rosters.
void BM_ReadLeague32(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = kLeagueTeams});
  const auto w = league.MakeWorld();
  for (auto _ : state) {
    ReadAllTeamRecords(*w, w->league.CompareTeams);
    ReadAllTeamMiscRecords(*w, w->league.TeamMisc);
    ReadAllCityNames(*w, w->league.CityNames);
    for (int team = 1; team <= kLeagueTeams; ++team) ReadRosterIntoSide(*w, team, w->sides[1]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadLeague32)->Unit(benchmark::kMillisecond);

// Headers, settings records, rosters, slot names and the schedule of 32 teams of 45 players.
void BM_WriteLeague32(benchmark::State& state) {
  const test::LeagueFixture league({.Teams = kLeagueTeams});
  const auto w = league.MakeWorld();
  const test::LeagueContent& content = league.Content();
  for (auto _ : state) {
    for (const test::FixtureTeam& team : content.Teams) test::WriteTeamFiles(*w, team);
    test::WriteCityNames(*w, content);
    test::WriteSchedule(*w, content);
  }
}
BENCHMARK(BM_WriteLeague32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
