// The league opening: slot names, team headers and settings, division names, the free-agent
// pool and its ratings, and the conversion of a team in the older roster layout.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/loading/LoadLeague.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;

const tf::fuzz::Target kLeague{
    .Name = "league",
    .Files = {{.Name = "TEAMS"}, {.Name = "TEAMMISC"}, {.Name = "CITY"}, {.Name = "DIVISION"},
              {.Name = "AGENTS"}, {.Name = "AGENTS-II"}, {.League = LeagueKind::Older, .Name = "TEAMS"},
              {.League = LeagueKind::Older, .Name = "FB3.3"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::LoadDivisionNames(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kLeague)
