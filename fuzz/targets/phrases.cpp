// The play-by-play phrase file the setup record names, through its loader and saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Phrases.h"
#include "data/Setup.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

const tf::fuzz::Target kPhrases{
    .Name = "phrases",
    .Files = {{.Folder = Place::Program, .Name = "FBpbp.FBp"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::LoadSetup(w);
          tf::LoadPlayDescriptions(w);
          tf::SavePlayDescriptions(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kPhrases)
