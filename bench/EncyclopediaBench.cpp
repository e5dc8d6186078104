// The encyclopedia at the size it is planned for: 100 seasons of a 32-team league, 22
// player-seasons a team (70,400 player-seasons, about 7,000 careers of ten seasons, most of
// them over two or three teams). Measured: the build of both career indexes (read, grouped and
// written as one update), a career rushing search over the whole index, and the player record
// book over every season.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Encyclopedia.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "history/CareerIndex.h"
#include "history/EncyclopediaForm.h"
#include "model/Services.h"
#include "support/Paths.h"

namespace tf {
namespace {

constexpr int kSeasons = 100;
constexpr int kTeams = 32;
constexpr int kPlayersPerTeamSeason = 22;
constexpr int kCareerSeasons = 10;

// A player-season of the generated encyclopedia: a career's player p (ten seasons long) moves
// to the next team every four seasons; his figures vary with the season and his slot.
PlayerSeasonBlock GeneratedSeason(int season, int team, int slot) {
  const int era = season / kCareerSeasons;
  const int movedTeam = (team + (season % kCareerSeasons) / 4) % kTeams;
  const int player = (era * kTeams + team) * kPlayersPerTeamSeason + slot;
  static const char* const kPositions[] = {"QB", "RB", "WR", "TE", "T", "G", "C", "K", "P", "LB", "CB"};
  PlayerSeasonBlock b{};
  b.Player.FullName = "Player" + std::to_string(player) + ",Gen";
  b.Player.ShortName = "Player" + std::to_string(player);
  b.Player.Age = 22 + season % kCareerSeasons;
  b.Player.OffPosition = kPositions[slot % 11];
  b.Player.PlayerTeam = movedTeam + 1;
  b.Extra.LoadedTeam = "T" + std::to_string(movedTeam + 1);
  const int rushes = 20 + (player * 7 + season * 3) % 300;
  const int catches = (player * 5 + season) % 90;
  const int passes = slot % 11 == 0 ? 300 + (player + season) % 250 : 0;
  for (StatLine* line : {&b.Real, &b.Replay}) {
    StatLine& l = *line;
    l.Games = 16;
    l.SeasonYearCode = 1920 + season - 1850;
    l.RushAttempts = rushes;
    l.RushYards = rushes * (3 + (player + season) % 3);
    l.Receptions = catches;
    l.ReceivingYards = catches * (8 + player % 7);
    l.PassAttempts = passes;
    l.Completions = passes * 6 / 10;
    l.PassingYards = passes * 6 / 10 * 11;
    l.Tackles = slot % 11 >= 9 ? 40 + (player + season) % 80 : 0;
  }
  return b;
}

class PlannedEncyclopedia {
 public:
  PlannedEncyclopedia() : league_({.Teams = 4, .PlayersPerTeam = 24, .Seed = 3}) {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &prompter_;
    LoadSetup(*w_);
    LoadLeague(*w_);
    w_->program.FootballDataFolder = ResolveIn(league_.DataDrive(), "trevalon-data/football");
    CreateFolderTree(w_->program.FootballDataFolder);
    const EncyclopediaFiles files = *CurrentEncyclopediaFiles(*w_);
    RunEncyclopediaUpdate(*w_, [&] {
      for (int season = 0; season < kSeasons; ++season) {
        std::vector<PlayerSeasonBlock> blocks;
        for (int team = 0; team < kTeams; ++team)
          for (int slot = 0; slot < kPlayersPerTeamSeason; ++slot) blocks.push_back(GeneratedSeason(season, team, slot));
        AppendPlayerSeasons(files, blocks);
      }
    });
  }

  World& operator*() const { return *w_; }

 private:
  ScriptedPrompter prompter_;
  test::LeagueFixture league_;
  std::unique_ptr<World> w_;
};

void BM_EncyclopediaCareerIndexBuild(benchmark::State& state) {
  const PlannedEncyclopedia e;
  for (auto _ : state) {
    CareerIndex index;
    BuildCareerEnc(*e, index, {});
    benchmark::DoNotOptimize(index.CareerLineCount(kCareerTotals));
  }
}
BENCHMARK(BM_EncyclopediaCareerIndexBuild)->Unit(benchmark::kMillisecond);

// The window's career search, its index built before the timed loop (as the window keeps it).
void BM_EncyclopediaCareerSearch(benchmark::State& state) {
  const PlannedEncyclopedia e;
  EncyclopediaForm form(*e);
  form.Form_Load();
  form.Form_Activate();
  form.SeasonCareerList_Click(1);
  form.SEARCHVIEWCommand_Click();
  for (auto _ : state) {
    form.SEARCHVIEWCommand_Click();
    benchmark::DoNotOptimize(form.Grid.Rows());
  }
}
BENCHMARK(BM_EncyclopediaCareerSearch)->Unit(benchmark::kMillisecond);

void BM_EncyclopediaPlayerRecordBook(benchmark::State& state) {
  const PlannedEncyclopedia e;
  EncyclopediaForm form(*e);
  form.Form_Load();
  form.Form_Activate();
  form.EncTab_Click(2);
  for (auto _ : state) {
    form.SEARCHVIEWCommand_Click();
    benchmark::DoNotOptimize(form.RecordGrid[0].Rows());
  }
}
BENCHMARK(BM_EncyclopediaPlayerRecordBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tf
