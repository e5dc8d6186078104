// The four add-on packages of the program folder, unpacked by their installers into their
// folders of the data tree.

#include <string_view>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DataFolders.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

// Picks the installer from the name of the file under test, so one run unpacks one package, and no
// league is opened first. The logo installer is the fallback for any name the first three tests
// don't match, so a fifth archive added to the target's files needs its own branch here.
void Run(tf::World& w, const FuzzFile& file) {
  const std::string_view name = file.Name;
  if (name == tf::kStadiumPackageArchive) tf::InstallStadiumPackage(w);
  else if (name == tf::kSoundPackageArchive) tf::InstallSoundPackage(w);
  else if (name == tf::kPlayDiagramPackageArchive) tf::InstallPlayDiagramPackage(w);
  else tf::InstallLogoPackage(w);
}

// The four folders are listed once for the whole target, not per archive.
const tf::fuzz::Target kPackages{
    .Name = "packages",
    .Files = {{.Folder = Place::Program, .Name = tf::kStadiumPackageArchive},
              {.Folder = Place::Program, .Name = tf::kSoundPackageArchive},
              {.Folder = Place::Program, .Name = tf::kPlayDiagramPackageArchive},
              {.Folder = Place::Program, .Name = tf::kLogoPackageArchive}},
    .Run = Run,
    .MayChange = {{Place::DataTree, "Stadiums/"}, {Place::DataTree, "Sounds/"},
                  {Place::DataTree, "PlayDiagrams/"}, {Place::DataTree, "TeamLogos/"}},
};

}  // namespace

TF_FUZZ_TARGET(kPackages)
