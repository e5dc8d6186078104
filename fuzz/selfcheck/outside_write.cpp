// The harness's own check: a target whose "loader" does what its input says, so that tests
// show a write outside the league folder is caught and one inside is not.
//   (empty, the seed)  writes a new file in the league folder: no finding
//   create             creates a file in the program folder
//   write              rewrites the data-drive file of the program folder with its own bytes
//   delete             deletes the recent-league list of the data tree
//   fault              throws a fault, as an unchecked index does

#include <cstdio>
#include <string>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace {

using tf::fuzz::FuzzFile;

void Run(tf::World& w, const FuzzFile& file) {
  const auto bytes = tf::ReadWholeFile(tf::InLeagueFolder(w, file.Name));
  const std::string command(bytes.begin(), bytes.end());
  if (command.starts_with("create")) {
    tf::ReplaceFile(tf::InProgramFolder(w, "STRAY"), std::string_view("stray"));
  } else if (command.starts_with("write")) {
    const std::string path = tf::InProgramFolder(w, tf::kDataDriveFileName);
    const auto same = tf::ReadWholeFile(path);
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f != nullptr) {
      std::fwrite(same.data(), 1, same.size(), f);
      std::fclose(f);
    }
  } else if (command.starts_with("delete")) {
    std::remove((tf::FootballTreeOn(w.program.DataDrive) + tf::kRecentLeaguesFileName).c_str());
  } else if (command.starts_with("fault")) {
    tf::Fault("an index out of its bounds");
  } else {
    tf::ReplaceFile(tf::InLeagueFolder(w, "STRAY"), std::string_view("inside"));
  }
}

const tf::fuzz::Target kSelfCheck{
    .Name = "selfcheck",
    .Files = {{.Name = "SELFCHECK"}},
    .Run = Run,
};

}  // namespace

TF_FUZZ_TARGET(kSelfCheck)
