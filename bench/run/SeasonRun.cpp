// Plays a seeded whole season headless and prints what it gives: the 32-team, 17-week fixture
// league is built in a folder of the run's own, every game autoplays through the scheduled
// games' queue with every end-of-game file written, then the table of records, the season's
// figures and the league statistics check (real-life against replayed lines) are printed.
//
//   tf_season_run [--keep] [seed]
//
// The run's folder (program, data drive and league folders) is made fresh in the system's
// temporary folder and removed at the end; with --keep it stays and the run says where. With
// TF_SEASON_KEEP set to a folder path that does not exist yet, the folder is also copied there
// at the end, so two builds' league files can be compared byte for byte.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "devtools/LeagueStatCheck.h"
#include "fixtures/SeasonFixture.h"
#include "run/SeasonRunCommand.h"
#include "fixtures/TempFolder.h"
#include "season/SeasonAutoplay.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace {

struct TeamLine {
  std::string Name;
  int Wins, Losses, Ties;
};

int Run(const tf::run::SeasonRunCommand& command) {
  using namespace tf;
  const std::uint64_t seed = command.Seed;
  test::LeagueFixture league(test::SeasonLeagueOptions(), run::MakeRunFolder());
  if (command.Keep) league.KeepFolder();
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(seed);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  const std::uint64_t flushesBefore = FlushCount();
  const double flushSecondsBefore = FlushSeconds();
  const auto start = std::chrono::steady_clock::now();
  const SeasonRunResult result = AutoplayQueuedSeason(form, *w);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t flushes = FlushCount() - flushesBefore;
  const double flushSeconds = FlushSeconds() - flushSecondsBefore;

  // The records as each game's end saved them in the team file.
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  ReadAllTeamRecords(*w, *headers);
  std::vector<TeamLine> table;
  for (int team = 1; team <= test::kSeasonTeams; ++team) {
    const TeamRecord& t = (*headers)[team];
    table.push_back({t.City.Get() + " " + t.Nickname.Get(), t.Wins, t.Losses, t.Ties});
  }
  std::stable_sort(table.begin(), table.end(), [](const TeamLine& a, const TeamLine& b) {
    return 2 * a.Wins + a.Ties > 2 * b.Wins + b.Ties;
  });
  std::printf("Season of %ld games (seed %llu): %ld played in %.2f s, %.1f points a game\n",
              result.GamesQueued, static_cast<unsigned long long>(seed), result.GamesPlayed, seconds,
              result.GamesPlayed > 0 ? static_cast<double>(result.Points) / result.GamesPlayed : 0.0);
  std::printf("League folder on %s, %.1f flushes to disk a game, %.2f s waiting for them\n\n",
              test::FileSystemOf(league.LeagueFolder()).c_str(),
              result.GamesPlayed > 0 ? static_cast<double>(flushes) / static_cast<double>(result.GamesPlayed) : 0.0,
              flushSeconds);
  for (const TeamLine& t : table) std::printf("  %-32s %2d-%2d-%d\n", t.Name.c_str(), t.Wins, t.Losses, t.Ties);

  LeagueStatCheck(*w);
  std::printf("\n%s\n", run::LeagueStatCheckNote(result.Points).c_str());
  for (const std::string& line : w->report.ReportLines) std::printf("%s\n", line.c_str());

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("\nDigest %llu, peak memory %.1f MB\n", static_cast<unsigned long long>(ScheduleResultsDigest(*w)),
              static_cast<double>(usage.ru_maxrss) / 1024.0);

  if (const char* keep = std::getenv("TF_SEASON_KEEP"); keep != nullptr && *keep != '\0') {
    std::filesystem::copy(league.Root(), keep, std::filesystem::copy_options::recursive);
    std::printf("Folder kept in %s\n", keep);
  }
  if (command.Keep) std::printf("The league of this run is kept in %s\n", league.LeagueFolder().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using tf::run::SeasonRunCommand;
  const SeasonRunCommand command = tf::run::ReadSeasonRunCommand(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.What) {
    case SeasonRunCommand::Action::Help:
      std::printf("%s\n", tf::run::kUsage);
      return 0;
    case SeasonRunCommand::Action::Refuse:
      std::fprintf(stderr, "tf_season_run: %s\n%s\n", command.Error.c_str(), tf::run::kUsage);
      return 2;
    case SeasonRunCommand::Action::Play:
      break;
  }
  try {
    return Run(command);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tf_season_run: %s\n", e.what());
    return 1;
  }
}
