// The stadium file of the program folder through the program's start (which reads it and
// writes the neutral park and renamed stadiums back), a team load that looks its park up,
// and the stadiums' save.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Parks.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

const tf::fuzz::Target kParks{
    .Name = "parks",
    .Files = {{.Folder = Place::Program, .Name = tf::kParksFileName}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::fuzz::LoadTeamInto(w, 2);
          tf::SaveParks(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kParks)
