// The leaders' and team windows' data over the bundled league (32 teams of full rosters, built
// once with the program's own league builder) and over a fixture league of all 192 slots with
// 100 players each: the leaders' pool, the leader boards' load and the team comparison's
// load, ranking and grids. Each league is written and opened once before the timed loops,
// every team loaded and saved once, and every team given a played season (9-8) in its team
// record, so that the comparison keeps every team and the replay line has team games.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/Folders.h"
#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaders/LeaderBoardData.h"
#include "leaders/LeadersPool.h"
#include "leaguebuild/BundledLeague.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamreports/TeamCompare.h"

namespace tf {
namespace {

// Every team of the league 9-8 in its replayed season.
void GiveEveryTeamASeason(World& w) {
  RecordFile teams(InLeagueFolder(w, "TEAMS"), sizeof(TeamRecord), RecordFile::Mode::ReadWrite);
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    TeamRecord team = teams.Read<TeamRecord>(t);
    team.Wins = 9, team.Losses = 8, team.Ties = 0;
    team.PointsFor = 350, team.PointsAgainst = 330;
    teams.Write(t, team);
  }
  ReturnToProgramFolder(w);
}

// Opened as the program opens a league, every team loaded and saved once (its first load's
// lineups and corrections kept), and every team given its season.
void Open(World& w) {
  LoadSetup(w);
  LoadLeague(w);
  LoadRules(w);
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = t;
    w.sides[1].SideTeamNumber = t;
    LoadTeam(w);
    SaveTeam(w);
  }
  GiveEveryTeamASeason(w);
  LoadLeague(w);
}

struct BundledWorld {
  test::TempFolder Folder;
  std::unique_ptr<World> W = MakeWorld();
  BundledWorld() {
    BundledLeagueInputs in;
    in.SourceDataFolder = TF_BUNDLED_LEAGUE_DATA;
    in.WorkFolder = Folder.Sub("work");
    in.OutputFolder = Folder.Sub("out");
    const BundledLeagueResult built = BuildBundledLeague(in);
    Program& p = W->program;
    p.ProgramFolder = p.CurrentFolder = WithTrailingSep(in.WorkFolder) + "program/";
    p.LeagueFolder = built.LeagueFolder;
    p.DataDrive = p.DefaultDrive = WithTrailingSep(in.WorkFolder) + "home";
    Open(*W);
  }
};

struct FullWorld {
  test::LeagueFixture League{{.Teams = kMaxTeams, .PlayersPerTeam = kPlayersPerTeam}};
  std::unique_ptr<World> W = League.MakeWorld();
  FullWorld() { Open(*W); }
};

// The league of a benchmark's argument: 0 the bundled league, 1 the 192-team fixture.
World& League(const benchmark::State& state) {
  if (state.range(0) == 0) {
    static BundledWorld bundled;
    return *bundled.W;
  }
  static FullWorld full;
  return *full.W;
}

void Label(benchmark::State& state, long players) {
  state.SetLabel((state.range(0) == 0 ? std::string("bundled league, ") : std::string("192 teams, ")) +
                 std::to_string(players) + " players");
}

void BM_LeadersPool(benchmark::State& state) {
  World& w = League(state);
  w.program.BBsetup.LeaderConference = 0;
  w.program.BBsetup.LeaderMinimumList = 0;  // the real-life line: every player has one
  LeadersPool pool;
  for (auto _ : state) {
    LoadLeaders(w, pool);
    benchmark::DoNotOptimize(pool.Entries.data());
  }
  Label(state, static_cast<long>(pool.Entries.size()));
}
BENCHMARK(BM_LeadersPool)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LeaderBoardsLoad(benchmark::State& state) {
  World& w = League(state);
  LeaderBoardData data;
  for (auto _ : state) {
    LoadLeaderBoards(w, data);
    benchmark::DoNotOptimize(data.Players.data());
  }
  Label(state, data.BoardPlayerCount());
}
BENCHMARK(BM_LeaderBoardsLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TeamCompareData(benchmark::State& state) {
  World& w = League(state);
  for (int i = 0; i <= 18; ++i) w.league.LeagueRules.CompareDivisionChoices[i] = 255;
  SaveRules(w);
  TeamCompareForm form(w);
  form.Form_Load();
  form.Form_Activate();
  for (auto _ : state) {
    form.LoadTeamDataCompare();
    benchmark::DoNotOptimize(form.OffGrid.Rows());
  }
  state.SetLabel((state.range(0) == 0 ? std::string("bundled league, ") : std::string("192 teams, ")) +
                 std::to_string(form.ListedTeamCount) + " teams");
}
BENCHMARK(BM_TeamCompareData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
