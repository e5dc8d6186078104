// Makes the bundled league: its archive, which the season installer lists, and the parks file
// the program folder ships with. Run by the build; the same seed gives the same bytes.
//
//   tf_bundled_league <data folder> <output folder> [seed]
//
// The league is built in a fresh folder of the system's temporary folder, removed at the end.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "leaguebuild/BundledLeague.h"
#include "support/Paths.h"

int main(int argc, char** argv) {
  using namespace tf;
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s <data folder> <output folder> [seed]\n", argv[0]);
    return 2;
  }
  BundledLeagueInputs in;
  in.SourceDataFolder = argv[1];
  in.OutputFolder = argv[2];
  if (argc == 4) {
    const std::string seed = argv[3];
    if (seed.empty() || seed.size() > 19 || seed.find_first_not_of("0123456789") != std::string::npos) {
      std::fprintf(stderr, "%s: the seed must be a whole number\n", argv[0]);
      return 2;
    }
    in.Seed = std::strtoull(seed.c_str(), nullptr, 10);
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tf-bundled-league-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "%s: cannot make a work folder in %s\n", argv[0], pattern.c_str());
    return 1;
  }
  in.WorkFolder = pattern;
  int code = 0;
  try {
    const BundledLeagueResult r = BuildBundledLeague(in);
    std::printf("The %d league of %ld games: %s\n", r.SeasonYear, r.Games, r.ArchivePath.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    code = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(in.WorkFolder, ec);
  return code;
}
