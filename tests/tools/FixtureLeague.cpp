// Writes the 32-team season league of the headless season run into a program folder, so the
// program opens on it: the league's files in the program folder itself (the folder the first
// start makes the active league), the data-drive file naming the user's home (or $HOME's
// stand-in), and the recent-league list with the program folder first. A folder that
// already holds a league is left as it is.
//
//   tf_fixture_league <program folder> [seed]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/DataFolders.h"
#include "fixtures/SeasonFixture.h"
#include "support/Paths.h"

int main(int argc, char** argv) {
  using namespace tf;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <program folder> [seed]\n", argv[0]);
    return 2;
  }
  const std::string program = WithTrailingSep(argv[1]);
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (!IsPlainAbsolutePath(program) || !CreateFolderTree(program)) {
    std::fprintf(stderr, "%s: cannot make the program folder %s\n", argv[0], program.c_str());
    return 1;
  }
  std::unique_ptr<World> w = MakeWorld();
  Program& p = w->program;
  p.ProgramFolder = program;
  p.CurrentFolder = program;
  p.DefaultDrive = HomeFolder();
  p.DataDrive = HomeFolder();
  p.LeagueFolder = program;
  SaveDataDrive(*w);
  CreateDataFolders(*w);
  LoadRecentLeagues(*w);
  if (IsLeagueFolder(program)) {
    std::printf("The league in %s is kept.\n", program.c_str());
  } else {
    WriteLeagueFiles(*w, test::MakeLeagueContent(test::SeasonLeagueOptions(seed)));
    std::printf("Wrote the %d-team fixture league (seed %llu) into %s\n", test::kSeasonTeams,
                static_cast<unsigned long long>(seed), program.c_str());
  }
  // The program folder heads the recent leagues.
  for (int i = 50; i >= 2; --i) p.RecentLeagues[i] = p.RecentLeagues[i - 1];
  p.RecentLeagues[1] = program;
  for (int i = 2; i <= 50; ++i)
    if (p.RecentLeagues[i] == program) p.RecentLeagues[i].clear();
  SaveRecentLeagues(*w);
  return 0;
}
