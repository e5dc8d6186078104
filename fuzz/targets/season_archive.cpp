// A season archive in the data tree's seasons folder, as a user downloads or receives one, and
// the season installer that unpacks it into a new league folder and opens that league.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DataFolders.h"
#include "exchange/SeasonInstaller.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

constexpr const char* kArchive = "Seasons/FBFuzzed.zip";

// The current league's files packed as a league archive packs them.
std::vector<std::vector<std::uint8_t>> ArchiveSeeds() {
  const tf::fuzz::Sandbox& box = tf::fuzz::Sandbox::Get();
  const char* base = std::getenv("TF_FUZZ_TMP");
  std::string work = std::string(base != nullptr ? base : "/tmp") + "/season-archive-seed-XXXXXX";
  if (::mkdtemp(work.data()) == nullptr) return {};
  std::vector<tf::Archive::Member> members;
  for (const char* name : {"TEAMS", "TEAMMISC", "CITY", "FbRules", "FB3.1", "FB3.2", "SKED", "SKED2", "SCORES"}) {
    const std::string path = tf::JoinPath(work, name);
    tf::ReplaceFile(path, box.RestingContent(LeagueKind::Current, Place::League, name));
    members.push_back({name, path});
  }
  const std::string archive = tf::JoinPath(work, "seed.zip");
  std::vector<std::vector<std::uint8_t>> seeds;
  tf::ZipArchive zip;
  if (zip.WriteArchive(archive, members, true).Ok) seeds.push_back(tf::ReadWholeFile(archive));
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);
  return seeds;
}

const tf::fuzz::Target kSeasonArchive{
    .Name = "season_archive",
    .Files = {{.Folder = Place::DataTree, .Name = kArchive}},
    .Run = [](tf::World& w,
              const FuzzFile&) { tf::InstallSeasonArchive(w, tf::FootballTreeOn(w.program.DataDrive) + kArchive, "Fuzzed"); },
    .MayChange = {{Place::DataTree, "Seasons/"}, {Place::DataTree, "football-Recent"}, {Place::DataTree, "PlayerPhotos/"}},
    .MoreSeeds = ArchiveSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kSeasonArchive)
