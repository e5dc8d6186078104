// Team files through the program's start, two team loads and their saves: the league's team
// headers, settings, slot names, coach records, game plans, play-call histories, game highs,
// nicknames and alternate-reality factors, and the split statistics of a three-record team.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/ExtraStats.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;

const tf::fuzz::Target kTeam{
    .Name = "team",
    .Files = {{.Name = "TEAMS"}, {.Name = "TEAMMISC"}, {.Name = "CITY"}, {.Name = "FbCoaches"},
              {.Name = "FbGamePlan"}, {.Name = "FbScoutOffense"}, {.Name = "FbScoutDefense"},
              {.Name = "FbGameData"}, {.Name = "FBNicknames"}, {.Name = "FBAlternate"},
              {.League = LeagueKind::Older, .Name = std::string(tf::kExtraStatFileName)}},
    .Run = [](tf::World& w, const FuzzFile&) { tf::fuzz::LoadAndSaveTwoTeams(w); },
};

}  // namespace

TF_FUZZ_TARGET(kTeam)
