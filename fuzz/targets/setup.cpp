// The setup record and its side files: the data-drive file of the program folder, the
// recent-league list and the sound table of the data tree, through the setup loader (which
// also saves the setup record).

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DataFolders.h"
#include "data/Setup.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

const tf::fuzz::Target kSetup{
    .Name = "setup",
    .Files = {{.Folder = Place::Program, .Name = "FbSetup" + std::to_string(tf::kEditionYear) + ".dat"},
              {.Folder = Place::Program, .Name = tf::kDataDriveFileName},
              {.Folder = Place::DataTree, .Name = tf::kRecentLeaguesFileName},
              {.Folder = Place::DataTree, .Name = "FootballSounds" + std::to_string(tf::kEditionYear) + ".dat"}},
    .Run = [](tf::World& w, const FuzzFile&) { tf::LoadSetup(w); },
    // The data-drive file names where the user keeps the shared data tree, which the program
    // makes there; the league folder the recent list names is another matter.
    .DataTreeAnywhere = true,
};

}  // namespace

TF_FUZZ_TARGET(kSetup)
