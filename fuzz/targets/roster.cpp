// Roster files through the program's start, two team loads and their saves: a roster in the
// current 800-record layout and one in the older three-record layout (converted at the
// league's opening).

#include "FuzzTarget.h"
#include "FuzzWorld.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;

const tf::fuzz::Target kRoster{
    .Name = "roster",
    .Files = {{.Name = "FB3.2"}, {.League = LeagueKind::Older, .Name = "FB3.3"}},
    .Run = [](tf::World& w, const FuzzFile&) { tf::fuzz::LoadAndSaveTwoTeams(w); },
};

}  // namespace

TF_FUZZ_TARGET(kRoster)
